#pragma once
// The fixed code tables of the menu: the element groups of both table forms and the ranked items (element
// group, item number, a blank and the name). The wind-direction texts are the suite's (shared::kazamuki_table).
#include <array>
#include <string>

namespace vorudovu {

struct CodeTables {
    std::array<std::string, 6> yoso_table;          // 1..5
    std::array<std::string, 5> kyokuchi_yoso_table; // 1..2 set
    std::array<std::string, 31> komoku_table;       // 0..27 used, 2, 3, 8, 16, 18 empty
};

void fill_code_tables(CodeTables& t);
// The item's name: its komoku_table entry from the sixth character.
std::string item_name(const CodeTables& t, int item);

} // namespace vorudovu
