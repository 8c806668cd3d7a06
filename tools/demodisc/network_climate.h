#pragma once
// The network's stations in the disc's one climate: each station's place, from which the climate makes its
// hours and days as it makes the surface stations', its year's precipitation and side of the country; the
// hourly, daily and 10-day files, the 10-minute and N-hour values, netannual's years and the network
// normals are all made from it.
#include "tools/demodisc/climate.h"
#include "tools/demodisc/rain_climate.h"
#include "shared/network/records.h"

#include <array>
#include <stdexcept>
#include <string>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

namespace demodisc::network {

struct Station {
    long number;
    const char* name;
    int kind;
    const char* reading; // the name's reading in capitals, as the index keeps it beside the name
    double year_mm = 0;  // the year's precipitation where known (0: the anchors')
};

// The stations of the network's hourly, daily and 10-day files. Area 44 holds one station of most kinds the
// tables filter by (four elements, three, rain only, temperature and sunshine); area 43 enough four-element
// stations for the two-sheet prints. A station's kind is the one its ranks and normals have (八王子 three
// elements in every file).
inline constexpr Station kStations[] = {
    {11016, "稚内", 11110, "WAKKANAI", 1110},    {11046, "浜頓別", 1, "HAMATONBETSU", 1150},
    {43041, "寄居", 11110, "YORII", 1350},       {43046, "熊谷", 11110, "KUMAGAYA", 1300},
    {43051, "秩父", 11110, "CHICHIBU", 1450},    {43056, "鳩山", 11110, "HATOYAMA", 1450},
    {43061, "久喜", 11110, "KUKI", 1250},        {43066, "所沢", 11110, "TOKOROZAWA", 1450},
    {43071, "さいたま", 11110, "SAITAMA", 1350}, {43076, "越谷", 11110, "KOSHIGAYA", 1350},
    {43081, "飯能", 11110, "HANNO", 1550},       {43086, "本庄", 11110, "HONJO", 1250},
    {43091, "小川", 11110, "OGAWA", 1400},       {43096, "浦山", 10000, "URAYAMA", 1900},
    {43101, "三峰", 1, "MITSUMINE", 2000},       {44132, "東京", 11110, "TOKYO", 1600},
    {44136, "府中", 10000, "FUCHU", 1560},       {44116, "青梅", 11100, "OME", 1650},
    {44121, "八王子", 11100, "HACHIOJI", 1700},  {44141, "江戸川", 110, "EDOGAWA", 1480},
    {54232, "新潟", 11110, "NIIGATA", 1850},     {54151, "津川", 1, "TSUGAWA", 2400},
};

// Every network station of the disc, with its place and kind: the network normals' index lists those with
// normals, the other parts take their stations' names, readings, kinds and places from here. Coordinates
// rounded from the published station lists; how far inland each lies (0 on the coast .. 1 far from the sea)
// estimated.
struct Place {
    long number;
    const char* name;
    const char* reading;
    // The elements it observes, as the normals index flags them (11110 four, 11100 three, 10000 rain, 110
    // temperature and sunshine, 1 snow).
    int kind;
    const char *lat_d, *lat_m, *lon_d, *lon_m, *height;
    double inland;
    int years = 22;      // the years of its normals
    bool normals = true; // the disc holds its normals
};

inline constexpr Place kPlaces[] = {
    {11001, "宗谷岬", "SOYAMISAKI", 11100, "45", "31.2", "141", "56.1", "  26", 0},
    {11016, "稚内", "WAKKANAI", 11110, "45", "24.9", "141", "40.7", "   3", 0},
    {11046, "浜頓別", "HAMATONBETSU", 1, "45", " 7.4", "142", "21.6", "  13", 0.2},
    {11061, "沼川", "NUMAKAWA", 10000, "45", "15.0", "141", "51.2", "  15", 0.5},
    {11091, "中頓別", "NAKATONBETSU", 10000, "44", "58.2", "142", "17.0", "  26", 0.8, 7},
    {43041, "寄居", "YORII", 11110, "36", " 7.1", "139", "11.5", "  94", 1},
    {43046, "熊谷", "KUMAGAYA", 11110, "36", " 9.0", "139", "22.8", "  30", 1},
    {43051, "秩父", "CHICHIBU", 11110, "35", "59.5", "139", " 4.6", " 232", 1},
    {43056, "鳩山", "HATOYAMA", 11110, "36", " 0.0", "139", "20.0", "  50", 1},
    {43061, "久喜", "KUKI", 11110, "36", " 5.0", "139", "40.0", "  12", 1},
    {43066, "所沢", "TOKOROZAWA", 11110, "35", "47.0", "139", "29.0", "  75", 0.8},
    {43071, "さいたま", "SAITAMA", 11110, "35", "52.5", "139", "35.3", "   8", 0.7},
    {43076, "越谷", "KOSHIGAYA", 11110, "35", "52.0", "139", "47.0", "   5", 0.7},
    {43081, "飯能", "HANNO", 11110, "35", "51.0", "139", "19.0", " 120", 1},
    {43086, "本庄", "HONJO", 11110, "36", "14.0", "139", "11.0", "  60", 1},
    {43091, "小川", "OGAWA", 11110, "36", " 3.0", "139", "16.0", "  90", 1},
    {43096, "浦山", "URAYAMA", 10000, "35", "57.0", "139", " 3.0", " 400", 1},
    {43101, "三峰", "MITSUMINE", 1, "35", "55.0", "138", "56.0", "1100", 1},
    {44016, "小河内", "OGOCHI", 11100, "35", "47.5", "139", " 3.2", " 530", 1},
    {44026, "桧原", "HINOHARA", 10000, "35", "43.6", "139", " 7.0", " 300", 1},
    {44046, "練馬", "NERIMA", 11110, "35", "44.1", "139", "40.5", "  38", 0.4},
    {44056, "世田谷", "SETAGAYA", 11110, "35", "36.4", "139", "39.0", "  42", 0.3},
    {44061, "小平", "KOTAIRA", 11100, "35", "43.3", "139", "28.5", "  80", 0.6},
    {44066, "調布", "CHOFU", 11110, "35", "39.4", "139", "32.3", "  40", 0.5},
    {44071, "江戸川臨海", "EDOGAWARINKAI", 11110, "35", "39.0", "139", "51.8", "   4", 0},
    {44076, "新木場", "SHINKIBA", 10000, "35", "38.8", "139", "49.6", "   5", 0},
    {44081, "羽田", "HANEDA", 11110, "35", "33.2", "139", "46.8", "   4", 0},
    {44086, "五日市", "ITSUKAICHI", 10000, "35", "44.1", "139", "13.6", " 170", 1},
    {44116, "青梅", "OME", 11100, "35", "47.2", "139", "18.6", " 155", 1},
    {44121, "八王子", "HACHIOJI", 11100, "35", "39.9", "139", "19.0", " 123", 0.9},
    {44132, "東京", "TOKYO", 11110, "35", "41.5", "139", "45.0", "  25", 0.2},
    {44136, "府中", "FUCHU", 10000, "35", "40.0", "139", "29.2", "  44", 0.6},
    {44141, "江戸川", "EDOGAWA", 110, "35", "40.5", "139", "52.0", "   5", 0.1, 22, false},
    {44166, "大島", "OSHIMA", 11110, "34", "45.0", "139", "21.7", "  75", 0},
    {44171, "新島", "NIIJIMA", 11100, "34", "22.1", "139", "16.1", "  23", 0},
    {44176, "神津島", "KOZUSHIMA", 11100, "34", "12.8", "139", " 8.3", "  40", 0},
    {44181, "三宅島", "MIYAKEJIMA", 11110, "34", " 7.2", "139", "31.1", "  36", 0},
    {44186, "八丈島", "HACHIJOJIMA", 11110, "33", " 7.3", "139", "46.8", "  79", 0},
    {44191, "父島", "CHICHIJIMA", 11110, "27", " 5.5", "142", "11.0", "   3", 0},
    {54011, "相川", "AIKAWA", 11110, "38", " 1.8", "138", "14.3", "   6", 0},
    {54151, "津川", "TSUGAWA", 1, "37", "40.0", "139", "27.3", "  60", 1},
    {54232, "新潟", "NIIGATA", 11110, "37", "53.5", "139", " 1.1", "   4", 0},
    {11076, "豊富", "TOYOTOMI", 11100, "45", " 6.0", "141", "46.8", "  14", 0.6, 22, false},
    {11106, "枝幸", "ESASHI", 11110, "44", "56.3", "142", "35.0", "   7", 0, 22, false},
    {11121, "歌登", "UTANOBORI", 10000, "44", "49.8", "142", "28.6", "  30", 0.8, 22, false},
    {44036, "奥多摩", "OKUTAMA", 1, "35", "48.5", "139", " 5.7", " 343", 1, 22, false},
    {44068, "調布", "CHOFU", 10000, "35", "39.4", "139", "32.3", "  40", 0.5, 22, false},
    {44091, "大手町", "OTEMACHI", 10000, "35", "41.4", "139", "45.6", "   6", 0.2, 22, false},
    {44101, "町田", "MACHIDA", 11100, "35", "33.1", "139", "26.6", "  67", 0.6, 22, false},
    {44106, "日野", "HINO", 10000, "35", "40.1", "139", "23.5", "  75", 0.7, 22, false},
    {44111, "立川", "TACHIKAWA", 10000, "35", "42.5", "139", "24.7", "  90", 0.7, 22, false},
    {54157, "新津", "NIITSU", 10000, "37", "48.0", "139", " 7.3", "   5", 0.4, 22, false},
    {54241, "長岡", "NAGAOKA", 11110, "37", "26.9", "138", "51.0", "  22", 0.6, 22, false},
    {54251, "高田", "TAKADA", 11110, "37", " 6.2", "138", "14.8", "  13", 0.3, 22, false},
    {54261, "十日町", "TOKAMACHI", 1, "37", " 7.8", "138", "45.3", " 170", 1, 22, false},
    {54271, "湯沢", "YUZAWA", 1, "36", "56.0", "138", "48.7", " 340", 1, 22, false},
    {54281, "糸魚川", "ITOIGAWA", 11100, "37", " 2.3", "137", "51.8", "  10", 0, 22, false},
};

// How rain falls through the year at a station of the area: the area's side of the country.
inline rain::Regime regime_of(long number) {
    long area = number / 1000;
    if (number == 44191 || area == 91)
        return rain::Regime::islands; // 父島, 沖縄
    if (area <= 24)
        return rain::Regime::hokkaido;
    if (area == 31 || area == 32 || area == 35 || area == 54 || area == 55 || area == 56 || area == 57 ||
        area == 68 || area == 69)
        return rain::Regime::sea_of_japan;
    return rain::Regime::pacific;
}

// The station's place, or nullptr.
const Place* place(long number);

// An index line's place of the station numbered as the entry is (its latitude and longitude in degrees and
// minutes, its height), so that every index of the network tells one place for it. Throws for a number not in
// kPlaces.
template <class Entry> void set_place(Entry& e) {
    const Place* p = place(e.number);
    if (!p)
        throw std::runtime_error("no place for the network station " + std::to_string(e.number));
    e.latitude_degrees = p->lat_d;
    e.latitude_minutes = p->lat_m;
    e.longitude_degrees = p->lon_d;
    e.longitude_minutes = p->lon_m;
    e.height = p->height;
}

// The station in the disc's one climate, by its place: its hours and days as the surface stations' are made.
// Throws for a number not in kPlaces.
const climate::Station& climate_station(long number);

// The climate's day of a network station (year kept once made).
const climate::Day& day_of(long number, int year, int month, int day);

// The day's hourly precipitation as the network's hourly files keep it, whole millimetres: each hour the
// rounded running total less the one before, so that the hours add up to the day's rounded total.
std::array<int, 24> hourly_rain(const climate::Day& d);

// A day as the network keeps it, its hours and its 10-minute readings: whole millimetres and metres a second,
// tenths of a degree and of an hour, whole centimetres; the day's extremes those of its 10-minute readings,
// at times hhn (hour and tens of minutes, 240 for 24:00). netdaily's, fineview's, rainview's and netannual's
// files of a station all hold these.
struct NetDay {
    std::array<int, 24> rain{}, speed{}, direction{}, snow{};
    std::array<double, 24> temperature{};
    int total = 0, max_1h = 0, max_1h_time = 0;
    int wind_max = 0, wind_max_direction = 0, wind_max_time = 0;
    double mean_t = 0, highest = 0, lowest = 0, mean_wind = 0, sunshine = 0;
    int highest_time = 0, lowest_time = 0;
    int mode = 0; // the most frequent of the hours' directions
};
NetDay net_day(const climate::Day& d);

// The most frequent of the directions 1 to 16 of the hours counted (count[0] the calms, which take no part;
// 0 when no hour had a direction): a tie goes to the direction with the most hours with its two neighbours,
// and a tie of those to the highest number.
int most_frequent(const std::array<int, 17>& count);

// The 10-minute wind of slot s (1 to 6) of hour h (1 to 24): slot 6 the hour's own, whole metres a second, the
// slots before it on the way there from the hour before; the direction turns to the hour's in the slot's
// second half.
int ten_minute_speed(const climate::Day& d, int h, int s);
int ten_minute_direction(const climate::Day& d, int h, int s);

inline constexpr int kNormalsFirst = 1979, kNormalsLast = 2000;

// A month's figures of the network normals: the climate's averages, or those of a month's days, and the
// snow's.
struct Figures : climate::Expected {
    double snowfall = 0, snow_depth = 0; // cm: the month's fall and its deepest snow
    std::array<double, 5> snow_days{};   // of 5, 10, 20, 50 and 100 cm of snow or more
};

Figures figures(std::span<const climate::Day> days);

// The station's normals, months 1 to 12: what its months are on average in the climate, and the snow's
// figures the means over kNormalsFirst..kNormalsLast of its months' days; a station at an observatory, whose
// hours are the observatory's, the means of those days (its mean temperature the curve they are drawn
// about), as the observatory's own normals are.
const std::array<Figures, 13>& normals(long number);

// The 38 day counts of a 10-day period or month as the 10-day/monthly files keep them, counted from the
// period's lines of the daily file: days of 1, 10, 30, 50, 70 and 100 mm or more; of a maximum wind of 10,
// 15, 20 and 30 m/s or more; of a mean temperature below 0 and of 25 degrees or more; of a maximum below 0,
// of 25, 30 and 35 or more; of a minimum below 0 and of 25 or more; of sunshine below 0.1 hour; of a snow
// increase, and of a 09:00 difference, of 3, 5, 10, 20, 50 and 100 cm or more; of snow 3, 5, 10, 20, 50, 100
// and 200 cm deep or more. An element the station does not observe (missing on every day) has no count.
std::array<std::optional<int>, 38> day_counts(std::span<const shared::network::NetworkDayRecord> days);

// Calls f(0) .. f(n - 1) on a few threads side by side: for work on the long series whose results do not
// depend on the order (each station-year its own).
void side_by_side(std::size_t n, const std::function<void(std::size_t)>& f);

} // namespace demodisc::network
