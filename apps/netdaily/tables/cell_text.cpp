/*
 * Turns network values into the texts of grid cells and lays out the grids that hold them. The
 * value cells are written first; difference_text, ratio_text and date_under then take a finished
 * cell text and read from it whether the value is missing. The "×" mark is therefore a shared
 * convention: changing it where it is written means changing value_lacking and is_missing_text as
 * well.
 */
#include "apps/netdaily/tables/cell_text.h"

#include "apps/netdaily/tables/grid_layout.h"

#include "platform/text/number_format.h"
#include "platform/ui/grid.h"
#include "shared/formats/wind_direction.h"
#include "platform/text/strings.h"
#include "shared/network/marks.h"
#include "shared/network/records.h"

namespace netdaily {

namespace net = shared::network;

std::string signed_text(std::int32_t v) {
    return (v >= 0 ? " " : "") + std::to_string(v);
}

std::string one_decimal(double v) {
    return platform::text::format_number(v, "##0.0");
}

std::string direction_text(const std::array<std::string, 19>& names, std::int32_t code) {
    // The tables' empty entry 18 is no direction of a data file either: it shows as missing too.
    return shared::direction_text(names, code == 18 ? shared::kDirectionMissing : code);
}

std::string marked_int(std::int32_t v, std::int32_t flag, std::string_view kind) {
    if (v == net::kMissing)
        return "× ";
    return net::remark_append(signed_text(v), flag, kind);
}

std::string marked_plain(std::int32_t v, std::int32_t flag, std::string_view kind) {
    if (v == net::kMissing)
        return "× ";
    return net::remark_append(std::to_string(v), flag, kind);
}

std::string marked_real(double v, std::int32_t flag, std::string_view kind) {
    // The exact comparison of doubles works because 32767.0 has an exact binary form; a marker
    // scaled on the way here, say to 3276.7, would be shown as a number.
    if (v == net::kMissingReal)
        return "× ";
    return net::remark_append(one_decimal(v), flag, kind);
}

std::string marked_direction(const std::array<std::string, 19>& names, std::int32_t code, std::int32_t flag,
                             std::string_view kind) {
    if (code == net::kMissing)
        return "× ";
    return net::remark_append(direction_text(names, code), flag, kind);
}

void apply_shape(platform::ui::Grid& g, const GridShape& s) {
    g.rows(s.rows);
    // One row stays unfixed even in a short table: 1 row with 1 fixed row asked for gives 0 fixed
    // rows.
    g.fixed_rows(s.rows > s.fixed_rows ? s.fixed_rows : s.rows - 1);
    g.cols(s.cols).fixed_cols(s.cols > s.fixed_cols ? s.fixed_cols : s.cols - 1);
    g.back_color_fixed(static_cast<platform::ui::Color>(s.color));
    g.font_size(s.font_size);
    g.width(s.width).height(s.height);
    for (int c = 0; c < s.cols; ++c)
        g.col_width(c, s.col_widths[static_cast<std::size_t>(c)]);
    // A negative height leaves that row at the height the grid already gives it.
    for (int r = 0; r < s.rows; ++r)
        if (s.row_heights[static_cast<std::size_t>(r)] >= 0)
            g.row_height(r, s.row_heights[static_cast<std::size_t>(r)]);
}

void MadeGridSize::apply(platform::ui::Grid& g, const GridShape& s) {
    apply_shape(g, s);
    width_ = s.width;
    height_ = s.height;
}

void MadeGridSize::fit(platform::ui::Grid& g, int client_width, int client_height) const {
    if (width_ <= 0 || height_ <= 0)
        return;
    // Starting from the made size each time lets the grid grow back: made 9855 wide at left 240,
    // it gets 7760 in a client width of 8000 and 9855 again in 12000.
    g.width(std::max(0, std::min(width_, client_width - g.left())));
    g.height(std::max(0, std::min(height_, client_height - g.top())));
}

namespace {

bool no_normal(std::int32_t n) {
    return n == -88888 || n == -99999;
}

// Shows no comparison: "× " when the value is missing or insufficient, nothing under an empty cell.
bool value_lacking(std::string_view cell, std::string& out) {
    std::string_view t = platform::text::trim_view(cell);
    // Trimming comes first because finished cells can end in a blank, as "× " does; a closing "]"
    // is taken as the mark of an insufficient value.
    if (t == "×" || (!t.empty() && t.back() == ']')) {
        out = "× ";
        return true;
    }
    if (t.empty()) {
        out.clear();
        return true;
    }
    return false;
}

} // namespace

std::string difference_text(std::string_view value_cell, double value, std::int32_t normal) {
    std::string out;
    // Checked before the normal, so that a missing value shows its mark even where there is no
    // normal.
    if (value_lacking(value_cell, out))
        return out;
    if (no_normal(normal))
        return " ";
    // The sign goes by the text as it is shown, so that a difference that rounds to 0 carries none.
    const double d = value - normal / 10.0;
    std::string t = platform::text::format_number(d, "##0.0");
    if (t == "0.0" || t == "-0.0")
        return "0.0 ";
    // A minus is already in the formatted text: against a normal of 123, a value of 15.0 gives
    // "+2.7 " and 10.0 gives "-2.3 ".
    return (d > 0 ? "+" : "") + t + " ";
}

std::string ratio_text(std::string_view value_cell, double value, std::int32_t normal, bool whole_normal) {
    std::string out;
    if (value_lacking(value_cell, out))
        return out;
    if (normal == 0 || no_normal(normal))
        return " ";
    // A value of 45.0 against 300 tenths gives 150. Rounding to four decimals first lets a
    // quotient like 62.49999999 count as 62.5 when the pattern drops the decimals.
    double ratio = platform::text::vb_round(100 * value / (whole_normal ? normal : normal / 10.0), 4);
    return platform::text::format_number(ratio, whole_normal ? "###" : "####") + " ";
}

std::string date_under(std::string_view maximum_cell, std::int32_t date, std::int32_t flag, std::string_view form) {
    if (is_missing_text(maximum_cell))
        return "× ";
    std::string t = marked_plain(date, flag, "d");
    // A missing date ("× ") and a date with a mark appended both fail this test, so only numeric
    // text reaches whole_of.
    if (!net::is_numeric_text(t))
        return "";
    return net::nichiji_henkan(net::whole_of(t), form);
}

std::string hour_heading(int h) {
    return (h < 10 ? "0" : "") + std::to_string(h) + "時";
}

void put(platform::ui::Grid& g, int r, int c, std::string text, bool aligned) {
    if (r < 0 || r >= g.rows() || c < 0 || c >= g.cols())
        return;
    g.row(r).col(c);
    if (aligned)
        g.cell_alignment(kRightCenter);
    g.text(std::move(text));
}

bool is_missing_text(std::string_view text) {
    return platform::text::trim_view(text) == "×";
}

} // namespace netdaily
