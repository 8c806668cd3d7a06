#include "shared/map/station_map_layout.h"

#include <array>
#include <cmath>

namespace shared::map {

namespace {
constexpr StationLabel kLabels[] = {
#include "shared/map/station_map_layout.inc"
};
constexpr Segment kFrames[] = {STATION_MAP_FRAMES};
constexpr std::array<int, 2> kSize{STATION_MAP_SIZE};
static_assert(kSize[0] == kPictureWidth && kSize[1] == kPictureHeight, "the picture and the layout disagree");
static_assert(sizeof(kFrames) / sizeof(kFrames[0]) == 8, "eight inset lines");
} // namespace

std::span<const StationLabel> station_labels() {
    return kLabels;
}

const StationLabel* find_station_label(int index) {
    for (const auto& l : kLabels)
        if (l.index == index)
            return &l;
    return nullptr;
}

Point station_point(const StationLabel& l) {
    // The projections of draw_map.py, in pixels of 15 twips.
    const double ky = 58.0, kx = ky * std::cos(37.5 * 3.14159265358979 / 180.0);
    constexpr int kNansei[] = {909, 912, 917, 918, 927, 929, 936, 940, 941, 942, 945};
    for (int i : kNansei)
        if (i == l.index)
            return {15 * (8.0 + (l.longitude - 122.75) * kx * 0.75), 15 * (8.0 + (28.75 - l.latitude) * ky * 0.75)};
    return {15 * (l.longitude - 128.3) * kx, 15 * (45.75 - l.latitude) * ky};
}

std::span<const Segment> inset_frames() {
    return kFrames;
}

} // namespace shared::map
