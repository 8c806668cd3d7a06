#include "apps/baiu/program.h"

namespace baiu {

namespace ui = platform::ui;

Baiu::Baiu(ui::App& a) : app(a), Form3(a, "Form3", kTitle, 0x00400000), Form1(a), Form2(a, *this) {
}

void Baiu::start() {
    // The dark background fills the screen before the table window loads.
    Form3.show();
    Form3.refresh();
    Form2.show();
}

} // namespace baiu

void register_baiu() {
    platform::ui::register_program(
        {"baiu", baiu::kTitle, [](platform::ui::App& a) { return std::make_unique<baiu::Baiu>(a); }, APP_FILES_DIR});
}
