#pragma once
// The choices of the start-up menu that every window, reader and table of netdaily reads: the module-level
// variables of the program, in one object.
#include "shared/formats/wind_direction.h"

#include <array>
#include <cstdint>
#include <string>

namespace netdaily {

inline constexpr int kFirstYear = 1976;
inline constexpr int kLastYear = 2020;
inline constexpr int kMaxSelected = 56;      // entries of sel_chiten_list
inline constexpr int kMaxSnowPositions = 31; // positions of the snow arrays in the area form
inline constexpr int kMaxIndexLines = 2000;

struct State {
    std::string data_path;
    // [year - 1976][month 0..12]; month 0 is never used.
    std::array<std::array<std::int16_t, 13>, kLastYear - kFirstYear + 1> index_avail{};
    std::string sel_yyyymm;
    int month_days = 0;
    int snow_mode = 0;
    int display_kind = 0;
    int area_code = 0;
    std::string area_title;
    int chiten_count = 0;
    std::array<std::string, kMaxSelected + 1> sel_chiten_list;
    int sel_chiten_count = 0;
    int chiten_pos = 0;
    int yoso_code = 0;
    int yoso_group = 0;
    std::string yoso_name;
    std::string sel_day;
    shared::WindDirectionNames wind_direction_name;
    int print_chiten_count = 0;
    std::array<std::string, kMaxSelected + 1> print_chiten_list;
};

using shared::fill_wind_direction_name;
// The month's number of days as the menu counts them: February has 29 days in every year divisible by 4.
int days_of_month(int year, int month);
// "200601" from 2006 and 1.
std::string yyyymm_text(int year, int month);
// Characters 1-5 of a station entry: the station number.
std::string station_of(const std::string& entry);

} // namespace netdaily
