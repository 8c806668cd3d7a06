// The legend of the filled element under the wind legend: a signed or stepped colour bar, or the key of the
// quality marks. The bars take the images' own scales, so that a class has one colour in both.
#include "apps/profilograph/colour_scales.h"
#include "apps/profilograph/plot.h"
#include "apps/profilograph/text_fields.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

#include <cmath>
#include <vector>

namespace profilograph {

namespace draw = platform::draw;
namespace text = platform::text;

namespace {
constexpr draw::Color kBlack = draw::rgb(0, 0, 0);
draw::Color colour(const Rgb& c) {
    return draw::rgb(c.r, c.g, c.b);
}
std::string rset(double v, const char* pattern, std::size_t n) {
    return right_aligned(text::format_number(v, pattern), n);
}
} // namespace

void Plotter::element_legend() {
    switch (set_.FillElement) {
    case 1:
    case 6:
    case 7:
        signed_bar();
        break;
    case 2:
    case 4:
    case 5:
    case 8:
    case 9:
        stepped_bar();
        break;
    case 3:
        quality_key();
        break;
    default:
        break;
    }
    s_.fore_color(kBlack);
}

void Plotter::signed_bar() {
    const PlotGeometry& g = st_.g;
    const float lx = g.LegendX;
    const int e = set_.FillElement;
    const std::vector<std::string> titles =
        e == 1 ? std::vector<std::string>{"大気又は", "降水粒子の", "鉛直速度"}
               : std::vector<std::string>{"風速", e == 6 ? "(東西成分)" : "(南北成分)"};
    s_.fore_color(kBlack).font_size(g.FontSize11);
    s_.current_y(e == 1 ? 560 : 550);
    for (const auto& t : titles) {
        s_.current_x(lx + 20);
        s_.print(t);
    }
    s_.font_size(g.FontSize10);
    text_at(lx + 20, e == 1 ? 485 : 490, e == 1 ? "(上昇)" : e == 6 ? "(西→東)" : "(南→北)");
    for (int v = 90; v >= -90; v -= 10) {
        const std::string label = e == 1 ? rset(std::abs(v) / 10, "0.0", 4) : rset(std::abs(v) / 2, "0", 2);
        text_at(lx + (e == 1 ? 63 : 70), static_cast<float>(2 * v + 265), label, true);
    }
    text_at(lx + 65, 65, "(m/sec)");
    text_at(lx + 20, e == 1 ? 45 : 40, e == 1 ? "(下降)" : e == 6 ? "(東→西)" : "(北→南)");
    s_.fill_style(draw::fill_style::Solid);
    for (int v = -90; v <= 100; v += 10) {
        const draw::Color c = colour(element_colour(e, set_.ColourMode, static_cast<float>(v)));
        const float y1 = 2.0f * static_cast<float>(v) + 237.5f, y2 = y1 + 20;
        s_.fill_color(c).fore_color(c);
        s_.box(lx + 25, y1, lx + 60, y2);
        if (set_.ColourMode != 1 && (e == 1 ? v > 0 : v <= 0))
            hatch(lx + 25, lx + 60, y1, y2);
    }
    s_.fill_style(draw::fill_style::Transparent).draw_width(g.LineMid);
    for (int v = -90; v <= 100; v += 10) {
        const float y1 = 2.0f * static_cast<float>(v) + 237.5f;
        s_.box(lx + 25, y1, lx + 60, y1 + 20, false, kBlack);
    }
    s_.draw_width(g.LineThin);
}

void Plotter::stepped_bar() {
    const PlotGeometry& g = st_.g;
    const float lx = g.LegendX;
    const int e = set_.FillElement;
    std::vector<std::string> titles;
    float title_y = 500;
    if (e == 2)
        titles = {"S/N比"};
    else if (e == 4)
        titles = {"スペクトル", "幅"}, title_y = 520;
    else if (e == 5)
        titles = {"風速"};
    else
        titles = {"水平風の", "鉛直シアー", "(ﾍﾞｸﾄﾙ差)"}, title_y = 540;
    s_.fore_color(kBlack).font_size(g.FontSize11);
    s_.current_y(title_y);
    for (const auto& t : titles) {
        s_.current_x(lx + 20);
        s_.print(t);
    }
    s_.font_size(g.FontSize10);
    const float offset = e == 2 || e == 4 ? 74 : 76;
    for (int s = 75; s >= 0; s -= 5) {
        std::string label;
        switch (e) {
        case 4:
            label = rset(s / 25.0, "0.0", 3);
            break;
        case 8:
            label = rset(s * 0.05, "0.00", 4);
            break;
        case 9:
            label = rset(s / 2.5, "0", 2);
            break;
        default:
            label = rset(s, "0", 2);
            break;
        }
        text_at(lx + 70, 5.0f * static_cast<float>(s) + offset, label, true);
    }
    if (e == 2)
        text_at(lx + 65, 56, "(dB)");
    else if (e == 4 || e == 5)
        text_at(lx + 65, 56, "(m/sec)");
    else if (e == 9)
        text_at(lx + 30, 55, "(kt/1000ft)", true);
    else {
        text_at(lx + 30, 55, "(×10", true);
        text_at(lx + 45, 40, "m/sec", true);
        text_at(lx + 95, 35, "/m)");
        s_.font_size(g.FontSize11 * 0.7);
        text_at(lx + 85, 58, "-2");
        s_.font_size(g.FontSize11);
    }
    s_.fill_style(draw::fill_style::Solid);
    for (int s = 1; s <= 80; ++s) {
        const draw::Color c = colour(element_colour(e, set_.ColourMode, static_cast<float>(s)));
        s_.fill_color(c).fore_color(c);
        s_.box(lx + 25, 5.0f * static_cast<float>(s) + 67, lx + 60, 5.0f * static_cast<float>(s) + 62);
    }
    s_.fill_style(draw::fill_style::Transparent).draw_width(g.LineMid);
    for (int s = 1; s <= 76; s += 5)
        s_.box(lx + 25, 5.0f * static_cast<float>(s) + 87, lx + 60, 5.0f * static_cast<float>(s) + 62, false, kBlack);
    s_.draw_width(g.LineThin);
}

void Plotter::quality_key() {
    const PlotGeometry& g = st_.g;
    const float lx = g.LegendX;
    const draw::Color orange = draw::rgb(255, 150, 0), light = draw::rgb(222, 222, 222);
    s_.fore_color(kBlack).font_size(g.FontSize11);
    text_at(lx + 20, 555, "QC結果");
    s_.font_size(g.FontSize9);
    auto caption = [&](float top, float bottom, const char* t) {
        s_.box(lx + 27, top, lx + 105, bottom, true, draw::rgb(150, 150, 150));
        s_.fore_color(draw::rgb(255, 255, 255));
        text_at(lx + 30, top - 5, t);
        s_.fore_color(kBlack);
        s_.fill_style(draw::fill_style::Transparent).draw_width(g.LineThin);
    };
    auto digits = [&](float upper, float lower) {
        for (int i = 0; i < 4; ++i)
            text_at(lx + 43 + 10.0f * static_cast<float>(i), upper, std::to_string(i + 1));
        for (int i = 0; i < 3; ++i)
            text_at(lx + 43 + 10.0f * static_cast<float>(i), lower, std::to_string(i + 5));
    };
    auto divide = [&](float top, float bottom, float middle, draw::Color c) {
        s_.line(lx + 40, middle, lx + 80, middle, c);
        for (float x : {50.0f, 60.0f, 70.0f})
            s_.line(lx + x, bottom, lx + x, top, c);
    };
    caption(525, 500, "自動不良");
    s_.box(lx + 40, 497, lx + 80, 462, true, orange);
    divide(497, 462, 479, light);
    digits(495, 477);
    caption(455, 430, "資料不足");
    s_.box(lx + 40, 427, lx + 80, 392, false, orange);
    divide(427, 392, 410, orange);
    digits(425, 407);
    s_.current_y(385);
    for (const char* t : {"1:二次曲面", "2:鉛直ｼｱｰ", "3:空間比較", "  (u,v,w)", "4:空間比較", "  (ｽﾍﾟｸﾄﾙ幅)",
                          "5:地上風比較", "6:取得率", "  風の場均質", "  (変換時)", "7:その他", "  (弱･強風)",
                          "   or鳥ｴｺｰ)"}) {
        s_.current_x(lx + 30);
        s_.print(t);
    }
    caption(158, 133, "手動不良");
    s_.box(lx + 40, 130, lx + 80, 105, true, draw::rgb(255, 255, 0));
    caption(95, 70, "手動良好");
    s_.box(lx + 40, 67, lx + 80, 42, true, draw::rgb(100, 255, 100));
    s_.fore_color(kBlack);
}

} // namespace profilograph
