// profilograph, the wind-profiler display: one window that holds every setting and the day arrays.
#include "apps/profilograph/main_window.h"
#include "platform/ui/app.h"

namespace profilograph {

class Profilograph : public platform::ui::Program {
  public:
    explicit Profilograph(platform::ui::App& a) : Form1(a) {}
    void start() override { Form1.show(); }
    class Form1 Form1;
};

} // namespace profilograph

void register_profilograph() {
    platform::ui::register_program({"profilograph", profilograph::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<profilograph::Profilograph>(a); },
                                    APP_FILES_DIR});
}
