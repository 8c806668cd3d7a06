/*
 * Lists the frost and snow dates of all stations in the report, on screen and on paper.
 * open_table50 turns each report line into a Tbl50Row, shows the reader's notes and passes the
 * rows to open; on_load then sizes the grid from them and fills it. Grid and printout pick the
 * same numbered fields out of a row but group them differently, so a change to the row layout
 * touches both data_output and mnu_table50print_Click.
 */
#include "apps/tablebook/further_tables/frost_window.h"

#include "apps/tablebook/further_tables/entry.h"
#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/print_forms.h"
#include "apps/tablebook/program.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

FrostWindow::FrostWindow(ui::App& app, Tablebook& p) : Form(app, "Form13"), p_(p) {
    mnu_clip.on_click = [this] { copy(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    mnu_table50print.on_click = [this] { mnu_table50print_Click(); };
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

// t_ has to be in place before show, because grid_make takes its row count from it. Unloading an
// open window first makes the grid get built again for the new number of stations.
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
    // The shares are worked out from the size read back from the grid, so width and height must be
    // set before this line and any clamping to 0 is already included.
    double w = g.width() / (s.wide ? 14.0 : 8.0), h = g.height() / (s.wide ? 30.0 : 20.0);
    // Column 0 gets the most extra room as it holds station number and name together; the two
    // columns of day counts get 200 each.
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
        // A second index of 0 means that the cell has one field only, so field 0 can never be the
        // second part of a cell. Column 4 joins fields 8 and 9, while column 6 shows field 12
        // alone.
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

void FrostWindow::tbl50_kata_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    // The title and the year belong to the sheet as a whole and are drawn once from the unshifted
    // origin; the loop below draws the table head twice.
    Sheet top{pr, st.cm_twips, st.print_left, st.kata_top};
    pr->font_name("ＭＳ ゴシック");
    top.text(6, -1, 10, "  霜と雪の初日・終日・初終間日数");
    top.text(15, -0.4, 10, st.sel_year + "年");
    for (int h = 0; h < 2; ++h) {
        // The second head is the first one moved 8.5 cm to the right, so its rules run from 9.0 to
        // 16.7. The print loop shifts the station rows by the same 8.5; the two figures must stay
        // equal.
        Sheet s{pr, st.cm_twips, st.print_left + st.cm_twips * 8.5 * h, st.kata_top};
        s.rule(0.5, 0, 8.2, 0);
        s.rule(0.5, 2, 8.2, 2);
        s.rule(2.7, 0.7, 8.2, 0.7);
        for (double x : {1.3, 2.7, 5.5})
            s.rule(x, 0, x, 2);
        // These rules split frost and snow into first day, last day and count. They start at 0.7
        // so as not to cut through the group heading above them.
        for (double x : {3.7, 4.7, 6.5, 7.5})
            s.rule(x, 0.7, x, 2);
        struct C {
            const char* t;
            double x, y;
        };
        static constexpr C kCaptions[] = {{"地点", 0.65, 0.5}, {"番号", 0.65, 0.9}, {"地　　点", 1.5, 0.7},
                                          {"初 日", 2.9, 0.9}, {"終 日", 3.9, 0.9}, {"初終", 4.8, 0.9},
                                          {"間", 4.8, 1.2},    {"日数", 4.8, 1.5},  {"初 日", 5.65, 0.9},
                                          {"終 日", 6.65, 0.9}, {"初終", 7.6, 0.9}, {"間", 7.6, 1.2},
                                          {"日数", 7.6, 1.5}};
        for (const C& c : kCaptions)
            s.text(c.x, c.y, 7.5, c.t);
        s.text(2.9, 0.2, 9, "　   　霜");
        s.text(5.7, 0.2, 9, "　   　雪");
    }
}

void FrostWindow::mnu_table50print_Click() {
    const int count = static_cast<int>(t_.tbl50_text.size());
    print_run(p_, "印刷を開始してよろしいですか？", count == 0, [this, count](const shared::print::PrintSurface& pr) {
        const State& st = p_.st;
        static constexpr double kX[] = {0.75, 1.4, 2.95, 3.95, 5.0, 5.7, 6.7, 7.75};
        pr->font_bold(false).font_name("ＭＳ 明朝").font_size(7.5);
        pr.portrait_a4();
        for (int i = 1; i <= count; ++i) {
            // A sheet holds 156 stations; the rest go on a sheet of their own with its heads.
            int j = (i - 1) % 156;
            if (j == 0) {
                // Only later sheets ask for a new page; doing so for the first station would leave
                // an empty sheet in front.
                if (i > 1)
                    pr->new_page();
                tbl50_kata_print(pr);
            }
            // Set again for each station because the form printing above changes the font.
            pr->font_name("ＭＳ 明朝").font_size(7);
            // h is the half of the sheet, r the row in it, and b the number of blank lines so far,
            // one after every five rows. Station 85 has j = 84, so h = 1, r = 6 and b = 1: right
            // half, 0.25 x 6 - 0.15 + 0.25 = 1.6 cm below print_top.
            int h = j / 78, r = j % 78, b = r / 5;
            double x0 = st.print_left + st.cm_twips * 8.5 * h;
            double y = st.print_top + st.cm_twips * (0.25 * r - 0.15 + 0.25 * b);
            const Tbl50Row& f = t_.tbl50_text[static_cast<std::size_t>(i - 1)];
            std::string name = " ";
            name.append(f[2]);
            // Unlike the grid, the printout keeps number and name apart, which gives eight cells
            // for seven columns. The second date parts are appended below to cells 2, 3, 5 and 6;
            // the counts in cells 4 and 7 stay single.
            std::string cells[8] = {f[1], name, f[3], f[5], f[7], f[8], f[10], f[12]};
            cells[2].append(f[4]);
            cells[3].append(f[6]);
            cells[5].append(f[9]);
            cells[6].append(f[11]);
            for (int k = 0; k < 8; ++k)
                pr.text_at(x0 + st.cm_twips * kX[k], y, 7, cells[k]);
        }
        return pr.finish();
    });
}

void FrostWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    // Emptying the table makes the count 0, the condition that is handed to print_run.
    t_ = Table50{};
    p_.frmedit.table_closed(p_.frmedit.Option6);
    app().mouse_pointer(ui::pointer::Arrow);
    unload();
}

void open_table50(Tablebook& p) {
    ReportFile f;
    // The false lets the table open with no station chosen, as the report is read for all of them.
    if (!entry_read(p, 50, f, false))
        return;
    TableLines lines = read_table_lines(f, 50, entry_progress(p));
    p.progress_text("霜と雪の初日・終日・初終間\n\r日数を印刷イメージに変換中", static_cast<int>(lines.lines.size()));
    Table50 t;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        // i counts from 0, so 1 is added to let the progress end at the maximum set above, the
        // number of lines.
        p.progress_value(static_cast<int>(i) + 1);
        t.tbl50_text.push_back(tbl50_row(lines.lines[i], p.st.chiten_names));
    }
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    // The notes come after the progress window is gone and the pointer is back, one message each,
    // and before the table is shown. They do not stop it from opening.
    for (const auto& n : lines.notes)
        p.app.msgbox(n, ui::mb::Exclamation, "注意");
    p.Form13.open(std::move(t));
}

} // namespace tablebook::further
