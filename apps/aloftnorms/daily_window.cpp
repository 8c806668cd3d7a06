/*
 * Shows one station's daily temperature normals as a grid of pressure levels by day, for one
 * observation time at a time, and prints them by month. Loading the window lays out the grid,
 * reads the daily file into tables and then writes the cells, in that order. Switching the time
 * only rewrites the cells from tables, without reading the file again. Printing goes through
 * Form8, which puts the chosen months in the shared State and calls back into daydata_print; the
 * sheets take their text from the grid and labels as they stand.
 */
#include "apps/aloftnorms/daily_window.h"
#include "apps/aloftnorms/month_grid.h"

#include "apps/aloftnorms/monthly_window.h"
#include "apps/aloftnorms/prints.h"
#include "apps/aloftnorms/program.h"
#include "platform/text/number_format.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

#include <cmath>

namespace aloftnorms {

namespace ui = platform::ui;

DailyWindow::DailyWindow(ui::App& app, Aloftnorms& p) : Form(app, "Form5"), p_(p) {
    mnu_time9.on_click = [this] { choose_time(1); };
    mnu_time21.on_click = [this] { choose_time(2); };
    mnu_close.on_click = [this] { unload(); };
    mnu_print.on_click = [this] {
        // Two flags in the shared State mark this as the daily table's print before Form8 opens.
        // The empty message leaves Form8's own design text in place.
        p_.st.day_print_flag = 1;
        p_.st.tuki_print_flag = 0;
        p_.Form8.open_for(this, "", [this] { daydata_print(); });
    };
}

void DailyWindow::design() {
    caption("日別値").move(0, 0, 11580, 7815);
    lbltitle.move(240, 120, 9735, 495).caption("地点・要素名").fore_color(0x00008000).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(240, 720, 6255, 375)
        .caption("緯度・経度・標高")
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 11.25);
    lbltokei.move(7320, 720, 3975, 255).caption("統計期間").back_style(0).font("ＭＳ Ｐゴシック", 9.75);
    MSFlexGrid1.move(240, 960, 11100, 6600);
    MSFlexGrid1.rows(kRows).cols(kCols).fixed_rows(1).fixed_cols(1);
    mnu_copy.caption("コピー").enabled(false);
    mnu_print.caption("印刷");
    mnu_jikoku.caption("観測時刻");
    mnu_time9.caption("０９時").under(mnu_jikoku);
    mnu_sep.caption("-").under(mnu_jikoku);
    mnu_time21.caption("２１時").under(mnu_jikoku);
    mnu_close.caption("閉じる");
}

void DailyWindow::on_load() {
    move(0, 0, app().screen_width(), app().screen_height());
    center_on_screen();
    // time_flag must be set before data_output, which uses it as an index. grid_make clears the
    // grid, so it has to run before the cells are written.
    time_flag = 1;
    grid_make();
    day_data_read();
    data_output();
    // The menu item of the time on show is disabled and the other enabled, matching time_flag = 1;
    // choose_time keeps the same rule.
    mnu_time21.enabled(true);
    mnu_time9.enabled(false);
    const State& st = p_.st;
    lblzahyo.caption("北緯" + platform::text::cstr(st.chiten_ido) + "度　東経" +
                     platform::text::cstr(st.chiten_keido) + "度　気圧計の高さ" +
                     platform::text::cstr(st.kiatsukei_takasa) + "ｍ");
}

void DailyWindow::on_unload(bool& cancel) {
    (void)cancel;
    // Form8 holds a function that prints from this window, so it is closed along with its owner.
    // The call does nothing if Form8 now serves another window.
    p_.Form8.owner_closed(this);
}

void DailyWindow::grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    // prepare_grid leaves redrawing off, so the headings below are written without repainting;
    // redraw(true) at the end shows them together.
    GridMetrics m = prepare_grid(*this, g, st, kRows, kCols, 1800, 19, 11, 20);
    const double w = m.factor * m.width_unit;
    for (int c = 0; c < kCols; ++c)
        g.col_width(c, static_cast<int>(std::lround(c == 0 ? w + 100 : w + 180)));
    for (int r = 0; r < kRows; ++r)
        g.row_height(r, static_cast<int>(std::lround(m.factor * m.height_unit)));
    g.text_matrix(0, 0, "気圧面");
    g.row(0).col(0).cell_alignment(ui::grid_align::RightCenter);
    // Row 0 holds the dates, so level lv sits in row lv and kLevelTable is read from index 1.
    for (int lv = 1; lv <= kLevels; ++lv) {
        g.text_matrix(lv, 0, std::to_string(kLevelTable[static_cast<std::size_t>(lv)]) + "hPa");
        g.row(lv).col(0).cell_alignment(ui::grid_align::RightCenter);
    }
    for (int j = 1; j <= kDays; ++j) {
        MonthDay md = column_date(j);
        g.text_matrix(0, j, std::to_string(md.month) + "月" + std::to_string(md.day) + "日");
        g.row(0).col(j).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void DailyWindow::day_data_read() {
    const State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.Form9;
    w.begin("日別平年値を読み込み中", 2000, shared::ProgressWindow::Work::reading);
    const std::string path = st.data_path + "\\normal_upperair\\daily\\nml_snd_d_" + st.station() + ".csv";
    std::string damage;
    // Two outcomes are kept apart: a false result means the file could not be read, while a true
    // result with text in damage means it was read but some of its content is faulty.
    bool ok = read_daily_file(
        path, st.station(), tables, [&w](int n) { w.step(n); }, &damage);
    // The progress window goes before any message box appears.
    w.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    // The window still opens, every value blank, but the user learns why; a file whose text is damaged shows
    // what its lines gave.
    if (!ok)
        app().msgbox("日別平年値のファイルを読み込めませんでした。\r\n" + shared::text_file_line(path));
    else if (!damage.empty())
        app().msgbox(shared::normals::damaged_normals_text("日別平年値のファイル",
                                                           {shared::damaged_file_line(path, damage)}));
}

void DailyWindow::data_output() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    const auto t = static_cast<std::size_t>(time_flag);
    for (int j = 1; j <= kDays; ++j) {
        MonthDay md = column_date(j);
        g.col_alignment(j, ui::grid_align::RightCenter);
        // The table is indexed by time, month, day and level, each counted from 1, so the grid row
        // r serves directly as the level index.
        const auto& day =
            tables.day_table[t][static_cast<std::size_t>(md.month)][static_cast<std::size_t>(md.day)];
        for (int r = 1; r <= kLevels; ++r)
            g.text_matrix(r, j, daily_value_text(day[static_cast<std::size_t>(r)]));
    }
    lbltitle.caption(p_.st.chiten_title + (time_flag == 1 ? "(09時　気温)" : "(21時　気温)"));
    lbltokei.top(780);
    // Entries 2 and 3 are joined as the first and last year and entry 1 is the number of years:
    // "1991", "2020" and "30" would read 1991-2020年 資料年数30.
    lbltokei.caption("統計期間" + tables.day_tokei_table[2] + "-" + tables.day_tokei_table[3] +
                     "年 資料年数" + tables.day_tokei_table[1]);
    app().mouse_pointer(ui::pointer::Arrow);
    g.redraw(true);
    if (p_.Form9.loaded())
        p_.Form9.unload();
}

// Both observation times are already in tables, so a switch needs just a new time_flag and a
// rewrite of the cells.
void DailyWindow::choose_time(int t) {
    time_flag = t;
    data_output();
    mnu_time9.enabled(t != 1);
    mnu_time21.enabled(t != 2);
}

void DailyWindow::daydata_print() {
    namespace print = shared::print;
    // Counts months 1 to 12 only. Form8 also accepts its thirteenth row, the year, as a valid
    // choice, so that choice alone reaches this point with a count of zero.
    int months = 0;
    for (int m = 1; m <= 12; ++m)
        months += p_.st.print_month[static_cast<std::size_t>(m)] == 1 ? 1 : 0;
    // The daily table has no year to print: a choice of the year alone holds nothing to send.
    if (months == 0) {
        app().msgbox("日別値の印刷には月を選択してください。年は印刷できません。", ui::mb::Exclamation);
        return;
    }
    const ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption();
    const std::string position = lblzahyo.caption() + "   " + lbltokei.caption();
    const char* mincho = "ＭＳ 明朝";
    const char* gothic = "ＭＳ ゴシック";
    MonthPrint how;
    how.per_sheet = 1;
    how.last_month = 12;
    how.heading = [&](const print::PrintSurface& ps) {
        ps.text_at(cm(6.2), cm(1.0), gothic, 13, "レーウィンゾンデ観測日別平年値");
        ps.text_at(cm(1.2), cm(2.1), gothic, 11, title);
        ps.text_at(cm(7.4), cm(2.2), gothic, 8, position);
    };
    how.block = [&](const print::PrintSurface& ps, int m, int, int) {
        for (int day = 1; day <= days_in_month(m); ++day) {
            // A month is printed as three blocks of days, one below the other; the 31st joins the
            // third as an eleventh column. Day 31 gives block 2, k = 11 and y0 = 18.1, and its x
            // is 1.0 + 1.5 * 11 = 17.5 cm.
            const int block = day <= 10 ? 0 : day <= 20 ? 1 : 2;
            const int k = day - 10 * block;
            const double y0 = 1.5 + 8.3 * block;
            // Adds 0.15 cm of room before rows 1, 6, 11, 16 and 21, which sets the levels in
            // groups of five. Row 6 has passed two gaps, so it lies at y0 + 0.9 + 1.82 + 0.30 = y0
            // + 3.02.
            auto row_y = [&](int r) {
                int gaps = 0;
                for (int gap : {1, 6, 11, 16, 21})
                    gaps += r >= 1 && gap <= r ? 1 : 0;
                return cm(y0 + 0.9 + 0.26 * (r + 1) + 0.15 * gaps);
            };
            // The rules and the level names belong to the whole block, so they are drawn once,
            // with its first day. The date row, at y0 + 1.16, falls between the two rules.
            if (k == 1) {
                ps.rule(cm(1.0), cm(y0 + 1.05), cm(19.2), cm(y0 + 1.05), 2);
                ps.rule(cm(1.0), cm(y0 + 1.5), cm(19.2), cm(y0 + 1.5), 2);
            }
            const int column = day_column(m, day);
            for (int r = 0; r < kRows; ++r) {
                if (k == 1)
                    ps.text_at(cm(1.0), row_y(r), gothic, 8,
                               print::right_in_field(g.text_matrix(r, 0), r == 0 ? 5 : 7));
                const double x = cm(1.0 + 1.5 * k);
                if (r == 0)
                    ps.text_at(x, row_y(r), gothic, 8, print::right_in_field(g.text_matrix(r, column), 8));
                else
                    ps.text_at(x, row_y(r), mincho, 8, print::right_in_field(g.text_matrix(r, column), 9));
            }
        }
    };
    // The grid stays unpainted during the print; print_months is handed the function that turns
    // redrawing on again.
    MSFlexGrid1.redraw(false);
    print_months(p_, how, [this] { MSFlexGrid1.redraw(true); });
}

} // namespace aloftnorms
