/*
 * Turns the lines of the stations' rank files into two tables in memory and their entries into the
 * texts of the grids. The readers take one file's lines at a time, and a running last station
 * number, owned by the caller, decides whether a line opens a new row or slot. Headings are kept
 * as raw text in entry 0 and cut up later by heading_of; the cell rules likewise work on raw
 * fields.
 */
#include "apps/peakbook/element_tables/tables.h"

#include "apps/peakbook/cells.h"
#include "apps/peakbook/program.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/rank/rank_line.h"

namespace peakbook {

namespace text = platform::text;
namespace rk = shared::rank;

// The caller's last station is not touched. It has to start again too, or stations not above it
// would open no slot.
void AllStationTable::clear() {
    for (auto& c : cells_)
        c.clear();
    yosobetu_chiten_count = 0;
    full = false;
}

std::string station_rank_file(const std::string& data_path, int period_kind, int chiten_no) {
    return data_path + (period_kind == 1 ? "surface\\rank\\srank." : "surface\\rank_3month\\srank3m.") +
           std::to_string(chiten_no);
}

void element_lines(ElementTable& t, const std::vector<std::string>& lines, int item, int& last) {
    for (const auto& text_line : lines) {
        rk::RankLine l = rk::cut_rank_line(text_line);
        // Tested before the station, so a station without the item takes no row.
        if (l.item != item)
            continue;
        if (l.station > last) {
            if (t.yoso_chiten_count >= kTableStations) {
                t.full = true;
                return;
            }
            ++t.yoso_chiten_count;
            last = l.station;
            // All 13 months get the heading and empty ranks, so a month without a line still names
            // its station.
            for (int m = 1; m <= 13; ++m) {
                t.at(t.yoso_chiten_count, m, 0) = rk::station_entry(l);
                for (int r = 1; r <= 10; ++r)
                    t.at(t.yoso_chiten_count, m, r).clear();
            }
        }
        // Tested after the row is opened: a station with only months outside 1 to 13 keeps an
        // empty row.
        if (t.yoso_chiten_count == 0 || l.month < 1 || l.month > 13)
            continue;
        t.at(t.yoso_chiten_count, l.month, 0) = rk::station_entry(l);
        for (int r = 1; r <= 10; ++r)
            t.at(t.yoso_chiten_count, l.month, r) = l.fields[static_cast<std::size_t>(r - 1)];
    }
}

void all_station_lines(AllStationTable& t, const std::vector<std::string>& lines, bool three, int& last) {
    for (const auto& text_line : lines) {
        rk::RankLine l = rk::cut_rank_line(text_line);
        // Three-month items start at 51: 51 goes to 0 and 61 to 10, while 50 becomes -1 and is
        // skipped below.
        const int item = three ? l.item - 51 : l.item;
        if (l.station > last) {
            if (t.yosobetu_chiten_count >= kTableStations) {
                t.full = true;
                return;
            }
            ++t.yosobetu_chiten_count;
        }
        // Follows every line, even down to a lower station, whereas in element_lines last only
        // rises.
        last = l.station;
        if (t.yosobetu_chiten_count == 0 || item < 0 || item > 35 || l.month < 1 || l.month > 13)
            continue;
        t.at(t.yosobetu_chiten_count, item, 0) = rk::station_entry(l);
        t.at(t.yosobetu_chiten_count, item, l.month) = l.fields[0];
    }
}

Heading heading_of(std::string_view e) {
    Heading h;
    h.station = static_cast<int>(text::val(text::left_view(e, 3)));
    h.first = static_cast<int>(text::val(text::mid_view(e, 13, 4)));
    h.last = static_cast<int>(text::val(text::mid_view(e, 19, 4)));
    // A first year of 0 leaves years at 0; 1961 and 2004 give 44, both ends counted.
    if (h.first != 0) {
        h.period = text::mid(e, 13, 4) + "～" + text::mid(e, 19, 4);
        h.years = h.last - h.first + 1;
    } else {
        h.period = " ";
    }
    return h;
}

std::string station_cell(const State& st, const Heading& h, bool bare_number) {
    for (int k = 1; k <= st.chiten_count; ++k)
        if (st.chiten_no[static_cast<std::size_t>(k)] == h.station)
            return std::to_string(h.station) + " " + st.chiten_name[static_cast<std::size_t>(k)];
    // Station 0, as from an empty heading, gives nothing even with bare_number.
    return bare_number && h.station != 0 ? std::to_string(h.station) : std::string();
}

std::string station_label(const State& st, int station) {
    for (int k = 1; k <= st.chiten_count; ++k)
        if (st.chiten_no[static_cast<std::size_t>(k)] == station)
            return "47" + std::to_string(station) + " " + st.chiten_name[static_cast<std::size_t>(k)];
    return {};
}

namespace {
std::string three_value(int item, std::string_view f) {
    const int v = rk::field_value(f);
    // Items up to 56 are in tenths, 253 becoming 25.3; later ones are whole numbers.
    return item <= 56 ? tenths(v) : whole(v);
}
} // namespace

std::string element_cell3(int item, std::string_view f) {
    if (item < 51 || item > 61)
        return {};
    return remark_text(rk::field_remark(f), three_value(item, f), rk::field_year(f) + ")", "－");
}

std::string month_rank_cell3(int item, std::string_view f) {
    if (item < 51 || item > 61)
        return {};
    const int r = rk::field_remark(f);
    const std::string v = three_value(item, f), y = rk::field_year(f);
    // These remarks become a leading "<=": 253 with remark 5 and year 1985 gives "<=25.3  (1985)".
    if (r == 4 || r == 5 || r == 9)
        return "<=" + v + "  (" + y + ")";
    return remark_text(r, v, y + ")", "－");
}

std::string all_station_cell(int item, std::string_view f) {
    return rank_cell(item, f, false);
}

std::string all_station_cell3(int item, std::string_view f, int layout) {
    const int r = rk::field_remark(f);
    // Comes first, so an empty field or remark 4 also shows "***".
    if (layout == 1 && item >= 51 && item <= 56 && (r < 5 || r > 9))
        return "***";
    return element_cell3(item, f);
}

} // namespace peakbook
