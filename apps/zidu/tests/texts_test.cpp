// The cell texts of the upper-air tables: every blank counts, because the copy, the CSV save and the prints
// take the cells as they stand.
#include "apps/zidu/readers/cell_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace zidu::texts {
namespace {

struct Case {
    int v;
    const char* text;
};

void check(const char* what, const std::function<std::string(int)>& f, std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(f(c.v), c.text) << what << " of " << c.v;
}

TEST(ZiduTexts, TenthsAndNumbers) {
    check("tenths", tenths, {{10132, " 1013.2"}, {9870, " 987.0"}, {0, " 0.0"}, {5, " .5"}, {-5, "-.5"},
                             {-50, "-5.0"}, {1234, " 123.4"}, {1230, " 123.0"}});
    check("number", [](int v) { return number(v); }, {{12, " 12"}, {-3, "-3"}, {0, " 0"}});
}

TEST(ZiduTexts, DesignatedLevelCells) {
    // Surface pressure, temperature, speeds with and without instrument 31, heights, humidity, direction.
    struct SplCase {
        int level, item, v;
        bool tenths;
        const char* text;
    };
    const SplCase cases[] = {
        {1, 1, 10132, false, " 1013.2"}, {1, 1, 9870, false, "  987.0"},  {1, 2, 0, false, "  0.0"},
        {1, 2, 5, false, "  0.5"},       {1, 2, -5, false, " -0.5"},      {1, 2, 10, false, "  1.0"},
        {1, 2, -123, false, "-12.3"},    {3, 5, 0, true, "   0.0"},       {3, 5, 5, true, "   0.5"},
        {3, 5, 125, true, "  12.5"},     {3, 5, 125, false, "  12"},      {3, 5, 7, false, "   0"},
        {1, 5, 125, false, "  12.5"},    {2, 1, 110, false, "   110"},    {26, 1, -1500, false, " 31500"},
        {25, 1, 1500, false, " 1500"},   {23, 1, -1500, false, " -1500"}, {2, 3, 5, false, "   5"},
        {2, 3, 100, false, " 100"},      {2, 4, 360, false, " 360"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spl_cell(c.level, c.item, c.v, c.tenths), c.text) << c.level << "/" << c.item << " " << c.v;
    check("day label", day_label, {{1, "  1"}, {10, " 10"}});
}

TEST(ZiduTexts, MonthlyStatistics) {
    check("six tenths", six_tenths, {{5, "   0.5"}, {-5, "  -0.5"}, {0, "   0.0"}, {120, "  12.0"},
                                     {-125, " -12.5"}, {1234, " 123.4"}, {12345, " 1234.5"}});
    check("pressure", pressure, {{10132, " 1013.2"}, {9870, "  987.0"}});
    check("plain tenths", plain_tenths, {{120, " 12"}, {5, " .5"}});
    check("count", count, {{1031, " 31回"}, {31, " 31回"}, {1000, " 1000回"}});
    check("day", day, {{1012, " 12日"}});
    // Heights of the three top levels, below 0, are read as 30000 m more.
    EXPECT_EQ(mon_cell(25, 2, 1, -1500), " 31500");
    EXPECT_EQ(mon_cell(23, 2, 1, -1500), "-1500");
    EXPECT_EQ(mon_cell(2, 2, 3, 85), " 85");
    EXPECT_EQ(mon_cell(2, 7, 3, 270), " 270");
    EXPECT_EQ(mon_cell(2, 3, 4, 120), " 12");
    EXPECT_EQ(mon_cell(2, 2, 4, 100), "  10.0");
    // Steadiness rounds halves away from zero.
    EXPECT_EQ(steadiness(0.125f), "   0.13");
    EXPECT_EQ(steadiness(8.5f / 10.0f), "   0.85");
}

TEST(ZiduTexts, PointTables) {
    struct PCase {
        int p, j, v;
        const char* text;
    };
    const PCase tem[] = {
        {1, 2, 10132, " 1013.2"}, {1, 2, 8500, " 850.0"}, {1, 2, 95, "   9.5"}, {1, 3, 1234, "  1234"},
        {11, 3, -2000, " 32000"}, {3, 3, -5, "    -5"}, {10, 3, -1, "    -1"}, {11, 3, -1, " 30001"},
        {1, 4, -123, "-12.3"},   {1, 4, 50, "  5.0"},   {1, 4, 5, "  0.5"},    {1, 4, -5, " -0.5"},
        {1, 4, 0, "  0.0"},      {1, 4, -10, " -1.0"},  {1, 4, 3, "  0.3"},    {1, 5, 85, "  85"},
        {1, 5, 100, " 100"},     {1, 1, 1, " 1"},
    };
    for (const auto& c : tem)
        EXPECT_EQ(tem_cell(c.p, c.j, c.v), c.text) << c.p << "/" << c.j << " " << c.v;
    // Wind: tenths only with instrument 31, except at point 1.
    EXPECT_EQ(win_cell(2, 5, 123, true), "  12.3");
    EXPECT_EQ(win_cell(2, 5, 123, false), "    12");
    EXPECT_EQ(win_cell(1, 5, 5, false), "   0.5");
    EXPECT_EQ(win_cell(1, 5, 80, false), "   8.0");
    EXPECT_EQ(win_cell(5, 5, 9, false), "     0");
    EXPECT_EQ(win_cell(5, 5, 129, false), "    12");
    EXPECT_EQ(win_cell(40, 3, -2000, false), " 32000");
    EXPECT_EQ(win_cell(1, 4, 270, false), " 270");
    EXPECT_EQ(win_cell(1, 4, 45, false), "  45");
    EXPECT_EQ(win_cell(1, 4, 5, false), "   5");
    check("point label", point_label, {{1, "   1"}, {10, "  10"}, {121, " 121"}});
}

TEST(ZiduTexts, IndexTable) {
    check("degrees-minutes", degrees_minutes, {{3512, " 35 12"}, {-6912, "-69 12"}, {5, " 0  5"}});
    check("weather code", weather_code, {{5, " 05"}, {0, " 00"}, {10, " 10"}});
    check("end height", end_height, {{-1000, " 31000"}, {0, " 0"}, {1234, " 1234"}});
}

} // namespace
} // namespace zidu::texts
