#pragma once
// The tables of the per-element and all-station windows, their readers and their cell rules.
// yoso_kyoku_table: the chosen item's ten ranks, a row per station with data; yosobetu_kyoku_table: every
// item's first rank, a slot per station with a file. Rows and slots follow ascending station numbers: a file
// whose number is not above the previous one joins its row or slot.
#include "apps/peakbook/table_texts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace peakbook {

struct State;

inline constexpr int kTableStations = 162;

class ElementTable {
  public:
    ElementTable() : cells_(static_cast<std::size_t>(163 * 14 * 11)) {}
    const std::string& at(int row, int month, int rank) const { return cells_[index(row, month, rank)]; }
    std::string& at(int row, int month, int rank) { return cells_[index(row, month, rank)]; }
    int yoso_chiten_count = 0;
    bool full = false; // stations with data past the table's rows

  private:
    static std::size_t index(int s, int m, int r) { return static_cast<std::size_t>((s * 14 + m) * 11 + r); }
    TableTexts cells_;
};

class AllStationTable {
  public:
    AllStationTable() : cells_(static_cast<std::size_t>(164 * 37 * 14)) {}
    const std::string& at(int slot, int item, int month) const { return cells_[index(slot, item, month)]; }
    std::string& at(int slot, int item, int month) { return cells_[index(slot, item, month)]; }
    void clear();
    int yosobetu_chiten_count = 0;
    bool full = false;

  private:
    static std::size_t index(int s, int i, int m) { return static_cast<std::size_t>((s * 37 + i) * 14 + m); }
    TableTexts cells_;
};

// A rank file that was there but could not be read: its path.
struct ReadReport {
    std::vector<std::string> unreadable;
};

// The rank file of a station: "surface\rank\srank.NNN" or "surface\rank_3month\srank3m.NNN".
std::string station_rank_file(const std::string& data_path, int period_kind, int chiten_no);

// The readers take the lines of one station's file at a time; `last_station` carries the previous line's
// station across files. Lines whose item or month lies outside the table are skipped.
void element_lines(ElementTable& t, const std::vector<std::string>& lines, int item, int& last_station);
void all_station_lines(AllStationTable& t, const std::vector<std::string>& lines, bool three,
                       int& last_station);

// Rank-table entry 0 as the element and all-station readers keep it: number, blank, columns 23-30, 31-42.
struct Heading {
    int station = 0; // characters 1-3
    int first = 0, last = 0;
    std::string period; // "1961～2004", or one blank when the first year is 0
    int years = 0;      // last - first + 1, 0 when the first year is 0
};
Heading heading_of(std::string_view entry0);

// The station's cell of the per-element and month-rank grids: number, blank, name; without a name in the
// index `bare_number` gives the number alone, otherwise nothing.
std::string station_cell(const State& st, const Heading& h, bool bare_number);
// The station label of the all-station grids: "47", the number, a blank, the name; empty when not in the
// index.
std::string station_label(const State& st, int station);

// Cell rules.
std::string element_cell3(int item, std::string_view field);    // the three-month per-element grid
std::string month_rank_cell3(int item, std::string_view field); // the three-month month-rank grid ("<=")
std::string all_station_cell(int item, std::string_view field); // the one-month all-station grids
// The three-month all-station grids: layout 1 marks items 51-56 without a mark of 5-9 with "***".
std::string all_station_cell3(int item, std::string_view field, int layout);

} // namespace peakbook
