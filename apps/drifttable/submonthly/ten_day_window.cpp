/*
 * Shows, copies and prints 10-day normals in two windows, one with two elements for a single
 * station and one with a single element for the stations of an area. Opening a window builds the
 * grid, reads the normals files and fills the cells, in that order, because the fill counts on the
 * row and column layout that the grid step sets up. The station window keeps its numbers in a
 * table, from which its sheet and the class window are also filled. The area window keeps just the
 * grid text and prints from that. The choices made in the menu arrive through the shared State.
 */
#include "apps/drifttable/submonthly/ten_day_window.h"

#include "apps/drifttable/area_window.h"
#include "apps/drifttable/program.h"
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
// Upper end of the progress bar in jun_data_read. The line count is cut to it, so a file of 900
// lines steps the bar to 400 and not past its end.
constexpr int kMaxBar = 400;

// Rounds to the nearest whole number where the bare cast would cut the fraction off: 99.7 gives
// 100. In the default rounding mode a tie goes to the even neighbour, so 2.5 gives 2.
int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}

const char* const kJun[3] = {"上旬", "中旬", "下旬"};
} // namespace

TenDayWindow::TenDayWindow(ui::App& app, Drifttable& p) : Form(app, "Form10"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { data_print(); };
    // unload() comes last because the handler belongs to the window that it closes.
    mnu_close.on_click = [this] {
        p_.Form2.cmdstart.visible(false);
        unload();
    };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void TenDayWindow::design() {
    caption("旬別値（地点別表示）").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10215, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 24);
    lblzahyo.move(1560, 600, 7935, 255).fore_color(0).back_style(0).font(kPGothic, 12);
    // Label3 and lblmsg overlap on the form, so data_output hides the one when it shows the other.
    Label3.move(240, 840, 11055, 495).fore_color(ui::rgb(192, 0, 0)).back_style(0).font(kPGothic, 18);
    Label3.caption("資料年数が８年未満であるため、平年値を算出していません。");
    lblmsg.move(6000, 960, 4575, 255).fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kPGothic, 11.25);
    MSFlexGrid1.move(240, 1200, 11295, 6615);
    MSFlexGrid1.rows(51).cols(4).fixed_rows(3).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_dataprint.caption("印刷");
    mnu_print.caption("階級区分値を含めて１年分を用紙１枚に印刷します").under(mnu_dataprint);
    mnu_close.caption("メニューに戻る");
    mnu_return.caption("前の表示に戻る");
}

// The labels go back to their starting state first: data_output can switch the Label3 warning on
// but has no branch that switches it off.
void TenDayWindow::on_load() {
    cover_screen(*this);
    lblmsg.visible(true).caption("要素をクリックすると階級区分が表示されます");
    lbltitle.font_size(24);
    Label3.visible(false);
    station_labels(p_.st.chiten_title, p_.st.chiten_position, "    ", lbltitle, lblzahyo);
    p_.st.kaikyu_yoso = 1;
    // The three steps depend on each other: data_output writes into the rows that grid_make laid
    // out, and takes its values and nensu_flag from jun_data_read.
    grid_make();
    jun_data_read();
    data_output();
    mnu_return.visible(false);
}

// Lays out the rows that data_output counts on. Rows 0 to 2 are headings, then a month takes four
// rows: three for its 10-day periods and a thin one as a gap. Month m starts at row 4 * (m - 1) +
// 3, so January has rows 3 to 5 with the gap in row 6, and December has rows 47 to 49 with the gap
// in row 50, which makes 51 rows.
void TenDayWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    grid_start(app(), g, p_.st.grid_font);
    g.rows(51).cols(4);
    grid_fill_window(*this, g, p_.st.grid_color, 2100);
    // Widths over 14000 get the larger font and the full factor. A narrower window divides the
    // grid into fewer, larger units and then takes a quarter off with f.
    const bool wide = width() > 14000;
    const double f = wide ? 1 : 0.75;
    g.font_size(wide ? 10.5 : 10);
    const double u = g.width() / (scale_width() > 14000 ? 18.0 : 10.0);
    const double h = g.height() / (scale_width() > 14000 ? 29.0 : 20.0);
    g.col_width(0, twips(f * u - 100));
    g.col_width(1, twips(f * u + 200));
    g.col_width(2, twips(f * u + 1350));
    g.col_width(3, twips(f * u + 1350));
    // (r + 2) % 4 == 0 picks the gap rows 6, 10 and so on up to 50. Row 2 meets the same test but
    // holds the years of data, so it is excluded to keep its full height.
    for (int r = 0; r < 51; ++r)
        g.row_height(r, twips(r != 2 && (r + 2) % 4 == 0 ? f * h / 6 : f * h));
    g.row(0).col(2).text("積雪24時間差合計(cm)").cell_alignment(ui::grid_align::LeftCenter);
    g.row(0).col(3).text("積雪の深さ最大(cm)").cell_alignment(ui::grid_align::LeftCenter);
    for (int m = 1; m <= 12; ++m) {
        const int r = 4 * (m - 1) + 3;
        g.row(r).col(0).text(p_.st.month_label[static_cast<std::size_t>(m)]).cell_alignment(ui::grid_align::RightCenter);
        for (int j = 0; j < 3; ++j)
            g.row(r + j).col(1).text(kJun[j]).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.row(2).col(1).text("資料年数").cell_alignment(ui::grid_align::CenterCenter);
    g.row(1).col(1).text("統計期間").cell_alignment(ui::grid_align::CenterCenter);
    lblmsg.left(width() - 5000);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Fills jun_data for the chosen station. The table is cleared before the file is tried, so a
// missing file or a missing line leaves blanks and not numbers from an earlier reading.
void TenDayWindow::jun_data_read() {
    State& st = p_.st;
    clear_jun_table(jun_data);
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.form9.begin("旬別平年値を読み込み中", kMaxBar, shared::ProgressWindow::Work::reading);
    // Goes to 1 just when keep_ten_day_lines returns true. It also stays 0 when no file could be
    // read, and data_output then shows the warning label.
    nensu_flag = 0;
    // The title starts with the station number, for example 12002, and those five characters
    // choose both the file and the lines to keep from it.
    const std::string station = text::left(st.chiten_title, 5);
    const std::string path = ten_day_file(st.data_path, st.fuken_code, station);
    auto file = nr::read_normals_lines(path);
    if (file) {
        p_.form9.step(std::min(kMaxBar, static_cast<int>(file->lines.size())));
        if (keep_ten_day_lines(file->lines, station, jun_data))
            nensu_flag = 1;
    }
    app().mouse_pointer(ui::pointer::Default);
    // The progress window is closed and the pointer restored before a message box can open, since
    // the box waits for the user and the reading is over by then.
    p_.form9.unload();
    // The table still opens, blank, but the user learns which file was not there.
    if (!file)
        app().msgbox(st.chiten_title + "のデータはありません\r\n" + path, ui::mb::Exclamation);
    else if (!file->damage.empty())
        app().msgbox(
            nr::damaged_normals_text("旬別平年値のファイル", {shared::damaged_file_line(path, file->damage)}),
            ui::mb::Exclamation);
}

void TenDayWindow::data_output() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    // Columns and table slots run in opposite order: column 2 shows slot 2, the sum of the 24-hour
    // differences, and column 3 shows slot 1, the maximum depth. The headings in grid_make and the
    // choice in MSFlexGrid1_Click follow the same pairing.
    for (auto [col, slot] : {std::pair{2, 2}, std::pair{3, 1}}) {
        // Index 13, one past December, holds no month: its entry 1 is the number of years of data,
        // and entries 2 and 3 are the first and last year of the period.
        const auto& y = jun_data[static_cast<std::size_t>(slot)][13];
        g.row(1).col(col).text(period_text(y[1], y[2], y[3])).cell_alignment(ui::grid_align::CenterCenter);
        g.row(2).col(col).text(years_text(y[1])).cell_alignment(ui::grid_align::CenterCenter);
        // The target row is 4 * (m - 1) + j + 2: month 1 with j = 1 gives row 3, and month 12 with
        // j = 3 gives row 49. The gap rows are never written.
        for (int m = 1; m <= 12; ++m)
            for (int j = 1; j <= 3; ++j)
                g.row(4 * (m - 1) + j + 2)
                    .col(col)
                    .text(station_value_text(slot, jun_data[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m)]
                                                           [static_cast<std::size_t>(j)]))
                    .cell_alignment(ui::grid_align::RightCenter);
    }
    g.redraw(true);
    if (nensu_flag == 0) {
        Label3.visible(true);
        lblmsg.visible(false);
    }
    app().mouse_pointer(ui::pointer::Default);
}

// Opens the class window for the element whose column was clicked. Clicks on the month and period
// columns do nothing.
void TenDayWindow::MSFlexGrid1_Click() {
    ui::Grid& g = MSFlexGrid1;
    const int c = g.col_sel();
    if (c != 2 && c != 3)
        return;
    shared::TenDayClassWindow& w = p_.Form17;
    // 1 stands for the maximum depth and 2 for the sum of differences, the same numbers as the
    // slots in jun_data. kaikyu_output reads this, so it has to be set before that call.
    p_.st.kaikyu_yoso = c == 3 ? 1 : 2;
    w.show();
    w.first_half();
    w.lblyoso.visible(true).caption(c == 3 ? "積雪の深さ最大(cm)" : "積雪24時間差合計(cm)");
    w.lblchiten.caption(lbltitle.caption());
    // text() reads the current cell, so the grid is first moved to the heading row wanted: row 1
    // for the period, row 2 for the years. The class window thus repeats the wording that
    // data_output wrote.
    g.row(1).col(c);
    w.lbltokei.caption("統計期間：" + g.text());
    g.row(2).col(c);
    w.lblnenshu.caption("資料年数：" + g.text());
    // A new click starts again with January to June. kaikyu_output takes the half-year from here.
    p_.st.kikan_no = 1;
    kaikyu_output();
}

// Fills six months of the class window from jun_data, for the element in kaikyu_yoso and the
// half-year in kikan_no, which must both be set before the call. A kikan_no of 2 starts at July,
// and other values start at January.
void TenDayWindow::kaikyu_output() {
    shared::TenDayClassWindow& w = p_.Form17;
    app().mouse_pointer(ui::pointer::Hourglass);
    const int slot = p_.st.kaikyu_yoso == 1 ? 1 : 2;
    const int base = slot == 1 ? 10 : 20;
    const int first = p_.st.kikan_no == 2 ? 7 : 1;
    for (int m = first; m < first + 6; ++m) {
        // The remainder brings both half-years onto the same labels: January and July go to 1,
        // June and December to 6. Index 0 of the label group is the month heading, while the
        // values below begin at index 2.
        w.lbldata((m - 1) % 6 + 1)(0).caption(std::to_string(m) + "月");
        for (int j = 1; j <= 3; ++j) {
            // Label rows run from 1 to 18, three to a month. The last period of August, m = 8 and
            // j = 3, lands in row 6, as that of February does.
            const int r = 3 * ((m - 1) % 6) + j;
            for (int k = 0; k <= 4; ++k) {
                // k = 0 is the normal itself, and k = 1 to 4 are the four class boundaries, stored
                // in every second slot: 12, 14, 16 and 18 for the depth, 22, 24, 26 and 28 for the
                // differences.
                const int s = k == 0 ? slot : base + 2 * k;
                const std::int32_t v =
                    jun_data[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
                w.lbldata(r)(k + 2).alignment(ui::align::Right).caption(station_value_text(1, v));
                w.lbldata(r)(k + 2).back_color(0x00FFFFFF).font_size(11);
            }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
}

// Prints the year on one upright A4 sheet. Positions are worked out in centimetres and turned into
// twips by cm, as 567 twips make about one centimetre. The values come from jun_data and not from
// the grid, because the grid has no class boundaries.
void TenDayWindow::data_print() {
    constexpr double cm = 567, x0 = 1.2, y0 = 2.0, pitch = 0.27, base = 7.5;
    constexpr const char* kMincho = "ＭＳ 明朝";
    constexpr const char* kGothic = "ＭＳ ゴシック";
    shared::print::PrintSurface out = shared::print::PrintSurface::printer(app());
    out.portrait_a4();
    app().mouse_pointer(ui::pointer::Hourglass);
    // The question comes before the first text is placed. A refusal restores the pointer and
    // leaves without reaching finish().
    if (!shared::print::ask_to_print(app(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？", ui::mb::Question)) {
        app().mouse_pointer(ui::pointer::Default);
        return;
    }
    p_.form9.begin("印刷出力しています", 2, shared::ProgressWindow::Work::printing);
    auto at = [&](double x, double y, const char* face, double size, const std::string& t) {
        out.text_at(x * cm, y * cm, face, size, t);
    };
    at(x0 + 6.5, y0 - 1.1, kMincho, 9, "地域気象委託積雪観測旬別平年値");
    at(x0, y0 + 0.1, kGothic, 15, lbltitle.caption());
    at(x0 + 11.4, y0 + 0.35, kGothic, 8, " " + lblzahyo.caption());
    out.rule(x0 * cm, (y0 + 0.7) * cm, (x0 + 17.7) * cm, (y0 + 0.7) * cm, 2);
    struct Block {
        double bx, by;
        const char* caption;
        int slot, first;
    };
    // The last two numbers of a block are the slot of the normals and the first slot of its class
    // boundaries, matching the slots that kaikyu_output uses.
    const Block blocks[2] = {{1.2, 1.7, "積雪24時間差合計 (cm)", 2, 22}, {10.2, 1.7, "積雪の深さ最大(cm)", 1, 12}};
    // Five class headings stand at the last five offsets, but there are four boundaries between
    // them. The values are set 0.2 to the right of the first four, so the one at 3.0 falls between
    // the headings at 2.8 and 4.0. The last offset carries a heading alone.
    const double offsets[8] = {0, 0.6, 1.3, 2.8, 4.0, 5.2, 6.4, 7.6};
    const char* const head1[8] = {"", "", " 平年値", "", "", "階級区分値", "", ""};
    const char* const head2[8] = {"", "", "", "(かなり)", "少ない", "平年並", "多　い", "(かなり)"};
    const char* const jun[3] = {"上旬", "中旬", "下旬"};
    auto value = [&](int slot, int m, int j, int width) {
        const std::int32_t v =
            jun_data[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
        return shared::print::right_in_field(station_value_text(1, v), width);
    };
    for (int b = 0; b < 2; ++b) {
        const Block& k = blocks[b];
        p_.form9.step(b + 1);
        auto bat = [&](double x, double y, const char* face, double size, const std::string& t) {
            at(k.bx + x, k.by + y, face, size, t);
        };
        bat(1.3, 1 + pitch, kGothic, 10, k.caption);
        const auto& y = jun_data[static_cast<std::size_t>(k.slot)][13];
        // The numbers go to paper as they are stored, so the line is left out when the table holds
        // no count of years.
        if (has_years(y[1]))
            bat(1.3, 1.1 + 2 * pitch, kMincho, 7,
                "統計期間" + std::to_string(y[2]) + "-" + std::to_string(y[3]) + " 資料年数" + std::to_string(y[1]));
        for (int c = 0; c <= 7; ++c) {
            bat(offsets[c], 1.4 + 2 * pitch, kGothic, base + 1, head1[c]);
            bat(offsets[c], 1.45 + 3 * pitch, kGothic, c == 2 ? base + 1 : base, head2[c]);
            for (int m = 1; m <= 12; ++m)
                for (int j = 1; j <= 3; ++j) {
                    const int r = 3 * (m - 1) + j;
                    // Rows are 0.27 apart with 0.07 more for each month, which opens a small gap
                    // between months. Within a block, the first row is at 1.45 + 0.27 * 4 + 0.07 =
                    // 2.60 and the last at 1.45 + 0.27 * 39 + 0.84 = 12.82.
                    const double ry = 1.45 + pitch * (r + 3) + 0.07 * m;
                    // The month is written beside its first 10-day period, with a space before
                    // one-digit months so that the digits line up in the fixed-pitch font.
                    if (c == 0 && j == 1)
                        bat(0, ry, kGothic, base, (m < 10 ? " " : "") + std::to_string(m) + "月");
                    else if (c == 1)
                        bat(0.6, ry, kGothic, base, jun[j - 1]);
                    else if (c == 2)
                        bat(1.3, ry, kGothic, base, value(k.slot, m, j, 6));
                    else if (c >= 3 && c <= 6)
                        bat(offsets[c] + 0.2, ry, kMincho, base, value(k.first + 2 * (c - 3), m, j, 7));
                }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
    // The result is kept until the progress window is gone, and the user is told of the outcome
    // after that.
    const bool sent = out.finish();
    p_.form9.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

void TenDayWindow::mnu_clip_Click() {
    shared::GridCopyOptions o;
    o.separator = "\t";
    shared::grid_copy(app(), MSFlexGrid1,
                      "地域気象委託積雪観測旬別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption(), o);
}

AreaTenDayWindow::AreaTenDayWindow(ui::App& app, Drifttable& p) : Form(app, "Form11"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { fuken_jundata_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void AreaTenDayWindow::design() {
    caption("旬別値（要素別表示）").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10095, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 24);
    MSFlexGrid1.move(240, 720, 11115, 6495);
    // One name column, four columns for each of twelve months and two for period and years make
    // 51. The row count is provisional, as grid_make sets it from the number of stations.
    MSFlexGrid1.rows(3).cols(51).fixed_rows(2).fixed_cols(1);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print_go.caption("印刷");
    mnu_print.caption("１枚の用紙に最大３５地点分印刷します").under(mnu_print_go);
    mnu_close.caption("メニューに戻る");
}

void AreaTenDayWindow::on_load() {
    cover_screen(*this);
    const State& st = p_.st;
    lbltitle.font_size(24);
    lbltitle.caption(area_title_line(st));
    // The reading step below also writes the cells, so the rows for the stations must already
    // exist.
    grid_make();
    jun_fuken_read();
}

// Turns the station window's layout on its side. Month m takes three columns from 4 * (m - 1) + 1
// and a thin one after them, so December has 45 to 47 with the gap in 48, followed by the period
// in 49 and the years in 50.
void AreaTenDayWindow::grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    grid_start(app(), g, st.grid_font);
    g.rows(st.fuken_chiten_count + 2).cols(51);
    grid_fill_window(*this, g, st.grid_color, 1800);
    const bool wide = width() > 14000;
    const double f = wide ? 1 : 0.75;
    const double u = g.width() / (wide ? 19.0 : 11.0);
    const double rh = g.height() / (wide ? 29.0 : 19.0);
    g.font_size(wide ? 10.5 : 10);
    for (int c = 0; c <= 50; ++c) {
        double w = f * u;
        // Column 0 is tested first because 0 is also a multiple of 4 and the name column would
        // otherwise become a thin gap.
        if (c == 0)
            w = f * u + 1100;
        else if (c % 4 == 0 && c <= 48)
            w = f * u / 12;
        else if (c == 49)
            w = f * u + 370;
        else if (c == 50)
            w = f * u + 150;
        g.col_width(c, twips(w));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, twips(f * rh));
    g.row(1).col(0).text("地点番号・名").cell_alignment(ui::grid_align::CenterCenter);
    for (int m = 1; m <= 12; ++m) {
        const int c = 4 * (m - 1) + 1;
        g.row(0).col(c).text(st.month_label[static_cast<std::size_t>(m)]).cell_alignment(ui::grid_align::LeftCenter);
        for (int k = 0; k < 3; ++k)
            g.row(1).col(c + k).text(kJun[k]).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.row(1).col(49).text("統計期間").cell_alignment(ui::grid_align::CenterCenter);
    g.row(1).col(50).text("資料年数").cell_alignment(ui::grid_align::CenterCenter);
    // The list counts from 0 and the grid has two heading rows, so station i is entry i - 1 and
    // stands in row i + 1.
    for (int i = 1; i <= st.fuken_chiten_count; ++i) {
        g.row(i + 1)
            .col(0)
            .text(area_row_label(st.fuken_chiten_list[static_cast<std::size_t>(i - 1)]))
            .cell_alignment(ui::grid_align::LeftCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Works in two passes: the files are read into rows with the progress window open, then the grid
// is written in one go with redrawing off. Problems are gathered on the way and reported at the
// end.
void AreaTenDayWindow::jun_fuken_read() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    const int n = st.fuken_chiten_count;
    p_.form9.begin("旬別平年値を読み込み中", n, shared::ProgressWindow::Work::reading);
    // One row more than there are stations, so that index s is station s. Row 0 stays unused.
    std::vector<JunRow> rows(static_cast<std::size_t>(n) + 1);
    std::vector<std::string> missing, damaged;
    for (int s = 1; s <= n; ++s) {
        p_.form9.step(s);
        const std::string& entry = st.fuken_chiten_list[static_cast<std::size_t>(s - 1)];
        const std::string station = text::left(entry, 5);
        JunRow& row = rows[static_cast<std::size_t>(s)];
        // Has to happen before the file is tried: a station without a file leaves the loop body
        // early, and the second pass still turns its row into cells.
        clear_jun_row(row);
        const std::string path = ten_day_file(st.data_path, st.fuken_code, station);
        auto file = nr::read_normals_lines(path);
        if (!file) {
            missing.push_back(entry);
            continue;
        }
        // A damaged file is noted, but the lines that were read from it are still used.
        if (!file->damage.empty())
            damaged.push_back(shared::damaged_file_line(path, file->damage));
        keep_area_ten_day_lines(file->lines, station, st.yoso_code, row);
    }
    p_.form9.unload();
    app().mouse_pointer(ui::pointer::Default);
    g.redraw(false);
    for (int s = 1; s <= n; ++s) {
        const JunRow& row = rows[static_cast<std::size_t>(s)];
        const int r = s + 1;
        g.row(r).col(49).text(period_text(row[13][1], row[13][2], row[13][3])).cell_alignment(ui::grid_align::CenterCenter);
        g.row(r).col(50).text(area_years_text(row[13][1])).cell_alignment(ui::grid_align::CenterCenter);
        for (int m = 1; m <= 12; ++m)
            for (int k = 1; k <= 3; ++k)
                g.row(r)
                    .col(4 * (m - 1) + k)
                    .text(station_value_text(1, row[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)]))
                    .cell_alignment(ui::grid_align::RightCenter);
    }
    // The filled grid is released for drawing before the warnings, so it can be seen behind them.
    g.redraw(true);
    // One warning for the area, in place of one box per station.
    if (!missing.empty())
        app().msgbox(missing_stations_text(missing, "次の地点のデータはありません。その地点の欄は空白です。"),
                     ui::mb::Exclamation);
    if (!damaged.empty())
        app().msgbox(nr::damaged_normals_text("旬別平年値のファイル", damaged), ui::mb::Exclamation);
}

// Prints the area table on A4 sheets laid sideways. The text is taken from the grid cells, so a
// change to the columns in grid_make must be carried over to the column numbers here.
void AreaTenDayWindow::fuken_jundata_print() {
    constexpr double cm = 567, x0 = 0.8, y0 = 1.9, size = 6.5;
    constexpr const char* kMincho = "ＭＳ 明朝";
    constexpr const char* kGothic = "ＭＳ ゴシック";
    const int n = p_.st.fuken_chiten_count;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::print::PrintSurface out = shared::print::PrintSurface::printer(app());
    out.landscape_a4();
    if (!ask_area_print(app(), n))
        return;
    p_.form9.begin("印刷出力しています", g.rows(), shared::ProgressWindow::Work::printing);
    g.redraw(false);
    float X[41];
    // Left edges in centimetres from x0: name, period, years, then 36 value columns 0.63 wide from
    // X[3] on. Month m begins at X[3 * m], and the right edge of the table is X[39] = 4.35 + 0.63
    // * 36 = 27.03.
    X[0] = 0, X[1] = 2.6f, X[2] = 3.9f, X[3] = 4.35f;
    for (int i = 4; i <= 40; ++i)
        X[i] = 4.35f + 0.63f * static_cast<float>(i - 3);
    auto at = [&](double x, double y, const char* face, double sz, const std::string& t) {
        out.text_at(x * cm, y * cm, face, sz, t);
    };
    auto rule = [&](double xa, double ya, double xb, double yb) { out.rule(xa * cm, ya * cm, xb * cm, yb * cm, 2); };
    area_sheet_lines(
        p_.form9, out, n,
        [&](int sheet, int sheets, int s) {
            at(x0 + 12.5, y0 - 1, kMincho, 9, "地域気象委託積雪観測旬別値");
            at(x0, y0 - 0.1, kGothic, 15, lbltitle.caption());
            if (sheets == 2)
                at(x0 + 25.5, y0 + 0.1, kGothic, 9, " (その" + std::to_string(sheet) + ")");
            rule(x0, y0 + 0.5, x0 + X[39], y0 + 0.5);
            rule(x0 + X[3] - 0.1, y0 + 1.0, x0 + X[39], y0 + 1.0);
            rule(x0, y0 + 1.4, x0 + X[39], y0 + 1.4);
            // The upright lines end below the last of the sheet's s rows. With 35 rows that is 1.9
            // + 1.0 + 0.45 * 36 = 19.1 cm from the top, within the 21 cm height of the sheet.
            const double bottom = y0 + 1.0 + 0.45 * (s + 1);
            rule(x0 + X[1] - 0.1, y0 + 0.5, x0 + X[1] - 0.1, bottom);
            rule(x0 + X[2] - 0.1, y0 + 0.5, x0 + X[2] - 0.1, bottom);
            for (int j = 1; j <= 12; ++j)
                rule(x0 + X[3 * j] - 0.1, y0 + 0.5, x0 + X[3 * j] - 0.1, bottom);
            for (int m = 1; m <= 12; ++m)
                at(x0 + X[3 * m] + 0.2, y0 + 0.6, kGothic, 7.5, g.text_matrix(0, 4 * (m - 1) + 1));
            const char* const shiryo[4] = {"資", "料", "年", "数"};
            // The years column is just 0.45 wide, so its heading is written downwards, one
            // character every 0.2.
            for (int i = 0; i < 4; ++i)
                at(x0 + X[2] + 0.03, y0 + 0.55 + 0.2 * i, kGothic, 6, shiryo[i]);
            at(x0 + 0.05, y0 + 0.85, kGothic, size, g.text_matrix(1, 0));
            at(x0 + X[1] + 0.1, y0 + 0.85, kGothic, size, g.text_matrix(1, 49));
            // Steps over the thin gap columns of the grid: j = 3 reads column 3, j = 4 reads
            // column 5, and j = 36 reads column 47.
            for (int j = 1; j <= 36; ++j)
                at(x0 + X[j + 2], y0 + 1.1, kGothic, size, g.text_matrix(1, 4 * ((j - 1) / 3) + (j - 1) % 3 + 1));
        },
        [&](int k, int s) {
            // s numbers the station within the whole area and picks the grid row, while k is the
            // line on the current sheet and sets the height.
            const int r = s + 1;
            const double y = y0 + 1.1 + 0.45 * k;
            at(x0 + 0.05, y, kGothic, size, g.text_matrix(r, 0));
            at(x0 + X[1] + 0.05, y, kGothic, size, shared::print::right_in_field(g.text_matrix(r, 49), 9));
            at(x0 + X[2] + 0.05, y, kGothic, size,
               shared::print::right_in_field(text::left(g.text_matrix(r, 50), 2), 2));
            for (int j = 1; j <= 36; ++j)
                at(x0 + X[j + 2], y, kMincho, size,
                   shared::print::right_in_field(g.text_matrix(r, 4 * ((j - 1) / 3) + (j - 1) % 3 + 1), 4));
        });
    app().mouse_pointer(ui::pointer::Default);
    g.redraw(true);
    const bool sent = out.finish();
    p_.form9.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

void AreaTenDayWindow::mnu_clip_Click() {
    shared::GridCopyOptions o;
    o.separator = "\t";
    // A row is kept when column 1 holds some text. Both heading rows pass, since they have the
    // January label and the first period's name there.
    o.keep_row = [](const ui::Grid& g, int r) { return !g.text_matrix(r, 1).empty(); };
    // Leaves out the thin gap columns 4 to 48. Column 0 needs its own test because it is a
    // multiple of 4 too.
    o.keep_col = [](const ui::Grid&, int c) { return c == 0 || c > 48 || c % 4 != 0; };
    shared::grid_copy(app(), MSFlexGrid1, "地域気象委託積雪観測旬別平年値\t" + lbltitle.caption(), o);
}

void AreaTenDayWindow::mnu_close_Click() {
    p_.Form2.table_closed(false);
    unload();
}

} // namespace drifttable
