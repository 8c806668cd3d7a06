/*
 * Draws a station map on a form: a picture, frame lines over it and one label per station, which
 * can be hidden, highlighted or moved apart. A StationMapLayout fixes which labels and lines exist
 * when the map is constructed; design then places and colours them by a StationMapStyle and must
 * run before the other methods, which rely on the stored style and on the positions it set. Labels
 * without a place on the picture are parked below the window.
 */
#include "shared/windows/station_map.h"

#include <algorithm>
#include <cmath>

#include "shared/map/label_places.h"
#include "shared/map/station_map_layout.h"
#include "shared/windows/splash_window.h"

#include <cmath>

namespace shared {

namespace ui = platform::ui;

// The numbers are station indices whose captions get a special colour; design gives all other
// stations the style's fore_color.
StationMapStyle surface_map_style() {
    StationMapStyle s;
    s.light_yellow = {412, 575, 582, 584, 588, 590, 595, 604, 605, 607, 610, 615, 616, 624, 632,
                      636, 638, 651, 656, 662, 670, 682, 741, 746, 759, 765, 768, 770, 772, 777,
                      780, 784, 807, 813, 817, 819, 827, 830, 887, 891, 893, 895, 936};
    s.yellow = {629, 815};
    return s;
}

// The result follows the order of the label table, not of stations. An index listed twice still
// selects its label once, and one without a label is skipped.
std::vector<map::StationLabel> labels_of(std::span<const int> stations) {
    std::vector<map::StationLabel> v;
    for (const auto& l : map::station_labels())
        if (std::find(stations.begin(), stations.end(), l.index) != stations.end())
            v.push_back(l);
    return v;
}

// Setting places changes how design works: while that table is not empty, it decides the label
// positions in place of the labels' own coordinates, and the labels are not moved apart.
StationMapLayout menu_map_layout(std::span<const map::StationLabel> labels) {
    StationMapLayout l;
    l.picture_file = map::kMenuPictureFile;
    l.picture_width = map::kMenuPictureWidth;
    l.picture_height = map::kMenuPictureHeight;
    l.labels = labels;
    l.frames = map::menu_frames();
    l.places = map::menu_places();
    return l;
}

StationMap::StationMap(ui::Form& form, StationMapLayout layout)
    : Image1(form, layout.picture_name), Line1(form, "Line1"), lblchiten(form, layout.label_array),
      form_(form), layout_(layout) {
    // The design elements exist from the start, so that an index without a label is missing for good.
    for (const auto& l : layout_.labels)
        lblchiten.add(l.index);
    // Lines are numbered from 0 in the order of the frames, while labels are keyed by station
    // index; design and show_lines count on this numbering.
    for (int i = 0; i < static_cast<int>(layout_.frames.size()); ++i)
        Line1.add(i);
}

void StationMap::design(const StationMapStyle& style) {
    style_ = style;
    // Both sizes must be positive for a stretch; with only one given, the picture keeps its own
    // size. The layout's picture size must not be zero, as the scales divide by it.
    bool stretched = style.width > 0 && style.height > 0;
    const int w = stretched ? style.width : layout_.picture_width;
    const int h = stretched ? style.height : layout_.picture_height;
    const double sx = static_cast<double>(w) / layout_.picture_width;
    const double sy = static_cast<double>(h) / layout_.picture_height;
    // X and Y turn picture coordinates into form coordinates. With left 100 and a scale of 1.5, x
    // = 333 gives 100 + lround(499.5) = 600.
    auto X = [&](double x) { return style.left + static_cast<int>(std::lround(x * sx)); };
    auto Y = [&](double y) { return style.top + static_cast<int>(std::lround(y * sy)); };
    Image1.move(style.left, style.top, w, h).border_style(1).stretch(stretched);
    Image1.picture(program_picture(form_.app(), layout_.picture_file));
    // A picture stretched to another size takes its inset lines and the labels' places with it; a label keeps
    // its own size (and font), centred where it stood on the picture.
    int i = 0;
    for (const auto& f : layout_.frames) {
        Line1(i).line(X(f.x1), Y(f.y1), X(f.x2), Y(f.y2));
        Line1(i).border_color(0x00808080).border_width(2);
        ++i;
    }
    // Off-map labels go under the window's lower edge, where no user sees or reaches them.
    int below = style.below_top > 0 ? style.below_top : form_.height() + 2400;
    // A label_width function counts as moved even at scale 1, since a box of another width has to
    // be centred anew on its old middle.
    const bool moved = (sx != 1 || sy != 1) || style.label_width;
    auto caption_of = [&](const map::StationLabel& l) {
        auto own = style.captions.find(l.index);
        return own != style.captions.end() ? own->second : std::string(l.caption);
    };
    // Where every label goes; those on the map then give way to the ones before them.
    std::vector<map::Box> boxes;
    // These lists run parallel to layout_.labels, so each pass of the loop must add exactly one
    // entry to every one of them.
    std::vector<bool> fixed, on_map;
    std::vector<double> font_sizes;
    for (const auto& l : layout_.labels) {
        int lw = style.label_width ? style.label_width(caption_of(l)) : l.width;
        int lh = style.label_height > 0 ? style.label_height : l.height;
        map::Box b{0, 0, lw, lh};
        bool placed = true;
        // p stays null for a station the style places itself, so neither the position nor the
        // crowded font of the menu table applies to it.
        const map::MenuPlace* p =
            style.places.count(l.index) ? nullptr : map::find_index(layout_.places, l.index);
        // A label's own size wins over the style's: 975 centipoints give 9.75 points, and 0 falls
        // back to style.font_size.
        double size = l.font_centipoints > 0 ? l.font_centipoints / 100.0 : style.font_size;
        font_sizes.push_back(p && p->crowded() ? p->font_size() : size);
        // The first matching case wins: the style's own place, then the menu table, then the
        // label's map position, then the station point if all_on_map is set. What remains is
        // parked.
        if (auto at = style.places.find(l.index); at != style.places.end()) {
            b.left = at->second.first, b.top = at->second.second;
        } else if (!layout_.places.empty() && p) {
            // A crowded label's smaller font came with a smaller box; the others centre their own on it.
            if (p->crowded())
                b.width = p->width, b.height = p->height;
            // Only the centre is scaled, not the box. At scale 1 and style.left 0, a place at 300
            // with width 80 has its centre at 340, so a box 100 wide starts at 290.
            b.left = X(p->left + p->width / 2.0) - b.width / 2,
            b.top = Y(p->top + p->height / 2.0) - b.height / 2;
        } else if (!layout_.places.empty()) {
            // Once there is a menu table, a station it does not list is parked even if the label
            // has a map position.
            b = {X(0), below, lw, lh};
            placed = false;
        } else if (l.on_map && !moved) {
            b.left = style.left + l.left, b.top = style.top + l.top;
        } else if (l.on_map) {
            b.left = X(l.left + l.width / 2) - lw / 2, b.top = Y(l.top + l.height / 2) - lh / 2;
        } else if (style.all_on_map) {
            auto p = map::station_point(l);
            // The label is centred over the station point and ends 15 units above it: for a point
            // at 1000 and a height of 200 the top is 785 and the bottom 985.
            b.left = X(p.x) - lw / 2, b.top = Y(p.y) - lh - 15;
        } else {
            b = {X(l.left), below, l.width, l.height};
            placed = false;
        }
        boxes.push_back(b);
        fixed.push_back(style.places.count(l.index) > 0);
        on_map.push_back(placed);
    }
    // Only labels on the map take part in the spacing. The copy keeps their order, which lets the
    // loop below match the results to the labels again.
    std::vector<map::Box> shown;
    std::vector<bool> shown_fixed;
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (on_map[k])
            shown.push_back(boxes[k]), shown_fixed.push_back(fixed[k]);
    // Labels placed with their picture stand as placed; the others give way to the ones before them.
    if (layout_.places.empty())
        map::keep_apart(shown, shown_fixed, {style.left, style.top, w, h});
    // k counts all labels, next only those on the map. If the second of three labels is parked,
    // the third reads on_map[2] but shown[1]. k advances in the font call, so nothing after that
    // call may use it for the current label.
    std::size_t next = 0, k = 0;
    for (const auto& l : layout_.labels) {
        ui::Label& lab = lblchiten(l.index);
        std::string caption = caption_of(l);
        if (on_map[k]) {
            const map::Box& b = shown[next++];
            lab.move(b.left, b.top, b.width, b.height);
        } else {
            const map::Box& b = boxes[k];
            // The parked mark is what keep_labels_apart later checks to leave these labels out.
            lab.move(b.left, b.top, b.width, b.height).parked(true);
        }
        lab.caption(caption).alignment(ui::align::Center).font("ＭＳ Ｐゴシック", font_sizes[k++]);
        lab.back_style(style.label_back ? 1 : 0);
        ui::Color c = style.fore_color;
        if (style.light_yellow.count(l.index))
            c = 0x0080FFFF;
        // Tested after light_yellow, so a station in both sets ends up yellow.
        if (style.yellow.count(l.index))
            c = 0x0000FFFF;
        lab.fore_color(c).back_color(style.label_back.value_or(kHighlight));
    }
}

// Returns a label to its resting look, which is the style's background colour if there is one and
// transparent otherwise.
void StationMap::unmark(ui::Label& l) const {
    if (style_.label_back)
        l.back_style(1).back_color(*style_.label_back);
    else
        l.back_style(0);
}

// Clears the mark as well, so that a label made visible again does not come back highlighted.
// Index gaps in the range are skipped.
void StationMap::hide_labels() {
    for (int i = kFirstIndex; i <= kLastIndex; ++i) {
        ui::Label* l = lblchiten.find(i);
        if (!l)
            continue;
        l->visible(false);
        unmark(*l);
    }
}

// Unmarks every label first, so at most one is highlighted. An index without a label just clears
// the old mark. Visibility is left alone, so a hidden label stays hidden.
void StationMap::highlight(int index) {
    for (int i = kFirstIndex; i <= kLastIndex; ++i)
        if (ui::Label* l = lblchiten.find(i))
            unmark(*l);
    if (ui::Label* l = lblchiten.find(index))
        l->back_style(1).back_color(kHighlight);
}

// Spaces out the labels visible at the moment, for use after the selection has changed. It starts
// from their current positions, so earlier shifts are kept rather than undone. Stations placed by
// the style are passed as fixed. Unlike design, it also does this for a layout with a menu table.
void StationMap::keep_labels_apart() {
    std::vector<ui::Label*> shown;
    std::vector<map::Box> boxes;
    std::vector<bool> fixed;
    for (const auto& l : layout_.labels) {
        ui::Label* lab = lblchiten.find(l.index);
        if (!lab || !lab->visible() || lab->state().parked)
            continue;
        shown.push_back(lab);
        boxes.push_back({lab->left(), lab->top(), lab->width(), lab->height()});
        fixed.push_back(style_.places.count(l.index) > 0);
    }
    map::keep_apart(boxes, fixed, {Image1.left(), Image1.top(), Image1.width(), Image1.height()});
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (boxes[i].left != shown[i]->left() || boxes[i].top != shown[i]->top())
            shown[i]->move(boxes[i].left, boxes[i].top);
}

// Loops over the same frames the constructor made lines for, so each Line1(i) exists.
void StationMap::show_lines(bool v) {
    for (int i = 0; i < static_cast<int>(layout_.frames.size()); ++i)
        Line1(i).visible(v);
}

} // namespace shared
