#include "apps/zidu/tables/table_window.h"

#include "apps/zidu/program.h"
#include "apps/zidu/tables/output.h"
#include "shared/formats/commentary_file.h"

#include <algorithm>

namespace zidu {

namespace ui = platform::ui;

void TableWindow::design() {
    caption("指定気圧面データ").window_state(ui::window_state::Maximized);
    back_color(ui::rgb(192, 192, 192)).font("ＭＳ 明朝", 13.5);
    lbltitle.move(240, 120, 11055, 495).fore_color(ui::rgb(255, 255, 255)).back_color(ui::rgb(0, 128, 0));
    lbltitle.border_style(1).font("ＭＳ Ｐゴシック", 20.25);
    MSFlexGrid1.move(240, 600, 11055, 6135);
    CommonDialog1.filter("(*.csv)|*.csv");

    mnu_close.caption("プログラムの終了");
    filemnu.caption("ファイル").visible(false);
    opennewshiryo.caption("新規資料を開く").under(filemnu).visible(false);
    renewspl.caption("指定気圧面").under(opennewshiryo);
    renewmon.caption("月統計値").under(opennewshiryo);
    renewkansoku.caption("観測点").under(opennewshiryo);
    renewond.caption("温度湿度").under(renewkansoku);
    renewkaze.caption("風").under(renewkansoku);
    renewindex.caption("ｲﾝﾃﾞｯｸｽ(付属情報)").under(opennewshiryo);
    mnu_path.caption("パスの変更").under(filemnu);
    chcddrv.caption("ﾃﾞｰﾀﾃﾞｨﾚｸﾄﾘの指定").under(filemnu).visible(false);
    splend.caption("表示終了").under(filemnu).visible(false);
    prgend.caption("プログラム終了").under(filemnu);
    mnu_yosochange.caption("データの種類の選択").visible(false);
    mnu_yearmonth.caption("年月の変更");
    seipoint.caption("データの種類／地点の変更");
    datacopy.caption("コピー");
    filecopy.caption("ファイル(CSV)へ").under(datacopy);
    mnu_dummy1.caption("-").under(datacopy).visible(false);
    selsavefile.caption("指定範囲をファイルへ").under(datacopy).visible(false);
    mnu_dummy2.caption("-").under(datacopy);
    clcopy.caption("クリップボードへ").under(datacopy);
    mnu_dummy3.caption("-").under(datacopy).visible(false);
    shiteihan.caption("指定範囲をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ").under(datacopy).visible(false);
    splpr.caption("印刷");
    splpri.caption("印刷").under(splpr);
    mnu_dummy.caption("-").under(splpr);
    repri.caption("選択範囲を印刷").under(splpr);
    graph.caption("グラフ").visible(false).enabled(false);
    htchart.caption("H-T線図").under(graph);
    ptchart.caption("P-T線図").under(graph);
    aroft.caption("高層風図").under(graph);
    splhelp.caption("利用プログラムについて").visible(false);
    windo.caption("ウィンドウ").visible(false);
    wincasc.caption("重ねて表示").under(windo);
    wintileh.caption("上下に並べて表示").under(windo);
    wintilev.caption("左右に並べて表示").under(windo);
    iconarra.caption("アイコンの整列").under(windo);
}

TableWindow::TableWindow(ui::App& app, Zidu& p) : Form(app, "Form4"), p_(p) {
    mnu_close.on_click = [this] { this->app().end(); };
    prgend.on_click = [this] { this->app().end(); };
    mnu_yearmonth.on_click = [this] { mnu_yearmonth_Click(); };
    seipoint.on_click = [this] { seipoint_Click(); };
    mnu_yosochange.on_click = [this] { p_.form5.show(); };
    mnu_path.on_click = [this] {
        p_.form7.show();
        unload();
    };
    splend.on_click = [this] { unload(); };
    chcddrv.on_click = [this] { chcddrv_Click(); };
    splhelp.on_click = [this] { splhelp_Click(); };
    wincasc.on_click = [this] { p_.frame.arrange(0); };
    wintileh.on_click = [this] { p_.frame.arrange(1); };
    wintilev.on_click = [this] { p_.frame.arrange(2); };
    iconarra.on_click = [this] { p_.frame.arrange(3); };
    clcopy.on_click = [this] { clcopy_Click(*this); };
    shiteihan.on_click = [this] { shiteihan_Click(*this); };
    filecopy.on_click = [this] { filecopy_Click(*this); };
    selsavefile.on_click = [this] { selsavefile_Click(*this); };
    splpri.on_click = [this] { splpri_Click(*this); };
    repri.on_click = [this] { repri_Click(*this); };
    renewspl.on_click = [this] { open_new_table(p_, kind::spl, this); };
    renewmon.on_click = [this] { open_new_table(p_, kind::mon, this); };
    renewond.on_click = [this] { open_new_table(p_, kind::tem, this); };
    renewkaze.on_click = [this] { open_new_table(p_, kind::win, this); };
    renewindex.on_click = [this] { open_new_table(p_, kind::ind, this); };
}

void TableWindow::size_grid() {
    // The screen less the margins, as the window always sized it, but never past its own client area: the
    // frame's caption and menu bar take more of a small screen than the margins allow for.
    int w = app().screen_width() - 500, h = app().screen_height() - 1800;
    w = std::max(0, std::min(w, scale_width() - MSFlexGrid1.left()));
    h = std::max(0, std::min(h, scale_height() - MSFlexGrid1.top()));
    MSFlexGrid1.width(w).height(h);
}

void TableWindow::on_load() {
    size_grid();
    mnu_yearmonth.enabled(p_.m.month_count > 1);
}

void TableWindow::on_resize() {
    size_grid();
    MSFlexGrid1.visible(true);
}

void TableWindow::on_unload(bool&) {
    p_.frame.caption(kTitle);
}

void TableWindow::mnu_yearmonth_Click() {
    YearMonthChangeWindow& f = p_.form8;
    f.load();
    f.left((app().screen_width() - f.width()) / 2);
    f.top((app().screen_height() - f.height()) / 2);
    f.show();
}

void TableWindow::seipoint_Click() {
    p_.m.window_files = own_files;
    p_.m.current_form = myindex;
    p_.form5.show();
}

void TableWindow::chcddrv_Click() {
    shared::PathDialog& d = p_.Form6;
    d.load();
    d.center_on_screen();
    MSFlexGrid1.visible(false);
    lbltitle.caption("");
    d.show_modal();
}

void TableWindow::splhelp_Click() {
    auto text = p_.m.explanation_file.empty() ? std::nullopt : shared::read_commentary_file(p_.m.explanation_file);
    if (!text) {
        if (p_.Form3.loaded())
            p_.Form3.unload();
        app().msgbox("まだ資料が選択されていません\r年月の選択を行い再度実行して下さい", ui::mb::OK, "注意");
        return;
    }
    p_.Form3.show();
    p_.Form3.Text1.text(*text);
    p_.Form3.Text1.sel_start(shared::commentary_caret(*text, p_.m.section_key));
}

} // namespace zidu
