// The 10-minute day blocks: the search over the station-months, the cut and over-long cases, the item split
// of every kind, the month lengths and the yearly index names.
#include "apps/fineview/day_file.h"
#include "apps/fineview/fixtures/ten_minute_writer.h"
#include "apps/fineview/program.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace {

using namespace fineview;
using fineview::fixtures::StationMonthFields;

// File held in memory. A read that would pass the end fails as a whole and copies nothing, which
// is how the tests present a cut file.
class Bytes : public ByteSource {
  public:
    explicit Bytes(std::string b) : b_(std::move(b)) {}
    std::uint64_t length() const override { return b_.size(); }
    bool read(std::uint64_t offset, char* dest, std::size_t count) const override {
        if (offset + count > b_.size())
            return false;
        std::copy_n(b_.data() + offset, count, dest);
        return true;
    }

  private:
    std::string b_;
};

// Builds a station-month whose items tell where they came from: (station % 100) * 10 + k, so item
// 2 of 44132 is 322.
StationMonthFields month_of(long station, int kind, int days, std::int16_t first = 0) {
    StationMonthFields s{station, kind, 2005, 2, days, {}};
    s.item = [station, first](int d, int h, int sl, int k) {
        // Replaces the very first item of the month; 0 means no replacement.
        if (d == 1 && h == 0 && sl == 1 && k == 1 && first != 0)
            return first;
        return static_cast<std::int16_t>((station % 100) * 10 + k);
    };
    return s;
}

TEST(TenMinuteFile, MonthLengths) {
    EXPECT_EQ(month_days("2004", "02"), 29);
    EXPECT_EQ(month_days("2000", "02"), 29);
    EXPECT_EQ(month_days("1900", "02"), 29); // no century rule
    EXPECT_EQ(month_days("2005", "02"), 28);
    EXPECT_EQ(month_days("2005", "04"), 30);
    EXPECT_EQ(month_days("2005", "12"), 31);
    // A month outside 1 to 12 has no days.
    EXPECT_EQ(month_days("2005", "13"), 0);
}

// The station numbers are in ascending order. The cases take the first, the last and the middle
// one, then a gap (44133), a number above the range and one below it.
TEST(TenMinuteFile, TheSearchFindsFirstLastAndNothingBetween) {
    std::vector<StationMonthFields> months;
    for (long st : {11001L, 11005L, 44132L, 44136L, 54001L})
        months.push_back(month_of(st, 4, 28));
    Bytes file(fixtures::ten_minute_file(months));
    struct Case {
        long n;
        int matigai, days;
    } cases[] = {{11001, 0, 28}, {54001, 0, 28}, {44132, 0, 28}, {44133, 1, 0}, {99999, 1, 0}, {11000, 1, 0}};
    // A new MonthData for each case, so that no result can come from the one before.
    for (const auto& c : cases) {
        MonthData m;
        read_station_month(file, c.n, 28, m);
        EXPECT_EQ(m.matigai, c.matigai) << c.n;
        EXPECT_EQ(m.day_count, c.days) << c.n;
        if (c.matigai == 0) {
            // The last slot of the last day shows that the month was read to its end. For 54001 it
            // holds 1 * 10 + 2 = 12.
            EXPECT_EQ(m.raw_value(28, 23, 6, 2), (c.n % 100) * 10 + 2);
        }
    }
    // An even number of station-months, and a file cut inside the last one.
    months.pop_back();
    std::string bytes = fixtures::ten_minute_file(months);
    Bytes even(bytes);
    MonthData m;
    read_station_month(even, 44136, 28, m);
    EXPECT_EQ(m.day_count, 28);
    // Losing 500 bytes damages the last day block only, so 28 days become 27.
    Bytes cut(bytes.substr(0, bytes.size() - 500));
    // m still holds the 28 days of the previous read, so the 27 below also shows that a new read
    // replaces the old count.
    read_station_month(cut, 44136, 28, m);
    EXPECT_EQ(m.matigai, 0);
    EXPECT_EQ(m.day_count, 27); // the cut block counts as none
}

// The whole month is refused, not shortened to its first 31 blocks.
TEST(TenMinuteFile, A32ndBlockOfOneStationIsNoData) {
    StationMonthFields s = month_of(11001, 1, 32);
    Bytes file(fixtures::station_month(s));
    MonthData m;
    read_station_month(file, 11001, 32, m);
    EXPECT_EQ(m.matigai, 1);
}

TEST(TenMinuteFile, ItemsSplitByKind) {
    struct Case {
        int kind;
        std::int16_t p, q, r;
    };
    // Puts the same three raw items into every slot, reads them back and converts them, so a check
    // may look at any slot.
    auto convert = [](int kind, std::int16_t p, std::int16_t q, std::int16_t r) {
        StationMonthFields s{11001, kind, 2005, 1, 31, [=](int, int, int, int k) { return k == 1 ? p : k == 2 ? q : r; }};
        Bytes file(fixtures::station_month(s));
        MonthData m;
        read_station_month(file, 11001, 31, m);
        data_henkan(m);
        return m;
    };
    // Thousands and remainder carry separate values. 16990 gives flag 16 and 990 tenths, 99.0;
    // -3053 gives 3 for sunshine and -53 tenths, -5.3, the sign going to the temperature alone;
    // 16035 gives direction 16 and speed 35.
    MonthData a = convert(4, 16990, -3053, 16035);
    EXPECT_EQ(a.flag_bits[1][0][1], 16);
    EXPECT_EQ(a.precip[1][0][1], 99.0f);
    EXPECT_FLOAT_EQ(a.temperature[1][0][1], -5.3f);
    EXPECT_EQ(a.sunshine[1][0][1], 3);
    EXPECT_EQ(a.wind_dir[1][0][1], 16);
    EXPECT_EQ(a.wind_speed[1][0][1], 35);
    // Below 1000 there is no flag: 991 is read as 99.1, and a slot later in the day is checked.
    MonthData b = convert(1, 991, 0, 0);
    EXPECT_EQ(b.precip[1][3][2], 99.1f);
    // Snow depth is in whole units, so 8042 gives flag 8 and depth 42, and the second item is
    // taken unchanged with its sign.
    MonthData c = convert(9, 8042, -3, 0);
    EXPECT_EQ(c.snow_depth[1][0][1], 42);
    EXPECT_EQ(c.flag_bits[1][0][1], 8);
    EXPECT_EQ(c.snow_diff[1][0][1], -3);
    MonthData d = convert(2, 123, 0, 0); // a kind without values converts nothing
    EXPECT_EQ(d.precip[1][0][1], 0.0f);
}

TEST(TenMinuteFile, GridTextsAndTimeLabels) {
    EXPECT_EQ(time_label(0, 1), "00時10分");
    // The label names the end of the slot: slot 6 of hour 0 ends after 60 minutes and moves to the
    // next hour. The last slot of the day reads 24, not 00.
    EXPECT_EQ(time_label(0, 6), "01時00分");
    EXPECT_EQ(time_label(23, 6), "24時00分");
    MonthData m;
    m.precip[1][0][1] = 1.5f;
    // 99.0 and 99.1 are markers, not amounts: the first appears as "/", the second as an empty
    // cell.
    m.precip[1][0][2] = 99.0f;
    m.precip[1][0][3] = 99.1f;
    m.temperature[1][0][1] = -3.2f;
    // 0 and 17 lie on either side of the directions 1 to 16; the first gives " -", the second an
    // empty cell.
    m.wind_dir[1][0][1] = 0;
    m.wind_dir[1][0][2] = 17;
    // Flag 16 beside an ordinary amount of 2.0 shows whether the flag or the value decides the
    // text.
    m.flag_bits[1][0][4] = 16;
    m.precip[1][0][4] = 2.0f;
    EXPECT_EQ(grid_cell(m, 4, 1, 1, 0, 1, true), "1.5");
    EXPECT_EQ(grid_cell(m, 4, 1, 1, 0, 2, true), "/");
    EXPECT_EQ(grid_cell(m, 4, 1, 1, 0, 3, true), "");
    EXPECT_EQ(grid_cell(m, 4, 1, 1, 0, 4, true), "/");
    EXPECT_EQ(grid_cell(m, 4, 1, 1, 0, 4, false), "2"); // the bits count only from 2003
    EXPECT_EQ(grid_cell(m, 4, 2, 1, 0, 1, true), "-3.2");
    EXPECT_EQ(grid_cell(m, 4, 3, 1, 0, 1, true), " -");
    EXPECT_EQ(grid_cell(m, 4, 3, 1, 0, 2, true), "");
    EXPECT_EQ(grid_cell(m, 1, 2, 1, 0, 1, true), ""); // rain only: no temperature column
}

// The names must come back without the padding that fills their field. With a limit of 1 the
// parser stops after the first entry.
TEST(YearlyIndex, NamesEndAtTheFirstFullWidthBlank) {
    std::string bytes = fixtures::yearly_index({{"11001", "宗谷岬"}, {"69915", "新島"}});
    auto v = parse_yearly_index(bytes, 1700);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].number, "11001");
    EXPECT_EQ(v[0].name, "宗谷岬");
    EXPECT_EQ(v[1].name, "新島");
    EXPECT_EQ(parse_yearly_index(bytes, 1).size(), 1u);
}

} // namespace
