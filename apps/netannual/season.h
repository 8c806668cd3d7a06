#pragma once
// The commissioned snow stations' cold-season file (rsy….txt): 60-byte records, three a station (deepest
// snow, its day, the days with snow cover), stations in ascending order; and the texts the one-year table
// shows of them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace netannual {

constexpr std::size_t kSeasonRecord = 60;
constexpr std::size_t kSeasonGroup = 3 * kSeasonRecord;

// One record as its fixed-length fields: type (2), station (5), year (4), values 1..9 (5 each).
struct SnowSeasonRecord {
    std::string type, station, year;
    std::array<std::string, 10> values{}; // 1..9
};

// The season file of a cold-season year: vovezo\YYYY\rsyYYZZ.txt before 2000, rsyYYYY.txt from 2000 on.
std::string season_file_path(std::string_view data_path, int year);

// A record from its 60 bytes.
SnowSeasonRecord season_record(std::string_view bytes60);

// The station's group by a binary search on the third record of each group. Nothing for a station the file
// lacks, an empty file or one whose length is not whole groups. A record of the group that carries another
// number ends the copy: the entries after it stay absent.
struct SeasonGroup {
    std::array<std::optional<SnowSeasonRecord>, 4> raw{}; // 1..3
};
std::optional<SeasonGroup> find_season_group(std::string_view file_bytes, std::string_view station);

// The display texts of the three entries (data_henkan2): five characters each; blanks for the file's
// no-value codes, for a flag digit other than 0 or 1 and for an entry the group did not supply.
using SeasonTexts = std::array<std::array<std::string, 10>, 4>; // [entry 1..3][value 1..9]
SeasonTexts season_texts(const SeasonGroup& g);
// Every value of every entry five blanks: a station without data.
SeasonTexts blank_season_texts();

} // namespace netannual
