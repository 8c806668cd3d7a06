// The value lines of the long sheet: one row of page 1's table per value entry, laid out by element code.
#include "apps/hazardlog/record_sheet_print/sheet_print.h"

#include "apps/hazardlog/sheet/record_csv.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
#include "apps/hazardlog/shortsheet/short_lines.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>
#include <string>
#include <vector>

namespace hazardlog {

namespace hz = shared::hazard;
namespace text = platform::text;
using hz::name_at;
using shared::print::PrintSurface;

namespace {

constexpr const char* kDate = "月    日";
constexpr const char* kDateTime = "月    日    時    分";
constexpr const char* kDateHour = "月    日    時";
constexpr const char* kPeriod = "月    日～     月     日";
constexpr const char* kTemperatureLabel = " ℃  平年差            ℃";

// One item of a line: its offset from the line origin (1 cm left of the frame) and its text.
struct Item {
    double at;
    std::string text;
};
struct Line {
    std::string caption;
    std::vector<Item> labels; // in the proportional face
    std::vector<Item> data;   // in the fixed-pitch face
};

std::string six(const std::string& s) {
    return six_wide(s);
}
std::string temperature(std::int64_t tenths) {
    return six(text::format_number(temperature_of(tenths), "##0.0"));
}

// Lines of every element code; an unknown code gives no line.
bool line_of(const hz::CodeTables& t, const hz::ValueEntry& e, bool digits, Line& l) {
    const std::int32_t v = e.stored_value;
    const long w1 = e.words[0], w2 = e.words[1], w3 = e.words[2], w4 = e.words[3];
    auto date = [&](long mmdd, double m_at = 10.1, double d_at = 10.9) {
        if (digits) {
            l.data.push_back({m_at, month_piece(mmdd)});
            l.data.push_back({d_at, day_piece(mmdd)});
        }
    };
    auto hour = [&](long hhmm) {
        if (digits && hhmm > 0)
            l.data.push_back({11.6, month_piece(hhmm)});
    };
    auto hour_minute = [&](long hhmm) {
        if (digits && hhmm > 0) {
            l.data.push_back({11.6, month_piece(hhmm)});
            l.data.push_back({12.3, day_piece(hhmm)});
        }
    };
    auto month_only = [&](long mmdd) {
        if (digits)
            l.data.push_back({10.1, month_piece(mmdd)});
    };
    auto label = [&](double at, std::string s) { l.labels.push_back({at, std::move(s)}); };
    auto time = [&](std::string s) { label(10.5, std::move(s)); };
    auto value = [&](std::string s) { l.data.push_back({8.1, six(s)}); };
    auto tenths = [&](const char* pattern) { return text::format_number(static_cast<float>(v) * 0.1f, pattern); };
    auto pair = [&] {
        std::int64_t T = floor_div(v, 1000), R = v - 1000 * T;
        label(6.25, kTemperatureLabel);
        l.data.push_back({5.3, temperature(T)});
        l.data.push_back({8.1, R == 999 ? std::string("   ---") : temperature(R)});
    };
    switch (e.element_code) {
    case 10:
        l.caption = "最 低 海 面 気 圧";
        label(9.2, "hPa");
        time(w2 < 1 ? kDate : kDateTime);
        value(tenths("###0.0"));
        date(w1), hour_minute(w2);
        return true;
    case 11:
    case 12:
    case 13: {
        l.caption = e.element_code == 12 ? "最 大 瞬 間 風 速" : "最   大   風   速";
        for (auto& piece : unit_label_pieces(5.45, "風向          風速               m/s"))
            label(piece.at, piece.text);
        time(w2 < 1 ? kDate : kDateTime);
        std::int64_t dir = floor_div(v, 1000);
        l.data.push_back({6.4, dir >= 0 && dir <= 100 ? text::left(name_at(t.fukou_name, static_cast<long>(dir)), 3) : ""});
        value(text::format_number(static_cast<float>(v - 1000 * dir) / 10.0f, "#0.0"));
        date(w1), hour_minute(w2);
        return true;
    }
    case 20:
        l.caption = "期  間  降  水  量";
        label(9.2, "mm");
        time("月    日～      月    日");
        value(tenths("###0.0"));
        date(w1), date(w3, 12.1, 12.9);
        return true;
    case 21:
        l.caption = "最 大 日 降 水 量";
        label(9.2, "mm");
        time(kDate);
        value(tenths("###0.0"));
        date(w1);
        return true;
    case 22:
        l.caption = "最大２４時間降水量";
        label(9.2, "mm");
        time(w4 < 1 ? kDate : "月    日    時まで");
        value(tenths("###0.0"));
        date(w3), hour(w4);
        return true;
    case 23:
    case 53:
    case 24:
        l.caption = e.element_code == 24 ? "最大１０分間降水量" : "最大  １時間降水量";
        label(9.2, "mm");
        time(w4 < 1 ? kDate : "月    日    時    分まで");
        value(tenths("###0.0"));
        date(w3), hour_minute(w4);
        return true;
    case 29:
        l.caption = "月   降   水   量";
        label(9.2, "mm");
        time("月");
        value(tenths("###0.0"));
        month_only(w1);
        return true;
    case 25:
    case 26:
        l.caption = e.element_code == 25 ? "降 水 継 続 日 数" : "無 降 水 継 続 日 数";
        label(9.2, "日間");
        time(kPeriod);
        value(text::format_integer(v, "####"));
        date(w1), date(w3, 12.0, 12.8);
        return true;
    case 27:
    case 50:
    case 51:
    case 52:
        l.caption = "降雪の深さ日合計最大";
        label(5.45, e.element_code == 27   ? "（２１ｈ－２１ｈ 降雪）"
                    : e.element_code == 50 ? "（０９ｈ－０９ｈ 降雪）"
                    : e.element_code == 51 ? "（０９ｈ－０９ｈ 積雪）"
                                           : "（０ｈ－２４ｈ 降雪）");
        label(9.2, "cm");
        time(kDate);
        value(text::format_integer(v, "####"));
        date(w1);
        return true;
    case 28:
        l.caption = "最   深   積   雪";
        label(9.2, "cm");
        time(w2 < 1 ? kDate : kDateHour);
        value(text::format_integer(v, "####"));
        date(w1), hour(w2);
        return true;
    case 30:
        l.caption = "日  平  均  気  温";
        time(kDate);
        pair();
        date(w1);
        return true;
    case 31:
    case 60:
    case 32:
    case 61:
        l.caption = (e.element_code == 31 || e.element_code == 60) ? "日  最  高  気  温" : "日  最  低  気  温";
        time(w2 < 1 ? kDate : kDateTime);
        pair();
        date(w1), hour_minute(w2);
        return true;
    case 33:
        l.caption = "期 間 平 均 気 温";
        time(kPeriod);
        pair();
        date(w1);
        // Without an end month in word 3 the end date is in word 2.
        date(static_cast<long>(text::val(month_piece(w3))) != 0 ? w3 : w2, 12.0, 12.8);
        return true;
    case 34:
        l.caption = "月 平 均 気 温";
        time("月");
        pair();
        month_only(w1);
        return true;
    case 35:
    case 36:
        l.caption = e.element_code == 35 ? "最 小 相 対 湿 度" : "実   効   湿   度";
        label(9.2, "％");
        time(e.element_code == 35 && w2 >= 1 ? kDateTime : kDate);
        value(text::format_number(static_cast<float>(v), "##0"));
        date(w1);
        if (e.element_code == 35)
            hour_minute(w2);
        return true;
    case 37:
    case 62:
        l.caption = "月 間 日 照 時 間";
        label(9.2, "h");
        time("月");
        month_only(w1);
        value(tenths("####0.0"));
        return true;
    case 38:
    case 63:
        l.caption = "期 間 日 照 時 間";
        label(9.2, "h");
        time(kPeriod);
        date(w1), date(w3, 12.0, 12.8);
        value(tenths("####0.0"));
        return true;
    case 40:
        l.caption = "最   高   潮   位";
        label(9.2, "cm");
        time(w2 < 1 ? kDate : kDateTime);
        value(text::format_number(static_cast<float>(v), "####"));
        date(w1), hour_minute(w2);
        return true;
    case 41:
        l.caption = "最   大   偏   差";
        label(9.2, "cm");
        time(w2 < 1 ? kDate : kDateHour);
        value(text::format_number(static_cast<float>(v), "####"));
        date(w1), hour(w2);
        return true;
    case 42:
    case 43:
    case 44:
        l.caption = e.element_code == 42 ? "最 大 風 浪 階 級" : e.element_code == 43 ? "最   大   波   高" : "有   義   波   高";
        if (e.element_code != 42)
            label(9.2, "ｍ");
        time(w2 > 0 ? kDateHour : kDate);
        value(e.element_code == 42 ? text::format_number(static_cast<float>(v), "###") : tenths("##0.0"));
        date(w1), hour(w2);
        return true;
    case 46:
        l.caption = "沿岸水温の期間平均";
        time(kPeriod);
        pair();
        date(w1), date(w3, 12.0, 12.8);
        return true;
    case 45:
        l.caption = "視        程";
        label(9.2, "ｍ");
        time(w2 > 0 ? kDateTime : kDate);
        value(text::format_number(static_cast<float>(v), "#####"));
        date(w1), hour_minute(w2);
        return true;
    default:
        return false;
    }
}

} // namespace

void IJYO_new_PRT(const PrintSurface& s, PrintState& st, const SheetInput& in, int code) {
    s->font_name("ＭＳ Ｐ明朝");
    if (st.value_index < 0 || st.value_index > hz::kLongValueEntries)
        return;
    hz::ValueEntry e = in.r.values[static_cast<std::size_t>(st.value_index)];
    e.element_code = static_cast<std::int16_t>(code);
    Line l;
    if (!line_of(in.t, e, times_shown(in.r), l))
        return;
    st.line_y = static_cast<int>(std::nearbyint(st.sheet_top + 3.45 * st.cm_unit + (st.line_no - 1) * 0.4 * st.cm_unit));
    ++st.line_no;
    // Every code has the table's 24 rows.
    if (st.line_no > 25)
        return;
    const double origin = st.sheet_left - 1 * st.cm_unit;
    auto put = [&](const Item& i, double share = 1) {
        s.text_at(static_cast<float>(origin + i.at * st.cm_unit), st.line_y, st.size(9) * share, i.text);
    };
    put({1.2, l.caption});
    for (auto& i : l.labels)
        put(i, label_fit(i.at, i.text));
    s->font_name("ＭＳ 明朝");
    for (auto& i : l.data)
        put(i);
    const long site = e.words[4];
    put({13.9, (site >= 0 && site <= 999 ? "・" : "") + text::left(e.site_name, 8)});
}

} // namespace hazardlog
