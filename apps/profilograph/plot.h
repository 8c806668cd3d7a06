#pragma once
// The time-height diagram: one drawing path for the screen picture, its reduced copy and the printer. The
// diagram is laid out in drawing units of a 1400 x 1000 drawing with an upward y axis; the geometry is set once
// per diagram and read by the title, the panels and the glyphs.
#include "apps/profilograph/day_files.h"
#include "apps/profilograph/settings.h"
#include "platform/draw/surface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace profilograph {

struct PlotGeometry {
    float FigW = 1400, FigH = 1000;
    float PlotLeft = 0, PlotWidth = 0, PlotTopGap = 0, PlotHeight = 0, PanelShift = 0;
    float LegendX = 0, LegendYOffset = 0;
    std::int16_t HeightTopKm = 10;
    float TimeStep = 0;
    std::int16_t SlotFirst = 0, SlotLast = 0;
    float FontSize16 = 16, FontSize14 = 14, FontSize12 = 12, FontSize11 = 11, FontSize10 = 10, FontSize9 = 9;
    std::int16_t LineWide = 1, LineMid = 1, LineThin = 1;

    // The panel's top and bottom edges.
    float top() const { return FigH - PlotTopGap; }
    float bottom() const { return FigH - PlotTopGap - PlotHeight; }
};

// The placement of the panels and the legend column by the legend's side and the period.
void set_placement(PlotGeometry& g, int legend_pos, int period);

// x of the start of hour slot k of the current panel, and of the profile of slot k and step m.
float hour_boundary_x(const PlotGeometry& g, int k, int time_axis);
float profile_x(const PlotGeometry& g, int k, int m, int time_axis);
// y of a height in metres above sea level in the current panel.
float height_y(const PlotGeometry& g, std::int32_t metres);

// The glyph counts of a wind barb: pennants (50 kt), feathers (10 kt) and a half feather (5 kt) of the speed
// rounded to the nearest 5 knots; calm draws the foot alone.
struct BarbCounts {
    bool calm = false;
    int knots = 0, pennants = 0, feathers = 0, half = 0;
};
BarbCounts barb_counts(double ff);
// The same from the speed in knots with the 2 already added (a half goes to the even neighbour).
BarbCounts barb_counts_of_sum(double sum);

// The state the drawing keeps between diagrams (module-level in the program).
struct PlotState {
    PlotGeometry g;
    std::array<std::array<float, kStepCount + 1>, kSlotCount + 1> GateHalfHeight{};
    float MarkX = 0, MarkY = 0, MarkDD = 0, MarkFF = 0;
    std::int16_t PlotDone = 0;
};

// One diagram on one target.
class Plotter {
  public:
    Plotter(PlotState& state, const ProfileDay& day, const DisplaySettings& settings, const StationIndex& stations,
            platform::draw::Surface& target, bool printer);

    void Plot_Main();
    void Plot_Title();
    void Plot_Data();
    void Yabane(float x, float y, float dd, float ff);
    void Yabane2(float x, float y, float dd, float ff);
    void API_Print(int angle, bool bold, const std::string& text);
    void API_Print_Printer(int angle, bool bold, const std::string& text);
    void Plot_Data_Nuritsubushi_Tile();
    void Plot_Data_Nuritsubushi_Cnt();

    // Called after each column of a contour image, so that the screen shows the image growing.
    std::function<void()> on_column;

  private:
    float y_of(std::int32_t metres) const { return height_y(st_.g, metres); }
    std::int32_t altitude() const;
    void text_at(float x, float y, const std::string& t, bool keep = false);
    void wind_legend();
    void quality_mark(int k, int m, int n);
    void wind_mark(int k, int m, int n);
    void element_legend();
    void signed_bar();
    void stepped_bar();
    void quality_key();
    void hatch(float x1, float x2, float y1, float y2);
    // A stroke of a wind mark: the part of it inside the panel's frame, where the picture of the panel ended.
    void mark_line(double x1, double y1, double x2, double y2);

    PlotState& st_;
    const ProfileDay& day_;
    const DisplaySettings& set_;
    const StationIndex& stn_;
    platform::draw::Surface& s_;
    bool printer_;
    // The panel's frame while its wind marks are drawn (left, bottom, right, top); none: strokes stand whole.
    std::optional<std::array<double, 4>> mark_clip_;
};

} // namespace profilograph
