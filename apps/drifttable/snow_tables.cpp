/*
 * Turns the station index and the normals files into tables and grid texts, with no window
 * involved. Index lines become SnowStation records and then list entries, from which area_stations
 * picks an area. The lines of a station's files are filtered by kind, station and element and
 * stored by period: 1 to 13 from the monthly file, 14 to 25 from the 3-month file, 26 to 28 for
 * the years. A table has to hold the missing marker before lines are stored, because cells without
 * a value are skipped.
 */
#include "apps/drifttable/snow_tables.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/normals/fixed_column_index.h"

#include <cmath>

namespace drifttable {

namespace text = platform::text;
namespace nr = shared::normals;
using nr::FixedColumn;

namespace {
// Number, kanji name, reading, latitude degrees and minutes, longitude degrees and minutes, elevation.
constexpr FixedColumn kColumns[] = {{1, 5}, {7, 10}, {34, 31}, {65, 2}, {68, 4}, {73, 3}, {77, 4}, {82, 4}};
constexpr const char* kNoName = "??????????";

std::string before(const std::string& s, std::string_view stop) {
    std::size_t at = s.find(stop);
    return at == std::string::npos ? s : s.substr(0, at);
}

// The negated test also catches NaN and keeps the conversion within int range; such fields count
// as 0. Halves round to even in the default rounding mode, so 2.5 gives 2.
int whole_number(const std::string& field) {
    const double v = text::val(field);
    if (!(std::abs(v) < 2e9))
        return 0;
    return static_cast<int>(std::nearbyint(v));
}

SnowIndex from_records(const nr::FixedColumnIndex& idx) {
    SnowIndex out;
    for (const auto& rec : idx.records) {
        SnowStation s = parse_snow_station(rec);
        // Tested before the limit, so a zero number is reported even after the list is full. The
        // stations read so far stay in the result, and the caller has to look at the flag.
        if (s.number == 0) {
            out.zero_number = true;
            break;
        }
        if (static_cast<int>(out.stations.size()) >= kMaxIndexStations) {
            ++out.over_limit;
            continue;
        }
        out.stations.push_back(std::move(s));
    }
    return out;
}
} // namespace

// Expects the eight fields in the order of kColumns. The kanji name ends at the first full-width
// space, the reading at the first blank or comma, whichever comes first: "Abc,Def Ghi" gives
// "Abc".
SnowStation parse_snow_station(const std::vector<std::string>& f) {
    SnowStation s;
    s.number = whole_number(f[0]);
    s.kanji = before(f[1], "\u3000");
    if (s.kanji.empty())
        s.kanji = kNoName;
    s.romaji = before(before(f[2], " "), ",");
    if (s.romaji.empty())
        s.romaji = kNoName;
    s.lat_deg = f[3];
    s.lat_min = f[4];
    s.lon_deg = f[5];
    s.lon_min = f[6];
    s.elevation = std::to_string(whole_number(f[7]));
    return s;
}

SnowIndex parse_snow_index(std::string_view utf8_text) {
    return from_records(nr::parse_fixed_column_index(utf8_text, 2, kColumns));
}

SnowIndex read_snow_index(std::string_view windows_path) {
    auto idx = nr::read_fixed_column_index(windows_path, 2, kColumns);
    if (!idx) {
        SnowIndex out;
        out.unreadable = true;
        return out;
    }
    return from_records(*idx);
}

// Other code relies on this layout: area_stations takes the area from the first two digits, and
// the table windows split the text at its brackets.
std::string station_entry(const SnowStation& s) {
    return std::to_string(s.number) + " " + s.kanji + "(" + s.romaji + ")";
}

std::string station_position(const SnowStation& s) {
    return "北緯" + s.lat_deg + "度" + s.lat_min + "分　東経" + s.lon_deg + "度" + s.lon_min + "分　標高" +
           s.elevation + "ｍ";
}

void fill_month_label(MonthLabels& labels) {
    // From 14 on, a label's index is 13 plus the month in which its three months end: 14 is
    // November to January, 25 is October to December. The store functions use the same offset for
    // the 3-month cells.
    const char* const texts[27] = {"",        "   １月", "   ２月", "   ３月", "   ４月", "   ５月", "   ６月",
                                   "   ７月", "   ８月", "   ９月", "   10月", "   11月", "   12月", "     年",
                                   "11～1月", "12～2月", " 1～3月", " 2～4月", " 3～5月", " 4～6月", " 5～7月",
                                   " 6～8月", " 7～9月", "8～10月", "9～11月", "10-12月", ""};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = texts[i];
}

// With area 21, "21046 ..." matches, lower codes are skipped and the first code of 22 or more ends
// the walk. Exactly `limit` matches leave `more` false; it takes one further match to set it.
AreaWalk area_stations(const std::vector<std::string>& entries, int area, int limit) {
    AreaWalk w;
    for (const std::string& e : entries) {
        const int code = static_cast<int>(text::val(text::left(e, 2)));
        if (code > area)
            break;
        if (code != area)
            continue;
        if (static_cast<int>(w.entries.size()) >= limit) {
            w.more = true;
            break;
        }
        w.entries.push_back(e);
    }
    return w;
}

std::string area_title(const std::string& caption, int n) {
    if ((n >= 11 && n <= 24) || n == 93 || n == 94)
        return caption + "支庁";
    if (n == 44)
        return caption + "都";
    if (n == 61 || n == 62)
        return caption + "府";
    if (n == 92)
        return caption;
    return caption + "県";
}

// Row 0, column 0 and the columns above 28 are left alone, as no period is stored there.
void clear_station_table(StationTable& t) {
    for (int s = 1; s <= 35; ++s)
        for (int p = 1; p <= 28; ++p)
            t[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = nr::kMissing;
}

// The slot is the code's position in kCodes, which starts at 1 so that 0 can mean not kept. Code
// 5400 has slot 11 in the monthly file but 0 in the 3-month file.
int station_slot(int code, bool three_month) {
    constexpr int kCodes[16] = {0,    6400, 6422, 6423, 6424, 6425, 6200, 6222,
                                6223, 6224, 6225, 5400, 5300, 5200, 5100, 5500};
    const int last = three_month ? 10 : 15;
    for (int s = 1; s <= last; ++s)
        if (kCodes[s] == code)
            return s;
    return 0;
}

// Call it once per file on the same table; the two kinds fill different columns. The result can be
// true only for the monthly file: 7 years do not suffice, 8 do, and one such line is enough.
bool keep_station_lines(const std::vector<std::string>& lines, std::string_view station, bool three_month,
                        StationTable& t) {
    const int cells = three_month ? 12 : 13;
    bool enough_years = false;
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, cells);
        if (r.kind != (three_month ? "30" : "31") || r.station != station)
            continue;
        const int slot = station_slot(r.element, three_month);
        if (slot == 0)
            continue;
        auto& row = t[static_cast<std::size_t>(slot)];
        for (int k = 1; k <= cells; ++k) {
            const nr::NormalsCell& c = r.cells[static_cast<std::size_t>(k - 1)];
            std::int32_t v = 0;
            // A cell without a value leaves the table as it was, normally the missing marker,
            // which shows as a blank.
            if (!nr::cell_value(c, v))
                continue;
            // A day count that does not apply in a month is a count of no days.
            if (!three_month && v == nr::kNotApplicable && is_day_count_slot(slot))
                v = 0;
            row[static_cast<std::size_t>(three_month ? 13 + k : k)] = v;
        }
        if (three_month)
            continue;
        // Only monthly lines set the years and the period, so the 3-month file cannot overwrite
        // them.
        row[26] = r.years;
        row[27] = r.first_year;
        row[28] = r.last_year;
        if (r.years > 7)
            enough_years = true;
    }
    return enough_years;
}

// The markers are tested first, since they would otherwise be formatted as numbers. A stored 125
// shows as "12.5" in a day count slot and as "125" elsewhere.
std::string station_value_text(int slot, std::int32_t v) {
    if (v == nr::kNotApplicable)
        return "-";
    if (v == nr::kMissing)
        return " ";
    if (is_day_count_slot(slot))
        return text::format_number(static_cast<double>(v) / 10, "###0.0");
    return text::format_number(v, "###0");
}

bool has_years(std::int32_t years) {
    return years != 0 && years != nr::kNotApplicable && years != nr::kMissing;
}

std::string period_text(std::int32_t years, std::int32_t first, std::int32_t last) {
    return has_years(years) ? std::to_string(first) + "-" + std::to_string(last) : " ";
}

std::string years_text(std::int32_t years) {
    return has_years(years) ? std::to_string(years) : " ";
}

// Unlike the station table, the not-applicable marker is stored unchanged here; area_value_text
// decides how it looks. If several lines match, the later one wins cell by cell.
void keep_area_lines(const std::vector<std::string>& lines, std::string_view station, int code, bool three_month,
                     AreaRow& row) {
    const int cells = three_month ? 12 : 13;
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, cells);
        if (r.kind != (three_month ? "30" : "31") || r.station != station || r.element != code)
            continue;
        if (!three_month) {
            row[26] = r.years;
            row[27] = r.first_year;
            row[28] = r.last_year;
        }
        for (int k = 1; k <= cells; ++k) {
            std::int32_t v = 0;
            if (nr::cell_value(r.cells[static_cast<std::size_t>(k - 1)], v))
                row[static_cast<std::size_t>(three_month ? 13 + k : k)] = v;
        }
    }
}

// The two codes that have 3-month values show whole numbers and "-" when not applicable. The other
// items are in tenths, where not applicable reads as "0.0".
std::string area_value_text(int code, std::int32_t v) {
    const bool depth = has_three_month(code);
    if (v == nr::kNotApplicable)
        return depth ? "-" : "0.0";
    if (v == nr::kMissing)
        return " ";
    if (depth)
        return text::format_number(v, "####0");
    return text::format_number(static_cast<double>(v) / 10, "###0.0");
}

std::string area_years_text(std::int32_t years) {
    if (!has_years(years))
        return " ";
    return (years < 10 ? " " : "") + std::to_string(years);
}

// Area and station go into the path as given, so any leading zeros must already be in the strings.
std::string monthly_file(const std::string& data_path, const std::string& area, const std::string& station) {
    return data_path + "\\normal_voluntsnow\\monthly\\area" + area + "\\nml_vltsnw_m_" + station + ".csv";
}

std::string three_month_file(const std::string& data_path, const std::string& area, const std::string& station) {
    return data_path + "\\normal_voluntsnow\\3month\\area" + area + "\\nml_vltsnw_3m_" + station + ".csv";
}

// The count covers all entries, not just the named ones: seven entries give five names, " など" and
// a count of 7.
std::string missing_stations_text(const std::vector<std::string>& entries, const std::string& lead) {
    constexpr std::size_t kNamed = 5;
    std::string names;
    for (std::size_t i = 0; i < entries.size() && i < kNamed; ++i)
        names += (i ? "、" : "") + entries[i];
    if (entries.size() > kNamed)
        names += " など";
    return lead + "\r\n" + names + "（" +
           std::to_string(entries.size()) + " 地点）";
}

} // namespace drifttable
