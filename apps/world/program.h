#pragma once
// world, the world climate viewer: the notes window and the scan of the months on the disc, the year and
// month choice, the stations of a month by region and country or by the three searches, and the monthly
// statistics of one station with its normals. The program object holds the module-level state that the
// windows pass the user's choices through, and owns the windows.
#include "apps/world/daily_logic.h"
#include "apps/world/world_files.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include <array>
#include <string>
#include <vector>

namespace world {

inline constexpr const char* kTitle = "世界の気候";
inline constexpr const char* kSettingsFile = "world_zurude.txt";
inline constexpr const char* kCountryFile = "worldnam.dat";
inline constexpr const char* kWeatherFile = "tenki_w.txt";
inline constexpr const char* kCloudFile = "cloud.txt";
inline constexpr const char* kCityFile = "city100.txt";
inline constexpr int kYears = kLastYear - kFirstYear + 1;

// The module-level variables of the program.
struct State {
    std::string data_path;
    int first_year = kFirstYear, last_year = kLastYear;
    std::array<std::array<int, 13>, kYears> month_avail{};
    // Where the scan found each year's month files: every reader of that year's files starts there.
    std::array<std::string, kYears> year_base{};
    int data_found = 0;
    int back_flag = 0;
    int sel_nen = 0, sel_tuki = 0;

    // The month load: per month-file line, 1 to mn_count.
    int mn_count = 0;
    std::vector<long> mn_chiten_no;
    std::vector<std::string> mn_chiten_name, mn_country;
    std::vector<int> mn_ido, mn_kiatukei, mn_jisa;
    std::vector<long> mn_keido;
    // worldnam.dat, 1 to country_count.
    int country_count = 0;
    std::vector<int> country_chiku;
    std::vector<std::string> country_key, country_name;
    // tenki_w.txt, entries 0 to 100, and the three sections of cloud.txt, 0 to 11.
    std::array<int, 101> tenki_code{};
    std::array<std::string, 101> tenki_text{};
    std::array<int, 12> cloud_low_code{}, cloud_mid_code{}, cloud_high_code{};
    std::array<std::string, 12> cloud_low_text{}, cloud_mid_text{}, cloud_high_text{};
    // city100.txt, 1 to 101.
    std::vector<City> city;

    // The station chosen.
    long station_no = 0;
    std::string sel_country, sel_country_roman, station_line;

    // The monthly window.
    int month_days = 0;
    std::array<int, 2> jisa{};
    int ido = 0;
    long keido = 0;
    std::array<std::string, 9> heinen_data{};
    std::array<std::array<std::string, 32>, 27> dy_field{};
    std::array<std::array<std::string, 32>, 5> dy_flag{};
    int dy_found = 0;
    std::array<std::array<std::string, 21>, 35> nichi_table{};

    // The daily table and the reports of a day.
    std::array<std::string, 21> nichi_head1{}, nichi_head2{};
    int weather_offset = kNoReportTime;
    std::array<float, 5> weather_hours{};
    ReportTable report_table{};
    std::array<std::array<std::string, 5>, 17> hour_text{};
    int report_count = 0;

    // The data base of the chosen year ("" when the year was not scanned).
    const std::string& base_of(int year) const;
};

class World;

// Form8, the notes window with the path and the start.
class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, World& p);
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Image Picture2{*this, "Picture2"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label Label7{*this, "Label7"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::ControlArray<platform::ui::Label> Label10{*this, "Label10"};
    platform::ui::ControlArray<platform::ui::Label> Label11{*this, "Label11"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label8{*this, "Label8"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::DriveListBox Drive1{*this, "Drive1"};

    void hyoji_go();

  protected:
    void design() override;
    void on_load() override;

  private:
    void scan(bool rescan);
    World& p_;
};

// Form1, the year and the month.
class YearMonthWindow : public platform::ui::Form {
  public:
    YearMonthWindow(platform::ui::App& app, World& p);
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::Label lblhyodai{*this, "lblhyodai"};
    platform::ui::Label lblhyodai1{*this, "lblhyodai1"};
    platform::ui::Label lblhyodai2{*this, "lblhyodai2"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::Label lblyear{*this, "lblyear"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void fill_months(int year);
    void lstyear_DblClick();
    void lstmonth_DblClick();
    void Command1_Click();
    World& p_;
};

// Form3, the station menu.
class StationMenu : public platform::ui::Form {
  public:
    StationMenu(platform::ui::App& app, World& p);
    platform::ui::Label lblmsg1{*this, "lblmsg1"};
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstchiku{*this, "lstchiku"};
    platform::ui::ListBox lstcountry{*this, "lstcountry"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::CommandButton cmdselect100{*this, "cmdselect100"};
    platform::ui::CommandButton cmdchitenall{*this, "cmdchitenall"};
    platform::ui::CommandButton cmdidokeido{*this, "cmdidokeido"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::PictureBox Picture3{*this, "Picture3"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmddrive{*this, "cmddrive"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label5{*this, "Label5"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstchiku_DblClick();
    void lstcountry_DblClick();
    void lstchiten_DblClick();
    World& p_;
};

// Form9, the ready lists of 100 cities.
class CitySearch : public platform::ui::Form {
  public:
    CitySearch(platform::ui::App& app, World& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::TabStrip TabStrip1{*this, "TabStrip1"};
    platform::ui::ControlArray<platform::ui::ListBox> List1{*this, "List1"};

    void fill();

  protected:
    void design() override;
    void on_load() override;

  private:
    void List1_DblClick(int k);
    World& p_;
};

// Form10, every station of the month by its romanised name.
class AllStations : public platform::ui::Form {
  public:
    AllStations(platform::ui::App& app, World& p);
    platform::ui::Label lblmsg1{*this, "lblmsg1"};
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::CommandButton cmdowari{*this, "cmdowari"};

    void fill();

  protected:
    void design() override;
    void on_load() override;

  private:
    World& p_;
};

// Form11, the five stations nearest to a latitude and longitude.
class PositionSearch : public platform::ui::Form {
  public:
    PositionSearch(platform::ui::App& app, World& p);
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::ComboBox cboido{*this, "cboido"};
    platform::ui::TextBox txtido1{*this, "txtido1"};
    platform::ui::TextBox txtido2{*this, "txtido2"};
    platform::ui::ComboBox cbokeido{*this, "cbokeido"};
    platform::ui::TextBox txtkeido1{*this, "txtkeido1"};
    platform::ui::TextBox txtkeido2{*this, "txtkeido2"};
    platform::ui::ControlArray<platform::ui::Label> Label1{*this, "Label1"};
    platform::ui::ControlArray<platform::ui::Label> Label2{*this, "Label2"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdinput{*this, "cmdinput"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::ListBox lstrinsetu{*this, "lstrinsetu"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdinput_Click();
    World& p_;
};

// Form2, the monthly statistics of one station.
class MonthWindow : public platform::ui::Form {
  public:
    MonthWindow(platform::ui::App& app, World& p);
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Label lblikeido{*this, "lblikeido"};
    platform::ui::Label lblmemo{*this, "lblmemo"};
    platform::ui::CommandButton cmdowari{*this, "cmdowari"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdday{*this, "cmdday"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::ControlArray<platform::ui::Label> lblblock{*this, "lblblock"};
    platform::ui::ControlArray<platform::ui::Label> lblhead{*this, "lblhead"};
    platform::ui::ControlArray<platform::ui::Label> lblhyodai{*this, "lblhyodai"};
    platform::ui::ControlArray<platform::ui::Label> lbldata{*this, "lbldata"};
    platform::ui::ControlArray<platform::ui::Label> lblheinen{*this, "lblheinen"};
    platform::ui::ControlArray<platform::ui::Label> lblsa{*this, "lblsa"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void show_line(int j, const std::string& line);
    void normal_cells(int field, const std::array<std::string, 55>& mn);
    void read_days();
    World& p_;
};

// Form4, the daily statistics table.
class DayWindow : public platform::ui::Form {
  public:
    DayWindow(platform::ui::App& app, World& p);
    platform::ui::Label lblyymm{*this, "lblyymm"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Label lblikeido{*this, "lblikeido"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Grid fg1{*this, "fg1"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::CommandButton cmdchuui{*this, "cmdchuui"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};

    // The daily button of the monthly window: the table of the month, then the window.
    void build();

  protected:
    void design() override;
    void on_load() override;

  private:
    void fg1_DblClick();
    void DailyPrint();
    World& p_;
};

// Form5, the synoptic reports of a day.
class HourWindow : public platform::ui::Form {
  public:
    HourWindow(platform::ui::App& app, World& p);
    platform::ui::Label lblyymm{*this, "lblyymm"};
    platform::ui::Label lblhyodai{*this, "lblhyodai"};
    platform::ui::Label lblikeido{*this, "lblikeido"};
    platform::ui::Label lbldatacount{*this, "lbldatacount"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdowari{*this, "cmdowari"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::ControlArray<platform::ui::Label> lblhour{*this, "lblhour"};
    platform::ui::ControlArray<platform::ui::Label> lblyoso{*this, "lblyoso"};
    platform::ui::ControlArray<platform::ui::Label> lbldata1{*this, "lbldata1"};
    platform::ui::ControlArray<platform::ui::Label> lbldata2{*this, "lbldata2"};
    platform::ui::ControlArray<platform::ui::Label> lbldata3{*this, "lbldata3"};
    platform::ui::ControlArray<platform::ui::Label> lbldata4{*this, "lbldata4"};
    platform::ui::Label lbldata0{*this, "lbldata0"};
    platform::ui::Label lblchuui{*this, "lblchuui"};

    // The reports of day d of the month, read and shown.
    void show_day(int d);

  protected:
    void design() override;
    void on_load() override;

  private:
    platform::ui::ControlArray<platform::ui::Label>& column(int p);
    void HourlyPrint();
    World& p_;
};

class World : public platform::ui::Program {
  private:
    void open_menu_for_month();
    void clear_countries();
    std::string damage_told_;

  public:
    explicit World(platform::ui::App& app);
    void start() override;

    // The month load of sel_nen and sel_tuki; it ends by showing the station menu.
    void month_load();
    // The station menu as it was left (loaded anew when it had been closed).
    void show_menu();
    // The monthly window of station_no, read afresh.
    void show_station();
    // The message that a file beside the program or on the disc could not be read, or held too much.
    void file_unreadable(const std::string& file);
    // A data file's bytes. One that is there but cannot be read is added to `unreadable`, to be told with
    // tell_unreadable; a missing one is passed over as the windows always did.
    std::optional<std::string> read_data(const std::string& path, std::vector<std::string>& unreadable);
    void tell_unreadable(const std::vector<std::string>& paths);
    void file_too_long(const std::string& file, std::size_t limit);
    // A month report whose text is damaged is read whole and named once for the month chosen: read again for
    // one of its stations, it is not named again (see forget_damage).
    void tell_damage(const std::string& path, std::string_view bytes);
    void forget_damage() { damage_told_.clear(); }
    // A program file's decoded text; nothing (after the message) when it cannot be read.
    std::optional<std::string> program_file(const std::string& file);

    platform::ui::App& app;
    State st;
    shared::BackdropWindow Form13;
    shared::SplashWindow frmEdit;
    shared::PathDialog Form12;
    shared::ProgressWindow Form7;
    StartWindow Form8;
    YearMonthWindow Form1;
    StationMenu Form3;
    CitySearch Form9;
    AllStations Form10;
    PositionSearch Form11;
    MonthWindow Form2;
    DayWindow Form4;
    HourWindow Form5;
};

// The note on Japan's figures: the station menu's message and the notes window's ④.
extern const char* const kJapanNote[3];

} // namespace world

void register_world();
