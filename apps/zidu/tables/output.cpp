// The table window's copies: the whole grid and a chosen range to the clipboard or a CSV file, and the ten
// commands that open a new, empty table window of one kind.
#include "apps/zidu/program.h"
#include "apps/zidu/readers/cell_texts.h"
#include "apps/zidu/tables/layouts.h"
#include "apps/zidu/tables/output.h"

#include "shared/windows/csv_output.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>

namespace zidu {

namespace ui = platform::ui;

Range chosen_range(const ui::Grid& g) {
    Range r{g.row(), g.col(), g.row_sel(), g.col_sel()};
    if (r.r2 < r.r1)
        std::swap(r.r1, r.r2);
    if (r.c2 < r.c1)
        std::swap(r.c1, r.c2);
    return r;
}

namespace {

shared::CsvOptions csv_options() {
    shared::CsvOptions o;
    o.filter = "(*.csv)|*.csv";
    o.joined = true;
    o.final_empty_line = true;
    o.overwrite_style = ui::mb::OKCancel;
    return o;
}

} // namespace

void clcopy_Click(TableWindow& w) {
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.message = "クリップボードにコピーしました";
    shared::grid_copy(w.app(), w.MSFlexGrid1, w.caption(), o);
}

void shiteihan_Click(TableWindow& w) {
    // The corners in order, so that a selection made upwards copies what it covers.
    Range r = chosen_range(w.MSFlexGrid1);
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.message = "指定された範囲をクリップボードら貼り付けました。";
    o.title_line = false;
    o.first_row = r.r1;
    o.first_col = r.c1;
    o.last_row = r.r2;
    o.last_col = r.c2;
    shared::grid_copy(w.app(), w.MSFlexGrid1, "", o);
}

void filecopy_Click(TableWindow& w) {
    const Module& m = w.program().m;
    ui::Grid& g = w.MSFlexGrid1;
    shared::CsvOptions o = csv_options();
    int rows = g.rows(), cols = g.cols();
    if (m.table_kind == kind::tem || m.table_kind == kind::win) {
        rows = static_cast<int>(m.row_count);
        cols = static_cast<int>(m.col_count);
    } else if (m.obs_time == 5 || m.obs_time == 6) {
        o.title_line = false;
    }
    shared::csv_output(w.app(), w.CommonDialog1, g, w.caption(), rows, cols, o);
}

void selsavefile_Click(TableWindow& w) {
    Range r = chosen_range(w.MSFlexGrid1);
    shared::CsvOptions o = csv_options();
    o.title_line = false;
    o.first_row = r.r1;
    o.first_col = r.c1;
    shared::csv_output(w.app(), w.CommonDialog1, w.MSFlexGrid1, "", r.r2 + 1, r.c2 + 1, o);
}

// ---- New table windows

namespace {

struct Creator {
    const char* caption;
    const char* key;
    int cols, rows, grid_cols, grid_rows;
};
constexpr Creator kCreators[] = {
    {"指定気圧面資料", "２－３", 142, 136, 131, 136}, {"月統計値資料", "２－４", 142, 11, 131, 10},
    {"気温・湿度観測点資料", "）「気", 161, 138, 156, 138}, {"風観測点資料", "）「風", 156, 123, 156, 123},
    {"付属情報", "２－６", 23, 34, 23, 34},
};

void lay_new(ui::Grid& g, const Module& m, int k, bool from_frame) {
    constexpr int kLeft = ui::grid_align::LeftCenter;
    const int days = m.def_days[static_cast<std::size_t>(std::clamp(m.month_index, 0, 13))];
    switch (k) {
    case kind::spl:
        for (int c = 0; c <= 130; ++c)
            g.col_width(c, 1100);
        for (int c = 1; c <= 130; ++c)
            g.col_alignment(c, kLeft);
        g.fixed_alignment(0, kLeft);
        spl_headings(g, m.level_captions, false);
        for (int d = 1; d <= days; ++d)
            g.row(d + 1).col(0).text(texts::day_label(d));
        break;
    case kind::mon:
        g.col_width(0, 1200);
        g.col_width(1, 900);
        for (int c = 1; c <= 130; ++c) {
            g.col_alignment(c, kLeft);
            g.col_width(c, from_frame ? 1100 : 1000);
        }
        g.fixed_alignment(0, kLeft);
        mon_headings(g, m.level_captions, false);
        break;
    case kind::tem:
    case kind::win: {
        g.col_width(0, 1000);
        for (int c = 1; c <= 155; ++c) {
            g.col_alignment(c, kLeft);
            g.col_width(c, 1000);
        }
        g.fixed_alignment(0, kLeft);
        point_headings(g, days, k == kind::tem ? 136 : kWinPoints, k);
        break;
    }
    default:
        for (int c = 1; c <= 22; ++c)
            g.col_alignment(c, kLeft);
        g.fixed_alignment(0, kLeft);
        for (int c = 1; c <= 22; ++c)
            g.col_width(c, c <= 19 ? 1200 : 1400);
        ind_headings(g);
        for (int d = 1; d <= days; ++d)
            g.row(d + 1).col(0).text(texts::number(d));
        break;
    }
}

} // namespace

int open_new_table(Zidu& p, int k, TableWindow* from) {
    Module& m = p.m;
    if (from)
        from->MSFlexGrid1.redraw(false);
    int slot = shared::find_free_index(m.table_forms, m.form_slot_state);
    if (slot == 0) {
        if (from)
            from->MSFlexGrid1.redraw(true);
        return 0;
    }
    m.slot_second.resize(m.table_forms.size());
    TableWindow& w = p.table_form(slot);
    w.tag(std::to_string(slot));
    m.slot_second[static_cast<std::size_t>(slot - 1)] = 0;
    w.show();
    const Creator& c = kCreators[k];
    m.table_kind = k;
    w.caption(c.caption);
    m.table_caption = c.caption;
    m.section_key = Module::key6(c.key);
    ui::Grid& g = w.MSFlexGrid1;
    g.fixed_rows(0).fixed_cols(0);
    g.cols(c.cols).rows(c.rows).fixed_rows(2).fixed_cols(1);
    m.grid_cols = c.grid_cols;
    m.grid_rows = c.grid_rows;
    m.grid_fixed = {2, 1};
    lay_new(g, m, k, from == nullptr);
    w.show();
    w.refresh();
    w.myindex = slot;
    if (from)
        from->MSFlexGrid1.redraw(true);
    return slot;
}

} // namespace zidu
