// The surface rank files of 41 stations from 稚内 to 南鳥島: one-month files surface\rank\srank.NNN (items
// 0-35; months 1-13, the year items in the whole-year line alone) and three-month files
// surface\rank_3month\srank3m.NNN (items 51-61, periods 1-12), ten ranks (five for the items whose files keep
// five), plausible values by latitude and season, periods up to 2004 (a few of one year), remark digits 4-9
// (6 for snow and frost that the south never sees) and one wind field of a varying direction; the national
// files rank\rank<item>.txt and rank\ran3<item>.txt made from the same lines in ascending station order;
// peakbook's settings pointing at the disc.
#include "shared/rank/fixtures.h"
#include "shared/rank/rank_line.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

namespace fx = shared::fixtures;

// Station (last three digits) and how warm it is, 0 the far north to 1 the subtropics.
struct Station {
    int code;
    double warm;
    int first_year;
};
constexpr Station kStations[] = {
    {401, 0.00, 1938}, {407, 0.05, 1941}, {409, 0.04, 1941}, {412, 0.10, 1941}, {418, 0.08, 1941},
    {420, 0.06, 1941}, {430, 0.15, 1941}, {575, 0.22, 1941}, {582, 0.25, 1941}, {584, 0.22, 1941},
    {590, 0.32, 1941}, {595, 0.35, 1941}, {604, 0.35, 1941}, {605, 0.40, 1941}, {610, 0.33, 1941},
    {615, 0.42, 1941}, {624, 0.45, 1941}, {629, 0.45, 1941}, {636, 0.50, 1941}, {639, 0.00, 1941},
    {646, 0.46, 1961}, {656, 0.55, 1941}, {662, 0.52, 1941}, {670, 0.53, 1941}, {741, 0.48, 1941},
    {746, 0.47, 1943}, {765, 0.55, 1941}, {772, 0.57, 1941}, {778, 0.62, 1941}, {807, 0.60, 1941},
    {817, 0.63, 1941}, {819, 0.62, 1941}, {827, 0.68, 1941}, {830, 0.66, 1941}, {887, 0.58, 1941},
    {893, 0.62, 1941}, {909, 0.80, 1941}, {918, 0.92, 1941}, {936, 0.88, 1941}, {971, 0.90, 1968},
    {991, 1.00, 2004}, // a station of one year
};

struct Random {
    std::uint32_t s;
    int below(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    }
};

// 1 in midsummer (July), 0 in midwinter (January).
double summer(int month) {
    return (1 - std::cos((month - 1) * 3.14159265 / 6)) / 2;
}

bool five_places(int item) {
    return item == 0 || (item >= 6 && item <= 17) || (item >= 19 && item <= 27);
}
bool year_item(int item) {
    return item >= 21 && item <= 35;
}
bool smallest_first(int item) {
    for (int s : {7, 8, 10, 12, 14, 16, 19, 22, 24, 26, 52, 54, 56})
        if (item == s)
            return true;
    return false;
}
// Snow and frost: nothing in the subtropics.
bool cold_item(int item) {
    for (int s : {0, 15, 17, 27, 28, 32, 34, 59, 60, 61})
        if (item == s)
            return true;
    return false;
}

// The station's monthly mean temperatures (index 1-12) and its mean daily range, from the disc's one climate:
// the temperature and snow records follow them.
struct Seasons {
    std::array<double, 13> t{};
    double range = 7;
    double coldest() const { return *std::min_element(t.begin() + 1, t.end()); }
    double warmest() const { return *std::max_element(t.begin() + 1, t.end()); }
    // The mean of the three months that end in m.
    double three(int m) const {
        return (t[(m + 9) % 12 + 1] + t[(m + 10) % 12 + 1] + t[static_cast<std::size_t>(m)]) / 3;
    }
};

Seasons seasons_of(const Station& st) {
    Seasons out;
    const auto* s = demodisc::climate::station(47000 + st.code);
    const double mean = s ? demodisc::climate::yearly_mean(*s) : 6 + 16 * st.warm;
    const double half = s ? demodisc::climate::yearly_half_range(*s) : 12 - 5 * st.warm;
    out.range = s ? 7 + 3.5 * s->inland : 7;
    int first = 0;
    for (int m = 1; m <= 12; ++m) {
        const int mid = first + 15;
        out.t[static_cast<std::size_t>(m)] =
            mean + half * -std::cos(2 * 3.14159265 * (mid - demodisc::climate::kColdestDay) / 365.25);
        first += demodisc::climate::days_in(2001, m);
    }
    return out;
}

// How snowy a month (or period) of mean temperature t is: 0 where no snow lies, 1 in the coldest.
double snowiness(double t) {
    return std::clamp((9 - t) / 12, 0.0, 1.0);
}

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}
int whole(double v) {
    return static_cast<int>(std::lround(std::max(0.0, v)));
}

// The record value (rank 1) of an item at a station in a month (13: the year; three-month items: the period
// that ends in that month), in the files' stored unit.
int record(int item, const Station& st, const Seasons& se, int m) {
    const double w = st.warm, s = m == 13 ? 1 : summer(m);
    const double t = m >= 1 && m <= 12 ? se.t[static_cast<std::size_t>(m)] : 0;
    const double t3 = item >= 51 ? se.three(m) : 0, cold = se.coldest(), hot = se.warmest();
    switch (item) {
    case 0:
        return whole(250 * snowiness(t));
    case 3:
        return static_cast<int>(150 + 150 * s + 100 * w);
    case 4:
        return static_cast<int>(400 + 600 * s + 400 * w);
    case 5:
        return static_cast<int>(1200 + 2400 * s + 1500 * w);
    case 6:
        return tenths(t + se.range / 2 + 7);
    case 7:
        return tenths(t - se.range / 2 - 7);
    case 8:
        return static_cast<int>(5 + 15 * s);
    case 9:
        return tenths(t + 2.8);
    case 10:
        return tenths(t - 2.8);
    case 11:
        return static_cast<int>(2500 + 5000 * s + 3000 * w);
    case 12:
        return static_cast<int>(20 + 200 * (1 - s) * w);
    case 13:
        return static_cast<int>(1800 + 1000 * s);
    case 14:
        return static_cast<int>(300 + 400 * s);
    case 15:
        return whole(150 * snowiness(t));
    case 16:
        return static_cast<int>(9550 + 200 * (1 - w) + 50 * s);
    case 17:
        return whole(60 * snowiness(t));
    case 18:
        return static_cast<int>(1800 + 3000 * s + 2000 * w);
    case 19:
        return tenths(t - 7);
    case 20:
        return tenths(t + 5);
    case 21:
        return tenths((cold + hot) / 2 + 1.3);
    case 22:
        return tenths((cold + hot) / 2 - 1.3);
    case 23:
        return static_cast<int>(16000 + 20000 * w);
    case 24:
        return static_cast<int>(7000 + 9000 * w);
    case 25:
        return static_cast<int>(21000 + 3000 * w);
    case 26:
        return static_cast<int>(14000 + 1500 * w);
    case 27:
        return whole((7 - cold) * 60);
    case 28:
        return whole((3 - cold) * 12);
    case 29:
        return whole((hot - 14) * 14);
    case 30:
        return whole((hot - 20) * 12);
    case 31:
        return whole((hot - 24) * 5);
    case 32:
        return whole((8 - cold) * 14);
    case 33:
        return whole((hot - 22) * 15);
    case 34:
        return whole((2 - cold) * 20);
    case 35:
        return whole((hot - 21) * 16);
    case 51:
        return tenths(t3 + 1.8);
    case 52:
        return tenths(t3 - 1.8);
    case 53:
        return static_cast<int>(6000 + 9000 * s + 5000 * w);
    case 54:
        return static_cast<int>(500 + 1500 * w);
    case 55:
        return static_cast<int>(5500 + 2000 * s);
    case 56:
        return static_cast<int>(1500 + 1500 * s);
    case 57:
        return whole((t3 - 18) * 9);
    case 58:
        return whole((t3 - 22) * 10);
    case 59:
        return whole((2 - t3) * 12);
    case 60:
        return whole((9 - t3) * 10);
    case 61:
        return whole(700 * snowiness(t3));
    default:
        return 0;
    }
}

int remark_of(Random& rnd) {
    int k = rnd.below(40);
    return k == 0 ? 4 : k == 1 ? 5 : k == 2 ? 9 : k < 6 ? 7 : 8;
}

fx::RankLineFields line(int item, const Station& st, const Seasons& se, int m, Random& rnd) {
    fx::RankLineFields f;
    f.item = item, f.station = st.code, f.month = m;
    f.first_year = st.first_year, f.last_year = 2004;
    // A few periods of one year: the tables leave those cells empty.
    if (st.code == 646 && (item == 16 || item == 9) && m == 2)
        f.first_year = 2004;
    const int ranks = item <= 35 && five_places(item) ? 5 : 10;
    const int best = record(item, st, se, m);
    // Snow and frost where the month never sees them: no phenomenon.
    const bool none = cold_item(item) && (st.warm > 0.75 || best == 0);
    const int step = std::max(1, std::abs(best) / 40);
    for (int r = 1; r <= ranks; ++r) {
        const int year = f.first_year + rnd.below(2004 - f.first_year + 1);
        const int month = m == 13 ? 1 + rnd.below(12) : m;
        const int day = 1 + rnd.below(28);
        std::string& field = f.fields[static_cast<std::size_t>(r - 1)];
        if (none) {
            field = fx::rank_field(0, 6, year, month, item >= 27 ? 0 : day);
            continue;
        }
        if (item == 1 || item == 2) {
            int dir = 1 + rnd.below(16);
            if (st.code == 778 && item == 2 && m == 9 && r == 1)
                dir = 99; // a varying direction
            const int speed =
                std::max(50, (item == 1 ? 280 : 420) - 40 * static_cast<int>(st.warm < 0.7) - r * 8 -
                                 rnd.below(6) + static_cast<int>(60 * (m == 13 ? 1 : summer(m)) * st.warm));
            field = fx::wind_field(dir, std::min(999, speed), remark_of(rnd), year, month, day);
            continue;
        }
        const int v = smallest_first(item) ? best + (r - 1) * step : best - (r - 1) * step;
        field = fx::rank_field(v, remark_of(rnd), year, item >= 21 && item <= 35 ? 0 : month,
                               item >= 21 || (item >= 9 && item <= 14) || item == 0 ? 0 : day);
    }
    return f;
}

// The whole year's ranks of a monthly item: the best of its months' ranks, with their dates.
fx::RankLineFields year_line(const std::vector<fx::RankLineFields>& months) {
    fx::RankLineFields f = months.front();
    f.month = 13;
    const int item = f.item;
    auto key = [&](const std::string& field) {
        if (item == 1 || item == 2)
            return shared::rank::wind_speed(field);
        const int v = shared::rank::field_value(field);
        return smallest_first(item) ? -v : v;
    };
    std::vector<std::string> all;
    for (const auto& l : months)
        for (const auto& field : l.fields)
            if (!field.empty() && shared::rank::field_remark(field) != 6)
                all.push_back(field);
    std::stable_sort(all.begin(), all.end(),
                     [&](const std::string& x, const std::string& y) { return key(x) > key(y); });
    const std::size_t ranks = static_cast<std::size_t>(five_places(item) ? 5 : 10);
    if (all.empty()) // no month sees it: the year's first line says so
        all.assign(months.front().fields.begin(), months.front().fields.begin() + static_cast<long>(ranks));
    for (std::size_t r = 0; r < f.fields.size(); ++r)
        f.fields[r] = r < ranks && r < all.size() ? all[r] : std::string();
    return f;
}

void write_disc(const demodisc::Disc& disc) {
    std::map<int, std::vector<fx::RankLineFields>> national; // by item, stations ascending
    for (const Station& st : kStations) {
        Random rnd{static_cast<std::uint32_t>(st.code * 7919)};
        const Seasons se = seasons_of(st);
        std::vector<fx::RankLineFields> one, three;
        for (int item = 0; item <= 35; ++item) {
            if (year_item(item)) {
                one.push_back(line(item, st, se, 13, rnd));
                continue;
            }
            std::vector<fx::RankLineFields> months;
            for (int m = 1; m <= 12; ++m)
                months.push_back(line(item, st, se, m, rnd));
            one.insert(one.end(), months.begin(), months.end());
            one.push_back(year_line(months));
        }
        for (int item = 51; item <= 61; ++item)
            for (int p = 1; p <= 12; ++p)
                three.push_back(line(item, st, se, p, rnd));
        char ext[8];
        std::snprintf(ext, sizeof ext, "%03d", st.code);
        disc.write(std::string("surface/rank/srank.") + ext, fx::rank_file(one));
        disc.write(std::string("surface/rank_3month/srank3m.") + ext, fx::rank_file(three));
        for (const auto& l : one)
            national[l.item].push_back(l);
        for (const auto& l : three)
            national[l.item].push_back(l);
    }
    for (const auto& [item, lines] : national)
        disc.write("rank/" + std::string(item <= 35 ? "rank" : "ran3") + std::to_string(item) + ".txt",
                   fx::rank_file(lines));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("peakbook/peakbook_zurude.txt");
}

const demodisc::Register reg{{"peakbook", write_disc, configure_suite}};

} // namespace
