/*
 * Shows one station's normals in a grid, for one observation time at a time. Loading reads the
 * station's file into tables, lays out the grid and then fills it from those tables. Choosing the
 * other time changes time_flag and refills the same cells without reading again. Copying and
 * printing start from the grid and the two label captions, not from the tables, so they follow the
 * time on display.
 */
#include "apps/aloftnorms/monthly_window.h"

#include "apps/aloftnorms/month_grid.h"

#include "apps/aloftnorms/prints.h"
#include "apps/aloftnorms/program.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace aloftnorms {

namespace ui = platform::ui;

namespace {
constexpr const char* kCaptions[9][2] = {
    {"", ""},
    {"気温", "(℃)"},
    {"相対湿度", "(％)"},
    {"風速", "(m/s)"},
    {"ｼﾞｵﾎﾟﾃﾝｼｬﾙ", "高度(ｍ)"},
    {"合成風(ﾍﾞｸﾄﾙ)", "の大きさ(m/s)"},
    {"合成風(ﾍﾞｸﾄﾙ)", "の風向(度)"},
    {"合成風(ﾍﾞｸﾄﾙ)", "東西成分(m/s)"},
    {"合成風(ﾍﾞｸﾄﾙ)", "南北成分(m/s)"},
};

// Eight elements a month; the window's grid is 1850 twips less high than the window.
constexpr MonthGrid kGrid{8, 1850, 20, 10, 560};
} // namespace

// A width of exactly 14000 still counts as narrow. The units stay fractional because the counts
// are doubles: a grid 13000 wide with narrow_cols 20 gives a width unit of 650. The counts are
// divisors, so the caller must pass values other than zero.
GridMetrics grid_metrics(int window_width, int grid_width, int grid_height, double wide_cols,
                         double wide_rows, double narrow_cols, double narrow_rows) {
    if (window_width > 14000)
        return {1, grid_width / wide_cols, grid_height / wide_rows, 10.5};
    return {0.75, grid_width / narrow_cols, grid_height / narrow_rows, 10};
}

// The handlers capture this window, which owns the menus as members, so the pointer lives as long
// as the menus that use it. Both time items go through choose_time, which keeps the flag, the
// enabled items and the grid in step.
MonthlyWindow::MonthlyWindow(ui::App& app, Aloftnorms& p) : Form(app, "Form4"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_time9.on_click = [this] { choose_time(1); };
    mnu_time21.on_click = [this] { choose_time(2); };
    mnu_print.on_click = [this] {
        p_.st.tuki_print_flag = 1;
        p_.st.day_print_flag = 0;
        // Printing is passed on as a callback because print_months reads the chosen months from
        // print_month, so the choice has to come first. The digit in the note goes with per_sheet
        // in tukidata_print; change both together.
        p_.Form8.open_for(this, months_note("３"), [this] { tukidata_print(); });
    };
    mnu_close.on_click = [this] { unload(); };
}

void MonthlyWindow::design() {
    caption("月別・年別値").move(0, 0, 11580, 7980).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 60, 10215, 495).fore_color(0x00008000).back_style(0).font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(240, 600, 10215, 300).fore_color(0).back_style(0).font("ＭＳ Ｐゴシック", 12);
    MSFlexGrid1.move(240, 960, 11100, 6900);
    // The 118 columns are the heading column and 13 groups of nine: month 13 has its last element
    // in 9 * 12 + 8 = 116, and 117 is its spacer. The 30 rows are five fixed ones and the levels.
    MSFlexGrid1.rows(kRows).cols(kCols).fixed_rows(5).fixed_cols(1);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_time.caption("観測時刻");
    mnu_time9.caption("０９時").under(mnu_time);
    mnu_sep.caption("-").under(mnu_time);
    mnu_time21.caption("２１時").under(mnu_time);
    mnu_close.caption("メニューに戻る");
}

// The order matters: time_flag selects the part of the tables that data_output shows, and the
// tables must be read before the cells are filled. The item of the time on display is disabled,
// here and in choose_time.
void MonthlyWindow::on_load() {
    move(0, 0, app().screen_width(), app().screen_height());
    center_on_screen();
    time_flag = 1;
    mnu_time9.enabled(false);
    mnu_time21.enabled(true);
    zidu_data_read();
    grid_make();
    data_output();
}

void MonthlyWindow::zidu_data_read() {
    const State& st = p_.st;
    // The first five characters of the chosen title; an empty title gives an empty station. The
    // same text names the file and is handed to the reader, so the two can't differ.
    shown_station = st.station();
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.Form9;
    w.begin("月別平年値を読み込み中", 750, shared::ProgressWindow::Work::reading);
    const std::string path = st.data_path + "\\normal_upperair\\monthly\\nml_snd_m_" + shown_station + ".csv";
    std::string damage;
    // Two separate results come back: ok tells whether the file could be read, damage describes
    // faulty text in a file that was read. The progress window is unloaded before either message
    // appears.
    bool ok = read_monthly_file(
        path, shown_station, tables, [&w](int n) { w.step(n); }, &damage);
    w.unload();
    // The window still opens, every value blank, but the user learns why; a file whose text is damaged shows
    // what its lines gave.
    if (!ok)
        app().msgbox("月別平年値のファイルを読み込めませんでした。\r\n" + shared::text_file_line(path));
    else if (!damage.empty())
        app().msgbox(shared::normals::damaged_normals_text("月別平年値のファイル",
                                                           {shared::damaged_file_line(path, damage)}));
}

void MonthlyWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    lay_month_grid(*this, g, p_.st, kGrid, kRows,
                   [](int e) { return std::pair(kCaptions[e][0], kCaptions[e][1]); });
    // Level lv stands in row lv + 4, below the five fixed rows, so level 1 is in row 5.
    // data_output uses the same offset, and the two must agree or values would stand beside the
    // wrong pressure.
    for (int lv = 1; lv <= kLevels; ++lv) {
        g.text_matrix(lv + 4, 0, std::to_string(kLevelTable[static_cast<std::size_t>(lv)]) + "hPa");
        g.row(lv + 4).col(0).cell_alignment(ui::grid_align::RightCenter);
    }
}

void MonthlyWindow::data_output() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Redrawing is off while the thousands of cells are written and comes back on at the end, so
    // the grid isn't repainted for each cell.
    g.redraw(false);
    const auto t = static_cast<std::size_t>(time_flag);
    put_statistics(g, kGrid, [&](int e) {
        const auto& tokei = tables.tokei_table[t][static_cast<std::size_t>(e)];
        return std::pair(tokei[2] + "-" + tokei[3], tokei[1]);
    });
    // Month 13 is the annual value. Month 2, element 3 goes to column 9 * 1 + 3 = 12; columns 9,
    // 18 and so on are spacers and get no text here.
    for (int month = 1; month <= 13; ++month)
        for (int e = 1; e <= 8; ++e)
            for (int lv = 1; lv <= kLevels; ++lv)
                g.text_matrix(lv + 4, monthly_column(month, e),
                              sonde_value_text(
                                  e, tables.tuki_table[t][static_cast<std::size_t>(
                                         month)][static_cast<std::size_t>(e)][static_cast<std::size_t>(lv)]));
    // A negative index turns into a huge unsigned number, so the one comparison with size()
    // catches both ends of the range. Out of range, the title keeps just the time and the position
    // is blank.
    auto k = static_cast<std::size_t>(st.chiten_index);
    lbltitle.caption((k < st.chiten_list.size() ? st.chiten_list[k] : "") +
                     (time_flag == 1 ? "(09時)" : "(21時)"));
    lblzahyo.caption(k < st.zahyo_list.size() ? st.zahyo_list[k] : "");
    app().mouse_pointer(ui::pointer::Arrow);
    g.redraw(true);
}

// Expects 1 or 2, since t becomes an index into the tables. Both times share rows, columns and
// captions, so the layout stays and refilling is enough.
void MonthlyWindow::choose_time(int t) {
    time_flag = t;
    mnu_time9.enabled(t != 1);
    mnu_time21.enabled(t != 2);
    data_output();
}

void MonthlyWindow::mnu_clip_Click() {
    copy_month_grid(app(), MSFlexGrid1, kGrid,
                    "高層気象観測月･年別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption());
}

// The month choice may have been given this window and a callback that captures it, so it is told
// that its owner is closing. Leaving cancel untouched lets the window close.
void MonthlyWindow::on_unload(bool& cancel) {
    (void)cancel;
    p_.Form8.owner_closed(this);
}

// The heading and block callbacks capture local variables by reference. That works because
// print_months calls them before it returns; they must not be kept for later.
void MonthlyWindow::tukidata_print() {
    namespace print = shared::print;
    const ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption(), position = lblzahyo.caption();
    const char* mincho = "ＭＳ 明朝";
    const char* gothic = "ＭＳ ゴシック";
    MonthPrint how;
    how.per_sheet = 3;
    how.heading = [&](const print::PrintSurface& ps) {
        ps.text_at(cm(7.5), cm(0.9), mincho, 9, "レーウィンゾンデ観測月･年別平年値");
        ps.text_at(cm(1.0), cm(2.0), gothic, 15, title);
        ps.text_at(cm(12.4), cm(2.2), gothic, 8, position);
    };
    how.block = [&](const print::PrintSurface& ps, int m, int place, int) {
        static constexpr int kGaps[] = {5, 10, 15, 20, 25};
        // The caption lines stand 0.24 cm apart, less than the 7-point em: at 7 points our face's full-width
        // glyphs and brackets, taller in their em than the old face's, touch the next line; a little smaller
        // (6.5 points) they stand apart at the same places. The level rows keep their 8 points: one level's
        // digits stand a few tenths of a millimetre clear of the next's.
        const MonthBlock b{.second_rule = 2.2,
                           .gaps = kGaps,
                           .row_pitch = 0.24,
                           .month_y = 1.19,
                           .head_x = 1.0,
                           .head_field = 5,
                           .first_x = 2.6,
                           .pitch = 2.1,
                           .caption_size = 6.5,
                           .period_field = 10};
        // The three blocks of a sheet start at 1.5, 9.8 and 18.1 cm.
        print_month_block(ps, g, p_.st, kGrid, m, 1.5 + 8.3 * place, b);
    };
    // Switched on again in the callback, which print_months also runs when the user declines, so
    // the grid can't stay frozen.
    MSFlexGrid1.redraw(false);
    print_months(p_, how, [this] {
        MSFlexGrid1.redraw(true);
        p_.Form8.unload();
    });
}

} // namespace aloftnorms
