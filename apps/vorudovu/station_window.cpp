/*
 * Shows one station at a time as a grid of item rows against the twelve months and the whole year.
 * Loading copies the chosen stations and their kinds, sets the shared position to 1 and refreshes:
 * the rank file is read into rank_table, which is then formatted into the grid. The previous and
 * next menus move that position and refresh again. Copy and print take their text from the
 * finished grid, while a click on an item name passes the name and its code through the shared
 * state to the ten-rank window.
 */
#include "apps/vorudovu/station_window.h"

#include "apps/vorudovu/cells.h"
#include "apps/vorudovu/program.h"
#include "apps/vorudovu/sheet.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>

namespace vorudovu {

namespace ui = platform::ui;
namespace text = platform::text;
namespace print = shared::print;

namespace {
constexpr int kCentre = 4, kLeft = 1, kRight = 7; // the grid's alignment codes, vertically centred

// Rounds to the nearest twip with halves away from zero, where a bare cast would cut 2909.7 down
// to 2909.
int twips(double v) {
    return static_cast<int>(std::lround(v));
}

struct KindLayout {
    std::vector<int> items;
    ui::Color fixed;
    int extra; // the month columns' width beyond s·U
};

// The layouts are built once and live until the program ends, so the reference that kind_items
// passes on stays valid. The 0 that shown_kind gives for a position outside the list falls to the
// default as well.
const KindLayout& layout_of(int kind) {
    static const KindLayout k1{{4, 5, 11, 12, 23, 24}, 15659229, 200};
    static const KindLayout k3{{1, 4, 5, 6, 7, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24}, 12644556, 700};
    static const KindLayout k4{{1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25, 26}, 12644590, 700};
    static const KindLayout k5{{0, 15, 17, 27}, 14737632, 200};
    switch (kind) {
    case 3: return k3;
    case 4: return k4;
    case 5: return k5;
    default: return k1;
    }
}
} // namespace

const std::vector<int>& kind_items(int kind) {
    return layout_of(kind).items;
}

StationWindow::StationWindow(ui::App& app, Vorudovu& p) : Form(app, "Form2"), p_(p) {
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { data_print(); };
    // Neither step tests the range itself: chiten_kyokuchi_output disables the menu that would
    // lead past an end of the list.
    mnu_back.on_click = [this] {
        --p_.st.sel_chiten_pos;
        refresh_sequence();
    };
    mnu_forward.on_click = [this] {
        ++p_.st.sel_chiten_pos;
        refresh_sequence();
    };
    mnu_close.on_click = [this] { unload(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void StationWindow::design() {
    caption("極値表(Form2)").move(0, 0, 11625, 8190).back_color(ui::rgb(192, 192, 192));
    window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 8775, 495).fore_color(ui::rgb(0, 128, 0)).back_color(ui::rgb(192, 192, 192));
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    Label1.move(9000, 120, 2415, 735).caption("要素名をクリックすると、２位以下のデータが表示されます");
    Label1.fore_color(ui::rgb(255, 255, 255)).back_color(ui::rgb(192, 0, 0)).border_style(1).word_wrap(true);
    Label1.font("ＭＳ Ｐゴシック", 11.25);
    MSFlexGrid1.move(240, 840, 11175, 7215).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_back.caption("≪前の地点");
    mnu_forward.caption("次の地点≫");
    mnu_close.caption("閉じる");
}

void StationWindow::on_load() {
    center_on_screen();
    // The position is 1-based, and it and both copies must be set before the refresh, which looks
    // the station and its kind up through them.
    p_.st.sel_chiten_pos = 1;
    stations = p_.st.sel_chiten_list;
    kinds = p_.st.sel_chiten_kind;
    refresh_sequence();
}

int StationWindow::shown_kind() const {
    const State& st = p_.st;
    const int pos = st.sel_chiten_pos;
    // Position 2 reads kinds[1]. Outside the list the result is 0, a kind for which the output
    // fills no item row.
    if (pos < 1 || pos > static_cast<int>(kinds.size()))
        return 0;
    return kinds[static_cast<std::size_t>(pos - 1)];
}

void StationWindow::refresh_sequence() {
    shared::ProgressWindow& w = p_.Form3;
    w.show();
    w.refresh();
    app().mouse_pointer(ui::pointer::Hourglass);
    // Reading comes first because the output formats what rank_table holds. A read that reports an
    // error does not stop the sequence: the table is still drawn from the cells there are.
    chiten_kyokuchi_read();
    w.lblmsg.caption("データをに GRID に貼り付けています");
    w.lblmsg.refresh();
    chiten_kyokuchi_output();
    w.unload();
    app().mouse_pointer(ui::pointer::Arrow);
}

void StationWindow::chiten_kyokuchi_read() {
    State& st = p_.st;
    shared::ProgressWindow& w = p_.Form3;
    w.prgbar1.max(28);
    // Cleared ahead of the range test, so that a position outside the list leaves an empty table
    // and not the previous station's cells.
    rank_table.clear();
    w.lblmsg.caption(st.work_path + "を読み込み中です");
    w.lblmsg.refresh();
    const int pos = st.sel_chiten_pos;
    if (pos < 1 || pos > static_cast<int>(stations.size()))
        return;
    // The entry opens with the five-digit number: "44132 東京 (４要素)" gives 44132.
    const long station =
        text::to_integer_or<long>(text::val(text::left(stations[static_cast<std::size_t>(pos - 1)], 5)), 0);
    // The callback moves the bar by item number, which is why its maximum above is the highest
    // item, 28, and not a count of records.
    const std::string error =
        rank_table.read(st.work_path, st.region_offset, station, [&](int item) { w.prgbar1.value(item); });
    // An empty string means success. The pointer goes back to the arrow for the message, since
    // refresh_sequence left the hourglass on.
    if (!error.empty()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox(error, ui::mb::Exclamation);
    }
}

void StationWindow::chiten_kyokuchi_output() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.cols(15);
    const int kind = shown_kind();
    const KindLayout& k = layout_of(kind);
    g.back_color_fixed(k.fixed);
    // One heading row comes on top of the items, so the six items of kind 1 make seven rows.
    g.rows(static_cast<int>(k.items.size()) + 1);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app().screen_width() - 600, app().screen_height() - 2000);
    // The units come from the grid's size after the move above. A screen 20490 twips wide gives a
    // grid of 19890 and u = 2486.25, so column 0 becomes 3686 and column 1 becomes 1986.
    const double u = g.width() / (sc.wide ? 8.0 : 5.0), v = g.height() / (sc.wide ? 25.0 : 15.0);
    Label1.left(sc.wide ? 12600 : 9240);
    const double s = sc.scale;
    g.col_width(0, twips(s * u + 1200));
    g.col_width(1, twips(s * u - 500));
    for (int c = 2; c <= 14; ++c)
        g.col_width(c, twips(s * u + k.extra));
    // Replaces the width that the loop has just given the whole-year column, so it has to follow
    // the loop.
    if (kind == 5)
        g.col_width(14, twips(s * u + 500));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, twips(s * v));
    g.clear();
    g.redraw(false);
    const int pos = st.sel_chiten_pos;
    const std::string entry = pos >= 1 && pos <= static_cast<int>(stations.size())
                                  ? stations[static_cast<std::size_t>(pos - 1)]
                                  : std::string();
    lbltitle.caption(entry + "  要素別月別極値一覧表");
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.row(r).col(c).text(t);
        g.cell_alignment(align);
    };
    put(0, 0, "要素", kCentre);
    put(0, 1, "統計期間", kCentre);
    for (int m = 1; m <= 12; ++m)
        put(0, m + 1, std::to_string(m) + "月", kCentre);
    put(0, 14, "全年", kCentre);
    // Without this, going from the 19 rows of kind 4 to the 4 rows of kind 5 would leave old names
    // in entries 5 to 19.
    for (auto& n : row_komoku_name)
        n.clear();
    // A kind the display start never gives lays out as kind 1 with no row filled.
    const bool fill = kind == 1 || kind == 3 || kind == 4 || kind == 5;
    for (std::size_t i = 0; i < k.items.size(); ++i) {
        const int r = static_cast<int>(i) + 1, item = k.items[i];
        if (!fill)
            break;
        const std::string name = item_name(st.tables, item);
        put(r, 0, name, kLeft);
        row_komoku_name[static_cast<std::size_t>(r)] = name;
        // Month 13 is the whole year and rank 0 the text with the station number and the years. An
        // item without a whole-year record therefore shows no period, even where its months are
        // filled.
        put(r, 1, period_text(rank_table.at(item, 13, 0)), kCentre);
        for (int m = 1; m <= 13; ++m)
            put(r, m + 1, rank_cell(CellTable::station, item, rank_table.at(item, m, 1)), kRight);
    }
    const int count = static_cast<int>(stations.size());
    if (count <= 1) {
        mnu_back.enabled(false);
        mnu_forward.enabled(false);
    } else {
        mnu_back.enabled(pos != 1);
        mnu_forward.enabled(pos != count);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void StationWindow::MSFlexGrid1_Click() {
    State& st = p_.st;
    const int r = MSFlexGrid1.mouse_row();
    // 28 is the last index of row_komoku_name; row 0 is the heading.
    if (MSFlexGrid1.mouse_col() != 0 || r < 1 || r > 28)
        return;
    st.komoku_name = row_komoku_name[static_cast<std::size_t>(r)];
    if (st.komoku_name.empty())
        return;
    // An entry holds its two-digit code at position 3 and its name from position 6. The name taken
    // from the clicked row is looked up here to get the code, and both are set before Form4 is
    // shown.
    for (int i = 0; i <= kMaxItem; ++i) {
        const std::string& e = st.tables.komoku_table[static_cast<std::size_t>(i)];
        if (!e.empty() && text::mid(e, 6) == st.komoku_name)
            st.komoku_code = text::to_integer_or<int>(text::val(text::mid(e, 3, 2)), 0);
    }
    p_.Form4.show();
}

void StationWindow::data_print() {
    const int kind = shown_kind();
    print_one_sheet(app(), MSFlexGrid1, kOneSheetQuestion, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        const double L = 1.5, T = 1.7, pitch = 0.42;
        // The lower table's distance must exceed the height of the upper one, heading included:
        // kind 4 needs 20 x 0.42 = 8.4 cm and gets 9.0, kind 3 needs 6.72 and gets 7.5.
        const double offset = kind == 3 ? 7.5 : kind == 4 ? 9.0 : kind == 5 ? 3.5 : 4.0;
        float b[10];
        b[0] = 0;
        const float widths[] = {3.6f, 1.5f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f};
        // Running sums of the widths give the column edges: 0, 3.6, 5.1, 8.1 and so on to 26.1.
        for (int j = 1; j < 10; ++j)
            b[j] = b[j - 1] + widths[j - 1];
        struct Table {
            double top;
            std::vector<int> cols;
            int bounds; // boundaries 0..bounds
        };
        // The months are split over two tables that both repeat the item and period columns: grid
        // columns 2 to 8 are January to July, 9 to 13 August to December, and 14 the whole year.
        const Table tables[] = {{T, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9}, {T + offset, {0, 1, 9, 10, 11, 12, 13, 14}, 8}};
        const int last = g.rows() - 1;
        int n = 0;
        for (int r = 1; r <= last; ++r) {
            ++n;
            if (n == 1) {
                text_cm(pr, L + 9.0, T - 0.7, "ＭＳ ゴシック", 13, lbltitle.caption());
                for (const Table& t : tables) {
                    for (std::size_t j = 0; j < t.cols.size(); ++j) {
                        const int c = t.cols[j];
                        const double hx = c == 0 ? 1.6 : c == 1 ? 0.3 : 1.3;
                        text_cm(pr, L + b[j] + hx, t.top + 0.1, "ＭＳ ゴシック", 7, cell_text(g, 0, c));
                    }
                    const double right = L + b[t.bounds];
                    rule_cm(pr, L, t.top, right, t.top);
                    rule_cm(pr, L, t.top + pitch, right, t.top + pitch);
                }
            }
            for (const Table& t : tables) {
                for (std::size_t j = 0; j < t.cols.size(); ++j) {
                    const int c = t.cols[j];
                    std::string s = cell_text(g, r, c);
                    if (c >= 2)
                        s = print::right_in_field(s, 22);
                    text_cm(pr, L + b[j] + 0.1, t.top + pitch * n + 0.05, "ＭＳ 明朝", 7, s);
                }
                // These verticals belong to the band above the row's text: row 1 draws those of
                // the heading, row 2 those of row 1.
                for (int j = 0; j <= t.bounds; ++j)
                    rule_cm(pr, L + b[j], t.top + pitch * (n - 1), L + b[j], t.top + pitch * n);
            }
            // The last row has no successor to draw its verticals, so they are added here with the
            // bottom rule.
            if (r == last)
                for (const Table& t : tables) {
                    const double right = L + b[t.bounds];
                    rule_cm(pr, L, t.top + pitch * (n + 1), right, t.top + pitch * (n + 1));
                    for (int j = 0; j <= t.bounds; ++j)
                        rule_cm(pr, L + b[j], t.top + pitch * n, L + b[j], t.top + pitch * (n + 1));
                }
        }
    });
}

} // namespace vorudovu
