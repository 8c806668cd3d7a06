#pragma once
// The shapes of the data window's grids: rows, columns, column widths and row heights from the frame window's
// size, as plain numbers, so that the windows apply them and tests check them without a window.
#include <vector>

namespace netdaily {

// The frame window is "wide" above 14000 twips: scale 1 and 10.5 pt; else scale 0.75 and 10 pt.
inline constexpr int kWideFrame = 14000;

struct GridShape {
    int rows = 1, cols = 2, fixed_rows = 1, fixed_cols = 1;
    long color = 0;     // fixed cells
    double font_size = 10.5;
    int width = 0, height = 0; // of the grid
    std::vector<int> col_widths, row_heights;
};

// The fixed-cell colour of an element group 1..5.
long group_color(int yoso_code);
// Value rows a day (station month) or a station (area day), without the thin row closing the block.
int value_rows(int yoso_code);

// The largest grid that stays inside its window, when the frame's margins would reach past it.
inline constexpr int kNoLimit = 1 << 30;

// The station-month grid of `yoso_code` for a month of `month_days`, in a frame of the given size.
GridShape station_month_shape(int yoso_code, int month_days, int frame_width, int frame_height,
                              int max_width = kNoLimit, int max_height = kNoLimit);
// The area-day grid of `yoso_code` with `blocks` stations shown.
GridShape area_day_shape(int yoso_code, int blocks, int frame_width, int frame_height, int max_width = kNoLimit,
                         int max_height = kNoLimit);

// The element table of Form6 for `stations` station blocks; a row height of -1 keeps the grid's default.
GridShape element_table_shape(int yoso_code, int month_days, int stations, int frame_width, int frame_height,
                              int max_width = kNoLimit, int max_height = kNoLimit);
// The monthly summary (55 rows) or the snow monthly summary (34 rows) for `stations` columns of stations.
GridShape summary_shape(bool snow, int stations, int frame_width, int frame_height, int max_width = kNoLimit,
                        int max_height = kNoLimit);
// The width of a station's block in the element table: its value columns and one thin separator.
int element_block_width(int yoso_code);
// The grid row of day d in the element table: five days a group, the month's last days in the sixth.
inline int element_day_row(int d) {
    return d + 1 + ((d - 1) / 5 < 5 ? (d - 1) / 5 : 5);
}

// The day's summary headings of a group, left to right; the station-month snow grid writes its "９時" in
// full-width digits, the area-day grid in half-width ones.
std::vector<const char*> summary_headers(int yoso_code, bool station_month);

// Rounds to the nearest whole twip, a half to the even neighbour.
int twips(double v);

} // namespace netdaily
