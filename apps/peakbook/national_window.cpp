/*
 * Lets the user choose how stations enter the national ranking, then shows that ranking as a
 * table. The choice goes into the shared st.rank_choice. Loading Form13 turns it and the item code
 * into a number of places, reads the national file into table, ranks it month by month into top
 * and draws top into the grid. The steps must run in that order, since each one works on what the
 * step before it left behind. The period kind decides between twelve columns of three-month
 * periods and the monthly layout. The read moves the progress bar of form14, not one of its own.
 */
#include "apps/peakbook/national_window.h"

#include "apps/peakbook/cells.h"
#include "apps/peakbook/program.h"
#include "shared/formats/file_limit.h"
#include "shared/rank/rank_line.h"

#include <cmath>

namespace peakbook {

namespace ui = platform::ui;
namespace rk = shared::rank;

ChoiceWindow::ChoiceWindow(ui::App& app, Peakbook& p) : Form(app, "form14"), p_(p) {
    // A click writes the choice at once, but cmdselect_Click reads Option1 again. The preset
    // option therefore counts even when neither button was clicked.
    Option1.on_click = [this] { p_.st.rank_choice = 1; };
    Option2.on_click = [this] { p_.st.rank_choice = 10; };
    cmdclose.on_click = [this] { unload(); };
    cmdselect.on_click = [this] { cmdselect_Click(); };
}

void ChoiceWindow::design() {
    caption("データの選択").move(0, 0, 5250, 3240);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Frame1.move(120, 120, 4935, 1695).caption("表示するデータの選択").fore_color(0x00FF0000);
    Frame1.font("ＭＳ Ｐゴシック", 14.25);
    Option1.in(Frame1).move(240, 480, 4455, 375).caption("各地点の極値のみ（１地点に１つの値）").value(true);
    Option2.in(Frame1).move(240, 960, 4455, 615).word_wrap(true);
    Option2.caption(
        "各地点の１～５位または１～１０位の値　　　　　　（１地点のデータが上位を占めることもあります）");
    prgbar1.move(120, 1920, 4935, 255);
    cmdclose.move(360, 2340, 1815, 375).caption("キャンセル");
    cmdselect.move(2880, 2340, 1815, 375).caption("選択完了");
}

void ChoiceWindow::on_load() {
    center_on_screen();
}

void ChoiceWindow::cmdselect_Click() {
    p_.st.rank_choice = Option1.value() != 0 ? 1 : 10;
    // Form13 is shown before this form unloads because its read drives prgbar1 here.
    p_.Form13.show();
    unload();
}

NationalWindow::NationalWindow(ui::App& app, Peakbook& p) : Form(app, "Form13"), p_(p) {
    mnu_copy.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_close.on_click = [this] { unload(); };
}

void NationalWindow::design() {
    caption("ランク").move(0, 0, 11880, 8595).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 11295, 495).caption("全国トップ1０").fore_color(0x00008000).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    lblmsg.move(240, 660, 11295, 615).fore_color(0x00FF0000).back_style(0).word_wrap(true);
    lblmsg.caption(
        "極値・順位ファイルには、各地点５位までのデータしかないため、全国順位も５位までしか表示できません。");
    lblmsg.font("ＭＳ Ｐゴシック", 12);
    MSFlexGrid1.move(240, 1320, 11295, 6855);
    MSFlexGrid1.fixed_rows(1).fixed_cols(1);
    mnu_copy.caption("クリップボードに貼り付け(タブ区切り)");
    mnu_close.caption("閉じる");
}

void NationalWindow::on_load() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    // national_places settles how many ranks this choice and item have. The ranking and the grid's
    // row count both depend on it, so it comes first.
    st.rank_count = national_places(st.rank_choice, st.komoku_code);
    top10_data_read();
    const Order o = national_order(st.period_kind, st.komoku_code);
    // Month 13 is the whole year, which exists for the one-month kind only.
    const int months = st.period_kind == 1 ? 13 : 12;
    // Clearing top keeps month 13 of an earlier one-month load from surviving a three-month load,
    // which fills slots 1 to 12 only.
    top = {};
    for (int m = 1; m <= months; ++m)
        top[static_cast<std::size_t>(m)] = rank_month(table, m, st.rank_count, o);
    if (st.period_kind == 1)
        top10_output();
    else
        top10_output3();
    app().mouse_pointer(ui::pointer::Arrow);
}

void NationalWindow::top10_data_read() {
    State& st = p_.st;
    ui::ProgressBar& bar = p_.form14.prgbar1;
    // At least 1, so that the bar keeps a usable range while no station is loaded.
    const int max = std::max(1, st.chiten_count);
    bar.max(max);
    st.work_path = national_file(st.data_path, st.period_kind, st.komoku_code);
    std::string damage;
    auto lines = rk::read_rank_file(st.work_path, &damage);
    if (!lines) {
        // A failed read still runs read_national, with no lines. The return ends only this method:
        // on_load goes on to rank and draw what that call leaves in table.
        read_national(table, {}, st.komoku_code, st.rank_choice);
        app().msgbox(rank_file_failure_text(st.work_path, lines.error()));
        return;
    }
    // Damage is a warning, not a failure; the lines that were read are still used.
    if (!damage.empty())
        app().msgbox(shared::damaged_file_text(st.work_path, damage), ui::mb::Exclamation);
    // Stations past the index's count hold the bar at its end.
    read_national(table, *lines, st.komoku_code, st.rank_choice,
                  [&](int slot) { bar.value(std::min(slot, max)); });
}

// Draws top for both period kinds. Row r holds rank r and column 0 the rank labels, so the grid
// has rank_count + 1 rows.
void NationalWindow::output(bool three) {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const int item = st.komoku_code;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Items 16 and 21 to 27 show the whole year alone, as a single value column.
    const bool year_only = !three && (item == 16 || (item >= 21 && item <= 27));
    // Label column included: 1 + 12 periods, 1 + the whole year, or 1 + 12 months + the whole
    // year.
    const int cols = three ? 13 : (year_only ? 2 : 14);
    g.rows(st.rank_count + 1).cols(cols);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app().screen_width() - 600, app().screen_height() - 2700);
    const double k = three ? (sc.wide ? 8 : 5) : (sc.wide ? 5 : 4);
    const double cw = g.width() / k, rh = g.height() / (sc.wide ? 24.0 : 14.0);
    // nearbyint rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and
    // 3.5 gives 4.
    auto even = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    // The subtraction can pass zero on a narrow grid, hence the floor at 0.
    g.col_width(0, std::max(0, even(sc.scale * cw - (three ? 1000 : 2000))));
    // Item 27 is left out here although it is a whole-year item, so its column gets 400 extra
    // instead of 800.
    const bool wide_cols = three || item == 1 || item == 2 || item == 16 || (item >= 21 && item <= 26);
    for (int c = 1; c < cols; ++c)
        g.col_width(c, even(sc.scale * cw + (wide_cols ? 800 : 400)));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, even(sc.scale * rh - 50));
    g.clear();
    g.redraw(false);
    lbltitle.font_size(three ? 17 : 18);
    lbltitle.caption(
        "「" + st.komoku_name +
        (st.rank_choice == 1 ? "」の上位ランク（各地点極値のみ）" : "」の上位ランク（各地点複数値あり）"));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.row(r).col(c).text(t);
        g.cell_alignment(align);
    };
    put(0, 0, "順位・月", 4);
    const int first = three ? 1 : (year_only ? 13 : 1), last = three ? 12 : 13;
    int c = 0;
    // c counts columns apart from m: a whole-year item starts at m = 13 but still has to land in
    // column 1.
    for (int m = first; m <= last; ++m) {
        ++c;
        put(0, c,
            three ? st.tables.kikan3_table[static_cast<std::size_t>(m)]
                  : (m == 13 ? std::string("全年") : std::to_string(m) + "月"),
            4);
        for (int r = 1; r <= st.rank_count; ++r) {
            put(r, 0, std::to_string(r) + "位", 4);
            // Both indexes of top start at 1, so top[3][1] is the first place of month 3, or of
            // the third period.
            const TopEntry& e = top[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)];
            // A station the index lacks shows no name rather than the last one found.
            const std::string name = station_name(st, e.chiten);
            put(r, c, three ? national_cell3(item, e, name) : national_cell(item, e, name), 1);
        }
    }
    const std::string tie = "なお、同値の場合は地点番号の大きい地点を上位にしています。";
    // The note follows the choice first and the number of places second, so the five-place wording
    // appears only when several values per station were asked for.
    if (st.rank_choice == 1)
        lblmsg.caption("各地点の極値のみを使用し、上位２０位まで表示しています。\r\n" + tie);
    else if (st.rank_count == 5)
        lblmsg.caption("各地点５位までのデータしかないため、上位５位までしか表示できません。"
                       "１地点複数の値が表示される場合があります。" +
                       tie);
    else
        lblmsg.caption("各地点１０位までのデータしかないため、上位１０位までしか表示できせん。"
                       "１地点複数の値が表示される場合があります。" +
                       tie);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void NationalWindow::top10_output() {
    output(false);
}

void NationalWindow::top10_output3() {
    output(true);
}

} // namespace peakbook
