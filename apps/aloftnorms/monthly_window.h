#pragma once
// Form4, the monthly and annual radiosonde normals of one station: 25 pressure levels down, 13 months of
// eight elements across, one observation time at a time; copy and print.
#include "apps/aloftnorms/sonde_tables.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include <string>

namespace aloftnorms {

class Aloftnorms;

// The grid's metrics by the window's width: wide windows (over 14000 twips) take factor 1 and 10.5 points.
struct GridMetrics {
    double factor, width_unit, height_unit, font_size;
};
GridMetrics grid_metrics(int window_width, int grid_width, int grid_height, double wide_cols,
                         double wide_rows, double narrow_cols, double narrow_rows);

// The column of element e (1..8) of month m (1..13); every ninth column is a spacer.
constexpr int monthly_column(int m, int e) {
    return 9 * (m - 1) + e;
}

class MonthlyWindow : public platform::ui::Form {
  public:
    MonthlyWindow(platform::ui::App& app, Aloftnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_time{*this, "mnu_time"};
    platform::ui::Menu mnu_time9{*this, "mnu_time9"};
    platform::ui::Menu mnu_sep{*this, "mnu_sep"};
    platform::ui::Menu mnu_time21{*this, "mnu_time21"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int time_flag = 1;
    MonthlyTables tables;
    std::string shown_station; // the station whose file the window read

    void zidu_data_read();
    void grid_make();
    void data_output();
    void tukidata_print();

    static constexpr int kRows = 30, kCols = 118;

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void mnu_clip_Click();
    void choose_time(int t);
    Aloftnorms& p_;
};

} // namespace aloftnorms
