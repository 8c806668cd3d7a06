/*
 * Declares the windows and the one State they share. The start window writes the choice into it
 * (job, type, date, area, stations) and opens the data window, for whose views the record arrays
 * lie there too. Windows reach each other and the state through a reference to the Rainview
 * object, which holds them as members.
 */
#pragma once
// rainview, the N-hour precipitation viewer: the daily, the monthly and annual maxima and the extremes with
// their ten places of 1- to 72-hour precipitation, one station at a time or every station of an area.
#include "apps/rainview/records.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "shared/windows/area_map.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"

#include <array>
#include <string>
#include <vector>

namespace rainview {

inline constexpr const char* kTitle = "地域気象観測N時間降水量";
inline constexpr const char* kSettingsFile = "rainview_zurude.txt";
inline constexpr const char* kCommentaryFile = "rkn_npre_zivirur.txt";
inline constexpr const char* kAreaFile = "huken_def.csv";

// The face size of a data path on show: a short one (a drive) larger.
double path_size(const std::string& path);

// One entry of the station index that passed the area and rain filter; flag marks it as chosen for
// display.
struct Station {
    long no = 0;
    std::string name, note;
    bool flag = false;
};

// mdlOpt.
struct State {
    std::string data_path;
    // Indexed by the area code itself, 11 to 99; an empty name means that the area takes no part
    // on the map.
    std::array<std::string, 100> fuken_name;
    // sel_job is 1 daily, 2 monthly and annual, 3 extremes; sel_type is 1 for chosen stations, 2
    // for a whole area. sel_month 13 stands for the year, and sel_day goes back to 1 at each
    // start.
    int sel_job = 0, sel_type = 0, sel_year = 0, sel_month = 0, sel_day = 1;
    int area_code = 0;
    std::string area_title;
    // Filled by subReadChitenList in index order; the station list shows the same order one row
    // lower, below its row for the whole area.
    std::vector<Station> chiten; // 1..count as 0..count-1
    int chiten_sel_count = 0;
    // Set by the start to the first flagged station: with stations 3 and 7 chosen it is 3 and
    // chiten_sel_count is 2.
    int chiten_pos = 0; // 1-based
    int sel_element = 1;
    int fix_rows = 1, fix_cols = 1, data_rows = 0, data_cols = 0;
    // The record arrays: type 1 by day or month (and element column), type 2 by chosen station.
    std::vector<RainDailyRecord> daily_rec;
    std::vector<RainMonthlyRecord> monthly_rec;
    std::vector<std::array<RainRankRecord, 9>> rank_rec; // view 3 columns 1..8; view 4 uses column 0
};

class Rainview;

// The choice runs in steps: job, type, year and month where they apply, area, stations. A change
// in an earlier step hides or clears what the later ones had shown.
class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, Rainview& p);
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lbldrive{*this, "lbldrive"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ControlArray<platform::ui::OptionButton> optJob{*this, "optJob"};
    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::ControlArray<platform::ui::OptionButton> optType{*this, "optType"};
    platform::ui::Label lblyear{*this, "lblyear"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::Label lblmonth{*this, "lblmonth"};
    platform::ui::ListBox lstMonth{*this, "lstMonth"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdexplanation{*this, "cmdexplanation"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::Label Label2{*this, "Label2"};
    shared::AreaMap map{*this, "lblFuken"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};

    // These four fill the next list or the map from the state and, where it matters, the disk, so
    // the earlier choices must be stored before they run.
    void subSearchYear();
    void subSearchMonth();
    void subReadChitenList();
    void subSearchFuken();
    // After the path dialog stored a new root: the choice starts again from the kind of data.
    void reset_after_path();
    // Turns the start button off; a click on a station row or, for a whole area, on the area turns
    // it on again.
    void start_off();

  protected:
    void design() override;
    void on_load() override;

  private:
    void optJob_Click(int i);
    void optType_Click(int i);
    void lstyear_Click();
    void lstMonth_Click();
    void lblFuken_Click(int code);
    void cmdstart_Click();
    void hide_areas();
    std::string index_file(int year, int month) const;
    // The program that holds this window as a member, so the reference stays valid for the
    // window's whole life.
    Rainview& p_;
};

class DataWindow : public platform::ui::Form {
  public:
    DataWindow(platform::ui::App& app, Rainview& p);
    platform::ui::Label lbltitle2{*this, "lbltitle2"};
    platform::ui::Label lbltitle1{*this, "lbltitle1"};
    platform::ui::Label lblNotes{*this, "lblNotes"};
    platform::ui::Grid msgData{*this, "msgData"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};
    platform::ui::Menu mnuMonthChange{*this, "mnuMonthChange"};
    platform::ui::Menu mnu_hi_sentaku{*this, "mnu_hi_sentaku"};
    platform::ui::Menu mnu_chitendown{*this, "mnu_chitendown"};
    platform::ui::Menu mnu_chitenup{*this, "mnu_chitenup"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip_out{*this, "mnu_clip_out"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void subGridMake();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void read_view();
    void out_view();
    void step(int direction);
    void clip_out();
    void close_window();
    void msgData_Click();
    std::string file_of(const Station& st, int view) const;
    Rainview& p_;
};

class DayWindow : public platform::ui::Form {
  public:
    DayWindow(platform::ui::App& app, Rainview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstDay{*this, "lstDay"};
    platform::ui::CommandButton cmdExe{*this, "cmdExe"};
    platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Rainview& p_;
};

class MonthWindow : public platform::ui::Form {
  public:
    MonthWindow(platform::ui::App& app, Rainview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstMonth{*this, "lstMonth"};
    platform::ui::CommandButton cmdExe{*this, "cmdExe"};
    platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Rainview& p_;
};

class Rainview : public platform::ui::Program {
  public:
    explicit Rainview(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    // Stands ahead of the windows, so that it is built before them and outlives them; frmPath is
    // given a pointer to its data_path.
    State st;
    shared::PathDialog frmPath;
    shared::CommentaryWindow frmExplain;
    StartWindow FrmEdit;
    DataWindow frmData;
    DayWindow frmDay;
    MonthWindow frmMonth;
};

} // namespace rainview

void register_rainview();
