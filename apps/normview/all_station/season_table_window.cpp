/*
 * Shows one grid row per listed station, holding either the first and last dates of three
 * phenomena or up to six mountains, and prints a chosen range of those rows. on_load picks the
 * variant from the element code in the shared state, builds the grid and then reads; hyo_type
 * keeps the choice for the copy and the print. Each station's CSV goes through keep_season_lines
 * into kisetsu_data and from there into the grid, where the prints take their texts. The print
 * menu freezes the row range and hands Form20 a callback that runs later, so sel_row_start,
 * sel_row_end and the state's chitenshu must hold until then.
 */
#include "apps/normview/all_station/season_table_window.h"

#include "apps/normview/program.h"
#include "apps/normview/station_table.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
// Heads the clipboard copy as well as both prints.
constexpr const char* kSeasonTitle = "地上気象観測季節現象平年値";
constexpr const char* kKatakanaQuestion =
    "印刷の都合により、山岳のカタカナ名は削除して印刷します。印刷を続けますか？";

// True for the narrow columns that part the groups and hold no data: 4 and 8 in the 12-column
// table, 4, 8, 12, 16 and 20 in the 24-column mountain table. Column 0 has to be excluded by hand,
// since 0 % 4 is 0 as well. The rule must agree with the layouts built by grid_make and
// grid_make_yama.
bool separator(int hyo_type, int c) {
    return hyo_type == 0 ? c == 4 || c == 8 : c > 0 && c % 4 == 0;
}
} // namespace

std::string season_period(const nr::NormalsRecord& r) {
    return r.first_year_text + "-" + r.last_year_text + "(" + r.years_text + ")";
}

// Each part loses one kind of blank: full-width ones in the name, ASCII ones in the katakana. The
// "(" put between them is the mark at which mountain_print_name later cuts.
std::string mountain_text(const nr::NormalsRecord& r) {
    return text::replace_all(r.columns(41, 10), "　", "") + "(" + text::replace_all(r.columns(52, 20), " ", "") +
           ")";
}

// "富士山(フジサン)" gives "富士山". When no "(" falls within the first ten characters, those characters
// come back as they are, so a longer name is shortened and a blank cell stays " ".
std::string mountain_print_name(const std::string& cell) {
    std::string head = text::left(cell, 10);
    std::size_t cut = head.find('(');
    return cut == std::string::npos ? head : head.substr(0, cut);
}

bool read_season_file(const std::string& path, bool mountains, KeyedStore<SeasonCells>& store,
                      MissingStations& missing) {
    auto file = nr::read_normals_lines(path);
    if (!file)
        return false;
    // Damage is not a failed read: the file is noted for the warning at the end, its lines are
    // still used, and the result stays true, so read_all does not list the station as unread too.
    if (!file->damage.empty())
        missing.add_damaged(shared::damaged_file_line(path, file->damage));
    keep_season_lines(file->lines, mountains, store);
    return true;
}

// Expects the cells to hold " " beforehand, as read_all arranges, because the choice of period
// below tests for that text. Lines that do not fit are passed over without a report.
void keep_season_lines(const std::vector<std::string>& lines, bool mountains, KeyedStore<SeasonCells>& store) {
    int count = 0;
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, 1);
        int key = record_key(r);
        // A key of 0 stands for no usable station; read_all shows blanks for such an entry.
        if (r.kind != "16" || key == 0)
            continue;
        const nr::NormalsCell& cell = r.cells[0];
        if (mountains) {
            // Six mountains fit a row: further ones are left out.
            if (r.element != 7900 || cell.flag != nr::NormalsFlag::present || count >= 6)
                continue;
            // The count rises only for a mountain that is kept, so groups fill from 1 without
            // gaps, in the order of the lines. It runs over the whole call and not per key, which
            // suits a call that gets one station's file.
            auto& m = store[key][static_cast<std::size_t>(++count)];
            m[1] = mountain_text(r);
            m[2] = season_date(cell.value);
            m[3] = season_period(r);
            continue;
        }
        if (r.element < 7300 || r.element > 7800 || r.element % 100 != 0)
            continue;
        // Two elements share a group: 7300 and 7400 give 1, 7500 and 7600 give 2, 7700 and 7800
        // give 3. The odd hundreds carry the first date and the even ones the last, so 7500 is the
        // first date of group 2.
        auto& g = store[key][static_cast<std::size_t>((r.element - 7300) / 200 + 1)];
        bool first = (r.element / 100) % 2 == 1;
        std::string mark;
        switch (cell.flag) {
        case nr::NormalsFlag::present:
            if (first) {
                g[1] = season_date(cell.value);
                g[3] = season_period(r);
            } else {
                g[2] = season_date(cell.value);
                // The period of the first date has priority; that of the last date is used only
                // while the cell is blank or "-".
                if (g[3] == " " || g[3] == "-")
                    g[3] = season_period(r);
            }
            continue;
        case nr::NormalsFlag::missing:
            mark = " ";
            break;
        case nr::NormalsFlag::not_applicable:
            mark = "-";
            break;
        // Any other flag leaves the cells as they were.
        case nr::NormalsFlag::other:
            continue;
        }
        // Without a first date the period is marked too, and a last date read afterwards can still
        // fill it in. This depends on the first date's line preceding the last date's: in the
        // reverse order the mark would replace a period already set.
        if (first)
            g[1] = g[3] = mark;
        else
            g[2] = mark;
    }
}

SeasonTableWindow::SeasonTableWindow(ui::App& app, Normview& p) : Form(app, "Form5"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { unload(); };
}

void SeasonTableWindow::design() {
    caption("季節現象平年値").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(360, 120, 9855, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    Label3.move(6000, 720, 8415, 255).fore_color(ui::rgb(0, 0, 255)).back_style(0);
    Label3.font("ＭＳ Ｐゴシック", 9.75);
    Label3.caption("【印刷する場合、印刷する行をドラッグして反転（青色表示）させたのち、「印刷」をクリックしてく"
                   "ださい】");
    MSFlexGrid1.move(240, 960, 11295, 6615);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードにコピー(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("メニューに戻る");
}

// The grid has to be built before the read, which writes into its rows and columns. An element
// code other than 7300 and 7900 builds and reads nothing and leaves hyo_type unchanged.
void SeasonTableWindow::on_load() {
    cover_screen(*this);
    app().mouse_pointer(ui::pointer::Hourglass);
    sel_row_start = sel_row_end = 0;
    const State& st = p_.st;
    if (st.yoso_code == 7300) {
        hyo_type = 0;
        grid_make();
        season_data_read();
    } else if (st.yoso_code == 7900) {
        hyo_type = 1;
        grid_make_yama();
        yama_data_read();
    }
    lbltitle.font_size(24);
    lbltitle.caption(st.yoso_name);
    MSFlexGrid1.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// The confirmation holds a callback bound to this window, so it must not outlive it.
void SeasonTableWindow::on_unload(bool&) {
    p_.Form20.opener_unloading(*this);
}

// Makes one row per station below the fixed heading rows and keeps column 0 fixed for the station
// names. The returned scale holds the factors from which both layouts work out their widths and
// heights.
GridScale SeasonTableWindow::size_grid(int fixed_rows, int cols) {
    const State& st = p_.st;
    GridScale s = begin_grid(*this, MSFlexGrid1, &st.grid_font, st.grid_color, st.chiten_count + fixed_rows, cols,
                             1800, 19, 29, 11, 19);
    MSFlexGrid1.fixed_rows(fixed_rows).fixed_cols(1);
    return s;
}

// Lays out three groups of three data columns, 1-3, 5-7 and 9-11, with narrow separators at 4 and
// 8. There are two heading rows, so station i stands in row i + 1; read_all uses the same offset.
void SeasonTableWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    GridScale s = size_grid(2, 12);
    for (int c = 0; c < 12; ++c) {
        double w = c == 0 ? s.f * s.u + 1100
                   : c == 3 || c == 7 || c == 11 ? s.f * s.u + 800
                   : c == 4 || c == 8            ? s.f * s.u / 12
                                                 : s.f * s.u + 300;
        g.col_width(c, round_twips(w));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round_twips(s.f * s.h));
    // Alignment applies to the current cell, so the cell is selected first. This moves the grid's
    // current cell.
    auto heading = [&](int r, int c, const char* t) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(ui::grid_align::CenterCenter);
    };
    heading(1, 0, "地点番号・名");
    // The phenomenon stands over the middle column of its group.
    heading(0, 2, "雪");
    heading(0, 6, "霜");
    heading(0, 10, "結氷");
    for (int c : {1, 5, 9})
        heading(1, c, "初日");
    for (int c : {2, 6, 10})
        heading(1, c, "終日");
    for (int c : {3, 7, 11})
        heading(1, c, "統計期間(年数)");
    for (int i = 1; i <= p_.st.chiten_count; ++i) {
        g.text_matrix(i + 1, 0, p_.st.chiten_list[static_cast<std::size_t>(i)]);
        g.row(i + 1).col(0).cell_alignment(ui::grid_align::LeftCenter);
    }
    // The hint is 8415 twips wide, so this keeps it 185 twips from the right edge whatever width
    // the window has taken.
    Label3.left(width() - 8600);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Lays out six groups of four columns, name, date, period and separator, after the station column.
// The last group needs no separator, hence 24 columns and not 25. With a single heading row,
// station i stands in row i.
void SeasonTableWindow::grid_make_yama() {
    ui::Grid& g = MSFlexGrid1;
    GridScale s = size_grid(1, 24);
    for (int c = 0; c < 24; ++c) {
        double w = c == 0           ? s.f * s.u + 1100
                   : c % 4 == 1     ? s.f * s.u + 1600
                   : c % 4 == 2     ? s.f * s.u + 200
                   : c % 4 == 3     ? s.f * s.u + 800
                                    : s.f * s.u / 12;
        g.col_width(c, round_twips(w));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round_twips(s.f * s.h));
    auto heading = [&](int c, const std::string& t) {
        g.text_matrix(0, c, t);
        g.row(0).col(c).cell_alignment(ui::grid_align::CenterCenter);
    };
    heading(0, "地点番号・名");
    const char* const digits[7] = {"", "１", "２", "３", "４", "５", "６"};
    // Group m starts at column 4m - 3: mountain 1 takes columns 1-3 and mountain 6 takes 21-23.
    for (int m = 1; m <= 6; ++m) {
        heading(4 * m - 3, std::string("山岳名(") + digits[m] + ")");
        heading(4 * m - 2, "月日");
        heading(4 * m - 1, "統計期間(年数)");
    }
    for (int i = 1; i <= p_.st.chiten_count; ++i) {
        g.text_matrix(i, 0, p_.st.chiten_list[static_cast<std::size_t>(i)]);
        g.row(i).col(0).cell_alignment(ui::grid_align::LeftCenter);
    }
    Label3.left(width() - 8600);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

// Works in two passes: all files into the store, then the store into the grid. The warning about
// unread or damaged files waits until the table is complete and the progress window is gone.
void SeasonTableWindow::read_all(bool mountains, int bar_max, const char* message) {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin(message, bar_max, shared::ProgressWindow::Work::reading);
    SeasonCells blank;
    for (auto& g : blank)
        for (auto& c : g)
            c = " ";
    // Clears what an earlier load left and seeds the " " that keep_season_lines tests for. A
    // station without a file therefore shows blank cells.
    kisetsu_data.fill(blank);
    MissingStations missing;
    for (int i = 1; i <= st.chiten_count; ++i) {
        const std::string& entry = st.chiten_list[static_cast<std::size_t>(i)];
        st.chiten_title = entry;
        // The first five characters of the list entry name the file: an entry starting with 47401
        // leads to nml_sfc_sph_47401.csv.
        std::string path = st.data_path + "\\normal_surface\\seasonal_phenomena\\nml_sfc_sph_" +
                           text::left(entry, 5) + ".csv";
        progress.step(i);
        if (!read_season_file(path, mountains, kisetsu_data, missing))
            missing.add(entry);
    }
    progress.begin("データを表形式に編集中", 162, shared::ProgressWindow::Work::reading);
    progress.step(0);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int i = 1; i <= st.chiten_count; ++i) {
        progress.step(i);
        int key = entry_key(st.chiten_list[static_cast<std::size_t>(i)]);
        // An entry without a key gets the blank cells instead of reaching into the store with 0.
        const SeasonCells& cells = key ? kisetsu_data[key] : blank;
        int row = mountains ? i : i + 1;
        int groups = mountains ? 6 : 3;
        for (int k = 1; k <= groups; ++k)
            for (int item = 1; item <= 3; ++item) {
                // Skips the separators: group 2, item 1 goes to column 5 and group 3, item 3 to
                // column 11.
                int c = 4 * (k - 1) + item;
                g.text_matrix(row, c, cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(item)]);
                g.row(row).col(c).cell_alignment(mountains ? ui::grid_align::LeftCenter
                                                           : ui::grid_align::RightCenter);
            }
    }
    g.redraw(true);
    progress.unload();
    app().mouse_pointer(ui::pointer::Default);
    missing.warn(app());
}

void SeasonTableWindow::season_data_read() {
    read_all(false, 185, "季節現象平年値を読み込み中");
}

void SeasonTableWindow::yama_data_read() {
    read_all(true, 162, "初冠雪平年値を読み込み中");
}

void SeasonTableWindow::mnu_clip_Click() {
    // The column test tells the copy which columns are mere separators.
    copy_all_rows(app(), MSFlexGrid1, std::string(kSeasonTitle) + "	" + lbltitle.caption(), [this](int c) { return separator(hyo_type, c); });
}

void SeasonTableWindow::mnu_print_Click() {
    State& st = p_.st;
    // The question comes first, so that a No leaves the print state and any open confirmation as they are.
    if (hyo_type == 1 && !shared::print::ask_to_print(app(), kKatakanaQuestion, ui::mb::Question)) {
        app().mouse_pointer(ui::pointer::Default);
        return;
    }
    st.chitenshu = 0;
    st.print_type = hyo_type == 0 ? 4 : 5;
    RowRange range = selected_rows(MSFlexGrid1);
    // The range is stored here because the print runs later from Form20, when the highlight may
    // have changed, and because reading cells for the print moves the grid's current cell.
    sel_row_start = range.start;
    sel_row_end = range.end;
    st.chitenshu = range.count();
    if (hyo_type == 0)
        p_.Form20.open_for(*this, [this] { all_season_print(); }, range.first, range.last);
    else
        p_.Form20.open_for(*this, [this] { all_yama_print(); }, range.first, range.last);
}

// Runs as Form20's callback. The number of sheets comes from the chitenshu set by the print menu,
// the rows from the stored range, so the two must still belong together.
void SeasonTableWindow::all_season_print() {
    ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption();
    const int sheets = sheet_count(p_.st.chitenshu);
    all_station_print(app(), p_.form9, g, sheets, sel_row_end - sel_row_start + 1, [&](const PrintSurface& out) {
        // Positions are in centimetres from the origin X0, Y0; 567 twips make one centimetre. A
        // text at x = 0 starts at 1.3 * 567, about 737 twips.
        constexpr double k = 567, X0 = 1.3, Y0 = 1.9;
        const double c[10] = {0, 2.2, 3.7, 5.2, 7.2, 8.7, 10.2, 12.2, 13.7, 15.2};
        // Grid columns behind the nine printed ones, without separators 4 and 8. Index 0 is a
        // filler so that j runs from 1 in both arrays.
        const int cols[10] = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11};
        auto at = [&](double x, double y, const char* face, double pt, const std::string& s) {
            out.text_at((X0 + x) * k, (Y0 + y) * k, face, pt, s);
        };
        auto rule = [&](double x1, double y1, double x2, double y2) {
            out.rule((X0 + x1) * k, (Y0 + y1) * k, (X0 + x2) * k, (Y0 + y2) * k, 2);
        };
        auto frame = [&](int sheet, int due) {
            at(11, -1, kMincho, 9, kSeasonTitle);
            at(0, -0.1, kGothic, 15, title);
            at(24.5, 0.1, kGothic, 9, " (その" + std::to_string(sheet) + ")");
            rule(0, 0.5, 26, 0.5);
            rule(2.1, 1.0, 26, 1.0);
            rule(0, 1.4, 26, 1.4);
            // The rules reach down as far as the sheet's rows, which are 0.39 cm apart: with due =
            // 20 they end at 1.0 + 0.39 * 21 = 9.19 cm.
            for (double x : {2.1, 7.1, 12.1})
                rule(x, 0.5, x, 1.0 + 0.39 * (due + 1));
            at(0, 0.85, kGothic, 7, " 地点番号･名");
            for (int j = 1; j <= 9; ++j) {
                int gc = cols[j];
                // The one-character headings over columns 2 and 6 start 0.25 cm further in than
                // the two-character one over column 10.
                double dx = gc == 2 || gc == 6 ? 0.75 : 0.5;
                at(c[j] + dx, 0.6, kGothic, 10, g.row(0).col(gc).text());
                at(c[j] + 0.1, 1.1, kGothic, 7, g.row(1).col(gc).text());
            }
        };
        station_rows(out, p_.form9, sel_row_start, sel_row_end, frame, [&](int line, int r) {
            double y = 1.1 + 0.39 * line;
            at(0.1, y, kGothic, 7, g.row(r).col(0).text());
            for (int j = 1; j <= 9; ++j)
                at(c[j] + 0.1, y, kMincho, 7, g.row(r).col(cols[j]).text());
        });
    });
}

// Follows the same course as all_season_print, with eighteen data columns in smaller type and a
// single heading line.
void SeasonTableWindow::all_yama_print() {
    ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption();
    const int sheets = sheet_count(p_.st.chitenshu);
    all_station_print(app(), p_.form9, g, sheets, sel_row_end - sel_row_start + 1, [&](const PrintSurface& out) {
        constexpr double k = 567, X0 = 1.2, Y0 = 1.9;
        float c[20] = {0, 1.9f}; // c(19) follows from the rule and stays unused
        // Each group is 1.3 + 1.05 + 1.75 = 4.1 cm wide, so the names start at 1.9, 6.0, 10.1 and
        // so on up to 22.4.
        for (int grp = 1; grp <= 6; ++grp) {
            int s = 3 * grp - 1;
            c[s] = c[s - 1] + 1.3f;
            c[s + 1] = c[s] + 1.05f;
            c[s + 2] = c[s + 1] + 1.75f;
        }
        // Maps a printed column to its grid column past the separators: 3 stays 3, 4 becomes 5 and
        // 18 becomes 23.
        auto grid_col = [](int j) { return (j - 1) / 3 * 4 + (j - 1) % 3 + 1; };
        auto at = [&](double x, double y, const char* face, double pt, const std::string& s) {
            out.text_at((X0 + x) * k, (Y0 + y) * k, face, pt, s);
        };
        auto rule = [&](double x1, double y1, double x2, double y2) {
            out.rule((X0 + x1) * k, (Y0 + y1) * k, (X0 + x2) * k, (Y0 + y2) * k, 2);
        };
        auto frame = [&](int sheet, int due) {
            at(11, -0.8, kMincho, 9, kSeasonTitle);
            at(0, -0.1, kGothic, 15, title);
            at(25, 0.1, kGothic, 9, " (その" + std::to_string(sheet) + ")");
            rule(0, 0.5, 26.5, 0.5);
            rule(-0.1, 1.0, 26.5, 1.0);
            // Each rule stands 0.1 cm left of a group's first column, so these values must move
            // along with c.
            for (double x : {1.8, 5.9, 10.0, 14.1, 18.2, 22.3})
                rule(x, 0.5, x, 0.6 + 0.39 * (due + 1));
            at(0, 0.65, kGothic, 6.5, " 地点番号･名");
            for (int j = 1; j <= 18; ++j)
                at(c[j], 0.65, kGothic, 6.5, g.row(0).col(grid_col(j)).text());
        };
        station_rows(out, p_.form9, sel_row_start, sel_row_end, frame, [&](int line, int r) {
            double y = 0.7 + 0.39 * line;
            at(0.1, y, kGothic, 6.5, g.row(r).col(0).text());
            for (int j = 1; j <= 18; ++j) {
                std::string t = g.row(r).col(grid_col(j)).text();
                // Columns 1, 4, 7 up to 16 hold the mountain names. They have only 1.3 cm in
                // print, so the katakana is cut off there; the grid keeps it.
                at(c[j], y, kMincho, 6.5, j % 3 == 1 ? mountain_print_name(t) : t);
            }
        });
    });
}

} // namespace normview
