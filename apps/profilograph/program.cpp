// profilograph, the wind-profiler display: one window that holds every setting and the day arrays.
#include "apps/profilograph/main_window.h"
#include "apps/profilograph/folder_window.h"
#include "apps/profilograph/image_window.h"
#include "apps/profilograph/print_window.h"
#include "apps/profilograph/settings_window.h"
#include "platform/ui/app.h"

namespace profilograph {

class Profilograph : public platform::ui::Program {
  public:
    explicit Profilograph(platform::ui::App& a) : Form1(a), Form2(a, Form1), Form3(a, Form1), Form4(a, Form1), Form5(a, Form1) {
        Form1.Form2 = &Form2;
        Form1.Form3 = &Form3;
        Form1.Form4 = &Form4;
        Form1.Form5 = &Form5;
    }
    void start() override { Form1.show(); }
    class Form1 Form1;
    class Form2 Form2;
    class Form3 Form3;
    class Form4 Form4;
    class Form5 Form5;
};

} // namespace profilograph

void register_profilograph() {
    platform::ui::register_program({"profilograph", profilograph::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<profilograph::Profilograph>(a); },
                                    APP_FILES_DIR});
}
