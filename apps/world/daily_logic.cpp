#include "apps/world/daily_logic.h"

#include "platform/text/line_break.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cctype>

namespace world {

namespace text = platform::text;

namespace {

char char_at(std::string_view s, std::size_t i) {
    return i < s.size() ? s[i] : ' ';
}

int digit_value(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string tenths(std::string_view f) {
    return text::format_number(text::val(f) / 10.0, "#0.0");
}

std::string two_digits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

} // namespace

int weather_offset_of(const DayFieldTable& f, int month_days) {
    for (int d = 1; d <= month_days; ++d) {
        const std::string& t = f[26][static_cast<std::size_t>(d)];
        if (t != " " && !t.empty())
            return (digit_value(t[0]) - 3) * 6;
    }
    for (int d = 1; d <= month_days; ++d) {
        const auto dd = static_cast<std::size_t>(d);
        for (int k : {4, 10, 14, 19, 12}) {
            const char c = char_at(f[static_cast<std::size_t>(k)][dd], 0);
            if (c == ' ')
                continue;
            return (digit_value(c) - (k == 12 ? 2 : 3)) * 6;
        }
    }
    return kNoReportTime;
}

std::pair<std::string, std::string> pressure_heading(const DayFieldTable& f, int month_days) {
    bool unknown = false;
    for (int d = 1; d <= month_days; ++d) {
        switch (char_at(f[2][static_cast<std::size_t>(d)], 0)) {
        case '0':
            return {"海面気圧", "   (hPa)"};
        case '1':
            return {"1000hP気", "圧面高度"};
        case '2':
            return {"850hPa気", "圧面高度"};
        case '3':
            return {"700hPa気", "圧面高度"};
        case '4':
            return {"500hPa気", "圧面高度"};
        case '8':
            return {"現地気圧", "   (hPa)"};
        case '9':
        case ' ':
            unknown = true;
            break;
        default:
            break;
        }
    }
    if (unknown)
        return {"気圧の指", "示不明　"};
    return {"", ""};
}

namespace {

// The mark of a remark's character that flags a statistic as incomplete; nothing when it rejects the value.
std::optional<std::string> plain_mark(char c) {
    if (c == 'F')
        return std::string(" ");
    if (c == '0')
        return std::nullopt;
    return std::string(")");
}

} // namespace

std::string day_cell(int column, const DayFieldTable& f, int d) {
    const auto dd = static_cast<std::size_t>(d);
    auto field = [&](int k) -> const std::string& { return f[static_cast<std::size_t>(k)][dd]; };
    auto with_remark = [&](const std::string& v, const char* missing, int remark, bool tenth) -> std::string {
        if (v == missing)
            return "× ";
        if (is_blank(v))
            return " ";
        auto mark = plain_mark(char_at(field(remark), 1));
        if (!mark)
            return "× ";
        return (tenth ? tenths(v) : v) + *mark;
    };
    switch (column) {
    case 1: {
        const std::string& v = field(1);
        const std::string& r = field(2);
        std::string t;
        if (v == "-9999" || v == " -999")
            t = "× ";
        else if (is_blank(v))
            t = " ";
        else {
            const std::string mark = char_at(r, 2) == 'F' ? " " : ")";
            const char ind = char_at(r, 0);
            if (ind == '0' || ind == '8')
                t = tenths(v) + mark;
            else if (ind >= '1' && ind <= '4')
                t = std::to_string(text::val_integer<long>(v)) + mark;
        }
        // A rejected pressure stands as missing whatever the value.
        return char_at(r, 2) == '0' ? "× " : t;
    }
    case 2:
        return with_remark(field(3), "-999", 4, true);
    case 3:
    case 4: {
        const std::string& v = field(column == 3 ? 5 : 7);
        if (v == "-999")
            return "× ";
        if (is_blank(v))
            return " ";
        return tenths(v) + (char_at(field(column == 3 ? 6 : 8), 0) == '2' ? ")" : " ");
    }
    case 5:
        return with_remark(field(9), "-99", 10, false);
    case 6: {
        const std::string& v = field(11);
        if (v == "-999" || v == " -99")
            return "× ";
        if (v == "  -1")
            return "－ ";
        if (is_blank(v))
            return " ";
        const char c = char_at(field(12), 1);
        if (c == '1' || c == '2' || c == '3')
            return v + ")";
        if (c == '0' || (c >= '5' && c <= '9'))
            return "× ";
        return v + " ";
    }
    case 7:
        return with_remark(field(13), "-99", 14, false);
    case 8: {
        const std::string& v = field(15);
        return v == "-99" ? "× " : is_blank(v) ? " " : v + " ";
    }
    case 9: {
        const std::string& v = field(16);
        return v == "-9" || v == "99" ? "× " : is_blank(v) ? " " : v + " ";
    }
    case 10:
        return with_remark(field(18), "-99", 19, true);
    default: {
        const std::string& v = field(9 + column);
        return v == "1" ? "○" : v == "0" ? "－" : "  ";
    }
    }
}

std::string weather_word(std::string_view code) {
    static constexpr std::pair<char, const char*> kWords[] = {
        {' ', " "},      {'0', "不明"}, {'1', "快晴"},         {'2', "晴"},       {'3', "薄曇"},
        {'4', "曇"},     {'5', "煙霧"}, {'6', "砂じんあらし"}, {'7', "地ふぶき"}, {'8', "霧"},
        {'9', "霧雨"},   {'A', "雨"},   {'B', "みぞれ"},       {'C', "雪"},       {'D', "あられ"},
        {'E', "ひょう"}, {'F', "雷"}};
    const char c = code.empty() ? ' ' : code[0];
    for (auto [k, w] : kWords)
        if (k == c)
            return w;
    return "";
}

std::pair<std::string, std::string> weather_heading(int offset, const std::array<int, 2>& jisa, int i) {
    if (offset == kNoReportTime)
        return {"天気の時", "刻が不明"};
    const int h = offset + jisa[0] + 6 * (i - 1);
    const std::string second = jisa[1] == 1 ? "30分天気" : "の天気";
    const char* word = h >= -24 && h <= -1  ? "前日"
                       : h >= 0 && h <= 23  ? "当日"
                       : h >= 24 && h <= 48 ? "翌日"
                                            : nullptr;
    if (!word)
        return {"", second};
    const int shown = h < 0 ? h + 24 : h >= 24 ? h - 24 : h;
    return {word + two_digits(shown) + "時", second};
}

int day_of_row(int row, int month_days) {
    int d = 0;
    if (row >= 2 && row <= 11)
        d = row - 1;
    else if (row >= 13 && row <= 22)
        d = row - 2;
    else if (row >= 24)
        d = row - 3;
    return d <= month_days ? d : 0;
}

// --- synoptic reports
// -----------------------------------------------------------------------------------------

namespace {
constexpr Column kHrColumns[static_cast<int>(Hr::count)] = {
    {1, 5},  {12, 2}, {14, 2}, {18, 5}, {23, 2}, {25, 4}, {30, 4}, {36, 4}, {47, 3},
    {51, 3}, {56, 2}, {59, 3}, {63, 1}, {64, 1}, {65, 1}, {66, 1}, {67, 1}, {68, 1},
    {69, 1}, {70, 1}, {71, 1}, {72, 1}, {75, 2}, {77, 1}, {78, 1}, {79, 1}, {84, 2}};

std::string_view hr(std::string_view line, Hr f) {
    const Column c = kHrColumns[static_cast<int>(f)];
    return column(line, c.start, c.len);
}

long hr_value(std::string_view line, Hr f) {
    return text::val_integer<long>(hr(line, f));
}

ReportSlot& slot(ReportTable& t, int rel) {
    return t[static_cast<std::size_t>(rel - kFirstSlot)];
}
} // namespace

Column hr_column(Hr f) {
    return kHrColumns[static_cast<int>(f)];
}

ReportTable read_reports(long station, int day, int month_days, int offset,
                         const std::function<std::optional<std::string>(int)>& file) {
    ReportTable t{};
    if (offset == kNoReportTime || day < 1 || day > month_days)
        return t;
    // The lines of the station on a file day, in file order; a missing file gives none. Each file day (the
    // day before, the day, the day after) is read and scanned once, however many report times fall on it.
    struct FileDay {
        bool read = false;
        std::optional<std::string> bytes;
        std::vector<std::string_view> lines;
    };
    std::array<FileDay, 3> days;
    auto lines_of = [&](int file_day, auto&& take) {
        if (file_day < 1 || file_day > month_days || file_day < day - 1 || file_day > day + 1)
            return;
        FileDay& f = days[static_cast<std::size_t>(file_day - (day - 1))];
        if (!f.read) {
            f.read = true;
            f.bytes = file(file_day);
            if (f.bytes)
                for_each_line(*f.bytes, [&](std::size_t, std::string_view l) {
                    const long n = hr_value(l, Hr::station);
                    if (n > station)
                        return false;
                    if (n == station && hr_value(l, Hr::day) == file_day)
                        f.lines.push_back(l);
                    return true;
                });
        }
        for (std::string_view l : f.lines)
            take(l);
    };
    int late = 0;
    bool zero_is_a_report_time = false;
    for (int k = 1; k <= 4; ++k) {
        const int rel = offset + 6 * (k - 1);
        zero_is_a_report_time = zero_is_a_report_time || rel == 0;
        int file_day = 0, wanted = 0;
        if (rel >= -23 && rel <= -1)
            file_day = day - 1, wanted = rel + 24;
        else if (rel >= 0 && rel <= 23)
            file_day = day, wanted = rel;
        else if (rel >= 24 && rel <= 36)
            file_day = day + 1, wanted = rel - 24;
        else
            continue;
        lines_of(file_day, [&](std::string_view l) {
            // A report filed an hour early or late stands for the synoptic hour next to it.
            long h = hr_value(l, Hr::hour);
            late = h == 23 ? 1 : 0;
            if (h == 5 || h == 11 || h == 17)
                ++h;
            else if (h == 1 || h == 7 || h == 13 || h == 19)
                --h;
            else if (h == 23)
                h = 0;
            if (h == wanted) {
                slot(t, rel).filled = true;
                slot(t, rel).line = std::string(l);
            }
        });
    }
    // The report of 00 UTC filed at 23 UTC the day before; only where 00 UTC is one of the day's four times,
    // so that it never makes a fifth report.
    if (late == 1 && zero_is_a_report_time)
        lines_of(day - 1, [&](std::string_view l) {
            if (hr_value(l, Hr::hour) == 23) {
                slot(t, 0).filled = true;
                slot(t, 0).line = std::string(l);
            }
        });
    return t;
}

std::vector<int> report_slots(const ReportTable& t) {
    std::vector<int> s;
    for (int rel = -23; rel <= kLastSlot && s.size() < 4; ++rel)
        if (t[static_cast<std::size_t>(rel - kFirstSlot)].filled)
            s.push_back(rel);
    return s;
}

std::string cloud_amount_text(std::string_view code, std::string_view flag, bool low) {
    if (low && flag == "1")
        return "省略である";
    static constexpr const char* kAmount[10] = {"0",    "0以上1以下",  "2～3",           "4", "5", "6",
                                                "7～8", "9以上10未満", "10（隙間なし）", "×"};
    const char c = code.empty() ? ' ' : code[0];
    std::string t = c == ' ' ? " " : c >= '0' && c <= '9' ? kAmount[c - '0'] : "？";
    if (flag == "A")
        t += "？";
    return t;
}

std::string visibility_text(std::string_view code) {
    if (code == "-9")
        return "×";
    if (is_blank(code))
        return " ";
    const std::string_view digits = text::ltrim_view(code);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return "";
    const int v = text::val_integer<int>(digits);
    if (v == 0)
        return "0.1未満";
    if (v <= 50)
        return text::cstr(v / 10.0);
    if (v <= 55)
        return "使用しないコード";
    if (v <= 80)
        return std::to_string(v - 50);
    if (v <= 88)
        return std::to_string((v - 80) * 5 + 30);
    static constexpr const char* kHigh[11] = {"70以上", "0.05未満", "0.05", "0.2", "0.5",   "1",
                                              "2",      "4",        "10",   "20",  "50以上"};
    return kHigh[v - 89];
}

namespace {

// The lines of text[from..] in at most `room` lines, the first `first` characters wide and the others 13,
// each ending where the line breaker allows (`starts`): the latest break that leaves the rest room.
bool fit_report_lines(std::string_view text, const std::vector<std::size_t>& starts, std::size_t from,
                      int room, std::size_t first, std::vector<std::string>& out) {
    const std::string_view rest = text.substr(from);
    if (text::len(rest) <= first) {
        out.emplace_back(rest);
        return true;
    }
    if (room <= 1)
        return false;
    for (auto at = starts.rbegin(); at != starts.rend(); ++at) {
        if (*at <= from || *at >= text.size() || text::len(text.substr(from, *at - from)) > first)
            continue;
        out.emplace_back(text.substr(from, *at - from));
        if (fit_report_lines(text, starts, *at, room - 1, 13, out))
            return true;
        out.pop_back();
    }
    return false;
}

} // namespace

std::vector<std::string> report_print_lines(const std::string& text, int room) {
    std::vector<std::string> lines;
    if (fit_report_lines(text, text::line_starts(std::string_view(text)), 0, room, 17, lines))
        return lines;
    lines = {text::left(text, 17)};
    for (std::size_t at = 18; at <= text::len(text) && static_cast<int>(lines.size()) < room; at += 13)
        lines.push_back(text::mid(text, at, 13));
    return lines;
}

std::string report_text(int r, std::string_view line, const CodeTables& tables) {
    auto f = [&](Hr h) { return hr(line, h); };
    switch (r) {
    case 0: {
        const std::string_view v = f(Hr::pressure);
        if (v == "-9999" || v == " -999")
            return "×";
        if (is_blank(v))
            return " ";
        const char ind = char_at(f(Hr::indicator), 0);
        if (ind == '0' || ind == '8')
            return tenths(v);
        if (ind >= '1' && ind <= '4')
            return std::to_string(text::val_integer<long>(v));
        return ind == '9' || ind == ' ' ? "×" : "";
    }
    case 1:
    case 2:
    case 3: {
        const std::string_view v = f(r == 1 ? Hr::temperature : r == 2 ? Hr::maximum : Hr::minimum);
        return v == "-999" ? "×" : is_blank(v) ? " " : tenths(v);
    }
    case 4:
    case 6:
    case 7: {
        const std::string_view v = f(r == 4 ? Hr::humidity : r == 6 ? Hr::direction : Hr::speed);
        if (v == "-99" || v == "99")
            return "×";
        if (is_blank(v))
            return " ";
        if (r == 6 && v == "00")
            return "－";
        return std::string(v);
    }
    case 5: {
        const std::string_view v = f(Hr::precipitation);
        return is_blank(v) ? " " : std::string(v);
    }
    case 8:
        return cloud_amount_text(f(Hr::total), f(Hr::total_flag), false);
    case 9:
        return cloud_amount_text(f(Hr::low_amount), f(Hr::low_amount_flag), true);
    case 10:
    case 11:
    case 12: {
        const int layer = r - 10;
        const std::string_view code = f(layer == 0 ? Hr::low : layer == 1 ? Hr::middle : Hr::high);
        const std::string_view flag = f(layer == 0   ? Hr::low_flag
                                        : layer == 1 ? Hr::middle_flag
                                                     : Hr::high_flag);
        if (flag == "1")
            return "省略である";
        if (is_blank(code))
            return " ";
        if (code == "/")
            return "×";
        if (!std::isdigit(static_cast<unsigned char>(code[0])))
            return "";
        const int v = code[0] - '0';
        std::string t;
        for (std::size_t k = 0; k <= 10; ++k)
            if ((*tables.cloud_code[static_cast<std::size_t>(layer)])[k] == v)
                t = "( " + std::to_string(v) + ")" + (*tables.cloud_text[static_cast<std::size_t>(layer)])[k];
        return t;
    }
    case 13: {
        const std::string_view code = f(Hr::present);
        const std::string_view flag = f(Hr::present_flag);
        const std::string prefix = flag == "A" || flag == "B" ? "？" : "";
        if (code == "-9")
            return prefix + "不明";
        if (is_blank(code))
            return prefix + (flag == "1" ? "省略（重要な天気なし）" : " ");
        const std::string_view digits = text::ltrim_view(code);
        if (digits.find_first_not_of("0123456789") != std::string_view::npos)
            return "";
        const int v = text::val_integer<int>(digits);
        for (std::size_t k = 0; k <= 99; ++k)
            if ((*tables.tenki_code)[k] == v && !(*tables.tenki_text)[k].empty())
                return prefix + (v < 10 ? "(0" : "(") + std::to_string(v) + ")" + (*tables.tenki_text)[k];
        return "";
    }
    case 14: {
        static constexpr const char* kPast[10] = {"全期間を通じて雲量５以下",
                                                  "全期間のある時は雲量６以上、ある時は雲量５以下",
                                                  "全期間を通じて雲量６以上",
                                                  "砂じんあらし、高い地ふぶき",
                                                  "霧、氷霧または濃煙霧",
                                                  "霧雨",
                                                  "雨",
                                                  "雪又はみぞれ",
                                                  "しゅう雨性降水",
                                                  "雷電"};
        const char c = char_at(f(Hr::past), 0);
        const std::string_view flag = f(Hr::past_flag);
        std::string t;
        if (c == '/')
            t = "不明";
        else if (c == ' ')
            return flag == "1" ? "省略（重要な天気なし）" : "";
        else if (c >= '0' && c <= '9')
            t = "( " + std::string(1, c) + ")" + kPast[c - '0'];
        else
            return "";
        return flag == "A" ? t + "？" : t;
    }
    default:
        return visibility_text(f(Hr::visibility));
    }
}

std::pair<std::string, std::string> report_pressure_heading(const ReportTable& t) {
    std::pair<std::string, std::string> h;
    for (int rel = -23; rel <= kLastSlot; ++rel) {
        const ReportSlot& s = t[static_cast<std::size_t>(rel - kFirstSlot)];
        if (!s.filled)
            continue;
        switch (char_at(hr(s.line, Hr::indicator), 0)) {
        case '9':
        case ' ':
            h = {"気圧の指", "示符不明"};
            break;
        case '0':
            return {"海面気圧", "（hPa）"};
        case '1':
            return {"1000hPa", "気圧面（m）"};
        case '2':
            return {"850hPa", "気圧面（m）"};
        case '3':
            return {" 700hPa", "気圧面（m）"};
        case '4':
            return {" 500hPa", "気圧面（m）"};
        case '8':
            return {"現地気圧", "（hPa）"};
        default:
            break;
        }
    }
    return h;
}

std::string report_heading(int s, int hours) {
    const int u = s < 0 ? s + 24 : s >= 24 ? s - 24 : s;
    const int l = s + hours;
    const char* word = l >= -24 && l <= -1  ? "前日"
                       : l >= 0 && l <= 23  ? "当日"
                       : l >= 24 && l <= 36 ? "翌日"
                                            : nullptr;
    if (!word)
        return "";
    const int shown = l < 0 ? l + 24 : l >= 24 ? l - 24 : l;
    return word + two_digits(shown) + "時(" + two_digits(u) + "UTC)";
}

} // namespace world
