// The network's national rank file for vorudovu: 42 stations of the areas 宗谷, 東京 and 新潟 (the network
// demo stations among them), every item of each station's kind for the months and the whole year, ten ranks
// from 1976 on; a station renumbered in its last year, a varying wind direction, a few remarks other than 1
// and 8. The temperatures follow each station's climate, from the northern coast to the subtropical islands.
// And vorudovu's settings file in the installed suite.
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "apps/vorudovu/rank_file.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

namespace fx = vorudovu::fixtures;

struct Station {
    long no;
    const char* name;
    int kind; // 1 rain, 3 three elements, 4 four elements, 5 snow depth
    int first_year = 1976, last_year = 2005;
    vorudovu::fixtures::RankClimate climate; // its monthly mean temperatures of January and July
};

// Numbered and named as the network normals of the disc number them: a station keeps one number everywhere.
const Station kStations[] = {
    {11001, "宗谷岬", 3, 1976, 2005, {-4.9, 16.6}}, {11016, "稚内", 4, 1976, 2005, {-4.7, 17.3}},
    {11046, "浜頓別", 5, 1976, 2005, {-6.5, 16.6}}, {11061, "沼川", 1, 1976, 2005, {-7.6, 16.9}},
    {11076, "豊富", 3, 1976, 2005, {-6.8, 17.2}},   {11091, "中頓別", 1, 1976, 2005, {-8.6, 17.4}},
    {11106, "枝幸", 4, 1976, 2005, {-5.6, 16.8}},   {11121, "歌登", 1, 1976, 2005, {-8.0, 17.5}},
    {44016, "小河内", 3, 1976, 2005, {0.9, 22.6}},  {44026, "桧原", 1, 1976, 2005, {1.8, 23.6}},
    {44036, "奥多摩", 5, 1976, 2005, {1.5, 23.5}},  {44046, "練馬", 4, 1976, 2005, {4.6, 26.4}},
    {44056, "世田谷", 1, 1976, 2005, {5.0, 26.3}},  {44061, "小平", 1, 1976, 2005, {3.9, 25.4}},
    {44066, "調布", 1, 1976, 2005, {4.5, 25.9}},    {44068, "調布", 1, 2005, 2005, {4.5, 25.9}},
    {44076, "新木場", 3, 1976, 2005, {5.7, 26.1}},  {44081, "羽田", 4, 1976, 2005, {5.9, 26.1}},
    {44086, "五日市", 3, 1976, 2005, {3.0, 24.8}},  {44091, "大手町", 1, 1976, 2005, {5.4, 26.4}},
    {44101, "町田", 3, 1976, 2005, {4.0, 25.3}},    {44106, "日野", 1, 1976, 2005, {3.8, 25.4}},
    {44111, "立川", 1, 1976, 2005, {3.6, 25.3}},    {44116, "青梅", 3, 1976, 2005, {3.5, 24.2}},
    {44121, "八王子", 3, 1976, 2005, {3.9, 25.1}},  {44132, "東京", 4, 1976, 2005, {5.2, 25.0}},
    {44136, "府中", 1, 1976, 2005, {4.4, 24.9}},    {44141, "江戸川", 4, 1976, 2005, {5.0, 25.9}},
    {44166, "大島", 4, 1976, 2005, {7.6, 25.2}},    {44171, "新島", 3, 1976, 2005, {8.5, 25.0}},
    {44176, "神津島", 1, 1976, 2005, {8.8, 25.1}},  {44181, "三宅島", 4, 1976, 2005, {9.4, 25.6}},
    {44186, "八丈島", 4, 1976, 2005, {10.1, 25.9}}, {44191, "父島", 4, 1976, 2005, {18.4, 28.1}},
    {54151, "津川", 5, 1976, 2005, {0.9, 24.4}},    {54157, "新津", 1, 1976, 2005, {2.0, 25.0}},
    {54232, "新潟", 4, 1976, 2005, {2.8, 24.6}},    {54241, "長岡", 4, 1976, 2005, {1.5, 25.0}},
    {54251, "高田", 4, 1976, 2005, {2.0, 25.2}},    {54261, "十日町", 5, 1976, 2005, {-0.5, 24.0}},
    {54271, "湯沢", 5, 1976, 2005, {-0.5, 23.5}},   {54281, "糸魚川", 3, 1976, 2005, {3.5, 25.0}},
};

bool smallest_first(int item) {
    return item == 7 || item == 10 || item == 12 || item == 14 || item == 19 || item == 22 || item == 24 ||
           item == 26;
}

// The station's ranks held to its seasons: snow only in a month cold enough for it, and the whole year's
// ranks of a monthly item the best of its months' ranks, with their dates.
void keep_seasons(std::vector<fx::RankRecordFields>& block, const Station& s) {
    auto mean = [&](int m) {
        return s.climate.mean_jan +
               (s.climate.mean_jul - s.climate.mean_jan) * (0.5 - 0.5 * std::cos((m - 1) / 6.0 * 3.14159265));
    };
    auto key = [](int item, const std::string& f) {
        const auto c = vorudovu::cut_rank_field(f);
        if (item == 1)
            return static_cast<long>(c.speed);
        return smallest_first(item) ? -c.value : c.value;
    };
    std::map<int, std::vector<std::string>> months; // item -> every month's fields
    for (auto& r : block) {
        const bool snow = r.item == 0 || r.item == 15 || r.item == 17;
        if (snow && r.month <= 12 && mean(r.month) > 9)
            for (auto& f : r.fields)
                f = fx::rank_field(0, 8, std::atoi(vorudovu::cut_rank_field(f).year.c_str()), r.month, 0);
        if (r.month <= 12) {
            auto& all = months[r.item];
            all.insert(all.end(), r.fields.begin(), r.fields.end());
            continue;
        }
        const auto it = months.find(r.item);
        if (it == months.end())
            continue; // an item of the whole year alone
        std::vector<std::string> all = it->second;
        std::stable_sort(all.begin(), all.end(), [&](const std::string& a, const std::string& b) {
            return key(r.item, a) > key(r.item, b);
        });
        for (std::size_t k = 0; k < r.fields.size(); ++k)
            r.fields[k] = all[k];
    }
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<fx::RankRecordFields> all;
    for (const Station& s : kStations) {
        auto b = fx::station_block(s.no, s.name, s.kind, s.first_year, s.last_year, true, &s.climate);
        keep_seasons(b, s);
        all.insert(all.end(), b.begin(), b.end());
    }
    disc.write("vovezo/rank/rrank.txt", fx::rank_file(all));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("vorudovu/vorudovu_zurude.txt");
}

const demodisc::Register reg{{"vorudovu", write_disc, configure_suite}};

} // namespace
