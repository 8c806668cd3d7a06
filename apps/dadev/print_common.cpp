#include "apps/dadev/print_common.h"

#include "platform/text/strings.h"

namespace dadev {

namespace ui = platform::ui;
namespace text = platform::text;

std::string print_question(int sheets, bool landscape) {
    static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string n;
    for (char c : std::to_string(sheets))
        n += digits[c - '0'];
    return std::string(landscape ? "Ａ４ヨコ用紙（" : "Ａ４タテ用紙（") + n +
           "枚）に印刷します。印刷してよろしいですか？";
}

bool ask_print(ui::App& app, int sheets, bool landscape) {
    return app.msgbox(print_question(sheets, landscape), ui::mb::OKCancel + ui::mb::Question, "印刷") ==
           ui::mb::IDOK;
}

void setup_a4(const shared::print::PrintSurface& p, bool landscape) {
    auto& s = p.surface();
    s.paper_size(9);
    s.font_name("ＭＳ ゴシック");
    s.scale_mode(platform::draw::scale_mode::Millimeters);
    s.orientation(landscape ? 2 : 1);
    s.draw_width(3);
    s.draw_style(0);
}

void print_at(const shared::print::PrintSurface& p, double x, double y, std::string_view face, double size,
              std::string_view t) {
    auto& s = p.surface();
    s.font_name(std::string(face));
    s.font_size(size);
    s.current_x(x);
    s.current_y(y);
    s.print(t);
}

void print_caption(const shared::print::PrintSurface& p, double x, double y, std::string_view face,
                   double size, std::string_view t, double rule_x) {
    // A third of a millimetre clear of the rule, as the captions that fit stand. A caption of the layout file
    // (the user's to edit) too long for its column is set no smaller than can be read, and cut at the rule.
    constexpr double kTwipsPerMm = 1440 / 25.4;
    auto fitted = shared::print::fit_in_room(face, size, t, (rule_x - x - 0.3) * kTwipsPerMm);
    print_at(p, x, y, face, fitted.size, fitted.text);
}

std::string fit_right(std::string_view t, int w) {
    std::size_t n = text::len(t);
    if (n >= static_cast<std::size_t>(w))
        return text::left(t, static_cast<std::size_t>(w));
    return std::string(static_cast<std::size_t>(w) - n, ' ') + std::string(t);
}

double line_y(double top, double pitch, int k) {
    return top + (k - 1) * pitch + 2.0 * ((k - 1) / 5);
}

bool finish_print(ui::App& app, const shared::print::PrintSurface& p) {
    bool sent = p.finish();
    app.mouse_pointer(ui::pointer::Arrow);
    shared::print::report_finished(app, p, sent, "プリンターに出力しました");
    return sent;
}

} // namespace dadev
