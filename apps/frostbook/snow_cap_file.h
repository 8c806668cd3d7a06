#pragma once
// The first-snow-cap files surface\mount_snow\smsp*.csv: what the menu's probe needs of them.
#include <array>
#include <string>

namespace frostbook {

struct SnowCapProbe {
    bool found = false;
    int max_year = 0;
    std::array<int, 992> first_codes{}; // 1 for each code 401..991 in columns 1-3 of some file's first line
};

inline constexpr int kMaxCapColumns = 160; // display kind 1 (offices of one mountain)
inline constexpr int kMaxCapPairs = 130;   // display kinds 2 to 4 (office and mountain pairs)

// One line of a snow-cap file, positions counting characters of the decoded line.
struct SnowCapLine {
    int station = 0, season_year = 0;
    long value = 0; // month * 1000 + day * 10 + remark
    int break_flag = 0;
    std::string earliest; // year, month, day as they stand (8 characters)
    std::string start;    // 4 characters
    int mountain = 0;
    std::string mountain_name, mountain_kana; // full-width / half-width spaces removed
};
SnowCapLine decode_snow_cap_line(std::string_view utf8_line);

// The tables of Form6: columns 1..160, cold-season years 1951..2010.
struct SnowCapTables {
    int yama_count = 0;
    std::string yama_name, yama_kana;
    std::array<std::string, kMaxCapColumns + 1> col_yama_name, col_yama_kana, yama_earliest, yama_start;
    std::array<int, kMaxCapColumns + 1> col_station{};
    std::array<std::array<short, 60>, kMaxCapColumns + 1> yama_value{}, yama_flag{};
    short& value(int j, int y) { return yama_value[static_cast<std::size_t>(j)][static_cast<std::size_t>(y - 1951)]; }
    short& flag(int j, int y) { return yama_flag[static_cast<std::size_t>(j)][static_cast<std::size_t>(y - 1951)]; }
};

// yama_data_read: every line of every smsp*.csv in listing order into columns (kind 1: the offices of mountain
// `yama_no`; kinds 2 to 4: office and mountain pairs). Every column the read can fill is reset first. Lines
// beyond the columns or the years are left out and counted.
int yama_data_read(SnowCapTables& t, const std::string& data_path, int display_kind, int yama_no);

// data_path + "surface\mount_snow\": every smsp*.csv in listing order (at most 301 files, 301 lines each).
SnowCapProbe probe_snow_caps(const std::string& data_path);

} // namespace frostbook
