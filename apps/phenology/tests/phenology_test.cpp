// phenology: the table's items, the texts of the grids and prints, the class file, the start, both displays,
// the class-division window and the three prints, driven as a user would on trees written by the fixture
// writers.
#include "apps/phenology/fixtures/phenology_writer.h"
#include "apps/phenology/phenology_file.h"
#include "apps/phenology/program.h"
#include "platform/files/drives.h"
#include "platform/files/error.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"

#include <gtest/gtest.h>

#include <cerrno>

void register_phenology();

namespace {

namespace fs = std::filesystem;
using namespace phenology::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

std::vector<StationFields> stations() {
    std::vector<StationFields> v;
    for (int s = 1; s <= 98; ++s)
        v.push_back({s == 1 ? "稚内" : s == 2 ? "旭川市内" : "局" + std::to_string(s), 47400 + s});
    v[2].name = "長い名前です"; // five characters and more: cut to four
    return v;
}

// Phenomenon p at station s: (p x 100 + s) days after 1 March, in month x 100 + day; 0 where (p + s) % 7 ==
// 0.
std::vector<PhenomenonFields> phenomena() {
    std::vector<PhenomenonFields> v;
    for (int p = 1; p <= 120; ++p) {
        PhenomenonFields ph{p == 1 ? "うめ開花" : "現象" + std::to_string(p), {}};
        if (p == 2)
            ph.name = "とても長い現象の名前が十四文字を越える";
        for (int s = 1; s <= 98; ++s) {
            long v = (p + s) % 7 == 0 ? 0 : (3 + p % 9) * 100 + 1 + (s % 28);
            long w = (s % 5 == 0 ? 6000 : 8000) + 20 + s % 11;
            ph.values.push_back({v, w});
        }
        v.push_back(ph);
    }
    // Known pairs at station 1.
    v[0].values[0] = {325, 8030};
    v[1].values[0] = {1105, 6025};
    v[2].values[0] = {405, 30};
    v[3].values[0] = {0, 8030};
    v[4].values[0] = {410, 8009};
    return v;
}

TEST(PhenologyTexts, GridCellsAndPrintTexts) {
    using phenology::grid_cells;
    using phenology::print_normal_text;
    EXPECT_EQ(grid_cells(325, 8030), (std::array<std::string, 4>{"3", "25", "30", ""}));
    EXPECT_EQ(grid_cells(1105, 6025), (std::array<std::string, 4>{"11", "5", "25", "  *"}));
    EXPECT_EQ(grid_cells(405, 30), (std::array<std::string, 4>{"4", "5", "30", "  *"}));
    EXPECT_EQ(grid_cells(0, 8030), (std::array<std::string, 4>{}));
    struct Case {
        long v, w;
        const char *station, *phenomenon;
    } cases[] = {
        {325, 8030, " 3月25日  (30)  ", " 3月25日  (30) "},
        {1105, 6025, "11月 5日  (25) *", "11月 5日  (25)*"},
        {410, 8009, " 4月10日  ( 9)  ", " 4月10日  ( 9) "},
        {405, 6030, " 4月 5日  (30) *", " 4月 5日  (30)*"},
        {1125, 8027, "11月25日  (27)  ", "11月25日  (27) "},
        {405, 30, " 4月 5日  (30)  ", " 4月 5日  (30) "},
        {320, 8100, " 3月20日  (00)  ", " 3月20日  (00) "},
        {0, 8030, "   －", "   －"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(print_normal_text(c.v, c.w, true), c.station) << c.v << " " << c.w;
        EXPECT_EQ(print_normal_text(c.v, c.w, false), c.phenomenon) << c.v << " " << c.w;
    }
    EXPECT_EQ(phenology::fixed_text("稚内", 4), "稚内  ");
    EXPECT_EQ(phenology::fixed_text("長い名前です", 4), "長い名前");
}

TEST(PhenologyTable, ItemsInOrderAcrossLinesAndAShortFile) {
    phenology::PhenologyTable t;
    std::string text = platform::text::cp932_to_utf8(phenology_table(stations(), phenomena()));
    ASSERT_EQ(phenology::parse_phenology_table(text, t), phenology::TableRead::ok);
    EXPECT_EQ(t.kansho_name[1], "稚内  ");
    EXPECT_EQ(t.kansho_name[3], "長い名前");
    EXPECT_EQ(t.kansho_no[98], 47498);
    EXPECT_EQ(t.syumoku_name[1], "うめ開花" + std::string(10, ' '));
    EXPECT_EQ(platform::text::len(t.syumoku_name[2]), 14u);
    EXPECT_EQ(t.heinen_table[2][1][0], 1105);
    EXPECT_EQ(t.heinen_table[2][1][1], 6025);
    EXPECT_EQ(t.kansho_name[0], "    ");
    // A quoted name may hold a comma; the reading does not depend on the line breaks.
    phenology::PhenologyTable q;
    std::string one_line = "\"角\",\"a,b\",47401";
    for (int s = 2; s <= 98; ++s)
        one_line += ",x," + std::to_string(47400 + s);
    ASSERT_EQ(phenology::parse_phenology_table(one_line, q), phenology::TableRead::short_file);
    EXPECT_EQ(q.kansho_name[1], "a,b ");
    EXPECT_EQ(q.kansho_no[98], 47498);
    // The entries past the end stay empty, never leftovers.
    EXPECT_EQ(q.syumoku_name[1], std::string(14, ' '));
    EXPECT_EQ(q.heinen_table[1][1][0], 0);
}

TEST(PhenologyClass, PositionsCountCharactersNotBytes) {
    std::vector<ClassLineFields> lines;
    for (int k = 1; k <= 120; ++k)
        lines.push_back({"さくら開花", k == 1 ? " 7" : "12", {"-15", "-10", " +4", "   ", "+10", "+15"}});
    phenology::ClassTable c;
    std::string text = platform::text::cp932_to_utf8(class_file(lines));
    ASSERT_EQ(phenology::parse_class_file(text, c), phenology::ClassRead::ok);
    EXPECT_EQ(c.kaikyu_table[1][0], "  7");
    EXPECT_EQ(c.kaikyu_value[1][0], 7);
    EXPECT_EQ(c.kaikyu_table[2][0], " 12");
    EXPECT_EQ(c.kaikyu_table[1][2], "-10");
    EXPECT_EQ(c.kaikyu_table[1][3], " +4");
    EXPECT_EQ(c.kaikyu_table[1][4], "   ");
    // A file of fewer than 123 lines reads what it has.
    phenology::ClassTable s;
    EXPECT_EQ(phenology::parse_class_file(text.substr(0, text.find("さくら開花") + 200), s),
              phenology::ClassRead::short_file);
    EXPECT_EQ(s.kaikyu_table[1][2], "-10");
    EXPECT_EQ(s.kaikyu_table[120][2], "   ");
}

struct Tree {
    TempFolder root{"phenology"};
    fs::path normals() const { return root.path() / "normals"; }
    fs::path prog() const { return normals() / "phenology"; }
    fs::path data() const { return root.path() / "disc"; }
    explicit Tree(bool files = true) {
        fs::create_directories(prog());
        auto env = shared::fixtures::default_environment();
        env.data_path = data().string();
        shared::fixtures::write_environment_fixture(normals(), env);
        if (files) {
            shared::fixtures::write_bytes(data(), "normal_phenology/nml_phenology.csv",
                                          phenology_table(stations(), phenomena()));
            std::vector<ClassLineFields> lines;
            for (int k = 1; k <= 120; ++k)
                lines.push_back({"現象", k == 3 ? " 7" : "11"});
            shared::fixtures::write_bytes(data(), "normal_phenology/rnk_phenology.txt", class_file(lines));
        }
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

class PhenologyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_phenology(); }
    void TearDown() override { phenology::Phenology::folder_route = false; }
};

TEST_F(PhenologyTest, ByStationAndByPhenomenon) {
    Tree t;
    Driver d;
    d.start("phenology", t.options());
    ASSERT_TRUE(d.form("frmTokeiHyo").visible());
    EXPECT_FALSE(d.form("frmMenu").visible());
    EXPECT_TRUE(d.form("Form1").visible());
    auto& g1 = d.grid("frmTokeiHyo.MSFlexGrid1");
    EXPECT_EQ(g1.rows(), 121);
    EXPECT_EQ(g1.text_matrix(0, 3), "年数");
    EXPECT_EQ(g1.text_matrix(1, 1), "");
    d.click("frmTokeiHyo.Command2");
    EXPECT_EQ(d.control("frmTokeiHyo.Text1").state().text, "稚内  ");
    EXPECT_EQ(g1.text_matrix(1, 1), "3");
    EXPECT_EQ(g1.text_matrix(1, 2), "25");
    EXPECT_EQ(g1.text_matrix(1, 3), "30");
    EXPECT_EQ(g1.text_matrix(2, 4), "  *");
    EXPECT_EQ(g1.text_matrix(3, 4), "  *");
    EXPECT_EQ(g1.text_matrix(4, 1), "");
    // A second station rewrites every row.
    d.pick("frmTokeiHyo.Combo1", 1);
    d.click("frmTokeiHyo.Command2");
    EXPECT_EQ(g1.text_matrix(4, 1), "7");
    EXPECT_EQ(g1.text_matrix(5, 1), ""); // (5 + 2) % 7 == 0: no normal at the second station
    d.click("frmTokeiHyo.Command3");
    auto& g2 = d.grid("frmTokeiHyo.MSFlexGrid2");
    EXPECT_EQ(g2.rows(), 99);
    EXPECT_EQ(g2.text_matrix(1, 0), "稚内  ");
    EXPECT_EQ(g2.text_matrix(1, 1), "3");
    EXPECT_EQ(platform::text::len(d.control("frmTokeiHyo.Text2").state().text), 14u);
}

TEST_F(PhenologyTest, ClassDivisionAndTheWayBack) {
    Tree t;
    Driver d;
    d.start("phenology", t.options());
    d.pick("frmTokeiHyo.Combo1", 5);
    d.click("frmTokeiHyo.Command4");
    ASSERT_TRUE(d.form("frmKaikyu").visible());
    EXPECT_FALSE(d.form("frmTokeiHyo").loaded());
    auto& g = d.grid("frmKaikyu.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(0, 1), "(かなり)｜    早い     ");
    EXPECT_EQ(g.text_matrix(1, 1), "    -10日          -4日");
    EXPECT_EQ(g.text_matrix(1, 2), std::string(16, ' ') + " +4日");
    EXPECT_EQ(g.text_matrix(1, 4), " 11");
    EXPECT_EQ(g.text_matrix(3, 4), " 7");
    d.click("frmKaikyu.Command2");
    EXPECT_FALSE(d.form("frmKaikyu").loaded());
    ASSERT_TRUE(d.form("frmTokeiHyo").visible());
    EXPECT_EQ(d.control("frmTokeiHyo.Combo1").state().list_index, 0);
    // The close box goes back too.
    d.click("frmTokeiHyo.Command4");
    d.close("frmKaikyu");
    EXPECT_TRUE(d.form("frmTokeiHyo").visible());
}

TEST_F(PhenologyTest, ThreePrints) {
    Tree t;
    Driver d;
    d.start("phenology", t.options());
    d.click("frmTokeiHyo.Command5");
    EXPECT_EQ(d.box(), nullptr); // no question, no message
    EXPECT_FALSE(d.form("frmFile_in").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].pages.size(), 2u);
    EXPECT_EQ(d.printed()[0].orientation, 1);
    std::string s = d.show_printed();
    EXPECT_NE(s.find("\"官署名 ： 稚内  (47401)\""), std::string::npos);
    EXPECT_NE(s.find("\"（1／2)\""), std::string::npos);
    EXPECT_NE(s.find("\"（2／2)\""), std::string::npos);
    EXPECT_NE(s.find("\" 3月25日  (30)  \""), std::string::npos);
    EXPECT_NE(s.find("\"11月 5日  (25) *\""), std::string::npos);
    EXPECT_NE(s.find("line 737 1871 10943 1871 width 10"), std::string::npos) << s.substr(0, 800);

    d.click("frmTokeiHyo.Command6");
    ASSERT_EQ(d.printed().size(), 2u);
    EXPECT_EQ(d.printed()[1].pages.size(), 1u);

    d.click("frmTokeiHyo.Command4");
    d.click("frmKaikyu.Command5");
    ASSERT_EQ(d.printed().size(), 3u);
    EXPECT_EQ(d.printed()[2].pages.size(), 4u);
    std::string c = d.show_printed();
    EXPECT_NE(c.find("\"（3／4)\""), std::string::npos);
    EXPECT_NE(c.find("\"      -4日\""), std::string::npos);
}

TEST_F(PhenologyTest, MissingFiles) {
    {
        Tree t(false);
        Driver d;
        d.start("phenology", t.options());
        ASSERT_NE(d.box(), nullptr);
        EXPECT_NE(
            d.box()->msg.prompt.find("環境設定ファイルで指定された " + t.data().string() + "\\ ドライブ"),
            std::string::npos);
        d.answer("ok");
        EXPECT_TRUE(d.ended());
    }
    {
        Tree t;
        fs::remove(t.data() / "normal_phenology" / "rnk_phenology.txt");
        Driver d;
        d.start("phenology", t.options());
        d.click("frmTokeiHyo.Command4");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt,
                  "rnk_phenology.txt を　nml_phenology.csv　と同じディレクトリに入れて下さい。\r\n" +
                      (t.data() / "normal_phenology" / "rnk_phenology.txt").string() + ": " +
                      platform::files::system_error_text(ENOENT));
        d.answer("ok");
        EXPECT_TRUE(d.ended());
    }
}

// The normals table under each fault of a copied disc: a missing one keeps the start's words and ends the
// program, with the file and the reason added; one that is there but cannot be read, or is cut or of bytes of
// no format, is named with its reason (a cut one as cut, bytes that are no text as such, never as a cut) and
// the windows open, never blamed on the environment file.
TEST_F(PhenologyTest, ATableUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        Tree t;
        const fs::path table = t.data() / "normal_phenology" / "nml_phenology.csv";
        ASSERT_TRUE(c.put(table)) << c.name;
        Driver d;
        d.start("phenology", t.options());
        ASSERT_NE(d.box(), nullptr) << c.name;
        const std::string& prompt = d.box()->msg.prompt;
        EXPECT_EQ(prompt.substr(prompt.rfind('\n') + 1), table.string() + ": " + c.reason) << c.name;
        EXPECT_EQ(prompt.find("環境設定ファイル") != std::string::npos, c.missing)
            << c.name << ": " << prompt;
        d.answer("ok");
        EXPECT_EQ(d.ended(), c.missing) << c.name;
        c.undo(table);
    }
}

// The class-division file cut (fewer than its 123 lines) or of bytes of no format of its length: named with
// the reason, a cut as cut and bytes that are no text as such, and the window opens on what it held.
TEST_F(PhenologyTest, AClassFileCutOrOfNoTextIsNamedWithItsReason) {
    for (const auto& c : shared::fixtures::disc_faults()) {
        if (!c.damaged)
            continue;
        Tree t;
        const fs::path file = t.data() / "normal_phenology" / "rnk_phenology.txt";
        ASSERT_TRUE(c.put(file)) << c.name;
        Driver d;
        d.start("phenology", t.options());
        d.click("frmTokeiHyo.Command4");
        ASSERT_NE(d.box(), nullptr) << c.name;
        EXPECT_EQ(d.box()->msg.prompt,
                  "階級区分ファイルの内容が正しくありません。読み込めなかった行は空欄になります。\r\n" +
                      file.string() + ": " + c.reason)
            << c.name;
        d.answer("ok");
        EXPECT_TRUE(d.form("frmKaikyu").visible()) << c.name;
    }
}

TEST_F(PhenologyTest, FolderRoute) {
    Tree t;
    platform::files::set_current_folder(t.root.str());
    phenology::Phenology::folder_route = true;
    Driver d;
    d.start("phenology", t.options());
    ASSERT_TRUE(d.form("frmMenu").visible());
    d.pick("frmMenu.Dir1", "disc");
    d.dblclick("frmMenu.Dir1");
    d.pick("frmMenu.Dir1", "normal_phenology");
    d.dblclick("frmMenu.Dir1");
    EXPECT_EQ(d.control("frmMenu.File1").state().items.size(), 1u);
    d.click("frmMenu.cmdDatayomi");
    ASSERT_TRUE(d.form("frmTokeiHyo").visible());
    d.click("frmTokeiHyo.Command2");
    EXPECT_EQ(d.grid("frmTokeiHyo.MSFlexGrid1").text_matrix(1, 2), "25");
    platform::files::reset_current_folder();

    Tree empty(false);
    fs::create_directories(empty.data());
    platform::files::set_current_folder(empty.data().string());
    Driver e;
    e.start("phenology", empty.options());
    e.click("frmMenu.cmdDatayomi");
    ASSERT_NE(e.box(), nullptr);
    EXPECT_EQ(e.box()->msg.prompt, "nml_phenology.csv がありません。\r\n" +
                                       (empty.data() / "nml_phenology.csv").string() + ": " +
                                       platform::files::system_error_text(ENOENT));
    platform::files::reset_current_folder();
}

} // namespace

namespace {

TEST_F(PhenologyTest, NoPrinterIsToldAndTheNoticeGoes) {
    Tree t;
    Driver d;
    d.start("phenology", t.options());
    d.backend().set_printers({});
    d.click("frmTokeiHyo.Command6");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_FALSE(d.form("frmFile_in").loaded());
    EXPECT_TRUE(d.printed().empty());
}

} // namespace
