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
    int font_centipoints = 0; // where the labels crowd, the smaller font the label takes (0: the window's)
};

struct Segment {
    int x1, y1, x2, y2;
};

constexpr int kPictureWidth = 12600;  // twips (840 pixels)
constexpr int kPictureHeight = 13680; // twips (912 pixels)
constexpr const char* kPictureFile = "japan_map.png";

// The entry of a station index in one of the tables below, or null.
template <class T> const T* find_index(std::span<const T> entries, int index) {
    for (const T& e : entries)
        if (e.index == index)
            return &e;
    return nullptr;
}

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

// The smaller map of the menu windows (menu_map.py draws the picture and places its labels once, there): a
// label box per station, which a window centres its own label on, the station's place under it and the
// label's font, smaller where the labels crowd.
struct MenuPlace {
    int index;
    int left, top, width, height; // twips from the picture's top-left corner
    int x, y;                     // the station's dot
    int font_centipoints;
    double font_size() const { return font_centipoints / 100.0; }
    bool crowded() const { return font_centipoints < 975; }
};
constexpr int kMenuPictureWidth = 8385;  // twips (559 pixels)
constexpr int kMenuPictureHeight = 7785; // twips (519 pixels)
constexpr const char* kMenuPictureFile = "japan_menu_map.png";
std::span<const MenuPlace> menu_places();
const MenuPlace* find_menu_place(int index);
// The lines that fence the menu map's areas, Line1(0) to Line1(7), twips from the picture's corner.
std::span<const Segment> menu_frames();

} // namespace shared::map
