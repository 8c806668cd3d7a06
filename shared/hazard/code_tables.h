#pragma once
// The code tables of the event records (ijoint2.tbl): offices and their areas, the names of abnormal weather,
// disasters, scales, regions and synoptic situations, the abnormal-value elements and damage items with their
// units, the wind directions and the categories of damage items 70 and 71. Loaded once at start-up and only
// read afterwards. Every lookup by a code from a record is bound-checked: a code outside its table gives the
// empty text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shared::hazard {

inline constexpr const char* kCodeTableFile = "ijoint2.tbl";

struct CodeTables {
    static constexpr int kOfficeRows = 251; // rows 0..250
    static constexpr int kLastListedOffice = 230;

    // Section 1, parallel arrays by row.
    std::array<std::int32_t, kOfficeRows> kansho_code{};
    std::array<std::int16_t, kOfficeRows> kansho_fuken{};
    std::array<std::string, kOfficeRows> kansho_name, fuken_name, chiten_mei;
    std::array<std::int32_t, kOfficeRows> kokusai_bango{};
    int kansho_count = 0;
    // By area code 0..100: the office code of the area's responsible office, 0 for none.
    std::array<std::int32_t, 101> fuken_chiten{};

    // Names by code 0..100.
    std::array<std::string, 101> ijyo_name, saigai_name, sokan_name, kishouchi_name, kishouchi_unit, fukou_name,
        higai_name, higai_unit;
    // Codes 0..10.
    std::array<std::string, 11> kibo_name, kyu_chiiki_sub_name;
    // Codes 0..20.
    std::array<std::string, 21> chiiki_sub_name, kyu_chiiki_name;
    // Area 0..100 by region 0..20.
    std::array<std::array<std::string, 21>, 101> chiiki_name{};
    // Entries 0..20 in file order; the key is the code a category adds into its item (a whole number as text).
    std::array<std::string, 21> higai70_bunrui, higai71_bunrui, higai70_key, higai71_key;
    int higai70_count = 0, higai71_count = 0;

    // Order tables: the code at place 1..100; place tables: the place of a code 0..100.
    std::array<std::int16_t, 101> ijyo_order{}, saigai_order{}, sokan_order{}, kishouchi_order{}, fukou_order{},
        higai_order{};
    std::array<std::int16_t, 101> ijyo_place{}, saigai_place{}, sokan_place{}, kishouchi_place{}, fukou_place{};

    int ijyo_count = 0, saigai_count = 0, sokan_count = 0, kishouchi_count = 0, fukou_count = 0, higai_count = 0,
        kibo_count = 0, chiiki_sub_count = 0, kyu_chiiki_count = 0, kyu_chiiki_sub_count = 0;

    // The first office row 1..230 that is the responsible office of the area (-1 for none).
    int office_row_of_area(long area) const;
    // The first office row 0..230 whose area name is the text and that is an area's responsible office.
    int office_row_of_area_name(std::string_view name) const;
};

// A bound-checked entry of a name table: the empty text outside it.
template <std::size_t N> const std::string& name_at(const std::array<std::string, N>& table, long code) {
    static const std::string empty;
    return code >= 0 && code < static_cast<long>(N) ? table[static_cast<std::size_t>(code)] : empty;
}
template <class T, std::size_t N> T value_at(const std::array<T, N>& table, long index) {
    return index >= 0 && index < static_cast<long>(N) ? table[static_cast<std::size_t>(index)] : T{};
}

// Reads the tables from the file's text (UTF-8, decoded from code page 932). Nothing when the text ends before
// the last section's terminator, when an item is not the integer its place needs, or when a code, place, row or
// entry number lies outside its table: the program cannot work with such a file.
std::optional<CodeTables> parse_code_tables(std::string_view text);
// The same from a file; nothing when it is missing or cannot be read. The file is read with a bound that no
// code-table file comes near.
std::optional<CodeTables> load_code_tables(std::string_view path);

} // namespace shared::hazard
