#pragma once
// One abnormal-value row into its value entry, with its range checks: the one coding that the save check, the
// kind check and the hidden row store share. A value is rounded to tenths before it is coded and checked, and
// a field the coding cannot hold is not stored (its entry keeps what it held) and is warned about.
#include "apps/hazardlog/edit_checks_save/edit_copy.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace hazardlog {

// What a row's boxes hold.
struct RowInput {
    std::string value, departure;
    std::array<std::string, 8> times; // start month, day, hour, minute, end month, day, hour, minute
    std::string site_number, site_name;
    std::optional<int> direction; // the direction code chosen, nothing without a choice
    // The site number box was left blank by the fill and not typed in: the site word (and, unless its box was
    // typed in, the name) stay as read.
    bool site_as_read = false;
    bool name_typed = false;
};

inline constexpr const char* kNotStorable = "入力値を記録できません";

// Stores the row into entry k under `code` when `store`, and gives the message lines of its failed checks in
// order (with `checks`; a field that cannot be stored gives kNotStorable whenever checks are on).
std::vector<std::string> store_value_row(const RowInput& row, int code, EditCopy& copy, std::size_t k, bool store,
                                         bool checks);

// The three lines of a row's warning: field number, kind name, the check's line.
std::string value_warning(int row, const std::string& kind_name, const std::string& line);

} // namespace hazardlog
