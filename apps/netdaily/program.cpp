#include "apps/netdaily/program.h"

namespace netdaily {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "frmsplash";
    d.title = kTitle;
    d.version = "1.0";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地域気象観測の値を編集したものです";
    return d;
}

// The date dialog is Form3 here, so the commentary takes a name of its own.
shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "frmzivirur";
    return d;
}

shared::PathDialogOptions path_options(Netdaily& p) {
    shared::PathDialogOptions o;
    o.form_name = "frmpath";
    o.settings_file = kSettingsFile;
    o.default_path = "d:\\";
    o.data_path = &p.st.data_path;
    o.on_saved = [&p] { p.FrmEdit.path_changed(); };
    return o;
}
} // namespace

Netdaily::Netdaily(ui::App& a)
    : app(a), MDIForm1(a, "MDIForm1", kTitle, 0x00400000), frmsplash(a, splash_design()),
      frmzivirur(a, commentary_design()), frmpath(a, path_options(*this)), frmprogress(a, "frmprogress"),
      FrmEdit(a, *this), Form2(a, *this), Form3(a, *this), Form7(a, *this), Form6(a, *this) {}

void Netdaily::start() {
    FrmEdit.show();
}

} // namespace netdaily

void register_netdaily() {
    platform::ui::register_program(
        {"netdaily", netdaily::kTitle,
         [](platform::ui::App& a) { return std::make_unique<netdaily::Netdaily>(a); }, APP_FILES_DIR});
}
