// The network's national rank file for vorudovu: 42 stations of the areas 宗谷, 東京 and 新潟 (the network
// demo stations among them), every item of each station's kind for the months and the whole year, ten ranks
// from 1976 on; a station renumbered in its last year, a varying wind direction, a few remarks other than 1
// and 8. The temperatures follow each station's monthly means in the disc's one climate, from the northern
// coast to the subtropical islands.
// And vorudovu's settings file in the installed suite.
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "apps/vorudovu/rank_file.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

namespace fx = vorudovu::fixtures;

struct Station {
    long no;
    int kind; // 1 rain, 3 three elements, 4 four elements, 5 snow depth
    int first_year = 1976, last_year = 2005;
};

// Numbered and named as the network's station table has them, as the network normals number them: a
// station keeps one number everywhere.
const Station kStations[] = {
    {11001, 3, 1976, 2005}, {11016, 4, 1976, 2005}, {11046, 5, 1976, 2005}, {11061, 1, 1976, 2005},
    {11076, 3, 1976, 2005}, {11091, 1, 1976, 2005}, {11106, 4, 1976, 2005}, {11121, 1, 1976, 2005},
    {44016, 3, 1976, 2005}, {44026, 1, 1976, 2005}, {44036, 5, 1976, 2005}, {44046, 4, 1976, 2005},
    {44056, 1, 1976, 2005}, {44061, 1, 1976, 2005}, {44066, 1, 1976, 2005}, {44068, 1, 2005, 2005},
    {44076, 3, 1976, 2005}, {44081, 4, 1976, 2005}, {44086, 3, 1976, 2005}, {44091, 1, 1976, 2005},
    {44101, 3, 1976, 2005}, {44106, 1, 1976, 2005}, {44111, 1, 1976, 2005}, {44116, 3, 1976, 2005},
    {44121, 3, 1976, 2005}, {44132, 4, 1976, 2005}, {44136, 1, 1976, 2005}, {44141, 4, 1976, 2005},
    {44166, 4, 1976, 2005}, {44171, 3, 1976, 2005}, {44176, 1, 1976, 2005}, {44181, 4, 1976, 2005},
    {44186, 4, 1976, 2005}, {44191, 4, 1976, 2005}, {54151, 5, 1976, 2005}, {54157, 1, 1976, 2005},
    {54232, 4, 1976, 2005}, {54241, 4, 1976, 2005}, {54251, 4, 1976, 2005}, {54261, 5, 1976, 2005},
    {54271, 5, 1976, 2005}, {54281, 3, 1976, 2005},
};

// The station's monthly mean temperatures of January and July in the disc's one climate, which its
// temperature ranks follow.
vorudovu::fixtures::RankClimate climate_of(const Station& s) {
    const auto& c = demodisc::network::climate_station(s.no);
    return {demodisc::climate::expected(c, 1).mean_t, demodisc::climate::expected(c, 7).mean_t};
}

bool smallest_first(int item) {
    return item == 7 || item == 10 || item == 12 || item == 14 || item == 19 || item == 22 || item == 24 ||
           item == 26;
}

// The station's ranks held to its seasons: snow only in a month cold enough for it, and the whole year's
// ranks of a monthly item the best of its months' ranks, with their dates.
void keep_seasons(std::vector<fx::RankRecordFields>& block, const vorudovu::fixtures::RankClimate& c) {
    auto mean = [&](int m) {
        return c.mean_jan + (c.mean_jul - c.mean_jan) * (0.5 - 0.5 * std::cos((m - 1) / 6.0 * 3.14159265));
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
        const auto climate = climate_of(s);
        const char* name = demodisc::network::place(s.no)->name;
        auto b = fx::station_block(s.no, name, s.kind, s.first_year, s.last_year, true, &climate);
        keep_seasons(b, climate);
        all.insert(all.end(), b.begin(), b.end());
    }
    disc.write("vovezo/rank/rrank.txt", fx::rank_file(all));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("vorudovu/vorudovu_zurude.txt");
}

const demodisc::Register reg{{"vorudovu", write_disc, configure_suite}};

} // namespace
