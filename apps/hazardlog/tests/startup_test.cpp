#include "apps/hazardlog/tests/harness.h"

#include "platform/files/drives.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"

#include <gtest/gtest.h>

namespace hazardlog::testing {
namespace {

TEST(HazardlogStartup, SettingsFileTakenAsItStands) {
    Tree t;
    t.code_tables();
    // A comma survives: the lines are read whole.
    t.settings("x:\\nowhere,1", "y:\\table.stb");
    drives({});
    Hazardlog h(t);
    h.start();
    EXPECT_TRUE(h.d.form("Form8").visible());
    EXPECT_TRUE(h.d.form("MDIForm1").visible());
    EXPECT_EQ(h.module().data_dir, "x:\\nowhere,1");
    EXPECT_EQ(h.module().table_file, "y:\\table.stb");
    EXPECT_EQ(h.d.box(), nullptr);
}

// An inifile.dat that is there but cannot be read (a folder, a pipe or a link in a loop in its place, a file
// without leave to read it) is named with its reason, and nothing is probed or offered in its place: both
// paths stay empty, and the first search has its own words for a table not named. A missing one starts the
// probe, which here finds no table and offers to build one.
TEST(HazardlogStartup, ASettingsFileThatCannotBeReadIsNamedAndNothingIsOffered) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::own_file_faults()) {
        SCOPED_TRACE(std::string(c.name));
        Tree t;
        t.code_tables();
        t.settings("x:\\data", "x:\\data\\sgtable.stb");
        const std::filesystem::path file = t.program / "inifile.dat";
        ASSERT_TRUE(c.put(file));
        drives({});
        Hazardlog h(t);
        h.start();
        if (c.missing) {
            EXPECT_EQ(box_text(h.d), "本プログラム用のテーブルファイルがありません\rこのファイルを作成しますか");
            h.d.answer("no");
            continue;
        }
        EXPECT_EQ(box_title(h.d), "ファイルエラー");
        EXPECT_EQ(box_text(h.d), "設定ファイルを読み込めませんでした。\r" + file.string() + ": " + c.reason);
        h.d.answer("ok");
        EXPECT_EQ(h.d.box(), nullptr) << box_text(h.d);
        EXPECT_TRUE(h.d.form("Form8").visible());
        EXPECT_EQ(h.module().data_dir, "");
        EXPECT_EQ(h.module().table_file, "");
        h.first_search({0});
        EXPECT_EQ(box_text(h.d),
                  "検索用テーブルファイルがありません\r「ファイル」メニューから「データドライブ変更」を選択し\r"
                  "テーブルファイル名を確認してください");
        h.d.answer("ok");
        c.undo(file);
    }
}

TEST(HazardlogStartup, StartScreenEndsWithoutWriting) {
    Tree t;
    t.code_tables();
    drives({});
    Hazardlog h(t);
    h.start(false);
    EXPECT_TRUE(h.d.form("Form1").visible());
    EXPECT_EQ(h.d.control("Form1.Label3").caption(), "Ver2.1C");
    h.d.click("Form1.Command2");
    EXPECT_TRUE(h.d.ended());
    EXPECT_FALSE(std::filesystem::exists(t.program / "inifile.dat"));
}

TEST(HazardlogStartup, MalformedCodeTablesEndWithTheCriticalBox) {
    const std::string good = fx::code_table_text(fx::sample_code_tables());
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"region 21", [&] {
             std::string s = good;
             s.replace(s.find("4401,"), 5, "2021,");
             return s;
         }()},
    };
    for (auto& [what, text] : cases) {
        Tree t;
        if (*what != 'm')
            shared::fixtures::write_cp932(t.program, "ijoint2.tbl", text);
        Hazardlog h(t);
        h.start(false);
        EXPECT_EQ(box_title(h.d), "初期設定ファイルの異常") << what;
        EXPECT_EQ(box_text(h.d), "初期設定ファイルがプログラムと同一ディレクトリに存在しないか\rまたは内容が異常です\r"
                                 "プログラムと同一ディレクトリに正しい初期設定ファイルをインストールして下さい")
            << what;
        EXPECT_EQ(h.d.box()->msg.style, 16);
        h.d.answer("ok");
        EXPECT_TRUE(h.d.ended()) << what;
    }
}

// The probe of the drives: the last drive holding sgdata\sgtable.stb wins, and no question is asked.
TEST(HazardlogStartup, DriveProbeTakesTheLastDriveWithATable) {
    Tree t;
    t.code_tables();
    auto d = t.dir / "discD", e = t.dir / "discE";
    shared::fixtures::write_bytes(d, "sgdata/sgtable.stb", "");
    shared::fixtures::write_bytes(e, "sgdata/sgtable.stb", "");
    drives({{'d', d}, {'e', e}});
    Hazardlog h(t);
    h.start();
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_EQ(h.module().data_dir, "E:\\sgdata");
    EXPECT_EQ(h.module().table_file, "E:\\sgdata\\sgtable.stb");
}

TEST(HazardlogStartup, ProgramFolderTableAndBuildOffer) {
    const std::string local_prompt_start = "本プログラムのあるディレクトリにテーブルファイルが存在します\r\r";
    struct Case {
        bool drive_table;
        const char* answer;
        std::string table; // relative to the program folder or a drive path
        bool build_offer;
    };
    const Case cases[] = {
        {false, "yes", "local", false},
        {false, "no", "local", true},
        {true, "yes", "local", false},
        {true, "no", "E:\\sgdata\\sgtable.stb", false},
    };
    for (auto& c : cases) {
        Tree t;
        t.code_tables();
        shared::fixtures::write_bytes(t.program, "sgtable.stb", "");
        auto e = t.dir / "discE";
        std::filesystem::create_directories(e);
        if (c.drive_table)
            shared::fixtures::write_bytes(e, "sgdata/sgtable.stb", "");
        drives({{'e', e}});
        Hazardlog h(t);
        h.start();
        std::string local = t.program.string() + "\\sgtable.stb";
        EXPECT_EQ(box_title(h.d), "テーブルファイルの確認");
        EXPECT_EQ(box_text(h.d), local_prompt_start + local + "\r\rこのファイルを検索用テーブルファイルとして選択しますか");
        EXPECT_EQ(h.d.box()->msg.style, 4 + 256);
        h.d.answer(c.answer);
        if (c.build_offer) {
            EXPECT_EQ(box_title(h.d), "ﾃｰﾌﾞﾙﾌｧｲﾙ作成");
            EXPECT_EQ(box_text(h.d), "本プログラム用のテーブルファイルがありません\rこのファイルを作成しますか");
            h.d.answer("no");
        }
        EXPECT_EQ(h.d.box(), nullptr);
        EXPECT_EQ(h.module().table_file, std::string(c.table) == "local" ? local : c.table);
        EXPECT_EQ(h.module().data_dir, c.drive_table ? "E:\\sgdata" : "");
    }
}

TEST(HazardlogStartup, NoTableAnywhereOffersTheBuild) {
    Tree t;
    t.code_tables();
    auto e = t.dir / "discE";
    std::filesystem::create_directories(e / "other");
    drives({{'e', e}});
    Hazardlog h(t);
    h.start();
    EXPECT_EQ(box_title(h.d), "ﾃｰﾌﾞﾙﾌｧｲﾙ作成");
    h.d.answer("yes");
    EXPECT_EQ(box_title(h.d), "テーブルファイル作成");
    EXPECT_EQ(box_text(h.d), "テーブルファイルをアプリケーションのあるディレクトリに作成します\r作成には時間がかかります");
    h.d.answer("no");
    // The build was refused: the table stays the one the probe tested last.
    EXPECT_EQ(h.module().table_file, "E:\\sgdata\\sgtable.stb");
    EXPECT_TRUE(h.d.form("Form8").visible());
}

TEST(HazardlogStartup, EndWritesTheSettingsFile) {
    Tree t;
    t.code_tables();
    t.settings("d:\\sgdata", "d:\\sgdata\\sgtable.stb");
    drives({});
    Hazardlog h(t);
    h.start();
    h.run([&] { h.module().data_dir = "c:\\データ"; });
    h.d.click("MDIForm1.mnuExit");
    EXPECT_TRUE(h.d.ended());
    EXPECT_EQ(Tree::read(t.program / "inifile.dat"),
              platform::text::utf8_to_cp932_lossy("c:\\データ\r\nd:\\sgdata\\sgtable.stb\r\n"));
}

TEST(HazardlogStartup, EndSaysWhenTheSettingsCannotBeWritten) {
    Tree t;
    t.code_tables();
    t.settings("d:\\sgdata", "d:\\sgdata\\sgtable.stb");
    drives({});
    Hazardlog h(t);
    h.start();
    // A path code page 932 cannot hold.
    h.run([&] { h.module().data_dir = "c:\\data\xF0\x9F\x98\x80"; });
    h.d.close("MDIForm1");
    EXPECT_EQ(box_text(h.d), "データディレクトリかテーブルファイルのパスに、設定ファイルに書けない文字があります。\r"
                             "今回の設定は保存されません。");
    h.d.answer("ok");
    EXPECT_TRUE(h.d.ended());
    EXPECT_EQ(Tree::read(t.program / "inifile.dat"), "d:\\sgdata\r\nd:\\sgdata\\sgtable.stb\r\n");
}

TEST(HazardlogStartup, RecordOpenMenuTakesFilesByLength) {
    Tree t;
    t.code_tables();
    t.settings();
    drives({});
    auto r = event(662, 44, 1998, 5, 3, 1);
    t.record(r);
    shared::fixtures::write_bytes(t.data, "fuken44/other.txt", "short");
    Hazardlog h(t);
    h.start();
    h.click_open_menu();
    EXPECT_EQ(box_text(h.d), "異常気象・気象災害の資料ファイルを直接開きます\r資料ﾌｧｲﾙは頭文字が「sg」です\r"
                             "その後に年、通年番号、国際地点番号下３桁と続きます");
    h.d.answer("ok");
    h.d.file((t.data / "fuken44" / "other.txt").string());
    EXPECT_EQ(box_text(h.d), "選択されたファイルは異常気象・気象災害の資料ファイルではありません\r正しい資料ﾌｧｲﾙを選択して下さい");
    h.d.answer("ok");
    EXPECT_FALSE(h.d.form("Form9").visible());
    std::string path = (t.data / "fuken44" / "sg199805.662").string();
    for (int i = 0; i < 2; ++i) {
        h.click_open_menu();
        h.d.answer("ok");
        h.d.file(path);
        EXPECT_TRUE(h.d.form("Form9").visible());
        EXPECT_EQ(h.d.form("Form9").caption(), path);
    }
    // The menu's one window was replaced, not doubled.
    int shown = 0;
    for (auto* f : h.d.app().forms())
        shown += f->name() == "Form9" && f->visible();
    EXPECT_EQ(shown, 1);
    h.click_open_menu();
    h.d.answer("ok");
    h.d.file_cancel();
    EXPECT_EQ(h.d.box(), nullptr);
}

} // namespace
} // namespace hazardlog::testing

namespace hazardlog::testing {
namespace {

// The code tables the program ships: every section read, the areas' offices and the kinds the screens list.
TEST(HazardlogStartup, ShippedCodeTablesLoad) {
    auto t = hz::load_code_tables(std::string(APP_FILES_DIR) + "/ijoint2.tbl");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fuken_chiten[44], 662);
    EXPECT_EQ(t->fuken_chiten[91], 936);
    EXPECT_EQ(t->kansho_count, 64);
    // The kinds by the codes the records carry, which hazardstats' own table names alike.
    EXPECT_EQ(t->ijyo_name[10], "大雨");
    EXPECT_EQ(t->ijyo_name[30], "大雪");
    EXPECT_EQ(t->ijyo_name[1], "");
    EXPECT_EQ(t->saigai_name[10], "浸水害");
    EXPECT_EQ(t->saigai_name[40], "雪害");
    EXPECT_EQ(t->higai_name[25], "非住家被害");
    EXPECT_EQ(t->kishouchi_unit[10], "hPa");
    EXPECT_EQ(t->higai70_bunrui[1], "鉄道：運休");
    EXPECT_EQ(t->higai71_count, 7);
    EXPECT_EQ(t->chiiki_name[44][2], "多摩");
    EXPECT_EQ(t->kyu_chiiki_name[1], "全域");
    // The last six kinds of the element order share another kind's row.
    const int last_six[] = {13, 53, 60, 61, 62, 63};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t->kishouchi_order[static_cast<std::size_t>(t->kishouchi_count - 5 + i)], last_six[i]);
}

} // namespace
} // namespace hazardlog::testing
