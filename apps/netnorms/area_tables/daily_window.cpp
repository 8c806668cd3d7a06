#include "apps/netnorms/area_tables/daily_window.h"

#include "apps/netnorms/area_tables/area_grid.h"

#include "apps/netnorms/area_tables/area_monthly.h"
#include "apps/netnorms/area_tables/area_read.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/daily_table.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/environment/environment_file.h"
#include "shared/normals/normals_record.h"

#include <cmath>

namespace netnorms {

namespace ui = platform::ui;
namespace nr = shared::normals;
namespace text = platform::text;

AreaDailyWindow::AreaDailyWindow(ui::App& app, Netnorms& p) : Form(app, "Form15"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { p_.Form20.show(); };
    mnu_close.on_click = [this] {
        area_table_closed(p_);
        unload();
    };
}

void AreaDailyWindow::on_unload(bool&) {
    // The month choice prints this table: it goes with it.
    if (p_.Form20.loaded())
        p_.Form20.unload();
}

void AreaDailyWindow::design() {
    design_area_frame(*this, "日別値(要素別)", ui::rgb(224, 224, 224), lbltitle, MSFlexGrid1, 720);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_printgo.caption("印刷");
    mnu_print.caption("１枚の用紙に最大４０地点×１か月分印刷します").under(mnu_printgo);
    mnu_yoso.caption("要素変更").visible(false);
    mnu_close.caption("メニューに戻る");
}

void AreaDailyWindow::on_load() {
    load_area_table(*this, lbltitle, p_.st, [this] {
        grid_make();
        all_day_data_read();
    });
}

void AreaDailyWindow::grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const int count = st.yoso_chiten_count;
    const GridScale s = prepare_area_grid(*this, g, st, count + 1, 369, count > 0 ? 1 : 0, 1770, 19, 11, 19);
    const double u = s.factor * s.unit_w;
    for (int c = 0; c < 369; ++c)
        g.col_width(c, static_cast<int>(std::lround(c == 0 ? u + 1280 : c == 367 ? u + 400 : u + 200)));
    put_area_heads(g, st, 0, 367);
    int c = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= leap_days(m); ++d)
            put_cell(g, 0, ++c, std::to_string(m) + "月" + std::to_string(d) + "日",
                     ui::grid_align::CenterCenter);
    g.redraw(true);
}

void AreaDailyWindow::all_day_data_read() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    std::vector<DayData> t(static_cast<std::size_t>(st.yoso_chiten_count + 1));
    for (auto& s : t) {
        for (auto& m : s.v)
            for (auto& d : m)
                d.fill(nr::kMissing);
        s.years.fill(nr::kMissing);
    }
    shared::ProgressWindow& w = p_.form9;
    w.begin("全地点の日別値を読み込み中", st.yoso_chiten_count + 1, shared::ProgressWindow::Work::reading);
    AreaUnread missing;
    read_area_files(
        p_, "daily", "d_",
        [&](const std::vector<std::string>& lines, int r, const std::string& station) {
            DayData& row = t[static_cast<std::size_t>(r)];
            const int number = text::val_integer<int>(station.substr(2));
            for (const std::string& l : lines) {
                nr::NormalsRecord rec = nr::parse_daily_normals_line(l);
                if (rec.kind != "25" || rec.element != st.yoso_code ||
                    text::val_integer<int>(text::mid(rec.station, 3, 3)) != number)
                    continue;
                // A month outside the year has no place in the table.
                if (rec.month < 1 || rec.month > 12)
                    continue;
                row.years[0] = rec.years;
                row.first_year[0] = rec.first_year;
                row.last_year[0] = rec.last_year;
                for (int d = 1; d <= 31; ++d) {
                    std::int32_t v = 0;
                    if (nr::cell_value(rec.cells[static_cast<std::size_t>(d - 1)], v))
                        row.v[static_cast<std::size_t>(rec.month)][static_cast<std::size_t>(d)][0] = v;
                }
            }
        },
        missing, true);
    begin_table_editing(w);
    const bool whole = st.yoso_code == 6200 || st.yoso_code == 6300;
    int c = 0;
    for (int m = 1; m <= 12; ++m) {
        w.prgbar1.value(m);
        for (int d = 1; d <= leap_days(m); ++d) {
            ++c;
            for (int r = 1; r <= st.yoso_chiten_count; ++r) {
                g.text_matrix(r, c,
                              normals_text(t[static_cast<std::size_t>(r)].v[static_cast<std::size_t>(m)]
                                                                           [static_cast<std::size_t>(d)][0],
                                           !whole, "###0.0", "###0"));
                g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
            }
        }
    }
    for (int r = 1; r <= st.yoso_chiten_count; ++r) {
        const DayData& row = t[static_cast<std::size_t>(r)];
        put_period_cells(g, r, 367, row.years[0], row.first_year[0], row.last_year[0]);
    }
    w.unload();
    app().mouse_pointer(ui::pointer::Default);
    warn_missing_stations(app(), missing);
}

void AreaDailyWindow::mnu_clip_Click() {
    if (app().msgbox(
            "１～12月を１列にコピーすると使いづらいので、１～６月と７～12月の２段に分けてコピーします。\r\n"
            "コピーを続けますか？",
            ui::mb::YesNo + ui::mb::Question, "コピー") != ui::mb::IDYES)
        return;
    copy_columns(app(), MSFlexGrid1, "zazi(地域気象観測)日別平年値\t" + lbltitle.caption(),
                 {{1, 182}, {183, 368}}, {});
}

} // namespace netnorms
