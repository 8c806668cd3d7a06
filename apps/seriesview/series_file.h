#pragma once
// The series file (surface\qmf\qmf.txt): one 102-byte line per element, station and year, sorted by element,
// station and year, so that one series is a run of consecutive lines found by a binary search. The reader
// never scans the file: it reads about log2(n) records to find the series, then the series' own lines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seriesview {

inline constexpr std::size_t kRecordBytes = 102;
// The path under the chosen folder.
inline constexpr const char* kSeriesSubpath = "surface\\qmf\\qmf.txt";

struct SeriesCell {
    std::int32_t value = 0;
    std::int16_t rmk = 0;
};
// Cells 1 to 12 the months, 13 the year's value; cell 0 is not used.
using SeriesYear = std::array<SeriesCell, 14>;

// One series: the years first_year..last_year, a year missing from the file left at value 0 and code 0.
struct Series {
    int first_year = 0, last_year = 0;
    std::vector<SeriesYear> data;
    std::vector<std::int16_t> break_no;
    bool empty() const { return data.empty(); }
    int years() const { return static_cast<int>(data.size()); }
    const SeriesYear& year(int y) const { return data[static_cast<std::size_t>(y - first_year)]; }
    std::int16_t brk(int y) const { return break_no[static_cast<std::size_t>(y - first_year)]; }
    // The number of breaks the series holds: every change of break_no from one year to the next.
    int break_count() const;
};

// One line, its fields read as numbers (blanks skipped, an empty field 0).
struct QmfRecord {
    int vudor = 0, stn = 0, year = 0;
    std::array<std::int32_t, 14> mval{};
    std::array<std::int16_t, 14> mrmk{};
    std::int16_t setsudan = 0;
};
QmfRecord parse_record(std::string_view line);

enum class ReadResult {
    found,
    not_found,
    cannot_open, // missing or unreadable
    empty,       // no record at all
    bad_layout,  // no whole 102-byte line, or a line that does not end in CR LF
};

// Finds the series of (vudor_code, stn_code) and loads it into `out`; on any other result `out` is unchanged.
// A file that ends inside its last record is searched over its whole records; `cut` (where given) is set
// when the series runs to that end or would lie after it, so that the cut may have taken some of it. A last
// line that lacks only its line end holds its whole record and is read with the others.
ReadResult series_read(const std::string& path, int vudor_code, int stn_code, Series& out,
                       bool* cut = nullptr);

// What the program says of a file cut short where the read met the cut: after the series read from its
// whole records (found) or where none of them holds it; the file on a line of its own.
std::string cut_text(const std::string& path, bool found);

// What the program says when the file itself is at fault (empty for found and not_found).
std::string read_failure_text(ReadResult r);
// The same with the file on a line of its own and why it could not be read.
std::string read_failure_text(ReadResult r, const std::string& path);

// The list's text of a cell: "×", the value in "0.0" (factor below 1) or "0", with "]" or ")", "-", or empty.
std::string cell_text(const SeriesCell& cell, float factor);

} // namespace seriesview
