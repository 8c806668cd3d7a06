// The print settings dialogs and the prints of the per-element, month-rank and all-station windows, read from
// the printed display lists, on a tree of many stations.
#include "apps/peakbook/element_tables/print_dialogs.h"
#include "apps/peakbook/program.h"
#include "platform/headless/driver.h"
#include "platform/text/strings.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/print/print_surface.h"
#include "shared/rank/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

// SetUpTestSuite calls this before any test body runs, because the tests then start the program by
// the name "peakbook".
void register_peakbook();

namespace {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

// Stations 47401 to 474NN in the index, each with item 6 (January, the year), item 21 and three-month
// item 51.
struct ManyStations {
    // The tests declare this fixture before their Driver. Locals are destroyed in reverse order,
    // so the files outlive the program that reads them.
    fx::TempFolder root{"peakbook_prints"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    // Values are in tenths and the top ranks carry the station's running number: station 1 shows
    // 0.1 and station 26 would show 2.6. A value printed in a wrong row therefore gives itself
    // away.
    explicit ManyStations(int count) {
        fs::create_directories(prog());
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/peakbook_zurude.txt", data().string()),
                  platform::files::FileError::none);
        // Two heading lines stand before the stations, so the first station is on the third line
        // of the index.
        std::string csv = "a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n";
        for (int s = 1; s <= count; ++s) {
            csv += std::to_string(47400 + s) + ",地点" + std::to_string(s) + ",,,,,,,\r\n";
            auto one = [&](int item, int month, std::string field) {
                fx::RankLineFields f;
                // The rank files use the short station number: 47401 in the index is station 401
                // in the line and in the name srank.401.
                f.item = item, f.station = 400 + s, f.month = month;
                f.fields[0] = std::move(field);
                // Ranks 2 to 10 are the same for all stations. Rank 6 is 100 - 6 = 94 tenths,
                // dated 1990 + 6, January 6, which MonthRankPrint expects as 9.4 (1996/01/06).
                for (int r = 2; r <= 10; ++r)
                    f.fields[static_cast<std::size_t>(r - 1)] = fx::rank_field(100 - r, 8, 1990 + r, 1, r);
                return f;
            };
            // Month 13 is the whole year. Station 2 alone has remark 6 in its January top rank,
            // which prints as a dash; the others have remark 8 and print as plain numbers. Item 21
            // gets no monthly line, so it counts as a year-only item.
            fx::write_bytes(
                data(), "surface/rank/srank." + std::to_string(400 + s),
                fx::rank_file(
                    {one(6, 1, s == 2 ? fx::rank_field(0, 6, 1990, 1, 1) : fx::rank_field(s, 8, 1990, 1, 1)),
                     one(6, 13, fx::rank_field(s, 8, 1990, 8, 1)), one(21, 13, fx::rank_field(s, 8, 1990))}));
            // A three-month value has a year but no month or day, so its cells end in (1995) and
            // are shorter than the one-month cells. Month 1 is the period headed 11～１月.
            fx::RankLineFields t;
            t.item = 51, t.station = 400 + s, t.month = 1;
            t.fields[0] = fx::rank_field(s, 8, 1995);
            fx::write_bytes(data(), "surface/rank_3month/srank3m." + std::to_string(400 + s),
                            fx::rank_file({t}));
        }
        fx::write_cp932(prog(), "surface_station_index.csv", csv);
    }
};

// Looks for a text by its place, given in centimetres, while the display list holds twips (567 to
// the centimetre). Both axes must agree to less than one twip, so a layout shift of a fiftieth of
// a millimetre already counts as a miss. The first match wins. The pointer leads into the page, so
// the page must outlive it.
const platform::draw::TextItem* text_at(const platform::draw::Page& page, double x_cm, double y_cm) {
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            if (std::abs(t->x - x_cm * 567) < 1 && std::abs(t->y - y_cm * 567) < 1)
                return t;
    return nullptr;
}
// Gives "(none)" for an empty place, so a failed expectation prints something readable and no null
// pointer is followed. To expect that a place is empty, use text_at and compare with nullptr.
std::string text(const platform::draw::Page& page, double x_cm, double y_cm) {
    const auto* t = text_at(page, x_cm, y_cm);
    return t ? t->text : std::string("(none)");
}

class ElementPrintsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_peakbook(); }
    static std::string caption(Driver& d, const std::string& t) { return d.control(t).state().caption; }
    // Walks from the menu to the per-element window, Form6. The three-month option is clicked when
    // asked for but never set back, so a later call on the same driver stays on three months.
    static void per_element(Driver& d, const std::string& item, bool three = false) {
        if (three)
            d.click("Form2.Option2");
        d.click("Form2.cmdyosobetu_hyoji");
        d.pick("Form2.lstyoso", three ? "02 気温" : "02 気温");
        d.pick("Form2.lstkomoku", item);
        d.click("Form2.cmdstart");
    }
    static void all_stations(Driver& d, bool three = false) {
        if (three)
            d.click("Form2.Option2");
        d.click("Form2.cmdall_kyokuchi");
        d.click("Form2.cmdstart");
    }
    // Both ends are included and the list counts from 0: 0 to 20 picks 21 stations, one more than
    // a sheet of 20 holds.
    static void pick_lines(Driver& d, const std::string& list, int from, int to) {
        for (int i = from; i <= to; ++i)
            d.pick(list, i);
    }
};

// The caller is the number of the window that asks: 6 and 1 take 20 stations a sheet. Window 7
// takes 14 with period kind 1 and 28 with period kind 3.
TEST(PrintDialogs, SheetsByTheLimitOfTheAskingWindow) {
    struct Case {
        int caller, period_kind, picked, sheets;
    } cases[] = {{6, 1, 1, 1},  {6, 1, 20, 1}, {6, 1, 21, 2}, {6, 1, 40, 2}, {6, 1, 41, 3}, {1, 3, 21, 2},
                 {7, 1, 14, 1}, {7, 1, 15, 2}, {7, 3, 28, 1}, {7, 3, 29, 2}, {6, 1, 0, 0}};
    // Sheets are rounded up, so the cases stand on both sides of each limit: 20 picks fill one
    // sheet and 21 need two, 28 fill one and 29 need two. No picks give no sheets, not one.
    for (const auto& c : cases)
        EXPECT_EQ(peakbook::sheets_for(c.picked, peakbook::stations_per_sheet(c.caller, c.period_kind)),
                  c.sheets)
            << c.caller << " " << c.picked;
    // The same rounding serves the item dialog, where a sheet takes two items.
    EXPECT_EQ(peakbook::sheets_for(2, 2), 1);
    EXPECT_EQ(peakbook::sheets_for(3, 2), 2);
}

// Follows the picks of the station dialog through the sheet count, the question and the printed
// pages, then checks that a cancelled dialog leaves nothing behind.
TEST_F(ElementPrintsTest, PerElementPrintThroughTheStationDialog) {
    ManyStations t(30);
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    per_element(d, "06 日最高気温の高い方から");
    d.click("Form6.mnu_print");
    ASSERT_TRUE(d.form("Form9").visible());
    EXPECT_EQ(caption(d, "Form9.Label3"), "用紙１枚に２０地点まで印刷できます。");
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "0");
    EXPECT_EQ(d.control("Form9.lstchiten").state().items.size(), 30u);
    EXPECT_EQ(d.control("Form9.lstchiten").state().items[0].text, "401 地点1");
    // Nothing picked: the dialog says so and nothing is printed.
    d.click("Form9.cmdgo");
    EXPECT_EQ(d.box()->msg.prompt, "印刷する地点が選ばれていません。地点を選んでください。");
    d.answer("ok");
    EXPECT_TRUE(d.form("Form9").visible());
    // Entries 0 to 20 are 21 stations, hence two sheets. Taking out station 421 brings the count
    // back to 20 and one sheet, so the number must be worked out anew after an unpick as well.
    pick_lines(d, "Form9.lstchiten", 0, 20);
    EXPECT_EQ(caption(d, "Form9.lblchitenshu"), "21");
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "2");
    d.unpick("Form9.lstchiten", "421 地点21");
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "1");
    // Entry 25 is station 426. It makes 21 picks again, and as the 21st in grid order it lands
    // alone on the second sheet.
    d.pick("Form9.lstchiten", 25); // picked out of order: printed in grid order
    d.click("Form9.cmdgo");
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４ヨコ」用紙 2 枚 印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    // The two sheets are pages of a single print job, not two jobs.
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    // Left and top edge of the table in centimetres. Rows are 0.4 cm apart with the head in row 0,
    // so station n of a sheet stands at T + 0.4 * n; texts are set in by 0.1 cm.
    const double L = 1.1, T = 1.5;
    const auto& p1 = doc.pages[0];
    EXPECT_EQ(text(p1, L + 8.5, T - 0.5), "「日最高気温の高い方から」の月別極値一覧");
    EXPECT_EQ(text(p1, L + 0.35, T + 0.1), "番号・名");
    // The first value column begins 3.2 cm from the left. It holds the whole year in the upper
    // band and July in the lower band 9 cm further down; January follows at 6.55 cm.
    EXPECT_EQ(text(p1, L + 3.2 + 1.5, T + 0.1), "全年");
    EXPECT_EQ(text(p1, L + 3.2 + 1.5, T + 9.1), "7月");
    EXPECT_EQ(text(p1, L + 0.1, T + 0.4 + 0.1), "401 地点1");
    EXPECT_EQ(text(p1, L + 0.1, T + 0.4 * 20 + 0.1), "420 地点20");
    // A dash takes a field one character shorter, so that it ends where the numbers end.
    EXPECT_EQ(text(p1, L + 6.55 + 0.1, T + 0.4 * 2 + 0.1), platform::text::rset("－", 24));
    EXPECT_EQ(text(p1, L + 6.55 + 0.1, T + 0.4 * 1 + 0.1), platform::text::rset("0.1  (1990/01/01)", 25));
    const auto& p2 = doc.pages[1];
    EXPECT_EQ(text(p2, L + 8.5, T - 0.5), "「日最高気温の高い方から」の月別極値一覧");
    EXPECT_EQ(text(p2, L + 0.1, T + 0.4 + 0.1), "426 地点26");
    // The lower band repeats the station names, so station 426 stands twice on its sheet.
    EXPECT_EQ(text(p2, L + 0.1, T + 9 + 0.4 + 0.1), "426 地点26");
    // Row 2 must be empty: the second sheet has one station, and nothing from the first sheet may
    // be carried over.
    EXPECT_EQ(text_at(p2, L + 0.1, T + 0.8 + 0.1), nullptr);
    // A fresh opening starts from nothing picked: a cancel and a new print never reuse the old picks.
    d.click("Form6.mnu_print");
    d.pick("Form9.lstchiten", 3);
    d.click("Form9.cmdcancel");
    d.click("Form6.mnu_print");
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "0");
    d.click("Form9.cmdgo");
    EXPECT_EQ(d.box()->msg.prompt, "印刷する地点が選ばれていません。地点を選んでください。");
    d.answer("ok");
    d.click("Form9.cmdcancel");
    EXPECT_EQ(d.printed().size(), 1u);
}

// A year-only item has one value column per station, so all stations fit on one sheet and the
// station dialog is skipped.
TEST_F(ElementPrintsTest, YearOnlyPrintInGroupsOfForty) {
    ManyStations t(155);
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    per_element(d, "21 年平均気温の高い方から");
    d.click("Form6.mnu_print");
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４ヨコ」用紙 １枚に全地点分印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    const auto& p = d.printed()[0].pages[0];
    const double L = 1.1, top = 2.0;
    // The groups stand 6.8 cm apart with 40 stations in each full one. Station 40 ends the first
    // group and station 41 opens the second; station 155 = 3 * 40 + 35 stands in row 35 of the
    // fourth.
    EXPECT_EQ(text(p, L + 0.1, top + 0.4 * 40 + 0.1), "440 地点40");
    EXPECT_EQ(text(p, L + 6.8 + 0.1, top + 0.4 + 0.1), "441 地点41");
    EXPECT_EQ(text(p, L + 6.8 * 3 + 0.1, top + 0.4 * 35 + 0.1), "555 地点155");
    EXPECT_EQ(text(p, L + 6.8 * 3 + 1.7 + 1.5 + 1.2, top + 0.1), "全年");
    EXPECT_EQ(text(p, L + 3.2 + 0.1, top + 0.4 + 0.1), platform::text::rset("0.1  (1990)", 21));
    // No: nothing more is printed.
    d.click("Form6.mnu_print");
    d.answer("no");
    // After a "no" there is no closing message either, so no box may be left open.
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(d.printed().size(), 1u);
}

TEST_F(ElementPrintsTest, MonthRankPrint) {
    ManyStations t(3);
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    per_element(d, "06 日最高気温の高い方から");
    // Row 0 is the head and column 3 is January. A click there opens the rank window, Form1, whose
    // own print menu is used next.
    d.cell("Form6.MSFlexGrid1", 0, 3);
    d.click("Form1.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label3"), "用紙１枚に２０地点まで印刷できます。");
    // Entries 2 and 0 are stations 403 and 401. They are picked in reverse but must print in grid
    // order and close up, so 403 takes row 2 although 402 was left out.
    d.pick("Form9.lstchiten", 2);
    d.pick("Form9.lstchiten", 0);
    d.click("Form9.cmdgo");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    const auto& p = d.printed().at(0).pages.at(0);
    const double L = 1.5, T = 1.5;
    EXPECT_EQ(text(p, L + 7.5, T - 0.6), "「日最高気温の高い方から」の10位までの順位  (1月)");
    EXPECT_EQ(text(p, L + 4.0 + 1.7, T + 0.05), "第１位");
    // Ranks 1 to 5 are in the upper band and 6 to 10 in the lower, 9 cm below. Rank columns are
    // 4.3 cm wide, so the fifth starts at 4.0 + 4 * 4.3 = 21.2 cm.
    EXPECT_EQ(text(p, L + 4.0 + 1.7, T + 9.05), "第６位");
    EXPECT_EQ(text(p, L + 21.2 + 1.7, T + 9.05), "第10位");
    EXPECT_EQ(text(p, L + 0.1, T + 0.4 + 0.05), "401 地点1");
    EXPECT_EQ(text(p, L + 0.1, T + 0.8 + 0.05), "403 地点3");
    EXPECT_EQ(text(p, L + 4.0 + 0.1, T + 0.4 + 0.05), platform::text::rset("0.1  (1990/01/01)", 27));
    EXPECT_EQ(text(p, L + 4.0 + 0.1, T + 9.4 + 0.05), platform::text::rset("9.4  (1996/01/06)", 27));
}

TEST_F(ElementPrintsTest, AllStationPrintsOfBothLayouts) {
    ManyStations t(90);
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    all_stations(d, true);
    d.click("Form7.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label3"), "用紙１枚に２８地点まで印刷できます。");
    EXPECT_EQ(d.control("Form9.lstchiten").state().items.size(), 90u);
    // Entries 0 to 28 are 29 stations, one over the 28 of a three-month sheet. Station 29
    // therefore opens the second sheet.
    pick_lines(d, "Form9.lstchiten", 0, 28);
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "2");
    d.click("Form9.cmdgo");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙 2 枚 印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    const auto& doc = d.printed().at(0);
    ASSERT_EQ(doc.pages.size(), 2u);
    const double X0 = 1.5, Y0 = 2.3;
    const auto& p1 = doc.pages[0];
    EXPECT_EQ(text(p1, X0 + 0.3, Y0 - 0.5), "３か月別極値一覧  (11～１月)");
    EXPECT_EQ(text(p1, X0 + 20, Y0 - 0.3), "統計期間は地点、要素によって異なります。");
    EXPECT_EQ(text(p1, X0 + 0.1, Y0 + 0.05 + 4.1 * 3), "要素＼地点"); // every band repeats the names
    EXPECT_EQ(text(p1, X0 + 4.1 + 0.1, Y0 + 0.05), "47401 地点1");
    EXPECT_EQ(text(p1, X0 + 4.1 + 0.1, Y0 + 0.31 + 0.05), platform::text::rset("0.1  (1995)", 19));
    const auto& p2 = doc.pages[1];
    EXPECT_EQ(text(p2, X0 + 4.1 + 0.1, Y0 + 0.05), "47429 地点29");
    // On the full first sheet the note stands at the upper right. The second sheet uses one band,
    // and there the note moves to just below it.
    EXPECT_EQ(text(p2, X0 + 0.2, Y0 + 4.3), "統計期間は地点、要素によって異なります。");
    EXPECT_EQ(text_at(p2, X0 + 20, Y0 - 0.3), nullptr);

    // Layout 2: two items a portrait sheet, the stations split after row 80.
    d.click("Form7.mnu_change");
    d.click("Form7.mnu_print");
    ASSERT_TRUE(d.form("Form10").visible());
    EXPECT_EQ(caption(d, "Form10.lblpaper"), "0");
    EXPECT_EQ(d.control("Form10.lstyoso").state().items.size(), 11u);
    // Three items at two a sheet make two sheets. Items 0 and 2 share the first, side by side 3.5
    // cm apart, and item 4 goes to the second.
    d.pick("Form10.lstyoso", 0);
    d.pick("Form10.lstyoso", 2);
    d.pick("Form10.lstyoso", 4);
    EXPECT_EQ(caption(d, "Form10.lblyososhu"), "3");
    EXPECT_EQ(caption(d, "Form10.lblpaper"), "2");
    d.click("Form10.cmdgo");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４タテ」用紙 2 枚 印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    const auto& doc2 = d.printed().at(1);
    EXPECT_EQ(doc2.orientation, 1);
    ASSERT_EQ(doc2.pages.size(), 2u);
    const auto& q = doc2.pages[0];
    EXPECT_EQ(text(q, 1 + 6, 2 - 0.8), "要素別３か月極値一覧  (11～１月)");
    EXPECT_EQ(text(q, 1 + 1.95 + 0.1, 2), "３か月間の平均気温高い方から");
    EXPECT_EQ(text(q, 1 + 5.45 + 0.1, 2), "３か月間の降水量多い方から");
    // Rows are 0.31 cm apart. Station 80 ends the left half in row 80, and station 81 begins again
    // in row 1 of the right half, 9.5 cm further right, under the same item headings.
    EXPECT_EQ(text(q, 1 + 0.1, 2 + 0.31 * 80 + 0.05), "47480 地点80");
    EXPECT_EQ(text(q, 1 + 9.5 + 0.1, 2 + 0.31 + 0.05), "47481 地点81");
    EXPECT_EQ(text(q, 1 + 1.95 + 0.15, 2 + 0.31 + 0.05), platform::text::rset("0.1  (1995)", 20));
    EXPECT_EQ(text(q, 1 + 9.5 + 1.95 + 0.1, 2), "３か月間の平均気温高い方から");
    // No printer: the job fails and says so.
    d.backend().set_printers({});
    d.click("Form7.mnu_print");
    d.pick("Form10.lstyoso", 1);
    d.click("Form10.cmdgo");
    d.answer("yes");
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_EQ(d.printed().size(), 2u);
}

TEST_F(ElementPrintsTest, OneMonthAllStationSheetsTakeTwoBands) {
    ManyStations t(15);
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    all_stations(d);
    d.click("Form7.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label3"), "用紙１枚に１４地点まで印刷できます。");
    // 15 picks against a limit of 14, so the second sheet carries one station.
    pick_lines(d, "Form9.lstchiten", 0, 14);
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "2");
    d.click("Form9.cmdgo");
    d.answer("yes");
    d.answer("ok");
    const auto& doc = d.printed().at(0);
    ASSERT_EQ(doc.pages.size(), 2u);
    const double X0 = 1.5, Y0 = 1.0;
    const auto& p1 = doc.pages[0];
    // The second band 9.55 cm below the first, rows 0.25 cm apart; the whole band stays on the sheet. In these
    // tight rows the head row and the last name stand the least above their places that clears the rules
    // under them (at most half a millimetre).
    auto near = [&](double x_cm, double y_cm) -> const platform::draw::TextItem* {
        for (const auto& item : p1.items)
            if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
                if (std::abs(t->x - x_cm * 567) < 1 && t->y <= y_cm * 567 + 1 && t->y >= y_cm * 567 - 28.5)
                    return t;
        return nullptr;
    };
    ASSERT_NE(near(X0 + 3.2 + 0.1, Y0 + 0.05 + 9.55), nullptr);
    // Station 8 opening the second band shows that a band holds seven stations, which makes the 14
    // of a sheet.
    EXPECT_EQ(near(X0 + 3.2 + 0.1, Y0 + 0.05 + 9.55)->text, "47408 地点8");
    ASSERT_NE(near(X0 + 0.1, Y0 + 0.25 * 36 + 0.05 + 9.55), nullptr);
    EXPECT_EQ(near(X0 + 0.1, Y0 + 0.25 * 36 + 0.05 + 9.55)->text, "日平均気温25℃以上年間日数");
    // The tree has no line for this item, so the cell is blank but still set as a field of 25
    // characters. The "(none)" of a missing text would have size 6 and fail.
    EXPECT_EQ(text(p1, X0 + 3.2 + 0.1, Y0 + 0.25 * 36 + 0.05 + 9.55).size(), 25u);
    // The last row ends at 1.0 + 0.25 * 37 + 9.55 = 19.8 cm, inside the 21 cm height of a
    // landscape A4 sheet.
    EXPECT_LT((Y0 + 0.25 * 37 + 9.55) * 567, 21.0 * 567);
    // Names, headings and values in their 6.5 points, a name longer than its column too; the title 13, the note
    // 7.5.
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (const auto* t = std::get_if<platform::draw::TextItem>(&item)) {
                // The texts are told apart by how they begin. Whatever is neither title nor note
                // must be 6.5, so a name shrunk to fit its column would fail here.
                const double size = t->text.starts_with("極値一覧") ? 13 : t->text.starts_with("統計期間") ? 7.5 : 6.5;
                EXPECT_EQ(t->font.size, size) << t->text;
            }
    // With one band in use the note again stands below it, not at the place it has on a full
    // sheet.
    EXPECT_EQ(text(doc.pages[1], X0 + 0.2, Y0 + 9.35), "統計期間は地点、要素によって異なります。");
}

} // namespace
