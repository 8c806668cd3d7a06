#include "shared/normals/normals_record.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/statements.h"
#include "platform/text/strings.h"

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

std::string NormalsRecord::columns(std::size_t start1, std::size_t len) const {
    return std::string(text::field_chars(text, start1, len));
}

namespace {
std::int32_t whole(std::string_view line, std::size_t start1, std::size_t len) {
    long v = text::field_int_chars(line, start1, len);
    if (v > INT32_MAX || v < INT32_MIN)
        return 0;
    return static_cast<std::int32_t>(v);
}
} // namespace

namespace {
void parse_head(NormalsRecord& r, std::string_view utf8_line) {
    r.text = std::string(utf8_line);
    r.kind = r.columns(1, 2);
    r.station = r.columns(4, 5);
    r.element = whole(utf8_line, 10, 4);
    r.years_text = r.columns(15, 2);
    r.first_year_text = r.columns(18, 4);
    r.last_year_text = r.columns(23, 4);
    r.years = whole(utf8_line, 15, 2);
    r.first_year = whole(utf8_line, 18, 4);
    r.last_year = whole(utf8_line, 23, 4);
}

void parse_cells(NormalsRecord& r, std::string_view utf8_line, int cells, std::size_t first_column) {
    if (cells < 0)
        cells = 0;
    r.cells.resize(static_cast<std::size_t>(cells));
    for (int n = 1; n <= cells; ++n) {
        NormalsCell& c = r.cells[static_cast<std::size_t>(n - 1)];
        const std::size_t at = first_column + 9 * static_cast<std::size_t>(n - 1);
        c.value = whole(utf8_line, at, 6);
        std::string_view f = text::field_chars(utf8_line, at + 7, 1);
        c.flag = f.size() == 1 ? flag_of(static_cast<unsigned char>(f[0])) : NormalsFlag::other;
        c.flag_char = f.size() == 1 ? f[0] : '\0';
    }
}
} // namespace

NormalsRecord parse_normals_line(std::string_view utf8_line, int cells, std::size_t first_column) {
    NormalsRecord r;
    parse_head(r, utf8_line);
    parse_cells(r, utf8_line, cells, first_column);
    return r;
}

NormalsRecord parse_daily_normals_line(std::string_view utf8_line) {
    NormalsRecord r;
    parse_head(r, utf8_line);
    r.month = whole(utf8_line, 28, 2);
    parse_cells(r, utf8_line, kDailyCells, daily_value_column(1));
    return r;
}

bool NormalsRecord::whole(int cells) const {
    return cells <= 0 || text::len(text) >= flag_column(cells);
}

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

platform::files::Result<std::vector<std::string>> read_normals_lines(std::string_view windows_path) {
    auto bytes = platform::files::read_file(windows_path, kMaxNormalsFileBytes);
    if (!bytes)
        return bytes.error();
    // A copy that lost its CR (LF alone) reads as the same lines.
    text::InputReader in(text::cp932_to_utf8(*bytes), text::InputReader::LineEnds::any);
    std::vector<std::string> lines;
    while (!in.eof()) {
        auto line = in.line_input();
        if (!line)
            break;
        lines.push_back(std::move(*line));
    }
    return lines;
}

} // namespace shared::normals
