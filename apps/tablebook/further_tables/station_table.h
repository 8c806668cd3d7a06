#pragma once
// What the further tables' windows of up to six stations, shown one at a time, share: the chosen stations,
// the stepping through them with the back and forward menus, the station's label, the grid of the months down
// and the table's columns across, the copy and the close. Each window keeps its heads, values and print.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace tablebook {
class Tablebook;
}

namespace tablebook::further {

// The stations chosen for a table, 1 to count (at most six).
struct ChosenStations {
    int count = 0;
    std::array<int, 7> sel_chiten_no{};
    std::array<std::string, 7> sel_chiten_name;
};

// A window of such a table: its first controls, as each of them places them (the title, the station, the
// grid, the copy menu and its item), and the table it shows.
template <class Table> class StationTableForm : public platform::ui::Form {
  public:
    using Form::Form;

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};

    // Shows the table, loaded anew.
    void open(Table t) {
        t_ = std::move(t);
        if (loaded())
            unload();
        show();
    }
    const Table& table() const { return t_; }

  protected:
    Table t_;
};

// Station `pos` in the label: its number and name.
void show_station(platform::ui::Label& label, const ChosenStations& t, int pos);
// The first station: nothing back, forward where there is more than one.
void first_station(const ChosenStations& t, platform::ui::Menu& back, platform::ui::Menu& forward);
// The position `by` stations on from `pos`, kept within the chosen ones, and the menus' states there.
int step_station(const ChosenStations& t, int pos, int by, platform::ui::Menu& back,
                 platform::ui::Menu& forward);

// The grid's measures: its columns (the month column included), the width units across a wide and a narrow
// screen, the face sizes there, and whether the sizes round halves to even, as the toolkit rounds.
struct StationGrid {
    int cols;
    double wide_units, narrow_units;
    double wide_font, narrow_font;
    bool halves_to_even;
};
// The grid of the months (rows 2 to 14) under two head rows, head(c) the heads of column c.
void make_station_grid(platform::ui::App& app, platform::ui::Grid& g, const StationGrid& sg,
                       const std::function<std::pair<const char*, const char*>(int c)>& head);
// The shown station's values: value(m, c) for month m (1 to 13) and column c.
void put_station_values(platform::ui::App& app, platform::ui::Grid& g, int cols,
                        const std::function<const std::string&(int m, int c)>& value);

// The whole grid to the clipboard, tab-separated, under the title and the station.
void copy_station_table(platform::ui::App& app, platform::ui::Grid& g, const platform::ui::Label& title,
                        const platform::ui::Label& station);
// The window closed from its menu: the start window's choice of it undone and its map put away.
void close_station_table(platform::ui::Form& w, Tablebook& p, platform::ui::OptionButton& option);

} // namespace tablebook::further
