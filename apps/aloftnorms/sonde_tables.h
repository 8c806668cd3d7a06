#pragma once
// The radiosonde normals of one station: the monthly and annual file (kind "41") into the values by time,
// month, element and standard pressure level with each element's statistics period, and the formats in which
// the table shows them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace aloftnorms {

inline constexpr int kLevels = 25;
// The standard pressure levels in hPa, ascending; slot 0 unused.
inline constexpr std::array<int, kLevels + 1> kLevelTable = {0,   5,   10,  15,  20,  30,  40,  50,  70,
                                                             100, 125, 150, 175, 200, 250, 300, 350, 400,
                                                             500, 600, 700, 800, 850, 900, 925, 1000};
inline constexpr int k500hPa = 18;

// The index of a level in the table, 0 for none.
int level_index(int hpa);
// 09h slot 1, 21h slot 2; every other time (3 and 15 included) 0: no slot.
int time_slot(int code);
// The element index of a kind "41" code (500 .. 8400), 0 for none.
int sonde_element(int code);

struct MonthlyTables {
    // tuki_table[time 0..2][month 0..13][element 0..9][level 0..25]
    std::array<std::array<std::array<std::array<std::int32_t, kLevels + 1>, 10>, 14>, 3> tuki_table{};
    // tokei_table[time][element][1 years, 2 first year, 3 last year]
    std::array<std::array<std::array<std::string, 4>, 10>, 3> tokei_table{};
    // Every value missing, every statistics text empty.
    void clear();
};

// One line of the file into the tables, when it is kind "41" of the station at a known time, element and
// level.
// The time slot the line was stored in, 0 for a line passed over.
int store_monthly_line(std::string_view utf8_line, std::string_view station, MonthlyTables& t);

// The lines read so far, after each line (the progress bar).
using LineProgress = std::function<void(int)>;
// The file into cleared tables; false when it could not be opened or read (the tables stay cleared).
// `damage`, where given, is told what is wrong with the text of a file that was read (see
// shared::text_damage; empty for none): its lines are in the tables all the same.
bool read_monthly_file(std::string_view windows_path, std::string_view station, MonthlyTables& t,
                       const LineProgress& progress = {}, std::string* damage = nullptr);

// The text of a stored value of element e (1..8): blank for the markers, tenths in "##0.0", whole numbers in
// "###" (a zero blank).
std::string sonde_value_text(int element, std::int32_t v);

// The daily temperature normals (kind "45"): one line a month, element, time and level, 31 day cells from
// column 39.
struct DailyTables {
    // day_table[time 0..2][month 0..12][day 0..32][level 0..25], tenths of a degree
    std::array<std::array<std::array<std::array<std::int32_t, kLevels + 1>, 33>, 13>, 3> day_table{};
    std::array<std::string, 4> day_tokei_table{}; // 1 years, 2 first year, 3 last year
    // Every value missing and the statistics texts empty, so that no earlier read shows through.
    void clear();
};
void store_daily_line(std::string_view utf8_line, std::string_view station, DailyTables& t);
bool read_daily_file(std::string_view windows_path, std::string_view station, DailyTables& t,
                     const LineProgress& progress = {}, std::string* damage = nullptr);

// The 366 days of a leap year: the column of a date (0 for a date that does not exist), and the date of a
// column 1..366.
inline constexpr int kDays = 366;
int days_in_month(int month); // 29 for February
int day_column(int month, int day);
struct MonthDay {
    int month, day;
};
MonthDay column_date(int column);
// A daily value: blank for the markers, else tenths in "###0.0".
std::string daily_value_text(std::int32_t v);

} // namespace aloftnorms
