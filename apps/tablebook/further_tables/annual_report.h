#pragma once
// The annual-report table file of a year (syp\sypyyyy.txt under the data root): lines of 250 characters keyed
// in columns 1-5 by table number and station (table 11's line of station 412 begins "11412"), the tables in
// ascending order, a table's end line keyed with "999" in place of the station; columns 33-34 number a line
// within its station's block. The readers take the lines that each further table needs.
#include "apps/tablebook/station_files.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tablebook::further {

inline constexpr int kLineLength = 250;
inline constexpr int kMaxBlocks = 160; // stations a table's arrays hold

// "syp\syp" after a final "\", else with one in front, the year and ".txt".
std::string report_path(std::string_view data_path, std::string_view year);

// One line: its characters (UTF-8), blank-padded or cut to 250.
using Line = std::string;
Line blank_line();
// Columns first..last (1-based characters) of a line.
std::string columns(const Line& l, int first, int last);
// The number of columns 1-5; empty when they are not a number.
std::optional<int> key_of(const Line& l);
// The number of columns 33-34 (0 when not a number).
int line_number(const Line& l);

struct ReportFile {
    std::vector<Line> lines;
    std::string failure; // the file could not be read: the message names its path
};
// The whole file: lines end at CR LF, a lone CR or a lone LF, whatever their length.
ReportFile read_report(std::string_view data_path, std::string_view year);
ReportFile parse_report(std::string_view cp932);

struct Progress {
    std::function<void(const std::string& text, int max)> begin;
    std::function<void(int value)> step;
};

// Tables 11 and 12 in 13-line blocks, every station (the CSV window's reader): a block starts at a line keyed
// 11nnn (12nnn) and takes the 12 lines after it; the end line of table 11 is passed, that of table 12, or a
// line of table 20 or later, ends the read; other lines are passed over. A file ending inside a block keeps
// what was read.
struct Blocks {
    std::vector<std::array<Line, 14>> tbl11_line, tbl12_line; // [block 0..][line 1..13]
    int tbl11_count = 0, tbl12_count = 0;
    std::vector<std::string> notes;
};
Blocks read_tbl11_blocks(const ReportFile& f, const Progress& p = {});

// One month's line (1..12, 13 the year) of every station of tables 11 and 12 (the all-station window's
// reader), up to the first key above 12999.
struct MonthLines {
    std::vector<Line> tbl11_line, tbl12_line; // [n 0..]
    std::vector<std::string> notes;
};
MonthLines read_tbl11_month(const ReportFile& f, int month, const Progress& p = {});

// Table 20 of one station: entry p (1..73) the line numbered p; a line numbered outside 1..73 is passed
// over. Entries without a line are blank.
std::array<Line, 74> read_tbl20(const ReportFile& f, int station, const Progress& p = {});

// Table 30 or 40 of up to six stations (positions 1..6 of sel_no; 0 matches nothing): entry [k][m] the
// station's line numbered m (1..13); the read passes the table's end line and stops at the next table.
using StationLines = std::array<std::array<Line, 14>, 7>;
StationLines read_station_table(const ReportFile& f, int table, const std::array<int, 7>& sel_no,
                                const Progress& p = {});

// Every line of table 50, 60, 71 or 72 in file order, up to its end line or the end of the file; at most 160
// (a note names the limit).
struct TableLines {
    std::vector<Line> lines;
    std::vector<std::string> notes;
};
TableLines read_table_lines(const ReportFile& f, int table, const Progress& p = {});

// The progress texts of the readers.
std::string progress_text(int table);

} // namespace tablebook::further
