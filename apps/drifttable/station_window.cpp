/*
 * Loads one station's normals into heinen_data, a table indexed by slot and then by period, and
 * presents it as a grid, as a second window of class divisions and as a printed A4 sheet. Opening
 * the window reads the monthly and 3-month files, builds an empty grid and then fills it from the
 * table. A click on grid row 2 or 5 records the chosen element in the shared State and fills
 * Form23 from the same table, without reading the files again. The print takes its values from the
 * table too, while the clipboard copy works from the grid.
 */
#include "apps/drifttable/station_window.h"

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
using shared::print::PrintSurface;

namespace {
// Row 0 is the heading and rows 1 to 11 follow kRowDefs. Columns 0 and 1 name the element and
// item, 2 to 28 hold the periods with 14 and 16 as narrow gaps, 29 holds the statistics period and
// 30 the years of data.
constexpr int kRows = 12, kCols = 31;
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";

// Ties a grid row to its first index in heinen_data. Slots 2 to 5 and 7 to 10 have no grid row:
// they are the class divisions, which appear in Form23 and on paper.
struct RowDef {
    const char* yoso;
    const char* komoku;
    int slot; // 0: no values
    // True where columns 29 and 30 are filled as well, from elements 26 to 28 of the same slot.
    bool period;
};
// Other methods refer to these rows by number: 2 and 5 react to a click, 3 is drawn as a thin
// divider, and 1 and 4 supply the period texts for Form23. Moving a row means changing those tests
// too.
const RowDef kRowDefs[kRows] = {
    {"要素", "項目", 0, false},
    {"積雪24時間差", "合計(cm)", 1, true},
    {"", "階級区分値(cm)", 0, false},
    {"", "", 0, false},
    {"積雪の深さ", "最大(cm)", 6, true},
    {"", "階級区分値(cm)", 0, false},
    {"", "階級別日数(日)", 0, false},
    {"", "　　 100cm以上", 11, false},
    {"", "　　  50cm以上", 12, false},
    {"", "　　  20cm以上", 13, false},
    {"", " 　　 10cm以上", 14, false},
    {"", " 　　  5cm以上", 15, false},
};

// The grid column of a period: months 2-13, the year 15, the 3-month periods 17-28.
int column_of_period(int p) {
    // p runs from 1 to 25. The two gap columns make the offset grow: 12 gives column 13, 13 gives
    // 15, 14 gives 17 and 25 gives 28.
    if (p <= 12)
        return p + 1;
    if (p == 13)
        return 15;
    return p + 3;
}

int twips(double v) {
    // In the default rounding mode an exact half goes to the even neighbour, so 64.5 becomes 64
    // and 65.5 becomes 66.
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

void SnowClassWindow::design() {
    // The shared layout has to run first, since the moves below override its positions and l.top()
    // further down keeps the row heights it set.
    shared::ClassWindow::design();
    width(11655);
    lblchiten.move(240, 0, 9255, 495);
    lblyoso.move(240, 480, 7695, 375);
    lbltokei.move(8040, 480, 2535, 255);
    lblnenshu.move(8040, 720, 2655, 255);
    Label3.move(1560, 960, 975, 495).font(kPGothic, 12, false);
    lblkubun(1).move(3000, 960, 2535, 495);
    lblkubun(2).move(5520, 960, 2535, 495);
    lblkubun(3).move(8040, 960, 2535, 495);
    lblkubun(0).move(3000, 1200, 855, 255);
    lblkubun(4).move(9720, 1200, 855, 255);
    // Labels 0 and 4 lie within the areas of labels 1 and 3, so their stacking order is set
    // explicitly.
    lblkubun(0).zorder(0);
    lblkubun(4).zorder(0);
    const int ticks[4] = {3840, 5520, 8040, 9720};
    int i = 0;
    for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4})
        l->line(ticks[i], 1440, ticks[i], 1560), ++i;
    // Each pair of signs flanks a tick: "＜" starts 720 to its left and "≦" 480 to its right, so
    // the tick at 3840 has them at 3120 and 4320. The division's value is written between them, in
    // the column starting at 3360.
    const int lt[4] = {3120, 4800, 7320, 9000}, le[4] = {4320, 6000, 8520, 10200};
    for (int k = 0; k < 4; ++k) {
        Label4(k).move(lt[k], 1560, 255, 255).caption("＜");
        Label4(k + 4).move(le[k], 1560, 255, 255).caption("≦");
    }
    const int xs[6] = {360, 1560, 3360, 5040, 7560, 9240};
    for (int r = 1; r <= 25; ++r)
        for (int c = 0; c <= 5; ++c) {
            ui::Label& l = lbldata(r)(c);
            l.move(xs[c], l.top(), 975, 255);
            // Row 13 is the year, set apart from the months above it and the 3-month periods
            // below.
            if (r == 13 && c >= 2)
                l.back_color(ui::rgb(192, 192, 255));
        }
}

void SnowClassWindow::on_load() {
    window_state(ui::window_state::Normal);
    move(left(), top(), 11655, 8610);
    center_on_screen();
}

StationWindow::StationWindow(ui::App& app, Drifttable& p) : Form(app, "Form3"), p_(p) {
    // The handlers capture this, so they act on the window that owns the controls.
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void StationWindow::design() {
    caption("月･年･３か月別値").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 9975, 495).caption("地点名").fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lbltitle.font(kPGothic, 24);
    lblzahyo.move(1680, 600, 8535, 255).caption("緯度・経度・高さ").fore_color(0).back_style(0);
    lblzahyo.font(kPGothic, 12);
    Label3.move(4000, 960, 7095, 255).fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kPGothic, 11.25);
    Label3.caption("表中の「階級区分値」をクリックすると、別表に階級区分値が表示されます。");
    // Shares the strip above the grid with Label3. One of the two is visible at a time: on_load()
    // starts with Label3 and data_output() swaps them when no normals were found.
    Label4.move(240, 840, 11055, 495).fore_color(ui::rgb(192, 0, 0)).back_style(0).font(kPGothic, 18);
    Label4.caption("資料年数が８年未満であるため、平年値を算出していません。");
    MSFlexGrid1.move(240, 1200, 11295, 6615);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print_go.caption("印刷");
    mnu_print.caption("階級区分値も含めて用紙１枚に印刷します").under(mnu_print_go);
    mnu_close.caption("メニューに戻る");
}

void StationWindow::on_load() {
    // The window gets its final size first, because grid_make() derives the grid, column and row
    // sizes from it. The grid must in turn have its rows and columns before data_output() writes
    // to them.
    cover_screen(*this);
    // Set again at each load, since data_output() hides Label3 and shows Label4 but does not do
    // the reverse.
    Label3.visible(true);
    Label4.visible(false);
    lbltitle.font_size(24);
    station_labels(p_.st.chiten_title, p_.st.chiten_position, "  ", lbltitle, lblzahyo);
    chiten_data_read();
    grid_make();
    data_output();
}

void StationWindow::chiten_data_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Both files write into this one table, so it is cleared once before the loop and not between
    // the files.
    clear_station_table(heinen_data);
    nensu_flag = 0;
    // The first five characters of the title are the station's key, used for the file names and to
    // pick its lines.
    const std::string station = text::left(st.chiten_title, 5);
    std::vector<std::string> damaged;
    // The monthly file is read first, then the 3-month one. Either may fail without stopping the
    // other.
    for (bool three_month : {false, true}) {
        const std::string path = three_month ? three_month_file(st.data_path, st.fuken_code, station)
                                             : monthly_file(st.data_path, st.fuken_code, station);
        p_.form9.begin(three_month ? "３か月別平年値を読み込み中" : "月別平年値を読み込み中", 2000,
                       shared::ProgressWindow::Work::reading);
        // A file that cannot be read leaves its cells blank as a missing one does; the box names it and why.
        auto file = nr::read_normals_lines(path);
        if (!file) {
            app().msgbox(shared::open_failure_text(st.chiten_title + "のファイルがありません",
                                                   st.chiten_title + "のファイル", path, true),
                         ui::mb::OK);
            continue;
        }
        // Damage does not reject the file: the lines that were read are still used, and the
        // warnings are gathered into one box after the progress window has gone.
        if (!file->damage.empty())
            damaged.push_back(shared::damaged_file_line(path, file->damage));
        // The bar was opened with a maximum of 2000, so a longer file is capped: 2,500 lines step
        // to 2000.
        p_.form9.step(std::min<int>(2000, static_cast<int>(file->lines.size())));
        // One file that yields normals is enough to set the flag, and the second cannot clear it
        // again.
        if (keep_station_lines(file->lines, station, three_month, heinen_data))
            nensu_flag = 1;
    }
    p_.form9.unload();
    app().mouse_pointer(ui::pointer::Default);
    if (!damaged.empty())
        app().msgbox(nr::damaged_normals_text(st.chiten_title + "のファイル", damaged), ui::mb::Exclamation);
}

void StationWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    grid_start(app(), g, p_.st.grid_font);
    g.rows(kRows).cols(kCols);
    if (auto c = shared::environment_color(p_.st.grid_color))
        g.back_color_fixed(*c);
    // Two layouts, split at a width of 14000 twips. The narrow one uses smaller type and three
    // quarters of the computed cell size.
    const bool wide = width() > 14000;
    const double f = wide ? 1 : 0.75;
    g.font_size(wide ? 10.5 : 10);
    // A very small window would make these negative, hence the floor of 0.
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 2100));
    // u and h are the basic cell sizes before scaling. With a window 12000 wide the grid is 11400,
    // u is 11400 / 11 = 1036.4 and f * u is 777.3, so a month column gets 877, column 0 gets 1527,
    // column 1 gets 1677 and a gap column 65.
    const double u = scale_width() > 14000 ? g.width() / 19.0 : g.width() / 11.0;
    const double h = scale_width() > 14000 ? g.height() / 29.0 : g.height() / 20.0;
    for (int c = 0; c < kCols; ++c) {
        double w = f * u + 100;
        if (c == 0)
            w = f * u + 750;
        else if (c == 1)
            w = f * u + 900;
        else if (c == 14 || c == 16)
            w = f * u / 12;
        else if (c == 29 || c == 30)
            w = f * u + 300;
        g.col_width(c, twips(w));
    }
    // Row 3 has no texts or values and gets a tenth of the height, as a divider between the two
    // elements.
    for (int r = 0; r < kRows; ++r)
        g.row_height(r, twips(r == 3 ? f * h / 10 : f * h));
    // Text is written by coordinates, but alignment applies to the current cell, so the cell has
    // to be selected before it is set.
    auto centred = [&](int r, int c, const std::string& t) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(ui::grid_align::CenterCenter);
    };
    int label = 1;
    // label advances only on columns that are not gaps, so column 13 takes label 12, 15 takes 13
    // and 17 takes 14. Column 29 briefly takes label 26 and is overwritten below, which means
    // month_label must reach index 26.
    for (int c = 2; c <= 29; ++c)
        if (c != 14 && c != 16)
            centred(0, c, p_.st.month_label[static_cast<std::size_t>(label++)]);
    centred(0, 0, "要素");
    centred(0, 1, "項目");
    centred(0, 29, "統計期間");
    centred(0, 30, "資料年数");
    for (int r = 1; r < kRows; ++r) {
        centred(r, 0, kRowDefs[r].yoso);
        // Items are left-aligned, not centred, so that the leading spaces in kRowDefs show as an
        // indent.
        g.text_matrix(r, 1, kRowDefs[r].komoku);
        g.row(r).col(1).cell_alignment(ui::grid_align::LeftCenter);
    }
    // Placed from the right edge, so the hint follows the actual window width and not the position
    // given in design().
    Label3.left(scale_width() - 7300);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void StationWindow::data_output() {
    ui::Grid& g = MSFlexGrid1;
    for (int r = 1; r < kRows; ++r) {
        const RowDef& d = kRowDefs[r];
        if (d.slot == 0)
            continue;
        const auto& row = heinen_data[static_cast<std::size_t>(d.slot)];
        if (d.period) {
            // Element 26 is the number of years, 27 the first year and 28 the last.
            g.row(r).col(29).text(period_text(row[26], row[27], row[28])).cell_alignment(ui::grid_align::CenterCenter);
            g.row(r).col(30).text(years_text(row[26])).cell_alignment(ui::grid_align::CenterCenter);
        }
        // Elements 1 to 25 are the periods. The slot goes along with the value because
        // station_value_text() takes it as well.
        for (int p = 1; p <= 25; ++p)
            g.row(r)
                .col(column_of_period(p))
                .text(station_value_text(d.slot, row[static_cast<std::size_t>(p)]))
                .cell_alignment(ui::grid_align::RightCenter);
    }
    // Without any normals the class divisions have nothing to show, so the invitation to click
    // gives way to the notice about too few years.
    if (nensu_flag == 0) {
        Label3.visible(false);
        Label4.visible(true);
    }
}

void StationWindow::mnu_clip_Click() {
    shared::GridCopyOptions o;
    o.separator = "\t";
    // The divider row drops out through its empty item text, and rows 2 and 5 by number because
    // they hold no values. That leaves rows 0, 1, 4 and 6 to 11.
    o.keep_row = [](const ui::Grid& g, int r) { return !g.text_matrix(r, 1).empty() && r != 2 && r != 5; };
    // The gap columns would otherwise turn into empty fields between the tabs.
    o.keep_col = [](const ui::Grid&, int c) { return c != 14 && c != 16; };
    shared::grid_copy(app(), MSFlexGrid1,
                      "地域気象委託積雪観測月･年･３か月平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption(), o);
}

void StationWindow::mnu_close_Click() {
    // The menu window goes back to having nothing selected and no start button before this window
    // closes.
    p_.Form2.lstkikan.list_index(-1);
    p_.Form2.cmdstart.visible(false);
    unload();
}

void StationWindow::MSFlexGrid1_Click() {
    const int r = MSFlexGrid1.row_sel();
    // Rows 2 and 5 carry the class division labels named in the hint; a click elsewhere does
    // nothing.
    if (r != 2 && r != 5)
        return;
    SnowClassWindow& w = p_.Form23;
    w.show();
    const ui::Color backs[5] = {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221),
                                ui::rgb(32, 32, 204), ui::rgb(0, 0, 153)};
    for (int i = 0; i <= 4; ++i)
        w.lblkubun(i).fore_color(0x00FFFFFF).back_color(backs[i]);
    // Holds the first division slot of the element, 2 or 7. kaikyu_output() reads it, so it must
    // be set before that call.
    p_.st.kaikyu_yoso = r == 2 ? 2 : 7;
    w.lblyoso.visible(true).caption(r == 2 ? "積雪24時間差合計(cm)の階級区分値" : "積雪の深さ最大(cm)の階級区分値");
    w.lblchiten.caption(lbltitle.caption());
    ui::Grid& g = MSFlexGrid1;
    // The period and years stand in the value row directly above the clicked one. text() reads the
    // current cell, so the selection is moved there and stays on that row.
    g.row(r - 1).col(29);
    w.lbltokei.caption("統計期間：" + g.text());
    g.row(r - 1).col(30);
    w.lblnenshu.caption("資料年数：" + g.text());
    kaikyu_output();
}

void StationWindow::kaikyu_output() {
    SnowClassWindow& w = p_.Form23;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The fill leaves out columns 0 and 1, which hold no divisions.
    for (int r = 1; r <= 25; ++r)
        for (int i = 2; i <= 5; ++i)
            w.lbldata(r)(i).back_color(0x00FFFFFF);
    // Slot n has the normal itself and the four slots after it the divisions: 1 with 2 to 5, or 6
    // with 7 to 10.
    const int n = p_.st.kaikyu_yoso == 2 ? 1 : 6;
    const int b = n + 1;
    auto text_of = [&](int slot, int r) {
        const std::int32_t v = heinen_data[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
        return station_value_text(slot, v);
    };
    // Rows here are period numbers used directly, without the gaps of the grid: row 13 is the year
    // and row 14 the first 3-month period.
    for (int r = 1; r <= 25; ++r) {
        w.lbldata(r)(1).alignment(ui::align::Right).font_size(11).caption(text_of(n, r));
        for (int k = 0; k <= 3; ++k)
            w.lbldata(r)(k + 2).alignment(ui::align::Right).font_size(11).caption(text_of(b + k, r));
    }
    app().mouse_pointer(ui::pointer::Default);
}

void StationWindow::data_print() {
    // Positions below are in centimetres and are turned into twips by cm, 1440 / 2.54 being about
    // 567. L is the left margin.
    constexpr double cm = 567, L = 1.5;
    PrintSurface out = PrintSurface::printer(app());
    app().mouse_pointer(ui::pointer::Hourglass);
    out.portrait_a4();
    // Asked before anything is drawn, so a refusal only has to restore the pointer.
    if (!shared::print::ask_to_print(app(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？",
                                     ui::mb::Question)) {
        app().mouse_pointer(ui::pointer::Default);
        return;
    }
    p_.form9.begin("印刷出力しています", 3, shared::ProgressWindow::Work::printing);
    auto at = [&](double x, double y, const char* face, double size, const std::string& t) {
        out.text_at(x * cm, y * cm, face, size, t);
    };
    at(L + 5.6, 1.0, kMincho, 9, "地域気象委託積雪観測月･年･３か月別平年値");
    at(L, 2.2, kGothic, 15, lbltitle.caption());
    at(L + 11.5, 2.9, kGothic, 8, lblzahyo.caption());
    struct PrintRow {
        const char* label;
        int slot; // 0: the label alone
        // True for a class division, whose value is printed half a row lower, on the border
        // between its own class and the next.
        bool boundary;
    };
    // Classes run from highest to lowest, so the division slots count down. Five classes have four
    // borders, which is why the lowest class has a label but no value.
    const std::vector<PrintRow> blocks[2] = {
        {{"合計(cm)", 1, false},
         {"階級区分値(cm)", 0, false},
         {"　　(かなり多い)", 5, true},
         {"　多い", 4, true},
         {"　平年並", 3, true},
         {"　少ない", 2, true},
         {"　(かなり少ない)", 0, false}},
        {{"最大(cm)", 6, false},
         {"階級区分値(cm)", 0, false},
         {"　　(かなり多い)", 10, true},
         {"　多い", 9, true},
         {"　平年並", 8, true},
         {"　少ない", 7, true},
         {"　(かなり少ない)", 0, false},
         {"階級別日数(日)", 0, false},
         {"　   100cm以上", 11, false},
         {"　　  50cm以上", 12, false},
         {"　　  20cm以上", 13, false},
         {"　　  10cm以上", 14, false},
         {"　　   5cm以上", 15, false}}};
    // The paper has room for 17 of the 25 periods: the months, the year, and every third 3-month
    // period, matching the four seasons named below.
    const int periods[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 21, 24};
    const char* const seasons[4] = {"12-2月", " 3-5月", " 6-8月", "9-11月"};
    double T = 2.0 + 1.4;
    for (int b = 0; b < 2; ++b) {
        p_.form9.step(b + 1);
        const auto& rows = blocks[b];
        const int R = static_cast<int>(rows.size());
        const int period_slot = b == 0 ? 1 : 6;
        at(L, T - 0.35, kGothic, 8, b == 0 ? "積雪24時間差" : "積雪の深さ");
        // One heading line plus R rows of 0.37 cm. The first block starts at 3.4 with 7 rows and
        // ends at 6.36; the second then starts at 7.06 and, with 13 rows, ends at 12.24.
        const double bottom = T + 0.37 * (R + 1);
        for (double y : {T, T + 0.32, bottom})
            out.rule(L * cm, y * cm, (L + 17.7) * cm, y * cm, 1);
        out.rule((L + 2.2) * cm, T * cm, (L + 2.2) * cm, bottom * cm, 1);
        const auto& ps = heinen_data[static_cast<std::size_t>(period_slot)];
        // Without years of data there is no period to name.
        if (has_years(ps[26]))
            at(L + 2.3, T - 0.3, kMincho, 7,
               "(統計期間" + std::to_string(ps[27]) + "-" + std::to_string(ps[28]) + "年　資料年数 " +
                   std::to_string(ps[26]) + ")");
        at(L + 1.6, T + 0.05, kMincho, 7, "期間");
        for (int j = 0; j <= 16; ++j) {
            // Index 12 is the year, and 13 to 16 select seasons 0 to 3.
            const std::string head = j < 12 ? std::to_string(j + 1) + "月 " : j == 12 ? "年 " : seasons[j - 13];
            at(L + 2.2 + 0.2 + 0.9 * j, T + 0.05, kMincho, 7, shared::print::right_in_field(head, 6));
        }
        for (int i = 1; i <= R; ++i) {
            const PrintRow& row = rows[static_cast<std::size_t>(i - 1)];
            const double y = T + 0.05 + 0.37 * i;
            at(L + 0.1, y, kMincho, 7, row.label);
            if (row.slot == 0)
                continue;
            const auto& vals = heinen_data[static_cast<std::size_t>(row.slot)];
            for (int k = 1; k <= 17; ++k) {
                const std::string v = station_value_text(row.slot, vals[static_cast<std::size_t>(periods[k - 1])]);
                // 0.185 is half the row pitch. Columns are 0.9 cm apart, the same step as the
                // headings, so the two offsets must change together.
                at(L + 2.25 + 0.2 + 0.9 * (k - 1), y + (row.boundary ? 0.185 : 0), kMincho, 7.5,
                   shared::print::right_in_field(v, 5));
            }
        }
        T = T + 0.37 * (R + 1) + 0.35 + 0.35;
    }
    app().mouse_pointer(ui::pointer::Default);
    p_.form9.unload();
    const bool sent = out.finish();
    // The result of finish() is passed on, so the closing report knows whether the job was sent.
    shared::print::report_finished(app(), out, sent, "プリンターに出力しました。");
}

} // namespace drifttable
