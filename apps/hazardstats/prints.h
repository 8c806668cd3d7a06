#pragma once
// The three prints of hazardstats, drawn in millimetres on A4 landscape sheets from the texts of the grid as
// shown: the summary table (up to 14 areas a sheet, five sheets for the nation), and the year-by-item and
// area-by-year tables, which share one page model with their own sheet plans, titles, headings and notes.
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include <string>
#include <utility>
#include <vector>

namespace hazardstats {

// The ruling and text places of the summary print of a kind.
struct SummaryLayout {
    double L, T, H, N;
    int lines; // ruled horizontal lines; the bands are one fewer
    double s;  // line shift
    int field; // characters of a value field
    double offset;
    std::vector<int> thin; // solid lines of width 1
};
const SummaryLayout& summary_layout(int kind);

// The grid columns of each sheet: the nation's five sheets of 14 (the last from 57 to the grid's last
// column), else one sheet of every column after the captions.
std::vector<std::pair<int, int>> summary_sheets(bool nation, int grid_cols);

// Draws the summary table's sheets; `title` is the printed title (heading and year part).
void draw_summary(const shared::print::PrintSurface& pr, const platform::ui::Grid& grid, int kind,
                  const std::string& title, bool nation);

// The rule of a detail table's rule number j (1 .. years + 3): thick at 1, 2, Y + 2 and Y + 3; thin after
// every fifth year up to the thirtieth; dotted otherwise.
enum class Rule { thick, medium, thin, dotted };
Rule detail_rule(int j, int years);

// The plan of a detail print.
struct DetailPlan {
    bool year_by_item = true;
    std::vector<std::pair<int, int>> sheets; // grid columns of each sheet
    std::string title;
    double title_y = 9;
    double K = 5.5; // row pitch
    double B = 19;  // base line of the table's texts
    int field = 9;
    bool kind3 = false;
    std::string footnote;
    std::vector<int> footnote_sheets; // 1-based; empty: none
    std::string marker_prefix;        // "（3-"; empty: no marker
};

// The plan of the year-by-item print of a kind over `years` years (grid of its window).
DetailPlan year_item_plan(int kind, int years, int grid_cols, const std::string& title);
// The plan of the area-by-year print.
DetailPlan area_year_plan(int kind, int years, bool nation, int grid_cols, const std::string& title,
                          const std::string& footnote);

// The y of rule j and of body line i (1 .. years + 1) under a plan.
double detail_rule_y(const DetailPlan& p, int j);
double detail_line_y(const DetailPlan& p, int i);
// A column's heading in the two lines of five characters that the column holds: after its fifth character,
// or where the line breaker parts it where a line may not begin there; what the two lines cannot hold is
// left out.
std::pair<std::string, std::string> heading_lines(const std::string& heading);

void draw_detail(const shared::print::PrintSurface& pr, const platform::ui::Grid& grid, const DetailPlan& plan);

// The printer set-up of every print: A4, the gothic face, millimetres, landscape.
void printer_setup(const shared::print::PrintSurface& pr);

} // namespace hazardstats
