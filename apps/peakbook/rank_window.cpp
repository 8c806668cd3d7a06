/*
 * Shows a table of ten ranks that StationWindow fills from outside, and copies or prints what the
 * grid holds. Printing takes its texts back from the grid, not from the rank data, so the sheet
 * matches the screen. Only the period kind in the shared state is consulted, to choose the
 * measures of the sheet.
 */
#include "apps/peakbook/rank_window.h"

#include "apps/peakbook/program.h"
#include "shared/print/print_surface.h"

namespace peakbook {

namespace ui = platform::ui;
namespace print = shared::print;

RankWindow::RankWindow(ui::App& app, Peakbook& p) : Form(app, "Form4"), p_(p) {
    mnu_copy.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_close.on_click = [this] { unload(); };
}

void RankWindow::design() {
    caption("データ表示").move(0, 0, 11670, 8295).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 11055, 495).back_color(0).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    MSFlexGrid1.move(240, 720, 11175, 7335);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("クリップボード貼りつけ(タブ区切)");
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる（戻る）");
}

void RankWindow::on_load() {
    center_on_screen();
}

void RankWindow::data_print() {
    // The sheet shows the table on show, whatever rank count another window left set.
    const bool one = p_.st.period_kind == 1;
    print_one_sheet(app(), MSFlexGrid1, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        const double x0 = 1.8, y0 = 2.5, pitch = 0.5;
        // Measures are in centimetres. For the one-month kind the column edges come to 0, 0.9,
        // 2.8, 7.2, 11.6, 16.0, 20.4 and 24.8.
        const double b1 = one ? 0.9 : 1.5, w = one ? 4.4 : 4.3;
        double b[8] = {0, b1, b1 + 1.9};
        for (int k = 3; k <= 7; ++k)
            b[k] = b[k - 1] + w;
        const int n = one ? 13 : 12;
        const int field = one ? 25 : 19;
        // Reading a text moves the grid's current cell, which is why print_run holds redrawing off
        // meanwhile. A position outside the grid gives an empty text.
        auto cell = [&](int r, int c) {
            if (r >= g.rows() || c >= g.cols())
                return std::string();
            g.row(r).col(c);
            return g.text();
        };
        text_cm(pr, x0 + 7.5, y0 - 0.6, "ＭＳ ゴシック", 13, lbltitle.caption());
        for (int block = 0; block < 2; ++block) {
            const double T = y0 + 9 * block;
            for (int k = 0; k < 7; ++k) {
                // Both blocks repeat columns 0 and 1. The upper block goes on with ranks 1 to 5
                // from grid columns 2 to 6, the lower with ranks 6 to 10 from columns 7 to 11.
                const int c = k < 2 ? k : (block == 0 ? k : k + 5);
                const double x = x0 + b[k];
                text_cm(pr, x + (k < 2 ? 0.3 : 1.7), T + 0.1, "ＭＳ ゴシック", 9, cell(0, c));
                for (int r = 1; r <= n; ++r) {
                    std::string t = cell(r, c);
                    if (k >= 2)
                        t = print::right_in_field(t, field);
                    text_cm(pr, x + 0.1, T + pitch * r + 0.1, "ＭＳ 明朝", 9, t);
                }
            }
            // One heading line plus n rows: for 13 rows the upper block ends at 2.5 + 0.5 * 14 =
            // 9.5, clear of the lower one at 11.5.
            const double bottom = T + pitch * (n + 1);
            rule_cm(pr, x0, T, x0 + b[7], T);
            rule_cm(pr, x0, T + pitch, x0 + b[7], T + pitch);
            rule_cm(pr, x0, bottom, x0 + b[7], bottom);
            for (double bk : b)
                rule_cm(pr, x0 + bk, T, x0 + bk, bottom);
        }
    });
}

} // namespace peakbook
