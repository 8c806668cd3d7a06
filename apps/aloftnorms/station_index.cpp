/*
 * Turns the fixed columns of the station index into station records and builds the title and
 * position texts from them. The text and file entry points both skip two header lines and end in
 * from_records, which checks the records in order, stops at the first faulty one and counts those
 * beyond the limit.
 */
#include "apps/aloftnorms/station_index.h"

#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "shared/normals/fixed_column_index.h"

#include <cmath>

namespace aloftnorms {

namespace text = platform::text;
using shared::normals::FixedColumn;

namespace {
constexpr FixedColumn kColumns[] = {{1, 5}, {7, 10}, {34, 31}, {65, 2}, {68, 2}, {71, 3}, {75, 2}, {78, 6}};

// Without the stop the whole string comes back.
std::string before(const std::string& s, std::string_view stop) {
    std::size_t at = s.find(stop);
    return at == std::string::npos ? s : s.substr(0, at);
}
} // namespace

std::string elevation_text(double v) {
    return text::cstr(v);
}

UpperAirStation parse_upper_air_station(const std::vector<std::string>& f) {
    UpperAirStation s;
    double n = text::val(f[0]);
    s.number = static_cast<int>(std::lround(n));
    // The name ends at the first full-width space, so a field that begins with one gives an empty
    // name, which from_records reports as a fault.
    s.kanji = before(f[1], "\u3000");
    // Cut at the blank first, then at the comma: "Abc,Def Ghi" becomes "Abc".
    std::string r = before(f[2], " ");
    s.romaji = before(r, ",");
    s.lat_deg = f[3];
    s.lat_min = f[4];
    s.lon_deg = f[5];
    s.lon_min = f[6];
    s.elevation = text::val(f[7]);
    return s;
}

std::string station_title(const UpperAirStation& s) {
    return std::to_string(s.number) + " " + s.kanji + "(" + s.romaji + ")";
}

std::string station_position(const UpperAirStation& s) {
    // Degrees and minutes stay as text, so a minute of 03 keeps its zero.
    return "北緯" + s.lat_deg + "度" + s.lat_min + "分　東経" + s.lon_deg + "度" + s.lon_min + "分　標高" +
           elevation_text(s.elevation) + "ｍ";
}

namespace {
UpperAirStationIndex from_records(const shared::normals::FixedColumnIndex& idx) {
    UpperAirStationIndex out;
    for (const auto& rec : idx.records) {
        UpperAirStation s = parse_upper_air_station(rec);
        if (s.number == 0)
            out.fault = "地点番号がありません。おかしなデータです。";
        else if (s.kanji.empty())
            out.fault = "地点漢字名がありません。おかしなデータです。";
        else if (s.romaji.empty())
            out.fault = "ローマ字綴りがありません。おかしなデータです。";
        // Stations accepted before the fault stay in the list, so callers must look at fault
        // first.
        if (!out.fault.empty())
            break;
        // The limit comes after the checks, so a faulty record past the 21st still sets fault.
        if (static_cast<int>(out.stations.size()) >= kMaxIndexRecords) {
            ++out.over_limit;
            continue;
        }
        out.stations.push_back(std::move(s));
    }
    return out;
}
} // namespace

UpperAirStationIndex parse_upper_air_index(std::string_view utf8_text) {
    return from_records(shared::normals::parse_fixed_column_index(utf8_text, 2, kColumns));
}

UpperAirStationIndex read_upper_air_index(std::string_view windows_path) {
    auto idx = shared::normals::read_fixed_column_index(windows_path, 2, kColumns);
    if (!idx) {
        UpperAirStationIndex out;
        out.unreadable = true;
        return out;
    }
    return from_records(*idx);
}

} // namespace aloftnorms
