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
constexpr MenuPlace kMenuPlaces[] = {
#include "shared/map/menu_map_layout.inc"
};
// The windows' own lines (Hokkaido's corner, the box of Ogasawara, the Nansei islands' corner), kept inside
// the picture where they would end a pixel beyond it.
constexpr int kIn = 15, kRight = kMenuPictureWidth - kIn, kBottom = kMenuPictureHeight - kIn;
constexpr Segment kMenuFrames[] = {{0, 3240, 3600, 3240},      {6120, 0, 3600, 3240},
                                   {7560, 5160, kRight, 5160}, {7560, 3960, 7560, 5160},
                                   {kRight, 3960, 7560, 3960}, {5040, 7080, 7560, 5160},
                                   {4080, 7080, 5040, 7080},   {4080, 7080, 4080, kBottom}};
static_assert(kSize[0] == kPictureWidth && kSize[1] == kPictureHeight, "the picture and the layout disagree");
static_assert(sizeof(kFrames) / sizeof(kFrames[0]) == 8, "eight inset lines");
} // namespace

std::span<const StationLabel> station_labels() {
    return kLabels;
}

const StationLabel* find_station_label(int index) {
    return find_index(station_labels(), index);
}

Point station_point(const StationLabel& l) {
    // The projections of draw_map.py, in pixels of 15 twips.
    const double ky = 58.0, kx = ky * std::cos(37.5 * 3.14159265358979 / 180.0);
    constexpr int kNansei[] = {909, 912, 917, 918, 927, 929, 936, 940, 941, 942, 945};
    // The insets: where each one's corner lands, the corner's longitude and latitude, and its scale.
    auto inset = [&](double px, double py, double lon0, double lat0, double scale) {
        return Point{15 * (px + (l.longitude - lon0) * kx * scale),
                     15 * (py + (lat0 - l.latitude) * ky * scale)};
    };
    for (int i : kNansei)
        if (i == l.index)
            return inset(8.0, 8.0, 122.75, 28.75, 0.75);
    if (l.index == 971)
        return inset(626.0, 668.0, 141.95, 27.8, 2.4);
    if (l.index == 991)
        return inset(735.0, 740.0, 153.90, 24.36, 6.0);
    return {15 * (l.longitude - 128.3) * kx, 15 * (45.75 - l.latitude) * ky};
}

std::span<const Segment> inset_frames() {
    return kFrames;
}

std::span<const MenuPlace> menu_places() {
    return kMenuPlaces;
}

const MenuPlace* find_menu_place(int index) {
    return find_index(menu_places(), index);
}

std::span<const Segment> menu_frames() {
    return kMenuFrames;
}

} // namespace shared::map
