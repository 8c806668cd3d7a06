/*
 * Prints the station tables of all chosen stations as one printer document. For each station
 * cmdprint_Click sets title and position in the shared state and the labels, then calls
 * chiten_data_read, grid_make2, data_output2 and data_print in that order, since each step uses
 * what the one before left in the state, the tables or the grid. Between stations it lets events
 * through, so that a click on cancel can set print_cancel. Stations with unread or damaged files
 * gather in unread_ and are told after the run, and the window then closes itself.
 */
#include "apps/normview/all_station/series_print_window.h"

#include "apps/normview/all_station/all_station.h"
#include "apps/normview/program.h"
#include "platform/text/strings.h"
#include "shared/windows/splash_window.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
// The proportional face for labels and buttons; the grid gets the fixed-width one by name in
// design.
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
} // namespace

// A negative rest is shown as 0. It arises when stations are selected during the run: with 3
// counted, the fourth one printed gives -1.
std::string series_progress_text(const std::string& chiten_title, int remaining) {
    return text::mid(chiten_title, 6) + "を印刷中   残り" + std::to_string(std::max(0, remaining)) + "地点";
}

SeriesPrintWindow::SeriesPrintWindow(ui::App& app, Normview& p) : Form(app, "Form4"), p_(p) {
    cmdprint.on_click = [this] { cmdprint_Click(); };
    // Only raises a flag; the print loop looks at it before the next station, so the station in
    // hand is completed first.
    cmdcancel.on_click = [this] { print_cancel = true; };
    cmdclose.on_click = [this] { cmdclose_Click(); };
    mnu_close.on_click = [this] { unload(); };
}

void SeriesPrintWindow::design() {
    caption("月・年・３か月別値の連続印刷").move(0, 0, 11520, 7155).control_box(false);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    back_color(ui::rgb(192, 192, 192)).font(kGothic, 9);
    Label1.move(360, 240, 2775, 735).fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kGothic, 11.25);
    Label1.caption("印刷する地点または、範囲を指定してください。「+Shift」と「+Ctrl」が使えます。");
    lstchiten.move(360, 1440, 2775, 3960).multi_select(2).font(kGothic, 9.75);
    lblmsg.move(360, 5640, 2655, 495).fore_color(ui::rgb(192, 0, 0)).back_style(0).font(kGothic, 11.25);
    lblmsg.caption("【注】１地点あたり、２枚の用紙を必要とします。");
    cmdclose.move(360, 6480, 1215, 375).caption("閉じる").back_color(ui::rgb(255, 224, 192)).style(1);
    cmdclose.font(kGothic, 11.25);
    cmdprint.move(1920, 6480, 1215, 375).caption("印刷開始").back_color(ui::rgb(192, 192, 255)).style(1);
    cmdprint.font(kGothic, 11.25);
    Image1.move(1440, 960, 480, 480).picture(shared::program_picture(app(), "normview_printer.png"));
    lblmsg2.move(3600, 240, 7695, 375).fore_color(0).back_style(0).font(kGothic, 15.75);
    prgbar1.move(3600, 960, 4455, 255);
    cmdcancel.move(8400, 840, 1575, 375).caption("印刷の取り消し");
    Line1.line(3480, 1440, 3480, 7080).border_width(2).border_color(0);
    Line2.line(3480, 1440, 11400, 1440).border_width(2).border_color(0);
    lbltitle.move(3720, 1680, 7455, 255)
        .caption("地点番号・名")
        .fore_color(0)
        .back_style(0)
        .font(kGothic, 12);
    lblzahyo.move(3720, 1920, 5535, 255).caption("緯度・経度・標高").back_style(0);
    MSFlexGrid1.move(3720, 2160, 7575, 4815).font("ＭＳ ゴシック", 9);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_close.caption("閉じる").visible(false);
}

// Items are added in station order, so list item i - 1 is station i. The print loop relies on this
// to match a selection with its station.
void SeriesPrintWindow::on_load() {
    center_on_screen();
    prgbar1.visible(false);
    cmdcancel.visible(false);
    lstchiten.clear();
    for (int i = 1; i <= p_.st.chiten_count; ++i)
        lstchiten.add_item(p_.st.chiten_list[static_cast<std::size_t>(i)]);
}

// Takes the station from the first five characters of the title in the state, which must be set
// beforehand.
void SeriesPrintWindow::chiten_data_read() {
    app().mouse_pointer(ui::pointer::Hourglass);
    std::vector<std::string> damaged;
    auto missing =
        read_station_tables(p_.st.data_path, text::left(p_.st.chiten_title, 5), tables, nullptr, &damaged);
    // A sheet whose files were read, though their text is damaged, prints what they gave: it is no blank
    // sheet, but the files are named after the run.
    if (!missing.empty())
        unread_.add(p_.st.chiten_title.substr(0, p_.st.chiten_title.find(" (")));
    for (const std::string& line : damaged)
        unread_.add_damaged(line);
    app().mouse_pointer(ui::pointer::Default);
}

void SeriesPrintWindow::grid_make2() {
    station_grid_make(app(), MSFlexGrid1, p_.st, StationTableKind::series, scale_width());
}

void SeriesPrintWindow::data_output2() {
    station_data_output(app(), MSFlexGrid1, tables, p_.st);
}

// Takes title and position from the labels, so these must already show the station being printed.
void SeriesPrintWindow::data_print(const PrintSurface& out) {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    print_station_sheets(out, g, tables, lbltitle.caption(), lblzahyo.caption());
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Runs the whole print inside the click handler. All stations go into the same surface, and the
// document is either finished once at the end or killed.
void SeriesPrintWindow::cmdprint_Click() {
    State& st = p_.st;
    PrintSurface out = PrintSurface::printer(app());
    out->font_bold(false);
    out->orientation(platform::draw::orientation::Portrait);
    out->paper_size(9);
    out->scale_mode(platform::draw::scale_mode::Twips);
    prgbar1.visible(true);
    cmdcancel.visible(true);
    cmdprint.visible(false);
    int count = 0;
    // This count sets the bar's maximum and the stations left; the loop below tests the selection
    // again for itself.
    for (int i = 0; i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i))
            ++count;
    if (count == 0) {
        app().msgbox("地点が選択されていません", ui::mb::OK);
        cmdprint.visible(true);
        return;
    }
    // Closing the window in the middle of a run would pull the tables and grid from under it.
    cmdclose.enabled(false);
    prgbar1.max(count);
    // Cleared for each run, so that neither a former cancel nor former unread stations carry over.
    print_cancel = false;
    unread_.clear();
    int n = 0;
    bool cancelled = false;
    for (int i = 1; i <= st.chiten_count; ++i) {
        // Stations count from 1 and list items from 0.
        if (i - 1 >= lstchiten.list_count() || !lstchiten.selected(i - 1))
            continue;
        // Without this the click on cancel would not be handled until the loop had ended.
        app().do_events();
        if (print_cancel) {
            // Drops the document as a whole, including the stations already put into it.
            out->kill_doc();
            cancelled = true;
            break;
        }
        ++n;
        const auto k = static_cast<std::size_t>(i);
        st.chiten_title = st.chiten_list[k] + " (" + st.chiten_yomi[k] + ")";
        st.chiten_position = st.chiten_ichi[k];
        lbltitle.caption(st.chiten_title);
        lblzahyo.caption(st.chiten_position);
        // The selection is read as the loop reaches it, so more stations may print than were counted.
        lblmsg2.caption(series_progress_text(st.chiten_title, count - n));
        // Draws the new title and progress text before the reading and printing keep the window
        // busy.
        refresh();
        // Held at the maximum, because n can pass count when the selection grows.
        prgbar1.value(std::min(n, count));
        chiten_data_read();
        grid_make2();
        data_output2();
        data_print(out);
    }
    bool sent = true;
    // A killed document must not be finished as well. After a cancel neither the report nor the
    // warnings appear.
    if (!cancelled)
        sent = out.finish();
    cmdclose.enabled(true);
    if (!cancelled)
        shared::print::report_finished(app(), out, sent, "");
    // The blank sheets are told only when sheets went out.
    if (sent && !cancelled && !out.declined()) {
        if (!unread_.empty())
            app().msgbox("平年値のファイルを読み込めなかった地点は、空欄の用紙を印刷しました。\r\n" +
                             unread_.list(),
                         ui::mb::Exclamation);
        unread_.warn_damaged(app());
    }
    unload();
}

// Besides closing, hides the menu window's selection lists with their labels and clears its
// message. The unload at the end of a run skips this and leaves the menu as it was.
void SeriesPrintWindow::cmdclose_Click() {
    MenuWindow& m = p_.Form2;
    for (ui::Control* c : {static_cast<ui::Control*>(&m.lstkomoku), static_cast<ui::Control*>(&m.lblkomoku),
                           static_cast<ui::Control*>(&m.lblyoso), static_cast<ui::Control*>(&m.lstyoso),
                           static_cast<ui::Control*>(&m.lstkikan), static_cast<ui::Control*>(&m.lblkikan)})
        c->visible(false);
    m.lblmsg.caption("");
    unload();
}

} // namespace normview
