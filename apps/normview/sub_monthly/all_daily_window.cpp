/*
 * Builds the table of one element's daily normals, stations down and 366 days across, and copies
 * or prints a chosen range of rows. read_table passes the file lines to keep_all_day_line, which
 * collects the cells by station key, and then writes them to the grid as texts. Copying and
 * printing work from those texts. Printing takes two windows: print_menu keeps the selected rows
 * and opens MonthChoiceWindow, which records the months in the shared state and calls
 * all_day_print, so the table must stay loaded until then.
 */
#include "apps/normview/sub_monthly/all_daily_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/daily_window.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"

#include <optional>
#include <string>
#include <vector>

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
// February counts 29 days, so the year has 366 columns, and January to June add up to 182, the
// column where daily_copy_text splits. Index 0 is unused.
constexpr int kMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The cells' texts of one element by value: a table of 160 stations' 366 days holds a few hundred different
// values, so each is written once (the few outside the range each time).
class DayTexts {
  public:
    // The code is fixed for the object's life because finished texts are kept by value alone;
    // another element needs an object of its own.
    explicit DayTexts(int code) : code_(code) {}
    // The reference to an out-of-range text lasts until the next such value overwrites other_.
    // In-range texts stay in place, as made_ keeps its size.
    const std::string& operator()(std::int32_t v) {
        if (v < kLow || v >= kHigh) {
            other_ = all_day_text(code_, v);
            return other_;
        }
        // The shift puts -2000 at entry 0, so -15 is entry 1985. An unset optional means not made
        // yet, which is distinct from a finished text that is empty.
        std::optional<std::string>& made = made_[static_cast<std::size_t>(v - kLow)];
        if (!made)
            made = all_day_text(code_, v);
        return *made;
    }

  private:
    static constexpr std::int32_t kLow = -2000, kHigh = 8000;
    int code_;
    std::vector<std::optional<std::string>> made_ = std::vector<std::optional<std::string>>(kHigh - kLow);
    std::string other_;
};
} // namespace

// Builds tab-separated text with CRLF line ends: a title line, then the heading row and rows a to
// b up to column 182, then the same rows for the remaining columns, the two statistics columns
// included. Column 0 opens each line in both halves, so either can be read alone. progress hears 0
// at the start of a half and then 1 to b - a + 1.
std::string daily_copy_text(const ui::Grid& g, const std::string& title, int a, int b,
                            const std::function<void(bool first_half, int rows)>& progress) {
    std::string out = "地上気象観測日別平年値\t" + title + "\r\n";
    auto half = [&](bool first, int from, int to) {
        if (progress)
            progress(first, 0);
        auto line = [&](int r) {
            out += g.text_matrix(r, 0);
            for (int c = from; c <= to; ++c)
                out += "\t" + g.text_matrix(r, c);
            out += "\r\n";
        };
        line(0);
        for (int r = a; r <= b; ++r) {
            if (progress)
                progress(first, r - a + 1);
            line(r);
        }
    };
    half(true, 1, 182);
    half(false, 183, g.cols() - 1);
    return out;
}

int day_month_col(int m) {
    return day_column_b(m, 1);
}

void keep_all_day_line(std::string_view line, int code, KeyedStore<DayCells>& store, nr::NormalsRecord& r) {
    // The head is looked at first so that lines of other kinds or elements are dropped before the
    // full parse of their cells.
    const nr::NormalsHead head = nr::normals_head(line);
    if (head.kind != "15" || head.element != code)
        return;
    nr::parse_daily_normals_line_into(line, r);
    int key = record_key(r);
    // The month indexes the table: a line without a usable one, or without a usable key, has no place.
    if (r.kind != "15" || r.element != code || key == 0 || r.month < 1 || r.month > 12)
        return;
    DayCells& t = store[key];
    // December's row has room past day 31, and the statistics go there: years, first year and last
    // year in entries 32 to 34. A line of any month may write them, so the last one read with at
    // least 8 years decides; lines with fewer leave them alone.
    if (r.years >= 8) {
        t[12][32] = r.years;
        t[12][33] = r.first_year;
        t[12][34] = r.last_year;
    }
    auto& m = t[static_cast<std::size_t>(r.month)];
    for (int d = 1; d <= nr::kDailyCells; ++d) {
        std::int32_t v = 0;
        if (flagged_value(r.cells[static_cast<std::size_t>(d - 1)], v))
            m[static_cast<std::size_t>(d)] = v;
    }
}

// The two markers are answered before any number format applies. Six codes are shown with one
// decimal, while 6000 and 6200 go without, the same split value_text makes for these elements. A
// code in neither group gives an empty text.
std::string all_day_text(int code, std::int32_t v) {
    if (v == nr::kNotApplicable)
        return "-";
    if (v == nr::kMissing)
        return " ";
    for (int c : {500, 600, 700, 3500, 3800, 4000})
        if (c == code)
            return normals_text(v, true, "###0.0");
    if (code == 6000 || code == 6200)
        return normals_text(v, false);
    return "";
}

namespace {
// The window's design.
const ElementTableWindow::Look kLook{"日別値(要素別)",
                                     10095,
                                     10575,
                                     "【コピー／印刷する場合、コピー／印刷する行をドラッグして反転（青色表示"
                                     "）させたのち、「コピー」/「印刷」をクリックしてください】",
                                     1,
                                     369};
} // namespace

AllDailyWindow::AllDailyWindow(ui::App& app, Normview& p) : ElementTableWindow(app, p, "Form15", kLook) {}

void AllDailyWindow::on_unload(bool&) {
    // The month choice prints from this window's grid: it goes with it.
    if (p_.Form22.loaded())
        p_.Form22.unload();
}

void AllDailyWindow::grid_make() {
    // Column 0 is the station, 1 to 366 the days, 367 the statistics period and 368 the years.
    // all_day_print finds the last two through last_col.
    last_col = 368;
    begin_table_grid([](int c, double u) { return c == 0 ? u + 1200 : c <= 366 ? u + 200 : u + 400; });
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kMonthDays[m]; ++d)
            put_cell(0, day_column_b(m, d), std::to_string(m) + "月" + std::to_string(d) + "日",
                     ui::grid_align::CenterCenter);
    end_grid(true, 0, 367, 11000);
}

void AllDailyWindow::read_table() {
    State& st = p_.st;
    StationCells<DayCells> all(nr::kMissing);
    MissingStations missing;
    // One record serves all lines and is overwritten by each parse, so nothing in it may be relied
    // on from one line to the next.
    nr::NormalsRecord scratch;
    read_stations(
        "全地点の日別値を読み込み中", st.chiten_count + 1, kDailyFolder, kDailyPrefix,
        [&](std::string_view line) { keep_all_day_line(line, st.yoso_code, *all.store, scratch); }, missing);
    shared::ProgressWindow& progress = begin_editing();
    ui::Grid& g = MSFlexGrid1;
    // Keys are worked out once per row, as the month loop below needs each station's key twelve
    // times over. Entry 0 belongs to the heading row and stays unused.
    std::vector<int> keys(static_cast<std::size_t>(st.chiten_count + 1));
    for (int r = 1; r <= st.chiten_count; ++r)
        keys[static_cast<std::size_t>(r)] = entry_key(st.chiten_list[static_cast<std::size_t>(r)]);
    // A list entry without a key is shown from the shared blank table instead of being looked up
    // under 0.
    auto cells = [&](int r) -> const DayCells& {
        int k = keys[static_cast<std::size_t>(r)];
        return k ? (*all.store)[k] : all.blank;
    };
    DayTexts day_text(st.yoso_code);
    for (int m = 1; m <= 12; ++m) {
        progress.step(m);
        const int first = day_column_b(m, 1);
        for (int d = 1; d <= kMonthDays[m]; ++d)
            g.col_alignment(first + d - 1, ui::grid_align::RightCenter);
        // A station's days of the month lie side by side in the grid: a row at a time.
        for (int r = 1; r <= st.chiten_count; ++r) {
            const auto& days = cells(r)[static_cast<std::size_t>(m)];
            for (int d = 1; d <= kMonthDays[m]; ++d)
                g.text_matrix(r, first + d - 1, day_text(days[static_cast<std::size_t>(d)]));
        }
    }
    g.col_alignment(367, ui::grid_align::CenterCenter);
    g.col_alignment(368, ui::grid_align::CenterCenter);
    for (int r = 1; r <= st.chiten_count; ++r) {
        const auto& y = cells(r)[12];
        g.text_matrix(r, 367, period_text(y[32], y[33], y[34]));
        g.text_matrix(r, 368, years_text(y[32]));
    }
    end_read(missing);
}

void AllDailyWindow::copy() {
    ui::Grid& g = MSFlexGrid1;
    RowRange range = selected_rows(g);
    const int a = range.start, b = range.end;
    // The question comes before anything is changed, so a refusal leaves clipboard, pointer and
    // progress window as they were.
    if (app().msgbox(
            range.first + "～" + range.last + "までコピーします。\r\n" +
                "１～12月を１列にコピーできないので、１～６月と７～12月の２段に分けてコピーします。\r\n" +
                "全地点を選択すると、PentiumⅡプロセッサで５分程度の時間を要します。\r\n" +
                "コピーを続けますか？",
            ui::mb::YesNo + ui::mb::Question, "コピー") != ui::mb::IDYES)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    // The bar is sized for one pass over the rows, but each half of the copy counts from 1 again,
    // so it runs through twice.
    progress.begin("クリップボードに貼りつけています", b - a + 1, shared::ProgressWindow::Work::copying);
    g.redraw(false);
    std::string out = daily_copy_text(g, lbltitle.caption(), a, b, [&progress](bool first_half, int n) {
        if (n == 0 && !first_half) {
            progress.lblmsg.caption(
                "６月30日までコピーしました。選択地点が多い場合、ここから時間を要します。");
            progress.lblmsg.refresh();
        }
        if (n > 0)
            progress.step(n);
    });
    g.redraw(true);
    app().clipboard_clear();
    app().clipboard_set_text(out);
    app().mouse_pointer(ui::pointer::Default);
    progress.unload();
    app().msgbox("クリップボードに出力しました", ui::mb::OK);
}

void AllDailyWindow::print_menu() {
    RowRange range = selected_rows(MSFlexGrid1);
    // The range is stored because printing starts later, from the month choice, when the grid's
    // selection may be a different one.
    print_row_start = range.start;
    print_row_end = range.end;
    p_.st.chitenshu = range.count();
    MonthChoiceWindow& w = p_.Form22;
    w.lblchiten1.caption(text::mid(range.first, 7));
    w.lblchiten2.caption(text::mid(range.last, 7));
    w.lblchitenshu.caption(std::to_string(p_.st.chitenshu));
    // An open month choice counts its sheets again for the new range.
    w.count_months();
    w.show();
}

void AllDailyWindow::all_day_print() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const int per_month = sheet_count(st.chitenshu);
    const int sheets = st.print_month_count * per_month;
    const std::string title = lbltitle.caption();
    station_print(
        app(), p_.form9, &g,
        "「Ａ４ヨコ」用紙  " + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？",
        print_row_end + 1,
        [&](const PrintSurface& out) {
            // Day d is printed at x[d + 2]: day 1 at 3.6 and day 31 at 3.6 + 0.75 * 30 = 26.1.
            float x[41] = {0, 2.0f, 3.2f, 3.6f};
            for (int k = 4; k <= 33; ++k)
                x[k] = 3.6f + 0.75f * static_cast<float>(k - 3);
            const SheetPen pen{out};
            for (int m = 1; m <= 12; ++m) {
                if (st.print_month_flag[static_cast<std::size_t>(m)] != 1)
                    continue;
                const int first = day_month_col(m), days = kMonthDays[m];
                // Draws the headings and rules of one sheet. The bottom follows the rows due: 40
                // rows end at 1.0 + 0.4 * 41 = 17.4, and a shorter last sheet ends higher up.
                auto frame = [&](int part, int due) {
                    pen.at(11.7, -1.0, kMincho, 9, "地上気象観測日別平年値");
                    pen.at(0, -0.1, kGothic, 15, title);
                    if (st.chitenshu > 40)
                        pen.at(25.5, 0.15, kGothic, 9.5, "(その" + std::to_string(part) + ")");
                    const double bottom = 1.0 + 0.4 * (due + 1);
                    pen.head_rules(27, {1.9, 3.1, 3.5}, bottom);
                    // These rules fall between days 10 and 11 (10.35 and 11.1) and between days 20
                    // and 21 (17.85 and 18.6), so a change of the day pitch must move them too.
                    for (double vx : {11.0, 18.5})
                        pen.rule(vx, 1.0, vx, bottom, 1);
                    pen.at(0.01, 0.85, kGothic, 6, " 地点番号･名");
                    pen.at(2.04, 0.85, kGothic, 6, "統計期間");
                    pen.years_head(3.21, 0.55);
                    pen.at(13.15, 0.55, kGothic, 11, (m < 10 ? " " : "") + std::to_string(m) + "月");
                    for (int d = 1; d <= days; ++d)
                        pen.at(x[d + 2] + 0.05, 1.1, kGothic, 6,
                               (d < 10 ? "  " : " ") + std::to_string(d) + "日");
                };
                station_rows(out, p_.form9, print_row_start, print_row_end, frame, [&](int k, int r) {
                    // The row pitch of 0.4 is also the one behind the bottom rule in frame; the
                    // two have to change together.
                    const double y = 1.1 + 0.4 * k;
                    pen.at(0.05, y, kGothic, 6, g.row(r).col(0).text());
                    pen.at(2.0, y, kGothic, 6,
                           shared::print::right_in_field(g.row(r).col(last_col - 1).text(), 9));
                    pen.at(3.2, y, kGothic, 6,
                           shared::print::right_in_field(text::left(g.row(r).col(last_col).text(), 2), 2));
                    for (int d = 1; d <= days; ++d)
                        pen.at(x[d + 2], y, kMincho, 6,
                               shared::print::right_in_field(g.row(r).col(first + d - 1).text(), 5));
                });
                // A month's last sheet ends here unless its 40th row has just ended it.
                if ((print_row_end - print_row_start + 1) % 40 != 0)
                    out->new_page();
            }
        },
        true);
}

MonthChoiceWindow::MonthChoiceWindow(ui::App& app, Normview& p) : Form(app, "Form22"), p_(p) {
    // Each click counts again from the list itself, so the flags follow the selection when months
    // are deselected too.
    lstmonth.on_click = [this] { count_months(); };
    cmdprint.on_click = [this] { cmdprint_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void MonthChoiceWindow::design() {
    caption("印刷月の選択").move(0, 0, 4575, 5235).control_box(false).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    const char* font = "ＭＳ Ｐゴシック";
    for (ui::Label* l : {&lblchiten1, &lblchiten2, &lblchitenshu})
        l->fore_color(0x00FFFFFF).back_color(0x00008000).border_style(1).alignment(ui::align::Center);
    lblchiten1.move(360, 240, 1455, 375).font(font, 12);
    Label1.move(1920, 240, 375, 375).caption("～").back_style(0).font(font, 18);
    lblchiten2.move(2280, 240, 1455, 375).font(font, 12);
    Label4.move(3840, 240, 615, 375).caption("まで").back_style(0).font(font, 14.25);
    lblchitenshu.move(360, 840, 855, 375).font(font, 14.25);
    Label5.move(1200, 840, 2775, 375).caption("地点を印刷します").back_style(0).font(font, 14.25);
    lblmsg.move(360, 1440, 3855, 615).caption("印刷する月を選択してください。 複数選択できます。");
    lblmsg.fore_color(0x00FF0000).back_style(0).font(font, 14.25);
    lstmonth.move(360, 2280, 1095, 2400).multi_select(1).font(font, 9.75);
    lblcount.move(1800, 2760, 735, 615).fore_color(0x000000C0).back_style(0).alignment(ui::align::Right);
    lblcount.font(font, 36);
    Label2.move(2640, 3120, 1335, 255)
        .caption("枚印刷します")
        .fore_color(0x000000C0)
        .back_style(0)
        .font(font, 12);
    cmdprint.move(2400, 3720, 1575, 375).caption("印刷開始").back_color(0x00FFC0C0).style(1);
    cmdcancel.move(2400, 4320, 1575, 375).caption("閉じる／戻る").back_color(0x00C0E0FF).style(1);
}

void MonthChoiceWindow::on_load() {
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2 - 500);
    lstmonth.clear();
    for (const char* m : {"    １月", "    ２月", "    ３月", "    ４月", "    ５月", "    ６月", "    ７月",
                          "    ８月", "    ９月", "   10月", "   11月", "   12月"})
        lstmonth.add_item(m);
    // A fresh list chooses no month, and the print state says so.
    p_.st.print_month_flag.fill(0);
    p_.st.print_month_count = 0;
    lblcount.caption("0");
}

// Rebuilds the flags from zero, list entry i standing for month i + 1. print_menu calls this
// before show, when the list may still be empty; the list_count test then leaves no month chosen.
void MonthChoiceWindow::count_months() {
    State& st = p_.st;
    st.print_month_flag.fill(0);
    int c = 0;
    for (int i = 0; i < 12 && i < lstmonth.list_count(); ++i)
        if (lstmonth.selected(i)) {
            st.print_month_flag[static_cast<std::size_t>(i + 1)] = 1;
            ++c;
        }
    st.print_month_count = c;
    // Months times sheets per month, the same product all_day_print puts in its question.
    lblcount.caption(std::to_string(c * sheet_count(st.chitenshu)));
}

void MonthChoiceWindow::cmdprint_Click() {
    // Without this stop all_day_print would ask whether to print 0 sheets.
    if (p_.st.print_month_count == 0) {
        app().msgbox("印刷する月が選択されていません。", ui::mb::Exclamation, "注意");
        return;
    }
    // all_day_print reads the grid of Form15, hence the test that it is loaded. This window closes
    // after the call, whether or not the user went on with the print.
    if (p_.Form15.loaded())
        p_.Form15.all_day_print();
    unload();
}

} // namespace normview
