#pragma once
// The network's 10-minute files (rkn10\rkntYYYY.MM): every station's month as consecutive day blocks of 876
// bytes, the stations in ascending order; and the yearly station indexes of the years before the monthly
// ones (vovezo\YYYY\stnidx\idx\idxYYYY.MM and sidxYYYY.MM).
#include "platform/files/error.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fineview {

inline constexpr int kBlockBytes = 876;
inline constexpr int kMaxDays = 31;

// The month length by the month's two-digit text; February by year mod 4 alone. 0 for another text.
int month_days(std::string_view year, std::string_view month);

// What file_read and data_henkan leave (days and slots from 1, hours from 0).
struct MonthData {
    int matigai = 0;
    int day_count = 0;
    // Why the file gave nothing, where it is there but could not be read (none for a file that was read, or
    // that is absent): the caller names such a file.
    platform::files::FileError read_error = platform::files::FileError::none;
    std::array<long, kMaxDays + 2> block_station{};
    std::array<int, kMaxDays + 2> block_kind{}, block_year{}, block_month{}, block_day{};
    // raw_values[day][hour][slot][item]
    std::vector<std::int16_t> raw;
    std::int16_t& raw_value(int d, int h, int s, int k);
    std::int16_t raw_value(int d, int h, int s, int k) const;
    template <class T> using Slots = std::array<std::array<std::array<T, 7>, 24>, kMaxDays + 1>;
    Slots<float> precip{}, temperature{};
    Slots<std::int16_t> flag_bits{}, wind_dir{}, wind_speed{}, sunshine{}, snow_depth{}, snow_diff{};
    MonthData();
};

// What is wrong with a month file that reads, as the words a message gives after it: cut inside a block, or a
// first block that is not of the file's year and month (bytes of no format); empty where neither is.
std::string month_file_damage(const std::string& path, int year, int month);

// The station-month of station `n` from the file's bytes as read at offsets (the binary search probes only
// the first number of O(log M) station-months). Sets matigai to 1 when there is nothing to show.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t length() const = 0;
    // Reads count bytes at offset; false when they are not all there.
    virtual bool read(std::uint64_t offset, char* dest, std::size_t count) const = 0;
};
void read_station_month(const ByteSource& file, long n, int days, MonthData& m);
// The file at `path` (paths as the programs write them).
void file_read(const std::string& path, long n, int days, MonthData& m);
// Splits every stored item into the display values of the station's kind; progress gets each day.
void data_henkan(MonthData& m, const std::function<void(int)>& progress = {});

// The wind direction texts of the grid and the month file; empty for a code outside 0..16.
std::string_view direction_text(int code);

// The yearly indexes: columns 1-5 and the name from column 6 up to its first full-width blank.
struct YearlyEntry {
    std::string number;
    std::string name;
};
std::vector<YearlyEntry> parse_yearly_index(std::string_view cp932_bytes, std::size_t limit);

} // namespace fineview
