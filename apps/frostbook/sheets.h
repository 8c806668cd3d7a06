#pragma once
// The printed sheets of frostbook's tables. Each sheet is one A4 page drawn from the texts of the grid on
// show and its title label, placed in centimetres from the top-left corner of the printable area. The layouts
// know nothing of windows: they read the cells through `Cells`, so the windows hand them their grid and a
// benchmark hands them a table of its own.
#include "shared/print/print_surface.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class Grid;
}

namespace frostbook {

inline constexpr double kTwipsPerCm = 567;
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kPortraitSheet = "「Ａ４タテ」用紙 １枚 印刷されます。印刷を続けますか？";
inline constexpr const char* kLandscapeSheet = "「Ａ４ヨコ」用紙 １枚 印刷されます。印刷を続けますか？";
inline constexpr const char* kPrinted = "プリント出力しました。";
inline constexpr const char* kBreakNote = "＊印は累年統計が切断となっている値";

// The cells of the table on show as a sheet reads them; a cell outside the table reads as an empty text.
struct Cells {
    int rows = 0, cols = 0;
    std::function<std::string(int row, int col)> at;
    std::string operator()(int row, int col) const {
        return row >= 0 && col >= 0 && row < rows && col < cols ? at(row, col) : std::string();
    }
};
// The grid's cells, read by moving its current cell as the user's table does; the last one read stays
// current.
Cells grid_cells(platform::ui::Grid& grid);

// A value right-aligned in n characters. A lone mark with its blank ("× ", "－ ") takes n − 1, because the
// mark is a full-width character, two places of the fixed-pitch font: so every value of a column ends at the
// same place.
std::string mark_field(std::string_view text, int n);

// Column edges in centimetres, e(0) = 0 and then the widths added in turn, in single precision as the sheets
// were laid out: `first` and then `width` up to e(last), or each of `widths` in turn.
std::vector<double> edges_of(float first, float width, int last);
std::vector<double> edges_of(const std::vector<float>& widths);

struct Rule {
    double x1, y1, x2, y2; // centimetres
};

// A page in centimetres on the print surface.
class Sheet {
  public:
    explicit Sheet(const shared::print::PrintSurface& ps) : ps_(ps) {}
    void text(double x, double y, const char* face, double size, std::string_view t) const;
    void rule(const Rule& r) const;
    void rule(double x1, double y1, double x2, double y2) const { rule(Rule{x1, y1, x2, y2}); }

  private:
    const shared::print::PrintSurface& ps_;
};

// The course every print shares: the hourglass, the printer set to not bold, the orientation and A4, the
// question (with `lead` in front of it when the sheet leaves something out), the grid's redraw off while the
// sheet is drawn, then the arrow and the redraw back on, whatever happened, and the closing message:
// kPrinted once the sheet went out, or the notice that nothing could be printed. A No leaves the printer as
// set up and starts no document.
void print_course(platform::ui::App& app, platform::ui::Grid& grid, bool landscape, const std::string& lead,
                  const std::function<void(const Sheet&)>& draw);

// The one-station table: title, break note, three heading lines, one line per cold-season year and the
// earliest/latest line. `broken` prints the note.
void one_station_sheet(const Sheet& s, const Cells& cells, const std::string& title, bool broken);

// The sheets with one column per chosen station or mountain and one line per grid row.
struct ColumnSheet {
    double x0, y0, pitch;
    std::vector<double> e;          // e(0) .. e(10)
    int limit;                      // the columns the sheet has room for
    const char* fixed_title;        // printed in place of the title label's caption, or null
    double title_dy;                // the title's top from y0
    bool note;                      // the break note at (x0, y0 + 0.3)
    double size;                    // every text below the title
    double label_dx;                // the label column's texts from x0
    int head_rows;                  // the grid's heading rows, printed as they stand in Gothic
    double head_dx, body_dx;        // a chosen column's texts from its edge: heading rows, and the rows below
    double label_step, column_step; // added to the text tops of heading rows after the first
    double body_top;                // a body row r stands at body_top + pitch × r
    int body_field;                 // the body's right-aligned field; 0 prints the cells as they stand
    bool record_line;               // the last grid row is a record line: Gothic, 0.2 lower, a rule above it
    int record_field;
    std::vector<double> head_rules; // from y0; the verticals run from the first to the last of them
    double foot;                    // the bottom rule below the last line's text top
};
extern const ColumnSheet kDatesSheet;     // first and last dates, up to eight stations
extern const ColumnSheet kIntervalsSheet; // first-to-last intervals, up to four stations
extern const ColumnSheet kMountainsSheet; // first snow cap, up to seven mountains
// `columns`: the chosen grid columns in grid order; the sheet prints as many as it has room for.
void column_sheet(const Sheet& s, const ColumnSheet& d, const Cells& cells, const std::vector<int>& columns,
                  const std::string& title);

// The sheets with one line per chosen station row of the grid.
struct RowSheet {
    double x0 = 1.5, y0 = 0;
    std::vector<double> e;
    std::vector<int> group_edges; // the edges that bound a phenomenon's group, and both ends
    std::vector<int> grid_cols;   // the grid columns printed, in print-column order
    double title_x = 0;           // from x0
    bool note = false;
    struct Heading {
        int col;
        double x; // from x0
    };
    std::vector<Heading> phenomena; // grid row 0
    std::vector<double> sub_x;      // grid row 1, by print column, from x0
    double value_size = 9;
    bool fields =
        false; // values right-aligned in 11 (lone marks 10); else a lone "×" or "－" gets ten blanks
};
extern const RowSheet kEarliestSheet; // earliest and latest dates since the statistics start
extern const RowSheet kYearSheet;     // one cold-season year
inline constexpr int kRowSheetLimit = 40;
// The sub-headings take their own line under the double rule; the stations start one line lower.
inline constexpr double kSubHeadingTop = 1.4, kFirstStationTop = 1.8, kRowPitch = 0.4;
// The rules of a row sheet that holds k stations, in the order they are drawn (the heading's, then the
// body's).
std::vector<Rule> row_sheet_rules(const RowSheet& d, int k);
// `rows`: the chosen grid rows in grid order; the first 40 print.
void row_sheet(const Sheet& s, const RowSheet& d, const Cells& cells, const std::vector<int>& rows,
               const std::string& title);

// The one-mountain sheet: the year column and as many offices as fit the portrait sheet.
inline constexpr int kMountainSheetColumns = 6;
void mountain_sheet(const Sheet& s, const Cells& cells, const std::string& title);

// The landscape snow-cap sheets: office and mountain pairs in three blocks of 34 lines.
struct BlockSheet {
    double left, top;
    int width;             // columns of a block
    std::vector<double> x; // edges of the three blocks
    double title_x;
    double head_size;
    std::vector<double> head_dx;
    double head_rule; // the rule under the heading
    double body_size, body_top;
    int field_col, field;
};
extern const BlockSheet kCapEarliestSheet;
extern const BlockSheet kCapYearSheet;
inline constexpr int kBlockLines = 34, kBlockSheetPairs = 3 * kBlockLines;
void block_sheet(const Sheet& s, const BlockSheet& d, const Cells& cells, const std::string& title);

} // namespace frostbook
