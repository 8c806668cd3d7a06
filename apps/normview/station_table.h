#pragma once
// The one-station table of monthly, annual and 3-month normals that the station window and the continuous
// print share: the reader's tables, the grid's layout and texts, and the two A4 portrait sheets.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"
#include "shared/formats/wind_direction.h"
#include "shared/print/print_surface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace normview {

struct State;

inline constexpr int kSlots = 71;   // 0..70
inline constexpr int kPeriods = 26; // 0..25: 1-12 months, 13 the year, 14-25 3-month periods ending Jan..Dec

// What chiten_data_read leaves for the grid, the sub-windows and the print. They outlive the window.
struct StationTables {
    std::array<std::array<std::int32_t, kPeriods>, kSlots> chiten_data{};
    std::array<int, kSlots> chiten_years{}, chiten_first_year{}, chiten_last_year{};
    std::array<std::array<std::string, 6>, 4> season_text; // phenomenon 1 snow, 2 frost, 3 ice; column 1-3
    std::array<std::array<std::string, 6>, 7> yama_text;   // mountain 1..6; column 1 name, 2 date, 3 period
    int yama_count = 0;
};

// Element code to slot (0 when the code has none), whether the slot keeps years, and whether the 3-month
// file fills it.
int slot_of(int element_code);
bool slot_keeps_years(int slot);
bool slot_in_three_month(int slot);

// Reads the station's three files under data_path into the tables. Returns the paths of the files it could
// not open (monthly, 3-month, seasonal order); a missing file leaves its part of the tables cleared.
// `progress` is told (max, message) at each file and (value) after each line.
struct ReadProgress {
    virtual ~ReadProgress() = default;
    virtual void phase(int max, const std::string& message) = 0;
    virtual void line(int count) = 0;
};
// `damaged`, where given, is told each file whose text is damaged, as shared::damaged_file_line tells it
// (the lines it holds are read into the tables all the same).
std::vector<std::string> read_station_tables(const std::string& data_path, const std::string& station,
                                             StationTables& t, ReadProgress* progress,
                                             std::vector<std::string>* damaged = nullptr);

// The date text of a seasonal value (month * 100 + day): " 4月 5日".
std::string season_date(std::int32_t v);

// The cell text of a value of a slot in the table window.
std::string value_text(int slot, std::int32_t v, const shared::WindDirectionNames& wind_direction_name);

inline constexpr int kStationRows = 76, kStationCols = 31;

// The station window lays its grid out over the window in the settings' font; the continuous print keeps
// its design grid and font, with units and captions of its own.
enum class StationTableKind { window, series };

// Lays the grid out at its present size: rows, widths, headings and captions.
void station_grid_make(platform::ui::App& app, platform::ui::Grid& g, const State& st, StationTableKind kind,
                       int window_width);
// The value texts and statistics periods of the tables.
void station_data_output(platform::ui::App& app, platform::ui::Grid& g, const StationTables& t,
                         const State& st);

// Both sheets of one station, from the grid and the tables, on the caller's document; a new page follows
// each sheet. `step` is told the block being drawn (1..19), when given.
void print_station_sheets(const shared::print::PrintSurface& out, const platform::ui::Grid& g,
                          const StationTables& t, const std::string& title, const std::string& position,
                          const std::function<void(int)>& step = {});

} // namespace normview
