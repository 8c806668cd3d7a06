#include "apps/seriesview/graph_draw.h"

#include "platform/text/number_format.h"
#include "platform/text/statements.h"

#include <cmath>

namespace seriesview {

namespace draw = platform::draw;
namespace text = platform::text;

namespace {

constexpr const char* kGothic = "ＭＳ ゴシック";
const char* const kBreakCaption[] = {"統", "計", "切", "断", "∩", "累", "年", "平", "均", "値", "∪"};

bool counts(const SeriesCell& c) {
    return c.rmk > 2;
}

float display(const SeriesCell& c, float factor) {
    return static_cast<float>(c.value) * factor;
}

// The axis value's label: Str's form, right-aligned in five characters.
std::string axis_label(float v) {
    return pad_left(text::str(v), 5);
}

// A year printed as a number: a blank before the digits and one after.
std::string year_label(int y) {
    return text::print_items({y});
}

// Texts at a position, several pieces continuing one line.
void text_at(draw::Surface& s, double x, double y, const std::string& t) {
    s.current_x(x);
    s.current_y(y);
    s.print(t, true);
}

struct Pen {
    draw::Surface& s;
    const GraphLook& look;
    void font(int n) { s.font_size(look.font_size[static_cast<std::size_t>(n)]); }
    void colour(int n) { s.fore_color(look.colour[static_cast<std::size_t>(n)]); }
    void width(int n) { s.draw_width(look.line_width[static_cast<std::size_t>(n)]); }
    void fill(int style, int colour_index) {
        s.fill_style(style);
        s.fill_color(look.colour[static_cast<std::size_t>(colour_index)]);
    }
};

std::string month_suffix(int kind, int graph_month) {
    if (graph_month == 13) {
        switch (kind) {
        case 1: return "の年平均値";
        case 2: return "の年合計値";
        case 3: return "の年合計日数";
        case 4: return "の年合計値";
        default: return "";
        }
    }
    switch (kind) {
    case 1: return "の月平均値";
    case 2: return "の月合計値";
    case 3: return "の日数";
    default: return "";
    }
}

std::string all_months_suffix(int kind) {
    switch (kind) {
    case 1: return "の(月･年)平均値";
    case 2: return "の(月･年)合計値";
    case 3: return "の日数(月･年)";
    case 4: return "(月･年)";
    default: return "";
    }
}

} // namespace

GraphLayout maesyori(const GraphData& g) {
    GraphLayout l;
    l.frame_left = 2500;
    l.frame_top = 1500;
    l.frame_width = l.graph_width - 1500 - 2500;
    l.frame_height = l.graph_height - 2000 - 1500;
    l.panel_left = 1500;
    l.panel_width = l.graph_width - 800 - 1500;
    l.panel_height = (l.frame_height - 800) / 3;
    l.panel_gap = 400;
    l.tick_len = 100;

    const Series& s = g.series;
    int m_from = 1, m_to = 13;
    if (g.graph_month >= 1 && g.graph_month <= 12)
        m_to = 12;
    else if (g.graph_month == 13)
        m_from = 13;
    float largest = -99999, smallest = 99999;
    bool any = false;
    for (int y = s.first_year; !s.empty() && y <= s.last_year; ++y)
        for (int m = m_from; m <= m_to; ++m) {
            const SeriesCell& c = s.year(y)[static_cast<std::size_t>(m)];
            if (!counts(c))
                continue;
            any = true;
            largest = std::max(largest, static_cast<float>(c.value));
            smallest = std::min(smallest, static_cast<float>(c.value));
        }
    largest *= g.el.vudor_factor;
    smallest *= g.el.vudor_factor;
    if (any && largest != smallest) {
        float target = (largest - smallest) / 3;
        float best = 9999;
        l.axis_step = 1;
        for (float k : {1.0f, 10.0f, 100.0f, 1000.0f})
            for (float j : {1.0f, 5.0f}) {
                float c = k * j;
                if (std::fabs(c - target) < best) {
                    best = std::fabs(c - target);
                    l.axis_step = c;
                }
            }
        // The nearest multiples strictly above and below; computed rather than searched, so that values
        // beyond any fixed range of multiples still get an axis of their own.
        l.axis_max = (std::floor(largest / l.axis_step) + 1) * l.axis_step;
        l.axis_min = (std::ceil(smallest / l.axis_step) - 1) * l.axis_step;
    } else if (any) {
        l.axis_step = 10;
        l.axis_min = largest;
        l.axis_max = largest + 30;
    }
    const int code = g.el.vudor_code;
    if (l.axis_min < 0 && code != 5 && code != 6 && code != 7)
        l.axis_min = 0;
    if (l.axis_max > 100 && (code == 20 || code == 36))
        l.axis_max = 100;
    if (l.axis_max > 10 && code == 30)
        l.axis_max = 10;
    if (any && l.axis_step > 0) {
        double t = std::nearbyint(static_cast<double>(l.axis_max - l.axis_min) / l.axis_step);
        l.tick_count = t > 0 && t < 10000 ? static_cast<int>(t) : 0;
    }
    l.usable = any && l.tick_count > 0 && l.axis_max != l.axis_min;
    if (l.usable) {
        l.tick_pitch = (l.frame_height - 2 * l.frame_margin) / static_cast<float>(l.tick_count);
        l.panel_tick_pitch = (l.panel_height - 2 * l.panel_margin) / static_cast<float>(l.tick_count);
    } else {
        l.tick_count = 0;
    }
    const int years = s.empty() ? 1 : s.last_year - s.first_year + 1;
    l.year_slots = years + 1;
    l.year_pitch = l.frame_width / static_cast<float>(l.year_slots);
    l.panel_years = years / 3 + 1;
    l.panel_year_pitch = l.panel_width / static_cast<float>(l.panel_years);
    return l;
}

GraphLook maesyori2(bool printer, int print_mode, int print_size) {
    GraphLook k;
    const double screen_fonts[] = {0, 9, 10, 11, 12, 14, 16, 18};
    const bool large = printer && print_size == 1;
    for (std::size_t i = 1; i <= 7; ++i)
        k.font_size[i] = large ? screen_fonts[i] * 1.7 : screen_fonts[i];
    k.font_size[0] = k.font_size[1];
    k.line_width = large ? std::array<int, 4>{1, 2, 6, 8} : std::array<int, 4>{1, 1, 2, 3};
    const draw::Color palette[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                   0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (std::size_t i = 0; i < 16; ++i)
        k.colour[i] = printer && print_mode == 1 ? 0 : palette[i];
    return k;
}

std::string graph_caption(const GraphData& g) {
    std::string suffix;
    const int kind = g.el.vudor_kind, m = g.graph_month;
    if (m == 13 || m == 0) {
        suffix = m == 13 ? month_suffix(kind, 13) : (kind == 4 ? "" : month_suffix(kind, 1));
    } else {
        suffix = month_suffix(kind, m) + "～" + str_number(m) + "月～";
    }
    return "グラフ（" + g.stn_name + "・" + g.el.vudor_name + suffix + "）";
}

void draw1(const GraphData& g, const GraphLayout& l, const GraphLook& look, GraphTarget t) {
    draw::Surface& s = t.s;
    Pen pen{s, look};
    const Series& sr = g.series;
    if (!t.printer)
        s.cls();
    const float right = l.frame_left + l.frame_width, bottom = l.frame_top + l.frame_height;
    s.font_name(kGothic);
    pen.font(5);
    pen.colour(0);
    pen.width(2);
    s.draw_style(draw::draw_style::Solid);
    s.fill_style(draw::fill_style::Transparent);
    s.box(l.frame_left, l.frame_top, right, bottom);
    for (int i = 1; l.usable && i <= l.tick_count + 1; ++i) {
        float y = l.frame_top + l.frame_margin + static_cast<float>(i - 1) * l.tick_pitch;
        pen.width(2);
        s.draw_style(draw::draw_style::Solid);
        s.line(l.frame_left - l.tick_len, y, l.frame_left, y, look.colour[0]);
        pen.colour(0);
        text_at(s, l.frame_left - 1300, y - 200, axis_label(l.axis_max - static_cast<float>(i - 1) * l.axis_step));
    }
    auto x_of = [&](int y) { return l.frame_left + static_cast<float>(y - sr.first_year + 1) * l.year_pitch; };
    for (int y = sr.first_year; !sr.empty() && y <= sr.last_year; ++y) {
        float x = x_of(y);
        if (y % 10 == 0) {
            pen.width(2);
            s.draw_style(draw::draw_style::Solid);
            s.line(x, bottom, x, bottom + l.tick_len, look.colour[0]);
            if (t.printer) {
                pen.width(0);
                s.draw_style(draw::draw_style::Dot);
                s.line(x, l.frame_top, x, bottom, look.colour[0]);
            } else {
                pen.width(1);
                s.draw_style(draw::draw_style::Solid);
                s.line(x, l.frame_top, x, bottom, look.colour[7]);
            }
        }
        pen.colour(0);
        if ((y % 10 == 0 && l.year_slots <= 80) || (y % 20 == 0 && l.year_slots > 80))
            text_at(s, x - 670, bottom + 150, year_label(y));
    }
    s.draw_style(draw::draw_style::Solid);
    pen.colour(0);
    pen.fill(draw::fill_style::Solid, 0);
    pen.width(2);
    const auto month = static_cast<std::size_t>(g.graph_month);
    const float factor = g.el.vudor_factor;
    auto y_of = [&](float v) {
        return l.frame_top + l.frame_margin +
               (l.axis_max - v) * (l.frame_height - 2 * l.frame_margin) / (l.axis_max - l.axis_min);
    };
    if (l.usable && !sr.empty() && month >= 1 && month <= 13) {
        if (g.el.vudor_kind == 1) {
            pen.width(2);
            pen.colour(13);
            bool prev = false;
            float px = 0, py = 0;
            for (int y = sr.first_year; y <= sr.last_year; ++y) {
                const SeriesCell& c = sr.year(y)[month];
                if (!counts(c)) {
                    prev = false;
                    continue;
                }
                float x = x_of(y), yy = y_of(display(c, factor));
                if (prev)
                    s.line(px, py, x, yy, look.colour[13]);
                prev = true;
                px = x;
                py = yy;
            }
            pen.width(1);
            pen.colour(0);
            for (int y = sr.first_year; y <= sr.last_year; ++y) {
                const SeriesCell& c = sr.year(y)[month];
                if (!counts(c))
                    continue;
                float x = x_of(y), yy = y_of(display(c, factor));
                s.line(x - 70, yy, x + 70, yy, look.colour[0]);
                s.line(x, yy - 70, x, yy + 70, look.colour[0]);
            }
        } else {
            pen.width(1);
            if (t.printer && t.print_mode == 1)
                pen.fill(draw::fill_style::UpwardDiagonal, 0);
            else
                pen.fill(draw::fill_style::Solid, 9);
            pen.colour(0);
            for (int y = sr.first_year; y <= sr.last_year; ++y) {
                const SeriesCell& c = sr.year(y)[month];
                if (!counts(c))
                    continue;
                float k = static_cast<float>(y - sr.first_year);
                s.box(l.frame_left + (k + 0.5f) * l.year_pitch, bottom - l.frame_margin,
                      l.frame_left + (k + 1.5f) * l.year_pitch, y_of(display(c, factor)));
            }
        }
    }
    // Statistics breaks.
    pen.font(1);
    pen.width(0);
    s.draw_style(draw::draw_style::Invisible);
    pen.fill(draw::fill_style::HorizontalLine, 12);
    pen.colour(12);
    bool any_break = false;
    for (int y = sr.first_year + 1; !sr.empty() && y <= sr.last_year; ++y) {
        if (sr.brk(y) == sr.brk(y - 1))
            continue;
        any_break = true;
        float b = x_of(y) - l.year_pitch / 2;
        s.box(b - 30, l.frame_top, b + 30, bottom);
    }
    if (any_break) {
        s.box(right + 270, l.frame_top + 1900, right + 330, l.frame_top + 3500);
        for (int k = 0; k <= 10; ++k)
            text_at(s, right + 200, l.frame_top + 3500 + 260 * k, kBreakCaption[k]);
    }
    s.fill_style(draw::fill_style::Transparent);
    pen.width(1);
    s.draw_style(draw::draw_style::Solid);
    pen.font(5);
    pen.colour(0);
    text_at(s, l.frame_left + 400, l.frame_top - 700, g.el.vudor_name + month_suffix(g.el.vudor_kind, g.graph_month));
    if (g.graph_month >= 1 && g.graph_month <= 12) {
        pen.colour(12);
        s.print("（" + str_number(g.graph_month) + "月）", true);
    }
    pen.colour(0);
    text_at(s, l.frame_left + 8100, l.frame_top - 700, g.stn_name);
    pen.font(4);
    text_at(s, right - 800, bottom + 700, "（年）");
    if (!g.el.vudor_unit.empty())
        text_at(s, l.frame_left - 1500, l.frame_top - 500, "（" + g.el.vudor_unit + "）");
    pen.font(1);
    pen.colour(12);
    if (g.el.vudor_code == 38)
        text_at(s, l.frame_left - 1000, bottom + 800, "注）1981年以前の単位は（10cal/c㎡）");
    if (g.el.vudor_code == 60)
        text_at(s, l.frame_left - 1000, bottom + 800, "注）年の合計値は寒候年の合計値");
}

void draw2(const GraphData& g, const GraphLayout& l, const GraphLook& look, GraphTarget t) {
    draw::Surface& s = t.s;
    Pen pen{s, look};
    const Series& sr = g.series;
    if (!t.printer)
        s.cls();
    auto top = [&](int p) { return l.frame_top + static_cast<float>(p - 1) * (l.panel_height + l.panel_gap); };
    auto bottom = [&](int p) { return top(p) + l.panel_height; };
    const float pr = l.panel_left + l.panel_width;
    s.fill_style(draw::fill_style::Transparent);
    pen.colour(0);
    pen.width(2);
    s.draw_style(draw::draw_style::Solid);
    for (int p = 1; p <= 3; ++p)
        s.box(l.panel_left, top(p), pr, bottom(p));
    s.font_name(kGothic);
    pen.font(1);
    pen.colour(0);
    const int step = l.tick_count <= 5 ? 1 : 2;
    for (int p = 1; l.usable && p <= 3; ++p)
        for (int k = 1; k <= l.tick_count + 1; k += step) {
            float y = top(p) + l.panel_margin + static_cast<float>(k - 1) * l.panel_tick_pitch;
            pen.width(2);
            s.draw_style(draw::draw_style::Solid);
            s.line(l.panel_left - l.tick_len, y, l.panel_left, y, look.colour[0]);
            pen.colour(0);
            text_at(s, l.panel_left - 850, y - 140, axis_label(l.axis_max - static_cast<float>(k - 1) * l.axis_step));
        }
    for (int p = 1; p <= 3; ++p)
        for (int j = 1; j <= l.panel_years; ++j) {
            float x = l.panel_left + static_cast<float>(j) * l.panel_year_pitch;
            int y = sr.first_year + (p - 1) * l.panel_years + j - 1;
            pen.width(0);
            if (t.printer) {
                s.draw_style(draw::draw_style::Dot);
                s.line(x, top(p), x, bottom(p), look.colour[0]);
            } else {
                s.draw_style(draw::draw_style::Solid);
                s.line(x, top(p), x, bottom(p), look.colour[7]);
            }
            pen.width(2);
            s.draw_style(draw::draw_style::Solid);
            s.line(x, bottom(p), x, bottom(p) + 50, look.colour[0]);
            pen.colour(0);
            if (l.panel_years < 10 || y % 5 == 0)
                text_at(s, x - l.panel_year_pitch * 0.5f - 380, bottom(p) + 70, year_label(y));
        }
    s.draw_style(draw::draw_style::Solid);
    s.draw_width(1);
    pen.colour(0);

    const float w = l.panel_year_pitch / 12, factor = g.el.vudor_factor;
    struct Slot {
        int p, pos;
        float left;
    };
    auto slot_of = [&](int y) {
        int n = y - sr.first_year + 1;
        int p = n / l.panel_years + (n % l.panel_years == 0 ? 0 : 1);
        int pos = n - (p - 1) * l.panel_years;
        return Slot{p, pos, l.panel_left + static_cast<float>(pos - 1) * l.panel_year_pitch};
    };
    auto y_of = [&](int p, float v) {
        return top(p) + l.panel_margin + (l.axis_max - v) * (l.panel_height - 2 * l.panel_margin) / (l.axis_max - l.axis_min);
    };
    const int annual_width = t.printer ? 2 : 1;
    // The annual boxes' style and the monthly bars' style, by target.
    auto annual_style = [&] {
        s.draw_width(1);
        if (t.printer && t.print_mode == 1) {
            pen.fill(draw::fill_style::UpwardDiagonal, 0);
            pen.colour(0);
        } else {
            pen.fill(draw::fill_style::DiagonalCross, 14);
            pen.colour(t.printer ? 0 : 6);
        }
    };
    auto monthly_style = [&] {
        s.draw_width(1);
        pen.fill(draw::fill_style::Solid, t.printer ? 9 : 1);
        pen.colour(t.printer ? 0 : 1);
    };
    if (l.usable && !sr.empty()) {
        if (g.el.vudor_kind == 1) {
            bool prev_a = false, prev_m = false;
            float ax = 0, ay = 0, mx = 0, my = 0;
            for (int y = sr.first_year; y <= sr.last_year; ++y) {
                Slot sl = slot_of(y);
                if (sl.pos == 1)
                    prev_a = prev_m = false;
                const SeriesYear& yr = sr.year(y);
                if (!counts(yr[13])) {
                    prev_a = false;
                } else {
                    float x = sl.left + l.panel_year_pitch / 2, yy = y_of(sl.p, display(yr[13], factor));
                    if (prev_a) {
                        s.draw_width(annual_width);
                        s.line(ax, ay, x, yy, look.colour[13]);
                    }
                    prev_a = true;
                    ax = x;
                    ay = yy;
                }
                for (std::size_t m = 1; m <= 12; ++m) {
                    if (!counts(yr[m])) {
                        prev_m = false;
                        continue;
                    }
                    float x = sl.left + (static_cast<float>(m) - 0.5f) * w, yy = y_of(sl.p, display(yr[m], factor));
                    if (prev_m) {
                        s.draw_width(1);
                        s.line(mx, my, x, yy, look.colour[1]);
                    }
                    prev_m = true;
                    mx = x;
                    my = yy;
                }
            }
        } else {
            for (int y = sr.first_year; y <= sr.last_year; ++y) {
                Slot sl = slot_of(y);
                const SeriesYear& yr = sr.year(y);
                const float base = bottom(sl.p) - l.panel_margin;
                if (counts(yr[13])) {
                    annual_style();
                    s.box(sl.left, base, sl.left + l.panel_year_pitch, y_of(sl.p, display(yr[13], factor)));
                }
                monthly_style();
                for (std::size_t m = 1; m <= 12; ++m)
                    if (counts(yr[m]))
                        s.box(sl.left + static_cast<float>(m - 1) * w, base, sl.left + static_cast<float>(m) * w,
                              y_of(sl.p, display(yr[m], factor)));
            }
        }
    }
    // The legend.
    const float ly = l.frame_top + l.frame_height + 700;
    pen.font(2);
    if (g.el.vudor_kind == 1) {
        s.draw_width(1);
        s.line(8000, ly, 8500, ly, look.colour[1]);
        pen.colour(0);
        text_at(s, 8500, ly - 120, "月平均");
        s.draw_width(annual_width);
        s.line(10000, ly, 10500, ly, look.colour[13]);
        pen.colour(0);
        text_at(s, 10500, ly - 120, "年平均");
    } else {
        monthly_style();
        s.box(8000, ly - 200, 8000 + w, ly + 200);
        pen.colour(0);
        text_at(s, 8000 + w, ly - 120, "月合計");
        annual_style();
        s.box(10000, ly - 200, 10000 + l.panel_year_pitch, ly + 200);
        pen.colour(0);
        text_at(s, 10000 + l.panel_year_pitch, ly - 120, "年合計");
    }
    // Statistics breaks.
    pen.font(1);
    pen.colour(12);
    pen.fill(draw::fill_style::HorizontalLine, 12);
    s.draw_style(draw::draw_style::Invisible);
    bool any_break = false;
    for (int y = sr.first_year; !sr.empty() && y < sr.last_year; ++y) {
        if (sr.brk(y) == sr.brk(y + 1))
            continue;
        any_break = true;
        Slot sl = slot_of(y);
        float x = sl.left + l.panel_year_pitch;
        s.box(x - 30, top(sl.p), x + 30, bottom(sl.p));
    }
    if (any_break) {
        const float bx = l.panel_left + l.panel_width + 300, by = l.frame_height - 1500;
        s.box(bx - 30, by - 1000, bx + 30, by);
        for (int k = 0; k <= 10; ++k)
            text_at(s, bx - 120, by + 260 * static_cast<float>(k), kBreakCaption[k]);
    }
    s.fill_style(draw::fill_style::Transparent);
    s.draw_width(1);
    s.draw_style(draw::draw_style::Solid);
    pen.font(4);
    pen.colour(0);
    text_at(s, l.panel_left + 1000, l.frame_top - 700, g.el.vudor_name + all_months_suffix(g.el.vudor_kind));
    pen.font(3);
    text_at(s, l.panel_left + 9000, l.frame_top - 700, g.stn_name);
    text_at(s, pr - 800, l.frame_top + l.frame_height + 400, "（年）");
    if (!g.el.vudor_unit.empty())
        text_at(s, l.panel_left - 1200, l.frame_top - 500, "（" + g.el.vudor_unit + "）");
    pen.font(2);
    pen.colour(12);
    if (g.el.vudor_code == 38)
        text_at(s, l.panel_left - 1000, l.frame_top + l.frame_height + 800, "注）1981年以前の単位は（10cal/c㎡）");
    if (g.el.vudor_code == 60)
        text_at(s, l.panel_left - 1000, l.frame_top + l.frame_height + 800, "注）年の合計値は寒候年の合計値");
}

} // namespace seriesview
