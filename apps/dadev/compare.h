#pragma once
// The comparison of a month's values with the normals of 1971-2000: the normals of one month read from the
// normals file beside the program, and the rules that turn a value and its normal into a difference or a
// ratio, and a compared value into its class on the distribution map.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dadev {

// dadev's own markers in its normals tables: no normal, and a normal shown as "-".
inline constexpr std::int32_t kNoNormal = 99999;
inline constexpr std::int32_t kDashNormal = 88888;

// The normals of one month by element slot (1 to 7) and station (401 to 991), kNoNormal where the file says
// nothing.
struct MonthNormals {
    std::array<std::array<std::int32_t, 591>, 8> cell;
    // The file and what is wrong with its text, where it was read damaged (see shared::damaged_file_line):
    // the cells hold what its lines gave all the same.
    std::string damaged;
    MonthNormals();
    std::int32_t at(int slot, int station) const {
        return station >= 401 && station <= 991 && slot >= 1 && slot <= 7
                   ? cell[std::size_t(slot)][std::size_t(station - 401)]
                   : kNoNormal;
    }
};

// The slots of the two comparisons: element codes 100, 500, 2000, 3500, 4000 (monthly) and 6000, 6200 (snow).
struct SlotCode {
    int slot, code;
};
inline constexpr std::array<SlotCode, 5> kMonthlySlots{{{1, 100}, {2, 500}, {3, 2000}, {4, 3500}, {5, 4000}}};
inline constexpr std::array<SlotCode, 2> kSnowSlots{{{1, 6000}, {2, 6200}}};

// Reads the month's cells of the elements asked for from the lines of the normals file (its first line a
// header); a missing file leaves every cell without a normal.
template <std::size_t N>
MonthNormals read_month_normals(const std::vector<std::string>& lines, int month,
                                const std::array<SlotCode, N>& slots);
MonthNormals read_month_normals_file(const std::string& windows_path, int month, bool snow);

// The remark digit the comparisons test: the remainder without its sign.
int compare_remark(std::int32_t e);

// Difference cells: tenths (pressure, temperature) and whole percent (humidity). Empty for no normal, a
// remark 1 or 2, or a station the table read no record for.
std::string difference_tenths(std::int32_t e, std::int32_t normal, bool has_record);
std::string difference_whole(std::int32_t e, std::int32_t normal, bool has_record);
// Ratio cells of the monthly comparison: precipitation compared only with a remark 5, 8 or 9, sunshine unless
// the remark is 1 or 2.
std::string precipitation_ratio(std::int32_t e, std::int32_t normal, bool has_record);
std::string sunshine_ratio(std::int32_t e, std::int32_t normal, bool has_record);
// The snow ratio: the remark plays no part; "###" leaves a ratio that rounds to 0 empty.
std::string snow_ratio(std::int32_t e, std::int32_t normal, bool has_record);

// The snow mark of the comparison and the prints, by the first snow flag alone.
std::string snow_mark(std::int32_t flag, int year, int month);

// The distribution map's classes.
enum class PlotKind { pressure, temperature, humidity, precipitation, sunshine, snow };
struct PlotClass {
    std::uint32_t color; // 0x00BBGGRR
    std::string lower, upper;
};
const std::array<PlotClass, 6>& plot_classes(PlotKind kind);
// The class (1 to 6) of a value.
int plot_class(PlotKind kind, double v);

} // namespace dadev
