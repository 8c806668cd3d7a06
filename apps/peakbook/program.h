#pragma once
// peakbook, the surface extremes viewer: the record values and ten ranks of every ranked item of a station,
// by month or three-month period, from the surface rank files; the national ranking of one item. The program
// object holds the module-level state that the menu and the display windows share, and owns the windows.
#include "platform/files/error.h"
#include "platform/ui/app.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include "apps/peakbook/code_tables.h"
#include "apps/peakbook/element_tables/allstation_window.h"
#include "apps/peakbook/element_tables/element_window.h"
#include "apps/peakbook/element_tables/print_dialogs.h"
#include "apps/peakbook/menu_window.h"
#include "apps/peakbook/national_window.h"
#include "apps/peakbook/rank_window.h"
#include "apps/peakbook/station_window.h"

#include <array>
#include <string>
#include <vector>

namespace peakbook {

inline constexpr const char* kTitle = "地上気象 極値・順位値の表示";
inline constexpr const char* kSettingsFile = "peakbook_zurude.txt";
inline constexpr const char* kCommentaryFile = "peakbook_zivirur.txt";
inline constexpr const char* kStationIndexFile = "surface_station_index.csv";
inline constexpr int kMaxIndexStations = 162;

// The module-level variables.
struct State {
    std::string data_path, work_path;
    int period_kind = 1;  // 1 one month; any other value three months
    int display_kind = 0; // 1-4, 0 until a form is chosen
    int komoku_code = 0;
    std::string komoku_name;
    int rank_count = 0;
    int rank_choice = 1;
    std::string chiten_title;
    int chiten_count = 0;
    std::array<int, kMaxIndexStations + 1> chiten_no{}; // 1..chiten_count
    std::array<std::string, kMaxIndexStations + 1> chiten_name;
    CodeTables tables;
    // The print choices of the element and all-station tables' dialogs.
    int print_caller = 0; // 1 Form1, 6 Form6, 7 Form7
    int print_list_count = 0, print_yoso_list_count = 0, print_chiten_count = 0, print_sheets = 0;
    std::array<int, kMaxIndexStations + 1> print_chiten_sel{}, print_form7_sel{}; // by grid row or column
};

// The name of a station by its number modulo 1000; empty when the index lacks it.
std::string station_name(const State& st, int chiten);

// What a rank file at `path` that failed to read with `error` is told as: the readers' own words for a file
// that is not there (the path and "がありません"), or its name and reason for one that is there.
std::string rank_file_failure_text(const std::string& path, platform::files::FileError error);

class Peakbook : public platform::ui::Program {
  public:
    explicit Peakbook(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    shared::SplashWindow form18;
    shared::ProgressWindow Form3;
    shared::CommentaryWindow Form12;
    shared::PathDialog Form11;
    MenuWindow Form2;
    StationWindow Form5;
    RankWindow Form4;
    // Nothing in the program opens the national ranking (its button on the menu stays hidden); the choice and
    // the table are kept whole for the day the button is shown.
    ChoiceWindow form14;
    NationalWindow Form13;
    MonthRankWindow Form1;
    ElementWindow Form6;
    AllStationWindow Form7;
    shared::PrintChoiceWindow Form9;
    shared::PrintChoiceWindow Form10;
};

} // namespace peakbook

void register_peakbook();
