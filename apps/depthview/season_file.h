#pragma once
// The snow-depth season file of the commissioned snow stations (one fixed-column line per station and month),
// where a season's files lie, and the figures the two tables are made of: the 09h table with its class
// counts, and the 09h-to-next-day differences with their sums, marks and counts. No windows here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace depthview {

inline constexpr int kMissing = 9999; // a value that was not observed: "× "
inline constexpr int kNoValue = 8888; // a day or figure without value: "－ "
inline constexpr int kMaxColumns = 50; // station columns of one table
inline constexpr int kFirstSeason = 1977, kLastSeason = 2030;

// One line of the file, as read (numbers read as their leading digits, a blank field as 0).
struct SeasonLine {
    int area = 0, number = 0, year = 0, month = 0;
    std::array<int, 32> depth{}; // days 1..31
    int maximum = 0, max_day = 0;
    bool max_day_mark = false; // "*" in column 142
    int zero_days = 0;
    bool quasi = false; // ")" in column 147
    int extra = 0;      // columns 148-149
};

// The numeric value of a fixed field: blanks skipped, then the leading digits; none reads 0.
int field_value(std::string_view line, std::size_t first_column, std::size_t width);
SeasonLine parse_season_line(std::string_view line);

// The autumn year's folder and file names under the data root (the "vovezo" folder inserted).
std::string season_folder(std::string_view data_path, int calendar_year);
// The whole-season file of season y (1977..1999: "dpv" + yy-1 + yy, from 2000 "dpv" + y).
std::string whole_season_file(std::string_view data_path, int season);
// The month file of month m of calendar year Y.
std::string month_file(std::string_view data_path, int year, int month);

// Days of a month of the season whose autumn year is given (February: 29 when autumn year + 1 is divisible by
// 4); 0 for a number that is no month.
int month_days(int month, int autumn_year);
// Calendar year of a month of the season.
inline int year_of_month(int month, int autumn_year) {
    return month >= 10 ? autumn_year : autumn_year + 1;
}
// Slot 1..8 of a month (October..May), 0 for a month outside the season.
int month_slot(int month);
inline constexpr std::array<int, 9> kSlotMonth = {0, 10, 11, 12, 1, 2, 3, 4, 5};

// Which areas have lines in which month slot of a season (slot 1..8, area 11..94).
struct MonthFlags {
    std::array<std::array<bool, 95>, 9> flag{};
    bool any(int area) const;
};
// Lines of another year, of a month outside the season or of an area outside 11..94 set nothing.
MonthFlags read_month_flags(const std::vector<std::string>& lines, int season);

// snow_table: station position 0..50 by row 0..51 (the rows of the 09h table; 38..43 the class counts, 49 the
// next month's first day). Held in 32 bits so that no sum or count can wrap.
using Table = std::array<std::array<std::int32_t, 52>, kMaxColumns + 1>;

struct MonthTable {
    Table snow{};
    int count = 0;          // station columns
    bool truncated = false; // more than kMaxColumns lines matched; the first ones were kept
};
// The lines of one area and month (year of the month given), in file order, with their class counts.
MonthTable read_month(const std::vector<std::string>& lines, int area, int year, int month, int days);
// The six class counts (5, 10, 20, 50, 100, 200 cm) of one station column by the one-fifth rule.
std::array<std::int32_t, 6> class_counts(const std::array<std::int32_t, 52>& column, int days);

// Texts of the 09h table's cells.
std::string depth_text(int v);
std::string maximum_text(int v, bool quasi);
std::string max_day_text(int day, bool mark, bool quasi);
std::string zero_days_text(int v, bool quasi);
std::string class_text(int v);

// The differences (sa_table rows 0..44; see the difference table's rows). `next_day` holds the first day of
// the next month for every column (row 49 of snow_table), kMissing where none.
Table differences(const Table& snow, int count, int days);
// One day's difference from the depth t to the next day's n.
int day_difference(int t, int n);
// The next month's first-day depths for the station columns from the season file's lines.
void read_next_day(const std::vector<std::string>& lines, Table& snow, int count, int area, int sel_month,
                   int autumn_year);
// Month after the shown one (0 for May) and the title year of the difference table.
int next_month(int month);

// Texts of the difference table's cells.
std::string sum_text(int v);                 // day cells too
std::string diff_day_text(int v, int largest); // row 37 (day of the largest difference)
std::string diff_count_text(int v);

// The station index beside the program (rknmasterindex.csv): lines with a snow flag (position 101) other than 0
// are passed over, a number repeated on the next line replaces its entry's name, at most `limit` entries.
struct MasterIndex {
    std::vector<long> number;
    std::vector<std::string> name;
    bool over = false; // more stations than the limit; the first ones were kept
};
MasterIndex parse_master_index(std::string_view cp932_bytes, std::size_t limit);

} // namespace depthview
