/*
 * Common steps of the windows that show one chosen station at a time. Positions run from 1 to
 * `count`, and the calling window keeps the current one, passing it in and storing what
 * `step_station` returns. `make_station_grid` has to come before `put_station_values`, since it
 * clears the grid and lays out the rows the values go into.
 */
#include "apps/tablebook/further_tables/station_table.h"

#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/program.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>
#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

void show_station(ui::Label& label, const ChosenStations& t, int pos) {
    // Keeps the index inside the seven slots; slot 0 is not a chosen station.
    auto k = static_cast<std::size_t>(std::clamp(pos, 0, 6));
    label.caption(std::to_string(t.sel_chiten_no[k]) + t.sel_chiten_name[k]);
}

void first_station(const ChosenStations& t, ui::Menu& back, ui::Menu& forward) {
    back.enabled(false);
    forward.enabled(t.count > 1);
}

int step_station(const ChosenStations& t, int pos, int by, ui::Menu& back, ui::Menu& forward) {
    // The inner maximum keeps the clamp's upper bound from falling below 1 when no station is
    // chosen. With three stations, a step of 1 from position 3 stays at 3 and disables the forward
    // menu.
    pos = std::clamp(pos + by, 1, std::max(1, t.count));
    back.enabled(pos > 1);
    forward.enabled(pos < t.count);
    return pos;
}

void make_station_grid(ui::App& app, ui::Grid& g, const StationGrid& sg,
                       const std::function<std::pair<const char*, const char*>(int c)>& head) {
    // The two modes differ at halves only: 2.5 becomes 2 with `halves_to_even` and 3 without.
    auto round = [&sg](double v) {
        return static_cast<int>(sg.halves_to_even ? std::nearbyint(v) : std::lround(v));
    };
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.clear();
    // Two head rows and thirteen rows for the months and the year.
    g.rows(15).cols(sg.cols).fixed_rows(2).fixed_cols(1);
    GridScale s = grid_scale(app.screen_width());
    g.font_size(s.wide ? sg.wide_font : sg.narrow_font);
    double width = app.screen_width() - 600 * s.k, height = app.screen_height() - 3000 * s.k;
    g.width(std::max(0, round(width))).height(std::max(0, round(height)));
    // The units are taken from the unrounded sizes, so the rounding of the grid itself does not
    // carry over into columns and rows.
    double u = width / (s.wide ? sg.wide_units : sg.narrow_units), v = height / (s.wide ? 20.0 : 12.0);
    for (int c = 0; c < sg.cols; ++c)
        g.col_width(c, round(s.k * u));
    for (int r = 0; r < 15; ++r)
        g.row_height(r, round(s.k * v));
    for (int c = 1; c < sg.cols; ++c) {
        auto [first, second] = head(c);
        g.text_matrix(0, c, first);
        g.text_matrix(1, c, second);
        g.row(0).col(c).cell_alignment(ui::grid_align::LeftCenter);
        g.row(1).col(c).cell_alignment(ui::grid_align::LeftCenter);
    }
    month_row_labels(g, ui::grid_align::CenterCenter);
    g.redraw(true);
    app.mouse_pointer(ui::pointer::Arrow);
}

void put_station_values(ui::App& app, ui::Grid& g, int cols,
                        const std::function<const std::string&(int m, int c)>& value) {
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    for (int m = 1; m <= 13; ++m)
        for (int c = 1; c < cols; ++c) {
            // The two head rows shift the months down: month 1 goes to grid row 2 and row 13 of
            // the data to grid row 14.
            g.text_matrix(m + 1, c, value(m, c));
            g.row(m + 1).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
    g.redraw(true);
    app.mouse_pointer(ui::pointer::Arrow);
}

void copy_station_table(ui::App& app, ui::Grid& g, const ui::Label& title, const ui::Label& station) {
    shared::GridCopyOptions o{.separator = "\t"};
    // Title and station are joined by the same tab that separates the cells, so they land in two
    // cells when pasted into a sheet.
    shared::grid_copy(app, g, title.caption() + "\t" + station.caption(), o);
}

// `option` is the start window's button for the table being closed, so each window must pass its
// own. Unloading comes last, after the start window has been updated.
void close_station_table(ui::Form& w, Tablebook& p, ui::OptionButton& option) {
    w.app().mouse_pointer(ui::pointer::Hourglass);
    w.app().mouse_pointer(ui::pointer::Arrow);
    p.frmedit.table_closed(option);
    p.frmedit.map_off();
    w.unload();
}

} // namespace tablebook::further
