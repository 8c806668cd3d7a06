/*
 * Checks how s10dm_read spreads the lines of a file over its table of elements, months and
 * periods. The tests build lines with LineBuilder, turn them into a File in memory through
 * file_of, and look at the slots, the keys and the count of skipped lines.
 */
#include "shared/s10dm/fixture.h"
#include "shared/s10dm/s10dm_data.h"

#include <gtest/gtest.h>

namespace s10 = shared::s10dm;
using s10::Element;

namespace {

s10::File file_of(const std::vector<s10::LineBuilder>& lines) {
    return s10::File::from_bytes(s10::statistics_file(lines));
}

TEST(S10dmRead, EveryElementLandsInItsSlot) {
    s10::LineBuilder b(662, 1995, 3, 4);
    int k = 0;
    for (const auto& c : s10::line_columns()) {
        // The numbers differ from element to element, so one that lands in another's slot shows
        // up. Columns in tenths get a negative number to test the sign as well, and k % 10 keeps
        // the code to its single column.
        b.field(c.element, c.tenths ? -(k + 1) : k + 1, k % 10);
        ++k;
    }
    auto r = s10::s10dm_read(file_of({b}));
    EXPECT_EQ(r.skipped, 0);
    EXPECT_EQ(r.data.station_index, 662);
    EXPECT_EQ(r.data.year, 1995);
    k = 0;
    for (const auto& c : s10::line_columns()) {
        const auto& cell = r.data.at(c.element, 3, 4);
        EXPECT_EQ(cell.raw, c.tenths ? -(k + 1) : k + 1) << c.name;
        EXPECT_EQ(cell.rc, k % 10) << c.name;
        // The period next to the one filled must stay 0.
        EXPECT_EQ(r.data.at(c.element, 3, 3).raw, 0) << c.name;
        ++k;
    }
    // -123 in the tenths columns of the mean temperature is -12.3.
    s10::LineBuilder t(662, 1995, 1, 4);
    t.field(Element::temp_mean, -123, 8);
    EXPECT_DOUBLE_EQ(s10::s10dm_read(file_of({t})).data.value(Element::temp_mean, 1, 4), -12.3);
}

TEST(S10dmRead, EdgeCasesOfTheFile) {
    // An empty file: an all-zero record.
    auto empty = s10::s10dm_read(s10::File::from_bytes(""));
    EXPECT_EQ(empty.data.station_index, 0);
    EXPECT_EQ(empty.data.year, 0);
    EXPECT_EQ(empty.data.at(Element::precip_total, 12, 4).raw, 0);

    // Two lines of one slot: the later wins; the keys are the last line's.
    s10::LineBuilder a(662, 1995, 3, 4), b(663, 1996, 3, 4);
    // Same month and period but another station and year, so the slot and the keys can be told
    // apart.
    a.field(Element::precip_total, 100, 8);
    b.field(Element::precip_total, 250, 5);
    auto two = s10::s10dm_read(file_of({a, b}));
    EXPECT_EQ(two.data.at(Element::precip_total, 3, 4).raw, 250);
    EXPECT_EQ(two.data.at(Element::precip_total, 3, 4).rc, 5);
    EXPECT_EQ(two.data.station_index, 663);
    EXPECT_EQ(two.data.year, 1996);

    // A short line: every cell past its end is 0.
    s10::LineBuilder shortline(662, 1995, 5, 4, 100);
    // The mean temperature ends at column 61 and fits into the 100 characters; the snow days lie
    // beyond them.
    shortline.field(Element::temp_mean, 55, 8);
    auto s = s10::s10dm_read(file_of({shortline}));
    EXPECT_EQ(s.data.at(Element::temp_mean, 5, 4).raw, 55);
    EXPECT_EQ(s.data.at(Element::snow_days_0, 5, 4).raw, 0);
    EXPECT_EQ(s.data.at(Element::snow_days_0, 5, 4).rc, 0);
}

TEST(S10dmRead, LinesWithoutASlotArePassedOver) {
    struct Case {
        int month, period;
    };
    // Months 0 and 13 and periods 0 and 5 are the first values outside the table on either side;
    // 99 is the largest that two columns hold.
    for (Case c : {Case{0, 4}, Case{13, 4}, Case{1, 0}, Case{1, 5}, Case{99, 99}}) {
        s10::LineBuilder bad(662, 1995, c.month, c.period), good(662, 1995, 2, 4);
        bad.field(Element::temp_mean, 99, 8);
        good.field(Element::temp_mean, 11, 8);
        // The bad line comes first, so the good one is found only if reading goes on after a skip.
        auto r = s10::s10dm_read(file_of({bad, good}));
        EXPECT_EQ(r.skipped, 1) << c.month << "/" << c.period;
        EXPECT_EQ(r.data.at(Element::temp_mean, 2, 4).raw, 11);
    }
    // A cell that is not a number reads 0 by the numeric-prefix rule.
    s10::LineBuilder text(662, 1995, 4, 4);
    // The digits after "ab" do not count, because the cell does not begin with a number.
    text.text(57, "ab12").cell(61, 61, 8);
    EXPECT_EQ(s10::s10dm_read(file_of({text})).data.at(Element::temp_mean, 4, 4).raw, 0);
}

} // namespace
