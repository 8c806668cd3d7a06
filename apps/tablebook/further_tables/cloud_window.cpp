/*
 * Shows table 40 for up to six chosen stations, one at a time in a grid, and prints them all on
 * one page. open_table40 reads the report, converts its lines to text cells and hands the finished
 * Table40 to the window, which afterwards only copies cells from t_. They are indexed by station,
 * row and column; hyoji_chiten selects the station on the screen, while printing runs through them
 * all. Since on_load already reads t_, the table has to be handed over through open.
 */
#include "apps/tablebook/further_tables/cloud_window.h"

#include "apps/tablebook/further_tables/entry.h"
#include "apps/tablebook/further_tables/station_table.h"
#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/print_forms.h"
#include "apps/tablebook/program.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

CloudWindow::CloudWindow(ui::App& app, Tablebook& p) : StationTableForm(app, "Form40"), p_(p) {
    // this->app() is needed here: the constructor's parameter of the same name hides the member
    // function.
    mnu_clip.on_click = [this] { copy_station_table(this->app(), MSFlexGrid1, lbltitle, lblchiten); };
    mnu_chiten_back.on_click = [this] { step(-1); };
    mnu_chiten_forward.on_click = [this] { step(1); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    mnu_table40print.on_click = [this] { mnu_table40print_Click(); };
}

void CloudWindow::design() {
    caption("時別・月別雲量区分日数と降水日数").move(0, 0, 11625, 8145);
    // Without a control box the 閉じる menu is the window's own way out, and its handler also
    // releases the cells.
    window_state(ui::window_state::Maximized).control_box(false);
    lbltitle.move(240, 240, 9015, 615).caption("時別・月別雲量区分日数と降水日数").back_style(0);
    lbltitle.fore_color(0x00008000).font("ＭＳ Ｐゴシック", 27.75);
    lblchiten.move(240, 960, 8895, 495).caption("Label1").back_style(0).fore_color(0x00008000);
    lblchiten.font("ＭＳ Ｐゴシック", 24);
    MSFlexGrid1.move(240, 1440, 11175, 6495).font_name("ＭＳ Ｐゴシック");
    MSFlexGrid1.back_color_fixed(0x00CCEEC0);
    mnu_copy.caption("コピー(表示データのみ)");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_chiten.caption("地点変更").visible(false);
    mnu_table40print.caption("印刷");
    mnu_chiten_back.caption("≪前の地点");
    mnu_chiten_forward.caption("次の地点≫");
    mnu_close.caption("閉じる");
}

// The grid must exist before data_output fills it, and hyoji_chiten must be set before the two
// calls that read it.
void CloudWindow::on_load() {
    center_on_screen();
    first_station(t_, mnu_chiten_back, mnu_chiten_forward);
    grid_make();
    hyoji_chiten = 1;
    show_station(lblchiten, t_, hyoji_chiten);
    data_output();
}

void CloudWindow::grid_make() {
    static constexpr const char* kHours[] = {"３時", "９時", "15時", "21時"};
    static constexpr const char* kItems[] = {"雲量 0-1", "雲量 2-8", "雲量9-10", "降水日数"};
    // Columns come in groups of four per hour, and the hour is written over the first of each.
    // Column 5 gives ９時 with 雲量 0-1; column 6 gives a blank with 雲量 2-8. The column must lie in
    // 1..16, as 17 would index past kHours.
    make_station_grid(app(), MSFlexGrid1, {17, 13, 8, 12, 10, false}, [](int c) {
        return std::pair((c - 1) % 4 == 0 ? kHours[(c - 1) / 4] : "", kItems[(c - 1) % 4]);
    });
}

void CloudWindow::data_output() {
    // Keeps the index inside the seven station entries whatever hyoji_chiten holds.
    auto p = static_cast<std::size_t>(std::clamp(hyoji_chiten, 0, 6));
    put_station_values(app(), MSFlexGrid1, 17, [this, p](int m, int c) -> const std::string& {
        // Grid column 1 shows cell column 4 and column 16 shows 19; cell column 3 is used by the
        // print alone. The cell is returned by reference, so no text is copied here.
        return t_.tbl40_text[p][static_cast<std::size_t>(m)][static_cast<std::size_t>(c + 3)];
    });
}

void CloudWindow::step(int by) {
    // The new position is stored first, because the station name and the cells are both taken from
    // it.
    hyoji_chiten = step_station(t_, hyoji_chiten, by, mnu_chiten_back, mnu_chiten_forward);
    show_station(lblchiten, t_, hyoji_chiten);
    data_output();
}

// Draws the heading once for the page. Each hour's group is 3.8 wide, four columns of 0.95,
// starting at 1.5: the second group begins at 5.3 and its 降水 column at 8.15. A change of these
// widths must be matched by the x positions in mnu_table40print_Click.
void CloudWindow::tbl40_kata_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    Sheet s{pr, st.cm_twips, st.print_left, st.kata_top};
    s.rule(0.3, 0, 16.8, 0);
    s.rule(0.3, 2, 16.8, 2);
    s.rule(1.5, 0.7, 16.8, 0.7);
    // This rule stops at 4.35, after three columns, because only the cloud columns have a second
    // heading level; 降水 runs through to the bottom.
    for (int k = 0; k < 4; ++k)
        s.rule(1.5 + 3.8 * k, 1.4, 4.35 + 3.8 * k, 1.4);
    for (int k = 0; k < 4; ++k)
        s.rule(1.5 + 3.8 * k, 0, 1.5 + 3.8 * k, 2);
    for (int k = 0; k < 4; ++k)
        s.rule(4.35 + 3.8 * k, 0.7, 4.35 + 3.8 * k, 2);
    for (int k = 0; k < 4; ++k)
        for (int m = 1; m <= 2; ++m)
            s.rule(1.5 + 3.8 * k + 0.95 * m, 1.4, 1.5 + 3.8 * k + 0.95 * m, 2);
    s.text(5.5, -1, 10, "    時別・月別雲量区分日数と降水日数");
    s.text(15.5, -0.4, 9, st.sel_year + "年");
    s.text(0.5, 0.8, 8, "  月");
    static constexpr const char* kHours[] = {"３時", "９時", "１５時", "２１時"};
    for (int k = 0; k < 4; ++k)
        s.text(3.0 + 3.8 * k, 0.25, 8, kHours[k]);
    for (int k = 0; k < 4; ++k) {
        s.text(2.5 + 3.8 * k, 0.95, 8, "雲  量");
        s.text(4.55 + 3.8 * k, 0.95, 8, "降水");
        s.text(1.75 + 3.8 * k, 1.55, 8, "0-1");
        s.text(2.7 + 3.8 * k, 1.55, 8, "2-8");
        s.text(3.6 + 3.8 * k, 1.55, 8, "9-10");
    }
}

void CloudWindow::mnu_table40print_Click() {
    print_run(p_, "印刷してよろしいですか？", false, [this](const shared::print::PrintSurface& pr) {
        const State& st = p_.st;
        // Horizontal positions by cell column: 3 stands under 月, 4 to 19 are the values, 0 to 2
        // are not printed. Column 8, the first of the second hour, falls at 1.7 + 0.95 * 4 = 5.5,
        // just right of the heading's rule at 5.3.
        double x[21] = {0, 0, 0, 0.5, 1.7};
        for (int n = 5; n <= 19; ++n)
            x[n] = 1.7 + 0.95 * (n - 4);
        // Each station takes a band of 4 cm, so the third starts 8 cm below print_top. The lowest
        // row lies 15 * 0.21 = 3.15 cm down and stays clear of the next station's title.
        const double band = st.cm_twips * 4;
        pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(6.5);
        pr.portrait_a4();
        tbl40_kata_print(pr);
        for (int s = 1; s <= t_.count; ++s) {
            double top = st.print_top + band * (s - 1);
            int no = t_.sel_chiten_no[static_cast<std::size_t>(s)];
            pr.text_at(st.print_left + st.cm_twips * 0.5, top - st.cm_twips * 0.21, "ＭＳ ゴシック", 9,
                       " " + std::to_string(no));
            pr.text_at(st.print_left + st.cm_twips * 1.2, top - st.cm_twips * 0.21, 9,
                       st.chiten_names.name(no));
            for (int r = 1; r <= 13; ++r) {
                // Leaves a blank line after June and after December: rows 1 to 6 keep their slots,
                // 7 to 12 move to 8 to 13, and the year's row 13 goes to 15.
                int slot = r <= 6 ? r : r <= 12 ? r + 1 : 15;
                // The station number above was written in another font, so the font is set again
                // before the cells, whose text_at names none.
                pr->font_name("ＭＳ 明朝");
                for (int j = 3; j <= 19; ++j)
                    pr.text_at(st.print_left + st.cm_twips * x[j], top + st.cm_twips * 0.21 * slot, 6.5,
                               t_.tbl40_text[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)]
                                            [static_cast<std::size_t>(j)]);
            }
        }
        return pr.finish();
    });
}

void CloudWindow::mnu_close_Click() {
    // The cells are gone after this, so the window can be shown again only with a new table from
    // open_table40.
    t_ = Table40{};
    close_station_table(*this, p_, p_.frmedit.Option5);
}

void open_table40(Tablebook& p) {
    ReportFile f;
    if (!entry_read(p, 40, f))
        return;
    const State& st = p.st;
    Table40 t;
    // The arrays hold positions 1 to 6, so a larger count in the State must not get through. The
    // chosen stations are copied, and the window keeps its own even if the State's selection
    // changes later.
    t.count = std::min(st.chiten_count, 6);
    for (int k = 1; k <= t.count; ++k) {
        t.sel_chiten_no[static_cast<std::size_t>(k)] = st.sel_chiten_no[static_cast<std::size_t>(k)];
        t.sel_chiten_name[static_cast<std::size_t>(k)] = st.sel_chiten_name[static_cast<std::size_t>(k)];
    }
    StationLines lines = read_station_table(f, 40, t.sel_chiten_no, entry_progress(p));
    p.progress_text("時別・月別雲量区分日数と\n\r降水日数を印刷イメージに変換中", t.count);
    // The read lines are needed only up to here; the window gets text cells and never goes back to
    // the file.
    t.tbl40_text = tbl40_data_henkan(lines, t.count, st.chiten_names);
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    // The table is moved into the window, so t must not be used after this call.
    p.Form40.open(std::move(t));
}

} // namespace tablebook::further
