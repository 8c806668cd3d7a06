#include "apps/hazardlog/sheet/sheet_texts.h"

#include "apps/hazardlog/sheet/record_csv.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

namespace hazardlog {

namespace hz = shared::hazard;
namespace text = platform::text;
using hz::name_at;

namespace {

std::string date(long x) {
    return two_chars(x / 100) + "月" + two_chars(x % 100) + "日";
}

std::string temperature_text(std::int32_t stored) {
    std::int64_t t = floor_div(stored, 1000), d = stored - 1000 * t;
    std::string departure = d == 999 ? "   ---" : six_wide(text::format_number(temperature_of(d), "##0.0"));
    return six_wide(text::format_number(temperature_of(t), "##0.0")) + "℃  平年差  " + departure + "℃";
}

enum class Time { date, date_hour, date_time, period, period_fallback, until_hour, until_minute, month };

std::string time_text(Time kind, const hz::ValueEntry& e) {
    long start = e.words[0], start_hm = e.words[1], end = e.words[2], end_hm = e.words[3];
    switch (kind) {
    case Time::date:
        return date(start);
    case Time::date_hour:
        return date(start) + (start_hm >= 1 ? two_chars(start_hm / 100) + "時" : "");
    case Time::date_time:
        return date(start) + (start_hm >= 1 ? two_chars(start_hm / 100) + "時" + two_chars(start_hm % 100) + "分" : "");
    case Time::period:
        return date(start) + "～" + date(end);
    case Time::period_fallback:
        return date(start) + "～" + date(end / 100 == 0 ? start_hm : end);
    case Time::until_hour:
        return date(end) + (end_hm >= 1 ? two_chars(end_hm / 100) + "時まで" : "");
    case Time::until_minute:
        return date(end) + (end_hm >= 1 ? two_chars(end_hm / 100) + "時" + two_chars(end_hm % 100) + "分まで" : "");
    case Time::month:
        return two_chars(start / 100) + "月";
    }
    return {};
}

std::string tenths(std::int32_t v, const char* pattern) {
    return six_wide(text::format_number(static_cast<double>(v) * 0.1, pattern));
}
std::string whole(std::int32_t v, const char* pattern) {
    return six_wide(text::format_integer(v, pattern));
}

const char* snow_kind(long code) {
    return code == 27 ? "（２１ｈ－２１ｈ 降雪）" : code == 50 ? "（０９ｈ－０９ｈ 降雪）"
                                           : code == 51 ? "（０９ｈ－０９ｈ 積雪）"
                                                        : "（０ｈ－２４ｈ 降雪）";
}

} // namespace

std::string two_chars(long n) {
    return text::right(signed_text(n), 2);
}

std::string period_text(const hz::RecordHeader& h) {
    long y = hz::year_of_word(h.word(3));
    long sm = h.word(5), sd = h.word(6), em = h.word(7), ed = h.word(8);
    long s = sm * 100 + sd, e = em * 100 + ed;
    bool over_new_year = em != 0 && ed != 0 && e < s;
    std::string start_date = two_chars(sm) + "月" + two_chars(sd) + "日";
    std::string end_date = (em == 0 ? "  " : two_chars(em)) + "月" + (ed == 0 ? "  " : two_chars(ed)) + "日";
    if (over_new_year && y * 100 + em <= 199003)
        return std::to_string(y - 1) + "年" + start_date + "～" + std::to_string(y) + "年" + end_date;
    return signed_text(y) + "年" + start_date + "～" + (over_new_year ? signed_text(y + 1) + "年" : "") + end_date;
}

std::string sheet_region_text(const hz::CodeTables& t, const hz::RecordHeader& h, int word) {
    long c = h.word(word);
    if (c == 0)
        return "";
    return region_text(t, c, hz::year_of_word(h.word(3)), h.word(5), h.word(2));
}

OfficeNames office_names(const hz::CodeTables& t, const hz::RecordHeader& h) {
    OfficeNames n;
    long station = static_cast<long>(h.word(1)) + 47000;
    for (int row = 0; row <= hz::CodeTables::kLastListedOffice; ++row)
        if (t.kokusai_bango[static_cast<std::size_t>(row)] == station) {
            n.office = t.kansho_name[static_cast<std::size_t>(row)];
            n.area = t.fuken_name[static_cast<std::size_t>(row)];
        }
    return n;
}

bool times_shown(const hz::EventRecord& r) {
    return hz::ExactDecimal::parse(r.no_times_mark).as_double() == 0;
}

std::optional<ValueRow> value_row(const hz::CodeTables& t, const hz::ValueEntry& e, bool shown) {
    ValueRow row;
    Time time = Time::date;
    const std::int32_t v = e.stored_value;
    auto wind = [&](const char* pattern) {
        std::int64_t d = floor_div(v, 1000);
        std::string name = d >= 0 && d <= 100 ? text::left(name_at(t.fukou_name, static_cast<long>(d)), 3) : "";
        return "風向 " + name + "  風速 " +
               six_wide(text::format_number(static_cast<double>(v - 1000 * d) * 0.1, pattern)) + "m/s";
    };
    switch (e.element_code) {
    case 10: row = {"最 低 海 面 気 圧", tenths(v, "###0.0") + "hPa"}; time = Time::date_time; break;
    case 11: case 13: row = {"最   大   風   速", wind("##0.0")}; time = Time::date_time; break;
    case 12: row = {"最 大 瞬 間 風 速", wind("#0.0")}; time = Time::date_time; break;
    case 20: row = {"期  間  降  水  量", tenths(v, "###0.0") + "mm"}; time = Time::period; break;
    case 21: row = {"最 大 日 降 水 量", tenths(v, "###0.0") + "mm"}; time = Time::date; break;
    case 22: row = {"最大２４時間降水量", tenths(v, "###0.0") + "mm"}; time = Time::until_hour; break;
    case 23: case 53: row = {"最大  １時間降水量", tenths(v, "###0.0") + "mm"}; time = Time::until_minute; break;
    case 24: row = {"最大１０分間降水量", tenths(v, "###0.0") + "mm"}; time = Time::until_minute; break;
    case 29: row = {"月   降   水   量", tenths(v, "###0.0") + "mm"}; time = Time::month; break;
    case 25: row = {"降 水 継 続 日 数", whole(v, "####") + "日間"}; time = Time::period; break;
    case 26: row = {"無 降 水 継 続 日 数", whole(v, "####") + "日間"}; time = Time::period; break;
    case 27: case 50: case 51: case 52:
        row = {"降雪の深さ日合計最大", std::string(snow_kind(e.element_code)) + whole(v, "###0") + "cm"};
        time = Time::date;
        break;
    case 28: row = {"最   深   積   雪", whole(v, "###0") + "cm"}; time = Time::date_hour; break;
    case 30: row = {"日  平  均  気  温", temperature_text(v)}; time = Time::date; break;
    case 31: case 60: row = {"日  最  高  気  温", temperature_text(v)}; time = Time::date_time; break;
    case 32: case 61: row = {"日  最  低  気  温", temperature_text(v)}; time = Time::date_time; break;
    case 33: row = {"期 間 平 均 気 温", temperature_text(v)}; time = Time::period_fallback; break;
    case 34: row = {"月 平 均 気 温", temperature_text(v)}; time = Time::month; break;
    case 35: row = {"最 小 相 対 湿 度", whole(v, "##0") + "％"}; time = Time::date_time; break;
    case 36: row = {"実   効   湿   度", whole(v, "##0") + "％"}; time = Time::date; break;
    case 37: case 62: row = {"月 間 日 照 時 間", tenths(v, "####0.0") + "h"}; time = Time::month; break;
    case 38: case 63: row = {"期 間 日 照 時 間", tenths(v, "####0.0") + "h"}; time = Time::period; break;
    case 40: row = {"最   高   潮   位", whole(v, "####") + "cm"}; time = Time::date_time; break;
    case 41: row = {"最   大   偏   差", whole(v, "####") + "cm"}; time = Time::date_hour; break;
    case 42: row = {"最 大 風 浪 階 級", whole(v, "####")}; time = Time::date_hour; break;
    case 43: row = {"最   大   波   高", tenths(v, "##0.0") + "ｍ"}; time = Time::date_hour; break;
    case 44: row = {"有   義   波   高", tenths(v, "##0.0") + "ｍ"}; time = Time::date_hour; break;
    case 46: row = {"沿岸水温の期間平均", temperature_text(v)}; time = Time::period_fallback; break;
    case 45: row = {"視        程", whole(v, "#####") + "ｍ"}; time = Time::date_time; break;
    default: return std::nullopt;
    }
    if (shown)
        row.time = time_text(time, e);
    std::string name = text::left(e.site_name, 8);
    row.site = e.words[4] >= 0 && e.words[4] <= 999 ? "・" + name : name;
    return row;
}

DamageRows damage_rows(const hz::CodeTables& t, const hz::EventRecord& r) {
    DamageRows out;
    static const int amounts[] = {10, 11, 12, 20, 21, 23, 24, 30, 31, 40, 41, 42, 43, 44,
                                  50, 51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
    auto amount_row = [&](long code, std::optional<std::int64_t> v) {
        std::string s = !v ? "***" : text::format_integer(*v, "#########");
        std::size_t n = text::len(s);
        return DamageRow{name_at(t.higai_name, code),
                         (n >= 11 ? s : std::string(11 - n, ' ') + s) + name_at(t.higai_unit, code)};
    };
    auto add = [&](DamageRow row) {
        // Row 24 is item 70's: the others stop at row 23.
        if (out.rows.size() < 24)
            out.rows.push_back(std::move(row));
    };
    // Items 21/112 and 43/128: the last figure of each part, missing parts left out of the sum.
    std::optional<std::int64_t> part[4];
    bool seen[4] = {};
    const int merged[4] = {21, 112, 43, 128};
    for (int k = 1; k <= r.damage_count(); ++k) {
        const auto& d = r.damage[static_cast<std::size_t>(k)];
        for (int i = 0; i < 4; ++i)
            if (d.item_code == merged[i]) {
                seen[i] = true;
                part[i] = d.item_value <= -999 ? std::nullopt : std::optional<std::int64_t>(d.item_value);
            }
        if (d.item_code <= 0 || d.item_code == 21 || d.item_code == 43)
            continue;
        if (d.item_code == 70) {
            out.item70 = DamageRow{name_at(t.higai_name, 70), damage70_text(t, d.item_value)};
            continue;
        }
        if (d.item_code == 71) {
            std::string s = damage71_text(t, d.item_value);
            add({name_at(t.higai_name, 71), s, text::len(s) >= 12});
            continue;
        }
        for (int c : amounts)
            if (c == d.item_code) {
                add(amount_row(c, d.item_value <= -999 ? std::nullopt : std::optional<std::int64_t>(d.item_value)));
                break;
            }
    }
    for (int i = 0; i < 4; i += 2) {
        if (!seen[i] && !seen[i + 1])
            continue;
        std::optional<std::int64_t> sum;
        if (part[i] || part[i + 1])
            sum = part[i].value_or(0) + part[i + 1].value_or(0);
        // A sum of 0 or less shows nothing, as the merged entry is then no item; all parts missing shows "***".
        if (sum && *sum <= 0)
            continue;
        add(amount_row(merged[i], sum));
    }
    return out;
}

std::vector<std::string> summary_lines(const std::string& s, int width) {
    std::vector<std::string> lines(1);
    int n = 0;
    std::string_view body = s;
    while (!body.empty() && body.back() == ' ')
        body.remove_suffix(1);
    for (std::size_t i = 0; i < body.size();) {
        unsigned char b = static_cast<unsigned char>(body[i]);
        std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::string_view ch = body.substr(i, len);
        i += len;
        if (ch == "\r" || ch == "\n") {
            if (ch == "\r" && i < body.size() && body[i] == '\n')
                ++i;
            if (lines.size() >= 50)
                break;
            lines.emplace_back();
            n = 0;
            continue;
        }
        char32_t c = 0;
        if (len == 1)
            c = b;
        else {
            c = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
            for (std::size_t k = 1; k < len; ++k)
                c = c << 6 | (static_cast<unsigned char>(ch[k]) & 0x3F);
        }
        int w = (c >= 31 && text::cp932_width(c) == 1) ? 1 : 2;
        n += w;
        if (n > width) {
            if (lines.size() >= 50)
                break;
            lines.emplace_back();
            n = n == width + 1 ? 1 : w;
        }
        lines.back() += ch;
    }
    return lines;
}

} // namespace hazardlog
