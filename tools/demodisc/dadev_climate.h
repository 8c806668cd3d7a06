#pragma once
#include <cstdint>

// The 10-day and monthly values viewer's twenty demo stations across Japan: the demo disc's data and the
// normals file shipped beside the program (from the disc's normals) are of them.
namespace dadev_demo {

inline constexpr int kStations[] = {401, 412, 418, 430, 575, 582, 590, 610, 639, 605,
                                    636, 662, 765, 772, 807, 827, 893, 936, 971, 624};

// The elements of the comparisons with the normals (sea-level pressure, temperature, humidity, sunshine,
// precipitation, snowfall and deepest snow), as the shipped file holds them.
inline constexpr int kNormalElements[] = {100, 500, 2000, 3500, 4000, 6000, 6200};

// The viewer's stations of another kind than the ordinary, as the kinds list shipped beside it (tokushu.dat)
// gives them: 1 two visual observations a day, 2 a mountain automatic station, a year and month (yyyymm) the
// month its observation turned automatic.
struct Kind {
    int station;
    std::int32_t flag;
};
inline constexpr Kind kKinds[] = {{401, 1}, {418, 1}, {430, 200503}, {610, 199604}, {639, 2}, {971, 200104}};

// The snow list's flags (sekisetu.dat) of the stations that observe snow: 1 a snow gauge throughout, a year
// and month from which a snow gauge measures, or 0 with the month of the second flag from which the depth is
// read automatically. A station of the twenty whose normals on the disc hold no snow at all is listed without
// snow observation (999999) by the list's writer, which reads them there.
struct SnowKind {
    int station;
    std::int32_t flag, flag2;
};
inline constexpr SnowKind kSnowKinds[] = {{401, 1, 0},      {412, 199611, 0}, {418, 0, 200411},
                                          {430, 0, 0},      {582, 1, 0},      {590, 0, 200501},
                                          {610, 199511, 0}, {639, 0, 0},      {662, 0, 0}};
inline constexpr std::int32_t kNoSnowObservation = 999999;

} // namespace dadev_demo
