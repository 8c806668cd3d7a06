/*
 * Shows the first-rank values of an element group's items at the stations of an area, one month at
 * a time. Loading copies the menu's choice, reads the area's block once into rank_table and draws
 * the grid; a month click or a layout swap redraws from those cells without reading again. The
 * grid is filled by build alone, and layout_kind tells the handlers which way round it stands: 1
 * for items down and stations across, 2 for the reverse. The prints take their texts from the
 * grid, so they follow the month and layout on show.
 */
#include "apps/vorudovu/element_tables/allextremes_window.h"

#include "apps/vorudovu/cells.h"
#include "apps/vorudovu/element_tables/month_rank_window.h"
#include "apps/vorudovu/element_tables/tables.h"
#include "apps/vorudovu/program.h"
#include "apps/vorudovu/sheet.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace vorudovu {

namespace ui = platform::ui;
namespace print = shared::print;

namespace {
constexpr int kCentre = 4, kLeft = 1, kRight = 7;

int twips(double v) {
    return static_cast<int>(std::lround(v));
}

// Place runs slowest and month fastest: place 1, item 4, month 13 gives (1 * 28 + 4) * 14 + 13 =
// 461.
std::size_t cell_index(int place, int item, int month) {
    return static_cast<std::size_t>((place * ExtremeCells::kItems + item) * ExtremeCells::kMonths + month);
}

// Each index is tested by itself, since item 28 of one place would otherwise land on item 0 of the
// next and still lie inside the vector.
bool in_range(int place, int item, int month) {
    return place >= 0 && place < ExtremeCells::kPlaces && item >= 0 && item < ExtremeCells::kItems && month >= 0 &&
           month < ExtremeCells::kMonths;
}
} // namespace

const std::string& ExtremeCells::at(int place, int item, int month) const {
    // A lasting empty string, so the returned reference stays valid for indexes out of range too.
    static const std::string empty;
    return in_range(place, item, month) ? cells_[cell_index(place, item, month)] : empty;
}

void ExtremeCells::set(int place, int item, int month, std::string v) {
    if (in_range(place, item, month))
        cells_[cell_index(place, item, month)] = std::move(v);
}

void ExtremeCells::clear() {
    // Only the strings are emptied; the vector keeps its 81 * 28 * 14 slots, which cell_index
    // relies on.
    for (auto& c : cells_)
        c.clear();
}

// The order here becomes the order of the grid's rows or columns. A code other than 1 and 5 gives
// an empty list, and build then draws no items.
const std::vector<int>& group_items(int yoso_code) {
    static const std::vector<int> one = {1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25, 26};
    static const std::vector<int> snow = {0, 15, 17, 27};
    static const std::vector<int> none;
    return yoso_code == 1 ? one : yoso_code == 5 ? snow : none;
}

AllExtremesWindow::AllExtremesWindow(ui::App& app, Vorudovu& p) : Form(app, "Form7"), p_(p) {
    lsttuki.on_click = [this] { lsttuki_Click(); };
    // The new layout is stored before the redraw because build records layout 1 only. At 0, before
    // the first drawing, neither branch applies.
    mnu_change.on_click = [this] {
        if (layout_kind == 1) {
            layout_kind = 2;
            kyokuchi_data_output();
        } else if (layout_kind == 2) {
            layout_kind = 1;
            kyokuchi_data_output2();
        }
    };
    mnu_clip.on_click = [this] { copy(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { unload(); };
}

void AllExtremesWindow::design() {
    caption("極値表(Form7)").move(0, 0, 11670, 8400).back_color(ui::rgb(192, 192, 192));
    lbltitle.move(240, 120, 6975, 495).fore_color(ui::rgb(0, 128, 0)).back_color(ui::rgb(192, 192, 192));
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    Label1.move(240, 675, 6975, 255).caption("  【注意】　統計期間は地点、要素によって異なります");
    Label1.fore_color(ui::rgb(192, 0, 0)).back_style(0).font("ＭＳ Ｐゴシック", 12);
    lsttuki.move(7320, 240, 4095, 645).columns(6).font("ＭＳ Ｐゴシック", 9.75);
    MSFlexGrid1.move(240, 960, 11175, 7215);
    MSFlexGrid1.fixed_rows(1).fixed_cols(1);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼りつけ(タブ区切り）").under(mnu_copy);
    mnu_change.caption("様式変更（タテとヨコを入れ替える）");
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる");
}

void AllExtremesWindow::on_load() {
    center_on_screen();
    window_state(ui::window_state::Maximized);
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form3.show();
    p_.Form3.refresh();
    // While this is 0, lsttuki_Click only records the month, so selecting a list entry below
    // cannot draw cells that are not read yet.
    layout_kind = 0;
    lsttuki.clear();
    for (int m = 1; m <= 13; ++m)
        lsttuki.add_item(m == 13 ? std::string("全年") : (m < 10 ? " " : "") + std::to_string(m) + "月");
    lsttuki.visible(true);
    lsttuki.list_index(12);
    sel_tuki = 13;
    kyokuchi_data_read();
    app().mouse_pointer(ui::pointer::Arrow);
    kyokuchi_data_output2();
    p_.st.print_caller = 7;
    p_.Form3.unload();
}

void AllExtremesWindow::kyokuchi_data_read() {
    State& st = p_.st;
    shared::ProgressWindow& w = p_.Form3;
    yoso_code = st.yoso_code;
    stations = st.sel_chiten_list;
    area_title = st.area_title;
    w.prgbar1.max(static_cast<int>(stations.size()));
    // Records overwrite only the cells they name, so without this, values of an earlier read would
    // stay where the new block has none.
    rank_table.clear();
    w.lblmsg.caption(st.work_path + "を読み込み中です");
    w.lblmsg.refresh();
    const std::string error = read_area_block(
        st.work_path, st.region_offset, st.area_code, area_numbers(stations),
        [&](const NetworzenitRecord& r, int d) {
            // Group 1 drops the snow items, group 5 keeps nothing else, and other codes drop every
            // record.
            const bool snow = is_snow_item(r.item);
            if (yoso_code == 1 ? snow : yoso_code == 5 ? !snow : true)
                return;
            w.prgbar1.value(d);
            rank_table.set(d, r.item, r.month, r.fields[0]);
        });
    // A failed read is reported but does not end the loading: on_load goes on to draw whatever
    // cells were filled.
    if (!error.empty()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox(error, ui::mb::Exclamation);
    }
}

void AllExtremesWindow::build(int layout) {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const std::vector<int>& items = group_items(yoso_code);
    const int n = static_cast<int>(stations.size());
    const int count = static_cast<int>(items.size());
    app().mouse_pointer(ui::pointer::Hourglass);
    const bool by_items = layout == 1;
    // One row and one column are added for the headings: 19 items and 10 stations give 20 by 11 in
    // layout 1 and 11 by 20 in layout 2.
    g.rows(by_items ? count + 1 : n + 1).cols(by_items ? n + 1 : count + 1);
    g.back_color_fixed(yoso_code == 5 ? 15782109u : by_items ? 12640494u : 12640477u);
    const GridUnits u = size_table_grid(app(), g);
    if (!by_items)
        lsttuki.left(u.wide ? 10850 : 7320);
    const double F = u.scale;
    g.col_width(0, twips(F * u.u + (by_items ? 1150 : 1300)));
    const int extra = by_items ? 900 : (yoso_code == 5 ? 800 : 1080);
    for (int c = 1; c < g.cols(); ++c)
        g.col_width(c, twips(F * u.u + extra));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, twips(F * u.v - 50));
    g.clear();
    g.redraw(false);
    lbltitle.caption("地点別要素別極値一覧  (" + area_title + "  " + month_text(sel_tuki) + ")");
    // The row and column have to be set first, as the text and the alignment go to the current
    // cell.
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.row(r).col(c).text(t);
        g.cell_alignment(align);
    };
    put(0, 0, by_items ? "要素＼地点番号・名" : "地点番号・名", kCentre);
    for (int s = 1; s <= n; ++s)
        for (int i = 0; i < count; ++i) {
            const int item = items[static_cast<std::size_t>(i)];
            // Station 3 and the second item meet at row 2, column 3 in layout 1 and at row 3,
            // column 2 in layout 2.
            const int r = by_items ? i + 1 : s, c = by_items ? s : i + 1;
            const std::string& station = stations[static_cast<std::size_t>(s - 1)];
            const std::string head = item_name(st.tables, item);
            put(r, 0, by_items ? head : station, kLeft);
            put(0, c, by_items ? station : head, kLeft);
            put(r, c, rank_cell(CellTable::all_extremes, item, rank_table.at(s, item, sel_tuki)), kRight);
        }
    g.redraw(true);
    // Layout 2 is not recorded here; the swap stores it before calling, and a month click finds it
    // already set.
    if (by_items)
        layout_kind = 1;
    app().mouse_pointer(ui::pointer::Arrow);
}

void AllExtremesWindow::kyokuchi_data_output() {
    build(2);
}

void AllExtremesWindow::kyokuchi_data_output2() {
    build(1);
}

void AllExtremesWindow::lsttuki_Click() {
    const int i = lsttuki.list_index();
    // Nothing is selected, so the month on show stays. Otherwise position 0 is month 1 and
    // position 12 is month 13, the whole year.
    if (i < 0)
        return;
    sel_tuki = i + 1;
    if (layout_kind == 1)
        kyokuchi_data_output2();
    else if (layout_kind == 2)
        kyokuchi_data_output();
}

void AllExtremesWindow::copy() {
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.message = "クリップボードに貼りつけました";
    shared::grid_copy(app(), MSFlexGrid1, lbltitle.caption() + "\t" + month_text(sel_tuki), o);
}

void AllExtremesWindow::mnu_print_Click() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    // The choice form lists the column headings, which are stations in layout 1 and items in
    // layout 2. The fixed first column is left out, so list entry 0 stands for grid column 1.
    if (layout_kind == 1) {
        st.print_caller = 7;
        p_.Form9.load();
        g.redraw(false);
        p_.Form9.list.clear();
        for (int c = 1; c < g.cols(); ++c)
            p_.Form9.list.add_item(cell_text(g, 0, c));
        g.redraw(true);
        st.print_list_count = g.cols() - 1;
        p_.Form9.show_modal();
    } else if (layout_kind == 2) {
        st.print_caller = 7;
        p_.Form10.load();
        g.redraw(false);
        p_.Form10.list.clear();
        for (int c = 1; c < g.cols(); ++c)
            p_.Form10.list.add_item(cell_text(g, 0, c));
        g.redraw(true);
        st.print_yoso_count = g.cols() - 1;
        p_.Form10.show_modal();
    }
}

namespace {
// A value text right-aligned in 24 characters, or 21 when it ends in the cold-season year.
std::string value_field(const std::string& s) {
    // The length test comes first: for a text shorter than the ending, the unsigned subtraction
    // would wrap and compare would throw.
    const bool cold = s.size() >= std::string("寒候年)").size() &&
                      s.compare(s.size() - std::string("寒候年)").size(), std::string::npos, "寒候年)") == 0;
    return print::right_in_field(s, cold ? 21 : 24);
}
} // namespace

// Prints layout 1 with the chosen stations as columns, seven to a band and three bands to a sheet.
void AllExtremesWindow::data_print() {
    const State& st = p_.st;
    const std::string question = "「Ａ４横」用紙 " + std::to_string(st.print_sheets) + " 枚 印刷されます。印刷を続けますか？";
    print_one_sheet(app(), MSFlexGrid1, question, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        const double L = 1.3, T = 1.0, h = 0.29;
        const std::vector<double> b = boundaries({3.3, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3});
        const int R = g.rows();
        const std::string note = "統計期間は地点、要素によって異なります。";
        // Outlines one column, with a rule under its heading. With 19 items R is 20 and the height
        // 0.29 * 20 = 5.8 cm, which fits the 6.1 cm step between bands.
        auto frame = [&](double x1, double x2, double Y) {
            rule_cm(pr, x1, Y, x2, Y);
            rule_cm(pr, x1, Y + h, x2, Y + h);
            rule_cm(pr, x1, Y + h * R, x2, Y + h * R);
            rule_cm(pr, x1, Y, x1, Y + h * R);
            rule_cm(pr, x2, Y, x2, Y + h * R);
        };
        int j = 0;
        for (int c = 1; c < g.cols() && c <= 100; ++c) {
            if (st.print_form7_sel[static_cast<std::size_t>(c)] != 1)
                continue;
            // j counts the columns printed on this sheet, not grid columns, so unchosen stations
            // leave no gap.
            ++j;
            // The ninth column gives band 8 / 7 + 1 = 2 and position 8 % 7 + 1 = 2, so Y is 1.0 +
            // 6.1 = 7.1.
            const int band = (j - 1) / 7 + 1, pos = (j - 1) % 7 + 1;
            const double Y = T + 6.1 * (band - 1);
            if (pos == 1) {
                text_cm(pr, L + 0.3, T - 0.5, "ＭＳ ゴシック", 13, lbltitle.caption());
                for (int r = 0; r < R; ++r)
                    text_cm(pr, L + b[0] + 0.1, Y + h * r + 0.05, "ＭＳ ゴシック", 6.5, cell_text(g, r, 0));
                frame(L + b[0], L + b[1], Y);
            }
            const double x = L + b[static_cast<std::size_t>(pos)];
            for (int r = 0; r < R; ++r) {
                const std::string s = cell_text(g, r, c);
                if (r == 0)
                    text_cm(pr, x + 0.1, Y + h * r + 0.05, "ＭＳ ゴシック", 6.5, s);
                else
                    text_cm(pr, x + 0.1, Y + h * r + 0.05, "ＭＳ 明朝", 6.5, value_field(s));
            }
            frame(x, L + b[static_cast<std::size_t>(pos + 1)], Y);
            if (pos == 7)
                text_cm(pr, L + 20, T - 0.3, "ＭＳ ゴシック", 7.5, note);
            // With j back at 0 the next chosen column takes position 1 and brings the title and
            // the item names onto the new sheet.
            if (j == 21) {
                pr->new_page();
                j = 0;
            }
        }
        // A last sheet without a full band gets the note below its first band.
        if (j >= 1 && j <= 6)
            text_cm(pr, L + 0.2, yoso_code == 1 ? T + 6.4 : T + 1.8, "ＭＳ ゴシック", 7.5, note);
    });
}

void AllExtremesWindow::data_print2() {
    const State& st = p_.st;
    const std::string question = "「Ａ４ヨコ」用紙 " + std::to_string(st.print_sheets) + " 枚 印刷されます。印刷を続けますか？";
    print_one_sheet(app(), MSFlexGrid1, question, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        const double L = 1.1, T = 1.5, h = 0.3;
        const std::vector<double> b = boundaries({3.4, 3.37, 3.37, 3.37, 3.37, 3.37, 3.37, 3.37});
        const int rows = g.rows() - 1;
        // The chosen columns are gathered first because sheets are cut by their count; ten of them
        // give one sheet of seven and one of three.
        std::vector<int> chosen;
        for (int c = 1; c < g.cols() && c <= 100; ++c)
            if (st.print_form7_sel[static_cast<std::size_t>(c)] == 1)
                chosen.push_back(c);
        // Sheets of seven items; past 60 station rows the same items go on over a further sheet, with the
        // sheet head and the station column again.
        for (std::size_t first = 0; first < chosen.size(); first += kItemsASheet) {
            const std::size_t last = std::min(chosen.size(), first + kItemsASheet);
            // The max lets the loop run once for a grid without station rows; N is then 0 and only
            // the heading is printed.
            for (int from = 1; from <= std::max(rows, 1); from += kStationRowsASheet) {
                // With 75 rows the first pass covers 1 to 60 and the second 61 to 75, so N is 15.
                // Line n on the sheet is grid row from + n - 1.
                const int to = std::min(rows, from + kStationRowsASheet - 1), N = to - from + 1;
                text_cm(pr, L + 0.3, T - 0.6, "ＭＳ ゴシック", 13, lbltitle.caption());
                text_cm(pr, L + 21, T - 0.4, "ＭＳ ゴシック", 7, "統計期間は地点、要素によって異なります。");
                rule_cm(pr, L + b[0], T - 0.1, L + b[8], T - 0.1);
                rule_cm(pr, L + b[0], T + 0.3, L + b[8], T + 0.3);
                text_cm(pr, L + b[0] + 0.07, T - 0.02, "ＭＳ ゴシック", 7, cell_text(g, 0, 0));
                for (int n = 1; n <= N; ++n) {
                    text_cm(pr, L + b[0] + 0.1, T + h * n + 0.05, "ＭＳ ゴシック", 7, cell_text(g, from + n - 1, 0));
                    // Each piece reaches 0.1 above the end of the one before, and the first thus
                    // starts at the top rule. The piece beside the last row follows after the
                    // columns.
                    for (double x : b)
                        rule_cm(pr, L + x, T + h * (n - 1) - 0.1, L + x, T + h * n);
                }
                // The station column lies at b[0], so the q-th item starts at b[q]. With fewer
                // than seven items the remaining columns are ruled but empty.
                for (std::size_t q = 1; q <= last - first; ++q) {
                    const int c = chosen[first + q - 1];
                    const double x = L + b[q];
                    text_cm(pr, x + 0.1, T, "ＭＳ ゴシック", 7, cell_text(g, 0, c));
                    for (int n = 1; n <= N; ++n)
                        text_cm(pr, x + 0.15, T + h * n + 0.05, "ＭＳ 明朝", 7,
                                value_field(cell_text(g, from + n - 1, c)));
                }
                for (double x : b)
                    rule_cm(pr, L + x, T + h * N, L + x, T + h * (N + 1));
                rule_cm(pr, L + b[0], T + h * (N + 1), L + b[8], T + h * (N + 1));
                pr->new_page();
            }
        }
    });
}

} // namespace vorudovu
