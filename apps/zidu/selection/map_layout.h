#pragma once
// Where the map window puts its station and ship labels on the map picture (9735 x 7995 twips). The land
// stations stand at their projected positions; the ships at fixed places of the open sea; the Antarctic
// station in the inset of Lützow-Holm Bay at the top right. tools/pictures/zidu_pictures.py draws the picture
// with the same projection.
#include <span>

namespace zidu {

struct MapLabel {
    int index;           // station number (995..999 the ships)
    const char* caption; // UTF-8
    int x, y;            // twips: the station's dot on the map; the label is placed beside it
};

constexpr int kMapWidth = 9735, kMapHeight = 7995;
// The projection of the picture: an equirectangular map of 122 to 156 degrees east and 46.3 to 23 degrees
// north, its longitude scaled for 35 degrees north.
constexpr double kLon0 = 122.0, kLat0 = 46.3, kTwipsPerDegree = 340.0, kLonScale = 0.819;

std::span<const MapLabel> map_labels();

} // namespace zidu
