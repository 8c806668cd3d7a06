// The one-day table from the register file, on small register files written byte for byte.
#include "harness.h"

#include "platform/text/cp932.h"
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
using shared::fixtures::SdRegisterWriter;

SdRegisterWriter month(int year, int month, int days, int station_word = 662) {
    SdRegisterWriter w;
    w.header.station_word = station_word;
    w.header.year = year;
    w.header.month = month;
    w.empty_days(days);
    return w;
}

void read_day(Obsview& o) {
    o.run([](ObservationTableWindow& f, Module& m) {
        std::string copy = m.genbo_path;
        f.datafileread(copy);
    });
}

TEST(DayFromRegister, TitleShapeAndVariablesLeftForCopySaveAndPrint) {
    Obsview o;
    o.station(47401, "稚内");
    o.station(47662, "東京");
    o.write_register(month(2005, 4, 30), 47662);
    o.choose_register("47662", 2005, 4, 5);
    read_day(o);
    const std::string title = "47662  東京　2005年4月5日の時・日別値（原簿データファイル）";
    EXPECT_EQ(o.title(), title);
    EXPECT_EQ(o.display->caption(), title);
    EXPECT_EQ(o.display->base_row, 0);
    EXPECT_EQ(o.display->col_offset, 1);
    EXPECT_EQ(o.display->max_col, 17);
    EXPECT_EQ(o.display->max_row, 40);
    auto& g = o.grid();
    EXPECT_EQ(g.rows(), 40);
    EXPECT_EQ(g.cols(), 17);
    EXPECT_EQ(g.fixed_rows(), 3);
    EXPECT_EQ(g.fixed_cols(), 1);
    EXPECT_EQ(g.back_color_fixed(), 12640494u);
    EXPECT_EQ(g.col_width(0), 950);
    EXPECT_EQ(g.col_width(16), 1050);
    EXPECT_EQ(g.row_height(27), 60);
    EXPECT_EQ(g.row_height(32), 60);
    EXPECT_EQ(g.row_height(37), 60);
    EXPECT_EQ(g.row_height(31), 240);
    EXPECT_TRUE(g.redraw());
    EXPECT_EQ(o.cell(3, 0), "01時");
    EXPECT_EQ(o.cell(26, 0), "24時");
    EXPECT_EQ(g.cell_alignment_at(3, 0), platform::ui::grid_align::CenterCenter);
    EXPECT_EQ(o.d.control("Form4.lbltenki").state().caption, "");
    EXPECT_TRUE(o.d.control("Form4.mnu_kiji").state().enabled);
    EXPECT_EQ(o.box(), "");
}

TEST(DayFromRegister, ReadsTheDayAtItsRecordAndItsHoursFromTheirBlocks) {
    Obsview o;
    auto w = month(2005, 3, 31);
    for (int d : {1, 31}) {
        w.day(d).daily(13, 100 + d, 8);
        w.day(d).hourly(1, 5, d, 8).hourly(3, 5, 30 + d, 8).hourly(22, 5, 40 + d, 8).hourly(24, 5, 50 + d, 8);
        w.day(d).remark(1, "晴れ一時雨 " + std::to_string(d) + "日");
    }
    o.write_register(w, 47662);
    for (int d : {1, 31}) {
        o.choose_register("47662", 2005, 3, d);
        read_day(o);
        std::string at = "day " + std::to_string(d);
        EXPECT_EQ(o.cell(31, 5), platform::text::format_number((100 + d) * 0.1, "##0.0") + " ") << at;
        EXPECT_EQ(o.cell(3, 3), platform::text::format_number(d * 0.1, "###0.0") + " ") << at;
        EXPECT_EQ(o.cell(5, 3), platform::text::format_number((30 + d) * 0.1, "###0.0") + " ") << at;
        EXPECT_EQ(o.cell(24, 3), platform::text::format_number((40 + d) * 0.1, "###0.0") + " ") << at;
        EXPECT_EQ(o.cell(26, 3), platform::text::format_number((50 + d) * 0.1, "###0.0") + " ") << at;
        EXPECT_EQ(o.cell(4, 3), "") << at;
        // The remarks as stored, for the remarks window and the day print.
        std::string line1 = platform::text::utf8_to_cp932_lossy("晴れ一時雨 " + std::to_string(d) + "日");
        const auto& row = o.display->remark_rows[0];
        EXPECT_EQ(std::string(row.begin(), row.begin() + static_cast<long>(line1.size())), line1) << at;
        EXPECT_EQ(row[80], 0) << at;
    }
    // sel_day 0 is raised to 1 and stored back.
    o.choose_register("47662", 2005, 3, 0);
    read_day(o);
    o.run([](ObservationTableWindow&, Module& m) { EXPECT_EQ(m.sel_day, 1); });
    EXPECT_EQ(o.cell(31, 5), "10.1 ");
}

TEST(DayFromRegister, DailyRowsAndTheirMarks) {
    Obsview o;
    auto w = month(1998, 5, 31);
    auto& d = w.day(5);
    d.daily(9, 2132, 8).daily(10, 2140, 5).daily(11, 1850, 8).daily(12, 1432, 8);
    d.daily_word(13, -538).daily(14, 253, 4).daily(15, 1405, 5).daily(16, 0, 0).daily(17, 520, 8);
    d.daily(18, 123, 8).daily(19, 85, 8).daily(20, 32, 5).daily(21, 1520, 6);
    d.daily(29, 95, 8).daily(30, 185, 8).daily(31, 75, 8);
    d.daily(22, 32, 8)
        .daily(23, 105, 8)
        .daily(24, 17, 8)
        .daily(25, 1310, 8)
        .daily(26, 180, 8)
        .daily(27, 5, 5);
    d.daily(28, 1315, 4)
        .daily(32, 25, 8)
        .daily(33, 8, 8)
        .daily_word(34, 309)
        .daily(36, 3, 4)
        .daily_word(37, 1237);
    d.daily(39, 12, 8).daily(40, 0, 6).daily(41, 30, 1).daily(42, 34, 8);
    o.write_register(w, 47662);
    o.choose_register("47662", 1998, 5, 5);
    read_day(o);
    const char* row31[17] = {"",     "1013.2 ", "1014.0)", "― ",   "― ", "-5.3 ", "25.3]", "",    "",
                             "0520", "12.3 ",   " 85 ",    " 32)", "― ", "9.5 ",  "18.5 ", "7.5 "};
    const char* row36[17] = {"",     "3.2 ",   "10.5 ", "― ",     "1310", "18.0 ", "",   "",    "12.5 ",
                             "4.0 ", "翌0030", "1.5]",  "前0123", " 12 ", "― ",    "× ", "3.4 "};
    for (int c = 1; c < 17; ++c) {
        EXPECT_EQ(o.cell(31, c), row31[c]) << "row 31 column " << c;
        EXPECT_EQ(o.cell(36, c), row36[c]) << "row 36 column " << c;
        EXPECT_EQ(o.grid().cell_alignment_at(31, c), platform::ui::grid_align::RightCenter) << c;
    }
}

TEST(DayFromRegister, The980RuleByMonth) {
    Obsview o;
    struct Case {
        int year, month;
        const char* pressure;
        const char* time;
    } cases[] = {{1998, 5, "― ", "― "},
                 {2000, 6, "― ", "― "},
                 {2000, 7, "985.0 ", "1432"},
                 {2001, 1, "985.0 ", "1432"}};
    for (auto& c : cases) {
        auto w = month(c.year, c.month, 28);
        w.day(3).daily(11, 1850, 8).daily(12, 1432, 8);
        o.write_register(w, 47662);
        o.choose_register("47662", c.year, c.month, 3);
        read_day(o);
        EXPECT_EQ(o.cell(31, 3), c.pressure) << c.year << '-' << c.month;
        EXPECT_EQ(o.cell(31, 4), c.time) << c.year << '-' << c.month;
    }
}

TEST(DayFromRegister, HourRowsWeatherVisibilityDirectionsCloud) {
    Obsview o;
    auto w = month(2005, 4, 30);
    auto& d = w.day(2);
    // Hour 1: observation kind 8; hour 2: kind 0; hour 3: kind 5.
    d.hourly(1, 17, 0, 8).hourly(1, 18, 2, 8).hourly(1, 19, 1300, 8).hourly(1, 9, 0, 8).hourly(1, 20, 10, 7);
    d.hourly(2, 17, 0, 0)
        .hourly(2, 18, 2, 8)
        .hourly(2, 19, 1300, 8)
        .hourly(2, 9, 17, 8)
        .hourly_word(2, 20, 9);
    d.hourly(3, 17, 0, 5).hourly(3, 18, 10, 5).hourly(3, 19, 750, 8).hourly(3, 9, 5, 5);
    d.hourly(4, 17, 0, 8).hourly(4, 19, 750, 8).hourly(5, 17, 0, 8).hourly(5, 19, 250, 8);
    d.hourly(6, 19, 750, 8).hourly(7, 19, 250, 8);
    d.hourly(8, 1, 2132, 8).hourly(8, 12, 5, 8).hourly(8, 13, 3, 8).hourly(8, 8, 85, 4).hourly(8, 16, 12, 8);
    o.write_register(w, 47662);
    o.choose_register("47662", 2005, 4, 2);
    read_day(o);
    EXPECT_EQ(o.cell(3, 14), "晴");
    EXPECT_EQ(o.cell(3, 15), " 30");
    EXPECT_EQ(o.cell(3, 7), "");
    EXPECT_EQ(o.cell(3, 16), " 10- ");
    EXPECT_EQ(o.cell(4, 14), "");
    EXPECT_EQ(o.cell(4, 15), "30.0");
    EXPECT_EQ(o.cell(4, 7), "― ");
    EXPECT_EQ(o.cell(4, 16), " 0+");
    EXPECT_EQ(o.cell(5, 14), "雨)");
    EXPECT_EQ(o.cell(5, 15), "7.50");
    EXPECT_EQ(o.cell(5, 7), "");
    EXPECT_EQ(o.cell(6, 15), " 7.5");
    EXPECT_EQ(o.cell(7, 15), "2.5");
    EXPECT_EQ(o.cell(8, 15), "7.50");
    EXPECT_EQ(o.cell(9, 15), "2.50");
    EXPECT_EQ(o.cell(10, 1), "1013.2 ");
    EXPECT_EQ(o.cell(10, 10), "0.05 ");
    EXPECT_EQ(o.cell(10, 11), "1.5 ");
    EXPECT_EQ(o.cell(10, 6), " 85#");
    EXPECT_EQ(o.cell(10, 13), " 12 ");
    EXPECT_EQ(o.grid().cell_alignment_at(10, 13), platform::ui::grid_align::RightCenter);
}

TEST(DayFromRegister, WeatherSummariesWordByWord) {
    Obsview o;
    auto w = month(2005, 4, 30);
    w.day(1).summary(1, 0x02).summary(2, 0x67).summary(5, 0xE5);
    o.write_register(w, 47662);
    o.choose_register("47662", 2005, 4, 1);
    read_day(o);
    const char* day[6] = {"", "晴", "時々", "雨", "", ""};
    const char* night[6] = {"", "霧", "を伴う", "", "", ""};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(o.cell(38, c), day[c]) << c;
        EXPECT_EQ(o.cell(39, c), night[c]) << c;
    }
    EXPECT_EQ(o.grid().cell_alignment_at(38, 2), platform::ui::grid_align::LeftCenter);
    // The register file's tables show no phenomenon headings.
    EXPECT_EQ(o.cell(38, 11), "");
}

TEST(DayFromRegister, TheOldNameOf47898IsForTheTitleOnly) {
    Obsview o;
    o.station(47898, "足摺岬");
    for (auto [year, month_, name] :
         {std::tuple{1995, 3, "清水/足摺"}, {1995, 4, "足摺岬"}, {1995, 3, "清水/足摺"}}) {
        o.write_register(month(year, month_, 31, 898), 47898);
        o.choose_register("47898", year, month_, 1);
        read_day(o);
        EXPECT_EQ(o.title().substr(0, 7 + std::string(name).size()), std::string("47898  ") + name);
    }
    o.run([](ObservationTableWindow&, Module& m) { EXPECT_EQ(m.zenstn_name[1], "足摺岬"); });
    // A station missing from the list: the number alone.
    o.write_register(month(1995, 4, 30, 401), 47401);
    o.choose_register("47401", 1995, 4, 1);
    read_day(o);
    EXPECT_EQ(o.title(), "47401　1995年4月1日の時・日別値（原簿データファイル）");
}

TEST(DayFromRegister, APathOfAnotherFileLeavesTheTableAsItWas) {
    Obsview o;
    auto w = month(2005, 4, 30);
    w.day(1).daily(13, 123, 8);
    o.write_register(w, 47662);
    o.choose_register("47662", 2005, 4, 1);
    read_day(o);
    std::string before = o.title();
    for (std::string bad : {"sd20054.662", "sD200504.662", "xx200504.662"}) {
        o.run([&](ObservationTableWindow& f, Module& m) {
            std::string path = m.data_path + "surface\\genbo\\2005\\47662\\" + bad;
            f.datafileread(path);
        });
        EXPECT_EQ(o.title(), before) << bad;
        EXPECT_EQ(o.cell(31, 5), "12.3 ") << bad;
        EXPECT_TRUE(o.grid().redraw());
    }
    // "SD" and "Sd" are register files too.
    o.run([&](ObservationTableWindow& f, Module& m) {
        std::string path = m.data_path + "surface\\genbo\\2005\\47662\\SD200504.662";
        f.datafileread(path);
    });
    EXPECT_EQ(o.cell(31, 5), "12.3 ");
}

TEST(DayFromRegister, MissingOrShortFileSaysSoAndLeavesAnEmptyTable) {
    Obsview o;
    auto w = month(2005, 4, 30);
    w.day(3).daily(13, 123, 8).remark(1, "記事");
    o.write_register(w, 47662);
    o.choose_register("47662", 2005, 4, 3);
    read_day(o);
    ASSERT_EQ(o.cell(31, 5), "12.3 ");
    ASSERT_NE(o.display->remark_rows[0][0], 0);

    // A month with no file: the message, the headings, and nothing left of the day before.
    o.choose_register("47662", 2005, 5, 3);
    read_day(o);
    EXPECT_EQ(o.box(),
              "データファイルが見つかりません。\n" + obsview::testing::gone(o.display->module().genbo_path));
    o.d.answer("ok");
    EXPECT_EQ(o.cell(31, 5), "");
    EXPECT_EQ(o.cell(0, 1), "気圧");
    EXPECT_EQ(o.cell(3, 0), "01時");
    EXPECT_EQ(o.title(), "47662　2005年5月3日の時・日別値（原簿データファイル）");
    EXPECT_EQ(o.display->remark_rows[0][0], 0);
    EXPECT_FALSE(o.d.control("Form4.mnu_kiji").state().enabled);
    EXPECT_FALSE(o.d.ended());

    // A file that ends before the day.
    auto short_file = month(2005, 6, 30);
    std::string bytes = short_file.bytes().substr(0, 3 * 3072 + 1000);
    o.write("surface/genbo/2005/47662/sd200506.662", bytes);
    o.choose_register("47662", 2005, 6, 3);
    read_day(o);
    EXPECT_EQ(o.box(), "データファイルが途中で切れていて、3日のデータがありません。\n" +
                           obsview::testing::shown_path(o.display->module().genbo_path));
    o.d.answer("ok");
    EXPECT_EQ(o.cell(31, 5), "");
    // Its whole days still read.
    o.choose_register("47662", 2005, 6, 2);
    read_day(o);
    EXPECT_EQ(o.box(), "");
}

TEST(DayFromRegister, TheDisplayWindowsLoadChoosesTheSource) {
    Obsview o;
    auto w = month(1989, 4, 30);
    w.day(1).daily(13, 55, 8);
    o.write_register(w, 47662);
    struct Case {
        int year, month;
        bool text;
    } cases[] = {{1989, 4, false}, {1989, 3, true}, {1873, 1, true}, {1872, 12, false}};
    for (auto& c : cases) {
        o.choose_register("47662", c.year, c.month, 0);
        o.run([](ObservationTableWindow& f, Module& m) {
            f.unload();
            m.load_mark = 100;
            f.show();
        });
        if (o.d.box())
            o.d.answer("ok");
        std::string source = c.text ? "（ＳＨＤデータファイル）" : "（原簿データファイル）";
        EXPECT_NE(o.title().find(source), std::string::npos) << c.year << '-' << c.month << ": " << o.title();
        o.run([](ObservationTableWindow&, Module& m) { EXPECT_EQ(m.sel_day, 1); });
    }
    o.choose_register("47662", 1989, 4, 1);
    o.run([](ObservationTableWindow& f, Module&) {
        f.unload();
        f.show();
    });
    EXPECT_EQ(o.cell(31, 5), "5.5 ");
    EXPECT_TRUE(o.grid().state().visible);
}

} // namespace
