#pragma once
// The network's monthly and annual statistics of one station and one year (the rka… files), and the small
// formatters every table and sheet of the program turns their numbers into texts with.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace netannual {

constexpr int kItems = 63;

// One station, one year: for each item 1..63 a value and a RemarkCode for the months 1..12 and the year (13).
// Index 0 is never written. Whole-number items hold whole values; the real items keep their tenths.
struct MonthlyAnnualTable {
    std::int32_t year = 0;
    std::int32_t station = 0;
    std::array<std::array<double, 14>, kItems + 1> value{};
    std::array<std::array<std::int32_t, 14>, kItems + 1> remark{};
};

// Items held with their tenths (6, 12 to 15, 17, 19), and those the file writes in tenths.
bool real_item(int item);
bool tenth_item(int item);

// A decimal number with an optional sign and blanks around it; an empty or blank text is none.
bool is_number(std::string_view text);

// Reads the lines of a file to their end. A line whose item, year or station is not a number is skipped; an
// item outside 1..63 changes only the year and station; a later line of an item replaces all its cells.
MonthlyAnnualTable tukinen_csv_read(const std::vector<std::string>& lines);

// data_path + "vovezo\monthly_annually\" + year + "\areaNN\rka" + station + "_" + year + ".csv".
std::string monthly_annual_path(std::string_view data_path, std::string_view station, std::string_view year);

// The mark of a RemarkCode after a value text: 0 and 9 replace the value by "× ", 1 and 4 add "]", 3 "#", 5 ")",
// 8 a blank; 2, 6, 7 and 10 up show nothing. The sign of the code does not count.
std::string remark_append(std::string_view text, long code, std::string_view table = "ma");
// A packed occurrence time (month x 1000000 + day x 10000 + hour x 100 + minute) by pattern "dd", "ddhh",
// "ddhhnn" or "mmdd": the grid's form ("␣5日␣9時30分") and the sheet's ("␣5␣0930").
std::string occurrence_text(long packed, std::string_view pattern);
std::string occurrence_print_text(long packed, std::string_view pattern);
// The 16 points, unpadded: 0 " - ", 1 "NNE" … 16 "N"; any other number the empty text.
std::string kazamuki_name(long number);

// The plain decimal text of a whole-number item's value, and "##0.0" of a real item's.
std::string integer_text(double v);
std::string real_text(double v);

} // namespace netannual
