#pragma once
// Form14, one element's monthly, 3-month and annual normals at every station of the area that observes it.
#include "apps/netnorms/area_tables/area_monthly.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>

namespace netnorms {

class Netnorms;

class AreaMonthlyWindow : public platform::ui::Form {
  public:
    AreaMonthlyWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_yoso{*this, "mnu_yoso"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    std::array<AreaRow, 81> table{}; // stations 1..80
    int last_col = 29;

    void grid_make();
    void data_read();
    void data_output();
    void fuken_tuki_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    Netnorms& p_;
};

// What the area windows' return leaves on the menu: no start button, no element lists.
void area_table_closed(Netnorms& p);

} // namespace netnorms
