#pragma once
// The network's areas: prefectures, Hokkaido sub-prefectures and the Okinawa island areas, numbered 11..94.
#include <string>
#include <string_view>

namespace shared::network {

constexpr int kFirstArea = 11;
constexpr int kLastArea = 94;

// The caption of the area's label ("宗谷", "東京"); empty for a number that is no area.
std::string_view area_caption(int code);
bool is_area(int code);
// The caption with its suffix: "宗谷支庁", "東京都", "京都府", "南大東村", "青森県"; empty for no area.
std::string area_title(int code);
// The area of a station number (station = area × 1000 + number within the area).
constexpr int area_of_station(long station) {
    return static_cast<int>(station / 1000);
}

} // namespace shared::network
