// The seasonal-phenomena normals: the rainy-season file (normal_baiu\nml_baiu_period.csv) with the onset and
// end normals of the twelve regions and their class boundaries, near the published normals; and the
// phenological normals (normal_phenology\nml_phenology.csv, rnk_phenology.txt): 98 surface stations and 120
// phenomena of our own list, with dates that follow the latitude.
#include "apps/baiu/fixtures/baiu_writer.h"
#include "apps/phenology/fixtures/phenology_writer.h"
#include "platform/text/strings.h"
#include "shared/map/station_map_layout.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>

namespace {

using baiu::fixtures::BaiuRecordFields;

struct Season {
    int region;
    int onset, end; // month x 100 + day
};
// Onset and end of the rainy season, near the normals of 1971-2000.
constexpr Season kSeasons[] = {{18, 612, 727}, {19, 610, 725}, {20, 608, 720}, {21, 610, 723},
                               {22, 608, 720}, {23, 607, 719}, {24, 607, 719}, {26, 607, 720},
                               {27, 607, 720}, {29, 605, 718}, {30, 605, 719}, {32, 531, 713},
                               {33, 511, 628}, {34, 508, 623}};

int shift(int mmdd, int days) {
    static constexpr int kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = mmdd / 100, d = mmdd % 100 + days;
    while (d > kDays[m]) {
        d -= kDays[m];
        ++m;
    }
    while (d < 1) {
        --m;
        d += kDays[m];
    }
    return m * 100 + d;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<BaiuRecordFields> recs;
    for (const auto& s : kSeasons) {
        for (int block = 0; block < 2; ++block) {
            int normal = block == 0 ? s.onset : s.end;
            int base = block == 0 ? 9300 : 9400;
            BaiuRecordFields n{.region = s.region, .element = base, .years = 29, .month = normal / 100,
                             .day = normal % 100};
            // Tohoku north has years in which the end could not be told: the normal is marked.
            if (s.region == 18 && block == 1)
                n.month = n.day = 88;
            recs.push_back(n);
            const int offsets[] = {-9, -4, 3, 8};
            for (int k = 0; k < 4; ++k) {
                int b = shift(normal, offsets[k]);
                BaiuRecordFields r{.region = s.region, .element = base + 22 + k, .years = 30, .first = 1961,
                                 .month = b / 100, .day = b % 100};
                // One boundary of Shikoku could not be set.
                if (s.region == 29 && block == 0 && k == 3)
                    r.flag = '0';
                recs.push_back(r);
            }
        }
    }
    disc.write("normal_baiu/nml_baiu_period.csv", baiu::fixtures::baiu_file(recs));
}

// Spring events come earlier in the south, autumn ones later: the day of the year at 35 degrees north and
// the days a degree of latitude moves it.
struct Event {
    const char* suffix;
    int day35;
    double per_degree;
};
constexpr const char* kPlants[] = {"うめ", "つばき", "たんぽぽ", "さくら", "やまつつじ", "のだふじ", "やまはぎ",
                                   "あじさい", "さるすべり", "すすき", "いちょう", "かえで", "やまぶき", "もも",
                                   "なし", "ふじ", "ききょう", "しば", "はぎ", "こぶし"};
constexpr Event kPlantEvents[] = {{"開花", 80, 3.5}, {"満開", 86, 3.4}, {"発芽", 70, 3.0}, {"紅葉", 320, -3.2},
                                  {"落葉", 335, -3.0}};
constexpr const char* kAnimals[] = {"うぐいす", "つばめ", "もんしろちょう", "きあげは", "とのさまがえる", "ほたる",
                                    "あぶらぜみ", "ひぐらし", "もず", "しおからとんぼ"};
constexpr Event kAnimalEvents[] = {{"初鳴", 75, 3.0}, {"初見", 95, 2.6}};

void write_phenology(const demodisc::Disc& disc) {
    using namespace phenology::fixtures;
    std::vector<StationFields> stations;
    std::vector<double> lats;
    for (const auto& l : shared::map::station_labels()) {
        if (stations.size() == 98)
            break;
        if (!l.on_map || platform::text::len(l.caption) > 4)
            continue;
        stations.push_back({l.caption, 47000L + l.index});
        lats.push_back(l.latitude);
    }
    std::vector<PhenomenonFields> phenomena;
    auto add = [&](const std::string& name, const Event& e, int n) {
        PhenomenonFields p{name, {}};
        for (std::size_t s = 0; s < stations.size(); ++s) {
            int doy = static_cast<int>(std::lround(e.day35 + e.per_degree * (lats[s] - 35.0))) + (n * 7 + static_cast<int>(s)) % 9;
            doy = std::clamp(doy, 1, 365);
            static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            int m = 0;
            while (doy > kDays[m]) {
                doy -= kDays[m];
                ++m;
            }
            long v = (m + 1) * 100L + doy;
            // Some stations do not observe a phenomenon; some observe it on a substitute species.
            if ((n + static_cast<int>(s)) % 13 == 0)
                v = 0;
            long w = ((n + static_cast<int>(s)) % 17 == 0 ? 6000 : 8000) + 30 - (n + static_cast<int>(s)) % 6;
            p.values.push_back({v, w});
        }
        phenomena.push_back(std::move(p));
    };
    int n = 0;
    for (const char* plant : kPlants)
        for (const auto& e : kPlantEvents)
            if (phenomena.size() < 100)
                add(std::string(plant) + e.suffix, e, n++);
    for (const char* animal : kAnimals)
        for (const auto& e : kAnimalEvents)
            if (phenomena.size() < 120)
                add(std::string(animal) + e.suffix, e, n++);
    disc.write("normal_phenology/nml_phenology.csv", phenology_table(stations, phenomena));
    std::vector<ClassLineFields> classes;
    for (std::size_t k = 0; k < phenomena.size(); ++k) {
        int spread = 4 + static_cast<int>(k % 5);
        auto sign = [](int v) {
            std::string t = (v < 0 ? "-" : "+") + std::to_string(std::abs(v));
            return std::string(3 - std::min<std::size_t>(3, t.size()), ' ') + t;
        };
        int count = 5 + static_cast<int>(k * 7 % 60);
        std::string c = count < 10 ? " " + std::to_string(count) : std::to_string(count);
        classes.push_back({phenomena[k].name, c,
                           {sign(-3 * spread), sign(-2 * spread), sign(-spread / 2), sign(spread / 2),
                            sign(2 * spread), sign(3 * spread)}});
    }
    disc.write("normal_phenology/rnk_phenology.txt", class_file(classes));
}

void write_seasonal(const demodisc::Disc& disc) {
    write_disc(disc);
    write_phenology(disc);
}

const demodisc::Register reg{{"seasonal", write_seasonal, {}}};

} // namespace
