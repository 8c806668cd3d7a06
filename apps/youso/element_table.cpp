/*
 * Turns stored 16-bit values of a register file into table text, for daily summaries and hourly
 * values. sd::decode_item splits a value into a number q and a remark r; a rule or an element code
 * sets the scale, and the remark decides the mark. Daily texts are addressed by a position k from
 * 1 to 25, which kEntries maps to an item number and a rule. set_day_entry gives the positions for
 * an element, hourly_item the item of its hourly values, and HourlyStore keeps hourly values
 * undecoded.
 */
#include "apps/youso/element_table.h"

#include "platform/text/number_format.h"
#include "shared/formats/remark_code.h"

namespace youso {

namespace sd = shared::sd;
using platform::text::format_number;

// The points run clockwise in steps of 22.5 degrees, with 0 for no direction: 4 is E, 8 is S, 12
// is W and 16 is N.
const std::array<std::string, 17>& houi_table() {
    static const std::array<std::string, 17> t{" - ", "NNE", "NE",  "ENE", "E",   "ESE", "SE",  "SSE", "S",
                                               "SSW", "SW",  "WSW", "W",   "WNW", "NW",  "NNW", "N"};
    return t;
}

// Remark 8 gives the bare name and 5 adds a bracket, so q 4 reads "E " or "E)"; a q outside 0 to
// 16 gives a dash there. A remark not listed yields empty text.
std::string direction_text(sd::Item item) {
    auto name = [&] {
        return item.q >= 0 && item.q <= 16 ? houi_table()[static_cast<std::size_t>(item.q)] : std::string();
    };
    bool valid = item.q >= 0 && item.q <= 16;
    switch (item.r) {
    case 8:
        return valid ? name() + " " : "― ";
    case 5:
        return valid ? name() + ")" : "― ";
    case 6:
        return "― ";
    case 1:
        return "× ";
    default:
        return {};
    }
}

namespace {
enum class Rule { pressure, tenth, tenth_short, whole, time, half, direction, day_time };
struct Entry {
    int item;
    Rule rule;
};
// Position 0 fills the slot so that k can count from 1. Positions do not follow item numbers: 12
// and 13 are items 29 and 30, and 14 is item 22.
constexpr std::array<Entry, 26> kEntries{{
    {0, Rule::whole},        {9, Rule::pressure},  {10, Rule::pressure},    {13, Rule::tenth_short},
    {14, Rule::tenth_short}, {15, Rule::time},     {16, Rule::tenth_short}, {17, Rule::time},
    {18, Rule::tenth},       {19, Rule::whole},    {20, Rule::whole},       {21, Rule::time},
    {29, Rule::tenth},       {30, Rule::tenth},    {22, Rule::tenth},       {23, Rule::tenth},
    {24, Rule::direction},   {25, Rule::time},     {26, Rule::tenth},       {27, Rule::direction},
    {28, Rule::time},        {32, Rule::half},     {33, Rule::half},        {34, Rule::day_time},
    {36, Rule::half},        {37, Rule::day_time},
}};
} // namespace

int day_entry_item(int k) {
    return k >= 1 && k <= 25 ? kEntries[static_cast<std::size_t>(k)].item : 0;
}

std::string day_entry_text(int k, std::int16_t stored) {
    if (k < 1 || k > 25)
        return {};
    sd::Item it = sd::decode_item(stored);
    std::string v;
    switch (kEntries[static_cast<std::size_t>(k)].rule) {
    // Pressure is held as tenths above 800, so q 2132 gives 1013.2.
    case Rule::pressure:
        v = format_number(it.q * 0.1 + 800, "###0.0");
        break;
    case Rule::tenth:
        v = format_number(it.q * 0.1, "###0.0");
        break;
    case Rule::tenth_short:
        v = format_number(it.q * 0.1, "##0.0");
        break;
    case Rule::whole:
        v = format_number(it.q, "0");
        break;
    case Rule::time:
        v = format_number(it.q, "0000");
        break;
    // The value counts halves, so q 7 gives 3.5.
    case Rule::half:
        v = format_number(it.q * 0.1 * 5, "###0.0");
        break;
    // This rule and the next return at once, because their helpers take the whole item, remark
    // included, and remark_append would add a further mark.
    case Rule::direction:
        return direction_text(it);
    case Rule::day_time:
        return sd::day_marked_time(it);
    }
    return shared::remark_append(v, it.r, "d");
}

// The slot is 25 * (d - 1) + k, so record 2 starts at 26 and 31 records end at 775. Slots beyond
// the available records keep their old text.
void make_day_texts(const sd::RegisterFile& file, std::array<std::string, 781>& day_texts) {
    int days = file.days_available();
    for (int d = 1; d <= days; ++d) {
        sd::DayRecord rec = file.day(d);
        for (int k = 1; k <= 25; ++k)
            day_texts[static_cast<std::size_t>(25 * (d - 1) + k)] =
                day_entry_text(k, rec.daily(day_entry_item(k)));
    }
}

// Fills e from slot 1 with positions for day_entry_text. Slot 0 and the slots after the list keep
// their contents, so a caller reusing e must clear it first. The longest list, seven positions,
// just fits.
void set_day_entry(int code, std::array<int, 8>& e) {
    auto set = [&](std::initializer_list<int> v) {
        int slot = 1;
        for (int x : v)
            e[static_cast<std::size_t>(slot++)] = x;
    };
    switch (code) {
    case 1:
        set({1});
        break;
    case 22:
        set({2});
        break;
    case 2:
        set({3, 4, 5, 6, 7});
        break;
    case 3:
        set({8});
        break;
    case 4:
        set({9, 10, 11});
        break;
    case 5:
        set({14, 15, 16, 17, 18, 19, 20});
        break;
    case 6:
        set({12});
        break;
    case 7:
        set({13});
        break;
    case 8:
        set({21, 22, 23, 24, 25});
        break;
    default:
        break; // snow depth has no summary column
    }
}

int hourly_item(int code) {
    switch (code) {
    case 1:
        return 1;
    case 22:
        return 2;
    case 2:
        return 5;
    case 3:
        return 7;
    case 4:
        return 8;
    case 5:
        return 10;
    case 6:
        return 11;
    case 7:
        return 12;
    case 8:
        return 13;
    case 9:
        return 16;
    default:
        return 0;
    }
}

// The scale follows the element code: q 150 gives "1.50" for code 7, while q 7 gives "3.5" for
// code 8, before the remark is added.
std::string hourly_text(int code, std::int16_t stored) {
    sd::Item it = sd::decode_item(stored);
    std::string v;
    switch (code) {
    case 1:
    case 22:
        v = format_number(it.q * 0.1 + 800, "###0.0");
        break;
    case 2:
    case 3:
    case 5:
    case 6:
        v = format_number(it.q * 0.1, "###0.0");
        break;
    case 4:
    case 9:
        v = format_number(it.q, "0");
        break;
    case 7:
        v = format_number(it.q * 0.01, "##0.00");
        break;
    case 8:
        v = format_number(it.q * 5 * 0.1, "###0.0");
        break;
    default:
        return {};
    }
    return shared::remark_append(v, it.r, "h");
}

void HourlyStore::read(const sd::RegisterFile& file) {
    int days = file.days_available();
    for (int d = 1; d <= days; ++d) {
        sd::DayRecord rec = file.day(d);
        int day = rec.day_of_month();
        // A record of no day of the month (0, or beyond 31) has no place in the table.
        if (day < 1 || day > 31)
            continue;
        // Strides of 25 and 43 let hour and item keep their 1-based numbers. Day 31, hour 24, item
        // 42 gives (775 + 24) * 43 + 42 = 34399, the highest index written. A second record of the
        // same day overwrites the first.
        for (int h = 1; h <= 24; ++h)
            for (int i = 1; i <= 42; ++i)
                v_[static_cast<std::size_t>((day * 25 + h) * 43 + i)] = rec.hourly(h, i);
    }
}

} // namespace youso
