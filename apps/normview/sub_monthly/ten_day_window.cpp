/*
 * Shows one station's 10-day normals in a grid and leads on to their class divisions. Loading
 * builds the empty grid, then reads the station's file into a table indexed by slot, month and
 * dekad, and fills the cells from that table. The table stays as the source for the print and for
 * the class window, while the clipboard copy takes the grid's texts. A click on a column with
 * divisions records the element and half-year in the program state, from which the class window is
 * filled. Unloading this form takes the class window with it.
 */
#include "apps/normview/sub_monthly/ten_day_window.h"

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

namespace {
struct Element {
    int code;
    const char* heading;
    const char* unit;
    bool tenths;
};
// The index is the table slot and also the grid column minus one, so the order fixes both. Entry 0
// is a placeholder, which leaves slot 0 free to mean "no slot".
const Element kElements[13] = {{0, "", "", false},
                               {100, "海面気圧", "(hPa)", true},
                               {500, "平均気温", "(℃)", true},
                               {600, "最高気温", "平均(℃)", true},
                               {700, "最低気温", "平均(℃)", true},
                               {2000, "相対湿度", "(％)", false},
                               {2600, "平均風速", "(m/s)", true},
                               {3000, "平均雲量", "(10分比)", true},
                               {3500, "日照時間", "(時間)", true},
                               {3800, "全天日射量", "(MJ/㎡)", true},
                               {4000, "降水量", "(mm)", true},
                               {6000, "降雪の深さ", "合計(cm)", false},
                               {6200, "積雪の深さ", "最大(cm)", false}};

// Each month takes four rows, three dekads and a separator, after four heading rows. January's
// first dekad is row 4 and December's last is 4 * 12 + 2 = 50, the grid's final row.
int jun_row(int month, int dekad) {
    return 4 * month + dekad - 1;
}
} // namespace

// Elements map to slots 1 to 12 and class boundaries to slots from 21 up; 0 tells the caller to
// skip the line.
int jun_slot(int code) {
    for (int s = 1; s <= 12; ++s)
        if (kElements[s].code == code)
            return s;
    struct Boundary {
        int base, first_slot;
    };
    // A boundary code is its element's code plus 22 to 25. Code 523 gives 21 + 523 - 522 = 22, the
    // second boundary of mean temperature.
    for (const Boundary& b :
         {Boundary{500, 21}, Boundary{4000, 26}, Boundary{3500, 31}, Boundary{6000, 36}, Boundary{6200, 41}})
        if (code >= b.base + 22 && code <= b.base + 25)
            return b.first_slot + code - (b.base + 22);
    return 0;
}

// The table is reset first, so nothing of an earlier station remains, and an empty `lines` leaves
// every cell missing.
void keep_jun_lines(const std::vector<std::string>& lines, const std::string& station, JunData& jun_data,
                    const std::function<void(int)>& progress) {
    for (auto& slot : jun_data)
        for (auto& month : slot)
            month.fill(nr::kMissing);
    int counter = 0;
    for (const std::string& line : lines) {
        if (progress)
            progress(++counter);
        nr::NormalsRecord r = nr::parse_normals_line(line, 36);
        if (r.kind != "12" || r.station != station)
            continue;
        // A line that matches the station and kind advances the counter a second time, so the
        // reported number runs ahead of the line number.
        if (progress)
            progress(++counter);
        int slot = jun_slot(r.element);
        if (slot == 0)
            continue;
        auto& t = jun_data[static_cast<std::size_t>(slot)];
        for (int n = 1; n <= 36; ++n) {
            std::int32_t v = 0;
            // A cell whose flag is not accepted keeps the missing mark from the reset. Cells run
            // by dekad through the year: n = 5 goes to month 2, dekad 2.
            if (flagged_value(r.cells[static_cast<std::size_t>(n - 1)], v))
                t[static_cast<std::size_t>((n - 1) / 3 + 1)][static_cast<std::size_t>((n - 1) % 3 + 1)] = v;
        }
        // The years belong to the elements. Boundary slots keep the missing mark in month 13, so
        // readers must take the years from the element's slot.
        if (slot <= 12) {
            t[13][1] = r.years;
            t[13][2] = r.first_year;
            t[13][3] = r.last_year;
        }
    }
}

TenDayWindow::TenDayWindow(ui::App& app, Normview& p) : Form(app, "Form10"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { jundata_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    mnu_return.on_click = [this] { mnu_return_Click(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void TenDayWindow::design() {
    caption("旬別値（地点別表示）").back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10095, 495).fore_color(0x00008000).back_style(0).font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 8775, 255).fore_color(0).back_style(0).font("ＭＳ Ｐゴシック", 12);
    Label3.move(2280, 840, 9135, 255).fore_color(0x00FF0000).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    Label3.caption(
        "平均気温、日照時間、降水量、降雪の深さ、積雪の深さをクリックすると階級区分値を表示します");
    MSFlexGrid1.move(240, 1080, 11295, 6615).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.rows(51).cols(14).fixed_rows(4).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_dataprint.caption("印刷");
    mnu_print.caption("階級区分を含めて用紙２枚に印刷").under(mnu_dataprint);
    mnu_return.caption("戻る");
    mnu_close.caption("メニューに戻る");
}

// The title and position come from the program state. The grid must be built before the read,
// which writes into its rows and columns.
void TenDayWindow::on_load() {
    cover_screen(*this);
    mnu_return.visible(false);
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.chiten_title);
    lblzahyo.caption(p_.st.chiten_position);
    grid_make();
    jun_data_read();
}

void TenDayWindow::on_unload(bool&) {
    // The class-division window fills from this window's table: it goes with it.
    if (p_.Form17.loaded())
        p_.Form17.unload();
}

// Lays out headings, units, statistics labels and dekad names. The values and the statistics
// themselves are written later by `jun_data_read`.
void TenDayWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    GridScale s = begin_grid(*this, g, &st.grid_font, st.grid_color, 51, 14, 1970, 20, 29, 12, 20);
    g.col_width(0, round_twips(s.f * s.u - 50));
    for (int c = 1; c <= 13; ++c)
        g.col_width(c, round_twips(s.f * s.u + 400));
    for (int r = 0; r <= 50; ++r)
        g.row_height(r, round_twips(r != 3 && (r - 3) % 4 == 0 ? s.f * s.h / 6 : s.f * s.h));
    // The alignment applies to the current cell, so the row and column are selected before it is
    // set.
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    for (int slot = 1; slot <= 12; ++slot) {
        put(0, slot + 1, kElements[slot].heading, ui::grid_align::LeftCenter);
        put(1, slot + 1, kElements[slot].unit, ui::grid_align::CenterCenter);
    }
    const char* heads[4] = {"要素", "単位", "統計期間", "資料年数"};
    for (int r = 0; r < 4; ++r)
        put(r, 1, heads[r], ui::grid_align::CenterCenter);
    const char* dekads[3] = {"上旬", "中旬", "下旬"};
    for (int m = 1; m <= 12; ++m) {
        // `4 * m` is the row `jun_row(m, 1)` gives; the two must change together or the labels
        // would part from the values.
        put(4 * m, 0, st.month_label[static_cast<std::size_t>(m)], ui::grid_align::RightCenter);
        for (int d = 0; d < 3; ++d)
            put(4 * m + d, 1, dekads[d], ui::grid_align::CenterCenter);
    }
    Label3.left(width() - 9500);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void TenDayWindow::jun_data_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin("旬別平年値を読み込み中", 400, shared::ProgressWindow::Work::reading);
    // The first five characters of the title are the station number. It names the file and also
    // filters the lines inside it.
    const std::string station = text::left(st.chiten_title, 5);
    std::string path = normals_path(st.data_path, k10DayFolder, k10DayPrefix, station);
    auto file = nr::read_normals_lines(path);
    // An unreadable file is handled as no lines at all: the table is cleared, the grid gets blank
    // values, and the warning follows at the end.
    keep_jun_lines(file ? file->lines : std::vector<std::string>{}, station, jun_data,
                   [&progress](int n) { progress.step(n); });
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int slot = 1; slot <= 12; ++slot) {
        const auto& y = jun_data[static_cast<std::size_t>(slot)][13];
        g.text_matrix(2, slot + 1, period_text(y[1], y[2], y[3]));
        g.row(2).col(slot + 1).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(3, slot + 1, years_text(y[1]));
        g.row(3).col(slot + 1).cell_alignment(ui::grid_align::CenterCenter);
    }
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 3; ++d)
            for (int slot = 1; slot <= 12; ++slot) {
                int r = jun_row(m, d);
                g.text_matrix(r, slot + 1,
                              normals_text(jun_data[static_cast<std::size_t>(slot)]
                                                   [static_cast<std::size_t>(m)][static_cast<std::size_t>(d)],
                                           kElements[slot].tenths));
                g.row(r).col(slot + 1).cell_alignment(ui::grid_align::RightCenter);
            }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    // The pointer and the progress window are put back before a warning can appear.
    progress.unload();
    if (!file)
        warn_unread(app(), path);
    else if (!file->damage.empty())
        warn_unread(app(), {}, {shared::damaged_file_line(path, file->damage)});
}

void TenDayWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out = "地上気象観測旬別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption() + "\r\n";
    for (int r = 0; r <= 50; ++r) {
        // Column 1 holds a label in the heading rows and a dekad name in the data rows, so an
        // empty one marks a separator, which is left out of the copy.
        if (g.text_matrix(r, 1).empty())
            continue;
        for (int c = 0; c <= 13; ++c)
            out += (c ? "\t" : "") + g.text_matrix(r, c);
        out += "\r\n";
    }
    g.redraw(true);
    put_on_clipboard(app(), out);
}

// Form2 is told before this form unloads itself.
void TenDayWindow::mnu_close_Click() {
    p_.Form2.table_closed();
    unload();
}

void TenDayWindow::mnu_return_Click() {
    Label3.visible(true);
    lbltitle.caption(p_.st.chiten_title);
    mnu_close.visible(true);
    mnu_return.visible(false);
    MSFlexGrid1.visible(true);
}

void TenDayWindow::MSFlexGrid1_Click() {
    int c = MSFlexGrid1.col_sel();
    // Slot s stands in column s + 1, so the column less one is the element number that the class
    // window and the state use.
    int yoso = c - 1;
    // These columns are slots 2, 8, 10, 11 and 12, the elements that have boundary slots. Any
    // other column, the label columns included, gets the message.
    if (c != 3 && c != 9 && c != 11 && c != 12 && c != 13) {
        app().msgbox("階級区分は算出されていません", ui::mb::OK);
        return;
    }
    shared::TenDayClassWindow& w = p_.Form17;
    w.show();
    set_class_element(w, yoso);
    p_.st.kaikyu_yoso = yoso;
    // Each click starts with the first half-year, so its menu is disabled and the other is
    // offered.
    w.mnu_kikan1.enabled(false);
    w.mnu_kikan2.enabled(true);
    w.lblyoso.visible(true);
    w.lblchiten.caption(lbltitle.caption());
    // Grid rows 2 and 3 already hold the formatted period and years, so a blank there carries over
    // as a blank.
    w.lbltokei.caption("統計期間：" + MSFlexGrid1.text_matrix(2, c));
    w.lblnenshu.caption("資料年数：" + MSFlexGrid1.text_matrix(3, c));
    // Both the element and the half must be in the state before `kaikyu_output`, which takes no
    // arguments and reads them from there.
    p_.st.kaikyu_kikan = 1;
    kaikyu_output();
}

// Also called by the class window's half-year menu, which changes the half in the state and leaves
// the element as it was.
void TenDayWindow::kaikyu_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    fill_class_window(p_.Form17, jun_data, p_.st.kaikyu_yoso, p_.st.kaikyu_kikan);
    app().mouse_pointer(ui::pointer::Default);
}

} // namespace normview
