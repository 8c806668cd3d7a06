#pragma once
// Form14, the monthly, annual and 3-month normals of one element at every station of the index, one row a
// station, with its copy and its print on landscape sheets of 40 stations.
#include "apps/normview/all_station/all_station.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/formats/wind_direction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace normview {

class Normview;

// Whether an element has 3-month normals.
bool has_three_month(int yoso_code);
// The cell text of a value of the element.
std::string all_monthly_text(int yoso_code, std::int32_t v, const shared::WindDirectionNames& names);

// The slots of a station: 1-12 months, 13 the year, 14-25 the 3-month periods, 26 years of data, 27 and
// 28 the first and last year.
using MonthlySlots = std::array<std::int32_t, 29>;

// Reads one station's file of `kind` into the store: the element's cells go to the slots from `first_slot`
// on, the years (when asked) to 26-28. Lines of the kind with a larger element end the reading. False when
// the file could not be read.
bool read_all_monthly_file(const std::string& path, const char* kind, int yoso_code, int cells,
                           int first_slot, bool years, KeyedStore<MonthlySlots>& store,
                           MissingStations& missing);
// The same over decoded lines.
void keep_all_monthly_lines(const std::vector<std::string>& lines, const char* kind, int yoso_code, int cells,
                            int first_slot, bool years, KeyedStore<MonthlySlots>& store);

class AllMonthlyWindow : public platform::ui::Form {
  public:
    AllMonthlyWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int three_month_flag = 0;
    int col_count = 0;
    int sel_row_start = 0, sel_row_end = 0;

    void grid_make();
    void data_read();
    void all_tuki_print();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void mnu_clip_Click();
    void mnu_print_Click();
    void mnu_close_Click();
    Normview& p_;
};

} // namespace normview
