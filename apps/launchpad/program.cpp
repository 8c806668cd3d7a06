// The launcher: the program a user starts first from a data disc. It starts the suite's viewers from its
// launch table and remembers the kind of disc chosen last.
#include "apps/launchpad/launch_window.h"

#include <memory>

namespace launchpad {

namespace {
class LaunchpadProgram : public Program {
  public:
    explicit LaunchpadProgram(App& app) : form1_(app) {}
    void start() override { form1_.show(); }

  private:
    LaunchWindow form1_;
};
} // namespace

} // namespace launchpad

void register_launchpad() {
    platform::ui::register_program(
        {"launchpad", "プログラムランチャ",
         [](platform::ui::App& app) { return std::make_unique<launchpad::LaunchpadProgram>(app); },
         APP_FILES_DIR});
}
