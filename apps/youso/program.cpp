/*
 * Builds the program object with its windows and registers a factory for it. The windows get a
 * reference to the program and exchange the user's choices through its state; control begins with
 * the start window.
 */
#include "apps/youso/program.h"

namespace youso {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.title = kTitle;
    d.version = "3.0C";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は観測原簿の値を編集したものです";
    d.picture1 = "yoso_splash1.png";
    d.picture2 = "yoso_splash2.png";
    return d;
}

// Runs while the program is still under construction: it takes the address of st, which is
// declared ahead of Form5, and form7 is touched later, inside on_saved.
shared::PathDialogOptions path_options(Youso& p) {
    shared::PathDialogOptions o;
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = "d:\\";
    o.data_path = &p.st.data_path;
    o.on_saved = [&p] { p.form7.drive(); };
    return o;
}
} // namespace

Youso::Youso(ui::App& a)
    : app(a), Form6(a, "Form6", kTitle, 0x00808000), form18(a, splash_design()), form3(a),
      Form5(a, path_options(*this)), form7(a, *this), Form2(a, *this), Form1(a, *this), form8(a, *this),
      Form4(a, *this) {}

void Youso::start() {
    form7.show();
}

} // namespace youso

void register_youso() {
    platform::ui::register_program({"youso", youso::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<youso::Youso>(a); },
                                    APP_FILES_DIR});
}
