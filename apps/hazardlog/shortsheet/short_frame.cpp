// The short sheet's frame: the title, the outer box and the ruling of the header band, the abnormal-value
// block and the damage block, with the header captions and the kind captions of the value block.
#include "apps/hazardlog/record_sheet_print/sheet_print.h"

#include "platform/text/strings.h"

namespace hazardlog {

using shared::print::PrintSurface;

std::string short_sheet_title() {
    // The data-kind title with four blanks after each character but the last.
    const std::string title = "異常気象・気象災害資料";
    std::string out;
    std::size_t n = platform::text::len(title);
    for (std::size_t i = 1; i <= n; ++i)
        out += platform::text::mid(title, i, 1) + (i < n ? "    " : "");
    return out;
}

void WAKU_old_PRT(const PrintSurface& s, PrintState& st, bool paper_a4) {
    s->font_name("ＭＳ Ｐ明朝").font_bold(st.bold);
    s->scale_mode(platform::draw::scale_mode::Twips);
    st.sheet_left = st.shift_x + 2.5 * st.cm_unit;
    st.sheet_top = st.shift_y + 2.1 * st.cm_unit;
    st.sheet_right = st.shift_x + (2 + 33.3) * st.cm_unit;
    st.sheet_bottom = st.shift_y + 23.8 * st.cm_unit;
    s.text_at(static_cast<float>(st.shift_x + 11.5 * st.cm_unit), static_cast<float>(st.shift_y + 1.0 * st.cm_unit),
              paper_a4 ? 12 : 14, short_sheet_title());
    s->draw_width(3);
    s->box(static_cast<float>(st.sheet_left), static_cast<float>(st.sheet_top), static_cast<float>(st.sheet_right),
           static_cast<float>(st.sheet_bottom));
    const double R = (st.sheet_right - st.sheet_left) / st.cm_unit, B = (st.sheet_bottom - st.sheet_top) / st.cm_unit;
    auto h = [&](double y, double x1, double x2, int w = 1) { s.rule(st.x(x1), st.y(y), st.x(x2), st.y(y), w); };
    auto v = [&](double x, double y1, double y2, int w = 1) { s.rule(st.x(x), st.y(y1), st.x(x), st.y(y2), w); };
    h(0.8, 0, R), h(2.1, 0, R, 3), h(3.0, 0, R), h(3.4, 0, R), h(3.8, 0, R), h(4.2, 0.8, R);
    h(4.6, 0, 16.9), h(4.6, 17.8, R), h(5.0, 17.8, R), h(5.4, 0.8, 16.9), h(5.4, 17.8, R), h(5.8, 0.8, R);
    h(6.2, 0.8, 16.9), h(6.2, 18.4, R), h(6.6, 0.8, R), h(7.0, 0.8, 16.9), h(7.0, 20.9, R), h(7.4, 0.8, R);
    h(7.8, 0, 16.9), h(7.8, 20.9, R), h(8.2, 0.8, R), h(8.6, 0, 16.9), h(8.6, 20.9, R);
    for (double y : {9.0, 9.4, 9.8})
        h(y, 0.8, R);
    h(10.2, 0, R), h(10.6, 0.8, 16.9), h(10.6, 16.9, R, 3), h(11.0, 0, 16.9), h(11.4, 0, R);
    h(11.8, 0.8, 16.9), h(12.2, 0, 16.9), h(12.6, 0.8, 16.9), h(13.0, 0.8, 16.9);
    for (double y : {13.4, 13.8, 14.2})
        h(y, 0, 16.9);
    v(0.8, 0, 2.1), v(0.8, 3.8, 11.0), v(0.8, 11.4, 13.4), v(0.8, 14.2, B);
    v(4.0, 0, 2.1);
    for (double x : {5.0, 10.0, 13.8})
        v(x, 3.0, 14.2);
    v(10.4, 0, 2.1), v(16.9, 0, 2.1), v(16.9, 2.1, B, 3), v(17.8, 4.2, 5.8), v(18.4, 5.8, 6.6);
    v(20.9, 3.0, 10.6), v(23.8, 3.0, 6.6), v(24.9, 0, 2.1), v(27.6, 3.0, 6.6);
    s->draw_width(1);
    struct Caption {
        const char* text;
        double x, y, size;
    };
    static const Caption captions[] = {
        {"府県区名", 0, -0.4, 10},
        {"担当官署名", 24.5, -0.4, 10},
        {"通年", 0.1, 0.1, 9},
        {"番号", 0.1, 0.4, 9},
        {"期 日 ・ 期 間", 1.4, 0.2, 10},
        {"異     常     気     象     名", 5.2, 0.2, 10},
        {"気     象     災     害     名", 11.7, 0.2, 10},
        {"発      生      地      域      名", 18.5, 0.2, 10},
        {"総  観  気  象  的  状  況", 26.0, 0.2, 10},
        {"異              常              気              象              値", 3.4, 2.4, 10},
        {"被                害                状                況", 19.8, 2.4, 10},
        {"風", 0.2, 4.0, 10},
        {"降", 0.2, 5.1, 10},
        {"水", 0.2, 6.1, 10},
        {"量", 0.2, 7.0, 10},
        {"雪", 0.2, 8.0, 10},
        {"気", 0.2, 8.8, 10},
        {"温", 0.2, 9.6, 10},
        {"湿", 0.2, 10.23, 10},
        {"度", 0.2, 10.63, 10},
        {"潮", 0.2, 11.45, 10},
        {"位", 0.2, 11.8, 10},
        {"波", 0.2, 12.6, 10},
        {"予", 0.2, 15.7, 10},
        {"備", 0.2, 17.8, 10},
        {"欄", 0.2, 20.0, 10},
    };
    for (auto& c : captions)
        s.text_at(st.x(c.x), st.y(c.y), st.size(c.size), c.text);
}

} // namespace hazardlog
