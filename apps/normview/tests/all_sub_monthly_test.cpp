// normview's 10-day, pentad and daily tables of one element at every station, their copies, the print
// confirmation and the month choice of the daily print, and the prints, driven as a user would.
#include "apps/normview/sub_monthly/all_pentad_window.h"
#include "apps/normview/sub_monthly/all_ten_day_window.h"
#include "apps/normview/tests/test_tree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace normview_test;
namespace nr = shared::normals;
namespace draw = platform::draw;

std::vector<nr::SurfaceStation> stations(int n) {
    std::vector<nr::SurfaceStation> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(fx::surface_station(std::to_string(47400 + i), "地点" + std::to_string(i), "ちてん"));
    return v;
}
std::string number(int i) {
    return std::to_string(47400 + i);
}
double rule_end(const draw::Page& page) {
    double end = 0;
    for (const auto& item : page.items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->x1 == l->x2)
            end = std::max(end, std::max(l->y1, l->y2) / 567);
    return end;
}
double rule_right(const draw::Page& page) {
    double right = 0;
    for (const auto& item : page.items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->y1 == l->y2)
            right = std::max(right, l->x2 / 567);
    return right;
}

class AllSubMonthlyTest : public DriverTest {
  protected:
    void open_element(int kind, int item) {
        d.click("Form2.cmdall");
        d.pick("Form2.lstkikan", kind);
        d.pick("Form2.lstyoso", item);
        d.click("Form2.cmdstart");
    }
    void ten_day_files(int n, int code) {
        for (int i = 1; i <= n; ++i) {
            std::vector<int> v(36, 10 * i);
            v[0] = -32;
            v[1] = 0;
            auto l = line("12", code, v, number(i));
            l.cells[2] = fx::not_applicable();
            l.cells[3] = fx::missing();
            if (i == 2)
                l.years = 0;
            auto other = line("12", code + 100, std::vector<int>(36, 1), number(i));
            tree.file(fx::ten_day_normals_path(number(i)), {l, other});
        }
    }
    void pentad_files(int n) {
        for (int i = 1; i <= n; ++i) {
            std::vector<int> v(73, 10 * i);
            v[0] = -32;
            auto l = line("14", 500, v, number(i));
            l.cells[72] = i == 1 ? fx::not_applicable() : fx::present(999);
            l.cells[1] = fx::missing();
            tree.file(fx::pentad_normals_path(number(i)), {l});
        }
    }
};

TEST(AllSubMonthlyUnits, PentadColumnsAndPrintIndexes) {
    const int cols[13] = {0, 1, 8, 16, 23, 30, 37, 44, 51, 58, 65, 72, 79};
    const int first[13] = {0, 3, 9, 16, 22, 3, 9, 15, 21, 3, 9, 15, 21};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(normview::hanjun_col(m), cols[m]) << m;
        EXPECT_EQ(normview::hanjun_print_index(m), first[m]) << m;
    }
    struct Case {
        int code, v;
        const char* text;
    };
    for (const Case& c : {Case{500, -32, "-3.2"}, Case{500, 0, "0.0"}, Case{2000, 75, "75"}, Case{6000, 0, "0"},
                          Case{6100, 12, "12"}, Case{6200, 5, "5"}, Case{500, 888888, ""}})
        EXPECT_EQ(normview::all_jun_text(c.code, c.v), c.text) << c.code << " " << c.v;
}

TEST_F(AllSubMonthlyTest, TenDayTableOfEveryStation) {
    tree.environment();
    tree.index(stations(3));
    ten_day_files(2, 500);
    start();
    open_element(1, 1); // 0500 平均気温
    ASSERT_NE(d.box(), nullptr); // station 3 has no file
    EXPECT_NE(d.box()->msg.prompt.find("47403 地点3"), std::string::npos);
    d.answer("ok");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(caption("Form11.lbltitle"), "平均気温(℃)");
    auto& g = d.grid("Form11.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 51);
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(0, 5), "２月");
    EXPECT_EQ(g.text_matrix(1, 3), "下旬");
    EXPECT_EQ(g.text_matrix(1, 49), "統計期間");
    EXPECT_EQ(g.text_matrix(2, 1), "-3.2");
    EXPECT_EQ(g.text_matrix(2, 2), "0.0");
    EXPECT_EQ(g.text_matrix(2, 3), "");  // flag "6"
    EXPECT_EQ(g.text_matrix(2, 5), "");  // flag "0"
    EXPECT_EQ(g.text_matrix(2, 6), "1.0");
    EXPECT_EQ(g.text_matrix(2, 49), "1971-2000");
    EXPECT_EQ(g.text_matrix(3, 49), " "); // years 0
    EXPECT_EQ(g.text_matrix(3, 50), " ");
    EXPECT_EQ(g.text_matrix(4, 1), "");
    EXPECT_EQ(g.text_matrix(4, 50), " ");
    EXPECT_EQ(g.col_width(0), normview::round_twips(g.width() / 20.0 + 1130));
    d.click("Form11.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 7u); // title, two headings, three stations, the empty end
    EXPECT_EQ(lines[0], "地上気象観測旬別平年値\t平均気温(℃)");
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(split(lines[i], "\t").size(), 39u) << i;
    d.click("Form11.mnu_close");
    EXPECT_FALSE(d.form("Form11").loaded());
    // The readers leave the last listed station in the title.
    d.click("Form2.cmdall");
    d.pick("Form2.lstkikan", 1);
    d.pick("Form2.lstyoso", 4); // 2000 相対湿度
    d.click("Form2.cmdstart");
    d.answer("ok");
    EXPECT_EQ(d.grid("Form11.MSFlexGrid1").text_matrix(2, 1), "");
}

TEST_F(AllSubMonthlyTest, TenDayPrintThroughTheConfirmation) {
    tree.environment();
    tree.index(stations(41));
    ten_day_files(41, 500);
    start();
    open_element(1, 1);
    drag("Form11.MSFlexGrid1", 42, 2);
    d.click("Form11.mnu_print");
    EXPECT_EQ(caption("Form20.lblchitenshu"), "41");
    EXPECT_EQ(caption("Form20.lblcount"), "2");
    d.click("Form20.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_FALSE(d.form("Form20").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_NE(find_text(texts(doc.pages[0]), " (その1)"), nullptr);
    EXPECT_NE(find_text(texts(doc.pages[1]), " (その2)"), nullptr);
    EXPECT_NEAR(rule_end(doc.pages[0]), 1.9 + 1 + 0.39 * 41, 0.001);
    EXPECT_NEAR(rule_end(doc.pages[1]), 1.9 + 1 + 0.39 * 2, 0.001);
    EXPECT_NE(find_text(texts(doc.pages[1]), "47441 地点41"), nullptr);
    auto page1 = texts(doc.pages[0]);
    const auto* v = find_text(page1, "  -3.2");
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->x / 567, 0.8 + 3.55 - 0.02, 0.001);

    // 40 stations: one sheet without a part mark; No prints nothing.
    drag("Form11.MSFlexGrid1", 2, 41);
    d.click("Form11.mnu_print");
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 2u);
    ASSERT_EQ(d.printed()[1].pages.size(), 1u);
    EXPECT_EQ(find_text(texts(d.printed()[1].pages[0]), " (その1)"), nullptr);
    d.click("Form11.mnu_print");
    EXPECT_EQ(caption("Form20.lblchitenshu"), "1");
    d.click("Form20.cmdprint");
    d.answer("no");
    EXPECT_EQ(d.printed().size(), 2u);
}

TEST_F(AllSubMonthlyTest, PentadTableAndItsThreeMonthGroups) {
    tree.environment();
    tree.index(stations(41));
    pentad_files(41);
    start();
    open_element(2, 0); // 0500 平均気温
    ASSERT_TRUE(d.form("Form18").visible());
    auto& g = d.grid("Form18.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 88);
    EXPECT_EQ(g.text_matrix(0, 0), "地点番号・名");
    EXPECT_EQ(g.text_matrix(0, 8), "2月");
    EXPECT_EQ(g.text_matrix(1, 13), "26-28日");
    EXPECT_EQ(g.text_matrix(1, 14), "26-29日");
    EXPECT_EQ(g.text_matrix(1, 6), "26-31日");
    EXPECT_EQ(g.text_matrix(1, 28), "26-30日"); // April
    EXPECT_EQ(g.text_matrix(2, 1), "-3.2");
    EXPECT_EQ(g.text_matrix(2, 2), " ");
    EXPECT_EQ(g.text_matrix(2, 14), "-");
    EXPECT_EQ(g.text_matrix(3, 14), "99.9");
    EXPECT_EQ(g.text_matrix(3, 15), "");
    d.click("Form18.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[0], "地上気象観測半旬別平年値\t平均気温(℃)");
    EXPECT_EQ(split(lines[1], "\t").size(), 76u);
    EXPECT_EQ(split(lines[3], "\t").size(), 76u);

    drag("Form18.MSFlexGrid1", 2, 41);
    d.click("Form18.mnu_print");
    EXPECT_EQ(caption("Form20.lblmsg"), "40地点あたり１年分を用紙３枚に分けて印刷します。");
    EXPECT_EQ(caption("Form20.lblcount"), "3");
    d.click("Form20.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  3 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 3u);
    auto sheet1 = texts(d.printed()[0].pages[0]), sheet2 = texts(d.printed()[0].pages[1]);
    const auto* mark1 = find_text(sheet1, " (その1)");
    ASSERT_NE(mark1, nullptr);
    EXPECT_NEAR(mark1->x / 567, 0.8 + 25.5, 0.001);
    const auto* mark2 = find_text(sheet2, " (その2)");
    ASSERT_NE(mark2, nullptr);
    EXPECT_NEAR(mark2->x / 567, 0.8 + 24.5, 0.001);
    EXPECT_NEAR(rule_right(d.printed()[0].pages[0]), 0.8 + 27, 0.001);
    EXPECT_NEAR(rule_right(d.printed()[0].pages[1]), 0.8 + 26, 0.001);
    // The headings stand once a sheet.
    int februaries = 0;
    for (const auto& t : texts(d.printed()[0].pages[0]))
        februaries += t.text == "   2月";
    EXPECT_EQ(februaries, 1);
    EXPECT_NE(find_text(texts(d.printed()[0].pages[1]), " 5月"), nullptr);
    EXPECT_NE(find_text(texts(d.printed()[0].pages[2]), "12月"), nullptr);

    drag("Form18.MSFlexGrid1", 2, 42);
    d.click("Form18.mnu_print");
    EXPECT_EQ(caption("Form20.lblcount"), "6");
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 2u);
    const auto& six = d.printed()[1];
    ASSERT_EQ(six.pages.size(), 6u);
    auto second = texts(six.pages[1]);
    const auto* mark = find_text(second, " (その2)");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->x / 567, 0.8 + 24.5, 0.001);
    EXPECT_NEAR(rule_end(six.pages[1]), 1.9 + 1 + 0.4 * 2, 0.001);
    EXPECT_NE(find_text(texts(six.pages[5]), " (その6)"), nullptr);
}

} // namespace
