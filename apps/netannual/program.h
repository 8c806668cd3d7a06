#pragma once
// netannual, the network's monthly and annual statistics: the menu (display form, station kind, year, area and
// stations) and the one-year table of a station with its copy and sheets. The program object holds the
// module-level state that the windows pass the user's choices through, and owns the windows.
#include "apps/netannual/records.h"
#include "apps/netannual/season.h"
#include "apps/netannual/series_area_tables/area_window.h"
#include "apps/netannual/series_area_tables/series_window.h"
#include "apps/netannual/stations.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/windows/area_map.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include <array>
#include <string>
#include <vector>

namespace netannual {

inline constexpr const char* kTitle = "地域気象観測月・年統計値";
inline constexpr const char* kSettingsFile = "netannual_zurude.txt";
inline constexpr const char* kCommentaryFile = "netannual_zivirur.txt";
inline constexpr const char* kRuinenFile = "voluntsnow_ruinenindex.csv";
inline constexpr int kFirstYear = 1976, kLastYear = 2020;

// The module-level variables of the program.
struct State {
    std::string data_path;
    int hyoji_type = 0; // 1 one year of a station, 2 a series of a station, 3 an area
    int data_kind = 0;  // 0 network elements, 1 depth-meter snow, 2 commissioned snow
    std::string sel_year;
    std::string area_title;
    std::vector<std::string> chiten_list = std::vector<std::string>(kListLimit + 1); // 0: the area code
    int chiten_count = 0;
    std::vector<std::string> sel_chiten_list = std::vector<std::string>(kListLimit + 1);
    int sel_chiten_count = 0;
    int sel_chiten_pos = 1;
    std::string sel_chiten;
    std::array<std::array<int, kLastYear + 1>, 3> year_flags{};
    std::array<int, 3> year_count{};
    std::array<std::array<int, 2>, 3> year_range{};
    // The item of the series and area tables, and whether their dates are shown.
    int yoso_code = 0;
    std::string yoso_name;
    int kijitu_flag = 0;
    int print_list_count = 0;
};

class Netannual;

// FrmEdit, the menu that stays open for the whole run.
class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Netannual& p);

    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lbldrive{*this, "lbldrive"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::OptionButton Option5{*this, "Option5"};
    platform::ui::OptionButton Option6{*this, "Option6"};
    platform::ui::Label lblyear{*this, "lblyear"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdexplanation{*this, "cmdexplanation"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    shared::AreaMap map{*this};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};

    void nen_search();
    // 1 when there is no index under the data root (the table read before stays), 0 after a read.
    int readRknMasterIndex();
    // After the path dialog has written a new path: the index and the years again, the menu back at the form.
    void path_saved();

    const std::vector<MasterRecord>& master_table() const { return master_; }
    const std::vector<RuinenRecord>& ruinen_table() const { return ruinen_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void show_path(platform::ui::Label& label);
    void read_ruinen();
    void found_message();
    void form_option(int type);
    void kind_option(int kind);
    void lstyear_Click();
    void Label1_Click(int code);
    void lstchiten_Click();
    void cmdstart_Click();
    void hide_areas();
    void offer_areas(int year);

    Netannual& p_;
    std::vector<MasterRecord> master_;
    std::vector<RuinenRecord> ruinen_;
};

// The choices Form4 works from, taken when it loads.
struct YearChoice {
    int data_kind = 0;
    std::string sel_year;
    std::string area_title;
    std::vector<std::string> stations; // 0..count-1
};

// Form4, the one-year table of the chosen stations, one at a time.
class YearTableWindow : public platform::ui::Form {
  public:
    YearTableWindow(platform::ui::App& app, Netannual& p);

    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::ControlArray<platform::ui::Label> lblyear{*this, "lblyear"};
    platform::ui::ControlArray<platform::ui::Label> lblfuken{*this, "lblfuken"};
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Menu mnuend{*this, "mnuend"};
    platform::ui::Menu mnufowerd{*this, "mnufowerd"};
    platform::ui::Menu mnunext{*this, "mnunext"};
    platform::ui::Menu mnucopy{*this, "mnucopy"};
    platform::ui::Menu mnuclip{*this, "mnuclip"};
    platform::ui::Menu mnu_printout{*this, "mnu_printout"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnuclose{*this, "mnuclose"};

    // The data of the station shown (or being printed).
    MonthlyAnnualTable table{};
    SeasonTexts snow_season_text = blank_season_texts();
    int data_missing = 0;
    const YearChoice& choice() const { return c_; }

    // Reads a station of the window's year by its kind, as the table and the sheets do.
    void read_station(const std::string& station);
    void monthly_annual_load(const std::string& station);
    void file_read2(const std::string& station);
    std::optional<std::string> read_station_file(const std::string& path, std::uint64_t limit);
    void grid_make0();
    void grid_make1();
    void grid_make2();
    void data_hyoji0();
    void data_hyoji1();
    void data_hyoji2();

  protected:
    void design() override;
    void on_load() override;

  private:
    void data_step();
    void step(int by);
    void mnuclip_Click();
    void mnu_print_Click();
    // Grid size, font, the scale and the units of the screen.
    void layout(int rows, int cols, int fixed_rows, int fixed_cols, int column_divisor);
    void set_labels();
    const std::string& shown_line() const;
    int year() const;

    Netannual& p_;
    YearChoice c_;
    int pos_ = 1; // the station shown, 1..count
    double s_ = 1.0, w_unit_ = 0, h_unit_ = 0;
    bool wide_ = false;
};

class Netannual : public platform::ui::Program {
  public:
    explicit Netannual(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    shared::SplashWindow Form14;
    shared::CommentaryWindow Form1;
    shared::PathDialog Form11;
    shared::ProgressWindow Form5;
    MenuWindow FrmEdit;
    YearTableWindow Form4;
    SeriesWindow Form3;
    AreaWindow Form7;
    PrintChoiceWindow Form9;
};

// The sheets of the one-year table: every chosen station, 6, 12 or 21 to an A4 portrait sheet. False when
// the printer did not take the job.
bool year_table_print(platform::ui::App& app, YearTableWindow& w, shared::ProgressWindow& progress);

} // namespace netannual

void register_netannual();
