#pragma once
// youso, the element viewer: one surface element of one station and month, read from the station's monthly
// register file. The program object holds the module-level state that the windows pass the user's choice
// through, and owns the windows.
#include "platform/ui/app.h"
#include "shared/formats/station_list.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/splash_window.h"

#include "apps/youso/element_menu.h"
#include "apps/youso/month_list.h"
#include "apps/youso/start_window.h"
#include "apps/youso/station_window.h"
#include "apps/youso/table_window.h"

#include <array>
#include <string>

namespace youso {

inline constexpr const char* kTitle = "要素別時別値";
inline constexpr const char* kSettingsFile = "genbo_zurude.txt";
inline constexpr const char* kCommentaryFile = "yoso_zivirur.txt";
inline constexpr const char* kStationListFile = "allst.csv";

// The module-level variables of the program.
struct State {
    std::string data_path;
    std::string genbo_dir;
    std::string chiten_no;
    std::string sel_chiten_name;
    std::string sel_year;
    std::string sel_month;
    std::string disp_year;
    std::string disp_month;
    std::string genbo_path_new;
    std::string genbo_path;
    int yoso_code = 0;
    std::string yoso_name, yoso_unit;
    int yoso_menu_mode = 0;
    int reopen_flag = 0;
    std::array<int, 32> year_found{};     // year - 1989
    std::array<int, 591> station_found{}; // station index - 401
    std::array<int, 15> month_found{};
    std::array<std::string, 15> month_text;
    shared::StationList stations;           // kept, though no window of youso uses it
    std::array<std::string, 781> day_texts; // 25 a day: entry k of day d at 25 (d - 1) + k
    std::array<int, 8> day_entry{};         // slots 1 to 7
};

class Youso : public platform::ui::Program {
  public:
    explicit Youso(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    shared::BackdropWindow Form6;
    shared::SplashWindow form18;
    shared::CommentaryWindow form3;
    shared::PathDialog Form5;
    StartWindow form7;
    ElementMenu Form2;
    MonthList Form1;
    StationWindow form8;
    TableWindow Form4;
};

} // namespace youso

void register_youso();
