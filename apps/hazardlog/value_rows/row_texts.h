#pragma once
// The abnormal-value screen's rows, free of windows: the layout of each element kind (the kind selection's
// and the revert's), and the texts a row shows for its value entry — the kind selection's fill, exact from
// the 32-bit value, and the revert's plain number texts.
#include "shared/hazard/code_tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace hazardlog {

// What a layout shows: the direction lists with their heading, the departure boxes and their heading, the
// eight date and time columns (start month, day, hour, minute, end month, day, hour, minute) with their
// headings, "～" between start and end, "まで" after the end.
struct RowLayout {
    bool direction = false, departure = false, departure_heading = false;
    std::array<bool, 8> times{};
    bool tilde = false, until = false;
};
// The kind selection's layout of an element code; nothing for a code it lays nothing out for.
std::optional<RowLayout> kind_layout(int code);
// The revert's: the same groups but for code 34 (its departure boxes hidden) and every code without a group,
// code 36 among them, which shows all eight time columns.
RowLayout revert_layout(int code);

// The texts of one row's boxes: value, departure, the eight times, site number and name; and the direction
// code the direction list is to show (nothing: the list stays at its first entry).
struct RowTexts {
    std::string value, departure;
    std::array<std::string, 8> times;
    std::string site_number, site_name;
    std::optional<int> direction;
};

// A number with one leading blank when not negative (7 gives " 7", -3 gives "-3").
std::string number_text(long long n);
// Tenths as a one-decimal text: 5 gives "0.5", -32 gives "-3.2".
std::string one_decimal(long long tenths);
// The last two characters of a word's number text read again and shown as a number: 1215 gives "15", 1205
// and 5 give " 5", 1200 gives " 0".
std::string two_digit_tail(long long word);

// The kind selection's fill of a row of the kind `code` (Part of the screen's load and kind change).
RowTexts fill_texts(int code, std::int32_t value, const std::array<std::int16_t, 6>& words, const std::string& site_name);
// The revert's texts of such a row, its site name completed from the site number as the revert does.
RowTexts revert_texts(const shared::hazard::CodeTables& t, int code, std::int32_t value,
                      const std::array<std::int16_t, 6>& words, const std::string& site_name);

} // namespace hazardlog
