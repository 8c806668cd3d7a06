#include "shared/windows/area_map.h"

#include "shared/windows/splash_window.h"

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

AreaMap::AreaMap(ui::Form& form, const std::string& label_array)
    : Image1(form, "Image1"), Line1(form, "Line1"), Line2(form, "Line2"), Label1(form, label_array),
      form_(form) {
    // Design elements only: the numbers between the areas stay missing, as the loops over 11..94 expect.
    for (const AreaLabel& l : kLabels)
        Label1.add(l.code);
}

void AreaMap::design(int left, int top, const std::string& picture_file) {
    Image1.move(left, top, kPictureWidth, kPictureHeight).stretch(false);
    Image1.picture(program_picture(form_.app(), picture_file));
    // The corner of the southern islands, whose labels stand in one column inside it.
    Line1.line(left + 4920, top + 7800, left + 5880, top + 5760).border_color(0x00FF8080);
    Line2.line(left + 5880, top + 5760, left + 7200, top + 5760).border_color(0x00FF8080);
    for (const AreaLabel& l : kLabels) {
        ui::Label& lab = Label1(l.code);
        lab.move(left + l.left, top + l.top, l.width, 255);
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

void AreaMap::highlight(int code) {
    clear_labels(false);
    if (ui::Label* l = Label1.find(code))
        l->back_style(1).back_color(kHighlight);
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
