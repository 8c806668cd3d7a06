#pragma once
// frostbook, the cold-season phenomena viewer: first and last frost, snow and ice per station, for all
// stations, as the earliest and latest dates and for one cold-season year, and the first snow cap on
// mountains. The program object holds the module-level state that the menu sets and owns the windows.
#include "platform/ui/app.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/splash_window.h"

#include "apps/frostbook/data_window.h"
#include "apps/frostbook/menu_window.h"
#include "apps/frostbook/snowcap_window.h"
#include "apps/frostbook/mountain_map_window.h"
#include "apps/frostbook/print_choice_window.h"

#include <array>
#include <string>

namespace frostbook {

inline constexpr const char* kTitle = "霜・雪・氷の初終日と初冠雪";
inline constexpr const char* kSettingsFile = "frostbook_zurude.txt";
inline constexpr const char* kCommentaryFile = "frostbook_zivirur.txt";
inline constexpr const char* kStationIndexFile = "surface_station_index2.csv";
inline constexpr int kMaxIndexStations = 159;

// The module-level variables (the menu sets them, the display windows read them).
struct State {
    std::string data_path, work_path, data_file;
    int max_year = 0;
    int display_kind = 0;
    std::array<std::string, 11> komoku_table; // 1..10
    std::array<std::string, 3> yoso_table;    // 1..2
    std::array<int, kMaxIndexStations + 1> chiten_no{};
    std::array<std::string, kMaxIndexStations + 1> chiten_name;
    int chiten_count = 0;
    int komoku_code = 0;
    std::string komoku_name;
    std::string chiten_title;
    int sel_year = 0;
    // The mountain chosen on the mountain map; 0 while none is, which is never a mountain's number.
    int yama_no = 0;
    std::array<int, 992> yama_chiten_flag{}; // 401..991
    int fsi_chiten_count = 0;
    std::array<std::string, kMaxColumns + 1> col_chiten_name;
    std::array<int, kMaxColumns + 1> col_chiten_no{};
    int setsudan_flag = 0;
    int print_target = 0;
};

class Frostbook : public platform::ui::Program {
  public:
    explicit Frostbook(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    shared::SplashWindow frmsplash;
    shared::CommentaryWindow Form12;
    shared::PathDialog Form11;
    MenuWindow Form2;
    DataWindow Form5;
    SnowCapWindow Form6;
    MountainMapWindow frmchiten;
    PrintChoiceWindow Form4;
};

} // namespace frostbook

void register_frostbook();
