#include "apps/tablebook/further_tables/spell_window.h"

#include "apps/tablebook/further_tables/entry.h"
#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/program.h"
#include "platform/text/strings.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

namespace {
constexpr const char* kRow0[] = {"", "降水継続", "期間", "", "", "", "", "", "", "無降水継", "続期間", "", "", "", "", "", ""};
constexpr const char* kRow1[] = {"", "≧0.0㎜", "", "", "", "≧1.0㎜", "", "", "", "＜0.0㎜", "", "", "＜1.0㎜", "", "", "", ""};
constexpr const char* kRow2[] = {"",     "初日", "終日", "日数",     "合計 (㎜)", "初日",     "終日",
                                 "日数", "合計 (㎜)", "初日", "終日",     "日数",     "初日",     "終日",
                                 "日数", "日数0.0㎜", "日数0.5㎜"};
// The text cells of grid columns 1..16 (a second cell 0: none).
constexpr int kCells[17][2] = {{0, 0},  {3, 4},   {5, 6},   {7, 0},   {8, 0},   {9, 10},  {11, 12}, {13, 0}, {14, 0},
                               {15, 16}, {17, 18}, {19, 0}, {20, 21}, {22, 23}, {24, 0}, {25, 0},  {26, 0}};

int round_even(double v) {
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

SpellWindow::SpellWindow(ui::App& app, Tablebook& p) : Form(app, "Form16"), p_(p) {
    mnu_clip.on_click = [this] { copy(); };
    mnu_kankoki.on_click = [this] { open_spell_table(p_, 71); };
    mnu_dankoki.on_click = [this] { open_spell_table(p_, 72); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void SpellWindow::design() {
    caption("降水・無降水継続日数").move(0, 0, 11745, 8100).back_color(ui::rgb(192, 192, 192));
    window_state(ui::window_state::Maximized).control_box(false);
    lbltitle.move(240, 240, 11175, 615).caption("降水・無降水日数").back_style(0).fore_color(ui::rgb(0, 128, 0));
    lbltitle.font("ＭＳ Ｐゴシック", 26.25);
    MSFlexGrid1.move(240, 840, 11175, 7095).font_name("ＭＳ Ｐゴシック");
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_table70print.caption("印刷");
    mnu_table70print1.caption("(1) 401稚内～672館山").under(mnu_table70print);
    mnu_dummy.caption("-").under(mnu_table70print);
    mnu_table70print2.caption("(2) 674勝浦～991南鳥島").under(mnu_table70print);
    mnu_change.caption("表示期間の変更");
    mnu_kankoki.caption("(1) 寒候期（前年11月～４月）").under(mnu_change);
    mnu_dummy2.caption("-").under(mnu_change);
    mnu_dankoki.caption("(2) 暖候期（５～10月）").under(mnu_change);
    mnu_close.caption("閉じる");
}

void SpellWindow::open(SpellTable t) {
    t_ = std::move(t);
    if (loaded()) {
        title();
        grid_make();
        data_output();
    }
    show();
}

void SpellWindow::on_load() {
    center_on_screen();
    title();
    grid_make();
    data_output();
}

void SpellWindow::title() {
    if (t_.table == 71) {
        lbltitle.caption("降水・無降水の最大継続期間(前年11月～４月)");
        mnu_kankoki.enabled(false);
        mnu_dankoki.enabled(true);
    } else if (t_.table == 72) {
        lbltitle.caption("降水・無降水の最大継続期間(５～10月)");
        mnu_kankoki.enabled(true);
        mnu_dankoki.enabled(false);
    }
}

void SpellWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    g.rows(static_cast<int>(t_.text.size()) + 3).cols(17).fixed_rows(3).fixed_cols(1);
    g.back_color_fixed(t_.table == 72 ? ui::rgb(199, 231, 199) : ui::rgb(192, 221, 238));
    GridScale s = grid_scale(app().screen_width());
    g.font_size(s.font);
    g.width(std::max(0, round_even(app().screen_width() - 600 * s.k)));
    g.height(std::max(0, round_even(app().screen_height() - 2100 * s.k)));
    double u = g.width() / (s.wide ? 15.0 : 8.0), v = g.height() / (s.wide ? 30.0 : 20.0);
    for (int c = 0; c < 17; ++c) {
        double w = s.k * u;
        if (c == 0)
            w += 400;
        else if (c == 3 || c == 7 || c == 11 || c == 14)
            w = 0.7 * s.k * u;
        else if (c == 15 || c == 16)
            w += 100;
        g.col_width(c, round_even(w));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round_even(s.k * v));
    for (int c = 1; c < 17; ++c) {
        const char* heads[] = {kRow0[c], kRow1[c], kRow2[c]};
        for (int r = 0; r < 3; ++r) {
            g.text_matrix(r, c, heads[r]);
            g.row(r).col(c).cell_alignment(ui::grid_align::LeftCenter);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void SpellWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (std::size_t i = 0; i < t_.text.size(); ++i) {
        const SpellRow& row = t_.text[i];
        int r = static_cast<int>(i) + 3;
        int n = static_cast<int>(field_number(row[1]));
        std::string label = row[1];
        label.append(platform::text::left(p_.st.chiten_names.name(n), 5));
        g.text_matrix(r, 0, label);
        g.row(r).col(0).cell_alignment(ui::grid_align::LeftCenter);
        for (int c = 1; c < 17; ++c) {
            std::string cell = row[static_cast<std::size_t>(kCells[c][0])];
            if (kCells[c][1])
                cell.append(row[static_cast<std::size_t>(kCells[c][1])]);
            g.text_matrix(r, c, cell);
            g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void SpellWindow::copy() {
    shared::GridCopyOptions o;
    o.separator.assign(1, '\t');
    shared::grid_copy(app(), MSFlexGrid1, lbltitle.caption(), o);
}

void SpellWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    t_.text.clear();
    p_.frmedit.table_closed(p_.frmedit.Option8);
    app().mouse_pointer(ui::pointer::Arrow);
    unload();
}

void open_spell_table(Tablebook& p, int table) {
    ReportFile f;
    if (!entry_read(p, table, f, false)) {
        // A season switch whose file is gone leaves the heading rows only.
        if (p.Form16.loaded())
            p.Form16.open(SpellTable{table, {}});
        return;
    }
    TableLines lines = read_table_lines(f, table, entry_progress(p));
    p.progress_text("降水・無降水の最大継続期間\n\rを印刷イメージに変換中", static_cast<int>(lines.lines.size()));
    SpellTable t{table, {}};
    for (const Line& l : lines.lines)
        t.text.push_back(spell_row(l, p.st.chiten_names));
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    for (const auto& n : lines.notes)
        p.app.msgbox(n, ui::mb::Exclamation, "注意");
    p.Form16.open(std::move(t));
}

} // namespace tablebook::further
