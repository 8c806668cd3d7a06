#include "shared/windows/area_map.h"

#include "shared/map/label_places.h"
#include "shared/windows/splash_window.h"

#include <vector>

namespace shared {

namespace ui = platform::ui;

namespace {

struct AreaLabel {
    int code;
    const char* caption;
    int left, top, width;
};

constexpr AreaLabel kLabels[] = {
#include "shared/windows/area_map_layout.inc"
};

} // namespace

AreaMap::AreaMap(ui::Form& form, const std::string& label_array, bool island_labels)
    : Image1(form, "Image1"), Line1(form, "Line1"), Line2(form, "Line2"), Label1(form, label_array),
      form_(form), island_labels_(island_labels) {
    // Design elements only: the numbers between the areas stay missing, as the loops over 11..94 expect.
    for (const AreaLabel& l : kLabels)
        if (island_labels_ || l.code < 91)
            Label1.add(l.code);
}

void AreaMap::design(int left, int top, const std::string& picture_file) {
    design_stretched(left, top, 0, 0, picture_file);
}

void AreaMap::design_stretched(int left, int top, int width, int height, const std::string& picture_file) {
    const bool stretched = width > 0 && height > 0;
    Image1.move(left, top, stretched ? width : kPictureWidth, stretched ? height : kPictureHeight).stretch(stretched);
    Image1.picture(program_picture(form_.app(), picture_file));
    const double sx = stretched ? static_cast<double>(width) / kPictureWidth : 1.0;
    const double sy = stretched ? static_cast<double>(height) / kPictureHeight : 1.0;
    auto x = [&](int v) { return left + static_cast<int>(v * sx + 0.5); };
    auto y = [&](int v) { return top + static_cast<int>(v * sy + 0.5); };
    // The corner of the southern islands, whose labels stand in one column inside it.
    Line1.line(x(4920), y(7800), x(5880), y(5760)).border_color(0x00FF8080);
    Line2.line(x(5880), y(5760), x(7200), y(5760)).border_color(0x00FF8080);
    // A stretched picture moves a label's centre; the label keeps its size. Labels then give way to the ones
    // before them where they would cover them.
    std::vector<map::Box> boxes;
    for (const AreaLabel& l : kLabels)
        if (Label1.find(l.code))
            boxes.push_back({x(l.left + l.width / 2) - l.width / 2, y(l.top + 127) - 127, l.width, 255});
    map::keep_apart(boxes, {},
                    {left, top, stretched ? width : kPictureWidth, stretched ? height : kPictureHeight});
    std::size_t next = 0;
    for (const AreaLabel& l : kLabels) {
        ui::Label* found = Label1.find(l.code);
        if (!found)
            continue;
        ui::Label& lab = *found;
        const map::Box& b = boxes[next++];
        lab.move(b.left, b.top, b.width, b.height);
        lab.caption(l.caption).back_style(0).font("ＭＳ Ｐゴシック", 9.75).fore_color(0x00FFFFFF);
        lab.back_color(kHighlight);
        lab.alignment(l.code >= 91 ? ui::align::Left : ui::align::Center);
    }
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
