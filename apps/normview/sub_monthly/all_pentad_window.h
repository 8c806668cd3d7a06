#pragma once
// Form18, the calendar-pentad normals of one element at every station, one row a station, each month's
// pentads across (February with its 26-29 column), with its copy and its print on three month groups.
#include "apps/normview/all_station/all_station.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace normview {

class Normview;

// Month 0..12 by pentad 0..7; (2, 7) February 26-29; (10, 7), (11, 7), (12, 7) years, first and last year.
using HanjunCells = std::array<std::array<std::int32_t, 8>, 13>;
void keep_all_hanjun_lines(const std::vector<std::string>& lines, int yoso_code, KeyedStore<HanjunCells>& store);
// The first pentad column of a month in the grid: 1, 8, then 16 + 7(m - 3).
int hanjun_col(int month);
// The first pentad index of a month on its printed sheet.
int hanjun_print_index(int month);

class AllPentadWindow : public platform::ui::Form {
  public:
    AllPentadWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int last_col = 87;
    int print_row_start = 0, print_row_end = 0;

    void grid_make();
    void all_hanjun_data_read();
    void all_hanjun_print();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void mnu_clip_Click();
    void mnu_print_Click();
    Normview& p_;
};

} // namespace normview
