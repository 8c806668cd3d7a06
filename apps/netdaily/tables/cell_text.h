#pragma once
// The texts of the network tables' value cells: numbers in the tables' forms, with the network's remark mark.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {
class Grid;
}

namespace netdaily {

struct GridShape;
// Gives a grid the shape: rows, columns, fixed cells and their colour, font size, size, widths and heights.
void apply_shape(platform::ui::Grid& g, const GridShape& s);

// The size a grid was made at for the frame's size. The tables' windows have no step that lays their grids
// out again; a window smaller than the one a grid was made in (restored from maximised: its own title bar and
// border take room) holds the grid inside its client area, so that the grid's edges and scroll bars stay on
// show and scroll to the rest, and back at full size the grid takes the size it was made at again.
class MadeGridSize {
  public:
    // Gives the grid its shape and keeps the shape's size as the one it was made at.
    void apply(platform::ui::Grid& g, const GridShape& s);
    // Holds the grid inside a client area of the given size (twips), never larger than it was made.
    void fit(platform::ui::Grid& g, int client_width, int client_height) const;

  private:
    int width_ = 0, height_ = 0;
};

// An integer with one leading blank when zero or positive ("-" when negative).
std::string signed_text(std::int32_t v);
// A real with the pattern "##0.0".
std::string one_decimal(double v);
// The text of a direction code 0..17; any other code (an hour no line supplied) shows the missing direction.
std::string direction_text(const std::array<std::string, 19>& names, std::int32_t code);

// The display text of a value cell: the value's text with its flag's mark for record kind "h" or "d". A value
// equal to its missing marker (32767, 32767.0) shows "× " whatever its flag, never as a number.
std::string marked_int(std::int32_t v, std::int32_t flag, std::string_view kind);
// A whole number without the leading blank, marked.
std::string marked_plain(std::int32_t v, std::int32_t flag, std::string_view kind);
std::string marked_real(double v, std::int32_t flag, std::string_view kind);
std::string marked_direction(const std::array<std::string, 19>& names, std::int32_t code, std::int32_t flag,
                             std::string_view kind);

// The difference from a normal N (tenths) under a value cell: "× " under a missing or insufficient value, a
// blank without a normal, nothing under an empty cell; "+" only where the rounded difference is above 0.
std::string difference_text(std::string_view value_cell, double value, std::int32_t normal);
// The ratio in per cent to a normal N (tenths, or whole units with `whole_normal`), by the same rules; a ratio
// that rounds to 0 shows one blank.
std::string ratio_text(std::string_view value_cell, double value, std::int32_t normal, bool whole_normal);

// The date under a maximum: "× " with a missing maximum, the date in its form ("dd", "ddhh", "ddhhn") when its
// own flag leaves it a number, else nothing.
std::string date_under(std::string_view maximum_cell, std::int32_t date, std::int32_t flag, std::string_view form);

// "01時" .. "24時".
std::string hour_heading(int h);

// Whether a cell text is the missing mark alone.
bool is_missing_text(std::string_view text);

inline constexpr int kLeftCenter = 1;
inline constexpr int kRightCenter = 7;
// Writes a cell by making it current, right-aligned when `aligned`; a cell the layout lacks is never written.
void put(platform::ui::Grid& g, int r, int c, std::string text, bool aligned);

} // namespace netdaily
