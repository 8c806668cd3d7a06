#pragma once
// What the sub-monthly and area table windows share: the whole screen, the grid scaled by the window's width,
// the tab-separated copy with its title line, and the text of a normals cell.
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace netnorms {

// The window takes the whole screen (left and top 0).
void cover_screen(platform::ui::Form& f);

// Over 14000 twips of window width: factor 1 and 10.5 points with the wide divisors, else 0.75 and 10 points
// with the narrow ones. The units are the grid's width and height over the divisors.
struct GridScale {
    double factor, unit_w, unit_h;
};
GridScale scale_grid(platform::ui::Grid& g, int window_width, double wide_cols, double wide_rows,
                     double narrow_cols, double narrow_rows);

// The copy: the title line, then every row that `keep` admits with its cells joined by tabs; on the clipboard
// without clearing it first, then "クリップボードに出力しました".
void copy_table(platform::ui::App& app, platform::ui::Grid& g, const std::string& title_line,
                const std::function<bool(int)>& keep);
// The copy of the area tables, whose gap columns stay behind and whose many columns may come in blocks: the
// title line, then for each block of columns from..to every row's first cell and the block's cells that
// `keep_col` admits (all of them without it), joined by tabs.
void copy_columns(platform::ui::App& app, platform::ui::Grid& g, const std::string& title_line,
                  std::initializer_list<std::pair<int, int>> blocks,
                  const std::function<bool(int)>& keep_col);
// The period "first-last" and the years of a station row in columns col and col + 1, both centred and blank
// without years (0, 888888 or 999999).
void put_period_cells(platform::ui::Grid& g, int r, int col, std::int32_t years, std::int32_t first,
                      std::int32_t last);
// The end of every copy: the text on the clipboard, the arrow pointer, and the message.
void put_copy(platform::ui::App& app, const std::string& text);
std::string copy_table_text(const platform::ui::Grid& g, const std::string& title_line,
                            const std::function<bool(int)>& keep);

// A normals value as the tables show it: "-" for 888888 (unless `dash` is false), " " for 999999, else the
// value over 10 in `tenths_format` or whole in `whole_format`.
std::string normals_text(std::int32_t v, bool tenths, const char* tenths_format = "##0.0",
                         const char* whole_format = "###0", bool dash = true);

// The station table windows' title and position line from chiten_title and chiten_position.
void station_labels(platform::ui::Control& title, platform::ui::Control& position,
                    const std::string& chiten_title, const std::string& chiten_position);

} // namespace netnorms
