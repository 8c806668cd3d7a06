#include "shared/hazard/search_table.h"

#include "platform/files/io.h"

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

std::vector<RecordHeader> parse_search_table(std::string_view bytes) {
    std::vector<RecordHeader> entries;
    entries.reserve(bytes.size() / kHeaderBytes);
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
    return entries;
}

std::optional<std::vector<RecordHeader>> read_search_table(std::string_view path) {
    auto file = platform::files::open_read(path);
    if (!file || file->length() > kMaxSearchTableBytes)
        return std::nullopt;
    auto bytes = file->read_all();
    if (!bytes || bytes->size() > kMaxSearchTableBytes)
        return std::nullopt;
    return parse_search_table(*bytes);
}

} // namespace shared::hazard
