#include "apps/zidu/selection/map_layout.h"

#include <array>
#include <cmath>

namespace zidu {

namespace {

constexpr int px(double lon) {
    return static_cast<int>((lon - kLon0) * kTwipsPerDegree * kLonScale + 0.5);
}
constexpr int py(double lat) {
    return static_cast<int>((kLat0 - lat) * kTwipsPerDegree + 0.5);
}

// Positions from shared/map/station_coordinates.csv (三沢 and 浜松 added there).
constexpr std::array<MapLabel, 27> kLabels{{
    {401, "稚内", px(141.679), py(45.415)},     {412, "札幌", px(141.329), py(43.060)},
    {420, "根室", px(145.585), py(43.330)},     {580, "三沢", px(141.370), py(40.700)},
    {582, "秋田", px(140.098), py(39.717)},     {590, "仙台", px(140.897), py(38.262)},
    {600, "輪島", px(136.895), py(37.390)},     {646, "館野", px(140.125), py(36.057)},
    {678, "八丈島", px(139.778), py(33.122)},   {681, "浜松", px(137.700), py(34.750)},
    {744, "米子", px(133.345), py(35.432)},     {778, "潮岬", px(135.757), py(33.450)},
    {807, "福岡", px(130.375), py(33.582)},     {827, "鹿児島", px(130.548), py(31.553)},
    {909, "名瀬", px(129.497), py(28.378)},     {918, "石垣島", px(124.163), py(24.337)},
    {936, "那覇", px(127.688), py(26.207)},     {945, "南大東島", px(131.228), py(25.828)},
    {971, "父島", px(142.185), py(27.092)},     {991, "南鳥島", px(153.983), py(24.290)},
    // The Antarctic station, in its inset.
    {532, "昭和", 8400, 1000},
    // The ships, at fixed places of the sea.
    {995, "甲観丸", 7400, 2900},                {996, "乙観丸", 7400, 3900},
    {997, "丙観丸", 7400, 4900},                {998, "丁観丸", 4900, 6300},
    {999, "戊観丸", 1400, 4900},                {0, nullptr, 0, 0},
}};

} // namespace

std::span<const MapLabel> map_labels() {
    return {kLabels.data(), kLabels.size() - 1};
}

} // namespace zidu
