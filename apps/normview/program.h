#pragma once
// normview, the surface normals viewer: the settings menu with its station map, and the table of one
// station's monthly, 3-month and annual normals with its class-division and seasonal windows, copy and print.
// The program object holds the module-level state that the windows read instead of taking arguments, and
// owns the windows.
#include "platform/ui/app.h"
#include "shared/formats/wind_direction.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/class_window.h"
#include "shared/windows/drive_window.h"
#include "shared/windows/progress_window.h"

#include "apps/normview/all_station/monthly_window.h"
#include "apps/normview/all_station/print_confirm_window.h"
#include "apps/normview/all_station/season_table_window.h"
#include "apps/normview/all_station/series_print_window.h"
#include "apps/normview/sub_monthly/all_daily_window.h"
#include "apps/normview/sub_monthly/all_pentad_window.h"
#include "apps/normview/sub_monthly/all_ten_day_window.h"
#include "apps/normview/sub_monthly/daily_window.h"
#include "apps/normview/sub_monthly/pentad_window.h"
#include "apps/normview/sub_monthly/ten_day_class_window.h"
#include "apps/normview/sub_monthly/ten_day_window.h"
#include "apps/normview/menu_window.h"
#include "apps/normview/season_window.h"
#include "apps/normview/table_window.h"

#include <array>
#include <string>

namespace normview {

inline constexpr const char* kTitle = "地上気象観測平年値";
inline constexpr int kMaxStations = 160;

// The module-level variables of the program.
struct State {
    std::string grid_color;
    std::string data_path;
    std::string grid_font;
    std::array<std::string, kMaxStations + 1> chiten_list; // 1..160
    std::array<std::string, kMaxStations + 1> chiten_yomi;
    std::array<std::string, kMaxStations + 1> chiten_ichi;
    int chiten_count = 0;
    shared::WindDirectionNames wind_direction_name;
    std::array<std::string, 26> month_label;         // 1..25
    std::string chiten_title;
    std::string chiten_position;
    int yoso_code = 0;
    std::string yoso_name;
    // Set and read only by the all-station and sub-monthly windows.
    int chitenshu = 0;
    int print_type = 0;
    int day_layout = 0;
    int kaikyu_yoso = 0;  // the element of the 10-day class divisions
    int kaikyu_kikan = 1; // its half-year: 1 January-June, 2 July-December
    std::array<int, 13> print_month_flag{}; // 1..12: the months of the all-station daily print
    int print_month_count = 0;
};

class Normview : public platform::ui::Program {
  public:
    explicit Normview(platform::ui::App& app);
    void start() override;

    // The one-time start-up: backdrop, environment file, station index, fixed tables. False when it has
    // told the user why the program cannot go on.
    bool startup();

    platform::ui::App& app;
    State st;
    shared::BackdropWindow Form1;
    shared::ProgressWindow form9;
    MenuWindow Form2;
    TableWindow Form3;
    shared::ClassWindow Form23;
    SeasonWindow Form7;
    shared::DriveWindow Form8;
    // The confirmation outlives the tables that open it.
    PrintConfirmWindow Form20;
    AllMonthlyWindow Form14;
    SeasonTableWindow Form5;
    SeriesPrintWindow Form4;
    // The class divisions outlive the 10-day table that fills them.
    shared::TenDayClassWindow Form17;
    TenDayWindow Form10;
    PentadWindow Form12;
    DailyWindow Form13;
    DailyLayoutWindow Form19;
    AllTenDayWindow Form11;
    AllPentadWindow Form18;
    // The month choice goes with the daily table it prints from.
    MonthChoiceWindow Form22;
    AllDailyWindow Form15;
};

// The fixed tables of the start-up.
void fill_month_label(std::array<std::string, 26>& labels);

} // namespace normview

void register_normview();
