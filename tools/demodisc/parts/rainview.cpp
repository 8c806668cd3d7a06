// The N-hour precipitation maxima of the five network demo stations that measure rain, for 2006: the daily
// file (366 records), the monthly and annual file (13 records, the largest of the daily records, the year's
// dated in its month) and the extremes and ranking file (104 records, statistics from April 1976 to 2005). Each
// day's N-hour totals are the sums of the hours the network's hourly files hold, quasi-complete where the
// 10-minute record fineview shows has a gap; the ranks are each year's largest of the month in the station's
// long series of the same climate, the ten largest with their own dates, the whole year's the largest of all
// those months. And rainview's
// settings line in the installed suite.
#include "apps/rainview/fixtures/record_writer.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/ten_minute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace rf = rainview::fixtures;

struct Station {
    long number;
};
constexpr Station kStations[] = {{11016}, {44116}, {44132}, {44136}, {54232}};
// The hours of the eight slots: 1, 3, 6, 12, 24, 48, 72 and 2 hours, then two slots nothing reads.
constexpr int kHours[] = {0, 1, 3, 6, 12, 24, 48, 72, 2, 1, 1};
constexpr int kYear = 2006;

// The ranks' statistics from April 1976 to the year before the disc's.
constexpr int kFirstYear = 1976, kFirstMonth = 4, kLastRankYear = kYear - 1;

std::string area_folder(long station) {
    return "area" + std::to_string(station / 1000);
}

// The station's hours of precipitation as the network's hourly files keep them (whole mm) from the
// statistics' first year to the disc's, the last three days of the year before first, so that the longer
// spans of early January reach back into December; and where the 10-minute record has a gap in an hour.
struct Series {
    std::vector<int> rain;
    std::vector<char> gap;
    struct Date {
        int year, month, day;
        std::size_t first; // its first hour in the series
    };
    std::vector<Date> days;    // from the first year's January 1
    std::vector<long> running; // running[i]: the sum of the hours before hour i
    // The N-hour sum of the hours ending at hour `end` (inclusive).
    long sum(std::size_t end, int n) const {
        const std::size_t from = end + 1 >= static_cast<std::size_t>(n) ? end + 1 - static_cast<std::size_t>(n) : 0;
        return running[end + 1] - running[from];
    }
};

Series series_of(const Station& s) {
    namespace net = demodisc::network;
    const auto& station = net::climate_station(s.number);
    std::vector<demodisc::climate::Year> years(static_cast<std::size_t>(kYear - kFirstYear + 2));
    net::side_by_side(years.size(), [&](std::size_t i) {
        years[i] = demodisc::climate::year_made(station, kFirstYear - 1 + static_cast<int>(i));
    });
    Series out;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const auto& days = years[i].days;
        const int y = kFirstYear - 1 + static_cast<int>(i);
        for (std::size_t k = i == 0 ? days.size() - 3 : 0; k < days.size(); ++k) {
            const auto& d = days[k];
            if (i > 0)
                out.days.push_back({y, d.month, d.day, out.rain.size()});
            const auto hours = net::hourly_rain(d);
            for (int h = 0; h < 24; ++h) {
                out.rain.push_back(hours[static_cast<std::size_t>(h)]);
                out.gap.push_back(demodisc::ten_minute::hour_has_gap(s.number, y, d.month, d.day, h) ? 1 : 0);
            }
        }
    }
    out.running.assign(out.rain.size() + 1, 0);
    for (std::size_t i = 0; i < out.rain.size(); ++i)
        out.running[i + 1] = out.running[i] + out.rain[i];
    return out;
}

struct Span {
    long value = 0;     // tenths of a millimetre
    int hour = 0;       // the hour (1 to 24) the span ends at
    bool gap = false;   // a gap of the record among the hours of the day's spans
};

// The largest N-hour total of the spans that end within the day (its first hour at `first`); the day's
// value is quasi-complete where a gap lies among the hours those spans cover.
Span n_hour(const Series& s, std::size_t first, int n) {
    Span best;
    for (std::size_t end = first; end < first + 24; ++end) {
        const long sum = s.sum(end, n);
        if (sum * 10 > best.value)
            best.value = sum * 10, best.hour = static_cast<int>(end - first) + 1;
    }
    for (std::size_t h = first + 1 >= static_cast<std::size_t>(n) ? first + 1 - static_cast<std::size_t>(n) : 0;
         h < first + 24; ++h)
        best.gap = best.gap || s.gap[h] != 0;
    return best;
}

char code_of(bool gap) {
    return gap ? '5' : '8';
}

void write_station(const demodisc::Disc& disc, const Station& s) {
    const std::string st = std::to_string(s.number);
    const Series series = series_of(s);
    // The largest of each kind's spans of every year's month (index 13 the year's), with its day and hour.
    struct Max {
        long value = 0;
        int month = 0, day = 1, hour = 0;
        bool gap = false, seen = false;
    };
    using Months = std::array<std::array<Max, 11>, 14>;
    std::vector<Months> years(static_cast<std::size_t>(kYear - kFirstYear + 1));
    std::string daily;
    for (const auto& d : series.days) {
        if (d.year == kFirstYear && d.month < kFirstMonth)
            continue; // before the statistics began
        Months& y = years[static_cast<std::size_t>(d.year - kFirstYear)];
        std::array<rf::DailySlot, 11> slots{};
        for (int k = 1; k <= 10; ++k) {
            const Span span = n_hour(series, d.first, kHours[k]);
            slots[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(std::min(span.value, 32000L)),
                                                  static_cast<std::int16_t>(code_of(span.gap) - '0'),
                                                  static_cast<std::int16_t>(span.hour * 100)};
            for (int at : {d.month, 13}) {
                Max& x = y[static_cast<std::size_t>(at)][static_cast<std::size_t>(k)];
                if (!x.seen || span.value > x.value)
                    x = {span.value, d.month, d.day, span.hour, x.gap, true};
                x.gap = x.gap || span.gap;
            }
        }
        if (d.year != kYear)
            continue;
        daily += rf::daily_record(slots);
        // The records run through a leap year's days: 29 February empty in a common year.
        if (d.month == 2 && d.day == 28 && demodisc::climate::days_in(kYear, 2) == 28) {
            std::array<rf::DailySlot, 11> none{};
            for (auto& slot : none)
                slot.code = 0;
            daily += rf::daily_record(none);
        }
    }
    disc.write("vovezo/rainview_daily/2006/" + area_folder(s.number) + "/rnhd2006." + st, daily);

    // The disc's year: each month's largest of its days and the year's largest of its months, dated in the
    // month it comes from; quasi-complete where a day of it was.
    const Months& now = years.back();
    std::string monthly;
    for (int m = 1; m <= 13; ++m) {
        std::array<rf::MonthlySlot, 11> slots{};
        for (int k = 1; k <= 10; ++k) {
            const Max& x = now[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
            long when = x.day * 10000L + x.hour * 100;
            if (m == 13)
                when += x.month * 1000000L;
            slots[static_cast<std::size_t>(k)] = {x.value, code_of(x.gap), when};
        }
        monthly += rf::monthly_record(s.number, kYear, m, slots);
    }
    disc.write("vovezo/rainview_monthly_annually/2006/" + area_folder(s.number) + "/rnhma" + st + "_2006.csv",
               monthly);

    // The ranks: each year's largest of the month of the statistics' years, the ten largest with their own
    // dates, each year once; the whole year's the ten largest of every month of those years.
    std::string rank;
    for (int kind = 1; kind <= 8; ++kind)
        for (int m = 1; m <= 13; ++m) {
            struct Entry {
                long value;
                int year;
                const Max* max;
            };
            std::vector<Entry> entries;
            // The whole year ranks the same values as its months: every month of every year.
            for (int y = kFirstYear; y <= kLastRankYear; ++y)
                for (int k = m == 13 ? 1 : m; k <= (m == 13 ? 12 : m); ++k) {
                    const Max* x = &years[static_cast<std::size_t>(y - kFirstYear)][static_cast<std::size_t>(k)]
                                         [static_cast<std::size_t>(kind)];
                    if (x->seen && x->value > 0)
                        entries.push_back({x->value, y, x});
                }
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.value > b.value; });
            std::array<rf::RankPlace, 10> places{};
            for (std::size_t r = 0; r < places.size() && r < entries.size(); ++r) {
                const Max& x = *entries[r].max;
                places[r] = {x.value, code_of(x.gap), entries[r].year, x.month, x.day, x.hour * 100};
            }
            rank += rf::rank_record(s.number, kind, m, kFirstYear, kFirstMonth, places);
        }
    disc.write("vovezo/rainview_rank/" + area_folder(s.number) + "/rnhrank" + st + ".csv", rank);
}

void write_disc(const demodisc::Disc& disc) {
    for (const auto& s : kStations)
        write_station(disc, s);
}

void configure_suite(const demodisc::Suite& s) {
    // rainview keeps its data root as one plain line.
    s.write("rainview/rainview_zurude.txt", s.disc.string() + "\r\n");
}

const demodisc::Register reg{{"rainview", write_disc, configure_suite}};

} // namespace
