#include "apps/netnorms/area_tables/monthly_window.h"

#include "apps/netnorms/area_tables/area_read.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/normals/normals_record.h"

#include <algorithm>
#include <cmath>

namespace netnorms {

namespace ui = platform::ui;

void area_table_closed(Netnorms& p) {
    MenuWindow& m = p.Form2;
    m.cmdstart.visible(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&m.lstkomoku), static_cast<ui::Control*>(&m.lstyoso),
                           static_cast<ui::Control*>(&m.lblkomoku), static_cast<ui::Control*>(&m.lblyoso)})
        c->visible(false);
}

AreaMonthlyWindow::AreaMonthlyWindow(ui::App& app, Netnorms& p) : Form(app, "Form14"), p_(p) {
    mnu_clip.on_click = [this] {
        // The copy leaves out the two gap columns.
        copy_columns(this->app(), MSFlexGrid1, "zazi(地域気象観測)月･年･３か月平年値\t" + lbltitle.caption(),
                     {{1, MSFlexGrid1.cols() - 1}}, [](int c) { return c != 13 && c != 15; });
    };
    mnu_print.on_click = [this] { fuken_tuki_print(); };
    mnu_close.on_click = [this] {
        area_table_closed(p_);
        unload();
    };
}

void AreaMonthlyWindow::design() {
    caption("月別・年・３か月別値（要素別表示）").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 11000, 495)
        .fore_color(ui::rgb(0, 128, 0))
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 24);
    lblmsg2.move(240, 690, 4000, 255)
        .fore_color(ui::rgb(192, 0, 0))
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 11.25);
    MSFlexGrid1.move(240, 960, 11000, 6000);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_yoso.caption("要素変更").visible(false);
    mnu_close.caption("メニューに戻る");
}

void AreaMonthlyWindow::on_load() {
    const State& st = p_.st;
    cover_screen(*this);
    lbltitle.font_size(24);
    lbltitle.caption(st.yoso_name + " [" + st.area_title + " " + std::to_string(st.yoso_chiten_count) +
                     "地点]");
    data_read();
    grid_make();
    data_output();
}

void AreaMonthlyWindow::data_read() {
    State& st = p_.st;
    for (auto& row : table)
        row.fill(shared::normals::kMissing);
    if (st.yoso_chiten_count <= 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.form9;
    AreaUnread missing;
    struct Pass {
        const char* message;
        const char* folder;
        const char* prefix;
        const char* kind;
        int cells, first_item;
        bool years;
    } passes[2] = {{"月別平年値を読み込み中", "monthly", "m_", "21", 13, 1, true},
                   {"３か月別平年値を読み込み中", "3month", "3m_", "20", 12, 14, false}};
    for (const Pass& pass : passes) {
        w.begin(pass.message, st.yoso_chiten_count, shared::ProgressWindow::Work::reading);
        read_area_files(
            p_, pass.folder, pass.prefix,
            [&](const std::vector<std::string>& lines, int j, const std::string& station) {
                keep_area_lines(lines, pass.kind, station, st.yoso_code, pass.cells, pass.first_item,
                                pass.years, table[static_cast<std::size_t>(j)]);
            },
            missing);
    }
    w.unload();
    app().mouse_pointer(ui::pointer::Default);
    warn_missing_stations(app(), missing);
}

void AreaMonthlyWindow::grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.font_name(st.grid_font);
    g.clear();
    last_col = has_three_month(st.yoso_code) ? 29 : 17;
    lblmsg2.caption(last_col == 29 ? "３か月の値があります" : "３か月の値はありません");
    g.rows(st.yoso_chiten_count + 1).cols(last_col + 1);
    if (st.yoso_chiten_count > 0)
        g.fixed_rows(1);
    g.fixed_cols(1);
    if (auto c = shared::environment_color(st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 1850));
    const GridScale s = scale_grid(g, width(), 19, 29, 11, 19);
    const double u = s.factor * s.unit_w;
    for (int c = 0; c <= last_col; ++c) {
        double w = u + 170;
        if (c == 0)
            w = u + 1270;
        else if (c == 13 || c == 15)
            w = u / 10;
        else if (c <= 14)
            w = u + 80;
        else if (c == last_col - 1)
            w = u + 350;
        g.col_width(c, static_cast<int>(std::lround(w)));
    }
    for (int r = 0; r <= st.yoso_chiten_count; ++r)
        g.row_height(r, static_cast<int>(std::lround(s.factor * s.unit_h)));
    auto head = [&](int c, const std::string& t, int align) {
        g.text_matrix(0, c, t);
        g.row(0).col(c).cell_alignment(align);
    };
    head(0, "地点番号･名＼月", ui::grid_align::CenterCenter);
    int label = 1;
    for (int c = 1; c <= last_col - 2; ++c) {
        if (c == 13 || c == 15)
            head(c, "", ui::grid_align::LeftCenter);
        else
            head(c, st.month_label[static_cast<std::size_t>(label++)], ui::grid_align::CenterCenter);
    }
    head(last_col - 1, "統計期間", ui::grid_align::CenterCenter);
    head(last_col, "資料年数", ui::grid_align::CenterCenter);
    for (int j = 1; j <= st.yoso_chiten_count; ++j) {
        g.text_matrix(j, 0, station_cell(st.yoso_chiten_list[static_cast<std::size_t>(j)]));
        g.row(j).col(0).cell_alignment(ui::grid_align::LeftCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void AreaMonthlyWindow::data_output() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    for (int j = 1; j <= st.yoso_chiten_count; ++j) {
        const AreaRow& row = table[static_cast<std::size_t>(j)];
        for (int c = 1; c <= last_col - 2; ++c) {
            if (c == 13 || c == 15)
                continue;
            const int item = c <= 12 ? c : c == 14 ? 13 : c - 2;
            g.text_matrix(j, c, area_value_text(row[static_cast<std::size_t>(item)], st.yoso_code));
            g.row(j).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
        put_period_cells(g, j, last_col - 1, row[26], row[27], row[28]);
    }
    app().mouse_pointer(ui::pointer::Default);
}

} // namespace netnorms
