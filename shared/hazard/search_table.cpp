#include "shared/hazard/search_table.h"

#include "platform/files/io.h"
#include "shared/formats/file_limit.h"

#include <bit>
#include <cstring>

namespace shared::hazard {

RecordHeader header_of(std::string_view bytes, bool big_endian) {
    RecordHeader h;
    for (std::size_t i = 0; i < 24; ++i) {
        auto at = [&](std::size_t k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
        unsigned first = at(2 * i), second = at(2 * i + 1);
        unsigned v = big_endian ? (first << 8 | second) : (second << 8 | first);
        h.w[i + 1] = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    }
    return h;
}

namespace {
void append_entries(std::string_view bytes, std::vector<RecordHeader>& entries) {
    for (std::size_t at = 0; at + kHeaderBytes <= bytes.size(); at += kHeaderBytes) {
        // The table's words are little-endian, as this machine's are: a whole header is its bytes as they
        // stand.
        if constexpr (std::endian::native == std::endian::little) {
            RecordHeader& h = entries.emplace_back();
            static_assert(sizeof h.w[1] * 24 == kHeaderBytes);
            std::memcpy(&h.w[1], bytes.data() + at, kHeaderBytes);
        } else {
            entries.push_back(header_of(bytes.substr(at, kHeaderBytes), false));
        }
    }
}
} // namespace

std::vector<RecordHeader> parse_search_table(std::string_view bytes) {
    std::vector<RecordHeader> entries;
    entries.reserve(bytes.size() / kHeaderBytes);
    append_entries(bytes, entries);
    return entries;
}

platform::files::FileError read_search_table(std::string_view path, std::vector<RecordHeader>& entries,
                                             std::uint64_t& length) {
    using platform::files::FileError;
    entries.clear();
    auto file = platform::files::open_read(path);
    if (!file)
        return file.error();
    length = file->length();
    if (length > kMaxSearchTableBytes)
        return FileError::too_large;
    entries.reserve(static_cast<std::size_t>(length / kHeaderBytes));
    constexpr std::size_t kBlock = kHeaderBytes * 4096;
    std::string block(kBlock, '\0');
    std::uint64_t offset = 0;
    std::size_t held = 0; // the bytes of an entry cut by the block's end
    for (;;) {
        auto got = file->read_at(offset, block.data() + held, kBlock - held);
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        offset += *got;
        // A file that grew while it was read is held to the same limit.
        if (offset > kMaxSearchTableBytes) {
            length = offset;
            entries.clear();
            return FileError::too_large;
        }
        const std::size_t have = held + *got, whole = have / kHeaderBytes * kHeaderBytes;
        append_entries(std::string_view(block.data(), whole), entries);
        held = have - whole;
        std::memmove(block.data(), block.data() + whole, held);
    }
    length = offset;
    return FileError::none;
}

std::string search_table_too_large_text(std::string_view path, std::uint64_t length) {
    return too_large_text("検索用テーブルファイル", path, length, kMaxSearchTableBytes);
}

std::string search_table_failure_text(std::string_view what, std::string_view path,
                                      platform::files::FileError error, std::uint64_t length) {
    using platform::files::FileError;
    if (error == FileError::none || absent(path, error))
        return {};
    if (error == FileError::too_large)
        return search_table_too_large_text(path, length);
    return unreadable_text(what, {std::string(path)});
}

bool foreign_entry(const RecordHeader& entry) {
    const int area = entry.word(2);
    return area < 0 || area > 99;
}

std::size_t foreign_entry_count(const std::vector<RecordHeader>& entries) {
    std::size_t n = 0;
    for (const RecordHeader& e : entries)
        n += foreign_entry(e) ? 1 : 0;
    return n;
}

bool no_search_table(std::size_t foreign, std::size_t total) {
    return foreign > total - foreign;
}

std::string foreign_entries_text(std::string_view path, std::size_t foreign) {
    return "検索用テーブルファイルの一部の項目が正しい形式ではありません。ほかの項目を使います。\r" +
           damaged_file_line(path, std::to_string(foreign) + " 項目が正しい形式ではありません");
}

} // namespace shared::hazard
