#pragma once
// Writers of the normals files and of the surface station index, for tests and the demo disc: lines built
// column by column from the same layout that the reader takes apart.
#include "shared/normals/surface_station_index.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace shared::fixtures {

struct NormalsCell {
    int value = 0;
    char flag = '8';
    std::string raw; // when not empty, the six value columns as they stand (blank fields, odd texts)
};
inline NormalsCell present(int v) {
    return {v, '8', {}};
}
inline NormalsCell missing() {
    return {0, '0', {}};
}
inline NormalsCell not_applicable() {
    return {0, '6', {}};
}

struct NormalsLineFields {
    std::string kind = "11";
    std::string station = "47401";
    int element = 500;
    int years = 30, first_year = 1971, last_year = 2000;
    int month =
        0; // 1..12: the daily form (kind "15"), the month in columns 28-29 and the cells from column 31
    // Further key fields before the cells (the upper-air kinds' time, level and month), each as it stands and
    // followed by a blank.
    std::vector<std::string> keys;
    std::vector<NormalsCell> cells;
    std::string name;     // a mountain's name (element 7900), padded with full-width spaces to columns 41-50
    std::string katakana; // its katakana name, padded with half-width blanks to columns 52-71 (with a name)
};

// The decoded line (UTF-8): "11 47401 0500 30 1971 2000 " and nine columns a cell ("   153 8 ").
std::string normals_line(const NormalsLineFields& fields);
// A line with every cell present, valued by `values`.
NormalsLineFields normals_values(std::string kind, std::string station, int element, std::vector<int> values);

// Relative paths of a station's files under the data root.
std::string monthly_normals_path(std::string_view station);
std::string three_month_normals_path(std::string_view station);
std::string seasonal_normals_path(std::string_view station);
std::string ten_day_normals_path(std::string_view station);
std::string pentad_normals_path(std::string_view station);
std::string daily_normals_path(std::string_view station);
std::string station_index_path();

// Writes the lines in code page 932, each ended by CR LF.
bool write_normals_file(const std::filesystem::path& root, std::string_view relative,
                        const std::vector<std::string>& lines);
// The file without its last line's end (CR LF, CR or LF), as a file read line by line to its end may be.
bool drop_last_line_end(const std::filesystem::path& file);

// The sound files of one reader, each read as it stands (none marks a file's end): the last line's last flag
// a blank, the last line stopping before its last cell (its line end kept), the file empty, the last line
// without its end, and one byte that no text holds in the middle of a middle line (column 3, between the
// kind and the station, which no reader reads). Only the last is damaged: its reader names the file once
// and still shows every line.
enum class SoundNormals { blank_last_flag, short_last_line, empty, no_last_end, no_text_byte };
struct SoundNormalsCase {
    const char* name;
    SoundNormals kind;
    bool damaged;
};
std::vector<SoundNormalsCase> sound_normals_cases();
// Writes `lines` (at least three; the last a whole line of `cells` cells, its first value in
// `first_column`) at root / relative as `kind` has them.
bool write_sound_normals_file(const std::filesystem::path& root, std::string_view relative,
                              std::vector<std::string> lines, SoundNormals kind, int cells,
                              std::size_t first_column = 28);

// The index text: the two header records, then one record per station.
std::string surface_station_index_text(const std::vector<normals::SurfaceStation>& stations);
bool write_surface_station_index(const std::filesystem::path& data_root,
                                 const std::vector<normals::SurfaceStation>& stations);
normals::SurfaceStation surface_station(std::string number, std::string name, std::string reading);

} // namespace shared::fixtures
