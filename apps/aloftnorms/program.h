#pragma once
// aloftnorms, the upper-air normals viewer: the settings menu with its map of the 19 upper-air stations, the
// monthly radiosonde normals table, the rocket normals table, the month choice of the prints and the daily
// radiosonde normals table. The program object holds the module-level state that the windows share, and
// owns the windows.
#include "platform/ui/app.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/progress_window.h"

#include "apps/aloftnorms/daily_window.h"
#include "apps/aloftnorms/menu_window.h"
#include "apps/aloftnorms/month_choice_window.h"
#include "apps/aloftnorms/monthly_window.h"
#include "apps/aloftnorms/rocket_window.h"
#include "apps/aloftnorms/station_index.h"

#include <array>
#include <string>
#include <vector>

namespace aloftnorms {

inline constexpr const char* kTitle = "高層気象観測平年値";
inline constexpr const char* kRocketStation = "47513";

struct State {
    std::string data_path, grid_color, grid_font;
    std::array<std::string, 14> month_label; // 1..13
    std::string chiten_title;                // "47401 稚内"; empty before the first choice
    int chiten_index = 0;                    // the map index 1..19
    std::array<std::string, 22> chiten_list; // 1..21
    std::array<std::string, 22> zahyo_list;
    std::array<int, 14> print_month{}; // 1..13
    int tuki_print_flag = 0, day_print_flag = 0;
    // What the daily window's position label shows (the index record of the station).
    float chiten_ido = 0, chiten_keido = 0, kiatsukei_takasa = 0;

    std::string station() const { return chiten_title.substr(0, 5); }
};

void fill_month_label(std::array<std::string, 14>& labels);

class Aloftnorms : public platform::ui::Program {
  public:
    explicit Aloftnorms(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    std::vector<UpperAirStation> stations; // the index records, in map order
    shared::BackdropWindow Form7;
    shared::ProgressWindow Form9;
    MenuWindow Form2;
    MonthChoiceWindow Form8;
    MonthlyWindow Form4;
    RocketWindow Form6;
    // Nothing in the program opens the daily normals; it is kept whole, its reader and print too, for a menu
    // to offer.
    DailyWindow Form5;
};

} // namespace aloftnorms

void register_aloftnorms();
