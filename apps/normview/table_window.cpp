/*
 * Fills the window of one station's normals from its files and serves its menus and clicks. On
 * loading, the station chosen in the program's shared state gives the headings, the reader fills
 * `tables`, and the grid is laid out and then written from them. The copy takes its text from the
 * finished grid, not from the tables. Fixed row numbers tie the clicks and the copy to the grid's
 * layout, so a row added there must be followed here.
 */
#include "apps/normview/table_window.h"

#include "apps/normview/all_station/all_station.h"
#include "apps/normview/program.h"
#include "apps/normview/station_table.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"

#include <cmath>

namespace normview {

namespace ui = platform::ui;

void TableWindow::design() {
    caption("月別・３か別・年別値（地点別　その１）").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10215, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 8895, 255).fore_color(0).back_style(0).font("ＭＳ Ｐゴシック", 12);
    Label3.move(2280, 960, 9255, 255)
        .fore_color(ui::rgb(0, 0, 255))
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 11.25);
    Label3.caption(
        "階級区分値と季節現象は、表中の「階級区分値」「季節現象」をクリックすると別表に表示されます。");
    MSFlexGrid1.move(240, 1200, 11295, 6615).font("ＭＳ ゴシック", 9.75);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)……階級区分値と季節現象はコピーされません")
        .under(mnu_copy);
    mnu_print_go.caption("印刷");
    mnu_print.caption("階級区分値・季節現象を含め、用紙２枚に印刷").under(mnu_print_go);
    mnu_close.caption("メニューに戻る");
}

TableWindow::TableWindow(ui::App& app, Normview& p) : Form(app, "Form3"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

// The order matters: the tables are read before anything is output, and the grid gets its rows and
// columns before data_output writes into them.
void TableWindow::on_load() {
    cover_screen(*this);
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.chiten_title);
    lblzahyo.caption(p_.st.chiten_position);
    chiten_data_read();
    grid_make();
    data_output();
}

namespace {
// Passes the reader's progress on to the shared progress window, so the reader needs no knowledge
// of forms. It holds a reference only and lives for one read.
class FormProgress : public ReadProgress {
  public:
    explicit FormProgress(shared::ProgressWindow& w) : w_(w) {}
    void phase(int max, const std::string& message) override {
        w_.begin(message, max, shared::ProgressWindow::Work::reading);
    }
    void line(int count) override { w_.step(count); }

  private:
    shared::ProgressWindow& w_;
};
} // namespace

void TableWindow::chiten_data_read() {
    app().mouse_pointer(ui::pointer::Hourglass);
    FormProgress progress(p_.form9);
    std::vector<std::string> damaged;
    // The first five characters of the title are the station number, as in "47401 地点1". The call
    // fills `tables` and returns the files it could not find, while damaged ones are collected
    // separately.
    auto missing = read_station_tables(p_.st.data_path, platform::text::left(p_.st.chiten_title, 5), tables,
                                       &progress, &damaged);
    p_.form9.unload();
    app().mouse_pointer(ui::pointer::Default);
    // The table still opens, blank where a file was missing, but the user learns why; a file whose text is
    // damaged shows what its lines gave.
    if (!missing.empty() || !damaged.empty())
        warn_unread(app(), missing, damaged);
}

void TableWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    // The margins are subtracted from the window's size, and the lower limit of 0 keeps a very
    // small window from giving the grid a negative size.
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 2050));
    station_grid_make(app(), g, p_.st, StationTableKind::window, width());
    Label3.left(width() - 9500);
}

void TableWindow::data_output() {
    station_data_output(app(), MSFlexGrid1, tables, p_.st);
}

std::string copy_text(const ui::Grid& g, const std::string& title, const std::string& position) {
    std::string out = "地上気象観測月･年･３か月平年値\t" + title + "\t" + position + "\r\n";
    for (int r = 0; r < g.rows(); ++r) {
        if (g.text_matrix(r, 1).empty())
            continue;
        // The rows that open another window when clicked; MSFlexGrid1_Click lists the same
        // numbers. They hold no values to copy.
        if (r == 6 || r == 42 || r == 45 || r == 57 || r == 61 || r == 75)
            continue;
        out += g.text_matrix(r, 0);
        for (int c = 1; c < g.cols(); ++c) {
            // Spacer columns. Skipping them before the tab is added keeps year and 3-month values
            // in adjacent fields.
            if (c == 14 || c == 16)
                continue;
            out += "\t" + g.text_matrix(r, c);
        }
        out += "\r\n";
    }
    return out;
}

void TableWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out = copy_text(g, lbltitle.caption(), lblzahyo.caption());
    g.redraw(true);
    put_on_clipboard(app(), out);
}

// Hides the start button of the menu form before closing, so the user returns to it without a
// start on offer.
void TableWindow::mnu_close_Click() {
    p_.Form2.cmdstart.visible(false);
    unload();
}

void TableWindow::MSFlexGrid1_Click() {
    // Rows 6, 42, 45, 57 and 61 are the class rows of five elements, and 75 is the seasonal row. A
    // click on any other row does nothing.
    int r = MSFlexGrid1.row_sel();
    if (r == 6 || r == 42 || r == 45 || r == 57 || r == 61)
        class_display(r);
    else if (r == 75)
        season_display();
}

} // namespace normview
