#pragma once
// The area map of the network viewers: the map picture of Japan, the two lines that mark off the corner of
// the southern islands, and one clickable label per area (Label1, indexed by the area code 11..94). The
// controls belong to the window that carries the map; the window calls design() from its own design.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <span>
#include <string>

namespace shared {

// One area's label as the picture's generator placed it for one size of the picture: twips from the
// picture's top-left corner, the dot of the area's office under or beside it, or farther off with a leader
// line to it where the labels crowd.
struct AreaMapLabel {
    int code;
    const char* caption;
    int left, top, width, height;
    int x, y; // the dot
    int font_centipoints;
    bool leader;
};
// The labels placed for the picture shown at width x height twips; empty for a size it was not placed for.
std::span<const AreaMapLabel> area_map_layout(int width, int height);

class AreaMap {
  public:
    // label_array: the name of the label array ("Label1" in most programs); island_labels: whether the
    // southern islands (91..94) get labels.
    explicit AreaMap(platform::ui::Form& form, const std::string& label_array = "Label1",
                     bool island_labels = true);

    platform::ui::Image Image1;
    platform::ui::Line Line1;
    platform::ui::Line Line2;
    platform::ui::ControlArray<platform::ui::Label> Label1;
    // The leader lines of the labels placed off their dots (by area code), shown and hidden with their
    // labels.
    platform::ui::ControlArray<platform::ui::Line> Leader;

    static constexpr int kFirstArea = 11;
    static constexpr int kLastArea = 94;
    static constexpr platform::ui::Color kHighlight = 0x00FF0000;
    static constexpr const char* kPictureFile = "netdaily_map.png";
    static constexpr int kPictureWidth = 7335, kPictureHeight = 7815;

    // Places the picture at (left, top), the lines and the labels: white, transparent, visible.
    void design(int left, int top, const std::string& picture_file = kPictureFile);
    // The same with the picture stretched to width x height; the lines and the labels' centres go with it.
    void design_stretched(int left, int top, int width, int height,
                          const std::string& picture_file = kPictureFile);

    bool has_label(int code) const { return Label1.find(code) != nullptr; }
    // Every label transparent (and hidden too when `hide`).
    void clear_labels(bool hide);
    // Every label transparent and shown.
    void show_labels();
    // Every label transparent, then the one of `code` opaque blue.
    void highlight(int code);
    void show_lines(bool v);
    // One label marked (opaque blue) or not, the others as they are: maps that take several areas at once.
    void mark(int code, bool on);
    bool marked(int code) const;
    // The caption of the label of `code`; empty for a number without a label.
    std::string caption(int code) const;

  private:
    static void draw_leader(platform::ui::Line& leader, int left, int top, const AreaMapLabel& l);

    platform::ui::Form& form_;
    bool island_labels_;
};

} // namespace shared
