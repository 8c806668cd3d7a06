// The print of the statistics table as a user reaches it: the print-range window, the question, the sheets
// and what stands on them, the period of the table printed, and a print without a printer.
#include "apps/dadev/print_common.h"
#include "apps/dadev/tests/harness.h"

#include "platform/text/cp932.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <variant>

namespace {

using namespace dadev::testing;
namespace s10 = shared::s10dm;
namespace draw = platform::draw;

// One inch is 1440 twips and 25.4 mm, so a millimetre is about 56.69 twips. The page items hold
// twips while the expected places below are given in millimetres.
constexpr double kTwipsPerMm = 1440 / 25.4;

// A tree with seven stations, 401 to 407, in April 1995, each with the same pressure and wind
// direction. Equal values let a test look for one text without caring which station's line it
// finds.
struct Twelve : Tree {
    Twelve() {
        // The base constructor has already written a tokushu.dat that marks 401. This one replaces
        // it, so here 401 prints without a mark, 402 with ＊ and 403 with ＃.
        write_prog("tokushu.dat", dadev::fixtures::kind_file({{402, 1}, {403, 2}}));
        auto list = stations({401, 402, 403, 404, 405, 406, 407});
        index(1995, {4}, list);
        for (int s = 401; s <= 407; ++s) {
            s10::LineBuilder b(s, 1995, 4, 4);
            // The last digit of each number is the value's mark: 101328 is 10132 with mark 8 and
            // prints as "1013.2 ", and 168 is direction 16 with mark 8 and prints as N.
            b.cell(43, 48, 101328).cell(124, 126, 168);
            stats(1995, s, {b});
        }
    }
};

// The texts of a page with their places in millimetres.
struct Text {
    double x, y;
    std::string text;
};
// Keeps the page's own order and skips items that are not text, such as rules. The texts are
// copied, so the result does not depend on the page afterwards.
std::vector<Text> texts(const draw::Page& page) {
    std::vector<Text> v;
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<draw::TextItem>(&item))
            v.push_back({t->x / kTwipsPerMm, t->y / kTwipsPerMm, t->text});
    return v;
}
// Matches the whole text, padding and full-width blanks included, and returns the first hit or
// null. The pointer leads into the vector passed in: keep that vector in a variable if the place
// is to be read. With a temporary, the result may only be compared with null in the same
// expression.
const Text* find(const std::vector<Text>& v, const std::string& s) {
    for (const auto& t : v)
        if (t.text == s)
            return &t;
    return nullptr;
}

class PrintTest : public DadevTest {
  protected:
    // Leaves the monthly table for April 1995 in front. The tree needs an index for that month,
    // and the month is chosen before the table is opened. From then on the table's own menu is
    // reached with a plain click.
    void open_table(Driver& d, const Tree& t) {
        open_year(d, t, 1995);
        click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
        click_frame_menu(d, "frmMDI.mnumonth1");
    }
};

TEST_F(PrintTest, StatisticsSheetsOneAndTwo) {
    Twelve t;
    Driver d;
    open_table(d, t);
    d.click("frmtuki.mnuprintout");
    ASSERT_TRUE(d.form("Form5").visible());
    // Option 2 is the preselected range. Left alone it prints four sheets, as the next test relies
    // on; option 0, chosen below, prints two.
    EXPECT_EQ(d.control("Form5.Optprint(2)").state().value, 1);
    d.click("Form5.Optprint(0)");
    d.click("Form5.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "Ａ４タテ用紙（２枚）に印刷します。印刷してよろしいですか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    // Cancelling the question prints nothing and leaves the range window open with its choice, so
    // the second press of the button needs no new selection.
    d.answer("cancel");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_TRUE(d.form("Form5").visible());
    d.click("Form5.cmdprint");
    d.answer("ok");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリンターに出力しました");
    d.answer("ok");
    // The range window goes away only after the print went through and its message was answered,
    // unlike after the cancel above.
    EXPECT_FALSE(d.form("Form5").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    auto left = texts(doc.pages[0]);
    const Text* title = find(left, "月統計値表");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, 16, 0.01);
    EXPECT_NEAR(title->y, 6, 0.01);
    const Text* date = find(left, "1995年4月");
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->x, 178, 0.01);
    // Station lines 1, 5, 6 at 36, 46.4 and 51 mm.
    struct Line {
        const char* mark_number;
        double y;
    };
    for (const Line& l : {Line{"　401", 36}, Line{"　405", 46.4}, Line{"　406", 51}}) {
        const Text* s = find(left, l.mark_number);
        ASSERT_NE(s, nullptr) << l.mark_number;
        EXPECT_NEAR(s->y, l.y, 0.01) << l.mark_number;
        EXPECT_NEAR(s->x, 8, 0.01);
    }
    EXPECT_NE(find(left, "＊402"), nullptr);
    EXPECT_NE(find(left, "＃403"), nullptr);
    // Column 2 right-aligned into 7 characters at x 39; the wind direction 1 mm further right.
    const Text* pressure = find(left, "1013.2 ");
    ASSERT_NE(pressure, nullptr);
    // The table's frame begins at 8 mm, the pressure column's rule is 30 mm into it, and a text
    // starts 1 mm after its rule: 8 + 30 + 1 = 39.
    EXPECT_NEAR(pressure->x, 39, 0.01);
    const Text* wind = find(left, "  N ");
    ASSERT_NE(wind, nullptr);
    EXPECT_NEAR(wind->x, 8 + 146 + 2, 0.01);
    // The legend below the last of seven lines (line 7 at 53.6).
    const Text* legend = find(left, "【記号の説明】");
    ASSERT_NE(legend, nullptr);
    // The legend starts 4 mm below the last station line, so it moves with the number of stations:
    // 53.6 + 4 = 57.6.
    EXPECT_NEAR(legend->y, 57.6, 0.01);
    // The heading texts: the left sheet's 36 entries, the right sheet's from 37 on.
    EXPECT_NE(find(left, "平均海面"), nullptr);
    auto right = texts(doc.pages[1]);
    EXPECT_EQ(find(right, "平均海面"), nullptr);
    EXPECT_NE(find(right, "日照時間"), nullptr);
    // The second sheet carries on with further columns of the same stations, so a pressure value
    // there would mean that the columns of the first sheet were repeated.
    EXPECT_EQ(find(right, "1013.2 "), nullptr);
    int rules = 0;
    for (const auto& item : doc.pages[0].items)
        rules += std::holds_alternative<draw::LineItem>(item);
    // The 24 matches the number of column rules listed in left_rules below. A column added to the
    // sheet changes both places.
    EXPECT_EQ(rules, 10 + 24);
    // The top row of the heading frame holds the group headings, the left sheet's and the right sheet's.
    for (const char* group : {"気圧(hPa)", "気温", "湿度(％)", "風"}) {
        const Text* g = find(left, group);
        ASSERT_NE(g, nullptr) << group;
        EXPECT_GT(g->y, 12) << group;
        EXPECT_LT(g->y, 19 - 2) << group;
    }
    EXPECT_NE(find(right, "降水量"), nullptr);
    EXPECT_NE(find(right, "日数"), nullptr);
    // Every caption ends inside its cell: before the next column's rule, 1 mm after its own.
    const double left_rules[] = {0,   8,   20,  30,  40,  50,  60,  70,  79,  86,  95,  102,
                                 109, 116, 123, 130, 138, 146, 153, 160, 168, 175, 182, 189};
    for (const auto& item : doc.pages[0].items) {
        const auto* t = std::get_if<draw::TextItem>(&item);
        // Below 34 mm the station lines begin, and their values are not captions.
        if (!t || t->y > 34 * kTwipsPerMm)
            continue;
        // Taking off the 8 mm of the frame's left edge makes x comparable with left_rules.
        double x = t->x / kTwipsPerMm - 8, end = x + draw::text_width_twips(t->font, t->text) / kTwipsPerMm;
        // The first rule strictly right of the caption's start, which needs left_rules in
        // ascending order. A caption starting at 31 is held against the rule at 40.
        const double* next = std::upper_bound(std::begin(left_rules), std::end(left_rules), x);
        // Texts down to 19 mm are left out because group headings there span several columns. A
        // text that starts after the last rule has no limit to check.
        if (next != std::end(left_rules) && t->y > 19 * kTwipsPerMm) {
            EXPECT_LT(end, *next) << t->text;
        }
    }
}

TEST_F(PrintTest, ThePrintKeepsThePeriodOfItsTable) {
    Twelve t;
    Driver d;
    open_table(d, t);
    click_frame_menu(d, "frmMDI.mnujun1"); // the monthly table stays in front, unchanged
    d.click("frmtuki.mnuprintout");
    d.click("Form5.cmdprint");
    // No range was chosen, so the preselected option gives all four sheets. The first answer below
    // accepts this question, the second closes the message that the print was sent.
    EXPECT_EQ(d.box()->msg.prompt, "Ａ４タテ用紙（４枚）に印刷します。印刷してよろしいですか？");
    d.answer("ok");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 4u);
    EXPECT_NE(find(texts(d.printed()[0].pages[0]), "月統計値表"), nullptr);
    // Sheets 3 and 4 hold no station: their legend stands at 37.4 mm.
    const auto third = texts(d.printed()[0].pages[2]);
    const Text* legend = find(third, "【記号の説明】");
    ASSERT_NE(legend, nullptr);
    EXPECT_NEAR(legend->y, 37.4, 0.01);
}

TEST_F(PrintTest, WithoutAPrinterNothingIsPrintedAndItSaysSo) {
    Twelve t;
    Driver d;
    open_table(d, t);
    // The printers are taken away once the table is open, so the print itself has to cope with
    // their absence. The question is still asked first.
    d.backend().set_printers({});
    d.click("frmtuki.mnuprintout");
    d.click("Form5.cmdprint");
    d.answer("ok");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // A print that fails must also put the normal mouse pointer back.
    EXPECT_EQ(d.app().mouse_pointer(), platform::ui::pointer::Arrow);
}

// February 2000 has 29 days, so the table needs a 29th line and no 30th. The daily table asks its
// question straight from the menu, without a range window.
TEST_F(PrintTest, DailyValuesOfALeapFebruary) {
    Tree t;
    auto list = Tree::stations({401, 662});
    list[1].name = "東京";
    t.index(2000, {2}, list);
    // The entry carries the year and month of the table printed, and the sheet is expected to show
    // the note on automatic observation.
    t.write_prog("tokushu.dat", dadev::fixtures::kind_file({{662, 200002}}));
    std::vector<shared::shd::LineBuilder> days;
    for (int day = 1; day <= 29; ++day) {
        shared::shd::LineBuilder b(1550);
        b.header(662, 2, day, 29);
        b.daily(18, 999998, 1000); // 9999.9 mm and its mark: cut to its five characters
        days.push_back(b);
    }
    t.daily(2000, 662, days);
    Driver d;
    open_year(d, t, 2000);
    click_frame_menu(d, "frmMDI.mnuday1");
    d.click("frmchiten.lblchiten(662)");
    d.click("frmchiten.cmdstart");
    d.click("frmday.mnuprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "Ａ４ヨコ用紙（１枚）に印刷します。印刷してよろしいですか？");
    d.answer("ok");
    EXPECT_EQ(d.box()->msg.prompt, "プリンターに出力しました");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
    auto v = texts(doc.pages[0]);
    EXPECT_NE(find(v, "日別値（東京）"), nullptr);
    EXPECT_NE(find(v, "※自動地上気象観測装置による観測"), nullptr);
    EXPECT_NE(find(v, "2000年2月"), nullptr);
    const Text* day29 = find(v, "29");
    ASSERT_NE(day29, nullptr);
    // The last day's line is at 174 mm and the legend at 180, so a 30th line would show up both as
    // a text and as a shifted legend.
    EXPECT_NEAR(day29->y, 174, 0.01);
    EXPECT_EQ(find(v, "30"), nullptr);
    EXPECT_NE(find(v, "9999."), nullptr);
    const Text* legend = find(v, "【記号の説明】");
    ASSERT_NE(legend, nullptr);
    EXPECT_NEAR(legend->y, 180, 0.01);
}

TEST_F(PrintTest, OneDayTableOnTwoSheets) {
    Tree t;
    t.index(2005, {3}, Tree::stations({401, 402}));
    shared::shd::LineBuilder b(1550);
    b.header(401, 3, 1, 31);
    // 52 tenths of a degree with the mark 8 appended as the last digit, 528 in all, which prints
    // as "  5.2 " in a field of six characters.
    b.daily(3, 52 * 10 + 8, 1000);
    t.daily(2005, 401, {b});
    Driver d;
    open_year(d, t, 2005);
    click_frame_menu(d, "frmMDI.mnuday2");
    // The pick selects the day and the double click then opens its table.
    d.pick("frmoneday.lstdayselect", " 1 日");
    d.dblclick("frmoneday.lstdayselect");
    d.click("frmoneday.mnuprint");
    EXPECT_EQ(d.box()->msg.prompt, "Ａ４タテ用紙（２枚）に印刷します。印刷してよろしいですか？");
    d.answer("ok");
    EXPECT_EQ(d.box()->msg.prompt, "プリンターに出力しました");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 2u);
    auto one = texts(d.printed()[0].pages[0]);
    EXPECT_NE(find(one, "2005年3月1日の全国気象表（1）"), nullptr);
    EXPECT_NE(find(texts(d.printed()[0].pages[1]), "2005年3月1日の全国気象表（2）"), nullptr);
    // The mark comes from the tokushu.dat that Tree writes by default, where 401 is of kind 1.
    // Station 402 is not in that file and is printed with two plain blanks instead.
    const Text* station = find(one, "＊401");
    ASSERT_NE(station, nullptr);
    EXPECT_NEAR(station->y, 36, 0.01);
    EXPECT_NE(find(one, "  5.2 "), nullptr);
    // 402 had no line for the day: its number and name with blank fields.
    EXPECT_NE(find(one, "  402"), nullptr);
    EXPECT_NE(find(one, "平均気温"), nullptr);
}

// A caption of the layout file (the user's to edit) that is too long for its column shrinks no further than
// can be read, 5.5 points (or its own size where that is smaller), and is cut at the next column's rule.
TEST_F(PrintTest, ALongLayoutCaptionKeepsAReadableSizeAndIsCutAtItsRule) {
    // One layout record and the caption expected from it. A null line stands for a record built
    // from the long caption at run time. A size of 0 means that the caption must shrink to some
    // size above 5.5 points, with no exact value demanded.
    struct Case {
        const char* line; // the section-7 record that replaces the shipped "平均気温" one
        std::string text; // what stands at x 20
        double size;
        bool cut;
    };
    const std::string longer = "平均気温（毎正時２４回の平均値による日平均気温）";
    const Case cases[] = {
        {"20,13,7,\"平均気温\"", "平均気温", 0, false}, // shrinks a little, whole
        {"20,13,5,\"平均気温\"", "平均気温", 5, false}, // fits at its own size
        {nullptr, longer, 5.5, true},
        {"20,13,7,\"平均気温日平均\"", "平均気温日平均", 5.5, true},
        {"20,13,4,\"平均気温日平均の値\"", "平均気温日平均の値", 4, true},
    };
    std::string shipped;
    {
        std::ifstream in(files_dir() + "/geppoidx.dat", std::ios::binary);
        shipped.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The file is CP932 and the literals here are UTF-8, so the search and the replacement work on
    // converted text, which is converted back before it is written.
    const std::string original = platform::text::cp932_to_utf8(shipped);
    for (const Case& c : cases) {
        Tree t;
        std::string layout = original;
        const std::string line = c.line ? c.line : "20,13,7,\"" + longer + "\"";
        // The shipped table must contain exactly this record. If it is changed there, find returns
        // npos and replace throws std::out_of_range.
        layout.replace(layout.find("20,13,7,\"平均気温\""), std::string("20,13,7,\"平均気温\"").size(), line);
        // Overwrites the copy made by Tree, and has to come before open_year, which starts the
        // program on that folder.
        t.write_prog("geppoidx.dat", platform::text::utf8_to_cp932_lossy(layout));
        t.index(2005, {3}, Tree::stations({401}));
        Driver d;
        open_year(d, t, 2005);
        click_frame_menu(d, "frmMDI.mnuday2");
        d.pick("frmoneday.lstdayselect", " 1 日");
        d.dblclick("frmoneday.lstdayselect");
        d.click("frmoneday.mnuprint");
        d.answer("ok");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u) << line;
        const draw::TextItem* caption = nullptr;
        // The caption is looked up by its place, since its text may have been cut. The record's 20
        // and 13 become 8 + 20 + 1 = 29 mm across and 12 + 13 = 25 mm down.
        for (const auto& item : d.printed()[0].pages[0].items)
            if (const auto* tx = std::get_if<draw::TextItem>(&item);
                tx && std::abs(tx->x / kTwipsPerMm - 29) < 0.01 && std::abs(tx->y / kTwipsPerMm - 25) < 0.01)
                caption = tx;
        ASSERT_NE(caption, nullptr) << line;
        // A caption that shrinks to fill its column exactly ("地点" before the rule at 16 mm) stays whole.
        EXPECT_NE(find(texts(d.printed()[0].pages[0]), "地点"), nullptr) << line;
        // The column runs from 28 to the rule at 38 mm; the caption starts at 29.
        const double room = (38 - 29 - 0.3) * kTwipsPerMm;
        EXPECT_LE(draw::text_width_twips(caption->font, caption->text), room) << line;
        if (c.size > 0)
            EXPECT_DOUBLE_EQ(caption->font.size, c.size) << line;
        else
            EXPECT_GT(caption->font.size, 5.5) << line;
        if (c.cut) {
            EXPECT_LT(caption->text.size(), c.text.size()) << line;
            // What remains must be the beginning of the caption, not a replacement or a shortened
            // form.
            EXPECT_EQ(c.text.compare(0, caption->text.size(), caption->text), 0) << line;
            EXPECT_FALSE(caption->text.empty()) << line;
        } else {
            EXPECT_EQ(caption->text, c.text) << line;
        }
    }
}

TEST_F(PrintTest, SnowTableInTwoHalves) {
    Twelve t;
    // Replaces the default entry for 401, whose ＃ on the printed sheet comes from this file. The
    // statistics line for 402 below likewise replaces the one Twelve wrote.
    t.write_prog("sekisetu.dat", dadev::fixtures::snow_file({{401, 999999, 0}}));
    s10::LineBuilder b(402, 1995, 4, 4);
    b.cell(296, 300, 12345); // four digits and a mark: the mark is cut
    t.stats(1995, 402, {b});
    Driver d;
    open_year(d, t, 1995);
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    click_frame_menu(d, "frmMDI.mnusnow");
    d.click("frmsnow.mnuprint");
    EXPECT_EQ(d.box()->msg.prompt, "Ａ４タテ用紙（１枚）に印刷します。印刷してよろしいですか？");
    d.answer("ok");
    d.answer("ok");
    // After the print the table's print command stays disabled.
    EXPECT_FALSE(enabled(d, "frmsnow.mnuprint"));
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    auto v = texts(d.printed()[0].pages[0]);
    EXPECT_NE(find(v, "月集計値表（積雪・降雪）"), nullptr);
    const Text* first = find(v, "＃401");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->y, 39, 0.01);
    EXPECT_NEAR(first->x, 11, 0.01);
    EXPECT_NE(find(v, "1234"), nullptr);
    // The section-5 headings twice: in the left half and 92 mm further right.
    int headings = 0;
    for (const auto& x : v)
        headings += x.text == "日降";
    EXPECT_EQ(headings, 2);
}

// A sheet takes 80 stations, so 155 of them fill one sheet and put 75 on the second. Only 401 and
// 481 get statistics; the others must still be listed.
TEST_F(PrintTest, ComparisonOf155Stations) {
    Tree t;
    std::vector<int> numbers;
    for (int i = 0; i < 155; ++i)
        numbers.push_back(401 + i);
    t.index(1995, {4}, Tree::stations(numbers));
    s10::LineBuilder b(401, 1995, 4, 4);
    b.cell(43, 48, 101328);
    t.stats(1995, 401, {b});
    s10::LineBuilder late(481, 1995, 4, 4);
    // Differs from the value of 401, so finding 1000.0 on the second sheet shows that its lines go
    // on with station 81 and do not start again with the first station's values.
    late.cell(43, 48, 100008);
    t.stats(1995, 481, {late});
    Driver d;
    open_table(d, t);
    d.click("frmtuki.mnu_heinensa");
    d.click("frmheinen.mnu_print");
    EXPECT_EQ(d.box()->msg.prompt, "Ａ４タテ用紙（２枚）に印刷します。印刷してよろしいですか？");
    d.answer("ok");
    EXPECT_EQ(d.box()->msg.prompt, "プリンターに出力しました");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 2u);
    auto one = texts(d.printed()[0].pages[0]);
    EXPECT_NE(find(one, "1995年4月"), nullptr);
    const Text* line1 = find(one, "＊401");
    ASSERT_NE(line1, nullptr);
    EXPECT_NEAR(line1->y, 23, 0.01);
    EXPECT_NE(find(one, "1013.2 "), nullptr);
    const Text* line6 = find(one, "　406");
    ASSERT_NE(line6, nullptr);
    EXPECT_NEAR(line6->y, 39, 0.01);
    auto two = texts(d.printed()[0].pages[1]);
    // Station 81 begins sheet 2 with its own values; the legend below the 75th line.
    const Text* line81 = find(two, "　481");
    ASSERT_NE(line81, nullptr);
    EXPECT_NEAR(line81->y, 23, 0.01);
    EXPECT_NE(find(two, "1000.0 "), nullptr);
    const Text* legend = find(two, "　【記号の説明】");
    ASSERT_NE(legend, nullptr);
    EXPECT_NEAR(legend->y, 264.2, 0.01);
    // The legend belongs to the last sheet alone. Its text begins with a full-width blank here,
    // which the exact search needs.
    EXPECT_EQ(find(one, "　【記号の説明】"), nullptr);
}

TEST(PrintRules, FieldsLinesAndQuestions) {
    using namespace dadev;
    // Short texts are padded on the left, while long ones lose their end, so a mark at the end
    // goes first. Width counts characters, not bytes: "× " is two characters and gets two blanks
    // to make four.
    EXPECT_EQ(fit_right("5.2 ", 7), "   5.2 ");
    EXPECT_EQ(fit_right("123456789", 4), "1234");
    EXPECT_EQ(fit_right("", 4), "    ");
    EXPECT_EQ(fit_right("× ", 4), "  × ");
    struct Case {
        int k;
        double y;
    };
    for (const Case& c : {Case{1, 36}, Case{2, 38.6}, Case{5, 46.4}, Case{6, 51}, Case{10, 61.4},
                          Case{11, 66}, Case{80, 271.4}})
        EXPECT_NEAR(line_y(36, 2.6, c.k), c.y, 1e-9) << c.k;
    EXPECT_EQ(print_question(4), "Ａ４タテ用紙（４枚）に印刷します。印刷してよろしいですか？");
    // The second argument chooses landscape paper; without it the question names portrait.
    EXPECT_EQ(print_question(2, true), "Ａ４ヨコ用紙（２枚）に印刷します。印刷してよろしいですか？");
}

} // namespace
