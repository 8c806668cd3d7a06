// The year tables and the three prints of hazardstats, driven as a user would on small data trees: Form8 from
// an area heading and from the nation total, Form9 from an item, their copies, and the display lists of the
// summary print, the year-by-item print and the area-by-year print; with the rule plan and the sheet plans
// in tables.
#include "apps/hazardstats/prints.h"
#include "apps/hazardstats/tally.h"
#include "platform/draw/document.h"
#include "platform/draw/places.h"
#include "platform/headless/driver.h"
#include "platform/text/strings.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/hazard/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <mutex>
#include <set>

// Declared outside the unnamed namespace so that the name links to the program's own function;
// inside it, the declaration would mean a different function local to this file.
void register_hazardstats();

namespace {

namespace fs = std::filesystem;
namespace hz = shared::hazard;
namespace hfx = shared::hazard::fixtures;
namespace hs = hazardstats;
namespace draw = platform::draw;
using platform::headless::Driver;
using platform::headless::DriverOptions;

// An inch is 1440 twips and 25.4 mm, so a millimetre is about 56.69 twips. Expected places below
// are written in millimetres, while page items carry twips.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Builds one search table header whose record number and day are both 1. Each pair in words is an
// index into w and the value stored there, so {9, 10} sets w[9] to 10. Values are narrowed to 16
// bits and the index must lie inside w.
hz::RecordHeader entry(int office, int area, int year, int month, std::vector<std::pair<int, int>> words) {
    hz::RecordHeader h = hfx::header(office, area, year, 1, month, 1);
    for (auto [w, v] : words)
        h.w[static_cast<std::size_t>(w)] = static_cast<std::int16_t>(v);
    return h;
}

// Every year 1971 to 2006: Tokyo in May with abnormal weather 10 and 23 and disaster 10; Osaka in July with
// 20; in 1998 also 12345 more Tokyo events; damage records of Tokyo and Osaka in 1998.
struct Tree {
    // Every test declares its Tree before its Driver, so the folder is destroyed after the driver
    // that reads from it. Keep that order when adding a test.
    shared::fixtures::TempFolder root{"hazardstats-print"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    Tree() {
        fs::create_directories(prog());
        // The settings file in prog holds the path of data. The driver is given only prog, so this
        // file is what connects it with the records.
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/saigai_zurude.txt", data().string()),
                  platform::files::FileError::none);
        std::vector<hz::RecordHeader> t;
        for (int y = 1971; y <= 2006; ++y) {
            t.push_back(entry(662, 44, y, 5, {{9, 10}, {10, 23}, {13, 10}}));
            t.push_back(entry(772, 62, y, 7, {{9, 20}}));
        }
        // These headers are identical to one another and each must still count as an event.
        // Tokyo's code 10 in 1998 then comes to 1 + 12,345 = 12,346, large enough to show a
        // thousands separator.
        for (int i = 0; i < 12345; ++i)
            t.push_back(entry(662, 44, 1998, 5, {{9, 10}}));
        shared::fixtures::write_bytes(data(), "sgdata/sgtable.stb", hfx::search_table_bytes(t));
        hz::EventRecord a;
        // The header takes the year as 98 while record_path below takes 1998. Area, record number
        // and office must agree between the two calls.
        a.header = hfx::header(662, 44, 98, 1, 7, 3);
        // 1,234,567,890 fits in a signed 32-bit integer, whose limit is 2,147,483,647, but the sum
        // of Tokyo and Osaka, 2,469,135,780, does not. The nation totals rely on this.
        a.damage[1] = {10, 1234567890};
        a.damage[2] = {70, 5};
        shared::fixtures::write_bytes(data() / "sgdata", hfx::record_path(44, 1998, 1, 662),
                                      hfx::record_bytes(a, hz::Layout::short_big_endian));
        // The copy keeps the second damage entry as well. This record is written little-endian and
        // the first one big-endian, so a correct nation total needs both byte orders to be read.
        hz::EventRecord b = a;
        b.header = hfx::header(772, 62, 98, 2, 7, 3);
        b.damage[1] = {10, 1234567890};
        shared::fixtures::write_bytes(data() / "sgdata", hfx::record_path(62, 1998, 2, 772),
                                      hfx::record_bytes(b, hz::Layout::short_little_endian));
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

// A text item with its position already converted to millimetres; size is taken over from the font
// unchanged.
struct Text {
    double x, y, size;
    std::string text;
};
struct Line {
    double x1, y1, x2, y2;
    int width, style;
};
// Rounds to hundredths of a millimetre, which hides the loss from whole twips: 1077 twips are
// 18.997 mm and come out as 19.00.
double mm(double twips) {
    return std::round(twips / kTwipsPerMm * 100) / 100;
}
std::vector<Text> texts(const draw::Page& p) {
    std::vector<Text> v;
    for (const auto& i : p.items)
        if (auto* t = std::get_if<draw::TextItem>(&i))
            v.push_back({mm(t->x), mm(t->y), t->font.size, t->text});
    return v;
}
// Keeps the order in which the page received its lines. The tests address rules by index, so
// drawing them in another order would fail these checks even if the sheet looked the same.
std::vector<Line> lines(const draw::Page& p) {
    std::vector<Line> v;
    for (const auto& i : p.items)
        if (auto* l = std::get_if<draw::LineItem>(&i))
            v.push_back({mm(l->x1), mm(l->y1), mm(l->x2), mm(l->y2), l->width, l->style});
    return v;
}
// Returns the first item whose whole text equals t, padding spaces included, or null. The pointer
// refers into store, so the next call with the same store invalidates it; read the position before
// searching again.
const Text* find_text(const draw::Page& p, const std::string& t, std::vector<Text>& store) {
    store = texts(p);
    for (const auto& x : store)
        if (x.text == t)
            return &x;
    return nullptr;
}
// The margin of 0.02 mm covers two coordinates that were each rounded to 0.01 mm, and is far below
// the smallest row pitch tested, 3.3 mm.
bool near(double a, double b) {
    return std::abs(a - b) < 0.02;
}
// Filters by equal y and keeps the drawing order, so h[0] is the first horizontal rule drawn and
// h[j - 1] is rule number j.
std::vector<Line> horizontal(const draw::Page& p) {
    std::vector<Line> v;
    for (const auto& l : lines(p))
        if (near(l.y1, l.y2))
            v.push_back(l);
    return v;
}
std::vector<Line> vertical(const draw::Page& p) {
    std::vector<Line> v;
    for (const auto& l : lines(p))
        if (near(l.x1, l.x2))
            v.push_back(l);
    return v;
}
// Gives an empty string when no message box is open, so a missing box shows up as a failed
// comparison and not as a null dereference.
std::string box_text(Driver& d) {
    return d.box() ? d.box()->msg.prompt : std::string();
}

class HazardstatsPrintTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The suite's setup can run again within one process, for instance under --gtest_repeat;
        // the flag keeps the registration to a single call.
        static std::once_flag once;
        std::call_once(once, [] { register_hazardstats(); });
    }
    // Fills in FrmEdit and starts the tally, after which the tests work on Form2. kind picks
    // Option1 to Option3. An empty areas list takes Option4, the whole nation; otherwise Option5
    // is chosen first and then the label of each area is clicked.
    static void run(Driver& d, int first, int last, int kind, const std::vector<int>& areas = {}) {
        d.pick("FrmEdit.lststartyear", std::to_string(first));
        d.pick("FrmEdit.lstendyear", std::to_string(last));
        d.click("FrmEdit.Option" + std::to_string(kind));
        d.click(areas.empty() ? "FrmEdit.Option4" : "FrmEdit.Option5");
        for (int a : areas)
            d.click("FrmEdit.Label1(" + std::to_string(a) + ")");
        d.click("FrmEdit.cmdstart");
    }
    // Confirms the question but leaves the message that follows it open. The caller can check that
    // text and has to answer it before going on.
    static void print(Driver& d, const std::string& form, const std::string& question) {
        d.click(form + ".mnu_print");
        EXPECT_EQ(box_text(d), question);
        d.answer("ok");
    }
};

TEST_F(HazardstatsPrintTest, YearByItemTableOfAnAreaAndOfTheNation) {
    Tree t;
    struct Case {
        // cols includes the column of row headings, so 42 means 41 items, the last of them in
        // column 41.
        int kind, cols;
        const char* corner;
    };
    for (Case c : {Case{1, 42, "西暦＼異常気象名"}, Case{2, 51, "西暦＼気象災害名"}, Case{3, 35, "西暦＼被害項目名"}}) {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, 1997, 1998, c.kind);
        d.cell("Form2.MSFlexGrid1", 0, 25); // Tokyo
        ASSERT_TRUE(d.form("Form8").loaded()) << c.kind;
        auto& g = d.grid("Form8.MSFlexGrid1");
        EXPECT_EQ(g.cols(), c.cols);
        // Heading, two years, separator and total make five rows; in general the table has the
        // number of years plus three.
        EXPECT_EQ(g.rows(), 5);
        EXPECT_EQ(g.text_matrix(0, 0), c.corner);
        EXPECT_EQ(g.text_matrix(1, 0), "1997年");
        EXPECT_EQ(g.text_matrix(3, 0), "---------------------");
        EXPECT_EQ(g.text_matrix(4, 0), "合　　計");
        EXPECT_EQ(d.control("Form8.lblmsg").state().caption,
                  "月を変更する場合は、前の画面に戻って、「月の選択」で設定してください。");
        EXPECT_FALSE(d.control("Form8.lblchui").state().visible);
        if (c.kind == 1) {
            EXPECT_EQ(d.control("Form8.lblyyyy").state().caption, "異常気象発生件数集計表（東京）");
            EXPECT_EQ(g.text_matrix(0, 1), "大雨");
            // 1998 holds 12,346 events and 1997 holds one, which gives the 12,347 in the total
            // row.
            EXPECT_EQ(g.text_matrix(2, 1), "12,346");
            EXPECT_EQ(g.text_matrix(4, 1), "12,347");
            EXPECT_EQ(g.text_matrix(0, 41), "その他");
            EXPECT_EQ(g.text_matrix(1, 2), "0");
        } else if (c.kind == 3) {
            EXPECT_EQ(g.text_matrix(0, 1), "死者・行方不明(人)");
            EXPECT_EQ(g.text_matrix(2, 1), "1,234,567,890");
            EXPECT_GT(g.row_height(0), g.row_height(1));
        }
        d.click("Form8.mnu_clip");
        d.answer("ok");
        // The copy is lines parted by CR LF: the caption first, then the table rows with tabs
        // between cells. The count of parts in the heading row also shows that no tab trails it.
        auto copied = platform::text::split(d.clipboard(), "\r\n");
        EXPECT_EQ(copied[0], d.control("Form8.lblyyyy").state().caption);
        EXPECT_EQ(platform::text::split(copied[1], "\t").size(), static_cast<std::size_t>(c.cols));
        d.click("Form8.mnu_close");
        EXPECT_FALSE(d.form("Form8").loaded());
        // The nation total sums every listed area; a month and a zero style reach the table.
        d.click("Form2.mnu_may");
        // Month and style are set on Form2 before the cell opens Form8. The new table has to take
        // both over: the heading names May, and a zero appears as a blank where it was "0" above.
        d.click("Form2.mnu_style3");
        // Column 0 holds the row headings and columns 1 to 62 the areas, so 63 is the total.
        d.cell("Form2.MSFlexGrid1", 0, 63);
        auto& n = d.grid("Form8.MSFlexGrid1");
        EXPECT_EQ(d.control("Form8.lblyyyy").state().caption,
                  hs::table_heading(c.kind, 5) + "（合計）");
        if (c.kind == 1) {
            // Tokyo's events are all in May, so the month filter leaves the 12,346 as it was,
            // while Osaka's July events drop out.
            EXPECT_EQ(n.text_matrix(2, 1), "12,346");
            EXPECT_EQ(n.text_matrix(1, 3), " "); // code 20 of Osaka is July
        }
        d.click("Form8.mnu_close");
    }
}

TEST_F(HazardstatsPrintTest, AreaByYearTableOfAnItem) {
    Tree t;
    Driver d;
    d.start("hazardstats", t.options());
    run(d, 1998, 1998, 1);
    // Kind 1, row 8 is code 23, no longer in use.
    d.cell("Form2.MSFlexGrid1", 8, 0);
    ASSERT_TRUE(d.form("Form9").loaded());
    auto& g = d.grid("Form9.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 64);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 0), "西暦＼府県");
    EXPECT_EQ(g.text_matrix(0, 63), "合　　計");
    // The 12,345 added events carry code 10 alone, so code 23 counts one for Tokyo in 1998. With
    // no other area having it, the total column and the total row are 1 as well.
    EXPECT_EQ(g.text_matrix(1, 25), "1");
    EXPECT_EQ(g.text_matrix(1, 63), "1");
    EXPECT_EQ(g.text_matrix(3, 63), "1");
    EXPECT_EQ(d.control("Form9.lblyyyy").state().caption, "異常気象発生件数集計表（▲多雨（長期））");
    EXPECT_TRUE(d.control("Form9.lblchui").state().visible);
    EXPECT_EQ(d.control("Form9.lblchui").state().caption, "この異常気象名は現在使用されていません");
    d.click("Form9.mnu_clip");
    d.answer("ok");
    EXPECT_NE(d.clipboard().find("---------------------"), std::string::npos);
    d.click("Form9.mnu_close");
    d.click("Form2.mnu_close");
    // Kind 3, July, chosen areas: the unit in the title, 64-bit totals shown in full.
    run(d, 1998, 1998, 3, {44, 62});
    // July is the month in the headers of both damage records, so the filter keeps them. It stays
    // in force for the second cell opened below.
    d.click("Form2.mnu_jul");
    // A row number of Form2 is not an item number: kind 3 has 34 items in Form8's table, yet this
    // item is in row 42.
    d.cell("Form2.MSFlexGrid1", 42, 0);
    EXPECT_EQ(d.control("Form9.lblyyyy").state().caption, "7月の気象災害被害集計表（交通障害 (件)）");
    // One heading column and the two chosen areas; with chosen areas there is no total column.
    EXPECT_EQ(d.grid("Form9.MSFlexGrid1").cols(), 3);
    EXPECT_FALSE(d.control("Form9.lblchui").state().visible);
    d.click("Form9.mnu_close");
    d.cell("Form2.MSFlexGrid1", 1, 0);
    auto& k3 = d.grid("Form9.MSFlexGrid1");
    EXPECT_EQ(k3.text_matrix(3, 1), "1,234,567,890");
    EXPECT_EQ(k3.text_matrix(3, 2), "1,234,567,890");
    d.click("Form9.mnu_close");
    d.click("Form2.mnu_close");
    // The nation's totals pass what 32 bits hold and are shown in full.
    run(d, 1998, 1998, 3);
    d.cell("Form2.MSFlexGrid1", 1, 0);
    EXPECT_EQ(d.grid("Form9.MSFlexGrid1").text_matrix(3, 63), "2,469,135,780");
    d.click("Form9.mnu_close");
    d.cell("Form2.MSFlexGrid1", 0, 63);
    // The same sum reached the other way: Form8 has it in the total row of the nation's table,
    // Form9 in the total column of the item's table. The two must agree.
    EXPECT_EQ(d.grid("Form8.MSFlexGrid1").text_matrix(3, 1), "2,469,135,780");
}

TEST_F(HazardstatsPrintTest, SummaryPrintOfTheNationAndOfThreeAreas) {
    Tree t;
    Driver d;
    d.start("hazardstats", t.options());
    run(d, 1998, 1998, 1);
    print(d, "Form2", "Ａ４ヨコ用紙 ５枚 に印刷します。印刷してよろしいですか？");
    EXPECT_EQ(box_text(d), "帳票5枚を出力しました");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
    // The 63 columns after the headings go 14 to a sheet: four full sheets take 56 and the fifth
    // takes the remaining 7.
    ASSERT_EQ(doc.pages.size(), 5u);
    std::vector<Text> store;
    for (int s = 1; s <= 5; ++s) {
        const auto& p = doc.pages[static_cast<std::size_t>(s - 1)];
        const Text* mark = find_text(p, "（5-" + std::to_string(s) + "）", store);
        ASSERT_NE(mark, nullptr) << s;
        EXPECT_TRUE(near(mark->x, 141) && near(mark->y, 193)) << s;
        const Text* title = find_text(p, "異常気象発生件数集計表（1998年）", store);
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(near(title->x, 44) && near(title->y, 10));
        auto h = horizontal(p);
        // 42 bands, the heading and 41 items, need 43 rules. At 4 mm each they run from 19.5 to
        // 19.5 + 168 = 187.5.
        ASSERT_EQ(h.size(), 43u);
        EXPECT_TRUE(near(h[0].y1, 19.5) && near(h[42].y1, 187.5));
        // Each column is 17 mm wide after the 12 mm margin and the 32 mm of headings, so full
        // sheets end at 282 and the last one at 163.
        EXPECT_TRUE(near(h[0].x2, 12 + 32 + 17 * (s < 5 ? 14 : 7)));
        // j counts rules from 1. The thick ones are the top edge, the line under the heading row
        // and the bottom edge.
        for (int j : {1, 2, 43})
            EXPECT_EQ(h[static_cast<std::size_t>(j - 1)].width, 3) << j;
        EXPECT_EQ(h[4].style, draw::draw_style::Solid);
        EXPECT_EQ(h[4].width, 1);
        EXPECT_EQ(h[2].style, draw::draw_style::Dot);
        auto v = vertical(p);
        EXPECT_EQ(v.front().width, 3);
        EXPECT_EQ(v.back().width, 3);
        EXPECT_TRUE(near(v.front().y1, 19.5) && near(v.front().y2, 19.5 + 42 * 4.0));
    }
    // Page 2 holds Tokyo (column 25) in its 11th column; the band of code 20 is the 5th (separator skipped).
    const Text* tokyo = find_text(doc.pages[1], "    12346", store);
    ASSERT_NE(tokyo, nullptr);
    // Sheet 2 begins with column 15, so column 25 has ten columns before it: 12 + 32 + 170 + 2 =
    // 216. The row is one 4 mm band below the heading row at 20.
    EXPECT_TRUE(near(tokyo->x, 12 + 32 + 17 * 10 + 2) && near(tokyo->y, 20 + 4.0)) << tokyo->x << " " << tokyo->y;
    EXPECT_NE(find_text(doc.pages[4], "全国合計", store), nullptr);
    EXPECT_NE(find_text(doc.pages[0], "注：▲は現在使用されていない項目。", store), nullptr);
    d.click("Form2.mnu_close");
    // Three areas, kind 3 with a range: one sheet, no marks, fields of 10.
    run(d, 1997, 1998, 3, {44, 62, 14});
    d.click("Form2.mnu_style2");
    print(d, "Form2", "Ａ４ヨコ用紙 １枚 に印刷します。印刷してよろしいですか？");
    EXPECT_EQ(box_text(d), "帳票1枚を出力しました");
    d.answer("ok");
    // The driver keeps earlier documents, so the second print is found at index 1.
    ASSERT_EQ(d.printed().size(), 2u);
    const auto& p = d.printed()[1].pages.at(0);
    EXPECT_EQ(d.printed()[1].pages.size(), 1u);
    EXPECT_NE(find_text(p, "気象災害被害集計表（1997年～1998年の合計）", store), nullptr);
    EXPECT_NE(find_text(p, "         -", store), nullptr);
    EXPECT_NE(find_text(p, "1,234,567,", store), nullptr); // 13 characters cut to the leftmost 10
    EXPECT_EQ(find_text(p, "（5-1）", store), nullptr);
    auto h = horizontal(p);
    ASSERT_EQ(h.size(), 36u);
    EXPECT_TRUE(near(h[0].x2, 5 + 42 + 17 * 3));
}

TEST_F(HazardstatsPrintTest, SummaryPrintRulingOfEachKind) {
    struct Case {
        int kind;
        // All in millimetres: L is the left edge, T the height of the title, H the band height, N
        // the width of the heading column, and s how far a rule stands above the text line of its
        // band.
        double L, T, H, N, s;
        std::size_t lines;
        int thin_line; // a solid line of width 1
    };
    Tree t;
    for (Case c : {Case{1, 12, 10, 4.0, 32, 0.5, 43, 5}, Case{2, 12, 5, 3.3, 32, 0.5, 52, 3},
                   Case{3, 5, 13, 4.7, 42, 1.0, 36, 5}}) {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, 1998, 1998, c.kind, {44, 62});
        print(d, "Form2", "Ａ４ヨコ用紙 １枚 に印刷します。印刷してよろしいですか？");
        d.answer("ok");
        const auto& p = d.printed().at(0).pages.at(0);
        std::vector<Text> store;
        // Month 13 gives the heading without a month name; months 1 to 12 put one in front, as
        // with July in the Form9 title.
        const Text* title = find_text(p, hs::table_heading(c.kind, 13) + "（1998年）", store);
        ASSERT_NE(title, nullptr) << c.kind;
        EXPECT_TRUE(near(title->x, c.L + c.N) && near(title->y, c.T)) << c.kind;
        auto h = horizontal(p);
        ASSERT_EQ(h.size(), c.lines) << c.kind;
        // Checks every rule and not just the ends, so an uneven pitch is caught. For kind 2 the
        // first rule is at 5 + 10 - 0.5 = 14.5 and the last, j = 51, at 182.8.
        for (std::size_t j = 0; j < h.size(); ++j)
            EXPECT_TRUE(near(h[j].y1, c.T + 10 + static_cast<double>(j) * c.H - c.s)) << c.kind << " " << j;
        EXPECT_TRUE(near(h[0].x1, c.L) && near(h[0].x2, c.L + c.N + 34));
        EXPECT_EQ(h[static_cast<std::size_t>(c.thin_line - 1)].style, draw::draw_style::Solid);
        EXPECT_EQ(h[static_cast<std::size_t>(c.thin_line - 1)].width, 1);
        auto v = vertical(p);
        // The heading column and two areas make three columns, hence four vertical rules; the
        // second closes the heading column.
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[1].width, 2);
        EXPECT_TRUE(near(v[1].x1, c.L + c.N));
        // The heading row's first band: the corner at L + 2, the area names unchanged.
        const Text* corner = find_text(p, d.grid("Form2.MSFlexGrid1").text_matrix(0, 0), store);
        ASSERT_NE(corner, nullptr);
        EXPECT_TRUE(near(corner->x, c.L + 2) && near(corner->y, c.T + 10));
        EXPECT_NE(find_text(p, "東京", store), nullptr);
    }
}

TEST_F(HazardstatsPrintTest, YearByItemPrintSheetsPitchAndRefusal) {
    Tree t;
    struct Case {
        int kind, last_year;
        std::size_t sheets;
        // K is the row pitch in millimetres. The cases lie on both sides of its change: 27 years,
        // 1971 to 1997, get 5.5, while 28 and 35 years get 4.3.
        double K;
    };
    for (Case c : {Case{1, 1997, 3, 5.5}, Case{2, 1998, 4, 4.3}, Case{3, 2005, 3, 4.3}}) {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, 1971, c.last_year, c.kind, {44});
        d.cell("Form2.MSFlexGrid1", 0, 1);
        const int years = c.last_year - 1971 + 1;
        // The question writes the number of sheets in full-width digits, whereas the message after
        // printing uses ordinary ones.
        print(d, "Form8", std::string("Ａ４ヨコ用紙 ") + (c.kind == 2 ? "４" : "３") +
                              "枚 に印刷します。印刷してよろしいですか？");
        EXPECT_EQ(box_text(d), "帳票" + std::to_string(c.sheets) + "枚をプリンターに出力しました");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u);
        const auto& doc = d.printed()[0];
        ASSERT_EQ(doc.pages.size(), c.sheets) << c.kind;
        std::vector<Text> store;
        // The heading's height is rounded to a whole millimetre: a pitch of 5.5 gives 21, and 4.3
        // gives 18.6, which becomes 19. Leaving out the rounding would move the rows by 0.4 mm,
        // well beyond the tolerance of near.
        const double H = std::round(10 + 2 * c.K);
        for (std::size_t s = 0; s < c.sheets; ++s) {
            const auto& p = doc.pages[s];
            const Text* mark =
                find_text(p, (c.kind == 2 ? "（4-" : "（3-") + std::to_string(s + 1) + "）", store);
            ASSERT_NE(mark, nullptr);
            EXPECT_TRUE(near(mark->x, 142) && near(mark->y, 192));
            EXPECT_NE(find_text(p, hs::table_heading(c.kind, 13) + "（東京）", store), nullptr);
            auto h = horizontal(p);
            // One heading band, one band for each year and one for the total need years + 3 rules,
            // so 27 years give 30.
            ASSERT_EQ(h.size(), static_cast<std::size_t>(years + 3));
            EXPECT_TRUE(near(h[0].y1, 17.5));
            EXPECT_TRUE(near(h[1].y1, 7.5 + H + c.K)) << h[1].y1;
            EXPECT_TRUE(near(h[6].y1 - h[5].y1, c.K));
            EXPECT_EQ(h[6].style, draw::draw_style::Solid); // rule 7: after the fifth year
            EXPECT_EQ(h[7].style, draw::draw_style::Dot);
            // The note about ▲ items belongs on certain sheets only: the first and fourth for kind
            // 2, the first two for the other kinds. The comparison also fails when the note turns
            // up on another sheet.
            const bool foot = c.kind == 2 ? (s == 0 || s == 3) : (s == 0 || s == 1);
            const Text* f = find_text(p, "注：▲は現在使用されていない項目です", store);
            EXPECT_EQ(f != nullptr, foot) << c.kind << " " << s;
            if (f) {
                // The note follows the total row. With 27 years it is at 10 + 21 + 29 * 5.5 =
                // 190.5, with 35 years at 10 + 19 + 37 * 4.3 = 188.1, just above the sheet mark at
                // 192.
                EXPECT_TRUE(near(f->y, 10 + H + (years + 2) * c.K));
            }
        }
        // The two heading lines of five characters at most.
        const Text* corner =
            find_text(doc.pages[0], hs::heading_lines(d.grid("Form8.MSFlexGrid1").text_matrix(0, 0)).first, store);
        ASSERT_NE(corner, nullptr);
        EXPECT_TRUE(near(corner->x, 19) && near(corner->y, 19));
    }
    // 36 years are refused; 35 print.
    Driver d;
    d.start("hazardstats", t.options());
    run(d, 1971, 2006, 1, {44});
    d.cell("Form2.MSFlexGrid1", 0, 1);
    d.click("Form8.mnu_print");
    // The refusal takes the place of the usual question. Form8 writes the 35 in full-width digits
    // and Form9 in ordinary ones, so the two texts cannot share a constant.
    EXPECT_EQ(box_text(d), "このプログラムは、３５年を超える期間のプリントアウトに対応していません。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_EQ(d.grid("Form8.MSFlexGrid1").rows(), 39); // the range is shown in full
    d.click("Form8.mnu_close");
    d.cell("Form2.MSFlexGrid1", 1, 0);
    d.click("Form9.mnu_print");
    EXPECT_EQ(box_text(d), "このプログラムは、35年を超える期間のプリントアウトに対応していません。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
}

// A heading of the year-by-item sheet stands in its column's two lines at (38 + 17 (c - first), 19) and 5.5
// mm below (the corner at x 19): its first five characters, then characters 6 to 10; only where a line would
// begin with ） or end with （ does the line breaker part it, phrases first.
TEST_F(HazardstatsPrintTest, YearByItemHeadingsAtTheirPlacesInTheirLines) {
    Tree t;
    struct Case {
        const char* heading;
        const char* first;
        const char* second;
        const char* figure;
    } cases[] = {
        {"西暦＼異常気象名", "西暦＼異常", "気象名", "characters 1-5, 6-10"},
        {"西暦＼気象災害名", "西暦＼気象", "災害名", "characters 1-5, 6-10"},
        {"多雨（短期）", "多雨", "（短期）", "broken: \"）\" would begin a line"},
        {"▲多雨（長期）", "▲多雨（長", "期）", "characters 1-5, 6-10"},
        {"▲多雪（長期）", "▲多雪（長", "期）", "characters 1-5, 6-10"},
        {"▲その他（水象害）", "▲その他", "（水象害）", "broken: \"（\" would end a line"},
    };
    // Collects the headings met under either kind. A heading missing from one table is skipped
    // there, so without the count at the end a misspelt case would pass unnoticed.
    std::set<std::string> found;
    for (int kind : {1, 2}) {
        Driver d;
        d.start("hazardstats", t.options());
        // 27 years keep the wide pitch of 5.5 mm, which is also the distance expected below
        // between the two lines of a heading.
        run(d, 1971, 1997, kind, {44});
        d.cell("Form2.MSFlexGrid1", 0, 1);
        print(d, "Form8",
              std::string("Ａ４ヨコ用紙 ") + (kind == 2 ? "４" : "３") +
                  "枚 に印刷します。印刷してよろしいですか？");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u);
        const auto& g = d.grid("Form8.MSFlexGrid1");
        // Rebuilds the sheet division from the same kind, number of years and number of columns,
        // to find the page on which a column is printed.
        const hs::DetailPlan plan = hs::year_item_plan(kind, 27, g.cols(), "");
        std::vector<draw::Place> places;
        for (const Case& c : cases) {
            int col = -1;
            for (int k = 0; k < g.cols(); ++k)
                if (g.text_matrix(0, k) == c.heading)
                    col = k;
            if (col < 0)
                continue;
            found.insert(c.heading);
            // Pages count from 1. Column 0, the corner, is looked for on the first page at x 19;
            // other columns are placed by their sheet.
            int page = 1;
            double x = 19;
            if (col > 0)
                for (std::size_t s = 0; s < plan.sheets.size(); ++s)
                    if (col >= plan.sheets[s].first && col <= plan.sheets[s].second) {
                        page = static_cast<int>(s) + 1;
                        // Counts from the sheet's first column: column 17 is on sheet 2, which
                        // begins at 15, so its x is 38 + 34 = 72.
                        x = 38 + 17.0 * (col - plan.sheets[s].first);
                    }
            places.push_back({page, c.first, x * kTwipsPerMm, 19 * kTwipsPerMm, c.figure});
            places.push_back({page, c.second, x * kTwipsPerMm, (19 + 5.5) * kTwipsPerMm, c.figure});
        }
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the entries that were returned.
        EXPECT_EQ(draw::texts_off_their_places(d.printed()[0], places), std::vector<std::string>{}) << kind;
        EXPECT_EQ(draw::placed_texts_on_rules(d.printed()[0], places), std::vector<std::string>{}) << kind;
    }
    EXPECT_EQ(found.size(), std::size(cases));
    // The split alone, of headings the sheets do not print.
    EXPECT_EQ(hs::heading_lines("年＼項目"), std::make_pair(std::string("年＼項目"), std::string()));
    EXPECT_EQ(hs::heading_lines("電力・水道障害"),
              std::make_pair(std::string("電力・水道"), std::string("障害")));
}

TEST_F(HazardstatsPrintTest, AreaByYearPrintOfOneAreaAndOfTheNation) {
    Tree t;
    struct Case {
        int last_year;
        std::vector<int> areas;
        std::size_t sheets;
        // B is the height from which the table is laid out and K the row pitch, both in
        // millimetres. At 28 years the pitch drops from 5.5 to 4.5 and the title and table move
        // up.
        double B, K, title_y;
    };
    for (const Case& c : {Case{1997, {44}, 1, 28, 5.5, 15}, Case{1998, {}, 5, 18, 4.5, 9}}) {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, 1971, c.last_year, 1, c.areas);
        d.cell("Form2.MSFlexGrid1", 8, 0); // code 23, no longer in use
        print(d, "Form9", std::string("Ａ４ヨコ用紙 ") + (c.areas.empty() ? "5" : "1") +
                              " 枚 に印刷します。印刷してよろしいですか？");
        EXPECT_EQ(box_text(d), "帳票" + std::to_string(c.sheets) + "枚をプリンターに出力しました");
        d.answer("ok");
        const auto& doc = d.printed().at(0);
        ASSERT_EQ(doc.pages.size(), c.sheets);
        const int years = c.last_year - 1971 + 1;
        std::vector<Text> store;
        for (std::size_t s = 0; s < c.sheets; ++s) {
            const auto& p = doc.pages[s];
            const Text* title = find_text(p, "異常気象発生件数集計表（▲多雨（長期））", store);
            ASSERT_NE(title, nullptr);
            EXPECT_TRUE(near(title->x, 37) && near(title->y, c.title_y));
            auto h = horizontal(p);
            ASSERT_EQ(h.size(), static_cast<std::size_t>(years + 3));
            EXPECT_TRUE(near(h[0].y1, c.B - 1.5));
            EXPECT_TRUE(near(h[1].y1 - h[0].y1, c.K));
            const Text* f = find_text(p, "注：この異常気象名は現在使用されていません。", store);
            ASSERT_NE(f, nullptr);
            // The note is 1 mm below the end of the bands: 28 + 29 * 5.5 + 1 = 188.5 for 27 years,
            // and 18 + 30 * 4.5 + 1 = 154 for 28.
            EXPECT_TRUE(near(f->y, c.B + (years + 2) * c.K + 1));
            // The mark is expected when the print has five sheets and must be absent when it has
            // one.
            EXPECT_EQ(find_text(p, "（5-" + std::to_string(s + 1) + "）", store) != nullptr, c.sheets == 5);
        }
        if (c.sheets == 1) {
            auto v = vertical(doc.pages[0]);
            EXPECT_TRUE(near(v.back().x1, 54));
            EXPECT_EQ(v.back().width, 3);
        } else {
            // The total is column 63, which falls on the fifth sheet with columns 57 to 63.
            EXPECT_NE(find_text(doc.pages[4], "合　　計", store), nullptr);
        }
    }
}

TEST_F(HazardstatsPrintTest, CancelAndAPrinterFailure) {
    Tree t;
    Driver d;
    d.start("hazardstats", t.options());
    run(d, 1998, 1998, 1, {44});
    d.click("Form2.mnu_print");
    d.answer("cancel");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_EQ(d.app().mouse_pointer(), platform::ui::pointer::Arrow);
    // With no printers the job fails after the question has been confirmed, which is the path the
    // loop follows for both forms.
    d.backend().set_printers({});
    for (const char* form : {"Form2", "Form8"}) {
        if (std::string(form) == "Form8")
            d.cell("Form2.MSFlexGrid1", 0, 1);
        d.click(std::string(form) + ".mnu_print");
        d.answer("ok");
        EXPECT_EQ(box_text(d), shared::print::kNotPrinted) << form;
        d.answer("ok");
        // A failed print must still turn the grid's redraw back on and take away the hourglass;
        // otherwise the form would stay frozen after the message.
        EXPECT_TRUE(d.grid(std::string(form) + ".MSFlexGrid1").redraw());
        EXPECT_NE(d.app().mouse_pointer(), platform::ui::pointer::Hourglass);
    }
    EXPECT_TRUE(d.printed().empty());
}

TEST(HazardstatsPrintPlans, RulesOfTheDetailPrints) {
    struct Case {
        // j is the rule number from 1, so a table has rules 1 to years + 3.
        int j, years;
        hs::Rule rule;
    };
    // Rules 1 and 2 and the last two are thick, and a thin one follows each fifth year: 7, 12 and
    // so on to 32. Where both apply, thick wins: with 5 years rule 7 is years + 2, and with 35
    // years so is rule 37.
    for (Case c : {Case{1, 35, hs::Rule::thick}, Case{2, 35, hs::Rule::thick}, Case{3, 35, hs::Rule::dotted},
                   Case{7, 35, hs::Rule::thin}, Case{32, 35, hs::Rule::thin}, Case{33, 35, hs::Rule::dotted},
                   Case{37, 35, hs::Rule::thick}, Case{38, 35, hs::Rule::thick}, Case{7, 5, hs::Rule::thick},
                   Case{8, 5, hs::Rule::thick}, Case{3, 1, hs::Rule::thick}})
        EXPECT_EQ(hs::detail_rule(c.j, c.years), c.rule) << c.j << " " << c.years;
}

TEST(HazardstatsPrintPlans, SheetPlansAndFields) {
    struct Case {
        const char* what;
        hs::DetailPlan plan;
        // Each pair is the first and last column of a sheet, both included. Numbering starts at 1
        // because column 0 holds the row headings, and the last pair ends at the column count less
        // one.
        std::vector<std::pair<int, int>> sheets;
    };
    const Case cases[] = {
        {"kind 1", hs::year_item_plan(1, 10, 42, ""), {{1, 14}, {15, 28}, {29, 41}}},
        {"kind 2", hs::year_item_plan(2, 10, 51, ""), {{1, 14}, {15, 28}, {29, 42}, {43, 50}}},
        {"kind 3", hs::year_item_plan(3, 10, 35, ""), {{1, 14}, {15, 28}, {29, 34}}},
        {"nation", hs::area_year_plan(1, 10, true, 64, "", ""), {{1, 14}, {15, 28}, {29, 42}, {43, 56}, {57, 63}}},
        {"three areas", hs::area_year_plan(1, 10, false, 4, "", ""), {{1, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.plan.sheets, c.sheets) << c.what;
    EXPECT_EQ(hs::summary_sheets(true, 64).back(), (std::pair<int, int>{57, 63}));
    EXPECT_EQ(hs::summary_sheets(false, 4), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(hs::year_item_plan(3, 10, 35, "").field, 10);
    // Shorter text is padded on the left to the field's width, here three spaces before six
    // characters. Longer text loses its right end, so a cut number keeps its leading digits.
    EXPECT_EQ(shared::print::right_in_field("12,345", 9), "   12,345");
    EXPECT_EQ(shared::print::right_in_field("1,234,567,890", 10), "1,234,567,");
}

} // namespace
