#pragma once
// tablebook, the annual tables: for a year, the monthly-values tables (left and right page) of up to six
// stations chosen on the map, the all-station monthly table, the monthly maximum 24-hour precipitation, and
// all stations' monthly values in one CSV file. The program object holds the module-level state and owns the
// windows.
#include "platform/ui/app.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include "apps/tablebook/allstation_window.h"
#include "apps/tablebook/csv_window.h"
#include "apps/tablebook/further_tables/cloud_window.h"
#include "apps/tablebook/further_tables/five_day_window.h"
#include "apps/tablebook/further_tables/frost_window.h"
#include "apps/tablebook/further_tables/hourly_window.h"
#include "apps/tablebook/further_tables/spell_window.h"
#include "apps/tablebook/message_windows.h"
#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/precip_window.h"
#include "apps/tablebook/start_window.h"
#include "apps/tablebook/station_files.h"

#include <array>
#include <string>

namespace tablebook {

inline constexpr const char* kTitle = "年報 月別値表";
inline constexpr const char* kSettingsFile = "sa_zurude.txt";
inline constexpr const char* kCommentaryFile = "sa_zivirur.txt";
inline constexpr const char* kStationFile = "chiten.txt";

// The module-level variables of the program (the start-up window writes them, the other windows read them).
struct State {
    std::string data_path;
    std::string sel_year;
    int table_state = 0;
    int chiten_count = 0;
    std::array<int, 7> sel_chiten_no{};             // 1..6 used
    std::array<std::string, 7> sel_chiten_name;     // 1..6 used
    StationNames chiten_names;                      // names and chiten_listed, 401..991
    int sel_month = 13;
    double cm_twips = 567, print_left = 850.5, kata_top = 850.5, print_top = 2268;
    int tbl11_chiten_count = 0, tbl12_chiten_count = 0, tbl60_chiten_count = 0;
};

class Tablebook : public platform::ui::Program {
  public:
    explicit Tablebook(platform::ui::App& app);
    void start() override;

    // The progress window's step text, redrawn at once, and its bar's maximum.
    void progress_text(const std::string& text, int max);
    void progress_value(int value);
    ReadProgress read_progress();

    platform::ui::App& app;
    State st;
    shared::SplashWindow form18;
    shared::CommentaryWindow Form14;
    shared::PathDialog Form88;
    shared::ProgressWindow Form4;
    MessageWindow Form5;
    ResetWindow Form10;
    StartWindow frmedit;
    MonthlyWindow Form7;
    AllStationWindow Form17;
    PrecipWindow Form15;
    CsvWindow Form3;
    // Nothing in the program opens the further tables; they are kept whole, each with its reader, copy and
    // print, for the start window to offer.
    further::FiveDayWindow Form9;
    further::HourlyWindow Form30;
    further::CloudWindow Form40;
    further::FrostWindow Form13;
    further::SpellWindow Form16;
};

} // namespace tablebook

void register_tablebook();
