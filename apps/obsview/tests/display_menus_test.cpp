// The display window's menus as the user reaches them: the views and their enabled items, the code texts of a
// cell click, the cover table, and the ways back to the selection window.
#include "harness.h"

#include "shared/shd/fixture.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
using shared::fixtures::SdRegisterWriter;
namespace shd = shared::shd;

SdRegisterWriter register_month(int year, int month, int days, int station_word = 662) {
    SdRegisterWriter w;
    w.header.station_word = station_word;
    w.header.year = year;
    w.header.month = month;
    w.empty_days(days);
    return w;
}

// The display window on show, loaded for the choice the test made (as the display command leaves it).
void open_display(Obsview& o) {
    o.run([](ObservationTableWindow& f, Module& m) {
        m.load_mark = 100;
        f.unload();
        f.show();
    });
}

bool enabled(Obsview& o, const std::string& item) {
    return o.d.control("Form4." + item).state().enabled;
}

// kiji, hyoshi, nichi, jijikeiretu, nichijikeiretu, selectday.
std::string states(Obsview& o) {
    std::string s;
    for (const char* item :
         {"mnu_kiji", "mnu_hyoshi", "mnu_nichi", "mnu_jijikeiretu", "mnu_nichijikeiretu", "mnu_selectday"})
        s += enabled(o, item) ? '1' : '0';
    return s;
}

std::string kind(Obsview& o) {
    return o.display->module().hyoji_kind;
}

TEST(DisplayMenus, RegisterDataViewsLeaveTheirItemStates) {
    Obsview o;
    o.station(47662, "東京");
    o.write_register(register_month(2005, 4, 30), 47662);
    o.choose_register("47662", 2005, 4, 0);
    open_display(o);
    EXPECT_EQ(kind(o), "1"); // day 0 is shown as day 1
    EXPECT_EQ(o.display->module().sel_day, 1);
    EXPECT_FALSE(enabled(o, "mnu_nichi"));
    EXPECT_FALSE(enabled(o, "mnu_selectyear"));

    struct Step {
        const char* menu;
        const char* kind;
        const char* states;
    };
    const Step steps[] = {
        {"mnu_hyoshi", "表紙データ", "001110"},
        {"mnu_jijikeiretu", "時別時系列", "011010"},
        {"mnu_nichijikeiretu", "日別時系列", "011100"},
        {"mnu_nichi", "1", "110111"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.menu);
        o.d.click(std::string("Form4.") + s.menu);
        EXPECT_EQ(kind(o), s.kind);
        EXPECT_EQ(states(o), s.states);
        EXPECT_TRUE(enabled(o, "mnu_yymmdd"));
        EXPECT_FALSE(o.d.control("Form4.lbltenki").state().visible && std::string(s.menu) == "mnu_hyoshi");
    }
}

TEST(DisplayMenus, TextDataViewsNeverOfferCoverOrRemarks) {
    Obsview o;
    o.station(47662, "東京");
    o.write(shd::fixture_path(1975, "47662"), shd::text_file(std::vector<shd::LineBuilder>{[] {
                shd::LineBuilder b(520);
                b.header(662, 4, 1, 30);
                return b;
            }()}));
    o.choose_text("47662", 1975, 4, 1);
    open_display(o);
    EXPECT_EQ(states(o).substr(0, 2), "00");
    o.d.click("Form4.mnu_jijikeiretu");
    EXPECT_EQ(states(o), "001010");
    EXPECT_TRUE(o.d.control("Form4.lbltenki").state().visible);
    o.d.click("Form4.mnu_nichijikeiretu");
    EXPECT_EQ(states(o), "001100");
    EXPECT_FALSE(o.d.control("Form4.lbltenki").state().visible);
    o.d.click("Form4.mnu_nichi");
    EXPECT_EQ(states(o), "000111");
    EXPECT_TRUE(o.d.control("Form4.lbltenki").state().visible);
}

TEST(DisplayMenus, OneDayTableComesBackInTheWindowsFaceAfterTheHourlySeries) {
    // Both readers of the one-day table: the register file (2005) and the daily text file (1975).
    for (bool text : {false, true}) {
        SCOPED_TRACE(text ? "daily text file" : "register file");
        Obsview o;
        o.station(47662, "東京");
        if (text) {
            o.write(shd::fixture_path(1975, "47662"), shd::text_file(std::vector<shd::LineBuilder>{[] {
                        shd::LineBuilder b(520);
                        b.header(662, 4, 1, 30);
                        return b;
                    }()}));
            o.choose_text("47662", 1975, 4, 1);
        } else {
            o.write_register(register_month(2005, 4, 30), 47662);
            o.choose_register("47662", 2005, 4, 0);
        }
        open_display(o);
        auto face = [&] { return o.d.control("Form4.MSFlexGrid1").state().font.name; };
        EXPECT_EQ(face(), "ＭＳ 明朝");
        o.d.click("Form4.mnu_jijikeiretu");
        EXPECT_EQ(face(), "ＭＳ Ｐゴシック");
        o.d.click("Form4.mnu_nichi");
        EXPECT_EQ(face(), "ＭＳ 明朝");
    }
}

TEST(DisplayMenus, LoadChoosesTheReaderByTheMonth) {
    // The daily text file serves January 1873 to March 1989, the register file the months after.
    struct Case {
        int year, month;
        bool text;
    };
    for (Case c : {Case{1989, 3, true}, Case{1873, 1, true}, Case{1989, 4, false}, Case{1872, 12, false}}) {
        SCOPED_TRACE(c.year * 100 + c.month);
        Obsview o;
        o.write_register(register_month(c.year, c.month, 28), 47662);
        if (c.text)
            o.choose_text("47662", c.year, c.month, 1);
        else
            o.choose_register("47662", c.year, c.month, 1);
        open_display(o);
        EXPECT_EQ(o.title().find("ＳＨＤ") != std::string::npos, c.text) << o.title();
        EXPECT_EQ(o.title().find("原簿") != std::string::npos, !c.text) << o.title();
    }
}

TEST(DisplayMenus, SingleMonthKeepsMonthChangeDisabled) {
    Obsview o;
    o.write_register(register_month(2005, 4, 30), 47662);
    o.choose_register("47662", 2005, 4, 1);
    o.run([](ObservationTableWindow&, Module& m) { m.month_exist_count = 1; });
    open_display(o);
    EXPECT_FALSE(enabled(o, "mnu_selectmonth"));
    o.d.click("Form4.mnu_hyoshi");
    o.d.click("Form4.mnu_nichi");
    EXPECT_FALSE(enabled(o, "mnu_selectmonth"));
}

// A display with code cells the test writes itself, for the click rules.
struct CodeTexts : ::testing::Test {
    void SetUp() override {
        o.run([](ObservationTableWindow& f, Module& m) {
            m.sdp_mode = 1;
            m.genbo_mode = 0;
            m.tenki_table[2] = "02雲が発達中";
            m.tenki_table[61] = "61弱い雨";
            m.gensyo_table[0] = "霧";
            m.gensyo_table[13] = "雷";
            f.show();
            f.MSFlexGrid1.visible(true);
            f.MSFlexGrid1.rows(60).cols(17);
        });
    }
    void cell(int r, int c, const std::string& text) {
        o.run([&](ObservationTableWindow& f, Module&) { f.MSFlexGrid1.text_matrix(r, c, text); });
    }
    void kind(const std::string& k) {
        o.run([&](ObservationTableWindow&, Module& m) { m.hyoji_kind = k; });
    }
    // The message a click shows, answered; empty when none.
    std::string click(int r, int c) {
        o.d.cell("Form4.MSFlexGrid1", r, c);
        std::string text = o.box();
        if (!text.empty())
            o.d.answer("ok");
        return text;
    }
    Obsview o;
};

TEST_F(CodeTexts, OneDayTableAnswersInsideTheHourRowsAndThePhenomenonRow) {
    kind("5");
    for (int r : {2, 3, 27, 28})
        cell(r, 14, "61");
    EXPECT_EQ(click(2, 14), "");
    EXPECT_EQ(click(3, 14), "弱い雨");
    EXPECT_EQ(click(27, 14), "弱い雨");
    EXPECT_EQ(click(28, 14), "");
    cell(39, 12, "3");
    cell(39, 13, " ");
    cell(39, 15, "現象なし");
    EXPECT_EQ(click(39, 12), "雷");
    EXPECT_EQ(click(39, 11), "現象なし");
    EXPECT_EQ(click(39, 13), "現象なし");
    EXPECT_EQ(click(39, 15), "現象なし");
    EXPECT_EQ(click(38, 12), "");
}

TEST_F(CodeTexts, MarksWithoutADigitAndHeadingCellsNameNothing) {
    kind("5");
    o.run([](ObservationTableWindow& f, Module& m) {
        f.MSFlexGrid1.fixed_rows(3).fixed_cols(1);
        m.gensyo_table[30] = "大風"; // what a mark of column 14 would read as
    });
    struct Case {
        int col;
        const char* text;
        const char* shown;
    };
    for (Case c : {Case{14, "― ", ""}, Case{11, "× ", ""}, Case{11, "0", "霧"}, Case{12, " 3)", "雷"}}) {
        cell(39, c.col, c.text);
        EXPECT_EQ(click(39, c.col), c.shown) << c.text;
    }
    // A heading cell after a code cell: the previous cell's text does not come again.
    cell(5, 14, "61");
    EXPECT_EQ(click(5, 14), "弱い雨");
    EXPECT_EQ(click(1, 14), "");
    EXPECT_EQ(click(5, 0), "");
}

TEST_F(CodeTexts, HourlySeriesAnswersFromRowThreeDownAndDailySeriesNever) {
    kind("時別時系列");
    cell(1, 14, "2");
    cell(50, 14, "2.4");
    cell(51, 14, "");
    EXPECT_EQ(click(1, 14), "");
    EXPECT_EQ(click(50, 14), "雲が発達中");
    EXPECT_EQ(click(51, 14), "");
    kind("日別時系列");
    EXPECT_EQ(click(50, 14), "");
}

TEST_F(CodeTexts, RegisterDataAndCodesOutsideTheTablesShowNothing) {
    kind("5");
    cell(3, 14, "250");
    cell(4, 14, "-1");
    cell(39, 15, "99");
    EXPECT_EQ(click(3, 14), "");
    EXPECT_EQ(click(4, 14), "");
    EXPECT_EQ(click(39, 15), "");
    cell(5, 14, "61");
    o.run([](ObservationTableWindow&, Module& m) { m.sdp_mode = 0; });
    EXPECT_EQ(click(5, 14), "");
}

TEST(CoverTable, HeaderFieldsAsTheUserReadsThem) {
    Obsview o;
    o.station(47662, "東京");
    SdRegisterWriter w = register_month(2005, 4, 30);
    w.header.observations = 8;
    w.header.reports = 24;
    w.header.long_term = 2;
    w.header.latitude_word = 15041; // 35ﾟ04.1'
    w.header.longitude_word = 19456;
    w.header.heights = {0, 36, 65535, 33000, 1, 100};
    w.header.gravity_word = 7980;
    w.header.address = "東京都千代田区　大手町  ";
    o.write_register(w, 47662);
    o.choose_register("47662", 2005, 4, 1);
    open_display(o);
    o.d.click("Form4.mnu_hyoshi");
    EXPECT_EQ(o.title(), "47662  東京　2005年4月  表紙データ（原簿データファイル）");
    EXPECT_EQ(o.display->max_row, 4);
    EXPECT_EQ(o.display->max_col, 15);
    auto& g = o.grid();
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.fixed_rows(), 3);
    EXPECT_EQ(g.fixed_cols(), 0);
    EXPECT_EQ(g.col_width(2), 600);
    EXPECT_EQ(g.col_width(14), 4000);
    EXPECT_EQ(o.cell(0, 11), "風向・風速");
    EXPECT_EQ(o.cell(2, 13), "m/s2");
    const char* row[15] = {"47662", "2005",   "4",      "8･24", "無",   "35ﾟ04.1'", "139ﾟ45.6'",           "",
                           "3.6",   "6553.5", "3300.0", "0.1",  "10.0", "9.7980",   "東京都千代田区大手町"};
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(o.cell(3, c), row[c]) << "column " << c;
}

TEST(CoverTable, EasternLongitudeAndOldStationName) {
    Obsview o;
    o.station(47898, "足摺岬");
    SdRegisterWriter w = register_month(1995, 3, 31, 898);
    // 153ﾟ57.2' needs the sixteenth bit of the word, for whichever station carries it.
    w.header.longitude_word = 33572;
    o.write_register(w, 47898);
    o.choose_register("47898", 1995, 3, 1);
    open_display(o);
    o.d.click("Form4.mnu_hyoshi");
    EXPECT_EQ(o.cell(3, 6), "153ﾟ57.2'");
    EXPECT_EQ(o.title(), "47898  清水/足摺　1995年3月  表紙データ（原簿データファイル）");
}

TEST(CoverTable, MissingOrShortFileSaysSoAndKeepsHeadings) {
    Obsview o;
    o.choose_register("47662", 2005, 4, 1);
    o.run([](ObservationTableWindow& f, Module&) { f.mnu_hyoshi_Click(); });
    EXPECT_NE(o.box().find("見つかりません"), std::string::npos);
    o.d.answer("ok");
    EXPECT_EQ(o.cell(0, 0), "地点番号");
    EXPECT_EQ(o.cell(3, 0), "");
    o.write(shared::fixtures::sd_relative_path(2005, 4, 47662), std::string(40, '\1'));
    o.run([](ObservationTableWindow& f, Module&) { f.mnu_hyoshi_Click(); });
    EXPECT_NE(o.box().find("途中で切れています"), std::string::npos);
    o.d.answer("ok");
    EXPECT_TRUE(o.grid().redraw());
}

TEST(DisplayWindow, CloseBoxReturnsLikeTheMenuAndClosesTheChangeWindows) {
    Obsview o;
    o.write_register(register_month(2005, 4, 30), 47662);
    o.choose_register("47662", 2005, 4, 1);
    open_display(o);
    o.run([](ObservationTableWindow&, Module& m) { m.return_mode = 0; });
    // A change window of the display, standing in for the month change window.
    std::unique_ptr<platform::ui::Form> form1;
    o.run([&](ObservationTableWindow& f, Module&) {
        form1 = std::make_unique<platform::ui::Form>(f.app(), "Form1");
        form1->show();
    });
    o.d.close("Form4");
    EXPECT_FALSE(o.display->loaded());
    EXPECT_FALSE(form1->loaded());
    EXPECT_EQ(o.display->module().return_mode, 1);
}

TEST(DisplayWindow, ClipboardCopyStartsWithTheTitle) {
    Obsview o;
    o.station(47662, "東京");
    o.write_register(register_month(2005, 4, 30), 47662);
    o.choose_register("47662", 2005, 4, 1);
    open_display(o);
    o.d.click("Form4.mnu_hyoshi");
    o.d.click("Form4.mnu_clip");
    EXPECT_EQ(o.box(), "クリップボードに出力しました");
    o.d.answer("ok");
    std::string text = o.d.clipboard();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), o.title());
    // Lines end with their last cell, not with a comma.
    EXPECT_NE(text.find("\r\n地点番号,年,月,"), std::string::npos);
    EXPECT_NE(text.find(",官署所在地\r\n"), std::string::npos);
}

} // namespace
