// The user's road through the display window, from the selection window's choice of a register month: the
// one-day table, the other views, the remarks, the copy, and the two ways back.
#include "harness.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace {

using shared::fixtures::SdRegisterWriter;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

struct Road : ::testing::Test {
    void SetUp() override {
        obsview::testing::register_once();
        write_bytes(program.path(), "genbo_zurude.txt",
                    platform::text::utf8_to_cp932_lossy("\"" + data.str() + "\\\"\r\n"));
        SdRegisterWriter w;
        w.header.year = 2005;
        w.header.month = 4;
        w.empty_days(30);
        w.day(3).hourly(1, 5, 123, 8).summary(1, 0x02).remark(1, "晴れ後くもり");
        write_bytes(data.path(), shared::fixtures::sd_relative_path(2005, 4, 47662), w.bytes());
        d.start("obsview", {.dir = program.str()});
        for (int k = 0; k < 3 && d.box(); ++k)
            d.answer("ok");
    }
    void choose() {
        d.pick("form7.lstgenboyear", "2005");
        d.click("form7.lblchiten(662)");
        d.pick("form7.lstmonth", "4");
        d.click("form7.cmdstart");
    }
    bool shown(const std::string& form) { return d.form(form).visible(); }
    std::string title() { return d.control("Form4.lbltitle").state().caption; }

    TempFolder program{"obsview-road"}, data{"obsview-road-data"};
    platform::headless::Driver d;
};

TEST_F(Road, DayViewsRemarksAndBack) {
    choose();
    ASSERT_TRUE(shown("Form4"));
    EXPECT_FALSE(shown("form7"));
    EXPECT_NE(title().find("2005年4月1日の時・日別値"), std::string::npos) << title();

    d.click("Form4.mnu_hyoshi");
    EXPECT_NE(title().find("表紙データ"), std::string::npos);
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(3, 0), "47662");
    d.click("Form4.mnu_jijikeiretu");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").rows(), 747);
    d.click("Form4.mnu_nichijikeiretu");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(35, 0), "上旬");
    d.click("Form4.mnu_nichi");
    EXPECT_NE(title().find("2005年4月1日"), std::string::npos);

    d.click("Form4.mnu_kiji");
    ASSERT_TRUE(shown("Form2"));
    EXPECT_EQ(d.form("Form2").caption(), title() + "  記事");
    d.click("Form2.dispendk");
    EXPECT_FALSE(d.form("Form2").loaded());

    d.click("Form4.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(d.clipboard().substr(0, title().size()), title());

    d.click("Form4.mnu_close");
    EXPECT_FALSE(d.form("Form4").loaded());
    ASSERT_TRUE(shown("form7"));
    EXPECT_TRUE(d.control("form7.Image2").state().visible);

    // A new display starts in the one-day view again.
    choose();
    EXPECT_EQ(dynamic_cast<obsview::ObservationTableWindow&>(d.form("Form4")).module().hyoji_kind, "1");
}

TEST_F(Road, ChangeOfStationShowsTheYearsStations) {
    choose();
    d.click("Form4.mnu_point");
    EXPECT_FALSE(d.form("Form4").loaded());
    ASSERT_TRUE(shown("form7"));
    EXPECT_TRUE(d.control("form7.lblchiten(662)").state().visible);
}

TEST_F(Road, CloseBoxGoesBackToTheSelection) {
    choose();
    d.close("Form4");
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_TRUE(shown("form7"));
    EXPECT_FALSE(d.ended());
}

} // namespace
