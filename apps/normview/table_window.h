#pragma once
// Form3, the table of one station's monthly, annual and 3-month normals of every element: the reader's
// tables, the grid, the clicks that open the class-division and seasonal windows, the copy and the two-sheet
// print.
#include "platform/ui/form.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace normview {

class Normview;

inline constexpr int kSlots = 71;   // 0..70
inline constexpr int kPeriods = 26; // 0..25: 1-12 months, 13 the year, 14-25 3-month periods ending Jan..Dec

// What chiten_data_read leaves for the grid, the sub-windows and the print. They outlive the window.
struct StationTables {
    std::array<std::array<std::int32_t, kPeriods>, kSlots> chiten_data{};
    std::array<int, kSlots> chiten_years{}, chiten_first_year{}, chiten_last_year{};
    std::array<std::array<std::string, 6>, 4> season_text; // phenomenon 1 snow, 2 frost, 3 ice; column 1-3
    std::array<std::array<std::string, 6>, 7> yama_text;   // mountain 1..6; column 1 name, 2 date, 3 period
    int yama_count = 0;
};

// Element code to slot (0 when the code has none), whether the slot keeps years, and whether the 3-month
// file fills it.
int slot_of(int element_code);
bool slot_keeps_years(int slot);
bool slot_in_three_month(int slot);

// Reads the station's three files under data_path into the tables. Returns the paths of the files it could
// not open (monthly, 3-month, seasonal order); a missing file leaves its part of the tables cleared.
// `progress` is told (max, message) at each file and (value) after each line.
struct ReadProgress {
    virtual ~ReadProgress() = default;
    virtual void phase(int max, const std::string& message) = 0;
    virtual void line(int count) = 0;
};
std::vector<std::string> read_station_tables(const std::string& data_path, const std::string& station,
                                             StationTables& t, ReadProgress* progress);

// The date text of a seasonal value (month * 100 + day): " 4月 5日".
std::string season_date(std::int32_t v);

// The cell text of a value of a slot in the table window.
std::string value_text(int slot, std::int32_t v, const std::array<std::string, 19>& wind_direction_name);

// The clipboard text of the table: the title line, then every row but the thin ones, the class divisions and
// the seasonal row, tab-separated, without the two spacer columns.
std::string copy_text(const platform::ui::Grid& g, const std::string& title, const std::string& position);

class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print_go{*this, "mnu_print_go"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    StationTables tables;
    int kaikyu_row = 0;

    void chiten_data_read();
    void grid_make();
    void data_output();
    void data_print();
    void kaikyu_output();
    void unload_self() { unload(); }

    static constexpr int kRows = 76, kCols = 31;

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    void MSFlexGrid1_Click();
    void class_display(int row);
    void season_display();
    Normview& p_;
};

} // namespace normview
