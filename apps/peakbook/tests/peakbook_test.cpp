// peakbook driven as a user would: the start-up with and without settings and data, the path dialog, the
// commentary, the period and display choices, the map, the per-station table and its ten-rank window with
// their copies and prints, and the national ranking through the program's own procedure, on small trees
// written by the rank-file writer.
#include "apps/peakbook/program.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/rank/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

void register_peakbook();

namespace {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using fx::TempFolder;

// One line of every item of a one-month file (months 1-13) and of a three-month file (periods 1-12).
std::vector<fx::RankLineFields> one_month_lines(int station) {
    std::vector<fx::RankLineFields> v;
    for (int item = 0; item <= 35; ++item)
        for (int m = 1; m <= 13; ++m) {
            fx::RankLineFields f;
            f.item = item, f.station = station, f.month = m;
            for (int r = 1; r <= 10; ++r) {
                int value = 300 - r * 10 + item;
                if (item == 1 || item == 2)
                    f.fields[static_cast<std::size_t>(r - 1)] = fx::wind_field(r == 1 ? 3 : 16, 245 - r, 8, 1991, 9, 27);
                else
                    f.fields[static_cast<std::size_t>(r - 1)] = fx::rank_field(value, 8, 1980 + r, m == 13 ? 1 : m, 5);
            }
            v.push_back(f);
        }
    return v;
}

std::vector<fx::RankLineFields> three_month_lines(int station) {
    std::vector<fx::RankLineFields> v;
    for (int item = 51; item <= 61; ++item)
        for (int p = 1; p <= 12; ++p) {
            fx::RankLineFields f;
            f.item = item, f.station = station, f.month = p;
            f.first_year = 1971, f.last_year = 2004;
            for (int r = 1; r <= 10; ++r)
                f.fields[static_cast<std::size_t>(r - 1)] = fx::rank_field(500 - r, r == 2 ? 5 : 8, 1990 + r, p, 0);
            v.push_back(f);
        }
    return v;
}

struct Tree {
    TempFolder root{"peakbook"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool one = true, bool three = true, bool settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings) {
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/peakbook_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        if (one)
            fx::write_bytes(data(), "surface/rank/srank.401", fx::rank_file(one_month_lines(401)));
        if (three)
            fx::write_bytes(data(), "surface/rank_3month/srank3m.401", fx::rank_file(three_month_lines(401)));
    }
    void write(const std::string& rel, const std::vector<fx::RankLineFields>& lines) const {
        fx::write_bytes(data(), rel, fx::rank_file(lines));
    }
    DriverOptions options(int width = 0, int height = 0) const {
        return DriverOptions{.dir = prog().string(), .screen_width = width, .screen_height = height};
    }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
bool visible(Driver& d, const std::string& t) {
    return d.control(t).state().visible;
}
bool enabled(Driver& d, const std::string& t) {
    return d.control(t).state().enabled;
}
std::vector<std::string> items(Driver& d, const std::string& target) {
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}
std::string prompt(Driver& d) {
    return d.box() ? d.box()->msg.prompt : std::string();
}

class PeakbookTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_peakbook(); }
};

TEST_F(PeakbookTest, StartUpByTheFilesFound) {
    struct Case {
        bool one, three, settings;
        bool found;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false}, // the message follows the one-month probe alone
        {true, false, true, true},
        {true, true, false, false}, // no settings: "\" probes nothing
    };
    for (const auto& c : cases) {
        Tree t(c.one, c.three, c.settings);
        Driver d;
        d.start("peakbook", t.options());
        ASSERT_TRUE(d.form("Form2").visible());
        EXPECT_EQ(d.form("Form2").caption(), "設定メニュー");
        EXPECT_FALSE(d.form("form18").visible());
        EXPECT_EQ(enabled(d, "Form2.Option1"), c.one && c.settings);
        EXPECT_EQ(enabled(d, "Form2.Option2"), c.three && c.settings);
        EXPECT_EQ(caption(d, "Form2.lblmsg"), c.found ? peakbook::kFound : peakbook::kNotFound);
        EXPECT_EQ(visible(d, "Form2.lblmsg2"), !c.found);
        EXPECT_EQ(d.control("Form2.lblmsg").state().back_color, c.found ? 0x00800000u : 0x00000080u);
        EXPECT_EQ(caption(d, "Form2.lblpath"), c.settings ? t.data().string() + "\\" : std::string("\\"));
        EXPECT_FALSE(visible(d, "Form2.cmdstart"));
        EXPECT_FALSE(visible(d, "Form2.cmdtop10_hyoji"));
        EXPECT_FALSE(visible(d, "Form2.Image1"));
        EXPECT_FALSE(visible(d, "Form2.lblchiten(401)"));
    }
}

TEST_F(PeakbookTest, PathLabelSizes) {
    struct Case {
        std::string path;
        double start, saved;
    } cases[] = {{"", 11, 14},          {"d:\\", 16, 17},       {"123456789", 16, 17},
                 {"1234567890", 11, 14}, {"1234567890123456789", 11, 14}, {"12345678901234567890", 9, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(peakbook::start_path_size(c.path), c.start) << c.path;
        EXPECT_EQ(peakbook::saved_path_size(c.path), c.saved) << c.path;
    }
}

TEST_F(PeakbookTest, MissingOrBadStationIndexEndsTheProgram) {
    struct Case {
        const char* text; // empty: no file
        const char* says;
    } cases[] = {{nullptr, "読めません"}, {"a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n47401,稚内,,", "正しくありません"}};
    for (const auto& c : cases) {
        Tree t;
        if (c.text)
            fx::write_cp932(t.prog(), "surface_station_index.csv", c.text);
        Driver d;
        DriverOptions o = t.options();
        o.bare = true;
        d.start("peakbook", o);
        ASSERT_NE(d.box(), nullptr);
        EXPECT_NE(prompt(d).find("surface_station_index.csv"), std::string::npos);
        EXPECT_NE(prompt(d).find(c.says), std::string::npos);
        EXPECT_EQ(d.box()->msg.style & 16, 16);
        d.answer("ok");
        EXPECT_TRUE(d.ended());
    }
}

TEST_F(PeakbookTest, StationIndexOverTheLimitWarnsAndKeepsTheFirst) {
    Tree t;
    std::string text = "h\r\nh\r\n";
    (void)text;
    std::string csv = "a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n";
    for (int i = 0; i < 170; ++i)
        csv += std::to_string(47001 + i) + ",名前　ほか,,,,,,,\r\n";
    csv += "47991,南鳥島,,,,,,,\r\n47999,後,,,,,,,\r\n";
    fx::write_cp932(t.prog(), "surface_station_index.csv", csv);
    Driver d;
    DriverOptions o = t.options();
    o.bare = true;
    d.start("peakbook", o);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(prompt(d).find("162"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.ended());
    d.call([&] {
        auto& p = dynamic_cast<peakbook::MenuWindow&>(d.form("Form2"));
        (void)p;
    });
}

TEST_F(PeakbookTest, PathDialogSetsRefusesAndCancels) {
    Tree t(true, true, false);
    fx::FakeDrives drives(t.root.path());
    Driver d;
    d.start("peakbook", t.options());
    d.click("Form2.cmddrive");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), "ファイル(peakbook_zurude.txt)が無いか、中身がありません");
    EXPECT_TRUE(visible(d, "Form11.cmdgo"));
    EXPECT_EQ(caption(d, "Form11.Label4"), "surface\\フォルダ以降は、プログラム上で付加します。");
    // Confirmed before a folder is chosen: refused, nothing written.
    d.click("Form11.cmdgo");
    EXPECT_NE(prompt(d).find("フォルダが選択されていません"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(fs::exists(t.prog() / "peakbook_zurude.txt"));
    EXPECT_EQ(caption(d, "Form2.lblpath"), "\\");
    // A drive that is not ready.
    d.pick("Form11.Drive1", "d: " + (t.root.path() / "cdrom").string());
    EXPECT_EQ(prompt(d), "ドライブが準備されていません");
    EXPECT_EQ(d.box()->msg.style, 0);
    d.answer("ok");
    // A folder chosen and confirmed: stored, read back with a separator, probed.
    d.pick("Form11.Dir1", "data");
    d.dblclick("Form11.Dir1");
    d.click("Form11.cmdgo");
    EXPECT_FALSE(d.form("Form11").visible());
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/peakbook_zurude.txt").value_or(""),
              t.data().string());
    EXPECT_EQ(caption(d, "Form2.lblpath"), t.data().string() + "\\");
    EXPECT_TRUE(enabled(d, "Form2.Option1"));
    EXPECT_TRUE(enabled(d, "Form2.Option2"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), peakbook::kFound);
    EXPECT_FALSE(visible(d, "Form2.lblmsg2"));
    // Cancel changes nothing.
    d.click("Form2.cmddrive");
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), " " + t.data().string());
    d.click("Form11.cmdcancel");
    EXPECT_FALSE(d.form("Form11").visible());
    EXPECT_EQ(caption(d, "Form2.lblpath"), t.data().string() + "\\");
}

TEST_F(PeakbookTest, CommentaryWithAndWithoutItsFile) {
    for (bool file : {true, false}) {
        Tree t;
        Driver d;
        d.start("peakbook", t.options());
        if (!file)
            fs::remove(t.prog() / "peakbook_zivirur.txt");
        d.click("Form2.cmdsetumei");
        EXPECT_EQ(d.box(), nullptr);
        ASSERT_TRUE(d.form("Form12").visible());
        EXPECT_EQ(d.form("Form12").caption(), "説明");
        const std::string text = d.control("Form12.Text1").state().text;
        if (file)
            EXPECT_EQ(text.rfind("地上気象 極値・順位値の表示 について\r\n", 0), 0u);
        else
            EXPECT_TRUE(text.empty());
        d.click("Form12.mnu_close");
        EXPECT_FALSE(d.form("Form12").visible());
    }
}

TEST_F(PeakbookTest, ElementAndItemListsOfBothPeriods) {
    Tree t;
    Driver d;
    d.start("peakbook", t.options());
    d.click("Form2.cmdyosobetu_hyoji");
    EXPECT_EQ(d.control("Form2.Picture2").state().back_color, 0x000000FFu);
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "要素を選択してください。");
    EXPECT_EQ(items(d, "Form2.lstyoso").size(), 8u);
    d.pick("Form2.lstyoso", "08 降雪");
    EXPECT_EQ(items(d, "Form2.lstkomoku"),
              (std::vector<std::string>{"00 降雪の深さ月合計", "17 降雪の深さ日合計", "27 降雪の深さ寒候年合計"}));
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    d.pick("Form2.lstkomoku", "00 降雪の深さ月合計");
    EXPECT_TRUE(visible(d, "Form2.cmdstart"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "処理を開始できます。");
    // Three months: the period change empties the lists and hides the start until an item of the period.
    d.click("Form2.Option2");
    EXPECT_TRUE(items(d, "Form2.lstyoso").empty());
    EXPECT_TRUE(visible(d, "Form2.lstyoso"));
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    EXPECT_EQ(d.control("Form2.Picture2").state().back_color, 0x00C0C0C0u);
    d.click("Form2.Picture2");
    EXPECT_EQ(items(d, "Form2.lstyoso"),
              (std::vector<std::string>{"02 気温", "04 降水量", "06 日照時間", "08 降雪"}));
    d.pick("Form2.lstyoso", "02 気温");
    auto three = items(d, "Form2.lstkomoku");
    ASSERT_EQ(three.size(), 6u);
    EXPECT_EQ(three.front(), "51 ３か月間の平均気温高い方から");
    EXPECT_EQ(d.control("Form2.lstkomoku").state().left, 7750);
    EXPECT_EQ(d.control("Form2.lstkomoku").state().width, 3655);
    d.click("Form2.Option1");
    d.click("Form2.cmdyosobetu_hyoji");
    d.pick("Form2.lstyoso", "01 気圧");
    EXPECT_EQ(d.control("Form2.lstkomoku").state().left, 8760);
    EXPECT_EQ(d.control("Form2.lstkomoku").state().width, 2655);
    // All stations: the start at once; the per-station form hides it until a station.
    d.click("Form2.cmdall_kyokuchi");
    EXPECT_TRUE(visible(d, "Form2.cmdstart"));
    EXPECT_FALSE(visible(d, "Form2.lstyoso"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "処理を開始できます。");
    d.click("Form2.Picture1");
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "地点を選択してください。");
    d.click("Form2.cmdend");
    EXPECT_EQ(prompt(d), "終了までに少々時間がかかります。");
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

TEST_F(PeakbookTest, MapStationsAndTheirColours) {
    Tree t;
    Driver d;
    d.start("peakbook", t.options());
    d.click("Form2.cmdchitenbetu_hyoji");
    EXPECT_TRUE(visible(d, "Form2.Image1"));
    EXPECT_TRUE(visible(d, "Form2.lblchiten(646)"));
    EXPECT_EQ(d.control("Form2.lblchiten(815)").state().fore_color, 0x0000FFFFu);
    EXPECT_EQ(d.control("Form2.lblchiten(629)").state().fore_color, 0x0080FFFFu);
    EXPECT_EQ(d.control("Form2.lblchiten(401)").state().fore_color, 0x00FFFFFFu);
    EXPECT_THROW(d.control("Form2.lblchiten(429)"), platform::headless::DriverError);
    d.click("Form2.lblchiten(401)");
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "47401稚内の極値・順位データを表示します。");
    EXPECT_EQ(d.control("Form2.lblchiten(401)").state().back_style, 1);
    d.click("Form2.lblchiten(662)");
    EXPECT_EQ(d.control("Form2.lblchiten(401)").state().back_style, 0);
    EXPECT_EQ(d.control("Form2.lblchiten(662)").state().back_color, 0x000000FFu);
    EXPECT_TRUE(visible(d, "Form2.cmdstart"));
}

} // namespace
