/*
 * Works out the measures of the data grids: rows, columns, fixed parts, font, colour, column
 * widths and row heights in twips. The shape functions are pure arithmetic on the element, the
 * counts and the frame size, and touch no window. Each limits the grid to the room available,
 * derives a unit width and height from it, fills both lists with the scaled unit and then
 * overwrites special columns and thin rows. The code that writes the cells counts on the same row
 * and column positions.
 */
#include "apps/netdaily/tables/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace netdaily {

// With the default rounding mode halves go to the even number: 22.5 gives 22 and 23.5 gives 24.
int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}

long group_color(int yoso_code) {
    switch (yoso_code) {
    case 1:
        return 15658688;
    case 2:
        return 12640409;
    case 3:
        return 14532846;
    case 4:
        return 12644078;
    case 5:
        return 15654352;
    default:
        return 0;
    }
}

// Rows with values in one day or station block; the thin row that closes the block is not counted,
// so callers add 1.
int value_rows(int yoso_code) {
    switch (yoso_code) {
    case 2:
    case 3:
        return 2;
    case 4:
        return 5;
    default:
        return 1;
    }
}

// The number of headers equals the columns left after the fixed ones and the 24 that follow. For
// precipitation in the station month, 2 + 24 + 2 = 28.
std::vector<const char*> summary_headers(int yoso_code, bool station_month) {
    switch (yoso_code) {
    case 1:
        return {"日合計", "１時間最大"};
    case 2:
        return {"平均風速", "最大風速", "最多風向"};
    case 3:
        return {"日照合計", "平均気温", "最高気温", "最低気温"};
    case 4:
        return {"合計", "最大", "平均", "最高", "最低", "最多"};
    case 5:
        return {"積雪差合計", "最深積雪", station_month ? "９時～翌日９時積雪差" : "9時～翌日9時積雪差"};
    default:
        return {};
    }
}

namespace {

struct Scale {
    bool wide;
    double k;
};

Scale scale_of(int frame_width) {
    // A frame of exactly kWideFrame still counts as narrow.
    bool wide = frame_width > kWideFrame;
    return {wide, wide ? 1.0 : 0.75};
}

} // namespace

GridShape station_month_shape(int yoso_code, int month_days, int frame_width, int frame_height, int max_width,
                              int max_height) {
    GridShape g;
    const int md = month_days;
    switch (yoso_code) {
    case 1:
        // One heading row, the day blocks, and for all but the four-element table the 10-day and
        // month rows.
        g.rows = 2 * md + 8, g.cols = 28;
        break;
    case 2:
        g.rows = 3 * md + 6, g.cols = 29;
        break;
    case 3:
        g.rows = 3 * md + 7, g.cols = 30;
        break;
    case 4:
        g.rows = 6 * md + 1, g.cols = 32;
        break;
    case 5:
        g.rows = 2 * md + 7, g.cols = 29;
        break;
    default:
        break;
    }
    g.fixed_rows = 1;
    g.fixed_cols = 2;
    g.color = group_color(yoso_code);
    Scale s = scale_of(frame_width);
    g.font_size = s.wide ? 10.5 : 10;
    // Never negative, even when the frame is smaller than the margin taken off.
    g.width = std::max(0, std::min(frame_width - 600, max_width));
    g.height = std::max(0, std::min(frame_height - 2200, max_height));
    const double w = s.wide ? g.width / 20.0 : g.width / 10.0;
    const double h = s.wide ? g.height / 30.0 : g.height / 19.0;
    const double k = s.k;
    g.col_widths.assign(static_cast<std::size_t>(g.cols), twips(k * w));
    if (g.cols > 1)
        g.col_widths[1] = twips(k * w + k * 900);
    // Columns from 26 on hold the summaries. The later assignments overwrite this one for snow and
    // for column 27 of the wind table, so their order matters. In a wide frame with a unit of 900,
    // that wind column becomes 900 + 1300 = 2200.
    for (int c = 26; c < g.cols; ++c)
        g.col_widths[static_cast<std::size_t>(c)] = twips(k * w + k * (yoso_code == 5 ? 530 : 1100));
    if (yoso_code == 5)
        for (int c = g.cols - 2; c < g.cols; ++c)
            g.col_widths[static_cast<std::size_t>(c)] = twips(k * w + k * 1450);
    if (yoso_code == 2)
        g.col_widths[27] = twips(k * w + k * 1300);
    // The thin height is scaled twice: in a narrow frame with h = 400 a value row is 300 and a
    // thin one 0.75 * 30 = 22.5, rounded to 22.
    const int value = twips(k * h), thin = twips(k * (k * h / 10));
    g.row_heights.assign(static_cast<std::size_t>(g.rows), value);
    const int L = value_rows(yoso_code) + 1;
    // The thin rows close each day block, and one separates the 10-day rows from the month rows.
    for (int r = 1; r < g.rows; ++r)
        if (r <= L * md && r % L == 0)
            g.row_heights[static_cast<std::size_t>(r)] = thin;
    // Three 10-day rows follow the day blocks, so the fourth row is the separator: 3 * 31 + 4 = 97
    // for wind in a 31-day month.
    if (yoso_code != 4 && g.rows > L * md + 4)
        g.row_heights[static_cast<std::size_t>(L * md + 4)] = thin;
    return g;
}

GridShape area_day_shape(int yoso_code, int blocks, int frame_width, int frame_height, int max_width,
                         int max_height) {
    GridShape g;
    const int r = value_rows(yoso_code);
    // Ten wind stations take 3 rows each and the heading one more, 31 in all.
    g.rows = (r + 1) * blocks + 1;
    g.fixed_rows = 1;
    g.fixed_cols = yoso_code == 4 ? 2 : 1;
    g.cols = yoso_code == 1 ? 27 : yoso_code == 2 ? 28 : yoso_code == 3 ? 29 : yoso_code == 4 ? 32 : 28;
    g.color = group_color(yoso_code);
    Scale s = scale_of(frame_width);
    g.font_size = s.wide ? 10.5 : 10;
    g.width = std::max(0, std::min(frame_width - 600, max_width));
    g.height = std::max(0, std::min(frame_height - 2000, max_height));
    const double w = s.wide ? g.width / 20.0 : g.width / 8.0;
    const double h = s.wide ? g.height / 30.0 : g.height / 19.0;
    const double k = s.k;
    g.col_widths.assign(static_cast<std::size_t>(g.cols), twips(k * w));
    if (yoso_code == 4) {
        g.col_widths[0] = twips(k * w + k * 500);
        g.col_widths[1] = twips(k * w + k * 200);
        for (int c = 26; c < g.cols; ++c)
            g.col_widths[static_cast<std::size_t>(c)] = twips(k * w + k * 200);
    } else {
        g.col_widths[0] = twips(k * w + k * (yoso_code == 5 ? 1700 : 1400));
        for (int c = 25; c < g.cols; ++c)
            g.col_widths[static_cast<std::size_t>(c)] = twips(k * w + k * (yoso_code == 5 ? 530 : 500));
        if (yoso_code == 5)
            g.col_widths[static_cast<std::size_t>(g.cols - 1)] = twips(k * w + k * 1600);
    }
    g.row_heights.assign(static_cast<std::size_t>(g.rows), twips(k * h));
    // The header row of the two-row groups and of the four elements takes the unit without the scale.
    if (yoso_code == 2 || yoso_code == 3 || yoso_code == 4)
        g.row_heights[0] = twips(h);
    for (int row = r + 1; row < g.rows; row += r + 1)
        g.row_heights[static_cast<std::size_t>(row)] = twips(k * h / 10);
    return g;
}

// Value columns of one station plus its separator, which is the last column of the block. The
// table's output and its copy use the same width to find the columns.
int element_block_width(int yoso_code) {
    switch (yoso_code) {
    case 1:
        return 3;
    case 2:
        return 5;
    case 4:
        return 2;
    default:
        return 4;
    }
}

GridShape element_table_shape(int yoso_code, int month_days, int stations, int frame_width, int frame_height,
                              int max_width, int max_height) {
    GridShape g;
    const int nd = month_days, a = element_block_width(yoso_code);
    // The last row is nd + 14, nd + 22 or nd + 19. The output writes down to that row, so a new
    // line in the table needs a larger number here.
    g.rows = nd + (yoso_code == 4 ? 15 : yoso_code == 3 || yoso_code == 5 ? 23 : 20);
    g.cols = a * stations + 1;
    g.fixed_rows = 2;
    g.fixed_cols = 1;
    g.color = group_color(yoso_code);
    Scale s = scale_of(frame_width);
    const double k = s.k;
    g.font_size = s.wide ? 10.5 : 10;
    g.width = std::max(0, std::min(frame_width - 700, max_width));
    g.height = std::max(0, std::min(frame_height - 1900, max_height));
    const double w = s.wide ? g.width / 12.0 : g.width / 8.0;
    const double h = s.wide ? g.height / 30.0 : g.height / 25.0;
    g.col_widths.assign(static_cast<std::size_t>(g.cols), twips(k * w));
    // The separators are the multiples of a: 5, 10 and 15 for three wind stations, with 16 columns
    // in all.
    for (int c = a; c < g.cols; c += a)
        g.col_widths[static_cast<std::size_t>(c)] = twips(k * (k * w / 17));
    g.row_heights.assign(static_cast<std::size_t>(g.rows), twips(k * h));
    g.row_heights[0] = twips(k * h + 100);
    g.row_heights[1] = -1;
    g.row_heights[static_cast<std::size_t>(g.rows - 1)] = -1;
    // After the two heading rows each five days are closed by a thin row: days 1 to 5 are in rows
    // 2 to 6 and row 7 is thin. nd + 7 follows the last day.
    std::vector<int> thin = {7, 13, 19, 25, 31, nd + 7};
    if (yoso_code == 4) {
        thin.insert(thin.end(), {nd + 11, nd + 13});
    } else {
        // These part the dates, the 10-day rows, the month row and the day counts. Temperature has
        // one more before its last row.
        thin.insert(thin.end(), {nd + 10, nd + 14, nd + 16});
        if (yoso_code == 3)
            thin.push_back(nd + 21);
    }
    // Keeps the thin height off the headings and the last row, whose heights were set above.
    for (int r : thin)
        if (r >= 2 && r <= g.rows - 2)
            g.row_heights[static_cast<std::size_t>(r)] = twips(k * (k * h / 7));
    return g;
}

GridShape summary_shape(bool snow, int stations, int frame_width, int frame_height, int max_width, int max_height) {
    GridShape g;
    g.rows = snow ? 34 : 55;
    g.cols = stations + 2;
    g.fixed_rows = g.fixed_cols = 2;
    g.color = snow ? 15654352 : 12644573;
    Scale s = scale_of(frame_width);
    const double f = s.k;
    g.font_size = s.wide ? (snow ? 10.5 : 11) : 10;
    g.width = std::max(0, std::min(frame_width - 600, max_width));
    g.height = std::max(0, std::min(frame_height - 1500, max_height));
    const double w = s.wide ? g.width / 14.0 : g.width / 7.0;
    const double h = s.wide ? g.height / 34.0 : g.height / 25.0;
    // The extra width changes place: without snow the station columns get 120 more, with snow the
    // first caption column gets 500 more. These additions are not scaled.
    g.col_widths.assign(static_cast<std::size_t>(g.cols), twips(snow ? f * w : f * w + 120));
    g.col_widths[0] = twips(snow ? f * w + 500 : f * w);
    g.col_widths[1] = twips(f * w + f * (snow ? 600 : 800));
    g.row_heights.assign(static_cast<std::size_t>(g.rows), twips(f * h));
    g.row_heights[1] = twips(f * h + 50);
    // Fixed positions, because the summary has the same rows for every month. They must stay below
    // the row count, 34 with snow and 55 without.
    const std::vector<int> spacers = snow ? std::vector<int>{2, 6, 14, 18, 25, 27}
                                          : std::vector<int>{2, 14, 17, 22, 25, 28, 30, 36, 41, 48};
    for (int r : spacers)
        g.row_heights[static_cast<std::size_t>(r)] = twips(f * (f * h / 7));
    return g;
}

} // namespace netdaily
