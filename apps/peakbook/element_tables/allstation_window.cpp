/*
 * Shows the first rank of the items at the stations for one chosen month or three-month period.
 * Loading the window reads the rank files of the listed stations once into yosobetu_kyoku_table;
 * after that a click in the month list or a change of layout only redraws the grid from that
 * table. Both go through build, which passes yoshiki_kind (the layout) and load_kind (the period
 * kind) to layout. tuki_index names the month shown and follows the list's selection. While
 * yoshiki_kind is 0 the table is not ready and nothing is drawn.
 */
#include "apps/peakbook/element_tables/allstation_window.h"

#include "apps/peakbook/cells.h"
#include "apps/peakbook/program.h"
#include "platform/files/path.h"
#include "shared/formats/file_limit.h"
#include "shared/rank/rank_line.h"

#include <cmath>

namespace peakbook {

namespace ui = platform::ui;
namespace rk = shared::rank;

namespace {
// Cell alignments of the grid: left, centre and right, each centred vertically.
constexpr int kLeft = 1, kCentre = 4, kRight = 7;
constexpr ui::Color kDarkBlue = ui::rgb(0, 0, 176), kDarkRed = ui::rgb(176, 0, 0);
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A
// plain cast would cut the fraction off instead.
int even(double v) {
    return static_cast<int>(std::nearbyint(v));
}
// The alignment applies to the current cell, so row and column have to be set before it. Each call
// leaves the grid's current cell at r, c.
void put(ui::Grid& g, int r, int c, const std::string& t, int align) {
    g.row(r).col(c).text(t);
    g.cell_alignment(align);
}
} // namespace

AllStationWindow::AllStationWindow(ui::App& app, Peakbook& p) : Form(app, "Form7"), p_(p) {
    lsttuki.on_click = [this] { lsttuki_Click(); };
    // this->app() is needed because the constructor's parameter hides the member function of the
    // same name, and the lambda captures only this.
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_change.on_click = [this] { mnu_change_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { unload(); };
}

void AllStationWindow::design() {
    caption("データ表示").move(0, 0, 11655, 8190).window_state(ui::window_state::Maximized);
    back_color(ui::rgb(192, 192, 192));
    lbltitle.move(240, 120, 6975, 495).back_color(0).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    Label1.move(240, 675, 6975, 255).caption("  【注意】　統計期間は地点、要素によって異なります");
    Label1.fore_color(ui::rgb(0, 0, 255)).back_style(0).font("ＭＳ Ｐゴシック", 12);
    lsttuki.move(7320, 120, 4095, 645).columns(6).font("ＭＳ Ｐゴシック", 9.75);
    MSFlexGrid1.move(240, 960, 11175, 6975);
    MSFlexGrid1.fixed_rows(1).fixed_cols(1);
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）");
    mnu_change.caption("様式変更（タテとヨコを入れ替える）");
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる(要素変更)");
}

void AllStationWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    // The period kind is copied here, so later redraws keep to the kind the table was read with
    // even if the shared state changes.
    load_kind = st.period_kind;
    // Blocks build and the layout change until the table has been read.
    yoshiki_kind = 0;
    // The selection is set without its click: the first layout is built below.
    auto handler = std::move(lsttuki.on_click);
    lsttuki.clear();
    if (load_kind == 1) {
        for (int m = 1; m <= 12; ++m)
            lsttuki.add_item((m < 10 ? " " : "") + std::to_string(m) + "月");
        lsttuki.add_item("全年");
        // The thirteenth entry, the whole year, is preselected: list index 12 becomes tuki_index
        // 13.
        lsttuki.visible(true).list_index(12);
    } else {
        for (const char* e : {"11- 1月", "12- 2月", " 1- 3月", " 2- 4月", " 3- 5月", " 4- 6月", " 5- 7月",
                              " 6- 8月", " 7- 9月", " 8-10月", " 9-11月", "10-12月"})
            lsttuki.add_item(e);
        lsttuki.visible(true).list_index(0);
    }
    // The click handler goes back only after the selection has been set, so from here on a
    // selection by the user redraws the grid.
    lsttuki.on_click = std::move(handler);
    tuki_index = lsttuki.list_index() + 1;
    // The progress window has to be up before the read and the first layout, since both write to
    // its label. It is unloaded after the build.
    p_.Form3.show();
    p_.Form3.lblmsg.back_color(kDarkBlue).caption("配列を初期化中");
    p_.Form3.lblmsg.refresh();
    yosobetu_kyoku_table.clear();
    yosobetu_kyoku_data_read();
    yoshiki_kind = 1;
    build();
    app().mouse_pointer(ui::pointer::Arrow);
    p_.Form3.unload();
    st.print_caller = 7;
}

// Goes through the station list and gathers the lines of each rank file in the table, until the
// table reports itself full. Problems with single files are collected and reported after the loop,
// so that one bad file does not hold up the others.
void AllStationWindow::yosobetu_kyoku_data_read() {
    State& st = p_.st;
    shared::ProgressWindow& w = p_.Form3;
    AllStationTable& t = yosobetu_kyoku_table;
    const bool three = load_kind != 1;
    w.prgbar1.max(three ? 11 : 170);
    // Declared outside the loop because all_station_lines gets the same variable for every
    // station.
    int last = 0;
    std::vector<std::string> unreadable;
    std::vector<std::pair<std::string, std::string>> damaged;
    for (int i = 1; i <= st.chiten_count && !t.full; ++i) {
        st.work_path = station_rank_file(st.data_path, load_kind, st.chiten_no[static_cast<std::size_t>(i)]);
        w.lblmsg.back_color(kDarkBlue).caption(" " + st.work_path + "を読み込み中");
        w.lblmsg.refresh();
        // A station without a rank file is passed over without a message.
        if (!platform::files::resolve(st.work_path))
            continue;
        std::string damage;
        auto lines = rk::read_rank_file(st.work_path, &damage);
        if (!lines) {
            unreadable.push_back(st.work_path);
            continue;
        }
        // A damaged file is only noted here; the lines that could be read still go into the table
        // below.
        if (!damage.empty())
            damaged.emplace_back(st.work_path, std::move(damage));
        all_station_lines(t, *lines, three, last);
        // The value is capped at the bar's maximum of 170. Three-month files set a fixed 10 of 11.
        w.prgbar1.value(three ? 10 : std::min(t.yosobetu_chiten_count, 170));
    }
    for (const auto& f : unreadable)
        app().msgbox(f + "を読み込めませんでした。", ui::mb::Exclamation, "注意");
    if (!damaged.empty())
        app().msgbox(shared::damaged_files_text(damaged), ui::mb::Exclamation, "注意");
    if (t.yosobetu_chiten_count > 161)
        app().msgbox("地点数が " + std::to_string(t.yosobetu_chiten_count) +
                     " になりましたので、配列(現在162とってある)を大きくしてください。");
    w.prgbar1.value(0);
}

void AllStationWindow::build() {
    if (yoshiki_kind == 0)
        return;
    layout(yoshiki_kind, load_kind != 1);
}

void AllStationWindow::layout(int kind, bool three) {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const AllStationTable& t = yosobetu_kyoku_table;
    const int n = t.yosobetu_chiten_count, items = three ? 11 : 36;
    app().mouse_pointer(ui::pointer::Hourglass);
    // tuki_index 13 means the whole year for one-month items. Three-month periods end at 12, hence
    // the clamp to the table's last index.
    const std::string when =
        three ? st.tables.kikan3_table[static_cast<std::size_t>(std::clamp(tuki_index, 0, 12))]
              : (tuki_index == 13 ? std::string("全年") : std::to_string(tuki_index) + "月");
    ui::Label& msg = p_.Form3.lblmsg;
    msg.back_color(kDarkRed).caption(
        when + (kind == 1 ? "のデータを MSGrid に貼りつけ中。データ量が多いので時間がかかります。"
                          : "のデータを MSGrid に貼りつけ中"));
    msg.refresh();
    g.redraw(false);
    // One row and one column more than the data, for the headings.
    if (kind == 1)
        g.rows(items + 1).cols(n + 1).back_color_fixed(ui::rgb(187, 224, 224));
    else
        g.rows(n + 1).cols(items + 1).back_color_fixed(ui::rgb(221, 240, 192));
    // Layout 1 is measured from the screen, layout 2 from the window itself.
    const int W = kind == 1 ? app().screen_width() : width();
    const int H = kind == 1 ? app().screen_height() : height();
    const ScreenClass sc = screen_class(W);
    g.font_size(sc.font);
    g.move(g.left(), g.top(), W - 500, H - 2000);
    // u and v are the basic column width and row height, as fractions of the grid's size. With W
    // at 15500 twips the grid is 15000 wide and u is 1875. They are taken after the move because
    // they depend on the new size.
    const double u = g.width() / (sc.wide ? 8.0 : 5.0), v = g.height() / (sc.wide ? 27.0 : 16.0);
    const double k = sc.scale;
    if (kind == 1) {
        g.col_width(0, even(k * u + (three ? 2100 : 1500)));
        for (int c = 1; c <= n; ++c)
            g.col_width(c, even(k * u + (three ? 0 : 800)));
        for (int r = 0; r <= items; ++r)
            g.row_height(r, even(k * v));
    } else {
        g.col_width(0, even(k * u));
        // Column c holds item c - 1, so columns up to 27 are items 0 to 26, and the wider ones
        // begin with item 27.
        for (int c = 1; c <= items; ++c)
            g.col_width(c, even(k * u + (three ? 300 : (c <= 27 ? 1150 : 1500))));
        for (int r = 0; r <= n; ++r)
            g.row_height(r, even((three && r == 0 ? 2 : 1) * k * v));
    }
    g.clear();
    if (kind == 1) {
        lbltitle.caption((three ? "３か月別極値一覧" : "極値一覧") + std::string("  (") + when + ")");
        put(g, 0, 0, "要素＼地点", kCentre);
    } else {
        lbltitle.caption((three ? "要素別３か月極値一覧" : "要素別極値一覧") + std::string("  (") + when +
                         ")");
        put(g, 0, 0, "地点＼要素", kLeft);
    }
    // Both layouts share this loop: item i and station s swap row and column according to kind. In
    // layout 1 item 0 at station 3 goes to row 1, column 3, in layout 2 to row 3, column 1.
    for (int i = 0; i < items; ++i) {
        const std::string name = item_name(st.tables, three ? i + 51 : i);
        if (kind == 1)
            put(g, i + 1, 0, name, kLeft);
        else
            put(g, 0, i + 1, name, kLeft);
        for (int s = 1; s <= n; ++s) {
            const Heading hd = heading_of(t.at(s, i, 0));
            const int row = kind == 1 ? 0 : s, col = kind == 1 ? s : 0;
            // The label is looked up again for each item. Where one item has no usable heading the
            // label stays as another item wrote it, instead of being blanked.
            if (std::string label = station_label(st, hd.station); !label.empty())
                put(g, row, col, label, kLeft);
            const std::string& f = t.at(s, i, std::clamp(tuki_index, 0, 13));
            std::string cell = three ? all_station_cell3(i + 51, f, kind) : all_station_cell(i, f);
            // The three-month stations-down layout keeps the cells of short periods.
            if ((!three || kind == 1) && hd.years <= 1)
                cell.clear();
            put(g, kind == 1 ? i + 1 : s, kind == 1 ? s : i + 1, cell, kRight);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
    if (kind == 1) {
        msg.back_color(kDarkBlue).caption("");
        msg.refresh();
    }
}

void AllStationWindow::lsttuki_Click() {
    // Without a selected entry there is no month to show, and the index would give tuki_index 0.
    if (lsttuki.list_index() < 0)
        return;
    tuki_index = lsttuki.list_index() + 1;
    build();
}

void AllStationWindow::mnu_change_Click() {
    if (yoshiki_kind == 0)
        return;
    yoshiki_kind = yoshiki_kind == 1 ? 2 : 1;
    build();
}

} // namespace peakbook
