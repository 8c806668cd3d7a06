// baiu: the records of the rainy-season file, the texts of the table, the start with and without its files,
// the copy and the print, driven as a user would on small trees written by the fixture writers.
#include "apps/baiu/baiu_file.h"
#include "apps/baiu/fixtures/baiu_writer.h"
#include "platform/files/error.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

void register_baiu();

namespace {

namespace fs = std::filesystem;
using baiu::fixtures::BaiuRecordFields;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

std::string line(BaiuRecordFields s) {
    return baiu::fixtures::baiu_line(s);
}

TEST(BaiuRecord, FlagsRegionsAndShortLines) {
    baiu::BaiuTable t;
    baiu::apply_baiu_record(line({.region = 20, .element = 9300, .month = 6, .day = 8, .flag = '8'}), t);
    EXPECT_EQ(t.at(20, 1, 1), 608);
    EXPECT_EQ(t.at(20, 1, 2), 30);
    EXPECT_EQ(t.at(20, 1, 3), 1971);
    EXPECT_EQ(t.at(20, 1, 4), 2000);
    // Flag 6 or blank: the date stays, the years are stored.
    baiu::apply_baiu_record(
        line({.region = 20, .element = 9300, .years = 25, .month = 7, .day = 1, .flag = '6'}), t);
    EXPECT_EQ(t.at(20, 1, 1), 608);
    EXPECT_EQ(t.at(20, 1, 2), 25);
    baiu::apply_baiu_record(line({.region = 20, .element = 9300, .month = 7, .day = 1, .flag = ' '}), t);
    EXPECT_EQ(t.at(20, 1, 1), 608);
    // Flag 0: missing, years still stored.
    baiu::apply_baiu_record(line({.region = 21, .element = 9422, .years = 12, .flag = '0'}), t);
    EXPECT_EQ(t.at(21, 7, 1), 9999);
    EXPECT_EQ(t.at(21, 7, 2), 12);
    // 88/88 with flag 8 is 8888.
    baiu::apply_baiu_record(line({.region = 22, .element = 9400, .month = 88, .day = 88}), t);
    EXPECT_EQ(t.at(22, 6, 1), 8888);
    // Regions 0, 17 and 35, another kind, an unknown element, a short line: nothing changes.
    baiu::BaiuTable before = t;
    for (const auto& l :
         {line({.region = 0}), line({.region = 17}), line({.region = 35}), line({.kind = "65"}),
          line({.element = 9326}), std::string("6"), std::string("66,   20")})
        baiu::apply_baiu_record(l, t);
    EXPECT_EQ(t.cell, before.cell);
    // A line cut after the element: the fields past its end read 0, the flag is none.
    baiu::apply_baiu_record("66,   23,9300,30", t);
    EXPECT_EQ(t.at(23, 1, 2), 30);
    EXPECT_EQ(t.at(23, 1, 3), 0);
    EXPECT_EQ(t.at(23, 1, 1), 9999);
}

TEST(BaiuTexts, DatesAndPeriods) {
    EXPECT_EQ(baiu::date_text(608), "6月 8日頃");
    EXPECT_EQ(baiu::date_text(610), "6月10日頃");
    EXPECT_EQ(baiu::date_text(719), "7月19日頃");
    EXPECT_EQ(baiu::date_text(0), "0月 0日頃");
    EXPECT_EQ(baiu::date_text(9999), " ");
    EXPECT_EQ(baiu::date_text(8888), "-");
    baiu::BaiuTable t;
    EXPECT_EQ(baiu::period_text(t, 20, 1), " ");
    baiu::apply_baiu_record(line({.region = 20, .years = 29}), t);
    EXPECT_EQ(baiu::period_text(t, 20, 1), "1971-2000(29)");
    baiu::apply_baiu_record(line({.region = 20, .month = 88, .day = 88}), t);
    EXPECT_EQ(baiu::period_text(t, 20, 1), "-");
}

struct Tree {
    TempFolder root{"baiu"};
    fs::path normals() const { return root.path() / "normals"; }
    fs::path prog() const { return normals() / "baiu"; }
    fs::path data() const { return root.path() / "disc"; }
    Tree() {
        fs::create_directories(prog());
        auto env = shared::fixtures::default_environment();
        env.data_path = data().string();
        shared::fixtures::write_environment_fixture(normals(), env);
    }
    void data_file(const std::vector<BaiuRecordFields>& recs) const {
        shared::fixtures::write_bytes(data(), "normal_baiu/nml_baiu_period.csv",
                                      baiu::fixtures::baiu_file(recs));
    }
    void sample() const {
        data_file({{.region = 20, .element = 9300, .years = 29, .month = 6, .day = 8},
                   {.region = 20, .element = 9322, .years = 30, .first = 1961, .month = 5, .day = 28},
                   {.region = 20, .element = 9323, .month = 6, .day = 4},
                   {.region = 20, .element = 9324, .month = 6, .day = 10},
                   {.region = 20, .element = 9325, .month = 6, .day = 15},
                   {.region = 34, .element = 9400, .month = 88, .day = 88},
                   {.region = 34, .element = 9422, .month = 6, .day = 14},
                   {.region = 27, .element = 9300, .month = 6, .day = 5}});
    }
    // Three regions of every element, in the disc's order: a file that halves inside a region.
    void whole() const {
        std::vector<BaiuRecordFields> recs;
        for (int region : {18, 19, 20})
            for (int base : {9300, 9400})
                for (int element : {base, base + 22, base + 23, base + 24, base + 25})
                    recs.push_back({.region = region, .element = element});
        data_file(recs);
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}

class BaiuTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_baiu(); }
};

TEST_F(BaiuTest, TheTableShowsDatesPeriodsAndMarks) {
    Tree t;
    t.sample();
    Driver d;
    d.start("baiu", t.options());
    ASSERT_TRUE(d.form("Form2").visible());
    EXPECT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(caption(d, "Form2.lbldata1(20)"), "6月 8日頃");
    EXPECT_EQ(caption(d, "Form2.lbldata2(20)"), "5月28日頃");
    EXPECT_EQ(caption(d, "Form2.lbldata4(20)"), "6月10日頃");
    EXPECT_EQ(caption(d, "Form2.lblkikan(20)"), "1971-2000(29)"); // the normal's own years
    EXPECT_EQ(caption(d, "Form2.lbldata6(34)"), "-");
    EXPECT_EQ(caption(d, "Form2.lblkikan2(34)"), "-");
    EXPECT_EQ(caption(d, "Form2.lbldata7(34)"), "6月14日頃");
    EXPECT_EQ(caption(d, "Form2.lbldata1(18)"), " ");
    EXPECT_EQ(caption(d, "Form2.lblkikan(18)"), " ");
    EXPECT_EQ(d.control("Form2.lbldata1(20)").state().alignment, platform::ui::align::Right);
    EXPECT_EQ(d.control("Form2.lbldata1(20)").state().back_color, 0x00C0FFFFu);
    EXPECT_FALSE(d.form("Form2").find_control("lbldata1", 27)); // stored, never shown

    d.click("Form2.mnu_picture");
    ASSERT_TRUE(d.form("Form1").visible());
    EXPECT_EQ(caption(d, "Form1.lblchiiki(0)"), "関東甲信地方");
    const int sw = d.app().screen_width(), sh = d.app().screen_height();
    EXPECT_EQ(d.form("Form1").left(), (sw - d.form("Form1").width()) / 2 + 1200);
    EXPECT_EQ(d.form("Form1").top(), (sh - d.form("Form1").height()) / 2);
    d.click("Form1.mnu_close");
    EXPECT_FALSE(d.form("Form1").loaded());
    d.click("Form2.mnu_picture");
    EXPECT_TRUE(d.form("Form1").visible());
    d.click("Form2.mnu_end");
    EXPECT_TRUE(d.ended());
}

TEST_F(BaiuTest, TheCopyHas29LinesWithItsBlankCells) {
    Tree t;
    t.sample();
    Driver d;
    d.start("baiu", t.options());
    d.click("Form2.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    std::string clip = d.clipboard();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < clip.size();) {
        std::size_t e = clip.find("\r\n", at);
        ASSERT_NE(e, std::string::npos);
        lines.push_back(clip.substr(at, e - at));
        at = e + 2;
    }
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "梅雨入り・梅雨明けの時期\t\t\t\t\t\t\t解説用階級区分値");
    EXPECT_EQ(lines[1],
              "梅雨入りの時期\t統計期間（年数）\t平年値\tかなり\t \t早い\t \t平年並\t \t遅い\t \tかなり");
    EXPECT_EQ(lines[2], "東北北部\t \t \t \t \t \t \t \t \t \t \t ");
    EXPECT_EQ(
        lines[4],
        "関東甲信地方\t1971-2000(29)\t6月 8日頃\t \t5月28日頃\t \t6月 4日頃\t \t6月10日頃\t \t6月15日頃\t ");
    EXPECT_EQ(lines[14].substr(0, lines[14].find('\t')), "梅雨明けの時期");
    EXPECT_EQ(lines[26].substr(0, lines[26].find('\t')), "沖縄地方");
    EXPECT_EQ(lines[27].rfind("【注意】", 0), 0u);
}

TEST_F(BaiuTest, ThePrintAsksThenDrawsBothBlocks) {
    Tree t;
    t.sample();
    Driver d;
    d.start("baiu", t.options());
    d.click("Form2.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４ヨコ」用紙  1 枚  印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    d.click("Form2.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].orientation, 2);
    std::string s = d.show_printed();
    EXPECT_NE(s.find("text 6237 567 \"ＭＳ ゴシック\" 16 \"梅雨入り・梅雨明けの時期\""), std::string::npos)
        << s.substr(0, 400);
    EXPECT_NE(s.find("\"ＭＳ ゴシック\" 9 \"統計期間(資料年数)\""), std::string::npos);
    EXPECT_NE(s.find("\"ＭＳ ゴシック\" 7 \"(かなり)\""), std::string::npos);
    EXPECT_NE(s.find("\"ＭＳ 明朝\" 10 \"6月 8日頃\""), std::string::npos);
    // The rule above region row 2 of the onset block is thin, the one under the header thick.
    EXPECT_NE(s.find("line 1701 2291 14459 2291\n"), std::string::npos);
    EXPECT_NE(s.find("line 1701 1996 14459 1996 width 2"), std::string::npos);
    EXPECT_NE(s.find("\"ＭＳ 明朝\" 8 \"資料年数は"), std::string::npos);

    // Without a printer: no false "printed".
    d.backend().set_printers({});
    d.click("Form2.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_EQ(d.printed().size(), 1u);
}

// A normals file that is there but cannot be read is named with its reason and the table opens with what it
// holds; it is not taken for a missing file, which ends the program. A file cut inside a line or at a line
// end is a shorter file, read without a word: nothing in its lines tells where it should end.
TEST_F(BaiuTest, ANormalsFileThatCannotBeReadIsNamed) {
    RUN_AS_UNPRIVILEGED_USER();
    auto cases = shared::fixtures::disc_faults();
    cases.push_back(shared::fixtures::line_end_cut());
    for (const auto& c : cases) {
        if (c.missing)
            continue; // the missing file's words are tried below
        Tree t;
        t.whole();
        const fs::path file = t.data() / "normal_baiu/nml_baiu_period.csv";
        ASSERT_TRUE(c.put(file)) << c.name;
        Driver d;
        d.start("baiu", t.options());
        if (c.name == "half" || c.name == "halfline") {
            EXPECT_EQ(d.box(), nullptr) << c.name << d.box()->msg.prompt;
            ASSERT_TRUE(d.form("Form2").visible()) << c.name;
            EXPECT_EQ(caption(d, "Form2.lbldata1(18)"), "6月 8日頃") << c.name;
            continue;
        }
        ASSERT_NE(d.box(), nullptr) << c.name;
        EXPECT_EQ(d.box()->msg.prompt,
                  "梅雨の平年値ファイルを読み込めませんでした。読み込めなかった値は空欄になります。\r\n" +
                      file.string() + ": " + (c.name == "garbage" ? shared::kBadContent : c.reason))
            << c.name;
        c.undo(file);
        d.answer("ok");
        EXPECT_FALSE(d.ended()) << c.name;
        EXPECT_TRUE(d.form("Form2").visible()) << c.name;
    }
}

// A normals file as its layout allows it, read line by line to its end: its last line without its end, its
// regions and their elements in another order, a last region with fewer elements than the one before, lines
// of another kind, of an element or a region without a row, and a blank line among them. The table opens
// without a word and shows what the same records written whole show.
TEST_F(BaiuTest, ANormalsFileAsItsLayoutAllowsItIsReadWithoutAWord) {
    using Records = std::vector<BaiuRecordFields>;
    Records whole;
    for (int region : {18, 19, 20, 34})
        for (int base : {9300, 9400})
            for (int element : {base, base + 22, base + 23, base + 24, base + 25})
                whole.push_back({.region = region,
                                 .element = element,
                                 .years = 20 + region % 10,
                                 .month = base == 9300 ? 6 : 7,
                                 .day = element % 100 == 0 ? 8 : element % 100});
    Records reversed = whole;
    std::reverse(reversed.begin(), reversed.end());
    Records fewer = whole; // the last region holds only its onset
    std::erase_if(fewer, [](const BaiuRecordFields& r) { return r.region == 34 && r.element != 9300; });
    auto open_end = [](std::string bytes) {
        bytes.resize(bytes.size() - 2);
        return bytes;
    };
    const std::string foreign =
        baiu::fixtures::baiu_file({{.region = 20, .element = 9300, .month = 5, .kind = "65"},
                                   {.region = 20, .element = 9326, .month = 5},
                                   {.region = 35, .element = 9300, .month = 5},
                                   {.region = 0, .element = 9300, .month = 5}}) +
        "\r\n";
    struct Case {
        const char* name;
        std::string bytes; // the file as the case has it
        Records shown;     // the records whose file, written whole, the table shows alike
    } cases[] = {
        {"the last line without its end", open_end(baiu::fixtures::baiu_file(whole)), whole},
        {"the records in reverse order", baiu::fixtures::baiu_file(reversed), whole},
        {"a last region with fewer elements, no end", open_end(baiu::fixtures::baiu_file(fewer)), fewer},
        {"lines the reader skips among them", foreign + baiu::fixtures::baiu_file(whole) + foreign, whole},
    };
    // Every box that came, then the table as its copy gives it.
    auto open = [](const std::string& bytes) {
        Tree t;
        shared::fixtures::write_bytes(t.data(), "normal_baiu/nml_baiu_period.csv", bytes);
        Driver d;
        d.start("baiu", t.options());
        std::string shown;
        for (int i = 0; d.box() && i < 5; ++i) {
            shown += "box: " + d.box()->msg.prompt + "\n";
            d.answer("ok");
        }
        EXPECT_TRUE(d.form("Form2").visible());
        d.click("Form2.mnu_clip");
        d.answer("ok");
        return shown + d.clipboard();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string want = open(baiu::fixtures::baiu_file(c.shown));
        EXPECT_NE(want.find("関東甲信地方\t1971-2000(20)\t6月 8日頃\t \t6月22日頃"), std::string::npos)
            << want;
        EXPECT_EQ(open(c.bytes), want);
    }
}

TEST_F(BaiuTest, MissingFilesEndTheProgramWithTheirMessages) {
    {
        Tree t; // no data file
        Driver d;
        d.start("baiu", t.options());
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt,
                  "環境設定ファイルで指定された " + t.data().string() +
                      " ドライブにアクセスしましたが、環境設定ファイルが見つかりません。\r\n"
                      "CD-ROMの確認、環境設定をおこなって下さい。\r\nプログラムを終了します。\r\n" +
                      (t.data() / "normal_baiu/nml_baiu_period.csv").string() + ": " +
                      platform::files::system_error_text(ENOENT));
        EXPECT_EQ(d.box()->msg.style, platform::ui::mb::Critical);
        d.answer("ok");
        EXPECT_TRUE(d.ended());
    }
    {
        Tree t;
        shared::fixtures::write_environment_lines(t.normals(),
                                                  {"\"12632256\"", "\"" + t.data().string() + "\""});
        Driver d;
        d.start("baiu", t.options());
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt,
                  "環境設定ファイルの読み込みに失敗しました。環境設定を行ってください。");
        d.answer("ok");
        EXPECT_TRUE(d.ended());
    }
    {
        // The data file is a folder: it cannot be read, the table shows blank, after a message naming it.
        Tree t;
        fs::create_directories(t.data() / "normal_baiu" / "nml_baiu_period.csv");
        Driver d;
        d.start("baiu", t.options());
        ASSERT_NE(d.box(), nullptr);
        EXPECT_NE(d.box()->msg.prompt.find("nml_baiu_period.csv"), std::string::npos);
        d.answer("ok");
        EXPECT_TRUE(d.form("Form2").visible());
        EXPECT_EQ(caption(d, "Form2.lbldata1(20)"), " ");
    }
}

} // namespace
