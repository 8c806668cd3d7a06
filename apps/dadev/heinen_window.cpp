#include "apps/dadev/heinen_window.h"

#include "apps/dadev/compare.h"
#include "apps/dadev/program.h"
#include "apps/dadev/table_grid.h"
#include "apps/dadev/tables.h"
#include "platform/text/number_format.h"
#include "shared/normals/normals_record.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace dadev {

namespace ui = platform::ui;

namespace {
constexpr const char* kNormalsFile = "surf_normal_7element.csv";

// The comparison shows what a damaged normals file gave; the file is named once.
void tell_damaged(ui::App& app, const MonthNormals& normals) {
    if (!normals.damaged.empty())
        app.msgbox(shared::normals::damaged_normals_text("平年値のファイル", {normals.damaged}),
                   ui::mb::Exclamation, kTitle);
}

bool spacer(int mode, int c) {
    return mode == 1 ? (c == 3 || c == 6 || c == 9 || c == 12) : c == 3;
}
} // namespace

NormalsComparisonWindow::NormalsComparisonWindow(ui::App& app, Dadev& p) : Form(app, "frmheinen"), p_(p) {
    make_mdi_child(p.frame);
    MSFlexGrid1.on_click = [this] { grid_click(); };
    mnu_clip.on_click = [this] {
        shared::GridCopyOptions o{.separator = std::string(1, '\t')};
        o.keep_row = [](const ui::Grid& g, int r) { return !shared::is_separator_row(g, r); };
        int m = mode;
        o.keep_col = [m](const ui::Grid&, int c) { return !spacer(m, c); };
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption(), o);
    };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { unload(); };
}

void NormalsComparisonWindow::design() {
    caption("平年差（比）の表示").move(0, 0, 11115, 8085).auto_redraw(true);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    lbltitle.move(360, 120, 6855, 495).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.alignment(ui::align::Center).font("ＭＳ Ｐ明朝", 18);
    Label1.move(8160, 360, 2655, 495)
        .caption("平年差（比）をクリックすると分布図が表示されます")
        .word_wrap(true);
    Label1.fore_color(0x000000FF).font("ＭＳ Ｐゴシック", 11.25);
    lblmsg.move(360, 720, 7335, 255).fore_color(0x00C00000).font("ＭＳ Ｐゴシック", 11.25);
    MSFlexGrid1.move(360, 960, 10455, 6855);
    MSFlexGrid1.fixed_rows(2).fixed_cols(1).back_color_fixed(0x00C0E0FF);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷出力");
    mnu_close.caption("閉じる（戻る）");
}

void NormalsComparisonWindow::on_load() {
    left(std::max(0, (p_.frame.scale_width() - width()) / 2));
    top(std::max(0, (p_.frame.scale_height() - height()) / 2));
    set_note();
}

void NormalsComparisonWindow::set_note() {
    lblmsg.caption(mode == 1 ? "平年値の統計期間は、1971～2000年です。"
                             : "平年値の統計期間は、1971～2000寒候年（1970年秋～2000年春）です。");
}

void NormalsComparisonWindow::prepare(int new_mode, int cols, int rows, int divisor, int wide_extra) {
    mode = new_mode;
    if (!loaded())
        load();
    // The note follows the comparison the window holds now.
    set_note();
    ui::Grid& g = MSFlexGrid1;
    g.clear();
    g.rows(rows).cols(cols);
    // The design sizes are the client area's: the grid keeps its margins inside it.
    g.width(scale_width() - 800).height(scale_height() - 1650);
    double w = g.width() / static_cast<double>(divisor), h = g.height() / 19.0;
    auto round = [](double v) { return static_cast<int>(std::lround(v)); };
    for (int c = 0; c < cols; ++c)
        g.col_width(c, c == 0            ? round(0.75 * w + 600)
                       : spacer(mode, c) ? round(0.75 * w / 12)
                                         : round(0.75 * w + wide_extra));
    for (int r = 0; r < rows; ++r)
        g.row_height(r, round(0.75 * h));
    g.redraw(false);
}

void NormalsComparisonWindow::compare_monthly(const StatsTableWindow& t) {
    Module& m = p_.m;
    p_.busy(true);
    auto& work = p_.Form1;
    work.show();
    work.prgbar1.visible(true);
    work.prgbar1.max(991);
    work.lblmsg.caption("平年値データ(1971-2000)を読み込み中");
    work.refresh();
    // The normals of the table's own month, whatever month the frame has moved to since.
    MonthNormals normals = read_month_normals_file(p_.beside(kNormalsFile), t.key.month, false);
    work.prgbar1.visible(false);
    work.lblmsg.caption("データをグリッドに出力中");
    work.refresh();

    key = t.key;
    source_title = t.lblhyodai.caption();
    int count = key.count();
    prepare(1, 15, std::max(count + 33, rows_needed(count, 2) + 1), 9, 50);
    ui::Grid& g = MSFlexGrid1;
    g.back_color_fixed(0x00C0F0EE);
    static const char* const names[] = {"官署名／要素", "海面気圧", "平年差",   "",         "平均気温",
                                        "平年差",       "",         "平均湿度", "平年差",   "",
                                        "降水量",       "平年比",   "",         "日照時間", "平年比"};
    static const char* const units[] = {"",     "(hPa)", "(hPa)", "",     "(℃)", "(℃)",    "",    "(％)",
                                        "(％)", "",      "(㎜)",  "(％)", "",    "(時間)", "(％)"};
    for (int c = 0; c < 15; ++c) {
        g.text_matrix(0, c, names[c]);
        g.text_matrix(1, c, units[c]);
        g.fixed_alignment(c, ui::grid_align::LeftCenter);
    }
    separator_rows(g, count, 2, 22);
    for (int i = 1; i <= count; ++i) {
        int row = station_row(i, 2);
        const Station& s = *key.at(i);
        const auto& d = t.tuki_data[std::size_t(i)];
        bool rec = i < static_cast<int>(t.found.size()) && t.found[std::size_t(i)];
        g.text_matrix(row, 0,
                      station_mark(m.flags.kind(s.no), key.year, key.month) + std::to_string(s.no) + " " +
                          s.name);
        auto value = [&](int field, bool tenths) {
            auto [v, r] = split_field(d[std::size_t(field)]);
            return remark_append(key.year, tenths ? tenths_text(v) : platform::text::format_number(v, "##0"),
                                 r);
        };
        g.text_matrix(row, 1, value(2, true));
        g.text_matrix(row, 2, difference_tenths(d[2], normals.at(1, s.no), rec));
        g.text_matrix(row, 4, value(3, true));
        g.text_matrix(row, 5, difference_tenths(d[3], normals.at(2, s.no), rec));
        g.text_matrix(row, 7, value(11, false));
        g.text_matrix(row, 8, difference_whole(d[11], normals.at(3, s.no), rec));
        g.text_matrix(row, 10, value(27, true));
        g.text_matrix(row, 11, precipitation_ratio(d[27], normals.at(5, s.no), rec));
        g.text_matrix(row, 13, value(23, true));
        g.text_matrix(row, 14, sunshine_ratio(d[23], normals.at(4, s.no), rec));
    }
    show();
    work.unload();
    lbltitle.caption(source_title + "の平年差（比）");
    g.redraw(true);
    p_.busy(false);
    tell_damaged(app(), normals);
}

void NormalsComparisonWindow::compare_snow(const SnowTableWindow& sn) {
    Module& m = p_.m;
    p_.busy(true);
    auto& work = p_.Form1;
    work.show();
    work.prgbar1.visible(true);
    work.prgbar1.max(991);
    work.lblmsg.caption("平年値データ(1971-2000)を読み込み中");
    work.refresh();
    MonthNormals normals = read_month_normals_file(p_.beside(kNormalsFile), sn.key.month, true);
    work.prgbar1.visible(false);
    work.lblmsg.caption("データをグリッドに出力中");
    work.refresh();

    key = sn.key;
    source_title = sn.lblhyodai.caption();
    int count = key.count();
    prepare(2, 6, std::max(count + 32, rows_needed(count, 2) + 1), 7, 800);
    ui::Grid& g = MSFlexGrid1;
    g.back_color_fixed(0x00C0F0DD);
    static const char* const names[] = {"官署名／要素",       "最深積雪", "平年比", "",
                                        "降雪の深さの月合計", "平年比"};
    static const char* const units[] = {"", "(㎝)", "(％)", "", "(㎝)", "(％)"};
    for (int c = 0; c < 6; ++c) {
        g.text_matrix(0, c, names[c]);
        g.text_matrix(1, c, units[c]);
        g.fixed_alignment(c, ui::grid_align::LeftCenter);
        if (c > 0)
            g.col_alignment(c, ui::grid_align::RightCenter);
    }
    separator_rows(g, count, 2, 22);
    for (int i = 1; i <= count; ++i) {
        int row = station_row(i, 2);
        const Station& s = *key.at(i);
        const auto& d = sn.snow_data[std::size_t(i)];
        bool rec = i < static_cast<int>(sn.found.size()) && sn.found[std::size_t(i)];
        g.text_matrix(
            row, 0, snow_mark(m.flags.snow(s.no), key.year, key.month) + std::to_string(s.no) + " " + s.name);
        g.text_matrix(row, 1, snow_cell(key.year, d[1]));
        g.text_matrix(row, 2, snow_ratio(d[1], normals.at(2, s.no), rec));
        g.text_matrix(row, 4, snow_cell(key.year, d[8]));
        g.text_matrix(row, 5, snow_ratio(d[8], normals.at(1, s.no), rec));
    }
    work.unload();
    show();
    g.redraw(true);
    lbltitle.caption(source_title + "の平年比");
    p_.busy(false);
    tell_damaged(app(), normals);
}

void NormalsComparisonWindow::grid_click() {
    ui::Grid& g = MSFlexGrid1;
    int c = g.mouse_row() < g.fixed_rows() ? g.mouse_col() : g.col_sel();
    bool column =
        mode == 1 ? (c == 2 || c == 5 || c == 8 || c == 11 || c == 14) : mode == 2 && (c == 2 || c == 5);
    if (!column)
        return;
    p_.plot.draw(*this, c);
}

} // namespace dadev
