// zidu as a user drives it: the start-up, the scan of the data root, the map window and the read of each
// kind.
#include "apps/zidu/tests/harness.h"

#include "platform/draw/fonts.h"
#include "platform/files/io.h"
#include "platform/files/path.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/formats/bad_content.h"

namespace zidu::testing {
namespace {

// Two land stations in March 1999 and a ship in July 2005.
void land_1999(const std::filesystem::path& data, const std::function<void(MonthFiles&)>& fill = {}) {
    MonthFiles f({{"稚内", 401}, {"札幌", 412}});
    if (fill)
        fill(f);
    f.write(data, "upperair/sonde/data/zidu9903");
}

TEST(ZiduStart, MissingSettingsSaySoInRed) {
    Zidu z;
    z.start(std::nullopt);
    EXPECT_TRUE(z.d.form("Form7").visible());
    EXPECT_FALSE(z.d.form("Form1").loaded());
    EXPECT_EQ(z.d.control("Form7.lblpath").caption(),
              "ファイル(zidu_zurude.txt)が無いか、中身がありません。パスを指定して下さい。");
    EXPECT_EQ(z.d.control("Form7.lblpath").back_color(), 0x000000A0u);
    EXPECT_FALSE(z.d.control("Form7.cmdgo").visible());
    EXPECT_EQ(z.m().sel_kind, kind::mon);
    EXPECT_EQ(z.m().obs_time, 4);
    // The path dialog says the same, writes nothing, and its button waits for a folder.
    z.d.click("Form7.cmdpath");
    EXPECT_EQ(z.d.control("Form6.lblcurrentpath").caption(),
              "ファイル(zidu_zurude.txt)が無いか、中身がありませでした。\r\nパスを設定して下さい。");
    EXPECT_FALSE(z.d.control("Form6.cmdgo").visible());
    EXPECT_FALSE(std::filesystem::exists(z.prog() / "zidu_zurude.txt"));
}

TEST(ZiduStart, PathDialogWritesTheFolderAndRescans) {
    Zidu z;
    z.start(std::nullopt);
    land_1999(z.data());
    platform::files::set_current_folder(z.folder.str());
    z.d.click("Form7.cmdpath");
    z.d.pick("Form6.Dir1", "data");
    z.d.dblclick("Form6.Dir1");
    platform::files::reset_current_folder();
    EXPECT_TRUE(z.d.control("Form6.cmdgo").visible());
    EXPECT_EQ(z.d.control("Form6.cmdgo").caption(), "指定完了");
    std::string chosen = z.d.control("Form6.lblnewpath").caption();
    z.d.click("Form6.cmdgo");
    EXPECT_FALSE(z.d.form("Form6").loaded());
    auto bytes = platform::files::read_file((z.prog() / "zidu_zurude.txt").string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "\"" + chosen + "\"\r\n");
    // One year: the list is hidden and its months are offered at once.
    EXPECT_FALSE(z.d.control("Form7.List1").visible());
    EXPECT_EQ(z.d.control("Form7.Label5").caption(), "1999");
    EXPECT_EQ(z.d.show_list("Form7.List2"), "3\n");
    // Opened again, the dialog shows the stored path as it stands, with no blank before it.
    z.d.click("Form7.cmdpath");
    EXPECT_EQ(z.d.control("Form6.lblcurrentpath").caption(), chosen);
}

TEST(ZiduStart, RootWithoutMonthlyFiles) {
    Zidu z;
    z.start();
    EXPECT_EQ(z.d.control("Form7.lblpath").caption(),
              "指定された「" + z.data().string() +
                  "」下にデータファイルがありません。パスを再指定して下さい。");
    EXPECT_EQ(z.m().year_count, 0);
}

// 札幌 (entry 2) in March 1999: day 1 at 21h with a sounding, instrument 31 on day 1 only.
void sapporo(MonthFiles& f) {
    auto& r = f.spl.slot_record(2, 1, 4);
    fx::set_date(r, 1999, 3, 1);
    fx::spl_value(r, 1, 1, 10132);
    fx::spl_value(r, 1, 2, -5);
    fx::spl_value(r, 2, 5, 125);
    fx::spl_value(r, 26, 1, -1500);
    auto& r2 = f.spl.slot_record(2, 2, 4);
    fx::set_date(r2, 1999, 3, 2);
    fx::spl_value(r2, 2, 5, 125);
    fx::ind_word(f.ind.record(2, 0), 3, 17, 31);
    fx::ind_word(f.ind.record(2, 0), 0, 1, 1999);
    fx::ind_word(f.ind.record(2, 0), 0, 2, 301);
    fx::ind_word(f.ind.record(2, 0), 3, 1, 1999);
    fx::ind_flags(f.ind.record(2, 0), 3,
                  "1234\x7f"
                  "6");
    // Monthly statistics at 21h of the surface and level 25.
    auto& m = f.mon.record(2, 3);
    fx::set_date(m, 1999, 3, 31);
    fx::mon_value(m, 2, 1, 1031);   // count
    fx::mon_value(m, 2, 8, 100);    // mean speed 10.0
    fx::mon_value(m, 2, 28, 85);    // W S 8.5
    fx::mon_value(m, 25, 5, -1500); // mean height
}

// A month's designated-level file under each fault of a copied disc: a missing one keeps the read's words for
// a file not found; one that is there but cannot be read is named with its reason, never as not found; a
// folder that may not be looked into is named at the scan, not told as a root without data; a file cut to
// its first half keeps 稚内's block whole, which is read without a word, and ends before 札幌's, which is
// named as cut with its table standing empty; one of bytes of no format is named as holding no data of the
// station, each with the file and why.
TEST(ZiduFaults, AStationMonthFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        Zidu z;
        land_1999(z.data(), sapporo);
        const std::filesystem::path spl = z.data() / "upperair/sonde/data/zidu9903.spl";
        ASSERT_TRUE(c.put(spl)) << c.name;
        z.start();
        if (c.name == "nofolder") {
            const std::string label = z.d.control("Form7.lblpath").caption();
            EXPECT_EQ(label.rfind("データファイルを読み込めませんでした。\r", 0), 0u) << label;
            EXPECT_EQ(label.substr(label.size() - c.reason.size()), c.reason) << label;
            c.undo(spl);
            continue;
        }
        z.choose("1999", "3");
        if (c.damaged) {
            for (int station : {412, 401}) {
                if (c.name == "garbage" && station == 401)
                    continue;
                z.read(station, 4, kind::spl);
                if (c.name == "half" && station == 401) {
                    EXPECT_EQ(z.d.box(), nullptr) << z.box_text();
                    EXPECT_EQ(z.d.form("Form4").caption(), "指定気圧面資料  　稚内　　1999年3月 21h");
                    z.d.click("Form4.seipoint");
                    continue;
                }
                ASSERT_NE(z.d.box(), nullptr) << c.name << " " << station;
                const std::string text = z.box_text();
                EXPECT_EQ(text.substr(text.find('\r') + 1),
                          spl.string() + ": " + (c.name == "half" ? shared::kCutShort : shared::kBadContent))
                    << c.name << " " << station << ": " << text;
                EXPECT_NE(text.find(c.name == "half" ? ")が途中で切れていて、1日以降のデータがありません。"
                                                     : "」のデータが見つかりません。"),
                          std::string::npos)
                    << text;
                z.d.answer("ok");
                if (c.name == "half") {
                    // The table of what was read: every day, none with a value.
                    EXPECT_EQ(z.d.form("Form4").caption(), "指定気圧面資料  　札幌　　1999年3月 21h");
                    EXPECT_EQ(z.cell(2, 0), "  1");
                    EXPECT_EQ(z.cell(2, 1), "");
                    z.d.click("Form4.seipoint");
                }
            }
            c.undo(spl);
            continue;
        }
        z.read(412, 4, kind::spl);
        ASSERT_NE(z.d.box(), nullptr) << c.name;
        const std::string text = z.box_text();
        {
            EXPECT_EQ(text.substr(text.rfind('\r') + 1), spl.string() + ": " + c.reason) << c.name;
            EXPECT_EQ(text.find("見つかりません") != std::string::npos, c.missing) << c.name << ": " << text;
        }
        z.d.answer("ok");
        c.undo(spl);
    }
}

// Each entry's block lies at its own place in every station-month file: a file that ends inside a later
// entry's block leaves 札幌's whole, and it is read without a word; one that ends inside 札幌's block shows
// the days before the cut, leaves the rest blank and names the file and the first day it lacks, once the
// table stands.
TEST(ZiduCuts, AFileCutShortShowsWhatWasReadAndNamesTheCut) {
    struct Case {
        const char* name;
        const char* ext;
        int kind;
        std::int64_t keep; // bytes kept
        int missing_day;   // 0: no word
    };
    const Case cases[] = {
        {"spl cut in 那覇's block", ".spl", kind::spl, 2LL * kSplBlock + 1000, 0},
        {"ind cut in 那覇's block", ".ind", kind::spl, 2LL * kIndBlock + 300, 0},
        {"spl cut at 札幌's day 18", ".spl", kind::spl, kSplBlock + (17 * 4 + 3) * kSplRecord + 100, 18},
        {"ind cut at 札幌's day 18", ".ind", kind::spl, kIndBlock + 17 * kIndRecord + 10, 18},
        {"win cut before 札幌's block", ".win", kind::win, 1000, 1},
        {"mon cut in 那覇's block", ".mon", kind::mon, 2LL * kMonBlock + 10, 0},
    };
    auto pressure = [](int d) { return " " + std::to_string(1010 + d / 10) + "." + std::to_string(d % 10); };
    for (const Case& c : cases) {
        Zidu z;
        MonthFiles f({{"稚内", 401}, {"札幌", 412}, {"那覇", 936}});
        sapporo(f);
        for (int d = 1; d <= 31; ++d) {
            auto& r = f.spl.slot_record(2, d, 4);
            fx::set_date(r, 1999, 3, d);
            fx::spl_value(r, 1, 1, 10100 + d);
        }
        f.write(z.data(), "upperair/sonde/data/zidu9903");
        const std::filesystem::path cut = z.data() / ("upperair/sonde/data/zidu9903" + std::string(c.ext));
        std::filesystem::resize_file(cut, static_cast<std::uintmax_t>(c.keep));
        z.start();
        z.choose("1999", "3");
        z.read(412, 4, c.kind);
        if (c.missing_day == 0) {
            EXPECT_EQ(z.d.box(), nullptr) << c.name << ": " << z.box_text();
        } else {
            ASSERT_NE(z.d.box(), nullptr) << c.name;
            EXPECT_EQ(z.box_text(), "資料ファイル(" + cut.string() + ")が途中で切れていて、" +
                                        std::to_string(c.missing_day) + "日以降のデータがありません。\r" +
                                        cut.string() + ": " + shared::kCutShort)
                << c.name;
            z.d.answer("ok");
        }
        // The table stands with what was read.
        ASSERT_TRUE(z.d.form("Form4").visible()) << c.name;
        EXPECT_EQ(z.m().table_kind, c.kind) << c.name;
        if (c.kind == kind::spl) {
            const bool spl_cut = c.missing_day > 0 && std::string(c.ext) == ".spl";
            for (int d : {1, 17, 18, 31})
                EXPECT_EQ(z.cell(d + 1, 1), spl_cut && d >= c.missing_day ? "" : pressure(d)) << c.name << d;
            // The index gives the instrument of day 1, whose wind speed is in tenths.
            EXPECT_EQ(z.cell(2, 10), "  12.5") << c.name;
        } else if (c.kind == kind::mon) {
            EXPECT_EQ(z.cell(2, 6), " 31回") << c.name;
        } else {
            EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").rows(), 123) << c.name;
            EXPECT_EQ(z.cell(2, 1), "") << c.name;
        }
    }
}

class ZiduRead : public ::testing::Test {
  protected:
    void SetUp() override {
        land_1999(z.data(), sapporo);
        z.start();
        z.choose("1999", "3");
    }
    Zidu z;
};

TEST_F(ZiduRead, DesignatedLevels) {
    ASSERT_TRUE(z.d.form("Form5").visible());
    EXPECT_EQ(z.d.control("Form5.lblyearmonth").caption(), "1999年3月");
    EXPECT_EQ(z.d.control("Form5.lblmsg").caption(), "地点名または船名をクリックして下さい");
    z.read(412, 4, kind::spl);
    EXPECT_FALSE(z.d.form("Form5").loaded());
    EXPECT_EQ(z.d.form("Form4").caption(), "指定気圧面資料  　札幌　　1999年3月 21h");
    EXPECT_EQ(z.d.control("Form4.lbltitle").caption(), z.d.form("Form4").caption());
    auto& g = z.d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 33);
    EXPECT_EQ(g.cols(), 142);
    EXPECT_EQ(z.cell(2, 0), "  1");
    EXPECT_EQ(z.cell(2, 1), " 1013.2");
    EXPECT_EQ(z.cell(2, 2), " -0.5");
    EXPECT_EQ(z.cell(2, 10), "  12.5");
    EXPECT_EQ(z.cell(3, 10), "  12");
    EXPECT_EQ(z.cell(2, 126), " 31500");
    EXPECT_EQ(z.cell(0, 6), "1000hPa");
    EXPECT_EQ(z.cell(1, 6), "  A(m)");
    EXPECT_TRUE(z.d.control("Form4.splpri").visible());
    EXPECT_EQ(z.d.control("Form4.splpri").caption(), "印刷………………全データをＡ４ヨコ用紙７枚に印刷");
    EXPECT_EQ(z.m().section_key, "２－３   ");
    EXPECT_EQ(z.m().table_kind, kind::spl);
    EXPECT_EQ(z.m().row_count, 33);
}

TEST_F(ZiduRead, MonthlyStatisticsAndTheTimeFallback) {
    z.d.click("Form5.Label1(412)");
    z.d.click("Form5.Option2");
    z.d.click("Form5.Option1(5)");
    EXPECT_TRUE(z.d.control("Form5.Option1(5)").visible());
    // Monthly statistics exist for one time only: "09,21h" falls back to "21h".
    z.d.click("Form5.Option3");
    EXPECT_FALSE(z.d.control("Form5.Option1(5)").visible());
    EXPECT_EQ(z.d.control("Form5.Option1(4)").value(), 1);
    z.d.click("Form5.cmdgo");
    EXPECT_EQ(z.d.form("Form4").caption(), "月統計値資料  　札幌　　1999年3月 21h");
    EXPECT_EQ(z.cell(2, 6), " 31回");
    EXPECT_EQ(z.cell(3, 9), "  10.0");
    EXPECT_EQ(z.cell(9, 9), "   8.5");
    EXPECT_EQ(z.cell(10, 9), "   0.85");
    EXPECT_EQ(z.cell(3, 121), " 31500");
    EXPECT_EQ(z.cell(8, 6), "W - E");
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").cols(), 141);
    EXPECT_EQ(z.m().section_key, "２－４   ");
}

TEST_F(ZiduRead, TwoAndFourTimes) {
    z.read(412, 5, kind::spl);
    auto& g = z.d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 2 * 31 + 2);
    EXPECT_EQ(z.cell(2, 0), " 1.09h");
    EXPECT_EQ(z.cell(3, 0), " 1.21h");
    EXPECT_EQ(z.cell(63, 0), " 31.21h");
    EXPECT_EQ(z.cell(3, 1), " 1013.2");
    EXPECT_EQ(z.cell(3, 10), "  12.5");
    EXPECT_FALSE(z.d.control("Form4.splpri").visible());
    EXPECT_EQ(z.d.form("Form4").caption(), "指定気圧面資料  　札幌　　 1999年 3月(09h･21h)");
    EXPECT_EQ(z.m().section_key, "２－３   ");
    // Every heading and day label is whole in its column, in the table window's face ("ＭＳ 明朝" 13.5),
    // with the few pixels a cell keeps clear on either side.
    const platform::draw::Font face{"ＭＳ 明朝", 13.5};
    constexpr int kCellMargins = 120;
    for (int c = 0; c <= 130; ++c)
        for (int r : {0, 1, 63})
            EXPECT_LE(platform::draw::text_width_twips(face, z.cell(r, c)) + kCellMargins, g.col_width(c))
                << r << " " << c << " " << z.cell(r, c);
    EXPECT_EQ(z.cell(0, 6), "1000hPa");
    // The map window comes back with the four times chosen last; the read refills the same window.
    z.d.click("Form4.seipoint");
    EXPECT_EQ(z.d.control("Form5.Option1(5)").value(), 1);
    z.read(412, 6, kind::spl);
    EXPECT_EQ(g.rows(), 4 * 31 + 2);
    EXPECT_EQ(z.cell(5, 0), " 1.21h");
    EXPECT_EQ(z.cell(8, 0), " 2.15h");
}

TEST_F(ZiduRead, PointTablesAndIndex) {
    z.read(412, 4, kind::tem);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").rows(), 138);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").cols(), 156);
    EXPECT_EQ(z.cell(0, 1), " 1日");
    EXPECT_EQ(z.cell(137, 0), " 136");
    EXPECT_EQ(z.m().tem.tem_points, 136);
    z.d.click("Form4.seipoint");
    z.read(412, 4, kind::win);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").rows(), 123);
    EXPECT_EQ(z.d.form("Form4").caption(), "風観測点資料  　札幌　　1999年3月 21h");
    z.d.click("Form4.seipoint");
    z.read(412, 4, kind::ind);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").cols(), 23);
    EXPECT_EQ(z.cell(2, 13), " 31");
    EXPECT_EQ(z.cell(2, 1), " 1999");
    EXPECT_EQ(z.cell(0, 12), "");
    EXPECT_EQ(z.cell(2, 11), "1234 6");
    EXPECT_EQ(z.cell(1, 12), " WW");
}

TEST_F(ZiduRead, CommentaryAtTheSectionAndSlotZeroAgain) {
    shared::fixtures::write_cp932(z.prog(), "zidu_zivirur.txt",
                                  "前置き\r\n２－３   " + std::string(400, 'a'));
    // Before any table the key is six NULs: the caret goes to 280.
    z.d.click("Form5.cmdclose");
    z.d.click("Form7.cmdzivirur");
    EXPECT_EQ(z.d.control("Form3.Text1").sel_start(), 280);
    z.d.click("Form3.cmdclose");
    z.choose("1999", "3");
    z.read(412, 4, kind::mon);
    // One month only: the year-month menu is disabled.
    EXPECT_FALSE(z.d.control("Form4.mnu_yearmonth").enabled());
    // With the map window open, the table window is closed; the next read loads slot 0 again.
    z.d.click("Form4.seipoint");
    z.d.close("Form4");
    EXPECT_FALSE(z.d.form("Form4").loaded());
    EXPECT_EQ(z.d.form("MDIForm1").caption(), "高層気象観測データの表示");
    z.read(412, 4, kind::spl);
    EXPECT_TRUE(z.d.form("Form4").visible());
    EXPECT_EQ(&z.d.form("Form4"), z.m().form0.get());
    EXPECT_EQ(z.cell(2, 1), " 1013.2");
    z.d.click("Form4.seipoint");
    z.d.click("Form5.cmdclose");
    z.d.click("Form7.cmdzivirur");
    EXPECT_EQ(z.d.control("Form3.Text1").sel_start(), 6 + 280);
}

TEST_F(ZiduRead, ErrorsLeaveTheTableOnShow) {
    z.read(412, 4, kind::spl);
    std::string before = z.d.show_grid("Form4.MSFlexGrid1");
    // The map window again, for a station the definitions do not hold.
    z.d.click("Form4.seipoint");
    z.m().station_name.clear();
    z.d.click("Form5.Label1(936)");
    z.d.click("Form5.cmdgo");
    ASSERT_TRUE(z.d.box());
    EXPECT_EQ(z.d.box()->msg.title, "注意");
    EXPECT_NE(z.box_text().find("那覇"), std::string::npos);
    z.d.answer("ok");
    EXPECT_TRUE(z.d.form("Form5").visible());
    EXPECT_EQ(z.d.show_grid("Form4.MSFlexGrid1"), before);
    EXPECT_EQ(z.d.form("Form4").caption(), "指定気圧面資料  　札幌　　1999年3月 21h");
    // A kind file that cannot be read leaves the table on show.
    std::filesystem::remove(z.data() / "upperair/sonde/data/zidu9903.win");
    std::filesystem::create_directory(z.data() / "upperair/sonde/data/zidu9903.win");
    z.d.click("Form5.Label1(412)");
    z.d.click("Form5.Option5");
    z.d.click("Form5.cmdgo");
    ASSERT_TRUE(z.d.box());
    EXPECT_NE(z.box_text().find("zidu9903.win"), std::string::npos);
    z.d.answer("ok");
    EXPECT_EQ(z.d.show_grid("Form4.MSFlexGrid1"), before);
    EXPECT_EQ(z.m().table_kind, kind::spl);
    EXPECT_EQ(z.m().obs_time, 4);
}

} // namespace
} // namespace zidu::testing

namespace zidu::testing {
namespace {

void run(Zidu& z, const std::function<void()>& work) {
    z.d.backend().post_and_wait([&] { z.d.app().dispatch(work); });
}

TEST(ZiduMap, AvailabilityPerPlatformAndTheAntarcticStation) {
    Zidu z;
    // July 2005: only a ship; May 2003: the Antarctic folder; January 2007: land files, which hold 532 too.
    MonthFiles({{"丙観丸", 997}}).write(z.data(), "upperair/ship/data/pc200507");
    MonthFiles({{"昭和", 532}}, kTemLayoutA).write(z.data(), "upperair/ant_bf2005/data/2003/ks200305");
    MonthFiles({{"札幌", 412}, {"昭和", 532}}).write(z.data(), "upperair/sonde/data/ks200701");
    z.start();
    EXPECT_EQ(z.d.show_list("Form7.List1"), "2003\n2005\n2007\n");
    z.choose("2005", "7");
    EXPECT_FALSE(z.d.control("Form5.Label1(412)").visible());
    EXPECT_FALSE(z.d.control("Form5.Label1(532)").visible());
    EXPECT_TRUE(z.d.control("Form5.Label1(997)").visible());
    EXPECT_TRUE(z.d.control("Form5.Picture1(997)").visible());
    EXPECT_FALSE(z.d.control("Form5.Picture1(995)").visible());
    EXPECT_EQ(z.d.control("Form5.Label1(995)").back_color(), MapWindow::kBlack);
    z.d.click("Form5.cmdclose");
    z.choose("2003", "5");
    EXPECT_TRUE(z.d.control("Form5.Label1(532)").visible());
    EXPECT_FALSE(z.d.control("Form5.Label1(412)").visible());
    // The Antarctic station always reads layout A: 200 points.
    z.read(532, 4, kind::tem);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").rows(), 202);
    EXPECT_EQ(z.d.form("Form4").caption(), "気温・湿度観測点資料  　昭和　　2003年5月 21h");
    z.d.click("Form4.seipoint");
    z.d.click("Form5.cmdclose");
    z.choose("2007", "1");
    EXPECT_TRUE(z.d.control("Form5.Label1(532)").visible());
    EXPECT_TRUE(z.d.control("Form5.Label1(412)").visible());
    // From 2006 its file is a land file of layout B.
    z.read(532, 4, kind::tem);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").rows(), 138);
}

TEST(ZiduMap, AntarcticLabelFollowsTheLandFilesFrom2006) {
    Zidu z;
    MonthFiles({{"札幌", 412}}).write(z.data(), "upperair/sonde/data/ks200701");
    MonthFiles({{"丙観丸", 997}}).write(z.data(), "upperair/ship/data/pc200702");
    z.start();
    z.choose("2007", "2");
    EXPECT_FALSE(z.d.control("Form5.Label1(532)").visible());
    EXPECT_FALSE(z.d.control("Form5.Label1(412)").visible());
}

TEST(ZiduRead2, LeapFebruaryAndTheYearMonthChange) {
    Zidu z;
    MonthFiles f({{"札幌", 412}});
    f.write(z.data(), "upperair/sonde/data/ks200402");
    f.write(z.data(), "upperair/sonde/data/ks200403");
    z.start();
    z.choose("2004", "2");
    z.read(412, 2, kind::win);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").cols(), 5 * 29 + 1);
    EXPECT_EQ(z.m().month_index, 13);
    EXPECT_EQ(z.d.form("Form4").caption(), "風観測点資料  　札幌　　2004年2月 9h");
    ASSERT_TRUE(z.d.control("Form4.mnu_yearmonth").enabled());
    // Clicks in the year-month window only prepare; Cancel keeps the month.
    z.d.click("Form4.mnu_yearmonth");
    EXPECT_FALSE(z.d.control("Form8.List1").visible());
    z.d.pick("Form8.List2", "3");
    z.d.click("Form8.cmdclose");
    EXPECT_EQ(z.m().sel_month, 2);
    z.d.click("Form4.mnu_yearmonth");
    z.d.pick("Form8.List2", "3");
    z.d.click("Form8.cmdgo");
    EXPECT_EQ(z.m().sel_month, 3);
    EXPECT_EQ(z.m().month_count, 2);
    EXPECT_FALSE(z.d.form("Form8").loaded());
    z.read(412, 2, kind::win);
    EXPECT_EQ(z.d.grid("Form4.MSFlexGrid1").cols(), 156);
    EXPECT_EQ(z.d.form("Form4").caption(), "風観測点資料  　札幌　　2004年3月 9h");
}

TEST(ZiduRead2, HiddenHelpBeforeAndAfterARead) {
    Zidu z;
    MonthFiles({{"札幌", 412}}).write(z.data(), "upperair/sonde/data/ks200403");
    shared::fixtures::write_cp932(z.prog(), "zidu_zivirur.txt", "２－４   " + std::string(300, 'a'));
    z.start();
    z.choose("2004", "3");
    z.read(412, 4, kind::ind);
    TableWindow& w = *z.m().form0;
    z.m().explanation_file.clear();
    run(z, [&] { w.splhelp_Click(); });
    ASSERT_TRUE(z.d.box());
    EXPECT_EQ(z.box_text(), "まだ資料が選択されていません\r年月の選択を行い再度実行して下さい");
    z.d.answer("ok");
    z.d.click("Form4.seipoint");
    z.read(412, 4, kind::mon);
    run(z, [&] { w.splhelp_Click(); });
    EXPECT_TRUE(z.d.form("Form3").visible());
    EXPECT_EQ(z.d.control("Form3.Text1").sel_start(), 281);
}

TEST(ZiduRead2, BadDefinitionFilesNameTheFile) {
    Zidu z;
    MonthFiles f({{"札幌", 412}});
    f.def.days[3] = 32;
    f.write(z.data(), "upperair/sonde/data/ks200403");
    MonthFiles g({{"札幌", 412}});
    g.write(z.data(), "upperair/sonde/data/ks200404");
    shared::fixtures::write_bytes(z.data(), "upperair/sonde/data/ks200404.def", "31,28,31\r\n");
    z.start();
    z.choose("2004", "3");
    z.read(412, 4, kind::spl);
    ASSERT_TRUE(z.d.box());
    EXPECT_NE(z.box_text().find("ks200403.def"), std::string::npos);
    z.d.answer("ok");
    // No table was made: the window stands empty and keeps its design caption.
    EXPECT_EQ(z.d.form("Form4").caption(), "指定気圧面データ");
    z.d.click("Form5.cmdclose");
    z.choose("2004", "4");
    z.read(412, 4, kind::spl);
    ASSERT_TRUE(z.d.box());
    EXPECT_NE(z.box_text().find("ks200404.def"), std::string::npos);
    z.d.answer("ok");
    EXPECT_TRUE(z.d.form("Form5").visible());
}

} // namespace
} // namespace zidu::testing
