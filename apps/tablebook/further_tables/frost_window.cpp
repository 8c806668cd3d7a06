#include "apps/tablebook/further_tables/frost_window.h"

#include "apps/tablebook/further_tables/entry.h"
#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/program.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

FrostWindow::FrostWindow(ui::App& app, Tablebook& p) : Form(app, "Form13"), p_(p) {
    mnu_clip.on_click = [this] { copy(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void FrostWindow::copy() {
    shared::GridCopyOptions o;
    o.separator.assign(1, '\t');
    shared::grid_copy(app(), MSFlexGrid1, lbltitle.caption(), o);
}

void FrostWindow::design() {
    caption("霜と雪の初日・終日・初終間日数").move(0, 0, 11745, 8100);
    window_state(ui::window_state::Maximized).control_box(false);
    lbltitle.move(240, 240, 8535, 615).caption("霜と雪の初日・終日・初終間日数").back_style(0);
    lbltitle.fore_color(ui::rgb(0, 128, 0)).font("ＭＳ Ｐゴシック", 27.75);
    MSFlexGrid1.move(240, 840, 11175, 6495).font_name("ＭＳ Ｐゴシック");
    MSFlexGrid1.back_color_fixed(ui::rgb(220, 204, 238));
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_table50print.caption("印刷");
    mnu_close.caption("閉じる");
}

void FrostWindow::open(Table50 t) {
    t_ = std::move(t);
    if (loaded())
        unload();
    show();
}

void FrostWindow::on_load() {
    center_on_screen();
    grid_make();
    data_output();
}

void FrostWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    g.rows(static_cast<int>(t_.tbl50_text.size()) + 2).cols(7).fixed_rows(2).fixed_cols(1);
    GridScale s = grid_scale(app().screen_width());
    g.font_size(s.wide ? 11 : 10.5);
    g.width(std::max(0, static_cast<int>(std::lround(app().screen_width() - 600 * s.k))));
    g.height(std::max(0, static_cast<int>(std::lround(app().screen_height() - 2100 * s.k))));
    double w = g.width() / (s.wide ? 14.0 : 8.0), h = g.height() / (s.wide ? 30.0 : 20.0);
    static constexpr int kExtra[] = {300, 0, 0, 200, 0, 0, 200};
    for (int c = 0; c < 7; ++c)
        g.col_width(c, static_cast<int>(std::lround(s.k * w + kExtra[c])));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, static_cast<int>(std::lround(s.k * h)));
    static constexpr const char* kRow0[] = {"", "霜", "", "", "雪", "", ""};
    static constexpr const char* kRow1[] = {"", "初日", "終日", "初終間日数", "初日", "終日", "初終間日数"};
    for (int c = 1; c < 7; ++c) {
        g.text_matrix(0, c, kRow0[c]);
        g.text_matrix(1, c, kRow1[c]);
        g.row(0).col(c).cell_alignment(ui::grid_align::LeftCenter);
        g.row(1).col(c).cell_alignment(ui::grid_align::LeftCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void FrostWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (std::size_t i = 0; i < t_.tbl50_text.size(); ++i) {
        const Tbl50Row& f = t_.tbl50_text[i];
        int r = static_cast<int>(i) + 2;
        // The fields of a cell joined as they stand: number and name, month and day.
        static constexpr int kFields[7][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 0}, {8, 9}, {10, 11}, {12, 0}};
        for (int c = 0; c < 7; ++c) {
            std::string cell = f[static_cast<std::size_t>(kFields[c][0])];
            if (kFields[c][1])
                cell.append(f[static_cast<std::size_t>(kFields[c][1])]);
            g.text_matrix(r, c, cell);
            g.row(r).col(c).cell_alignment(c == 0 ? ui::grid_align::LeftCenter : ui::grid_align::RightCenter);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void FrostWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    t_ = Table50{};
    p_.frmedit.table_closed(p_.frmedit.Option6);
    app().mouse_pointer(ui::pointer::Arrow);
    unload();
}

void open_table50(Tablebook& p) {
    ReportFile f;
    if (!entry_read(p, 50, f, false))
        return;
    TableLines lines = read_table_lines(f, 50, entry_progress(p));
    p.progress_text("霜と雪の初日・終日・初終間\n\r日数を印刷イメージに変換中", static_cast<int>(lines.lines.size()));
    Table50 t;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        p.progress_value(static_cast<int>(i) + 1);
        t.tbl50_text.push_back(tbl50_row(lines.lines[i], p.st.chiten_names));
    }
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    for (const auto& n : lines.notes)
        p.app.msgbox(n, ui::mb::Exclamation, "注意");
    p.Form13.open(std::move(t));
}

} // namespace tablebook::further
