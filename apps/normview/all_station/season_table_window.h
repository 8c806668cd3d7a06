#pragma once
// Form5, the seasonal phenomena of every station: the first and last dates of snow, frost and ice, or the
// first snow cap of up to six mountains seen from each station, with the copy and the two prints.
#include "apps/normview/all_station/all_station.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <string>
#include <vector>

namespace normview {

class Normview;

// Display texts by station key, group (1-3 snow, frost, ice; or mountains 1-6) and item (1-3).
using SeasonCells = std::array<std::array<std::string, 4>, 7>;

// The period text of the all-station tables: "1971-2000(30)".
std::string season_period(const shared::normals::NormalsRecord& r);
// A mountain's name and katakana name without their blanks: "富士山(フジサン)".
std::string mountain_text(const shared::normals::NormalsRecord& r);
// A mountain cell cut for the print: the characters before the first "(" among the first ten.
std::string mountain_print_name(const std::string& cell);

// Reads one station's seasonal file into the store: the first and last dates (mountains false) or the
// first snow caps (true). False when the file could not be read.
bool read_season_file(const std::string& path, bool mountains, KeyedStore<SeasonCells>& store,
                      MissingStations& missing);
// The same over decoded lines.
void keep_season_lines(const std::vector<std::string>& lines, bool mountains, KeyedStore<SeasonCells>& store);

class SeasonTableWindow : public platform::ui::Form {
  public:
    SeasonTableWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int hyo_type = 0;
    int sel_row_start = 0, sel_row_end = 0;

    void grid_make();
    void grid_make_yama();
    void season_data_read();
    void yama_data_read();
    void all_season_print();
    void all_yama_print();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    GridScale size_grid(int fixed_rows, int cols);
    void read_all(bool mountains, int bar_max, const char* message);
    void mnu_clip_Click();
    void mnu_print_Click();
    Normview& p_;
    KeyedStore<SeasonCells> kisetsu_data;
};

} // namespace normview
