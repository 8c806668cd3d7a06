#include "apps/profilograph/plot.h"

#include "apps/profilograph/text_fields.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace profilograph {

namespace draw = platform::draw;
namespace text = platform::text;
using draw::rgb;

namespace {

constexpr double kPi = 3.14159;
double rad(double degrees) {
    return degrees * kPi / 180;
}
std::string fmt(double v, const char* pattern) {
    return text::format_number(v, pattern);
}

constexpr draw::Color kBlack = rgb(0, 0, 0);
constexpr draw::Color kGrey = rgb(192, 192, 192);
// The printer's resolution that the rotated caption's sizes and positions are rounded to.
constexpr double kPrinterDpi = 600;

} // namespace

void set_placement(PlotGeometry& g, int legend_pos, int period) {
    struct Row {
        float left, width, top_gap, height, shift, legend_x, legend_y, steps;
    };
    static constexpr Row kRows[2][2] = {
        {{72, 1165, 43, 415, 22, 1242, 150, 74}, {100, 1125, 60, 855, -1, 1240, 150, 38}},
        {{240, 1130, 25, 427, 35, 0, 0, 74}, {250, 1110, 30, 890, -1, 0, 0, 38}},
    };
    const Row& r = kRows[legend_pos == 1 ? 0 : 1][period == 1 ? 0 : 1];
    g.PlotLeft = r.left;
    g.PlotWidth = r.width;
    g.PlotTopGap = r.top_gap;
    g.PlotHeight = r.height;
    if (period == 1)
        g.PanelShift = r.shift;
    g.LegendX = r.legend_x;
    g.LegendYOffset = r.legend_y;
    g.HeightTopKm = 10;
    g.TimeStep = r.width / r.steps;
}

float hour_boundary_x(const PlotGeometry& g, int k, int time_axis) {
    int t = time_axis == 2 ? g.SlotLast + 1 - k : k - g.SlotFirst;
    return g.PlotLeft + (1 + 6 * t) * g.TimeStep;
}

float profile_x(const PlotGeometry& g, int k, int m, int time_axis) {
    if (time_axis == 2)
        return g.PlotLeft + static_cast<float>(6 * (g.SlotLast - k) + 7 - m) * g.TimeStep;
    return g.PlotLeft + static_cast<float>(6 * (k - g.SlotFirst) + m + 1) * g.TimeStep;
}

float height_y(const PlotGeometry& g, std::int32_t metres) {
    const std::int32_t top = static_cast<std::int32_t>(g.HeightTopKm) * 1000;
    return g.bottom() + 10 + static_cast<float>(metres) * (g.PlotHeight - 20) / static_cast<float>(top);
}

BarbCounts barb_counts_of_sum(double sum) {
    BarbCounts c;
    if (sum == 2) {
        c.calm = true;
        return c;
    }
    c.knots = static_cast<int>(std::nearbyint(sum));
    c.pennants = c.knots / 50;
    c.feathers = (c.knots % 50) / 10;
    c.half = ((c.knots % 50) % 10) / 5;
    return c;
}

BarbCounts barb_counts(double ff) {
    return barb_counts_of_sum(ff * 1.944 + 2);
}

Plotter::Plotter(PlotState& state, const ProfileDay& day, const DisplaySettings& settings,
                 const StationIndex& stations, draw::Surface& target, bool printer)
    : st_(state), day_(day), set_(settings), stn_(stations), s_(target), printer_(printer) {}

std::int32_t Plotter::altitude() const {
    int i = day_.ShownStation;
    if (i < 0 || i > kMaxStations)
        return 0;
    return stn_.StnAlt[static_cast<std::size_t>(i)];
}

void Plotter::text_at(float x, float y, const std::string& t, bool keep) {
    s_.current_x(x).current_y(y);
    s_.print(t, keep);
}

void Plotter::Plot_Main() {
    PlotGeometry& g = st_.g;
    g.FigW = 1400;
    g.FigH = 1000;
    set_placement(g, set_.LegendPos, set_.Period);
    if (printer_)
        s_.scale(-100, 1020, 1500, -20);
    else
        s_.scale(0, 1000, 1400, 0);
    s_.font_name("ＭＳ ゴシック");
    float* sizes[6] = {&g.FontSize16, &g.FontSize14, &g.FontSize12, &g.FontSize11, &g.FontSize10, &g.FontSize9};
    const int points[6] = {16, 14, 12, 11, 10, 9};
    for (int i = 0; i < 6; ++i)
        *sizes[i] = printer_ ? static_cast<float>(points[i])
                             : static_cast<float>(s_.page_width() * points[i] / 13879.0);
    g.LineWide = printer_ ? 6 : 1;
    g.LineMid = printer_ ? 4 : 1;
    g.LineThin = 1;
    if (!printer_) {
        s_.fill_style(draw::fill_style::Transparent);
        s_.draw_width(g.LineThin);
        s_.box(0, 1000, 1398, 1, false, kBlack);
    }
    Plot_Title();
    if (set_.Period == 1) {
        g.SlotFirst = 0;
        g.SlotLast = 11;
        Plot_Data();
        g.SlotFirst = 12;
        g.SlotLast = 23;
        g.PlotTopGap = 1000 - g.PlotTopGap - g.PlotHeight - g.PanelShift;
        Plot_Data();
    } else {
        g.SlotFirst = 18;
        g.SlotLast = 23;
        Plot_Data();
    }
    st_.PlotDone = 1;
}

void Plotter::Plot_Title() {
    const PlotGeometry& g = st_.g;
    const bool day = set_.Period == 1;
    const std::size_t i = static_cast<std::size_t>(std::clamp<int>(day_.ShownStation, 0, kMaxStations));
    const std::string number = fmt(stn_.StnPrefix[i], "00") + fmt(stn_.StnNo[i], "000");
    s_.fore_color(kBlack);
    if (set_.LegendPos == 1) {
        s_.font_size(day ? g.FontSize12 : g.FontSize16);
        text_at(g.PlotLeft + 0.05f * g.PlotWidth, day ? 1000 - 12 : 1000 - 20, "[" + number + "]  ", true);
        s_.font_bold(true);
        s_.print(stn_.StnName[i], true);
        s_.font_bold(false);
        s_.font_size(g.FontSize11);
        text_at(g.PlotLeft + (day ? 0.58f : 0.6f) * g.PlotWidth, day ? 1000 - 12 : 1000 - 22,
                " (北緯" + fmt(stn_.StnLat[i] * 0.01, "0.00") + "°,", true);
        s_.print("東経" + fmt(stn_.StnLon[i] * 0.01, "0.00") + "°,", true);
        s_.print("標高" + right_aligned(fmt(stn_.StnAlt[i], "0"), 3) + "m)");
    } else {
        s_.font_size(g.FontSize16);
        s_.font_bold(false);
        s_.current_y(1000 - 30);
        auto line = [&](float x, const std::string& t) {
            s_.current_x(x);
            s_.print(t);
        };
        line(20, stn_.StnName[i]);
        line(20, "[" + number + "]");
        line(20, "");
        line(20, fmt(day_.SlotYear[18], "0000") + "年");
        if (day_.SlotDay[23] == day_.SlotDay[18]) {
            line(20, fmt(day_.SlotMonth[23], "00") + "月" + fmt(day_.SlotDay[18], "00") + "日");
        } else {
            line(20, fmt(day_.SlotMonth[18], "00") + "月" + fmt(day_.SlotDay[18], "00") + "日");
            line(30, "    |");
            if (day_.SlotYear[23] != day_.SlotYear[18])
                line(20, fmt(day_.SlotYear[23], "0000") + "年");
            if (day_.SlotMonth[23] == day_.SlotMonth[18])
                line(20, "    " + fmt(day_.SlotDay[23], "00") + "日");
            else
                line(20, fmt(day_.SlotMonth[23], "00") + "月" + fmt(day_.SlotDay[23], "00") + "日");
        }
    }
    wind_legend();
    element_legend();
}

void Plotter::wind_legend() {
    const PlotGeometry& g = st_.g;
    const bool day = set_.Period == 1;
    const float lx = g.LegendX, off = g.LegendYOffset;
    s_.draw_width(g.LineWide);
    s_.fill_style(draw::fill_style::Transparent);
    s_.font_size(g.FontSize11);
    s_.fore_color(kBlack);
    if (set_.WindMark == 3)
        return;
    text_at(lx + 20, off + 710, "水平風");
    const int comp = set_.WindComponent;
    if (set_.WindMark == 1 && comp >= 2 && comp <= 5) {
        s_.current_x(lx + 20);
        s_.print(comp == 2 || comp == 4 ? "(東西成分)" : "(南北成分)");
    }
    const std::string ref = fmt(set_.RefVector, "00");
    auto mark = [&](float x, float y) {
        st_.MarkX = x;
        st_.MarkY = y;
    };
    if (set_.WindMark == 1 && comp == 1) {
        text_at(lx + 26, off + 685, ref + "m/sec");
        text_at(lx + 26, off + 665, "N");
        mark(lx + 30, off + (day ? 620 : 605));
        Yabane2(st_.MarkX, st_.MarkY, 180, set_.RefVector);
        Yabane2(st_.MarkX, st_.MarkY, 270, set_.RefVector);
        text_at(lx + (day ? 60 : 75), off + (day ? 628 : 613), "E");
        text_at(lx + 35, off + (day ? 608 : 593), ref + " " + "m/sec");
    } else if (set_.WindMark == 1 && (comp == 2 || comp == 4)) {
        text_at(lx + 26, off + 653, comp == 2 ? "W" : "E");
        text_at(lx + 85, off + 653, comp == 2 ? "E" : "W");
        mark(lx + 40, off + 643);
        Yabane2(st_.MarkX, st_.MarkY, 270, set_.RefVector);
        text_at(lx + 35, off + 633, ref + "m/sec");
    } else if (set_.WindMark == 1 && (comp == 3 || comp == 5)) {
        text_at(lx + 26, off + 653, comp == 3 ? "N" : "S");
        text_at(lx + 26, off + 580, comp == 3 ? "S" : "N");
        mark(lx + 30, off + 627);
        Yabane2(st_.MarkX, st_.MarkY, 360, set_.RefVector);
        text_at(lx + 42, off + (day ? 620 : 605), ref + "m/sec");
    } else if (set_.WindMark == 2) {
        text_at(lx + 26, off + 685, "N");
        mark(lx + 30, off + (day ? 640 : 625));
        Yabane2(st_.MarkX, st_.MarkY, 180, set_.RefVector);
        Yabane2(st_.MarkX, st_.MarkY, 270, set_.RefVector);
        text_at(lx + (day ? 60 : 75), off + (day ? 648 : 633), "E");
        if (set_.LegendPos == 1) {
            static constexpr int kKnots[4] = {3, 8, 18, 48};
            static constexpr const char* kLabels[4] = {" 5kt", "10kt", "20kt", "50kt"};
            for (int b = 0; b < 4; ++b) {
                mark(lx + (day ? 40 : 60), off + 580 - 30 * b);
                Yabane(st_.MarkX, st_.MarkY, 270, static_cast<float>(kKnots[b] / 1.944));
                text_at(st_.MarkX + 10, st_.MarkY + 9, kLabels[b]);
            }
        } else {
            static constexpr int kKnots[3] = {3, 8, 48};
            for (int b = 0; b < 3; ++b) {
                mark(lx + 45 + 30 * b, off + (day ? 608 : 593));
                Yabane(st_.MarkX, st_.MarkY, 225, static_cast<float>(kKnots[b] / 1.944));
            }
            text_at(lx + 32, off + (day ? 628 : 613), "5 10 50kt");
        }
    }
}

void Plotter::Plot_Data() {
    PlotGeometry& g = st_.g;
    const bool day = set_.Period == 1;
    const float L = g.PlotLeft, W = g.PlotWidth, H = g.PlotHeight, S = g.TimeStep;
    const float T = g.top(), B = g.bottom();
    const int axis = set_.TimeAxis;
    const int N = g.SlotLast + 1 - g.SlotFirst;
    auto P = [&](int t) { return L + S * static_cast<float>(1 + 6 * t); };

    // 1. Gate half heights.
    for (int k = std::max(g.SlotFirst - 1, 0); k <= g.SlotLast; ++k)
        for (int m = 1; m <= kStepCount; ++m) {
            float half = day ? 6.5f : 13.0f;
            if (day_.LevelCount[k][m] > 1) {
                const std::int32_t d = std::int32_t{day_.LevelHeight[k][m][2]} - day_.LevelHeight[k][m][1];
                half = ((H - 20) * static_cast<float>(d) / static_cast<float>(g.HeightTopKm * 1000)) / 2;
            }
            st_.GateHalfHeight[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)] = half;
        }

    // 2. Frame.
    s_.draw_width(g.LineWide).fore_color(kBlack).fill_style(draw::fill_style::Transparent);
    s_.box(L, T, L + W, B);

    // 3. Height axis.
    const float axis_size = day ? g.FontSize11 : g.FontSize14;
    s_.font_size(axis_size).fore_color(kBlack);
    std::vector<std::pair<int, float>> ticks;
    if (set_.HeightUnit == 1)
        for (int i = 0; i <= g.HeightTopKm; ++i)
            ticks.emplace_back(i, y_of(1000 * i));
    else
        for (int i = 0; i <= 30; i += 5)
            ticks.emplace_back(i, y_of(static_cast<std::int32_t>(std::lround(i * 1000 * 0.3048))));
    for (auto [i, y] : ticks) {
        s_.line(L - 10, y, L, y);
        text_at(L - (day ? 36 : 45), y + (day ? 20 : 23), right_aligned(fmt(i, "#0"), 2));
    }

    // 4. Height caption, reading upwards.
    s_.current_x(L - (day ? 62 : 80));
    s_.current_y(B + (set_.HeightUnit == 1 ? 0.37f : 0.34f) * H);
    const std::string caption = set_.HeightUnit == 1 ? "海抜高度(km)" : "海抜高度(×1000ft)";
    if (printer_)
        API_Print_Printer(900, false, caption);
    else
        API_Print(900, false, caption);

    // 5. Dates.
    if (set_.LegendPos == 1) {
        auto date = [&](int k) {
            return fmt(day_.SlotYear[k], "0000") + "/" + fmt(day_.SlotMonth[k], "00") + "/" +
                   fmt(day_.SlotDay[k], "00");
        };
        s_.font_bold(true).font_size(day ? g.FontSize12 : g.FontSize16);
        const float y = B - (day ? 33 : 42);
        const int first = day ? 23 : (axis == 1 ? 18 : 23);
        const int second = day ? 23 : (axis == 1 ? 23 : 18);
        text_at(day ? L + 0.89f * W : L - 10, y, date(first));
        text_at(day ? L - 0.01f * W : L + 0.85f * W, y, date(second));
        s_.font_bold(false);
    }

    // 6. Time axis.
    s_.font_size(axis_size);
    for (int j = g.SlotFirst; j <= g.SlotLast + 1; ++j) {
        const float x = P(j - g.SlotFirst);
        s_.line(x, B - 10, x, B);
        text_at(hour_boundary_x(g, j, axis) - (day ? 30 : 38), B - (day ? 12 : 13),
                fmt(day_.SlotHour[static_cast<std::size_t>(j)], "00") + ":00");
    }

    // 7. Time caption and its arrow.
    text_at(L + (axis == 1 ? 0.30f : 0.58f) * W, B - (day ? 33 : 42), "時刻(JST)");
    {
        const float x0 = L + 0.43f * W;
        const float a = B - (day ? 40 : 50), b = B - (day ? 48 : 58), c = B - (day ? 36 : 45),
                    d = B - (day ? 52 : 63), e = B - (day ? 44 : 54);
        if (axis == 1) {
            s_.line(x0, a, x0, b);
            s_.line(x0, b, x0 + 120, b);
            s_.line(x0, a, x0 + 120, a);
            s_.line(x0 + 120, a, x0 + 120, c);
            s_.line(x0 + 120, b, x0 + 120, d);
            s_.line(x0 + 150, e, x0 + 120, c);
            s_.line(x0 + 150, e, x0 + 120, d);
        } else {
            s_.line(x0 + 150, a, x0 + 150, b);
            s_.line(x0 + 30, a, x0 + 150, a);
            s_.line(x0 + 30, b, x0 + 150, b);
            s_.line(x0 + 30, b, x0 + 30, d);
            s_.line(x0 + 30, a, x0 + 30, c);
            s_.line(x0, e, x0 + 30, c);
            s_.line(x0, e, x0 + 30, d);
        }
    }

    // 8. Filled element image. The contour image needs the slot before the panel, which only the six-hour
    // period has: with one day it gives way to the tile image.
    if (set_.FillElement != 0 && set_.FillElement != 3) {
        if (set_.FillMode == 0 || set_.Period == 1)
            Plot_Data_Nuritsubushi_Tile();
        else
            Plot_Data_Nuritsubushi_Cnt();
    }

    // 9. Grid.
    s_.draw_width(g.LineWide);
    for (auto [i, y] : ticks) {
        (void)i;
        s_.line(L + 2, y, L + W - 2, y, kGrey);
    }
    for (int t = 0; t <= N; ++t)
        s_.line(P(t), B + 2, P(t), T - 2, kGrey);

    // 10. Ground line.
    s_.draw_style(draw::draw_style::Dot).fore_color(kGrey).font_size(g.FontSize9);
    const float yg = y_of(altitude());
    s_.line(L - (day ? 28 : 35), yg, L + W - 2, yg, kGrey);
    s_.draw_style(draw::draw_style::Solid);
    s_.fore_color(kGrey);
    text_at(L - (day ? 62 : 72), yg + 10, "地表");
    s_.fore_color(kBlack);

    // 11 and 12. Quality marks and wind marks, gate by gate.
    auto gates = [&](auto&& f) {
        for (int k = g.SlotFirst - 1; k <= g.SlotLast; ++k) {
            if (k < 0 || (set_.Period != 2 && k == g.SlotFirst - 1))
                continue;
            for (int m = k == g.SlotFirst - 1 ? 6 : 1; m <= kStepCount; ++m)
                for (int n = 1; n <= std::min<int>(day_.LevelCount[k][m], kLevelMax); ++n) {
                    st_.MarkX = profile_x(g, k, m, axis);
                    st_.MarkY = y_of(std::int32_t{day_.LevelHeight[k][m][n]} + altitude());
                    f(k, m, n);
                }
        }
    };
    if (set_.FillElement == 3) {
        s_.draw_width(g.LineMid);
        gates([&](int k, int m, int n) { quality_mark(k, m, n); });
    }
    if (set_.WindMark != 3) {
        s_.draw_width(day ? g.LineMid : g.LineWide).fore_color(kBlack);
        // The marks of the last steps reach past the frame towards the legend: they end at the frame.
        mark_clip_ = std::array<double, 4>{L, B, L + W, T};
        gates([&](int k, int m, int n) { wind_mark(k, m, n); });
        mark_clip_.reset();
    }

    // 13. Bad-data note.
    s_.font_size(axis_size).fore_color(rgb(255, 0, 0));
    if (set_.FillElement != 3 && set_.BadDataShow == 2)
        text_at(L + 0.72f * W, altitude() >= 500 ? B + 40 : T - 10, "***QC不良値を含む***");
    s_.fore_color(kBlack);
}

void Plotter::quality_mark(int k, int m, int n) {
    if (day_.WindDir[k][m][n] == kMissing)
        return;
    const float x = st_.MarkX, y = st_.MarkY, S = st_.g.TimeStep;
    const float G = st_.GateHalfHeight[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
    const auto& q = day_.QcClass[k][m][n];
    const int c1 = q[1];
    struct Cell {
        float left, right, low, high;
    };
    auto cell = [&](int c) {
        // Categories 2..5 in the upper row, 6..8 and a ninth cell (c = 9) in the lower one.
        const int col = c <= 5 ? c - 2 : c - 6;
        const float left = x - 0.4f * S + 0.2f * S * static_cast<float>(col);
        return c <= 5 ? Cell{left, left + 0.2f * S, y, y + 0.8f * G} : Cell{left, left + 0.2f * S, y - 0.8f * G, y};
    };
    auto box = [&](const Cell& c, bool filled) { s_.box(c.left, c.low, c.right, c.high, filled); };
    const Cell whole{x - 0.4f * S, x + 0.4f * S, y - 0.8f * G, y + 0.8f * G};

    s_.fill_style(draw::fill_style::Transparent).fore_color(rgb(100, 255, 100));
    if (c1 == 2)
        box(whole, true);
    s_.fill_style(c1 == 2 ? draw::fill_style::Transparent : draw::fill_style::Solid).fill_color(rgb(230, 255, 255));
    s_.fore_color(printer_ ? rgb(128, 128, 128) : rgb(210, 210, 210));
    for (int c = 2; c <= 9; ++c)
        box(cell(c), false);
    s_.fill_style(draw::fill_style::Transparent).fore_color(rgb(255, 150, 0));
    for (int c = 2; c <= 8; ++c)
        if (q[static_cast<std::size_t>(c)] == 2)
            box(cell(c), false);
    s_.fore_color(rgb(255, 150, 0));
    for (int c = 2; c <= 8; ++c) {
        if (c == 7)
            s_.fore_color(rgb(255, 0, 255));
        if (q[static_cast<std::size_t>(c)] == 1)
            box(cell(c), true);
    }
    s_.fore_color(rgb(255, 255, 0));
    if (c1 == 1)
        box(whole, true);
}

void Plotter::wind_mark(int k, int m, int n) {
    const int q = day_.LevelFlag[k][m][n];
    bool drawn = false;
    if (set_.BadDataShow == 1)
        drawn = set_.FillElement == 3 ? q <= 1 : q == 0;
    else if (set_.BadDataShow == 2)
        drawn = q <= 1;
    if (!drawn)
        return;
    const double d = day_.WindDir[k][m][n], f = day_.WindSpeed[k][m][n];
    if (set_.WindMark == 1) {
        switch (set_.WindComponent) {
        case 1:
            st_.MarkDD = static_cast<float>(d), st_.MarkFF = static_cast<float>(f);
            break;
        case 2:
        case 4: {
            const bool east_half = d < 180 || d > 360;
            st_.MarkDD = (set_.WindComponent == 2) == east_half ? 90.0f : 270.0f;
            st_.MarkFF = static_cast<float>(std::fabs(f * std::sin(rad(d))));
            break;
        }
        case 3:
        case 5: {
            const bool north_half = d < 90 || d > 270;
            st_.MarkDD = (set_.WindComponent == 3) == north_half ? 360.0f : 180.0f;
            st_.MarkFF = static_cast<float>(std::fabs(f * std::cos(rad(d))));
            break;
        }
        default:
            return;
        }
        Yabane2(st_.MarkX, st_.MarkY, st_.MarkDD, st_.MarkFF);
    } else if (set_.WindMark == 2) {
        st_.MarkDD = static_cast<float>(d);
        st_.MarkFF = static_cast<float>(f);
        Yabane(st_.MarkX, st_.MarkY, st_.MarkDD, st_.MarkFF);
    }
}

void Plotter::Yabane(float x, float y, float dd, float ff) {
    const double L = set_.Period == 1 ? 16 : 27;
    s_.fill_style(draw::fill_style::Solid).fill_color(kBlack);
    s_.pset(x, y);
    const BarbCounts c = barb_counts(ff);
    if (c.calm)
        return;
    const double sx = std::sin(rad(dd)), sy = std::cos(rad(dd));
    const double nx = std::sin(rad(dd + 90)), ny = std::cos(rad(dd + 90));
    const double wx = 0.4 * L * std::sin(rad(dd + 60)), wy = 0.4 * L * std::cos(rad(dd + 60));
    const double tx = x + L * sx, ty = y + L * sy;
    auto slot_x = [&](double q) { return tx - q * 0.2 * L * sx; };
    auto slot_y = [&](double q) { return ty - q * 0.2 * L * sy; };
    mark_line(x, y, tx, ty);
    const double side = 0.348 * L;
    for (int i = 1; i <= c.pennants; ++i) {
        const double bx = slot_x(i - 1), by = slot_y(i - 1);
        const double ax = bx + side * nx, ay = by + side * ny;
        mark_line(bx, by, ax, ay);
        mark_line(ax, ay, ax - wx, ay - wy);
        for (int j = 1; j <= 9; ++j) {
            const double fx = bx - j * 0.02 * L * sx, fy = by - j * 0.02 * L * sy;
            const double len = (10 - j) / 10.0 * side;
            mark_line(fx, fy, fx + len * nx, fy + len * ny);
        }
    }
    const int p = c.pennants >= 1 ? c.pennants + 1 : 0;
    for (int i = 1; i <= c.feathers; ++i) {
        const double bx = slot_x(p + i - 1), by = slot_y(p + i - 1);
        mark_line(bx, by, bx + wx, by + wy);
    }
    const int f = p == 0 && c.feathers == 0 ? 1 : c.feathers;
    if (c.half == 1) {
        const double bx = slot_x(p + f), by = slot_y(p + f);
        mark_line(bx, by, bx + 0.6 * wx, by + 0.6 * wy);
    }
}

void Plotter::Yabane2(float x, float y, float dd, float ff) {
    const bool day = set_.Period == 1;
    // A reference of 0 or less never reaches here from the settings; the default keeps the arrows finite.
    const double ref = set_.RefVector > 0 ? set_.RefVector : kDefaultRefVector;
    const double k = (day ? 20 : 36) / ref, h = day ? 7 : 12;
    s_.fill_style(draw::fill_style::Solid).fill_color(kBlack);
    s_.circle(x, y, ff > 0 ? (day ? 0.5 : 1) : (day ? 1 : 2));
    if (ff == 0)
        return;
    const double tx = x + ff * k * std::sin(rad(dd + 180)), ty = y + ff * k * std::cos(rad(dd + 180));
    mark_line(x, y, tx, ty);
    mark_line(tx, ty, tx + h * std::sin(rad(dd + 330)), ty + h * std::cos(rad(dd + 330)));
    mark_line(tx, ty, tx + h * std::sin(rad(dd + 30)), ty + h * std::cos(rad(dd + 30)));
}

void Plotter::mark_line(double x1, double y1, double x2, double y2) {
    if (!mark_clip_) {
        s_.line(x1, y1, x2, y2);
        return;
    }
    // The stroke's part within the frame (Liang and Barsky): t runs from the first point (0) to the second (1).
    const auto [left, bottom, right, top] = *mark_clip_;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return;
    s_.line(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

void Plotter::API_Print(int angle, bool bold, const std::string& t) {
    // The character height in screen pixels without the leading, as the created font asks for it: whole
    // twentieths of a point over whole twips per pixel.
    const long a = std::lrint(s_.font_size() * 20), b = 15;
    const long h = a / b;
    const draw::Font keep = s_.font();
    s_.font_bold(bold);
    if (h > 0)
        s_.font_size(static_cast<double>(h) * 72 / 96);
    s_.text_rotated(s_.current_x(), s_.current_y(), t, angle);
    s_.font(keep);
}

void Plotter::API_Print_Printer(int angle, bool bold, const std::string& t) {
    const double pixel = 1440 / kPrinterDpi; // twips
    const double s = s_.font_size() * kPrinterDpi / 72;
    const double x = std::round(s_.x_to_twips(s_.current_x()) / pixel) * pixel;
    const double y = std::round(s_.y_to_twips(s_.current_y()) / pixel) * pixel;
    const draw::Font keep = s_.font();
    s_.font_bold(bold);
    if (std::lround(s) > 0)
        s_.font_size(static_cast<double>(std::lround(s)) * 72 / kPrinterDpi);
    s_.text_rotated(s_.x_from_twips(x), s_.y_from_twips(y), t, angle);
    s_.font(keep);
}

} // namespace profilograph
