#pragma once
// netnorms, the network normals viewer: the settings menu with its area map, one station's monthly, 3-month
// and annual normals with their class divisions and sheet, and the continuous printing of that sheet for many
// stations. The program object holds the module-level state that the windows read, and owns the windows.
#include "platform/ui/app.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/class_window.h"
#include "shared/windows/drive_window.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/ten_day_class_window.h"

#include "apps/netnorms/area_tables/daily_window.h"
#include "apps/netnorms/area_tables/month_choice_window.h"
#include "apps/netnorms/area_tables/monthly_window.h"
#include "apps/netnorms/area_tables/pentad_window.h"
#include "apps/netnorms/area_tables/ten_day_window.h"
#include "apps/netnorms/menu/menu_window.h"
#include "apps/netnorms/station_monthly/series_print_window.h"
#include "apps/netnorms/station_monthly/table_window.h"
#include "apps/netnorms/submonthly/daily_window.h"
#include "apps/netnorms/submonthly/pentad_window.h"
#include "apps/netnorms/submonthly/ten_day_window.h"

#include <array>
#include <string>
#include <vector>

namespace netnorms {

inline constexpr const char* kTitle = "地域気象観測平年値";
inline constexpr int kMaxIndexStations = 2000;
inline constexpr int kMaxAreaStations = 80;
inline constexpr int kMaxElementStations = 70;

// The module-level variables of the program.
struct State {
    std::string grid_color;
    std::string data_path;
    std::string grid_font;
    std::array<std::string, 26> month_label; // 1..25
    int job_no = 0;
    std::string area_title;
    std::string fuken_code;
    std::array<std::string, kMaxAreaStations + 1> fuken_chiten_list;   // 1..count
    std::array<std::string, kMaxAreaStations + 1> fuken_position_list; // 1..count
    int fuken_chiten_count = 0;
    std::string chiten_title;
    std::string chiten_position;
    int chiten_kind = 0;
    int snow_flag = 0;
    int yoso_code = 0;
    std::string yoso_name;
    std::array<std::string, kMaxElementStations + 1> yoso_chiten_list; // 1..count
    int yoso_chiten_count = 0;
    int kaikyu_yoso = 0;
    int kikan_no = 0;
    int day_layout = 0;
    std::array<int, 13> print_month_flag{}; // 1..12: the months of the area daily print
    int print_sheet_count = 0;
    // The menu's station table (1..index_chiten_count).
    std::vector<std::string> index_chiten_list{""};
    std::vector<std::string> index_position_list{""};
    int index_chiten_count = 0;
};

class Netnorms : public platform::ui::Program {
  public:
    explicit Netnorms(platform::ui::App& app);
    void start() override;

    // The environment file and the fixed tables; false when the program cannot go on.
    bool initialize();
    // The station index into the menu's table; false when it has told the user why the program ends.
    bool read_index();

    platform::ui::App& app;
    State st;
    shared::BackdropWindow Form4;
    shared::ProgressWindow form9;
    MenuWindow Form2;
    TableWindow Form3;
    // The class divisions outlive the table that fills them.
    shared::ClassWindow Form23;
    shared::DriveWindow Form8;
    SeriesPrintWindow Form21;
    TenDayWindow Form10;
    shared::TenDayClassWindow Form17;
    PentadWindow Form12;
    DailyLayoutWindow Form7;
    DailyWindow Form13;
    AreaMonthlyWindow Form14;
    AreaTenDayWindow Form11;
    AreaPentadWindow Form18;
    AreaDailyWindow Form15;
    MonthChoiceWindow Form20;
};

} // namespace netnorms

void register_netnorms();
