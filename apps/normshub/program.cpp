// The normals menu: the start program of the climate-normals part of the suite.
#include "apps/normshub/program.h"

#include <memory>

namespace normshub {

NormshubState::NormshubState(App& app)
    : Form3(app, "Form3", "", rgb(0, 0, 0)), Form1(app, *this), Form2(app) {
    Form3.set_control_box(false);
}

namespace {
class NormshubProgram : public Program {
  public:
    explicit NormshubProgram(App& app) : app_(app), st_(app) {}
    void start() override {
        st_.Form1.show(true);
        // The menu is the program: once it is gone nothing is left but the black backdrop, which has no close
        // box.
        app_.end();
    }

  private:
    App& app_;
    NormshubState st_;
};
} // namespace

} // namespace normshub

void register_normshub() {
    platform::ui::register_program(
        {"normshub", "メニュープログラム",
         [](platform::ui::App& app) { return std::make_unique<normshub::NormshubProgram>(app); },
         APP_FILES_DIR});
}
