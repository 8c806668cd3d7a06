#pragma once
// The map of Japan of the station maps: the picture's size, the inset frames and one label per surface
// station at its projected position (drawn by draw_map.py, which also writes station_map_layout.inc and the
// picture).
#include <span>

namespace shared::map {

struct StationLabel {
    int index;           // station number - 47000 (532 for 89532)
    const char* caption; // UTF-8
    double latitude, longitude;
    bool on_map;                  // false: the windows keep the label below the map, out of sight
    int left, top, width, height; // twips from the picture's top-left corner (for on_map labels)
};

struct Segment {
    int x1, y1, x2, y2;
};

constexpr int kPictureWidth = 12600;  // twips (840 pixels)
constexpr int kPictureHeight = 13680; // twips (912 pixels)
constexpr const char* kPictureFile = "japan_map.png";

std::span<const StationLabel> station_labels();
const StationLabel* find_station_label(int index);
// Where the station itself lies on the picture, twips from its top-left corner (the main map's projection, or
// the inset's for the stations drawn in an inset); also for the labels kept off the map.
struct Point {
    double x, y;
};
Point station_point(const StationLabel& label);

// The eight frames of the insets, Line1(0) to Line1(7).
std::span<const Segment> inset_frames();

} // namespace shared::map
