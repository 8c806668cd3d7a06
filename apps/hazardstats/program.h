#pragma once
// hazardstats, the counts and damage sums of the event records: the choice of years, item kind and areas on
// the menu, the counting of the search table's entries or the summing of the records' damage figures, and the
// summary table by item and area with its copy, zero styles and months. The program object holds the module
// state through which the windows pass the user's choice, and owns the windows.
#include "apps/hazardstats/code_table.h"
#include "apps/hazardstats/tally.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"
#include "shared/windows/area_map.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace hazardstats {

inline constexpr const char* kTitle = "気象災害の件数・被害の集計";
inline constexpr const char* kSettingsFile = "saigai_zurude.txt";
inline constexpr const char* kCommentaryFile = "saigai_zivirur.txt";
inline constexpr int kMaxChosenAreas = 14;

// The module-level variables of the program.
struct State {
    std::string data_path;
    std::array<std::int16_t, kLastYear + 1> year_present{};
    int table_entry_count = 0;
    std::array<std::int16_t, kLastArea + 1> area_present{}, area_station_no{}, area_folder_no{};
    std::array<std::string, kLastArea + 1> area_name{};
    int hazard_kind = 1;
    int nation_mode = 1;
    int sel_start_year = 0, sel_end_year = 0;
    std::array<std::int16_t, kLastArea + 1> area_selected{};
    int sel_area_count = 0;
    std::array<int, 64> sel_area_list{};
    // Allocated once: 84 areas x 80 years x 13 months x 100 codes.
    std::unique_ptr<HazardCounts> hazard_counts = std::make_unique<HazardCounts>();
    std::array<std::string, kCodes> item_name{}, item_unit{};
    std::array<std::int16_t, kCodes> item_used{};
    int sel_month = 13;
    int zero_style = 0;
    int click_area = 0, click_item = 0;
    // Sums in 64 bits: a damage total over many years and areas can pass what one cell holds.
    std::array<std::array<std::int64_t, kCodes>, kLastArea + 1> area_sums{};
    std::array<std::int64_t, kCodes> nation_sums{};
    // The detail tables' sums, by item code and year - 1900 (both 0..200), and their totals.
    std::array<std::array<std::int64_t, 201>, 201> year_sums{};
    std::array<std::int64_t, 201> column_totals{};

    // The data root with its final "\".
    std::string root() const;
};

class Hazardstats;

// FrmEdit, the menu "設定・選択メニュー".
class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Hazardstats& p);
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lbldrive{*this, "lbldrive"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::Label lblstartyear{*this, "lblstartyear"};
    platform::ui::ListBox lststartyear{*this, "lststartyear"};
    platform::ui::Label lblendyear{*this, "lblendyear"};
    platform::ui::ListBox lstendyear{*this, "lstendyear"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::OptionButton Option5{*this, "Option5"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdclear{*this, "cmdclear"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::ProgressBar prgbar2{*this, "prgbar2"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    shared::AreaMap map{*this, "Label1", true};

    void data_kenshaku();
    // The path label at the size of its length.
    void show_path(const std::string& path);

  protected:
    void design() override;
    void on_load() override;

  private:
    void lststartyear_Click();
    void lstendyear_Click();
    void Option1_Click(int kind);
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Label1_Click(int code);
    void cmdclear_Click();
    void cmdstart_Click();
    // Rebuilds the map choice from the marked labels; the number of marked areas.
    int choice_from_marks();
    void message(const std::string& text, platform::ui::Color color, double size = 12);
    // Each sets the run's one warning of the records it passed over (empty when none).
    // count_run returns the message of a table it could not read (empty when it ran).
    std::string count_run(std::string& warning);
    void damage_run(std::string& warning);
    Hazardstats& p_;
};

// Form2, the summary table by item and area.
class SummaryWindow : public platform::ui::Form {
  public:
    SummaryWindow(platform::ui::App& app, Hazardstats& p);
    platform::ui::Label lblyyyy{*this, "lblyyyy"};
    platform::ui::Label lblbiko{*this, "lblbiko"};
    platform::ui::Label lblbiko2{*this, "lblbiko2"};
    platform::ui::Label lblchui{*this, "lblchui"};
    platform::ui::Line Line1{*this, "Line1"}, Line2{*this, "Line2"}, Line3{*this, "Line3"}, Line4{*this, "Line4"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_style{*this, "mnu_style"};
    platform::ui::Menu mnu_style1{*this, "mnu_style1"}, mnu_style2{*this, "mnu_style2"},
        mnu_style3{*this, "mnu_style3"};
    platform::ui::Menu mnu_month{*this, "mnu_month"};
    platform::ui::Menu mnu_jan{*this, "mnu_jan"}, mnu_feb{*this, "mnu_feb"}, mnu_mar{*this, "mnu_mar"},
        mnu_apr{*this, "mnu_apr"}, mnu_may{*this, "mnu_may"}, mnu_jun{*this, "mnu_jun"}, mnu_jul{*this, "mnu_jul"},
        mnu_aug{*this, "mnu_aug"}, mnu_sep{*this, "mnu_sep"}, mnu_oct{*this, "mnu_oct"}, mnu_nov{*this, "mnu_nov"},
        mnu_dec{*this, "mnu_dec"}, mnu_nen{*this, "mnu_nen"};
    platform::ui::ControlArray<platform::ui::Menu> mnu_bar{*this, "mnu_bar"}; // the separator lines
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void grid_hyoji();
    // The month item of 1..12, or "年間" for 13.
    platform::ui::Menu& month_item(int month);
    int col_count() const { return col_count_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void set_style(int style);
    void set_month(int month);
    void MSFlexGrid1_Click();
    void mnu_close_Click();
    void print();
    Hazardstats& p_;
    int col_count_ = 0;
    RowPlan plan_;
};

// Form8 (years by items of one area or the nation) and Form9 (years by areas of one item) share their title,
// notes, grid, copy, print and close.
struct DetailPlan;

class DetailWindow : public platform::ui::Form {
  public:
    DetailWindow(platform::ui::App& app, Hazardstats& p, const std::string& name);
    platform::ui::Label lblyyyy{*this, "lblyyyy"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lblchui{*this, "lblchui"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

  protected:
    void design_common(const std::string& caption);
    // The grid's size, font and column widths from the window's size.
    void size_grid(int rows, int cols, int col0_extra, int col_extra);
    // A table is filled with the grid's redraw off and the pointer busy; the title and the note show after.
    void begin_fill();
    void end_fill();
    // The rows of the years chosen, the rule row under them and the total row's head.
    void year_heads(int years, int cols);
    // False, after `refusal` is said, for a period longer than the 35 years a sheet holds.
    bool printable_period(int years, const std::string& refusal);
    // The plan's sheets after the question, the count of them told.
    void print_plan(const DetailPlan& plan, const std::string& question);
    virtual void print() = 0;
    Hazardstats& p_;
};

class YearItemWindow : public DetailWindow {
  public:
    YearItemWindow(platform::ui::App& app, Hazardstats& p);

  protected:
    void design() override;
    void on_load() override;
    void print() override;
};

class AreaYearWindow : public DetailWindow {
  public:
    AreaYearWindow(platform::ui::App& app, Hazardstats& p);
    // The footnote of the print; empty for an item still in use.
    std::string footnote() const;

  protected:
    void design() override;
    void on_load() override;
    void print() override;
};

// Runs a print of a table window: the question (OK/Cancel), then the sheets under the hourglass with the
// grid's redraw off, and the closing message (or that nothing was printed). The pointer and the redraw come
// back on every path.
void print_run(platform::ui::App& app, platform::ui::Grid& grid, const std::string& question,
               const std::function<int(const shared::print::PrintSurface&)>& draw, const std::string& done_tail);

// Form6, the shared progress window with the end marks of its bar.
class CloseProgress : public shared::ProgressWindow {
  public:
    explicit CloseProgress(platform::ui::App& app);
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};

  protected:
    void design() override;
};

class Hazardstats : public platform::ui::Program {
  public:
    explicit Hazardstats(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    shared::SplashWindow Form1;
    shared::PathDialog Form12;
    shared::CommentaryWindow Form4;
    CloseProgress Form6;
    MenuWindow FrmEdit;
    SummaryWindow Form2;
    YearItemWindow Form8;
    AreaYearWindow Form9;
};

} // namespace hazardstats

void register_hazardstats();
