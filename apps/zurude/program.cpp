// The settings program of the normals suite: writes the environment file that the normals viewers read.
#include "apps/zurude/settings_window.h"

#include <memory>

namespace zurude {

namespace {
class ZurudeProgram : public Program {
  public:
    explicit ZurudeProgram(App& app) : form1_(app) {}
    void start() override { form1_.show(); }

  private:
    SettingsWindow form1_;
};
} // namespace

} // namespace zurude

void register_zurude() {
    platform::ui::register_program(
        {"zurude", "環境設定",
         [](platform::ui::App& app) { return std::make_unique<zurude::ZurudeProgram>(app); }, APP_FILES_DIR});
}
