#pragma once
// What each table window keeps from its start: its own stations and cells, so that windows open together
// never share (or free) each other's cells.
#include "apps/tablebook/cells.h"
#include "apps/tablebook/station_files.h"

#include <array>

namespace tablebook {

class Tablebook;

struct ChosenTables {
    int count = 0;
    std::array<int, 7> sel_chiten_no{};
    CellTable tbl11_cells, tbl12_cells;
};

struct AllTables {
    int count = 0;
    CellTable tbl11_cells, tbl12_cells;
};

struct PrecipTable {
    int count = 0;
    CellTable tbl60_cells;
};

// Tables 11 and 12 of the stations read, sized for `slots` stations, with the progress window's texts.
void build_tables(Tablebook& p, const StationData& d, int count, CellTable& tbl11, CellTable& tbl12, int slots);

} // namespace tablebook
