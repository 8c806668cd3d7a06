#include "apps/dadev/station_info_window.h"

#include "apps/dadev/program.h"
#include "apps/dadev/table_grid.h"
#include "platform/text/number_format.h"

#include <cmath>

namespace dadev {

namespace ui = platform::ui;

std::string height_text(float height) {
    if (height == -9999.0f)
        return " ";
    return platform::text::cstr(height);
}

StationInfoWindow::StationInfoWindow(ui::App& app, Dadev& p) : Form(app, "frmkansho"), p_(p) {
    Command1.on_click = [this] { unload(); };
}

void StationInfoWindow::design() {
    caption("地点情報").move(0, 0, 11205, 7755);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Label1.move(240, 480, 2895, 495).caption("地点情報").back_color(0x00000000).fore_color(0x00FFFFFF);
    Label1.border_style(1).alignment(ui::align::Center).font("ＭＳ Ｐ明朝", 18);
    Label2.move(3840, 600, 6255, 255).caption("カタカナ綴りが表示されるのは、2000年以降のファイルのみです。");
    Label2.fore_color(0x00FF0000).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    Line1.line(3720, 720, 3240, 720).border_color(0x00FF0000);
    Line2.line(3240, 720, 3240, 960).border_color(0x00FF0000);
    Command1.move(9240, 120, 1695, 375).caption("閉じる").font("ＭＳ Ｐゴシック", 9.75);
    MSFlexGrid1.move(240, 960, 10555, 5755);
    MSFlexGrid1.fixed_rows(1).fixed_cols(1);
    lblchugaki.move(240, 7080, 9975, 495).font("ＭＳ Ｐゴシック", 9.75);
}

void StationInfoWindow::on_load() {
    Module& m = p_.m;
    // The stations of the statistics table that opens the window, with its month for the marks.
    key = p_.tuki.loaded() ? p_.tuki.key : m.key(m.tuki_jun_kind);
    center_on_screen();
    show();
    ui::Grid& g = MSFlexGrid1;
    int count = key.count();
    g.rows(std::max(count + 32, rows_needed(count, 1))).cols(6).back_color_fixed(0x00FFE0FF);
    // The window's 11205 × 7755 are its client area here, where they were its outer size: the grid is sized
    // from them, not from the outer size the frame adds to, or it would cover the legend's first line.
    g.width(scale_width() - 650).height(scale_height() - 2000);
    double w = g.width() / 6.0, h = g.height() / 17.0;
    auto round = [](double v) { return static_cast<int>(std::lround(v)); };
    g.col_width(0, round(0.75 * w + 500));
    g.col_width(2, round(0.75 * w + 600));
    for (int c : {1, 3, 4, 5})
        g.col_width(c, round(0.75 * w + 300));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round(0.75 * h));
    g.clear();
    g.redraw(false);
    static const char* const headings[] = {"官署名／要素", "カタカナ綴り", "ローマ字綴り",
                                           "緯度",         "経度",         "標高（ｍ）"};
    for (int c = 0; c < 6; ++c) {
        g.text_matrix(0, c, headings[c]);
        g.fixed_alignment(c, ui::grid_align::LeftCenter);
    }
    for (int c = 1; c <= 4; ++c)
        g.col_alignment(c, ui::grid_align::LeftCenter);
    g.col_alignment(5, ui::grid_align::RightCenter);
    separator_rows(g, count, 1, 22);
    for (int j = 1; j <= count; ++j) {
        int row = station_row(j, 1);
        const Station& s = *key.at(j);
        g.text_matrix(row, 0,
                      station_mark(m.flags.kind(s.no), key.year, key.month) + std::to_string(s.no) + " " +
                          s.name);
        g.text_matrix(row, 1, s.kana);
        g.text_matrix(row, 2, s.roman);
        g.text_matrix(row, 3, s.lat_text);
        g.text_matrix(row, 4, s.lon_text);
        g.text_matrix(row, 5, height_text(s.height));
    }
    g.redraw(true);
    lblchugaki.caption("【記号の説明】\r\n地点番号左側の記号　＊：目視観測２回　＠：自動地上気象観測装置　＃"
                       "：山岳用地上自動観測装置");
    p_.busy(false);
}

} // namespace dadev
