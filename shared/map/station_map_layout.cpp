#include "shared/map/station_map_layout.h"

#include <array>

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

std::span<const Segment> inset_frames() {
    return kFrames;
}

} // namespace shared::map
