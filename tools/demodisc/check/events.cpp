// The records of abnormal weather and weather disasters (sgdata) and the code tables of the two programs that
// read them: the tables name every code alike, and each record tells one story in its season and place.
#include "apps/hazardstats/code_table.h"
#include "shared/hazard/code_tables.h"
#include "shared/hazard/event_record.h"
#include "shared/hazard/search_table.h"
#include "shared/rank/rank_line.h"
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace hz = shared::hazard;

// Both programs' tables from the installed suite, when the check was given one.
struct Tables {
    std::optional<hz::CodeTables> log;
    std::optional<hazardstats::CodeTableFile> stats;
    fs::path log_path, stats_path;
};

Tables load_tables(const CheckReport& r) {
    Tables t;
    if (r.suite.empty())
        return t;
    t.log_path = r.suite / "hazardlog" / hz::kCodeTableFile;
    t.stats_path = r.suite / "hazardstats" / hazardstats::kCodeTableFile;
    if (fs::exists(t.log_path))
        t.log = hz::load_code_tables(t.log_path.string());
    if (fs::exists(t.stats_path))
        t.stats = hazardstats::load_code_table(t.stats_path.string());
    return t;
}

// The two programs name each code of the records alike: abnormal weather (codes 10 on), disasters and damage
// items (1 to 69; 70 and 71 are renamed by hazardstats itself).
void tables_equal(CheckReport& r) {
    const Tables t = load_tables(r);
    if (!t.log && !t.stats)
        return;
    r.files += 2;
    if (!t.log || !t.stats) {
        r.breach(t.log ? t.stats_path : t.log_path, "missing or not readable as a code table");
        return;
    }
    auto compare = [&](const char* what, const std::array<std::string, 101>& log_names,
                       const hazardstats::ItemList& stats, int first, int last) {
        for (int c = first; c <= last; ++c) {
            const std::string& a = log_names[static_cast<std::size_t>(c)];
            const std::string b = stats.listed[static_cast<std::size_t>(c)] ? stats.name[static_cast<std::size_t>(c)] : "";
            if (a != b)
                r.breach(t.log_path, std::string(what) + " " + std::to_string(c) + " is \"" + a + "\" here and \"" +
                                         b + "\" in " + t.stats_path.filename().string() + " of hazardstats");
        }
    };
    compare("abnormal weather", t.log->ijyo_name, t.stats->abnormal, 10, 99);
    compare("disaster", t.log->saigai_name, t.stats->disaster, 1, 99);
    compare("damage item", t.log->higai_name, t.stats->damage, 1, 69);
}

bool is_one_of(int c, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

// Codes of the one table, by what they need of an event's weather.
constexpr std::initializer_list<int> kSnowKinds = {30, 31, 33, 34, 35, 36, 37};
constexpr std::initializer_list<int> kSnowDamage = {40, 41, 42, 43, 44};
constexpr std::initializer_list<int> kRainKinds = {10, 11, 12, 20, 23};
constexpr std::initializer_list<int> kFloods = {10, 11, 12, 13};

using climate::days_in;

// The width of a text in half-width cells, as the sheets lay it out.
int cells(const std::string& line) {
    int n = 0;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Half-width katakana (U+FF61..U+FF9F) take one cell like ASCII.
        const bool half = c < 0x80 || (len == 3 && c == 0xEF &&
                                         ((static_cast<unsigned char>(line[i + 1]) == 0xBD &&
                                           static_cast<unsigned char>(line[i + 2]) >= 0xA1) ||
                                          static_cast<unsigned char>(line[i + 1]) == 0xBE));
        n += half ? 1 : 2;
        i += len;
    }
    return n;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(line), line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    out.push_back(line);
    // The field's padding is no line of the text.
    for (auto& l : out)
        while (!l.empty() && (l.back() == ' ' || l.back() == '\0'))
            l.pop_back();
    while (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

// A text fits its box: its lines, each wrapped at the box's width, are no more than the box holds; and no
// sentence is written twice.
void check_text(CheckReport& r, const fs::path& path, const char* what, const std::string& text, int width,
                int box_lines) {
    int lines = 0;
    std::set<std::string> sentences;
    for (const auto& l : lines_of(text)) {
        lines += std::max(1, (cells(l) + width - 1) / width);
        std::size_t from = 0;
        for (std::size_t at; (at = l.find("。", from)) != std::string::npos; from = at + 3) {
            const std::string sentence = l.substr(from, at - from);
            if (sentence.size() > 6 && !sentences.insert(sentence).second) {
                r.breach(path, std::string(what) + ": the sentence \"" + sentence + "。\" is written twice");
                return;
            }
        }
    }
    if (lines > box_lines)
        r.breach(path, std::string(what) + " of " + std::to_string(lines) + " lines in a box of " +
                           std::to_string(box_lines));
}

// The days of an office's year in the disc's daily file, when it holds one: month x 100 + day to the day's
// precipitation, highest and lowest temperature, strongest wind and gust (tenths) with their directions,
// heaviest hour and 10 minutes of rain (tenths), snowfall and deepest snow (cm), lowest humidity (%) and
// sunshine (tenths) and mean temperature (tenths).
struct DailyValues {
    long rain = 0, max_t = 0, min_t = 0, wind = 0, wind_direction = 0, gust = 0, gust_direction = 0, hour = 0,
         ten_minutes = 0, snowfall = 0, snow_depth = 0, min_humidity = 0, sunshine = 0, mean_t = 0;
};
using DailyFile = std::map<int, DailyValues>;

const DailyFile* daily_file(CheckReport& r, std::map<std::pair<int, int>, DailyFile>& cache, int year, int office) {
    namespace shd = shared::shd;
    auto [it, fresh] = cache.try_emplace({year, office});
    if (fresh) {
        char name[32];
        std::snprintf(name, sizeof name, "shd%04d.%03d", year, office);
        const fs::path p = r.root / "surface" / "hourly_daily" / std::to_string(year) / name;
        if (fs::exists(p)) {
            auto f = shd::TextFile::from_bytes(read_bytes(p));
            if (f.ok()) {
                const int shift = shd::is_long_line(f.line_length()) ? shd::kLongLineShift : 0;
                for (std::size_t i = 0; i < f.record_count(); ++i) {
                    const shd::DayLine l = f.line(i);
                    auto item = [&](int n) { return static_cast<long>(shd::split(l.daily_item(n, shift)).value); };
                    namespace dl = shd::daily;
                    it->second[l.month() * 100 + l.day()] = {
                        item(dl::precipitation),     item(dl::max_temperature),         item(dl::min_temperature),
                        item(dl::max_wind_speed),    item(dl::max_wind_direction),      item(dl::max_gust_speed),
                        item(dl::max_gust_direction), item(dl::max_1h_precipitation), item(dl::max_10min_precipitation),
                        item(dl::snowfall_total),    item(dl::deepest_snow),            item(dl::min_humidity),
                        item(dl::sunshine)};
                    it->second[l.month() * 100 + l.day()].mean_t = item(dl::mean_temperature);
                }
            }
        }
    }
    return it->second.empty() ? nullptr : &it->second;
}

// Whether a summary gives an element's figure as its office's, by the words it writes of it.
bool summary_quotes(const std::string& text, int code) {
    auto has = [&](const char* w) { return text.find(w) != std::string::npos; };
    if (is_one_of(code, {20, 21, 22, 23}))
        return has("期間降水量") && has("日降水量の最大");
    if (is_one_of(code, {10, 11, 12, 13}))
        return has("最大瞬間風速");
    if (is_one_of(code, {27, 28}))
        return has("日降雪の深さ");
    if (is_one_of(code, {31, 60}))
        return has("日最高気温");
    if (is_one_of(code, {32, 61}))
        return has("日最低気温");
    return false;
}

// The figures a summary gives of its office's weather, in the sentence that names the office ("…では"): each
// keyword to its number (tenths). The lines of each day after it are not read.
std::map<std::string, long> summary_figures(const std::string& text) {
    std::map<std::string, long> out;
    const auto at = text.find("では");
    if (at == std::string::npos)
        return out;
    const auto end = text.find("。", at);
    const std::string sentence = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (const char* key : {"期間降水量", "日降水量の最大", "１時間降水量の最大", "最大風速", "最大瞬間風速",
                            "最低海面気圧", "日最高気温", "日最低気温", "日降雪の深さ", "最深積雪", "最小湿度"}) {
        const std::string k = key;
        for (std::size_t from = 0, found; (found = sentence.find(k, from)) != std::string::npos; from = found + 1) {
            // 最大風速 is not the start of 最大瞬間風速, nor 日降水量の最大 of 期間降水量's.
            const char* number = sentence.c_str() + found + k.size();
            char* stop = nullptr;
            const double v = std::strtod(number, &stop);
            if (stop != number) {
                out.emplace(k, std::lround(v * 10));
                break;
            }
        }
    }
    return out;
}

// The damage a summary counts: the dead and injured, the houses broken and flooded.
std::map<std::string, long> summary_damage(const std::string& text) {
    std::map<std::string, long> out;
    for (const char* key : {"死傷者", "住家の損壊", "浸水"}) {
        const auto at = text.find(key);
        if (at == std::string::npos)
            continue;
        const char* number = text.c_str() + at + std::string(key).size();
        char* stop = nullptr;
        const long v = std::strtol(number, &stop, 10);
        if (stop != number)
            out.emplace(key, v);
    }
    return out;
}

// The codes of the value table (the elements the sheets have a row for).
bool known_element(int c) {
    return (c >= 10 && c <= 13) || (c >= 20 && c <= 38) || (c >= 40 && c <= 46) || (c >= 50 && c <= 53) ||
           (c >= 60 && c <= 63);
}

// A day of the event's period, counted from its start (month x 100 + day, the end's in the next year when it
// is earlier than the start's); -1 outside it.
int day_in_period(int md, int start, int end) {
    if (end >= start)
        return md >= start && md <= end ? 1 : -1;
    return md >= start || md <= end ? 1 : -1;
}

// A summary as its office writes it, line by line: the period and the weather that made it, the area, the
// office's figures, a line for each day and the damage; every line one of these, its words the system's own
// (a character changed in it makes a line of none). Gives the first line that is none, or nothing; with the
// dates of its first line, the office it names, the area and the kinds of weather it names.
struct SummaryReading {
    std::optional<std::string> odd;
    int month = 0, day = 0, end_month = 0, end_day = 0;
    std::string office, place;
    std::set<std::string> kinds;
};
SummaryReading read_summary(const std::string& text) {
    static const std::string num = "-?[0-9]+\\.[0-9]", sit = "(台風|発達した低気圧|梅雨前線|冬型の気圧配置|強い寒気|高気圧|南岸を進んだ低気圧|前線)",
                             kind = "(大雨|長雨|多雨|大雪|強い風|高温|低温|少雨)",
                             dir = "(静穏|北北東|北東|東北東|東|東南東|南東|南南東|南|南南西|南西|西南西|西|西北西|北西|北北西|北)",
                             hurt = "(死傷者[0-9]+人|住家の損壊[0-9]+棟|浸水[0-9]+棟|農作物や交通機関)";
    static const std::regex one_day("([0-9]+)月([0-9]+)日、" + sit + "の影響で、"),
        days("([0-9]+)月([0-9]+)日から([0-9]+)月([0-9]+)日にかけて、"), area_after(sit + "の影響で(.+)付近は" + kind + "となった。"),
        area("(.+)付近は" + kind + "となった。"), office("(.+)では(期間降水量" + num + "ミリ、(最小湿度[0-9]+％となった。)?|日降雪の深さ[0-9]+センチ、|最大風速" + num +
                                                    "メートル（" + dir + "）、|日最高気温" + num + "度を観測した。|日最低気温" + num +
                                                    "度を観測した。)"),
        figures("(日降水量の最大" + num + "ミリ、１時間降水量の最大" + num + "ミリ|最深積雪[0-9]+センチ|最大瞬間風速" + num + "メートル、最低海面気圧" + num +
                "ヘクトパスカル)を観測した。"),
        daily("[0-9]+月[0-9]+日　降水量" + num + "ミリ、最高" + num + "度、最低" + num + "度"),
        daily_wind("　　最大風速" + num + "メートル（" + dir + "）、日照" + num + "時間"), none("この" + kind + "による被害はなかった。"),
        by("この" + kind + "により、"), damage(hurt + "(、" + hurt + ")*などの被害があった。");
    SummaryReading out;
    std::smatch m;
    for (const auto& l : lines_of(text)) {
        if (std::regex_match(l, m, one_day)) {
            out.month = out.end_month = std::stoi(m[1]), out.day = out.end_day = std::stoi(m[2]);
        } else if (std::regex_match(l, m, days)) {
            out.month = std::stoi(m[1]), out.day = std::stoi(m[2]), out.end_month = std::stoi(m[3]), out.end_day = std::stoi(m[4]);
        } else if (std::regex_match(l, m, area_after)) {
            out.place = m[2], out.kinds.insert(m[3]);
        } else if (std::regex_match(l, m, area)) {
            out.place = m[1], out.kinds.insert(m[2]);
        } else if (std::regex_match(l, m, office)) {
            out.office = m[1];
        } else if (std::regex_match(l, m, none) || std::regex_match(l, m, by)) {
            out.kinds.insert(m[1]);
        } else if (!std::regex_match(l, figures) && !std::regex_match(l, daily) && !std::regex_match(l, daily_wind) &&
                   !std::regex_match(l, damage)) {
            out.odd = l;
            return out;
        }
    }
    return out;
}

// Texts that should be written alike (a source, a site's name, an area's): each text of a key with the files
// giving it. A text that only one file gives, differing from one that three or more give in a character or
// two, is a miswritten copy: its file is told.
using Copies = std::map<std::string, std::map<std::string, std::vector<fs::path>>>;
void miswritten_copies(CheckReport& r, const Copies& copies, const char* what) {
    for (const auto& [key, texts] : copies)
        for (const auto& [text, files] : texts)
            for (const auto& [other, others] : texts) {
                if (text == other || files.size() > 1 || others.size() < 3)
                    continue;
                // What is left of each between their common start and end: a character or two.
                std::size_t head = 0, tail = 0;
                while (head < text.size() && head < other.size() && text[head] == other[head])
                    ++head;
                while (tail < text.size() - head && tail < other.size() - head &&
                       text[text.size() - 1 - tail] == other[other.size() - 1 - tail])
                    ++tail;
                if (text.size() - head - tail <= 6 && other.size() - head - tail <= 6) {
                    for (const auto& f : files)
                        r.breach(f, std::string(what) + " \"" + text + "\" where " + std::to_string(others.size()) +
                                        " records write \"" + other + "\"");
                    break;
                }
            }
}

void check_records(CheckReport& r) {
    Copies sources, site_names, places;
    // Each site's name has one number over all the records; the records that give it another are told.
    std::map<std::string, std::map<long, std::vector<fs::path>>> site_numbers;
    std::map<std::pair<int, int>, DailyFile> daily;
    const Tables t = load_tables(r);
    std::map<std::tuple<int, int, int, int>, hz::RecordHeader> headers; // area, year, serial, office
    std::map<std::tuple<int, int, int, int>, fs::path> header_files;
    std::map<int, int> end_days, typhoons; // area -> typhoon records
    std::set<int> years;
    int records = 0, frosts = 0, cool_summers = 0, long_rains = 0, both_winds = 0, same_minute = 0;
    r.each_file("sgdata", "sg\\d{6}\\.\\d{3}", [&](const fs::path& path, const std::smatch&) {
        const auto rec = hz::read_event_record(path.string());
        if (!rec)
            return; // told by the record rules of check.cpp
        const auto& h = rec->header;
        const int area = h.word(2), year = hz::year_of_word(h.word(3)), month = h.word(5), day = h.word(6),
                  end_month = h.word(7), end_day = h.word(8);
        headers[{area, year, h.word(4), h.word(1)}] = h;
        header_files[{area, year, h.word(4), h.word(1)}] = path;
        // The record's area, year, number and office are those its folder and name give.
        {
            char own[32];
            std::snprintf(own, sizeof own, "fuken%02d/sg%04d%02d.%03d", area % 100, year % 10000, h.word(4) % 100,
                          h.word(1) % 1000);
            const std::string named = path.parent_path().filename().string() + "/" + path.filename().string();
            if (named != own)
                r.breach(path, "a record whose header (area " + std::to_string(area) + ", " + std::to_string(year) +
                                   " number " + std::to_string(h.word(4)) + ", office " + std::to_string(h.word(1)) +
                                   ") is not its file's");
        }
        ++records;
        if (month < 1 || month > 12 || day < 1 || day > days_in(year, month)) {
            r.breach(path, "an event starting in month " + std::to_string(month) + " day " + std::to_string(day));
            return;
        }
        if (end_month != 0 && (end_month > 12 || end_month < 1 || end_day < 1 || end_day > 31))
            r.breach(path, "an event ending in month " + std::to_string(end_month) + " day " +
                               std::to_string(end_day));
        ++end_days[end_day];
        std::vector<int> kinds, disasters, situations;
        for (int w = 9; w <= 12; ++w)
            if (h.word(w))
                kinds.push_back(h.word(w));
        for (int w = 13; w <= 17; ++w)
            if (h.word(w))
                disasters.push_back(h.word(w));
        for (int w = 22; w <= 24; ++w)
            if (h.word(w))
                situations.push_back(h.word(w));
        // Every code is one the table names.
        if (t.log) {
            for (int c : kinds)
                if (hz::name_at(t.log->ijyo_name, c).empty())
                    r.breach(path, "abnormal weather " + std::to_string(c) + ", which the code table does not name");
            for (int c : disasters)
                if (hz::name_at(t.log->saigai_name, c).empty())
                    r.breach(path, "disaster " + std::to_string(c) + ", which the code table does not name");
        }
        auto any = [](const std::vector<int>& v, std::initializer_list<int> l) {
            return std::any_of(v.begin(), v.end(), [&](int c) { return is_one_of(c, l); });
        };
        const bool north = area >= 11 && area <= 24;
        // Hokkaido and Tohoku still see snow in April and October.
        const bool snow_country = area >= 11 && area <= 36;
        const bool ryukyu = area >= 91 && area <= 94;
        // Typhoons from June to October; the rainy season's front only in its weeks and not in Hokkaido.
        if (any(kinds, {44}) && (month < 6 || month > 10))
            r.breach(path, "a typhoon (abnormal weather 44) in month " + std::to_string(month));
        if (any(situations, {4}) && (north || month < 5 || month > 7 || (!ryukyu && month == 5)))
            r.breach(path, "the rainy-season front in month " + std::to_string(month) + " of area " +
                               std::to_string(area));
        // A northern winter's water falls as snow: no heavy rain and no flood there from December to March.
        if (north && (month == 12 || month <= 3) && (any(kinds, {10, 11}) || any(disasters, kFloods)))
            r.breach(path, "heavy rain or a flood in month " + std::to_string(month) + " of northern area " +
                               std::to_string(area));
        // Late frost in spring and autumn; cold damage of summer only in the north.
        if (any(kinds, {52}) && month >= 6 && month <= 9)
            r.breach(path, "frost (abnormal weather 52) in month " + std::to_string(month));
        if (any(kinds, {44}))
            ++typhoons[area];
        if (any(kinds, {52}))
            ++frosts;
        if (any(kinds, {12}))
            ++long_rains;
        if (any(kinds, {51}) && month >= 6 && month <= 8 && area >= 11 && area <= 36)
            ++cool_summers;
        years.insert(year);
        // Snow where and when it can lie.
        if ((any(kinds, kSnowKinds) || any(disasters, kSnowDamage)) && (ryukyu || (month >= 5 && month <= 9) ||
                                                                     (!snow_country && (month == 4 || month == 10))))
            r.breach(path, "snow (abnormal weather or disaster) in month " + std::to_string(month) + " of area " +
                               std::to_string(area));
        // What the weather needs: floods rain, heavy rain no drought or snowmelt.
        if (any(kinds, {10, 11}) && any(disasters, {43, 53}))
            r.breach(path, "heavy rain with snowmelt or drought damage");
        if (any(disasters, kFloods) && !any(kinds, kRainKinds) && !any(kinds, {44, 60}))
            r.breach(path, "a flood without rain among its abnormal weather");
        // A long rain is a wet spell of a week or more, not a day's rain.
        const bool over_new_year = end_month != 0 && end_month * 100 + end_day < month * 100 + day;
        const int period_days =
            end_month == 0 ? 1
                           : day_of_year(year + over_new_year, end_month, end_day) +
                                 (over_new_year ? day_of_year(year, 12, 31) + 1 : 0) - day_of_year(year, month, day) + 1;
        if (any(kinds, {12}) && period_days < 7)
            r.breach(path, "a long rain (abnormal weather 12) of " + std::to_string(period_days) + " days");
        std::map<int, long> values;
        std::map<int, int> rows; // a sheet's row to the element given in it
        for (int k = 1; k <= rec->value_count(); ++k) {
            const auto& v = rec->values[static_cast<std::size_t>(k)];
            if (v.element_code == 0)
                continue;
            const long tv = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
            values.emplace(v.element_code, tv);
            // One value a row of the sheets.
            if (const auto [at, fresh] = rows.emplace(hz::mapped_element_code(v.element_code), v.element_code); !fresh)
                r.breach(path, "element " + std::to_string(v.element_code) + " in the row of element " +
                                   std::to_string(at->second) + ", given twice");
            if (!known_element(v.element_code))
                r.breach(path, "a value of element " + std::to_string(v.element_code) + ", which the value table does not have");
            // Its times lie within the event, at hours of the clock.
            const int first = month * 100 + day, last = end_month == 0 ? first : end_month * 100 + end_day;
            for (int i : {0, 2})
                if (v.words[static_cast<std::size_t>(i)] != 0 &&
                    day_in_period(v.words[static_cast<std::size_t>(i)], first, last) < 0)
                    r.breach(path, "element " + std::to_string(v.element_code) + " timed on " +
                                       std::to_string(v.words[static_cast<std::size_t>(i)]) + ", outside the event's " +
                                       std::to_string(first) + " to " + std::to_string(last));
            // An extreme was observed at one time: it starts and ends then.
            if (is_one_of(v.element_code, {10, 11, 12, 13, 21, 23, 24, 28, 31, 32, 35, 40, 41, 42, 43, 44, 53, 60, 61}) &&
                (v.words[0] != v.words[2] || v.words[1] != v.words[3]))
                r.breach(path, "element " + std::to_string(v.element_code) + ", an extreme, timed from " +
                                   std::to_string(v.words[0]) + " " + std::to_string(v.words[1]) + " to " +
                                   std::to_string(v.words[2]) + " " + std::to_string(v.words[3]));
            for (int i : {1, 3}) {
                const int hm = v.words[static_cast<std::size_t>(i)];
                if (hm < 0 || hm > 2400 || hm % 100 >= 60)
                    r.breach(path, "element " + std::to_string(v.element_code) + " timed at " + std::to_string(hm));
            }
            {
                const std::string name = v.site_name.substr(0, v.site_name.find_last_not_of(' ') + 1);
                const long no = v.words[4] < 0 ? v.words[4] + 65536L : v.words[4];
                // 0, 999 and 1000 are the sheets' marks of a site without a number of its own.
                if (!name.empty() && no != 47000L + h.word(1) && no > 0 && no < 999)
                    site_numbers[name][no].push_back(path);
            }
            if (v.element_code == 20 && v.words[3] == 0)
                r.breach(path, "a period precipitation ending at 0:00 of " + std::to_string(v.words[2]));
            // The figures the summary gives as its office's are the office's.
            const long where = v.words[4] < 0 ? v.words[4] + 65536L : v.words[4];
            const bool elsewhere = where != 47000L + h.word(1) && v.site_name.find_first_not_of(' ') != std::string::npos;
            if (elsewhere && summary_quotes(rec->summary_text, v.element_code))
                r.breach(path, "element " + std::to_string(v.element_code) + " given at " +
                                   v.site_name.substr(0, v.site_name.find_last_not_of(' ') + 1) +
                                   " where the summary gives it as the office's");
            // The area's sites are river gauges and towns' rain gauges: what they give is the rain (its sums,
            // its heaviest hours and spells); the air, the wind and the sea are the office's.
            if (elsewhere && !is_one_of(v.element_code, {20, 21, 22, 23, 24, 25, 26, 29, 53}))
                r.breach(path, "element " + std::to_string(v.element_code) + " given at " +
                                   v.site_name.substr(0, v.site_name.find_last_not_of(' ') + 1) +
                                   ", a site that measures only the rain");
            // A station named in a value is the record's office.
            const long site = v.words[4] < 0 ? v.words[4] + 65536L : v.words[4];
            if (site > 47000 && site < 48000 && site - 47000 != h.word(1))
                r.breach(path, "a value of station " + std::to_string(site) + " in a record of office " +
                                   std::to_string(h.word(1) + 47000));
        }
        {
            const hz::ValueEntry *wind = nullptr, *gust = nullptr;
            for (int k = 1; k <= rec->value_count(); ++k) {
                const auto& v = rec->values[static_cast<std::size_t>(k)];
                if (v.element_code == 11)
                    wind = &v;
                if (v.element_code == 12)
                    gust = &v;
            }
            if (wind && gust) {
                ++both_winds;
                same_minute += wind->words[0] == gust->words[0] && wind->words[1] == gust->words[1];
            }
        }
        auto value = [&](int code) -> std::optional<long> {
            auto it = values.find(code);
            return it == values.end() ? std::nullopt : std::optional<long>(it->second);
        };
        // The weather the record names in its own figures: a strong wind, a storm or a blizzard blows at least
        // 10 m/s (its strongest wind, element 11 or 13), and a cold spell is no milder than its season (its
        // days' mean, element 33, within a kelvin of the normals of its first and last months).
        for (int code : {11, 13})
            if (any(kinds, {37, 40, 41}) && value(code) && *value(code) < 100)
                r.breach(path, "a strong wind, storm or blizzard whose strongest wind (element " + std::to_string(code) +
                                   ") is " + tenths(*value(code)) + " m/s");
        if (const climate::Station* st = climate::station(47000 + h.word(1)); st && any(kinds, {51}) && value(33)) {
            const double normal = (climate::expected(*st, month).mean_t +
                                   climate::expected(*st, end_month == 0 ? month : end_month).mean_t) / 2;
            if (static_cast<double>(*value(33)) / 10 > normal + 1) {
                char said[64];
                std::snprintf(said, sizeof said, "%.1f degrees against the normals' %.1f", static_cast<double>(*value(33)) / 10,
                              normal);
                r.breach(path, std::string("a cold spell (abnormal weather 51) whose days average ") + said);
            }
        }
        if (any(disasters, kFloods))
            for (int code : {20, 21})
                if (value(code) && *value(code) == 0)
                    r.breach(path, "a flood with " + tenths(*value(code)) + " mm of rain (element " +
                                       std::to_string(code) + ")");
        // A heat is no typhoon's nor a heavy rain's: their days lie under overcast.
        if (any(kinds, {50}) && any(kinds, {44, 10, 11}))
            r.breach(path, "a heat (abnormal weather 50) with a typhoon or a heavy rain among its abnormal weather");
        // The office's own days, where the disc holds its daily file of the year: the record's wettest day,
        // highest and lowest temperature are theirs over the event (one within the year).
        const bool in_year = end_month == 0 || end_month * 100 + end_day >= month * 100 + day;
        if (const DailyFile* f = in_year ? daily_file(r, daily, year, h.word(1)) : nullptr) {
            long rain = LONG_MIN, hi = LONG_MIN, lo = LONG_MAX;
            const int last = end_month == 0 ? month * 100 + day : end_month * 100 + end_day;
            for (auto it = f->lower_bound(month * 100 + day); it != f->end() && it->first <= last; ++it)
                rain = std::max(rain, it->second.rain), hi = std::max(hi, it->second.max_t),
                lo = std::min(lo, it->second.min_t);
            const std::string file = "shd" + std::to_string(year) + "." + std::to_string(h.word(1));
            if (rain != LONG_MIN) {
                if (value(21) && *value(21) != rain)
                    r.breach(path, "a wettest day of " + tenths(*value(21)) + " mm where " + file + " has " +
                                       tenths(rain) + " mm");
                for (int code : {31, 60})
                    if (value(code) && *value(code) != hi)
                        r.breach(path, "a highest temperature of " + tenths(*value(code)) + " where " + file +
                                           " has " + tenths(hi));
                for (int code : {32, 61})
                    if (value(code) && *value(code) != lo)
                        r.breach(path, "a lowest temperature of " + tenths(*value(code)) + " where " + file +
                                           " has " + tenths(lo));
                if (any(kinds, {10, 11}) && rain < 300)
                    r.breach(path, "heavy rain whose wettest day in " + file + " has " + tenths(rain) + " mm");
                // A typhoon's rain falls under its overcast in air near saturation: a day of its heavy rain is
                // no hot, dry one.
                if (any(kinds, {44}))
                    for (auto it = f->lower_bound(month * 100 + day); it != f->end() && it->first <= last; ++it)
                        if (const DailyValues& d = it->second; d.rain >= 500 && (d.max_t >= 330 || d.min_humidity < 50))
                            r.breach(path, "a typhoon's " + tenths(d.rain) + " mm on " + std::to_string(it->first) +
                                               " in " + file + ", a day of " + tenths(d.max_t) + " degrees and " +
                                               std::to_string(d.min_humidity) + " % least humidity");
                // The rest of the office's figures over the event: sums, extremes (with the wind's direction)
                // and the longest wet and dry spells.
                long sum = 0, hour = 0, ten = 0, snowfall = 0, depth = 0, humidity = LONG_MAX, sun = 0;
                long wind = -1, wind_dir = 0, gust = -1, gust_dir = 0;
                int wet_run = 0, dry_run = 0, wet_best = 0, dry_best = 0, n = 0;
                for (auto it = f->lower_bound(month * 100 + day); it != f->end() && it->first <= last; ++it, ++n) {
                    const DailyValues& d = it->second;
                    sum += d.rain, hour = std::max(hour, d.hour), ten = std::max(ten, d.ten_minutes);
                    snowfall = std::max(snowfall, d.snowfall), depth = std::max(depth, d.snow_depth);
                    humidity = std::min(humidity, d.min_humidity), sun += d.sunshine;
                    if (d.wind > wind)
                        wind = d.wind, wind_dir = d.wind_direction == 0 ? 16 : d.wind_direction;
                    if (d.gust > gust)
                        gust = d.gust, gust_dir = d.gust_direction == 0 ? 16 : d.gust_direction;
                    wet_best = std::max(wet_best, wet_run = d.rain >= 10 ? wet_run + 1 : 0);
                    dry_best = std::max(dry_best, dry_run = d.rain >= 10 ? 0 : dry_run + 1);
                }
                auto differs = [&](int code, long want, long slack, const char* what) {
                    if (value(code) && std::abs(*value(code) - want) > slack)
                        r.breach(path, std::string(what) + " of " + tenths(*value(code)) + " (element " +
                                           std::to_string(code) + ") where " + file + " has " + tenths(want));
                };
                differs(20, sum, 0, "a period precipitation");
                differs(23, hour, 0, "a heaviest hour");
                differs(24, ten, 0, "a heaviest 10 minutes");
                differs(27, 10 * snowfall, 0, "a day's snowfall");
                differs(28, 10 * depth, 0, "a deepest snow");
                differs(35, 10 * humidity, 10, "a lowest humidity");
                differs(38, sun, n, "a period's sunshine");
                differs(25, 10L * wet_best, 0, "a wet spell");
                differs(26, 10L * dry_best, 0, "a dry spell");
                // A day's mean temperature (element 30) lies between that day's highest and lowest.
                for (int k = 1; k <= rec->value_count(); ++k) {
                    const auto& v = rec->values[static_cast<std::size_t>(k)];
                    if (v.element_code != 30)
                        continue;
                    const auto day_it = f->find(v.words[0]);
                    const long mean = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
                    if (day_it != f->end() && (mean > day_it->second.max_t || mean < day_it->second.min_t))
                        r.breach(path, "a daily mean temperature of " + tenths(mean) + " dated " +
                                           std::to_string(v.words[0]) + ", a day of " + tenths(day_it->second.max_t) +
                                           " to " + tenths(day_it->second.min_t) + " in " + file);
                }
                for (int k = 1; k <= rec->value_count(); ++k) {
                    const auto& v = rec->values[static_cast<std::size_t>(k)];
                    const bool is_gust = v.element_code == 12;
                    if (v.element_code != 11 && v.element_code != 13 && !is_gust)
                        continue;
                    const long speed = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
                    const long direction = v.stored_value / 1000;
                    if (speed != (is_gust ? gust : wind) || direction != (is_gust ? gust_dir : wind_dir))
                        r.breach(path, std::string(is_gust ? "a strongest gust" : "a strongest wind") + " of " +
                                           tenths(speed) + " m/s from " + std::to_string(direction) + " where " + file +
                                           " has " + tenths(is_gust ? gust : wind) + " from " +
                                           std::to_string(is_gust ? gust_dir : wind_dir));
                }
            }
        }
        // The summary's figures are the record's own values, and its damage the record's items.
        {
            static const std::pair<const char*, int> kQuoted[] = {
                {"期間降水量", 20}, {"日降水量の最大", 21}, {"１時間降水量の最大", 23}, {"最大風速", 11},
                {"最大瞬間風速", 12}, {"最低海面気圧", 10}, {"日最高気温", 31}, {"日最低気温", 32},
                {"日降雪の深さ", 27}, {"最深積雪", 28}, {"最小湿度", 35}};
            const auto figures = summary_figures(rec->summary_text);
            for (const auto& [key, code] : kQuoted) {
                const auto it = figures.find(key);
                if (it == figures.end() || !value(code))
                    continue;
                const long said = it->second;
                if (said != *value(code))
                    r.breach(path, std::string("the summary's ") + key + " " + tenths(said) + " against element " +
                                       std::to_string(code) + "'s " + tenths(*value(code)));
            }
            std::map<int, long> items;
            for (int k = 1; k <= rec->damage_count(); ++k) {
                const auto& d = rec->damage[static_cast<std::size_t>(k)];
                if (d.item_code != 0)
                    items.emplace(d.item_code, d.item_value);
            }
            auto of = [&](const std::vector<int>& l) {
                long v = 0;
                for (int c : l)
                    v += items.count(c) ? items[c] : 0;
                return v;
            };
            static const std::pair<const char*, std::vector<int>> kCounted[] = {
                {"死傷者", {10, 11}}, {"住家の損壊", {20, 21, 22}}, {"浸水", {23, 24}}};
            const auto damage = summary_damage(rec->summary_text);
            for (const auto& [key, l] : kCounted) {
                const auto it = damage.find(key);
                const long own = of(l);
                if ((it == damage.end() ? 0 : it->second) != own && (it != damage.end() || rec->summary_text.find("被害があった") != std::string::npos))
                    r.breach(path, std::string("the summary's ") + key + " " +
                                       (it == damage.end() ? std::string("none") : std::to_string(it->second)) +
                                       " against the damage items' " + std::to_string(own));
            }
            // The traffic's and the utilities' items are sums of their categories' keys.
            auto keyed = [](long v, std::initializer_list<int> places) {
                std::size_t i = 0;
                for (long place = 1; i < places.size(); place *= 10, ++i)
                    if (((v / place) % 10) & ~*(places.begin() + i))
                        return false;
                return v >= 0 && v < 10000;
            };
            if (rec->summary_text.find("被害はなかった") != std::string::npos && of({10, 11, 20, 21, 22, 23, 24}) > 0)
                r.breach(path, "a summary of no damage with " + std::to_string(of({10, 11, 20, 21, 22, 23, 24})) +
                                   " dead, injured and houses among its damage items");
            // The farms' loss runs some 2 to 100 (10 000 yen) a hectare of the fields it struck.
            if (items.count(60) && items.count(62) && items[60] > 0 &&
                (items[62] < 2 * items[60] || items[62] > 100 * items[60]))
                r.breach(path, "a farm loss of " + std::to_string(items[62]) + " (item 62) over " +
                                   std::to_string(items[60]) + " ha (item 60)");
            if (items.count(70) && !keyed(items[70], {7, 5, 7, 7}))
                r.breach(path, "a traffic item (70) of " + std::to_string(items[70]) + ", no sum of its categories");
            if (items.count(71) && !keyed(items[71], {3, 1, 0, 7}))
                r.breach(path, "a utility item (71) of " + std::to_string(items[71]) + ", no sum of its categories");
        }
        // The sea: the highest water stands on the highest deviation, the highest wave is 1.5 to 2 times the
        // significant one; the 10 minutes' rain is no more than the hour's, the period's sunshine than its
        // month's where the event lies in one month.
        if (value(40) && value(41) && *value(40) < *value(41))
            r.breach(path, "a highest water of " + tenths(*value(40)) + " cm below its deviation of " + tenths(*value(41)));
        if (value(43) && value(44) && *value(44) > 0 && (*value(43) * 10 < 15 * *value(44) - 10 || *value(43) * 10 > 20 * *value(44) + 10))
            r.breach(path, "a highest wave of " + tenths(*value(43)) + " m against a significant wave of " +
                               tenths(*value(44)) + " m");
        if (value(24) && value(23) && *value(24) > *value(23))
            r.breach(path, "a heaviest 10 minutes of " + tenths(*value(24)) + " mm above the heaviest hour's " +
                               tenths(*value(23)));
        const bool one_month = end_month == 0 || end_month == month;
        if (one_month && value(38) && value(37) && *value(38) > *value(37))
            r.breach(path, "a period's sunshine of " + tenths(*value(38)) + " h above its month's " + tenths(*value(37)));
        if (one_month && value(20) && value(29) && *value(20) > *value(29))
            r.breach(path, "a period precipitation of " + tenths(*value(20)) + " mm above its month's " +
                               tenths(*value(29)));
        // The heaviest 24 hours hold at least the wettest day's and the heaviest hour's rain, and no more than
        // the event's.
        if (value(22) && ((value(21) && *value(22) < *value(21)) || (value(23) && *value(22) < *value(23)) ||
                          (value(20) && *value(22) > *value(20))))
            r.breach(path, "a 24-hour maximum of " + tenths(*value(22)) + " mm against the day's " +
                               (value(21) ? tenths(*value(21)) : "-") + ", the hour's " +
                               (value(23) ? tenths(*value(23)) : "-") + " and the event's " +
                               (value(20) ? tenths(*value(20)) : "-"));
        if (any(kinds, {10, 11}) && value(21) && *value(21) < 300)
            r.breach(path, "heavy rain with a wettest day of " + tenths(*value(21)) + " mm");
        if (any(kinds, kSnowKinds) && value(28) && *value(28) == 0)
            r.breach(path, "heavy snow with no snow on the ground (deepest snow 0 cm)");
        // Codes no longer in use (hazardstats marks them, hazardlog's sheet shows no such damage row).
        for (int c : kinds)
            if (is_one_of(c, {23, 35}))
                r.breach(path, "abnormal weather " + std::to_string(c) + ", no longer in use");
        for (int c : disasters)
            if (is_one_of(c, {25, 90, 91}))
                r.breach(path, "disaster " + std::to_string(c) + ", no longer in use");
        // Each damage item once, and one the sheet shows.
        std::set<int> items;
        for (int k = 1; k <= rec->damage_count(); ++k) {
            const auto& d = rec->damage[static_cast<std::size_t>(k)];
            if (is_one_of(d.item_code, {22, 25, 32, 45}) || d.item_code < 0 ||
                (d.item_code > 71 && d.item_code != 112 && d.item_code != 128))
                r.breach(path, "damage item " + std::to_string(d.item_code) + ", which no sheet shows");
            if (d.item_code != 0 && !items.insert(d.item_code).second)
                r.breach(path, "damage item " + std::to_string(d.item_code) + " twice (value " +
                                   std::to_string(d.item_value) + ")");
        }
        check_text(r, path, "a summary", rec->summary_text, rec->is_long() ? 90 : 78, rec->is_long() ? 50 : 25);
        // The summary reads as written, of the record's own period, office and area.
        {
            const SummaryReading s = read_summary(rec->summary_text);
            if (s.odd)
                r.breach(path, "a summary's line \"" + *s.odd + "\", none the office writes");
            if (std::any_of(rec->summary_text.begin(), rec->summary_text.end(), [](char c) {
                    return static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\0';
                }))
                r.breach(path, "a summary with a control character");
            if (s.month != 0 && (s.month != month || s.day != day ||
                                 (end_month != 0 && (s.end_month != end_month || s.end_day != end_day))))
                r.breach(path, "a summary of " + std::to_string(s.month) + "/" + std::to_string(s.day) + " to " +
                                   std::to_string(s.end_month) + "/" + std::to_string(s.end_day) + " in a record of " +
                                   std::to_string(month) + "/" + std::to_string(day) + " to " + std::to_string(end_month) +
                                   "/" + std::to_string(end_day));
            const climate::Station* own = climate::station(h.word(1));
            if (!s.office.empty() && own && s.office != own->name)
                r.breach(path, "a summary of " + s.office + "'s figures in a record of office " + own->name);
            if (s.kinds.size() > 1)
                r.breach(path, "a summary of " + std::to_string(s.kinds.size()) + " kinds of weather");
            if (!s.place.empty())
                places[std::to_string(area)][s.place].push_back(path);
            if (rec->is_long() && read_summary(rec->summary_text2).odd)
                r.breach(path, "remarks' line \"" + *read_summary(rec->summary_text2).odd + "\", none the office writes");
            const auto trimmed = [](const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
            sources["source"][trimmed(rec->damage_source)].push_back(path);
            sources["publication"][trimmed(rec->publication)].push_back(path);
            for (const std::string* t : {&rec->damage_source, &rec->publication})
                if (std::any_of(t->begin(), t->end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
                    r.breach(path, "a one-line text \"" + trimmed(*t) + "\" with a control character");
            for (int k = 1; k <= rec->value_count(); ++k) {
                const auto& v = rec->values[static_cast<std::size_t>(k)];
                const long no = v.words[4] < 0 ? v.words[4] + 65536L : v.words[4];
                const std::string name = trimmed(v.site_name);
                if (v.element_code != 0 && !name.empty())
                    site_names[std::to_string(no)][name].push_back(path);
                // A value of no site's name is the office's.
                if (v.element_code != 0 && name.empty() && no != 47000L + h.word(1))
                    r.breach(path, "element " + std::to_string(v.element_code) + " of no site's name numbered " +
                                       std::to_string(no) + ", not the office's " + std::to_string(47000 + h.word(1)));
                // The temperatures of Japan's records, -41.0 to 41.1 degrees.
                if (is_one_of(v.element_code, {30, 31, 32, 33, 34, 60, 61})) {
                    const long t = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
                    if (t < -410 || t > 411)
                        r.breach(path, "element " + std::to_string(v.element_code) + ": a temperature of " + tenths(t));
                }
            }
        }
        if (rec->is_long())
            check_text(r, path, "remarks", rec->summary_text2, 90, 50);
    });
    miswritten_copies(r, sources, "a text");
    miswritten_copies(r, site_names, "a site's name");
    miswritten_copies(r, places, "an area's name");
    for (const auto& [name, numbers] : site_numbers)
        tell_the_few(numbers, [&, &name = name](const fs::path& f, long no, long usual, std::size_t most) {
            r.breach(f, "site " + name + " numbered " + std::to_string(no) + " where " + std::to_string(most) +
                            " records number it " + std::to_string(usual));
        });
    // About three typhoons a year come near the country, the most to the southern islands; late frost and
    // the north-east's cool summers have their records too.
    if (records >= 100) {
        int all = 0, south = 0, most_else = 0;
        for (const auto& [a, n] : typhoons)
            all += n, (a >= 91 && a <= 94 ? south : most_else) += a >= 91 && a <= 94 ? n : 0,
                most_else = a >= 91 && a <= 94 ? most_else : std::max(most_else, n);
        if (all < static_cast<int>(years.size()) || south <= most_else)
            r.breach(r.root / "sgdata", std::to_string(all) + " typhoon records over " + std::to_string(years.size()) +
                                            " years, " + std::to_string(south) +
                                            " of them in the southern islands (most in one other area " +
                                            std::to_string(most_else) + ")");
        if (frosts == 0 || cool_summers == 0)
            r.breach(r.root / "sgdata", std::to_string(frosts) + " records of frost and " + std::to_string(cool_summers) +
                                            " of a northern summer's cold");
        // Every kind of the code table's rain occurs: a long rain of a week's wet days among them.
        if (long_rains == 0)
            r.breach(r.root / "sgdata", "no record of a long rain (abnormal weather 12) over " +
                                            std::to_string(years.size()) + " years");
    }
    // A gust is a moment of the strong wind's hours, not the end of its strongest 10 minutes: the strongest
    // wind and gust of a record at the same minute only now and then.
    if (both_winds >= 20 && same_minute * 2 > both_winds)
        r.breach(r.root / "sgdata", std::to_string(same_minute) + " of the " + std::to_string(both_winds) +
                                        " records holding both give the strongest wind and gust at the same minute");
    // The records end on the days their weather ends, not on one day of the month.
    for (const auto& [d, n] : end_days)
        if (records >= 12 && n * 3 > records)
            r.breach(r.root / "sgdata", std::to_string(n) + " of " + std::to_string(records) +
                                            " records end on day " + std::to_string(d));
    // The search table lists each record's own header.
    const fs::path table = r.root / "sgdata" / "sgtable.stb";
    if (!fs::exists(table))
        return;
    ++r.files;
    for (const auto& e : hz::parse_search_table(read_bytes(table))) {
        const int year = hz::year_of_word(e.word(3));
        if (e.word(5) < 1 || e.word(5) > 12)
            r.breach(table, "area " + std::to_string(e.word(2)) + " " + std::to_string(year) + " number " +
                                std::to_string(e.word(4)) + ": month " + std::to_string(e.word(5)));
        auto it = headers.find({e.word(2), year, e.word(4), e.word(1)});
        if (it == headers.end())
            r.breach(table, "area " + std::to_string(e.word(2)) + " " + std::to_string(year) + " number " +
                                std::to_string(e.word(4)) + ": no such record");
        else
            for (int w = 1; w <= 24; ++w)
                if (it->second.word(w) != e.word(w)) {
                    r.breach(table, "area " + std::to_string(e.word(2)) + " " + std::to_string(year) + " number " +
                                        std::to_string(e.word(4)) + ": word " + std::to_string(w) + " is " +
                                        std::to_string(e.word(w)) + " against the record's " +
                                        std::to_string(it->second.word(w)) + " (" +
                                        fs::relative(header_files[it->first], r.root).generic_string() + ")");
                    break;
                }
    }
}

// A typhoon's wind at an office is its low's: a record of a typhoon (abnormal weather 44) whose strongest
// wind (element 11 or 13) reaches a storm's 20 m/s blows round a centre near enough to take the office's
// pressure (element 10) under 1000 hPa, and a storm near enough to make an office's record deepens its
// pressure below 1000 hPa in most of them (at most kTyphoonsAbove1000 of them stay above).
constexpr double kTyphoonsAbove1000 = 0.25;
void typhoon_pressures(CheckReport& r) {
    int typhoons = 0, above = 0;
    r.each_file("sgdata", "sg\\d{6}\\.\\d{3}", [&](const fs::path& path, const std::smatch&) {
        const auto rec = hz::read_event_record(path.string());
        if (!rec)
            return;
        bool typhoon = false;
        for (int w = 9; w <= 12; ++w)
            typhoon = typhoon || rec->header.word(w) == 44;
        if (!typhoon)
            return;
        std::optional<long> low, wind;
        for (int k = 1; k <= rec->value_count(); ++k) {
            const auto& v = rec->values[static_cast<std::size_t>(k)];
            const long tv = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
            if (v.element_code == 10)
                low = tv;
            if (v.element_code == 11 || v.element_code == 13)
                wind = std::max(wind.value_or(0), tv);
        }
        if (!low)
            return;
        ++typhoons;
        above += *low >= 10000;
        if (wind && *wind >= 200 && *low >= 10000)
            r.breach(path, "a typhoon's strongest wind of " + tenths(*wind) +
                               " m/s at a lowest pressure of " + tenths(*low) + " hPa");
    });
    if (typhoons >= 20 && above > kTyphoonsAbove1000 * typhoons)
        r.breach(r.root / "sgdata",
                 std::to_string(above) + " of the " + std::to_string(typhoons) +
                     " typhoon records giving their lowest pressure stay at 1000 hPa or above");
}

// A cold spell (abnormal weather 51) is cold for its season over its days: their mean (element 33, or the
// office's daily file where the disc holds it) at least kColdBelowNormal below the normals of its days'
// months.
constexpr double kColdBelowNormal = 1.5;
void cold_spells(CheckReport& r) {
    std::map<std::pair<int, int>, DailyFile> daily;
    r.each_file("sgdata", "sg\\d{6}\\.\\d{3}", [&](const fs::path& path, const std::smatch&) {
        const auto rec = hz::read_event_record(path.string());
        if (!rec)
            return;
        const auto& h = rec->header;
        bool cold = false;
        for (int w = 9; w <= 12; ++w)
            cold = cold || h.word(w) == 51;
        const climate::Station* st = climate::station(47000 + h.word(1));
        const int year = hz::year_of_word(h.word(3)), month = h.word(5), day = h.word(6);
        const int end_month = h.word(7) == 0 ? month : h.word(7), end_day = h.word(7) == 0 ? day : h.word(8);
        if (!cold || !st || month < 1 || month > 12 || end_month < 1 || end_month > 12)
            return;
        // The period's days' mean, and the normal of each day's month over them.
        const bool over_new_year = end_month * 100 + end_day < month * 100 + day;
        double normal = 0;
        int days = 0;
        for (int y = year, m = month, d = day;; ++days) {
            normal += climate::expected(*st, m).mean_t;
            if (m == end_month && d == end_day && (y == year) != over_new_year)
                break;
            if (days > 400)
                return;
            if (++d > days_in(y, m))
                d = 1, ++m;
            if (m > 12)
                m = 1, ++y;
        }
        ++days;
        normal /= days;
        std::optional<double> mean;
        for (int k = 1; k <= rec->value_count(); ++k) {
            const auto& v = rec->values[static_cast<std::size_t>(k)];
            if (v.element_code == 33)
                mean = static_cast<double>(hz::decode_value(v.element_code, v.stored_value).tenths) / 10;
        }
        if (!mean && !over_new_year)
            if (const DailyFile* f = daily_file(r, daily, year, h.word(1))) {
                double sum = 0;
                int n = 0;
                for (auto it = f->lower_bound(month * 100 + day);
                     it != f->end() && it->first <= end_month * 100 + end_day; ++it)
                    sum += static_cast<double>(it->second.mean_t) / 10, ++n;
                if (n == days)
                    mean = sum / n;
            }
        if (mean && *mean > normal - kColdBelowNormal) {
            char said[96];
            std::snprintf(said, sizeof said, "%.1f degrees against their normals' %.1f", *mean, normal);
            r.breach(path, std::string("a cold spell (abnormal weather 51) whose days average ") + said);
        }
    });
}

// A day's mean temperature (element 30) lies between the highest and lowest the record's remarks give for its
// day (a line of each day: "M月D日　降水量…ミリ、最高…度、最低…度"), over the new year too.
void daily_means_in_remarks(CheckReport& r) {
    static const std::regex line("([0-9]+)月([0-9]+)日　降水量-?[0-9]+\\.[0-9]ミリ、最高(-?[0-9]+\\.[0-9])"
                                 "度、最低(-?[0-9]+\\.[0-9])度");
    r.each_file("sgdata", "sg\\d{6}\\.\\d{3}", [&](const fs::path& path, const std::smatch&) {
        const auto rec = hz::read_event_record(path.string());
        if (!rec)
            return;
        std::map<int, std::pair<long, long>> days; // month x 100 + day: highest, lowest (tenths)
        for (const std::string* text : {&rec->summary_text, &rec->summary_text2})
            for (const auto& l : lines_of(*text)) {
                std::smatch m;
                if (std::regex_match(l, m, line))
                    days[std::stoi(m[1]) * 100 + std::stoi(m[2])] = {std::lround(std::stod(m[3]) * 10),
                                                                     std::lround(std::stod(m[4]) * 10)};
            }
        if (days.empty())
            return;
        for (int k = 1; k <= rec->value_count(); ++k) {
            const auto& v = rec->values[static_cast<std::size_t>(k)];
            if (v.element_code != 30)
                continue;
            const auto it = days.find(v.words[0]);
            const long mean = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
            if (it != days.end() && (mean > it->second.first || mean < it->second.second))
                r.breach(path, "a daily mean temperature of " + tenths(mean) + " dated " +
                                   std::to_string(v.words[0]) + ", a day the remarks give a highest of " +
                                   tenths(it->second.first) + " and a lowest of " +
                                   tenths(it->second.second));
        }
    });
}

// The storm that set an office's record of the lowest pressure (the ranks' first of the whole year) is one of
// its event records, where the record falls in the years its records cover: a pressure that low is a typhoon
// or a deep low, and the records hold the office's storms.
void deepest_storms(CheckReport& r) {
    namespace rk = shared::rank;
    const fs::path table = r.root / "sgdata" / "sgtable.stb";
    if (!fs::exists(table))
        return;
    struct Span {
        long from, to; // year x 10000 + month x 100 + day
    };
    std::map<int, std::vector<Span>> spans;   // office -> its records' periods
    std::map<int, std::pair<int, int>> years; // office -> first and last year of its records
    for (const auto& e : hz::parse_search_table(read_bytes(table))) {
        const int year = hz::year_of_word(e.word(3)), office = e.word(1);
        const int start = e.word(5) * 100 + e.word(6),
                  end = e.word(7) == 0 ? start : e.word(7) * 100 + e.word(8);
        spans[office].push_back({year * 10000L + start, (end < start ? year + 1 : year) * 10000L + end});
        auto [it, fresh] = years.try_emplace(office, year, year);
        it->second = {std::min(it->second.first, year), std::max(it->second.second, year)};
    }
    for (const auto& [office, list] : spans) {
        char name[16];
        std::snprintf(name, sizeof name, "srank.%03d", office);
        const fs::path path = r.root / "surface" / "rank" / name;
        if (!fs::exists(path))
            continue;
        for (const auto& text : rk::split_rank_lines(read_bytes(path))) {
            const rk::RankLine l = rk::cut_rank_line(text);
            if (l.item != 16 || l.month != 13 || l.fields[0].find_first_not_of(' ') == std::string::npos ||
                rk::field_remark(l.fields[0]) == 6)
                continue;
            const int year = std::atoi(rk::field_year(l.fields[0]).c_str());
            const long at = year * 10000L + std::atoi(rk::field_month(l.fields[0]).c_str()) * 100 +
                            std::atoi(rk::field_day(l.fields[0]).c_str());
            const auto [first, last] = years[office];
            if (year < first || year > last || std::any_of(list.begin(), list.end(), [&](const Span& s) {
                    return s.from <= at && at <= s.to;
                }))
                continue;
            r.breach(path, "the record lowest pressure " + tenths(rk::field_value(l.fields[0])) + " hPa of " +
                               rk::field_year(l.fields[0]) + "-" + rk::field_month(l.fields[0]) + "-" +
                               rk::field_day(l.fields[0]) + ", a storm in none of office " +
                               std::to_string(office) + "'s event records (" + std::to_string(first) +
                               " to " + std::to_string(last) + ")");
        }
    }
}

// A mountain's first snow cap of a season is one: each office that watches it sees it within a few days of
// the others (as long as their skies stay cloudy), not weeks apart.
void one_cap(CheckReport& r) {
    std::map<std::pair<int, int>, std::map<int, int>> seen; // mountain, season -> office -> day of the season
    std::map<std::pair<int, int>, fs::path> where;
    r.each_file("surface/mount_snow", "smsp\\d{2}\\.csv", [&](const fs::path& path, const std::smatch&) {
        for (const auto& line : utf8_lines(path)) {
            std::vector<std::string> f;
            std::size_t from = 0;
            for (std::size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1)
                f.push_back(line.substr(from, at - from));
            f.push_back(line.substr(from));
            if (f.size() < 27 || f[4] != "8")
                continue;
            const int office = std::atoi(f[0].c_str()), season = std::atoi(f[1].c_str()),
                      month = std::atoi(f[2].c_str()), day = std::atoi(f[3].c_str()), mountain = std::atoi(f[26].c_str());
            if (month < 1 || month > 12)
                continue;
            int n = day;
            for (int m = 9; m != month; m = m % 12 + 1)
                n += days_in(2001, m);
            seen[{mountain, season}][office] = n;
            where[{mountain, season}] = path;
        }
    });
    for (const auto& [key, offices] : seen) {
        if (offices.size() < 2)
            continue;
        int lo = INT_MAX, hi = INT_MIN;
        for (const auto& [o, n] : offices)
            lo = std::min(lo, n), hi = std::max(hi, n);
        if (hi - lo > 5)
            r.breach(where[key], "mountain " + std::to_string(key.first) + " season " + std::to_string(key.second) +
                                     ": its first snow cap seen " + std::to_string(hi - lo) +
                                     " days apart by its offices");
    }
}

CHECK_RULE("events: code tables, the two programs' naming each code alike", tables_equal);
CHECK_RULE("events: records, each in its season and place, its damage once, its summary in its box", check_records);
CHECK_RULE("events: an office's record lowest pressure, a storm of its event records", deepest_storms);
CHECK_RULE("events: a typhoon's strong wind on its low's pressure", typhoon_pressures);
CHECK_RULE("events: a cold spell colder than its season", cold_spells);
CHECK_RULE("events: a day's mean between the remarks' highest and lowest", daily_means_in_remarks);
CHECK_RULE("events: a mountain's first snow cap, one a season, seen by its offices within days", one_cap);

} // namespace
} // namespace demodisc
