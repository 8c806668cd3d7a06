/*
 * Assembles the program: it fills the options of the shared path and commentary dialogs,
 * constructs the windows around one state and registers a factory for the whole. Starting shows
 * the selection window, from which the dialogs and the data window are opened. A path saved in the
 * dialog resets that window.
 */
#include "apps/rainview/program.h"

#include "platform/files/separators.h"
#include "platform/text/strings.h"
#include "shared/formats/settings_file.h"

namespace rainview {

namespace ui = platform::ui;
namespace text = platform::text;

// The limit is four characters: "d:\" has 3 and gets 18, "d:\data" has 7 and gets 12.
double path_size(const std::string& path) {
    return text::len(path) > 4 ? 12 : 18;
}

namespace {

shared::PathDialogOptions path_options(Rainview& p) {
    shared::PathDialogOptions o;
    o.form_name = "frmPath";
    o.caption = "パスの設定";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = "d:\\";
    o.plain_line = true;
    o.current_size = path_size;
    o.new_size = path_size;
    o.data_path = &p.st.data_path;
    o.on_saved = [&p] { p.FrmEdit.reset_after_path(); };
    o.adjust_design = [](shared::PathDialog& d) {
        d.Label3.caption("現在のパス設定");
        d.lblcurrentpath.fore_color(0x00800000);
        d.Label2.caption(platform::files::native_separators("注　\\vovezo 以降はプログラムで設定されます"))
            .fore_color(0x000000C0);
    };
    return o;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "frmExplain";
    d.caption = "説明";
    d.heading = "プログラムの説明";
    d.text_box = "txtexplanation";
    d.text_size = 12;
    d.caret_at_start = true;
    d.adjust_design = [](shared::CommentaryWindow& w) {
        w.Shape1.back_color(0x00FFFFC0);
        w.Text1.scroll_bars(3);
    };
    return d;
}
} // namespace

// path_options runs before FrmEdit is constructed; that holds because on_saved merely keeps a
// reference until a path is saved.
Rainview::Rainview(ui::App& a)
    : app(a), frmPath(a, path_options(*this)), frmExplain(a, commentary_design()), FrmEdit(a, *this),
      frmData(a, *this), frmDay(a, *this), frmMonth(a, *this) {}

void Rainview::start() {
    FrmEdit.show();
}

} // namespace rainview

void register_rainview() {
    platform::ui::register_program(
        {"rainview", rainview::kTitle,
         [](platform::ui::App& a) { return std::make_unique<rainview::Rainview>(a); }, APP_FILES_DIR});
}
