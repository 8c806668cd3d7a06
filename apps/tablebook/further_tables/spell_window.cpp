/*
 * Shows and prints the longest wet and dry spells of one season. `open_spell_table` reads the
 * file, turns every line into a `SpellRow` and hands the finished table to the window, which keeps
 * it in `t_`. Title, grid and values are rebuilt from `t_`, in that order, both on loading and
 * when another season replaces the table. Printing also works from `t_` and not from the grid, so
 * the two outputs join the same cells in their own ways. The season menus run the whole sequence
 * again.
 */
#include "apps/tablebook/further_tables/spell_window.h"

#include "apps/tablebook/further_tables/entry.h"
#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/allstation_window.h"
#include "apps/tablebook/print_forms.h"
#include "apps/tablebook/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

namespace {
// The three head rows are indexed by grid column, with entry 0 above the station labels. Some
// headings are split over two neighbouring entries and read as one across the cell border, so
// moving one half means moving the other.
constexpr const char* kRow0[] = {"", "降水継続", "期間", "", "", "", "", "", "", "無降水継", "続期間", "", "", "", "", "", ""};
constexpr const char* kRow1[] = {"", "≧0.0㎜", "", "", "", "≧1.0㎜", "", "", "", "＜0.0㎜", "", "", "＜1.0㎜", "", "", "", ""};
constexpr const char* kRow2[] = {"",     "初日", "終日", "日数",     "合計 (㎜)", "初日",     "終日",
                                 "日数", "合計 (㎜)", "初日", "終日",     "日数",     "初日",     "終日",
                                 "日数", "日数0.0㎜", "日数0.5㎜"};
// The text cells of grid columns 1..16 (a second cell 0: none).
constexpr int kCells[17][2] = {{0, 0},  {3, 4},   {5, 6},   {7, 0},   {8, 0},   {9, 10},  {11, 12}, {13, 0}, {14, 0},
                               {15, 16}, {17, 18}, {19, 0}, {20, 21}, {22, 23}, {24, 0}, {25, 0},  {26, 0}};

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int round_even(double v) {
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

SpellWindow::SpellWindow(ui::App& app, Tablebook& p) : Form(app, "Form16"), p_(p) {
    mnu_clip.on_click = [this] { copy(); };
    mnu_kankoki.on_click = [this] { open_spell_table(p_, 71); };
    mnu_dankoki.on_click = [this] { open_spell_table(p_, 72); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    // `print_hani` must be set before the call, because `table_print` takes its half from that
    // field.
    mnu_table70print1.on_click = [this] {
        print_hani = 1;
        table_print();
    };
    mnu_table70print2.on_click = [this] {
        print_hani = 2;
        table_print();
    };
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
    // The station ranges in the two print captions are fixed text. What is printed follows from
    // `half_range` and the number of rows, so a changed station list does not change these words.
    mnu_table70print1.caption("(1) 401稚内～672館山").under(mnu_table70print);
    mnu_dummy.caption("-").under(mnu_table70print);
    mnu_table70print2.caption("(2) 674勝浦～991南鳥島").under(mnu_table70print);
    mnu_change.caption("表示期間の変更");
    mnu_kankoki.caption("(1) 寒候期（前年11月～４月）").under(mnu_change);
    mnu_dummy2.caption("-").under(mnu_change);
    mnu_dankoki.caption("(2) 暖候期（５～10月）").under(mnu_change);
    mnu_close.caption("閉じる");
}

// The new table is stored before anything is drawn, since all three steps read `t_`. A window not
// yet loaded gets the same steps from `on_load`.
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

// The menu of the season on show is disabled and the other one enabled. Any other table number
// leaves caption and menus as they were.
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

// Must run before `data_output`: it clears the grid and sets the number of rows the values are
// written to.
void SpellWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    // Three head rows plus one row a station; an empty table leaves the heads alone.
    g.rows(static_cast<int>(t_.text.size()) + 3).cols(17).fixed_rows(3).fixed_cols(1);
    g.back_color_fixed(t_.table == 72 ? ui::rgb(199, 231, 199) : ui::rgb(192, 221, 238));
    GridScale s = grid_scale(app().screen_width());
    g.font_size(s.font);
    g.width(std::max(0, round_even(app().screen_width() - 600 * s.k)));
    g.height(std::max(0, round_even(app().screen_height() - 2100 * s.k)));
    // The units come from the grid's size as just set, so this has to follow the width and height
    // calls. The width counts as 15 units on a wide screen and 8 on a narrow one, the height as 30
    // or 20.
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
        // The first station goes below the three head rows, in grid row 3.
        int r = static_cast<int>(i) + 3;
        int n = static_cast<int>(field_number(row[1]));
        std::string label = row[1];
        // The name is looked up again by number and follows it without a separator; the copy in
        // `row[2]` is used by the print only.
        label.append(platform::text::left(p_.st.chiten_names.name(n), 5));
        g.text_matrix(r, 0, label);
        g.row(r).col(0).cell_alignment(ui::grid_align::LeftCenter);
        for (int c = 1; c < 17; ++c) {
            // Grid column 1 joins cells 3 and 4, so "04/" and "12 " show as "04/12 ". A second
            // index of 0 means the column has a single cell. Unwritten cells add nothing here,
            // unlike in the printed line.
            std::string cell = row.cells[static_cast<std::size_t>(kCells[c][0])];
            if (kCells[c][1])
                cell.append(row.cells[static_cast<std::size_t>(kCells[c][1])]);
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

// Draws the empty form: rules, title, period and captions. Positions are offsets on the `Sheet`,
// which is given the scale, left edge and top from the program's state.
void SpellWindow::tbl7172_kata_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    Sheet s{pr, st.cm_twips, st.print_left, st.kata_top};
    s.rule(-0.3, 0, 17.7, 0);
    s.rule(-0.3, 2, 17.7, 2);
    s.rule(1.9, 0.5, 17.7, 0.5);
    s.rule(1.9, 1.0, 17.7, 1.0);
    // The verticals start at three heights to match the heading levels: these run the full height,
    // the next group starts below the wet and dry headings, and the last separates only the single
    // columns.
    for (double x : {0.5, 1.9, 10.5})
        s.rule(x, 0, x, 2);
    for (double x : {6.3, 13.2})
        s.rule(x, 0.5, x, 2);
    for (double x : {3.2, 4.4, 5.1, 7.4, 8.5, 9.3, 11.6, 12.5, 14.2, 15.3, 16.0})
        s.rule(x, 1.0, x, 2);
    s.text(6.2, -1, 10.5, "降水・無降水の最大継続期間");
    int year = static_cast<int>(platform::text::val(st.sel_year));
    // The cold season begins in the year before the selected one: for 2001 the text runs from
    // November 2000 to April 2001.
    if (t_.table == 71)
        s.text(14, -0.4, 9, std::to_string(year - 1) + "年11月～" + st.sel_year + "年４月");
    else
        s.text(15, -0.4, 9, st.sel_year + "年５月～10月");
    struct C {
        const char* t;
        double x, y;
    };
    static constexpr C kCaptions[] = {
        {"地点", -0.15, 0.5},   {"番号", -0.15, 1.0},  {"地　　点", 0.7, 0.7},
        {"      降　水　継　続　期　間", 3.7, 0.1},     {"      無　降　水　継　続　期　間", 11.7, 0.1},
        {"≧０．０ｍｍ", 3.5, 0.6}, {"≧１．０ｍｍ", 7.5, 0.6}, {"＜０．０ｍｍ", 11.0, 0.6},
        {"＜１．０ｍｍ", 14.5, 0.6}, {"初　日", 2.2, 1.15},  {"終　日", 3.4, 1.15}, {"日数", 4.5, 1.15},
        {"合　計", 5.3, 1.15},   {" (mm)", 5.3, 1.65},  {"初　日", 6.45, 1.15}, {"終　日", 7.6, 1.15},
        {"日数", 8.65, 1.15},    {"合　計", 9.5, 1.15},  {" (mm)", 9.5, 1.65},  {"初　日", 10.65, 1.15},
        {"終 日", 11.75, 1.15},  {"日数", 12.6, 1.15},   {"初　日", 13.4, 1.15}, {"終　日", 14.4, 1.15},
        {"日数", 15.35, 1.15},   {"日　数", 16.45, 1.15}, {"0.0mm 0.5mm", 16.2, 1.65},
    };
    for (const C& c : kCaptions)
        s.text(c.x, c.y, 7.5, c.t);
}

// Starts at cell 3 because the station's number and name are printed at positions of their own.
std::string spell_line_text(const SpellRow& row) {
    // Two blanks after these cells; a cell left unwritten keeps its usual room, so the later ones stay under
    // their captions.
    static constexpr int kGapAfter[] = {4, 6, 7, 8, 10, 12, 13, 14, 16, 19, 21, 24, 25, 26};
    std::string out;
    for (int k = 3; k <= 26; ++k) {
        auto i = static_cast<std::size_t>(k);
        // An unwritten day takes three blanks and an unwritten total seven. A written but empty
        // month adds nothing, as its day cell already holds the room for both.
        out += row.written[i] ? row.cells[i] : std::string(static_cast<std::size_t>(spell_cell_length(k)), ' ');
        for (int g : kGapAfter)
            if (g == k)
                out += "  ";
    }
    return out;
}

void SpellWindow::table_print() {
    if (t_.table != 71 && t_.table != 72)
        return;
    const int count = static_cast<int>(t_.text.size());
    // The range counts rows from 1 and includes both ends; `first > last` tells `print_run` that
    // there is nothing to print.
    const auto range = half_range(print_hani, count);
    const int first = range.first, last = range.second;
    print_run(p_, "１枚出力します。印刷を開始してよろしいですか？", first > last,
              [&](const shared::print::PrintSurface& pr) {
                  const State& st = p_.st;
                  pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(7.5);
                  pr.portrait_a4();
                  for (int j = first; j <= last; ++j) {
                      // The form is drawn once, ahead of the first row. The row font is set after
                      // it, so the form keeps the font chosen above.
                      if (j == first)
                          tbl7172_kata_print(pr);
                      pr->font_name("ＭＳ 明朝");
                      // The row's place within a block of 80, so row 81 starts at the top again.
                      int r = (j - 1) % 80;
                      // Each row takes 0.25 and every fifth adds another 0.25 as a gap: r = 4 lies
                      // at 0.85 and r = 5 at 1.35 below the print top.
                      double y = st.print_top + st.cm_twips * (-0.15 + 0.25 * r + 0.25 * (r / 5));
                      const SpellRow& row = t_.text[static_cast<std::size_t>(j - 1)];
                      pr.text_at(st.print_left, y, 7.5, row.cells[1]);
                      pr.text_at(st.print_left + st.cm_twips * 0.7, y, 7.5, row.cells[2]);
                      pr.text_at(st.print_left + st.cm_twips * 2.3, y, 7.5, spell_line_text(row));
                  }
                  return pr.finish();
              });
}

// Drops the rows but keeps the table number, and reports the closing to the start window before
// unloading.
void SpellWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    t_.text.clear();
    p_.frmedit.table_closed(p_.frmedit.Option8);
    app().mouse_pointer(ui::pointer::Arrow);
    unload();
}

void open_spell_table(Tablebook& p, int table) {
    ReportFile f;
    // Without a loaded window a failed read changes nothing on screen.
    if (!entry_read(p, table, f, false)) {
        // A season switch whose file is gone leaves the heading rows only.
        if (p.Form16.loaded())
            p.Form16.open(SpellTable{table, {}});
        return;
    }
    TableLines lines = read_table_lines(f, table, entry_progress(p));
    p.progress_text("降水・無降水の最大継続期間\n\rを印刷イメージに変換中", static_cast<int>(lines.lines.size()));
    SpellTable t{table, {}};
    // All lines are converted before the window is touched, so it never shows a partly filled
    // table.
    for (const Line& l : lines.lines)
        t.text.push_back(spell_row(l, p.st.chiten_names));
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    // Notes from reading the file are shown one by one before the table appears; they do not stop
    // it from opening.
    for (const auto& n : lines.notes)
        p.app.msgbox(n, ui::mb::Exclamation, "注意");
    p.Form16.open(std::move(t));
}

} // namespace tablebook::further
