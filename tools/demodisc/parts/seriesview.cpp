// The series file (surface\qmf\qmf.txt) of three stations and six elements, 1961 to 2004, sorted by element,
// station and year: a mean temperature, a precipitation total, a day count, a cloud amount, the global solar
// radiation and the cold-season snowfall. Two statistics breaks in every series (break numbers 2, 1, 0), the
// remark codes 1, 2, 4, 5 and 6 here and there, and a year missing inside one series.
#include "apps/seriesview/fixtures/qmf_writer.h"
#include "tools/demodisc/demodisc.h"

#include <cmath>
#include <cstdint>

namespace {

using seriesview::fixtures::QmfLine;

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

struct Station {
    int stn;
    double mean, rain, snow; // annual mean temperature, yearly precipitation, snowfall
};
constexpr Station kStations[] = {{412, 8.9, 1100, 590}, {662, 15.9, 1530, 12}, {936, 23.1, 2040, 0}};

// The stored value of month m (1 to 12) of an element.
int monthly(int code, const Station& st, int y, int m) {
    const double pi = 3.14159265358979;
    double season = -std::cos((m - 1.5) * pi / 6); // -1 in January, 1 in July
    double n = noise(st.stn * 100 + code, y, m) - 0.5;
    switch (code) {
    case 5: return static_cast<int>(std::lround((st.mean + 11 * season + 0.02 * (y - 1961) + 1.6 * n) * 10));
    case 10: return static_cast<int>(std::lround(st.rain / 12 * (1 + 0.5 * season + 1.2 * n) * 10));
    case 25: return static_cast<int>(std::lround(8 + 3 * season + 6 * n));
    case 30: return static_cast<int>(std::lround((6.5 + season + 3 * n) * 10));
    case 38: return static_cast<int>(std::lround((12 + 6 * season + 4 * n) * 10));
    case 60: return season > 0.3 ? 0 : static_cast<int>(std::lround(st.snow / 6 * (0.4 - season) * (1 + n)));
    default: return 0;
    }
}

std::vector<QmfLine> series(int code, const Station& st) {
    std::vector<QmfLine> out;
    for (int y = 1961; y <= 2004; ++y) {
        if (code == 10 && st.stn == 662 && y == 1983)
            continue; // a year missing inside the series
        QmfLine l{code, st.stn, y, {}, {}, y < 1976 ? 2 : y < 1991 ? 1 : 0};
        long sum = 0;
        for (int m = 1; m <= 12; ++m) {
            int v = std::max(code == 5 ? -999 : 0, monthly(code, st, y, m));
            l.value[static_cast<std::size_t>(m)] = v;
            l.rmk[static_cast<std::size_t>(m)] = 8;
            sum += v;
            double r = noise(st.stn + code, y * 13 + m, 7);
            if (r < 0.01)
                l.rmk[static_cast<std::size_t>(m)] = 1; // missing
            else if (r < 0.03)
                l.rmk[static_cast<std::size_t>(m)] = 5; // quasi-complete
            else if (r < 0.04)
                l.rmk[static_cast<std::size_t>(m)] = 4; // insufficient data
            if (code == 60 && v == 0)
                l.rmk[static_cast<std::size_t>(m)] = 6; // no snowfall
        }
        bool mean = code == 5 || code == 30;
        l.value[13] = static_cast<std::int32_t>(mean ? std::lround(sum / 12.0) : sum);
        l.rmk[13] = 8;
        if (code == 38 && y < 1965)
            for (int m = 1; m <= 13; ++m)
                l.rmk[static_cast<std::size_t>(m)] = 2; // not computed before the radiation records start
        out.push_back(l);
    }
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<QmfLine> lines;
    for (int code : {5, 10, 25, 30, 38, 60})
        for (const Station& st : kStations) {
            auto s = series(code, st);
            lines.insert(lines.end(), s.begin(), s.end());
        }
    disc.write("surface/qmf/qmf.txt", seriesview::fixtures::qmf_file(lines));
}

const demodisc::Register reg{{"seriesview", write_disc, nullptr}};

} // namespace
