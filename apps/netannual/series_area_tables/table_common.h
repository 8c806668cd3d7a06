#pragma once
// What the series and area tables do alike: the item choice with its date question, the tab copy without
// the rows left blank, and the frame of their ruled A4 landscape sheets.
#include "apps/netannual/records.h"
#include "apps/netannual/season.h"
#include "apps/netannual/station_files.h"
#include "platform/ui/app.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace netannual {

struct State;

// A whole number of twips, a half to the even neighbour.
int twips(double v);
// A cell's text with its alignment.
void put_cell(platform::ui::Grid& g, int r, int c, const std::string& text, int align);

// The grid of a table of rows x cols with one fixed row and column, sized to the screen: a screen wider than
// 14000 twips gives 11 points, a column unit of a fourteenth of the width, a row unit of a thirtieth of the
// height and the factor 1; a smaller one 10 points, a ninth, a twentieth and 0.8. Every cell cleared, the
// redraw left off.
struct TableScale {
    bool wide;
    double unit, factor;
};
TableScale size_table(platform::ui::App& app, platform::ui::Grid& g, int rows, int cols);
// What the value columns of a network item add to the unit: the dated items with their dates, item 11 with
// its direction and date.
double dated_extra(int yoso_code, bool dates);
// The heads of row 0 after the first: the months and the year ("全年", or "寒候年" for the depth meters), or
// the cold season's months and "全年".
void month_heads(platform::ui::Grid& g, int data_kind);
// The column widths: for kind 0 the first column the unit and `first_extra`, the value columns as
// dated_extra gives them; for the other kinds the first the unit and `first_other`, the last 500 more and
// the rest 300 more; all times the factor.
void column_widths(platform::ui::Grid& g, const TableScale& sc, int data_kind, int cols, double first_extra,
                   double first_other, int yoso_code, bool dates);
// Cells 1..13 of a row from a monthly/annual table, right-set.
void put_series_cells(platform::ui::Grid& g, int row, int data_kind, const MonthlyAnnualTable& t,
                      int yoso_code, bool dates);

// A station's monthly/annual table of a year; the empty table for a file missing or unreadable.
MonthlyAnnualTable read_monthly_annual(const std::string& path, UnreadFiles& unread);
// A group's entries of types 1..3 put into [type][column 1..9] by `number`; an entry absent or of another
// type leaves its row as it was.
void take_season_group(const SeasonGroup& g, std::array<std::array<long, 10>, 4>& into,
                       long (*number)(std::string_view));

// The item line chosen: yoso_code, yoso_name and the label; the date question for an item with dates.
void choose_item(platform::ui::App& app, State& st, platform::ui::Label& lblyoso, const std::string& line, int data_kind);
// choose_item with the line the combo shows; false when it shows none.
bool choose_listed_item(platform::ui::App& app, State& st, platform::ui::ComboBox& cboyoso,
                        platform::ui::Label& lblyoso, int data_kind);
// The tab copy with the title line; rows whose first two cells are single blanks are left out.
void copy_table(platform::ui::App& app, platform::ui::Grid& grid, const std::string& title);

// The text right-set in n characters; a longer one keeps its first n.
std::string fit_first(const std::string& text, std::size_t n);

// A ruled sheet run: the printer set to A4 landscape, the question, Form5 up and the grid's redraw off while
// `draw` runs; then the job ended, Form5 down, the redraw on and the end told. False when nothing went out.
bool landscape_run(platform::ui::App& app, platform::ui::Grid& grid,
                   const std::function<void(const shared::print::PrintSurface&)>& draw);

} // namespace netannual
