// The main window driven as a user would: the first start, the restore from lastdate.txt, the year and month
// lists with the station index's messages, the day and six-hour steps, the station buttons and the end.
#include "apps/profilograph/tests/harness.h"

namespace {

using namespace profilograph::testing;

TEST_F(ProfilographTest, FirstStartShowsNoChoiceAndAOneDayHourList) {
    Tree t;
    Driver d;
    d.start("profilograph", t.options());
    EXPECT_EQ(text_of(d, "Form1.Combo1"), "????");
    EXPECT_EQ(text_of(d, "Form1.Combo4"), "????");
    EXPECT_EQ(text_of(d, "Form1.Combo2"), "??");
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "??");
    EXPECT_EQ(text_of(d, "Form1.Combo5"), "24");
    EXPECT_FALSE(d.control("Form1.Combo5").state().enabled);
    auto years = items(d, "Form1.Combo1");
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front(), "2026"); // the driver's clock
    EXPECT_EQ(years.back(), "2001");
    d.click("Form1.Command1");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(d.control("Form1.Picture1").state().visible);
    EXPECT_TRUE(static_cast<profilograph::Form1&>(d.form("Form1")).Picture1.surface().items().empty());
}

} // namespace
