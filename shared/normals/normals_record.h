#pragma once
// The line of the normals files: kind, station and element code, the years of the statistics period, then
// cells of a six-character value and its one-character flag, nine columns a cell. Columns count characters
// of the decoded line (a full-width character is one column).
#include "platform/files/error.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shared::normals {

// What the tables hold for a cell flagged missing ("0") and not applicable ("6").
inline constexpr std::int32_t kMissing = 999999;
inline constexpr std::int32_t kNotApplicable = 888888;

enum class NormalsFlag { present, missing, not_applicable, other };
NormalsFlag flag_of(char32_t c);

struct NormalsCell {
    std::int32_t value = 0; // the field as read (a blank field reads 0)
    NormalsFlag flag = NormalsFlag::other;
    // The flag's character when it is one ASCII character, else 0 (none: past the line's end).
    char flag_char = 0;
};

struct NormalsRecord {
    std::string kind;    // columns 1-2
    std::string station; // columns 4-8
    int element = 0;     // columns 10-13
    int years = 0, first_year = 0, last_year = 0;
    // The same three fields as the characters they hold (the seasonal period text prints them so).
    std::string years_text, first_year_text, last_year_text;
    int month = 0;                  // the daily form's columns 28-29 (0 in the other forms)
    std::vector<NormalsCell> cells; // as many as asked for; a cell past the line's end has flag other
    std::string text;               // the decoded line

    // Characters start1 .. start1 + len - 1 of the line.
    std::string columns(std::size_t start1, std::size_t len) const;
};

// First column of cell n (1-based) and of its flag.
constexpr std::size_t value_column(int n) {
    return 28 + 9 * static_cast<std::size_t>(n - 1);
}
constexpr std::size_t flag_column(int n) {
    return 35 + 9 * static_cast<std::size_t>(n - 1);
}

// One decoded line with `cells` cells from `first_column` on (the upper-air kinds carry further key fields
// before their cells). Never fails: short lines give short fields, numbers that are no numbers read 0.
NormalsRecord parse_normals_line(std::string_view utf8_line, int cells,
                                 std::size_t first_column = value_column(1));

// The kind (columns 1-2) and element code (columns 10-13) of a line as parse_normals_line reads them, read
// without the rest of the line: a table of one element passes over the lines of the others by them.
struct NormalsHead {
    std::string_view kind; // in the line's own bytes
    int element = 0;
};
NormalsHead normals_head(std::string_view utf8_line);

// The daily form (kind "15"): one element for one month, the month in columns 28-29 and 31 day cells from
// column 31, day d's value in columns 31 + 9(d - 1) .. 36 + 9(d - 1) and its flag in column 38 + 9(d - 1).
inline constexpr int kDailyCells = 31;
constexpr std::size_t daily_value_column(int d) {
    return 31 + 9 * static_cast<std::size_t>(d - 1);
}
NormalsRecord parse_daily_normals_line(std::string_view utf8_line);
// The same into `into`, every field set anew: a reader of thousands of lines keeps one record for them all.
void parse_daily_normals_line_into(std::string_view utf8_line, NormalsRecord& into);

// What a cell puts into a table: the value, the missing markers, or nothing (false) for another flag.
bool cell_value(const NormalsCell& cell, std::int32_t& out);

// A normals file of one station holds a few hundred lines (366 in a daily file); the widest line has 73 cells
// (kWidestNormalsLineBytes with a CR LF). The limit is 16 times a thousand such lines (11 MB): it guards
// against a runaway file, never a real one, which is refused unread (too_large).
inline constexpr std::uint64_t kWidestNormalsLineBytes = flag_column(73) + 2;
inline constexpr std::uint64_t kMaxNormalsFileBytes = 16 * 1000 * kWidestNormalsLineBytes;

// The lines of a normals file, decoded from code page 932 (open or read failures as file errors), and what
// is wrong with its text (see shared::text_damage): empty, or the bytes that no text holds. Lines end with
// CR LF, CR or LF alone and the file is read line by line to its end: short lines, blank flags, an empty
// file and a last line without its end are read as they stand. A file holding bytes no text holds still
// gives every line; its reader shows them and names the file once (see damaged_normals_text).
struct NormalsLines {
    std::vector<std::string> lines;
    std::string damage;
};
platform::files::Result<NormalsLines> read_normals_lines(std::string_view windows_path);

// What a reader of many normals files keeps for all of them: the bytes of the file read last, and where its
// lines end.
struct NormalsFileBuffer {
    std::string bytes;
    std::vector<std::uint32_t> feeds;
};
// The lines read_normals_lines gives, each handed to `line` as a view that lives until it returns, the file
// read into `buffer`; what it returns is what is wrong with the file's text, as read_normals_lines tells it.
platform::files::Result<std::string> each_normals_line(std::string_view windows_path,
                                                       NormalsFileBuffer& buffer,
                                                       const std::function<void(std::string_view)>& line);

// What a reader says of the files it read whose text is damaged, each given as shared::damaged_file_line
// tells it, one a line: "<what>の内容が正しくありません。読み込めた値を表示します。" before them. Empty for
// no file.
std::string damaged_normals_text(std::string_view what, const std::vector<std::string>& file_lines);

} // namespace shared::normals
