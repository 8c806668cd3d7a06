#include "apps/netnorms/area_tables/ten_day_window.h"

#include "apps/netnorms/area_tables/area_grid.h"

#include "apps/netnorms/area_tables/area_monthly.h"
#include "apps/netnorms/area_tables/area_read.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "shared/environment/environment_file.h"
#include "shared/normals/normals_record.h"

#include <array>
#include <cmath>

namespace netnorms {

namespace ui = platform::ui;
namespace nr = shared::normals;

bool snow_element(int c) {
    return c == 6200 || c == 6300 || (c >= 6222 && c <= 6225) || (c >= 6322 && c <= 6325);
}

AreaTenDayWindow::AreaTenDayWindow(ui::App& app, Netnorms& p) : Form(app, "Form11"), p_(p) {
    mnu_clip.on_click = [this] {
        copy_columns(this->app(), MSFlexGrid1, "zazi(地域気象観測)旬別平年値\t" + lbltitle.caption(),
                     {{1, MSFlexGrid1.cols() - 1}}, [](int c) { return c % 4 != 0 || c > 48; });
    };
    mnu_print.on_click = [this] { fuken_jundata_print(); };
    mnu_close.on_click = [this] {
        area_table_closed(p_);
        unload();
    };
}

void AreaTenDayWindow::design() {
    design_area_frame(*this, "旬別値（要素別表示）", ui::rgb(192, 192, 192), lbltitle, MSFlexGrid1, 720);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_yoso.caption("要素変更").visible(false);
    mnu_close.caption("メニューに戻る");
}

void AreaTenDayWindow::on_load() {
    cover_screen(*this);
    put_area_title(lbltitle, p_.st, " ");
    grid_make();
    jun_fuken_read();
}

void AreaTenDayWindow::grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    const GridScale s = prepare_area_grid(*this, g, st, st.yoso_chiten_count + 2, 51, 2, 1750, 20, 11, 19);
    const double u = s.factor * s.unit_w;
    for (int c = 0; c <= 50; ++c) {
        double w = u + 200;
        if (c == 0)
            w = u + 1270;
        else if (c == 49)
            w = u + 400;
        else if (c % 4 == 0 && c <= 48)
            w = u / 12;
        g.col_width(c, static_cast<int>(std::lround(w)));
    }
    put_area_heads(g, st, 1, 49);
    const char* const parts[3] = {"上旬", "中旬", "下旬"};
    for (int m = 1; m <= 12; ++m) {
        put_cell(g, 0, 4 * (m - 1) + 1, st.month_label[static_cast<std::size_t>(m)],
                 ui::grid_align::LeftCenter);
        for (int p = 1; p <= 3; ++p)
            put_cell(g, 1, 4 * (m - 1) + p, parts[p - 1], ui::grid_align::CenterCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void AreaTenDayWindow::jun_fuken_read() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    // station 1..70, month 1..13 (13: years, first and last year), part 1..3
    std::vector<std::array<std::array<std::int32_t, 4>, 14>> t(
        static_cast<std::size_t>(st.yoso_chiten_count + 1));
    for (auto& s : t)
        for (auto& m : s)
            m.fill(nr::kMissing);
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.form9;
    w.begin("旬別平年値を読み込み中", std::max(1, st.yoso_chiten_count),
            shared::ProgressWindow::Work::reading);
    AreaUnread missing;
    read_area_files(
        p_, "month_basis_10day", "mb10d_",
        [&](const std::vector<std::string>& lines, int j, const std::string& station) {
            auto& row = t[static_cast<std::size_t>(j)];
            for (const std::string& l : lines) {
                nr::NormalsRecord rec = nr::parse_normals_line(l, 36);
                if (rec.kind != "22" || rec.station != station || rec.element != st.yoso_code)
                    continue;
                row[13][1] = rec.years;
                row[13][2] = rec.first_year;
                row[13][3] = rec.last_year;
                for (int k = 0; k < 36; ++k) {
                    std::int32_t v = 0;
                    if (nr::cell_value(rec.cells[static_cast<std::size_t>(k)], v))
                        row[static_cast<std::size_t>(k / 3 + 1)][static_cast<std::size_t>(k % 3 + 1)] = v;
                }
            }
        },
        missing);
    app().mouse_pointer(ui::pointer::Default);
    w.lblmsg.caption("データを表形式に編集中");
    w.prgbar1.max(st.yoso_chiten_count + 1);
    const bool whole = snow_element(st.yoso_code);
    for (int i = 1; i <= st.yoso_chiten_count; ++i) {
        const int r = i + 1;
        w.prgbar1.value(r);
        const auto& row = t[static_cast<std::size_t>(i)];
        for (int m = 1; m <= 12; ++m)
            for (int p = 1; p <= 3; ++p) {
                const int c = 4 * (m - 1) + p;
                g.text_matrix(
                    r, c,
                    normals_text(row[static_cast<std::size_t>(m)][static_cast<std::size_t>(p)], !whole));
                g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
            }
        const std::int32_t years = row[13][1];
        const bool has = years != 0 && years != 888888 && years != 999999;
        g.text_matrix(r, 49, has ? std::to_string(row[13][2]) + "-" + std::to_string(row[13][3]) : " ");
        g.row(r).col(49).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(r, 50, has ? std::to_string(years) : " ");
        g.row(r).col(50).cell_alignment(ui::grid_align::CenterCenter);
    }
    w.unload();
    app().mouse_pointer(ui::pointer::Default);
    warn_missing_stations(app(), missing);
}

} // namespace netnorms
