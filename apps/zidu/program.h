#pragma once
// zidu, the upper-air observation viewer: the designated pressure levels, monthly statistics, significant
// points and ancillary information of the radiosonde stations, the Antarctic station and the research ships.
// The program object holds MODULE11 and the windows.
#include "apps/zidu/module.h"
#include "apps/zidu/selection/windows.h"
#include "apps/zidu/tables/table_window.h"
#include "platform/ui/app.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/splash_window.h"

namespace zidu {

inline constexpr const char* kTitle = "高層気象観測データの表示";
inline constexpr const char* kSettingsFile = "zidu_zurude.txt";
inline constexpr const char* kCommentaryFile = "zidu_zivirur.txt";

class Zidu : public platform::ui::Program {
  public:
    explicit Zidu(platform::ui::App& app);
    void start() override;

    platform::ui::App& app;
    Module m;
    FrameWindow frame;
    shared::SplashWindow Form1;
    shared::CommentaryWindow Form3;
    shared::PathDialog Form6;
    PathYearMonthWindow form7;
    MapWindow form5;
    YearMonthChangeWindow form8;

    // The table window of a slot, made when the slot is first touched (slot 0 the read's window).
    TableWindow& table_form(int slot);
    bool has_table_form(int slot) const;
    // Shows the commentary with the caret at the section of the shown kind.
    void show_commentary();
};

} // namespace zidu

void register_zidu();
