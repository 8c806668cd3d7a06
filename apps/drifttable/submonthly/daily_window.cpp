/*
 * Lets the user pick one of two daily layouts and shows a station's daily snow normals in it, with
 * a clipboard copy for both and a print for layout A. The choice travels in st.day_layout: Form6
 * writes it, and Form13 goes by it when it loads, fills the grid and copies. Loading first builds
 * the grid with its headings, then day_data_read fills it from the station's file. Copy and print
 * take their text back out of the grid, so a change of rows or columns in grid_makeA or grid_makeB
 * must be carried through to them.
 */
#include "apps/drifttable/submonthly/daily_window.h"

#include "apps/drifttable/program.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace drifttable {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr int kMaxBar = 400;
// Entry 0 is empty so that the month number is the index.
const char* const kMonths[13] = {"",    "１月", "２月", "３月", "４月", "５月", "６月",
                                 "７月", "８月", "９月", "10月", "11月", "12月"};
// Indexed by the slots of daily_slot, so the order must match it; the empty last entry heads the
// narrow third column of each month in layout A.
const char* const kElements[4] = {"", "積雪24時間差(cm)", "積雪の深さ(cm)", ""};

// In the default rounding mode nearbyint takes halves to the even number, so 1012.5 gives 1012.
int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Layout A: the row of a day (after every five days a thin separator row).
int day_row(int d) {
    // Rows 0 to 3 are headings. Day 5 lies in row 8 and day 6 in row 10, past separator row 9; the
    // cap at 5 keeps day 31 right below day 30, in row 39, the last of the 40 rows.
    return 3 + d + std::min((d - 1) / 5, 5);
}
// These are the rows that day_row skips, so the two must change together.
bool separator_row(int r) {
    return r == 9 || r == 15 || r == 21 || r == 27 || r == 33;
}

// Rows 0..last of columns 0..182, then the same rows of column 0 and 183..368.
std::string two_tier_text_of(const ui::Grid& g, const std::string& title) {
    shared::GridCopyOptions o;
    o.separator = "\t";
    // January to June of a leap year take 182 columns, so column 183 is July 1.
    o.last_col = 182;
    std::string out = shared::grid_text(g, title, o);
    // The second tier goes without the title, and the limit of 182 is lifted so that keep_col
    // alone picks its columns.
    o.title_line = false;
    o.last_col = -1;
    o.keep_col = [](const ui::Grid&, int c) { return c == 0 || c >= 183; };
    return out + shared::grid_text(g, "", o);
}

std::string daily_years_text(std::int32_t years) {
    return has_years(years) ? text::format_number(years, "##") : " ";
}
} // namespace

DailyLayoutWindow::DailyLayoutWindow(ui::App& app, Drifttable& p) : Form(app, "Form6"), p_(p) {
    OptionA.on_click = [this] { p_.st.day_layout = 1; };
    OptionB.on_click = [this] { p_.st.day_layout = 2; };
    // Form6 stays loaded while the table is open; mnu_close_Click of Form13 unloads both.
    cmdselect.on_click = [this] { p_.Form13.show(); };
    cmdcancel.on_click = [this] { unload(); };
}

void DailyLayoutWindow::design() {
    caption("表示形式の選択").back_color(ui::rgb(192, 192, 192)).move(0, 0, 5145, 5100);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    Frame1.move(240, 720, 4575, 3015).caption("表示形式が選べます").font(kPGothic, 11.25);
    OptionA.in(Frame1).move(240, 360, 1455, 255).caption("Ａタイプ").font(kPGothic, 11.25);
    LabelA.in(Frame1).move(240, 660, 4095, 855).border_style(1).back_color(ui::rgb(192, 255, 192));
    LabelA.caption("月日＼要素　積雪24時間差　積雪の深さ\r\n１月１日\r\n１月2日\r\n１月3日").font(kPGothic, 9);
    OptionB.in(Frame1).move(240, 1680, 1455, 255).caption("Ｂタイプ").font(kPGothic, 11.25);
    LabelB.in(Frame1).move(240, 1980, 4095, 855).border_style(1).back_color(ui::rgb(192, 255, 255));
    LabelB.caption("要素＼月日　1月1日　1月2日　・・・12月31日\r\n積雪24時間差\r\n積雪の深さ").font(kPGothic, 9);
    Label3.move(240, 3840, 4575, 255).caption("【注】Ｂタイプは表示のみで、印刷はできません。");
    Label3.fore_color(ui::rgb(255, 0, 0)).back_style(0).font(kPGothic, 9.75);
    cmdselect.move(3000, 4200, 1815, 495).caption("選択完了／表示").back_color(ui::rgb(192, 192, 255)).style(1);
    cmdcancel.move(3000, 120, 1815, 495).caption("ｷｬﾝｾﾙ／戻る").back_color(ui::rgb(255, 224, 192)).style(1);
}

void DailyLayoutWindow::on_load() {
    move((app().screen_width() - width()) / 2, (app().screen_height() - height()) / 2 - 500, width(), height());
    // The first option takes the focus as the window opens, and with it the choice.
    OptionA.value(true);
    // Set directly, so the choice holds whether or not setting the option's value raises a click.
    p_.st.day_layout = 1;
}

DailyWindow::DailyWindow(ui::App& app, Drifttable& p) : Form(app, "Form13"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { daydata_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void DailyWindow::design() {
    caption("日別値").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10095, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 24);
    lblzahyo.move(1680, 600, 7935, 255).fore_color(0).back_style(0).font(kPGothic, 12);
    Label3.move(240, 600, 11175, 375).fore_color(ui::rgb(192, 0, 0)).back_style(0).font(kPGothic, 18);
    Label3.caption("資料年数が８年未満であるため、平年値を算出していません。");
    MSFlexGrid1.move(240, 960, 11115, 6495);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_dataprint.caption("印刷");
    mnu_print.caption("１年分を用紙１枚に印刷").under(mnu_dataprint);
    mnu_close.caption("メニューに戻る");
}

void DailyWindow::on_load() {
    // Comes before the grid is made, because grid_begin takes its proportions from the width of
    // the window.
    cover_screen(*this);
    lbltitle.font_size(24);
    station_labels(p_.st.chiten_title, p_.st.chiten_position, "   ", lbltitle, lblzahyo);
    // day_data_read brings this notice back when no line it used had 8 or more years.
    Label3.visible(false);
    const bool a = p_.st.day_layout == 1;
    // daydata_print reads the rows and columns of layout A, so the print menu is off for B.
    mnu_dataprint.enabled(a);
    if (a)
        grid_makeA();
    else
        grid_makeB();
    day_data_read();
}

// Common start of both layouts. It hands back a scale k and a base cell width w and height h,
// which the callers multiply and pad for each column and row. A window wider than 14000 divides
// the grid into 19 by 29 parts at full scale, a narrower one into 11 by 19 parts at three
// quarters.
void DailyWindow::grid_begin(int rows, int cols, int fixed_rows, double& k, double& w, double& h) {
    ui::Grid& g = MSFlexGrid1;
    grid_start(app(), g, p_.st.grid_font);
    g.rows(rows).cols(cols).fixed_rows(fixed_rows).fixed_cols(1);
    grid_fill_window(*this, g, p_.st.grid_color, 2000);
    const bool wide = width() > 14000;
    k = wide ? 1 : 0.75;
    w = g.width() / (wide ? 19.0 : 11.0);
    h = g.height() / (wide ? 29.0 : 19.0);
    g.font_size(wide ? 10.5 : 10);
}

void DailyWindow::grid_makeA() {
    ui::Grid& g = MSFlexGrid1;
    double k = 1, w = 0, h = 0;
    // After the label column each month takes three columns, 3m-2 and 3m-1 for the two elements
    // and 3m as a thin gap, so March has 7, 8 and 9.
    grid_begin(40, 37, 4, k, w, h);
    g.col_width(0, twips(k * w + 300));
    for (int c = 1; c <= 36; ++c)
        g.col_width(c, twips(c % 3 == 0 ? k * w / 9 : k * w + 950));
    for (int r = 0; r < 40; ++r)
        g.row_height(r, twips(separator_row(r) ? k * h / 6 : k * h));
    const char* const heads[4] = {"月", "要素", "統計期間", "資料年数"};
    for (int r = 0; r < 4; ++r)
        g.row(r).col(0).text(heads[r]).cell_alignment(ui::grid_align::CenterCenter);
    for (int m = 1; m <= 12; ++m) {
        g.row(0).col(3 * m - 2).text(kMonths[m]).cell_alignment(ui::grid_align::LeftCenter);
        for (int e = 1; e <= 3; ++e)
            g.row(1).col(3 * (m - 1) + e).text(kElements[e]).cell_alignment(ui::grid_align::LeftCenter);
    }
    for (int d = 1; d <= 31; ++d)
        g.row(day_row(d)).col(0).text(std::to_string(d) + "日").cell_alignment(ui::grid_align::RightCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void DailyWindow::grid_makeB() {
    ui::Grid& g = MSFlexGrid1;
    double k = 1, w = 0, h = 0;
    // Column 0 is the heading, 1 to 366 are the dates, 367 is the period and 368 the years;
    // two_tier_text_of relies on this order.
    grid_begin(3, 369, 1, k, w, h);
    for (int c = 0; c <= 368; ++c)
        g.col_width(c, twips(c == 0 ? k * w + 1050 : c == 367 ? k * w + 400 : k * w + 150));
    for (int r = 0; r < 3; ++r)
        g.row_height(r, twips(k * h));
    g.row(0).col(0).text("要素＼月日").cell_alignment(ui::grid_align::CenterCenter);
    for (int c = 1; c <= 366; ++c) {
        const MonthDay md = leap_date(c);
        g.row(0).col(c).text(std::to_string(md.month) + "月" + std::to_string(md.day) + "日");
        g.cell_alignment(ui::grid_align::CenterCenter);
    }
    g.row(0).col(367).text("統計期間").cell_alignment(ui::grid_align::CenterCenter);
    g.row(0).col(368).text("資料年数").cell_alignment(ui::grid_align::CenterCenter);
    g.row(1).col(0).text(kElements[1]).cell_alignment(ui::grid_align::LeftCenter);
    g.row(2).col(0).text(kElements[2]).cell_alignment(ui::grid_align::LeftCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Needs the grid of the chosen layout to be made already. Cells that no line fills stay missing,
// so an absent file gives a table without values and leaves nensu_flag at 0, which also shows the
// notice about too few years.
void DailyWindow::day_data_read() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.form9.begin("日別平年値を読み込み中", kMaxBar, shared::ProgressWindow::Work::reading);
    NichiTable t;
    clear_nichi_table(t);
    nensu_flag = 0;
    // The first five characters of the title serve as the station number, both in the file name
    // and to pick the lines inside the file.
    const std::string station = text::left(st.chiten_title, 5);
    const std::string path = daily_file(st.data_path, st.fuken_code, station);
    auto file = nr::read_normals_lines(path);
    if (file) {
        // The bar was begun with kMaxBar steps, so a longer file is capped there.
        p_.form9.step(std::min(kMaxBar, static_cast<int>(file->lines.size())));
        if (keep_daily_lines(file->lines, station, t))
            nensu_flag = 1;
    }
    p_.form9.unload();
    g.redraw(false);
    auto cell = [&](int m, int d, int e) {
        return t[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)][static_cast<std::size_t>(e)];
    };
    if (st.day_layout == 1) {
        for (int m = 1; m <= 12; ++m)
            for (int e = 1; e <= 3; ++e) {
                // The depth of February, m = 2 and e = 2, goes to column 3 * 1 + 2 = 5.
                const int c = 3 * (m - 1) + e;
                g.row(2).col(c).text(period_text(cell(m, 32, e), cell(m, 33, e), cell(m, 34, e)));
                g.cell_alignment(ui::grid_align::CenterCenter);
                g.row(3).col(c).text(daily_years_text(cell(m, 32, e))).cell_alignment(ui::grid_align::CenterCenter);
                for (int d = 1; d <= 31; ++d)
                    g.row(day_row(d))
                        .col(c)
                        .text(station_value_text(1, cell(m, d, e)))
                        .cell_alignment(ui::grid_align::RightCenter);
            }
    } else {
        for (int e = 1; e <= 2; ++e) {
            // One column has to stand for the whole year here, so it shows the period and years of
            // the December line; those of the other months do not appear in this layout.
            g.row(e).col(367).text(period_text(cell(12, 32, e), cell(12, 33, e), cell(12, 34, e)));
            g.cell_alignment(ui::grid_align::CenterCenter);
            g.row(e).col(368).text(years_text(cell(12, 32, e))).cell_alignment(ui::grid_align::CenterCenter);
        }
        for (int c = 1; c <= 366; ++c) {
            const MonthDay md = leap_date(c);
            g.col_alignment(c, ui::grid_align::RightCenter);
            for (int e = 1; e <= 2; ++e)
                g.row(e).col(c).text(station_value_text(1, cell(md.month, md.day, e)));
        }
    }
    g.redraw(true);
    // A single line with 8 or more years, of whatever month or element, is enough to keep the
    // notice hidden.
    if (nensu_flag == 0)
        Label3.visible(true);
    app().mouse_pointer(ui::pointer::Default);
    // The table still opens, blank, but the user learns which file was not there.
    if (!file)
        app().msgbox(st.chiten_title + "のデータはありません\r\n" + path, ui::mb::Exclamation);
    else if (!file->damage.empty())
        app().msgbox(
            nr::damaged_normals_text("日別平年値のファイル", {shared::damaged_file_line(path, file->damage)}),
            ui::mb::Exclamation);
}

// Lays the whole year out on one portrait A4 sheet from the text in the grid. Positions are in
// centimetres, and cm = 567 turns them into twips. It depends on the 40 rows and three columns a
// month of grid_makeA.
void DailyWindow::daydata_print() {
    constexpr double cm = 567, x0 = 1.2, y0 = 1.8;
    constexpr const char* kMincho = "ＭＳ 明朝";
    constexpr const char* kGothic = "ＭＳ ゴシック";
    ui::Grid& g = MSFlexGrid1;
    shared::print::PrintSurface out = shared::print::PrintSurface::printer(app());
    out.portrait_a4();
    app().mouse_pointer(ui::pointer::Hourglass);
    if (!shared::print::ask_to_print(app(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？", ui::mb::Question)) {
        // The hourglass was set before the question, so a refusal has to put the pointer back.
        app().mouse_pointer(ui::pointer::Default);
        return;
    }
    p_.form9.begin("印刷出力しています", 12, shared::ProgressWindow::Work::printing);
    g.redraw(false);
    auto at = [&](double x, double y, const char* face, double size, const std::string& t) {
        out.text_at(x * cm, y * cm, face, size, t);
    };
    at(x0 + 6.5, y0 - 1, kMincho, 9, "地域気象委託積雪観測日別平年値");
    at(x0, y0 + 0.2, kGothic, 15, lbltitle.caption());
    at(x0 + 11, y0 + 0.5, kGothic, 8, lblzahyo.caption());
    out.rule(x0 * cm, (y0 + 0.9) * cm, (x0 + 17.5) * cm, (y0 + 0.9) * cm, 2);
    for (int m = 1; m <= 12; ++m) {
        p_.form9.step(m);
        // Months run down the sheet in threes, one quarter to a column: May gets x = 1.2 + 4.5 =
        // 5.7 and y = 1.7 + 8.3 = 10.0.
        const double x = 1.2 + 4.5 * ((m - 1) / 3), y = 1.7 + 8.3 * ((m - 1) % 3);
        // Cuts off the days the month lacks: February gives 40 - 1 - 2 = 37, the row of day 29.
        const int last = g.rows() - 1 - (31 - leap_month_days(m));
        // k counts the printed lines and gaps the thin spaces between them, so a separator row
        // moves the next line down by 0.15 cm and not by a full 0.2 cm line.
        int k = 0, gaps = 0;
        for (int r = 1; r <= last; ++r) {
            // Row 4 is day 1; the extra gap sets the days off from the three heading lines.
            if (r == 4)
                ++gaps;
            // Only separator rows are empty in both columns, since headings and days have a label
            // in column 0.
            if (g.text_matrix(r, 0).empty() && g.text_matrix(r, 1).empty()) {
                ++gaps;
                continue;
            }
            if (++k == 1)
                at(x, y + 1.1 + 0.15 * gaps, kGothic, 9, kMonths[m]);
            const double Y = y + 1 + 0.2 * k + 0.15 * gaps;
            const std::string label = g.text_matrix(r, 0);
            // Rows 2 and 3 print their labels without the beginning. Rows up to 13 hold days 1 to
            // 9 and get a space in front, to line up with the two-digit days from row 14 on.
            if (r == 2 || r == 3)
                at(x + 0.1, Y, kGothic, 6, text::mid(label, 3));
            else if (r >= 4)
                at(x + 0.1, Y, kGothic, 6, (r < 14 ? " " : "") + label);
            // The month's two element columns, 0.8 and 2.6 cm from its left edge; the narrow third
            // column is not printed.
            for (auto [dx, c] : {std::pair{0.8, 3 * m - 2}, std::pair{2.6, 3 * m - 1}}) {
                const std::string t = g.text_matrix(r, c);
                if (r == 1)
                    at(x + dx, Y, kGothic, 6, t);
                else
                    at(x + dx, Y, kMincho, 6, shared::print::right_in_field(t, r == 2 ? 9 : 8));
            }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
    g.redraw(true);
    // The job is finished while the progress window is still up; its result is kept for the
    // message that follows the unload.
    const bool sent = out.finish();
    p_.form9.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

void DailyWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    shared::GridCopyOptions o;
    o.separator = "\t";
    if (p_.st.day_layout == 1) {
        // Separator rows have nothing in column 0 and so drop out of the copy.
        o.keep_row = [](const ui::Grid& grid, int r) { return !grid.text_matrix(r, 0).empty(); };
        // Column 0 needs its own test because 0 % 3 is 0 as well; the other multiples of 3 are the
        // narrow columns.
        o.keep_col = [](const ui::Grid&, int c) { return c == 0 || c % 3 != 0; };
        shared::grid_copy(app(), g,
                          "地域気象委託積雪観測日別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption(), o);
        return;
    }
    two_tier_copy(app(), g, "地域気象委託積雪観測日別平年値\t" + lbltitle.caption());
}

// The grid must have the columns of grid_makeB, or the break between the tiers falls in the wrong
// place. Any answer but Yes leaves the clipboard as it was.
void two_tier_copy(ui::App& app, ui::Grid& g, const std::string& title) {
    const int answer = app.msgbox("１～12月を１列にコピーすると使いづらいので、１～６月と７～12月の２段に分けてコピーします。\r\n"
                                  "コピーを続けますか？",
                                  ui::mb::YesNo + ui::mb::Question, "コピー");
    if (answer != ui::mb::IDYES)
        return;
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    const std::string out = two_tier_text_of(g, title);
    g.redraw(true);
    app.clipboard_clear();
    app.clipboard_set_text(out);
    app.mouse_pointer(ui::pointer::Default);
    app.msgbox("クリップボードに出力しました", ui::mb::OK);
}

// The layout choice is still loaded, so it is closed along with the table. The window unloads
// itself last, after the calls that go through p_.
void DailyWindow::mnu_close_Click() {
    p_.Form6.unload();
    p_.Form2.table_closed(true);
    unload();
}

} // namespace drifttable
