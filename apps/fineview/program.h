/*
 * Declares the windows of the program and the object that owns them. Fineview holds the State and
 * the forms by value; the forms that need it keep a reference back and reach State and one another
 * through it. Control begins in StartWindow, whose choices of path, year, month, area and station
 * end up in State. DataWindow then reads that station's month, converts it and shows one day, with
 * DayWindow and PrintStyleWindow opened from its menu.
 */
#pragma once
// fineview, the 10-minute data viewer: one network station's ten-minute values of one day from the network's
// monthly 10-minute files, with the day choice, the clipboard copy, the month file and the prints.
#include "apps/fineview/day_file.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "shared/windows/area_map.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/splash_window.h"

#include <array>
#include <string>

namespace fineview {

inline constexpr const char* kTitle = "地域気象観測10分値データ";
inline constexpr const char* kSettingsFile = "fineview_zurude.txt";
inline constexpr const char* kCommentaryFile = "zivirur10.txt";
// Limit on one month's station list, passed to the index parsers. On the yearly route the snow
// stations count towards it together with the ordinary ones.
inline constexpr std::size_t kMaxStations = 1700;

// Year and month stay text because they are joined into file names: "2006" and "01" give
// "rknt2006.01", so the leading zero must be kept. sel_chiten is the list entry without its
// bracketed suffix, such as "44136 練馬".
struct State {
    std::string data_path, sel_year, sel_month, sel_day, sel_chiten, area_title;
    int print_style = 3;
};

// Declared ahead because the windows keep references to it, while its own definition holds them by
// value and so has to come after theirs.
class Fineview;

// The choices open in turn: a year fills the months, a month loads the stations and shows the
// areas, an area fills the visible list, a station brings the start button. Repeating an earlier
// step withdraws what the later ones offered.
class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, Fineview& p);
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::ControlArray<platform::ui::Label> Label4{*this, "Label4"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label Label7{*this, "Label7"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdsetumei{*this, "cmdsetumei"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::Label Label5{*this, "Label5"};
    shared::AreaMap map{*this};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};

    // Takes the path from the settings file again, so a path set in State alone does not survive
    // the call.
    void data_kensaku();
    void kansokujo_2000();
    void kansokujo_1999();
    // The month's stations of all areas as display text. Label1_Click filters on the first two
    // characters, so an entry must begin with the five-digit station number.
    std::vector<std::string> chiten_list; // entries 1.. as 0..
    void show_path(const std::string& data_path);
    // The data window closed: the menu's message and start button as the choice left on it says.
    void data_closed();

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstyear_Click();
    void lstmonth_Click();
    void Label1_Click(int code);
    void cmdstart_Click();
    void station_chosen();
    // The second argument is a two-digit month or "*", with which data_kensaku asks whether a year
    // has files.
    std::string rkn10_file(const std::string& year, const std::string& month_or_pattern) const;
    Fineview& p_;
};

// Before the window is shown, cmdstart_Click calls file_read, data_henkan, hyo_sakusei and
// data_hyouji in this order, and stops after file_read when month.matigai is 1.
class DataWindow : public platform::ui::Form {
  public:
    DataWindow(platform::ui::App& app, Fineview& p);
    platform::ui::Label lbltitle2{*this, "lbltitle2"};
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
    platform::ui::Menu mnu_hi_sentaku{*this, "mnu_hi_sentaku"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_file_out{*this, "mnu_file_out"};
    platform::ui::Menu mnu_sep{*this, "mnu_sep"};
    platform::ui::Menu mnu_clip_out{*this, "mnu_clip_out"};
    platform::ui::Menu mnu_insatu{*this, "mnu_insatu"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};
    platform::ui::Menu mnu_data_sentaku{*this, "mnu_data_sentaku"};

    MonthData month;
    std::string read_path; // the month file file_read read last
    void file_read();
    void data_henkan();
    void hyo_sakusei();
    void data_hyouji();
    void printout19();
    void printout34();
    // The month file's text (UTF-8), empty for a station kind that has none.
    std::string month_text() const;

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void clip_out();
    void file_out();
    void close_window();
    Fineview& p_;
};

// Outer frame of Form2, which the Fineview constructor makes its MDI child.
class FrameWindow : public platform::ui::Form {
  public:
    FrameWindow(platform::ui::App& app);

  protected:
    void design() override;
};

class DayWindow : public platform::ui::Form {
  public:
    DayWindow(platform::ui::App& app, Fineview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::ListBox List1{*this, "List1"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Fineview& p_;
};

class PrintStyleWindow : public platform::ui::Form {
  public:
    PrintStyleWindow(platform::ui::App& app, Fineview& p);
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton Command3{*this, "Command3"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command4{*this, "Command4"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void print(int style);
    Fineview& p_;
};

// Members are built in the order written here and destroyed in reverse. With app and st first,
// both outlive the forms that refer to them.
class Fineview : public platform::ui::Program {
  public:
    explicit Fineview(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    shared::SplashWindow form8;
    shared::CommentaryWindow form5;
    shared::PathDialog Form11;
    StartWindow Form1;
    FrameWindow MDIForm1;
    DataWindow Form2;
    DayWindow Form3;
    PrintStyleWindow Form4;
};

// The texts of one grid cell and of one month-file field (the file's markers the other way round).
std::string grid_cell(const MonthData& m, int kind, int column, int d, int h, int s, bool bits);
// Time label of a grid row ("00時10分" .. "24時00分").
std::string time_label(int h, int s);

} // namespace fineview

// Stands outside the namespace to match the declaration that main.cpp makes for itself without
// including this header.
void register_fineview();
