#pragma once
// Form5, the frost, snow and ice tables read from fsi.txt: its load runs the reader and the table builder of
// the display kind; its menus copy the table, print it and close the window.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include "apps/frostbook/fsi_file.h"

#include <string>

namespace frostbook {

class Frostbook;
struct State;

// The table windows' screen rule: wide screens (more than 14000 twips) take the full unit, others three
// quarters; the separator columns keep a small positive width where the rule leaves none.
struct ScreenRule {
    double f = 1;
    int font = 12;
    bool wide = true;
};
ScreenRule screen_rule(int screen_width_twips);
// A separator column's width by the rule's f × u − fixed: at least a small positive width.
int separator_width(double width);
// A station's column or row name: the first ten characters of the index name without full-width blanks.
std::string clean_name(const std::string& name);
// A cell of the earliest and latest dates table: a 13-character block (RecordDate and start year).
std::string kyoku_cell(const std::string& block);

// The text of a year cell: v the coded value, s the one-station column; `all_flags` for a days column says
// whether all six date flags of the year are set, `flag` for a date column whether its own flag is.
// The texts of remarks 1 and 6 and of a cell without a value differ by table.
struct CellMarks {
    const char* cross = "× ";
    const char* dash = "－ ";
    const char* none = "";
};
std::string day_cell(int v, bool date_column, bool marked, const CellMarks& marks = {});
// The text of an earliest or latest date (RecordDate) in the last row.
std::string record_date_cell(const std::string& record_date, const CellMarks& marks = {});
// A date of a year-month-day text: the year as it stands, month and day with a blank before one digit.
std::string date_text(const std::string& ymd);
// The tables' copy: tab-separated, the title line first.
void copy_table(platform::ui::App& app, platform::ui::Grid& grid, const std::string& title);
// The name of a station code in the index (ascending codes), empty when the index lacks it.
std::string index_name(const State& st, int code);
// A cell of the interval table (items 7 to 9): first day, last day, a full-width blank and the days.
std::string interval_cell(int first, int last, int days, bool first_flag, bool last_flag, bool& marked);

class DataWindow : public platform::ui::Form {
  public:
    DataWindow(platform::ui::App& app, Frostbook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};

    void fsi_chiten_read();
    void fsi_chitenoutput();
    void fsi_kyoku_read();
    void fsi_kyokuoutput();
    void fsi_all_read1();
    void fsi_all_read2();
    void fsi_alloutput1();
    void fsi_alloutput2();
    void fsi_nen_read();
    void fsi_nenoutput();
    void fsi_chiten_print();

    FsiArrays arrays;

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_print_Click();
    void mnu_end_Click();
    // The grid as large as the screen less the window's margins; u and h its width and height divided by the
    // counts of the screen's kind.
    ScreenRule size_grid(double cols_wide, double cols_narrow, double rows_wide, double rows_narrow, double& u,
                         double& h);
    void shape_grid(int rows, int cols, int fixed_rows);
    // The slots' codes and names after an all-station read.
    void keep_columns(const std::vector<int>& codes);
    std::string row_name(int j) const;
    // A read's failure or lines left out, said once.
    void tell(const ReadResult& r, const std::string& limit);
    // The name of a station code: the index's, else the bare code.
    std::string station_name(int code) const;

    Frostbook& p_;
};

} // namespace frostbook
