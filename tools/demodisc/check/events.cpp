// The records of abnormal weather and weather disasters (sgdata) and the code tables of the two programs that
// read them: the tables name every code alike, and each record tells one story in its season and place.
#include "apps/hazardstats/code_table.h"
#include "shared/hazard/code_tables.h"
#include "shared/hazard/event_record.h"
#include "shared/hazard/search_table.h"
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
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
// precipitation, highest and lowest temperature (tenths).
struct DailyValues {
    long rain = 0, max_t = 0, min_t = 0;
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
                    it->second[l.month() * 100 + l.day()] = {
                        shd::split(l.daily_item(shd::daily::precipitation, shift)).value,
                        shd::split(l.daily_item(shd::daily::max_temperature, shift)).value,
                        shd::split(l.daily_item(shd::daily::min_temperature, shift)).value};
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

void check_records(CheckReport& r) {
    std::map<std::pair<int, int>, DailyFile> daily;
    const Tables t = load_tables(r);
    std::map<std::tuple<int, int, int, int>, hz::RecordHeader> headers; // area, year, serial, office
    std::map<std::tuple<int, int, int, int>, fs::path> header_files;
    std::map<int, int> end_days, typhoons; // area -> typhoon records
    std::set<int> years;
    int records = 0, frosts = 0, cool_summers = 0;
    r.each_file("sgdata", "sg\\d{6}\\.\\d{3}", [&](const fs::path& path, const std::smatch&) {
        const auto rec = hz::read_event_record(path.string());
        if (!rec)
            return; // told by the record rules of check.cpp
        const auto& h = rec->header;
        const int area = h.word(2), year = hz::year_of_word(h.word(3)), month = h.word(5), day = h.word(6),
                  end_month = h.word(7), end_day = h.word(8);
        headers[{area, year, h.word(4), h.word(1)}] = h;
        header_files[{area, year, h.word(4), h.word(1)}] = path;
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
        std::map<int, long> values;
        for (int k = 1; k <= rec->value_count(); ++k) {
            const auto& v = rec->values[static_cast<std::size_t>(k)];
            if (v.element_code == 0)
                continue;
            const long tv = static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths);
            values.emplace(v.element_code, tv);
            if (v.element_code == 20 && v.words[3] == 0)
                r.breach(path, "a period precipitation ending at 0:00 of " + std::to_string(v.words[2]));
            // The figures the summary gives as its office's are the office's.
            const long where = v.words[4] < 0 ? v.words[4] + 65536L : v.words[4];
            const bool elsewhere = where != 47000L + h.word(1) && v.site_name.find_first_not_of(' ') != std::string::npos;
            if (elsewhere && summary_quotes(rec->summary_text, v.element_code))
                r.breach(path, "element " + std::to_string(v.element_code) + " given at " +
                                   v.site_name.substr(0, v.site_name.find_last_not_of(' ') + 1) +
                                   " where the summary gives it as the office's");
            // A station named in a value is the record's office.
            const long site = v.words[4] < 0 ? v.words[4] + 65536L : v.words[4];
            if (site > 47000 && site < 48000 && site - 47000 != h.word(1))
                r.breach(path, "a value of station " + std::to_string(site) + " in a record of office " +
                                   std::to_string(h.word(1) + 47000));
        }
        auto value = [&](int code) -> std::optional<long> {
            auto it = values.find(code);
            return it == values.end() ? std::nullopt : std::optional<long>(it->second);
        };
        if (any(disasters, kFloods))
            for (int code : {20, 21})
                if (value(code) && *value(code) == 0)
                    r.breach(path, "a flood with " + tenths(*value(code)) + " mm of rain (element " +
                                       std::to_string(code) + ")");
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
            }
        }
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
            if (is_one_of(d.item_code, {22, 25, 32, 45}) || (d.item_code > 71 && d.item_code != 112 && d.item_code != 128))
                r.breach(path, "damage item " + std::to_string(d.item_code) + ", which no sheet shows");
            if (d.item_code != 0 && !items.insert(d.item_code).second)
                r.breach(path, "damage item " + std::to_string(d.item_code) + " twice (value " +
                                   std::to_string(d.item_value) + ")");
        }
        check_text(r, path, "a summary", rec->summary_text, rec->is_long() ? 90 : 78, rec->is_long() ? 50 : 25);
        if (rec->is_long())
            check_text(r, path, "remarks", rec->summary_text2, 90, 50);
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
    }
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
CHECK_RULE("events: a mountain's first snow cap, one a season, seen by its offices within days", one_cap);

} // namespace
} // namespace demodisc
