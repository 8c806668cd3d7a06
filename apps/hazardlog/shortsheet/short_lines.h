#pragma once
// The short sheet's value lines: one line per value entry, in its kind's fixed row the first time its code
// prints (for some kinds the first time any code of the kind prints), else in the next of 18 extra rows below
// the table with the kind's captions repeated. The kinds are one table, read by both line routines.
#include "apps/hazardlog/record_sheet_print/sheet_print.h"

#include <array>
#include <cstdint>
#include <string>

namespace hazardlog {

// What a line prints in its value places.
enum class ShortValue {
    tenths,      // the stored value × 0.1 by the pattern
    whole,       // the stored value by the pattern
    wind,        // direction name at 6.4, speed (tenths) at 8.1
    temperature, // T at 5.3, its departure D at 8.1 ("---" for 999)
};

// Which date and time pieces a line prints (month/hour: whole hundreds; day/minute: the last two digits).
enum class ShortDates {
    date,            // month and day of item 1
    date_hour,       // ... and the hour of item 2
    date_time,       // ... and its minute
    month,           // month of item 1
    period,          // month and day of items 1 and 3
    period_fallback, // the same, item 2 standing for item 3 when item 3's month reads 0
    until_hour,      // month and day of item 3, hour of item 4
    until_minute,    // ... and its minute
    two_rows,        // items 1 and 2 in the line's row, items 3 and 4 in the row below
};

struct ShortKind {
    int routine;             // 1: IJYO_old_PRT_1 (codes up to 32), 2: IJYO_old_PRT_2
    double row_y;            // the fixed row, sheet cm below the frame's top
    std::array<int, 4> counted; // the codes whose counts a printed line advances; 0 ends the list
    const char* caption;     // an extra row's texts: the caption at 1.2,
    const char* unit;        // the unit (none for the wind-wave class) at unit_x,
    double unit_x;
    const char* date_caption; // the date caption at 10.5,
    const char* period_caption; // and the snowfall's period at 5.45, printed in every line of the kind
    ShortValue value;
    const char* pattern;
    ShortDates dates;
};

// The kind of an element code; nothing for a code of no kind.
const ShortKind* short_kind(int code);

// The two-character date pieces of an item: its whole hundreds (1231: "12", 105: " 1", -1: "-1"), and the
// number that the last two characters of its text form (1231: "31", 1205: " 5").
std::string month_piece(long item);
std::string day_piece(long item);

// The temperature and its departure of a stored T × 1000 + D, each right-aligned in six characters; a
// departure of 999 is "   ---".
struct TemperatureTexts {
    std::string temperature, departure;
};
TemperatureTexts temperature_texts(std::int32_t stored);

// The line of the entry at st.value_index for the codes of each routine; a code of no kind (or of the other
// routine) prints nothing. The first routine leaves the font name at "ＭＳ Ｐ明朝" whatever the code.
void IJYO_old_PRT_1(const shared::print::PrintSurface& s, PrintState& st, const SheetInput& in, int code);
void IJYO_old_PRT_2(const shared::print::PrintSurface& s, PrintState& st, const SheetInput& in, int code);

} // namespace hazardlog
