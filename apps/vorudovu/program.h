#pragma once
// vorudovu, the network extremes viewer: the menu finds the national rank file, the user picks a display form
// and an area on the map, and the program lists the area's stations from a sampled search of the file; the
// chosen stations are shown one at a time with the first ranks of every item by month, and an item's ten
// ranks on a click. The program object holds the module-level state and owns the windows.
#include "platform/ui/app.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include "apps/vorudovu/code_tables.h"
#include "apps/vorudovu/element_tables/allextremes_window.h"
#include "apps/vorudovu/element_tables/element_window.h"
#include "apps/vorudovu/element_tables/month_rank_window.h"
#include "apps/vorudovu/element_tables/print_choice.h"
#include "apps/vorudovu/menu_window.h"
#include "apps/vorudovu/rank_window.h"
#include "apps/vorudovu/station_window.h"

#include <array>
#include <string>
#include <vector>

namespace vorudovu {

inline constexpr const char* kTitle = "地域気象 極値・順位値の表示";
inline constexpr const char* kSettingsFile = "vorudovu_zurude.txt";
inline constexpr const char* kCommentaryFile = "vorudovu_zivirur.txt";
inline constexpr const char* kRankFile = "vovezo\\rank\\rrank.txt";
inline constexpr int kMaxShown = 80; // the room of the display windows' rank tables

// The module-level variables.
struct State {
    std::string data_path, work_path;
    int display_kind = 0; // 1 per station, 2 per element, 3 all extremes; 0 until a form is chosen
    int yoso_code = 0;
    int komoku_code = 0;
    std::string komoku_name;
    int rank_count = 0;
    int area_code = 0;
    std::string area_title;
    long region_offset = 1;
    std::vector<std::string> chiten_list;     // chiten_list(1..) as [0..]
    std::vector<std::string> sel_chiten_list; // sel_chiten_list(1..) as [0..]
    std::vector<int> sel_chiten_kind;
    int sel_chiten_pos = 1;
    int sel_month = 13;
    // The print choice: who asked (5 element, 6 month-rank, 7 all-extremes table), what was offered and picked.
    int print_caller = 0;
    int print_list_count = 0, print_yoso_count = 0;
    std::array<int, 101> print_chiten_sel{}, print_form7_sel{};
    int print_chiten_count = 0, print_sheets = 0;
    CodeTables tables;
};

// work_path: the data root, one backslash, and the rank file's folders.
std::string rank_path(const std::string& data_path);

class Vorudovu : public platform::ui::Program {
  public:
    explicit Vorudovu(platform::ui::App& app);
    void start() override;
    // The table windows of display forms 2 and 3.
    void show_table(int kind);

    platform::ui::App& app;
    State st;
    shared::SplashWindow Form14;
    shared::ProgressWindow Form3;
    shared::CommentaryWindow Form1;
    shared::PathDialog Form11;
    MenuWindow FrmEdit;
    StationWindow Form2;
    RankWindow Form4;
    ElementWindow Form5;
    MonthRankWindow Form6;
    AllExtremesWindow Form7;
    shared::PrintChoiceWindow Form9;
    shared::PrintChoiceWindow Form10;
};

} // namespace vorudovu

void register_vorudovu();
