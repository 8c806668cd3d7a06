#pragma once
// The drawing target of the printer, preview windows, forms and picture boxes. It keeps the old toolkit's
// drawing state (scale, current point, font, colours, line width and style) and records what is drawn as a
// display list of pages in page twips; a backend paints the list, tests read it.
//
// A printer surface collects a document: the first drawing opens page 1, new_page() marks a break, end_doc()
// hands the finished Document to the sink. A screen surface (a form or picture box) is drawn the same way;
// its pages, if a program breaks any, are all painted at the same place, and cls() clears them.
#include "platform/draw/document.h"
#include "platform/draw/fonts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::draw {

// A point of a drawing call, absolute or relative (the old `Step (dx, dy)`): relative to the current point,
// or for the second corner of a line or box to the first corner.
struct At {
    double x = 0, y = 0;
    bool step = false;
};
inline At step(double dx, double dy) {
    return At{dx, dy, true};
}

class Surface {
  public:
    Surface();

    // Page.

    // The drawing area in twips: the paper for the printer (A4 portrait by default), the inside of a window
    // or picture box for the others. A user scale keeps its ScaleWidth/ScaleHeight when the area changes.
    double page_width() const { return page_w_; }
    double page_height() const { return page_h_; }
    Surface& page_size(double width_twips, double height_twips);
    // 1 portrait, 2 landscape; changing it swaps the page's sides. Other values are ignored.
    int orientation() const { return orientation_; }
    Surface& orientation(int v);
    // Paper codes: 9 A4, 8 A3, 11 A5, 13 B5, 1 letter, 5 legal; the page takes the paper's size in the
    // current orientation. An unknown code is kept but leaves the size as it was.
    int paper_size() const { return paper_size_; }
    Surface& paper_size(int code);
    int print_quality() const { return print_quality_; }
    Surface& print_quality(int v);
    int copies() const { return copies_; }
    Surface& copies(int v);
    const std::string& title() const { return title_; }
    Surface& title(std::string v);

    // Scale.

    // 1 twips (default), 2 points, 3 pixels (15 twips), 4 characters (120 x 240 twips), 5 inches,
    // 6 millimetres, 7 centimetres, 0 user. Choosing a fixed unit puts the origin back at the top-left
    // corner; choosing 0 keeps the present scale as a user scale. Other values are ignored.
    int scale_mode() const { return mode_; }
    Surface& scale_mode(int v);
    // The user scale: (x1, y1) is the top-left corner of the area, (x2, y2) the bottom-right one; y1 > y2
    // gives an upward y axis. False (and no change) when a side would be empty or a value is not finite.
    bool scale(double x1, double y1, double x2, double y2);
    // Back to twips with the origin at the top-left corner.
    void scale();
    double scale_left() const { return left_; }
    double scale_top() const { return top_; }
    double scale_width() const;
    double scale_height() const;
    // Setting any of these makes the scale a user scale, as in the old toolkit. A zero or non-finite width or
    // height is ignored.
    Surface& scale_left(double v);
    Surface& scale_top(double v);
    Surface& scale_width(double v);
    Surface& scale_height(double v);

    // Conversions between the current scale and page twips (positions and lengths).
    double x_to_twips(double x) const;
    double y_to_twips(double y) const;
    double x_from_twips(double x_twips) const;
    double y_from_twips(double y_twips) const;
    double width_to_twips(double w) const;
    double height_to_twips(double h) const;

    // Current point, font, colours, lines.

    double current_x() const { return cur_x_; }
    double current_y() const { return cur_y_; }
    Surface& current_x(double v);
    Surface& current_y(double v);

    const Font& font() const { return font_; }
    Surface& font(const Font& f);
    // The installed family of the current font.
    const std::string& font_family() const { return family_; }
    const std::string& font_name() const { return font_.name; }
    double font_size() const { return font_.size; }
    bool font_bold() const { return font_.bold; }
    bool font_italic() const { return font_.italic; }
    bool font_underline() const { return font_.underline; }
    Surface& font_name(std::string v);
    Surface& font_size(double v); // points; fractions kept; zero, negative or non-finite sizes are ignored
    Surface& font_bold(bool v);
    Surface& font_italic(bool v);
    Surface& font_underline(bool v);

    Color fore_color() const { return fore_; }
    Surface& fore_color(Color v);
    Color back_color() const { return back_; }
    Surface& back_color(Color v);
    Color fill_color() const { return fill_color_; }
    Surface& fill_color(Color v);
    int fill_style() const { return fill_style_; }
    Surface& fill_style(int v); // 0 to 7; others ignored
    // Device pixels, whatever the scale; at least 1.
    int draw_width() const { return draw_width_; }
    Surface& draw_width(int v);
    int draw_style() const { return draw_style_; }
    Surface& draw_style(int v); // 0 to 6; others ignored
    bool auto_redraw() const { return auto_redraw_; }
    Surface& auto_redraw(bool v);

    // Drawing.

    // The old `Print text`: the text's top-left corner at the current point, then the point goes to the left
    // edge of the scale one line lower. With keep_position (`Print text;`) it stays at the end of the text
    // instead. CR LF (or a lone CR or LF) starts a new line at the left edge; TAB moves to the next print
    // zone. Printing an empty text draws nothing but opens the page.
    void print(std::string_view text, bool keep_position = false);
    // The old `Print a, b` separator: the current point moves to the next print zone (14 average characters).
    void print_zone();

    void line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void line(At from, At to, std::optional<Color> color = {});
    // `Line -(x, y)`: from the current point.
    void line_to(At to, std::optional<Color> color = {});
    // `Line (x1, y1)-(x2, y2), , B` and `, BF`. An outline box is filled with FillColor when FillStyle is not
    // transparent.
    void box(double x1, double y1, double x2, double y2, bool filled = false,
             std::optional<Color> color = {});
    void box(At from, At to, bool filled = false, std::optional<Color> color = {});
    void box_to(At to, bool filled = false, std::optional<Color> color = {});
    // Radius in horizontal scale units; start and end in radians (either given makes an arc, the other then
    // being 0 or 2 pi); aspect = height / width. Afterwards the current point is the centre.
    void circle(double x, double y, double radius, std::optional<Color> color = {},
                std::optional<double> start = {}, std::optional<double> end = {},
                std::optional<double> aspect = {});
    void circle(At centre, double radius, std::optional<Color> color = {}, std::optional<double> start = {},
                std::optional<double> end = {}, std::optional<double> aspect = {});
    void pset(double x, double y, std::optional<Color> color = {});
    void pset(At p, std::optional<Color> color = {});
    // The picture file scaled into the box at (x, y); without a width and height it keeps its own size.
    void paint_picture(std::string path, double x, double y, std::optional<double> width = {},
                       std::optional<double> height = {});
    // A text at (x, y) in the current font, turned counter-clockwise by angle tenths of a degree about its
    // top-left corner. The current point does not move.
    void text_rotated(double x, double y, std::string_view text, int angle_tenths);

    // In the current scale's units (magnitudes): the widest line of the text, and its number of lines times
    // the font's line height (one line for an empty text).
    double text_width(std::string_view text) const;
    double text_height(std::string_view text = {}) const;

    // Document.

    // Marks a page break: the next drawing starts the next page. Ending the document right after it adds no
    // blank sheet; two breaks in a row leave a blank sheet between them. The current point goes to the
    // top-left.
    void new_page();
    // Closes the document. With a sink set, the sink receives it and the result is empty; without one the
    // document is returned. A document with no page is not printed at all (the sink is not called). The
    // surface starts afresh at page 1 with its settings kept and the current point at the top-left.
    std::optional<Document> end_doc();
    // Abandons the document: nothing is printed.
    void kill_doc();
    // The old Printer.Page: the number of the page being drawn, from 1.
    int page() const;
    // Picture boxes and forms: clears the drawing; CurrentX and CurrentY become 0, as the old Cls does.
    void cls();

    using Sink = std::function<void(Document&&)>;
    void set_sink(Sink sink) { sink_ = std::move(sink); }
    // Asked when a document opens its first page, whether it has somewhere to go: false when the user
    // declined (a print dialog cancelled). A declined document is drawn as any other and dropped at its end.
    using Opener = std::function<bool()>;
    void set_opener(Opener opener) { opener_ = std::move(opener); }
    // The document open or last ended was declined by the user: nothing was printed and nothing failed.
    bool declined() const { return declined_; }
    // The document last ended failed and the user has been told which file and why: nothing more to say.
    bool failure_told() const { return failure_told_; }
    void note_failure_told() { failure_told_ = true; }

    // The drawing so far: every page of the open document, the last one being drawn.
    const std::vector<Page>& pages() const { return pages_; }
    // All items of all pages in drawing order, for screen surfaces (which have no page breaks).
    std::vector<const Item*> items() const;
    // Counts every change of the drawing, so that a view knows when to repaint.
    std::uint64_t revision() const { return revision_; }

  private:
    const FontMetrics& metrics() const;
    Page& open_page();
    void start_page();
    void drop_pages();
    // Built in its place in the list, not moved into it through a variant of its own.
    template <class T> void add(T&& item) {
        open_page().items.emplace_back(std::forward<T>(item));
        ++revision_;
    }
    void reset_position();
    double unit_x() const; // twips per unit of a fixed scale
    double unit_y() const;
    double factor_x() const; // twips per unit of the current scale (signed)
    double factor_y() const;
    void keep_point_through(const std::function<void()>& change);
    void print_line(std::string_view text);
    void line_twips(double x1, double y1, double x2, double y2, std::optional<Color> color);
    void box_twips(double x1, double y1, double x2, double y2, bool filled, std::optional<Color> color);
    At resolve(At p) const;

    double page_w_ = 11906, page_h_ = 16838;
    int orientation_ = orientation::Portrait;
    int paper_size_ = 9;
    int print_quality_ = -4;
    int copies_ = 1;
    std::string title_;

    int mode_ = scale_mode::Twips;
    double left_ = 0, top_ = 0;
    double user_w_ = 0, user_h_ = 0; // only in the user scale

    double cur_x_ = 0, cur_y_ = 0;
    Font font_;
    std::string family_;
    mutable std::optional<FontMetrics> metrics_; // of font_, dropped when the font changes
    Color fore_ = 0, back_ = 0xFFFFFF, fill_color_ = 0;
    int fill_style_ = fill_style::Transparent;
    int draw_width_ = 1, draw_style_ = draw_style::Solid;
    bool auto_redraw_ = false;

    std::vector<Page> pages_;
    // The first page's list of a drawing cleared or abandoned, emptied with its room kept: a picture drawn
    // anew after every cls() fills the same room instead of growing a list of a hundred thousand items again.
    std::vector<Item> spare_;
    bool pending_break_ = false;
    std::uint64_t revision_ = 0;
    Sink sink_;
    Opener opener_;
    bool declined_ = false;
    bool failure_told_ = false;
};

// The drawing of a surface so far in the text form of describe(const Document&) (a screen surface's drawing,
// or the pages of a document not yet ended).
std::string describe(const Surface& s);

} // namespace platform::draw
