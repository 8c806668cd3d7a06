#pragma once
// Form5, the ten ranks of one month (or of the whole year) at every pressure level, from the rank table that
// the first-rank window read.
#include "platform/ui/form.h"

namespace zaviderezu {

class Zaviderezu;

class MonthRankWindow : public platform::ui::Form {
  public:
    MonthRankWindow(platform::ui::App& app, Zaviderezu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void rank_grid_make();
    void rank10_output();
    void rankdata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    Zaviderezu& p_;
};

// The column widths and row height of both table windows on a screen of the given width and height.
struct RankGridFrame {
    double font_size;
    int width, height;
    int col0, col1, value_col, row;
};
RankGridFrame rank_grid_frame(int screen_width, int screen_height);

} // namespace zaviderezu
