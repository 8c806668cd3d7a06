#pragma once
// netdaily, the network data viewer: the hourly, daily, 10-day and monthly values of the observation network.
// The program object holds the selection state that the windows pass the user's choices through, and owns
// the windows.
#include "platform/ui/app.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

#include "apps/netdaily/selection/dialogs.h"
#include "apps/netdaily/selection/selection_state.h"
#include "apps/netdaily/selection/start_window.h"
#include "apps/netdaily/selection/statistics.h"
#include "apps/netdaily/tables/data_window.h"
#include "apps/netdaily/tables/day_choice_window.h"
#include "apps/netdaily/tables/station_choice_window.h"
#include "apps/netdaily/tables/table_print_window.h"
#include "apps/netdaily/tables/element_window.h"

namespace netdaily {

inline constexpr const char* kTitle = "地域気象観測日別値";
inline constexpr const char* kSettingsFile = "rkn_zurude.txt";
inline constexpr const char* kCommentaryFile = "rkn_zivirur.txt";

class Netdaily : public platform::ui::Program {
  public:
    explicit Netdaily(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    State st;
    Statistics stats; // the results of the statistics procedures
    shared::BackdropWindow MDIForm1;
    shared::SplashWindow frmTitle;
    shared::CommentaryWindow Form13;
    shared::PathDialog Form15;
    shared::ProgressWindow Form5;  // the prints
    shared::ProgressWindow Form11; // the monthly summary's normals
    StartWindow FrmEdit;
    DataWindow Form2;
    DateDialog Form3;
    ElementDialog Form7;
    ElementWindow Form6;
    DayChoiceWindow Form10;
    StationChoiceWindow Form12;
    TablePrintWindow Form9;
};

} // namespace netdaily

void register_netdaily();
