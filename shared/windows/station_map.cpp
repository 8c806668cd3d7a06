#include "shared/windows/station_map.h"

#include <cmath>

#include "shared/map/station_map_layout.h"
#include "shared/windows/splash_window.h"

namespace shared {

namespace ui = platform::ui;

StationMapStyle surface_map_style() {
    StationMapStyle s;
    s.light_yellow = {412, 575, 582, 584, 588, 590, 595, 604, 605, 607, 610, 615, 616, 624, 632,
                      636, 638, 651, 656, 662, 670, 682, 741, 746, 759, 765, 768, 770, 772, 777,
                      780, 784, 807, 813, 817, 819, 827, 830, 887, 891, 893, 895, 936};
    s.yellow = {629, 815};
    return s;
}

StationMap::StationMap(ui::Form& form, StationMapLayout layout)
    : Image1(form, layout.picture_name), Line1(form, "Line1"), lblchiten(form, layout.label_array), form_(form),
      layout_(layout) {
    // The design elements exist from the start, so that an index without a label is missing for good.
    for (const auto& l : layout_.labels)
        lblchiten.add(l.index);
    for (int i = 0; i < static_cast<int>(layout_.frames.size()); ++i)
        Line1.add(i);
}

void StationMap::design(const StationMapStyle& style) {
    style_ = style;
    bool stretched = style.width > 0 && style.height > 0;
    Image1.move(style.left, style.top, stretched ? style.width : layout_.picture_width,
                stretched ? style.height : layout_.picture_height)
        .border_style(1)
        .stretch(stretched);
    Image1.picture(program_picture(form_.app(), layout_.picture_file));
    // A picture stretched to another size takes its inset lines and the labels' places with it; a label keeps its
    // own size (and font), centred where it stood on the picture.
    const double sx = stretched ? static_cast<double>(style.width) / layout_.picture_width : 1.0;
    const double sy = stretched ? static_cast<double>(style.height) / layout_.picture_height : 1.0;
    auto at_x = [&](int x) { return style.left + static_cast<int>(std::lround(x * sx)); };
    auto at_y = [&](int y) { return style.top + static_cast<int>(std::lround(y * sy)); };
    int i = 0;
    for (const auto& f : layout_.frames) {
        Line1(i).line(at_x(f.x1), at_y(f.y1), at_x(f.x2), at_y(f.y2));
        Line1(i).border_color(0x00808080).border_width(2);
        ++i;
    }
    // Off-map labels go under the window's lower edge, where no user sees or reaches them.
    int below = style.below_top > 0 ? style.below_top : form_.height() + 2400;
    for (const auto& l : layout_.labels) {
        ui::Label& lab = lblchiten(l.index);
        if (l.on_map)
            lab.move(at_x(l.left + l.width / 2) - l.width / 2, at_y(l.top + l.height / 2) - l.height / 2, l.width,
                     l.height);
        else
            lab.move(at_x(l.left), below, l.width, l.height).parked(true);
        lab.caption(l.caption).alignment(ui::align::Center).font("ＭＳ Ｐゴシック", style.font_size);
        lab.back_style(style.label_back ? 1 : 0);
        ui::Color c = style.fore_color;
        if (style.light_yellow.count(l.index))
            c = 0x0080FFFF;
        if (style.yellow.count(l.index))
            c = 0x0000FFFF;
        lab.fore_color(c).back_color(style.label_back.value_or(kHighlight));
    }
}

void StationMap::unmark(ui::Label& l) const {
    if (style_.label_back)
        l.back_style(1).back_color(*style_.label_back);
    else
        l.back_style(0);
}

void StationMap::hide_labels() {
    for (int i = kFirstIndex; i <= kLastIndex; ++i) {
        ui::Label* l = lblchiten.find(i);
        if (!l)
            continue;
        l->visible(false);
        unmark(*l);
    }
}

void StationMap::highlight(int index) {
    for (int i = kFirstIndex; i <= kLastIndex; ++i)
        if (ui::Label* l = lblchiten.find(i))
            unmark(*l);
    if (ui::Label* l = lblchiten.find(index))
        l->back_style(1).back_color(kHighlight);
}

void StationMap::show_lines(bool v) {
    for (int i = 0; i < static_cast<int>(layout_.frames.size()); ++i)
        Line1(i).visible(v);
}

} // namespace shared
