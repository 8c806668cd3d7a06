/*
 * Shows daily normals for the stations of one area, a row per station and a column per date of a
 * leap year, and prints chosen months from that grid. Opening the main window builds the grid,
 * which fixes the station count, and then reads one file per station into a temporary table that
 * is written out as cell text. Printing starts in a second window, which turns the selected months
 * into flags and a sheet count in the shared State and then calls back into the main window. The
 * print reads the grid's text, so the grid must be loaded and still open.
 */
#include "apps/drifttable/submonthly/area_daily_window.h"

#include "apps/drifttable/area_window.h"
#include "apps/drifttable/program.h"
#include "apps/drifttable/submonthly/daily_tables.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"

#include <cmath>

namespace drifttable {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

int twips(double v) {
    // Exact halves go to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(v));
}

// The first date column of a month in the 366 dates.
int first_column(int month) {
    // Columns count from 1 and February has 29 days, so March starts at 1 + 31 + 29 = 61 and
    // December at 336. month must be 1 to 12.
    int c = 1;
    for (int m = 1; m < month; ++m)
        c += leap_month_days(m);
    return c;
}

// [month][day][station]: one element's days at the area's stations, with each station's years, first and
// last year at December's days 32..34.
using AreaDays = std::vector<std::array<std::array<std::int32_t, 35>, 13>>;
} // namespace

int month_sheets(int n) {
    // A sheet holds 35 stations: 35 need one sheet, 36 need two. The result is 0 for an empty area
    // and for more than 105 stations, and the print loop then draws nothing.
    if (n >= 1 && n <= 35)
        return 1;
    if (n >= 36 && n <= 70)
        return 2;
    if (n >= 71 && n <= 105)
        return 3;
    return 0;
}

AreaDailyWindow::AreaDailyWindow(ui::App& app, Drifttable& p) : Form(app, "Form16"), p_(p) {
    mnu_clip.on_click = [this] {
        // this->app() is needed because the plain name app here means the constructor's parameter,
        // which the lambda does not capture.
        two_tier_copy(this->app(), MSFlexGrid1, "地域気象委託積雪観測日別平年値\t" + lbltitle.caption());
    };
    // Printing is not started directly: Form20 asks for the months and calls fuken_day_print()
    // itself.
    mnu_print.on_click = [this] { p_.Form20.show(); };
    mnu_close.on_click = [this] {
        p_.Form2.table_closed(false);
        unload();
    };
}

void AreaDailyWindow::design() {
    caption("府県日別値").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    lbltitle.move(240, 120, 9975, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 24);
    MSFlexGrid1.move(240, 720, 11115, 6495);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print_go.caption("印刷");
    mnu_print.caption("１枚の用紙に最大35地点×１か月分印刷します").under(mnu_print_go);
    mnu_close.caption("メニューに戻る");
}

void AreaDailyWindow::on_load() {
    // Sizing comes first, as the grid is laid out from the window's width. The grid is built
    // before the data is read because it sets count_ and the rows that the reading fills.
    cover_screen(*this);
    const State& st = p_.st;
    lbltitle.font_size(24);
    lbltitle.caption(area_title_line(st));
    fuken_day_grid_make();
    fuken_day_data_read();
}

void AreaDailyWindow::fuken_day_grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    grid_start(app(), g, st.grid_font);
    // The row count is taken once, and reading and printing rely on it to stay within the grid.
    // Form20 works out its sheet total from the State's own count, so the area must not change
    // while this window is open.
    count_ = st.fuken_chiten_count;
    // Column 0 is the station, 1 to 366 are the dates, 367 is the statistics period and 368 the
    // years of data.
    g.rows(count_ + 1).cols(369).fixed_rows(1).fixed_cols(1);
    grid_fill_window(*this, g, st.grid_color, 1700);
    const bool wide = width() > 14000;
    const double k = wide ? 1 : 0.75;
    // With a wide grid of 18000 twips w is 1000, giving 2100 for the station column, 1120 for a
    // date, 1350 for the period and 1120 for the years. The narrow layout scales w by 0.75 before
    // adding the same margins.
    const double w = g.width() / (wide ? 18.0 : 10.0), h = g.height() / (wide ? 29.0 : 19.0);
    g.font_size(wide ? 10.5 : 10);
    for (int c = 0; c <= 368; ++c)
        g.col_width(c, twips(c == 0 ? k * w + 1100 : c == 367 ? k * w + 350 : k * w + 120));
    for (int r = 0; r <= count_; ++r)
        g.row_height(r, twips(k * h));
    g.row(0).col(0).text("地点番号・名").cell_alignment(ui::grid_align::CenterCenter);
    for (int c = 1; c <= 366; ++c) {
        // Column 60 is 29 February and column 61 is 1 March, whatever the current year.
        const MonthDay md = leap_date(c);
        g.row(0).col(c).text(std::to_string(md.month) + "月" + std::to_string(md.day) + "日");
        g.cell_alignment(ui::grid_align::CenterCenter);
    }
    g.row(0).col(367).text("統計期間").cell_alignment(ui::grid_align::CenterCenter);
    g.row(0).col(368).text("資料年数").cell_alignment(ui::grid_align::CenterCenter);
    // Grid rows count from 1 and the station list from 0.
    for (int r = 1; r <= count_; ++r)
        g.row(r)
            .col(0)
            .text(area_row_label(st.fuken_chiten_list[static_cast<std::size_t>(r - 1)]))
            .cell_alignment(ui::grid_align::LeftCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void AreaDailyWindow::fuken_day_data_read() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The maximum is kept at 1 or more, so an empty area does not open a progress bar with no
    // range.
    p_.form9.begin("日別平年値を読み込み中", std::max(1, count_), shared::ProgressWindow::Work::reading);
    std::array<std::array<std::int32_t, 35>, 13> blank;
    // Starting from kMissing keeps a day that no line supplies distinct from a normal of 0.
    for (auto& m : blank)
        m.fill(nr::kMissing);
    // One extra element lets station s and grid row s share an index; element 0 is not used.
    AreaDays t(static_cast<std::size_t>(count_) + 1, blank);
    std::vector<std::string> missing, damaged;
    for (int s = 1; s <= count_; ++s) {
        p_.form9.step(s);
        const std::string& entry = st.fuken_chiten_list[static_cast<std::size_t>(s - 1)];
        const std::string path = daily_file(st.data_path, st.fuken_code, text::left(entry, 5));
        auto file = nr::read_normals_lines(path);
        if (!file) {
            // Collected for a single box at the end. The station keeps its row, with its values
            // left as missing.
            missing.push_back(entry);
            continue;
        }
        if (!file->damage.empty())
            damaged.push_back(shared::damaged_file_line(path, file->damage));
        auto& days = t[static_cast<std::size_t>(s)];
        for (const std::string& line : file->lines) {
            // The station's own file: the line's station number is not compared.
            nr::NormalsRecord r = nr::parse_daily_normals_line(line);
            // The month test also protects the array, whose second index ends at 12. Lines for
            // another element or kind are passed over.
            if (r.kind != "35" || r.element != st.yoso_code || r.month < 1 || r.month > 12)
                continue;
            // December has no days 32 to 34, so these places are free. Each accepted line writes
            // them again, and the last one read decides what is shown.
            days[12][32] = r.years;
            days[12][33] = r.first_year;
            days[12][34] = r.last_year;
            for (int d = 1; d <= nr::kDailyCells; ++d) {
                std::int32_t v = 0;
                // A cell that gives no value leaves the entry alone, so it stays missing unless
                // another line for the same month filled it.
                if (nr::cell_value(r.cells[static_cast<std::size_t>(d - 1)], v))
                    days[static_cast<std::size_t>(r.month)][static_cast<std::size_t>(d)] = v;
            }
        }
    }
    p_.form9.unload();
    // Up to 366 cells per station are written below, so repainting is held back until they are all
    // in place.
    g.redraw(false);
    for (int c = 1; c <= 366; ++c) {
        const MonthDay md = leap_date(c);
        g.col_alignment(c, ui::grid_align::RightCenter);
        for (int r = 1; r <= count_; ++r)
            g.row(r).col(c).text(station_value_text(
                1, t[static_cast<std::size_t>(r)][static_cast<std::size_t>(md.month)][static_cast<std::size_t>(md.day)]));
    }
    for (int r = 1; r <= count_; ++r) {
        const auto& dec = t[static_cast<std::size_t>(r)][12];
        // dec holds the years, the first year and the last year in the order period_text() takes
        // them.
        g.row(r).col(367).text(period_text(dec[32], dec[33], dec[34])).cell_alignment(ui::grid_align::CenterCenter);
        g.row(r).col(368).text(area_years_text(dec[32])).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    // One warning for the area, in place of one box per station.
    if (!missing.empty())
        app().msgbox(missing_stations_text(missing, "次の地点のデータが見当りません。その地点の欄は空白です。"),
                     ui::mb::Exclamation);
    if (!damaged.empty())
        app().msgbox(nr::damaged_normals_text("日別平年値のファイル", damaged), ui::mb::Exclamation);
}

// Prints the months flagged in print_tuki, each on as many sheets as month_sheets() gives.
// MonthChoiceWindow has to set the flags and print_maisu beforehand.
void AreaDailyWindow::fuken_day_print() {
    constexpr double cm = 567, x0 = 0.8, y0 = 1.9;
    constexpr const char* kMincho = "ＭＳ 明朝";
    constexpr const char* kGothic = "ＭＳ ゴシック";
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::print::PrintSurface out = shared::print::PrintSurface::printer(app());
    out.landscape_a4();
    if (!shared::print::ask_to_print(app(), "「Ａ４ヨコ」用紙  " + std::to_string(st.print_maisu) +
                                               " 枚  印刷されます。印刷を続けますか？",
                                     ui::mb::Question)) {
        app().mouse_pointer(ui::pointer::Default);
        return;
    }
    p_.form9.begin("印刷出力しています", std::max(1, st.print_maisu), shared::ProgressWindow::Work::printing);
    // Held back only after the question has been accepted, so the early return above has no
    // drawing to switch on again.
    g.redraw(false);
    // Left edges in centimetres from x0: X[1] is the period, X[2] the years, and X[d + 2] day d.
    // Days are 0.72 apart, so X[3] is 4.45, X[33] is day 31 and X[34], at 26.77, is the right
    // border.
    float X[41] = {};
    X[1] = 2.6f, X[2] = 4.0f, X[3] = 4.45f;
    for (int i = 4; i <= 34; ++i)
        X[i] = 4.45f + 0.72f * static_cast<float>(i - 3);
    auto at = [&](double x, double y, const char* face, double size, const std::string& t) {
        out.text_at(x * cm, y * cm, face, size, t);
    };
    auto rule = [&](double xa, double ya, double xb, double yb) { out.rule(xa * cm, ya * cm, xb * cm, yb * cm, 2); };
    const int n = count_;
    const int sheets = month_sheets(n);
    // total is worked out before the first sheet so the loop can tell the last one. Two months for
    // 40 stations make 2 * 2 = 4 sheets.
    int begun = 0, printed = 0, total = 0;
    for (int m = 1; m <= 12; ++m)
        total += st.print_tuki[static_cast<std::size_t>(m)] == 1 ? sheets : 0;
    for (int m = 1; m <= 12; ++m) {
        if (st.print_tuki[static_cast<std::size_t>(m)] != 1)
            continue;
        p_.form9.step(std::min(++begun, std::max(1, st.print_maisu)));
        // b and a are the first and last grid columns of the month; for February they are 32 and
        // 60.
        const int b = first_column(m), a = b + leap_month_days(m) - 1;
        for (int j = 1; j <= sheets; ++j) {
            // With 40 stations the first sheet has 1 to 35 and the second 36 to 40, where on is 5.
            const int first = 35 * (j - 1) + 1, last = std::min(n, 35 * j);
            const int on = last - first + 1;
            at(x0 + 11.1, y0 - 1.0, kMincho, 9, "地域気象委託積雪観測日別平年値");
            at(x0, y0 - 0.1, kGothic, 15, lbltitle.caption());
            if (sheets > 1)
                at(x0 + 25.5, y0 + 0.1, kGothic, 8, " (その" + std::to_string(j) + ")");
            rule(x0, y0 + 0.5, x0 + X[34], y0 + 0.5);
            rule(x0 + X[3] - 0.1, y0 + 1.0, x0 + X[34], y0 + 1.0);
            rule(x0, y0 + 1.4, x0 + X[34], y0 + 1.4);
            // The frame shrinks to the stations on the sheet: 5 rows end it at 1.9 + 1.0 + 0.45 *
            // 6 = 5.6 cm, and a full 35 at 19.1 cm, within the 21 cm height of landscape A4.
            const double bottom = y0 + 1.0 + 0.45 * (on + 1);
            for (int i : {1, 2, 3})
                rule(x0 + X[i] - 0.1, y0 + 0.5, x0 + X[i] - 0.1, bottom);
            // X[13] and X[23] are days 11 and 21, so these lines divide the month into three
            // parts. They start lower than the others to leave the month heading whole.
            for (int i : {13, 23})
                rule(x0 + X[i] - 0.1, y0 + 1.0, x0 + X[i] - 0.1, bottom);
            at(x0, y0 + 0.85, kGothic, 7, g.text_matrix(0, 0));
            at(x0 + X[1] + 0.1, y0 + 0.85, kGothic, 7.5, g.text_matrix(0, 367));
            const char* const shiryo[4] = {"資", "料", "年", "数"};
            // One character every 0.2 cm, less than the 6.5-point em: our face's glyphs fill more of it than
            // the old face's and touch the next; at 6 points, as the other sheets stack them, they stand apart.
            for (int i = 0; i < 4; ++i)
                at(x0 + X[2] + 0.02, y0 + 0.55 + 0.2 * i, kGothic, 6, shiryo[i]);
            at(x0 + X[15] - 0.1, y0 + 0.55, kGothic, 12, (m < 10 ? " " : "") + std::to_string(m) + "月");
            for (int d = 1; d <= a - b + 1; ++d)
                at(x0 + X[d + 2] + 0.05, y0 + 1.1, kGothic, 7, (d < 10 ? " " : "") + std::to_string(d) + "日");
            int k = 0;
            for (int s = first; s <= last; ++s) {
                const double y = y0 + 1.1 + 0.45 * ++k;
                at(x0 + 0.05, y, kGothic, 7, g.text_matrix(s, 0));
                at(x0 + X[1] + 0.05, y, kGothic, 7, shared::print::right_in_field(g.text_matrix(s, 367), 9));
                // The years column is just 0.45 cm wide, so no more than two characters of the
                // grid's text are printed.
                at(x0 + X[2] + 0.03, y, kGothic, 7,
                   shared::print::right_in_field(text::left(g.text_matrix(s, 368), 2), 2));
                // c - b is 0 on the first of the month, which lands on X[3], the same edge as the
                // heading of day 1.
                for (int c = b; c <= a; ++c)
                    at(x0 + X[c - b + 3], y, kMincho, 7, shared::print::right_in_field(g.text_matrix(s, c), 4));
            }
            // A new page after every sheet but the last: none is left blank at the end.
            if (++printed < total)
                out->new_page();
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    // Sent before the progress window closes; the result then goes into the closing report.
    const bool sent = out.finish();
    p_.form9.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

MonthChoiceWindow::MonthChoiceWindow(ui::App& app, Drifttable& p) : Form(app, "Form20"), p_(p) {
    lstmonth.on_click = [this] { lstmonth_Click(); };
    cmdprint.on_click = [this] { cmdprint_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void MonthChoiceWindow::design() {
    caption("月の選択").back_color(ui::rgb(192, 192, 192)).move(0, 0, 4080, 3330);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    Label1.move(480, 240, 3255, 615).caption("印刷する月を選択してください。左クリックで複数選択できます。");
    Label1.fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kPGothic, 12);
    lstmonth.move(240, 1080, 1095, 2010).font(kPGothic, 9.75);
    // Lets several months be chosen with plain clicks, as the label above tells the user.
    lstmonth.multi_select(1);
    lblcount.move(1680, 1080, 735, 615).alignment(ui::align::Right).fore_color(ui::rgb(192, 0, 0)).back_style(0);
    lblcount.font(kPGothic, 36);
    Label2.move(2520, 1440, 1335, 255).caption("枚印刷します").fore_color(ui::rgb(255, 0, 0)).back_style(0);
    Label2.font(kPGothic, 11.25);
    cmdprint.move(1920, 2160, 1815, 375).caption("印刷開始").back_color(ui::rgb(192, 192, 255)).style(1);
    cmdprint.font(kPGothic, 11.25);
    cmdcancel.move(1920, 2760, 1815, 375).caption("閉じる／キャンセル").back_color(ui::rgb(255, 224, 192)).style(1);
}

void MonthChoiceWindow::on_load() {
    move((app().screen_width() - width()) / 2 - 500, (app().screen_height() - height()) / 2 - 1000, width(), height());
    const char* const months[12] = {"    １月", "    ２月", "    ３月", "    ４月", "    ５月", "    ６月",
                                    "    ７月", "    ８月", "    ９月", "   10月",  "   11月",  "   12月"};
    // Items must go in from January to December, because lstmonth_Click() takes a month's number
    // from its position in the list.
    lstmonth.clear();
    for (const char* m : months)
        lstmonth.add_item(m);
    // An earlier opening's months would otherwise print while the list shows none chosen.
    p_.st.print_tuki.fill(0);
    p_.st.print_maisu = 0;
    lblcount.caption("");
}

void MonthChoiceWindow::lstmonth_Click() {
    State& st = p_.st;
    // The flags are rebuilt from the whole list at each click, so a month that has been deselected
    // drops out as well.
    st.print_tuki.fill(0);
    const int per = month_sheets(st.fuken_chiten_count);
    int k = 0;
    for (int i = 0; i < 12; ++i)
        if (lstmonth.selected(i)) {
            // List positions run from 0 to 11 and the flags from 1 to 12.
            st.print_tuki[static_cast<std::size_t>(i + 1)] = 1;
            ++k;
        }
    // Three months for an area of 40 stations give 3 * 2 = 6 sheets. With nothing to print the
    // count is left blank instead of showing 0.
    st.print_maisu = k * per;
    lblcount.caption(k > 0 && per > 0 ? std::to_string(st.print_maisu) : "");
}

void MonthChoiceWindow::cmdprint_Click() {
    // Tests the sheet total, not the selection, so printing is not started when there are no
    // sheets to draw.
    if (p_.st.print_maisu == 0) {
        app().msgbox("印刷する月が選択されていません。", ui::mb::Exclamation);
        return;
    }
    // The print asks its own question and returns nothing, so this window closes whether the user
    // agreed or refused. The flags stay in the State until the window is next opened.
    p_.Form16.fuken_day_print();
    unload();
}

} // namespace drifttable
