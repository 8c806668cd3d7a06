/*
 * Shows one station's monthly, yearly and 3-month normals in a full-screen grid and serves the
 * clicks on it. Loading runs in a fixed order: the table is read, the grid is shaped, then the
 * cells are filled, because filling needs both the table and the row count that shaping returns. A
 * click on a class-division row goes back to the same table, not to the grid, for the values it
 * puts in the class window. The copy takes its text from the grid, while the print gets the grid
 * and the table together. The station, its kind and the chosen class code travel in the program's
 * shared state, and one progress window serves reading, filling and printing.
 */
#include "apps/netnorms/station_monthly/table_window.h"

#include "apps/netnorms/program.h"
#include "apps/netnorms/station_monthly/sheet.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
constexpr ui::Color kBlue[5] = {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221),
                                ui::rgb(32, 32, 204), ui::rgb(0, 0, 153)};

// A class-division row of the grid and what the class window shows for it.
struct ClassRow {
    bool snow;
    int row;
    int kaikyu_yoso; // the normal is slot kaikyu_yoso - 1, the boundaries kaikyu_yoso + 3 .. kaikyu_yoso
    const char* title;
    const char* captions[5];
    ui::Color back[5];
    ui::Color fore;
};
// The row numbers must agree with the grid that station_grid_make lays out, since a click is
// matched on them alone. Row 2 stands in both sets, so the snow flag has to be compared too.
const ClassRow kClassRows[] = {
    {false,
     2,
     25,
     "降水量(㎜)の階級区分値",
     {"かなり", "    少ない", "平年並", "    多い", "かなり"},
     {kBlue[0], kBlue[1], kBlue[2], kBlue[3], kBlue[4]},
     0x00FFFFFF},
    {false,
     12,
     2,
     "平均気温(℃)の階級区分値",
     {"かなり", "    低い　", "平年並", "    高い", "かなり"},
     {ui::rgb(255, 208, 255), ui::rgb(255, 176, 255), ui::rgb(255, 144, 255), ui::rgb(255, 80, 255),
      ui::rgb(255, 0, 255)},
     0},
    {false,
     35,
     20,
     "日照時間(時間)の階級区分値",
     {"かなり", "    少ない", "平年並", "    多い", "かなり"},
     {ui::rgb(255, 255, 208), ui::rgb(255, 255, 160), ui::rgb(255, 255, 112), ui::rgb(255, 255, 80),
      ui::rgb(255, 255, 0)},
     0},
    {true,
     2,
     2,
     "積雪１時間差合計(cm)の階級区分値",
     {"かなり", "少ない", "平年並", " 多い", "かなり"},
     {kBlue[0], kBlue[1], kBlue[2], kBlue[3], kBlue[4]},
     0x00FFFFFF},
    {true,
     5,
     7,
     "積雪の深さ最大(cm)の階級区分値",
     {"かなり", "少ない", "平年並", " 多い", "かなり"},
     {kBlue[0], kBlue[1], kBlue[2], kBlue[3], kBlue[4]},
     0x00FFFFFF},
};

// Null means the clicked row has no class values, which is the usual case. Kind 9 searches the
// snow entries, kinds 1, 3 and 4 the ordinary ones; for kind 1 only the entry at row 2 can be
// reached, as rows 12 and 35 lie past its grid.
const ClassRow* class_row(int chiten_kind, int row) {
    if (chiten_kind != 1 && chiten_kind != 3 && chiten_kind != 4 && chiten_kind != 9)
        return nullptr;
    // A rain-only station's grid ends at row 9.
    if (chiten_kind == 1 && row > 9)
        return nullptr;
    for (const ClassRow& c : kClassRows)
        if (c.snow == (chiten_kind == 9) && c.row == row)
            return &c;
    return nullptr;
}
} // namespace

TableWindow::TableWindow(ui::App& app, Netnorms& p) : Form(app, "Form3"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void TableWindow::design() {
    caption("月･年･３か月別表示").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10215, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 8775, 255).fore_color(0).back_style(0).font("ＭＳ Ｐゴシック", 12);
    // The note stands on the position line's rows and covers it where the table has no normals.
    Label4.move(240, 600, 11055, 495).fore_color(ui::rgb(192, 0, 0)).font("ＭＳ Ｐゴシック", 18);
    Label4.caption("資料年数が８年未満であるため、平年値を算出していません。");
    Label3.move(4000, 840, 6975, 255).fore_color(ui::rgb(0, 0, 255)).font("ＭＳ Ｐゴシック", 11.25);
    Label3.caption("表中の「階級区分値」をクリックすると別表に階級区分値が表示されます。");
    // A starting size only: grid_make sets width and height again from the window on each load.
    MSFlexGrid1.move(240, 1080, 11000, 6000);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)……階級区分値はコピーできません").under(mnu_copy);
    mnu_printmenu.caption("印刷");
    mnu_print.caption("階級区分も含めて印刷").under(mnu_printmenu);
    mnu_close.caption("メニューに戻る");
}

void TableWindow::on_load() {
    // The window takes its full size first, because grid_make derives the grid's width, height and
    // scale from it.
    move(0, 0, app().screen_width(), app().screen_height());
    lbltitle.font_size(24);
    const TitleParts parts = split_title(p_.st.chiten_title);
    lbltitle.caption(parts.title);
    lblzahyo.caption(p_.st.chiten_position + "  " + parts.rest);
    chiten_data_read();
    grid_make();
    data_output();
}

// Fills normals_table and normals_found. The station is looked up by the first 5 characters of
// chiten_title, so the title must keep its code at the front.
void TableWindow::chiten_data_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.form9;
    w.begin("月別平年値を読み込み中", 150, shared::ProgressWindow::Work::reading);
    ReadResult r = read_station_normals(st.data_path, st.fuken_code, text::left(st.chiten_title, 5),
                                        st.snow_flag, normals_table, [&](int, int v) { w.prgbar1.value(v); });
    normals_found = r.found;
    // The progress window is closed and the pointer put back before any message, so that a box
    // waiting for an answer does not stand with the hourglass and a stopped bar. An unreadable
    // file does not end the load: the grid is still built and filled afterwards.
    w.unload();
    app().mouse_pointer(ui::pointer::Default);
    if (!r.unreadable.empty())
        app().msgbox("平年値のファイルを読み込めませんでした。表は空欄で表示します。\r\n" + r.unreadable,
                     ui::mb::Exclamation);
    if (!r.damaged.empty())
        app().msgbox(shared::normals::damaged_normals_text("平年値のファイル", r.damaged),
                     ui::mb::Exclamation);
}

// Must run before data_output, which hands on the grid_max_row set here by reference. The
// subtractions leave room for the margins and the lines above the grid; the lower bound of 0 keeps
// a very small window from giving a negative size.
void TableWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 1900));
    station_grid_make(app(), g, p_.st, p_.st.chiten_kind, GridFit::window, width(), grid_max_row);
    Label3.left(width() - 7500);
}

void TableWindow::data_output() {
    shared::ProgressWindow& w = p_.form9;
    // The reader closed the window: setting it loads it again, unseen, as the bar goes.
    w.prgbar1.value(0);
    w.prgbar1.max(25);
    w.lblmsg.caption("データを表形式に編集中");
    w.refresh();
    Label4.visible(false);
    Label3.visible(true);
    station_data_output(MSFlexGrid1, normals_table, p_.st.chiten_kind, grid_max_row,
                        [&](int v) { w.prgbar1.value(v); });
    w.unload();
    // With no normals there are no class values to open, so the hint to click gives way to the
    // note about too few years.
    if (!normals_found) {
        Label4.visible(true);
        Label3.visible(false);
    }
    app().mouse_pointer(ui::pointer::Default);
}

void TableWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    const std::string out = copy_text(g, lbltitle.caption());
    g.redraw(true);
    put_copy(app(), out);
}

// Leaves the menu window with no period selected and its start button hidden, then closes this
// one.
void TableWindow::mnu_close_Click() {
    p_.Form2.lstkikan.list_index(-1);
    p_.Form2.cmdstart.visible(false);
    unload();
}

void TableWindow::MSFlexGrid1_Click() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    // The selected row is read once, before the lines below move the grid's current cell away from
    // it.
    const int r = g.row_sel();
    const ClassRow* c = class_row(st.chiten_kind, r);
    if (!c)
        return;
    shared::ClassWindow& w = p_.Form23;
    w.show();
    for (int i = 0; i <= 4; ++i)
        w.lblkubun(i).fore_color(c->fore).back_color(c->back[i]).caption(c->captions[i]);
    st.kaikyu_yoso = c->kaikyu_yoso;
    w.lblyoso.visible(true).caption(c->title);
    w.lblchiten.caption(lbltitle.caption());
    // The period and the number of years stand in the last two columns of the row above the class
    // row. A click on row 12 reads row 11, columns 29 and 30. The lowest class row is 2, so r - 1
    // never falls below 1.
    g.row(r - 1).col(grid_max_col - 1);
    w.lbltokei.caption("統計期間：" + g.text());
    g.row(r - 1).col(grid_max_col);
    w.lblnenshu.caption("資料年数：" + g.text());
    // Reads st.kaikyu_yoso, so the code has to be stored before this call.
    kaikyu_output();
}

// Fills the class window for periods 1 to 25, one line of five labels each: the normal first, then
// the four boundaries. The lines for the years and the period of record are left out, as they are
// not values.
void TableWindow::kaikyu_output() {
    State& st = p_.st;
    shared::ClassWindow& w = p_.Form23;
    app().mouse_pointer(ui::pointer::Hourglass);
    for (int p = 1; p <= 25; ++p)
        for (int i = 1; i <= 5; ++i)
            w.lbldata(p)(i).back_color(0x00FFFFFF);
    const int y = st.kaikyu_yoso;
    // Only the codes of this table's class rows name slots of its table.
    if (y >= 2 && y + 3 < kSlots) {
        auto value = [&](int slot, int p) {
            return normals_table[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p)];
        };
        for (int p = 1; p <= 25; ++p) {
            w.lbldata(p)(1)
                .caption(class_value_text(value(y - 1, p), st.chiten_kind))
                .alignment(ui::align::Right)
                .font_size(11);
            // The boundaries are taken from the highest slot down. For code 2, label 1 shows slot
            // 1 and labels 2 to 5 show slots 5, 4, 3 and 2; for code 25 the normal is slot 24 and
            // the boundaries run from 28 to 25.
            for (int j = 0; j <= 3; ++j)
                w.lbldata(p)(2 + j)
                    .caption(class_value_text(value(y + 3 - j, p), st.chiten_kind))
                    .alignment(ui::align::Right)
                    .font_size(11);
        }
    }
    app().mouse_pointer(ui::pointer::Default);
}

void TableWindow::mnu_print_Click() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const int blocks = sheet_blocks(st.chiten_kind);
    PrintSurface out = PrintSurface::printer(app());
    sheet_setup(out);
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    // The pointer and the grid's drawing were already changed, so a refusal has to restore both
    // before it returns. The surface is then dropped without finish().
    if (!shared::print::ask_to_print(app(), "「Ａ４タテ」用紙  1 枚  印刷されます。印刷を続けますか？",
                                     ui::mb::Question)) {
        app().mouse_pointer(ui::pointer::Default);
        g.redraw(true);
        return;
    }
    shared::ProgressWindow& w = p_.form9;
    // The bar's maximum is held at 1 or more, even when sheet_blocks gives 0.
    w.begin("印刷出力しています", std::max(1, blocks), shared::ProgressWindow::Work::printing);
    draw_station_sheet(out, g, normals_table, lbltitle.caption(), lblzahyo.caption(), st.chiten_kind,
                       [&](int b) { w.prgbar1.value(b); });
    g.redraw(true);
    // finish() tells whether the job went out, and that result decides when the progress window
    // closes.
    const bool sent = out.finish();
    // A job that went out is told while the progress still shows; one that did not, after it closed.
    if (!sent) {
        w.unload();
        app().mouse_pointer(ui::pointer::Default);
    }
    shared::print::report_finished(app(), out, sent, "印刷出力しました");
    w.unload();
    app().mouse_pointer(ui::pointer::Default);
}

} // namespace netnorms
