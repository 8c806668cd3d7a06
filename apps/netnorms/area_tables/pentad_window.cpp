#include "apps/netnorms/area_tables/pentad_window.h"

#include "apps/netnorms/area_tables/area_grid.h"

#include "apps/netnorms/area_tables/area_monthly.h"
#include "apps/netnorms/area_tables/area_read.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/pentad_table.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/environment/environment_file.h"
#include "shared/normals/normals_record.h"

#include <array>
#include <cmath>

namespace netnorms {

namespace ui = platform::ui;
namespace nr = shared::normals;
namespace text = platform::text;

namespace {
bool gap_col(int c) {
    for (int m = 1; m <= 12; ++m)
        if (c == area_pentad_col(m, pentads_of(m)) + 1)
            return true;
    return false;
}
} // namespace

int area_pentad_col(int month, int pentad) {
    int c = 0;
    for (int m = 1; m < month; ++m)
        c += pentads_of(m) + 1;
    return c + pentad;
}

AreaPentadWindow::AreaPentadWindow(ui::App& app, Netnorms& p) : Form(app, "Form18"), p_(p) {
    mnu_clip.on_click = [this] {
        copy_columns(this->app(), MSFlexGrid1, "zazi(地域気象観測)半旬別平年値\t" + lbltitle.caption(),
                     {{1, MSFlexGrid1.cols() - 1}}, [](int c) { return !gap_col(c); });
    };
    mnu_print_go.on_click = [this] { fuken_hanjun_print(); };
    mnu_close.on_click = [this] {
        area_table_closed(p_);
        unload();
    };
}

void AreaPentadWindow::design() {
    design_area_frame(*this, "暦日半旬別値(要素別表示)", ui::rgb(192, 192, 192), lbltitle, MSFlexGrid1, 720);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_print_go.caption("１枚の用紙に最大40地点×４ヶ月分印刷します").under(mnu_print);
    mnu_yoso.caption("要素変更").visible(false);
    mnu_close.caption("メニューに戻る");
}

void AreaPentadWindow::on_load() {
    load_area_table(*this, lbltitle, p_.st, [this] {
        grid_make();
        all_hanjun_data_read();
    });
}

void AreaPentadWindow::grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const GridScale s = prepare_area_grid(*this, g, st, st.yoso_chiten_count + 2, 88, 2, 1750, 20, 12, 20);
    const double u = s.factor * s.unit_w;
    for (int c = 0; c < 88; ++c) {
        double w = u + 200;
        if (c == 0)
            w = u + 1280;
        else if (c >= 86)
            w = u + 400;
        else if (gap_col(c))
            w = u / 13;
        g.col_width(c, static_cast<int>(std::lround(w)));
    }
    put_area_heads(g, st, 1, 86);
    for (int m = 1; m <= 12; ++m) {
        put_cell(g, 0, area_pentad_col(m, 1), std::to_string(m) + "月", ui::grid_align::CenterCenter);
        for (int i = 1; i <= pentads_of(m); ++i)
            put_cell(g, 1, area_pentad_col(m, i), pentad_caption(m, i), ui::grid_align::CenterCenter);
    }
    g.redraw(true);
}

void AreaPentadWindow::all_hanjun_data_read() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    // station, month 1..12, slot 1..7 (slot 7: February 26-29; of months 10-12 the years and period)
    std::vector<std::array<std::array<std::int32_t, 8>, 13>> t(
        static_cast<std::size_t>(st.yoso_chiten_count + 1));
    for (auto& s : t)
        for (auto& m : s)
            m.fill(nr::kMissing);
    shared::ProgressWindow& w = p_.form9;
    w.begin("全地点の半旬別値を読み込み中", st.yoso_chiten_count + 1, shared::ProgressWindow::Work::reading);
    AreaUnread missing;
    read_area_files(
        p_, "month_basis_5day", "mb5d_",
        [&](const std::vector<std::string>& lines, int j, const std::string& station) {
            auto& row = t[static_cast<std::size_t>(j)];
            const int number = text::val_integer<int>(station.substr(2));
            for (const std::string& l : lines) {
                nr::NormalsRecord rec = nr::parse_normals_line(l, 73);
                if (rec.kind != "24" || rec.element != st.yoso_code ||
                    text::val_integer<int>(text::mid(rec.station, 3, 3)) != number)
                    continue;
                row[10][7] = rec.years;
                row[11][7] = rec.first_year;
                row[12][7] = rec.last_year;
                for (int c = 1; c <= 73; ++c) {
                    const int m = c == 73 ? 2 : (c - 1) / 6 + 1;
                    const int slot = c == 73 ? 7 : (c - 1) % 6 + 1;
                    std::int32_t v = 0;
                    if (nr::cell_value(rec.cells[static_cast<std::size_t>(c - 1)], v))
                        row[static_cast<std::size_t>(m)][static_cast<std::size_t>(slot)] = v;
                }
            }
        },
        missing, true);
    begin_table_editing(w);
    for (int m = 1; m <= 12; ++m) {
        w.prgbar1.value(m);
        for (int i = 1; i <= pentads_of(m); ++i) {
            const int c = area_pentad_col(m, i);
            for (int j = 1; j <= st.yoso_chiten_count; ++j) {
                g.text_matrix(j + 1, c,
                              normals_text(t[static_cast<std::size_t>(j)][static_cast<std::size_t>(m)]
                                            [static_cast<std::size_t>(i)],
                                           true, "###0.0"));
                g.row(j + 1).col(c).cell_alignment(ui::grid_align::RightCenter);
            }
        }
    }
    for (int j = 1; j <= st.yoso_chiten_count; ++j) {
        const auto& row = t[static_cast<std::size_t>(j)];
        put_period_cells(g, j + 1, 86, row[10][7], row[11][7], row[12][7]);
    }
    w.unload();
    app().mouse_pointer(ui::pointer::Default);
    warn_missing_stations(app(), missing);
}

} // namespace netnorms
