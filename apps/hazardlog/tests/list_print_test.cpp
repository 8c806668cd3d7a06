#include "apps/hazardlog/tests/harness.h"
#include "shared/print/print_surface.h"

#include <gtest/gtest.h>

namespace hazardlog::testing {
namespace {

namespace draw = platform::draw;

constexpr double kU = 0.81 * 567;
constexpr double kL = 2.5 * kU, kT = 2.1 * kU;

auto texts(const draw::Document& doc) {
    return printed_texts(doc);
}

const draw::TextItem* find_text(const draw::Document& doc, const std::string& starts) {
    for (auto* t : texts(doc))
        if (t->text.rfind(starts, 0) == 0)
            return t;
    return nullptr;
}

// A table of n events of area 44, serials 1..n, year 2001.
struct ListTree : Tree {
    explicit ListTree(int n) {
        code_tables();
        std::vector<hz::EventRecord> events;
        for (int i = 1; i <= n; ++i)
            events.push_back(event(662, 44, 2001, i, 1 + i % 12, 1));
        table(events);
        settings();
    }
};

void search_and_print(Hazardlog& h, int copies = 1) {
    h.d.click("Form8.Check2(0)");
    h.d.pick("Form8.Combo1(0)", "2001");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    h.d.click("Form8.Command2");
    EXPECT_EQ(box_title(h.d), "印刷");
    EXPECT_EQ(box_text(h.d), "検索結果を印刷します");
    h.d.answer("yes");
    h.d.printer_ok(copies);
}

TEST(HazardlogListPrint, PagesOfFiftyRowsEachCopyItsOwnDocument) {
    ListTree t(120);
    drives({});
    Hazardlog h(t);
    h.start();
    search_and_print(h, 2);
    EXPECT_EQ(h.d.box(), nullptr);
    const auto& docs = h.d.printed();
    ASSERT_EQ(docs.size(), 6u);
    const int page_of[] = {1, 1, 2, 2, 3, 3};
    const int rows_of[] = {50, 50, 50, 50, 20, 20};
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const auto& doc = docs[i];
        EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
        EXPECT_EQ(doc.paper_size, 9);
        ASSERT_EQ(doc.pages.size(), 1u);
        auto* number = find_text(doc, "No");
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text, "No  " + std::to_string(page_of[i]));
        EXPECT_NEAR(number->x, kL + 29.3 * kU, 0.01);
        auto* count = find_text(doc, "検索件数");
        ASSERT_TRUE(count);
        EXPECT_EQ(count->text, "検索件数    120件");
        int rows = 0;
        for (auto* tx : texts(doc))
            rows += tx->text.rfind(" 2001年", 0) == 0;
        EXPECT_EQ(rows, rows_of[i]);
    }
    const auto& first = docs[0];
    auto* title = find_text(first, "検");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "検　索　結　果　一　覧　表");
    EXPECT_NEAR(title->x, 14 * kU, 0.01);
    EXPECT_EQ(title->font.name, "ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(title->font.size, 14);
    auto* row1 = find_text(first, " 2001年");
    ASSERT_TRUE(row1);
    EXPECT_NEAR(row1->y, kT + (0.8 + 0.05) * kU, 0.01);
    EXPECT_NEAR(row1->x, kL + 2.9 * kU, 0.01);
    EXPECT_DOUBLE_EQ(row1->font.size, 0.81 * 8);
    EXPECT_TRUE(find_text(first, "検索処理日時  "));
    EXPECT_TRUE(find_text(first, "異    常    気    象    名"));
    // The frame: a box, the head band's foot, 49 row rules and 7 column rules.
    int boxes = 0, lines = 0;
    for (auto& item : first.pages[0].items) {
        boxes += std::holds_alternative<draw::BoxItem>(item);
        lines += std::holds_alternative<draw::LineItem>(item);
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(lines, 1 + 49 + 7);
}

TEST(HazardlogListPrint, PageTenAndTheSecondList) {
    ListTree t(451);
    drives({});
    Hazardlog h(t);
    h.start();
    search_and_print(h);
    ASSERT_EQ(h.d.printed().size(), 10u);
    EXPECT_EQ(find_text(h.d.printed()[9], "No")->text, "No 10");
    EXPECT_EQ(find_text(h.d.printed()[8], "No")->text, "No  9");
}

TEST(HazardlogListPrint, NothingWithoutAFirstCountNoAndCancel) {
    ListTree t(3);
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("Form8.Command2");
    EXPECT_EQ(h.d.box(), nullptr);
    h.first_search({0});
    h.d.click("Form8.Command2");
    EXPECT_EQ(h.d.box(), nullptr) << "a count of 0 prints nothing";
    h.d.pick("Form8.Combo1(0)", "2001");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    h.d.click("Form8.Command2");
    h.d.answer("no");
    h.d.click("Form8.Command2");
    h.d.answer("yes");
    h.d.printer_cancel();
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_TRUE(h.d.printed().empty());
    EXPECT_EQ(h.d.app().mouse_pointer(), 0);
    // Without a printer the job is abandoned and the user told.
    h.d.backend().set_printers({});
    h.d.click("Form8.Command2");
    h.d.answer("yes");
    h.d.printer_ok();
    EXPECT_EQ(box_text(h.d), shared::print::kNotPrinted);
    h.d.answer("ok");
    EXPECT_TRUE(h.d.printed().empty());
}

// The second list on show with a count of 0: one page with the second title, no rows, the count 0.
TEST(HazardlogListPrint, SecondListWithNoHits) {
    ListTree t(3);
    drives({});
    Hazardlog h(t);
    h.start();
    search_and_print(h);
    ASSERT_EQ(h.d.printed().size(), 1u);
    h.d.click("Form8.Command3");
    h.d.click("Form3.Check1");
    h.d.pick("Form3.List1", "日降水量");
    h.d.click("Form3.Check2");
    h.d.click("Form3.Command1");
    h.d.answer("ok");
    EXPECT_EQ(h.d.control("Form8.Label10").caption(), " 0");
    h.d.click("Form8.Command2");
    h.d.answer("yes");
    h.d.printer_ok();
    ASSERT_EQ(h.d.printed().size(), 2u);
    const auto& doc = h.d.printed()[1];
    EXPECT_TRUE(find_text(doc, "２　次　検　索　結　果　一　覧　表"));
    EXPECT_EQ(find_text(doc, "検索件数")->text, "検索件数    0件");
    EXPECT_EQ(find_text(doc, " 2001年"), nullptr);
}

} // namespace
} // namespace hazardlog::testing
