// The short sheet's frame: the title, the outer box and the ruling of the header band, the abnormal-value
// block and the damage block, with the header captions and the kind captions of the value block.
#include "apps/hazardlog/record_sheet_print/sheet_print.h"
#include "apps/hazardlog/sheet/record_csv.h"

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

namespace {

// The code of the first of entries 1 to 12 whose code is in the set, else entry 12's.
int deciding_code(const SheetInput& in, std::initializer_list<int> set) {
    for (int k = 1; k <= 12; ++k) {
        int c = in.r.values[static_cast<std::size_t>(k)].element_code;
        for (int s : set)
            if (c == s)
                return c;
    }
    return in.r.values[12].element_code;
}

} // namespace

void KOUMOKU_old_PRT(const PrintSurface& s, PrintState& st, const SheetInput& in) {
    s->font_name("ＭＳ Ｐ明朝").font_bold(st.bold);
    s->scale_mode(platform::draw::scale_mode::Twips);
    st.sheet_left = st.shift_x + 2.5 * st.cm_unit;
    st.sheet_top = st.shift_y + 2.1 * st.cm_unit;
    const char* kDateTime = "月    日     時     分";
    const char* kPeriod = "月    日～     月     日";
    const char* kTemperature = " ℃  平年差              ℃";
    const char* kWind = "風向          風速               m/s";
    bool no_rain = deciding_code(in, {25, 26}) == 26;
    bool monthly_mean = deciding_code(in, {33, 34}) == 34;
    int sun = deciding_code(in, {37, 38, 62, 63});
    bool period_sun = sun == 38 || sun == 63;
    struct Row {
        double y;
        std::string caption;
        const char* unit;
        double unit_x, unit_y;
        const char* date;
        double date_y;
    };
    const Row rows[] = {
        {3.45, "最 低 海 面 気 圧", "hPa", 9.2, 3.45, kDateTime, 3.45},
        {3.85, "最   大   風   速", kWind, 5.5, 3.85, kDateTime, 3.85},
        {4.25, "最 大 瞬 間 風 速", kWind, 5.5, 4.25, kDateTime, 4.25},
        {4.8, "期  間  降  水  量", "mm", 9.2, 4.65, "月    日     時     分～", 4.65},
        {5.45, "最 大 日 降 水 量", "mm", 9.2, 5.45, "月    日", 5.45},
        {5.85, "最大２４時間降水量", "mm", 9.2, 5.85, "月    日     時まで", 5.85},
        {6.25, "最大  １時間降水量", "mm", 9.2, 6.25, "月    日     時     分まで", 6.25},
        {6.65, "最大１０分間降水量", "mm", 9.2, 6.65, "月    日     時     分まで", 6.65},
        {7.05, "月   降   水   量", "mm", 9.2, 7.05, "月", 7.05},
        {7.45, no_rain ? "無 降 水 継 続 日 数" : "降 水 継 続 日 数", "日間", 9.2, 7.45, kPeriod, 7.45},
        {7.85, "降雪の深さ日合計最大", "cm", 9.2, 7.85, "月    日", 7.85},
        {8.25, "最   深   積   雪", "cm", 9.2, 8.25, "月    日     時", 8.25},
        {8.65, "日  平  均  気  温", kTemperature, 6.25, 8.65, "月    日", 8.65},
        {9.05, "日  最  高  気  温", kTemperature, 6.25, 9.05, kDateTime, 9.05},
        {9.45, "日  最  低  気  温", kTemperature, 6.25, 9.45, kDateTime, 9.45},
        {9.85, monthly_mean ? "月 平 均 気 温" : "期 間 平 均 気 温", kTemperature, 6.25, 9.85,
         monthly_mean ? "月" : kPeriod, 9.85},
        {10.25, "最 小 相 対 湿 度", "％", 9.2, 10.25, kDateTime, 10.25},
        {10.65, "実   効   湿   度", "％", 9.2, 10.65, "月    日", 10.65},
        {11.05, period_sun ? "期 間 日 照 時 間" : "月 間 日 照 時 間", "ｈ", 9.2, 11.05, period_sun ? kPeriod : "月", 11.05},
        {11.45, "最   高   潮   位", "cm", 9.2, 11.45, "月    日     時    分", 11.45},
        {11.85, "最   大   偏   差", "cm", 9.2, 11.85, "月    日     時", 11.85},
        {12.25, "最 大 風 浪 階 級", nullptr, 0, 0, "月    日     時", 12.25},
        {12.65, "最   大   波   高", "ｍ", 9.2, 12.65, "月    日     時", 12.65},
        {13.05, "有   義   波   高", "ｍ", 9.2, 13.05, "月    日     時", 13.05},
        {13.45, "沿岸水温の期間平均", kTemperature, 6.25, 13.45, kPeriod, 13.45},
        {13.85, "視             程", "ｍ", 9.2, 13.85, kDateTime, 13.85},
    };
    const double size = st.size(9);
    s.text_at(st.x(1.2), st.y(3.05), size, "観    測    種    目");
    for (auto& r : rows)
        s.text_at(st.x(1.2), st.y(r.y), size, r.caption);
    s.text_at(st.x(6.0), st.y(3.05), size, "観         測         値");
    for (auto& r : rows)
        if (r.unit)
            for (const LabelPiece& piece : unit_label_pieces(r.unit_x, r.unit))
                s.text_at(st.x(piece.at), st.y(r.unit_y), size, piece.text);
    s.text_at(st.x(10.4), st.y(3.05), size, "起   時       期   間");
    for (auto& r : rows) {
        s.text_at(st.x(10.5), st.y(r.date_y), size * label_fit(10.5, r.date), r.date);
        if (r.y == 4.8)
            s.text_at(st.x(10.5), st.y(5.05), size * label_fit(10.5, kDateTime), kDateTime);
    }
    s.text_at(st.x(14.2), st.y(3.05), size, "観   測   地   点");
    damage_captions(s, st, 10.25);
    s.text_at(st.x(18.7), st.y(10.8), st.size(10),
              "気      象      及      び      災      害      の      概      況");
}

} // namespace hazardlog
