#pragma once
// Form18, one element's calendar-pentad normals at every station of the area that observes it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace netnorms {

class Netnorms;

// The grid column of a month's pentad (February has seven), and the gap after each month.
int area_pentad_col(int month, int pentad);

class AreaPentadWindow : public platform::ui::Form {
  public:
    AreaPentadWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_print_go{*this, "mnu_print_go"};
    platform::ui::Menu mnu_yoso{*this, "mnu_yoso"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void grid_make();
    void all_hanjun_data_read();
    void fuken_hanjun_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    Netnorms& p_;
};

} // namespace netnorms
