// The network normals: the normals station index and each station's monthly (kind 21) and 3-month (kind 20)
// files of 1979-2000, from the same climate as the network's hourly and daily demo files, for the network's
// demo stations and more of areas 11, 44 and 54 in all four station kinds.
#include "shared/network/fixtures.h"
#include "shared/normals/fixtures.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace nfx = shared::network::fixtures;
namespace fx = shared::fixtures;
using demodisc::network::Station;

struct Place {
    long number;
    const char* reading;
    int kind; // the five element flags of the normals index
    const char *lat_d, *lat_m, *lon_d, *lon_m, *height;
    // A station of the network's demo files takes its name and climate from there.
    const char* name = nullptr;
    double mean_jan = 0, mean_jul = 0, wet = 0;
    int years = 22;
};

// Coordinates rounded from the published station lists.
const Place kPlaces[] = {
    {11001, "SOYAMISAKI", 11100, "45", "31.2", "141", "56.1", "  26", "宗谷岬", -4.9, 16.6, 0.24},
    {11016, "WAKKANAI", 11110, "45", "24.9", "141", "40.7", "   3"},
    {11046, "HAMATONBETSU", 1, "45", " 7.4", "142", "21.6", "  13"},
    {11061, "NUMAKAWA", 10000, "45", "15.0", "141", "51.2", "  15", "沼川", -7.6, 16.9, 0.26},
    {11091, "NAKATONBETSU", 10000, "44", "58.2", "142", "17.0", "  26", "中頓別", -8.6, 17.4, 0.27, 7},
    {43041, "YORII", 11110, "36", " 7.1", "139", "11.5", "  94"},
    {43046, "KUMAGAYA", 11110, "36", " 9.0", "139", "22.8", "  30"},
    {43051, "CHICHIBU", 11110, "35", "59.5", "139", " 4.6", " 232"},
    {43056, "HATOYAMA", 11110, "36", " 0.0", "139", "20.0", "  50"},
    {43061, "KUKI", 11110, "36", " 5.0", "139", "40.0", "  12"},
    {43066, "TOKOROZAWA", 11110, "35", "47.0", "139", "29.0", "  75"},
    {43071, "SAITAMA", 11110, "35", "52.5", "139", "35.3", "   8"},
    {43076, "KOSHIGAYA", 11110, "35", "52.0", "139", "47.0", "   5"},
    {43081, "HANNO", 11110, "35", "51.0", "139", "19.0", " 120"},
    {43086, "HONJO", 11110, "36", "14.0", "139", "11.0", "  60"},
    {43091, "OGAWA", 11110, "36", " 3.0", "139", "16.0", "  90"},
    {43096, "URAYAMA", 10000, "35", "57.0", "139", " 3.0", " 400"},
    {43101, "MITSUMINE", 1, "35", "55.0", "138", "56.0", "1100"},
    {44016, "OGOCHI", 11100, "35", "47.5", "139", " 3.2", " 530", "小河内", 0.9, 22.6, 0.13},
    {44026, "HINOHARA", 10000, "35", "43.6", "139", " 7.0", " 300", "桧原", 1.8, 23.6, 0.12},
    {44046, "NERIMA", 11110, "35", "44.1", "139", "40.5", "  38", "練馬", 4.6, 26.4, 0.10},
    {44056, "SETAGAYA", 11110, "35", "36.4", "139", "39.0", "  42", "世田谷", 5.0, 26.3, 0.10},
    {44061, "KOTAIRA", 11100, "35", "43.3", "139", "28.5", "  80", "小平", 3.9, 25.4, 0.10},
    {44066, "CHOFU", 11110, "35", "39.4", "139", "32.3", "  40", "調布", 4.5, 25.9, 0.10},
    {44071, "EDOGAWARINKAI", 11110, "35", "39.0", "139", "51.8", "   4", "江戸川臨海", 5.8, 26.2, 0.10},
    {44076, "SHINKIBA", 10000, "35", "38.8", "139", "49.6", "   5", "新木場", 5.7, 26.1, 0.10},
    {44081, "HANEDA", 11110, "35", "33.2", "139", "46.8", "   4", "羽田", 5.9, 26.1, 0.10},
    {44086, "ITSUKAICHI", 10000, "35", "44.1", "139", "13.6", " 170", "五日市", 3.0, 24.8, 0.12},
    {44116, "OME", 11100, "35", "47.2", "139", "18.6", " 155"},
    {44121, "HACHIOJI", 11100, "35", "39.9", "139", "19.0", " 123"},
    {44132, "TOKYO", 11110, "35", "41.5", "139", "45.0", "  25"},
    {44136, "FUCHU", 10000, "35", "40.0", "139", "29.2", "  44"},
    {44141, "EDOGAWA", 11110, "35", "40.5", "139", "52.0", "   5"},
    {44166, "OSHIMA", 11110, "34", "45.0", "139", "21.7", "  75", "大島", 7.6, 25.2, 0.14},
    {44171, "NIIJIMA", 11100, "34", "22.1", "139", "16.1", "  23", "新島", 8.5, 25.0, 0.14},
    {44176, "KOZUSHIMA", 11100, "34", "12.8", "139", " 8.3", "  40", "神津島", 8.8, 25.1, 0.14},
    {44181, "MIYAKEJIMA", 11110, "34", " 7.2", "139", "31.1", "  36", "三宅島", 9.4, 25.6, 0.15},
    {44186, "HACHIJOJIMA", 11110, "33", " 7.3", "139", "46.8", "  79", "八丈島", 10.1, 25.9, 0.16},
    {44191, "CHICHIJIMA", 11110, "27", " 5.5", "142", "11.0", "   3", "父島", 18.4, 28.1, 0.09},
    {54011, "AIKAWA", 11110, "38", " 1.8", "138", "14.3", "   6", "相川", 3.0, 24.7, 0.26},
    {54151, "TSUGAWA", 1, "37", "40.0", "139", "27.3", "  60"},
    {54232, "NIIGATA", 11110, "37", "53.5", "139", " 1.1", "   4"},
};

struct Climate {
    const char* name;
    double mean_jan, mean_jul, wet;
    double year_mm = 0;
};

Climate climate_of(const Place& p) {
    if (p.name)
        return {p.name, p.mean_jan, p.mean_jul, p.wet};
    for (const Station& s : demodisc::network::kStations)
        if (s.number == p.number)
            return {s.name, s.mean_jan, s.mean_jul, s.wet, s.year_mm};
    throw std::runtime_error("no climate for the normals station " + std::to_string(p.number));
}

constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Twelve monthly values of an element in the file's unit.
using Months = std::vector<double>;

Months monthly(auto value_of) {
    Months v(13);
    for (int m = 1; m <= 12; ++m)
        v[static_cast<std::size_t>(m)] = value_of(m);
    return v;
}

// Days (in tenths) of a month on which a value that is normally `mean` with a spread of `spread` lies on
// the far side of `threshold`.
double days_beyond(int m, double mean, double threshold, double spread, bool above) {
    double z = (above ? mean - threshold : threshold - mean) / spread;
    double share = 1 / (1 + std::exp(-1.7 * z));
    return std::round(kDays[m] * share * 10);
}

// How the year and the 3-month periods come from the months.
enum class Agg { mean, sum, max };
struct Element {
    int code;
    Months v;
    Agg agg;
};

std::vector<Element> elements_of(const Place& p, const Climate& c) {
    Station s{p.number, c.name, p.kind, c.mean_jan, c.mean_jul, c.wet, p.reading, c.year_mm};
    auto mean = [&](int m) { return static_cast<double>(demodisc::network::monthly_mean(s, m)); };
    std::vector<Element> e;
    // The boundaries of a class division go with their element: a share of it or a step from it.
    auto boundaries = [&](int base, const Months& v, double lo2, double lo1, double hi1, double hi2,
                          bool ratio, Agg agg) {
        auto at = [&](double f) {
            return monthly([&](int m) { return ratio ? std::round(v[m] * f) : v[m] + f; });
        };
        e.push_back({base + 25, at(hi2), agg});
        e.push_back({base + 24, at(hi1), agg});
        e.push_back({base + 23, at(lo1), agg});
        e.push_back({base + 22, at(lo2), agg});
    };
    if (p.kind == 1) {
        const bool deep = c.mean_jan < -2;
        auto depth = [&](int m) {
            const int wm = m >= 11 ? m - 12 : m; // -1 November .. 4 April
            if (wm < -1 || wm > 4)
                return 0.0;
            return std::round((deep ? 90.0 : 50.0) * std::sin((wm + 1.5) * 3.14159265 / 6.0) -
                              10 * c.mean_jan);
        };
        Months fall = monthly([&](int m) { return std::round(depth(m) * 1.6); });
        Months max = monthly(depth);
        e.push_back({6300, fall, Agg::sum});
        boundaries(6300, fall, 0.4, 0.8, 1.2, 1.6, true, Agg::sum);
        e.push_back({6200, max, Agg::max});
        boundaries(6200, max, 0.5, 0.85, 1.15, 1.5, true, Agg::max);
        const int limits[5][2] = {{5400, 100}, {5300, 50}, {5200, 20}, {5100, 10}, {5500, 5}};
        for (const auto& l : limits)
            e.push_back({l[0], monthly([&](int m) {
                             return max[m] == 0 ? 0.0 : days_beyond(m, max[m] * 0.8, l[1], 15, true);
                         }),
                         Agg::sum});
        return e;
    }
    Months rain = monthly([&](int m) { return std::round(demodisc::network::monthly_rain(s, m) * 10); });
    e.push_back({4000, rain, Agg::sum});
    boundaries(4000, rain, 0.5, 0.8, 1.2, 1.6, true, Agg::sum);
    const int rain_days[6][2] = {{4300, 1000}, {4200, 700}, {4100, 500},
                                 {4800, 300},  {4700, 100}, {4600, 10}};
    for (const auto& l : rain_days)
        e.push_back(
            {l[0], monthly([&](int m) { return days_beyond(m, rain[m] / 12, l[1], rain[m] / 8 + 5, true); }),
             Agg::sum});
    if (p.kind == 10000)
        return e;
    Months t = monthly(mean);
    e.push_back({500, t, Agg::mean});
    boundaries(500, t, -15, -5, 5, 15, false, Agg::mean);
    Months hi = monthly([&](int m) { return mean(m) + 45; });
    Months lo = monthly([&](int m) { return mean(m) - 40; });
    e.push_back({600, hi, Agg::mean});
    const int hot[4][2] = {{1300, 350}, {1200, 300}, {1100, 250}, {1000, 0}};
    for (const auto& l : hot)
        e.push_back(
            {l[0], monthly([&](int m) { return days_beyond(m, hi[m], l[1], 30, l[0] != 1000); }), Agg::sum});
    e.push_back({700, lo, Agg::mean});
    e.push_back({1600, monthly([&](int m) { return days_beyond(m, lo[m], 250, 20, true); }), Agg::sum});
    e.push_back({1500, monthly([&](int m) { return days_beyond(m, lo[m], 0, 30, false); }), Agg::sum});
    Months wind = monthly([&](int m) { return std::round(28 + 8 * std::cos((m - 3) * 3.14159265 / 6.0)); });
    e.push_back({2600, wind, Agg::mean});
    const int gusts[4][2] = {{2500, 300}, {2400, 200}, {2300, 150}, {2200, 100}};
    for (const auto& l : gusts)
        e.push_back(
            {l[0], monthly([&](int m) { return days_beyond(m, wind[m] * 2.2, l[1], 25, true); }), Agg::sum});
    if (p.kind == 11110) {
        Months sun = monthly([&](int m) { return 1500.0 + (m >= 4 && m <= 8 ? 300 : 0); });
        e.push_back({3500, sun, Agg::sum});
        boundaries(3500, sun, 0.8, 0.93, 1.07, 1.2, true, Agg::sum);
    }
    return e;
}

fx::NormalsLineFields line(const char* kind, long number, int code, int years, const std::vector<double>& v) {
    std::vector<int> cells;
    for (double x : v)
        cells.push_back(static_cast<int>(std::lround(x)));
    auto f = fx::normals_values(kind, std::to_string(number), code, cells);
    f.years = years;
    f.first_year = 1979;
    f.last_year = 2000;
    return f;
}

// The 10-day normals of the elements the 10-day table shows, with their class boundaries: a third of a
// month's total, or the month's mean moved a third of the way towards the neighbouring month.
std::vector<std::string> ten_day_lines(const Place& p, const Climate& c) {
    const std::vector<int> codes =
        p.kind == 1 ? std::vector<int>{6200, 6222, 6223, 6224, 6225, 6300, 6322, 6323, 6324, 6325}
                    : std::vector<int>{500,  522,  523,  524,  525,  600,  700,  2600, 4000,
                                       4022, 4023, 4024, 4025, 3500, 3522, 3523, 3524, 3525};
    std::vector<std::string> lines;
    for (const Element& e : elements_of(p, c)) {
        if (std::find(codes.begin(), codes.end(), e.code) == codes.end())
            continue;
        std::vector<double> cells;
        for (int m = 1; m <= 12; ++m)
            for (int j = 1; j <= 3; ++j) {
                if (e.agg == Agg::sum) {
                    cells.push_back(std::round(e.v[static_cast<std::size_t>(m)] / 3));
                    continue;
                }
                const double prev = e.v[static_cast<std::size_t>((m + 10) % 12 + 1)];
                const double next = e.v[static_cast<std::size_t>(m % 12 + 1)];
                cells.push_back(std::round(e.v[static_cast<std::size_t>(m)] + (j - 2) * (next - prev) / 6));
            }
        lines.push_back(fx::normals_line(line("22", p.number, e.code, p.years, cells)));
    }
    return lines;
}

// The calendar-pentad normals of the five pentad elements (none at snow stations): a pentad's share of the
// month's total, or the month's mean moved towards the neighbouring month; cell 73 is February 26-29.
std::vector<std::string> pentad_lines(const Place& p, const Climate& c) {
    std::vector<std::string> lines;
    if (p.kind == 1)
        return lines;
    for (const Element& e : elements_of(p, c)) {
        if (e.code != 500 && e.code != 600 && e.code != 700 && e.code != 4000 && e.code != 3500)
            continue;
        std::vector<double> cells;
        auto value = [&](int m, int i, int days) {
            const double v = e.v[static_cast<std::size_t>(m)];
            if (e.agg == Agg::sum)
                return std::round(v * days / kDays[m]);
            const double prev = e.v[static_cast<std::size_t>((m + 10) % 12 + 1)];
            const double next = e.v[static_cast<std::size_t>(m % 12 + 1)];
            return std::round(v + (i - 3.5) * (next - prev) / 12);
        };
        for (int m = 1; m <= 12; ++m)
            for (int i = 1; i <= 6; ++i)
                cells.push_back(value(m, i, i < 6 ? 5 : kDays[m] - 25));
        cells.push_back(value(2, 6, 4));
        lines.push_back(fx::normals_line(line("24", p.number, e.code, p.years, cells)));
    }
    return lines;
}

// The daily normals, one line per element and month with 31 day cells: a day's share of the month's total,
// or the month's mean moved towards the neighbouring months through the month.
std::vector<std::string> daily_lines(const Place& p, const Climate& c) {
    std::vector<std::string> lines;
    const std::vector<int> codes =
        p.kind == 1 ? std::vector<int>{6200, 6300} : std::vector<int>{500, 600, 700, 4000, 3500};
    for (const Element& e : elements_of(p, c)) {
        if (std::find(codes.begin(), codes.end(), e.code) == codes.end())
            continue;
        for (int m = 1; m <= 12; ++m) {
            const int days = m == 2 ? 29 : kDays[m];
            std::vector<double> cells;
            const double v = e.v[static_cast<std::size_t>(m)];
            const double prev = e.v[static_cast<std::size_t>((m + 10) % 12 + 1)];
            const double next = e.v[static_cast<std::size_t>(m % 12 + 1)];
            for (int d = 1; d <= 31; ++d) {
                if (d > days) {
                    cells.push_back(0);
                    continue;
                }
                cells.push_back(e.agg == Agg::sum
                                    ? std::round(v / kDays[m])
                                    : std::round(v + (d - (days + 1) / 2.0) * (next - prev) / (2.0 * days)));
            }
            auto f = line("25", p.number, e.code, p.years, cells);
            f.month = m;
            // The days a month lacks are not applicable.
            for (int d = days + 1; d <= 31; ++d)
                f.cells[static_cast<std::size_t>(d - 1)] = fx::not_applicable();
            lines.push_back(fx::normals_line(f));
        }
    }
    return lines;
}

void write_station(const demodisc::Disc& disc, const Place& p) {
    const Climate c = climate_of(p);
    std::vector<std::string> m, q;
    for (const Element& e : elements_of(p, c)) {
        std::vector<double> months(e.v.begin() + 1, e.v.end());
        auto combine = [&](const std::vector<double>& xs) {
            double sum = 0, top = 0;
            for (double x : xs)
                sum += x, top = std::max(top, x);
            return e.agg == Agg::sum   ? sum
                   : e.agg == Agg::max ? top
                                       : std::round(sum / static_cast<double>(xs.size()));
        };
        const bool boundary = e.code % 100 >= 22 && e.code % 100 <= 25;
        months.push_back(combine(months));
        auto f = line("21", p.number, e.code, p.years, months);
        std::vector<double> seasons;
        for (int k = 1; k <= 12; ++k) {
            std::vector<double> three;
            for (int i = 0; i < 3; ++i)
                three.push_back(e.v[static_cast<std::size_t>((k - i + 11) % 12 + 1)]);
            seasons.push_back(combine(three));
        }
        auto g = line("20", p.number, e.code, p.years, seasons);
        // No snow in summer: the snow boundaries do not apply there.
        if (p.kind == 1 && boundary)
            for (int k : {6, 7, 8})
                f.cells[static_cast<std::size_t>(k)] = fx::not_applicable();
        // One missing value on the disc: Tokyo's sunshine of December.
        if (p.number == 44132 && e.code == 3500)
            f.cells[11] = fx::missing();
        m.push_back(fx::normals_line(f));
        q.push_back(fx::normals_line(g));
    }
    if (p.kind != 1 &&
        !fx::write_normals_file(disc.root, nfx::normals_pentad_path(p.number), pentad_lines(p, c)))
        throw std::runtime_error("the pentad normals of " + std::to_string(p.number) + " cannot be written");
    if (!fx::write_normals_file(disc.root, nfx::normals_daily_path(p.number), daily_lines(p, c)) ||
        !fx::write_normals_file(disc.root, nfx::normals_ten_day_path(p.number), ten_day_lines(p, c)) ||
        !fx::write_normals_file(disc.root, nfx::normals_monthly_path(p.number), m) ||
        !fx::write_normals_file(disc.root, nfx::normals_three_month_path(p.number), q))
        throw std::runtime_error("the normals of " + std::to_string(p.number) + " cannot be written");
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<nfx::IndexStation> index;
    for (const Place& p : kPlaces) {
        nfx::IndexStation s{p.number, climate_of(p).name, p.kind, {}};
        s.roman = p.reading;
        s.latitude_degrees = p.lat_d;
        s.latitude_minutes = p.lat_m;
        s.longitude_degrees = p.lon_d;
        s.longitude_minutes = p.lon_m;
        s.height = p.height;
        index.push_back(s);
        write_station(disc, p);
    }
    if (!nfx::write_normals_index(disc.root, index))
        throw std::runtime_error("the network normals index cannot be written");
}

const demodisc::Register reg{{"netnorms", write_disc, {}}};

} // namespace
