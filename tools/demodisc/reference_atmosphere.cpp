// The table: the COSPAR international reference atmosphere's (CIRA-86) zonal mean temperatures of January
// and July as its published latitude-pressure sections show them (Fleming, Chandra, Barnett and Corney, Adv.
// Space Res. 10 (12), 1990), every 10 degrees of northern latitude at ten pressures, in kelvin: figures typed
// from memory of those sections, good to a few kelvin, not the data set's own monthly tables. The months
// between follow the yearly harmonic through them; the southern hemisphere takes the
// northern one's with its seasons turned, and its polar winter vortex colder by the published difference of
// the hemispheres.
#include "tools/demodisc/reference_atmosphere.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace demodisc::reference {

namespace {

constexpr double kPressures[] = {100, 50, 30, 10, 5, 2, 1, 0.5, 0.2, 0.1};
constexpr std::size_t kLevels = std::size(kPressures);
constexpr double kLatitudes[] = {0, 10, 20, 30, 40, 50, 60, 70, 80};
constexpr std::size_t kBands = std::size(kLatitudes);

// [band][level]: January, then July.
constexpr double kJanuary[kBands][kLevels] = {
    {192, 204, 215, 229, 240, 256, 265, 267, 256, 245}, // 0
    {193, 205, 215, 228, 239, 255, 264, 266, 255, 244}, // 10 N
    {199, 207, 215, 227, 237, 253, 262, 264, 253, 242}, // 20 N
    {208, 209, 214, 225, 235, 251, 260, 262, 251, 240}, // 30 N
    {214, 212, 214, 222, 231, 247, 256, 258, 248, 238}, // 40 N
    {217, 214, 213, 218, 227, 244, 253, 256, 247, 238}, // 50 N
    {217, 212, 210, 212, 222, 241, 251, 256, 249, 240}, // 60 N
    {213, 207, 205, 206, 217, 240, 252, 257, 251, 243}, // 70 N
    {211, 204, 202, 203, 215, 240, 254, 259, 253, 245}, // 80 N
};
constexpr double kJuly[kBands][kLevels] = {
    {197, 207, 217, 228, 239, 255, 263, 265, 255, 245}, // 0
    {198, 207, 217, 229, 240, 256, 264, 266, 256, 245}, // 10 N
    {201, 209, 218, 230, 241, 257, 265, 267, 257, 245}, // 20 N
    {203, 214, 220, 231, 242, 259, 266, 268, 258, 245}, // 30 N
    {209, 218, 223, 234, 246, 262, 270, 271, 260, 245}, // 40 N
    {221, 222, 226, 237, 249, 266, 274, 274, 262, 245}, // 50 N
    {224, 226, 229, 240, 252, 269, 277, 277, 264, 244}, // 60 N
    {227, 230, 233, 243, 255, 272, 281, 279, 265, 243}, // 70 N
    {228, 232, 235, 245, 257, 274, 283, 281, 266, 242}, // 80 N
};

// The mesosphere's lapse above 0.1 hPa, kelvin for each e-folding of the pressure (about 2.5 K/km).
constexpr double kMesosphereLapse = 17;

double at_level(std::size_t band, std::size_t level, double month) {
    // -1 in mid-January, 1 in mid-July.
    const double season = -std::cos((month - 1.0) / 6.0 * 3.14159265358979);
    const double jan = kJanuary[band][level], jul = kJuly[band][level];
    return (jan + jul) / 2 + (jul - jan) / 2 * season;
}

} // namespace

double temperature(double latitude, double p, double month) {
    const bool south = latitude < 0;
    if (south)
        month += 6;
    month = std::fmod(month - 1 + 120, 12.0) + 1;
    const double lat = std::clamp(std::abs(latitude), 0.0, 80.0);
    const auto band = std::min<std::size_t>(static_cast<std::size_t>(lat / 10), kBands - 2);
    const double fl = (lat - kLatitudes[band]) / 10;
    const double top = std::max(p, kPressures[kLevels - 1]), q = std::min(top, kPressures[0]);
    std::size_t level = 0;
    while (level + 2 < kLevels && kPressures[level + 1] > q)
        ++level;
    const double fp = std::log(kPressures[level] / q) / std::log(kPressures[level] / kPressures[level + 1]);
    auto value = [&](std::size_t b) {
        return at_level(b, level, month) + (at_level(b, level + 1, month) - at_level(b, level, month)) * fp;
    };
    double t = value(band) + (value(band + 1) - value(band)) * fl;
    if (p < kPressures[kLevels - 1])
        t -= kMesosphereLapse * std::log(kPressures[kLevels - 1] / p);
    // The southern polar vortex: up to 8 K colder than the northern in the depth of its winter, from 100 to
    // 10 hPa, poleward of 55 degrees.
    if (south && lat > 55) {
        const double winter = std::max(0.0, std::cos((month - 1.0) / 6.0 * 3.14159265358979));
        const double depth = std::clamp(std::log(100 / q) / std::log(10.0), 0.0, 1.0);
        t -= 8 * winter * std::min(1.0, (lat - 55) / 15) * (depth < 1 ? 1 : std::max(0.0, 1 - std::log(10 / q)));
    }
    return t - 273.15;
}

double standard_pressure(double z) {
    constexpr double g_over_r = 9.80665 / 287.053;
    if (z <= 11000)
        return 1013.25 * std::pow(1 - z / 44330.8, 1 / 0.190263);
    if (z <= 20000)
        return 226.32 * std::exp(-(z - 11000) * g_over_r / 216.65);
    if (z <= 32000)
        return 54.749 * std::pow(1 + 0.001 * (z - 20000) / 216.65, -g_over_r / 0.001);
    if (z <= 47000)
        return 8.6802 * std::pow(1 + 0.0028 * (z - 32000) / 228.65, -g_over_r / 0.0028);
    return 1.1091 * std::exp(-(z - 47000) * g_over_r / 270.65);
}

} // namespace demodisc::reference
