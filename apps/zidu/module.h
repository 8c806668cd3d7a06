#pragma once
// MODULE11: the state that every window of zidu shares. A window stores the user's choices here, the read of
// the map window fills the definitions, file names and the current table's values, and the table window reads
// them back for its copy, save and prints.
#include "shared/windows/find_free_index.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zidu {

class TableWindow;

// Data kinds (sel_kind, table_kind).
namespace kind {
constexpr int spl = 0, mon = 1, tem = 2, win = 3, ind = 4;
}

constexpr int kFirstYear = 1959, kLastYear = 2020;
constexpr std::int16_t kMissing = -32767;  // ZiduMissing
constexpr std::int16_t kMissing2 = -32766; // the second marker of a word without a value

inline bool missing(int v) {
    return v == kMissing || v == kMissing2;
}

// The record layout of the temperature-humidity file read last.
struct TemLayout {
    int tem_points = 0;
    int tem_record_bytes = 0;
    int tem_print_lines = 0;
    double tem_print_pitch = 0;
};
inline constexpr TemLayout kTemLayoutA{200, 2812, 100, 0.3};
inline constexpr TemLayout kTemLayoutB{136, 2048, 70, 0.4};

struct Module {
    // Selection.
    int sel_year = 0;
    int sel_month = 0;
    std::string station_name;
    int station_no = 0;
    int sel_kind = kind::mon;
    int obs_time = 4;
    int read_obs_time = 0;
    std::string shori_name;

    // Data root and availability.
    std::string data_path;
    std::array<std::string, 3> data_dirs; // sonde, ship, Antarctic; each ends in "\"
    // data_avail[kind 0..7][year - 1959][month 0..12]
    std::array<std::array<std::array<std::uint8_t, 13>, kLastYear - kFirstYear + 1>, 8> data_avail{};
    std::array<std::uint8_t, kLastYear - kFirstYear + 1> year_avail{};
    int month_count = 0;
    int year_count = 0;

    bool avail(int platform_kind, int year, int month) const {
        if (platform_kind < 0 || platform_kind > 7 || year < kFirstYear || year > kLastYear || month < 0 ||
            month > 12)
            return false;
        return data_avail[platform_kind][year - kFirstYear][month] != 0;
    }
    bool year_has_data(int year) const {
        return year >= kFirstYear && year <= kLastYear && year_avail[year - kFirstYear] != 0;
    }
    bool month_has_data(int year, int month) const {
        for (int k = 1; k <= 7; ++k)
            if (avail(k, year, month))
                return true;
        return false;
    }

    // Definitions of the station-month shown.
    std::array<int, 14> def_days{};
    int month_index = 0;
    std::array<std::string, 27> level_captions;
    std::array<std::string, 26> def_station_names;
    std::array<int, 26> def_station_numbers{};
    std::array<int, 5> def_hours{};
    int station_entry = 0;

    // Files of the station-month.
    std::array<std::string, 8> data_files;
    std::array<std::string, 8> window_files;
    int rec_year = 0;
    int rec_monthday = 0;

    // The current table.
    // The table windows: slot 0 is the one every read fills; slots 1 .. n (slot 1 present from the start and
    // never used) are the windows of the new-window commands, element i - 1 holding slot i, so that the slot
    // finder's numbering and the program's agree. A window is made the first time its slot is touched.
    std::unique_ptr<TableWindow> form0;
    std::vector<std::unique_ptr<TableWindow>> table_forms;
    std::vector<shared::WindowSlot> form_slot_state;
    std::vector<std::int16_t> slot_second; // the second word of each slot record, cleared by the creators
    int current_form = 0;
    int table_kind = 0;
    std::string table_caption;
    // Six characters; six NULs until the first table, so that the commentary search finds nothing.
    std::string section_key = std::string(6, '\0');
    int grid_rows = 0, grid_cols = 0;
    std::array<int, 2> grid_fixed{};
    long row_count = 0, col_count = 0;
    TemLayout tem;
    std::string explanation_file;
    // The caption texts of the multi-time table.
    std::string caption_year, caption_month;

    // The section key in its six-character field.
    static std::string key6(const std::string& key);
};

} // namespace zidu
