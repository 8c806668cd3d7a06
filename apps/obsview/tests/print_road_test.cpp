// Each print reached as the user reaches it: a view chosen in the display window's menus, then "印刷".
#include "print_harness.h"

#include "platform/draw/document.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::find_text;
using obsview::testing::Printing;
using obsview::testing::texts_of;
using shared::fixtures::SdRegisterWriter;

// A register month of 2005-04 with a value or two, on show in the display window at day 5.
void open_register_month(Printing& p) {
    SdRegisterWriter w;
    w.header.year = 2005;
    w.header.month = 4;
    w.empty_days(30);
    for (int d = 1; d <= 30; ++d)
        w.day(d).daily(13, 100 + d, 8).hourly(1, 5, 10 + d, 8);
    p.station(47662, "東京");
    p.register_month(w, 5);
    p.run([](ObservationTableWindow& f, Module& m) {
        m.load_mark = 100;
        f.unload();
        f.show();
    });
}

TEST(PrintRoad, OnlyThePrinterItemIsOffered) {
    Printing p;
    open_register_month(p);
    EXPECT_TRUE(p.d.control("Form4.mnu_printout").state().visible);
    EXPECT_FALSE(p.d.control("Form4.mnu_preview").state().visible);
    EXPECT_FALSE(p.d.control("Form4.mnu_dummy1").state().visible);
}

TEST(PrintRoad, EachViewPrintsItsOwnSheet) {
    struct Case {
        const char* view_menu; // empty: the one-day table of the display's load
        const char* question_start;
        int sheets;
    } cases[] = {
        {"", "「Ａ４ヨコ」用紙 1 枚に印刷されます。\r\n\r\n", 1},
        {"mnu_nichijikeiretu", "印刷領域の都合により", 1},
        {"mnu_hyoshi", "「Ａ４ヨコ」用紙 1 枚に印刷されます。印刷を続けますか？", 1},
    };
    for (const auto& c : cases) {
        Printing p;
        open_register_month(p);
        if (*c.view_menu)
            p.d.click(std::string("Form4.") + c.view_menu);
        const std::string title = p.display->lbltitle.caption();
        p.d.click("Form4.mnu_printout");
        EXPECT_EQ(p.box().rfind(c.question_start, 0), 0u) << c.view_menu << ": " << p.box();
        p.d.answer("yes");
        EXPECT_EQ(p.box().rfind("印刷出力しました", 0), 0u) << c.view_menu;
        p.d.answer("ok");
        ASSERT_EQ(p.d.printed().size(), 1u) << c.view_menu;
        const auto& doc = p.last_printed();
        EXPECT_EQ(static_cast<int>(doc.pages.size()), c.sheets);
        EXPECT_EQ(doc.orientation, 2);
        EXPECT_EQ(doc.paper_size, 9);
        EXPECT_NE(find_text(texts_of(doc.pages[0].items), title), nullptr) << c.view_menu;
        EXPECT_TRUE(p.display->MSFlexGrid1.redraw());
    }
}

TEST(PrintRoad, HourlySeriesThroughTheDayChoice) {
    Printing p;
    open_register_month(p);
    p.d.click("Form4.mnu_jijikeiretu");
    p.d.click("Form4.mnu_printout");
    EXPECT_EQ(p.box(), "");
    EXPECT_EQ(p.d.control("Form10.lstday").list_count(), 30);
    p.d.pick("Form10.lstday", " 2日");
    p.d.click("Form10.cmdprint");
    EXPECT_EQ(p.box(), "「Ａ４ヨコ」用紙 1 枚に印刷されます。印刷を続けますか？");
    p.d.answer("yes");
    p.d.answer("ok");
    ASSERT_EQ(p.d.printed().size(), 1u);
    auto texts = texts_of(p.last_printed().pages[0].items);
    EXPECT_NE(find_text(texts, " 02日01時"), nullptr);
    // The day choice goes with the display window.
    p.d.click("Form4.mnu_close");
    EXPECT_FALSE(p.d.form("Form10").loaded());
}

} // namespace
