/*
 * Turns the surface station index into station records and formats the texts shown for a station.
 * The text is read as a run of items, nine to a record, past two header records and up to the end,
 * a short record or the caller's last station. Stations beyond the limit are counted, not kept.
 */
#include "shared/normals/surface_station_index.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/statements.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace shared::normals {

namespace text = platform::text;

namespace {
constexpr int kItems = 9;

// One record's items; fewer than nine when the text ends inside it.
std::vector<std::string> read_record(text::InputReader& in) {
    // Nothing here looks at line ends: the count of items alone decides where a record stops.
    std::vector<std::string> items;
    while (static_cast<int>(items.size()) < kItems) {
        auto item = in.input_text();
        if (!item)
            break;
        items.push_back(*item);
    }
    return items;
}

// The minutes as a single-precision number; a text that is no number reads 0, as Val reads it.
float minutes(const std::string& item) {
    return static_cast<float>(text::val(item));
}
} // namespace

SurfaceStationIndex parse_surface_station_index(std::string_view utf8_text, const SurfaceIndexLimits& limits) {
    SurfaceStationIndex index;
    // The braces matter: with round brackets this line would declare a function.
    text::InputReader in{std::string(utf8_text)};
    // The two header records: their items are only skipped, whatever they hold.
    for (int h = 0; h < 2 && !in.eof(); ++h)
        read_record(in);
    while (!in.eof()) {
        auto items = read_record(in);
        if (static_cast<int>(items.size()) < kItems) {
            index.last_record_short = true;
            break;
        }
        // Worked out before the limit is tested, so that counting stops at the last station too:
        // with a limit of 5 and numbers 47401 to 47410, five are kept and five counted. Zero
        // switches the stop off.
        const bool last = limits.stop_after != 0 && text::val(items[0]) == limits.stop_after;
        if (static_cast<int>(index.stations.size()) >= limits.max_stations) {
            ++index.records_over_limit;
            if (last)
                break;
            continue;
        }
        SurfaceStation s;
        s.number = items[0];
        s.name = items[1];
        s.unused = items[2];
        s.reading = items[3];
        s.latitude_degrees = items[4];
        s.latitude_minutes = minutes(items[5]);
        s.longitude_degrees = items[6];
        s.longitude_minutes = minutes(items[7]);
        s.elevation = items[8];
        index.stations.push_back(std::move(s));
        // Tested after the station is stored, so the last one is kept.
        if (last)
            break;
    }
    return index;
}

platform::files::Result<SurfaceStationIndex> read_surface_station_index(std::string_view windows_path,
                                                                        const SurfaceIndexLimits& limits) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes)
        return bytes.error();
    return parse_surface_station_index(text::cp932_to_utf8(*bytes), limits);
}

std::string station_list_entry(const SurfaceStation& s) {
    return text::replace_all(text::left(s.number + " " + s.name, 12), "　", "");
}

std::string station_position(const SurfaceStation& s) {
    // The number is read back from the first five characters of the list entry, so it must stand
    // there in five digits for the southern station to be found.
    std::string hemisphere = text::val(text::left(station_list_entry(s), 5)) == 89532 ? "南緯" : "北緯";
    return hemisphere + s.latitude_degrees + "度" + text::cstr(s.latitude_minutes) + "分  東経" +
           s.longitude_degrees + "度" + text::cstr(s.longitude_minutes) + "分  標高" + s.elevation + "m";
}

} // namespace shared::normals
