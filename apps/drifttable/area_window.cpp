/*
 * Reads one item's normals for every station of the chosen area, shows them in a grid, and copies
 * or prints that grid. On load, data_read fills the rows and grid_make builds the columns and sets
 * last_col; data_output needs both before it can fill the cells. Station i, counted from 1, is row
 * i in fuken_heinen_data and in the grid alike. Copy and print take their text from the grid
 * cells, so a change to the columns must be carried through the drawing, the copy filter and the
 * print layout.
 */
#include "apps/drifttable/area_window.h"

#include "apps/drifttable/program.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace drifttable {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";

// Rounds to the nearest whole number; in the default rounding mode a tie goes to the even one, so
// 2.5 gives 2.
int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

std::string area_title_line(const State& st) {
    return st.yoso_name + " [" + st.area_title + " " + std::to_string(st.fuken_chiten_count) + "地点]";
}

bool ask_area_print(ui::App& app, int stations) {
    if (shared::print::ask_to_print(app, "「Ａ４横」用紙  " + std::to_string(area_sheets(stations)) +
                                             " 枚  印刷されます。印刷を続けますか？",
                                    ui::mb::Question))
        return true;
    // data_print sets the hourglass before it asks and returns at once on a refusal, so the
    // pointer has to be put back here.
    app.mouse_pointer(ui::pointer::Default);
    return false;
}

// Both passes fill the same row of a station: first the monthly files of all the stations, then
// their 3-month files. A file not read in one pass leaves the columns of the other pass in place.
AreaRead read_area(const std::string& data_path, const std::string& area, const std::vector<std::string>& entries,
                   int code, const std::function<void(int, int)>& progress) {
    AreaRead out;
    AreaRow blank;
    blank.fill(nr::kMissing);
    // One row more than the entries: row 0 stays blank and entry j, counted from 0, goes to row j
    // + 1, so 40 stations give 41 rows.
    out.rows.assign(entries.size() + 1, blank);
    for (int pass = 0; pass < 2; ++pass) {
        const bool three_month = pass == 1;
        for (std::size_t j = 0; j < entries.size(); ++j) {
            // The callback may be left out, and calling an empty std::function throws. It gets the
            // station counted from 1.
            if (progress)
                progress(pass, static_cast<int>(j) + 1);
            const std::string station = text::left(entries[j], 5);
            const std::string path = three_month ? three_month_file(data_path, area, station)
                                                 : monthly_file(data_path, area, station);
            auto file = nr::read_normals_lines(path);
            if (!file) {
                // A station can be listed twice, once for each pass, with the path that failed.
                out.unread.push_back({entries[j], path});
                continue;
            }
            // Damage is noted but does not stop the station: the lines that were read still go
            // into its row below.
            if (!file->damage.empty())
                out.damaged.push_back(shared::damaged_file_line(path, file->damage));
            keep_area_lines(file->lines, station, code, three_month, out.rows[j + 1]);
        }
    }
    return out;
}

void area_sheet_lines(shared::ProgressWindow& progress, const PrintSurface& out, int n,
                      const std::function<void(int, int, int)>& frame, const std::function<void(int, int)>& line) {
    const int sheets = area_sheets(n);
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        // With 50 stations the first sheet takes 1 to 35 and the second 36 to 50, and the frame is
        // told 15. The second sheet takes all that is left after the first.
        const int first = sheet == 1 ? 1 : kStationsPerSheet + 1;
        const int last = sheet == 1 ? std::min(n, kStationsPerSheet) : n;
        frame(sheet, sheets, last - first + 1);
        // k starts again on each sheet and sets the height on the paper, while s runs on through
        // the area and picks the grid row.
        int k = 0;
        for (int s = first; s <= last; ++s) {
            progress.step(s);
            line(++k, s);
        }
        if (sheet == 1)
            out->new_page();
    }
}

AreaWindow::AreaWindow(ui::App& app, Drifttable& p) : Form(app, "Form14"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void AreaWindow::design() {
    caption("月別・３か別・年別値（要素別表示）").back_color(ui::rgb(192, 192, 192)).move(0, 0, 11595, 7950);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    MSFlexGrid1.move(240, 960, 11115, 6495);
    MSFlexGrid1.fixed_rows(1).fixed_cols(1);
    lbltitle.move(240, 120, 10095, 495).caption("要素").fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lbltitle.font(kPGothic, 24);
    lblmsg.move(360, 720, 2775, 255).caption("３か月別値があります").fore_color(ui::rgb(255, 0, 0)).back_style(0);
    lblmsg.font(kPGothic, 12, true);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_printgo.caption("印刷");
    mnu_print.caption("１枚の用紙に最大３５地点分を印刷します").under(mnu_printgo);
    mnu_close.caption("メニューに戻る");
    mnu_yoso.caption("要素変更").visible(false);
}

void AreaWindow::on_load() {
    // grid_make sizes the grid from the window, so the window must have its full size first.
    cover_screen(*this);
    const State& st = p_.st;
    lbltitle.caption(area_title_line(st));
    data_read();
    grid_make();
    data_output();
}

void AreaWindow::data_read() {
    State& st = p_.st;
    // Emptied before the count is tested: with no stations the rows stay empty, and data_output
    // takes that as its sign to write nothing.
    fuken_heinen_data.clear();
    if (st.fuken_chiten_count == 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    const int n = st.fuken_chiten_count;
    p_.form9.begin("月別平年値を読み込み中", n, shared::ProgressWindow::Work::reading);
    AreaRead r = read_area(st.data_path, st.fuken_code, st.fuken_chiten_list, st.yoso_code, [&](int pass, int j) {
        // The first station of the second pass starts the bar again with the other caption, since
        // j counts from 1 in each pass.
        if (pass == 1 && j == 1) {
            p_.form9.begin("３か月別平年値を読み込み中", n, shared::ProgressWindow::Work::reading);
        }
        // Overwrites the station title in the shared State; after the read it holds the last entry
        // of the list.
        st.chiten_title = st.fuken_chiten_list[static_cast<std::size_t>(j - 1)];
        p_.form9.step(std::min(j, n));
    });
    fuken_heinen_data = std::move(r.rows);
    // The bar and the hourglass are taken down before the message boxes come up.
    p_.form9.unload();
    app().mouse_pointer(ui::pointer::Default);
    // One box a file not read, in the order the passes looked for them, naming the file: a
    // station's row is blank only where that file's columns are, and an item without 3-month values shows
    // the whole row of a station whose 3-month file alone is missing.
    // A file that is there but cannot be read is told so, with its reason, as the station window tells it.
    for (const auto& u : r.unread)
        app().msgbox(shared::open_failure_text(u.entry + "のファイルがありません", u.entry + "のファイル", u.path, true),
                     ui::mb::OK);
    // Damaged files are told together in one box, unlike the unread ones above.
    if (!r.damaged.empty())
        app().msgbox(nr::damaged_normals_text("平年値のファイル", r.damaged), ui::mb::Exclamation);
}

void AreaWindow::grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    grid_start(app(), g, st.grid_font);
    const bool three = has_three_month(st.yoso_code);
    // Columns 0 to 15 are the same for each item: label, months 1 to 12, a narrow gap, the year at
    // 14 and another gap. With 3-month values the periods take 16 to 27, then come the statistics
    // period at 28 and the years at 29. Without them these last two stand at 16 and 17, so code
    // further on finds them by last_col.
    last_col = three ? 29 : 17;
    lblmsg.caption(three ? "３か月別値があります" : "３か月別値はありません");
    g.rows(st.fuken_chiten_count + 1).cols(last_col + 1);
    grid_fill_window(*this, g, st.grid_color, 1850);
    // The basic width u and the row height rh are shares of the grid. A window 15000 wide has a
    // grid of 14400 and u is 14400 / 19, about 758, which makes column 0 1958 wide and a month
    // column 778.
    const bool wide = width() > 14000;
    const double k = wide ? 1 : 0.75;
    const double u = k * g.width() / (wide ? 19.0 : 11.0);
    const double rh = k * g.height() / (wide ? 29.0 : 19.0);
    g.font_size(wide ? 10.5 : 10);
    g.col_width(0, twips(u + 1200));
    for (int c = 1; c <= last_col; ++c) {
        double w = u + 200;
        // The gaps are tested first, because 13 and 15 must not fall to a wider case. The 3-month
        // columns and the last column keep u + 200.
        if (c == 13 || c == 15)
            w = u / 10;
        else if (c <= 12 || c == 14)
            w = u + 20;
        else if (c == last_col - 1)
            w = u + 350;
        g.col_width(c, twips(w));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, twips(rh));
    // The labels are counted apart from the columns because the gaps take none: column 14 gets
    // label 13 and column 16 label 14. The full table uses labels 1 to 25.
    int label = 1;
    for (int c = 1; c <= last_col - 2; ++c) {
        const std::string t = c == 13 || c == 15 ? "" : st.month_label[static_cast<std::size_t>(label++)];
        g.row(0).col(c).text(t).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.row(0).col(0).text("地点番号・名").cell_alignment(ui::grid_align::CenterCenter);
    g.row(0).col(last_col - 1).text("統計期間").cell_alignment(ui::grid_align::CenterCenter);
    g.row(0).col(last_col).text("資料年数").cell_alignment(ui::grid_align::CenterCenter);
    for (int i = 1; i <= st.fuken_chiten_count; ++i) {
        g.row(i)
            .col(0)
            .text(area_row_label(st.fuken_chiten_list[static_cast<std::size_t>(i - 1)]))
            .cell_alignment(ui::grid_align::LeftCenter);
    }
    // Ends the redraw stop and the hourglass that grid_start began.
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void AreaWindow::data_output() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    if (fuken_heinen_data.empty())
        return;
    for (int i = 1; i <= st.fuken_chiten_count; ++i) {
        const AreaRow& row = fuken_heinen_data[static_cast<std::size_t>(i)];
        for (int c = 1; c <= last_col - 2; ++c) {
            g.col_alignment(c, ui::grid_align::RightCenter);
            // Finds the place of the value in the row, which has no gaps: column 12 reads 12,
            // column 14 reads 13, column 16 reads 14 and column 27 reads 25. A gap column keeps 0
            // and is passed over.
            int p = 0;
            if (c <= 12)
                p = c;
            else if (c == 14)
                p = 13;
            else if (c >= 16)
                p = c - 2;
            if (p == 0)
                continue;
            g.row(i).col(c).text(area_value_text(st.yoso_code, row[static_cast<std::size_t>(p)]));
        }
        // Elements 26 to 28 together make the period text, and 26 alone also gives the years in
        // the last column.
        g.row(i).col(last_col - 1).text(period_text(row[26], row[27], row[28]));
        g.cell_alignment(ui::grid_align::CenterCenter);
        g.row(i).col(last_col).text(area_years_text(row[26]));
        g.cell_alignment(ui::grid_align::CenterCenter);
    }
    app().mouse_pointer(ui::pointer::Default);
}

void AreaWindow::mnu_clip_Click() {
    shared::GridCopyOptions o;
    o.separator = "\t";
    // A row goes to the clipboard only if its column 1 holds text; the two gap columns are left
    // out.
    o.keep_row = [](const ui::Grid& g, int r) { return !g.text_matrix(r, 1).empty(); };
    o.keep_col = [](const ui::Grid&, int c) { return c != 13 && c != 15; };
    shared::grid_copy(app(), MSFlexGrid1, "地域気象委託積雪観測月･年･３か月平年値\t" + lbltitle.caption(), o);
}

void AreaWindow::mnu_close_Click() {
    // False keeps the kind of normals chosen in the menu, while the element and the item are
    // cleared in area mode.
    p_.Form2.table_closed(false);
    unload();
}

void AreaWindow::data_print() {
    // The layout below is in centimetres from the corner x0, y0; at and rule multiply by cm, the
    // twips in one centimetre.
    constexpr double cm = 567, x0 = 0.8, y0 = 1.9;
    const int n = p_.st.fuken_chiten_count;
    ui::Grid& g = MSFlexGrid1;
    PrintSurface out = PrintSurface::printer(app());
    app().mouse_pointer(ui::pointer::Hourglass);
    out.landscape_a4();
    if (!ask_area_print(app(), n))
        return;
    // The bar is as long as the grid has rows, heading included, and is stepped by station number.
    p_.form9.begin("印刷出力しています", g.rows(), shared::ProgressWindow::Work::printing);
    g.redraw(false);
    // Left edges measured from x0: 0 the station, 1 the period, 2 the years, 3 to 14 the months,
    // 15 the year and 16 to 27 the 3-month periods. X[28], about 26.8, is the right end of the
    // rules. Period and years thus print left of the months, though the grid has them last.
    float X[29];
    X[0] = 0, X[1] = 2.7f, X[2] = 4.2f, X[3] = 4.65f;
    for (int k = 4; k <= 14; ++k)
        X[k] = X[3] + 0.84f * static_cast<float>(k - 3);
    X[15] = X[14] + 0.84f + 0.2f;
    for (int k = 16; k <= 28; ++k)
        X[k] = X[15] + 0.9f * static_cast<float>(k - 15) + 0.2f;
    auto at = [&](double x, double y, const char* face, double size, const std::string& t) {
        out.text_at(x * cm, y * cm, face, size, t);
    };
    auto rule = [&](double xa, double ya, double xb, double yb) { out.rule(xa * cm, ya * cm, xb * cm, yb * cm, 2); };
    // The grid column that each value column prints at: months, the year, the 3-month periods.
    auto position = [&](int c) { return c <= 12 ? c + 2 : c == 14 ? 15 : c; };
    area_sheet_lines(
        p_.form9, out, n,
        [&](int sheet, int count, int s) {
            at(x0 + 10.4, y0 - 1.1, kMincho, 9, "地域気象委託積雪観測月･年･３か月別平年値");
            at(x0, y0 - 0.1, kGothic, 15, lbltitle.caption());
            if (count == 2)
                at(x0 + 25.5, y0 + 0.1, kGothic, 9, " (その" + std::to_string(sheet) + ")");
            rule(x0, y0 + 0.5, x0 + X[28], y0 + 0.5);
            rule(x0 + X[3] - 0.1, y0 + 1.0, x0 + X[28], y0 + 1.0);
            rule(x0, y0 + 1.4, x0 + X[28], y0 + 1.4);
            // The upright rules grow with the stations on the sheet: for 35 they end at y0 + 17.2,
            // just below the last line of text at y0 + 16.85.
            for (int k : {1, 2, 3, 15, 16})
                rule(x0 + X[k] - 0.1, y0 + 0.5, x0 + X[k] - 0.1, y0 + 1.0 + (s + 1) * 0.45);
            at(x0 + X[8] + 0.2, y0 + 0.6, kGothic, 8.5, "月 別 値");
            at(x0 + X[15], y0 + 0.6, kGothic, 8.5, "年別値");
            at(x0 + X[21] - 0.2, y0 + 0.6, kGothic, 8.5, "３ か 月 別 値");
            // The years column is only 0.45 cm wide, so its heading is stacked one character above
            // the other here and the loop below leaves last_col out.
            const char* const shiryo[4] = {"資", "料", "年", "数"};
            for (int i = 0; i < 4; ++i)
                at(x0 + X[2], y0 + 0.55 + 0.2 * i, kGothic, 6, shiryo[i]);
            for (int c = 0; c <= last_col; ++c) {
                if (c == 0)
                    at(x0 + 0.05, y0 + 0.85, kGothic, 7, g.text_matrix(0, c));
                else if (c == last_col - 1)
                    at(x0 + X[1] + 0.15, y0 + 0.85, kGothic, 7, g.text_matrix(0, c));
                else if (c != 13 && c != 15 && c != last_col)
                    at(x0 + X[position(c)], y0 + 1.1, kGothic, 6.8, g.text_matrix(0, c));
            }
        },
        [&](int k, int r) {
            // Lines are 0.45 cm apart; the first of a sheet stands at y0 + 1.55, under the heading
            // rule at y0 + 1.4.
            const double y = y0 + 1.1 + k * 0.45;
            for (int c = 0; c <= last_col; ++c) {
                const std::string t = g.text_matrix(r, c);
                if (c == 0)
                    at(x0 + 0.05, y, kGothic, 7.3, t);
                else if (c == last_col - 1)
                    at(x0 + X[1] + 0.05, y, kGothic, 7.3, shared::print::right_in_field(t, 9));
                else if (c == last_col)
                    at(x0 + X[2], y, kGothic, 7.3, shared::print::right_in_field(text::left(t, 2), 2));
                else if (c != 13 && c != 15)
                    at(x0 + X[position(c)], y, kMincho, 7.3, shared::print::right_in_field(t, 6));
            }
        });
    app().mouse_pointer(ui::pointer::Default);
    g.redraw(true);
    // The result is kept until the bar is closed, and then passed to the closing report.
    const bool sent = out.finish();
    p_.form9.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

} // namespace drifttable
