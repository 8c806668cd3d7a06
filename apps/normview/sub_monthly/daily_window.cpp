/*
 * Shows one station's daily normals for eight elements in one of two layouts, and copies or prints
 * them. DailyLayoutWindow stores the choice in st.day_layout and opens DailyWindow, whose on_load
 * builds the matching grid and then calls day_data_read to fill it. keep_day_lines sorts the
 * file's lines into a table by month, day and element slot, and the slot numbers also pick the
 * headings and the grid places. The copy and the print work from the text in the grid, so each
 * depends on the row and column plan of the layout on screen.
 */
#include "apps/normview/sub_monthly/daily_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
// head1 and head2 are the two halves of a name too long for one narrow cell of layout A, set in
// rows 1 and 2 with the unit in row 3. head_b is the whole heading in one cell for layout B.
struct DayElement {
    int code;
    const char *head1, *head2, *unit, *head_b;
};
// The index is the element's slot. Entry 9 is blank because layout A also walks over the gap
// column after each month's eight elements.
const DayElement kDayElements[10] = {{0, "", "", "", ""},
                                     {500, "日平均気", "温", "　(℃)", "日平均気温(℃)"},
                                     {600, "日最高気", "温", "  (℃)", "日最高気温(℃)"},
                                     {700, "日最低気", "温", "  (℃)", "日最低気温(℃)"},
                                     {4000, "降水量", "日合計", "  (mm)", "降水量日合計(㎜)"},
                                     {3500, "日照時間", "日合計", " (時間)", "日照時間日合計(時間)"},
                                     {3800, "全天日射", "量日合計", "(MJ/㎡)", "全天日射量(MJ/㎡)"},
                                     {6000, "降雪の深", "さ日合計", "  (cm)", "降雪の深さ日合計(cm)"},
                                     {6200, "積雪の深", "さ日最大", "  (cm)", "積雪の深さ日最大(cm)"},
                                     {0, "", "", "", ""}};

// February counts 29 days, so the leap day has its own place and the year makes 366 columns in
// layout B.
constexpr int kDaysInMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Slots 7 and 8, the snow depths in cm, pass false, and the other elements ask for the tenths
// format.
std::string day_text(std::int32_t v, int slot, const char* tenths_format) {
    return normals_text(v, slot <= 6, tenths_format);
}
} // namespace

int day_slot(int code) {
    for (int s = 1; s <= 8; ++s)
        if (kDayElements[s].code == code)
            return s;
    // An element outside the table gets slot 9, which is stored but not shown by either layout.
    // The search ends at 8, so the code 0 of the blank entries cannot match.
    return 9;
}

int day_row_a(int d) {
    // Days start at row 6 with a gap row after every fifth day: day 5 is row 10 and day 6 is row
    // 12. The formula would put day 31 in row 42, after another gap, so it is set to 41, directly
    // under day 30.
    return d == 31 ? 41 : d + 5 + (d - 1) / 5;
}

int day_column_b(int month, int day) {
    // 0 means there is no such date. It is also the column of the element names, so a caller with
    // an unchecked date must test for it before writing.
    if (month < 1 || month > 12 || day < 1 || day > kDaysInMonth[month])
        return 0;
    int c = 0;
    for (int m = 1; m < month; ++m)
        c += kDaysInMonth[m];
    // 1 March gives 31 + 29 + 1 = 61, and 31 December gives 366.
    return c + day;
}

void keep_day_lines(const std::vector<std::string>& lines, const std::string& station, DayValues& t,
                    const std::function<void(int)>& progress) {
    // The table is cleared first, so a call with no lines still leaves a complete table of missing
    // values. Places 1 to 31 are days, 32 holds the number of years, and 33 and 34 the first and
    // last year, which start at 0.
    for (auto& m : t)
        for (int d = 0; d <= 34; ++d)
            m[static_cast<std::size_t>(d)].fill(d <= 32 ? nr::kMissing : 0);
    int counter = 0;
    for (const std::string& line : lines) {
        // Lines that are skipped below count as well, so the progress follows the position in the
        // file.
        if (progress)
            progress(++counter);
        nr::NormalsRecord r = nr::parse_daily_normals_line(line);
        if (r.kind != "15" || r.station != station)
            continue;
        // The month indexes the table: a line without a usable one has no place in it.
        if (r.month < 1 || r.month > 12)
            continue;
        auto& m = t[static_cast<std::size_t>(r.month)];
        auto s = static_cast<std::size_t>(day_slot(r.element));
        // The years are kept for each month and element, and a later line for the same pair
        // replaces them.
        m[32][s] = r.years;
        m[33][s] = r.first_year;
        m[34][s] = r.last_year;
        for (int d = 1; d <= nr::kDailyCells; ++d) {
            std::int32_t v = 0;
            // A refused cell is left alone, so it stays missing, or keeps the value of an earlier
            // line for the same month and element.
            if (flagged_value(r.cells[static_cast<std::size_t>(d - 1)], v))
                m[static_cast<std::size_t>(d)][s] = v;
        }
    }
}

DailyLayoutWindow::DailyLayoutWindow(ui::App& app, Normview& p) : Form(app, "Form19"), p_(p) {
    OptionA.on_click = [this] { p_.st.day_layout = 1; };
    OptionB.on_click = [this] { p_.st.day_layout = 2; };
    cmdselect.on_click = [this] {
        // DailyWindow reads st.day_layout while it loads, so the choice has to be stored before
        // Form13 is shown.
        p_.Form13.show();
        unload();
    };
    cmdclose.on_click = [this] { unload(); };
}

void DailyLayoutWindow::design() {
    caption("形式選択").move(0, 0, 4875, 4440).control_box(false).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    font("ＭＳ Ｐゴシック", 9);
    Frame1.move(240, 240, 4335, 3135).caption("表示形式を選択できます").fore_color(0x00C00000);
    Frame1.font("ＭＳ Ｐゴシック", 12);
    OptionA.in(Frame1).move(240, 360, 1455, 255).caption("Ａタイプ");
    lblsampleA.in(Frame1).move(480, 720, 3615, 855).border_style(1).back_color(0x00C0FFC0);
    lblsampleA.caption("月日＼要素 平均気温 最高気温 最低気温\r\n1月1日\r\n1月2日\r\n1月3日");
    OptionB.in(Frame1).move(240, 1680, 1455, 255).caption("Ｂタイプ");
    lblsampleB.in(Frame1).move(480, 2040, 3615, 855).border_style(1).back_color(0x00FFFFC0);
    lblsampleB.caption("要素＼月日 1月1日 1月2日 1月3日\r\n平均気温\r\n最高気温\r\n最低気温");
    Label3.move(240, 3480, 4455, 255).caption("【注意】Ｂタイプは表示のみで、印刷できません");
    Label3.fore_color(0x000000C0).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    cmdselect.move(1320, 3840, 1455, 375).caption("選択完了").back_color(0x00FFC0C0).style(1);
    cmdclose.move(3120, 3840, 1455, 375).caption("閉じる").back_color(0x00C0E0FF).style(1);
}

void DailyLayoutWindow::on_load() {
    center_on_screen();
    // Clearing the buttons does not change st.day_layout, which is written by their click
    // handlers.
    OptionA.value(0);
    OptionB.value(0);
}

DailyWindow::DailyWindow(ui::App& app, Normview& p) : Form(app, "Form13"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    // The halves are stored first because daydata_print takes no arguments and reads half_from and
    // half_to. Half 1 is January to June and half 2 is July to December.
    auto print = [this](int from, int to) {
        half_from = from;
        half_to = to;
        daydata_print();
    };
    mnu_print12.on_click = [print] { print(1, 2); };
    mnu_print6.on_click = [print] { print(1, 1); };
    mnu_print7.on_click = [print] { print(2, 2); };
    mnu_close.on_click = [this] {
        p_.Form2.table_closed();
        unload();
    };
}

void DailyWindow::design() {
    caption("日別値(地点別)").back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10095, 495).fore_color(0x00008000).back_style(0).font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 8895, 255).back_style(0).font("ＭＳ Ｐゴシック", 12);
    MSFlexGrid1.move(240, 960, 11295, 6615).font("ＭＳ Ｐゴシック", 9);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボート゛に貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_print12.caption("１～12月分を印刷").under(mnu_print);
    mnu_sep1.caption("-").under(mnu_print);
    mnu_print6.caption("１～６月のみ印刷").under(mnu_print);
    mnu_sep2.caption("-").under(mnu_print);
    mnu_print7.caption("７～12月のみ印刷").under(mnu_print);
    mnu_close.caption("メニューに戻る");
}

void DailyWindow::on_load() {
    cover_screen(*this);
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.chiten_title);
    lblzahyo.caption(p_.st.chiten_position);
    // A value of 1 picks layout A, and anything else gives layout B.
    layout_a = p_.st.day_layout == 1;
    if (layout_a)
        grid_makeA();
    else
        grid_makeB();
    // daydata_print reads the grid by layout A's rows and columns, so printing is shut off for
    // layout B.
    mnu_print.enabled(layout_a);
    // The grid must already exist here, since the reading writes into its cells.
    day_data_read();
}

void DailyWindow::grid_makeA() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    GridScale s = begin_grid(*this, g, &st.grid_font, st.grid_color, 42, 109, 1800, 20, 29, 12, 20);
    g.fixed_cols(1).fixed_rows(6);
    // Each month takes nine columns, eight elements and a thin gap at the multiples of 9. August
    // starts at 9 * 7 + 1 = 64.
    for (int c = 0; c <= 108; ++c)
        g.col_width(c, round_twips(c > 0 && c % 9 == 0 ? s.f * s.u / 10 : s.f * s.u + 350));
    // The thin rows are the ones day_row_a leaves free after days 5, 10, 15, 20 and 25. A change
    // to one needs the same change in the other.
    for (int r = 0; r <= 41; ++r)
        g.row_height(
            r, round_twips(r == 11 || r == 17 || r == 23 || r == 29 || r == 35 ? s.f * s.h / 6 : s.f * s.h));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    for (int m = 1; m <= 12; ++m) {
        put(0, 9 * (m - 1) + 1, st.month_label[static_cast<std::size_t>(m)], ui::grid_align::LeftCenter);
        for (int i = 1; i <= 9; ++i) {
            int c = 9 * (m - 1) + i;
            put(1, c, kDayElements[i].head1, ui::grid_align::LeftCenter);
            put(2, c, kDayElements[i].head2, ui::grid_align::LeftCenter);
            put(3, c, kDayElements[i].unit, ui::grid_align::CenterCenter);
        }
    }
    // Rows 0 and 2 are headed with a space, not left empty, because the copy drops rows whose
    // first cell is empty and the print uses that cell to find the gaps.
    const char* heads[6] = {" ", "要素", " ", "単位", "統計期間", "資料年数"};
    for (int r = 0; r < 6; ++r)
        put(r, 0, heads[r], r == 2 ? ui::grid_align::LeftCenter : ui::grid_align::CenterCenter);
    for (int d = 1; d <= 31; ++d)
        put(day_row_a(d), 0, std::to_string(d) + "日", ui::grid_align::RightCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void DailyWindow::grid_makeB() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    // This counts the heading row too, so the filling loop with s < b_row_count covers slots 1 to
    // 8.
    b_row_count = 9;
    // This layout keeps the grid's design font.
    GridScale s = begin_grid(*this, g, nullptr, st.grid_color, 9, 369, 1800, 20, 29, 12, 20);
    g.fixed_cols(1).fixed_rows(1);
    // Column 0 names the element, 1 to 366 are the days, and 367 and 368 hold the period and the
    // number of years.
    g.col_width(0, round_twips(s.f * s.u + 1400));
    for (int c = 1; c <= 368; ++c)
        g.col_width(c, round_twips(s.f * s.u + 300));
    for (int r = 0; r <= 8; ++r)
        g.row_height(r, round_twips(s.f * s.h));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    for (int slot = 1; slot <= 8; ++slot)
        put(slot, 0, kDayElements[slot].head_b, ui::grid_align::LeftCenter);
    put(0, 0, "要素＼月日", ui::grid_align::CenterCenter);
    put(0, 367, "統計期間", ui::grid_align::CenterCenter);
    put(0, 368, "資料年数", ui::grid_align::CenterCenter);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDaysInMonth[m]; ++d)
            put(0, day_column_b(m, d), std::to_string(m) + "月" + std::to_string(d) + "日",
                ui::grid_align::CenterCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void DailyWindow::day_data_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin("日別平年値を読み込み中", 500, shared::ProgressWindow::Work::reading);
    // The first five characters of the station title are its number, which both picks the file and
    // filters its lines.
    const std::string station = text::left(st.chiten_title, 5);
    const std::string path = normals_path(st.data_path, kDailyFolder, kDailyPrefix, station);
    auto file = nr::read_normals_lines(path);
    auto t = std::make_unique<DayValues>();
    // When the file cannot be read, an empty list goes in, so the grid is still filled from a
    // table of missing values and the warning follows at the end.
    keep_day_lines(file ? file->lines : std::vector<std::string>{}, station, *t,
                   [&progress](int n) { progress.step(n); });
    auto v = [&](int m, int d, int s) -> std::int32_t {
        return (*t)[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)][static_cast<std::size_t>(s)];
    };
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    auto put = [&](int r, int c, const std::string& s, int align) {
        g.text_matrix(r, c, s);
        g.row(r).col(c).cell_alignment(align);
    };
    if (layout_a) {
        for (int m = 1; m <= 12; ++m)
            for (int s = 1; s <= 8; ++s) {
                int c = 9 * (m - 1) + s;
                put(4, c, period_text(v(m, 32, s), v(m, 33, s), v(m, 34, s)), ui::grid_align::CenterCenter);
                put(5, c, years_text(v(m, 32, s)), ui::grid_align::CenterCenter);
                // All 31 rows are written for every month, so a date such as 30 February goes
                // through day_text as well.
                for (int d = 1; d <= 31; ++d)
                    put(day_row_a(d), c, day_text(v(m, d, s), s, "##0.0"), ui::grid_align::RightCenter);
            }
    } else {
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= kDaysInMonth[m]; ++d) {
                int c = day_column_b(m, d);
                g.col_alignment(c, ui::grid_align::RightCenter);
                for (int s = 1; s < b_row_count; ++s)
                    put(s, c, day_text(v(m, d, s), s, "###0.0"), ui::grid_align::RightCenter);
            }
        for (int s = 1; s <= 8; ++s) {
            // Layout B has one period cell for the whole year and fills it from January, where
            // layout A shows the period of each month.
            put(s, 367, period_text(v(1, 32, s), v(1, 33, s), v(1, 34, s)), ui::grid_align::CenterCenter);
            put(s, 368, years_text(v(1, 32, s)), ui::grid_align::CenterCenter);
        }
    }
    g.redraw(true);
    // The progress window and the hourglass are put away before any warning is shown.
    progress.unload();
    app().mouse_pointer(ui::pointer::Default);
    if (!file)
        warn_unread(app(), path);
    else if (!file->damage.empty())
        warn_unread(app(), {}, {shared::damaged_file_line(path, file->damage)});
}

void DailyWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out;
    if (layout_a) {
        out = "地上気象観測日別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption() + "\r\n";
        for (int r = 0; r <= 41; ++r) {
            // This drops the five gap rows. The month and second name rows stay, thanks to the
            // space in their first cell.
            if (g.text_matrix(r, 0).empty())
                continue;
            out += g.text_matrix(r, 0);
            for (int c = 1; c <= 108; ++c)
                if (c % 9 != 0)
                    out += "\t" + g.text_matrix(r, c);
            out += "\r\n";
        }
    } else {
        // Answering no leaves the clipboard as it was, but drawing and the pointer were already
        // switched and must be put back before returning.
        if (app().msgbox(
                "１～12月を１列にコピーすると使いづらいので、１～６月と７～12月の２段に分けてコピーします"
                "。\r\nコピーを続けますか？",
                ui::mb::YesNo + ui::mb::Question, "コピー") != ui::mb::IDYES) {
            g.redraw(true);
            app().mouse_pointer(ui::pointer::Default);
            return;
        }
        out = "地上気象観測日別平年値\t" + lbltitle.caption() + "\r\n";
        for (int r = 0; r <= 8; ++r) {
            // Column 182 is 30 June (31 + 29 + 31 + 30 + 31 + 30), so the first block ends with
            // the half-year.
            for (int c = 0; c <= 182; ++c)
                out += (c ? "\t" : "") + g.text_matrix(r, c);
            out += "\r\n";
        }
        for (int r = 0; r <= 8; ++r) {
            // The second block repeats the element names, then runs from 1 July at column 183 to
            // the period and years at 367 and 368, which the first block does not carry.
            out += g.text_matrix(r, 0);
            for (int c = 183; c <= 368; ++c)
                out += "\t" + g.text_matrix(r, c);
            out += "\r\n";
        }
    }
    g.redraw(true);
    put_on_clipboard(app(), out);
}

void DailyWindow::daydata_print() {
    ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption(), position = lblzahyo.caption();
    const int sheets = half_to - half_from + 1;
    shared::ProgressWindow& progress = p_.form9;
    station_print(
        app(), progress, &g,
        "「Ａ４タテ」用紙 " + std::to_string(sheets) + " 枚に印刷します。印刷を続けますか？", 250,
        [&](const PrintSurface& out) {
            // Place 0 is for the row label and 1 to 8 are the elements, 1 cm apart from 0.7 to 7.7
            // within a block.
            float cols[11] = {0, 0.7f};
            for (int k = 2; k <= 8; ++k)
                cols[k] = 0.7f + static_cast<float>(k - 1);
            struct Block {
                double x, y;
            };
            const Block places[3][2] = {
                {{1.0, 1.5}, {10.4, 1.5}}, {{1.0, 10.1}, {10.4, 10.1}}, {{1.0, 18.7}, {10.4, 18.7}}};
            auto at = [&](double x, double y, const char* face, double size, const std::string& s) {
                // Positions are written in cm and turned into twips, 567 to the cm.
                out.text_at(x * 567, y * 567, face, size, s);
            };
            for (int h = half_from; h <= half_to; ++h) {
                progress.lblmsg.caption(std::to_string(h) + "枚目を印刷出力中");
                progress.refresh();
                int counter = 0;
                at(8.2, 0.7, "ＭＳ 明朝", 9, "地上気象観測日別平年値");
                at(1.0, 1.6, "ＭＳ ゴシック", 18, title);
                at(12.2, 2.0, "ＭＳ ゴシック", 9, position);
                out.rule(1.0 * 567, 2.4 * 567, 19.2 * 567, 2.4 * 567, 3);
                out.rule(10.05 * 567, 2.4 * 567, 10.05 * 567, 27.9 * 567, 3);
                for (int m = 6 * (h - 1) + 1; m <= 6 * h; ++m) {
                    int i = m - 6 * (h - 1) - 1;
                    // The six months run down the left side and then the right. For November on
                    // the second sheet i is 4, which gives the middle block on the right.
                    const Block& b = places[i % 3][i / 3];
                    // The block stops at the month's last day: row 39 for February, 40 for a
                    // 30-day month and 41 for a 31-day month.
                    const int last = day_row_a(kDaysInMonth[m]);
                    int printed = 0;
                    float gaps = 0;
                    for (int r = 1; r <= last; ++r) {
                        progress.step(++counter);
                        // Adds the space between the heading rows and the first day, where the
                        // grid has no gap row.
                        if (r == 6)
                            gaps += 1;
                        std::string c0 = g.row(r).col(0).text(), c1 = g.row(r).col(1).text();
                        if (c0.empty() && c1.empty()) {
                            gaps += 1;
                            continue;
                        }
                        ++printed;
                        if (printed == 1)
                            at(b.x, b.y + 1.05, "ＭＳ ゴシック", 8.5, std::to_string(m) + "月");
                        // Printed rows add 0.2 and gaps 0.15. Day 6 is the eleventh printed row
                        // after two gaps, so it stands at b.y + 0.9 + 2.2 + 0.3 = b.y + 3.4.
                        double y = b.y + 0.9 + 0.2 * printed + 0.15 * static_cast<double>(gaps);
                        // Rows 1 and 2 keep an empty label. Days 1 to 9 end at row 15 and get a
                        // leading space so that their digits line up with the two-digit days.
                        std::string label;
                        if (r == 3)
                            label = "単位";
                        else if (r == 4)
                            label = "期間";
                        else if (r == 5)
                            label = "年数";
                        else if (r >= 6)
                            label = (r <= 15 ? " " : "") + c0;
                        if (!label.empty())
                            at(b.x + cols[0], y, "ＭＳ ゴシック", r <= 5 ? 5.5 : 6.5, label);
                        for (int k = 1; k <= 8; ++k) {
                            // Column 9 * (m - 1) + k is the place day_data_read filled for slot k
                            // of this month.
                            std::string t = g.row(r).col(9 * (m - 1) + k).text();
                            // The caption lines stand 0.2 cm apart, less than the 6.5-point em: at that size
                            // our face's full-width glyphs and brackets meet the next line's; smaller they
                            // stand apart.
                            if (r <= 3)
                                at(b.x + cols[k], y, "ＭＳ ゴシック", 5.5, t);
                            else if (r == 4)
                                at(b.x + cols[k], y, "ＭＳ ゴシック", 5.9, t);
                            else if (r == 5)
                                at(b.x + cols[k], y, "ＭＳ ゴシック", 6.5,
                                   shared::print::right_in_field(t, 7));
                            else
                                at(b.x + cols[k], y, "ＭＳ 明朝", 6.5, shared::print::right_in_field(t, 7));
                        }
                    }
                }
                // Each half-year is a sheet of its own, so the page ends here after the last one
                // too.
                out->new_page();
            }
        });
}

} // namespace normview
