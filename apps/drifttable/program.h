#pragma once
// drifttable, the viewer of the commissioned snow stations' normals: the settings menu with its area map,
// the monthly, 3-month and annual snow table of one station with its class divisions and print, the table of
// one snow item at every station of an area with its print, and the 10-day tables of both kinds. The program object holds the
// module-level state that the windows read instead of taking arguments, and owns the windows.
#include "platform/ui/app.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/progress_window.h"

#include "apps/drifttable/area_window.h"
#include "apps/drifttable/menu_window.h"
#include "apps/drifttable/snow_tables.h"
#include "apps/drifttable/station_window.h"
#include "apps/drifttable/submonthly/area_daily_window.h"
#include "apps/drifttable/submonthly/daily_window.h"
#include "apps/drifttable/submonthly/ten_day_class_window.h"
#include "apps/drifttable/submonthly/ten_day_window.h"

#include <array>
#include <string>
#include <vector>

namespace drifttable {

inline constexpr const char* kTitle = "委託積雪観測平年値";

// The module-level variables of the program.
struct State {
    std::string data_path, grid_color, grid_font;
    MonthLabels month_label;
    int job_no = 0;
    std::string fuken_code, area_title, chiten_title, chiten_position;
    int yoso_code = 0;
    std::string yoso_name;
    std::vector<std::string> fuken_chiten_list; // the area's stations passed to its tables
    int fuken_chiten_count = 0;
    int kaikyu_yoso = 7;
    int kikan_no = 1;   // the half-year of the 10-day class divisions
    int day_layout = 0; // the daily layout: 1 A, any other B
    std::array<int, 13> print_tuki{}; // 1..12: the months of the daily area print
    int print_maisu = 0;
};

class Drifttable : public platform::ui::Program {
  public:
    explicit Drifttable(platform::ui::App& app);
    void start() override;
    // The one-time start-up. False when it has told the user why the program cannot go on.
    bool startup();

    platform::ui::App& app;
    State st;
    shared::BackdropWindow Form4;
    shared::ProgressWindow form9;
    MenuWindow Form2;
    StationWindow Form3;
    SnowClassWindow Form23;
    AreaWindow Form14;
    // The 10-day class divisions outlive the table that fills them.
    shared::TenDayClassWindow Form17;
    TenDayWindow Form10;
    AreaTenDayWindow Form11;
    DailyLayoutWindow Form6;
    DailyWindow Form13;
    AreaDailyWindow Form16;
    MonthChoiceWindow Form20;
};

} // namespace drifttable

void register_drifttable();
