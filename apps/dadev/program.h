#pragma once
// dadev, the viewer of the surface stations' 10-day and monthly statistics: the frame with its month and
// table menus, the year window, and the statistics, snow, daily and one-day tables of the chosen year. The
// program object holds the module-level state and owns every window; the windows reach each other through it.
#include "apps/dadev/day_window.h"
#include "apps/dadev/frame_window.h"
#include "apps/dadev/heinen_window.h"
#include "apps/dadev/map_window.h"
#include "apps/dadev/module.h"
#include "apps/dadev/oneday_window.h"
#include "apps/dadev/plot_window.h"
#include "apps/dadev/snow_window.h"
#include "apps/dadev/station_info_window.h"
#include "apps/dadev/stats_print.h"
#include "apps/dadev/stats_window.h"
#include "apps/dadev/year_window.h"
#include "platform/ui/app.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/progress_window.h"
#include "shared/windows/splash_window.h"

namespace dadev {

inline constexpr const char* kTitle = "旬・月別値の表示";
inline constexpr const char* kSettingsFile = "s10dm_zurude.txt";
inline constexpr const char* kCommentaryFile = "s10dm_zivirur.txt";
inline constexpr const char* kLayoutFile = "geppoidx.dat";
inline constexpr const char* kKindFile = "tokushu.dat";
inline constexpr const char* kSnowFile = "sekisetu.dat";

// Form6 "データ読み込み中": the shared progress window with the bar named Prgbar, its two end labels and a
// fixed message.
class ReadingWindow : public shared::ProgressWindow {
  public:
    explicit ReadingWindow(platform::ui::App& app);
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};

  protected:
    void design() override;
    void on_load() override;
};

// Form1 "処理中": the shared progress window with the message label named Label1.
class WorkingWindow : public shared::ProgressWindow {
  public:
    explicit WorkingWindow(platform::ui::App& app);

  protected:
    void design() override;
    void on_load() override;
};

class Dadev : public platform::ui::Program {
  public:
    explicit Dadev(platform::ui::App& app);
    void start() override;

    // A file beside the program.
    std::string beside(const char* name) const { return m.app_path + name; }
    // The hourglass and back.
    void busy(bool on);

    platform::ui::App& app;
    Module m;
    FrameWindow frame;
    shared::SplashWindow splash;
    shared::PathDialog Form11;
    shared::CommentaryWindow Form2;
    ReadingWindow Form6;
    WorkingWindow Form1;
    YearWindow year;
    StatsTableWindow tuki;
    StationInfoWindow kansho;
    SnowTableWindow snow;
    DailyValuesWindow day;
    OneDayTableWindow oneday;
    StationMapWindow chiten;
    NormalsComparisonWindow heinen;
    DistributionMapWindow plot;
    StatsPrintRangeWindow range;
};

} // namespace dadev

void register_dadev();
