/*
 * Turns the national rank file of one item into the texts of a ranking table. national_file gives
 * the path, read_national fills a NationalTable with a slot for each station, rank_month picks the
 * leading entries of a month from it, and national_cell or national_cell3 writes an entry as text.
 * national_order and national_places give the order and the list length that rank_month takes as
 * arguments. The table must be filled before a month is ranked; read_national empties it first, so
 * one table can serve file after file.
 */
#include "apps/peakbook/national.h"

#include "apps/peakbook/cells.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/wind_direction.h"
#include "shared/rank/rank_line.h"

#include <algorithm>
#include <limits>

namespace peakbook {

namespace text = platform::text;
namespace rk = shared::rank;

std::string national_file(const std::string& data_path, int period_kind, int item) {
    const bool network = text::left(data_path, 2) == "\\\\";
    std::string name = (period_kind == 1 ? "rank" : "ran3") + std::to_string(item) + ".txt";
    return data_path + (network ? "" : "rank\\") + name;
}

namespace {
NationalTable::Numbers numbers_of(int rank, std::string_view text) {
    NationalTable::Numbers n;
    if (text.empty()) {
        // An empty cell's numbers are all 0.
    } else if (rank == 0) {
        // Three characters: the station's number up to 999 (a station entry begins with its digits).
        n.value = static_cast<int>(std::clamp(text::val(text::left_view(text, 3)), -999.0, 999.0));
    } else {
        const rk::FieldNumbers f = rk::field_numbers(text);
        n = {f.value, f.remark, f.wind_speed};
    }
    return n;
}
} // namespace

void NationalTable::set(int slot, int month, int rank, std::string_view text) {
    set(slot, month, rank, text, numbers_of(rank, text));
}

// No index is checked here, so the caller keeps slot within 0 to 162, month within 0 to 13 and
// rank within 0 to 20. An empty text also zeroes the numbers, so the cell does not keep those of
// an earlier text.
void NationalTable::set(int slot, int month, int rank, std::string_view text, const Numbers& numbers) {
    std::string& cell = cells_[index(slot, month, rank)];
    Numbers& n = numbers_[month_index(slot, month, rank)];
    if (text.empty()) {
        cell.clear();
        n = {};
        return;
    }
    n = numbers;
    // Written into the room the cell kept from the file read before.
    cell.assign(text);
    // clear goes only as far as these marks, so storing a text must raise them; otherwise old
    // cells would remain for the next file.
    slots_set_ = std::max(slots_set_, slot);
    ranks_set_ = std::max(ranks_set_, rank);
}

// The two loops differ in order because the texts lie slot by slot and the numbers month by month.
// top10_chiten_count and full are not touched; read_national resets them itself.
void NationalTable::clear() {
    for (int s = 0; s <= slots_set_ && !cells_.empty(); ++s)
        for (int m = 0; m <= 13; ++m)
            for (int r = 0; r <= ranks_set_; ++r)
                cells_[index(s, m, r)].clear();
    for (int m = 0; m <= 13; ++m)
        for (int s = 0; s <= slots_set_; ++s)
            for (int r = 0; r <= ranks_set_; ++r)
                numbers_[month_index(s, m, r)] = {};
    slots_set_ = 0;
    ranks_set_ = 0;
}

// A slot opens when a line's station number is greater than the last one, so the item's lines must
// come in rising station order. Further lines of the same station, for its other months, then fill
// the same slot.
void read_national(NationalTable& t, const std::vector<std::string>& lines, int item, int rank_choice,
                   const std::function<void(int)>& on_slot) {
    t.clear();
    t.top10_chiten_count = 0;
    t.full = false;
    int last = 0, slot = 0;
    const int ranks = std::min(rank_choice, rk::kRanks);
    std::string entry, dashed;
    for (const auto& text_line : lines) {
        const rk::RankLineView l = rk::cut_rank_line_view(text_line);
        if (l.item != item)
            continue;
        rk::put_station_entry(entry, l);
        // The entry stands in rank 0 of every month of its slot: its number is read once.
        const NationalTable::Numbers station = numbers_of(0, entry);
        if (l.station > last) {
            // Past the last slot the file's further stations are not taken.
            if (slot >= kSlots) {
                t.full = true;
                break;
            }
            ++slot;
            if (on_slot)
                on_slot(slot);
            last = l.station;
            // Every month of a new slot shows its station with no ranks: the table was emptied above.
            for (int m = 1; m <= 13; ++m)
                t.set(slot, m, 0, entry, station);
        }
        if (slot == 0 || l.month < 1 || l.month > 13)
            continue;
        t.set(slot, l.month, 0, entry, station);
        for (int r = 1; r <= ranks; ++r) {
            std::string_view f = l.fields[static_cast<std::size_t>(r - 1)];
            rk::FieldNumbers n = rk::field_numbers(f);
            // For remark 6 the five value characters are replaced by a right-aligned -1, while the
            // remark and date, nine characters from position 6, are kept. The numbers are then
            // read again from the new text. f now views dashed, which is declared outside the
            // loops and so lasts until set has copied it.
            if (n.remark == 6) {
                dashed = "   -1";
                dashed += text::mid_view(f, 6, 9);
                f = dashed;
                n = rk::field_numbers(f);
            }
            t.set(slot, l.month, r, f, {n.value, n.remark, n.wind_speed});
        }
    }
    t.top10_chiten_count = slot;
}

Order national_order(int period_kind, int item) {
    if (period_kind == 1) {
        if (item == 1 || item == 2)
            return Order::wind;
        for (int s : {7, 8, 10, 12, 14, 16, 19, 22, 24, 26})
            if (item == s)
                return Order::smallest;
        return Order::largest;
    }
    return (item == 52 || item == 54 || item == 56) ? Order::smallest : Order::largest;
}

// With a rank choice of 1 a station adds at most one entry to a month, and the list runs to 20.
// Otherwise the item decides: 17 and 19 get 5 places, while 18 between them gets 10.
int national_places(int rank_choice, int item) {
    if (rank_choice == 1)
        return 20;
    if (item == 0 || (item >= 6 && item <= 17) || (item >= 19 && item <= 27))
        return 5;
    return 10;
}

long start_marker(Order o) {
    switch (o) {
    case Order::largest:
        return -100000;
    case Order::smallest:
        return 100000;
    case Order::wind:
        break;
    }
    return 0;
}

// Builds the list by insertion. The marker starts in place 1 and each insertion above it pushes it
// down; since any value stops at the marker, the zeros below it do not compete with real values.
// An equal value goes in above the one already there: 30, 50, 30 in largest order give 50, then
// the third value, then the first.
TopList rank_month(const NationalTable& t, int month, int places, Order o) {
    // The places hold numbers and the field they came from while the list is built; the dates are cut at the
    // end.
    struct Place {
        long value = 0;
        int remark = 0;
        int chiten = 0;
        const std::string* field = nullptr;
    };
    std::array<Place, kPlaces + 1> list{};
    list[1].value = start_marker(o);
    places = std::clamp(places, 1, kPlaces);
    // What a place's value is compared with, and the bound past which no place takes a value (the least of
    // them, the largest for the smallest order): most fields fall outside it and are passed at once.
    auto bound_of = [&] {
        const auto end = list.begin() + places + 1;
        long b = o == Order::smallest ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
        if (o == Order::wind)
            for (auto p = list.begin() + 1; p != end; ++p)
                b = std::min(b, p->value % 1000);
        else if (o == Order::smallest)
            for (auto p = list.begin() + 1; p != end; ++p)
                b = std::max(b, p->value);
        else
            for (auto p = list.begin() + 1; p != end; ++p)
                b = std::min(b, p->value);
        return b;
    };
    long bound = bound_of();
    for (int s = 1; s <= t.top10_chiten_count; ++s) {
        for (int r = 1; r <= places; ++r) {
            const NationalTable::Numbers& n = t.numbers(s, month, r);
            const int remark = n.remark;
            const bool taken = o == Order::wind ? (remark == 5 || remark == 7 || remark == 8 || remark == 9)
                                                : (remark >= 5 && remark <= 9);
            if (!taken)
                continue;
            // Wind is compared by speed alone, but the place keeps the whole value, since
            // national_cell takes the direction from its thousands.
            const long key = o == Order::wind ? n.wind_speed : n.value;
            if (o == Order::smallest ? key > bound : key < bound)
                continue;
            int p = 1;
            for (; p <= places; ++p) {
                const long at = list[static_cast<std::size_t>(p)].value;
                const bool in = o == Order::wind       ? key >= at % 1000
                                : o == Order::smallest ? key <= at
                                                       : key >= at;
                if (in)
                    break;
            }
            if (p > places)
                continue;
            for (int q = places; q > p; --q)
                list[static_cast<std::size_t>(q)] = list[static_cast<std::size_t>(q - 1)];
            // The place points to the table's own text, so the table must not change until the
            // dates have been cut.
            list[static_cast<std::size_t>(p)] = {
                n.value, remark, static_cast<int>(t.numbers(s, month, 0).value), &t.at(s, month, r)};
            bound = bound_of();
        }
    }
    TopList top{};
    // Places that got no entry keep remark 0 and an empty date, and the cell functions return an
    // empty text for them.
    for (std::size_t p = 1; p < list.size(); ++p) {
        top[p].value = list[p].value;
        top[p].remark = list[p].remark;
        top[p].chiten = list[p].chiten;
        if (list[p].field)
            top[p].date = text::mid(*list[p].field, 7, 8);
    }
    return top;
}

namespace {
struct Pieces {
    std::string y, m, d;
};
Pieces pieces(const TopEntry& e) {
    return {text::mid(e.date, 1, 4), text::mid(e.date, 5, 2), text::mid(e.date, 7, 2)};
}
std::string value_text(long v, bool in_tenths, const char* pattern = "###0") {
    return in_tenths ? text::format_number(static_cast<double>(v) / 10.0, "###0.0")
                     : text::format_number(static_cast<double>(v), pattern);
}
} // namespace

// For items 1 and 2 the value joins direction and speed: 16253 gives direction 16 and speed 253,
// written 25.3. The other items first get their value text and date tail, then share one switch on
// the remark: 5 and 9 put a bracket after the value, 7 a parenthesis, 8 nothing, and 6 a dash in
// place of the value.
std::string national_cell(int item, const TopEntry& e, const std::string& n) {
    const auto [y, m, d] = pieces(e);
    const std::string ymd = y + "/" + m + "/" + d;
    if (item == 1 || item == 2) {
        int dir = static_cast<int>(e.value / 1000);
        const std::string s = text::format_number(static_cast<double>(e.value % 1000) / 10.0, "##0.0") + " ";
        const std::string w = shared::kazamuki_text(dir);
        const std::string t = ymd + ")";
        switch (e.remark) {
        case 5:
            return s + "] " + w + " (" + n + " " + t;
        case 9:
            return s + "] " + w + "  (" + n + " " + t;
        case 7:
            return s + ") " + w + " (" + n + " " + t;
        case 8:
            return s + w + "  (" + n + " " + t;
        case 6:
            return "－  (" + ymd + ") ";
        default:
            return {};
        }
    }
    // Groups A, C to H, and the day counts 28-35.
    std::string v, t, dash;
    bool tight7 = false;
    if (item == 0) {
        v = value_text(e.value, false), t = y + "/" + m + ")", dash = y + "/" + m + ") ";
    } else if (item == 8 || item == 15 || item == 17) {
        v = value_text(e.value, false, "##0"), t = ymd + ")", dash = ymd + ") ", tight7 = true;
    } else if (item >= 9 && item <= 14) {
        v = value_text(e.value, true), t = y + "/" + m + ")", dash = n + " " + y + "/" + m + ") ";
    } else if (item == 16) {
        v = value_text(e.value, true), t = ymd + ")", dash = n + " " + ymd + ") ";
    } else if (item >= 21 && item <= 26) {
        v = value_text(e.value, true), t = y + ")", dash = y + ") ";
    } else if (item == 27) {
        v = value_text(e.value, false), t = y + "寒候年)   ", dash = y + "寒候年)    ";
    } else if ((item >= 3 && item <= 7) || (item >= 18 && item <= 20)) {
        v = value_text(e.value, true), t = ymd + ")", dash = ymd + ") ";
    } else if (item == 28 || item == 32 || item == 34) {
        v = value_text(e.value, false), t = y + "寒候年)", dash = y + "寒候年) ";
    } else if (item >= 29 && item <= 35) {
        // Items 32 and 34 fall in this range too, but the branch before has taken them, so the
        // order of the two matters.
        v = value_text(e.value, false), t = y + ")", dash = y + ") ";
    } else {
        return {};
    }
    switch (e.remark) {
    case 5:
    case 9:
        return v + "] (" + n + " " + t;
    case 7:
        return tight7 ? v + ")(" + n + " " + t : v + ") (" + n + " " + t;
    case 8:
        return v + "  (" + n + " " + t;
    case 6:
        // v is not used here, so the -1 stored for remark 6 does not show. For items 9 to 14 and
        // 16 the tail includes the name, for the others only the date.
        return "－  (" + dash;
    default:
        return {};
    }
}

// Items 51 to 56 are in tenths, 57 to 61 whole numbers. The date is shown as the year alone,
// except in the dash text, which adds the month.
std::string national_cell3(int item, const TopEntry& e, const std::string& n) {
    const auto [y, m, d] = pieces(e);
    (void)d;
    if (item < 51 || item > 61)
        return {};
    const bool p = item <= 56;
    // For these items a value of 0 leaves the cell blank whatever the remark; item 61 still shows
    // its 0.
    if (item >= 57 && item <= 60 && e.value == 0)
        return {};
    const std::string v = p ? value_text(e.value, true) : value_text(e.value, false, "##0");
    switch (e.remark) {
    case 5:
    case 9:
        return v + "] (" + n + " " + y + ")";
    case 7:
        return p ? v + ") (" + n + " " + y + ")" : v + ")(" + n + " " + y + ")";
    case 8:
        return v + "  (" + n + " " + y + ")";
    case 6:
        return p ? "－  (" + n + " " + y + "/" + m + ") " : std::string();
    default:
        return {};
    }
}

} // namespace peakbook
