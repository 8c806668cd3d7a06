#pragma once
// The grid layouts of the five kinds, filled from what a read gathered. A layout runs only once the read has
// found every file whole, so a failed read never leaves a half-filled table.
#include "apps/zidu/readers/station_month.h"

#include <string>
#include <vector>

namespace platform::ui {
class Grid;
}

namespace zidu {

struct MonthRead {
    DefFile def;
    int month_index = 0;
    int days = 0;  // def.days[month_index]
    int entry = 0; // station_entry
    std::array<std::string, 6> files;
    std::vector<IndDay> ind;    // one a day
    std::vector<Words> records; // the kind's records of the chosen time (one for the statistics)
    std::vector<int> slots;     // the times of a multi-time table
    std::vector<std::vector<Words>> slot_records; // their designated-level records
    TemLayout tem;
    RecordDate date; // the last record read that holds an observation
    std::vector<ReadError>
        cuts; // the files that end inside the station's block, one each: told after the table
};

// The label of a multi-time row: " 1.09h".
std::string time_row_label(int day, int slot);

// Each fills the grid whole (cleared and sized first) and returns nothing; t is the observation time 1..4.
void lay_spl(platform::ui::Grid& g, const MonthRead& r, int t);
void lay_mon(platform::ui::Grid& g, const MonthRead& r);
void lay_tem(platform::ui::Grid& g, const MonthRead& r);
void lay_win(platform::ui::Grid& g, const MonthRead& r, int t);
void lay_ind(platform::ui::Grid& g, const MonthRead& r, int t);
void lay_multi(platform::ui::Grid& g, const MonthRead& r);

// The header texts of each kind, as the layouts and the new-window commands write them. A creator writes the
// level captions without a cell alignment of their own.
void spl_headings(platform::ui::Grid& g, const std::array<std::string, 27>& captions, bool align_captions);
void mon_headings(platform::ui::Grid& g, const std::array<std::string, 27>& captions, bool align_captions);
void point_headings(platform::ui::Grid& g, int days, int points, int kind_code);
void ind_headings(platform::ui::Grid& g);
void ind_values(platform::ui::Grid& g, const MonthRead& r, int t);

} // namespace zidu
