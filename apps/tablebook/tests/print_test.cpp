// The printed sheets of tablebook, read from the display list: rules, captions, blocks and lines.
#include "apps/tablebook/tests/harness.h"

namespace tablebook::testing {
namespace {

using platform::draw::Document;

// Coordinates are twips held as doubles, 567 to the centimetre. The tolerance absorbs the rounding
// of expected values written as sums such as 2268 - 0.2 * 567.
constexpr double kEps = 0.01;

// Reports a failure and goes on when the text is absent: the static blank item gives the caller
// something to read, so its position checks fail as well instead of crashing. The result otherwise
// refers into v, which has to outlive it.
const platform::draw::TextItem& at_text(const std::vector<platform::draw::TextItem>& v, const std::string& t) {
    static const platform::draw::TextItem none{};
    auto p = find_text(v, t);
    EXPECT_TRUE(p) << "no text " << t;
    return p ? *p : none;
}

// The texts of a page that stand at y (within a hundredth of a twip).
std::vector<std::string> texts_at_y(const std::vector<platform::draw::TextItem>& v, double y) {
    std::vector<std::string> out;
    for (const auto& t : v)
        if (std::abs(t.y - y) < kEps)
            out.push_back(t.text);
    // Nothing is sorted by x: the order is that of the display list. Checks on row[0] or back()
    // therefore also fix the order in which a line's cells are drawn.
    return out;
}

class PrintTest : public TablebookTest {
  protected:
    // Runs a whole print job from the station files to the closing message. An ASSERT that fails
    // here leaves this helper only; the calling test goes on with its next statement.
    void print_chosen(Driver& d, std::initializer_list<int> stations) {
        // The year written here has to be the default year of chosen, which picks it in the year
        // list.
        for (int s : stations)
            t.station(s, 2003);
        chosen(d, t, stations);
        d.click("frmedit.cmdstart");
        d.click("Form7.mnu_print");
        // Two boxes follow one another, and the second comes up only once the first is answered.
        // Each prompt is checked before its answer.
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt, "印刷を開始してよろしいですか？");
        EXPECT_EQ(d.box()->msg.title, "確認");
        d.answer("ok");
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました。");
        d.answer("ok");
        EXPECT_FALSE(d.form("Form5").loaded());
    }
    // A member rather than a local of the test body, so that the folder outlives the Driver that
    // each test creates on it.
    Tree t;
};

TEST_F(PrintTest, OneStationBothTablesOnOneSheet) {
    Driver d;
    print_chosen(d, {412});
    ASSERT_EQ(d.printed().size(), 1u);
    const Document& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, 1);
    EXPECT_EQ(doc.paper_size, 9);
    ASSERT_EQ(doc.pages.size(), 1u);
    auto tx = texts(doc.pages[0]);
    auto ln = lines(doc.pages[0]);
    // Table 11 draws its 33 rules first and table 12 its 34 after them, so ln[0] is the first rule
    // of table 11 and ln[33] the first of table 12.
    ASSERT_EQ(ln.size(), 33u + 34u);
    // Table 11's box.
    EXPECT_NEAR(ln[0].y1, 850.5, kEps);
    // In centimetres the box runs from 1.8 to 19 across, with its first two rules 1.5 and 3.5 down
    // the sheet.
    EXPECT_NEAR(ln[0].x1, 1020.6, kEps);
    EXPECT_NEAR(ln[0].x2, 10773, kEps);
    EXPECT_NEAR(ln[1].y1, 1984.5, kEps);
    const auto& title = at_text(tx, "      月　別　値　（１）");
    EXPECT_NEAR(title.x, 4252.5, kEps);
    EXPECT_NEAR(title.y, 283.5, kEps);
    const auto& year = at_text(tx, "2003年");
    EXPECT_NEAR(year.x, 10206, kEps);
    EXPECT_NEAR(year.y, 652.05, kEps);
    const auto& number = at_text(tx, "412");
    EXPECT_NEAR(number.x, 1134, kEps);
    // The block begins at 2268 (4 cm) and the station number stands 0.2 cm above that: 2268 -
    // 113.4 = 2154.6.
    EXPECT_NEAR(number.y, 2154.6, kEps);
    EXPECT_EQ(number.font.size, 9);
    const auto& name = at_text(tx, "札幌" + std::string(28, ' '));
    EXPECT_NEAR(name.x, 1530.9, kEps);
    // The lines of the block, with the empty lines after June and December.
    for (auto [m, y] : {std::pair{1, 2387.07}, {6, 2982.42}, {7, 3220.56}, {12, 3815.91}, {13, 4054.05}}) {
        // Lines are 0.21 cm (119.07 twips) apart, counted from 2268, and an empty line takes a
        // step too. July is 8 steps down, 2268 + 8 * 119.07 = 3220.56, and the year 15 steps,
        // 4054.05.
        auto row = texts_at_y(tx, y);
        // The cell table has 26 rows, but row 26 is the station key and is not part of the line,
        // which leaves 25 texts. Table 12 likewise prints 26 of its 27.
        ASSERT_EQ(row.size(), 25u) << m;
        EXPECT_EQ(row[0], m == 13 ? "  年 " : (m < 10 ? "  " : " ") + std::to_string(m) + " ");
    }
    // Table 12 three blocks lower on the same sheet.
    EXPECT_NEAR(ln[33].y1, 8334.9, kEps);
    // Table 12 has a right edge of its own, 17 cm from 850.5. Downwards it is table 11's layout
    // shifted by 13.2 cm: 850.5 + 7484.4 = 8334.9 for the box and 2268 + 7484.4 = 9752.4 for the
    // block.
    EXPECT_NEAR(ln[33].x2, 850.5 + 17 * 567, kEps);
    auto numbers = std::count_if(tx.begin(), tx.end(), [](const auto& t) { return t.text == "412"; });
    EXPECT_EQ(numbers, 2);
    const platform::draw::TextItem* second = nullptr;
    for (const auto& t : tx)
        if (t.text == "412")
            second = &t;
    // find_text would return table 11's number, so the loop above keeps the last match instead.
    // Table 12 sets its number 0.15 cm above the block, not 0.2: 9752.4 - 85.05 = 9667.35.
    EXPECT_NEAR(second->y, 9667.35, kEps);
    EXPECT_EQ(texts_at_y(tx, 9871.47).size(), 26u);
    EXPECT_EQ(texts_at_y(tx, 11538.45).size(), 26u);
    // Table 12 carries the month label in its last column, where table 11 has it first.
    EXPECT_EQ(texts_at_y(tx, 11538.45).back(), "  年 ");
    EXPECT_TRUE(find_text(tx, "      月　別　値　（２）"));
    EXPECT_TRUE(find_text(tx, "　月"));
    EXPECT_FALSE(find_text(tx, "【注】起日は月別値の表に表示されています"));
}

TEST_F(PrintTest, TwoStationsStayOnOneSheet) {
    Driver d;
    print_chosen(d, {412, 662});
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    auto tx = texts(d.printed()[0].pages[0]);
    // With two stations the blocks are 4.4 cm apart: 2268 + 2494.8 = 4762.8. Table 12 uses the
    // same distance, 9752.4 + 2494.8 = 12247.2.
    EXPECT_NEAR(at_text(tx, "662").y, 4762.8 - 0.2 * 567, kEps);
    EXPECT_EQ(texts_at_y(tx, 12247.2 + 0.21 * 567).size(), 26u); // table 12's second block, January
}

TEST_F(PrintTest, ThreeStationsBreakThePage) {
    Driver d;
    print_chosen(d, {412, 662, 936});
    const Document& doc = d.printed()[0];
    // Table 12 moves to a second page of the same document. The all-station print differs: there
    // each table is a document of its own.
    ASSERT_EQ(doc.pages.size(), 2u);
    auto first = texts(doc.pages[0]), second = texts(doc.pages[1]);
    EXPECT_TRUE(find_text(first, "      月　別　値　（１）"));
    EXPECT_FALSE(find_text(first, "      月　別　値　（２）"));
    // On its own page table 12 loses the 13.2 cm shift and its box starts at 850.5 like that of
    // table 11.
    EXPECT_NEAR(lines(doc.pages[1])[0].y1, 850.5, kEps);
    // The blocks 4 cm apart; the third's name is that of the station chosen.
    EXPECT_NEAR(at_text(first, "936").y, 2268 + 2 * 2268 - 0.2 * 567, kEps);
    EXPECT_NEAR(at_text(second, "936").y, 2268 + 2 * 2268 - 0.15 * 567, kEps);
    EXPECT_TRUE(find_text(second, "那覇" + std::string(28, ' ')));
}

TEST_F(PrintTest, AChosenStationWithoutItsMonthlyFileKeepsItsNumberAndName) {
    // Only the annual file is written. print_chosen cannot be used here because it writes the
    // 10-day/monthly file as well.
    t.station(662, 2003, false);
    Driver d;
    chosen(d, t, {662});
    d.click("frmedit.cmdstart");
    d.click("Form7.mnu_print");
    d.answer("ok");
    d.answer("ok");
    auto tx = texts(d.printed()[0].pages[0]);
    EXPECT_TRUE(find_text(tx, "662"));
    // Without a 10-day/monthly record the key of the month columns is "0". The sheet has to show
    // the number of the station chosen, not that key.
    EXPECT_FALSE(find_text(tx, "0"));
    EXPECT_TRUE(find_text(tx, "東京" + std::string(28, ' ')));
}

TEST_F(PrintTest, CancelAndAMissingPrinter) {
    t.station(412, 2003);
    Driver d;
    chosen(d, t, {412});
    d.click("frmedit.cmdstart");
    d.click("Form7.mnu_print");
    d.answer("cancel");
    // Cancelling ends the job at once: no closing message follows and nothing reaches the printer.
    EXPECT_FALSE(d.box());
    EXPECT_TRUE(d.printed().empty());
    // The printers are taken away while the program is running, and the same form is then asked to
    // print again. The confirmation still comes first; the failure message takes the place of the
    // closing one.
    d.backend().set_printers({});
    d.click("Form7.mnu_print");
    d.answer("ok");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // A failed job has to clean up as a finished one does: the print form is unloaded and the
    // mouse pointer is back to the arrow.
    EXPECT_FALSE(d.form("Form5").loaded());
    EXPECT_EQ(d.app().mouse_pointer(), platform::ui::pointer::Arrow);
}

class AllStationPrintTest : public TablebookTest {
  protected:
    // 83 stations of the name list (the first 84 indexes of the map but 532).
    void SetUp() override {
        int n = 0;
        for (const auto& l : shared::map::station_labels()) {
            // No file is written for 532, so it takes no position and the later stations move up
            // by one.
            if (l.index == 532)
                continue;
            // 412 gets its annual file only. It keeps its position in the list, but has no monthly
            // key until the year is shown.
            t.station(l.index, 2003, l.index != 412);
            stations.push_back(l.index);
            // A half holds 80 positions, so 83 stations fill the first and leave three for the
            // second.
            if (++n == 83)
                break;
        }
    }
    Tree t;
    // In list order and counted from 0, while positions on the sheet count from 1: stations[5] is
    // position 6 and stations[80] the first of the second half.
    std::vector<int> stations;
};

TEST_F(AllStationPrintTest, TwoHalvesOfEightyStations) {
    Driver d;
    start(d, t);
    d.click("frmedit.Option0");
    d.click("frmedit.option2");
    d.click("frmedit.cmdstart");
    // The number in the menu name is the column shown: 3 is March, and 13, used further down, is
    // the year.
    d.click("Form17.mnu_3");
    d.click("Form17.mnu_print1");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "Ａ４タテ用紙２枚に印刷します。出力してよろしいですか？");
    d.answer("ok");
    d.answer("ok");
    // printed() keeps growing over the test: 0 and 1 are the first half of March, 2 and 3 its
    // second half, and 4 starts the sheets of the year.
    ASSERT_EQ(d.printed().size(), 2u); // a sheet of each table
    auto t11 = texts(d.printed()[0].pages[0]);
    auto t12 = texts(d.printed()[1].pages[0]);
    auto l11 = lines(d.printed()[0].pages[0]);
    ASSERT_EQ(l11.size(), 33u);
    EXPECT_NEAR(l11[0].x1, 567, kEps); // the box begins 0.5 cm left of the margin
    EXPECT_NEAR(lines(d.printed()[1].pages[0])[0].x2, 850.5 + 17.6 * 567, kEps);
    EXPECT_TRUE(find_text(t11, "2003年3月の月別値（１）"));
    EXPECT_TRUE(find_text(t12, "2003年3月の月別値（２）"));
    EXPECT_TRUE(find_text(t11, "地点"));
    EXPECT_FALSE(find_text(t11, "【注】起日は月別値の表に表示されています"));
    // Position 1 (401) on the first line, 412 (no 10-day/monthly file: key 0) leaves its place empty, and
    // position 6 stands 1.5 cm below the first.
    const auto& first = at_text(t11, "401稚内   ");
    EXPECT_NEAR(first.x, 850.5 - 0.7 * 567, kEps);
    EXPECT_NEAR(first.y, 2268, kEps);
    EXPECT_FALSE(find_text(t11, "412札幌   "));
    int sixth = stations[5];
    // The name is read through run, on the program's thread. The call waits for the work to end,
    // so the lambda may write to the local n by reference.
    std::string sixth_label = std::to_string(sixth) + platform::text::left(
                                                          [&] {
                                                              std::string n;
                                                              run(d, [&](Tablebook& p) { n = p.st.chiten_names.name(sixth); });
                                                              return n;
                                                          }(),
                                                          5);
    EXPECT_NEAR(at_text(t11, sixth_label).y, 2268 + 1.5 * 567, kEps);
    EXPECT_EQ(texts_at_y(t11, 2268).size(), 25u);
    EXPECT_EQ(texts_at_y(t12, 2268).size(), 26u);
    // Table 12 ends its line with the name alone, while table 11 begins with index and name
    // together.
    EXPECT_EQ(texts_at_y(t12, 2268).back(), "稚内   ");

    // The second half: three stations from the top of new sheets.
    d.click("Form17.mnu_print2");
    d.answer("ok");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 4u);
    auto s11 = texts(d.printed()[2].pages[0]);
    EXPECT_EQ(texts_at_y(s11, 2268).size(), 25u);
    EXPECT_EQ(texts_at_y(s11, 2268)[0], std::to_string(stations[80]) +
                                             [&] {
                                                 std::string n;
                                                 run(d, [&](Tablebook& p) { n = p.st.chiten_names.name(stations[80]); });
                                                 return platform::text::left(n, 5);
                                             }());

    // The year: every station prints, its key from the annual file, and the note stands by the year.
    d.click("Form17.mnu_13");
    d.click("Form17.mnu_print1");
    d.answer("ok");
    d.answer("ok");
    auto y11 = texts(d.printed()[4].pages[0]);
    EXPECT_TRUE(find_text(y11, "412札幌   "));
    EXPECT_NEAR(at_text(y11, "【注】起日は月別値の表に表示されています").x, 850.5 + 0.3 * 567, kEps);
    EXPECT_TRUE(find_text(y11, "2003年の値(全年)（１）"));
}

TEST_F(AllStationPrintTest, AnEmptyHalfSendsNothing) {
    // A separate tree with one station replaces the fixture's 83, so positions 81 and up are
    // empty.
    Tree small;
    small.station(401, 2003);
    Driver d;
    start(d, small);
    d.click("frmedit.Option0");
    d.click("frmedit.option2");
    d.click("frmedit.cmdstart");
    d.click("Form17.mnu_print2");
    // The confirmation is asked before the half is found empty, so one answer leads straight to
    // the message about missing data.
    d.answer("ok");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷するデータがありません。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // The heading of table 12 stands at the top also with fewer than three stations.
    d.click("Form17.mnu_print1");
    d.answer("ok");
    d.answer("ok");
    // Exactly two documents, both from the first half: the empty half added none.
    ASSERT_EQ(d.printed().size(), 2u);
    EXPECT_NEAR(lines(d.printed()[1].pages[0])[0].y1, 850.5, kEps);
}

TEST_F(AllStationPrintTest, Table60Sheets) {
    Driver d;
    start(d, t);
    d.click("frmedit.Option7");
    d.click("frmedit.cmdstart");
    d.click("Form15.mnu_table60print1");
    d.answer("ok");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages[0];
    auto tx = texts(page);
    EXPECT_EQ(lines(page).size(), 3u + 12u + 1u + 2u + 12u + 12u + 1u);
    EXPECT_TRUE(find_text(tx, "２４時間降水量の月最大値"));
    EXPECT_TRUE(find_text(tx, " 1"));
    EXPECT_TRUE(find_text(tx, "年　"));
    // The first line 0.15 cm above print_top, every fifth followed by a gap.
    EXPECT_NEAR(at_text(tx, "401").y, 2268 - 0.15 * 567, kEps);
    // The sixth station is five lines of 0.24 cm and one gap of the same height below the first:
    // 1.2 + 0.24 - 0.15 = 1.29 cm under 2268.
    EXPECT_EQ(texts_at_y(tx, 2268 + 567 * (0.24 * 5 + 0.24 - 0.15)).size(), 15u);
    auto first = texts_at_y(tx, 2268 - 0.15 * 567);
    // Two texts for the station, twelve months and the year make 15. January is therefore at 2 and
    // the year at 14.
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first[14], " 123.4  7.15 ");
    // From month_line: 100 * 1 + 5 = 105 tenths gives 10.5, and the date 101 leaves day 1. The
    // year's cell shows month and day, 715 as 7.15.
    EXPECT_EQ(first[2], "  10.5  1 ");
    d.click("Form15.mnu_table60print2");
    d.answer("ok");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 2u);
    auto tx2 = texts(d.printed()[1].pages[0]);
    EXPECT_EQ(texts_at_y(tx2, 2268 - 0.15 * 567).size(), 15u);
    EXPECT_TRUE(find_text(tx2, "２４時間降水量の月最大値"));
}

} // namespace
} // namespace tablebook::testing
