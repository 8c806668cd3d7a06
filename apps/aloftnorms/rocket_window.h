#pragma once
// Form6, the rocket normals of station 47513: one division at a time (65 km down to 20 km, or 0.1 hPa to
// 50 hPa) across 13 blocks of seven elements; copy, division switch and print.
#include "apps/aloftnorms/rocket_tables.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace aloftnorms {

class Aloftnorms;

class RocketWindow : public platform::ui::Form {
  public:
    RocketWindow(platform::ui::App& app, Aloftnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_kubun{*this, "mnu_kubun"};
    platform::ui::Menu mnu_kodo{*this, "mnu_kodo"};
    platform::ui::Menu mnu_dummy{*this, "mnu_dummy"};
    platform::ui::Menu mnu_press{*this, "mnu_press"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int kubun_flag = 1;
    int level_count = kHeightLevels;
    RocketTables tables;

    void rocket_grid_make();
    void rocket_data_read();
    void rocket_data_output();
    void rocket_print();

    static constexpr int kCols = 105;

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void choose_division(int division);
    void mnu_clip_Click();
    void mnu_print_Click();
    Aloftnorms& p_;
};

} // namespace aloftnorms
