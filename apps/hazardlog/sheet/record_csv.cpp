#include "apps/hazardlog/sheet/record_csv.h"

#include "platform/draw/fonts.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

#include <algorithm>
#include <charconv>

namespace hazardlog {

namespace hz = shared::hazard;
namespace text = platform::text;
using hz::name_at;

std::string signed_text(long long v) {
    std::string s;
    append_signed_text(s, v);
    return s;
}

void append_signed_text(std::string& out, long long v) {
    char digits[24];
    if (v >= 0)
        out += ' ';
    out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

double temperature_of(std::int64_t code) {
    return code >= 500 ? 50.0 - static_cast<double>(code) / 10.0 : static_cast<double>(code) / 10.0;
}

namespace {

struct Digits {
    std::int64_t t, h, d, u;
};
// The digit parts of items 70 and 71, in 64 bits so that no stored value overflows them.
Digits digits_of(std::int32_t value) {
    std::int64_t v = value;
    std::int64_t t = floor_div(v, 1000) * 1000;
    std::int64_t h = floor_div(v, 100) * 100 - t;
    std::int64_t d = floor_div(v, 10) * 10 - h - t;
    return {t, h, d, v - d - h - t};
}

std::string heads() {
    std::string s = "府県区名,官署名,年,番号,月（期日・期間）,日,月,日";
    const char* digits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    auto full_width = [&](int n) {
        return n < 10 ? std::string(digits[n - 1]) : std::string(digits[n / 10 - 1]) + (n % 10 ? digits[n % 10 - 1] : "０");
    };
    for (int i = 1; i <= 4; ++i)
        s += ",異常気象名" + full_width(i);
    for (int i = 1; i <= 5; ++i)
        s += ",気象災害名" + full_width(i);
    s += ",発生規模";
    for (int i = 1; i <= 3; ++i)
        s += ",発生地域" + full_width(i);
    for (int i = 1; i <= 3; ++i)
        s += ",総観気象的状況" + full_width(i);
    for (int i = 1; i <= 12; ++i)
        s += ",異常気象値" + full_width(i) + ",,観測値,月日（起日）,時分,月日（終日）,時分,観測署名";
    for (int i = 1; i <= 25; ++i)
        s += ",被害状況" + full_width(i) + ",被害値";
    s += ",被害資料の入手先,報告刊行物,気象及び災害の状況";
    return s;
}

// Caption, annotation kind, scale and pattern of an element code.
struct Element {
    const char* caption;
    enum Kind { plain, wind, temperature, snow } kind;
    bool tenths;
    const char* pattern;
};

const Element* element_of(long code) {
    static const Element pressure{"最 低 海 面 気 圧(hPa)", Element::plain, true, "###0.0"};
    static const Element wind{"最   大   風   速(m/s)", Element::wind, true, "#0.0"};
    static const Element gust{"最 大 瞬 間 風 速(m/s)", Element::wind, true, "#0.0"};
    static const Element period_rain{"期  間  降  水  量(mm)", Element::plain, true, "###0.0"};
    static const Element daily_rain{"最 大 日 降 水 量(mm)", Element::plain, true, "###0.0"};
    static const Element rain24{"最大２４時間降水量(mm)", Element::plain, true, "###0.0"};
    static const Element rain1{"最大  １時間降水量(mm)", Element::plain, true, "###0.0"};
    static const Element rain10{"最大１０分間降水量(mm)", Element::plain, true, "###0.0"};
    static const Element month_rain{"月   降   水   量(mm)", Element::plain, true, "###0.0"};
    static const Element wet{"降 水 継 続 日 数(日間)", Element::plain, false, "####"};
    static const Element dry{"無 降 水 継 続 日 数(日間)", Element::plain, false, "####"};
    static const Element snowfall{"降雪の深さ日合計最大(cm)", Element::snow, false, "####"};
    static const Element snow_depth{"最   深   積   雪(cm)", Element::plain, false, "####"};
    static const Element mean{"日  平  均  気  温(℃)", Element::temperature, false, "##0.0"};
    static const Element max{"日  最  高  気  温(℃)", Element::temperature, false, "##0.0"};
    static const Element min{"日  最  低  気  温(℃)", Element::temperature, false, "##0.0"};
    static const Element period_mean{"期 間 平 均 気 温(℃)", Element::temperature, false, "##0.0"};
    static const Element month_mean{"月 平 均 気 温(℃)", Element::temperature, false, "##0.0"};
    static const Element water{"沿岸水温の期間平均(℃)", Element::temperature, false, "##0.0"};
    static const Element humidity{"最 小 相 対 湿 度(％)", Element::plain, false, "##0"};
    static const Element effective{"実   効   湿   度(％)", Element::plain, false, "##0"};
    static const Element month_sun{"月 間 日 照 時 間(h)", Element::plain, true, "####0.0"};
    static const Element period_sun{"期 間 日 照 時 間(h)", Element::plain, true, "####0.0"};
    static const Element tide{"最   高   潮   位(cm)", Element::plain, false, "####"};
    static const Element deviation{"最   大   偏   差(cm)", Element::plain, false, "####"};
    static const Element waves{"最 大 風 浪 階 級", Element::plain, false, "####"};
    static const Element wave{"最   大   波   高(ｍ)", Element::plain, true, "##0.0"};
    static const Element significant{"有   義   波   高(ｍ)", Element::plain, true, "##0.0"};
    static const Element visibility{"視        程(ｍ)", Element::plain, false, "#####"};
    switch (code) {
    case 10: return &pressure;
    case 11: case 13: return &wind;
    case 12: return &gust;
    case 20: return &period_rain;
    case 21: return &daily_rain;
    case 22: return &rain24;
    case 23: case 53: return &rain1;
    case 24: return &rain10;
    case 29: return &month_rain;
    case 25: return &wet;
    case 26: return &dry;
    case 27: case 50: case 51: case 52: return &snowfall;
    case 28: return &snow_depth;
    case 30: return &mean;
    case 31: case 60: return &max;
    case 32: case 61: return &min;
    case 33: return &period_mean;
    case 34: return &month_mean;
    case 46: return &water;
    case 35: return &humidity;
    case 36: return &effective;
    case 37: case 62: return &month_sun;
    case 38: case 63: return &period_sun;
    case 40: return &tide;
    case 41: return &deviation;
    case 42: return &waves;
    case 43: return &wave;
    case 44: return &significant;
    case 45: return &visibility;
    default: return nullptr;
    }
}

} // namespace

const std::string& csv_heads() {
    static const std::string h = heads();
    return h;
}

std::string damage70_text(const hz::CodeTables& t, std::int32_t v) {
    if (v <= -999)
        return "***";
    auto c = [&](int r) { return name_at(t.higai70_bunrui, r); };
    auto first = [&](int r) { return text::left(c(r), 7); };
    auto more = [&](int r) { return text::mid(c(r), 4, 4); };
    Digits g = digits_of(v);
    std::string s;
    auto group = [&](std::int64_t part, std::int64_t unit, int row) {
        if (part < unit || part > 7 * unit)
            return;
        std::string out;
        for (int bit = 0; bit < 3; ++bit)
            if ((part / unit) >> bit & 1)
                out += out.empty() ? first(row + bit) : "," + more(row + bit);
        if (!out.empty())
            s += (s.empty() ? "" : " ") + out;
    };
    auto unit_bit = [&](int bit, int row, std::int64_t group_part) {
        if (!(g.u >= 0 && g.u <= 7 && (g.u >> bit & 1)))
            return;
        if (s.empty())
            s = first(row);
        else
            s += group_part != 0 ? "," + more(row) : " " + first(row);
    };
    group(g.t, 1000, 1);
    unit_bit(0, 4, g.t);
    group(g.h, 100, 5);
    unit_bit(1, 8, g.h);
    std::string tens = g.d == 10 ? first(9) : g.d == 40 ? first(10) : g.d == 50 ? first(9) + "," + more(10) : "";
    if (!tens.empty())
        s += (s.empty() ? "" : " ") + tens;
    unit_bit(2, 11, g.d == 10 || g.d == 40 || g.d == 50 ? g.d : 0);
    return s.empty() ? "あり" : s;
}

std::string damage71_text(const hz::CodeTables& t, std::int32_t v) {
    if (v <= -999)
        return "***";
    Digits g = digits_of(v);
    std::string s;
    auto add = [&](int r) { s += (s.empty() ? "" : " ") + text::left(name_at(t.higai71_bunrui, r), 6); };
    if (g.t >= 1000 && g.t <= 7000)
        for (int bit = 0; bit < 3; ++bit)
            if ((g.t / 1000) >> bit & 1)
                add(1 + bit);
    if (g.d == 10)
        add(5);
    if (g.u == 1 || g.u == 3)
        add(4);
    if (g.u == 2 || g.u == 3)
        add(6);
    return s.empty() ? "あり" : s;
}

std::string six_wide(const std::string& s) {
    std::size_t n = text::len(s);
    return n >= 6 ? s : std::string(6 - n, ' ') + s;
}

namespace {
// The lines' labels are measured at their design size of 9 points, in centimetres of the sheet at that size
// (the print scale shrinks faces and centimetres alike).
constexpr const char* kLineFace = "ＭＳ Ｐ明朝";
constexpr double kTwipsPerCm = 567;
double width_cm(const std::string& text) {
    return platform::draw::text_width_twips(platform::draw::Font{kLineFace, 9}, text) / kTwipsPerCm;
}
} // namespace

std::vector<LabelPiece> unit_label_pieces(double at, const std::string& label) {
    static const std::string kWind = "風向          風速               m/s";
    if (label != kWind)
        return {{at, label}};
    // Sheet centimetres per em of the lines' 9-point faces (the preview scales faces and centimetres alike);
    // the proportional face's blank is a third of an em.
    constexpr double kEm = 9 * 20 / 567.0, kBlank = kEm / 3;
    const double speed = std::max(at + 2 * kEm + 10 * kBlank, 6.4 + 3 * kEm + kBlank);
    // The unit ends inside the value cell, whichever corner the label starts from.
    const double unit = std::min(at + 4 * kEm + 25 * kBlank, kValueCellEnd - kLabelGap - width_cm("m/s"));
    return {{at, "風向"}, {speed, "風速"}, {unit, "m/s"}};
}

double label_fit(double at, const std::string& label) {
    constexpr double kSize = 9;
    const double rule = at < 5.0 ? 5.0 : at < kValueCellEnd ? kValueCellEnd : at < kTimeCellEnd ? kTimeCellEnd : 0;
    if (rule == 0)
        return 1;
    return shared::print::size_to_fit(kLineFace, kSize, label, (rule - kLabelGap - at) * kTwipsPerCm) / kSize;
}

std::string csv_field(const std::string& s, bool always) {
    if (!always && s.find_first_of(",\"") == std::string::npos)
        return s;
    return "\"" + text::replace_all(s, "\"", "\"\"") + "\"";
}

std::string IJYO_csv(const hz::CodeTables& t, const hz::ValueEntry& e, bool dates_shown) {
    const Element* el = element_of(e.element_code);
    if (!el)
        return ",,,,,,,";
    const std::int64_t v = e.stored_value;
    std::string note, value;
    switch (el->kind) {
    case Element::wind: {
        std::int64_t n = floor_div(v, 1000);
        std::string name = n >= 0 && n <= 100 ? text::left(name_at(t.fukou_name, static_cast<long>(n)), 3) : std::string(6, ' ');
        note = "風向 " + name;
        value = text::format_number(static_cast<double>(v - 1000 * n) / 10.0, el->pattern);
        break;
    }
    case Element::temperature: {
        std::int64_t k = floor_div(v, 1000), r = v - 1000 * k;
        value = text::format_number(temperature_of(k), el->pattern);
        note = "平年差" + (r == 999 ? std::string("   ---") : six_wide(text::format_number(temperature_of(r), "##0.0")));
        break;
    }
    case Element::snow:
        note = e.element_code == 27   ? "（２１ｈ－２１ｈ 降雪）"
               : e.element_code == 50 ? "（０９ｈ－０９ｈ 降雪）"
               : e.element_code == 51 ? "（０９ｈ－０９ｈ 積雪）"
                                      : "（０ｈ－２４ｈ 降雪）";
        [[fallthrough]];
    case Element::plain:
        value = el->tenths ? text::format_number(static_cast<double>(v) / 10.0, el->pattern)
                           : text::format_integer(v, el->pattern);
        break;
    }
    std::string out = std::string(el->caption) + "," + csv_field(note) + "," + six_wide(value);
    for (int w = 0; w < 4; ++w)
        out += "," + (dates_shown ? signed_text(e.words[static_cast<std::size_t>(w)]) : std::string());
    std::int16_t site = e.words[4];
    std::string name = text::left(e.site_name, 8);
    out += "," + csv_field(site >= 0 && site <= 999 ? "・" + name : name);
    return out;
}

std::string HIGAI_csv(const hz::CodeTables& t, long code, std::int32_t value) {
    static const int numeric[] = {10, 11, 12, 20, 21, 23, 24, 30, 31, 40, 41, 42, 43, 44,
                                  50, 51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
    for (int c : numeric)
        if (c == code) {
            std::string v = value <= -999 ? "***" : text::format_integer(value, "#########");
            std::string field = text::len(v) >= 11 ? v : std::string(11 - text::len(v), ' ') + v;
            return csv_field(name_at(t.higai_name, code) + "(" + name_at(t.higai_unit, code) + ")") + "," + field;
        }
    if (code == 70)
        return csv_field(name_at(t.higai_name, 70)) + "," + csv_field(damage70_text(t, value), true);
    if (code == 71)
        return csv_field(name_at(t.higai_name, 71)) + "," + csv_field(damage71_text(t, value), true);
    return ",";
}

std::string region_text(const hz::CodeTables& t, long code, long year, long start_month, long area) {
    if (code == 0)
        return "";
    if (year * 100 + start_month >= 199004) {
        long region = code / 100, sub = code % 100;
        static const std::string none;
        const std::string& name =
            area >= 0 && area <= 100 && region >= 0 && region <= 20
                ? t.chiiki_name[static_cast<std::size_t>(area)][static_cast<std::size_t>(region)]
                : none;
        return text::left(name, 12) + "  " + text::left(name_at(t.chiiki_sub_name, sub), 8);
    }
    return text::left(name_at(t.kyu_chiiki_name, code / 10), 12) + "  " +
           text::left(name_at(t.kyu_chiiki_sub_name, code % 10), 8);
}

std::string record_csv_line(const hz::CodeTables& t, const hz::EventRecord& r, const CsvLineHead& head,
                            int value_entries, int damage_entries) {
    const auto& h = r.header;
    std::string line = csv_field(head.area_name) + "," + csv_field(head.office_name) + "," + head.year_text + "," +
                       head.serial_text;
    for (int w = 5; w <= 8; ++w)
        line += "," + signed_text(h.word(w));
    const int ijyo_cut[] = {20, 20, 20, 16};
    for (int w = 9; w <= 12; ++w)
        line += "," + csv_field(text::left(name_at(t.ijyo_name, h.word(w)), static_cast<std::size_t>(ijyo_cut[w - 9])));
    const int saigai_cut[] = {20, 20, 20, 16, 16};
    for (int w = 13; w <= 17; ++w)
        line += "," + (w == 13 && h.word(13) == 0
                           ? std::string("災害なし")
                           : csv_field(text::left(name_at(t.saigai_name, h.word(w)),
                                                  static_cast<std::size_t>(saigai_cut[w - 13]))));
    line += "," + csv_field(name_at(t.kibo_name, h.word(18)));
    long year = hz::year_of_word(h.word(3));
    for (int w = 19; w <= 21; ++w)
        line += "," + csv_field(region_text(t, h.word(w), year, h.word(5), h.word(2)));
    for (int w = 22; w <= 24; ++w)
        line += "," + csv_field(text::left(name_at(t.sokan_name, h.word(w)), 20));
    bool dates_shown = hz::ExactDecimal::parse(r.no_times_mark).as_double() == 0;
    for (int k = 1; k <= value_entries; ++k)
        line += "," + IJYO_csv(t, r.values[static_cast<std::size_t>(k)], dates_shown);
    for (int k = 1; k <= damage_entries; ++k) {
        const auto& d = r.damage[static_cast<std::size_t>(k)];
        line += "," + HIGAI_csv(t, d.item_code, d.item_value);
    }
    line += "," + csv_field(r.damage_source, true) + "," + csv_field(r.publication, true) + "," +
            csv_field(r.summary_text, true);
    return line;
}

} // namespace hazardlog
