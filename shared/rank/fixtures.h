#pragma once
// Writers of the surface rank files, for tests and the demo disc: RankLines built column by column from the
// layout that cut_rank_line takes apart.
#include <array>
#include <string>
#include <vector>

namespace shared::fixtures {

// One RankField: the value right-aligned in five characters, the remark digit, the date.
std::string rank_field(int value, int remark, int year, int month = 0, int day = 0);
// A wind field: direction (two digits) and speed in tenths (three digits) in the value's five characters.
std::string wind_field(int direction, int speed, int remark, int year, int month, int day);

struct RankLineFields {
    int item = 0;
    int station = 401; // the last three digits
    int month = 1;
    std::string carried = "        ";        // columns 23-30
    int first_year = 1961, last_year = 2004; // columns 31-34 and 37-40 (0: blanks)
    std::array<std::string, 10> fields;      // empty: a blank field
    std::string raw;                         // when not empty, the whole line as it stands
};

std::string rank_line(const RankLineFields& f);
// The lines joined by CR LF, each line ended, in code page 932.
std::string rank_file(const std::vector<RankLineFields>& lines);

} // namespace shared::fixtures
