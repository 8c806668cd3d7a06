#include "apps/dadev/station_lists.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/statements.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>

namespace dadev {

namespace text = platform::text;

namespace {

double field(std::string_view line, std::size_t start, std::size_t width) {
    return text::val(text::mid_view(line, start, width));
}

std::optional<std::string> read_text(const std::string& windows_path) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes)
        return std::nullopt;
    return text::cp932_to_utf8(bytes.value());
}

// A station number item's last three digits, within 16 bits.
int station_of(double number) {
    double v = std::nearbyint(number);
    if (!(v >= -1e9 && v <= 1e9))
        return 0;
    return static_cast<int>(static_cast<long>(v) % 1000);
}

} // namespace

std::optional<Station> master_station(std::string_view line, long date) {
    // Dates that are no number a long can hold read as none, so the record is not taken.
    long first = text::to_integer_or<long>(field(line, 65, 8), 0);
    long last = text::to_integer_or<long>(field(line, 73, 8), -1);
    if (!(first <= date && date <= last))
        return std::nullopt;
    Station s;
    s.no = station_of(field(line, 1, 3));
    s.kana = text::trim(text::mid_view(line, 17, 8));
    s.roman = text::trim(text::mid_view(line, 25, 12));
    std::string_view name = text::mid_view(line, 81, 12);
    std::size_t space = name.find("　");
    s.name = std::string(name.substr(0, space));
    if (s.name.empty())
        s.name = s.kana;
    double lat_min = field(line, 39, 4), lon_min = field(line, 46, 4);
    s.lat_text = std::string(text::mid_view(line, 37, 2)) + "度" + text::cstr(lat_min / 100) + "分";
    s.lon_text = std::string(text::mid_view(line, 43, 3)) + "度" + text::cstr(lon_min / 100) + "分";
    s.lat = static_cast<float>(field(line, 37, 2) * 100 + lat_min / 60);
    s.lon = static_cast<float>(field(line, 43, 3) * 100 + lon_min / 60);
    std::string height = text::trim(text::mid_view(line, 119, 5));
    s.height = height.empty() ? -9999.0f : static_cast<float>(text::val(height) / 10);
    return s;
}

StationRead read_station_master_text(std::string_view utf8, int year) {
    StationRead r;
    long date = static_cast<long>(year) * 10000 + 101;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t end = utf8.find_first_of("\r\n", i);
        std::string_view line =
            utf8.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
        i = end == std::string_view::npos ? utf8.size() : end + 1;
        if (end != std::string_view::npos && utf8[end] == '\r' && i < utf8.size() && utf8[i] == '\n')
            ++i;
        if (line.empty())
            continue;
        auto s = master_station(line, date);
        if (!s)
            continue;
        if (static_cast<int>(r.stations.size()) >= kMaxStations) {
            r.capped = true;
            break;
        }
        r.stations.push_back(std::move(*s));
    }
    return r;
}

StationRead read_station_master(const std::string& windows_path, int year) {
    auto t = read_text(windows_path);
    if (!t) {
        StationRead r;
        r.missing = true;
        return r;
    }
    return read_station_master_text(*t, year);
}

StationRead read_station_index_text(std::string utf8, int year, bool first_reading) {
    StationRead r;
    text::InputReader in(std::move(utf8));
    std::array<std::string, 9> items;
    auto record = [&] {
        for (auto& item : items) {
            auto t = in.input_text();
            if (!t)
                return false;
            item = std::move(t.value);
        }
        return true;
    };
    for (int h = 0; h < 2; ++h)
        if (!record())
            return r;
    while (record()) {
        Station s;
        s.no = station_of(text::val(items[0]));
        if (!first_reading && s.no == 818 && year < 2002)
            continue;
        s.name = items[1];
        s.kana = items[2];
        s.roman = items[3];
        if (first_reading && s.name.empty())
            s.name = s.kana;
        s.lat_text = items[4] + "度" + items[5] + "分";
        s.lon_text = items[6] + "度" + items[7] + "分";
        s.lat = static_cast<float>(text::val(items[4]) * 100 + text::val(items[5]) / 60 * 100);
        s.lon = static_cast<float>(text::val(items[6]) * 100 + text::val(items[7]) / 60 * 100);
        s.height = static_cast<float>(text::val(items[8]));
        if (static_cast<int>(r.stations.size()) >= kMaxStations) {
            r.capped = true;
            break;
        }
        bool last = s.no == 991;
        r.stations.push_back(std::move(s));
        if (last)
            break;
    }
    return r;
}

StationRead read_station_index(const std::string& windows_path, int year, bool first_reading) {
    auto t = read_text(windows_path);
    if (!t) {
        StationRead r;
        r.missing = true;
        return r;
    }
    return read_station_index_text(std::move(*t), year, first_reading);
}

std::string station_index_path(std::string_view data_path, int year, int month) {
    std::string y = std::to_string(year);
    return std::string(data_path) + "surface\\genbo\\" + y + "\\ids" + y + (month < 10 ? "0" : "") +
           std::to_string(month) + ".csv";
}

bool read_flag_text(std::string utf8, FlagFile which, StationFlags& flags) {
    auto& first = which == FlagFile::kind ? flags.tokushu : flags.sekisetu;
    for (int s = 401; s <= 991; ++s)
        first[std::size_t(s - 401)] = which == FlagFile::kind ? 0 : -1;
    text::InputReader in(std::move(utf8));
    int n = which == FlagFile::kind ? 2 : 3;
    std::array<double, 3> items{};
    while (!in.eof()) {
        bool whole = true;
        for (int k = 0; k < n; ++k) {
            auto v = in.input_number();
            if (!v) {
                whole = false;
                break;
            }
            items[std::size_t(k)] = v.value;
        }
        if (!whole)
            break;
        double station = std::nearbyint(items[0]);
        if (!(station >= 401 && station <= 999))
            continue;
        auto at = std::size_t(static_cast<int>(station) - 401);
        auto whole_number = [](double v) {
            v = std::nearbyint(v);
            return v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<std::int32_t>(v) : 0;
        };
        first[at] = whole_number(items[1]);
        if (which == FlagFile::snow)
            flags.sekisetu2[at] = whole_number(items[2]);
    }
    return true;
}

bool read_flag_file(const std::string& windows_path, FlagFile which, StationFlags& flags) {
    auto t = read_text(windows_path);
    if (!t) {
        std::string none;
        read_flag_text(none, which, flags);
        return false;
    }
    return read_flag_text(std::move(*t), which, flags);
}

std::string capped_message() {
    return "地点数が" + std::to_string(kMaxStations) + "を超えています。\r\n先頭の" +
           std::to_string(kMaxStations) + "地点だけを表示します。";
}

} // namespace dadev
