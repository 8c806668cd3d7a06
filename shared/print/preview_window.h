#pragma once
// The preview window: a blank white window that takes the same drawing calls as the printer and keeps what
// was drawn until it is closed. Programs name it and size its user scale; a preview drawn while it is open
// draws over the last one, and after "閉じる（戻る）" the next one starts on a blank window.
#include "platform/ui/form.h"

#include <string>

namespace shared::print {

struct PreviewDesign {
    std::string form_name = "Form13";
    std::string caption = "プレビュー";
    std::string close_caption = "閉じる（戻る）";
    // Off where the program's own menus end the preview (a child window with a page menu and an end item).
    bool close_item = true;
    // The user scale a fresh window starts with (left, top, width, height).
    double scale_left = 1000, scale_top = 0, scale_width = 14500, scale_height = 12000;
};

class PreviewWindow : public platform::ui::Form {
  public:
    PreviewWindow(platform::ui::App& app, PreviewDesign design = {});

    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // Shows the window modeless above the program's other windows (a closed one loads afresh, blank, with
    // the design's scale), then gives the scale the width and height of the caller's sheet; left and top
    // stay.
    void open(double scale_width, double scale_height);

    const PreviewDesign& preview_design() const { return d_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    PreviewDesign d_;
};

} // namespace shared::print
