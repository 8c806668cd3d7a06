// The older surface data's phenomena (surface/hourly_daily, items 25 to 29: register columns 61 to 65, column
// 6k's digit d the phenomenon 6k0 + d): a field reads alike in the one-day table and the month's daily view,
// and as the day's weather (a fall only on a day of precipitation, a day of precipitation with its fall, snow
// cover only where snow lies).
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace shd = shared::shd;

// The phenomena of codes 610 to 658, as obsview's table names them.
constexpr std::array<const char*, 49> kPhenomena = {
    "現象なし", "雨",       "霧雨",   "雪",     "みぞれ", "あられ", "ひょう", "凍雨",   "細氷",   "霧雪",
    "着氷性の雨", "しゅう雨", "しゅう雪", "雷",   "雷電",   "電光",   "霧",     "もや",   "煙霧",   "ちり煙霧",
    "砂じんあらし", "低い地ふぶき", "高い地ふぶき", "霜", "霧氷", "雨氷", "露", "結氷", "降灰", "竜巻",
    "大風",     "暴風",     "暴風雨", "暴風雪", "ふぶき", "大雨",   "大雪",   "虹",     "日暈",   "月暈",
    "光環",     "蜃気楼",   "黄砂",   "スコール", "積雪", "雪の初終", "霜の初終", "結氷の初終", "その他の現象"};

std::string named(int code) {
    return std::to_string(code) + " " + (code >= 610 && code <= 658 ? kPhenomena[static_cast<std::size_t>(code - 610)] : "?");
}

// Whether a phenomenon is a fall of rain or snow (precipitation, its showers, a storm's or a heavy fall).
bool fall(int code) {
    return (code >= 611 && code <= 622) || (code >= 642 && code <= 646) || code == 653;
}

void phenomena_of_days(CheckReport& r) {
    r.each_file("surface/hourly_daily", "shd(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch&) {
        auto f = shd::TextFile::from_bytes(read_bytes(path));
        if (!f.ok())
            return;
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 5)
                r.breach(path, what);
        };
        for (std::size_t i = 0; i < f.record_count(); ++i) {
            const shd::DayLine l = f.line(i);
            bool written = false;
            for (int k = 0; k < 5; ++k)
                written = written || l.daily_item(shd::daily::phenomenon_61 + k) != 0;
            if (!written)
                continue;
            const std::string day = std::to_string(l.month()) + "/" + std::to_string(l.day()) + ": ";
            const shd::Stored rain = shd::split(l.daily_item(shd::daily::precipitation));
            const shd::Stored snow = shd::split(l.daily_item(shd::daily::deepest_snow));
            const bool wet = (rain.code == 8 || rain.code == 5) && rain.value > 0;
            std::optional<int> fallen; // the fall column 61 names
            for (int k = 0; k < 5; ++k) {
                const shd::Stored s = shd::split(l.daily_item(shd::daily::phenomenon_61 + k));
                const int column = 61 + k;
                // The month's daily view names a code 8 (items 25 and 26 a code 5 too); the one-day table shows a
                // code 8's 0 as none in every column.
                if (s.code == 8 && s.value == 0 && k > 0) {
                    tell(day + "column " + std::to_string(column) + "'s 0 reads as phenomenon " +
                         named(610 + 10 * k) + " in the month's daily view, where the one-day table shows 現象なし");
                    continue;
                }
                const bool shown = s.code == 8 || (s.code == 5 && k < 2);
                if (!shown || (k == 0 && s.value == 0))
                    continue;
                const int code = 610 + 10 * k + s.value;
                if (k == 0 && fall(code))
                    fallen = code;
                if (fall(code) && !wet)
                    tell(day + "phenomenon " + named(code) + " on a day without precipitation");
                if (code == 654 && !((snow.code == 8 || snow.code == 5) && snow.value > 0))
                    tell(day + "phenomenon " + named(code) + " on a day without snow on the ground");
            }
            if (wet && rain.value >= 10 && !fallen)
                tell(day + "a day of " + std::to_string(rain.value / 10) + "." + std::to_string(rain.value % 10) +
                     " mm whose phenomena name no fall");
        }
    });
}

CHECK_RULE("obsview: a day's phenomena alike in both views and of its weather", phenomena_of_days);

} // namespace
} // namespace demodisc
