#pragma once
// obsview, the surface observation viewer: its module state and its windows, made fresh for each run. The
// windows reach each other through the program object (program_of).
#include "apps/obsview/module.h"
#include "apps/obsview/print/print.h"
#include "apps/obsview/windows/day_window.h"
#include "apps/obsview/windows/display_window.h"
#include "apps/obsview/windows/frame_window.h"
#include "apps/obsview/windows/month_window.h"
#include "apps/obsview/windows/start_window.h"
#include "platform/ui/app.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/find_free_index.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/splash_window.h"

#include <memory>
#include <vector>

namespace obsview {

// The program's title, the default title of its message boxes.
inline constexpr const char* kTitle = "地上気象観測データ";

class ObsviewProgram : public platform::ui::Program {
  public:
    explicit ObsviewProgram(platform::ui::App& app);
    void start() override;

    platform::ui::App& app() { return app_; }
    Module& module() { return module_; }
    // The one display window that the selection window and the change windows work on.
    ObservationTableWindow& display() { return display_; }
    FrameWindow& frame() { return frame_; }
    StationChoiceWindow& selection() { return selection_; }
    DayChangeWindow& day_window() { return day_window_; }
    MonthChangeWindow& month_window() { return month_window_; }
    shared::SplashWindow& splash() { return splash_; }
    shared::CommentaryWindow& commentary() { return commentary_; }
    shared::PathDialog& path_dialog() { return path_dialog_; }

    // The slot route for several display windows at once. No window of obsview opens it: the program works
    // with the one display window above.
    std::vector<std::unique_ptr<ObservationTableWindow>> display_windows;
    std::vector<shared::WindowSlot> window_free;
    int current_slot = 0;
    // Opens a new display window in the slot find_free_index gives (its Tag the slot number) and shows it.
    // Returns the slot, or 0 when every slot is taken.
    int new_display_window();

  private:
    platform::ui::App& app_;
    Module module_;
    FrameWindow frame_;
    shared::SplashWindow splash_;
    shared::CommentaryWindow commentary_;
    shared::PathDialog path_dialog_;
    StationChoiceWindow selection_;
    ObservationTableWindow display_;
    DayChangeWindow day_window_;
    MonthChangeWindow month_window_;
    PrintWindows print_windows_;
};

// The running obsview of a window's App.
ObsviewProgram& program_of(platform::ui::App& app);

} // namespace obsview

void register_obsview();
