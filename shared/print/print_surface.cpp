#include "shared/print/print_surface.h"

#include "platform/text/strings.h"

#include "shared/print/preview_window.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace shared::print {

namespace ui = platform::ui;

PrintSurface PrintSurface::printer(ui::App& app) {
    return PrintSurface(app, app.printer(), true);
}

PrintSurface PrintSurface::preview(PreviewWindow& window) {
    return PrintSurface(window.app(), window.surface(), false);
}

namespace {
void a4(platform::draw::Surface& s, int print_quality, int orientation) {
    if (print_quality != 0)
        s.print_quality(print_quality);
    s.paper_size(9);
    s.orientation(orientation);
    s.scale_mode(platform::draw::scale_mode::Twips);
}
} // namespace

void PrintSurface::landscape_a4(int print_quality) const {
    if (printer_)
        a4(*surface_, print_quality, platform::draw::orientation::Landscape);
}

void PrintSurface::portrait_a4(int print_quality) const {
    if (printer_)
        a4(*surface_, print_quality, platform::draw::orientation::Portrait);
}

void PrintSurface::text_at(double x, double y, std::string_view face, double size,
                           std::string_view text) const {
    surface_->font_name(std::string(face));
    text_at(x, y, size, text);
}

void PrintSurface::text_at(double x, double y, double size, std::string_view text) const {
    surface_->current_x(x);
    surface_->current_y(y);
    surface_->font_size(size);
    surface_->print(text);
}

namespace {

// The move that takes an ink box (page twips) a printer dot clear of every straight rule of the page it meets,
// none where it is clear already or no move of half a millimetre at most clears them all.
struct Nudge {
    double dx = 0, dy = 0;
};
Nudge clear_of(const platform::draw::Page& page, double left, double top, double right, double bottom) {
    // A touch is less than a dot of paper between the inks; a moved text keeps a dot and a half, so that the
    // painter's rounding of the glyphs' outlines to its own dots does not bring them together again.
    constexpr double kDot = 1440.0 / 600, kClear = 1.5 * kDot, kMost = 0.05 * 567;
    // The ink each rule puts on paper, and which way it lies from the text.
    double up = 0, down = 0, to_left = 0, to_right = 0;
    auto meets = [&](double l, double t, double r, double b, const platform::draw::LineItem& line) {
        const double half = std::max(1, line.width) * kDot / 2;
        if (line.y1 == line.y2) {
            const double x1 = std::min(line.x1, line.x2), x2 = std::max(line.x1, line.x2);
            return x2 >= l - kDot && x1 <= r + kDot && line.y1 + half > t - kDot && line.y1 - half < b + kDot;
        }
        const double y1 = std::min(line.y1, line.y2), y2 = std::max(line.y1, line.y2);
        return y2 >= t - kDot && y1 <= b + kDot && line.x1 + half > l - kDot && line.x1 - half < r + kDot;
    };
    std::vector<const platform::draw::LineItem*> rules;
    for (const auto& item : page.items)
        if (const auto* line = std::get_if<platform::draw::LineItem>(&item))
            if (line->x1 == line->x2 || line->y1 == line->y2)
                rules.push_back(line);
    for (const auto* line : rules) {
        if (!meets(left, top, right, bottom, *line))
            continue;
        const double half = std::max(1, line->width) * kDot / 2;
        if (line->y1 == line->y2) {
            if (line->y1 > (top + bottom) / 2)
                up = std::max(up, bottom + kClear - (line->y1 - half));
            else
                down = std::max(down, line->y1 + half - (top - kClear));
        } else if (const double y1 = std::min(line->y1, line->y2), y2 = std::max(line->y1, line->y2);
                   y1 > (top + bottom) / 2) {
            // A rule that starts under the text's middle (a column's rule hanging from the one under a
            // title) is cleared by going up, as the rule it hangs from is.
            up = std::max(up, bottom + kClear - (y1 - half));
        } else if (y2 < (top + bottom) / 2) {
            down = std::max(down, y2 + half - (top - kClear));
        } else {
            if (line->x1 > (left + right) / 2)
                to_left = std::max(to_left, right + kClear - (line->x1 - half));
            else
                to_right = std::max(to_right, line->x1 + half - (left - kClear));
        }
    }
    if ((up > 0 && down > 0) || (to_left > 0 && to_right > 0))
        return {};
    // A whole hundredth of a millimetre more, so that the moved place is not a rounding away from the touch.
    auto least = [](double v) { return v > 0 ? std::ceil(v / 0.567) * 0.567 : 0.0; };
    Nudge n{least(to_right) - least(to_left), least(down) - least(up)};
    if (std::abs(n.dx) > kMost || std::abs(n.dy) > kMost)
        return {};
    for (const auto* line : rules)
        if (meets(left + n.dx, top + n.dy, right + n.dx, bottom + n.dy, *line))
            return {};
    return n;
}

} // namespace

void PrintSurface::text_clear_of_rules(double x, double y, std::string_view face, double size,
                                       std::string_view text) const {
    surface_->font_name(std::string(face));
    surface_->font_size(size);
    const auto& pages = surface_->pages();
    const auto ink = platform::draw::text_ink_twips(surface_->font(), text);
    if (pages.empty() || !ink) {
        text_at(x, y, size, text);
        return;
    }
    const double xt = surface_->x_to_twips(x), yt = surface_->y_to_twips(y);
    const Nudge n = clear_of(pages.back(), xt + ink->left, yt + ink->top, xt + ink->right, yt + ink->bottom);
    text_at(surface_->x_from_twips(xt + n.dx), surface_->y_from_twips(yt + n.dy), size, text);
}

void PrintSurface::rule(double x1, double y1, double x2, double y2, int width) const {
    surface_->draw_width(width);
    surface_->line(x1, y1, x2, y2, platform::draw::Color{0});
}

bool PrintSurface::finish() const {
    if (!printer_ || surface_->declined()) {
        if (printer_)
            ui::try_statement([&] { surface_->end_doc(); });
        return true;
    }
    // Whether the pages can go out is the backend's to say: a print into a file needs no printer queue.
    bool sent = ui::try_statement([&] { surface_->end_doc(); }) == 0;
    if (!sent)
        ui::try_statement([&] { surface_->kill_doc(); });
    return sent;
}

int frame_width(const ui::App& app, std::string_view frame_name) {
    if (ui::Form* frame = app.find_form(frame_name); frame && frame->loaded())
        return frame->width();
    return app.screen_width();
}

void report_finished(ui::App& app, const PrintSurface& target, bool finished, const FinishNotice& notice) {
    if (!target.to_printer() || target.declined() || (finished && notice.done.empty()) ||
        (!finished && target.failure_told()))
        return;
    if (finished)
        app.msgbox(notice.done, notice.done_style, notice.done_title);
    else
        app.msgbox(kNotPrinted, notice.failed_style, notice.failed_title);
}

void report_finished(ui::App& app, const PrintSurface& target, bool finished, const std::string& done_text) {
    report_finished(app, target, finished, FinishNotice{.done = done_text});
}

std::string right_in_field(std::string_view text, int n) {
    return platform::text::rset(text, n < 0 ? 0 : static_cast<std::size_t>(n));
}

double size_to_fit(std::string_view face, double size, std::string_view text, double room_twips) {
    double width = platform::draw::text_width_twips(platform::draw::Font{std::string(face), size}, text);
    if (width <= room_twips || room_twips <= 0)
        return size;
    return std::max(size * room_twips / width, std::min(size, kSmallestReadable));
}

FittedText fit_in_room(std::string_view face, double size, std::string_view text, double room_twips) {
    FittedText f{size_to_fit(face, size, text, room_twips), std::string(text)};
    if (room_twips <= 0)
        return f;
    // A size that shrank to fit fills its room to within rounding: only a text held at the floor is cut.
    constexpr double kRounding = 0.5;
    const platform::draw::Font font{std::string(face), f.size};
    for (std::size_t n = platform::text::len(f.text);
         n > 0 && platform::draw::text_width_twips(font, f.text) > room_twips + kRounding;)
        f.text = platform::text::left(f.text, --n);
    return f;
}

bool ask_to_print(ui::App& app, const std::string& text, int icon) {
    return app.msgbox(text, ui::mb::YesNo + icon, "印刷") == ui::mb::IDYES;
}

} // namespace shared::print
