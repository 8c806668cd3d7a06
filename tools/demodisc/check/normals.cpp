// The rules of the surface and snow normals, the phenological normals and the rainy season's, read as their
// programs read them: every line of a normals file of its file's kind, station, element codes (each element
// and month once, in order) and statistics period; the daily normals a curve that runs smoothly through the
// year; the pentads, 10-day periods, months and seasons the means, totals or deepest of their days (and
// months); the class boundaries within the spread of the years about their normals; the day counts nested as
// their thresholds are and within their months; a month's vapour pressure by its humidity and temperature and
// its most frequent wind a direction of the sixteen; the first and last dates of snow, frost and ice real
// dates of their winter, near each other; the snow stations where the climate places them; the phenological
// normals' stations those of the station table, their years codes of the code table and their dates where
// their latitude puts them; and the rainy season's lines of their code table and period, their dates real
// ones of the season of an onset or an end.
#include "apps/drifttable/snow_tables.h"
#include "apps/phenology/phenology_file.h"
#include "shared/normals/normals_record.h"
#include "shared/normals/surface_station_index.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/snow_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;
namespace nm = shared::normals;

constexpr int kMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string code_text(int element) {
    std::string s = std::to_string(element);
    return std::string(s.size() < 4 ? 4 - s.size() : 0, '0') + s;
}

std::string two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

int day_of_year(int month, int day) {
    static constexpr int kStart[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kStart[month] + day - 1;
}

bool real_date(long v) {
    const long m = v / 100, d = v % 100;
    return m >= 1 && m <= 12 && d >= 1 && d <= (m == 2 ? 29 : kMonthDays[m]);
}

// The elements each kind of normals file holds (the class boundaries' codes end in 22 to 25).
std::set<int> with_classes(std::initializer_list<int> plain, std::initializer_list<int> classed) {
    std::set<int> s(plain);
    for (int c : classed)
        for (int k : {0, 22, 23, 24, 25})
            s.insert(c + k);
    return s;
}

struct Form {
    const char* dir;    // under the disc's root
    const char* prefix; // the file name before the station number
    const char* kind;   // columns 1-2
    int cells;          // 0 for the daily form
    std::set<int> codes;
};

const std::vector<Form>& surface_forms() {
    static const std::vector<Form> f = {
        {"normal_surface/monthly", "nml_sfc_m_", "11", 13,
         with_classes({100, 200, 600, 700, 1000, 1100, 1200, 1300, 1500, 1600, 2000, 2100, 2200, 2300, 2400, 2500,
                       2600, 2700, 3000, 3300, 3400, 3700, 3800, 4100, 4200, 4300, 4400, 4600, 4700, 4800, 4900,
                       5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5800, 6100},
                      {500, 3500, 4000, 6000, 6200})},
        {"normal_surface/3month", "nml_sfc_3m_", "10", 12, with_classes({600, 700}, {500, 3500, 4000, 6000, 6200})},
        {"normal_surface/month_basis_10day", "nml_sfc_mb10d_", "12", 36,
         with_classes({100, 600, 700, 2000, 2600, 3000, 3800}, {500, 3500, 4000, 6000, 6200})},
        {"normal_surface/month_basis_5day", "nml_sfc_mb5d_", "14", 73, {500, 600, 700, 3500, 3800, 4000}},
        {"normal_surface/daily", "nml_sfc_d_", "15", 0, {500, 600, 700, 3500, 3800, 4000, 6000, 6200}},
        {"normal_surface/seasonal_phenomena", "nml_sfc_sph_", "16", 1, {7300, 7400, 7500, 7600, 7700, 7800, 7900}},
    };
    return f;
}

const std::vector<Form>& snow_forms() {
    static const std::vector<Form> f = {
        {"normal_voluntsnow/monthly", "nml_vltsnw_m_", "31", 13,
         with_classes({5100, 5200, 5300, 5400, 5500}, {6200, 6400})},
        {"normal_voluntsnow/3month", "nml_vltsnw_3m_", "30", 12, with_classes({}, {6200, 6400})},
        {"normal_voluntsnow/month_basis_10day", "nml_vltsnw_mb10d_", "32", 36, with_classes({}, {6200, 6400})},
        {"normal_voluntsnow/daily", "nml_vltsnw_d_", "35", 0, {6200, 6400}},
    };
    return f;
}

// One normals file as its program keeps it: the cells of each element (and month, in the daily form).
struct File {
    fs::path path;
    bool read = false;
    std::map<int, std::vector<nm::NormalsCell>> element;
    std::map<int, std::map<int, std::vector<nm::NormalsCell>>> daily; // element: month: 31 days
    std::map<int, std::vector<nm::NormalsRecord>> records;            // the seasonal form: its lines by code
};

// Reads a file as the programs do, telling each line its program would skip or take wrongly: another kind or
// station, a code the kind does not hold, an element (and month) twice or out of order, a statistics period
// that is none.
File read_file(CheckReport& r, const fs::path& path, const Form& form, const std::string& station) {
    File f;
    f.path = path;
    const auto lines = nm::read_normals_lines(path.string());
    if (!lines) {
        r.breach(path, "not readable as a normals file");
        return f;
    }
    f.read = true;
    std::pair<int, int> last{-1, -1};
    int n = 0;
    for (const std::string& l : lines->lines) {
        ++n;
        if (l.empty())
            continue;
        const nm::NormalsRecord rec =
            form.cells == 0 ? nm::parse_daily_normals_line(l) : nm::parse_normals_line(l, form.cells);
        const std::string at = "line " + std::to_string(n) + ": ";
        if (rec.kind != form.kind) {
            r.breach(path, at + "record kind " + rec.kind + " in a file of kind " + form.kind);
            continue;
        }
        if (rec.station != station) {
            r.breach(path, at + "station " + rec.station + " in the file of station " + station);
            continue;
        }
        if (!form.codes.count(rec.element)) {
            r.breach(path, at + "element code " + code_text(rec.element) + " is none this kind of normals holds");
            continue;
        }
        const std::string el = "element " + code_text(rec.element);
        if (form.cells == 0 && (rec.month < 1 || rec.month > 12)) {
            r.breach(path, at + el + ": month " + std::to_string(rec.month));
            continue;
        }
        const std::pair<int, int> key{rec.element, rec.month};
        if (key <= last && form.cells != 1)
            r.breach(path, at + el + (form.cells == 0 ? " month " + std::to_string(rec.month) : std::string()) +
                               (key == last ? " a second time" : " out of order"));
        else if (form.cells == 1 && key.first < last.first)
            r.breach(path, at + el + " out of order");
        last = std::max(last, key);
        if (rec.first_year < 1901 || rec.last_year > 2010 || rec.first_year > rec.last_year ||
            rec.years > rec.last_year - rec.first_year + 1)
            r.breach(path, at + el + ": " + std::to_string(rec.years) + " years of the period " +
                               std::to_string(rec.first_year) + "-" + std::to_string(rec.last_year));
        if (form.cells == 0)
            f.daily[rec.element][rec.month] = rec.cells;
        else if (form.cells == 1)
            f.records[rec.element].push_back(rec);
        else
            f.element[rec.element] = rec.cells;
    }
    return f;
}

// A cell as a number: its value, 0 where it does not apply (no snow, no snowfall), nothing where it is missing.
std::optional<long> number(const nm::NormalsCell& c) {
    if (c.flag == nm::NormalsFlag::present)
        return c.value;
    if (c.flag == nm::NormalsFlag::not_applicable)
        return 0;
    return std::nullopt;
}

// An element's days from January 1 to December 31, February 29 kept at index 59; empty unless all twelve
// months are there.
std::vector<std::optional<long>> year_of(const std::map<int, std::vector<nm::NormalsCell>>& months) {
    std::vector<std::optional<long>> v;
    for (int mo = 1; mo <= 12; ++mo) {
        const auto it = months.find(mo);
        if (it == months.end() || it->second.size() < static_cast<std::size_t>(kMonthDays[mo]))
            return {};
        for (int d = 0; d < kMonthDays[mo]; ++d)
            v.push_back(number(it->second[static_cast<std::size_t>(d)]));
    }
    return v;
}

// The day of the year (Feb 29 at 59) of month and day.
std::size_t index_of(int month, int day) {
    std::size_t i = 0;
    for (int m = 1; m < month; ++m)
        i += static_cast<std::size_t>(kMonthDays[m]);
    return i + static_cast<std::size_t>(day - 1);
}

std::string date_of(std::size_t i) {
    int m = 1;
    while (i >= static_cast<std::size_t>(kMonthDays[m]))
        i -= static_cast<std::size_t>(kMonthDays[m++]);
    return two(m) + "/" + two(static_cast<int>(i) + 1);
}

// A normal of the years' means is a smooth curve through the year: no day bends it by more than its rounding
// and, for the snow of a few stations' years, a share of its value. February 29, a day of fewer years, lies
// between its neighbours. An element of `loose` bends by up to its own base: a day's snowfall over a few
// years, one storm of a metre in seven winters lifting its day's mean by some 14 cm over the next.
void smooth_days(CheckReport& r, const File& f, double base, double share,
                 const std::map<int, double>& loose = {}) {
    for (const auto& [element, months] : f.daily) {
        const auto v = year_of(months);
        if (v.empty())
            continue;
        const auto own = loose.find(element);
        const double slack = own == loose.end() ? base : own->second;
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (i != 59)
                order.push_back(i);
        int told = 0;
        auto bend = [&](std::size_t ia, std::size_t ib, std::size_t ic) {
            const auto &a = v[ia], &b = v[ib], &c = v[ic];
            if (!a || !b || !c || told >= 2)
                return;
            if (std::abs(*a - 2 * *b + *c) > slack + share * static_cast<double>(std::abs(*b))) {
                r.breach(f.path, "element " + code_text(element) + " " + date_of(ib) + ": " + std::to_string(*b) +
                                     " between " + std::to_string(*a) + " and " + std::to_string(*c) +
                                     ", a step in a curve that runs smoothly through the year");
                ++told;
            }
        };
        for (std::size_t k = 0; k < order.size(); ++k)
            bend(order[(k + order.size() - 1) % order.size()], order[k], order[(k + 1) % order.size()]);
        bend(58, 59, 60);
    }
}

// The daily normals run on over the year's turn as on any other night: where the snow deepens on the days
// either side, the step from December 31 to January 1 no more than 3 below the smaller of their steps (a seam
// where the two halves are of different winters breaks the run of a rising snow depth).
void over_the_year_turn(CheckReport& r, const File& f, int element) {
    const auto it = f.daily.find(element);
    if (it == f.daily.end())
        return;
    const auto v = year_of(it->second);
    if (v.size() < 366 || !v[364] || !v[365] || !v[0] || !v[1])
        return;
    const long before = *v[365] - *v[364], step = *v[0] - *v[365], after = *v[1] - *v[0];
    if (before > 0 && after > 0 && step < std::min(before, after) - 3)
        r.breach(f.path, "element " + code_text(element) + " 12/31 to 01/01: " + std::to_string(*v[365]) + " to " +
                             std::to_string(*v[0]) + ", between steps of " + std::to_string(before) + " and " +
                             std::to_string(after));
}

std::string file_name(const fs::path& p) {
    return p.filename().string();
}

// How a period's normal comes from its days: their mean, their total or (the deepest snow) the mean of the
// years' deepest, which lies at or above the deepest of the days' means and not far above it.
enum class Of { mean, total, deepest };

bool holds(Of of, long cell, const std::vector<long>& days, double mean_room, double total_room) {
    if (days.empty())
        return true;
    double sum = 0;
    long high = days.front();
    for (long d : days)
        sum += static_cast<double>(d), high = std::max(high, d);
    switch (of) {
    case Of::mean:
        return std::abs(static_cast<double>(cell) - sum / static_cast<double>(days.size())) <= mean_room;
    case Of::total:
        return std::abs(static_cast<double>(cell) - sum) <= total_room;
    case Of::deepest:
        return cell >= high && static_cast<double>(cell) <= static_cast<double>(high) * 1.5 + 20;
    }
    return true;
}

// The days of month `month` from `first` to `last` (February's 29th only in the pentad of the 26th to the
// 29th), nothing when one is missing.
std::optional<std::vector<long>> days_of(const std::vector<std::optional<long>>& year, int month, int first,
                                         int last) {
    std::vector<long> out;
    for (int d = first; d <= last; ++d) {
        const auto& v = year[index_of(month, d)];
        if (!v)
            return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// A file of periods (pentads, 10-day periods, months) against the daily normals they come from.
void periods_from_days(CheckReport& r, const File& periods, const File& daily, const std::map<int, Of>& elements,
                       bool pentads, double mean_room = 1.5) {
    if (!periods.read || !daily.read)
        return;
    for (const auto& [element, of] : elements) {
        const auto p = periods.element.find(element);
        const auto d = daily.daily.find(element);
        if (p == periods.element.end() || d == daily.daily.end())
            continue;
        const auto year = year_of(d->second);
        if (year.empty())
            continue;
        struct Period {
            int month, first, last, cell;
        };
        std::vector<Period> list;
        for (int mo = 1; mo <= 12; ++mo) {
            const int end = mo == 2 ? 28 : kMonthDays[mo];
            if (periods.element.at(element).size() == 13)
                list.push_back({mo, 1, end, mo - 1});
            else if (pentads)
                for (int k = 0; k < 6; ++k)
                    list.push_back({mo, 5 * k + 1, k < 5 ? 5 * k + 5 : end, 6 * (mo - 1) + k});
            else
                for (int k = 0; k < 3; ++k)
                    list.push_back({mo, 10 * k + 1, k < 2 ? 10 * k + 10 : end, 3 * (mo - 1) + k});
        }
        if (pentads)
            list.push_back({2, 26, 29, 72});
        int told = 0;
        for (const Period& q : list) {
            if (static_cast<std::size_t>(q.cell) >= p->second.size() || told >= 2)
                continue;
            const nm::NormalsCell& c = p->second[static_cast<std::size_t>(q.cell)];
            if (c.flag != nm::NormalsFlag::present)
                continue;
            const auto days = days_of(year, q.month, q.first, q.last);
            if (!days)
                continue;
            const double n = static_cast<double>(days->size());
            if (holds(of, c.value, *days, mean_room, 1 + n / 2))
                continue;
            double sum = 0;
            long high = days->front();
            for (long v : *days)
                sum += static_cast<double>(v), high = std::max(high, v);
            // A total to February's 28th over years of which some were leap years holds a share of their 29th.
            const auto& leap = year[index_of(2, 29)];
            if (of == Of::total && q.month == 2 && q.last == 28 && leap && c.value >= sum &&
                static_cast<double>(c.value) <= sum + static_cast<double>(*leap) + 1 + n / 2)
                continue;
            const std::string got = of == Of::mean    ? "their mean " + std::to_string(std::lround(sum / n))
                                    : of == Of::total ? "their total " + std::to_string(std::lround(sum))
                                                      : "their deepest " + std::to_string(high);
            r.breach(periods.path, "element " + code_text(element) + " " + two(q.month) + "/" + two(q.first) + "-" +
                                       two(q.last) + ": " + std::to_string(c.value) + ", where the days of " +
                                       file_name(daily.path) + " give " + got);
            ++told;
        }
    }
}

// The 3-month normals from their months: a total the months' sum, the deepest snow at or a little above their
// deepest.
void seasons_from_months(CheckReport& r, const File& three, const File& monthly, const std::map<int, Of>& elements) {
    if (!three.read || !monthly.read)
        return;
    for (const auto& [element, of] : elements) {
        const auto t = three.element.find(element);
        const auto m = monthly.element.find(element);
        if (t == three.element.end() || m == monthly.element.end() || t->second.size() < 12 || m->second.size() < 12)
            continue;
        for (int mo = 1; mo <= 12; ++mo) {
            const nm::NormalsCell& c = t->second[static_cast<std::size_t>(mo - 1)];
            if (c.flag != nm::NormalsFlag::present)
                continue;
            std::vector<long> months;
            bool known = true;
            for (int k = mo - 2; k <= mo; ++k) {
                const auto v = number(m->second[static_cast<std::size_t>((k + 11) % 12)]);
                known = known && v.has_value();
                if (v)
                    months.push_back(*v);
            }
            if (!known || holds(of, c.value, months, 1.5, 2 + 0.01 * static_cast<double>(std::abs(c.value))))
                continue;
            r.breach(three.path, "element " + code_text(element) + " the 3 months to month " + std::to_string(mo) +
                                     ": " + std::to_string(c.value) + ", where its months in " +
                                     file_name(monthly.path) + " are " + std::to_string(months[0]) + ", " +
                                     std::to_string(months[1]) + ", " + std::to_string(months[2]));
        }
    }
}

// Day counts (tenths of a day) within their months, and nested as their thresholds are: the days of 10 cm of
// snow or more among those of 5 cm or more, and so on.
void nested_counts(CheckReport& r, const File& monthly, const std::vector<std::vector<int>>& chains) {
    if (!monthly.read)
        return;
    std::set<int> counted;
    for (const auto& chain : chains)
        for (int e : chain)
            counted.insert(e);
    for (int e : counted) {
        const auto it = monthly.element.find(e);
        if (it == monthly.element.end())
            continue;
        for (std::size_t k = 0; k < 12 && k < it->second.size(); ++k) {
            const auto v = number(it->second[k]);
            // Within a month of 31 days: February's counts are written on the long months' scale.
            if (v && (*v < 0 || *v > 310))
                r.breach(monthly.path, "element " + code_text(e) + " month " + std::to_string(k + 1) + ": " +
                                           tenths(*v) + " days");
        }
    }
    for (const auto& chain : chains)
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            const auto a = monthly.element.find(chain[i]), b = monthly.element.find(chain[i + 1]);
            if (a == monthly.element.end() || b == monthly.element.end())
                continue;
            for (std::size_t k = 0; k < 13 && k < a->second.size() && k < b->second.size(); ++k) {
                const auto va = number(a->second[k]), vb = number(b->second[k]);
                if (va && vb && *vb > *va + 1)
                    r.breach(monthly.path, (k == 12 ? std::string("the year") : "month " + std::to_string(k + 1)) +
                                               ": " + tenths(*vb) + " days of element " + code_text(chain[i + 1]) +
                                               ", more than the " + tenths(*va) + " of element " +
                                               code_text(chain[i]));
            }
        }
}

// The first and last dates of snow, frost and ice: real dates, the firsts from September to February, the
// lasts from January to July, each of them within two months of the others of its kind at the station (the
// winter comes in and goes out together); a mountain's first snow cap from September to January.
void winter_dates(CheckReport& r, const File& f) {
    if (!f.read)
        return;
    struct Date {
        int code;
        long v;
    };
    std::vector<Date> firsts, lasts;
    for (const auto& [code, recs] : f.records)
        for (const nm::NormalsRecord& rec : recs) {
            if (rec.cells.empty() || rec.cells[0].flag != nm::NormalsFlag::present)
                continue;
            const long v = rec.cells[0].value;
            const std::string el = "element " + code_text(code) + ": ";
            if (!real_date(v)) {
                r.breach(f.path, el + "no date " + std::to_string(v));
                continue;
            }
            const bool first = code == 7300 || code == 7500 || code == 7700 || code == 7900;
            const int m = static_cast<int>(v / 100);
            const bool in_season = code == 7900 ? (m >= 9 || m == 1) : first ? (m >= 9 || m <= 2) : (m <= 7);
            if (!in_season)
                r.breach(f.path, el + two(m) + "/" + two(static_cast<int>(v % 100)) + ", outside the season of " +
                                     (first ? "a winter's first" : "a winter's last") + " date");
            else if (code != 7900)
                (first ? firsts : lasts).push_back({code, v});
        }
    for (auto* list : {&firsts, &lasts}) {
        // Days counted from July 1, so that a winter's dates run on across the new year.
        auto winter_day = [](long v) {
            return (day_of_year(static_cast<int>(v / 100), static_cast<int>(v % 100)) + 365 - 181) % 365;
        };
        std::vector<int> d;
        for (const Date& x : *list)
            d.push_back(winter_day(x.v));
        if (d.size() < 2)
            continue;
        std::vector<int> sorted = d;
        std::sort(sorted.begin(), sorted.end());
        const int middle = sorted[sorted.size() / 2];
        for (std::size_t i = 0; i < list->size(); ++i)
            if (std::abs(d[i] - middle) > 60) {
                std::string others;
                for (std::size_t j = 0; j < list->size(); ++j)
                    if (j != i)
                        others += (others.empty() ? "" : ", ") + code_text((*list)[j].code) + " " +
                                  std::to_string((*list)[j].v);
                r.breach(f.path, "element " + code_text((*list)[i].code) + ": " + std::to_string((*list)[i].v) +
                                     ", more than two months from the station's other dates (" + others + ")");
            }
    }
}

// How far a normal's years spread about it in a file of periods: its class boundaries lie between the normal
// times `low` less `slack` and the normal times `high` plus `slack` (an amount's years spread by shares of
// it, wider over shorter periods and for snow), or within `slack` of it (a temperature's, in tenths).
struct Spread {
    int element;
    double low, high, slack;
};

void boundaries_about_normals(CheckReport& r, const File& f, const std::vector<Spread>& spreads) {
    if (!f.read)
        return;
    for (const Spread& s : spreads) {
        const auto normal = f.element.find(s.element);
        if (normal == f.element.end())
            continue;
        const bool temperature = s.element == 500;
        for (int k = 22; k <= 25; ++k) {
            const auto b = f.element.find(s.element + k);
            if (b == f.element.end())
                continue;
            int told = 0;
            for (std::size_t i = 0; i < b->second.size() && i < normal->second.size() && told < 2; ++i) {
                const nm::NormalsCell &c = b->second[i], &n = normal->second[i];
                if (c.flag != nm::NormalsFlag::present || n.flag != nm::NormalsFlag::present)
                    continue;
                const double v = n.value;
                const double lo = temperature ? v - s.slack : v * s.low - s.slack,
                             hi = temperature ? v + s.slack : v * s.high + s.slack;
                if (c.value >= lo && c.value <= hi)
                    continue;
                r.breach(f.path, "element " + code_text(s.element + k) + " cell " + std::to_string(i + 1) + ": " +
                                     std::to_string(c.value) + ", a class boundary beyond the spread of the years about the normal " +
                                     std::to_string(n.value));
                ++told;
            }
        }
    }
}

// A month's elements of the air together: the vapour pressure (tenths of hPa) the relative humidity's share of
// the saturation pressure at the month's mean temperature (Magnus's formula; the year's a little more, the
// months' curve bending it), and the most frequent wind direction one of the sixteen with a frequency a most
// frequent direction can have (at least a sixteenth of the winds, far from all of them).
void monthly_air(CheckReport& r, const File& m) {
    if (!m.read)
        return;
    const auto t = m.element.find(500), rh = m.element.find(2000), e = m.element.find(2100);
    if (t != m.element.end() && rh != m.element.end() && e != m.element.end())
        for (std::size_t i = 0; i < 13 && i < t->second.size() && i < rh->second.size() && i < e->second.size(); ++i) {
            const auto vt = number(t->second[i]), vh = number(rh->second[i]), ve = number(e->second[i]);
            if (!vt || !vh || !ve || *vh <= 0)
                continue;
            const double c = static_cast<double>(*vt) / 10;
            const double want = static_cast<double>(*vh) / 100 * 6.112 * std::exp(17.62 * c / (243.12 + c)) * 10;
            const double share = static_cast<double>(*ve) / want;
            if (share < 0.85 || share > (i == 12 ? 1.4 : 1.15) || *vh > 100)
                r.breach(m.path, (i == 12 ? std::string("the year") : "month " + std::to_string(i + 1)) +
                                     ": a vapour pressure of " + tenths(*ve) + " hPa beside a relative humidity of " +
                                     std::to_string(*vh) + " % at " + tenths(*vt) + " degrees, which give " +
                                     tenths(std::lround(want)));
        }
    if (const auto w = m.element.find(2700); w != m.element.end())
        for (std::size_t i = 0; i < w->second.size(); ++i) {
            const auto v = number(w->second[i]);
            if (v && *v != 0 && (*v % 100 < 1 || *v % 100 > 16 || *v / 100 < 6 || *v / 100 > 60))
                r.breach(m.path, "element 2700 cell " + std::to_string(i + 1) + ": " + std::to_string(*v) +
                                     " is no most frequent direction (1 to 16) with its frequency");
        }
}

// The monthly normal of an element the daily normals do not hold, the mean of its three 10-day normals by
// their days.
void months_from_tens(CheckReport& r, const File& monthly, const File& ten, const std::vector<int>& elements) {
    if (!monthly.read || !ten.read)
        return;
    for (int element : elements) {
        const auto m = monthly.element.find(element);
        const auto t = ten.element.find(element);
        if (m == monthly.element.end() || t == ten.element.end() || m->second.size() < 12 || t->second.size() < 36)
            continue;
        for (int mo = 1; mo <= 12; ++mo) {
            const auto whole = number(m->second[static_cast<std::size_t>(mo - 1)]);
            double sum = 0;
            bool known = whole.has_value();
            std::string parts;
            for (int k = 0; k < 3 && known; ++k) {
                const auto v = number(t->second[static_cast<std::size_t>(3 * (mo - 1) + k)]);
                known = v.has_value();
                if (v)
                    sum += static_cast<double>(*v) * (k < 2 ? 10 : (mo == 2 ? 28 : kMonthDays[mo]) - 20),
                        parts += (k ? ", " : "") + std::to_string(*v);
            }
            if (!known)
                continue;
            const double mean = sum / (mo == 2 ? 28 : kMonthDays[mo]);
            if (std::abs(mean - static_cast<double>(*whole)) > 2 + 0.01 * std::abs(mean))
                r.breach(ten.path, "element " + code_text(element) + " month " + std::to_string(mo) + ": the 10-day normals " +
                                       parts + ", whose mean " + std::to_string(std::lround(mean)) + " is not the " +
                                       std::to_string(*whole) + " of " + file_name(monthly.path));
        }
    }
}

fs::path station_file(const fs::path& root, const Form& form, const std::string& station, bool area) {
    fs::path p = root / form.dir;
    if (area)
        p /= "area" + station.substr(0, 2);
    return p / (std::string(form.prefix) + station + ".csv");
}

// Every station's normals files of one tree, read once, their lines and their derivations held.
void station_normals(CheckReport& r, const std::vector<Form>& forms, bool area) {
    std::set<std::string> stations;
    for (const Form& form : forms) {
        const std::string pattern = std::string(form.prefix) + "(\\d{5})\\.csv";
        r.each_file(form.dir, pattern.c_str(), [&](const fs::path&, const std::smatch& m) { stations.insert(m[1]); });
    }
    for (const std::string& st : stations) {
        std::map<std::string, File> files; // by kind
        for (const Form& form : forms) {
            const fs::path p = station_file(r.root, form, st, area);
            if (fs::exists(p))
                files[form.kind] = read_file(r, p, form, st);
        }
        auto get = [&](const char* kind) -> const File& {
            static const File none;
            const auto it = files.find(kind);
            return it == files.end() ? none : it->second;
        };
        if (!area) {
            const File &d = get("15"), &m = get("11"), &ten = get("12"), &five = get("14");
            smooth_days(r, d, 8, 0.04);
            const std::map<int, Of> curve = {{500, Of::mean}, {600, Of::mean}, {700, Of::mean},
                                             {3500, Of::total}, {3800, Of::mean}, {4000, Of::total}};
            periods_from_days(r, five, d, curve, true);
            std::map<int, Of> tens = curve;
            tens[6200] = Of::deepest;
            periods_from_days(r, ten, d, tens, false);
            periods_from_days(r, m, d, {{500, Of::mean}}, false, 2.5);
            nested_counts(r, m,
                          {{1500, 1000},
                           {1100, 1200, 1300},
                           {1100, 1600},
                           {2200, 2300, 2400, 2500},
                           {4400, 4900, 4600, 4700, 4800, 4100, 4200, 4300},
                           {5000, 5500, 5100, 5200, 5300, 5400}});
            // A 3-month period's deepest snow at least each of its months'.
            seasons_from_months(r, get("10"), m, {{6200, Of::deepest}});
            winter_dates(r, get("16"));
            monthly_air(r, m);
            months_from_tens(r, m, ten, {100, 2000, 2600, 3000});
            boundaries_about_normals(r, m, {{500, 0, 0, 40}, {3500, 0.4, 1.8, 50}, {4000, 0, 3.2, 300},
                                            {6000, 0, 3.5, 30}, {6200, 0, 3.5, 30}});
            boundaries_about_normals(r, get("10"), {{500, 0, 0, 22}, {3500, 0.55, 1.5, 100}, {4000, 0.2, 2.3, 300},
                                                    {6000, 0, 3.5, 40}, {6200, 0, 3.5, 40}});
            boundaries_about_normals(r, ten, {{500, 0, 0, 60}, {3500, 0.1, 2.5, 50}, {4000, 0, 4, 150},
                                              {6000, 0, 4.5, 30}, {6200, 0, 4.5, 30}});
        } else {
            const File &d = get("35"), &m = get("31"), &t = get("30"), &ten = get("32");
            smooth_days(r, d, 24, 0.1, {{6400, 36}});
            over_the_year_turn(r, d, 6200);
            const std::map<int, Of> snow = {{6200, Of::deepest}, {6400, Of::total}};
            periods_from_days(r, ten, d, snow, false);
            periods_from_days(r, m, d, snow, false);
            seasons_from_months(r, t, m, snow);
            nested_counts(r, m, {{5500, 5100, 5200, 5300, 5400}});
            for (const File* f : {&m, &t, &ten})
                boundaries_about_normals(r, *f, {{6200, 0, 4, 20}, {6400, 0, 4, 20}});
        }
    }
}

// --- The phenological normals ---------------------------------------------------------------------------

// The table's stations those of the station table, each normal's years code of the code table (8 the
// phenomenon itself, 6 a substitute species, and the years within the period of 1971-2000; none without a
// date), and each date where the station's latitude puts it: near the line that the phenomenon's lowland
// dates draw against latitude. The class division's boundaries within the spread a normal of thirty years has.
void phenology_normals(CheckReport& r) {
    const fs::path table = r.root / "normal_phenology" / "nml_phenology.csv";
    phenology::PhenologyTable t;
    if (!fs::exists(table) || phenology::read_phenology_table(table.string(), t) != phenology::TableRead::ok)
        return; // told by the rules of the phenological seasons
    const fs::path index = r.root / "normal_surface" / nm::kSurfaceStationIndexFile;
    std::vector<const climate::Station*> at(phenology::kStations + 1, nullptr);
    for (int s = 1; s <= phenology::kStations; ++s) {
        const long number = t.kansho_no[static_cast<std::size_t>(s)];
        const climate::Station* st = climate::station(static_cast<int>(number));
        if (!st || st->number != number)
            r.breach(table, "station " + std::to_string(s) + ": " + std::to_string(number) + " is no station of " +
                                fs::relative(index, r.root).generic_string());
        else
            at[static_cast<std::size_t>(s)] = st;
    }
    for (int p = 1; p <= phenology::kPhenomena; ++p) {
        std::string name = t.syumoku_name[static_cast<std::size_t>(p)];
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // Days from January 1, unwrapped about the middle of the phenomenon's dates (a leaf fall of January
        // follows December's).
        std::vector<std::pair<double, double>> points; // latitude, day
        std::vector<int> day(phenology::kStations + 1, -1000);
        std::vector<int> found;
        for (int s = 1; s <= phenology::kStations; ++s) {
            const auto& cell = t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)];
            const std::string where = name + " at " + std::to_string(t.kansho_no[static_cast<std::size_t>(s)]);
            const long code = cell[1] / 1000, years = cell[1] % 1000;
            if (cell[0] == 0) {
                if (cell[1] != 0)
                    r.breach(table, where + ": the years code " + std::to_string(cell[1]) + " beside no normal");
                continue;
            }
            if ((code != 8 && code != 6) || years < 1 || years > 30)
                r.breach(table, where + ": the years code " + std::to_string(cell[1]) +
                                    " is none of the code table (8 or 6 thousand and the years of 1971-2000)");
            if (real_date(cell[0]))
                found.push_back(day[static_cast<std::size_t>(s)] =
                                    day_of_year(static_cast<int>(cell[0] / 100), static_cast<int>(cell[0] % 100)));
        }
        if (found.size() < 10)
            continue;
        std::sort(found.begin(), found.end());
        const int middle = found[found.size() / 2];
        for (int s = 1; s <= phenology::kStations; ++s) {
            int& d = day[static_cast<std::size_t>(s)];
            if (d == -1000)
                continue;
            if (d < middle - 182)
                d += 365;
            else if (d > middle + 182)
                d -= 365;
            const climate::Station* st = at[static_cast<std::size_t>(s)];
            if (st && st->height < 300)
                points.push_back({st->latitude, d});
        }
        if (points.size() < 10)
            continue;
        // The line through the lowland stations, fitted again without the farthest so that one wrong date
        // does not draw it.
        auto fit = [](const std::vector<std::pair<double, double>>& pts) {
            double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (const auto& [x, y] : pts)
                n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
            const double den = n * sxx - sx * sx;
            const double b = den > 1e-9 ? (n * sxy - sx * sy) / den : 0;
            return std::pair{(sy - b * sx) / n, b};
        };
        auto [a, b] = fit(points);
        std::vector<std::pair<double, double>> kept;
        for (const auto& q : points)
            if (std::abs(q.second - (a + b * q.first)) <= 40)
                kept.push_back(q);
        if (kept.size() >= 10)
            std::tie(a, b) = fit(kept);
        for (int s = 1; s <= phenology::kStations; ++s) {
            const int d = day[static_cast<std::size_t>(s)];
            const climate::Station* st = at[static_cast<std::size_t>(s)];
            if (d == -1000 || !st)
                continue;
            const double expect = a + b * st->latitude;
            // A mountain station's season runs later in spring and earlier in autumn by its height.
            const double room = 60 + st->height / 40;
            if (std::abs(d - expect) > room) {
                const long v = t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][0];
                r.breach(table, name + " at " + std::to_string(st->number) + " (" +
                                    std::to_string(std::lround(st->latitude)) + "N): " + std::to_string(v / 100) +
                                    "/" + std::to_string(v % 100) + ", " + std::to_string(std::lround(std::abs(d - expect))) +
                                    " days from where its latitude puts the phenomenon");
            }
        }
    }
    const fs::path classes = r.root / "normal_phenology" / "rnk_phenology.txt";
    phenology::ClassTable c;
    if (!fs::exists(classes) || phenology::read_class_file(classes.string(), c) != phenology::ClassRead::ok)
        return;
    for (int p = 1; p <= phenology::kPhenomena; ++p) {
        const auto& v = c.kaikyu_value[static_cast<std::size_t>(p)];
        std::string list;
        bool wrong = !(v[1] < v[2] && v[5] < v[6]);
        for (int k = 1; k <= 6; ++k) {
            list += (k > 1 ? " " : "") + std::to_string(v[static_cast<std::size_t>(k)]);
            wrong = wrong || std::abs(v[static_cast<std::size_t>(k)]) > 40;
        }
        if (wrong)
            r.breach(classes, "phenomenon " + std::to_string(p) + ": boundaries " + list +
                                  " not rising within the forty days about the normal that a normal's years spread over");
    }
}

// --- The rainy season -----------------------------------------------------------------------------------

// The rainy season's lines as its program reads them: of kind 66, a region of the table, one of the ten codes
// once, a period of its years, a real date in the season of an onset (April to July) or an end (May to
// September).
void rainy_season_lines(CheckReport& r) {
    const fs::path path = r.root / "normal_baiu" / "nml_baiu_period.csv";
    if (!fs::exists(path))
        return;
    auto column = [](const std::string& l, std::size_t from, std::size_t len) {
        return from - 1 < l.size() ? l.substr(from - 1, len) : std::string();
    };
    auto num = [](const std::string& s) { return std::atoi(s.c_str()); };
    std::set<std::pair<int, int>> seen;
    int n = 0;
    for (const std::string& l : utf8_lines(path)) {
        ++n;
        if (l.empty())
            continue;
        const std::string at = "line " + std::to_string(n) + ": ";
        if (column(l, 1, 2) != "66") {
            r.breach(path, at + "record kind " + column(l, 1, 2) + ", not 66");
            continue;
        }
        const int region = num(column(l, 4, 5)), code = num(column(l, 10, 4));
        if (region < 18 || region > 34) {
            r.breach(path, at + "region " + std::to_string(region) + " is none of the table's");
            continue;
        }
        const int kind = code / 100, part = code % 100;
        if ((kind != 93 && kind != 94) || !(part == 0 || (part >= 22 && part <= 25))) {
            r.breach(path, at + "element code " + std::to_string(code) + " is none of the rainy season's");
            continue;
        }
        if (!seen.insert({region, code}).second)
            r.breach(path, at + "region " + std::to_string(region) + " element " + std::to_string(code) + " a second time");
        const int years = num(column(l, 15, 2)), first = num(column(l, 18, 4)), last = num(column(l, 23, 4));
        if (first < 1901 || last > 2010 || first > last || years > last - first + 1)
            r.breach(path, at + "region " + std::to_string(region) + " element " + std::to_string(code) + ": " +
                               std::to_string(years) + " years of the period " + std::to_string(first) + "-" +
                               std::to_string(last));
        if (column(l, 34, 1) != "8")
            continue;
        const int month = num(column(l, 28, 2)), d = num(column(l, 31, 2));
        const std::string what = at + "region " + std::to_string(region) + " element " + std::to_string(code) + ": ";
        if (!real_date(month * 100 + d)) {
            r.breach(path, what + "no date " + two(month) + "/" + two(d));
            continue;
        }
        if (kind == 93 ? (month < 4 || month > 7) : (month < 5 || month > 9))
            r.breach(path, what + two(month) + "/" + two(d) + ", outside the season of the rainy season's " +
                               (kind == 93 ? "onset" : "end"));
    }
}

// The commissioned snow stations' index: each station where the snow stations' table of the climate places it
// (the normals are that place's), to a tenth of a minute and a metre.
void snow_station_places(CheckReport& r) {
    const fs::path index = r.root / "normal_voluntsnow" / "voluntsnow_station_index.csv";
    if (!fs::exists(index))
        return;
    for (const drifttable::SnowStation& s : drifttable::read_snow_index(index.string()).stations) {
        std::string name = s.kanji;
        for (const std::string pad : {" ", "\u3000"})
            while (name.size() >= pad.size() && name.compare(name.size() - pad.size(), pad.size(), pad) == 0)
                name.erase(name.size() - pad.size());
        const climate::Station* st = nullptr;
        try {
            st = &snow::station(s.number, name.c_str());
        } catch (const std::exception&) {
            continue; // a name no table places: told by the rules of the station names
        }
        const double lat = std::atof(s.lat_deg.c_str()) + std::atof(s.lat_min.c_str()) / 60,
                     lon = std::atof(s.lon_deg.c_str()) + std::atof(s.lon_min.c_str()) / 60,
                     height = std::atof(s.elevation.c_str());
        if (std::abs(lat - st->latitude) > 0.1 / 60 + 1e-6 || std::abs(lon - st->longitude) > 0.1 / 60 + 1e-6 ||
            std::abs(height - st->height) > 1)
            r.breach(index, "station " + std::to_string(s.number) + " " + name + " at " + s.lat_deg + " " + s.lat_min +
                                ", " + s.lon_deg + " " + s.lon_min + ", " + s.elevation +
                                " m, where the climate's table of snow stations places it at " +
                                std::to_string(st->latitude) + ", " + std::to_string(st->longitude) + ", " +
                                std::to_string(std::lround(st->height)) + " m");
    }
}

// A year's cell of a largest value is the largest of its months' at least: the deepest snow (a mean of the
// years' deepest, each year's at least its months') and the largest day's snowfall, in the surface, snow and
// network normals; and the year's most frequent wind no more frequent than its months' most frequent (its
// share of the year's hours a mean of its months' shares).
void years_of_months(CheckReport& r) {
    struct Monthly {
        const char* dir;
        const char* pattern;
        std::set<int> largest;
    };
    static const Monthly kFiles[] = {{"normal_surface/monthly", "nml_sfc_m_\\d{5}\\.csv", {6100, 6200}},
                                     {"normal_voluntsnow/monthly", "nml_vltsnw_m_\\d{5}\\.csv", {6200}},
                                     {"normal_vovezo/monthly", "nml_rkn_m_\\d{5}\\.csv", {6200}}};
    for (const Monthly& k : kFiles)
        r.each_file(k.dir, k.pattern, [&](const fs::path& path, const std::smatch&) {
            const auto lines = nm::read_normals_lines(path.string());
            if (!lines)
                return;
            for (const std::string& l : lines->lines) {
                const nm::NormalsRecord rec = nm::parse_normals_line(l, 13);
                const bool wind = rec.element == 2700;
                if (rec.cells.size() < 13 || (!k.largest.count(rec.element) && !wind))
                    continue;
                const auto year = number(rec.cells[12]);
                if (!year)
                    continue;
                long top = 0;
                int at = 0;
                for (int m = 1; m <= 12; ++m) {
                    const auto v = number(rec.cells[static_cast<std::size_t>(m - 1)]);
                    const long x = !v ? 0 : wind ? *v / 100 : *v;
                    if (x > top)
                        top = x, at = m;
                }
                const long y = wind ? *year / 100 : *year;
                if (y < top && !wind)
                    r.breach(path, "element " + code_text(rec.element) + ": the year's largest " +
                                       std::to_string(y) + " below month " + std::to_string(at) + "'s " +
                                       std::to_string(top));
                else if (y > top && wind)
                    r.breach(path, "element 2700: the year's most frequent wind at " + std::to_string(y) +
                                       " %, more than any month's most frequent (" + std::to_string(top) +
                                       " % in month " + std::to_string(at) + ")");
            }
        });
}

// The normals shipped beside dadev (surf_normal_7element.csv in the installed suite) are the disc's: each of
// its lines the same cells as the station's monthly normals of the element.
void shipped_normals(CheckReport& r) {
    if (r.suite.empty())
        return;
    const fs::path shipped = r.suite / "dadev" / "surf_normal_7element.csv";
    const auto lines = nm::read_normals_lines(shipped.string());
    if (!lines) {
        r.breach(shipped, "not readable as a normals file");
        return;
    }
    ++r.files;
    std::map<std::string, std::map<int, nm::NormalsRecord>> disc; // station: element: its monthly line
    for (std::size_t n = 1; n < lines->lines.size(); ++n) {
        const nm::NormalsRecord rec = nm::parse_normals_line(lines->lines[n], 13);
        if (rec.kind != "11" || rec.cells.size() < 13) {
            r.breach(shipped, "line " + std::to_string(n + 1) + ": no monthly normal");
            continue;
        }
        if (!disc.count(rec.station)) {
            auto& by = disc[rec.station];
            const fs::path p = r.root / "normal_surface" / "monthly" / ("nml_sfc_m_" + rec.station + ".csv");
            if (const auto own = nm::read_normals_lines(p.string()))
                for (const std::string& l : own->lines) {
                    nm::NormalsRecord d = nm::parse_normals_line(l, 13);
                    by[d.element] = std::move(d);
                }
        }
        const auto& by = disc[rec.station];
        const auto it = by.find(rec.element);
        const std::string what = "station " + rec.station + " element " + code_text(rec.element);
        if (it == by.end()) {
            r.breach(shipped, what + ": no such normal on the disc (nml_sfc_m_" + rec.station + ".csv)");
            continue;
        }
        for (std::size_t k = 0; k < 13 && k < it->second.cells.size(); ++k) {
            const nm::NormalsCell &a = rec.cells[k], &b = it->second.cells[k];
            if (a.flag_char == b.flag_char && a.value == b.value)
                continue;
            const auto shown = [](const nm::NormalsCell& c) {
                const auto v = number(c);
                return v ? std::to_string(*v) : std::string("none");
            };
            r.breach(shipped, what +
                                  (k == 12 ? std::string(" the year") : " month " + std::to_string(k + 1)) +
                                  ": " + shown(a) + " where the disc's normals (nml_sfc_m_" + rec.station +
                                  ".csv) give " + shown(b));
            break;
        }
    }
}

// The station lists shipped beside dadev (tokushu.dat and sekisetu.dat in the installed suite) are of the
// disc's stations: each station they name one whose monthly normals the disc holds, and a station the snow
// list gives no snow observation (999999) one whose normals of snowfall and deepest snow hold no snow.
void shipped_station_lists(CheckReport& r) {
    if (r.suite.empty())
        return;
    for (const char* name : {"tokushu.dat", "sekisetu.dat"}) {
        const fs::path list = r.suite / "dadev" / name;
        const std::string bytes = read_bytes(list);
        if (bytes.empty()) {
            r.breach(list, "empty or not readable");
            continue;
        }
        ++r.files;
        std::istringstream in(bytes);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                continue;
            std::vector<long> items;
            std::istringstream fields(line);
            for (std::string f; std::getline(fields, f, ',');)
                items.push_back(std::strtol(f.c_str(), nullptr, 10));
            const std::string station = std::to_string(items.front()),
                              number = std::to_string(47000 + items.front());
            const fs::path p = r.root / "normal_surface" / "monthly" / ("nml_sfc_m_" + number + ".csv");
            const auto own = nm::read_normals_lines(p.string());
            bool held = false, snow = false;
            for (const std::string& l : own ? own->lines : std::vector<std::string>{}) {
                const nm::NormalsRecord rec = nm::parse_normals_line(l, 13);
                held = held || rec.station == number;
                if (rec.station == number && (rec.element == 6000 || rec.element == 6200))
                    for (const nm::NormalsCell& c : rec.cells)
                        snow = snow || c.value > 0;
            }
            const std::string at = "line " + std::to_string(n) + ": station " + station;
            if (!held)
                r.breach(list, at + ": no normals of it on the disc (nml_sfc_m_" + number + ".csv)");
            else if (items.size() > 1 && items[1] == 999999 && std::string(name) == "sekisetu.dat" && snow)
                r.breach(list, at + " without snow observation where the disc's normals (nml_sfc_m_" +
                                   number + ".csv) give it snow");
        }
    }
}

void surface_normals(CheckReport& r) {
    station_normals(r, surface_forms(), false);
}

void snow_normals(CheckReport& r) {
    station_normals(r, snow_forms(), true);
}

} // namespace

CHECK_RULE("normals: the surface normals' lines, curves, periods and winter dates", surface_normals);
CHECK_RULE("normals: the snow normals' lines, curves and periods", snow_normals);
CHECK_RULE("normals: the year's largest values from its months'", years_of_months);
CHECK_RULE("normals: dadev's shipped normals those of the disc", shipped_normals);
CHECK_RULE("normals: dadev's shipped station lists of the disc's stations and snow", shipped_station_lists);
CHECK_RULE("normals: the phenological normals' stations, years codes, dates by latitude and classes", phenology_normals);
CHECK_RULE("normals: the rainy season's lines, periods and dates", rainy_season_lines);
CHECK_RULE("normals: the snow stations where the climate places them", snow_station_places);

} // namespace demodisc
