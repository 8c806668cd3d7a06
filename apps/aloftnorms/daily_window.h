#pragma once
// Form5, the daily temperature normals of one station: 25 pressure levels down, the 366 days of a leap year
// across, one observation time at a time; print by month. No window of the program opens it.
#include "apps/aloftnorms/sonde_tables.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace aloftnorms {

class Aloftnorms;

class DailyWindow : public platform::ui::Form {
  public:
    DailyWindow(platform::ui::App& app, Aloftnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label lbltokei{*this, "lbltokei"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_jikoku{*this, "mnu_jikoku"};
    platform::ui::Menu mnu_time9{*this, "mnu_time9"};
    platform::ui::Menu mnu_sep{*this, "mnu_sep"};
    platform::ui::Menu mnu_time21{*this, "mnu_time21"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int time_flag = 1;
    DailyTables tables;

    void grid_make();
    void day_data_read();
    void data_output();
    void daydata_print();

    static constexpr int kRows = 26, kCols = kDays + 1;

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void choose_time(int t);
    Aloftnorms& p_;
};

} // namespace aloftnorms
