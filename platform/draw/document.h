#pragma once
// The display list of a drawing surface: pages of items in page twips. Every coordinate was converted from
// the program's scale when it was drawn, so a reader needs neither the scale nor the fonts' mapping: a
// renderer paints the items in order, a test reads them.
#include "platform/draw/fonts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::draw {

// Colours are 0x00BBGGRR, as the programs write them: RGB(r, g, b) = r + 256 g + 65536 b.
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

namespace scale_mode {
constexpr int User = 0, Twips = 1, Points = 2, Pixels = 3, Characters = 4, Inches = 5, Millimeters = 6,
              Centimeters = 7;
}
// Line styles. The old system draws the dashed styles only at a width of one pixel; wider lines are solid.
namespace draw_style {
constexpr int Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5, InsideSolid = 6;
}
namespace fill_style {
constexpr int Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3, UpwardDiagonal = 4,
              DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7;
}
namespace orientation {
constexpr int Portrait = 1, Landscape = 2;
}

// Line widths are kept in device pixels, as the programs set them: a renderer turns them into twips at 15
// twips a pixel on the screen and at the printer's resolution on paper.

// A text with its top-left corner at (x, y). `angle` turns it counter-clockwise about that corner, in tenths
// of a degree. `width` and `height` are its advance width and line height in twips.
struct TextItem {
    double x = 0, y = 0;
    Font font;          // as the program named it
    std::string family; // the installed family it maps to
    Color color = 0;
    std::string text;
    int angle = 0;
    double width = 0, height = 0;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1; // pixels
    int style = draw_style::Solid;
    Color color = 0;
};

// A rectangle between two corners. `filled` says the inside is painted with `fill_color` in `fill_style`
// (solid or a hatch); the old "BF" box is filled solid in its border colour.
struct BoxItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool filled = false;
    int fill_style = fill_style::Solid;
    Color fill_color = 0;
    Color border_color = 0;
    int width = 1; // pixels
    int style = draw_style::Solid;
};

// A circle, ellipse or arc. `radius` is the horizontal radius in twips; `aspect` is height / width (the old
// toolkit's meaning: above 1 the radius is the vertical one). An arc runs counter-clockwise from `start` to
// `end` in radians; a negative angle also draws the radius to the centre at that end (a pie slice).
struct CircleItem {
    double x = 0, y = 0, radius = 0;
    Color color = 0;
    bool filled = false;
    int fill_style = fill_style::Solid;
    Color fill_color = 0;
    bool arc = false;
    double start = 0, end = 0;
    double aspect = 1;
    int width = 1; // pixels
    int style = draw_style::Solid;
};

// One point; wider than one pixel it is a dot of that diameter.
struct PointItem {
    double x = 0, y = 0;
    Color color = 0;
    int width = 1; // pixels
};

// A picture file scaled into a box; without a size the picture keeps its own. A negative width or height
// mirrors it, as the old toolkit does. The renderer loads the file; one it cannot load draws nothing.
struct PictureItem {
    std::string path;
    double x = 0, y = 0;
    std::optional<double> width, height;
};

using Item = std::variant<TextItem, LineItem, BoxItem, CircleItem, PointItem, PictureItem>;

struct Page {
    std::vector<Item> items;
};

// A finished print job.
struct Document {
    std::string title;
    int copies = 1;
    int orientation = orientation::Portrait;
    int paper_size = 9;
    int print_quality = -4;
    double page_width_twips = 11906, page_height_twips = 16838;
    std::vector<Page> pages;
};

// The text form of a document or page that tests and the script driver print. One line per item, coordinates
// rounded to whole twips:
//   document
//   page 1
//   text X Y "FONT" SIZE [bold] [italic] [underline] [angle A] [color C] "text"
//   line X1 Y1 X2 Y2 [width W] [style S] [color C]
//   box X1 Y1 X2 Y2 [filled [fill F] [fillcolor C]] [width W] [style S] [color C]
//   circle X Y R [aspect A] [arc S E] [filled [fill F] [fillcolor C]] [width W] [style S] [color C]
//   point X Y [width W] [color C]
//   picture X Y [W H] "path"
// FONT is the name the program gave, SIZE the shortest decimal form (9, 10.5); a bracketed part appears only
// when it differs from the default (width 1, style 0, colour black, fill style solid). Colours are written as
// the programs write them, &HBBGGRR. A quote inside a text is doubled.
std::string describe(const Document& doc);
std::string describe(const Page& page, int number);
std::string describe(const Item& item);

} // namespace platform::draw
