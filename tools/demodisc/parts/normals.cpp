// Surface normals (normal_surface) for three stations: the station index, the monthly and annual, 3-month and
// seasonal-phenomena files, with values that follow each station's seasons, the class boundaries of the five
// elements that have them, and a mountain's first snow cap. The settings that point normview at the disc are
// written by the launchers' part.
#include "platform/text/cp932.h"
#include "shared/normals/fixtures.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace fx = shared::fixtures;

struct Climate {
    const char* number;
    const char* name;
    const char* reading;
    const char* lat_deg;
    float lat_min;
    const char* lon_deg;
    float lon_min;
    const char* elevation;
    double mean, amplitude; // yearly mean temperature and half its range, degrees
    double rain;            // yearly precipitation, mm
    double humidity;        // %
    double snow;            // deepest snow of midwinter, cm (0: none)
    int wind;               // prevailing direction 1..16
    const char* mountain;   // the mountain whose first snow cap the station watches ("" none)
};

constexpr Climate kStations[] = {
    {"47412", "札幌", "さっぽろ", "43", 3.6f, "141", 19.7f, "17.4", 8.9, 13.0, 1107, 70, 100, 11, "手稲山"},
    {"47662", "東京", "とうきょう", "35", 41.5f, "139", 45.0f, "25.2", 15.9, 10.5, 1529, 62, 0, 16, "富士山"},
    {"47936", "那覇", "なは", "26", 12.4f, "127", 41.1f, "28.1", 23.1, 5.8, 2041, 74, 0, 1, ""},
};

constexpr double kPi = 3.14159265358979;

// The value of a month (1..12) of a yearly curve, coldest in late January.
double month_curve(double mean, double amplitude, int m) {
    return mean - amplitude * std::cos(2 * kPi * (m - 0.6) / 12);
}

std::vector<int> tenths(const std::vector<double>& v) {
    std::vector<int> out;
    for (double x : v)
        out.push_back(static_cast<int>(std::lround(x * 10)));
    return out;
}

// 12 months, then the year (mean or total).
std::vector<double> with_year(std::vector<double> months, bool total) {
    double sum = 0;
    for (double x : months)
        sum += x;
    months.push_back(total ? sum : sum / 12);
    return months;
}

// The 3-month value ending in month e (1..12): the mean (or total) of e-2, e-1 and e.
std::vector<double> three_months(const std::vector<double>& months, bool total) {
    std::vector<double> out;
    for (int e = 1; e <= 12; ++e) {
        double s = 0;
        for (int k = 0; k < 3; ++k)
            s += months[static_cast<std::size_t>((e - 1 - k + 12) % 12)];
        out.push_back(total ? s : s / 3);
    }
    return out;
}

fx::NormalsLineFields fields(const char* kind, const Climate& c, int element, std::vector<int> values) {
    return fx::normals_values(kind, c.number, element, std::move(values));
}

// A value line and its four class boundaries (XX22 lowest .. XX25 highest), for one file.
void with_classes(std::vector<std::string>& lines, const char* kind, const Climate& c, int element,
                  const std::vector<double>& values, double spread, bool whole) {
    auto scale = [whole](const std::vector<double>& v) {
        if (!whole)
            return tenths(v);
        std::vector<int> out;
        for (double x : v)
            out.push_back(static_cast<int>(std::lround(x)));
        return out;
    };
    lines.push_back(fx::normals_line(fields(kind, c, element, scale(values))));
    const double steps[4] = {-1.2, -0.4, 0.4, 1.2};
    for (int b = 0; b < 4; ++b) {
        // Temperature classes step by degrees; amounts step by a share of the normal.
        std::vector<double> v;
        for (double x : values)
            v.push_back(element == 500 ? x + steps[b] * spread
                                       : std::max(0.0, x * (1 + steps[b] * 0.1 * spread)));
        auto boundary = fields(kind, c, element / 100 * 100 + 22 + b, scale(v));
        boundary.years = 0;
        lines.push_back(fx::normals_line(boundary));
    }
}

void write_station(const demodisc::Disc& disc, const Climate& c) {
    std::vector<double> temp, high, low, rain, sun, humid, snowfall, snowdepth;
    for (int m = 1; m <= 12; ++m) {
        double t = month_curve(c.mean, c.amplitude, m);
        temp.push_back(t);
        high.push_back(t + 4.5);
        low.push_back(t - 4.5);
        rain.push_back(c.rain / 12 * (1 + 0.5 * std::sin(2 * kPi * (m - 3.5) / 12)));
        sun.push_back(160 + 40 * std::sin(2 * kPi * (m - 2) / 12));
        humid.push_back(c.humidity + 8 * std::sin(2 * kPi * (m - 4) / 12));
        double cold = std::max(0.0, -t + 2);
        snowfall.push_back(c.snow > 0 ? cold * 40 : 0);
        snowdepth.push_back(c.snow > 0 ? std::min(c.snow, cold * 25) : 0);
    }
    std::vector<std::string> monthly, seasonal3;
    monthly.push_back(
        fx::normals_line(fields("11", c, 100, tenths(with_year(std::vector<double>(12, 1013.5), false)))));
    monthly.push_back(
        fx::normals_line(fields("11", c, 200, tenths(with_year(std::vector<double>(12, 1010.9), false)))));
    with_classes(monthly, "11", c, 500, with_year(temp, false), 0.6, false);
    monthly.push_back(fx::normals_line(fields("11", c, 600, tenths(with_year(high, false)))));
    monthly.push_back(fx::normals_line(fields("11", c, 700, tenths(with_year(low, false)))));
    // Days of a month with a maximum of 25 degrees or more (tenths of days), the year their sum.
    std::vector<double> hot_days;
    for (double h : high)
        hot_days.push_back(std::min(31.0, std::max(0.0, h - 22) * 6));
    hot_days = with_year(hot_days, true);
    monthly.push_back(fx::normals_line(fields("11", c, 1100, tenths(hot_days))));
    auto humidity = fields("11", c, 2000, {});
    for (double h : with_year(humid, false))
        humidity.cells.push_back(fx::present(static_cast<int>(std::lround(h))));
    monthly.push_back(fx::normals_line(humidity));
    monthly.push_back(fx::normals_line(fields("11", c, 2600, std::vector<int>(13, 35))));
    std::vector<int> wind;
    for (int m = 1; m <= 13; ++m)
        wind.push_back((20 + m) * 100 + c.wind);
    monthly.push_back(fx::normals_line(fields("11", c, 2700, wind)));
    with_classes(monthly, "11", c, 3500, with_year(sun, true), 1.0, false);
    with_classes(monthly, "11", c, 4000, with_year(rain, true), 2.0, false);
    if (c.snow > 0) {
        with_classes(monthly, "11", c, 6000, with_year(snowfall, true), 2.0, true);
        with_classes(monthly, "11", c, 6200, snowdepth, 2.0, true);
    } else {
        auto none = fields("11", c, 6000, {});
        for (int m = 0; m < 13; ++m)
            none.cells.push_back(fx::not_applicable());
        monthly.push_back(fx::normals_line(none));
    }
    for (int code : {5800, 5600, 5700, 3700})
        monthly.push_back(fx::normals_line(
            fields("11", c, code, std::vector<int>(13, code == 5800 && c.snow == 0 ? 0 : 25))));

    with_classes(seasonal3, "10", c, 500, three_months(temp, false), 0.5, false);
    seasonal3.push_back(fx::normals_line(fields("10", c, 600, tenths(three_months(high, false)))));
    seasonal3.push_back(fx::normals_line(fields("10", c, 700, tenths(three_months(low, false)))));
    with_classes(seasonal3, "10", c, 3500, three_months(sun, true), 1.0, false);
    with_classes(seasonal3, "10", c, 4000, three_months(rain, true), 2.0, false);

    std::vector<std::string> phenomena;
    auto date = [&](int code, int value) {
        auto s = fields("16", c, code, {value});
        if (value == 0)
            s.cells[0] = c.snow == 0 && c.mean > 20 ? fx::not_applicable() : fx::missing();
        phenomena.push_back(fx::normals_line(s));
    };
    bool cold = c.mean < 20;
    date(7300, cold ? (c.snow > 0 ? 1028 : 1230) : 0);
    date(7400, cold ? (c.snow > 0 ? 416 : 310) : 0);
    date(7500, cold ? (c.snow > 0 ? 1021 : 1210) : 0);
    date(7600, cold ? (c.snow > 0 ? 430 : 305) : 0);
    date(7700, cold ? (c.snow > 0 ? 1105 : 1218) : 0);
    date(7800, cold ? (c.snow > 0 ? 405 : 225) : 0);
    if (*c.mountain) {
        auto cap = fields("16", c, 7900, {c.snow > 0 ? 1017 : 1030});
        cap.name = c.mountain;
        phenomena.push_back(fx::normals_line(cap));
    }
    auto write = [&](const std::string& relative, const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines)
            text += l + "\r\n";
        disc.write(relative, platform::text::utf8_to_cp932_lossy(text));
    };
    write(fx::monthly_normals_path(c.number), monthly);
    write(fx::three_month_normals_path(c.number), seasonal3);
    write(fx::seasonal_normals_path(c.number), phenomena);
}

void write_normals(const demodisc::Disc& disc) {
    std::vector<shared::normals::SurfaceStation> index;
    for (const Climate& c : kStations) {
        auto s = fx::surface_station(c.number, c.name, c.reading);
        s.latitude_degrees = c.lat_deg;
        s.latitude_minutes = c.lat_min;
        s.longitude_degrees = c.lon_deg;
        s.longitude_minutes = c.lon_min;
        s.elevation = c.elevation;
        index.push_back(s);
        write_station(disc, c);
    }
    disc.write(fx::station_index_path(),
               platform::text::utf8_to_cp932_lossy(fx::surface_station_index_text(index)));
}

const demodisc::Register reg{{"normals", write_normals, nullptr}};

} // namespace
