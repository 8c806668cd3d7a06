#pragma once
// obsview, the surface observation viewer: its module state and its windows, made fresh for each run.
#include "apps/obsview/module.h"
#include "apps/obsview/windows/display_window.h"
#include "platform/ui/app.h"

namespace obsview {

// The program's title, the default title of its message boxes.
inline constexpr const char* kTitle = "地上気象観測データ";

class ObsviewProgram : public platform::ui::Program {
  public:
    explicit ObsviewProgram(platform::ui::App& app);
    void start() override;

    Module& module() { return module_; }
    Form4& display() { return form4_; }

  private:
    platform::ui::App& app_;
    Module module_;
    Form4 form4_;
};

} // namespace obsview

void register_obsview();
