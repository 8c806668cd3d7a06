/*
 * Prints the one-station sheet for the stations picked in the list, one after another, as a single
 * print document. The start click copies the selection, opens the printer surface and walks the
 * stations: the shared State and the captions are set from the title, the files are read into
 * normals_table, the grid is rebuilt and filled, and the sheet is drawn from grid and table
 * together. That order matters, since the steps feed one another. The cancel button merely sets
 * cancel_flag, which the run looks at between stations.
 */
#include "apps/netnorms/station_monthly/series_print_window.h"

#include "apps/netnorms/menu/menu_tables.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/station_monthly/sheet.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"
#include "shared/windows/splash_window.h"

#include <vector>

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
} // namespace

std::string series_progress_text(const std::string& chiten_title, int remaining) {
    return text::mid(chiten_title, 6) + "を印刷中   残り" + std::to_string(remaining) + "地点";
}

SeriesPrintWindow::SeriesPrintWindow(ui::App& app, Netnorms& p) : Form(app, "Form21"), p_(p) {
    cmdstart.on_click = [this] { cmdstart_Click(); };
    // The click does not stop anything itself: the loop in cmdstart_Click finds -1 after its next
    // do_events and discards the document there.
    cmdcancell.on_click = [this] { cancel_flag = -1; };
    cmdclose.on_click = [this] { unload(); };
}

void SeriesPrintWindow::design() {
    caption("月・年・３か月別値の連続印刷").move(0, 0, 11610, 8460).back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Label2.move(240, 480, 4095, 495).fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kGothic, 11.25);
    Label2.caption("印刷する地点または、範囲を指定してください。「+Shift」と「+Ctrl」が使えます。");
    lstchiten.move(240, 1680, 4095, 4920).multi_select(2).font("ＭＳ ゴシック", 9.5);
    lblmsg.move(240, 6720, 4095, 735).fore_color(ui::rgb(192, 0, 0)).back_style(0).font(kGothic, 11.25);
    lblmsg.caption("【注意】４要素、雨のみ、積雪、いずれの地　　　　点も、１地点あたり１枚の用紙に印刷  "
                   "　　　　します。");
    cmdstart.move(360, 7800, 1575, 375).caption("印刷開始").font(kGothic, 11.25);
    cmdclose.move(2400, 7800, 1575, 375).caption("閉じる").font(kGothic, 11.25);
    lblmsg2.move(4560, 600, 5655, 375).caption("").back_style(0).font(kGothic, 11.25);
    cmdcancell.move(9600, 1080, 1575, 375).caption("印刷の取り消し");
    prgbar1.move(4560, 1200, 4575, 255);
    lbltitle.move(4800, 1920, 6495, 255).caption("地点名・番号").back_style(0).font(kGothic, 12);
    lblzahyo.move(4800, 2280, 6495, 255).caption("緯度・経度・標高").back_style(0);
    MSFlexGrid1.move(4800, 2520, 6495, 5775);
    // The fixed row and the two fixed columns are the headings that station_grid_make fills:
    // periods across, element and item names down.
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    Line1.line(4560, 1680, 11160, 1680).border_width(2).border_color(0);
    Line2.line(4560, 1680, 4560, 8400).border_width(2).border_color(0);
    Image1.move(1920, 1080, 480, 480).picture(shared::program_picture(app(), "netnorms_printer.png"));
}

void SeriesPrintWindow::on_load() {
    center_on_screen();
}

void SeriesPrintWindow::on_query_unload(bool& cancel, int) {
    // The run's loop holds this window's grid and table: it closes the window itself when it ends.
    if (running_)
        cancel = true;
}

// The cancel button is left out on purpose of the controls switched here, as it has to stay usable
// while the rest is locked.
void SeriesPrintWindow::controls_enabled(bool v) {
    cmdstart.enabled(v);
    cmdclose.enabled(v);
    lstchiten.enabled(v);
    // The window's close box stays: a close during the run is refused (on_query_unload). Taking the box away
    // changed the window's style, which the desktop applies by making the window anew, and the click on
    // 印刷の取り消し that came at once fell while it was gone.
    p_.Form2.area_labels_enabled(v);
}

// The first five characters of chiten_title name the station's files, and snow_flag picks the
// element set, so both must be set before the call. The table is cleared by the reader first, so
// nothing of the previous station remains after a failed read.
void SeriesPrintWindow::chiten_data_read2() {
    State& st = p_.st;
    ReadResult r = read_station_normals(st.data_path, st.fuken_code, text::left(st.chiten_title, 5),
                                        st.snow_flag, normals_table);
    normals_found = r.found;
    unreadable_ = r.unreadable;
    damaged_ = r.damaged;
    app().mouse_pointer(ui::pointer::Default);
}

// With GridFit::design the sizes come from the grid's own width and height and the window width
// passed has no effect. grid_max_row is set here for data_output2.
void SeriesPrintWindow::grid_make2() {
    station_grid_make(app(), MSFlexGrid1, p_.st, p_.st.chiten_kind, GridFit::design, width(), grid_max_row);
}

void SeriesPrintWindow::data_output2() {
    MSFlexGrid1.redraw(false);
    station_data_output(MSFlexGrid1, normals_table, p_.st.chiten_kind, grid_max_row);
    MSFlexGrid1.redraw(true);
}

void SeriesPrintWindow::data_print2(const PrintSurface& out) {
    ui::Grid& g = MSFlexGrid1;
    sheet_setup(out);
    app().mouse_pointer(ui::pointer::Hourglass);
    // Drawing the sheet reads the grid by moving its current cell, hence redraw is off meanwhile.
    g.redraw(false);
    draw_station_sheet(out, g, normals_table, lbltitle.caption(), lblzahyo.caption(), p_.st.chiten_kind);
    g.redraw(true);
    // Ends this station's page, so that the next sheet starts on a fresh one within the same
    // document.
    out->new_page();
    app().mouse_pointer(ui::pointer::Default);
}

void SeriesPrintWindow::cmdstart_Click() {
    State& st = p_.st;
    // The run prints the stations chosen when it began, in list order.
    std::vector<int> chosen;
    for (int i = 0; i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i))
            chosen.push_back(i);
    const int n = static_cast<int>(chosen.size());
    // Leaves before the printer surface is made and before anything is locked, so there is nothing
    // to undo.
    if (n == 0) {
        app().msgbox("地点が選択されていません", ui::mb::OK);
        return;
    }
    PrintSurface out = PrintSurface::printer(app());
    prgbar1.max(n);
    // Clears a cancel click made before the run; otherwise the first pass of the loop would stop
    // at once.
    cancel_flag = 0;
    running_ = true;
    controls_enabled(false);
    int k = 0;
    bool cancelled = false, printed = false;
    for (int p : chosen) {
        // Lets waiting clicks reach their handlers; without it cancel_flag could not change during
        // the loop's own work.
        app().do_events();
        if (cancel_flag == -1) {
            out->kill_doc();
            cancelled = true;
            break;
        }
        ++k;
        // List indexes start at 0 but the station arrays are read from 1, so p = 0 takes entry 1.
        // An index past the station count is skipped, though it still counts in k.
        if (p + 1 > st.fuken_chiten_count)
            continue;
        st.chiten_title = st.fuken_chiten_list[static_cast<std::size_t>(p + 1)];
        st.chiten_position = st.fuken_position_list[static_cast<std::size_t>(p + 1)];
        const TitleParts parts = split_title(st.chiten_title);
        lbltitle.caption(parts.title);
        lblzahyo.caption(st.chiten_position + "  " + parts.rest);
        // With three stations chosen, k is 1 at the first, so the text says that 2 remain.
        lblmsg2.caption(series_progress_text(st.chiten_title, n - k));
        lbltitle.refresh();
        lblzahyo.refresh();
        prgbar1.value(k);
        if (auto kind = kind_of_item(st.chiten_title)) {
            // Must be settled before the read: the flag decides which element codes are kept and
            // how slots are numbered, and kind 9 is the one that reads the snow set.
            st.snow_flag = *kind == 9 ? 1 : 0;
            st.chiten_kind = *kind;
        } else {
            st.snow_flag = 0;
        }
        chiten_data_read2();
        grid_make2();
        data_output2();
        MSFlexGrid1.refresh();
        // Tested ahead of normals_found, which is false after a failed read too; the other order
        // would blame too few years of data for a file that could not be read.
        if (!unreadable_.empty()) {
            app().msgbox(text::mid(st.chiten_title, 6) + "の平年値のファイルを読み込めませんでした。" +
                             "プリント出力しません。\r\n" + unreadable_,
                         ui::mb::Exclamation);
            continue;
        }
        // A sheet of files whose text is damaged prints what their lines gave.
        if (!damaged_.empty())
            app().msgbox(shared::normals::damaged_normals_text(
                             text::mid(st.chiten_title, 6) + "の平年値のファイル", damaged_),
                         ui::mb::Exclamation);
        if (normals_found) {
            data_print2(out);
            // Remembers that the document holds at least one sheet; without one, finish is not
            // called below.
            printed = true;
        } else {
            app().msgbox(
                text::mid(st.chiten_title, 6) +
                    "は資料年数が８年未満であるため、平年値を算出していません。\r\nプリント出力しません。",
                ui::mb::Exclamation);
        }
    }
    // The sheets are only drawn into the document so far and go to the printer at its end: a click on
    // 印刷の取り消し made while the last station was read, or while a box of its held the click, still
    // discards them all.
    if (!cancelled) {
        app().do_events();
        if (cancel_flag == -1) {
            out->kill_doc();
            cancelled = true;
        }
    }
    // Has to be cleared before unload, because on_query_unload refuses to close the window while
    // it is set.
    running_ = false;
    controls_enabled(true);
    unload();
    if (cancelled || !printed)
        return;
    const bool sent = out.finish();
    if (!sent)
        app().mouse_pointer(ui::pointer::Default);
    shared::print::report_finished(app(), out, sent, "");
}

} // namespace netnorms
