#pragma once
// The national ranking: the national rank file of one item read into station slots, the top lists of every
// month built from them, and the cell texts of the ranking table.
#include "apps/peakbook/table_texts.h"
#include "platform/files/error.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace peakbook {

inline constexpr int kSlots = 162;
inline constexpr int kPlaces = 20;

// top10_rank_table: slot 1..162, month 0..13, rank 0..20. Each cell's numbers are read once, as it is set,
// for the ranking's comparisons of every month.
struct NationalTable {
    struct Numbers {
        int value = 0; // a ranked field's value; the station number in rank 0
        int remark = 0;
        int wind_speed = 0;
    };
    int top10_chiten_count = 0;
    bool full = false; // the file held more stations of the item than the slots

    const std::string& at(int slot, int month, int rank) const { return cells_[index(slot, month, rank)]; }
    const Numbers& numbers(int slot, int month, int rank) const { return numbers_[month_index(slot, month, rank)]; }
    void set(int slot, int month, int rank, std::string_view text);
    // The same with the numbers of a ranked cell's text, read by the caller.
    void set(int slot, int month, int rank, std::string_view text, const Numbers& numbers);
    // Empties every cell.
    void clear();

  private:
    static std::size_t index(int slot, int month, int rank) {
        return static_cast<std::size_t>((slot * 14 + month) * 21 + rank);
    }
    // The numbers lie month by month: a month's ranking reads its stations' numbers one after the other.
    static std::size_t month_index(int slot, int month, int rank) {
        return static_cast<std::size_t>((month * 163 + slot) * 21 + rank);
    }
    TableTexts cells_{163 * 14 * 21};
    std::vector<Numbers> numbers_ = std::vector<Numbers>(163 * 14 * 21);
    int slots_set_ = 0; // cells above this slot are empty
    int ranks_set_ = 0; // and cells above this rank
};

// The national file's path: "rank\rank<item>.txt" or "rank\ran3<item>.txt" under the data root, directly in
// a network root (one beginning with two backslashes).
std::string national_file(const std::string& data_path, int period_kind, int item);
// Fills the table from the file's lines (ranks 1..rank_choice of every line of the item). `on_slot` follows
// each new station slot (the reading bar).
void read_national(NationalTable& t, const std::vector<std::string>& lines, int item, int rank_choice,
                   const std::function<void(int)>& on_slot = {});

enum class Order { largest, smallest, wind };
Order national_order(int period_kind, int item);
// Places of every list: 20 for the stations' first values, 5 or 10 for their ranked values.
int national_places(int rank_choice, int item);

struct TopEntry {
    long value = 0;
    int remark = 0;
    int chiten = 0;
    std::string date;
};
using TopList = std::array<TopEntry, kPlaces + 1>; // positions 1..20

// The start marker of a list: it lets in every value that five characters hold, so it lies outside them.
long start_marker(Order o);
// The top list of one month.
TopList rank_month(const NationalTable& t, int month, int places, Order o);

// The text of one entry of the ranking table (15.111's groups; items 28-35 as whole numbers with the year).
std::string national_cell(int item, const TopEntry& e, const std::string& name);
std::string national_cell3(int item, const TopEntry& e, const std::string& name);

} // namespace peakbook
