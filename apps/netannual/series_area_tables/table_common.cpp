/*
 * Holds the steps a table window goes through: choosing the item, sizing and heading the grid,
 * reading a year's values, filling the cells, copying and printing. The item choice writes the
 * code, name and date flag into the shared state, and callers pass code and flag on to the width
 * and cell functions. Sizing comes first, because it clears the cells, turns the redraw off and
 * returns the scale from which the column widths are worked out; the caller turns the redraw on
 * again once the grid is filled. Printing wraps a caller's drawing function in the question, the
 * progress form and the closing message.
 */
#include "apps/netannual/series_area_tables/table_common.h"

#include "apps/netannual/program.h"
#include "apps/netannual/series_area_tables/series_cells.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace netannual {

namespace ui = platform::ui;
namespace text = platform::text;

int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}

void put_cell(ui::Grid& g, int r, int c, const std::string& t, int align) {
    g.row(r).col(c).cell_alignment(align);
    g.text_matrix(r, c, t);
}

TableScale size_table(ui::App& app, ui::Grid& g, int rows, int cols) {
    g.rows(rows).cols(cols).fixed_rows(1).fixed_cols(1);
    // The size is set before the units are taken from it. On a screen 15600 wide and 11300 high
    // the grid is 15000 by 9000, which gives a column unit of about 1071 and rows of 300.
    g.width(app.screen_width() - 600).height(app.screen_height() - 2300);
    const bool wide = app.screen_width() > 14000;
    const double s = wide ? 1.0 : 0.8, row = g.height() / (wide ? 30.0 : 20.0);
    g.font_size(wide ? 11 : 10);
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, twips(s * row));
    g.clear();
    g.redraw(false);
    return {wide, g.width() / (wide ? 14.0 : 9.0), s};
}

double dated_extra(int yoso, bool dates) {
    if (yoso == 7 || yoso == 9 || yoso == 14 || yoso == 16)
        return dates ? 450 : 0;
    if (yoso == 11)
        return dates ? 700 : 200;
    return 0;
}

void month_heads(ui::Grid& g, int data_kind) {
    static const char* const kMonths[13] = {"", "１月", "２月", "３月", "４月", "５月", "６月",
                                            "７月", "８月", "９月", "10月", "11月", "12月"};
    static const char* const kSeason[10] = {"", "10月", "11月", "12月", "１月", "２月", "３月", "４月", "５月", "全年"};
    constexpr int kRight = 7, kCentre = 4;
    // The grid's own column count bounds the loop, so it must be 10 for kind 2 and at most 14
    // otherwise, or the head arrays are overrun. Column 13 has no entry in kMonths and takes its
    // text from the kind.
    for (int c = 1; c < g.cols(); ++c) {
        if (data_kind == 2)
            put_cell(g, 0, c, kSeason[c], kCentre);
        else
            put_cell(g, 0, c, c == 13 ? (data_kind == 0 ? "全年" : "寒候年") : kMonths[c], kRight);
    }
}

void column_widths(ui::Grid& g, const TableScale& sc, int data_kind, int cols, double first_extra,
                   double first_other, int yoso, bool dates) {
    const double u = sc.unit, s = sc.factor;
    for (int c = 0; c < cols; ++c) {
        double w;
        if (data_kind == 0)
            w = c == 0 ? s * (u + first_extra) : s * (u + dated_extra(yoso, dates));
        else
            w = c == 0 ? s * (u + first_other) : c == cols - 1 ? s * (u + 500) : s * (u + 300);
        g.col_width(c, twips(w));
    }
}

void put_series_cells(ui::Grid& g, int row, int data_kind, const MonthlyAnnualTable& t, int yoso,
                      bool dates) {
    constexpr int kRight = 7;
    for (int c = 1; c <= 13; ++c)
        put_cell(g, row, c, series_cell(data_kind, t, yoso, c, dates), kRight);
}

MonthlyAnnualTable read_monthly_annual(const std::string& path, UnreadFiles& unread) {
    if (auto bytes = read_table_file(path, shared::network::kMaxStationFileBytes, unread))
        return tukinen_csv_read(shared::network::split_lines(*bytes));
    return {};
}

void take_season_group(const SeasonGroup& g, std::array<std::array<long, 10>, 4>& into,
                       long (*number)(std::string_view)) {
    // The type written in the entry, not its slot k, picks the row, and of two entries with one
    // type the later wins. Rows without an entry are not touched, so the caller fills `into` with
    // its empty values beforehand.
    for (std::size_t k = 1; k <= 3; ++k) {
        if (!g.raw[k])
            continue;
        const int type = text::val_integer<int>(g.raw[k]->type);
        // This also keeps the index inside the four rows of `into`.
        if (type < 1 || type > 3)
            continue;
        for (std::size_t m = 1; m <= 9; ++m)
            into[static_cast<std::size_t>(type)][m] = number(g.raw[k]->values[m]);
    }
}

bool choose_listed_item(ui::App& app, State& st, ui::ComboBox& cboyoso, ui::Label& lblyoso, int data_kind) {
    const int i = cboyoso.list_index();
    if (i < 0)
        return false;
    const std::string line = cboyoso.list(i);
    choose_item(app, st, lblyoso, line, data_kind);
    return true;
}

void choose_item(ui::App& app, State& st, ui::Label& lblyoso, const std::string& line, int data_kind) {
    // The line carries the code in its first three characters and the name from the fifth on: "007
    // X" gives code 7 and name X.
    st.yoso_name = text::mid(line, 5);
    st.yoso_code = text::val_integer<int>(text::left(line, 3));
    lblyoso.caption(st.yoso_name);
    // The code must already be stored here, as it decides whether the question is put. For an item
    // without dates the flag keeps its earlier value.
    if (series_item_has_dates(data_kind, st.yoso_code))
        st.kijitu_flag =
            app.msgbox("多少見づらくなりますが、起日を表示しますか？", ui::mb::YesNo + ui::mb::Question) == ui::mb::IDYES ? 1 : 0;
}

void copy_table(ui::App& app, ui::Grid& grid, const std::string& title) {
    shared::GridCopyOptions o;
    o.separator = std::string(1, '\t');
    // Only a single blank in both cells drops a row; a row with empty strings there is kept.
    o.keep_row = [](const ui::Grid& g, int r) { return !(g.text_matrix(r, 0) == " " && g.text_matrix(r, 1) == " "); };
    shared::grid_copy(app, grid, title, o);
}

// With n = 5, "abc" becomes two blanks and "abc", while "abcdef" becomes "abcde".
std::string fit_first(const std::string& t, std::size_t n) {
    const std::size_t have = text::len(t);
    if (have >= n)
        return text::left(t, n);
    std::string out = text::space(n - have);
    out.append(t);
    return out;
}

bool landscape_run(ui::App& app, ui::Grid& g, const std::function<void(const shared::print::PrintSurface&)>& draw) {
    auto pr = shared::print::PrintSurface::printer(app);
    pr->font_bold(false);
    pr.landscape_a4();
    app.mouse_pointer(ui::pointer::Hourglass);
    // At a No only the pointer has to be restored, since Form5 and the redraw are not touched
    // until after the question.
    if (!shared::print::ask_to_print(app, "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？", ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Arrow);
        return false;
    }
    ui::Form* progress = app.find_form("Form5");
    if (progress) {
        progress->show();
        progress->refresh();
    }
    g.redraw(false);
    draw(pr);
    const bool sent = pr.finish();
    // Form5 is asked again whether it is loaded, so one already closed during the drawing is not
    // unloaded twice.
    if (progress && progress->loaded())
        progress->unload();
    app.mouse_pointer(ui::pointer::Arrow);
    g.redraw(true);
    shared::print::report_finished(
        app, pr, sent,
        shared::print::FinishNotice{.done = "プリント出力しました。", .failed_style = ui::mb::Exclamation});
    return sent;
}

} // namespace netannual
