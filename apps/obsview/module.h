#pragma once
// obsview's module-level state: the choices the selection windows make, the tables filled at start-up and the
// paths the display window reads. One object for the whole run, so that a test runs a fresh program.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace obsview {

constexpr int kMaxStations = 200;

struct Module {
    // The data root, as the user gave it ("d:\", a folder, with or without a final "\").
    std::string data_path;
    // 100 once a display was requested: the display window's load reads data only then.
    int load_mark = 0;
    // 0: the selection window's load rescans the data root; 1: it redraws from the last scan.
    int return_mode = 0;

    // The choice: station ("47662"; "89532" for the station whose files carry "532"), year ("1995"), month
    // ("1" to "12", no leading zero), day (0 until chosen, taken as 1).
    std::string chiten_no;
    std::string sel_year;
    std::string sel_month;
    int sel_day = 0;
    int year_index = 0;
    // 1 and 0 when the year came from the register-file list, 0 and 1 when from the daily-text list.
    int genbo_mode = 0;
    int sdp_mode = 0;
    // The chosen station-month's register file, and the copy handed to the register readers.
    std::string genbo_path;
    std::string read_path;
    std::array<int, 15> month_exist{};
    int month_exist_count = 0;
    // The last day of the chosen month in daily-text data.
    int sdp_last_day = 0;
    // The view on show: "表紙データ", "時別時系列", "日別時系列", or another text (the day) for the one-day
    // table.
    std::string hyoji_kind;

    // 16-point wind-direction texts, 0 empty, 1 "NNE " to 16 "N " (each ends in a blank); filled by the
    // display window's load.
    std::array<std::string, 17> compass_name;

    // The station list: numbers and display names of stations 1 to zenstn_count (element 0 unused).
    std::array<std::int32_t, kMaxStations + 1> zenstn{};
    std::array<std::string, kMaxStations + 1> zenstn_name;
    int zenstn_count = 0;

    // Present-weather texts (code digits and text, entries 0 to 100) and phenomenon texts (code - 610, 0 to
    // 48).
    std::array<std::string, 101> tenki_table;
    std::array<std::string, 49> gensyo_table;

    // Fixed word tables of the readers: the register file's weather words (0 to 101), the daily text file's
    // older summary texts by day and by night (0 to 40), and the words and connectives of its summary groups.
    std::array<std::string, 102> genbo_tenki_text;
    std::array<std::string, 41> sdp_gaikyo_hiru;
    std::array<std::string, 41> sdp_gaikyo_yoru;
    std::array<std::string, 33> sdp_tenki_text;
    std::array<std::string, 9> sdp_tenki_link;

    // The older daily data's index: entry [station][year - 1961] is the index file's entry of that station
    // and year (a five-digit number, "99999" for none, then twelve month flags "1"/"0"), for the stations
    // 401 to 991 the file names; "99999" where the file says nothing. Only the stations named are kept: a
    // table of every possible station was half a megabyte written at every start.
    std::map<int, std::array<std::string, 29>> sdp_index;
    // The year folders the last rescan found: register years 1989 to 2020 (flag [year - 1989]) and daily-text
    // years 1873 to 1989 (flag [year - 1873]); the counts include folders outside those years.
    std::array<int, 32> genbo_year_flag{};
    int genbo_year_count = 0;
    std::array<int, 117> sdp_year_flag{};
    int sdp_year_count = 0;
};

// The five code-text tables, from constants (the first step of the start-up).
void fill_code_tables(Module& m);
// The 16-point direction texts (the display window's load).
void fill_compass_name(Module& m);

// year x 100 + month from the numeric values of the two texts.
int year_month(const Module& m);
// The month as a number text, without a leading zero.
std::string month_number(const Module& m);

// The title's head: the station number text, then for every station of the list with that number two blanks
// and its name; station 47898 is named "清水/足摺" instead when `old_name` holds.
std::string title_station(const Module& m, const std::string& number_text, bool old_name);

} // namespace obsview
