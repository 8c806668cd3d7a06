/*
 * Shows one item of one station over a range of years in a grid, a row a year, and steps through a
 * list of stations. Loading copies the station list, the years and the season flags out of the
 * shared state, while the current station, item and date choice stay in that state and are read
 * from it at each use. A change of station reads its files into tables indexed by year - 1976 and
 * rebuilds the grid; a change of item only rebuilds the grid from those tables. Kinds 0 and 1 use
 * the monthly and annual tables, kind 2 the cold-season values.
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
constexpr int kFirst = 1976, kLast = 2020;
constexpr int kRight = 7, kCentre = 4;

} // namespace

SeriesWindow::SeriesWindow(ui::App& app, Netannual& p) : Form(app, "Form3"), p_(p) {
    cboyoso.on_click = [this] { cboyoso_Click(); };
    mnufowerd.on_click = [this] { step(-1); };
    mnunext.on_click = [this] { step(1); };
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    // The date flag is read at the click, so the sheets follow the latest answer to the date
    // question.
    mnu_printout.on_click = [this] { ruinendata_print(this->app(), *this, p_.st.kijitu_flag == 1); };
    mnu_close.on_click = [this] { unload(); };
}

void SeriesWindow::design() {
    caption("累年値表示(Form3)").move(0, 0, 11655, 8100).back_color(0x00C0C0C0);
    window_state(ui::window_state::Maximized);
    for (ui::Label* l : {&lblyoso, &lblfuken, &lblmsg, &lblchiten})
        l->back_style(0).fore_color(kGreen).font(kPGothic, 18);
    lblyoso.move(240, 120, 6480, 435);
    lblfuken.move(6840, 120, 2055, 435);
    lblmsg.move(9000, 120, 2415, 435);
    lblchiten.move(240, 600, 8280, 435);
    cboyoso.move(8640, 720, 2895, 315).font(kPGothic, 9.75);
    MSFlexGrid1.move(240, 1080, 11175, 6735);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードにコピー(タブ区切り)").under(mnu_copy);
    mnu_printout.caption("印刷");
    mnufowerd.caption("≪前の地点");
    mnunext.caption("次の地点≫");
    mnu_close.caption("閉じる");
}

void SeriesWindow::on_load() {
    const State& st = p_.st;
    // The window works from the choice made when it opened; the menu may change meanwhile.
    kind_ = st.data_kind;
    area_title_ = st.area_title;
    // The shared list counts from 1 and its entry 0 is skipped, so it must hold sel_chiten_count +
    // 1 entries. At least one station is needed, as take_station reads the first without asking.
    stations_.assign(st.sel_chiten_list.begin() + 1, st.sel_chiten_list.begin() + 1 + st.sel_chiten_count);
    // Kind 2 has its own year range in slot 2; kinds 0 and 1 share slot 0.
    range_ = {st.year_range[static_cast<std::size_t>(kind_ == 2 ? 2 : 0)][0],
              st.year_range[static_cast<std::size_t>(kind_ == 2 ? 2 : 0)][1]};
    for (int y = kFirst; y <= kLast; ++y)
        season_flags_[static_cast<std::size_t>(y)] = st.year_flags[2][static_cast<std::size_t>(y)];
    // Both tables get all 45 years from 1976 to 2020 whatever the range, so a year's index does
    // not depend on the choice.
    ruinen_table.assign(kLast - kFirst + 1, MonthlyAnnualTable{});
    snow_season_table.assign(kLast - kFirst + 1, empty_season_values());

    center_on_screen();
    pos_ = 1;
    p_.st.sel_chiten_pos = 1;
    const int n = static_cast<int>(stations_.size());
    mnunext.enabled(n > 1);
    mnufowerd.enabled(false);
    // This must come before the item list is filled, because series_items is given the name_ set
    // here.
    take_station();
    cboyoso.clear();
    for (const std::string& l : series_items(kind_, name_))
        cboyoso.add_item(l);
    if (cboyoso.list_count() > 0)
        cboyoso.list_index(0);
    read_and_show();
    app().mouse_pointer(ui::pointer::Arrow);
}

void SeriesWindow::on_unload(bool&) {
    // The tables are emptied with the window; on_load sizes them again before anything indexes
    // them.
    ruinen_table.clear();
    snow_season_table.clear();
}

// Splits a line as station_lines builds it: five digits, two blanks, then the name from character
// 8. The number goes into the shared state, from which both readers take it, so this has to run
// before read_and_show.
void SeriesWindow::take_station() {
    const std::string& line = stations_[static_cast<std::size_t>(pos_ - 1)];
    p_.st.sel_chiten = text::left(line, 5);
    name_ = text::mid(line, 8);
    lblfuken.caption(area_title_);
    lblchiten.caption(p_.st.sel_chiten + " " + name_);
    lblmsg.caption(std::to_string(pos_) + "／" + std::to_string(stations_.size()) + "地点");
}

void SeriesWindow::read_and_show() {
    if (kind_ == 2)
        file_read52();
    else
        ruinen_csv_read();
    show_cells();
}

void SeriesWindow::show_cells() {
    // The grid is sized anew each time, since the column widths depend on the item and on whether
    // dates are shown.
    grid_make50();
    if (kind_ == 0)
        data_output50();
    else if (kind_ == 1)
        data_output51();
    else
        data_output52();
}

// Each year of the range is overwritten, with an empty table where no file could be read, so no
// values of the previous station stay behind.
void SeriesWindow::ruinen_csv_read() {
    UnreadFiles unread;
    for (int y = range_[0]; y <= range_[1] && y >= kFirst && y <= kLast; ++y)
        ruinen_table[static_cast<std::size_t>(y - kFirst)] = read_monthly_annual(
            monthly_annual_path(p_.st.data_path, p_.st.sel_chiten, std::to_string(y)), unread);
    unread.tell(app());
}

void SeriesWindow::file_read52() {
    app().mouse_pointer(ui::pointer::Hourglass);
    // Years skipped below are not written at all, so without this reset they would still show the
    // previous station's values.
    for (SeasonValues& v : snow_season_table)
        v = empty_season_values();
    UnreadFiles unread;
    for (int y = range_[0]; y <= range_[1] && y >= kFirst && y <= kLast; ++y) {
        if (season_flags_[static_cast<std::size_t>(y)] != 1)
            continue;
        // A season's file holds the groups of many stations, hence the limit of 64 MiB; the
        // station's own group is picked out after reading.
        auto bytes = read_table_file(season_file_path(p_.st.data_path, y), 64u << 20, unread);
        if (!bytes)
            continue;
        auto g = find_season_group(*bytes, p_.st.sel_chiten);
        if (g)
            take_season_group(*g, snow_season_table[static_cast<std::size_t>(y - kFirst)],
                              [](std::string_view v) { return text::val_integer<long>(v); });
    }
    // The pointer is set back before the messages, which wait for an answer.
    app().mouse_pointer(ui::pointer::Arrow);
    unread.tell(app());
}

void SeriesWindow::grid_make50() {
    ui::Grid& g = MSFlexGrid1;
    const int cols = kind_ == 2 ? 10 : 14;
    // One row is added for the heads: 2001 to 2010 gives 11. A range that runs backwards counts as
    // no years and leaves the head row alone.
    const TableScale sc = size_table(app(), g, std::max(range_[1] - range_[0] + 1, 0) + 1, cols);
    cboyoso.left(sc.wide ? 11800 : 8640);
    column_widths(g, sc, kind_, cols, 0, 650, p_.st.yoso_code, p_.st.kijitu_flag == 1);
    put_cell(g, 0, 0, kind_ == 2 ? "寒候年" : "西暦", kCentre);
    month_heads(g, kind_);
    // size_table left the redraw off.
    g.redraw(true);
}

namespace {
void value_cell(ui::Grid& g, int r, int c, const std::string& t) {
    put_cell(g, r, c, t, kRight);
}
} // namespace

void SeriesWindow::data_output50() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int r = 1; r < g.rows(); ++r) {
        // Row 1 is the first year of the range. The year indexes the table directly, so the range
        // has to lie within 1976 to 2020.
        const int y = range_[0] + r - 1;
        value_cell(g, r, 0, std::to_string(y) + "年");
        put_series_cells(g, r, kind_, ruinen_table[static_cast<std::size_t>(y - kFirst)], p_.st.yoso_code,
                         p_.st.kijitu_flag == 1);
    }
    g.redraw(true);
}

void SeriesWindow::data_output51() {
    data_output50(); // the same cells; the kind picks the items
}

void SeriesWindow::data_output52() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int r = 1; r < g.rows(); ++r) {
        const int y = range_[0] + r - 1;
        // A cold season is named by the year it ends in: 2006 is shown as 2005～2006年.
        value_cell(g, r, 0, std::to_string(y - 1) + "～" + std::to_string(y) + "年");
        const SeasonValues& v = snow_season_table[static_cast<std::size_t>(y - kFirst)];
        // Columns 1 to 8 are the months October to May, column 9 the whole season.
        for (int m = 1; m <= 9; ++m)
            value_cell(g, r, m, series_snow_cell(v, p_.st.yoso_code, m, p_.st.kijitu_flag != 0));
    }
    g.redraw(true);
}

void SeriesWindow::cboyoso_Click() {
    if (choose_listed_item(app(), p_.st, cboyoso, lblyoso, kind_))
        show_cells();
}

// Moves by one station and does nothing to the table when the move would leave the list. Both menu
// items are enabled first and the one at an end is then disabled: with three stations, a step from
// 2 to 3 leaves only the way back.
void SeriesWindow::step(int by) {
    const int n = static_cast<int>(stations_.size());
    const int to = pos_ + by;
    if (to >= 1 && to <= n) {
        mnufowerd.enabled(true);
        mnunext.enabled(true);
        pos_ = to;
        p_.st.sel_chiten_pos = to;
        take_station();
        read_and_show();
    }
    if (pos_ == 1)
        mnufowerd.enabled(false);
    if (pos_ == n)
        mnunext.enabled(false);
}

void SeriesWindow::mnu_clip_Click() {
    copy_table(app(), MSFlexGrid1, lblyoso.caption() + "\t" + lblchiten.caption() + "\t" + lblfuken.caption());
}

} // namespace netannual
