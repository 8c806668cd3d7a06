#include "apps/normview/sub_monthly/element_table_window.h"

#include "apps/normview/program.h"

namespace normview {

namespace ui = platform::ui;

ElementTableWindow::ElementTableWindow(ui::App& app, Normview& p, const char* form_name)
    : Form(app, form_name), p_(p) {
    mnu_clip.on_click = [this] { copy(); };
    mnu_print.on_click = [this] { print_menu(); };
    mnu_close.on_click = [this] {
        p_.Form2.table_closed();
        unload();
    };
}

void ElementTableWindow::design_table(const Look& look) {
    caption(look.caption).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, look.title_width, 495).fore_color(0x00008000).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    Label3.move(4000, 720, look.note_width, 255).fore_color(0x00FF0000).back_style(0).font("ＭＳ Ｐゴシック", 9.75);
    Label3.caption(look.note);
    MSFlexGrid1.move(240, 960, 11295, 6615);
    MSFlexGrid1.rows(look.fixed_rows + 1).cols(look.cols).fixed_rows(look.fixed_rows).fixed_cols(1);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("メニューに戻る");
}

void ElementTableWindow::on_load() {
    cover_screen(*this);
    app().mouse_pointer(ui::pointer::Hourglass);
    print_row_start = print_row_end = 0;
    build_and_read();
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.yoso_name);
    MSFlexGrid1.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

} // namespace normview
