// The short sheet's value lines, laid out by the kind table.
#include "apps/hazardlog/shortsheet/short_lines.h"

#include "apps/hazardlog/sheet/record_csv.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>

namespace hazardlog {

namespace hz = shared::hazard;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {

constexpr const char* kProportional = "ＭＳ Ｐ明朝";
constexpr const char* kFixed = "ＭＳ 明朝";
constexpr const char* kDateTime = "月    日     時     分";
constexpr const char* kDateHour = "月    日     時";
constexpr const char* kDate = "月    日";
constexpr const char* kPeriod = "月    日～     月     日";
constexpr const char* kWind = "風向          風速               m/s";
constexpr const char* kTemperature = " ℃  平年差              ℃";
// The period precipitation's second row.
constexpr const char* kSecondRow = "月    日     時     分";

using V = ShortValue;
using D = ShortDates;

struct Entry {
    int code;
    ShortKind kind;
};

// A kind's fixed row holds one line: a later entry of any code of the kind (11 and 13, 23 and 53, 31 and 60,
// 32 and 61, the four sunshine codes) takes an extra row instead of being printed over the first.
// The extra rows' texts are the lines' own; some differ from the fixed rows' captions (the tide row's minute,
// the visibility's blanks, "h" for "ｈ").
const Entry kKinds[] = {
    {10, {1, 3.45, {10}, "最 低 海 面 気 圧", "hPa", 9.2, kDateTime, nullptr, V::tenths, "####.0", D::date_time}},
    {11, {1, 3.85, {11, 13}, "最   大   風   速", kWind, 5.5, kDateTime, nullptr, V::wind, "##.0", D::date_time}},
    {13, {1, 3.85, {11, 13}, "最   大   風   速", kWind, 5.5, kDateTime, nullptr, V::wind, "##.0", D::date_time}},
    {12, {1, 4.25, {12}, "最 大 瞬 間 風 速", kWind, 5.5, kDateTime, nullptr, V::wind, "##.0", D::date_time}},
    {20, {1, 4.65, {20}, "期  間  降  水  量", "mm", 9.2, "月    日     時     分～", nullptr, V::tenths, "###0.0",
          D::two_rows}},
    {21, {1, 5.45, {21}, "最 大 日 降 水 量", "mm", 9.2, kDate, nullptr, V::tenths, "###0.0", D::date}},
    {22, {1, 5.85, {22}, "最大２４時間降水量", "mm", 9.2, "月    日     時まで", nullptr, V::tenths, "###0.0",
          D::until_hour}},
    {23, {1, 6.25, {23, 53}, "最大  １時間降水量", "mm", 9.2, "月    日     時     分まで", nullptr, V::tenths, "###0.0",
          D::until_minute}},
    {53, {2, 6.25, {23, 53}, "最大  １時間降水量", "mm", 9.2, "月    日     時     分まで", nullptr, V::tenths, "###0.0",
          D::until_minute}},
    {24, {1, 6.65, {24}, "最大１０分間降水量", "mm", 9.2, "月    日     時     分まで", nullptr, V::tenths, "###0.0",
          D::until_minute}},
    {29, {1, 7.05, {29}, "月   降   水   量", "mm", 9.2, "月", nullptr, V::tenths, "###0.0", D::month}},
    {25, {1, 7.45, {25, 26}, "降 水 継 続 日 数", "日間", 9.2, kPeriod, nullptr, V::whole, "####", D::period}},
    {26, {1, 7.45, {25, 26}, "無 降 水 継 続 日 数", "日間", 9.2, kPeriod, nullptr, V::whole, "####", D::period}},
    {27, {1, 7.85, {27, 50, 51, 52}, "降雪の深さ日合計最大", "cm", 9.2, kDate, "（２１ｈ－２１ｈ 降雪）", V::whole, "####",
          D::date}},
    {50, {2, 7.85, {27, 50, 51, 52}, "降雪の深さ日合計最大", "cm", 9.2, kDate, "（０９ｈ－０９ｈ 降雪）", V::whole, "####",
          D::date}},
    {51, {2, 7.85, {27, 50, 51, 52}, "降雪の深さ日合計最大", "cm", 9.2, kDate, "（０９ｈ－０９ｈ 積雪）", V::whole, "####",
          D::date}},
    {52, {2, 7.85, {27, 50, 51, 52}, "降雪の深さ日合計最大", "cm", 9.2, kDate, "（０ｈ－２４ｈ 降雪）", V::whole, "####",
          D::date}},
    {28, {1, 8.25, {28}, "最   深   積   雪", "cm", 9.2, kDateHour, nullptr, V::whole, "####", D::date_hour}},
    {30, {1, 8.65, {30}, "日  平  均  気  温", kTemperature, 6.25, kDate, nullptr, V::temperature, "##0.0", D::date}},
    {31, {1, 9.05, {31, 60}, "日  最  高  気  温", kTemperature, 6.25, kDateTime, nullptr, V::temperature, "##0.0",
          D::date_time}},
    {60, {2, 9.05, {31, 60}, "日  最  高  気  温", kTemperature, 6.25, kDateTime, nullptr, V::temperature, "##0.0",
          D::date_time}},
    {32, {1, 9.45, {32, 61}, "日  最  低  気  温", kTemperature, 6.25, kDateTime, nullptr, V::temperature, "##0.0",
          D::date_time}},
    {61, {2, 9.45, {32, 61}, "日  最  低  気  温", kTemperature, 6.25, kDateTime, nullptr, V::temperature, "##0.0",
          D::date_time}},
    {33, {2, 9.85, {33, 34}, "期 間 平 均 気 温", kTemperature, 6.25, kPeriod, nullptr, V::temperature, "##0.0",
          D::period_fallback}},
    {34, {2, 9.85, {33, 34}, "月 平 均 気 温", kTemperature, 6.25, "月", nullptr, V::temperature, "##0.0", D::month}},
    {35, {2, 10.25, {35}, "最 小 相 対 湿 度", "％", 9.2, kDateTime, nullptr, V::whole, "##0", D::date_time}},
    {36, {2, 10.65, {36}, "実   効   湿   度", "％", 9.2, kDate, nullptr, V::whole, "##0", D::date}},
    {37, {2, 11.05, {37, 38, 62, 63}, "月 間 日 照 時 間", "h", 9.2, "月", nullptr, V::tenths, "####0.0", D::month}},
    {62, {2, 11.05, {37, 38, 62, 63}, "月 間 日 照 時 間", "h", 9.2, "月", nullptr, V::tenths, "####0.0", D::month}},
    {38, {2, 11.05, {37, 38, 62, 63}, "期 間 日 照 時 間", "h", 9.2, "月    日～     月    日", nullptr, V::tenths, "####0.0",
          D::period}},
    {63, {2, 11.05, {37, 38, 62, 63}, "期 間 日 照 時 間", "h", 9.2, "月    日～     月    日", nullptr, V::tenths, "####0.0",
          D::period}},
    {40, {2, 11.45, {40}, "最   高   潮   位", "cm", 9.2, kDateTime, nullptr, V::whole, "###", D::date_time}},
    {41, {2, 11.85, {41}, "最   大   偏   差", "cm", 9.2, kDateHour, nullptr, V::whole, "###", D::date_hour}},
    {42, {2, 12.25, {42}, "最 大 風 浪 階 級", nullptr, 0, kDateHour, nullptr, V::whole, "###", D::date_hour}},
    {43, {2, 12.65, {43}, "最   大   波   高", "ｍ", 9.2, kDateHour, nullptr, V::tenths, "##0.0", D::date_hour}},
    {44, {2, 13.05, {44}, "有   義   波   高", "ｍ", 9.2, kDateHour, nullptr, V::tenths, "##0.0", D::date_hour}},
    {46, {2, 13.45, {46}, "沿岸水温の期間平均", kTemperature, 6.25, kPeriod, nullptr, V::temperature, "##0.0",
          D::period}},
    {45, {2, 13.85, {45}, "視        程", "ｍ", 9.2, kDateTime, nullptr, V::whole, "#####", D::date_time}},
};

std::string temperature_text(std::int64_t part) {
    return six_wide(text::format_number(temperature_of(part), "##0.0"));
}

int rounded(double twips) {
    return static_cast<int>(std::nearbyint(twips));
}

void value_line(const PrintSurface& s, PrintState& st, const SheetInput& in, int code, int routine) {
    const ShortKind* k = short_kind(code);
    if (!k || k->routine != routine)
        return;
    if (st.value_index < 1 || st.value_index > hz::kShortValueEntries)
        return;
    const hz::ValueEntry& e = in.r.values[static_cast<std::size_t>(st.value_index)];
    auto& count = st.code_count[static_cast<std::size_t>(code)];
    const double size = st.size(9);
    auto put = [&](double x, double y, const std::string& t) { s.text_at(st.x(x), y, size, t); };
    const bool two_rows = k->dates == D::two_rows;
    if (count == 0) {
        st.line_y = rounded(st.sheet_top + k->row_y * st.cm_unit);
    } else {
        s->font_name(kProportional);
        st.line_y = rounded(st.sheet_top + 14.05 * st.cm_unit + 0.4 * st.extra_row * st.cm_unit);
        st.extra_row += two_rows ? 2 : 1;
        // 18 extra rows; a later line is dropped, though it still takes its rows.
        if (st.extra_row > 19)
            return;
        put(1.2, st.line_y, k->caption);
        if (k->period_caption)
            put(5.45, st.line_y, k->period_caption);
        if (k->unit)
            for (const LabelPiece& piece : unit_label_pieces(k->unit_x, k->unit))
                put(piece.at, st.line_y, piece.text);
        s.text_at(st.x(10.5), st.line_y, size * label_fit(10.5, k->date_caption), k->date_caption);
        if (two_rows)
            s.text_at(st.x(10.5), static_cast<float>(st.line_y + 0.4 * st.cm_unit),
                      size * label_fit(10.5, kSecondRow), kSecondRow);
    }
    const double y = st.line_y;
    if (k->period_caption) {
        s->font_name(kProportional);
        put(5.45, y, k->period_caption);
    }
    s->font_name(kFixed);
    const std::int32_t v = e.stored_value;
    switch (k->value) {
    case V::tenths:
        put(8.1, y, six_wide(text::format_number(static_cast<double>(v) / 10.0, k->pattern)));
        break;
    case V::whole:
        put(8.1, y, six_wide(text::format_integer(v, k->pattern)));
        break;
    case V::wind: {
        // A direction outside the name table prints no name; the line goes on.
        std::int64_t dir = floor_div(v, 1000);
        put(6.4, y, dir >= 0 && dir <= 100 ? text::left(in.t.fukou_name[static_cast<std::size_t>(dir)], 3) : "");
        put(8.1, y, six_wide(text::format_number(static_cast<double>(v - dir * 1000) / 10.0, k->pattern)));
        break;
    }
    case V::temperature: {
        auto t = temperature_texts(v);
        put(5.3, y, t.temperature);
        put(8.1, y, t.departure);
        break;
    }
    }
    if (times_shown(in.r)) {
        const long i1 = e.words[0], i2 = e.words[1], i3 = e.words[2], i4 = e.words[3];
        auto date = [&](long item, double yy) {
            put(10.1, yy, month_piece(item));
            put(10.9, yy, day_piece(item));
        };
        auto time = [&](long item, bool minute, double yy) {
            put(11.6, yy, month_piece(item));
            if (minute)
                put(12.4, yy, day_piece(item));
        };
        auto end = [&](long item) {
            put(12.0, y, month_piece(item));
            put(12.8, y, day_piece(item));
        };
        switch (k->dates) {
        case D::date:
            date(i1, y);
            break;
        case D::date_hour:
        case D::date_time:
            date(i1, y);
            time(i2, k->dates == D::date_time, y);
            break;
        case D::month:
            put(10.1, y, month_piece(i1));
            break;
        case D::period:
            date(i1, y);
            end(i3);
            break;
        case D::period_fallback:
            date(i1, y);
            end(text::val(month_piece(i3)) == 0 ? i2 : i3);
            break;
        case D::until_hour:
        case D::until_minute:
            date(i3, y);
            time(i4, k->dates == D::until_minute, y);
            break;
        case D::two_rows: {
            date(i1, y);
            time(i2, true, y);
            const double below = static_cast<float>(y + 0.4 * st.cm_unit);
            date(i3, below);
            time(i4, true, below);
            break;
        }
        }
    }
    const long site = e.words[4];
    put(13.9, y, (site >= 0 && site <= 999 ? "・" : "") + text::left(e.site_name, 8));
    for (int c : k->counted)
        if (c > 0)
            ++st.code_count[static_cast<std::size_t>(c)];
}

} // namespace

const ShortKind* short_kind(int code) {
    for (auto& e : kKinds)
        if (e.code == code)
            return &e.kind;
    return nullptr;
}

std::string month_piece(long item) {
    return two_chars(static_cast<long>(floor_div(item, 100)));
}

std::string day_piece(long item) {
    return two_chars(static_cast<long>(text::val(text::right(signed_text(item), 2))));
}

TemperatureTexts temperature_texts(std::int32_t stored) {
    std::int64_t t = floor_div(stored, 1000), d = stored - 1000 * t;
    return {temperature_text(t), d == 999 ? std::string("   ---") : temperature_text(d)};
}

void IJYO_old_PRT_1(const PrintSurface& s, PrintState& st, const SheetInput& in, int code) {
    s->font_name(kProportional);
    value_line(s, st, in, code, 1);
}

void IJYO_old_PRT_2(const PrintSurface& s, PrintState& st, const SheetInput& in, int code) {
    value_line(s, st, in, code, 2);
}

} // namespace hazardlog
