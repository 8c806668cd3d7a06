#pragma once
// Form6, the element-table window: one element's daily, 10-day and monthly values for every chosen station
// of an area, or the monthly summary. Its load reads the stations one after another into its tables.
#include "apps/netdaily/selection/normals_reader.h"
#include "apps/netdaily/selection/readers.h"
#include "apps/netdaily/selection/statistics.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace netdaily {

class Netdaily;

class ElementWindow : public platform::ui::Form {
  public:
    ElementWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Label lbltitle1{*this, "lbltitle1"};
    platform::ui::Label lbltitle2{*this, "lbltitle2"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_file{*this, "mnu_file"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    ElementDayTable element_day_table;
    JuntsukiTable element_juntsuki_table{};
    int read_pos = 0;
    int chiten_block = 0;
    int stations_read = 0; // stations whose daily file was accepted in the last load
    ReadReport last_read;
    HourDirectionTable hour_direction_table{};
    NormalsTable normals_table = empty_normals_table();

    // The readers of the station at read_pos.
    void fuken_day_read();
    void juntsuki_data_read();
    // The statistics of the station just read, into the program's result bank.
    void prec_tokei();
    void wind_tokei();
    void temp_tokei();
    void saita_hukou();
    void sun_tokei();
    // The normals of the chosen area and month (temperatures, sunshine, precipitation; or snow depth).
    void kijunchi_read();
    void snow_kijunchi_read();
    // Snow of station `syori_bango` in the given year and month; its window from ObsTerm.csv beside the
    // program.
    void snow_tokei(long syori_bango, int syori_nen, int syori_tuki);

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    Netdaily& p_;
};

} // namespace netdaily
