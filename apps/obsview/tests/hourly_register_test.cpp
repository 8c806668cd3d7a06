// The hourly series from the register file.
#include "harness.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
using shared::fixtures::SdRegisterWriter;

SdRegisterWriter month(int year, int month, int days) {
    SdRegisterWriter w;
    w.header.year = year;
    w.header.month = month;
    w.empty_days(days);
    return w;
}

void read_hours(Obsview& o) {
    o.run([](ObservationTableWindow& f, Module&) { f.genbo_jijikei(); });
}

int row_of(int d, int h) {
    return 24 * (d - 1) + h + 2;
}

TEST(HourlyFromRegister, AShortMonthKeepsTheWholeGrid) {
    Obsview o;
    o.station(47662, "東京");
    o.write_register(month(1995, 2, 28), 47662);
    o.choose_register("47662", 1995, 2);
    o.run([](ObservationTableWindow& f, Module&) { f.hide(); });
    read_hours(o);
    EXPECT_EQ(o.title(), "47662  東京　1995年2月の時別値（原簿データファイル）");
    EXPECT_TRUE(o.display->visible());
    EXPECT_EQ(o.display->day_count, 28);
    EXPECT_EQ(o.display->base_row, 0);
    EXPECT_EQ(o.display->col_offset, 0);
    EXPECT_EQ(o.display->max_col, 17);
    EXPECT_EQ(o.display->max_row, 747);
    auto& g = o.grid();
    EXPECT_EQ(g.rows(), 747);
    EXPECT_EQ(g.back_color_fixed(), 15655120u);
    EXPECT_EQ(g.col_width(0), 1050);
    EXPECT_EQ(g.col_width(5), 950);
    EXPECT_EQ(g.font().name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(o.cell(row_of(1, 1), 0), "01日01時");
    EXPECT_EQ(o.cell(row_of(28, 24), 0), "28日24時");
    EXPECT_EQ(o.cell(row_of(29, 1), 0), "");
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 0);
    EXPECT_TRUE(g.redraw());
    EXPECT_EQ(o.cell(0, 1), "気圧");
    EXPECT_EQ(o.cell(2, 14), "");
    EXPECT_EQ(g.col_alignment(3), platform::ui::grid_align::LeftTop);
    EXPECT_EQ(g.cell_alignment_at(row_of(1, 1), 3), platform::ui::grid_align::RightCenter);
}

TEST(HourlyFromRegister, EachRecordFilesItsHoursUnderTheDayItCarries) {
    Obsview o;
    SdRegisterWriter w = month(2005, 4, 30);
    // Records 1 and 2 carry days 2 and 1; record 3 carries a day outside the month's range; record 30
    // carries day 131, of which the last two digits (31) count.
    w.day(1).day_byte(2).hourly(1, 5, 22, 8);
    w.day(2).day_byte(1).hourly(1, 5, 11, 8);
    w.day(3).day_byte(0).hourly(1, 5, 99, 8);
    w.day(30).day_byte(131).hourly(1, 5, 33, 8);
    o.write_register(w, 47662);
    o.choose_register("47662", 2005, 4);
    read_hours(o);
    EXPECT_EQ(o.cell(row_of(1, 1), 3), "1.1 ");
    EXPECT_EQ(o.cell(row_of(2, 1), 3), "2.2 ");
    EXPECT_EQ(o.cell(row_of(3, 1), 3), "");
    EXPECT_EQ(o.cell(row_of(3, 1), 0), "03日01時");
    EXPECT_EQ(o.cell(row_of(30, 1), 3), "");
    // Day 31 is beyond the 30 days the file holds: it has no rows on show.
    EXPECT_EQ(o.cell(row_of(31, 1), 3), "");
}

TEST(HourlyFromRegister, CellsByColumn) {
    Obsview o;
    SdRegisterWriter w = month(1980, 1, 31);
    auto& d = w.day(5);
    d.hourly_word(7, 1, 21328).hourly_word(7, 2, 21338).hourly_word(7, 5, -538).hourly(7, 6, -80, 5);
    d.hourly(7, 7, 41, 4).hourly(7, 8, 55, 8).hourly(7, 9, 0, 8).hourly(7, 10, 35, 8).hourly(7, 11, 10, 8);
    d.hourly(7, 12, 125, 8).hourly_word(7, 13, 38).hourly(7, 15, 3, 8).hourly(7, 16, 20, 8);
    d.hourly(7, 17, 0, 8).hourly(7, 18, 12, 8).hourly(7, 19, 450, 8).hourly(7, 20, 10, 7);
    d.hourly(8, 9, 17, 8)
        .hourly_word(8, 13, 8)
        .hourly(8, 17, 0, 5)
        .hourly(8, 18, 12, 8)
        .hourly(8, 19, 450, 8);
    d.hourly(9, 9, 3, 5).hourly(9, 19, 1300, 4).hourly(9, 17, 0, 8).hourly(9, 20, 3, 9);
    o.write_register(w, 47662);
    o.choose_register("47662", 1980, 1);
    read_hours(o);
    int r = row_of(5, 7);
    const char* row[17] = {"05日07時", "1013.2 ", "1013.3 ", "-5.3 ", "-8.0)", "4.1#", " 55 ", "",    "3.5 ",
                           "1.0 ",     "1.25 ",   "1.5 ",    " 3 ",   " 20 ",  "雪",   "4.5",  " 10-"};
    for (int c = 0; c < 17; ++c)
        EXPECT_EQ(o.cell(r, c), row[c]) << "column " << c;
    EXPECT_EQ(o.cell(row_of(5, 8), 7), "― ");
    EXPECT_EQ(o.cell(row_of(5, 8), 11), "0.0 ");
    EXPECT_EQ(o.cell(row_of(5, 8), 14), "");     // the observation kind is not 8
    EXPECT_EQ(o.cell(row_of(5, 8), 15), "4.50"); // so the visibility has two decimals
    EXPECT_EQ(o.cell(row_of(5, 9), 7), "ENE )");
    EXPECT_EQ(o.cell(row_of(5, 9), 15), " 30#");
    EXPECT_EQ(o.cell(row_of(5, 9), 16), " 3+");
    EXPECT_EQ(o.cell(row_of(5, 6), 1), "");
    EXPECT_EQ(o.cell(2, 10), "cal/c㎡");
}

TEST(HourlyFromRegister, TheOldNameOf47898ByMonth) {
    Obsview o;
    o.station(47898, "足摺岬");
    for (auto [year, m_, name] :
         {std::tuple{1995, 4, "足摺岬"}, {1995, 3, "清水/足摺"}, {1995, 4, "足摺岬"}}) {
        o.write_register(month(year, m_, 30), 47898);
        o.choose_register("47898", year, m_);
        read_hours(o);
        EXPECT_EQ(o.title(), "47898  " + std::string(name) + "　" + std::to_string(year) + "年" +
                                 std::to_string(m_) + "月の時別値（原簿データファイル）");
    }
}

TEST(HourlyFromRegister, AnotherFileLeavesTheWindowAsItWas) {
    Obsview o;
    auto w = month(2005, 4, 30);
    w.day(1).hourly(1, 5, 11, 8);
    o.write_register(w, 47662);
    o.choose_register("47662", 2005, 4);
    read_hours(o);
    o.run([](ObservationTableWindow&, Module& m) {
        m.genbo_path = m.data_path + "surface\\genbo\\2005\\47662\\x200504.662";
    });
    read_hours(o);
    EXPECT_EQ(o.cell(row_of(1, 1), 3), "1.1 ");
    EXPECT_TRUE(o.grid().redraw());
    o.run([](ObservationTableWindow&, Module& m) {
        m.genbo_path = m.data_path + "surface\\genbo\\2005\\47662\\SD200504.662";
    });
    read_hours(o);
    EXPECT_EQ(o.cell(row_of(1, 1), 3), "1.1 ");
}

TEST(HourlyFromRegister, MissingOrShortFileShowsHeadingsAndNoDays) {
    Obsview o;
    o.write_register(month(2005, 4, 30), 47662);
    o.choose_register("47662", 2005, 4);
    read_hours(o);
    ASSERT_EQ(o.display->day_count, 30);
    o.choose_register("47662", 2005, 5);
    read_hours(o);
    EXPECT_EQ(o.box(),
              "データファイルが見つかりません。\n" + obsview::testing::gone(o.display->module().genbo_path));
    o.d.answer("ok");
    EXPECT_EQ(o.display->day_count, 0);
    EXPECT_EQ(o.cell(row_of(1, 1), 0), "");
    EXPECT_EQ(o.cell(0, 1), "気圧");
    EXPECT_EQ(o.display->max_row, 747);
    // A file cut inside the record of day 30: the 29 complete days show, and the file is told cut.
    auto w = month(2005, 6, 30);
    o.write("surface/genbo/2005/47662/sd200506.662", w.bytes().substr(0, 30 * 3072 + 2000));
    o.choose_register("47662", 2005, 6);
    read_hours(o);
    EXPECT_EQ(o.box(), "データファイルが途中で切れていて、30日のデータがありません。\n" +
                           obsview::testing::shown_path(o.display->module().genbo_path));
    o.d.answer("ok");
    EXPECT_EQ(o.display->day_count, 29);
    EXPECT_EQ(o.cell(row_of(1, 1), 0), "01日01時");
    EXPECT_EQ(o.cell(row_of(29, 24), 0), "29日24時");
    EXPECT_EQ(o.cell(row_of(30, 1), 0), "");
    EXPECT_FALSE(o.d.ended());
}

} // namespace
