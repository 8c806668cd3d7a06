/*
 * Runs the area table window and the window that picks its rows for printing. on_load copies the
 * kind, year and stations, reads the data into one table entry a row, and show_cells then builds
 * the grid from those entries, so a change of item only needs show_cells again. The item code and
 * the date flag are not copied but taken from the shared state at each redraw. For printing, the
 * grid's station column is copied into the pick list, where entry i stands for grid row i + 1.
 */
#include "apps/netannual/program.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"
#include "apps/netannual/series_area_tables/table_common.h"

#include <cmath>

namespace netannual {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kGreen = 0x00008000;
constexpr int kLeft = 1, kRight = 7, kCentre = 4;

} // namespace

AreaWindow::AreaWindow(ui::App& app, Netannual& p) : Form(app, "Form7"), p_(p) {
    cboyoso.on_click = [this] { cboyoso_Click(); };
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { unload(); };
}

void AreaWindow::design() {
    caption("要素別表示(Form7)").move(165, 735, 11670, 8100).back_color(0x00C0C0C0);
    window_state(ui::window_state::Maximized);
    for (ui::Label* l : {&lblyoso, &lblfuken, &lblyear})
        l->back_color(0x00C0C0C0).fore_color(kGreen).font(kPGothic, 18);
    lblyoso.move(240, 120, 7935, 495).caption("要素名");
    lblfuken.move(240, 600, 1815, 495).caption("府県名");
    lblyear.move(2040, 600, 3375, 495).caption("西暦");
    cboyoso.move(7920, 720, 3495, 345).font(kPGothic, 11.25);
    MSFlexGrid1.move(240, 1080, 11175, 6855);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼りつけ(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる");
}

// The order matters: the kind decides the item list and which reader runs, the readers need
// stations_ and tables of the right size, and show_cells needs the tables filled.
void AreaWindow::on_load() {
    const State& st = p_.st;
    // The window works from the area, year and kind it opened with; the menu may change meanwhile.
    kind_ = st.data_kind;
    sel_year_ = st.sel_year;
    area_title_ = st.area_title;
    // Entry 0 of chiten_list is skipped, so the list must hold at least chiten_count + 1 entries.
    // stations_ itself counts from 0.
    stations_.assign(st.chiten_list.begin() + 1, st.chiten_list.begin() + 1 + st.chiten_count);
    // One entry more than there are stations, so that the index equals the grid row; entry 0
    // belongs to the heading row and is not shown.
    tukinen_table.assign(stations_.size() + 1, MonthlyAnnualTable{});
    snow_table.assign(stations_.size() + 1, empty_area_season());
    center_on_screen();
    lblfuken.caption(area_title_);
    const int year = text::val_integer<int>(sel_year_);
    // A cold season is named by the year it ends in: for 1999 the caption is 1998～1999年, while
    // kind 0 shows 1999年.
    lblyear.caption(kind_ == 0 ? sel_year_ + "年" : std::to_string(year - 1) + "～" + sel_year_ + "年");
    cboyoso.clear();
    for (const std::string& l : area_items(kind_))
        cboyoso.add_item(l);
    cboyoso.list_index(0);
    if (kind_ == 2)
        file_read32();
    else
        fuken_data_read();
    show_cells();
    app().mouse_pointer(ui::pointer::Arrow);
}

void AreaWindow::on_unload(bool&) {
    p_.FrmEdit.cmdstart.visible(false);
    // The choice lists this window's rows; its print would have nothing to print from.
    if (p_.Form9.loaded())
        p_.Form9.unload();
}

// Each station has a file of its own, found by the first five characters of its line. Files that
// can't be read are collected in unread and told together after the loop, not one by one.
void AreaWindow::fuken_data_read() {
    UnreadFiles unread;
    for (std::size_t r = 1; r <= stations_.size(); ++r)
        tukinen_table[r] = read_monthly_annual(
            monthly_annual_path(p_.st.data_path, text::left(stations_[r - 1], 5), sel_year_), unread);
    unread.tell(app());
}

// Unlike fuken_data_read this reads one file for all stations. The tables are reset first, so a
// second call keeps no values of the first, and when the file can't be read the loop does not run
// and every row keeps its 30000 entries.
void AreaWindow::file_read32() {
    app().mouse_pointer(ui::pointer::Hourglass);
    for (AreaSeason& s : snow_table)
        s = empty_area_season();
    UnreadFiles unread;
    auto bytes =
        read_table_file(season_file_path(p_.st.data_path, text::val_integer<int>(sel_year_)), 64u << 20, unread);
    // Each row finds its own station's group, so a station the file lacks leaves only its own row blank.
    for (std::size_t r = 1; bytes && r <= stations_.size(); ++r) {
        // The search relies on the file's ascending station order, not on the order of the rows,
        // so the stations of the area may come in any order.
        auto g = find_season_group(*bytes, text::left(stations_[r - 1], 5));
        if (g)
            take_season_group(*g, snow_table[r], [](std::string_view v) {
                // The field's number is rounded to the nearest whole number, not cut off, before
                // it is stored as a long.
                return static_cast<long>(std::nearbyint(text::val(v)));
            });
    }
    app().mouse_pointer(ui::pointer::Arrow);
    unread.tell(app());
}

// The grid is sized and headed before the cells are written, because the column count depends on
// the kind and the widths on the item and the date flag.
void AreaWindow::show_cells() {
    grid_make30();
    if (kind_ == 0)
        data_output30();
    else if (kind_ == 1)
        data_output31();
    else
        data_output32();
}

void AreaWindow::grid_make30() {
    ui::Grid& g = MSFlexGrid1;
    // The station column plus nine season columns for kind 2, or plus thirteen columns for the
    // other kinds.
    const int cols = kind_ == 2 ? 10 : 14;
    const TableScale sc = size_table(app(), g, static_cast<int>(stations_.size()) + 1, cols);
    cboyoso.left(sc.wide ? 11500 : 8000);
    put_cell(g, 0, 0, "地点番号・名＼月", kCentre);
    const int yoso = p_.st.yoso_code;
    g.back_color_fixed(area_fixed_color(kind_, yoso));
    column_widths(g, sc, kind_, cols, 2200, 2000, yoso, p_.st.kijitu_flag == 1);
    month_heads(g, kind_);
    g.redraw(true);
}

void AreaWindow::data_output30() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (std::size_t r = 1; r <= stations_.size(); ++r) {
        const int row = static_cast<int>(r);
        put_cell(g, row, 0, area_station_text(kind_, stations_[r - 1]), kLeft);
        // The row's own table: each row was read for its own station.
        put_series_cells(g, row, kind_, tukinen_table[r], p_.st.yoso_code, p_.st.kijitu_flag == 1);
    }
    g.redraw(true);
}

void AreaWindow::data_output31() {
    data_output30(); // the same cells; the kind picks the items
}

void AreaWindow::data_output32() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (std::size_t r = 1; r <= stations_.size(); ++r) {
        const int row = static_cast<int>(r);
        put_cell(g, row, 0, area_station_text(kind_, stations_[r - 1]), kLeft);
        // Columns 1 to 9 match the second index of AreaSeason directly; index 0 there is not used.
        for (int c = 1; c <= 9; ++c)
            put_cell(g, row, c, area_snow_cell(snow_table[r], p_.st.yoso_code, c, p_.st.kijitu_flag == 1), kRight);
    }
    g.redraw(true);
}

// The grid is rebuilt only when choose_listed_item returns true; otherwise the table stays as it
// was.
void AreaWindow::cboyoso_Click() {
    if (choose_listed_item(app(), p_.st, cboyoso, lblyoso, kind_))
        show_cells();
}

void AreaWindow::mnu_clip_Click() {
    copy_table(app(), MSFlexGrid1, lblyoso.caption() + "\t" + lblfuken.caption() + "\t" + lblyear.caption());
}

// The list is refilled from the grid on every call, in row order and without gaps. cmdgo_Click
// depends on this when it turns a list index back into a grid row.
void AreaWindow::mnu_print_Click() {
    PrintChoiceWindow& f = p_.Form9;
    f.lstchiten.clear();
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int r = 1; r < g.rows(); ++r)
        f.lstchiten.add_item(g.text_matrix(r, 0));
    g.redraw(true);
    p_.st.print_list_count = g.rows() - 1;
    f.show();
}

PrintChoiceWindow::PrintChoiceWindow(ui::App& app, Netannual& p) : Form(app, "Form9"), p_(p) {
    lstchiten.on_click = [this] { lstchiten_Click(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void PrintChoiceWindow::design() {
    caption("地点の選択(Form9)").move(0, 0, 5175, 4740);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Shape1.move(360, 240, 2535, 615).shape(2).back_style(1).back_color(ui::rgb(0xFF, 0xC0, 0xFF));
    Shape1.border_color(ui::rgb(0xFF, 0x80, 0xFF));
    Label1.move(720, 360, 1935, 375).caption("地点の選択").back_style(0).fore_color(ui::rgb(0, 0, 0xC0));
    Label1.font(kPGothic, 18);
    Label3.move(3360, 240, 735, 735).caption("　　　　選択数").fore_color(0x00FFFFFF).back_color(0x00008000);
    Label3.border_style(1).word_wrap(true).font(kPGothic, 11.25);
    lblcount.move(4080, 240, 735, 735).caption("").fore_color(0x00FFFFFF).back_color(0x00000000).border_style(1);
    lblcount.alignment(ui::align::Center).font(kPGothic, 24);
    Label2.move(360, 1200, 4455, 495).fore_color(ui::rgb(0xC0, 0, 0)).word_wrap(true).font(kPGothic, 12);
    lstchiten.move(360, 1680, 4455, 2310).multi_select(2).back_color(ui::rgb(0xDD, 0xE0, 0xE0)).font(kPGothic, 11.25);
    cmdgo.move(360, 4200, 1575, 375).caption("印刷開始").style(1).back_color(ui::rgb(0xC0, 0xC0, 0xFF));
    cmdgo.font(kPGothic, 11.25);
    cmdcancel.move(3240, 4200, 1575, 375).caption("キャンセル").style(1).back_color(ui::rgb(0xFF, 0xE0, 0xC0));
    cmdcancel.font(kPGothic, 11.25);
}

void PrintChoiceWindow::on_load() {
    center_on_screen();
    const std::string gap(23, ' ');
    // The 40 and 20 in these texts repeat the capacities in snow_layout and network_layout and
    // have to be changed together with them.
    Label2.caption(std::string(p_.Form7.data_kind() == 2 ? "１枚の用紙に最大４０地点まで印刷します。"
                                                    : "１枚の用紙に最大２０地点まで印刷します。") +
                   gap + "（ +Shift  +Ctrl  が使えます）");
}

// Counts the whole list again at each click, since one click with Shift can change many entries.
// The caption is rewritten at each selected entry and ends at the total; with none selected the
// loop never writes it, hence the separate "0".
void PrintChoiceWindow::lstchiten_Click() {
    int n = 0;
    for (int i = 0; i < p_.st.print_list_count && i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i))
            lblcount.caption(std::to_string(++n));
    if (n == 0)
        lblcount.caption("0");
}

// With no row picked the window stays open after the message, so the user can choose again. The
// kind comes from the area window, not from the shared state, so the sheet layout fits the grid
// being printed.
void PrintChoiceWindow::cmdgo_Click() {
    std::vector<int> rows;
    for (int i = 0; i < p_.st.print_list_count && i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i))
            rows.push_back(i + 1);
    if (rows.empty()) {
        app().msgbox("印刷する地点が選択されていません。一覧から地点を選んでください。", ui::mb::Exclamation);
        return;
    }
    if (p_.Form7.data_kind() == 2)
        data_print_snow(app(), p_.Form7, rows);
    else
        data_print(app(), p_.Form7, rows);
    // Unloading the area window also unloads this one, so it is closed here only if it is still
    // loaded.
    if (loaded())
        unload();
}

} // namespace netannual
