// The normals reader on small normals files: the area order, the years of data, the element slots, the
// month's cell and flag, and the snow depth.
#include "apps/netdaily/selection/normals_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// One normals line: kind, area, station, element, years, and the same value and flag in every month except
// `month`, which gets its own.
std::string normals_line(const char* kind, int area, int station, int element, int years, int month,
                         int value, char flag) {
    char head[40];
    std::snprintf(head, sizeof head, "%s,%02d%03d,%4d,%2d", kind, area, station, element, years);
    std::string line = head;
    line.resize(27, ' ');
    for (int m = 1; m <= 12; ++m) {
        char cell[16];
        std::snprintf(cell, sizeof cell, "%6d,%c,", m == month ? value : 1, m == month ? flag : '8');
        line += cell;
    }
    return line + "\r\n";
}

} // namespace

TEST(NormalsReader, AreaOrderYearsSlotsAndFlags) {
    std::string file = normals_line("21", 43, 5, 500, 22, 1, 11, '8') + // an earlier area
                       normals_line("11", 50, 9, 500, 22, 1, 99, '8') + // another kind: no stop
                       normals_line("21", 44, 132, 500, 22, 1, 63, '8') +
                       normals_line("21", 44, 132, 3500, 22, 1, 1843, '8') +
                       normals_line("21", 44, 132, 4000, 22, 1, 495, '1') + // month not complete
                       normals_line("21", 44, 136, 500, 7, 1, 50, '8') +    // 7 years: ignored
                       normals_line("21", 44, 137, 300, 22, 1, 50, '8') +   // not a slot: marks only
                       normals_line("21", 45, 1, 500, 22, 1, 77, '8') +     // a larger area stops
                       normals_line("21", 44, 140, 500, 22, 1, 77, '8');
    netdaily::NormalsTable t = netdaily::empty_normals_table();
    int steps = 0;
    netdaily::kijunchi_read(file, 44, 1, false, t, [&](int) { ++steps; });
    EXPECT_EQ(t[132][0], 132);
    EXPECT_EQ(t[132][1], 63);
    EXPECT_EQ(t[132][4], 1843);
    EXPECT_EQ(t[132][5], netdaily::kNoNormal);
    EXPECT_EQ(t[136][0], netdaily::kNoNormal);
    EXPECT_EQ(t[137][0], 137);
    EXPECT_EQ(t[137][1], netdaily::kNoNormal);
    EXPECT_EQ(t[140][0], netdaily::kNoNormal);
    EXPECT_EQ(t[5][1], netdaily::kNoNormal);
    EXPECT_EQ(steps, 4);
}

TEST(NormalsReader, DecemberCellAndSnow) {
    std::string file = normals_line("21", 11, 46, 500, 22, 12, -45, '8') +
                       normals_line("21", 11, 46, 6200, 22, 12, 62, '8') +
                       normals_line("21", 11, 47, 6200, 22, 12, 30, '1');
    ASSERT_EQ(file.substr(126, 6), "   -45");
    EXPECT_EQ(file[133], '8');
    netdaily::NormalsTable t = netdaily::empty_normals_table();
    netdaily::kijunchi_read(file, 11, 12, false, t);
    EXPECT_EQ(t[46][1], -45);
    netdaily::kijunchi_read(file, 11, 12, true, t);
    EXPECT_EQ(t[46][1], 62);
    EXPECT_EQ(t[47][1], netdaily::kNoNormal);
    EXPECT_EQ(t[47][0], 47);
    // No file, or a month outside the year: every station without normals.
    netdaily::kijunchi_read("", 11, 12, false, t);
    EXPECT_EQ(t[46][0], netdaily::kNoNormal);
    netdaily::kijunchi_read(file, 11, 13, false, t);
    EXPECT_EQ(t[46][1], netdaily::kNoNormal);
}
