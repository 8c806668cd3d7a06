// frostbook's prints: the choice window and every sheet, driven as a user would on trees written by the
// fixture writers, read back from the printed display list in twips (567 a centimetre); the fields, edges and
// rule plan of the sheets in tables.
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "apps/frostbook/fixtures/snow_cap_writer.h"
#include "apps/frostbook/sheets.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

// Declared outside the unnamed namespace on purpose. Inside it the name would be a different
// function, local to this file, and the call in SetUpTestSuite would not link.
void register_frostbook();

namespace {

namespace fs = std::filesystem;
namespace draw = platform::draw;
using frostbook::fixtures::day_code;
using frostbook::fixtures::days_code;
using frostbook::fixtures::FsiLineFields;
using frostbook::fixtures::SnowCapFields;
using platform::headless::Driver;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

// An inch has 1440 twips, so the exact factor is 566.93. Over the 27 cm of a landscape sheet the
// difference adds up to about 2 twips, more than the tolerance of 1 used below, so the rounded
// figure has to stay.
constexpr double kCm = 567;
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kPortrait = "「Ａ４タテ」用紙 １枚 印刷されます。印刷を続けますか？";
constexpr const char* kLandscape = "「Ａ４ヨコ」用紙 １枚 印刷されます。印刷を続けますか？";

// A program folder and a data folder under one temporary root, joined by the settings file that
// names the data folder. Declare it before the Driver: locals are destroyed in reverse order, so
// the tree then outlives the program that reads it.
struct Disc {
    TempFolder root{"frostbook-print"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    // With `lines` in fsi.txt and one snow-cap line that leaves the newest year to them.
    explicit Disc(const std::vector<FsiLineFields>& lines) : Disc() {
        fsi(lines);
        one_cap();
    }
    Disc() {
        fs::create_directories(prog());
        fs::create_directories(data());
        // Without this file the program would have no path to the test's data folder. It has to be
        // written before start(), so the constructor does it.
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/frostbook_zurude.txt", data().string()),
                  platform::files::FileError::none);
    }
    void fsi(const std::vector<FsiLineFields>& lines) const {
        write_bytes(data(), "surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(lines));
    }
    void caps(const std::vector<SnowCapFields>& lines) const {
        write_bytes(data(), "surface/mount_snow/smsp01.csv", frostbook::fixtures::snow_cap_file(lines));
    }
    // One snow-cap line that leaves the newest year to fsi.txt.
    void one_cap(int year = 1961) const {
        // The default year 1961 is older than the last year the tests give to fsi.txt, so the
        // number of year lines in the tables follows fsi.txt alone.
        SnowCapFields c;
        c.station = 662, c.mountain = 325, c.name = "富士山", c.kana = "ふじさん", c.season_year = year;
        caps({c});
    }
    platform::headless::DriverOptions options() const { return {.dir = prog().string()}; }
    void start(Driver& d) const { d.start("frostbook", options()); }
};

// n stations (codes 401 on) with a line in 1951 and one in `last`.
std::vector<FsiLineFields> stations(int n, int last) {
    // Lines are grouped by station in ascending code, as the one-station read needs. Station 401
    // alone gets a cross in value 4 and in its earliest spring date, so a test can look for a
    // single cross on a sheet of many stations. No flags are set, so no cell carries the break
    // mark.
    std::vector<FsiLineFields> v;
    for (int s = 1; s <= n; ++s)
        for (int y : {1951, last}) {
            FsiLineFields l;
            l.station = 400 + s, l.season_year = y;
            l.value[1] = day_code(10, 5);
            l.value[2] = day_code(4, 20);
            l.value[3] = days_code(197);
            l.value[4] = s == 1 ? day_code(1, 2, 1) : day_code(9, 27);
            l.value[7] = day_code(12, 1, 6);
            l.earliest[1] = "195110058";
            l.earliest[2] = s == 1 ? "000000001" : "195112019";
            l.start[1] = "1951";
            v.push_back(l);
        }
    return v;
}

struct Text {
    double x, y; // twips
    std::string face;
    double size;
    std::string text;
};

// Splits the single printed page into texts and rules, in the order they were printed, which lets
// tests pick one of several equal texts by index. Texts and rules are copies, but orientation()
// reads through the reference, so call it while the document still exists.
class Sheet {
  public:
    explicit Sheet(const draw::Document& doc) : doc_(doc) {
        EXPECT_EQ(doc.pages.size(), 1u);
        for (const auto& item : doc.pages.at(0).items) {
            if (const auto* t = std::get_if<draw::TextItem>(&item))
                texts_.push_back({t->x, t->y, t->font.name, t->font.size, t->text});
            else if (const auto* l = std::get_if<draw::LineItem>(&item))
                lines_.push_back(*l);
        }
    }
    // 1 is portrait and 2 is landscape, as the two print questions and the sheets below show.
    int orientation() const { return doc_.orientation; }
    // Every text that reads `t`.
    std::vector<Text> all(const std::string& t) const {
        std::vector<Text> v;
        for (const auto& x : texts_)
            if (x.text == t)
                v.push_back(x);
        return v;
    }
    bool has(const std::string& t) const { return !all(t).empty(); }
    // The one text that reads `t`; an empty text when there is none or more than one.
    Text one(const std::string& t) const {
        auto v = all(t);
        EXPECT_EQ(v.size(), 1u) << "\"" << t << "\"";
        // An empty text rather than v[0], which would read past the end when nothing was found.
        // The position checks that follow then fail as well instead of crashing the run.
        return v.size() == 1 ? v[0] : Text{};
    }
    // The text `t` whose top lies at y centimetres.
    // With x given, the one that starts there.
    Text on(const std::string& t, double y, double x_at = -1) const {
        // Positions go in as centimetres and are compared in twips, within less than 1. Without x
        // the first match in print order is returned, so give x where several columns can hold the
        // same text on one line.
        for (const auto& x : texts_)
            if (x.text == t && std::abs(x.y - y * kCm) < 1 && (x_at < 0 || std::abs(x.x - x_at * kCm) < 1))
                return x;
        // A miss is recorded as a failure here, with the text and the height, because the empty
        // text returned next says nothing about what was looked for.
        ADD_FAILURE() << "no \"" << t << "\" at y " << y;
        return {};
    }
    // The texts whose top lies at y centimetres.
    std::vector<Text> on_line(double y) const {
        std::vector<Text> v;
        for (const auto& x : texts_)
            if (std::abs(x.y - y * kCm) < 1)
                v.push_back(x);
        return v;
    }
    bool line(double x1, double y1, double x2, double y2) const {
        // The ends are compared in the order given, left to right or top to bottom, so a rule
        // drawn the other way isn't found. A rule must match over its whole length: a longer one
        // through the same points doesn't count. Since the result is the width test, a rule in the
        // right place with a width other than 2 reads as absent.
        for (const auto& l : lines_)
            if (std::abs(l.x1 - x1 * kCm) < 1 && std::abs(l.y1 - y1 * kCm) < 1 &&
                std::abs(l.x2 - x2 * kCm) < 1 && std::abs(l.y2 - y2 * kCm) < 1)
                return l.width == 2;
        return false;
    }
    // The largest x any rule reaches, in centimetres.
    double right() const {
        // Looks at rules only, so a text that sticks out past the frame doesn't show here. Callers
        // allow 0.002 cm, a little over 1 twip.
        double r = 0;
        for (const auto& l : lines_)
            r = std::max({r, l.x1 / kCm, l.x2 / kCm});
        return r;
    }
    double bottom() const {
        double b = 0;
        for (const auto& l : lines_)
            b = std::max({b, l.y1 / kCm, l.y2 / kCm});
        return b;
    }
    const std::vector<Text>& texts() const { return texts_; }

  private:
    const draw::Document& doc_;
    std::vector<Text> texts_;
    std::vector<draw::LineItem> lines_;
};

void expect_at(const Text& t, double x, double y, const char* face, double size) {
    // One twip of room for the rounding of positions. Face and size must match exactly, since a
    // wrong face is how a body cell printed as a heading would show.
    EXPECT_NEAR(t.x, x * kCm, 1) << t.text;
    EXPECT_NEAR(t.y, y * kCm, 1) << t.text;
    EXPECT_EQ(t.face, face) << t.text;
    EXPECT_DOUBLE_EQ(t.size, size) << t.text;
}

class FrostbookPrintTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. Each test then starts its own Driver by the
    // name "frostbook", which has to be registered by that time.
    static void SetUpTestSuite() { register_frostbook(); }
};

// Answers the print question with Yes and the closing message, checking both.
void print_yes(Driver& d, const std::string& question) {
    // An ASSERT in a helper leaves only the helper, not the test that called it. Without this
    // check a missing question would be a null pointer in the next lines.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, question);
    EXPECT_EQ(d.box()->msg.title, "印刷");
    EXPECT_EQ(d.box()->msg.style, 36);
    d.answer("yes");
    // The closing message comes up only after the job went through, so callers may read
    // d.printed() as soon as this function returns.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
}

void open_station(Driver& d, int code) {
    // Takes the user's path to the one-station table and leaves it open in Form5, where both
    // callers go on with the print menu.
    d.click("Form2.cmdchitenbetu_hyoji");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    d.click("Form2.lblchiten(" + std::to_string(code) + ")");
    d.click("Form2.cmdstart");
}

// The lines of the tests' one-station table: 1984 with a break, a cross and a dash, and the newest year.
std::vector<FsiLineFields> one_station(int last) {
    // Indices count elements: 1 and 2 are the first group's dates, 3 its number of days, 4 and 5
    // the next group's. Values 6 to 9 stay unset and must print as blanks.
    FsiLineFields a;
    a.station = 662, a.season_year = 1984;
    a.value[1] = day_code(11, 25);
    a.value[2] = day_code(3, 5);
    a.flag[2] = 1;
    a.value[3] = days_code(153);
    a.value[4] = day_code(1, 2, 1);
    a.value[5] = day_code(3, 1, 6);
    a.earliest[1] = "198403058";
    a.start = {"", "1961", "1962", "", "1963", "1964", "", "1965", "1966"};
    // The second line repeats the values of the first but drops the flags. The marked date is thus
    // printed once, while the cross and the dash stand on two lines and have to be looked up by
    // height.
    FsiLineFields b = a;
    b.season_year = last, b.flag = {};
    return {a, b};
}

TEST_F(FrostbookPrintTest, OneStationSheetByTheNewestYear) {
    struct Case {
        int last, body_lines;
        // Body lines are the years from 1951 plus the line of records: 54 + 1 = 55 for 2004 and 60
        // + 1 = 61 for 2010. The records line stands 0.3 below the next year's place, 2.44 + 0.38
        // * 54 + 0.3 = 23.26. The gap rule lies 0.1 above it and the foot 0.38 below it.
        double last_line, gap_rule, foot;
    } cases[] = {
        {2004, 55, 23.26, 23.16, 23.64},
        {2010, 61, 25.54, 25.44, 25.92},
    };
    for (const auto& c : cases) {
        Disc t(one_station(c.last));
        Driver d;
        t.start(d);
        open_station(d, 662);
        auto& g = d.grid("Form5.MSFlexGrid1");
        ASSERT_EQ(g.rows(), 3 + c.body_lines);
        d.click("Form5.mnu_print");
        print_yes(d, kPortrait);
        ASSERT_EQ(d.printed().size(), 1u);
        Sheet s(d.printed()[0]);
        EXPECT_EQ(s.orientation(), 1);
        // The sheet's origin. The other figures are offsets from it, and column k begins at 2.0 +
        // 1.7 * (k - 1), so 3.7 is column 2 and 13.9 is column 8, plus a small inset for the text.
        constexpr double X0 = 1.5, Y0 = 1.3;
        expect_at(s.one("47662東京"), X0, Y0, kGothic, 18);
        expect_at(s.one("＊印は累年統計が切断となっている値"), X0 + 12.2, Y0 + 0.4, kGothic, 8);
        expect_at(s.one("要素"), X0 + 0.6, Y0 + 0.8, kGothic, 10.5);
        expect_at(s.one("結氷"), X0 + 13.9 + 0.5, Y0 + 0.8, kGothic, 10.5);
        expect_at(s.all("初終間日数")[0], X0 + 5.4 + 0.1, Y0 + 1.38, kGothic, 8);
        expect_at(s.one("1966寒候年"), X0 + 13.9 + 0.15, Y0 + 1.86, kGothic, 8);
        // The first year line, a break, a cross, a dash, and the last line's label with its blank.
        expect_at(s.one(" 1950～1951"), X0 + 0.1, Y0 + 2.44, kGothic, 8);
        // 1984 is 33 lines below 1951: 1.3 + 2.44 + 0.38 * 33 = 16.28.
        const double y1984 = Y0 + 2.44 + 0.38 * 33;
        expect_at(s.one("     3/ 5*"), X0 + 3.7 + 0.1, y1984, kMincho, 8);
        expect_at(s.on("       × ", y1984), X0 + 7.1 + 0.1, y1984, kMincho, 8);
        expect_at(s.on("       － ", y1984), X0 + 8.8 + 0.1, y1984, kMincho, 8);
        expect_at(s.one(" 最早・最晩"), X0 + 0.1, Y0 + c.last_line, kGothic, 8);
        expect_at(s.one("1984/ 3/ 5"), X0 + 2.1, Y0 + c.last_line, kGothic, 8);
        // Every printed cell of a body line, spacers left out, empty ones as blanks.
        EXPECT_EQ(s.on_line(Y0 + 2.44 + 0.38).size(), 10u);
        // The second body line is 1952, which has no data. It still prints its label and nine
        // cells, and an empty cell goes out as ten blanks rather than being left out.
        EXPECT_TRUE(s.has(std::string(10, ' ')));
        for (double y : {0.7, 1.28, 1.76, 2.24, c.gap_rule, c.foot})
            EXPECT_TRUE(s.line(X0, Y0 + y, X0 + 17.3, Y0 + y)) << y;
        // 5.4 lies inside the first group. Its rule begins under the group heading at 1.28, and
        // one reaching up to 0.7 would cut through that heading.
        EXPECT_TRUE(s.line(X0 + 5.4, Y0 + 1.28, X0 + 5.4, Y0 + 2.24));
        EXPECT_FALSE(s.line(X0 + 5.4, Y0 + 0.7, X0 + 5.4, Y0 + 2.24));
        EXPECT_TRUE(s.line(X0 + 17.3, Y0 + 2.24, X0 + 17.3, Y0 + c.foot));
        EXPECT_NEAR(s.bottom(), Y0 + c.foot, 0.002);
    }
}

// Covers the two ways a print can end without paper. After No the window is as before, with the
// current cell back where it was. After a failed job the messages, the pointer and the redraw must
// be in order, but the current cell has moved.
TEST_F(FrostbookPrintTest, NoAnswerPrintsNothingAndAFailedJobSaysSo) {
    Disc t(one_station(2004));
    Driver d;
    t.start(d);
    open_station(d, 662);
    auto& g = d.grid("Form5.MSFlexGrid1");
    // A cell away from the start and the end, so that a print which moved the current cell and
    // didn't put it back would be noticed.
    g.row(5).col(2);
    d.click("Form5.mnu_print");
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(d.backend().pointer(), 1);
    EXPECT_EQ(g.row(), 5);
    EXPECT_EQ(g.col(), 2);
    // The printer keeps what the print set up.
    EXPECT_EQ(d.app().printer().orientation(), 1);

    // With no printer at all the job fails after Yes, that is, after the question and the reading
    // of the grid.
    d.backend().set_printers({});
    d.click("Form5.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // Redraw must be on again after the failure too. Left off, the table would stop showing
    // changes.
    EXPECT_TRUE(g.redraw());
    EXPECT_EQ(d.backend().pointer(), 1);
    // The cells were read through the current cell: it rests on the last one.
    EXPECT_EQ(g.row(), g.rows() - 1);
    EXPECT_EQ(g.col(), 11);
}

} // namespace

// ---- The choice window and the all-station sheets ---------------------------------------------------------

namespace {

std::vector<std::string> items(Driver& d, const std::string& target) {
    // Texts in list order, so an index in the result is the index that pick() takes.
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}

void open_all(Driver& d, const std::string& item) {
    // Leaves the all-station table open, in Form5 for the frost and snow elements and in Form6 for
    // the first snow caps. It doesn't click the print menu, so callers can look at the grid first.
    d.click("Form2.cmdyosobetu_hyoji");
    d.pick("Form2.lstyoso", item);
    d.click("Form2.cmdstart");
}

// Picks list entries in turn; a pick past the limit answers the warning and checks it.
void choose(Driver& d, const std::vector<int>& entries, int limit, const std::string& warning) {
    // Counts picks, not marked entries, so the list must start with nothing marked and the entries
    // must differ.
    int n = 0;
    for (int i : entries) {
        d.pick("Form4.lstchiten", i);
        ++n;
        if (n > limit) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, warning);
            d.answer("ok");
        }
        // The warning doesn't take the pick back: with a limit of 8 the ninth pick leaves the
        // count at -1. The colour changes only below zero, so a full choice, with 0 left, still
        // has the first colour.
        EXPECT_EQ(d.control("Form4.lblcount").state().caption, std::to_string(limit - n));
        EXPECT_EQ(d.control("Form4.lblcount").state().back_color, n > limit ? 0x000000C0u : 0x00008000u);
    }
}

TEST_F(FrostbookPrintTest, DatesSheetOfEightStationsAndANinthLeftOut) {
    Disc t(stations(9, 2004));
    Driver d;
    t.start(d);
    open_all(d, "01 初霜");
    auto& g = d.grid("Form5.MSFlexGrid1");
    // Two heading rows, 54 years from 1951 to 2004 and the line of earliest dates make 57.
    ASSERT_EQ(g.rows(), 57);
    d.click("Form5.mnu_print");
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(d.control("Form4.Label2").state().caption, "最大８地点選択できます。あと");
    EXPECT_EQ(d.control("Form4.lstchiten").state().columns, 8);
    EXPECT_EQ(d.control("Form4.lstchiten").state().height, 3960);
    auto entries = items(d, "Form4.lstchiten");
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0], g.text_matrix(0, 1));
    EXPECT_EQ(entries[8], g.text_matrix(0, 9));
    // Clicked out of grid order, and one more than the sheet holds.
    choose(d, {8, 2, 0, 1, 3, 4, 5, 6, 7}, 8,
           "８地点を超える地点が選択されました。１回の印刷は８地点までにして下さい。");
    d.click("Form4.cmdgo");
    // The choice window is gone before the question appears. If it stayed loaded, the next print
    // would find the old marks in it.
    EXPECT_FALSE(d.form("Form4").loaded());
    print_yes(d, kPortrait);
    Sheet s(d.printed().at(0));
    expect_at(s.one("初霜"), 1.5, 1.3, kGothic, 18);
    expect_at(s.one("＊印は累年統計が切断となっている値"), 1.5, 2.1, kGothic, 8.5);
    expect_at(s.one(" 地点"), 1.65, 2.6, kGothic, 8.5);
    expect_at(s.one(" 年＼統計開始"), 1.65, 1.8 + 0.85 + 0.39, kGothic, 8.5);
    for (int k = 1; k <= 8; ++k)
        expect_at(s.one(g.text_matrix(0, k)), 3.8 + 1.9 * (k - 1), 2.6, kGothic, 8.5);
    EXPECT_FALSE(s.has(g.text_matrix(0, 9)));
    EXPECT_NEAR(s.all("1951寒候年")[0].y, (1.8 + 0.83 + 0.39) * kCm, 1);
    expect_at(s.one(" 1950～1951"), 1.65, 3.43, kGothic, 8.5);
    expect_at(s.all("     10/ 5 ")[0], 3.7, 3.43, kMincho, 8.5);
    // Year lines are 0.39 apart: 3.43 + 0.39 * 53 = 24.1 for the 54th. The earliest dates follow
    // 0.2 lower than the next line would, which leaves room for the rule at 24.59.
    expect_at(s.one(" 2003～2004"), 1.65, 24.1, kGothic, 8.5);
    expect_at(s.one(" 最早(開始～)"), 1.65, 24.69, kGothic, 8.5);
    expect_at(s.all("1951/10/ 5")[7], 3.7 + 1.9 * 7, 24.69, kGothic, 8.5);
    for (double y : {2.5, 2.94, 3.38, 24.59, 25.13})
        EXPECT_TRUE(s.line(1.5, y, 18.85, y)) << y;
    EXPECT_TRUE(s.line(3.65, 2.5, 3.65, 3.38));
    EXPECT_TRUE(s.line(18.85, 3.38, 18.85, 25.13));
    // The frame ends at the eighth station's right edge, 1.5 + 17.35, although the sheet's edge
    // table goes on beyond it.
    EXPECT_NEAR(s.right(), 18.85, 0.002);
}

// Runs through the window without printing: the room for each sheet, the list against the grid,
// going on with nothing chosen, taking back a mark, and both ways out.
TEST_F(FrostbookPrintTest, ChoiceWindowTellsTheRoomOfEachSheet) {
    struct Case {
        int kind;
        const char* item;
        const char* label;
        int limit, columns, height;
        // Where stations run down the grid, entry i comes from row i + 2, below two heading rows.
        // Otherwise it comes from column i + 1.
        bool by_row;
    } cases[] = {
        {2, "01 初霜", "最大８地点選択できます。あと", 8, 8, 3960, false},
        {2, "08 雪の初終間日数", "最大４地点選択できます。あと", 4, 8, 3960, false},
        {2, "10 初冠雪", "最大７地点選択できます。あと", 7, 5, 4200, false},
        {3, "00 霜・雪・結氷", "最大40地点選択できます。あと", 40, 8, 3960, true},
        {4, "00 霜・雪・結氷", "最大40地点選択できます。あと", 40, 8, 3960, true},
    };
    for (const auto& c : cases) {
        Disc t;
        t.fsi(stations(3, 2004));
        SnowCapFields a;
        a.station = 662, a.mountain = 325, a.name = "富士山", a.kana = "ふじさん", a.season_year = 1961;
        SnowCapFields b = a;
        b.station = 610, b.mountain = 312, b.name = "浅間山", b.kana = "あさまやま";
        t.caps({a, b});
        Driver d;
        t.start(d);
        d.click(c.kind == 2 ? "Form2.cmdyosobetu_hyoji" : c.kind == 3 ? "Form2.cmdkyoku" : "Form2.cmdnen");
        d.pick("Form2.lstyoso", c.item);
        if (c.kind == 4)
            d.pick("Form2.lstyear", "2004");
        d.click("Form2.cmdstart");
        const std::string window = std::string(c.item) == "10 初冠雪" ? "Form6" : "Form5";
        d.click(window + ".mnu_print");
        ASSERT_TRUE(d.form("Form4").visible()) << c.item;
        EXPECT_EQ(d.form("Form4").caption(), "地点選択");
        EXPECT_EQ(d.control("Form4.Label2").state().caption, c.label);
        EXPECT_EQ(d.control("Form4.lstchiten").state().columns, c.columns);
        EXPECT_EQ(d.control("Form4.lstchiten").state().height, c.height);
        // Empty until the first pick. After a pick is taken back it shows the limit instead, so
        // the two states without a mark look different.
        EXPECT_EQ(d.control("Form4.lblcount").state().caption, "");
        auto& g = d.grid(window + ".MSFlexGrid1");
        auto entries = items(d, "Form4.lstchiten");
        if (c.by_row) {
            ASSERT_EQ(entries.size(), 3u);
            EXPECT_EQ(entries[0], g.text_matrix(2, 0));
        } else if (window == "Form6") {
            ASSERT_EQ(entries.size(), 2u);
            // An entry of the snow-cap list joins office and mountain, since neither alone
            // identifies a column: one office can watch several mountains, and one mountain can be
            // seen from several offices.
            EXPECT_EQ(entries[1], g.text_matrix(0, 2) + "(" + g.text_matrix(1, 2) + ")");
            EXPECT_EQ(entries[0], "東京(富士山)");
        } else {
            EXPECT_EQ(entries[2], g.text_matrix(0, 3));
        }
        // Filling the list reads the grid, and the grid must be drawing again by the time the
        // window is up.
        EXPECT_TRUE(g.redraw());
        d.click("Form4.cmdgo");
        // Going on without a choice gives a message and leaves the window open, so the user can
        // still choose.
        EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません。");
        d.answer("ok");
        EXPECT_TRUE(d.form("Form4").visible());
        d.pick("Form4.lstchiten", 0);
        d.unpick("Form4.lstchiten", entries[0]);
        // No entry left: the count is the limit itself.
        EXPECT_EQ(d.control("Form4.lblcount").state().caption, std::to_string(c.limit));
        d.pick("Form4.lstchiten", 0);
        // The tables by element leave through the window's close box and the others through the
        // cancel button. Both must unload the window and print nothing, even with an entry marked.
        if (c.kind == 2)
            d.close("Form4");
        else
            d.click("Form4.cmdcancell");
        EXPECT_FALSE(d.form("Form4").loaded());
        EXPECT_TRUE(d.printed().empty());
        EXPECT_EQ(d.box(), nullptr);
    }
}

} // namespace

namespace {

TEST_F(FrostbookPrintTest, IntervalsSheetOfFourStations) {
    Disc t(stations(5, 2004));
    Driver d;
    t.start(d);
    open_all(d, "07 霜の初終間日数");
    auto& g = d.grid("Form5.MSFlexGrid1");
    // One heading row and 54 years. Unlike the dates table this one has no line of earliest dates,
    // so its last row is 2004.
    ASSERT_EQ(g.rows(), 55);
    d.click("Form5.mnu_print");
    choose(d, {0, 1, 2, 3, 4}, 4, "４地点を超える地点が選択されました。１回の印刷は４地点までにして下さい。");
    d.click("Form4.cmdgo");
    print_yes(d, kPortrait);
    Sheet s(d.printed().at(0));
    expect_at(s.one("霜の初終間日数［ 初日～終日(初終間日数) ］"), 1.8, 1.3, kGothic, 18);
    expect_at(s.one("＊印は累年統計が切断となっている値"), 1.8, 2.1, kGothic, 8.5);
    expect_at(s.one(" 年＼地点"), 2.0, 2.6, kGothic, 8.5);
    for (int k = 1; k <= 4; ++k)
        expect_at(s.one(g.text_matrix(0, k)), 4.15 + 3.6 * (k - 1), 2.6, kGothic, 8.5);
    EXPECT_FALSE(s.has(g.text_matrix(0, 5)));
    expect_at(s.one(" 1950～1951"), 2.0, 3.05, kGothic, 8.5);
    // The cells as they stand, the last year an ordinary line.
    expect_at(s.on(g.text_matrix(1, 1), 3.05), 4.15, 3.05, kMincho, 8.5);
    // Row 54 is 2004, at 3.05 + 0.4 * 53 = 24.25. Several stations have the same cell on that
    // line, so the x of the fourth column is needed to find the right one.
    expect_at(s.on(g.text_matrix(54, 4), 24.25, 4.15 + 3.6 * 3), 4.15 + 3.6 * 3, 24.25, kMincho, 8.5);
    for (double y : {2.5, 2.95, 24.65})
        EXPECT_TRUE(s.line(1.8, y, 18.35, y)) << y;
    // The sheets with a line of earliest dates have a rule above their last line. Here the last
    // line is an ordinary year, and a rule 0.1 above it would be left over from that layout.
    EXPECT_FALSE(s.line(1.8, 24.15, 18.35, 24.15));
    for (double x : {1.8, 3.95, 7.55, 11.15, 14.75, 18.35}) {
        EXPECT_TRUE(s.line(x, 2.5, x, 2.95)) << x;
        EXPECT_TRUE(s.line(x, 2.95, x, 24.65)) << x;
    }
    EXPECT_NEAR(s.right(), 18.35, 0.002);
}

// n office and mountain pairs, one office each, with a first snow cap in 1961 and in `last`; the first pair's
// newest year is a cross.
std::vector<SnowCapFields> pairs(int n, int last, int first_mountain = 101) {
    // Each mountain number differs from the one before, so each pair opens a column of its own in
    // file order and pair i stands in grid column i.
    std::vector<SnowCapFields> v;
    for (int i = 1; i <= n; ++i)
        for (int y : {1961, last}) {
            SnowCapFields c;
            c.station = 662, c.mountain = first_mountain + i - 1, c.season_year = y;
            c.name = "山" + std::to_string(i), c.kana = "yama" + std::to_string(i);
            // The cross keeps month and day, so the cell shows that the remark wins over a date
            // that is present.
            c.month = 11, c.day = 3, c.remark = i == 1 && y == last ? 1 : 8;
            c.earliest = "19501003", c.start = "1951";
            v.push_back(c);
        }
    return v;
}

TEST_F(FrostbookPrintTest, SevenMountainSheetInGridOrder) {
    Disc t;
    t.fsi(stations(1, 2004));
    t.caps(pairs(8, 2004));
    Driver d;
    t.start(d);
    open_all(d, "10 初冠雪");
    auto& g = d.grid("Form6.MSFlexGrid1");
    // Four heading rows, 44 years from 1961 to 2004 and the line of earliest dates make 49.
    ASSERT_EQ(g.rows(), 49);
    d.click("Form6.mnu_print");
    EXPECT_EQ(items(d, "Form4.lstchiten")[2], "東京(山3)");
    // Picked from the last to the first, so the pick past the limit is the first pair. The sheet
    // goes by the grid and not by the clicks: pairs 1 to 7 are printed and pair 8, picked first,
    // is not.
    choose(d, {7, 6, 5, 4, 3, 2, 1, 0}, 7,
           "７地点を超える地点が選択されました。１回の印刷は７地点までにして下さい。");
    d.click("Form4.cmdgo");
    print_yes(d, kPortrait);
    Sheet s(d.printed().at(0));
    expect_at(s.one("初冠雪"), 1.8, 1.5, kGothic, 18);
    EXPECT_FALSE(s.has("＊印は累年統計が切断となっている値"));
    const char* labels[] = {" 観測官署", " 山岳名", " カナ名", " 年＼統計開始"};
    for (int r = 0; r < 4; ++r)
        expect_at(s.one(labels[r]), 1.9, 2.3 + 0.45 * r, kGothic, 9.5);
    for (int k = 1; k <= 7; ++k) {
        expect_at(s.one("山" + std::to_string(k)), 4.35 + 2.1 * (k - 1), 2.75, kGothic, 9.5);
        expect_at(s.one("yama" + std::to_string(k)), 4.35 + 2.1 * (k - 1), 3.2, kGothic, 9.5);
    }
    EXPECT_FALSE(s.has("山8"));
    expect_at(s.one(" 1960～1961"), 1.9, 4.2, kGothic, 9.5);
    expect_at(s.on("     11/ 3 ", 4.2), 4.35, 4.2, kMincho, 9.5);
    // The first pair's cross in 2004, on the 44th year line: 4.2 + 0.45 * 43 = 23.55.
    expect_at(s.one("        ×  "), 4.35, 23.55, kMincho, 9.5);
    expect_at(s.one(" 最早(開始～)"), 1.9, 24.2, kGothic, 9.5);
    // The earliest date loses its trailing blank in its field of 10.
    EXPECT_EQ(s.all("1950/10/ 3").size(), 7u);
    expect_at(s.all("1950/10/ 3")[6], 4.35 + 2.1 * 6, 24.2, kGothic, 9.5);
    for (double y : {2.2, 2.65, 3.1, 3.55, 4.0, 24.1, 24.65})
        EXPECT_TRUE(s.line(1.8, y, 18.9, y)) << y;
    EXPECT_TRUE(s.line(4.2, 2.2, 4.2, 4.0));
    EXPECT_TRUE(s.line(18.9, 4.0, 18.9, 24.65));
    EXPECT_NEAR(s.right(), 18.9, 0.002);
}

void open_rows(Driver& d, int kind, const std::string& year = "2004") {
    // Ends in the choice window, one step further than open_all. Only 3 and 4 are meant as kind:
    // any other would take the year button without choosing a year.
    d.click(kind == 3 ? "Form2.cmdkyoku" : "Form2.cmdnen");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    if (kind == 4)
        d.pick("Form2.lstyear", year);
    d.click("Form2.cmdstart");
    d.click("Form5.mnu_print");
}

TEST_F(FrostbookPrintTest, EarliestSheetOfFortyStationsOutOfAHundredAndSixty) {
    Disc t(stations(160, 2004));
    Driver d;
    t.start(d);
    open_rows(d, 3);
    auto& g = d.grid("Form5.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 162);
    ASSERT_EQ(items(d, "Form4.lstchiten").size(), 160u);
    std::vector<int> first41;
    // Indices 0 to 40 make 41 picks, one more than the sheet has room for, so the last one draws
    // the warning.
    for (int i = 0; i <= 40; ++i)
        first41.push_back(i);
    choose(d, first41, 40, "40地点を超える地点が選択されました。１回の印刷は40地点までにして下さい。");
    d.click("Form4.cmdgo");
    print_yes(d, kLandscape);
    Sheet s(d.printed().at(0));
    EXPECT_EQ(s.orientation(), 2);
    expect_at(s.one("統計開始からの最早・最晩"), 11.3, 1.3, kGothic, 18);
    expect_at(s.one("要素"), 1.9, 2.1, kGothic, 11.5);
    expect_at(s.one("霜"), 7.0, 2.1, kGothic, 11.5);
    expect_at(s.one("雪"), 15.0, 2.1, kGothic, 11.5);
    expect_at(s.one("結氷"), 22.8, 2.1, kGothic, 11.5);
    // The sub-headings on their own line, the stations one line lower.
    expect_at(s.one("地点＼現象"), 1.55, 2.7, kGothic, 9);
    // The heading stands once in each of the three groups. Index 2 is the third group's, in the
    // last column, which begins at 21.7.
    expect_at(s.all("最晩(統計開始)")[2], 1.5 + 21.7 + 0.85, 2.7, kGothic, 9);
    expect_at(s.one(g.text_matrix(2, 0)), 1.7, 3.1, kGothic, 9);
    expect_at(s.on(g.text_matrix(3, 1), 3.5), 3.4, 3.5, kMincho, 9);
    expect_at(s.one(std::string(10, ' ') + "×"), 11.4, 3.1, kMincho, 9);
    // Grid row 41 is the 40th station, below two heading rows, and its line is 3.1 + 0.4 * 39 =
    // 18.7. Row 42 is the station picked too many.
    expect_at(s.one(g.text_matrix(41, 0)), 1.7, 18.7, kGothic, 9);
    EXPECT_FALSE(s.has(g.text_matrix(42, 0)));
    EXPECT_NEAR(s.bottom(), 19.1, 0.002);
    EXPECT_TRUE(s.line(1.5, 19.1, 27.2, 19.1));
    EXPECT_TRUE(s.line(27.2, 2.5, 27.2, 19.1));

    // The table's last station, on grid row 161, has its mark.
    d.click("Form5.mnu_print");
    // Entry 159 is the last of 160 and belongs to grid row 161. A store of marks sized for fewer
    // rows would lose it, or the two heading rows would shift it.
    d.pick("Form4.lstchiten", 159);
    d.click("Form4.cmdgo");
    print_yes(d, kLandscape);
    Sheet last(d.printed().at(1));
    expect_at(last.one(g.text_matrix(161, 0)), 1.7, 3.1, kGothic, 9);
    // The frame closes right under the last printed station, 3.1 + 0.4 = 3.5, not at the foot of a
    // full sheet.
    EXPECT_NEAR(last.bottom(), 3.5, 0.002);
}

TEST_F(FrostbookPrintTest, OneYearSheetOfOneStation) {
    Disc t(stations(2, 2004));
    Driver d;
    t.start(d);
    open_rows(d, 4);
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(items(d, "Form4.lstchiten"),
              (std::vector<std::string>{g.text_matrix(2, 0), g.text_matrix(3, 0)}));
    // One station of two is picked. Both have the same date in value 1, so finding that date
    // exactly once below shows that the other station's row was left out.
    d.pick("Form4.lstchiten", 0);
    d.click("Form4.cmdgo");
    print_yes(d, kLandscape);
    Sheet s(d.printed().at(0));
    expect_at(s.one("霜・雪・結氷の初終日(2004寒候年)"), 9.8, 1.0, kGothic, 18);
    // The note whether or not a value carries the mark.
    expect_at(s.one("＊印は累年統計が切断となっている値"), 22.1, 1.35, kGothic, 9);
    expect_at(s.one("霜"), 7.1, 1.8, kGothic, 11.5);
    expect_at(s.one("結氷"), 23.1, 1.8, kGothic, 11.5);
    expect_at(s.all("初日")[0], 1.5 + 1.7 + 1.05, 2.4, kGothic, 9);
    expect_at(s.all("初終間日数")[0], 1.5 + 7.1 + 0.55, 2.4, kGothic, 9);
    expect_at(s.one(g.text_matrix(2, 0)), 1.7, 2.8, kGothic, 9);
    expect_at(s.one("     10/ 5 "), 3.4, 2.8, kMincho, 10);
    // The cross is element 4 and the dash element 7. Their columns begin at 9.8 and 17.9, so with
    // the left margin of 1.5 and an inset of 0.2 they print at 11.5 and 19.6.
    expect_at(s.one("        × "), 11.5, 2.8, kMincho, 10);
    expect_at(s.one("        － "), 19.6, 2.8, kMincho, 10);
    EXPECT_FALSE(s.has(g.text_matrix(3, 0)));
    EXPECT_TRUE(s.line(1.5, 3.2, 27.5, 3.2));
    EXPECT_NEAR(s.bottom(), 3.2, 0.002);
}

void open_mountain(Driver& d, int mountain) {
    // Mountains are chosen on a map window of their own, frmchiten, where the label's index is the
    // mountain number and not a station code. The table then opens in Form6.
    d.click("Form2.cmdchitenbetu_hyoji");
    d.pick("Form2.lstyoso", "10 初冠雪");
    d.click("frmchiten.lblchiten(" + std::to_string(mountain) + ")");
    d.click("frmchiten.cmdstart");
}

// One mountain (325) seen from `offices` offices, 1961 to 2004.
std::vector<SnowCapFields> seen_from(int offices) {
    // The order is not ascending, and the table keeps it as its column order. `offices` may be at
    // most 7, the length of this list.
    static constexpr int kOffices[] = {662, 412, 610, 636, 638, 640, 656};
    std::vector<SnowCapFields> v;
    for (int i = 0; i < offices; ++i)
        for (int y : {1961, 2004}) {
            SnowCapFields c;
            c.station = kOffices[i], c.mountain = 325, c.name = "富士山", c.kana = "ふじさん";
            c.season_year = y, c.month = 11, c.day = 3, c.remark = 8, c.earliest = "19501003",
            c.start = "1951";
            v.push_back(c);
        }
    return v;
}

TEST_F(FrostbookPrintTest, OneMountainSheetOfOneOffice) {
    Disc t;
    t.fsi(stations(1, 2004));
    t.caps(seen_from(1));
    Driver d;
    t.start(d);
    open_mountain(d, 325);
    auto& g = d.grid("Form6.MSFlexGrid1");
    // Two heading rows, 44 years and the line of earliest dates, with one label column and one
    // office.
    ASSERT_EQ(g.rows(), 47);
    ASSERT_EQ(g.cols(), 2);
    d.click("Form6.mnu_print");
    // The question comes straight after the menu click: a table of one mountain has no choice
    // window.
    print_yes(d, kPortrait);
    Sheet s(d.printed().at(0));
    expect_at(s.one("初冠雪"), 2.0, 1.2, kGothic, 18);
    expect_at(s.one("富士山(ふじさん)"), 2.0, 2.0, kGothic, 16);
    expect_at(s.one("観測官署"), 2.6, 2.85, kGothic, 11.5);
    expect_at(s.one("東京"), 5.15, 2.85, kGothic, 11.5);
    expect_at(s.one("年＼統計開始"), 2.2, 3.55, kGothic, 11.5);
    expect_at(s.one("  1960～1961"), 2.1, 4.25, kGothic, 10.5);
    expect_at(s.on("     11/ 3 ", 4.25), 4.95, 4.25, kMincho, 10.5);
    // A year without a record prints as blanks.
    expect_at(s.on(std::string(11, ' '), 4.7), 4.95, 4.7, kMincho, 10.5);
    expect_at(s.one(" 最早(開始～)"), 2.1, 24.35, kGothic, 10.5);
    // The trailing blank stays here because the field is 11 wide. On the sheet of seven mountains
    // the same date goes into 10 and loses it.
    expect_at(s.one("1950/10/ 3 "), 4.95, 24.35, kGothic, 10.5);
    for (double y : {2.7, 3.4, 4.05, 24.25, 24.8})
        EXPECT_TRUE(s.line(2.0, y, 7.55, y)) << y;
    for (double x : {2.0, 4.85, 7.55}) {
        EXPECT_TRUE(s.line(x, 2.7, x, 4.05)) << x;
        EXPECT_TRUE(s.line(x, 4.05, x, 24.8)) << x;
    }
    EXPECT_NEAR(s.right(), 7.55, 0.002);
}

TEST_F(FrostbookPrintTest, OneMountainSheetKeepsToTheFirstFiveOffices) {
    Disc t;
    t.fsi(stations(1, 2004));
    t.caps(seen_from(7));
    Driver d;
    t.start(d);
    open_mountain(d, 325);
    auto& g = d.grid("Form6.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 8);
    d.click("Form6.mnu_print");
    // The warning about the offices left out comes in the same question, ahead of the usual text,
    // so there is still only one box to answer.
    print_yes(d, std::string("６地点目以降は印刷されません。\r\n") + kPortrait);
    Sheet s(d.printed().at(0));
    for (int j = 1; j <= 5; ++j)
        EXPECT_TRUE(s.has(g.text_matrix(0, j))) << j;
    EXPECT_FALSE(s.has(g.text_matrix(0, 6)));
    EXPECT_FALSE(s.has(g.text_matrix(0, 7)));
    // Five offices end at 2.0 + 2.85 + 2.7 * 5 = 18.35, so the frame has no empty columns for
    // offices six and seven.
    EXPECT_NEAR(s.right(), 18.35, 0.002);
    EXPECT_TRUE(s.line(18.35, 4.05, 18.35, 24.8));
}

TEST_F(FrostbookPrintTest, LandscapeSnowCapSheetsInThreeBlocks) {
    struct Case {
        const char* start;
        const char* title;
        // Heights are offsets from the top and fit together: the heading rule lies 0.2 above
        // body_top, and the foot is body_top + 34 * 0.46, here 1.46 + 15.64 = 17.1.
        double left, title_x, head_size, body_top, foot, head_rule, right;
        int width;
        const char* field_head;
        const char* field_text;
        double field_x;
    } cases[] = {
        {"Form2.cmdkyoku", "初冠雪の最早(統計開始から)", 1.3, 9.3, 8.5, 1.46, 17.1, 1.26, 27.0, 5,
         "最早(開始～)", "1950/10/ 3", 7.0},
        {"Form2.cmdnen", "初冠雪(1961寒候年)", 1.6, 9.9, 9.5, 1.51, 17.15, 1.31, 25.8, 4, "初冠雪",
         "   11/ 3 ", 6.4},
    };
    for (const auto& c : cases) {
        Disc t;
        t.fsi(stations(1, 2004));
        // Three blocks of 34 lines hold 102 pairs, so 103 is the smallest number that leaves one
        // out and brings up the warning.
        t.caps(pairs(103, 1962));
        Driver d;
        t.start(d);
        d.click(c.start);
        d.pick("Form2.lstyoso", "10 初冠雪");
        if (std::string(c.start) == "Form2.cmdnen")
            d.pick("Form2.lstyear", "1961");
        d.click("Form2.cmdstart");
        ASSERT_EQ(d.grid("Form6.MSFlexGrid1").rows(), 104);
        d.click("Form6.mnu_print");
        print_yes(d, std::string("103地点目以降は印刷されません。\r\n") + kLandscape);
        Sheet s(d.printed().at(0));
        EXPECT_EQ(s.orientation(), 2);
        const double L = c.left, T = 1.5;
        // A block has five columns or four, and its width is a third of the frame: 27.0 / 3 = 9.0
        // and 25.8 / 3 = 8.6.
        const double block = c.width == 5 ? 9.0 : 8.6;
        expect_at(s.one(c.title), L + c.title_x, T, kGothic, 18);
        auto heads = s.all("山岳名");
        ASSERT_EQ(heads.size(), 3u);
        for (int b = 0; b < 3; ++b)
            expect_at(heads[static_cast<std::size_t>(b)], L + block * b + (c.width == 5 ? 0.4 : 0.6), T + 0.9,
                      kGothic, c.head_size);
        EXPECT_EQ(s.all(c.field_head).size(), 3u);
        struct At {
            int pair, block, line;
        } places[] = {{1, 0, 1}, {34, 0, 34}, {35, 1, 1}, {69, 2, 1}, {102, 2, 34}};
        for (const auto& p : places)
            expect_at(s.one("山" + std::to_string(p.pair)), L + block * p.block + 0.2,
                      T + c.body_top + 0.46 * (p.line - 1), kGothic, c.head_size);
        EXPECT_FALSE(s.has("山103"));
        expect_at(s.on(c.field_text, T + c.body_top + 0.46), L + c.field_x + 0.2, T + c.body_top + 0.46,
                  kMincho, c.head_size);
        EXPECT_TRUE(s.line(L, T + 0.8, L + c.right, T + 0.8));
        EXPECT_TRUE(s.line(L, T + c.head_rule, L + c.right, T + c.head_rule));
        EXPECT_TRUE(s.line(L, T + c.foot, L + c.right, T + c.foot));
        EXPECT_TRUE(s.line(L + c.right, T + c.head_rule, L + c.right, T + c.foot));
        EXPECT_NEAR(s.right(), L + c.right, 0.002);
    }
}

} // namespace

// ---- Fields, edges and the rule plan ----------------------------------------------------------------------

namespace {

TEST(FrostbookSheets, FieldsWithHalfAndFullWidthMarks) {
    struct Case {
        const char* text;
        // Text is set to the right in n places, but the result isn't always n characters long. "×
        // " in 10 becomes seven blanks, mark and blank, while "×  " with two blanks fills 11 and a
        // bare "×" in 10 gets nine blanks. A leading blank before the mark makes no difference,
        // and a date too long by its trailing blank loses that blank.
        int n;
        const char* printed;
    } cases[] = {
        {"3/ 5*", 10, "     3/ 5*"}, {"11/25 ", 10, "    11/25 "},     {"× ", 10, "       × "},
        {"－ ", 11, "        － "},  {"×  ", 11, "        ×  "},       {" ×  ", 11, "        ×  "},
        {"", 10, "          "},      {"1984/ 3/ 5", 10, "1984/ 3/ 5"}, {"1950/10/ 3 ", 10, "1950/10/ 3"},
        {"×", 10, "         ×"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frostbook::mark_field(c.text, c.n), c.printed) << "\"" << c.text << "\" in " << c.n;
}

TEST(FrostbookSheets, EdgesOfEachSheet) {
    struct Case {
        const char* sheet;
        // edges[k] is the left side of column k and the right side of column k - 1, with 0 for the
        // label column. edges_of gives first + pitch * (k - 1), so 2.0 + 1.7 * 9 = 17.3 at the
        // end. The snow-cap sheets repeat one block three times, at steps of 9.0 and 8.6.
        std::vector<double> edges, expected;
    } cases[] = {
        {"one station",
         frostbook::edges_of(2.0f, 1.7f, 10),
         {0, 2.0, 3.7, 5.4, 7.1, 8.8, 10.5, 12.2, 13.9, 15.6, 17.3}},
        {"dates",
         frostbook::kDatesSheet.e,
         {0, 2.15, 4.05, 5.95, 7.85, 9.75, 11.65, 13.55, 15.45, 17.35, 19.25}},
        {"intervals",
         frostbook::kIntervalsSheet.e,
         {0, 2.15, 5.75, 9.35, 12.95, 16.55, 20.15, 23.75, 27.35, 30.95, 34.55}},
        {"mountains",
         frostbook::kMountainsSheet.e,
         {0, 2.4, 4.5, 6.6, 8.7, 10.8, 12.9, 15.0, 17.1, 19.2, 21.3}},
        {"earliest", frostbook::kEarliestSheet.e, {0, 1.7, 5.7, 9.7, 13.7, 17.7, 21.7, 25.7}},
        {"year", frostbook::kYearSheet.e, {0, 1.7, 4.4, 7.1, 9.8, 12.5, 15.2, 17.9, 20.6, 23.3, 26.0}},
        {"one mountain",
         frostbook::edges_of(2.85f, 2.7f, 10),
         {0, 2.85, 5.55, 8.25, 10.95, 13.65, 16.35, 19.05, 21.75, 24.45, 27.15}},
        {"snow-cap earliest",
         frostbook::kCapEarliestSheet.x,
         {0, 1.8, 3.6, 5.1, 7.0, 9.0, 10.8, 12.6, 14.1, 16.0, 18.0, 19.8, 21.6, 23.1, 25.0, 27.0}},
        {"snow-cap year",
         frostbook::kCapYearSheet.x,
         {0, 2.2, 4.4, 6.4, 8.6, 10.8, 13.0, 15.0, 17.2, 19.4, 21.6, 23.6, 25.8}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.edges.size(), c.expected.size()) << c.sheet;
        // The inputs are floats, so 1.7f is not exactly 1.7 and the sums can't be compared for
        // equality.
        for (std::size_t i = 0; i < c.edges.size(); ++i)
            EXPECT_NEAR(c.edges[i], c.expected[i], 1e-5) << c.sheet << " edge " << i;
    }
}

TEST(FrostbookSheets, RulePlanOfTheStationRowSheets) {
    struct Case {
        const frostbook::RowSheet* sheet;
        int k;
        double top, bottom;
        // group_x are the frame and the borders between groups, other_x the columns within a
        // group. The bottom is top + 1.8 + 0.4 * k, so one station gives 1.3 + 2.2 = 3.5 and forty
        // give 19.1.
        std::vector<double> group_x, other_x;
    } cases[] = {
        {&frostbook::kEarliestSheet, 1, 1.3, 3.5, {1.5, 3.2, 11.2, 19.2, 27.2}, {7.2, 15.2, 23.2}},
        {&frostbook::kEarliestSheet, 40, 1.3, 19.1, {1.5, 3.2, 11.2, 19.2, 27.2}, {7.2, 15.2, 23.2}},
        {&frostbook::kYearSheet,
         1,
         1.0,
         3.2,
         {1.5, 3.2, 11.3, 19.4, 27.5},
         {5.9, 8.6, 14.0, 16.7, 22.1, 24.8}},
        {&frostbook::kYearSheet,
         40,
         1.0,
         18.8,
         {1.5, 3.2, 11.3, 19.4, 27.5},
         {5.9, 8.6, 14.0, 16.7, 22.1, 24.8}},
    };
    for (const auto& c : cases) {
        const auto rules = frostbook::row_sheet_rules(*c.sheet, c.k);
        const double right = c.group_x.back(), y0 = c.top;
        auto has = [&](double x1, double y1, double x2, double y2) {
            return std::any_of(rules.begin(), rules.end(), [&](const frostbook::Rule& r) {
                return std::abs(r.x1 - x1) < 1e-4 && std::abs(r.y1 - y1) < 1e-4 &&
                       std::abs(r.x2 - x2) < 1e-4 && std::abs(r.y2 - y2) < 1e-4;
            });
        };
        // Four level rules, and two pieces for each vertical: 4 + 2 * (5 + 3) = 20 for the
        // earliest sheet and 4 + 2 * (5 + 6) = 26 for the year sheet. The exact count catches
        // extra rules, which the searches below would pass over.
        EXPECT_EQ(rules.size(), 4 + 2 * (c.group_x.size() + c.other_x.size())) << c.k;
        for (double y : {y0 + 0.7, y0 + 1.2, y0 + 1.3, c.bottom})
            EXPECT_TRUE(has(1.5, y, right, y)) << y;
        for (double x : c.group_x) {
            EXPECT_TRUE(has(x, y0 + 0.7, x, y0 + 1.2)) << x;
            EXPECT_TRUE(has(x, y0 + 1.2, x, c.bottom)) << x;
        }
        for (double x : c.other_x) {
            EXPECT_TRUE(has(x, y0 + 1.2, x, y0 + 1.3)) << x;
            // Verticals within a group start at 1.2. From 0.7 they would run through the group's
            // heading.
            EXPECT_FALSE(has(x, y0 + 0.7, x, y0 + 1.2)) << x;
            EXPECT_TRUE(has(x, y0 + 1.2, x, c.bottom)) << x;
        }
        // The bottom rule comes last, after the body's verticals.
        EXPECT_NEAR(rules.back().y1, c.bottom, 1e-4);
    }
}

} // namespace

#include "platform/headless/script.h"

#include <fstream>
#include <sstream>

namespace {

TEST_F(FrostbookPrintTest, ChoiceWindowScript) {
    Disc t;
    t.fsi(stations(9, 2004));
    SnowCapFields a;
    a.station = 662, a.mountain = 325, a.name = "富士山", a.kana = "ふじさん", a.season_year = 1961;
    a.remark = 8, a.month = 11, a.day = 3;
    // The second pair is copied from the first so that both have the same date and differ only in
    // office, mountain and names.
    SnowCapFields b = a;
    b.station = 610, b.mountain = 312, b.name = "浅間山", b.kana = "あさまやま";
    t.caps({a, b});
    // The source folder by its absolute path: __FILE__ may be relative where a compiler cache rewrites it.
    std::ifstream in(fs::path(SUITE_SOURCE_DIR) / "apps/frostbook/tests/scripts/print_choice.script",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A script that can't be opened reads as empty text. Stopping here keeps a missing file from
    // passing as a script with nothing to do.
    ASSERT_FALSE(text.str().empty());
    std::ostringstream log;
    // The script starts the program itself, so no Driver is made here and it gets only the root of
    // the tree. The log is shown on failure, since the return value alone doesn't tell which step
    // went wrong.
    EXPECT_EQ(platform::headless::run_script(text.str(), t.root.str(), log), 0) << log.str();
}

} // namespace
