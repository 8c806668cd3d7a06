// rainview driven as a user would: the choice chain, each view in both display forms, the step through the
// chosen stations, the day and month windows, the copy, missing files and the path dialog, on small trees
// written by the fixture writers.
#include "apps/rainview/fixtures/record_writer.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

void register_rainview();

namespace {

namespace fs = std::filesystem;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;
namespace rf = rainview::fixtures;

const long kStations[] = {44132, 44136, 44116};

struct Tree {
    TempFolder root{"rainview"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool settings = true, bool files = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings) {
            EXPECT_EQ(shared::write_settings_line(prog().string() + "/rainview_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        shared::network::fixtures::write_index(data(), "200601",
                                               {{44132, "東京", 11110, "TOKYO"},
                                                {44136, "府中", 10000, "FUCHU"},
                                                {44116, "青梅", 11100, "OME"},
                                                {44201, "小河内", 1, "OGOUCHI"},
                                                {11001, "宗谷岬", 11111, "SOYA"}});
        shared::network::fixtures::write_index(data(), "200602", {{44132, "東京", 11110, "TOKYO"}});
        if (!files)
            return;
        for (long st : kStations) {
            if (st == 44116)
                continue; // 青梅 has no files: its records show as missing
            std::string daily;
            for (int n = 1; n <= 366; ++n) {
                std::array<rf::DailySlot, 11> s{};
                for (int k = 1; k <= 10; ++k)
                    s[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(n * 10 + k), 8, 905};
                daily += rf::daily_record(s);
            }
            write_bytes(data(), "vovezo/rainview_daily/2006/area44/rnhd2006." + std::to_string(st), daily);
            std::string monthly;
            for (int m = 1; m <= 13; ++m) {
                std::array<rf::MonthlySlot, 11> s{};
                for (int k = 1; k <= 10; ++k)
                    s[static_cast<std::size_t>(k)] = {m * 100 + k, '8', m == 13 ? 8271530 : 271530};
                monthly += rf::monthly_record(st, 2006, m, s);
            }
            write_bytes(data(),
                        "vovezo/rainview_monthly_annually/2006/area44/rnhma" + std::to_string(st) +
                            "_2006.csv",
                        monthly);
            std::string rank;
            for (int kind = 1; kind <= 8; ++kind)
                for (int m = 1; m <= 13; ++m) {
                    std::array<rf::RankPlace, 10> p{};
                    for (int r = 0; r < 10; ++r)
                        p[static_cast<std::size_t>(r)] = {kind * 1000 + m * 10 - r, '8', 2000 + r,
                                                          m == 13 ? 7 : m,          15,  0};
                    rank += rf::rank_record(st, kind, m, 1976, 4, p);
                }
            write_bytes(data(), "vovezo/rainview_rank/area44/rnhrank" + std::to_string(st) + ".csv", rank);
        }
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
std::vector<std::string> items(Driver& d, const std::string& t) {
    std::vector<std::string> v;
    for (const auto& i : d.control(t).state().items)
        v.push_back(i.text);
    return v;
}

class RainviewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_rainview(); }
    void start(Driver& d, const Tree& t) {
        d.start("rainview", t.options());
        d.backend().set_clock({2006, 3, 15, 0});
    }
    // January 2006 of Tokyo's area in the view `job` (0 daily, 1 monthly), one station or all, and Start.
    void open_january(Driver& d, const Tree& t, int job, const std::string& station) {
        start(d, t);
        d.click("FrmEdit.optJob(" + std::to_string(job) + ")");
        d.click("FrmEdit.optType(0)");
        d.pick("FrmEdit.lstyear", "2006");
        d.pick("FrmEdit.lstMonth", "1");
        d.click("FrmEdit.lblFuken(44)");
        d.pick("FrmEdit.lstchiten", station);
        d.click("FrmEdit.cmdstart");
    }
};

TEST_F(RainviewTest, PathDialogAndCommentaryAsTheyOpen) {
    Tree t;
    Driver d;
    start(d, t);
    d.click("FrmEdit.cmdpath");
    ASSERT_TRUE(d.form("frmPath").visible());
    EXPECT_EQ(caption(d, "frmPath.lblcurrentpath"), " " + t.data().string());
    d.click("frmPath.cmdcancel");
    EXPECT_FALSE(d.form("frmPath").loaded());
    // The commentary opens at the start of its text.
    d.click("FrmEdit.cmdexplanation");
    ASSERT_TRUE(d.form("frmExplain").visible());
    const auto& text = d.control("frmExplain.txtexplanation").state();
    EXPECT_GT(text.text.size(), 600u);
    EXPECT_EQ(text.sel_start, 0);
}

TEST_F(RainviewTest, TheChoiceChainAndTheDailyViewOfOneStation) {
    Tree t;
    Driver d;
    start(d, t);
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "表示するデータの種類を選択してください。");
    EXPECT_FALSE(d.control("FrmEdit.lblFuken(44)").state().visible);
    d.click("FrmEdit.optJob(0)");
    EXPECT_EQ(caption(d, "FrmEdit.optType(0)"), "任意の地点　　　(１ヶ月)");
    d.click("FrmEdit.optType(0)");
    EXPECT_EQ(items(d, "FrmEdit.lstyear"), (std::vector<std::string>{"2006"}));
    d.pick("FrmEdit.lstyear", "2006");
    EXPECT_EQ(items(d, "FrmEdit.lstMonth"), (std::vector<std::string>{"1", "2"}));
    d.pick("FrmEdit.lstMonth", "1");
    EXPECT_TRUE(d.control("FrmEdit.lblFuken(44)").state().visible);
    EXPECT_FALSE(d.control("FrmEdit.lblFuken(11)").state().visible);
    d.click("FrmEdit.lblFuken(44)");
    EXPECT_EQ(items(d, "FrmEdit.lstchiten"),
              (std::vector<std::string>{"東京都全地点", "44132 東京(TOKYO)", "44136 府中(FUCHU)",
                                        "44116 青梅(OME)"}));
    EXPECT_FALSE(d.control("FrmEdit.cmdstart").state().enabled);
    d.pick("FrmEdit.lstchiten", "44132 東京(TOKYO)");
    d.pick("FrmEdit.lstchiten", "44116 青梅(OME)");
    EXPECT_TRUE(d.control("FrmEdit.cmdstart").state().enabled);
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("frmData").visible());
    EXPECT_EQ(caption(d, "frmData.lbltitle2"), "44132 東京(TOKYO) (東京都)");
    EXPECT_EQ(caption(d, "frmData.lbltitle1"), "日最大N時間降水量 2006年1月");
    auto& g = d.grid("frmData.msgData");
    EXPECT_EQ(g.rows(), 32);
    EXPECT_EQ(g.cols(), 9);
    EXPECT_EQ(g.col_width(0), 1000);
    EXPECT_EQ(g.col_width(1), 1500);
    EXPECT_EQ(g.text_matrix(0, 2), "2時間降水量");
    EXPECT_EQ(g.text_matrix(1, 0), "1日");
    EXPECT_EQ(g.text_matrix(1, 1), "1 (09:05)"); // day 1, slot 1: 11 tenths
    EXPECT_EQ(g.text_matrix(1, 2), "2 (09:05)"); // slot 8: 18 tenths
    EXPECT_FALSE(d.control("frmData.mnu_chitendown").state().enabled);
    EXPECT_TRUE(d.control("frmData.mnu_chitenup").state().enabled);

    d.click("frmData.mnu_clip_out");
    d.answer("ok");
    std::string clip = d.clipboard();
    int lines = 0;
    for (char c : clip)
        lines += c == '\n';
    EXPECT_EQ(lines, 34);
    EXPECT_NE(clip.find("\r\n\t1時間降水量\t2時間降水量\t"), std::string::npos);

    // The next chosen station has no files: a message, and every cell missing.
    d.click("frmData.mnu_chitenup");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("44116"), std::string::npos);
    d.answer("ok");
    EXPECT_EQ(g.text_matrix(1, 1), "///(--:--)");
    EXPECT_FALSE(d.control("frmData.mnu_chitenup").state().enabled);
    EXPECT_TRUE(d.control("frmData.mnu_chitendown").state().enabled);
    d.click("frmData.mnu_close");
    EXPECT_FALSE(d.form("frmData").loaded());
    EXPECT_FALSE(d.control("FrmEdit.cmdstart").state().enabled);
}

// A station's daily file that is there but cannot be read is named, with its reason, not told as missing; a
// missing one keeps the missing-file words with the station's number, then the file and the reason. Its
// values show as missing either way.
TEST_F(RainviewTest, ADataFileThatCannotBeReadIsNamed) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        Tree t;
        const fs::path file = t.data() / "vovezo/rainview_daily/2006/area44/rnhd2006.44132";
        ASSERT_TRUE(c.put(file)) << c.name;
        Driver d;
        open_january(d, t, 0, "44132 東京(TOKYO)");
        // Records of binary figures of a leap year's days: a file cut short is named so and still shows the
        // days it holds whole; bytes of no format of its length are figures like any others, their codes
        // unknown to the formatters read as missing where they stand.
        if (c.name == "garbage") {
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
            c.undo(file);
            continue;
        }
        ASSERT_NE(d.box(), nullptr) << c.name;
        if (c.damaged) {
            EXPECT_EQ(d.box()->msg.prompt, "次の観測所のデータファイルを読み込めませんでした。\r" +
                                               file.string() + ": " + shared::kCutShort +
                                               "\r揃っている記録の値を表示し、ほかは欠測として表示します。");
            d.answer("ok");
            EXPECT_EQ(d.grid("frmData.msgData").text_matrix(1, 1), "1 (09:05)") << c.name;
            c.undo(file);
            continue;
        }
        EXPECT_EQ(d.box()->msg.prompt,
                  c.missing
                      ? "次の観測所のデータファイルがありません。値は欠測として表示します。\r\n44132\r" +
                            file.string() + ": " + c.reason
                      : "次の観測所のデータファイルを読み込めませんでした。\r" + file.string() + ": " +
                            c.reason + "\r値は欠測として表示します。")
            << c.name;
        d.answer("ok");
        EXPECT_EQ(d.grid("frmData.msgData").text_matrix(1, 1), "///(--:--)") << c.name;
        c.undo(file);
    }
}

// 東京's files as their layouts allow them or cut: a quality code the formatters do not know reads as missing
// where it stands, with no word; a file not of its records' length is named, cut or too long, and shows the
// records it holds whole.
TEST_F(RainviewTest, AQualityCodeOutsideTheDigitsAndAFileNotOfItsLength) {
    const std::string daily = "vovezo/rainview_daily/2006/area44/rnhd2006.44132";
    const std::string monthly = "vovezo/rainview_monthly_annually/2006/area44/rnhma44132_2006.csv";
    auto code = [](std::string& bytes, int record, int slot, std::int16_t v) {
        const std::size_t at = static_cast<std::size_t>((record - 1) * 92 + 12 + 8 * (slot - 1) + 2);
        bytes[at] = static_cast<char>(v & 0xff);
        bytes[at + 1] = static_cast<char>((v >> 8) & 0xff);
    };
    struct Case {
        const char* name;
        std::string file;
        int job; // 0 daily, 1 monthly
        std::function<void(std::string&)> change;
        std::string told; // after the file, or empty for no box
        int row;
        std::string held, after, after_second; // the row's first cell, the next row's first and second
    } cases[] = {
        {"-8 on 31 December", daily, 0, [&](std::string& b) { code(b, 366, 1, -8); }, "", 1, "1 (09:05)",
         "2 (09:05)", "3 (09:05)"},
        {"12 on 5 January", daily, 0, [&](std::string& b) { code(b, 5, 1, 12); }, "", 4, "4 (09:05)",
         "///(--:--)", "6 (09:05)"},
        {"daily cut inside day 21", daily, 0, [](std::string& b) { b.resize(20 * 92 + 50); },
         shared::kCutShort, 20, "20 (09:05)", "///(--:--)", "///(--:--)"},
        {"daily a record too long", daily, 0, [](std::string& b) { b += b.substr(0, 92); },
         shared::kBadContent, 30, "30 (09:05)", "31 (09:05)", "32 (09:05)"},
        {"monthly cut inside July", monthly, 1, [](std::string& b) { b.resize(6 * 235 + 100); },
         shared::kCutShort, 6, "60 (27日 15:30)", "///(--日 --:--)", "///(--日 --:--)"},
    };
    for (const auto& c : cases) {
        Tree t;
        const fs::path file = t.data() / c.file;
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        c.change(bytes);
        write_bytes(t.data(), c.file, bytes);
        Driver d;
        open_january(d, t, c.job, "44132 東京(TOKYO)");
        if (c.told.empty()) {
            EXPECT_EQ(d.box(), nullptr) << c.name << ": " << d.box()->msg.prompt;
        } else {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt, "次の観測所のデータファイルを読み込めませんでした。\r" +
                                               file.string() + ": " + c.told +
                                               "\r揃っている記録の値を表示し、ほかは欠測として表示します。")
                << c.name;
            d.answer("ok");
        }
        auto& g = d.grid("frmData.msgData");
        EXPECT_EQ(g.text_matrix(c.row, 1), c.held) << c.name;
        EXPECT_EQ(g.text_matrix(c.row + 1, 1), c.after) << c.name;
        EXPECT_EQ(g.text_matrix(c.row + 1, 2), c.after_second) << c.name;
    }
}

TEST_F(RainviewTest, ExtremesOfTheAreaAndTheTenPlaces) {
    Tree t;
    Driver d;
    start(d, t);
    // The station list of the extremes comes from the newest index at or before this month.
    d.backend().set_clock({2006, 1, 20, 0});
    d.click("FrmEdit.optJob(2)");
    d.click("FrmEdit.optType(1)");
    EXPECT_EQ(items(d, "FrmEdit.lstMonth").back(), "年");
    d.pick("FrmEdit.lstMonth", "年");
    d.click("FrmEdit.lblFuken(44)");
    EXPECT_TRUE(d.control("FrmEdit.cmdstart").state().enabled);
    d.click("FrmEdit.cmdstart");
    // 青梅's rank file is missing: one message naming it.
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    auto& g = d.grid("frmData.msgData");
    EXPECT_EQ(caption(d, "frmData.lbltitle2"), "東京都(3地点) N時間降水量");
    EXPECT_EQ(caption(d, "frmData.lbltitle1"), "月(日)最大N時間降水量極値 全年");
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 10);
    EXPECT_EQ(g.text_matrix(0, 9), "統計開始");
    EXPECT_EQ(g.col_width(9), 1200);
    EXPECT_EQ(g.text_matrix(1, 0), "44132 東京");
    EXPECT_EQ(g.text_matrix(1, 1), "113 (2000/07/15)"); // kind 1 of the year: 1130 tenths
    EXPECT_EQ(g.text_matrix(1, 9), "1976/04");
    EXPECT_EQ(g.text_matrix(3, 1), "///(----/--/--)");
    EXPECT_TRUE(d.control("frmData.lblNotes").state().visible);
    EXPECT_TRUE(d.control("frmData.mnuMonthChange").state().visible);
    // A click on the heading of 6 hours: the ten places of that element.
    d.cell("frmData.msgData", 0, 4);
    d.answer("ok");
    EXPECT_EQ(caption(d, "frmData.lbltitle1"), "月最大6時間降水量極値・順位値 全年");
    EXPECT_EQ(g.cols(), 12);
    EXPECT_EQ(g.text_matrix(0, 10), "10位");
    EXPECT_EQ(g.text_matrix(1, 11), "1976/04");
    d.click("frmData.mnu_close");
    d.answer("ok");
    EXPECT_EQ(g.cols(), 10);
    // The month window: 01月 .. 12月 and 年; nothing chosen does nothing.
    d.click("frmData.mnuMonthChange");
    EXPECT_EQ(items(d, "frmMonth.lstMonth").size(), 13u);
    d.click("frmMonth.cmdExe");
    EXPECT_TRUE(d.form("frmMonth").visible());
    d.pick("frmMonth.lstMonth", "02月");
    d.click("frmMonth.cmdExe");
    d.answer("ok");
    EXPECT_EQ(caption(d, "frmData.lbltitle1"), "月(日)最大N時間降水量極値 2月");
}

TEST_F(RainviewTest, MonthlyViewAndTheDayWindow) {
    Tree t;
    Driver d;
    open_january(d, t, 1, "東京都全地点");
    auto& g = d.grid("frmData.msgData");
    EXPECT_EQ(g.rows(), 14);
    EXPECT_EQ(g.text_matrix(13, 0), "年");
    EXPECT_EQ(g.text_matrix(1, 1), "10 (27日 15:30)");
    EXPECT_EQ(g.text_matrix(13, 1), "130 (08/27 15:30)");
    d.click("frmData.mnu_close");

    d.click("FrmEdit.optJob(0)");
    d.click("FrmEdit.optType(1)");
    d.pick("FrmEdit.lstyear", "2006");
    d.pick("FrmEdit.lstMonth", "2");
    d.click("FrmEdit.lblFuken(44)");
    d.click("FrmEdit.cmdstart");
    EXPECT_EQ(caption(d, "frmData.lbltitle1"), "日最大N時間降水量 2006年2月1日");
    d.click("frmData.mnu_hi_sentaku");
    EXPECT_EQ(items(d, "frmDay.lstDay").size(), 28u);
    d.pick("frmDay.lstDay", "15日");
    d.click("frmDay.cmdExe");
    EXPECT_EQ(caption(d, "frmData.lbltitle1"), "日最大N時間降水量 2006年2月15日");
    EXPECT_EQ(g.text_matrix(1, 1), "46 (09:05)"); // 15 February is record 46 of the leap year
    // The day window goes with the data window.
    d.click("frmData.mnu_hi_sentaku");
    d.click("frmData.mnu_close");
    EXPECT_FALSE(d.form("frmDay").loaded());
}

TEST_F(RainviewTest, AnAreaWithoutRainStationsAndTheStartWithoutFiles) {
    Tree t;
    Driver d;
    start(d, t);
    // Area 54 has a rank file but no station of its own in the index.
    write_bytes(t.data(), "vovezo/rainview_rank/area54/rnhrank54001.csv", "x");
    d.click("FrmEdit.optJob(2)");
    d.click("FrmEdit.optType(0)");
    d.click("FrmEdit.lblFuken(54)");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "新潟県には、降水量を観測する地点がありません。");
    EXPECT_FALSE(d.control("FrmEdit.cmdstart").state().enabled);
    EXPECT_FALSE(d.control("FrmEdit.lstchiten").state().visible);
    Tree none(false);
    Driver e;
    e.start("rainview", none.options());
    ASSERT_NE(e.box(), nullptr);
    EXPECT_EQ(e.box()->msg.prompt, "環境設定ファイルがありません");
}

} // namespace
