// frostbook's prints: the choice window and every sheet, driven as a user would on trees written by the fixture
// writers, read back from the printed display list in twips (567 a centimetre); the fields, edges and rule plan
// of the sheets in tables.
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "apps/frostbook/fixtures/snow_cap_writer.h"
#include "apps/frostbook/sheets.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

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

constexpr double kCm = 567;
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kPortrait = "「Ａ４タテ」用紙 １枚 印刷されます。印刷を続けますか？";
constexpr const char* kLandscape = "「Ａ４ヨコ」用紙 １枚 印刷されます。印刷を続けますか？";

struct Disc {
    TempFolder root{"frostbook-print"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    Disc() {
        fs::create_directories(prog());
        fs::create_directories(data());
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
        SnowCapFields c;
        c.station = 662, c.mountain = 325, c.name = "富士山", c.kana = "ふじさん", c.season_year = year;
        caps({c});
    }
    platform::headless::DriverOptions options() const { return {.dir = prog().string()}; }
};

// n stations (codes 401 on) with a line in 1951 and one in `last`.
std::vector<FsiLineFields> stations(int n, int last) {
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
        return v.size() == 1 ? v[0] : Text{};
    }
    // The text `t` whose top lies at y centimetres.
    Text on(const std::string& t, double y) const {
        for (const auto& x : texts_)
            if (x.text == t && std::abs(x.y - y * kCm) < 1)
                return x;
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
        for (const auto& l : lines_)
            if (std::abs(l.x1 - x1 * kCm) < 1 && std::abs(l.y1 - y1 * kCm) < 1 && std::abs(l.x2 - x2 * kCm) < 1 &&
                std::abs(l.y2 - y2 * kCm) < 1)
                return l.width == 2;
        return false;
    }
    // The largest x any rule reaches, in centimetres.
    double right() const {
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
    EXPECT_NEAR(t.x, x * kCm, 1) << t.text;
    EXPECT_NEAR(t.y, y * kCm, 1) << t.text;
    EXPECT_EQ(t.face, face) << t.text;
    EXPECT_DOUBLE_EQ(t.size, size) << t.text;
}

class FrostbookPrintTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_frostbook(); }
};

// Answers the print question with Yes and the closing message, checking both.
void print_yes(Driver& d, const std::string& question) {
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, question);
    EXPECT_EQ(d.box()->msg.title, "印刷");
    EXPECT_EQ(d.box()->msg.style, 36);
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
}

void open_station(Driver& d, int code) {
    d.click("Form2.cmdchitenbetu_hyoji");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    d.click("Form2.lblchiten(" + std::to_string(code) + ")");
    d.click("Form2.cmdstart");
}

// The lines of the tests' one-station table: 1984 with a break, a cross and a dash, and the newest year.
std::vector<FsiLineFields> one_station(int last) {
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
    FsiLineFields b = a;
    b.season_year = last, b.flag = {};
    return {a, b};
}

TEST_F(FrostbookPrintTest, OneStationSheetByTheNewestYear) {
    struct Case {
        int last, body_lines;
        double last_line, gap_rule, foot;
    } cases[] = {
        {2004, 55, 23.26, 23.16, 23.64},
        {2010, 61, 25.54, 25.44, 25.92},
    };
    for (const auto& c : cases) {
        Disc t;
        t.fsi(one_station(c.last));
        t.one_cap();
        Driver d;
        d.start("frostbook", t.options());
        open_station(d, 662);
        auto& g = d.grid("Form5.MSFlexGrid1");
        ASSERT_EQ(g.rows(), 3 + c.body_lines);
        d.click("Form5.mnu_print");
        print_yes(d, kPortrait);
        ASSERT_EQ(d.printed().size(), 1u);
        Sheet s(d.printed()[0]);
        EXPECT_EQ(s.orientation(), 1);
        constexpr double X0 = 1.5, Y0 = 1.3;
        expect_at(s.one("47662東京"), X0, Y0, kGothic, 18);
        expect_at(s.one("＊印は累年統計が切断となっている値"), X0 + 12.2, Y0 + 0.4, kGothic, 8);
        expect_at(s.one("要素"), X0 + 0.6, Y0 + 0.8, kGothic, 10.5);
        expect_at(s.one("結氷"), X0 + 13.9 + 0.5, Y0 + 0.8, kGothic, 10.5);
        expect_at(s.all("初終間日数")[0], X0 + 5.4 + 0.1, Y0 + 1.38, kGothic, 8);
        expect_at(s.one("1966寒候年"), X0 + 13.9 + 0.15, Y0 + 1.86, kGothic, 8);
        // The first year line, a break, a cross, a dash, and the last line's label with its blank.
        expect_at(s.one(" 1950～1951"), X0 + 0.1, Y0 + 2.44, kGothic, 8);
        const double y1984 = Y0 + 2.44 + 0.38 * 33;
        expect_at(s.one("     3/ 5*"), X0 + 3.7 + 0.1, y1984, kMincho, 8);
        expect_at(s.on("       × ", y1984), X0 + 7.1 + 0.1, y1984, kMincho, 8);
        expect_at(s.on("       － ", y1984), X0 + 8.8 + 0.1, y1984, kMincho, 8);
        expect_at(s.one(" 最早・最晩"), X0 + 0.1, Y0 + c.last_line, kGothic, 8);
        expect_at(s.one("1984/ 3/ 5"), X0 + 2.1, Y0 + c.last_line, kGothic, 8);
        // Every printed cell of a body line, spacers left out, empty ones as blanks.
        EXPECT_EQ(s.on_line(Y0 + 2.44 + 0.38).size(), 10u);
        EXPECT_TRUE(s.has(std::string(10, ' ')));
        for (double y : {0.7, 1.28, 1.76, 2.24, c.gap_rule, c.foot})
            EXPECT_TRUE(s.line(X0, Y0 + y, X0 + 17.3, Y0 + y)) << y;
        EXPECT_TRUE(s.line(X0 + 5.4, Y0 + 1.28, X0 + 5.4, Y0 + 2.24));
        EXPECT_FALSE(s.line(X0 + 5.4, Y0 + 0.7, X0 + 5.4, Y0 + 2.24));
        EXPECT_TRUE(s.line(X0 + 17.3, Y0 + 2.24, X0 + 17.3, Y0 + c.foot));
        EXPECT_NEAR(s.bottom(), Y0 + c.foot, 0.002);
    }
}

TEST_F(FrostbookPrintTest, NoAnswerPrintsNothingAndAFailedJobSaysSo) {
    Disc t;
    t.fsi(one_station(2004));
    t.one_cap();
    Driver d;
    d.start("frostbook", t.options());
    open_station(d, 662);
    auto& g = d.grid("Form5.MSFlexGrid1");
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

    d.backend().set_printers({});
    d.click("Form5.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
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
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}

void open_all(Driver& d, const std::string& item) {
    d.click("Form2.cmdyosobetu_hyoji");
    d.pick("Form2.lstyoso", item);
    d.click("Form2.cmdstart");
}

// Picks list entries in turn; a pick past the limit answers the warning and checks it.
void choose(Driver& d, const std::vector<int>& entries, int limit, const std::string& warning) {
    int n = 0;
    for (int i : entries) {
        d.pick("Form4.lstchiten", i);
        ++n;
        if (n > limit) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, warning);
            d.answer("ok");
        }
        EXPECT_EQ(d.control("Form4.lblcount").state().caption, std::to_string(limit - n));
        EXPECT_EQ(d.control("Form4.lblcount").state().back_color, n > limit ? 0x000000C0u : 0x00008000u);
    }
}

TEST_F(FrostbookPrintTest, DatesSheetOfEightStationsAndANinthLeftOut) {
    Disc t;
    t.fsi(stations(9, 2004));
    t.one_cap();
    Driver d;
    d.start("frostbook", t.options());
    open_all(d, "01 初霜");
    auto& g = d.grid("Form5.MSFlexGrid1");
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
    expect_at(s.one(" 2003～2004"), 1.65, 24.1, kGothic, 8.5);
    expect_at(s.one(" 最早(開始～)"), 1.65, 24.69, kGothic, 8.5);
    expect_at(s.all("1951/10/ 5")[7], 3.7 + 1.9 * 7, 24.69, kGothic, 8.5);
    for (double y : {2.5, 2.94, 3.38, 24.59, 25.13})
        EXPECT_TRUE(s.line(1.5, y, 18.85, y)) << y;
    EXPECT_TRUE(s.line(3.65, 2.5, 3.65, 3.38));
    EXPECT_TRUE(s.line(18.85, 3.38, 18.85, 25.13));
    EXPECT_NEAR(s.right(), 18.85, 0.002);
}

TEST_F(FrostbookPrintTest, ChoiceWindowTellsTheRoomOfEachSheet) {
    struct Case {
        int kind;
        const char* item;
        const char* label;
        int limit, columns, height;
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
        d.start("frostbook", t.options());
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
        EXPECT_EQ(d.control("Form4.lblcount").state().caption, "");
        auto& g = d.grid(window + ".MSFlexGrid1");
        auto entries = items(d, "Form4.lstchiten");
        if (c.by_row) {
            ASSERT_EQ(entries.size(), 3u);
            EXPECT_EQ(entries[0], g.text_matrix(2, 0));
        } else if (window == "Form6") {
            ASSERT_EQ(entries.size(), 2u);
            EXPECT_EQ(entries[1], g.text_matrix(0, 2) + "(" + g.text_matrix(1, 2) + ")");
            EXPECT_EQ(entries[0], "東京(富士山)");
        } else {
            EXPECT_EQ(entries[2], g.text_matrix(0, 3));
        }
        EXPECT_TRUE(g.redraw());
        d.click("Form4.cmdgo");
        EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません。");
        d.answer("ok");
        EXPECT_TRUE(d.form("Form4").visible());
        d.pick("Form4.lstchiten", 0);
        d.unpick("Form4.lstchiten", entries[0]);
        // No entry left: the count is the limit itself.
        EXPECT_EQ(d.control("Form4.lblcount").state().caption, std::to_string(c.limit));
        d.pick("Form4.lstchiten", 0);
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
