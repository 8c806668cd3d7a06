#pragma once
// peakbook's fixed code tables: the one-month and three-month items (a four-digit code EEII, a blank and the
// name), the element groups, and the three-month periods; the wind directions are the rank files' shared
// table (shared::kazamuki_table).
#include <array>
#include <string>

namespace peakbook {

struct CodeTables {
    std::array<std::string, 36> komoku_table;  // items 0..35
    std::array<std::string, 11> komoku3_table; // items 51..61 at 0..10
    std::array<std::string, 9> yoso_table;     // 1..8
    std::array<std::string, 5> yoso3_table;    // 1..4
    std::array<std::string, 13> kikan3_table;  // periods 1..12
};

void fill_code_tables(CodeTables& t);

// The name of an item: its table entry from the sixth character on (without the code and the blank).
std::string item_name(const CodeTables& t, int item);

} // namespace peakbook
