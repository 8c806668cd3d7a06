// The daily files' precipitation days under the winter monsoon (surface/hourly_daily, November to February on
// the Sea of Japan side and in Hokkaido's west and north): the light days of a flurry among the heavier ones,
// where it snows nearly every day. A month of ten or more days of precipitation has some under 3 mm, and a
// station's winters an eighth of them or more.
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <map>
#include <string>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace shd = shared::shd;

void light_rain_days(CheckReport& r) {
    struct Count {
        int days = 0, light = 0;
    };
    std::map<int, Count> winters; // station -> its winter months' days
    std::map<int, fs::path> where;
    r.each_file("surface/hourly_daily", "shd(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const int station = std::stoi(m[2]);
        const climate::Station* st = climate::station(station);
        if (!st || !climate::monsoon_side(st->regime, st->latitude, st->longitude))
            return;
        auto f = shd::TextFile::from_bytes(read_bytes(path));
        if (!f.ok())
            return;
        const int shift = shd::is_long_line(f.line_length()) ? shd::kLongLineShift : 0;
        std::map<int, Count> months;
        for (std::size_t i = 0; i < f.record_count(); ++i) {
            const shd::DayLine l = f.line(i);
            if (l.month() > 2 && l.month() < 11)
                continue;
            // The daily series' copy, which every file holds.
            const shd::Stored p = shd::split(l.daily_item(shd::daily::precipitation, shift));
            if ((p.code != 8 && p.code != 5) || p.value < 5)
                continue;
            Count& c = months[l.month()];
            ++c.days, c.light += p.value < 30;
        }
        for (const auto& [month, c] : months) {
            if (c.days >= 10 && c.light == 0)
                r.breach(path, "month " + std::to_string(month) + ": " + std::to_string(c.days) +
                                   " days of precipitation, none under 3.0 mm");
            winters[station].days += c.days, winters[station].light += c.light;
            where.emplace(station, path);
        }
    });
    // The share over a station's winters: a month may go without its light days, its winters not.
    for (const auto& [station, c] : winters)
        if (c.days >= 40 && c.light * 8 < c.days)
            r.breach(where[station], "station " + std::to_string(station) + "'s winters: " + std::to_string(c.light) +
                                         " of " + std::to_string(c.days) + " days of precipitation under 3.0 mm");
}

CHECK_RULE("daily files: the light days among the winter monsoon's precipitation", light_rain_days);

} // namespace
} // namespace demodisc
