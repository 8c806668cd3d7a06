// The daily series from the register file, with the statistics rows from the 10-day and monthly file.
#include "harness.h"

#include "shared/s10dm/fixture.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
using shared::fixtures::SdRegisterWriter;
namespace s10 = shared::s10dm;

SdRegisterWriter month(int year, int month, int days) {
    SdRegisterWriter w;
    w.header.year = year;
    w.header.month = month;
    w.empty_days(days);
    return w;
}

void read_days(Obsview& o) {
    o.run([](ObservationTableWindow& f, Module&) { f.genbo_nichijikei(); });
}

TEST(DailyFromRegister, ShapeTitleAndVariables) {
    Obsview o;
    o.station(47662, "東京");
    o.write_register(month(1995, 2, 28), 47662);
    o.choose_register("47662", 1995, 2);
    read_days(o);
    EXPECT_EQ(o.title(), "47662  東京　1995年2月の日別値（原簿データファイル）");
    EXPECT_EQ(o.display->day_count, 28);
    EXPECT_EQ(o.display->max_row, 42);
    EXPECT_EQ(o.display->max_col, 35);
    EXPECT_EQ(o.display->base_row, 0);
    EXPECT_EQ(o.display->col_offset, 0);
    auto& g = o.grid();
    EXPECT_EQ(g.rows(), 42);
    EXPECT_EQ(g.cols(), 35);
    EXPECT_EQ(g.back_color_fixed(), 12644556u);
    EXPECT_EQ(g.col_width(0), 900);
    EXPECT_EQ(g.col_width(4), 700);
    EXPECT_EQ(g.col_width(33), 3200);
    EXPECT_EQ(g.col_width(1), 1200);
    EXPECT_EQ(g.row_height(34), 80);
    EXPECT_EQ(g.row_height(40), 80);
    EXPECT_EQ(g.row_height(33), 240);
    EXPECT_EQ(o.cell(3, 0), " 1");
    EXPECT_EQ(o.cell(30, 0), " 28");
    EXPECT_EQ(o.cell(31, 0), "");
    const std::pair<int, const char*> captions[] = {
        {35, "上旬"}, {36, "中旬"}, {37, "下旬"}, {39, "月"}, {41, "極値"}};
    for (auto [r, t] : captions)
        EXPECT_EQ(o.cell(r, 0), t);
    EXPECT_EQ(o.cell(40, 1), "");
    EXPECT_EQ(g.col_alignment(5), platform::ui::grid_align::LeftCenter);
    EXPECT_EQ(g.col_alignment(33), platform::ui::grid_align::CenterCenter);
    EXPECT_TRUE(g.redraw());
    EXPECT_EQ(o.box(), "");
}

TEST(DailyFromRegister, ACutFileShowsItsCompleteDaysAndSaysItIsCut) {
    Obsview o;
    o.station(47662, "東京");
    auto w = month(1995, 2, 28);
    o.write("surface/genbo/1995/47662/sd199502.662", w.bytes().substr(0, 28 * 3072 + 2000));
    o.choose_register("47662", 1995, 2);
    read_days(o);
    EXPECT_EQ(o.box(), "データファイルが途中で切れていて、28日のデータがありません。\n" +
                           obsview::testing::shown_path(o.display->module().genbo_path));
    o.d.answer("ok");
    EXPECT_EQ(o.display->day_count, 27);
    EXPECT_EQ(o.cell(3, 0), " 1");
    EXPECT_EQ(o.cell(29, 0), " 27");
    EXPECT_EQ(o.cell(30, 0), "");
}

// A register of a month of n days is (n + 1) records of 3072 bytes: one that ends at the end of day 17's
// record in July offers and shows days 1 to 17, and every view of it says, as youso does, which day it lacks;
// a whole month says nothing.
TEST(DailyFromRegister, ARegisterCutAtADaysEndSaysWhichDayItLacks) {
    struct Case {
        const char* view;
        std::size_t records;
        const char* told;
    } cases[] = {
        {"day list", 18, "データファイルが途中で切れていて、18日のデータがありません。"},
        {"daily", 18, "データファイルが途中で切れていて、18日のデータがありません。"},
        {"hourly", 18, "データファイルが途中で切れていて、18日のデータがありません。"},
        {"day list", 32, nullptr},
        {"daily", 32, nullptr},
    };
    for (const Case& c : cases) {
        Obsview o;
        o.station(47662, "東京");
        auto w = month(2005, 7, 31);
        o.write("surface/genbo/2005/47662/sd200507.662", w.bytes().substr(0, c.records * 3072));
        o.choose_register("47662", 2005, 7);
        const std::string view = c.view;
        if (view == "day list")
            o.d.backend().post_and_wait([&] { o.d.app().dispatch([&] { o.d.form("Form6").show(); }); });
        else if (view == "daily")
            read_days(o);
        else
            o.run([](ObservationTableWindow& f, Module&) { f.genbo_jijikei(); });
        EXPECT_EQ(o.box(), c.told ? c.told + std::string("\n") +
                                        obsview::testing::shown_path(o.display->module().genbo_path)
                                  : std::string())
            << c.view << " " << c.records;
        if (o.d.box())
            o.d.answer("ok");
        const int days = static_cast<int>(c.records) - 1;
        if (view == "day list") {
            const auto& items = o.d.control("Form6.lstselectday").state().items;
            ASSERT_EQ(items.size(), static_cast<std::size_t>(days)) << c.records;
            EXPECT_EQ(items.back().text, " " + std::to_string(days));
        } else {
            EXPECT_EQ(o.display->day_count, days) << c.view;
        }
        if (view == "daily") {
            EXPECT_EQ(o.cell(days + 2, 0), " " + std::to_string(days));
            EXPECT_EQ(o.cell(days + 3, 0), "");
        }
    }
}

TEST(DailyFromRegister, DayCellsInTheirColumns) {
    Obsview o;
    auto w = month(2000, 7, 31);
    auto& d = w.day(4);
    d.daily_word(9, 21328).daily_word(10, 21338).daily(11, 1850, 8).daily_word(13, -538).daily(14, 352, 3);
    d.daily(15, 930, 7)
        .daily(16, 12, 4)
        .daily(17, 455, 9)
        .daily(18, 123, 8)
        .daily(19, 85, 8)
        .daily(20, 32, 3);
    d.daily(21, 1520, 5)
        .daily(22, 32, 8)
        .daily(23, 105, 3)
        .daily(24, 16, 8)
        .daily(25, 1310, 8)
        .daily(26, 180, 8);
    d.daily(27, 0, 8).daily(28, 1315, 3).daily(29, 95, 8).daily(30, 185, 4).daily(31, 75, 8).daily(32, 25, 8);
    d.daily(33, 8, 8).daily(34, 30, 9).daily(36, 3, 5).daily(37, 123, 7).daily(39, 12, 8).daily(40, 4, 6);
    d.daily(41, 30, 4).daily(42, 34, 1);
    d.summary(1, 0x02).summary(2, 0x84).summary(3, 0x47).summary(5, 0x1F);
    o.write_register(w, 47662);
    o.choose_register("47662", 2000, 7);
    read_days(o);
    const char* row[35] = {" 4",
                           "1013.2 ",
                           "1013.3 ",
                           "",
                           "",
                           "-5.3 ",
                           "≦35.2 ",
                           "昨0930",
                           "1.2]",
                           "翌0455",
                           "12.3 ",
                           "85 ",
                           "≦32 ",
                           "1520 ",
                           "9.5 ",
                           "",
                           "7.5 ",
                           "3.2 ",
                           "≦10.5 ",
                           "N  ",
                           "1310",
                           "18.0 ",
                           " ",
                           "×",
                           "12.5 ",
                           "4.0 ",
                           "翌0030",
                           "1.5)",
                           "昨0123",
                           "12 ",
                           "―",
                           "30]",
                           "×",
                           "晴 後 曇 一時 雨  ",
                           "× "
                           "    "};
    for (int c = 0; c < 35; ++c)
        EXPECT_EQ(o.cell(6, c), row[c]) << "column " << c;
    EXPECT_EQ(o.grid().cell_alignment_at(6, 1), platform::ui::grid_align::RightCenter);
    EXPECT_EQ(o.grid().cell_alignment_at(6, 33), platform::ui::grid_align::LeftCenter);
    // A day without values: empty value cells, the blanks of its summaries.
    EXPECT_EQ(o.cell(7, 5), "");
    EXPECT_EQ(o.cell(7, 33), "    ");
}

TEST(DailyFromRegister, StatisticsRowsFromTheTenDayAndMonthlyFile) {
    Obsview o;
    o.write_register(month(1995, 3, 31), 47662);
    std::vector<s10::LineBuilder> lines;
    // Out of order, and with a line of another month that must never stand in for a missing one.
    lines.push_back(s10::LineBuilder(662, 1995, 3, 4)
                        .element(2, 10132, 8)
                        .element(5, 85, 5)
                        .element(6, 123, 8)
                        .element(7, -12, 8)
                        .element(8, 215, 8)
                        .element(10, -53, 4)
                        .element(16, 72, 8)
                        .element(17, 65, 8)
                        .element(18, 12, 8)
                        .element(20, 34, 8)
                        .element(21, 153, 8)
                        .element(24, 254, 8)
                        .element(45, 75, 8)
                        .element(48, 1853, 8)
                        .element(51, 452, 8)
                        .element(54, 1234, 8)
                        .element(55, 456, 1)
                        .element(57, 123, 8)
                        .element(59, 45, 8)
                        .element(65, 12, 6)
                        .element(66, 153, 8));
    lines.push_back(s10::LineBuilder(662, 1995, 3, 2).element(5, 70, 8));
    lines.push_back(s10::LineBuilder(662, 1995, 3, 1).element(5, 60, 8));
    lines.push_back(s10::LineBuilder(662, 1995, 4, 3).element(5, 999, 8));
    o.write(s10::fixture_path(1995, "47662"), s10::statistics_file(lines));
    o.choose_register("47662", 1995, 3);
    read_days(o);
    // Rows 35, 36, 37 the 10-day periods: the third has no line of March, so it stays empty.
    EXPECT_EQ(o.cell(35, 5), "6.0 ");
    EXPECT_EQ(o.cell(36, 5), "7.0 ");
    EXPECT_EQ(o.cell(37, 5), "");
    EXPECT_EQ(o.cell(37, 2), "");
    // Row 39 the month.
    const std::pair<int, const char*> month_row[] = {
        {2, "1013.2 "}, {5, "8.5)"},   {6, "12.3 "}, {8, "-1.2 "}, {10, "7.2 "}, {11, " 65 "},   {12, ""},
        {14, "185.3 "}, {15, "45.2 "}, {16, "7.5 "}, {17, "3.4 "}, {18, ""},     {24, "123.4 "}, {25, ""},
        {29, "― "},     {31, ""},      {1, ""},      {3, ""},      {33, ""},
    };
    for (auto [c, t] : month_row)
        EXPECT_EQ(o.cell(39, c), t) << "month row, column " << c;
    // Row 41 the extremes, from the month's line.
    const std::pair<int, const char*> extremes[] = {
        {6, "21.5 "},  {8, "-5.3]"}, {12, " 12 "},  {18, "15.3 "}, {21, "25.4 "}, {24, "× "},
        {25, "12.3 "}, {27, "4.5 "}, {31, " 153 "}, {2, ""},       {5, ""},       {29, ""},
    };
    for (auto [c, t] : extremes)
        EXPECT_EQ(o.cell(41, c), t) << "extremes row, column " << c;
    EXPECT_EQ(o.grid().cell_alignment_at(39, 2), platform::ui::grid_align::RightCenter);
}

TEST(DailyFromRegister, WithoutAStatisticsFileTheRowsHoldOnlyTheirCaptions) {
    Obsview o;
    auto w = month(1995, 3, 31);
    w.day(1).daily(13, 55, 8);
    o.write_register(w, 47662);
    o.choose_register("47662", 1995, 3);
    read_days(o);
    EXPECT_EQ(o.box(), "");
    EXPECT_EQ(o.cell(3, 5), "5.5 ");
    for (int r : {35, 36, 37, 39, 41})
        for (int c = 1; c < 35; ++c)
            EXPECT_EQ(o.cell(r, c), "") << r << ' ' << c;
    EXPECT_EQ(o.cell(41, 0), "極値");
}

TEST(DailyFromRegister, PrecipitationNoteForAmountsOfSeveralDays) {
    Obsview o;
    auto w = month(1995, 7, 31);
    w.day(3).daily_word(44, 71).daily_word(45, 52);
    w.day(4).daily_word(44, 71).daily_word(45, 73);
    o.write_register(w, 47662);
    o.choose_register("47662", 1995, 7);
    read_days(o);
    EXPECT_EQ(o.cell(40, 1), "※降水量の日量、3日、4日、2日間で12.5mm");

    // Amounts whose sum would overflow a 16-bit store; a 71 in item 48 adds nothing.
    auto big = month(1995, 8, 31);
    for (int d = 1; d <= 3; ++d)
        big.day(d).daily_word(46, 71).daily_word(47, 30000);
    big.day(5).daily_word(48, 71);
    o.write_register(big, 47662);
    o.choose_register("47662", 1995, 8);
    read_days(o);
    EXPECT_EQ(o.cell(40, 1), "※降水量の日量、1日、2日、3日、5日、4日間で9000.0mm");

    o.write_register(month(1995, 9, 30), 47662);
    o.choose_register("47662", 1995, 9);
    read_days(o);
    EXPECT_EQ(o.cell(40, 1), "");
}

TEST(DailyFromRegister, TheOldNameOf47898AndAStationNotInTheList) {
    Obsview o;
    o.station(47898, "足摺岬");
    o.write_register(month(1995, 3, 31), 47898);
    o.write_register(month(1995, 4, 30), 47898);
    o.choose_register("47898", 1995, 3);
    read_days(o);
    EXPECT_EQ(o.title(), "47898  清水/足摺　1995年3月の日別値（原簿データファイル）");
    o.choose_register("47898", 1995, 4);
    read_days(o);
    EXPECT_EQ(o.title(), "47898  足摺岬　1995年4月の日別値（原簿データファイル）");
    o.write_register(month(1995, 4, 30), 47401);
    o.choose_register("47401", 1995, 4);
    read_days(o);
    EXPECT_EQ(o.title(), "47401　1995年4月の日別値（原簿データファイル）");
}

TEST(DailyFromRegister, MissingFileOrAnotherFile) {
    Obsview o;
    auto w = month(1995, 3, 31);
    w.day(1).daily(13, 55, 8);
    o.write_register(w, 47662);
    o.choose_register("47662", 1995, 3);
    read_days(o);
    o.run([](ObservationTableWindow&, Module& m) {
        m.genbo_path = m.data_path + "surface\\genbo\\1995\\47662\\s_199503.662";
    });
    read_days(o);
    EXPECT_EQ(o.cell(3, 5), "5.5 ");
    EXPECT_EQ(o.display->day_count, 31);
    o.choose_register("47662", 1995, 5);
    read_days(o);
    EXPECT_EQ(o.box(),
              "データファイルが見つかりません。\n" + obsview::testing::gone(o.display->module().genbo_path));
    o.d.answer("ok");
    EXPECT_EQ(o.display->day_count, 0);
    EXPECT_EQ(o.cell(3, 0), "");
    EXPECT_EQ(o.cell(3, 5), "");
    EXPECT_EQ(o.cell(0, 1), "平均気圧");
    EXPECT_EQ(o.cell(35, 0), "上旬");
    EXPECT_FALSE(o.d.ended());
}

} // namespace
