// The world climate data (world\): the station index of 47 stations in every region, the normals file, and
// the month and daily files of January 1998, January 2004 and July 2004, with missing values, trace amounts,
// calm winds, pressure indicators 0, 8, 2 and 3, the remarks of the daily lines and a station of unknown
// position.
#include "apps/world/daily_logic.h"
#include "apps/world/fixtures/world_writer.h"
#include "apps/world/world_files.h"
#include "tools/demodisc/demodisc.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

namespace fx = world::fixtures;

struct Station {
    long no;
    const char* name;
    const char* country;
    int ido;
    long keido;
    int kiatukei;
    int jisa;
    char indicator; // of the mean pressure
};

// Positions in hundredths of a degree with their minutes as the two-digit remainder, as the index writes
// them.
const std::vector<Station>& stations() {
    static const std::vector<Station> s = {
        {3772, "LONDON/HEATHROW", "UNITED KINGDOM", 5128, -27, 24, 0, '0'},
        {2974, "HELSINKI-VANTAA", "FINLAND", 6019, 2458, 51, 200, '0'},
        {7150, "PARIS-LE BOURGET", "FRANCE", 4858, 227, 52, 100, '0'},
        {8221, "MADRID", "SPAIN", 4028, -334, 609, 100, '8'},
        {10384, "BERLIN-TEMPELHOF", "GERMANY", 5228, 1324, 49, 100, '0'},
        {16242, "ROMA CIAMPINO", "ITALY", 4148, 1235, 131, 100, '0'},
        {27612, "MOSKVA", "RUSSIAN FED.", 5545, 3738, 156, 300, '0'},
        {40754, "TEHRAN-MEHRABAD", "IRAN", 3541, 5119, 1191, 350, '8'},
        {42182, "NEW DELHI", "INDIA", 2835, 7712, 216, 550, '0'},
        {43003, "MUMBAI/SANTACRUZ", "INDIA", 1907, 7251, 14, 550, '0'},
        {44292, "ULAANBAATAR", "MONGOLIA", 4755, 10650, 1306, 800, '2'},
        {44454, "KATHMANDU AIRPORT", "NEPAL", 2742, 8522, 1337, 575, '8'},
        {45005, "HONG KONG OBSERVATORY", "HONG KONG", 2218, 11410, 62, 800, '0'},
        {47108, "SEOUL", "KOREA REP. OF", 3734, 12658, 86, 900, '0'},
        {47412, "SAPPORO", "JAPAN", 4303, 14120, 17, 900, '0'},
        {47662, "TOKYO", "JAPAN", 3541, 13946, 6, 900, '0'},
        {48456, "BANGKOK", "THAILAND", 1344, 10030, 4, 700, '0'},
        {48698, "SINGAPORE/CHANGI", "SINGAPORE", 122, 10359, 15, 800, '0'},
        {54511, "BEIJING", "CHINA", 3956, 11617, 55, 800, '0'},
        {60390, "ALGER/DAR EL BEIDA", "ALGERIA", 3643, 315, 25, 100, '0'},
        {61641, "DAKAR/YOFF", "SENEGAL", 1444, -1730, 24, 0, '0'},
        {62366, "CAIRO AIRPORT", "EGYPT", 3008, 3124, 74, 200, '0'},
        {63740, "NAIROBI/DAGORETTI", "KENYA", -118, 3645, 1798, 300, '8'},
        {65201, "LAGOS/IKEJA", "NIGERIA", 635, 320, 38, 100, '0'},
        {68816, "CAPE TOWN", "SOUTH AFRICA", -3358, 1836, 46, 200, '0'},
        {70273, "ANCHORAGE", "U.S.A.", 6110, -14959, 40, -900, '0'},
        {71624, "TORONTO", "CANADA", 4341, -7938, 173, -500, '0'},
        {71801, "ST. JOHNS", "CANADA", 4737, -5244, 141, -350, '0'},
        {72295, "LOS ANGELES", "U.S.A.", 3356, -11824, 32, -800, '0'},
        {72503, "NEW YORK/LA GUARDIA", "U.S.A.", 4046, -7353, 3, -500, '0'},
        {76679, "MEXICO CITY", "MEXICO", 1926, -9905, 2234, -600, '3'},
        {78325, "HAVANA/CASA BLANCA", "CUBA", 2309, -8221, 50, -500, '0'},
        {80222, "BOGOTA/ELDORADO", "COLOMBIA", 442, -7409, 2547, -500, '8'},
        {83743, "RIO DE JANEIRO", "BRAZIL", -2254, -4310, 5, -300, '0'},
        {84628, "LIMA-CALLAO", "PERU", -1200, -7707, 13, -500, '0'},
        {85574, "SANTIAGO", "CHILE", -3323, -7047, 476, -400, '0'},
        {87576, "BUENOS AIRES/EZEIZA", "ARGENTINA", -3449, -5832, 20, -300, '0'},
        {89532, "SYOWA", "ANTARCTICA", -6900, 3935, 18, 300, '0'},
        {89664, "MCMURDO", "ANTARCTICA", -9999, -99999, -999, 1200, '9'},
        {91182, "HONOLULU", "HAWAII", 2120, -15755, 2, -1000, '0'},
        {91680, "NADI", "FIJI", -1745, 17727, 18, 1200, '0'},
        {93119, "AUCKLAND AIRPORT", "NEW ZEALAND", -3701, 17447, 6, 1200, '0'},
        {94610, "PERTH AIRPORT", "AUSTRALIA", -3156, 11557, 15, 800, '0'},
        {94767, "SYDNEY", "AUSTRALIA", -3357, 15111, 6, 1000, '0'},
        {96745, "JAKARTA/OBSERVATORY", "INDONESIA", -611, 10650, 8, 700, '0'},
        {98429, "MANILA", "PHILIPPINES", 1431, 12059, 21, 800, '0'},
        {99999, "SHIP (NO COUNTRY)", "UNKNOWN", 0, 0, -999, 0, '9'},
    };
    return s;
}

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

double degrees(long hundredths) {
    return static_cast<double>(hundredths / 100) + static_cast<double>(hundredths % 100) / 60.0;
}

// The climate of a month: mean temperature (°C), daily range, precipitation (mm), humidity (%).
struct Climate {
    double t, range, rain, rh;
};

Climate climate(const Station& s, int month) {
    const double lat = s.ido == -9999 ? -77.8 : degrees(s.ido);
    const double a = std::fabs(lat);
    const double mean = 28 - 0.55 * std::max(0.0, a - 15) - 0.0065 * std::max(0, s.kiatukei);
    const double amp = std::min(32.0, 0.42 * a);
    const double season = std::cos((month - 7) * 3.14159 / 6) * (lat >= 0 ? 1 : -1); // 1: mid-summer
    Climate c;
    c.t = mean + amp * season / 2;
    c.range = 6 + 4 * noise(s.no, month, 1);
    const double wet = a < 20 ? 180 + 120 * season : 40 + 50 * noise(s.no, month, 2);
    c.rain = s.no == 62366 ? (month == 7 ? -1 : 5) : wet;
    c.rh = a < 20 ? 78 : 65 + 10 * noise(s.no, month, 3);
    return c;
}

std::string num(long v) {
    return std::to_string(v);
}

long tenths(double v) {
    return std::lround(v * 10);
}

long pressure_of(const Station& s, double wobble) {
    switch (s.indicator) {
    case '8':
        return tenths((1013.2 + wobble) * std::exp(-std::max(0, s.kiatukei) / 8000.0));
    case '2':
        return std::lround(1500 + wobble * 8);
    case '3':
        return std::lround(3150 + wobble * 8);
    default:
        return tenths(1013.2 + wobble);
    }
}

fx::MonthFields month_of(const Station& s, int year, int month) {
    const Climate c = climate(s, month);
    const int days = world::days_in_month(year, month);
    fx::MonthFields m;
    m.number = s.no;
    m.year = year;
    m.month = month;
    auto f = [&](int k, std::string t) { m.field[static_cast<std::size_t>(k)] = std::move(t); };
    const std::string d = num(days);
    const long p = pressure_of(s, 3 * (noise(s.no, year, month) - 0.5));
    f(54, std::string(1, s.indicator));
    m.high_indicator = m.low_indicator = std::string(1, s.indicator);
    if (s.indicator == '9') {
        f(0, "-9999");
    } else {
        f(0, num(p));
        f(18, num(p + (s.indicator == '2' || s.indicator == '3' ? 60 : 150)));
        f(20, num(p - (s.indicator == '2' || s.indicator == '3' ? 70 : 180)));
        f(19, num(month * 100 + 3 + year % 7));
        f(21, num(month * 100 + 17 + year % 5));
        f(22, d);
    }
    f(1, d);
    f(2, num(tenths(c.t)));
    f(3, d);
    // New York's maximum of January 1998 is missing, Tokyo's July 2004 humidity too.
    f(4, s.no == 72503 && year == 1998 ? "-999" : num(tenths(c.t + c.range / 2)));
    f(5, d);
    f(6, num(tenths(c.t - c.range / 2)));
    f(7, d);
    f(8, num(tenths(6.1 * std::exp(17.3 * c.t / (c.t + 237.3)) * c.rh / 100)));
    f(9, d);
    f(10, s.no == 47662 && month == 7 ? "-99" : num(std::lround(c.rh)));
    f(11, s.no == 47662 && month == 7 ? "0" : d);
    f(12, num(std::lround(30 + 60 * noise(s.no, month, 4))));
    f(13, d);
    f(14, c.rain < 0 ? "-1" : num(std::lround(c.rain)));
    f(15, d);
    f(16, num(std::lround(2 + 4 * noise(s.no, month, 5))));
    f(17, d);
    f(23, num(tenths(c.t + c.range / 2 + 4)));
    f(24, num(month * 100 + 9));
    f(25, num(tenths(c.t - c.range / 2 - 4)));
    f(26, num(month * 100 + 22));
    f(27, d);
    f(28, "100");
    f(29, num(month * 100 + 14));
    f(30, num(std::lround(c.rh - 40)));
    f(31, num(month * 100 + 2));
    f(32, d);
    f(33, c.rain < 0 ? "-1" : num(std::lround(c.rain / 4)));
    f(34, num(month * 100 + 11));
    f(35, d);
    f(36, num(std::lround(10 + 8 * noise(s.no, month, 6))));
    f(37, s.no == 48698 ? "0" : num(1 + static_cast<long>(35 * noise(s.no, month, 7))));
    f(38, num(month * 100 + 19));
    f(39, d);
    f(40, num(1 + static_cast<long>(35 * noise(s.no, month, 8))));
    f(41, num(20 + static_cast<long>(60 * noise(s.no, month, 9))));
    f(42, d);
    const int rain_days = c.rain < 0 ? 0 : static_cast<int>(std::min<double>(days - 2, c.rain / 12));
    f(43, s.no == 62366 ? "2" : "0");
    f(44, num(rain_days));
    f(45, num(static_cast<long>(4 * noise(s.no, month, 10))));
    f(46, c.t < 1 ? num(rain_days) : "0");
    f(47, degrees(std::labs(s.ido)) < 25 ? "6" : "1");
    f(48, s.no == 89664 ? "-9" : d);
    f(49, num(std::max(0, rain_days - 2)));
    f(50, d);
    f(51, num(static_cast<long>(5 * noise(s.no, month, 11))));
    f(52, num(static_cast<long>(8 * noise(s.no, month, 12))));
    f(53, d);
    return m;
}

fx::NormalsFields normals_of(const Station& s) {
    fx::NormalsFields n;
    n.number = s.no;
    for (int m = 1; m <= 12; ++m) {
        const Climate c = climate(s, m);
        auto& b = n.month[static_cast<std::size_t>(m)];
        // Nairobi's normal is of the sea-level pressure, while its reports give the station level.
        const char ind = s.no == 63740 ? '0' : s.indicator;
        b.pressure = s.indicator == '9' ? "-9999" : num(ind == '0' ? tenths(1013.2) : pressure_of(s, 0));
        b.indicator = std::string(1, ind);
        b.temperature = num(tenths(c.t + 0.3));
        b.vapour = num(tenths(6.1 * std::exp(17.3 * c.t / (c.t + 237.3)) * c.rh / 100 - 0.2));
        b.humidity = num(std::lround(c.rh + 2));
        b.precipitation = c.rain < 0 ? "0" : num(tenths(c.rain * 0.9));
    }
    return n;
}

// The hour of the first report in the station's local day, counted from 00 UTC: the first multiple of six
// at or after local midnight.
int first_report(const Station& s) {
    const int hours = world::jisa_of(s.jisa)[0];
    int h = -18;
    while (h < -hours)
        h += 6;
    return h;
}

// Weather codes of a day's four reports, from the day's rain and cloud.
char weather_code(bool rain, double cloud, bool cold, double r) {
    if (rain)
        return cold ? 'C' : r < 0.15 ? 'F' : 'A';
    return cloud < 15 ? '1' : cloud < 50 ? '2' : cloud < 80 ? '3' : '4';
}

fx::DailyFields day_of(const Station& s, int year, int month, int day) {
    const Climate c = climate(s, month);
    fx::DailyFields d;
    d.number = s.no;
    d.day = day;
    auto f = [&](int k, std::string t) { d.field[static_cast<std::size_t>(k)] = std::move(t); };
    const double r = noise(s.no, year * 100 + month, day);
    const double t = c.t + 4 * (r - 0.5);
    const bool rain = c.rain > 0 && r < c.rain / 400;
    const double cloud = std::min(100.0, 100 * noise(s.no, day, month) + (rain ? 40 : 0));
    // The report-time digit: the first six-hourly report of the station's local day.
    const char digit = static_cast<char>('0' + first_report(s) / 6 + 3);
    // 1998 gave no report times at Sydney, so its table cannot head the weather columns.
    const bool timeless = s.no == 94767 && year == 1998;
    const std::string tq = timeless ? "  " : std::string(1, digit) + (r < 0.1 ? "1" : "F");
    if (s.indicator != '9')
        f(1, num(pressure_of(s, 6 * (r - 0.5))));
    f(2, std::string(1, s.indicator) + " " + (r > 0.97 ? "0" : "F"));
    f(3, num(tenths(t)));
    f(4, tq);
    f(5, num(tenths(t + c.range / 2)));
    f(6, r < 0.05 ? "2" : "0");
    f(7, num(tenths(t - c.range / 2)));
    f(8, "0");
    f(9, r > 0.93 ? "-99" : num(std::lround(c.rh + 10 * (r - 0.5))));
    f(10, tq);
    const long mm = rain ? std::lround(c.rain / 6 * (0.5 + r)) : 0;
    f(11, s.no == 62366 && month == 7 && day % 9 == 0 ? "-1" : num(mm));
    f(12, timeless ? "  " : std::string(1, digit) + (r > 0.9 ? "5" : "4"));
    f(13, num(std::lround(2 + 4 * r)));
    f(14, tq);
    f(15, num(std::lround(6 + 10 * r)));
    f(16, r > 0.95 ? "99" : num(1 + static_cast<long>(35 * noise(s.no, day, 3))));
    f(18, num(std::lround(cloud)));
    f(19, tq);
    f(20, s.no == 62366 && day == 5 ? "1" : "0");
    f(21, rain ? "1" : "0");
    f(22, r > 0.9 ? "1" : "0");
    f(23, rain && c.t < 1 ? "1" : "0");
    f(24, rain && r < 0.15 ? "1" : "0");
    f(26, timeless ? " " : std::string(1, digit));
    for (std::size_t i = 1; i <= 4; ++i)
        d.flag[i] = std::string(
            1, weather_code(rain && i % 2 == 1, cloud, c.t < 1, noise(s.no, day, static_cast<long>(i))));
    return d;
}

// The stations of a month: all, but for those that started reporting later and those that stopped.
bool reports(const Station& s, int year, int month) {
    if (s.no == 99999)
        return year == 2004;
    if (year == 1998)
        return s.no != 48698 && s.no != 91680;
    return !(month == 7 && s.no == 44454);
}

std::string hour_file_of(int year, int month, int day);

void write_disc(const demodisc::Disc& disc) {
    std::vector<std::string> index, normals;
    for (const Station& s : stations()) {
        if (s.no == 99999)
            continue; // reports, but the index does not know it
        index.push_back(fx::index_line({s.no, s.name, s.country, s.ido, s.keido, s.kiatukei, s.jisa}));
        if (s.no != 89664)
            normals.push_back(fx::normals_line(normals_of(s)));
    }
    disc.write("world/world.idx", fx::file_of(index));
    disc.write("world/normal/month.dat", fx::file_of(normals));
    const std::pair<int, int> months[] = {{1998, 1}, {2004, 1}, {2004, 7}};
    for (auto [y, m] : months) {
        std::vector<std::string> lines;
        for (const Station& s : stations())
            if (reports(s, y, m))
                lines.push_back(fx::month_line(month_of(s, y, m)));
        char name[64];
        std::snprintf(name, sizeof name, "world/%04d/month/mn%04d%02d.dat", y, y, m);
        disc.write(name, fx::file_of(lines));
        for (int d = 1; d <= world::days_in_month(y, m); ++d) {
            std::vector<std::string> day;
            for (const Station& s : stations()) {
                // London files nothing on the 10th; Moscow's line of the 20th carries the 21st.
                if (!reports(s, y, m) || (s.no == 3772 && d == 10))
                    continue;
                fx::DailyFields f = day_of(s, y, m, d);
                if (s.no == 27612 && d == 20)
                    f.day = 21;
                day.push_back(fx::daily_line(f));
            }
            std::snprintf(name, sizeof name, "world/%04d/daily/dy%02d%02d.dat", y, m, d);
            disc.write(name, fx::file_of(day));
            // 1998 keeps no synoptic reports.
            if (y >= 1999) {
                std::snprintf(name, sizeof name, "world/%04d/hour/hr%02d%02d.dat", y, m, d);
                disc.write(name, hour_file_of(y, m, d));
            }
        }
    }
}

// The synoptic reports of one UTC day: four a station, at 00, 06, 12 and 18 UTC, but Sapporo files an hour
// early (23, 05, 11 and 17 UTC); Tokyo sent nothing on the 15th. Codes run through their tables, with the
// missing marks and the flags of the reports.
std::string hour_file_of(int year, int month, int day) {
    static constexpr const char* kVisibility[16] = {"00", " 5", "20", "50", "51", "56", "65", "80",
                                                    "81", "88", "89", "90", "94", "97", "99", "-9"};
    std::vector<std::string> lines;
    for (const Station& s : stations()) {
        if (!reports(s, year, month) || (s.no == 47662 && day == 15))
            continue;
        const Climate c = climate(s, month);
        for (int k = 0; k < 4; ++k) {
            const int hour = s.no == 47412 ? (k == 0 ? 5 : k == 1 ? 11 : k == 2 ? 17 : 23) : 6 * k;
            const double r = noise(s.no, year * 400 + month * 32 + day, k);
            fx::HourFields f = fx::report(s.no, day, hour);
            auto set = [&](world::Hr h, std::string t) {
                f.field[static_cast<std::size_t>(h)] = std::move(t);
            };
            using world::Hr;
            if (s.indicator != '9')
                set(Hr::pressure, num(pressure_of(s, 6 * (r - 0.5))));
            set(Hr::indicator, std::string(1, s.indicator) + " ");
            const double t = c.t + c.range * (k == 1 || k == 2 ? 0.3 : -0.3) + 2 * (r - 0.5);
            set(Hr::temperature, r > 0.96 ? "-999" : num(tenths(t)));
            if (k == 2)
                set(Hr::maximum, num(tenths(t + 2)));
            if (k == 0)
                set(Hr::minimum, num(tenths(t - 2)));
            set(Hr::humidity, r < 0.03 ? "-99" : num(std::lround(c.rh + 15 * (r - 0.5))));
            const bool rain = c.rain > 0 && r < c.rain / 500;
            if (k % 2 == 0)
                set(Hr::precipitation, num(rain ? std::lround(c.rain / 40 * (1 + r)) : 0));
            set(Hr::direction, r < 0.1    ? "00"
                               : r > 0.97 ? "99"
                                          : num(1 + static_cast<long>(35 * noise(s.no, day, k))));
            set(Hr::speed, r < 0.1 ? "0" : num(std::lround(1 + 8 * r)));
            const int amount = static_cast<int>(10 * noise(s.no, day * 4 + k, 7)) % 10;
            set(Hr::total, amount == 9 ? "/" : num(amount));
            if (r > 0.9)
                set(Hr::total_flag, "A");
            set(Hr::low_amount, num(std::max(0, amount - 3)));
            if (amount == 0)
                set(Hr::low_amount_flag, "1");
            auto cloud = [&](Hr type, Hr flag, long seed) {
                const double q = noise(s.no, day * 4 + k, seed);
                if (amount == 0)
                    set(flag, "1");
                else if (q < 0.08)
                    set(type, "/");
                else
                    set(type, num(static_cast<long>(10 * q) % 10));
            };
            cloud(Hr::low, Hr::low_flag, 8);
            cloud(Hr::middle, Hr::middle_flag, 9);
            cloud(Hr::high, Hr::high_flag, 10);
            const double w = noise(s.no, day * 4 + k, 11);
            if (w < 0.05)
                set(Hr::present, "-9");
            else if (!rain && w < 0.5)
                set(Hr::present_flag, "1");
            else
                set(Hr::present, num(rain ? 60 + static_cast<long>(5 * w) : amount >= 8 ? 3 : 2));
            if (w > 0.93)
                set(Hr::present_flag, w > 0.97 ? "B" : "A");
            set(Hr::past, w < 0.07 ? "/" : num(rain ? 6 : amount >= 6 ? 2 : 0));
            if (!rain && w > 0.4 && w < 0.5)
                set(Hr::past, ""), set(Hr::past_flag, "1");
            if (w > 0.95)
                set(Hr::past_flag, "A");
            set(Hr::visibility, kVisibility[(day + k + s.no) % 16]);
            lines.push_back(fx::hour_line(f));
        }
    }
    return fx::file_of(lines);
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("world/world_zurude.txt");
}

const demodisc::Register reg{{"world", write_disc, configure_suite}};

} // namespace
