#pragma once
// depthview, the commissioned snow-depth viewer: the seasons found under the data root, the areas of a
// season on the map, the 09h snow depths of an area's stations for one month with their day counts, the
// 09h-to-next-day differences, the clipboard copy and the sheets. The program object holds the module-level
// state that the windows pass the user's choice through, and owns the windows.
#include "apps/depthview/season_file.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"
#include "shared/windows/area_map.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace depthview {

inline constexpr const char* kTitle = "委託積雪観測 積雪の深さ";
inline constexpr const char* kSettingsFile = "dpv_zurude.txt";
inline constexpr const char* kCommentaryFile = "dpv_zivirur.txt";
inline constexpr const char* kSymbolFile = "kigo.txt";
inline constexpr const char* kIndexFile = "rknmasterindex.csv";
inline constexpr std::size_t kMaxStations = 1800;

// The module-level variables of the program.
struct State {
    std::string data_path;
    int area_code = 0;
    std::string area_title;
    int sel_month = 0;
    std::string season_path;
    std::vector<long> master_no;          // positions 1.. as 0..
    std::vector<std::string> master_name; // the same positions
    int month_days = 0;
    int chiten_count = 0;
    std::array<long, kMaxColumns + 1> chiten_no{};
    std::array<std::string, kMaxColumns + 1> chiten_name{};
    Table snow_table{};
    int print_table = 1; // 1: the 09h table, 2: the difference table
};

// Whether a season or month file is there to be listed: also one that cannot be read.
bool season_file_present(const std::string& path);
// The season and month files of one calendar year's folder (season_folder), each found as season_file_present
// finds it, from one listing of the folder: a folder that is not there holds none, one that is there but
// cannot be listed is asked name by name.
class SeasonFolder {
  public:
    SeasonFolder(std::string_view data_path, int calendar_year);
    // `path` is a file of this folder (whole_season_file, month_file).
    bool present(const std::string& path) const;

  private:
    std::string folder_;
    bool listed_ = false;
    std::vector<std::string> names_;
};
// "データがありませんでした", and under it the words that name a file that is there but cannot be read
// (`failure`), or else the season file at `path` with the reason it is not there.
std::string no_data_text(const std::string& failure, const std::string& path);

class Depthview;

class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, Depthview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label Label8{*this, "Label8"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::Label Label7{*this, "Label7"};
    shared::AreaMap map{*this, "lblfuken", false};
    platform::ui::Label lblmsg{*this, "lblmsg"};

    void data_kensaku();
    void snowdepth_output();
    void show_path(platform::ui::Label& label, double short_size);
    // The autumn year of the selected season entry; 0 when none is selected.
    int autumn_year() const;
    MonthFlags month_flags;

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstyear_Click();
    void lblfuken_Click(int code);
    void cmdstart_Click();
    void read_index();
    std::array<bool, kLastSeason + 1> season_found_{}, season_whole_{};
    bool index_warned_ = false;
    Depthview& p_;
};

// The two table windows share their title, grid and the copy, print, symbol and close menus.
class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Depthview& p, const std::string& name, int table);
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnucopy{*this, "mnucopy"};
    platform::ui::Menu mnuclip{*this, "mnuclip"};
    platform::ui::Menu mnuprint{*this, "mnuprint"};

  protected:
    void design_common(const std::string& caption, int width, int height);
    // Grid size, units and font from the window's size; `rows_unit` is the narrow layout's row divisor.
    void size_grid(int rows, int cols, int narrow_rows_unit, const std::vector<int>& thin_rows);
    void on_load() override;
    Depthview& p_;
    int table_;
};

class DepthWindow : public TableWindow {
  public:
    DepthWindow(platform::ui::App& app, Depthview& p);
    platform::ui::Menu mnumonthchange{*this, "mnumonthchange"};
    platform::ui::Menu mnu10{*this, "mnu10"}, mnu11{*this, "mnu11"}, mnu12{*this, "mnu12"},
        mnu1{*this, "mnu1"}, mnu2{*this, "mnu2"}, mnu3{*this, "mnu3"}, mnu4{*this, "mnu4"},
        mnu5{*this, "mnu5"};
    platform::ui::Menu mnusa99{*this, "mnusa99"};
    platform::ui::Menu mnuzivirur{*this, "mnuzivirur"};
    platform::ui::Menu mnuclose{*this, "mnuclose"};

    platform::ui::Menu& month_menu(int slot);
    void fill(const MonthTable& t, int autumn_year);

  protected:
    void design() override;
};

class DifferenceWindow : public TableWindow {
  public:
    DifferenceWindow(platform::ui::App& app, Depthview& p);
    platform::ui::Menu mnuzivirur{*this, "mnuzivirur"};
    platform::ui::Menu mnuclose{*this, "mnuclose"};

    void fill(const Table& sa, int title_year);

  protected:
    void design() override;
};

// Form3, the choice of the station columns to print, 15 to a sheet. It lists the table it was loaded for.
// Not the shared print choice (shared/windows/print_choice.h): it follows its table (another table's print
// menu starts it afresh, a table that changes closes it), asks before it prints how many sheets go out, and
// stays on show until the print has gone, where the shared one closes before the asking window prints; its
// controls, names and captions are its own.
class PrintChoiceWindow : public platform::ui::Form {
  public:
    PrintChoiceWindow(platform::ui::App& app, Depthview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstselect{*this, "lstselect"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};

    // A print menu of table 1 or 2: a fresh list for a table it does not list, else only to the front.
    void open_for(int table);
    // The listed table changed or closed: the choice no longer matches its columns.
    void table_changed(int table);
    int listed_table() const { return table_; }
    int print_chiten_count = 0;
    std::array<int, kMaxColumns + 1> print_chiten_sel{};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstselect_Click();
    void cmdprint_Click();
    Depthview& p_;
    int table_ = 0;
};

class Depthview : public platform::ui::Program {
  public:
    explicit Depthview(platform::ui::App& app);
    void start() override;
    // The lines of the file at season_path; nothing when there is none or it cannot be read, with, for a file
    // that is there but cannot be read, the words that name it in `failure`. A file whose text is damaged
    // gives every line it holds, and is named once for the season it was chosen for.
    std::optional<std::vector<std::string>> season_lines(std::string* failure = nullptr);
    // The differences of the shown month, into Form5.
    void show_differences();
    void show_symbols();
    // A table window closes: the display button waits for an area click.
    void table_closed(int table);

    platform::ui::App& app;
    State st;
    // The season file last named for its damaged text: read again for the month or the differences of the
    // same season, it is not named again.
    std::string damage_told;
    shared::BackdropWindow Form8;
    shared::SplashWindow form10;
    shared::CommentaryWindow Form7;
    shared::CommentaryWindow Form6;
    shared::PathDialog Form12;
    StartWindow Form1;
    DepthWindow Form2;
    DifferenceWindow Form5;
    PrintChoiceWindow Form3;
    shared::ProgressWindow Form4;
};

// The sheets of the chosen columns of one table window's grid, 15 stations a sheet, on the printer given;
// false when the printer did not take the job.
bool snowdepth_print(const shared::print::PrintSurface& pr, platform::ui::App& app,
                     const platform::ui::Label& title, platform::ui::Grid& grid, int table,
                     const std::vector<int>& columns, int month_days, shared::ProgressWindow& progress);

} // namespace depthview

void register_depthview();
