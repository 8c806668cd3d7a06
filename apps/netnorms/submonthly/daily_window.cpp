/*
 * Lets the user choose one of two layouts for a station's daily normals, then shows them in a
 * grid. Layout A puts the days in rows and the months side by side; layout B puts each element in
 * a row and the days of the year in columns. The grid is shaped before the file is read, because
 * filling relies on the column and row counts set while shaping. The values read live only during
 * the fill, so copying and printing work from the grid's texts. The layout and the snow flag come
 * from the program's shared state.
 */
#include "apps/netnorms/submonthly/daily_window.h"

#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/normals/normals_record.h"

#include <cmath>

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
// The order follows day_slot: entries 1 to 5 are the ordinary slots 1 to 5, and entries 6 and 7
// the snow slots 1 and 2. A new element has to be placed in both. Each name is split in two
// because layout A shows it over two heading rows.
const char* const kCaptionsA[9][2] = {{"", ""},
                                      {"日平均気温", "(℃)"},
                                      {"日最高気温", "(℃)"},
                                      {"日最低気温", "(℃)"},
                                      {"降水量", "(㎜)"},
                                      {"日照時間", "(時間)"},
                                      {"積雪の深さ", "最大(cm)"},
                                      {"積雪１時間", "差合計(cm)"},
                                      {"", ""}};
const char* const kCaptionsB[8] = {
    "",           "日平均気温(℃)",  "日最高気温(℃)",      "日最低気温(℃)",
    "降水量(㎜)", "日照時間(時間)", "積雪の深さ最大(cm)", "積雪１時間差合計(cm)"};

int twips(double v) {
    return static_cast<int>(std::lround(v));
}

// The counts 0, 888888 and 999999 give one space instead of a period; years_text tests the same
// three, so that both cells go blank together.
std::string period_text(const DayData& t, std::size_t s) {
    const std::int32_t y = t.years[s];
    if (y == 0 || y == 888888 || y == 999999)
        return " ";
    return std::to_string(t.first_year[s]) + "-" + std::to_string(t.last_year[s]);
}
std::string years_text(const DayData& t, std::size_t s) {
    const std::int32_t y = t.years[s];
    return y == 0 || y == 888888 || y == 999999 ? " " : std::to_string(y);
}
} // namespace

DailyLayoutWindow::DailyLayoutWindow(ui::App& app, Netnorms& p) : Form(app, "Form7"), p_(p) {
    OptionA.on_click = [this] { p_.st.day_layout = 1; };
    OptionB.on_click = [this] { p_.st.day_layout = 2; };
    // This window is not closed here: the daily window closes it once its data is read.
    cmdselect.on_click = [this] { p_.Form13.show(); };
    cmdcancel.on_click = [this] { unload(); };
}

void DailyLayoutWindow::design() {
    caption("形式選択").move(0, 0, 4935, 5430).back_color(ui::rgb(192, 192, 192)).control_box(false);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Frame1.move(240, 240, 4335, 3495).caption("表示形式が選べます").font(kGothic, 11.25);
    OptionA.in(Frame1).move(240, 360, 1815, 375).caption("Ａタイプ").font(kGothic, 12);
    OptionB.in(Frame1).move(240, 1920, 1815, 375).caption("Ｂタイプ").font(kGothic, 12);
    Label1.in(Frame1).move(360, 780, 3735, 975).border_style(1).back_color(ui::rgb(192, 255, 192));
    Label1.caption("月日＼要素　平均気温　最高気温　最低気温\r\n１月１日\r\n１月2日\r\n１月3日")
        .font("ＭＳ ゴシック", 9);
    Label2.in(Frame1).move(360, 2340, 3735, 975).border_style(1).back_color(ui::rgb(192, 255, 255));
    Label2.caption("要素＼月日　1月1日　1月2日 ・・・12月31日\r\n平均気温\r\n最高気温\r\n最低気温")
        .font("ＭＳ ゴシック", 9);
    Label3.move(240, 3840, 4335, 375).caption("【注】Ｂタイプは表示のみで、印刷はできません。");
    Label3.fore_color(ui::rgb(255, 0, 0)).back_style(0).font(kGothic, 10.5);
    cmdselect.move(240, 4440, 2055, 495).caption("選択完了／表示").font(kGothic, 11.25);
    cmdcancel.move(2520, 4440, 2055, 495).caption("ｷｬﾝｾﾙ／戻る").font(kGothic, 11.25);
}

void DailyLayoutWindow::on_load() {
    center_on_screen();
    left(left() - 500);
    // The first option takes the focus on every opening, and with it the choice.
    OptionA.value(true);
    // The state is set directly as well, so the layout is 1 whether or not setting the option runs
    // its click handler.
    p_.st.day_layout = 1;
}

DailyWindow::DailyWindow(ui::App& app, Netnorms& p) : Form(app, "Form13"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { daydata_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void DailyWindow::design() {
    caption("日別値").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(360, 120, 10095, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kGothic, 24);
    lblzahyo.move(1800, 600, 8775, 255).back_style(0).font(kGothic, 12);
    Label3.move(240, 600, 11055, 375).fore_color(ui::rgb(255, 0, 0)).back_style(0).font(kGothic, 18);
    Label3.caption("資料年数が８年未満であるため、平年値を算出していません。");
    MSFlexGrid1.move(240, 960, 11000, 6000).font("ＭＳ ゴシック", 9);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_yoso.caption("要素変更").visible(false);
    mnu_close.caption("メニューに戻る");
}

// Asked afresh at each use, while the column and row counts are kept from the shaping. The flag
// must therefore not change between shaping the grid and filling or printing it.
bool DailyWindow::snow() const {
    return p_.st.snow_flag != 0;
}
// Every value other than 1 leads to layout B.
bool DailyWindow::layout_a() const {
    return p_.st.day_layout == 1;
}

void DailyWindow::on_load() {
    // The size has to be final before a grid is made, since the grid and its scale are computed
    // from width() and height().
    cover_screen(*this);
    lbltitle.font_size(24);
    const TitleParts parts = split_title(p_.st.chiten_title);
    lbltitle.caption(parts.title);
    lblzahyo.caption(p_.st.chiten_position + "   " + parts.rest);
    // Printing picks its cells by layout A's rows and month blocks, so layout B does not offer it.
    mnu_print.visible(layout_a());
    if (layout_a())
        grid_makeA();
    else
        grid_makeB();
    day_data_read();
}

// Builds the empty table for layout A: headings, day labels, sizes and spacers. Each month is a
// block of n columns, the elements followed by one narrow spacer. An ordinary station has n = 6,
// so February's elements stand in columns 7 to 11 and its spacer in 12; a snow station has n = 3.
void DailyWindow::grid_makeA() {
    for (int i = 1; i <= 8; ++i) {
        yoso_caption[static_cast<std::size_t>(i)] = kCaptionsA[i][0];
        unit_caption[static_cast<std::size_t>(i)] = kCaptionsA[i][1];
    }
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.font_name(p_.st.grid_font);
    g.clear();
    col_count = snow() ? 36 : 72;
    const int n = col_count / 12;
    // The 41 rows are 5 headings, 31 days and 5 gaps, which matches day_row, whose highest result
    // is 40.
    g.rows(41).cols(col_count + 1);
    g.fixed_rows(5).fixed_cols(1);
    if (auto c = shared::environment_color(p_.st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 1800));
    const GridScale s = scale_grid(g, width(), 19, 29, 11, 19);
    // Column 0 holds the row labels and is a multiple of n too, so c > 0 keeps it from being
    // narrowed like a spacer.
    for (int c = 0; c <= col_count; ++c)
        g.col_width(c, twips(c > 0 && c % n == 0 ? s.factor * s.unit_w / 12 : s.factor * s.unit_w + 350));
    // The low rows are the ones day_row passes over. If its grouping changes, this list has to
    // change with it.
    for (int r = 0; r < 41; ++r)
        g.row_height(r, twips(r == 10 || r == 16 || r == 22 || r == 28 || r == 34 ? s.factor * s.unit_h / 6
                                                                                  : s.factor * s.unit_h));
    // Alignment is set on the grid's current cell, so the cell is selected first; the text alone
    // could be written without moving.
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    const int first_entry = snow() ? 6 : 1;
    for (int m = 1; m <= 12; ++m) {
        const int start = n * (m - 1) + 1;
        put(0, start, p_.st.month_label[static_cast<std::size_t>(m)], ui::grid_align::LeftCenter);
        // Stops at n - 1 captions to leave the spacer column empty.
        for (int k = 0; k < n - 1; ++k) {
            put(1, start + k, yoso_caption[static_cast<std::size_t>(first_entry + k)],
                ui::grid_align::LeftCenter);
            put(2, start + k, unit_caption[static_cast<std::size_t>(first_entry + k)],
                ui::grid_align::CenterCenter);
        }
    }
    const char* const heads[5] = {"月", "要素", "単位", "統計期間", "資料年数"};
    for (int r = 0; r < 5; ++r)
        put(r, 0, heads[r], ui::grid_align::CenterCenter);
    for (int d = 1; d <= 31; ++d)
        put(day_row(d), 0, std::to_string(d) + "日", ui::grid_align::RightCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Builds the empty table for layout B, one row per element. Column 0 is the label, 1 to 366 are
// the days of a leap year, and 367 and 368 the period and the number of years.
void DailyWindow::grid_makeB() {
    for (int i = 1; i <= 7; ++i)
        yoso_caption[static_cast<std::size_t>(i)] = kCaptionsB[i];
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.clear();
    yoso_rows = snow() ? 2 : 5;
    col_count = 368;
    g.rows(yoso_rows + 1).cols(369);
    g.fixed_rows(1).fixed_cols(1);
    if (auto c = shared::environment_color(p_.st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 1800));
    const GridScale s = scale_grid(g, width(), 19, 29, 11, 19);
    // The label column is wider for a snow station, whose element names are longer.
    for (int c = 0; c <= 368; ++c)
        g.col_width(c, twips(c == 0     ? s.factor * s.unit_w + (snow() ? 1400 : 900)
                             : c == 367 ? s.factor * s.unit_w + 300
                                        : s.factor * s.unit_w + 130));
    for (int r = 0; r <= yoso_rows; ++r)
        g.row_height(r, twips(s.factor * s.unit_h));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    put(0, 0, "要素＼月日", ui::grid_align::LeftCenter);
    // The snow rows skip the five ordinary captions: row 1 takes entry 6 and row 2 entry 7.
    for (int k = 1; k <= yoso_rows; ++k)
        put(k, 0, yoso_caption[static_cast<std::size_t>((snow() ? 5 : 0) + k)], ui::grid_align::LeftCenter);
    // The column runs on across the months and ends at 366 because leap_days gives February 29
    // days. The fill counts in the same way, and both must keep the same order to put values under
    // their dates.
    int c = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= leap_days(m); ++d)
            put(0, ++c, std::to_string(m) + "月" + std::to_string(d) + "日", ui::grid_align::CenterCenter);
    put(0, 367, "統計期間", ui::grid_align::CenterCenter);
    put(0, 368, "資料年数", ui::grid_align::CenterCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Reads the station's file and writes each value into the grid already made. The headings are in
// place by then, so this adds only the values, the periods and the year counts.
void DailyWindow::day_data_read() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.form9;
    w.begin("日別平年値を読み込み中", 350, shared::ProgressWindow::Work::reading);
    Label3.visible(false);
    DayData t;
    // The count of lines can pass the bar's maximum of 350, so it is capped there.
    DayRead r = read_day_data(st.data_path, st.fuken_code, text::left(st.chiten_title, 5), snow(), t,
                              [&](int n) { w.prgbar1.value(std::min(n, 350)); });
    nensu_flag = r.nensu;
    w.unload();
    // The layout window is closed only if it is open.
    if (p_.Form7.loaded())
        p_.Form7.unload();
    const int elements = snow() ? 2 : 5;
    auto value = [&](int m, int d, int s) {
        return t.v[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)][static_cast<std::size_t>(s)];
    };
    if (layout_a()) {
        const int n = col_count / 12;
        for (int m = 1; m <= 12; ++m)
            for (int j = 1; j <= elements; ++j) {
                const int c = n * (m - 1) + j;
                // DayData has one period and one year count per element, so the same two texts are
                // repeated under every month.
                g.text_matrix(3, c, period_text(t, static_cast<std::size_t>(j)));
                g.row(3).col(c).cell_alignment(ui::grid_align::CenterCenter);
                g.text_matrix(4, c, years_text(t, static_cast<std::size_t>(j)));
                g.row(4).col(c).cell_alignment(ui::grid_align::CenterCenter);
                for (int d = 1; d <= 31; ++d) {
                    const std::int32_t v = value(m, d, j);
                    // Layout A blanks only 999999 itself and leaves other values to normals_text;
                    // layout B below also blanks 888888 and passes its own number format.
                    const std::string s = v == 999999 ? "" : normals_text(v, !snow());
                    g.text_matrix(day_row(d), c, s);
                    g.row(day_row(d)).col(c).cell_alignment(ui::grid_align::RightCenter);
                }
            }
    } else {
        int c = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= leap_days(m); ++d) {
                ++c;
                for (int j = 1; j <= yoso_rows; ++j) {
                    const std::int32_t v = value(m, d, j);
                    const std::string s =
                        v == 999999 || v == 888888 ? "" : normals_text(v, !snow(), "###0.0");
                    g.text_matrix(j, c, s);
                    g.row(j).col(c).cell_alignment(ui::grid_align::RightCenter);
                }
            }
        // The last two columns are filled once per element, after the days.
        for (int j = 1; j <= yoso_rows; ++j) {
            g.text_matrix(j, 367, period_text(t, static_cast<std::size_t>(j)));
            g.text_matrix(j, 368, years_text(t, static_cast<std::size_t>(j)));
        }
    }
    if (!nensu_flag)
        Label3.visible(true);
    app().mouse_pointer(ui::pointer::Default);
    // The messages come last, so the grid they speak of is already filled and the hourglass gone
    // when they appear.
    if (!r.unreadable.empty())
        app().msgbox("日別平年値のファイルを読み込めませんでした。表は空欄で表示します。\r\n" + r.unreadable,
                     ui::mb::Exclamation);
    if (!r.damaged.empty())
        app().msgbox(shared::normals::damaged_normals_text("日別平年値のファイル", {r.damaged}),
                     ui::mb::Exclamation);
}

// Builds tab-separated text with a title line. Layout A is copied as one table at once; layout B
// asks first, because its columns are split into two tables, one under the other.
void DailyWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    const std::string title = "zazi(地域気象観測)日別平年値\t" + lbltitle.caption() + "\r\n";
    if (layout_a()) {
        const int n = col_count / 12;
        app().mouse_pointer(ui::pointer::Hourglass);
        g.redraw(false);
        std::string out = title;
        for (int r = 0; r < g.rows(); ++r) {
            // Gap rows have no label in column 0, and that is how they are told apart and left
            // out.
            if (g.text_matrix(r, 0).empty())
                continue;
            out += g.text_matrix(r, 0);
            for (int c = 1; c < g.cols(); ++c)
                if (c % n != 0)
                    out += "\t" + g.text_matrix(r, c);
            out += "\r\n";
        }
        g.redraw(true);
        put_copy(app(), out);
        return;
    }
    if (app().msgbox(
            "１～12月を１列にコピーすると使いづらいので、１～６月と７～12月の２段に分けてコピーします。\r\n"
            "コピーを続けますか？",
            ui::mb::YesNo + ui::mb::Question, "コピー") != ui::mb::IDYES)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out = title;
    // January to June have 31 + 29 + 31 + 30 + 31 + 30 = 182 days, so the first part ends at
    // column 182. The second holds the 184 days left and the two closing columns. Each part
    // repeats the labels of column 0.
    for (auto [from, to] : {std::pair{1, 182}, std::pair{183, 368}})
        for (int r = 0; r < g.rows(); ++r) {
            out += g.text_matrix(r, 0);
            for (int c = from; c <= to; ++c)
                out += "\t" + g.text_matrix(r, c);
            out += "\r\n";
        }
    g.redraw(true);
    put_copy(app(), out);
}

// Puts the menu window back to no period chosen and hides its start button. For job 2 the
// selections in two further lists are cleared as well.
void DailyWindow::mnu_close_Click() {
    MenuWindow& m = p_.Form2;
    m.lstkikan.list_index(-1);
    m.cmdstart.visible(false);
    if (p_.st.job_no == 2) {
        m.lstkomoku.list_index(-1);
        m.lstyoso.list_index(-1);
    }
    unload();
}

} // namespace netnorms
