#pragma once
// Form2, the data window: one station's month (MSFlexGrid1) or one area's stations for one day (MSFlexGrid2).
// It holds the arrays that its readers fill from the station files; the start-up menu and the date dialog
// call the readers and the grid procedures in turn. What the window shows (which grid, which group) is fixed
// when a grid is filled, so that its menus, copy and close act on that table whatever the start-up menu's
// options say by then.
#include "apps/netdaily/selection/readers.h"
#include "apps/netdaily/tables/cell_text.h"
#include "apps/netdaily/tables/grid_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"
#include "shared/windows/progress_window.h"

#include <algorithm>
#include <vector>

namespace netdaily {

class Netdaily;

// What the prints that this version lacks say.
inline constexpr const char* kPrintNotReady = "この表の印刷は、この版ではできません。";

class DataWindow : public platform::ui::Form {
  public:
    DataWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Label lbltitle2{*this, "lbltitle2"};
    platform::ui::Label lbltitle1{*this, "lbltitle1"};
    platform::ui::Label lblnokori{*this, "lblnokori"};
    platform::ui::Label lblchuui{*this, "lblchuui"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Grid MSFlexGrid2{*this, "MSFlexGrid2"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};
    platform::ui::Menu mnu_hi_sentaku{*this, "mnu_hi_sentaku"};
    platform::ui::Menu mnu_chitendown{*this, "mnu_chitendown"};
    platform::ui::Menu mnu_chitenup{*this, "mnu_chitenup"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_file_out{*this, "mnu_file_out"};
    platform::ui::Menu mnu_dummycopy{*this, "mnu_dummycopy"};
    platform::ui::Menu mnu_clip_out{*this, "mnu_clip_out"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_print1{*this, "mnu_print1"};
    platform::ui::Menu mnu_dummy10{*this, "mnu_dummy10"};
    platform::ui::Menu mnu_print2{*this, "mnu_print2"};
    platform::ui::Menu mnu_print3{*this, "mnu_print3"};
    platform::ui::Menu mnu_dummy11{*this, "mnu_dummy11"};
    platform::ui::Menu mnu_print4{*this, "mnu_print4"};
    platform::ui::Menu mnu_yososelect{*this, "mnu_yososelect"};
    platform::ui::Menu mnu_yoso1{*this, "mnu_yoso1"};
    platform::ui::Menu mnu_dummy1{*this, "mnu_dummy1"};
    platform::ui::Menu mnu_yoso2{*this, "mnu_yoso2"};
    platform::ui::Menu mnu_dummy2{*this, "mnu_dummy2"};
    platform::ui::Menu mnu_yoso3{*this, "mnu_yoso3"};
    platform::ui::Menu mnu_dummy3{*this, "mnu_dummy3"};
    platform::ui::Menu mnu_yoso4{*this, "mnu_yoso4"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    HourTable hour_table;
    DayTable day_table;
    JuntsukiTable juntsuki_table{};
    ReadReport last_read; // what the last reader met

    // The readers, for the one-station form (the station at chiten_pos) or the area form (sel_day).
    void hour_data_read(bool area_form);
    void day_data_read(bool area_form);
    void juntsuki_data_read(bool area_form);
    // The station-month grid (layout, then fill) and the area-day grid.
    void chiten_grid_make();
    void chiten_grid_output();
    void fuken_grid_make();
    void fuken_grid_output();

    // The chosen days of the shown four-element month on the day sheets (after the day window's checks); false
    // when the user declined.
    bool print_chosen_days(const std::vector<int>& days);

    // The area day's stations (grid positions, in grid order) on their sheets; `chosen` for Form12's print.
    // False when nothing was printed because the user declined or there was nothing to print.
    bool area_print(const std::vector<int>& stations, bool chosen);
    // The area day on the all-days print's own sheets (from "②全日数印刷" on an area-day grid).
    void area_all_days_sheets(const shared::print::PrintSurface& out, shared::ProgressWindow& progress);

    // What the window shows, as fixed by the last fill.
    bool shows_area() const { return shown_area_; }
    int shown_group() const { return shown_group_; }
    const platform::ui::Grid& shown_grid() const { return shown_area_ ? MSFlexGrid2 : MSFlexGrid1; }
    // The station blocks of the area-day grid, counted from the grid itself (the element-table window writes
    // the same selection state while it is open).
    int area_blocks() const {
        return shown_area_ ? std::max(0, (MSFlexGrid2.rows() - 1) / (value_rows(shown_group_) + 1)) : 0;
    }

  protected:
    void design() override;
    void on_load() override;
    void on_resize() override;
    void on_unload(bool& cancel) override;

  private:
    void station_step(int delta);
    void element_menu(int group);
    void mnu_clip_out_Click();
    void mnu_file_out_Click();
    void mnu_print1_Click();
    void mnu_print2_Click();
    void close_steps();
    std::string title_line(std::string_view separator) const;
    bool block_of(int s) const; // whether station s of the area list belongs to the shown group

    Netdaily& p_;
    bool shown_area_ = false;
    int shown_group_ = 0;
    MadeGridSize made1_, made2_; // MSFlexGrid1, MSFlexGrid2
};

// The sheets of an area-day print of `stations` stations of a group; the title of the chosen stations (the
// area's caption without its station count).
int area_sheet_count(int group, int stations, bool chosen);
std::string chosen_stations_title(const std::string& caption);

// The kind of an area list entry as the area-day grid filters by it.
bool passes_group(const std::string& entry, int yoso_code);

} // namespace netdaily
