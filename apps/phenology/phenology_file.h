#pragma once
// The phenological normals: the table of 98 stations and 120 phenomena (normal_phenology\nml_phenology.csv,
// comma-separated items) and the class division of departures from normal (rnk_phenology.txt, fixed
// character positions), and the texts that the tables and the prints make of them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace phenology {

inline constexpr int kStations = 98;
inline constexpr int kPhenomena = 120;

// Module1: entry 0 of every array is never written (empty names, codes 0).
struct PhenologyTable {
    std::array<std::string, kStations + 1> kansho_name; // 4 characters, padded
    std::array<long, kStations + 1> kansho_no{};
    std::array<std::string, kPhenomena + 1> syumoku_name; // 14 characters, padded
    // heinen_table[p][s][0]: normal date code (month x 100 + day, 0 none); [1]: substitute x 1000 + years.
    // Four-byte numbers as the file's are (whole() keeps them in that range): the table is read at every
    // start and stays resident, twice its size in longs.
    std::array<std::array<std::array<std::int32_t, 2>, kStations + 1>, kPhenomena + 1> heinen_table{};
    PhenologyTable();
};

// Left-aligned in n characters: cut or padded with blanks.
std::string fixed_text(std::string_view s, std::size_t n);

// no_text: the file holds bytes that no text holds (what its items gave is kept, whatever their count).
enum class TableRead { ok, short_file, no_text, unreadable };
// Reads the items in their fixed order. Entries the file does not reach stay empty names and 0 codes.
TableRead read_phenology_table(const std::string& path, PhenologyTable& t);
TableRead parse_phenology_table(std::string text, PhenologyTable& t);

// The class division: kaikyu_table[k][0] = a blank and positions 19-20; [1..6] the three characters at 27,
// 34, 41, 48, 55, 62; kaikyu_value the same read as numbers.
struct ClassTable {
    std::array<std::array<std::string, 7>, kPhenomena + 1> kaikyu_table;
    std::array<std::array<int, 7>, kPhenomena + 1> kaikyu_value{};
    ClassTable();
};
// no_text as for the table: bytes that no text holds, whatever lines they gave.
enum class ClassRead { ok, missing, short_file, no_text, unreadable };
ClassRead read_class_file(const std::string& path, ClassTable& t);
// The lines of the file as text (three header lines, then one line per phenomenon); fewer than 123 lines
// reads what there is and says short_file.
ClassRead parse_class_file(std::string_view text, ClassTable& t);

// The grid cells of a pair (month, day, years, substitute mark); all empty for v = 0.
std::array<std::string, 4> grid_cells(long v, long w);
// The normal text of the prints: wide = the station print's (mark " *" or two blanks), else the phenomenon
// print's (mark "*" or one blank); "   －" for v = 0.
std::string print_normal_text(long v, long w, bool wide);

} // namespace phenology
