#pragma once
// Form2, the data window: one station's month or one area's stations for one day. It holds the arrays that
// its readers fill from the station files; the start-up menu and the date dialog call the readers and the
// grid procedures in turn.
#include "apps/netdaily/selection/readers.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace netdaily {

class Netdaily;

class DataWindow : public platform::ui::Form {
  public:
    DataWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Label lbltitle1{*this, "lbltitle1"};
    platform::ui::Label lbltitle2{*this, "lbltitle2"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_file{*this, "mnu_file"};
    platform::ui::Menu mnu_date{*this, "mnu_date"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    HourTable hour_table;
    DayTable day_table;
    JuntsukiTable juntsuki_table{};
    ReadReport last_read; // what the last reader met

    // The readers; the display form is the start-up menu's at the moment they run.
    void hour_data_read();
    void day_data_read();
    void juntsuki_data_read();
    // The grids: station-month (one-station form) and area-day (area form).
    void chiten_grid_output();
    void fuken_grid_make();
    void fuken_grid_output();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    bool area_form() const;
    Netdaily& p_;
};

} // namespace netdaily
