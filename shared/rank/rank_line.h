#pragma once
// One line of a surface rank file: the item, the station's last three digits and the month (or the
// three-month period that ends in it), eight characters that only the element and national readers carry, the
// statistics period, and ten RankFields of 14 characters (value, remark digit, year, month, day), best first.
// Columns are counted from 1; a line shorter than 182 characters leaves its missing fields empty or
// shortened.
#include "platform/files/error.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace shared::rank {

inline constexpr int kRanks = 10;
inline constexpr int kFieldWidth = 14;
inline constexpr int kLineLength = 182;

// The text parts as strings of their own (RankLine) or as views into the line, which must outlive them
// (RankLineView: for a reader that keeps only some of them).
template <class Text> struct BasicRankLine {
    int item = 0;    // columns 2-3
    int station = 0; // columns 6-8
    int month = 0;   // columns 9-10: 1-12, 13 the whole year; three-month files: the period's last month
    Text carried;    // columns 23-30, copied unread
    Text period;     // columns 31-42: first year at 1-4, last year at 7-10
    std::array<Text, kRanks> fields; // ranks 1..10 at 0..9
};
using RankLine = BasicRankLine<std::string>;
using RankLineView = BasicRankLine<std::string_view>;

// The columns of a line, each taken by its numeric value (leading number, blanks ignored, 0 when none).
RankLine cut_rank_line(std::string_view line);
RankLineView cut_rank_line_view(std::string_view line);
// The station entry that the national and element readers keep: the station as a number, one blank, then
// columns 23-30 and 31-42. put_station_entry writes it over `out`, in the room `out` has.
std::string station_entry(const RankLine& line);
void put_station_entry(std::string& out, const RankLineView& line);

// The parts of one RankField (14 characters).
int field_value(std::string_view field);         // characters 1-5
int field_remark(std::string_view field);        // character 6; a blank or any other non-digit counts as 0
std::string field_year(std::string_view field);  // characters 7-10, as stored
std::string field_month(std::string_view field); // 11-12
std::string field_day(std::string_view field);   // 13-14
int wind_direction(std::string_view field);      // the wind items: characters 1-2
int wind_speed(std::string_view field);          // characters 3-5, tenths of a metre per second

// The three numbers of a field that a ranking compares, read in one pass over the field's columns.
struct FieldNumbers {
    int value = 0;  // field_value
    int remark = 0; // field_remark
    int wind_speed = 0;
};
FieldNumbers field_numbers(std::string_view field);

// The first and last year of a statistics period text (columns 31-42 of a line).
int period_first_year(std::string_view period);
int period_last_year(std::string_view period);

// The lines of a rank file in the system code page, CR LF or LF ended, the last one perhaps without its end.
std::vector<std::string> split_rank_lines(std::string_view utf8_text);
// The lines of the rank file at `windows_path`, read to its end: however many it holds, in whatever order. A
// stray byte of no text spoils its own line at most: every line is given, and what is wrong with the file's
// text goes to `damage` (see shared::text_damage; empty where nothing is).
platform::files::Result<std::vector<std::string>> read_rank_file(std::string_view windows_path,
                                                                 std::string* damage = nullptr);

} // namespace shared::rank
