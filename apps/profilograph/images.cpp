// The filled element images under the wind: one tile per counted gate, or a fine grid of points weighed from
// the gates around each.
#include "apps/profilograph/colour_scales.h"
#include "apps/profilograph/plot.h"

#include <cmath>

namespace profilograph {

namespace draw = platform::draw;

namespace {
constexpr draw::Color kWhite = draw::rgb(255, 255, 255);
draw::Color colour(const Rgb& c) {
    return draw::rgb(c.r, c.g, c.b);
}
// The monochrome images hatch upward motion and flow to the west or the south.
bool hatched(int element, float q) {
    return (element == 1 && q > 0) || ((element == 6 || element == 7) && q <= 0);
}
} // namespace

void Plotter::hatch(float x1, float x2, float y1, float y2) {
    s_.draw_width(st_.g.LineMid);
    const float step = st_.g.TimeStep / 5;
    for (int i = 0; x1 + step * static_cast<float>(i) <= x2; ++i)
        s_.line(x1 + step * static_cast<float>(i), y1, x1 + step * static_cast<float>(i), y2, kWhite);
    s_.draw_width(st_.g.LineThin);
}

void Plotter::Plot_Data_Nuritsubushi_Tile() {
    const PlotGeometry& g = st_.g;
    const int e = set_.FillElement;
    const float S = g.TimeStep;
    s_.draw_width(g.LineThin);
    for (int k = g.SlotFirst - 1; k <= g.SlotLast; ++k) {
        if (k < 0 || (set_.Period == 1 && k == g.SlotFirst - 1))
            continue;
        for (int m = k == g.SlotFirst - 1 ? 6 : 1; m <= kStepCount; ++m)
            for (int n = 1; n <= std::min<int>(day_.LevelCount[k][m], kLevelMax); ++n) {
                if (!gate_counts(day_.LevelFlag[k][m][n], set_.BadDataShow))
                    continue;
                const float x = profile_x(g, k, m, set_.TimeAxis);
                const float y = y_of(std::int32_t{day_.LevelHeight[k][m][n]} + altitude());
                st_.MarkX = x, st_.MarkY = y;
                const float G = st_.GateHalfHeight[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
                const auto q = element_value(day_, k, m, n, e, set_.BadDataShow);
                if (!q)
                    continue;
                const draw::Color c = colour(element_colour(e, set_.ColourMode, *q));
                if (e == 8 || e == 9)
                    s_.box(x - S / 2, y, x + S / 2, y + 2 * G, true, c);
                else
                    s_.box(x - S / 2, y - G, x + S / 2, y + G, true, c);
                if (set_.ColourMode != 1 && hatched(e, *q))
                    hatch(x - S / 2, x + S / 2, y - G, y + G);
            }
    }
}

void Plotter::Plot_Data_Nuritsubushi_Cnt() {
    const PlotGeometry& g = st_.g;
    const int e = set_.FillElement;
    const float L = g.PlotLeft, W = g.PlotWidth, S = g.TimeStep, T = g.top();
    const float ya = y_of(altitude());
    const bool shear = e == 8 || e == 9;
    s_.draw_width(g.LineThin);
    for (float X = L + S / 2; X <= L + W - S / 2; X += 4) {
        for (float Y = ya + 20; Y <= T - 10; Y += 4) {
            float sw = 0, swq = 0;
            const int c = static_cast<int>(std::nearbyint((set_.TimeAxis == 1 ? X - L : L + W - X) / S));
            for (int i = 0; i < 5; ++i) {
                const int p = set_.TimeAxis == 1 ? c - 2 + i : c - i;
                const int k = (p + 5) / 6 + g.SlotFirst - 1;
                int m = p % 6;
                if (m == 0)
                    m = 6;
                // No candidate before the first slot of the arrays is read.
                if (m <= 0 || k < g.SlotFirst - 1 || k > g.SlotLast || k < 0)
                    continue;
                const float G = st_.GateHalfHeight[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
                // Two gates at one height leave no window to weigh in.
                if (G == 0)
                    continue;
                const int c2 = static_cast<int>(std::nearbyint((Y - ya) / (2 * G)));
                const float gx = profile_x(g, k, m, set_.TimeAxis);
                for (int n = c2 - 2; n <= c2 + 2; ++n) {
                    if (n < 1 || n > std::min<int>(day_.LevelCount[k][m], kLevelMax) ||
                        !gate_counts(day_.LevelFlag[k][m][n], set_.BadDataShow))
                        continue;
                    const auto q = element_value(day_, k, m, n, e, set_.BadDataShow);
                    if (!q)
                        continue;
                    float gy = y_of(std::int32_t{day_.LevelHeight[k][m][n]} + altitude());
                    if (shear)
                        gy += G;
                    st_.MarkX = gx, st_.MarkY = gy;
                    const float w = std::exp(-0.13f * std::hypot(X - gx, Y - gy));
                    swq += *q * w;
                    sw += w;
                }
            }
            if (!(sw > 0.03f) || swq == 0)
                continue;
            const float v = swq / sw;
            s_.box(X - 2, Y - 2, X + 2, Y + 2, true, colour(element_colour(e, set_.ColourMode, v)));
            if (set_.ColourMode != 1 && hatched(e, v)) {
                const float xh = std::floor((X + 2) / (S / 5)) * (S / 5);
                s_.draw_width(g.LineMid);
                s_.line(xh, Y - 2, xh, Y + 2, kWhite);
                s_.draw_width(g.LineThin);
            }
        }
        if (on_column)
            on_column();
    }
}

} // namespace profilograph
