/*
 * Records drawing calls as page items in twips and hands the finished pages over as a Document.
 * Coordinates come in units of the current scale and are converted when the item is made, so a
 * later change of scale leaves recorded items alone. The current point is kept in scale units and
 * links the calls: printing moves it on, and lines, boxes and relative points start from it or
 * leave it at their end. Pages begin on demand in open_page, while new_page mostly just marks a
 * break. end_doc gives the pages to the sink or the caller; kill_doc and cls discard them.
 */
#include "platform/draw/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform::draw {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPixel = 15;
constexpr int kZoneCharacters = 14;

bool finite(double v) {
    return std::isfinite(v);
}

// Splits a text at line breaks: CR LF, or a lone CR or LF.
template <class F> void for_each_line(std::string_view text, F&& f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        f(text.substr(start, i - start), false);
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break and
        // yield an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    f(text.substr(start), true);
}

struct Paper {
    int code;
    double width, height; // portrait, twips
};
// Sizes in millimetres times 1440 / 25.4, rounded as the old system's paper table has them.
constexpr std::array<Paper, 6> kPapers{{
    {1, 12240, 15840},  // letter
    {5, 12240, 20160},  // legal
    {8, 16838, 23811},  // A3
    {9, 11906, 16838},  // A4
    {11, 8391, 11906},  // A5
    {13, 10318, 14570}, // B5 (JIS)
}};

} // namespace

// Goes through font() rather than setting the member, so that family_ is mapped before anything is
// printed.
Surface::Surface() {
    font(Font{"ＭＳ Ｐゴシック", 9});
}

// Page.

Surface& Surface::page_size(double width_twips, double height_twips) {
    // A size of zero or below is refused because the User scale divides the page size by the user
    // span and converts back by dividing by the result.
    if (finite(width_twips) && finite(height_twips) && width_twips > 0 && height_twips > 0) {
        page_w_ = width_twips;
        page_h_ = height_twips;
    }
    return *this;
}

Surface& Surface::orientation(int v) {
    // Before `::` the language looks only for scopes, not functions, so `orientation::` finds the
    // constants although this member has the same name. The same holds for scale_mode, fill_style
    // and draw_style below.
    if (v != orientation::Portrait && v != orientation::Landscape)
        return *this;
    orientation_ = v;
    // Swaps only when the page's shape disagrees with the request: 11906 x 16838 becomes 16838 x
    // 11906 for Landscape, and asking again changes nothing. A square page has nothing to swap.
    if ((v == orientation::Landscape) != (page_w_ > page_h_) && page_w_ != page_h_)
        std::swap(page_w_, page_h_);
    return *this;
}

Surface& Surface::paper_size(int code) {
    // The code is kept for the Document even when the table has no such paper; the page then keeps
    // its size.
    paper_size_ = code;
    for (const auto& p : kPapers) {
        if (p.code != code)
            continue;
        page_w_ = p.width;
        page_h_ = p.height;
        // The table is portrait, so an orientation chosen earlier has to be applied again: code 9
        // in Landscape gives 16838 x 11906.
        if (orientation_ == orientation::Landscape)
            std::swap(page_w_, page_h_);
    }
    return *this;
}

Surface& Surface::print_quality(int v) {
    print_quality_ = v;
    return *this;
}
Surface& Surface::copies(int v) {
    copies_ = std::max(1, v);
    return *this;
}
Surface& Surface::title(std::string v) {
    title_ = std::move(v);
    return *this;
}

// Scale.

double Surface::unit_x() const {
    switch (mode_) {
    case scale_mode::Points:
        return 20;
    case scale_mode::Pixels:
        return kTwipsPerPixel;
    case scale_mode::Characters:
        return 120;
    case scale_mode::Inches:
        return kTwipsPerInch;
    case scale_mode::Millimeters:
        return kTwipsPerInch / 25.4;
    case scale_mode::Centimeters:
        return kTwipsPerInch / 2.54;
    default:
        return 1;
    }
}
double Surface::unit_y() const {
    // A character cell is twice as high as it is wide, 240 twips against 120; the other units are
    // square.
    return mode_ == scale_mode::Characters ? 240 : unit_x();
}

// Twips per scale unit in whichever mode is set. A User span of 100 on a page 11906 wide gives
// 119.06. The span may be negative, which turns the axis round, so lengths that must be positive
// take the absolute value of this factor.
double Surface::factor_x() const {
    return mode_ == scale_mode::User ? page_w_ / user_w_ : unit_x();
}
double Surface::factor_y() const {
    return mode_ == scale_mode::User ? page_h_ / user_h_ : unit_y();
}

double Surface::scale_width() const {
    return mode_ == scale_mode::User ? user_w_ : page_w_ / unit_x();
}
double Surface::scale_height() const {
    return mode_ == scale_mode::User ? user_h_ : page_h_ / unit_y();
}

double Surface::x_to_twips(double x) const {
    return (x - left_) * factor_x();
}
// With top_ 100 and user_h_ -100 on a page 16838 high, y = 100 lands at 0 and y = 0 at 16838: the
// axis runs upwards.
double Surface::y_to_twips(double y) const {
    return (y - top_) * factor_y();
}
double Surface::x_from_twips(double x) const {
    return x / factor_x() + left_;
}
double Surface::y_from_twips(double y) const {
    return y / factor_y() + top_;
}
// Lengths take the factor alone; subtracting the origin as for a position would shift them.
double Surface::width_to_twips(double w) const {
    return w * factor_x();
}
double Surface::height_to_twips(double h) const {
    return h * factor_y();
}

// A change of scale leaves the current point where it is on the page; only the numbers that name it change.
void Surface::keep_point_through(const std::function<void()>& change) {
    // The point must be turned into twips before the change, while the old origin and factor still
    // hold.
    double x = x_to_twips(cur_x_), y = y_to_twips(cur_y_);
    change();
    cur_x_ = x_from_twips(x);
    cur_y_ = y_from_twips(y);
}

Surface& Surface::scale_mode(int v) {
    // Choosing the mode already set returns early, so a User scale keeps its origin and span.
    if (v < scale_mode::User || v > scale_mode::Centimeters || v == mode_)
        return *this;
    if (v == scale_mode::User) {
        // Both spans are read before mode_ changes, since the getters depend on it. The span then
        // equals page size over unit, so the factor stays what it was and the current point needs
        // no conversion.
        user_w_ = scale_width();
        user_h_ = scale_height();
        mode_ = v;
        return *this;
    }
    keep_point_through([&] {
        mode_ = v;
        left_ = top_ = 0;
    });
    return *this;
}

bool Surface::scale(double x1, double y1, double x2, double y2) {
    // An empty span would make the factor a division by zero; on refusal the old scale stays
    // whole.
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2) || x1 == x2 || y1 == y2)
        return false;
    keep_point_through([&] {
        mode_ = scale_mode::User;
        left_ = x1;
        top_ = y1;
        user_w_ = x2 - x1;
        user_h_ = y2 - y1;
    });
    return true;
}

// Back to twips counted from the page's top-left corner.
void Surface::scale() {
    keep_point_through([&] {
        mode_ = scale_mode::Twips;
        left_ = top_ = 0;
    });
}

Surface& Surface::scale_left(double v) {
    if (finite(v))
        keep_point_through([&] {
            // Switching to User first carries over the spans now in force, so only the left edge's
            // number changes. On a page 12240 twips wide in Twips, setting 100 keeps the span at
            // 12240, and a current x of 0 becomes 100. The User branch of scale_mode leaves the
            // current point alone, so it is converted once, by the outer call.
            scale_mode(scale_mode::User);
            left_ = v;
        });
    return *this;
}
Surface& Surface::scale_top(double v) {
    if (finite(v))
        keep_point_through([&] {
            scale_mode(scale_mode::User);
            top_ = v;
        });
    return *this;
}
Surface& Surface::scale_width(double v) {
    // A zero span is refused for the same reason as in scale(): factor_x divides by it.
    if (finite(v) && v != 0)
        keep_point_through([&] {
            scale_mode(scale_mode::User);
            user_w_ = v;
        });
    return *this;
}
Surface& Surface::scale_height(double v) {
    if (finite(v) && v != 0)
        keep_point_through([&] {
            scale_mode(scale_mode::User);
            user_h_ = v;
        });
    return *this;
}

// State.

Surface& Surface::current_x(double v) {
    if (finite(v))
        cur_x_ = v;
    return *this;
}
Surface& Surface::current_y(double v) {
    if (finite(v))
        cur_y_ = v;
    return *this;
}

Surface& Surface::font(const Font& f) {
    std::string old = font_.name;
    double size = font_.size;
    font_ = f;
    // An unusable size falls back to the size set before, or to 9 when that is not positive
    // either.
    if (!finite(font_.size) || font_.size <= 0)
        font_.size = size > 0 ? size : 9;
    // Mapping is repeated only for a new name; the test for an empty family covers the first call,
    // where the name may happen to match.
    if (family_.empty() || font_.name != old)
        family_ = map_face(font_.name);
    metrics_.reset();
    return *this;
}
Surface& Surface::font_name(std::string v) {
    if (v != font_.name) {
        // The family is mapped before v is moved from, as the move may leave v empty.
        family_ = map_face(v);
        font_.name = std::move(v);
        metrics_.reset();
    }
    return *this;
}
Surface& Surface::font_size(double v) {
    if (finite(v) && v > 0)
        font_.size = v;
    metrics_.reset();
    return *this;
}
Surface& Surface::font_bold(bool v) {
    font_.bold = v;
    metrics_.reset();
    return *this;
}
Surface& Surface::font_italic(bool v) {
    font_.italic = v;
    return *this;
}
Surface& Surface::font_underline(bool v) {
    font_.underline = v;
    return *this;
}

Surface& Surface::fore_color(Color v) {
    // Colours keep their low 24 bits here and in the drawing calls: 0xFF123456 is stored as
    // 0x123456.
    fore_ = v & 0xFFFFFF;
    return *this;
}
Surface& Surface::back_color(Color v) {
    back_ = v & 0xFFFFFF;
    return *this;
}
Surface& Surface::fill_color(Color v) {
    fill_color_ = v & 0xFFFFFF;
    return *this;
}
Surface& Surface::fill_style(int v) {
    // A value outside the range is ignored and the former style stays, whereas draw_width pulls
    // its value to the nearest limit.
    if (v >= fill_style::Solid && v <= fill_style::DiagonalCross)
        fill_style_ = v;
    return *this;
}
Surface& Surface::draw_width(int v) {
    draw_width_ = std::clamp(v, 1, 32767);
    return *this;
}
Surface& Surface::draw_style(int v) {
    if (v >= draw_style::Solid && v <= draw_style::InsideSolid)
        draw_style_ = v;
    return *this;
}
Surface& Surface::auto_redraw(bool v) {
    auto_redraw_ = v;
    return *this;
}

// Measured on first use and kept until a change of name, size or bold resets it. The reference
// should not be held across those setters.
const FontMetrics& Surface::metrics() const {
    if (!metrics_)
        metrics_ = font_metrics(font_);
    return *metrics_;
}

// Drawing.

void Surface::start_page() {
    pages_.emplace_back();
    // The first page takes over the item storage that drop_pages saved, so clearing and redrawing
    // a surface need not grow the list anew.
    if (pages_.size() == 1 && spare_.capacity() > 0)
        pages_.back().items = std::move(spare_);
    spare_ = {};
}

void Surface::drop_pages() {
    if (!pages_.empty()) {
        spare_ = std::move(pages_.front().items);
        // Destroys the items but keeps the vector's capacity, which is what start_page reuses.
        spare_.clear();
    }
    pages_.clear();
}

// The returned reference points into pages_ and may dangle once another page is started.
Page& Surface::open_page() {
    if (pages_.empty()) {
        // A new document: it goes where the opener says (the opener may show a dialog and come back later).
        declined_ = false;
        failure_told_ = false;
        // A refusal is only noted here: a page is still started below, and end_doc later drops the
        // document.
        if (opener_ && !opener_())
            declined_ = true;
    }
    // Covers both a fresh document and a break marked by new_page, whose sheet begins with the
    // first thing put on it.
    if (pages_.empty() || pending_break_) {
        start_page();
        pending_break_ = false;
        ++revision_;
    }
    return pages_.back();
}

void Surface::print(std::string_view text, bool keep_position) {
    // Opened before any text is looked at, so printing an empty text starts a page too.
    open_page();
    // In scale units, negative on an upward axis, so that adding it moves down the page either
    // way.
    double line_height = metrics().height() / factor_y();
    for_each_line(text, [&](std::string_view line, bool last) {
        print_line(line);
        // Only the last line can hold the point where it ended. Printing "A\nB" with keep_position
        // goes to a new line after "A" and stays behind "B".
        if (!last || !keep_position) {
            cur_x_ = left_;
            cur_y_ += line_height;
        }
    });
}

// Each stretch between tabs becomes an item of its own. Leading or doubled tabs give empty
// stretches that add no item but still advance a zone.
void Surface::print_line(std::string_view text) {
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = text.find('\t', start);
        std::string_view run =
            text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (!run.empty()) {
            TextItem t;
            t.x = x_to_twips(cur_x_);
            t.y = y_to_twips(cur_y_);
            t.font = font_;
            t.family = family_;
            t.color = fore_;
            t.text = std::string(run);
            t.width = text_width_twips(font_, run);
            t.height = metrics().height();
            // The item has its position by now, and t.width must be read before t is moved away.
            cur_x_ += t.width / factor_x();
            add(std::move(t));
        }
        if (tab == std::string_view::npos)
            return;
        print_zone();
        start = tab + 1;
    }
}

void Surface::print_zone() {
    double zone = kZoneCharacters * metrics().average_width;
    // Written as a negation so that NaN is caught along with zero; the tab then does nothing
    // instead of dividing by it.
    if (!(zone > 0))
        return;
    // Zones count from the left edge of the scale, which is always the page's left edge.
    double x = x_to_twips(cur_x_);
    // Moves to the next zone even from a zone's exact start: with zones of 1260 twips, x = 0 goes
    // to 1260 and x = 1260 to 2520. The small addend keeps a point that rounding left just short
    // of a boundary from being sent to that same boundary.
    double n = std::floor(x / zone + 1e-9) + 1;
    cur_x_ = x_from_twips(n * zone);
}

At Surface::resolve(At p) const {
    return p.step ? At{cur_x_ + p.x, cur_y_ + p.y} : At{p.x, p.y};
}

// Takes scale units and converts them itself. The line's end becomes the current point, so line_to
// can carry on from it.
void Surface::line_twips(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    LineItem l;
    l.x1 = x_to_twips(x1);
    l.y1 = y_to_twips(y1);
    l.x2 = x_to_twips(x2);
    l.y2 = y_to_twips(y2);
    l.width = draw_width_;
    l.style = draw_style_;
    l.color = color ? *color & 0xFFFFFF : fore_;
    add(l);
    cur_x_ = x2;
    cur_y_ = y2;
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    if (finite(x1) && finite(y1) && finite(x2) && finite(y2))
        line_twips(x1, y1, x2, y2, color);
}

void Surface::line(At from, At to, std::optional<Color> color) {
    At a = resolve(from);
    // A relative end counts from the line's start, not from the current point: at (500, 200), a
    // start step of (100, 0) and an end step of (0, 50) draw from (600, 200) to (600, 250).
    At b = to.step ? At{a.x + to.x, a.y + to.y} : to;
    line(a.x, a.y, b.x, b.y, color);
}

void Surface::line_to(At to, std::optional<Color> color) {
    At b = resolve(to);
    line(cur_x_, cur_y_, b.x, b.y, color);
}

void Surface::box_twips(double x1, double y1, double x2, double y2, bool filled, std::optional<Color> color) {
    BoxItem b;
    b.x1 = x_to_twips(x1);
    b.y1 = y_to_twips(y1);
    b.x2 = x_to_twips(x2);
    b.y2 = y_to_twips(y2);
    b.border_color = color ? *color & 0xFFFFFF : fore_;
    b.width = draw_width_;
    b.style = draw_style_;
    // `filled` wins over the fill style and paints solid in the border's colour; without it the
    // surface's own fill style and colour apply, unless transparent.
    if (filled) {
        b.filled = true;
        b.fill_style = fill_style::Solid;
        b.fill_color = b.border_color;
    } else if (fill_style_ != fill_style::Transparent) {
        b.filled = true;
        b.fill_style = fill_style_;
        b.fill_color = fill_color_;
    }
    add(b);
    cur_x_ = x2;
    cur_y_ = y2;
}

void Surface::box(double x1, double y1, double x2, double y2, bool filled, std::optional<Color> color) {
    if (finite(x1) && finite(y1) && finite(x2) && finite(y2))
        box_twips(x1, y1, x2, y2, filled, color);
}

void Surface::box(At from, At to, bool filled, std::optional<Color> color) {
    At a = resolve(from);
    At b = to.step ? At{a.x + to.x, a.y + to.y} : to;
    box(a.x, a.y, b.x, b.y, filled, color);
}

void Surface::box_to(At to, bool filled, std::optional<Color> color) {
    At b = resolve(to);
    box(cur_x_, cur_y_, b.x, b.y, filled, color);
}

void Surface::circle(double x, double y, double radius, std::optional<Color> color,
                     std::optional<double> start, std::optional<double> end, std::optional<double> aspect) {
    if (!finite(x) || !finite(y) || !finite(radius))
        return;
    CircleItem c;
    c.x = x_to_twips(x);
    c.y = y_to_twips(y);
    // The radius is measured on the x scale, made positive because a reversed axis has a negative
    // factor.
    c.radius = std::abs(width_to_twips(radius));
    c.color = color ? *color & 0xFFFFFF : fore_;
    if (fill_style_ != fill_style::Transparent) {
        c.filled = true;
        c.fill_style = fill_style_;
        c.fill_color = fill_color_;
    }
    // One angle is enough to make an arc; a missing or non-finite start becomes 0 and such an end
    // a full turn, 2 pi.
    if (start || end) {
        c.arc = true;
        c.start = start && finite(*start) ? *start : 0;
        c.end = end && finite(*end) ? *end : 2 * std::numbers::pi;
    }
    if (aspect && finite(*aspect) && *aspect > 0)
        c.aspect = *aspect;
    c.width = draw_width_;
    c.style = draw_style_;
    add(c);
    // The centre becomes the current point, not a point on the outline.
    cur_x_ = x;
    cur_y_ = y;
}

void Surface::circle(At centre, double radius, std::optional<Color> color, std::optional<double> start,
                     std::optional<double> end, std::optional<double> aspect) {
    At c = resolve(centre);
    circle(c.x, c.y, radius, color, start, end, aspect);
}

void Surface::pset(double x, double y, std::optional<Color> color) {
    if (!finite(x) || !finite(y))
        return;
    PointItem p;
    p.x = x_to_twips(x);
    p.y = y_to_twips(y);
    p.color = color ? *color & 0xFFFFFF : fore_;
    p.width = draw_width_;
    add(p);
    cur_x_ = x;
    cur_y_ = y;
}

void Surface::pset(At p, std::optional<Color> color) {
    At a = resolve(p);
    pset(a.x, a.y, color);
}

void Surface::paint_picture(std::string path, double x, double y, std::optional<double> width,
                            std::optional<double> height) {
    if (!finite(x) || !finite(y))
        return;
    PictureItem p;
    p.path = std::move(path);
    p.x = x_to_twips(x);
    p.y = y_to_twips(y);
    // A size counts only when both sides are given and finite; otherwise the item keeps its
    // defaults. The current point does not move.
    if (width && height && finite(*width) && finite(*height)) {
        p.width = width_to_twips(*width);
        p.height = height_to_twips(*height);
    }
    add(std::move(p));
}

// Makes one item of the whole text, without splitting at breaks or tabs, and leaves the current
// point where it was.
void Surface::text_rotated(double x, double y, std::string_view text, int angle_tenths) {
    if (!finite(x) || !finite(y))
        return;
    open_page();
    if (text.empty())
        return;
    TextItem t;
    t.x = x_to_twips(x);
    t.y = y_to_twips(y);
    t.font = font_;
    t.family = family_;
    t.color = fore_;
    t.text = std::string(text);
    t.angle = angle_tenths;
    t.width = text_width_twips(font_, text);
    t.height = metrics().height();
    add(std::move(t));
}

double Surface::text_width(std::string_view text) const {
    double widest = 0;
    for_each_line(
        text, [&](std::string_view line, bool) { widest = std::max(widest, text_width_twips(font_, line)); });
    // The widest line in scale units, positive on a reversed axis as well.
    return widest / std::abs(factor_x());
}

double Surface::text_height(std::string_view text) const {
    int lines = 0;
    // Counts lines as print does: an empty text is one line high, "A\n" two.
    for_each_line(text, [&](std::string_view, bool) { ++lines; });
    return lines * metrics().height() / std::abs(factor_y());
}

// Document.

void Surface::reset_position() {
    cur_x_ = left_;
    cur_y_ = top_;
}

void Surface::new_page() {
    // A break on a fresh document ends a blank first sheet; a second break in a row leaves a blank sheet.
    if (pages_.empty() || pending_break_)
        start_page();
    // The next sheet waits for open_page, so a break just before end_doc adds no blank sheet at
    // the end.
    pending_break_ = true;
    reset_position();
    ++revision_;
}

std::optional<Document> Surface::end_doc() {
    Document doc;
    doc.title = title_;
    doc.copies = copies_;
    doc.orientation = orientation_;
    doc.paper_size = paper_size_;
    doc.print_quality = print_quality_;
    // One page size serves the whole document, the one in force now, even if it changed between
    // pages.
    doc.page_width_twips = page_w_;
    doc.page_height_twips = page_h_;
    doc.pages = std::move(pages_);
    // A moved-from vector is valid but unspecified; clearing makes sure the next drawing finds no
    // pages.
    pages_.clear();
    pending_break_ = false;
    reset_position();
    ++revision_;
    if (doc.pages.empty() || declined_)
        return std::nullopt;
    // The sink is called last, after the surface is reset, so the document it gets is independent
    // of the surface's state.
    if (sink_) {
        sink_(std::move(doc));
        return std::nullopt;
    }
    return doc;
}

void Surface::kill_doc() {
    drop_pages();
    pending_break_ = false;
    reset_position();
    ++revision_;
}

int Surface::page() const {
    // A marked break counts as the page to come: one page and a break give 2, and a fresh surface
    // gives 1.
    return std::max<int>(1, static_cast<int>(pages_.size()) + (pending_break_ ? 1 : 0));
}

void Surface::cls() {
    drop_pages();
    pending_break_ = false;
    // The point goes to the numbers (0, 0), whereas reset_position uses the scale's own corner.
    cur_x_ = 0;
    cur_y_ = 0;
    ++revision_;
}

// The pointers reach into the pages' own lists, so they hold only until the surface is drawn on or
// cleared.
std::vector<const Item*> Surface::items() const {
    std::vector<const Item*> all;
    for (const auto& p : pages_)
        for (const auto& i : p.items)
            all.push_back(&i);
    return all;
}

std::string describe(const Surface& s) {
    std::string out = "document\n";
    int n = 0;
    for (const auto& page : s.pages())
        out += describe(page, ++n);
    return out;
}

} // namespace platform::draw
