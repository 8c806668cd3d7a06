#pragma once
// The station map of the surface viewers: the map picture of Japan, the eight lines that frame its insets,
// and one clickable label per surface station (lblchiten, indexed by the station number minus 47000). The
// map's controls belong to the window that carries it; the window calls design() from its own design.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/map/station_map_layout.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace shared {

struct StationMapStyle {
    int left = 120, top = 120;  // where the picture's top-left corner goes, twips
    std::set<int> light_yellow; // captions in light yellow (&H0080FFFF)
    std::set<int> yellow;       // captions in yellow (&H0000FFFF)
    int below_top = 0;          // top of the labels kept off the map (0: below the window)
    // The picture's size on the window; 0 keeps the picture's own size (unstretched). A stretched picture
    // takes the lines and the labels' places with it.
    int width = 0, height = 0;
    double font_size = 9.75;
    platform::ui::Color fore_color = 0x00FFFFFF;
    // A map whose labels are always opaque in this colour, the chosen one red; none: transparent labels.
    std::optional<platform::ui::Color> label_back;
    bool all_on_map = false;                            // the labels kept off the map stand at their stations
    std::map<int, std::string> captions;                // captions of the window's own
    std::map<int, std::pair<int, int>> places;          // labels at fixed places of the window (left, top)
    std::function<int(const std::string&)> label_width; // a label's width by its caption (else the layout's)
    int label_height = 0;                               // 0: the layout's
};

// What one map shows: its picture and the labels on it. The surface stations' map is the default.
struct StationMapLayout {
    const char* picture_file = map::kPictureFile;
    int picture_width = map::kPictureWidth, picture_height = map::kPictureHeight;
    std::span<const map::StationLabel> labels = map::station_labels();
    std::span<const map::Segment> frames = map::inset_frames();
    const char* label_array = "lblchiten";
    const char* picture_name = "Image1"; // the picture's control, for a window whose Image1 is another
    // Where the picture's labels were placed with it (the menu map): each label stands there as it is.
    std::span<const map::MenuPlace> places;
};

// The menu windows' smaller map (8385 x 7785) with the labels given.
StationMapLayout menu_map_layout(std::span<const map::StationLabel> labels = map::station_labels());

// The labels of the surface map for the stations given, in the layout's order: a map that names only some
// stations keeps these (for the life of its window) and hands them to its StationMapLayout.
std::vector<map::StationLabel> labels_of(std::span<const int> stations);

// The colours of the start-up map: light yellow for the prefectural seats, yellow for 629 and 815.
StationMapStyle surface_map_style();

class StationMap {
  public:
    explicit StationMap(platform::ui::Form& form, StationMapLayout layout = {});

    platform::ui::Image Image1;
    platform::ui::ControlArray<platform::ui::Line> Line1;
    platform::ui::ControlArray<platform::ui::Label> lblchiten;

    // Places the picture, the lines and the labels; the labels start visible and transparent.
    void design(const StationMapStyle& style);

    static constexpr int kFirstIndex = 401;
    static constexpr int kLastIndex = 991;
    static constexpr platform::ui::Color kHighlight = 0x000000FF;

    // For every index 401..991 that has a label: hide it and make it transparent (opaque maps: show it in
    // the label colour).
    void hide_labels();
    // Every label transparent (opaque maps: in the label colour), then the one of index i opaque red.
    void highlight(int index);
    void show_lines(bool v);
    // The labels on show give way to the ones before them again, after the window moved some of its own.
    void keep_labels_apart();
    bool has_label(int index) const { return lblchiten.find(index) != nullptr; }

  private:
    void unmark(platform::ui::Label& l) const;
    platform::ui::Form& form_;
    StationMapLayout layout_;
    StationMapStyle style_;
};

} // namespace shared
