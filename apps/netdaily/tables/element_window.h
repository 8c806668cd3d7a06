#pragma once
// Form6, the element-table window: one element's daily, 10-day and monthly values for every chosen station
// of an area, or the monthly summary. Its load reads the stations one after another into its tables.
#include "apps/netdaily/selection/normals_reader.h"
#include "apps/netdaily/selection/readers.h"
#include "apps/netdaily/selection/statistics.h"
#include "apps/netdaily/tables/cell_text.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace netdaily {

class Netdaily;

class ElementWindow : public platform::ui::Form {
  public:
    ElementWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Grid MSFlexGrid3{*this, "MSFlexGrid3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::Label lbltitle1{*this, "lbltitle1"};
    platform::ui::Label lbltitle2{*this, "lbltitle2"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_file{*this, "mnu_file"};
    platform::ui::Menu mnu_dummy{*this, "mnu_dummy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_yososelect{*this, "mnu_yososelect"};
    platform::ui::Menu mnu_prec{*this, "mnu_prec"};
    platform::ui::Menu mnu_dummy1{*this, "mnu_dummy1"};
    platform::ui::Menu mnu_wind{*this, "mnu_wind"};
    platform::ui::Menu mnu_dummy2{*this, "mnu_dummy2"};
    platform::ui::Menu mnu_temp{*this, "mnu_temp"};
    platform::ui::Menu mnu_dummy3{*this, "mnu_dummy3"};
    platform::ui::Menu mnu_sunshine{*this, "mnu_sunshine"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    ElementDayTable element_day_table;
    JuntsukiTable element_juntsuki_table{};
    int read_pos = 0;
    int chiten_block = 0;
    int stations_read = 0; // stations whose daily file was accepted in the last load
    ReadReport last_read;
    HourDirectionTable hour_direction_table{};
    NormalsTable normals_table = empty_normals_table();

    // The element table: its layout for print_chiten_count stations, and the block of the station at read_pos.
    void grid_make();
    void yoso_data_output();
    // The monthly summaries: the layout, then the column of the station at read_pos.
    void syukei_grid_make();
    void syukei_grid_output();
    void snowsyukei_grid_make();
    void snowsyukei_grid_output();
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

    // The table on show, as fixed by the load.
    int shown_kind() const { return shown_kind_; }
    int shown_code() const { return shown_code_; }

  protected:
    void design() override;
    void on_load() override;
    void on_resize() override;
    void on_unload(bool& cancel) override;

  private:
    void element_menu(int code);
    void mnu_clip_Click();

    Netdaily& p_;
    bool reloading_ = false; // an element change unloads the window without the close steps
    int shown_kind_ = 0;     // the display kind of the table on show, as fixed by the load
    int shown_code_ = 0;     // and its element
    MadeGridSize made1_, made3_; // MSFlexGrid1, MSFlexGrid3
};

} // namespace netdaily
