/*
 * Builds the program object with its windows and brings the program up. start() runs startup()
 * once: it shows the backdrop, copies colour, data path and font from the environment file into
 * st, fills the month labels and has Form2 read the station index. If a step fails the program
 * ends; otherwise the menu opens. The windows hold a reference to this object and share st through
 * it.
 */
#include "apps/drifttable/program.h"

#include "platform/files/operations.h"
#include "shared/environment/environment_file.h"

namespace drifttable {

namespace ui = platform::ui;

namespace {
shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.adjust_design = [](shared::ProgressWindow& w) { w.control_box(false); };
    // Centred, then moved up and left so that it does not hide the table's title.
    d.place = [](shared::ProgressWindow& w) {
        w.move((w.app().screen_width() - w.width()) / 2 - 500, (w.app().screen_height() - w.height()) / 2 - 700,
               w.width(), w.height());
    };
    return d;
}
} // namespace

// Members are built in the header's order, so a window's constructor may store *this but must not
// use a window declared after it.
Drifttable::Drifttable(ui::App& a)
    : app(a), Form4(a, "Form4", "", ui::rgb(0, 0, 64)), form9(a, progress_design()), Form2(a, *this),
      Form3(a, *this), Form23(a), Form14(a, *this), Form17(a, ten_day_class_design(*this)), Form10(a, *this),
      Form11(a, *this), Form6(a, *this), Form13(a, *this), Form16(a, *this), Form20(a, *this) {}

bool Drifttable::startup() {
    // The backdrop covers the screen while the menu loads and stays behind every window.
    Form4.show();
    Form4.refresh();
    auto env = shared::read_environment_file(shared::viewer_environment_path(app.path()));
    if (!env) {
        app.msgbox(shared::kEnvironmentReadFailure, ui::mb::Critical);
        return false;
    }
    st.grid_color = env->color;
    st.data_path = env->data_path;
    st.grid_font = env->font;
    fill_month_label(st.month_label);
    return Form2.read_index();
}

void Drifttable::start() {
    if (!startup()) {
        // startup() has already told the user the reason, so nothing is shown here; the return
        // keeps the menu from opening.
        app.end();
        return;
    }
    Form2.show();
}

} // namespace drifttable

void register_drifttable() {
    platform::ui::register_program(
        {"drifttable", drifttable::kTitle,
         [](platform::ui::App& a) { return std::make_unique<drifttable::Drifttable>(a); }, APP_FILES_DIR});
}
