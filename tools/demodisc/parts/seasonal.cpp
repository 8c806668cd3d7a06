// The seasonal-phenomena normals: the rainy-season file (normal_baiu\nml_baiu_period.csv) with the onset and
// end normals of the twelve regions, near the published normals, and their class boundaries from the years'
// wet days at a station of each region; and the phenological normals (normal_phenology\nml_phenology.csv,
// rnk_phenology.txt): 98 surface stations over the whole country and 120 phenomena of our own list, with
// dates from each species' response to the station's temperature curve and the class division from its
// response to each of the station's own years.
#include "apps/baiu/fixtures/baiu_writer.h"
#include "apps/phenology/fixtures/phenology_writer.h"
#include "apps/phenology/phenology_file.h"
#include "tools/demodisc/classes.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace climate = demodisc::climate;
using baiu::fixtures::BaiuRecordFields;

struct Season {
    int region;
    int onset, end; // month x 100 + day
    int station;    // the surface station whose days tell the region's years
};
// Onset and end of the rainy season, near the normals of 1971-2000.
constexpr Season kSeasons[] = {
    {18, 612, 727, 575}, {19, 610, 725, 590}, {20, 608, 720, 662}, {21, 610, 723, 605}, {22, 608, 720, 636},
    {23, 607, 719, 772}, {24, 607, 719, 772}, {26, 607, 720, 765}, {27, 607, 720, 765}, {29, 605, 718, 893},
    {30, 605, 719, 807}, {32, 531, 713, 827}, {33, 511, 628, 909}, {34, 508, 623, 936}};

constexpr int kFirstYear = 1971, kLastYear = 2000;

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

int day_of_year(int mmdd);

// When a year's rainy season began and ended at the region's station, days from its normal: the day within
// four weeks of the normal from which the next two weeks hold the most wet days more than the two before (the
// onset), or the fewest (the end); a year whose wet days did not turn there could not be told.
struct Turns {
    std::vector<double> onsets, ends;
};
Turns turns_of(const Season& s) {
    const climate::Station& st = *climate::station(47000 + s.station);
    Turns out;
    std::vector<double> onset, end;
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        const climate::Year year = climate::year_made(st, y);
        auto wet = [&](int from, int to) {
            int n = 0;
            for (int d = std::max(0, from); d < to && d < static_cast<int>(year.days.size()); ++d)
                n += year.days[static_cast<std::size_t>(d)].wet();
            return n;
        };
        for (int block = 0; block < 2; ++block) {
            const int normal = day_of_year(block == 0 ? s.onset : s.end);
            int best = 0, at = 0;
            for (int c = normal - 28; c <= normal + 28; ++c) {
                const int turn = (wet(c, c + 14) - wet(c - 14, c)) * (block == 0 ? 1 : -1);
                if (turn > best || (turn == best && turn > 0 && std::abs(c - normal) < std::abs(at - normal)))
                    best = turn, at = c;
            }
            if (best > 0)
                (block == 0 ? out.onsets : out.ends).push_back(at - normal);
        }
    }
    // The departures about their own mean: the normal is the mean of the told years.
    for (auto* v : {&out.onsets, &out.ends}) {
        const double m = demodisc::classes::mean(*v);
        for (double& d : *v)
            d -= m;
    }
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<Turns> turns(std::size(kSeasons));
    demodisc::network::side_by_side(turns.size(), [&](std::size_t i) { turns[i] = turns_of(kSeasons[i]); });
    std::vector<BaiuRecordFields> recs;
    for (std::size_t i = 0; i < std::size(kSeasons); ++i) {
        const Season& s = kSeasons[i];
        for (int block = 0; block < 2; ++block) {
            const int normal = block == 0 ? s.onset : s.end;
            const std::vector<double>& years = block == 0 ? turns[i].onsets : turns[i].ends;
            const int base = block == 0 ? 9300 : 9400;
            const int told = static_cast<int>(years.size());
            recs.push_back({.region = s.region,
                            .element = base,
                            .years = told,
                            .month = normal / 100,
                            .day = normal % 100});
            // The boundaries of the years' spread about the normal; the middle class holds the normal.
            std::array<double, 4> b = demodisc::classes::boundaries(years);
            b[1] = std::min(b[1], 0.0), b[2] = std::max(b[2], 0.0);
            for (int k = 0; k < 4; ++k) {
                const int date = shift(normal, static_cast<int>(std::lround(b[static_cast<std::size_t>(k)])));
                recs.push_back({.region = s.region,
                                .element = base + 22 + k,
                                .years = told,
                                .month = date / 100,
                                .day = date % 100});
            }
        }
    }
    disc.write("normal_baiu/nml_baiu_period.csv", baiu::fixtures::baiu_file(recs));
}

// The phenological normals from a temperature model of each plant and animal: a spring or summer phenomenon
// comes when the warmth summed above the species' base temperature from the coldest day of the station's
// normal curve reaches what the species needs, an autumn one a number of days after the curve falls through
// the species' threshold. What each needs is set by its date at 東京; a species whose date would lie far from
// its season there has no normal at the station (it does not live or does not come to that state there), and
// nothing is observed where the warmest of the year stays cool (a summit).
enum class Kind { warmth, cooling };
struct Phenomenon {
    const char* name;
    Kind kind;
    double base; // degrees: the base of the summed warmth, or the autumn threshold
    int tokyo;   // month x 100 + day at 東京
    int species; // one number per species: its phenomena share a place's deviation
    // The year's mean warmth (degrees, on the station's curve) the species lives within: the citrus trees of
    // the warm coasts and the south-western cicada above theirs, the apple's orchards of the cool north and
    // the highlands below theirs; the rest wherever their season comes.
    double warm_year = -99, cool_year = 99;
};
// Each species with only the phenomena it has: flowers open (and trees come to full bloom), leaves come out,
// turn and fall; birds, cicadas, crickets and frogs are first heard, butterflies, dragonflies and fireflies
// first seen.
constexpr Phenomenon kPhenomena[] = {
    {"うめ開花", Kind::warmth, 0, 210, 1},
    {"うめ満開", Kind::warmth, 0, 225, 1},
    {"つばき開花", Kind::warmth, 0, 215, 2},
    {"ねこやなぎ開花", Kind::warmth, 0, 218, 3},
    {"ふき開花", Kind::warmth, 0, 222, 4},
    {"なのはな開花", Kind::warmth, 2, 301, 5},
    {"じんちょうげ開花", Kind::warmth, 2, 305, 6},
    {"ぼけ開花", Kind::warmth, 2, 310, 7},
    {"たんぽぽ開花", Kind::warmth, 3, 315, 8},
    {"れんぎょう開花", Kind::warmth, 3, 315, 9},
    {"ゆきやなぎ開花", Kind::warmth, 3, 318, 10},
    {"もくれん開花", Kind::warmth, 3, 320, 11},
    {"こぶし開花", Kind::warmth, 4, 320, 12},
    {"かたくり開花", Kind::warmth, 3, 322, 13},
    {"すみれ開花", Kind::warmth, 3, 324, 14},
    {"あんず開花", Kind::warmth, 3, 320, 15},
    {"あんず満開", Kind::warmth, 3, 327, 15},
    {"しだれやなぎ発芽", Kind::warmth, 3, 315, 16},
    {"しば発芽", Kind::warmth, 5, 325, 17},
    {"さくら開花", Kind::warmth, 5, 328, 18},
    {"さくら満開", Kind::warmth, 5, 405, 18},
    {"やまざくら開花", Kind::warmth, 5, 330, 19},
    {"やまざくら満開", Kind::warmth, 5, 406, 19},
    {"もも開花", Kind::warmth, 4, 328, 20},
    {"もも満開", Kind::warmth, 4, 405, 20},
    {"すもも開花", Kind::warmth, 4, 328, 21},
    {"すもも満開", Kind::warmth, 4, 404, 21},
    {"かえで発芽", Kind::warmth, 6, 401, 22},
    {"やまぶき開花", Kind::warmth, 5, 405, 23},
    {"いちょう発芽", Kind::warmth, 6, 405, 24},
    {"なし開花", Kind::warmth, 5, 410, 25},
    {"なし満開", Kind::warmth, 5, 415, 25},
    {"けやき発芽", Kind::warmth, 6, 408, 26},
    {"からまつ発芽", Kind::warmth, 5, 410, 27},
    {"ぶどう発芽", Kind::warmth, 7, 410, 28},
    {"くわ発芽", Kind::warmth, 7, 412, 29},
    {"はなみずき開花", Kind::warmth, 6, 415, 30},
    {"ぼたん開花", Kind::warmth, 7, 420, 31},
    {"りんご開花", Kind::warmth, 5, 420, 32, -99, 14.5},
    {"りんご満開", Kind::warmth, 5, 425, 32, -99, 14.5},
    {"やまつつじ開花", Kind::warmth, 7, 425, 33},
    {"らいらっく開花", Kind::warmth, 8, 425, 34},
    {"のだふじ開花", Kind::warmth, 8, 428, 35},
    {"あやめ開花", Kind::warmth, 10, 505, 36},
    {"ばら開花", Kind::warmth, 9, 510, 37},
    {"しゃくやく開花", Kind::warmth, 9, 510, 38},
    {"かきつばた開花", Kind::warmth, 10, 510, 39},
    {"とち開花", Kind::warmth, 10, 510, 40},
    {"みかん開花", Kind::warmth, 12, 515, 41, 15},
    {"にせあかしあ開花", Kind::warmth, 11, 515, 42},
    {"ほおのき開花", Kind::warmth, 11, 515, 69},
    {"うつぎ開花", Kind::warmth, 10, 520, 43},
    {"さつき開花", Kind::warmth, 10, 520, 44},
    {"えごのき開花", Kind::warmth, 11, 520, 45},
    {"かき開花", Kind::warmth, 11, 525, 46},
    {"くり開花", Kind::warmth, 12, 605, 47},
    {"はなしょうぶ開花", Kind::warmth, 12, 605, 48},
    {"あじさい開花", Kind::warmth, 12, 610, 49},
    {"くちなし開花", Kind::warmth, 13, 620, 50},
    {"ねむのき開花", Kind::warmth, 15, 625, 51},
    {"きょうちくとう開花", Kind::warmth, 16, 630, 52},
    {"むくげ開花", Kind::warmth, 16, 701, 53},
    {"ききょう開花", Kind::warmth, 15, 701, 54},
    {"やまゆり開花", Kind::warmth, 15, 710, 55},
    {"のうぜんかずら開花", Kind::warmth, 16, 710, 56},
    {"ひまわり開花", Kind::warmth, 14, 710, 57},
    {"はす開花", Kind::warmth, 17, 715, 58},
    {"あさがお開花", Kind::warmth, 17, 715, 59},
    {"さるすべり開花", Kind::warmth, 18, 720, 60},
    {"おみなえし開花", Kind::warmth, 17, 725, 61},
    {"やまはぎ開花", Kind::warmth, 17, 725, 62},
    {"すすき開花", Kind::warmth, 18, 905, 63},
    {"ひがんばな開花", Kind::cooling, 22, 918, 64},
    {"こすもす開花", Kind::cooling, 22, 920, 65},
    {"きんもくせい開花", Kind::cooling, 21, 1001, 66},
    {"きく開花", Kind::cooling, 17, 1025, 67},
    {"さざんか開花", Kind::cooling, 15, 1105, 68},
    {"さくら落葉", Kind::cooling, 14, 1120, 18},
    {"からまつ黄葉", Kind::cooling, 12, 1110, 27},
    {"からまつ落葉", Kind::cooling, 12, 1120, 27},
    {"けやき紅葉", Kind::cooling, 12, 1115, 26},
    {"けやき落葉", Kind::cooling, 12, 1130, 26},
    {"いちょう黄葉", Kind::cooling, 12, 1120, 24},
    {"いちょう落葉", Kind::cooling, 12, 1202, 24},
    {"かえで紅葉", Kind::cooling, 11, 1128, 22},
    {"かえで落葉", Kind::cooling, 11, 1210, 22},
    {"ぶどう落葉", Kind::cooling, 12, 1125, 28},
    {"ひばり初鳴", Kind::warmth, 2, 225, 101},
    {"うぐいす初鳴", Kind::warmth, 2, 305, 102},
    {"ひきがえる初見", Kind::warmth, 6, 310, 103},
    {"きじ初鳴", Kind::warmth, 5, 320, 130},
    {"もんしろちょう初見", Kind::warmth, 5, 315, 104},
    {"もんきちょう初見", Kind::warmth, 5, 320, 105},
    {"つばめ初見", Kind::warmth, 6, 328, 106},
    {"とのさまがえる初見", Kind::warmth, 8, 415, 107},
    {"きあげは初見", Kind::warmth, 8, 420, 108},
    {"とのさまがえる初鳴", Kind::warmth, 10, 430, 107},
    {"からすあげは初見", Kind::warmth, 10, 501, 109},
    {"あまがえる初見", Kind::warmth, 11, 501, 110},
    {"はるぜみ初鳴", Kind::warmth, 11, 505, 111},
    {"おおよしきり初鳴", Kind::warmth, 11, 505, 112},
    {"あまがえる初鳴", Kind::warmth, 12, 510, 110},
    {"かっこう初鳴", Kind::warmth, 12, 515, 113},
    {"ほととぎす初鳴", Kind::warmth, 13, 525, 114},
    {"しおからとんぼ初見", Kind::warmth, 13, 525, 115},
    {"ぎんやんま初見", Kind::warmth, 14, 530, 116},
    {"ほたる初見", Kind::warmth, 15, 610, 117},
    {"うすばきとんぼ初見", Kind::warmth, 16, 620, 118},
    {"にいにいぜみ初鳴", Kind::warmth, 17, 705, 119},
    {"ひぐらし初鳴", Kind::warmth, 17, 710, 120},
    {"くまぜみ初鳴", Kind::warmth, 20, 715, 121, 15.5},
    {"あぶらぜみ初鳴", Kind::warmth, 18, 720, 122},
    {"みんみんぜみ初鳴", Kind::warmth, 19, 725, 123},
    {"きりぎりす初鳴", Kind::warmth, 20, 725, 124},
    {"つくつくぼうし初鳴", Kind::warmth, 20, 805, 125},
    {"すずむし初鳴", Kind::warmth, 21, 815, 126},
    {"えんまこおろぎ初鳴", Kind::warmth, 21, 820, 127},
    {"まつむし初鳴", Kind::warmth, 22, 825, 128},
    {"もず初鳴", Kind::cooling, 21, 925, 129},
    {"つばめ終見", Kind::cooling, 19, 1010, 106},
};
static_assert(std::size(kPhenomena) == 120);

// The phenological network: the observatories of the prefectures and of the islands and a few offices more,
// from 稚内 to the southern islands (the summits and the offices that keep no garden left out), in the order
// of their numbers.
constexpr int kNetwork[] = {
    401, 407, 409, 411, 412, 417, 418, 420, 423, 426, 428, 430,                     // Hokkaido
    570, 575, 576, 581, 582, 584, 585, 587, 588, 590, 595, 598,                     // Tohoku
    600, 604, 605, 607, 610, 612, 615, 616, 617, 618, 622, 624, 626, 629, 631, 632, // Kanto, Chubu
    636, 637, 638, 648, 651, 654, 656, 662, 663, 670, 675, 678, 682,                //
    740, 741, 746, 747, 750, 755, 756, 759, 761, 762, 765, 768, 769, 770, 772, 777, // Kinki, Chugoku
    778, 780, 784,                                                                  //
    800, 807, 812, 813, 815, 817, 819, 822, 824, 827, 830, 831, 837, 843,           // Kyushu
    887, 891, 892, 893, 895, 898,                                                   // Shikoku
    909, 918, 927, 936, 940, 945};                                                  // the southern islands
static_assert(std::size(kNetwork) == phenology::kStations);

constexpr int kMonthStart[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int day_of_year(int mmdd) {
    return kMonthStart[mmdd / 100] + mmdd % 100 - 1;
}
int month_day(int doy) {
    int m = 12;
    while (kMonthStart[m] > doy)
        --m;
    return m * 100 + doy - kMonthStart[m] + 1;
}

// The station's normal temperature curve through the year, the climate's own: the curve its days are drawn
// about, through its months' normals (a northern spring warms faster than a cosine's).
struct Curve {
    std::array<double, 365> t{};
    double low = 99, high = -99;
    explicit Curve(const climate::Station& s) {
        for (int d = 0; d < 365; ++d) {
            const double v = climate::temperature_normal(s, d);
            t[static_cast<std::size_t>(d)] = v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    double at(double doy) const { return t[static_cast<std::size_t>((std::lround(doy) % 365 + 365) % 365)]; }
    double warmest() const { return high; }
    double coldest() const { return low; }
    double mean() const {
        double sum = 0;
        for (double v : t)
            sum += v;
        return sum / 365;
    }
    // The winter's chill a tree's buds take in: the degree-days under 7 degrees over the year.
    double chill() const {
        double sum = 0;
        for (double v : t)
            sum += std::max(0.0, 7 - v);
        return sum;
    }
};

// How much of 東京's warmth a spring bud needs after a winter of that chill: a long cold winter leaves the
// buds ready to open on less (the north's cherries open at a mean of some 8 degrees, 東京's at 11), and a
// winter milder than 東京's leaves them a little short of their rest, so that they wait for more: 鹿児島's
// cherries open 3/15 (on the warmth alone 3/12), 高知's 3/21, 福岡's 3/24.
double bud_need(double chill) {
    const double short_of_rest = std::max(0.0, 1 - chill / 60);
    return 0.25 + 0.75 * std::exp(-chill / 150) + 0.1 * short_of_rest * short_of_rest;
}

// The warmth at which a species' buds wake from the winter and begin to sum the warmth above their base: the
// plum's flowers, open in a mild winter's first weeks, wait where the winter freezes until the spring is some
// 8 degrees warm, so that in Hokkaido and the northern interior they open with the cherries (札幌 early May,
// the two within days). No other species waits.
// Where the spring comes slowly off a cold sea (the Okhotsk coast's, 網走's), the cherries open before the
// curve has stood long at 8 degrees: there the plum wakes with the warmth of a week before them, so that
// the two open within days as well. (`cherry_warmth`: the curve's warmth a week before the cherries' day at
// the place.)
constexpr int kPlum = 1, kCherry = 18;
// How far the winter freezes the plum's buds: 0 where the curve stays above 1 degree, 1 below -3.
double frozen(const Curve& c) {
    return std::clamp((1 - c.coldest()) / 4, 0.0, 1.0);
}
double wakes(const Phenomenon& p, const Curve& c, double cherry_warmth) {
    return p.species == kPlum ? std::min(8.0, cherry_warmth) * frozen(c) : -99.0;
}

// The late winter's first flowers (their warmth counted from 0 degrees: the plum, the camellia, the pussy
// willow, the butterbur) grow through midwinter wherever it thaws: their warmth counts from the year's turn
// (so that 鹿児島's and 那覇's plums open in January), every other phenomenon's from the curve's coldest day.
bool grows_in_midwinter(const Phenomenon& p) {
    return p.kind == Kind::warmth && p.species < 100 && p.base <= 0;
}
double counts_from(const Phenomenon& p) {
    return grows_in_midwinter(p) ? 0 : climate::kColdestDay;
}

// A tree of the cherries' spring: its buds rest through the winter's chill and then count their warmth from 4
// to 6 degrees.
bool spring_bud(const Phenomenon& p) {
    return p.kind == Kind::warmth && p.species < 100 && p.base >= 4 && p.base <= 6;
}
// Where the winter stays above some 10 degrees (the southern islands) those buds find no rest, and the trees
// are not kept; the cherries kept there are the Taiwan cherry's, a substitute species, which opens in the
// winter's coldest weeks: two weeks before the curve's coldest day, its flowers full twice as long after as
// the cherries' elsewhere.
bool restless(const Curve& c) {
    return c.coldest() >= 10;
}
bool taiwan_cherry(const Phenomenon& p, const Curve& c) {
    return p.species == kCherry && spring_bud(p) && restless(c);
}

// Where a species grows beyond the season its warmth gives it. The plants of the temperate zone (the dogtooth
// violet of the deciduous woods, the apricot, the tree and the herbaceous peony, the lilac, the red spider
// lily) are not kept on the southern islands, whose winter never rests them; the camellia and the sasanqua,
// evergreens of the warm coasts, reach no further north than the Tsugaru Strait (the camellia's wild limit
// on the 夏泊 peninsula), and are not kept in Hokkaido nor where the winter's coldest days fall below -2
// degrees (the highlands, 軽井沢's, and the northern interior).
constexpr int kTemperate[] = {13, 15, 31, 34, 38, 64};
constexpr int kWarmCoast[] = {2, 68};
constexpr double kHokkaido = 41.5; // degrees north: 函館 41.8, むつ 41.3
bool within_range(const Phenomenon& p, const Curve& c, const climate::Station& st) {
    if (std::find(std::begin(kTemperate), std::end(kTemperate), p.species) != std::end(kTemperate) && restless(c))
        return false;
    return std::find(std::begin(kWarmCoast), std::end(kWarmCoast), p.species) == std::end(kWarmCoast) ||
           (st.latitude < kHokkaido && c.coldest() >= -2);
}

// The plum flowers before the cherry and the peach everywhere: where a late spring brings them all within
// days (稚内, 網走), the plum's buds, awake since the first thaw, still open first, and are full first.
constexpr int kPlumLead = 2; // days

// The red spider lily flowers at the autumn equinox nearly everywhere it grows (its name the equinox's): its
// stalks rise with the soil's cooling, which runs far flatter across the country than the air's, so that its
// day lies a third as far from 東京's as the air's cooling alone would put it.
constexpr int kSpiderLily = 64;
constexpr double kSpiderLilySpread = 0.35;

// The day of the year (from where its warmth begins to count, or from the coldest day, so past 365 in the
// next year) the phenomenon comes at a place with that curve, or -1 when it never does.
double model_day(const Phenomenon& p, const Curve& c, double need, double cherry_warmth = 99) {
    const double start = climate::kColdestDay;
    if (p.kind == Kind::warmth) {
        const double from = counts_from(p);
        double sum = 0;
        bool awake = false;
        for (int k = 0; k < 365; ++k) {
            const double t = c.at(from + k);
            if (!(awake = awake || t >= wakes(p, c, cherry_warmth)))
                continue;
            sum += std::max(0.0, t - p.base);
            if (sum >= need)
                return from + k;
        }
        return -1;
    }
    // Cooling: from the warmest day on, the first day below the threshold, where the summer rises above it
    // and the winter falls well below it (where it stays mild, 八丈島, the leaves do not turn as they do
    // elsewhere).
    if (c.warmest() < p.base + 3 || c.coldest() > p.base - 2)
        return -1;
    const double warm = start + 365.25 / 2;
    for (int k = 0; k < 183; ++k)
        if (c.at(warm + k) <= p.base)
            return warm + k;
    return -1;
}

// The day (counted as model_day counts) the phenomenon came in one year of a station's own days (their mean
// temperatures from January 1), or -1: the warmth of the year's days summed from where it begins to count
// (from the week the buds wake at `wake`), or the first day after the warmest on which the week's mean fell
// to the threshold.
double year_day(const Phenomenon& p, const std::vector<double>& t, double need, double wake) {
    const int start = static_cast<int>(climate::kColdestDay), n = static_cast<int>(t.size());
    if (p.kind == Kind::warmth) {
        double sum = 0;
        bool awake = false;
        for (int d = static_cast<int>(counts_from(p)); d < n; ++d) {
            // (Awake once a week's mean has reached the warmth, not on one mild day.)
            double week = 0;
            for (int k = std::max(0, d - 6); k <= d; ++k)
                week += t[static_cast<std::size_t>(k)] / 7;
            if (!(awake = awake || week >= wake))
                continue;
            if ((sum += std::max(0.0, t[static_cast<std::size_t>(d)] - p.base)) >= need)
                return d;
        }
        return -1;
    }
    for (int d = start + 183; d + 3 < n; ++d) {
        double week = 0;
        for (int k = -3; k <= 3; ++k)
            week += t[static_cast<std::size_t>(d + k)] / 7;
        if (week <= p.base)
            return d;
    }
    return -1;
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

void write_phenology(const demodisc::Disc& disc) {
    using namespace phenology::fixtures;
    std::vector<StationFields> stations;
    std::vector<Curve> curves;
    for (const int index : kNetwork) {
        const climate::Station& st = *climate::station(index);
        stations.push_back({st.name, st.number});
        curves.emplace_back(st);
    }
    // Each station's days of the normals' years, their mean temperatures, a few stations side by side.
    std::vector<std::vector<std::vector<double>>> days(stations.size());
    demodisc::network::side_by_side(stations.size(), [&](std::size_t s) {
        const climate::Station& st = *climate::station(static_cast<int>(stations[s].number));
        for (int y = kFirstYear; y <= kLastYear; ++y) {
            std::vector<double>& t = days[s].emplace_back();
            for (const climate::Day& d : climate::year_made(st, y).days)
                t.push_back(d.mean_temperature);
        }
    });
    const Curve tokyo(*climate::station(47662));
    std::vector<PhenomenonFields> phenomena;
    std::vector<ClassLineFields> classes;
    // Whether a species lives at a station, by its first phenomenon: all of its phenomena or none.
    std::vector<std::vector<int>> lives(130 + 1, std::vector<int>(stations.size(), -1));
    // What a phenomenon of warmth needs, from its day at 東京: the warmth summed to that day from where it
    // begins to count; and at a station (a spring bud's shortened by the winter's chill, bud_need()).
    auto need_of = [&](const Phenomenon& p, double from) {
        double need = 0;
        const int target = day_of_year(p.tokyo) + (p.tokyo < 200 ? 365 : 0);
        for (int d = static_cast<int>(from); d <= target; ++d)
            need += std::max(0.0, tokyo.at(d) - p.base);
        return need;
    };
    auto need_at = [&](const Phenomenon& p, std::size_t s) {
        const double need = need_of(p, counts_from(p));
        // Where the winter freezes they grow only in its thaws: they open on the warmth 東京's take from the
        // coldest day on.
        if (grows_in_midwinter(p)) {
            const double f = frozen(curves[s]);
            return (1 - f) * need + f * need_of(p, climate::kColdestDay);
        }
        // A spring bud's warmth shortened by the winter's chill; the first flowers of the late winter,
        // counted from a lower base, open with the first mild days wherever they come.
        return spring_bud(p) ? need * bud_need(curves[s].chill()) / bud_need(tokyo.chill()) : need;
    };
    // The curve's warmth a week before the cherries' day at each station, which the plum's waking follows.
    const Phenomenon& cherry =
        *std::find_if(std::begin(kPhenomena), std::end(kPhenomena),
                      [](const Phenomenon& p) { return std::string(p.name) == "さくら開花"; });
    std::vector<double> cherry_warmth(stations.size(), 99);
    for (std::size_t s = 0; s < stations.size(); ++s)
        if (const double d = model_day(cherry, curves[s], need_at(cherry, s)); d >= 0)
            cherry_warmth[s] = curves[s].at(d - 7);
    // A phenomenon's normal at a station on the model, and that day placed (days from where its warmth counts).
    auto normal_at = [&](const Phenomenon& p, std::size_t s) {
        const int target = day_of_year(p.tokyo) + (p.tokyo < 200 ? 365 : 0);
        return taiwan_cherry(p, curves[s]) ? climate::kColdestDay - 14 + 2 * (target - day_of_year(cherry.tokyo))
               : curves[s].warmest() < 17 ? -1
                                          : model_day(p, curves[s], p.kind == Kind::warmth ? need_at(p, s) : 0,
                                                      cherry_warmth[s]);
    };
    auto placed = [&](const Phenomenon& p, std::size_t s, double normal, double lag) {
        // A place's own shelter and soil move all of a species' phenomena alike, a day or two.
        const std::uint32_t h = mix(static_cast<std::uint32_t>(stations[s].number), static_cast<std::uint32_t>(p.species));
        return normal >= 0 ? normal + static_cast<double>(h % 5) - 2 + lag : normal;
    };
    // The cherry's and the peach's days at each station, which the plum's keep ahead of.
    auto days_of = [&](const char* name) {
        const Phenomenon& q = *std::find_if(std::begin(kPhenomena), std::end(kPhenomena),
                                            [&](const Phenomenon& x) { return std::string(x.name) == name; });
        std::vector<double> out(stations.size());
        for (std::size_t s = 0; s < stations.size(); ++s)
            out[s] = placed(q, s, normal_at(q, s), 0);
        return out;
    };
    const std::vector<double> cherry_open = days_of("さくら開花"), cherry_full = days_of("さくら満開"),
                              peach_open = days_of("もも開花"), peach_full = days_of("もも満開");
    for (const Phenomenon& p : kPhenomena) {
        // What the species needs, from its day at 東京: the warmth summed to that day, or the days after the
        // threshold.
        double lag = 0;
        const int target = day_of_year(p.tokyo) + (p.tokyo < 200 ? 365 : 0);
        if (p.kind == Kind::cooling)
            lag = target - model_day(p, tokyo, 0);
        PhenomenonFields f{p.name, {}};
        std::array<double, 6> division{};
        int counted = 0;
        for (std::size_t s = 0; s < stations.size(); ++s) {
            const auto number = static_cast<std::uint32_t>(stations[s].number);
            const double need_here = p.kind == Kind::warmth ? need_at(p, s) : 0;
            const bool taiwan = taiwan_cherry(p, curves[s]);
            double normal = normal_at(p, s);
            if (p.species == kSpiderLily && normal >= 0)
                normal = target - lag + kSpiderLilySpread * (normal + lag - target);
            double day = placed(p, s, normal, lag);
            // The plum ahead of the cherry's and the peach's same phenomenon at the place.
            if (p.species == kPlum && day >= 0) {
                const bool full = std::string(p.name).ends_with("満開");
                for (const double other : {(full ? cherry_full : cherry_open)[s], (full ? peach_full : peach_open)[s]})
                    if (other >= 0 && day > other - kPlumLead) {
                        normal -= day - (other - kPlumLead);
                        day = other - kPlumLead;
                    }
            }
            // Nor does an autumn's phenomenon come after midwinter.
            if (p.kind == Kind::cooling && day > 365 + day_of_year(131))
                day = -1;
            // Far from its season at 東京 the species does not come to it; now and then a station does not
            // keep the phenomenon, or keeps it on a substitute species.
            int& here = lives[static_cast<std::size_t>(p.species)][s];
            // A plant of the warm season (its warmth counted from 10 degrees or more: みかん, かき, くり)
            // grows only where its season comes within some six weeks of 東京's.
            // (The plum, waiting for a frozen winter's thaw, comes up to some fifteen weeks after 東京's.)
            const double reach = p.kind == Kind::warmth && p.species < 100 && p.base >= 10 ? 42
                                 : p.species == kPlum                                      ? 110
                                                                                           : 75;
            // The trees of the cherries' spring are not kept where their buds find no rest (the Taiwan cherry
            // is), and a species of the warm or the cool years lives only within their warmth.
            if (here < 0) {
                const bool in_season =
                    std::abs(day - target) <= reach && !(spring_bud(p) && restless(curves[s]));
                const double year = curves[s].mean();
                here = day >= 0 && (taiwan || in_season) && year >= p.warm_year && year <= p.cool_year &&
                       within_range(p, curves[s], *climate::station(static_cast<int>(stations[s].number)));
            }
            const std::uint32_t own = mix(number, static_cast<std::uint32_t>(&p - kPhenomena) + 1000);
            if (!here || day < 0 || own % 23 == 0) {
                f.values.push_back({0, 0});
                continue;
            }
            const int doy = static_cast<int>(std::lround(day)) % 365;
            const bool substitute = taiwan || own % 19 == 0;
            f.values.push_back(
                {month_day(doy), (substitute ? 6000 : 8000) + 30 - static_cast<long>(own % 7)});
            if (substitute)
                continue;
            // The station's own years: how far each came from the station's normal, about their mean.
            std::vector<double> departures;
            for (const auto& t : days[s])
                if (const double d = year_day(p, t, need_here, wakes(p, curves[s], cherry_warmth[s])); d >= 0)
                    departures.push_back(d - normal);
            const double m = demodisc::classes::mean(departures);
            for (double& d : departures)
                d -= m;
            const auto b = demodisc::classes::boundaries(departures);
            division[0] += departures.empty() ? 0 : *std::min_element(departures.begin(), departures.end());
            division[5] += departures.empty() ? 0 : *std::max_element(departures.begin(), departures.end());
            for (std::size_t k = 0; k < 4; ++k)
                division[k + 1] += b[k];
            ++counted;
        }
        // The class division averaged over the stations that observe the species itself: the lowest tenth and
        // third of their years and the highest, and the earliest and latest years beyond them; the middle
        // class at least the normal's day and a day either side.
        for (double& v : division)
            v = counted ? v / counted : 0;
        division[2] = std::min(division[2], -1.0), division[1] = std::min(division[1], division[2] - 1);
        division[3] = std::max(division[3], 1.0), division[4] = std::max(division[4], division[3] + 1);
        division[0] = std::min(division[0], division[1] - 1),
        division[5] = std::max(division[5], division[4] + 1);
        auto sign = [](double v) {
            const long r = std::lround(v);
            std::string t = (r < 0 ? "-" : "+") + std::to_string(std::abs(r));
            return std::string(3 - std::min<std::size_t>(3, t.size()), ' ') + t;
        };
        std::string c = counted < 10 ? " " + std::to_string(counted) : std::to_string(counted);
        classes.push_back({p.name,
                           c,
                           {sign(division[0]), sign(division[1]), sign(division[2]), sign(division[3]),
                            sign(division[4]), sign(division[5])}});
        phenomena.push_back(std::move(f));
    }
    disc.write("normal_phenology/nml_phenology.csv", phenology_table(stations, phenomena));
    disc.write("normal_phenology/rnk_phenology.txt", class_file(classes));
}

void write_seasonal(const demodisc::Disc& disc) {
    write_disc(disc);
    write_phenology(disc);
}

const demodisc::Register reg{{"seasonal", write_seasonal, {}}};

} // namespace
