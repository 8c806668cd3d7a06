#pragma once
// The one-station table of monthly, 3-month and annual normals that the station window and the continuous
// print share: the reader's table, the grid's rows and texts, the copy and the value texts.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace netnorms {

struct State;

inline constexpr int kSlots = 36;   // 0..35
inline constexpr int kPeriods = 31; // 1-12 months, 13 the year, 14-25 3-month periods, 26 years, 27-28 period
inline constexpr int kYearsPeriod = 26, kFirstYearPeriod = 27, kLastYearPeriod = 28;

using NormalsTable = std::array<std::array<std::int32_t, kPeriods>, kSlots>;

// The slot of an element code in the ordinary (snow false) or the snow set; 0 when the set has none.
int slot_of(int element_code, bool snow);

// Reads the station's monthly and 3-month files into the table. `progress(max, value)` follows the lines
// (value 0 with a new max at each file that moves the bar). Returns the path of the file that could not be
// read, empty when both were; the table is then left cleared and `found` false.
// Files read whose text is damaged are named in `damaged` (as shared::damaged_file_line tells them): their
// lines are kept all the same.
struct ReadResult {
    bool found = false;
    std::string unreadable;
    std::vector<std::string> damaged;
};
ReadResult read_station_normals(const std::string& data_path, const std::string& fuken_code,
                                const std::string& station, int snow_flag, NormalsTable& t,
                                const std::function<void(int, int)>& progress = {});

// Keeps the lines of one file in the table: those of `kind` and `station` whose element has a slot in the
// set, cell k into period first_period + k - 1; with keep_years the years and period too, and true when one
// of them has 8 or more years. `line_read(n)` after each line.
bool keep_station_lines(const std::vector<std::string>& lines, const char* kind, const std::string& station,
                        bool snow, int cells, int first_period, bool keep_years, NormalsTable& t,
                        const std::function<void(int)>& line_read = {});

// The grid rows of a kind: 9 for rain only, 35 for three and four elements, 11 for a snow station; 0 for
// another kind.
int grid_max_row_of(int chiten_kind);
inline constexpr int kGridMaxCol = 30;

// The station window fits its grid to the window; the continuous print keeps its design grid.
enum class GridFit { window, design };
void station_grid_make(platform::ui::App& app, platform::ui::Grid& g, const State& st, int chiten_kind,
                       GridFit fit, int window_width, int& grid_max_row);
void station_data_output(platform::ui::Grid& g, const NormalsTable& t, int chiten_kind, int grid_max_row,
                         const std::function<void(int)>& step = {});

// The grid text of a value of a slot, and the class window's text of a normal or boundary.
std::string grid_value_text(std::int32_t v, int slot, int chiten_kind);
std::string class_value_text(std::int32_t v, int chiten_kind);

// The clipboard text: the title line, then every row but the gaps and the class-division rows.
std::string copy_text(const platform::ui::Grid& g, const std::string& title);

// The split of chiten_title at its first ")" within 50 characters: the title and the rest.
struct TitleParts {
    std::string title, rest;
};
TitleParts split_title(const std::string& chiten_title);

} // namespace netnorms
