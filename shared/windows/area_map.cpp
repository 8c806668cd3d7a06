#include "shared/windows/area_map.h"

#include "shared/windows/splash_window.h"

#include "platform/draw/fonts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace shared {

namespace ui = platform::ui;

namespace {

// Rows of code 0 open the labels of one size of the picture.
constexpr AreaMapLabel kLayouts[] = {
#include "shared/windows/area_map_layout.inc"
};

} // namespace

std::span<const AreaMapLabel> area_map_layout(int width, int height) {
    const AreaMapLabel* begin = std::end(kLayouts);
    for (const AreaMapLabel& l : kLayouts)
        if (l.code == 0 && l.left == width && l.top == height)
            begin = &l + 1;
    const AreaMapLabel* end = begin;
    while (end != std::end(kLayouts) && end->code != 0)
        ++end;
    return {begin, end};
}

AreaMap::AreaMap(ui::Form& form, const std::string& label_array, bool island_labels)
    : Image1(form, "Image1"), Line1(form, "Line1"), Line2(form, "Line2"), Label1(form, label_array),
      Leader(form, "Leader"), form_(form), island_labels_(island_labels) {
    // Design elements only: the numbers between the areas stay missing, as the loops over 11..94 expect.
    for (const AreaMapLabel& l : area_map_layout(kPictureWidth, kPictureHeight))
        if (island_labels_ || l.code < 91)
            Label1.add(l.code);
    for (const AreaMapLabel& l : kLayouts)
        if (l.leader && (island_labels_ || l.code < 91))
            Leader.add(l.code);
}

void AreaMap::design(int left, int top, const std::string& picture_file) {
    design_stretched(left, top, 0, 0, picture_file);
}

void AreaMap::design_stretched(int left, int top, int width, int height, const std::string& picture_file) {
    const bool stretched = width > 0 && height > 0;
    Image1.move(left, top, stretched ? width : kPictureWidth, stretched ? height : kPictureHeight)
        .stretch(stretched);
    Image1.picture(program_picture(form_.app(), picture_file));
    const int w = stretched ? width : kPictureWidth, h = stretched ? height : kPictureHeight;
    const double sx = static_cast<double>(w) / kPictureWidth, sy = static_cast<double>(h) / kPictureHeight;
    auto x = [&](int v) { return left + static_cast<int>(v * sx + 0.5); };
    auto y = [&](int v) { return top + static_cast<int>(v * sy + 0.5); };
    // The corner of the southern islands, whose labels stand in one column inside it.
    Line1.line(x(4920), y(7800), x(5880), y(5760)).border_color(0x00FF8080);
    Line2.line(x(5880), y(5760), x(7200), y(5760)).border_color(0x00FF8080);
    // The labels were placed with the picture, for each size a window shows it at. At another size a label
    // keeps its box, centred where the picture's own size put it.
    std::span<const AreaMapLabel> placed = area_map_layout(w, h);
    const bool own = !placed.empty();
    if (!own)
        placed = area_map_layout(kPictureWidth, kPictureHeight);
    for (const AreaMapLabel& l : placed) {
        ui::Label* found = Label1.find(l.code);
        if (!found)
            continue;
        ui::Label& lab = *found;
        if (own)
            lab.move(left + l.left, top + l.top, l.width, l.height);
        else
            lab.move(x(l.left + l.width / 2) - l.width / 2, y(l.top + l.height / 2) - l.height / 2, l.width,
                     l.height);
        lab.caption(l.caption)
            .back_style(0)
            .font("ＭＳ Ｐゴシック", l.font_centipoints / 100.0)
            .fore_color(0x00FFFFFF);
        lab.back_color(kHighlight);
        lab.alignment(l.code >= 91 ? ui::align::Left : ui::align::Center);
        if (ui::Line* leader = Leader.find(l.code)) {
            if (own && l.leader) {
                draw_leader(*leader, left, top, l);
                lab.shown_with(leader);
            } else {
                lab.shown_with(nullptr);
                leader->visible(false);
            }
        }
    }
}

// From the dot's rim to the nearest point of the label's caption, in the labels' white. The caption stands
// centred in its box: a line to the box's empty end would stop short of the name and read as a stray line
// beside the next label (大阪's, passing 奈良).
void AreaMap::draw_leader(ui::Line& leader, int left, int top, const AreaMapLabel& l) {
    const double text = std::min<double>(
        l.width, platform::draw::text_width_twips({"ＭＳ Ｐゴシック", l.font_centipoints / 100.0}, l.caption));
    const double text_left = l.left + (l.width - text) / 2;
    const double ex = std::clamp<double>(l.x, text_left, text_left + text),
                 ey = std::clamp(l.y, l.top, l.top + l.height);
    const double dx = ex - l.x, dy = ey - l.y, length = std::hypot(dx, dy);
    constexpr double kDotRim = 45; // twips: the dot's radius and a pixel
    const double sx = l.x + dx * kDotRim / length, sy = l.y + dy * kDotRim / length;
    leader
        .line(left + static_cast<int>(std::lround(sx)), top + static_cast<int>(std::lround(sy)),
              left + static_cast<int>(std::lround(ex)), top + static_cast<int>(std::lround(ey)))
        .border_color(0x00FFFFFF);
}

void AreaMap::clear_labels(bool hide) {
    for (int c = kFirstArea; c <= kLastArea; ++c) {
        ui::Label* l = Label1.find(c);
        if (!l)
            continue;
        l->back_style(0);
        if (hide)
            l->visible(false);
    }
}

void AreaMap::show_labels() {
    for (int c = kFirstArea; c <= kLastArea; ++c)
        if (ui::Label* l = Label1.find(c))
            l->back_style(0).visible(true);
}

void AreaMap::highlight(int code) {
    clear_labels(false);
    if (ui::Label* l = Label1.find(code))
        l->back_style(1).back_color(kHighlight);
}

void AreaMap::mark(int code, bool on) {
    if (ui::Label* l = Label1.find(code)) {
        l->back_style(on ? 1 : 0);
        if (on)
            l->back_color(kHighlight);
    }
}

bool AreaMap::marked(int code) const {
    const ui::Label* l = Label1.find(code);
    return l && l->back_style() == 1;
}

void AreaMap::show_lines(bool v) {
    Line1.visible(v);
    Line2.visible(v);
}

std::string AreaMap::caption(int code) const {
    const ui::Label* l = Label1.find(code);
    return l ? l->caption() : std::string();
}

} // namespace shared
