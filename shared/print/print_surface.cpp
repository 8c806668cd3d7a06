#include "shared/print/print_surface.h"

#include "platform/text/strings.h"

#include "shared/print/preview_window.h"
#include <algorithm>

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
