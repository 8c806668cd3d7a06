#include "apps/netnorms/submonthly/table_pattern.h"

#include "apps/netnorms/station_monthly/station_table.h"
#include "platform/text/number_format.h"
#include "shared/normals/normals_record.h"

namespace netnorms {

namespace ui = platform::ui;

void cover_screen(ui::Form& f) {
    f.move(0, 0, f.app().screen_width(), f.app().screen_height());
}

GridScale scale_grid(ui::Grid& g, int window_width, double wide_cols, double wide_rows, double narrow_cols,
                     double narrow_rows) {
    const bool wide = window_width > 14000;
    g.font_size(wide ? 10.5 : 10);
    return {wide ? 1.0 : 0.75, g.width() / (wide ? wide_cols : narrow_cols),
            g.height() / (wide ? wide_rows : narrow_rows)};
}

std::string copy_table_text(const ui::Grid& g, const std::string& title_line,
                            const std::function<bool(int)>& keep) {
    std::string out = title_line + "\r\n";
    for (int r = 0; r < g.rows(); ++r) {
        if (keep && !keep(r))
            continue;
        for (int c = 0; c < g.cols(); ++c)
            out += (c ? "\t" : "") + g.text_matrix(r, c);
        out += "\r\n";
    }
    return out;
}

void copy_table(ui::App& app, ui::Grid& g, const std::string& title_line,
                const std::function<bool(int)>& keep) {
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    const std::string text = copy_table_text(g, title_line, keep);
    g.redraw(true);
    put_copy(app, text);
}

void copy_columns(ui::App& app, ui::Grid& g, const std::string& title_line,
                  std::initializer_list<std::pair<int, int>> blocks,
                  const std::function<bool(int)>& keep_col) {
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out = title_line + "\r\n";
    for (auto [from, to] : blocks)
        for (int r = 0; r < g.rows(); ++r) {
            out += g.text_matrix(r, 0);
            for (int c = from; c <= to; ++c)
                if (!keep_col || keep_col(c))
                    out += "\t" + g.text_matrix(r, c);
            out += "\r\n";
        }
    g.redraw(true);
    put_copy(app, out);
}

void put_period_cells(ui::Grid& g, int r, int col, std::int32_t years, std::int32_t first,
                      std::int32_t last) {
    const bool has = years != 0 && years != 888888 && years != 999999;
    g.text_matrix(r, col, has ? std::to_string(first) + "-" + std::to_string(last) : " ");
    g.row(r).col(col).cell_alignment(ui::grid_align::CenterCenter);
    g.text_matrix(r, col + 1, has ? platform::text::format_number(years, "##") : " ");
    g.row(r).col(col + 1).cell_alignment(ui::grid_align::CenterCenter);
}

void put_copy(ui::App& app, const std::string& text) {
    app.clipboard_set_text(text);
    app.mouse_pointer(ui::pointer::Default);
    app.msgbox("クリップボードに出力しました", ui::mb::OK);
}

std::string normals_text(std::int32_t v, bool tenths, const char* tenths_format, const char* whole_format,
                         bool dash) {
    if (v == shared::normals::kNotApplicable)
        return dash ? "-" : " ";
    if (v == shared::normals::kMissing)
        return " ";
    return tenths ? platform::text::format_number(static_cast<double>(v) / 10, tenths_format)
                  : platform::text::format_number(v, whole_format);
}

void station_labels(ui::Control& title, ui::Control& position, const std::string& chiten_title,
                    const std::string& chiten_position) {
    const TitleParts parts = split_title(chiten_title);
    title.caption(parts.title);
    position.caption(chiten_position + "  " + parts.rest);
}

} // namespace netnorms
