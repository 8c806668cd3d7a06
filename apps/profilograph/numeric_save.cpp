#include "apps/profilograph/numeric_save.h"

#include "apps/profilograph/text_fields.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace profilograph {

namespace text = platform::text;

namespace {
std::string field(int v, const char* pattern, std::size_t width) {
    return right_aligned(text::format_number(v, pattern), width);
}
std::size_t shown(const ProfileDay& p) {
    return static_cast<std::size_t>(std::clamp<int>(p.ShownStation, 0, kMaxStations));
}
} // namespace

std::string numeric_save_text(const ProfileDay& p, const StationIndex& x) {
    const std::size_t s = shown(p);
    std::string out = "地点名,地点番号,緯度(0.01度),経度(0.01度),アンテナの標高(m)\r\n";
    out += x.StnName[s] + "," + text::format_number(x.StnPrefix[s], "00") + text::format_number(x.StnNo[s], "000") +
           "," + field(x.StnLat[s], "###0", 4) + "," + field(x.StnLon[s], "####0", 5) + "," +
           field(x.StnAlt[s], "###0", 4) + "\r\n";
    out += "年,月,日\r\n";
    out += text::format_number(p.SlotYear[23], "0000") + "," + text::format_number(p.SlotMonth[23], "00") + "," +
           text::format_number(p.SlotDay[23], "00") + "\r\n";
    out += "時(JST),分,アンテナからの高さ(m),高度(m),風向(度),風速(m/sec),鉛直速度(0.1m/sec),S/N比(dB)\r\n";
    for (int i = 0; i < kSlotCount; ++i)
        for (int m = 1; m <= kStepCount; ++m)
            for (int n = 1; n <= std::min<int>(p.LevelCount[i][m], kLevelMax); ++n) {
                const bool valid = p.LevelFlag[i][m][n] == 0;
                auto value = [&](const LevelArray<std::int16_t>& a) { return valid ? int{a[i][m][n]} : 9999; };
                out += text::format_number(m == 6 ? i + 1 : i, "00") + "," + text::format_number(m == 6 ? 0 : 10 * m, "00");
                out += "," + field(p.LevelHeight[i][m][n], "###0", 4);
                out += "," + field(int{x.StnAlt[s]} + p.LevelHeight[i][m][n], "###0", 4);
                out += "," + field(value(p.WindDir), "###0", 4) + "," + field(value(p.WindSpeed), "###0", 4);
                out += "," + field(value(p.VertSpeed), "###0", 4) + "," + field(value(p.SnRatio), "##0", 4);
                out += "\r\n";
            }
    return out;
}

std::string numeric_save_name(const ProfileDay& p, const StationIndex& x) {
    return "wpr" + text::format_number(p.SlotYear[23], "0000") + text::format_number(p.SlotMonth[23], "00") +
           text::format_number(p.SlotDay[23], "00") + "_" + text::format_number(x.StnNo[shown(p)], "000") + ".csv";
}

} // namespace profilograph
