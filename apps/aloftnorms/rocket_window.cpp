/*
 * Shows the rocket normals in a grid, by fixed heights or by fixed pressure levels. Loading lays
 * out the grid for heights, reads both divisions into the tables and fills the cells. kubun_flag
 * selects the division for captions, row headings, values and title, and level_count follows from
 * it when the grid is laid out. Switching the division therefore lays out and fills the grid
 * again, but reads no file. Copying and printing use the grid as it stands.
 */
#include "apps/aloftnorms/rocket_window.h"

#include "apps/aloftnorms/month_grid.h"
#include "apps/aloftnorms/monthly_window.h"
#include "apps/aloftnorms/prints.h"
#include "apps/aloftnorms/program.h"
#include "platform/text/number_format.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"
#include "shared/windows/grid_copy.h"

#include <cmath>
#include <span>

namespace aloftnorms {

namespace ui = platform::ui;

namespace {
// Indexed by kubun_flag, then by element slot, in the slot order of rocket_slot. The first row
// holds null pointers, so the flag must be 1 or 2 before a caption is taken.
constexpr const char* kCaptions[3][8][2] = {
    {},
    {{"", ""},
     {"気圧", "(hPa)"},
     {"気温", "(℃)"},
     {"風速", "(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の大きさ(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の風向(度)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "東西成分(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "南北成分(m/s)"}},
    {{"", ""},
     {"ｼﾞｵﾎﾟﾃﾝｼｬﾙ", "高度(ｍ)"},
     {"気温", "(℃)"},
     {"風速", "(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の大きさ(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の風向(度)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "東西成分(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "南北成分(m/s)"}},
};

// Seven elements a month; the window's grid is 1800 twips less high than the window.
constexpr MonthGrid kGrid{7, 1800, 21, 12, 570};

// The grid row of level index i in a division.
int level_row(int division, int i) {
    // Heights are turned over so that the highest stands on top: index 46 (65 km) goes to row 5,
    // index 1 (20 km) to row 50. Pressures keep their order, 0.1 hPa in row 5 and 50 hPa in row
    // 19, which also puts the highest air on top.
    return division == 1 ? 51 - i : 4 + i;
}
} // namespace

RocketWindow::RocketWindow(ui::App& app, Aloftnorms& p) : Form(app, "Form6"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_kodo.on_click = [this] { choose_division(1); };
    mnu_press.on_click = [this] { choose_division(2); };
    mnu_close.on_click = [this] { unload(); };
}

void RocketWindow::design() {
    caption("ロケット").move(0, 0, 11580, 7980).back_color(0x00C0C0C0);
    lbltitle.move(240, 120, 10095, 495).fore_color(0x00008000).back_style(0).font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 8535, 255).fore_color(0).back_style(0).font("ＭＳ Ｐゴシック", 12);
    MSFlexGrid1.move(240, 960, 11100, 6900);
    // Sized for the larger division, 46 heights and five fixed rows. rocket_grid_make lays it out
    // again with the row count of the division shown.
    MSFlexGrid1.rows(kHeightLevels + 5).cols(kCols).fixed_rows(5).fixed_cols(1);
    Label1.move(10080, 120, 1335, 255).caption("気象ロケット").fore_color(0x00800000).back_style(0);
    Label1.font("ＭＳ Ｐゴシック", 11.25);
    Label2.move(10080, 420, 1335, 255).caption("綾里").fore_color(0x00800000).back_style(0);
    Label2.font("ＭＳ Ｐゴシック", 11.25);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_kubun.caption("区分(高度／気圧)変更");
    mnu_kodo.caption("指定高度面").under(mnu_kubun);
    mnu_dummy.caption("-").under(mnu_kubun);
    mnu_press.caption("指定気圧面").under(mnu_kubun);
    mnu_close.caption("メニューに戻る");
}

void RocketWindow::on_load() {
    move(0, 0, app().screen_width(), app().screen_height());
    center_on_screen();
    // Must come first: the layout takes its captions and level count from this flag. The output in
    // turn needs the level_count set by the layout and the tables filled by the read.
    kubun_flag = 1;
    rocket_grid_make();
    rocket_data_read();
    rocket_data_output();
    mnu_kodo.enabled(false);
    mnu_press.enabled(true);
}

void RocketWindow::rocket_grid_make() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Set before anything else uses it: the layout gets 46 + 5 = 51 or 15 + 5 = 20 rows, and the
    // loops here and in rocket_data_output run to this count.
    level_count = kubun_flag == 1 ? kHeightLevels : kPressureLevels;
    lay_month_grid(*this, g, p_.st, kGrid, level_count + 5, [this](int s) {
        return std::pair(kCaptions[kubun_flag][s][0], kCaptions[kubun_flag][s][1]);
    });
    for (int k = 1; k <= level_count; ++k) {
        // k counts rows from the top here, not level indexes. Height headings run down from 65Km
        // at k = 1 to 20Km at k = 46, which has to match the reversed rows of level_row. Pressures
        // are held in tenths, and dividing by 10.0 keeps the fraction: 1 becomes 0.1.
        std::string heading = kubun_flag == 1
                                  ? std::to_string(66 - k) + "Km"
                                  : platform::text::format_number(
                                        kRocketPressures[static_cast<std::size_t>(k)] / 10.0, "##0.0") +
                                        "hPa";
        g.text_matrix(4 + k, 0, heading);
        g.row(4 + k).col(0).cell_alignment(ui::grid_align::RightCenter);
    }
    // Keeps the distance from the right edge that the design has, 11580 - 10080 = 1500 twips, at
    // whatever width the window now has.
    Label1.left(width() - 1500);
    Label2.left(width() - 1500);
}

// One read fills both divisions, so choose_division can switch without the file. The station
// number serves in the path and again as the filter on the lines.
void RocketWindow::rocket_data_read() {
    const State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.Form9;
    w.begin("気象ロケットの月別平年値を読み込み中", 800, shared::ProgressWindow::Work::reading);
    const std::string path = st.data_path + "\\normal_upperair\\monthly\\nml_rkt_m_" + st.station() + ".csv";
    std::string damage;
    bool ok = read_rocket_file(
        path, st.station(), tables, [&w](int n) { w.step(n); }, &damage);
    // Unloaded before the messages below, so the progress window doesn't stand beside them.
    w.unload();
    // The window still opens, every value blank, but the user learns why; a file whose text is damaged shows
    // what its lines gave.
    if (!ok)
        app().msgbox("気象ロケットの月別平年値のファイルを読み込めませんでした。\r\n" +
                     shared::text_file_line(path));
    else if (!damage.empty())
        app().msgbox(shared::normals::damaged_normals_text("気象ロケットの月別平年値のファイル",
                                                           {shared::damaged_file_line(path, damage)}));
}

void RocketWindow::rocket_data_output() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    const auto d = static_cast<std::size_t>(kubun_flag);
    put_statistics(g, kGrid, [&](int s) {
        const auto& tokei = tables.rocket_tokei_table[static_cast<std::size_t>(s)];
        // The period as first and last year, then the number of years. These are numbers that
        // start at zero, so a slot that no line has filled hands over "0-0" and "0".
        return std::pair(std::to_string(tokei[2]) + "-" + std::to_string(tokei[3]), std::to_string(tokei[1]));
    });
    // The loop runs over level indexes, and level_row finds the row. Going by rows instead would
    // show the heights upside down, since the table holds 20 km first.
    for (int month = 1; month <= 13; ++month)
        for (int s = 1; s <= 7; ++s)
            for (int i = 1; i <= level_count; ++i)
                g.text_matrix(
                    level_row(kubun_flag, i), kGrid.column(month, s),
                    rocket_value_text(kubun_flag, s,
                                      tables.rocket_table[d][static_cast<std::size_t>(
                                          month)][static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]));
    // The unsigned conversion makes a negative index fail the size test as well, leaving the
    // station name and position blank.
    auto k = static_cast<std::size_t>(st.chiten_index);
    lbltitle.caption((k < st.chiten_list.size() ? st.chiten_list[k] : "") +
                     (kubun_flag == 1 ? "(指定高度面)" : "(指定気圧面)"));
    lblzahyo.caption(k < st.zahyo_list.size() ? st.zahyo_list[k] : "");
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// The flag has to change before the two calls, which both read it. The divisions differ in row
// count, headings and the first caption, so filling the cells alone would not do.
void RocketWindow::choose_division(int division) {
    mnu_kodo.enabled(division != 1);
    mnu_press.enabled(division != 2);
    kubun_flag = division;
    rocket_grid_make();
    rocket_data_output();
}

void RocketWindow::mnu_clip_Click() {
    copy_month_grid(app(), MSFlexGrid1, kGrid,
                    "気象ロケット観測月･年別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption());
}

// The month choice can still hold the print callback with this window in it, so it hears of the
// closing here.
void RocketWindow::on_unload(bool& cancel) {
    (void)cancel;
    p_.Form8.owner_closed(this);
}

void RocketWindow::mnu_print_Click() {
    // The digit goes with per_sheet in rocket_print, one month a sheet for heights and four for
    // pressures; change them together.
    p_.Form8.open_for(this, months_note(kubun_flag == 1 ? "１" : "４"), [this] { rocket_print(); });
}

void RocketWindow::rocket_print() {
    namespace print = shared::print;
    const ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption(), position = lblzahyo.caption();
    const char* mincho = "ＭＳ 明朝";
    const char* gothic = "ＭＳ ゴシック";
    // Taken once, so the sheet division, the gaps and the field width all follow the same value
    // throughout the job.
    const int division = kubun_flag;
    MonthPrint how;
    how.per_sheet = division == 1 ? 1 : 4;
    how.year_as_text = true;
    how.heading = [&](const print::PrintSurface& ps) {
        ps.text_at(cm(7.7), cm(0.9), mincho, 9, "気象ロケット観測月･年別平年値");
        ps.text_at(cm(1.0), cm(2.0), gothic, 15, title);
        ps.text_at(cm(12.3), cm(2.2), gothic, 8, position);
    };
    how.block = [&](const print::PrintSurface& ps, int m, int place, int) {
        static constexpr int kGaps1[] = {5, 11, 16, 21, 26, 31, 36, 41, 46};
        // Each list ends at the level count of its division, 46 or 15. The arrays differ in
        // length, so both are wrapped as spans below; as plain arrays they would decay to pointers
        // in the conditional and lose their sizes.
        static constexpr int kGaps2[] = {5, 10, 15};
        const MonthBlock b{.second_rule = 2.27,
                           .gaps =
                               division == 1 ? std::span<const int>(kGaps1) : std::span<const int>(kGaps2),
                           .row_pitch = 0.26,
                           .month_y = 1.18,
                           .head_x = 0.9,
                           .head_field = division == 1 ? 7 : 6,
                           .first_x = 3.0,
                           .pitch = 2.3,
                           .caption_size = 7,
                           .period_field = 11};
        // With four blocks a sheet the tops are at 1.5, 7.9, 14.3 and 20.7 cm. The height division
        // has one block a sheet, so place stays 0 and its 46 rows, about 12 cm at a pitch of 0.26,
        // can run past the 6.4 cm step.
        print_month_block(ps, g, p_.st, kGrid, m, 1.5 + 6.4 * place, b);
    };
    // Stays off during the job; the callback turns it on again and closes the month choice,
    // whether or not the user agreed to print.
    MSFlexGrid1.redraw(false);
    print_months(p_, how, [this] {
        MSFlexGrid1.redraw(true);
        p_.Form8.unload();
    });
}

} // namespace aloftnorms
