#pragma once
// dadev's module-level state (the year, month and period chosen, the station lists of the year, the word
// tables, the layout table) and the rules every table shares: the remark marks of both codings, the station
// and snow marks, the summary words and the separator-row layout of the station grids.
#include "apps/dadev/layout_table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dadev {

// The station arrays hold this many stations; a longer list is cut with a message.
inline constexpr int kMaxStations = 162;
inline constexpr int kFirstYear = 1961, kLastYear = 2015;

struct Station {
    int no = 0; // last three digits of the station number
    std::string name, kana, roman, lat_text, lon_text;
    float lat = 0, lon = 0, height = 0;
};

// The stations of a table: positions 1 to count, as the year's list stood when the table was built.
using StationList = std::vector<Station>;

// The flags of the station kind and snow lists, by station number 401 to 999.
struct StationFlags {
    std::array<std::int32_t, 599> tokushu{};
    std::array<std::int32_t, 599> sekisetu{};
    std::array<std::int32_t, 599> sekisetu2{};
    StationFlags();
    static bool in_range(int station) { return station >= 401 && station <= 999; }
    std::int32_t kind(int station) const {
        return in_range(station) ? tokushu[std::size_t(station - 401)] : 0;
    }
    std::int32_t snow(int station) const {
        return in_range(station) ? sekisetu[std::size_t(station - 401)] : -1;
    }
    std::int32_t snow2(int station) const {
        return in_range(station) ? sekisetu2[std::size_t(station - 401)] : 0;
    }
};

// What a table window was built from: every later click, copy, title and print of that window reads this,
// never the module's current choice.
struct TableKey {
    int year = 0;
    int month = 0;
    int period = 4; // 1, 2, 3 the 10-day periods, 4 the month
    StationList stations;
    int count() const { return static_cast<int>(stations.size()); }
    const Station* at(int position) const {
        return position >= 1 && position <= count() ? &stations[std::size_t(position - 1)] : nullptr;
    }
};

struct Module {
    std::string data_path; // empty or ending in "\"
    std::string app_path;
    int sel_year = 0;
    int sel_month = 1;
    int hyoji_tuki = 0;
    int tuki_jun_kind = 4;
    int tuki_click_flag = 0;
    int sel_chiten = 0;
    int sel_day = 0;
    int insatu_hani = 3;
    int yomikomi_flag = 0;
    int nen_flag = 0;
    StationList chiten;
    StationFlags flags;
    LayoutTable layout;
    std::array<std::string, 18> wind_direction_name;
    std::array<std::string, 9> weather_link;
    std::array<std::string, 33> weather_word;

    int chiten_count() const { return static_cast<int>(chiten.size()); }
    // A table's key from the state of this moment.
    TableKey key(int period) const { return {sel_year, sel_month, period, chiten}; }
};

// The word tables of the year window's load.
void fill_word_tables(Module& m);

// The display text of a formatted value and its RemarkCode: the older coding up to 1990, the surface coding
// from 1991 (the sign of the code does not count).
std::string remark_append(int year, std::string_view value, int code, std::string_view kind = "d");

// The mark before a station number from its kind flag; `blank` is what an ordinary station gets (the
// full-width space in most tables, two blanks in the one-day table).
std::string station_mark(std::int32_t flag, int year, int month, std::string_view blank = "　");
// Whether the visual-observation columns show a value at a station of that flag.
bool visual_shown(std::int32_t flag, int year, int month);
// The snow table's own mark from both flags.
std::string snow_grid_mark(std::int32_t flag, std::int32_t flag2, int year, int month);

// A direction name, or the empty text for a code outside the table.
std::string direction_text(const Module& m, std::int32_t code);

// The words of four summary groups (five characters each, connective in the first, word in the third and
// fourth); codes outside the tables add nothing.
std::string summary_words(const Module& m, std::string_view groups20);

// The station grids' rows: a separator before the 6th, 11th, ... station. `first` is the row of station 1.
int station_row(int position, int first);
// The station position of a grid row, 0 for a separator row or a row above the first station.
int row_position(int row, int first);
// Rows a grid of n stations needs at the least (first heading rows, the stations and their separators).
int rows_needed(int n, int first);

// "##0.0" of tenths; "##" of a whole number; "##" but "0" for 0.
std::string tenths_text(std::int32_t v);
std::string whole_text(std::int32_t v);
std::string count_text(std::int32_t v);

// The split of a stored field: value truncated toward zero, code the remainder (its sign kept).
struct Split {
    std::int32_t value;
    std::int32_t code;
};
constexpr Split split_field(std::int32_t e) {
    return {e / 10, e % 10};
}

// The legends of the tables: with or without the station-mark line, by coding.
std::string value_legend(int year, bool station_marks);

// Days of a month by the one-day table's rule (every fourth year a leap year).
int days_of_month(int year, int month);

} // namespace dadev
