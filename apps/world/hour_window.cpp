/*
 * Shows the reports of one station and day as sixteen element rows by report columns, and prints
 * the same table. show_day is the entry: it reads the reports into the shared State, turns them
 * into slots and texts, fills the labels and then shows the window. HourlyPrint reads no data
 * file; it draws from the texts, report count and captions that show_day left, so show_day must
 * have run first. Label rows count from 0, while report columns and the rows of hour_text count
 * from 1.
 */
#include "apps/world/program.h"
#include "apps/world/report_sheet.h"

#include "platform/files/io.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

namespace world {

namespace ui = platform::ui;
namespace text = platform::text;
namespace print = shared::print;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr ui::Color kBlue = 0x00FFC0C0;

// Place and wording of one element row. show_day joins heading and unit again for each day, so a
// change of wording belongs in the table and not in design.
struct RowPlace {
    int top, height;
    const char* heading;
    const char* unit;
};
// The order of the rows is fixed by their users: index r picks the label, is passed to
// report_text, and r + 1 is the row in hour_text and on paper. Row 0 has no wording because its
// heading depends on the reports read. Neighbouring cells overlap by 15 so that they share a
// border: 1800 + 255 = 2055, and the next row starts at 2040.
constexpr RowPlace kRows[16] = {{1560, 255, "", ""},
                                {1800, 255, "気    温", "（℃）"},
                                {2040, 255, "最高気温", "（℃）"},
                                {2280, 255, "最低気温", "（℃）"},
                                {2520, 255, "湿　　度", "（％）"},
                                {2760, 255, "降 水 量", "（㎜）"},
                                {3000, 255, "風　　向", "（36方位）"},
                                {3240, 255, "風　　速", "（m/s）"},
                                {3480, 255, "全 雲 量", "（10分比）"},
                                {3720, 255, "下層雲量", "（10分比）"},
                                {3960, 615, "下層雲の", "状態"},
                                {4560, 615, "中層雲の", "状態"},
                                {5160, 615, "上層雲の", "状態"},
                                {5760, 1095, "現在天気", ""},
                                {6840, 615, "過去天気", ""},
                                {7440, 255, "水平視程", "（Km）"}};
// The columns stand 2040 apart and are 2055 wide in design, which gives the same overlap of 15.
constexpr int kColumnLeft[4] = {2880, 4920, 6960, 9000};
} // namespace

HourWindow::HourWindow(ui::App& app, World& p) : Form(app, "Form5"), p_(p) {
    // Labels 0 to 3 head the report columns; label 4 heads the element column.
    for (int i = 0; i <= 4; ++i)
        lblhour.add(i);
    for (int r = 0; r <= 15; ++r) {
        lblyoso.add(r);
        for (int c = 1; c <= 4; ++c)
            column(c).add(r);
    }
    cmdclose.on_click = [this] { unload(); };
    // The menu is shown before the windows close, so one window stays open throughout; this window
    // unloads itself last.
    cmdowari.on_click = [this] {
        p_.show_menu();
        p_.Form4.unload();
        p_.Form2.unload();
        unload();
    };
    cmdprint.on_click = [this] { HourlyPrint(); };
}

// Maps a report number, counted from 1, to its label array. Any number other than 1 to 3 yields
// the fourth column, so the range is the caller's concern.
ui::ControlArray<ui::Label>& HourWindow::column(int p) {
    return p == 1 ? lbldata1 : p == 2 ? lbldata2 : p == 3 ? lbldata3 : lbldata4;
}

void HourWindow::design() {
    caption("時別値表").move(0, 0, 11310, 8145).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 11.25);
    lblyymm.move(360, 240, 5295, 405).back_color(0x00C0C0C0).font(kPGothic, 14.25, true);
    lblhyodai.move(360, 600, 7935, 375).back_color(0x00C0C0C0).font(kPGothic, 14.25, true);
    lblikeido.move(360, 960, 5775, 285).back_color(0x00C0C0C0);
    lbldatacount.move(6960, 960, 1335, 255);
    cmdclose.move(7200, 120, 1815, 375).caption("閉じる").font(kPGothic, 9);
    cmdowari.move(9240, 120, 1815, 375).caption("地点選択へ戻る").font(kPGothic, 9.75);
    cmdprint.move(9240, 720, 1815, 375).caption("印　刷").font(kPGothic, 9);
    lblhour(4).move(360, 1320, 2535, 255).caption("現地時刻 （ )内は世界協定時");
    for (int i = 0; i <= 4; ++i) {
        if (i < 4)
            lblhour(i).move(kColumnLeft[i], 1320, 2055, 255).caption("");
        lblhour(i).back_color(kBlue).border_style(1).alignment(ui::align::Center).font(kPGothic, 9.75);
    }
    for (int r = 0; r <= 15; ++r) {
        const RowPlace& row = kRows[r];
        lblyoso(r).move(360, row.top, 2535, row.height).back_color(kBlue).border_style(1).font(kGothic, 10);
        lblyoso(r).caption(std::string(row.heading) + row.unit);
        // Rows 10 to 14 hold the cloud states and the weather, which are phrases: they wrap and
        // stand left. The remaining rows stand right.
        const bool words = r >= 10 && r <= 14;
        for (int c = 1; c <= 4; ++c) {
            column(c)(r).move(kColumnLeft[c - 1], row.top, 2055, row.height).border_style(1).caption("");
            column(c)(r)
                .font(words ? kGothic : kPGothic, 9)
                .alignment(words ? ui::align::Left : ui::align::Right);
            column(c)(r).word_wrap(words).back_color(0x00FFFFFF);
        }
    }
    lbldata0.move(3120, 3960, 4815, 1095).caption("この日は、１本も通報がありませんでした。").word_wrap(true);
    // Lies over the table area, so it stays hidden until show_day finds a day without reports.
    lbldata0.fore_color(0x000000FF).back_color(0x00C0C0C0).font(kPGothic, 24).visible(false);
    lblchuui.move(360, 7800, 10695, 255).font(kPGothic, 9.75).caption("");
}

void HourWindow::on_load() {
    center_on_screen();
}

// Loads day d of the year, month and station already chosen in State, and fills the window before
// showing it. The label for the wait is refreshed by hand because the reading that follows holds
// up the window.
void HourWindow::show_day(int d) {
    State& s = p_.st;
    p_.Form7.show();
    p_.Form7.lblmsg.visible(true).caption("時別値を読み込んでいます");
    p_.Form7.prgbar1.visible(false);
    p_.Form7.lblmsg.refresh();
    p_.Form4.cmdchuui.visible(false);
    const std::string& base = s.base_of(s.sel_nen);
    // A day file that is missing or cannot be read holds no report; one that is there is named.
    std::vector<std::string> unreadable;
    // read_reports decides which days it asks for through the callback. Paths of files that are
    // there but cannot be read gather in one list, told in a single message once the progress
    // window is gone.
    s.report_table = read_reports(s.station_no, d, s.month_days, s.weather_offset, [&](int day) {
        return p_.read_data(base + hour_file(s.sel_nen, s.sel_tuki, day), unreadable);
    });
    p_.Form7.unload();
    p_.tell_unreadable(unreadable);
    app().mouse_pointer(ui::pointer::Hourglass);

    // Everything is hidden first, since the loop below shows again just the columns that have a
    // report. A day with two reports thus leaves nothing of an earlier day's third and fourth.
    for (int c = 1; c <= 4; ++c) {
        for (int r = 0; r <= 15; ++r)
            column(c)(r).visible(false);
        lblhour(c - 1).visible(false);
    }
    auto [heading, unit] = report_pressure_heading(s.report_table);
    // Row 0 takes the pressure heading found in the reports; the other rows go back to their fixed
    // wording.
    for (int r = 0; r <= 15; ++r)
        lblyoso(r)
            .caption(r == 0 ? heading + unit : std::string(kRows[r].heading) + kRows[r].unit)
            .font_size(10);
    const std::vector<int> slots = report_slots(s.report_table);
    s.report_count = static_cast<int>(slots.size());
    // Cleared in full, because the new day may fill fewer columns than the day before.
    for (auto& row : s.hour_text)
        row.fill("");
    lblyymm.caption(std::to_string(s.sel_nen) + "年" + std::to_string(s.sel_tuki) + "月" + std::to_string(d) +
                    "日の時別値");
    lblhyodai.caption(p_.Form4.lblchiten.caption());
    lblikeido.caption(p_.Form4.lblikeido.caption());
    // A day without reports cannot be printed.
    cmdprint.enabled(s.report_count > 0);
    lbldatacount.caption("通報数［" + std::to_string(s.report_count) + "］");
    lbldata0.visible(false);
    if (s.report_count == 0) {
        lbldata0.visible(true);
    } else {
        lblchuui.caption("");
        const CodeTables tables{&s.tenki_code,
                                &s.tenki_text,
                                {&s.cloud_low_code, &s.cloud_mid_code, &s.cloud_high_code},
                                {&s.cloud_low_text, &s.cloud_mid_text, &s.cloud_high_text}};
        for (int p = 1; p <= s.report_count; ++p) {
            const int slot = slots[static_cast<std::size_t>(p - 1)];
            // Slots start at kFirstSlot, the table at 0, hence the subtraction.
            const std::string& line = s.report_table[static_cast<std::size_t>(slot - kFirstSlot)].line;
            for (int r = 0; r <= 15; ++r) {
                const std::string t = report_text(r, line, tables);
                // The text is kept as well as shown, so that paper and screen agree. Row r goes to
                // r + 1: temperature, row 1 on screen, is row 2 here.
                s.hour_text[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(p)] = t;
                column(p)(r).visible(true).caption(t).font_size(9);
            }
            lblhour(p - 1).visible(true).caption(report_heading(slot, s.jisa[0]));
            // Slot plus jisa[0] is the local hour: slot 6 with -5 gives 1, which brings up the
            // note on precipitation. One such report is enough, as later ones do not clear it.
            const int local = slot + s.jisa[0];
            if (local == 1 || local == 2)
                lblchuui.caption("【注意】当日01時または02時の降水量の値は、日統計処理の際、前日の日降水量に"
                                 "含めています。");
        }
    }
    show();
    app().mouse_pointer(ui::pointer::Arrow);
}

// Draws the table on a landscape sheet. The element column spans x 23 to 73, and report p takes
// the 50 units from 23 + 50 * p, so the fourth ends at 273.
void HourWindow::HourlyPrint() {
    const State& s = p_.st;
    const auto sheet =
        report_sheet(app(), "Ａ４ヨコ用紙に「時別値表」を印刷します。印刷してよろしいですか？");
    if (!sheet)
        return;
    const print::PrintSurface& pr = *sheet;
    pr.text_at(23, 10, kGothic, 16, lblyymm.caption());
    pr.text_at(23, 20, kGothic, 12, lblhyodai.caption() + "（" + lblikeido.caption() + "）");
    report_note(pr, 178, 8);

    // Lower edge of print row r. Row 14, the present weather, is 18 high instead of 9, so the rows
    // after it move down by one step: row 13 ends at 150, row 14 at 168, row 16 at 186, where the
    // vertical rules end too.
    auto bottom = [](int r) { return r <= 13 ? 33.0 + 9 * r : 33.0 + 9 * (r + 1); };
    pr.rule(23, 25, 73, 25, 4);
    pr.rule(23, 33, 73, 33, 4);
    pr.text_at(25, 27, kGothic, 11, "要素＼現地時刻");
    for (int r = 1; r <= 16; ++r) {
        pr.rule(23, bottom(r), 73, bottom(r), r == 16 ? 4 : 2);
        // Starts 7 above the lower edge, or 16 above it in the tall row, so a heading lines up
        // with the first line of its values: row 14 gives 26 + 126 = 152 and row 15 gives 135 + 35
        // = 170.
        pr.text_at(25, r <= 14 ? 26.0 + 9 * r : 9.0 * r + 35, 11, lblyoso(r - 1).caption());
    }
    pr.rule(23, 25, 23, 186, 4);
    pr.rule(73, 25, 73, 186, 4);

    // Holds for the calls below that name no font of their own.
    pr->font_name(kMincho);
    for (int p = 1; p <= s.report_count && p <= 4; ++p) {
        const double x0 = 23 + 50 * p;
        pr.rule(x0, 25, x0 + 50, 25, 4);
        pr.rule(x0, 33, x0 + 50, 33, 4);
        // The heading keeps the size in force: the element column's 11 points for the first, 12 after.
        pr.text_at(x0 + 2, 27, p == 1 ? 11 : 12, lblhour(p - 1).caption());
        for (int r = 1; r <= 16; ++r) {
            const double yb = bottom(r);
            pr.rule(x0, yb, x0 + 50, yb, r == 16 ? 4 : 2);
            const std::string& t = s.hour_text[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)];
            const std::size_t n = text::len(t);
            // Rows 1 to 10 and 16 are figures, set right in a field of 13; the others are phrases.
            if (r <= 10 || r == 16) {
                pr.text_at(x0 + 1, yb - 7, 12, print::right_in_field(t, 13));
            } else if (r != 14) {
                if (n >= 1 && n <= 15) {
                    pr.text_at(x0 + 1, yb - 7, 9, t);
                } else if (n >= 16 && n <= 30) {
                    const std::vector<std::string> lines = report_print_lines(t, 2);
                    pr.text_at(x0 + 1, yb - 8, 9, lines[0]);
                    if (lines.size() > 1)
                        pr.text_at(x0 + 1, yb - 4, 9, "    " + lines[1]);
                }
            } else if (n >= 1 && n <= 60) {
                // One line for each 15 characters begun, four at most: 31 characters give 3. The
                // lines start at 152 and step by 4, so a fourth stands at 164, still above the
                // edge at 168.
                const int room = n <= 15 ? 1 : n <= 30 ? 2 : n <= 45 ? 3 : 4;
                const std::vector<std::string> lines = report_print_lines(t, room);
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const double y = yb - 16 + 4 * static_cast<double>(i);
                    pr.text_at(x0 + 1, y, 9, (i > 0 ? "    " : "") + lines[i]);
                }
            }
        }
        pr.rule(x0 + 50, 25, x0 + 50, 186, 4);
    }
    if (s.report_count >= 1) {
        pr.text_at(25, 187, kMincho, 9,
                   "【注意】雲の状態及び天気欄の（ ）の数字は、国際気象通報のコード番号です。");
        pr.text_at(25, 191, kMincho, 9, lblchuui.caption());
    }
    finish_report_sheet(app(), pr, cmdprint);
}

} // namespace world
