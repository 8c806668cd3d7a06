#pragma once
// The files of the world climate viewer: the month, normals and daily files under the data root of a year,
// the station index, and the code files beside the program (country names, present-weather and cloud texts,
// the ready lists of cities). Every reader works on the file's bytes, bounds its tables and says when a file
// gave more than they hold.
#include "platform/text/strings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

inline constexpr int kFirstYear = 1982;
inline constexpr int kLastYear = 2010;
inline constexpr std::size_t kMaxMonthLines = 3600;
inline constexpr std::size_t kMaxIndexLines = 12000;
inline constexpr std::size_t kMaxCountries = 200;
inline constexpr std::size_t kMaxWeather = 100;
inline constexpr std::size_t kMaxCloud = 12;
inline constexpr std::size_t kMaxCities = 101;

// --- paths
// ---------------------------------------------------------------------------------------------------

// The data path with one "\" at its end, and "world\" after it when the world folder is used.
std::string data_base(std::string_view data_path, bool world_folder);
// Below a base: "1998\month\mn199801.dat", "1998\daily\dy0105.dat", "normal\month.dat".
std::string month_file(int year, int month);
std::string daily_file(int year, int month, int day);
std::string hour_file(int year, int month, int day); // "1999\hour\hr0105.dat"
inline constexpr const char* kNormalsFile = "normal\\month.dat";
int days_in_month(int year, int month);

// The lines of a text file as bytes, CR LF, a lone CR or LF ending a line; nothing when it cannot be read.
std::optional<std::vector<std::string>> read_lines(const std::string& windows_path);
std::vector<std::string> split_lines(std::string_view bytes);
// Calls f(line number from 1, line) for each line until f returns false.
template <class F> void for_each_line(std::string_view bytes, F&& f) {
    std::size_t n = 0;
    platform::text::for_each_line(bytes, [&](std::string_view line) { return f(++n, line); });
}

// A fixed-column field of a line: the bytes from column start (1-based) for len bytes, shorter or empty where
// the line ends first.
std::string_view column(std::string_view line, std::size_t start, std::size_t len);
// The leading number of a field, blanks ignored; 0 when there is none.
long column_value(std::string_view line, std::size_t start, std::size_t len);
bool is_blank(std::string_view field);

// --- the station index
// ----------------------------------------------------------------------------------------

struct IndexEntry {
    long number = 0;
    std::string name;    // 20 characters as they stand
    std::string country; // 16 characters as they stand
    int ido = 0;
    long keido = 0;
    int kiatukei = 0;
    int jisa = 0;
};

template <class T> struct Bounded {
    std::vector<T> items;
    bool over = false; // the file held more than the table
};

IndexEntry index_entry(std::string_view line);
Bounded<IndexEntry> parse_index(std::string_view bytes, std::size_t limit = kMaxIndexLines);
// The station numbers of a month file, one a line.
Bounded<long> parse_month_numbers(std::string_view bytes, std::size_t limit = kMaxMonthLines);

// --- the code files beside the program
// ------------------------------------------------------------------------

struct Country {
    int chiku = 0;
    std::string key;  // as the index writes it, without its trailing blanks
    std::string name; // Japanese
};
struct CodeText {
    int code = 0;
    std::string text;
};
struct Cloud {
    std::array<Bounded<CodeText>, 3> section; // low, middle, high
};
struct City {
    std::string no; // five digits
    std::string kana;
    std::string country;
    int tab = 0;
};

// The readers take the file decoded to UTF-8.
Bounded<Country> parse_countries(std::string_view text, std::size_t limit = kMaxCountries);
Bounded<CodeText> parse_weather(std::string_view text, std::size_t limit = kMaxWeather);
Cloud parse_cloud(std::string_view text, std::size_t limit = kMaxCloud);
Bounded<City> parse_cities(std::string_view text, std::size_t limit = kMaxCities);

// --- month, normals and daily lines
// ---------------------------------------------------------------------------

// The layout of the lines: a field's first column (1-based) and width.
struct Column {
    std::size_t start, len;
};
// Month line fields 0 to 53, 54 the mean pressure's indicator (column 28).
Column month_column(int k);
// Daily line kept fields 1 to 26 (width 0: not kept); the four weather codes are columns 110 to 113.
Column day_column(int k);
// The index line: number, name, country, latitude, longitude, barometer, time difference.
inline constexpr Column kIndexColumns[7] = {{1, 5}, {7, 20}, {27, 16}, {43, 5}, {48, 6}, {54, 4}, {76, 5}};
// Normals block of a month, from its first column: pressure, indicator, temperature, vapour, humidity, rain.
inline constexpr Column kNormalsColumns[6] = {{1, 5}, {6, 1}, {9, 4}, {30, 4}, {36, 4}, {42, 6}};
std::size_t normals_block(int month); // the column before the block of the month

// The 54 fields of a month line (numbers 0 to 53) and the mean pressure's indicator (54).
std::array<std::string, 55> month_fields(std::string_view line);

// heinen_data (1) to (5) and (8) of a station and month; the defaults when no line of the station is there.
std::array<std::string, 9> normals_defaults();
std::array<std::string, 9> normals_of(std::string_view line, int month);

// The kept fields of a daily line: dy_field 1 to 26 and dy_flag 1 to 4.
struct DayFields {
    std::array<std::string, 27> field;
    std::array<std::string, 5> flag;
};
DayFields blank_day();
DayFields day_fields(std::string_view line);

// --- texts
// ----------------------------------------------------------------------------------------------------

// The display kinds of the monthly window.
enum class Kind { P, T, N, C, R, W, E, Y, D };
Kind month_field_kind(int k);
// The text of a field of that kind; nothing for a pressure whose indicator is not known (the cell is left).
std::optional<std::string> display_text(Kind kind, std::string_view field, std::string_view indicator = {});

// The offset of local standard time: hours and a half-hour flag, from hundredths of an hour.
std::array<int, 2> jisa_of(int t);

std::string latitude_text(int ido);
std::string longitude_text(long keido);
std::string height_text(int h);
// Positions with the two-digit remainder: 3505 -> "35.05".
std::string degrees_text(long hundredths);

// "0" "海面気圧（hPa）" … for the three pressure rows; nothing for an indicator the table does not name.
struct PressureCaptions {
    std::string mean, highest, lowest;
};
std::optional<PressureCaptions> pressure_captions(std::string_view indicator);

} // namespace world
