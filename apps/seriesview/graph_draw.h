#pragma once
// The graphs of a series in a drawing space of 14000 x 10000 units, drawn alike on a picture box and on the
// printer: the preparation (the layout, the value scale, the year spacing; the fonts, widths and colours of
// the target) and the two drawings, one value a year (draw1) and every monthly value in three panels (draw2).
#include "apps/seriesview/program.h"
#include "platform/draw/surface.h"

#include <array>

namespace seriesview {

// A graph window's own copy of what it shows, taken when it opens.
struct GraphData {
    std::string stn_name;
    Element el;
    Series series;
    int graph_month = 0;
};

// The fields maesyori sets.
struct GraphLayout {
    float graph_width = 14000, graph_height = 10000;
    float frame_left = 0, frame_top = 0, frame_width = 0, frame_height = 0;
    float panel_left = 0, panel_width = 0, panel_height = 0, panel_gap = 0;
    float tick_len = 0, frame_margin = 0, panel_margin = 0;
    float axis_max = 0, axis_min = 0, axis_step = 0;
    int tick_count = 0;
    float tick_pitch = 0, panel_tick_pitch = 0;
    int year_slots = 0;
    float year_pitch = 0;
    int panel_years = 0;
    float panel_year_pitch = 0;
    // False when no value counts or the limits leave no interval: the frame, axes and texts are drawn
    // without values.
    bool usable = false;
};

// The fields maesyori2 sets.
struct GraphLook {
    std::array<double, 8> font_size{};
    std::array<int, 4> line_width{};
    std::array<platform::draw::Color, 16> colour{};
};

GraphLayout maesyori(const GraphData& g);
// For the picture box (printer false), or for the printer with the program's print settings.
GraphLook maesyori2(bool printer, int print_mode, int print_size);

struct GraphTarget {
    platform::draw::Surface& s;
    bool printer = false;
    int print_mode = 0;
};

void draw1(const GraphData& g, const GraphLayout& l, const GraphLook& look, GraphTarget t);
void draw2(const GraphData& g, const GraphLayout& l, const GraphLook& look, GraphTarget t);

// The caption of a graph window: "グラフ（" station "・" element and suffix "）".
std::string graph_caption(const GraphData& g);

} // namespace seriesview
