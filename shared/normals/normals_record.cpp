/*
 * Reads normals files and takes their lines apart by column. File reading hands out decoded lines
 * one at a time; the line parsers fill a record from its head fields and then its cells, and a
 * cell's flag decides what a table receives. Damage to the text travels beside the lines as a
 * message, while failures to open or read come back as errors. A caller can keep one buffer and
 * one record over many files and lines.
 */
#include "shared/normals/normals_record.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/statements.h"
#include "platform/text/strings.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

namespace shared::normals {

namespace text = platform::text;

NormalsFlag flag_of(char32_t c) {
    switch (c) {
    case U'8':
        return NormalsFlag::present;
    case U'0':
        return NormalsFlag::missing;
    case U'6':
        return NormalsFlag::not_applicable;
    default:
        return NormalsFlag::other;
    }
}

// Before "::" the compiler looks up namespaces and types alone, so text:: is the alias although
// the record has a member of that name, which is the argument.
std::string NormalsRecord::columns(std::size_t start1, std::size_t len) const {
    return std::string(text::field_chars(text, start1, len));
}

namespace {
std::int32_t whole(const text::CharColumns& line, std::size_t start1, std::size_t len) {
    long v = line.integer(start1, len);
    // A number outside 32 bits reads 0 instead of wrapping round. Where long itself has 32 bits,
    // the test never applies.
    if (v > INT32_MAX || v < INT32_MIN)
        return 0;
    return static_cast<std::int32_t>(v);
}

// Leaves month and cells alone; a caller that reuses a record must set those itself.
void parse_head(NormalsRecord& r, const text::CharColumns& line, std::string_view utf8_line) {
    r.text.assign(utf8_line);
    r.kind = line.field(1, 2);
    r.station = line.field(4, 5);
    r.element = whole(line, 10, 4);
    r.years_text = line.field(15, 2);
    r.first_year_text = line.field(18, 4);
    r.last_year_text = line.field(23, 4);
    r.years = whole(line, 15, 2);
    r.first_year = whole(line, 18, 4);
    r.last_year = whole(line, 23, 4);
}

void parse_cells(NormalsRecord& r, const text::CharColumns& line, int cells, std::size_t first_column) {
    // A negative count would turn into a huge size in the cast below.
    if (cells < 0)
        cells = 0;
    // A reused record may keep old cells here, so the loop has to set value, flag and character in
    // all of them.
    r.cells.resize(static_cast<std::size_t>(cells));
    for (int n = 1; n <= cells; ++n) {
        NormalsCell& c = r.cells[static_cast<std::size_t>(n - 1)];
        // Cell 13 of a line whose cells start in column 28 has its value at 28 + 9 * 12 = 136 and
        // its flag at 143.
        const std::size_t at = first_column + 9 * static_cast<std::size_t>(n - 1);
        c.value = whole(line, at, 6);
        std::string_view f = line.field(at + 7, 1);
        // The field is one character but may be several bytes: a full-width "８" has three in UTF-8
        // and counts as other, as does the empty field past the line's end.
        c.flag = f.size() == 1 ? flag_of(static_cast<unsigned char>(f[0])) : NormalsFlag::other;
        c.flag_char = f.size() == 1 ? f[0] : '\0';
    }
}
} // namespace

NormalsHead normals_head(std::string_view utf8_line) {
    // Columns 1-13 lie within the first 13 characters, four bytes at most each.
    const text::CharColumns line(utf8_line.substr(0, 13 * 4));
    // The cut at 52 bytes can split a character, but only one after column 13, so these two fields
    // are not touched by it.
    return {line.field(1, 2), whole(line, 10, 4)};
}

NormalsRecord parse_normals_line(std::string_view utf8_line, int cells, std::size_t first_column) {
    NormalsRecord r;
    const text::CharColumns line(utf8_line);
    parse_head(r, line, utf8_line);
    parse_cells(r, line, cells, first_column);
    return r;
}

NormalsRecord parse_daily_normals_line(std::string_view utf8_line) {
    NormalsRecord r;
    parse_daily_normals_line_into(utf8_line, r);
    return r;
}

void parse_daily_normals_line_into(std::string_view utf8_line, NormalsRecord& r) {
    const text::CharColumns line(utf8_line);
    parse_head(r, line, utf8_line);
    // Set on every call, so a reused record does not carry the month of the line before.
    r.month = whole(line, 28, 2);
    parse_cells(r, line, kDailyCells, daily_value_column(1));
}

// On false, out keeps what it held, so a table entry stays as it was. For the two marker flags the
// cell's own number is ignored.
bool cell_value(const NormalsCell& cell, std::int32_t& out) {
    switch (cell.flag) {
    case NormalsFlag::present:
        out = cell.value;
        return true;
    case NormalsFlag::missing:
        out = kMissing;
        return true;
    case NormalsFlag::not_applicable:
        out = kNotApplicable;
        return true;
    case NormalsFlag::other:
        break;
    }
    return false;
}

platform::files::Result<NormalsLines> read_normals_lines(std::string_view windows_path) {
    NormalsFileBuffer buffer;
    NormalsLines out;
    // The views end with each call, so the lines are copied into strings here.
    auto damage = each_normals_line(windows_path, buffer,
                                    [&out](std::string_view line) { out.lines.emplace_back(line); });
    if (!damage)
        return damage.error();
    out.damage = std::move(*damage);
    return out;
}

platform::files::Result<std::string> each_normals_line(std::string_view windows_path,
                                                       NormalsFileBuffer& buffer,
                                                       const std::function<void(std::string_view)>& line) {
    auto file = platform::files::open_read(windows_path);
    if (!file)
        return file.error();
    auto size = file->read_all_into(buffer.bytes, kMaxNormalsFileBytes);
    if (!size)
        return size.error();
    // Limited to the size this read reports, whatever length the buffer has.
    const std::string_view bytes(buffer.bytes.data(), *size);
    buffer.feeds.clear();
    const shared::TextBlock block = shared::line_feeds(bytes, buffer.feeds);
    // A damaged file still gives what it holds; the user learns which file it was and why.
    std::string damage = block.no_text ? shared::kNoTextBytes : "";
    if (!block.plain) {
        // A copy that lost its CR (LF alone) reads as the same lines.
        text::InputReader in(text::cp932_to_utf8(bytes), text::InputReader::LineEnds::any);
        while (!in.eof()) {
            auto l = in.line_input();
            if (!l)
                break;
            line(*l);
        }
        return damage;
    }
    // Lines of ASCII alone, ended by LF or CR LF, are their own UTF-8: each is read where it lies.
    std::size_t at = 0;
    for (const std::uint32_t feed : buffer.feeds) {
        // Leaves out the CR of a CR LF: in "ab", CR LF, "cd" the feed is at 3, the line ends at 2
        // and the next starts at 4. Testing feed > at first keeps an LF at offset 0 from looking
        // before the text.
        const std::size_t end = feed > at && bytes[feed - 1] == '\r' ? feed - 1 : feed;
        line(bytes.substr(at, end - at));
        at = std::size_t{feed} + 1;
    }
    // A last line without its end is still given; after a final LF, at equals the size and no
    // empty line is added.
    if (at < bytes.size())
        line(bytes.substr(at));
    return damage;
}

std::string damaged_normals_text(std::string_view what, const std::vector<std::string>& file_lines) {
    if (file_lines.empty())
        return {};
    std::string out = std::string(what) + "の内容が正しくありません。読み込めた値を表示します。";
    for (const std::string& line : file_lines)
        out += "\r\n" + line;
    return out;
}

} // namespace shared::normals
