#pragma once
// The 10-day and monthly values viewer's twenty demo stations across Japan: the demo disc's data and the
// normals file shipped beside the program (from the disc's normals) are of them.
namespace dadev_demo {

inline constexpr int kStations[] = {401, 412, 418, 430, 575, 582, 590, 610, 639, 605,
                                    636, 662, 765, 772, 807, 827, 893, 936, 971, 624};

// The elements of the comparisons with the normals (sea-level pressure, temperature, humidity, sunshine,
// precipitation, snowfall and deepest snow), as the shipped file holds them.
inline constexpr int kNormalElements[] = {100, 500, 2000, 3500, 4000, 6000, 6200};

} // namespace dadev_demo
