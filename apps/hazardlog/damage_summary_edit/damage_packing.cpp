#include "apps/hazardlog/damage_summary_edit/damage_packing.h"

#include "platform/text/number_format.h"
#include "platform/text/val.h"

namespace hazardlog {

const std::array<DamageItem, 28> kDamageItems{{
    {10, "死者・行方不明", "人"}, {11, "負   傷   者", "人"}, {12, "被   災   者", "人"},
    {20, "全壊・焼，流失", "棟"}, {21, "半壊・焼，一部損壊", "棟"}, {23, "床 上 浸 水", "棟"},
    {24, "床 下 浸 水", "棟"}, {30, "埋没・流失", "ｈａ"}, {31, "冠 水", "ｈａ"},
    {40, "道 路 損 壊", "か所"}, {41, "橋 の 流 失", "か所"}, {42, "鉄軌道被害", "か所"},
    {43, "山・がけ崩れ", "か所"}, {44, "堤 防 決 壊", "か所"}, {50, "通信施設被害", "回線"},
    {51, "木 材 流 失", "ｍ3"}, {52, "山 林 焼 失", "ｈａ"}, {53, "船 舶 被 害", "隻"},
    {60, "農 業 被 害", "ｈａ"}, {61, "農 業 被 害", "か所"}, {62, "農 業 被 害", "万円"},
    {63, "水産業被害", "隻"}, {64, "水産業被害", "か所"}, {65, "水産業被害", "万円"},
    {66, "林 業 被 害", "ｍ3"}, {67, "林 業 被 害", "ｈａ"}, {68, "林 業 被 害", "か所"},
    {69, "林 業 被 害", "万円"},
}};

int damage_box_of(int code) {
    for (std::size_t i = 0; i < kDamageItems.size(); ++i)
        if (kDamageItems[i].code == code)
            return static_cast<int>(i);
    return -1;
}

namespace {

// By place (thousands, hundreds, tens, ones) the list position of the bits 1, 2 and 4; 0 where the place has
// no category for the bit.
constexpr int kTraffic[4][3] = {{1, 2, 3}, {5, 6, 7}, {9, 0, 10}, {4, 8, 11}};
constexpr int kPower[4][3] = {{1, 2, 3}, {0, 0, 0}, {5, 0, 0}, {4, 6, 0}};

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

std::vector<int> category_positions(int item, std::int32_t value) {
    const auto& table = item == 70 ? kTraffic : kPower;
    const std::int64_t v = value;
    const std::int64_t t = floor_div(v, 1000) * 1000, h = floor_div(v, 100) * 100 - t,
                       e = floor_div(v, 10) * 10 - h - t, o = v - e - h - t;
    const std::int64_t digits[4] = {t / 1000, h / 100, e / 10, o};
    std::vector<int> out;
    for (int place = 0; place < 4; ++place) {
        std::int64_t d = digits[place];
        if (d < 0 || d > 7)
            continue;
        bool known = true;
        for (int bit = 0; bit < 3; ++bit)
            if ((d >> bit & 1) && table[place][bit] == 0)
                known = false;
        if (!known)
            continue;
        for (int bit = 0; bit < 3; ++bit)
            if ((d >> bit & 1) && out.size() < 6)
                out.push_back(table[place][bit]);
    }
    return out;
}

CategoryPack pack_categories(std::array<int, 6>& positions, const std::array<std::string, 21>& keys) {
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j)
            if (j != i && positions[j] == positions[i])
                positions[j] = 0;
    CategoryPack pack;
    std::int64_t sum = 0;
    for (int p : positions) {
        if (p < 0 || p > 20)
            continue;
        auto c = platform::text::clng(platform::text::val(keys[static_cast<std::size_t>(p)]));
        if (!c || *c == 0)
            continue;
        pack.any = true;
        sum += *c;
    }
    auto fits = platform::text::clng(static_cast<double>(sum));
    if (!fits)
        return {};
    pack.value = *fits;
    return pack;
}

} // namespace hazardlog
