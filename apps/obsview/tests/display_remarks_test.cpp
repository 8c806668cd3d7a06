// The remarks window: where the weather symbols come from, and how the remark lines are drawn.
#include "harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::RemarksWindow;
using obsview::symbol_file;
using obsview::symbol_folder;
using obsview::testing::Obsview;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

TEST(SymbolFolder, ProgramFolderFirstThenDataRootNeverTheRoot) {
    TempFolder program("obsview-program"), data("obsview-data");
    const std::string root = data.str() + "\\";
    EXPECT_EQ(symbol_folder(program.str(), root), "");
    EXPECT_EQ(symbol_folder(program.str(), ""), "");

    write_bytes(data.path(), "viewer/tenkibmp/tb01.bmp", "BM");
    EXPECT_EQ(symbol_folder(program.str(), root), root + "viewer\\tenkibmp\\");
    EXPECT_EQ(symbol_folder(program.str(), data.str()), root + "viewer\\tenkibmp\\");

    write_bytes(program.path(), "tenkibmp/tb01.bmp", "BM");
    EXPECT_EQ(symbol_folder(program.str(), root), program.str() + "\\tenkibmp\\");
    write_bytes(program.path(), "tb01.bmp", "BM");
    EXPECT_EQ(symbol_folder(program.str(), root), program.str() + "\\");
}

TEST(SymbolFolder, CapitalNamesDoNotCount) {
    TempFolder program("obsview-program");
    write_bytes(program.path(), "TB01.BMP", "BM");
    EXPECT_EQ(symbol_folder(program.str(), ""), "");
}

TEST(SymbolFolder, FileNamesHaveTwoDigitsAtLeast) {
    EXPECT_EQ(symbol_file("d:\\x\\", 1), "d:\\x\\tb01.bmp");
    EXPECT_EQ(symbol_file("d:\\x\\", 94), "d:\\x\\tb94.bmp");
    EXPECT_EQ(symbol_file("d:\\x\\", 0), "d:\\x\\tb00.bmp");
    EXPECT_EQ(symbol_file("d:\\x\\", -3), "d:\\x\\tb-03.bmp");
}

TEST(SymbolFiles, ShippedBesideTheProgram) {
    Obsview o;
    for (int n : {1, 47, 94})
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::path(o.d.dir()) /
            ("tb" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".bmp")))
            << n;
}

struct Remarks : ::testing::Test {
    void SetUp() override {
        o.run([](ObservationTableWindow& f, Module&) {
            f.show();
            f.lbltitle.caption("47662  東京　2005年4月1日");
            f.mnu_kiji.enabled(true);
        });
    }
    // Row k (1 to 11) of the remarks as raw bytes.
    void row(int k, const std::string& bytes) {
        o.run([&](ObservationTableWindow& f, Module&) {
            auto& r = f.remark_rows[static_cast<std::size_t>(k - 1)];
            r.fill(0);
            for (std::size_t i = 0; i < bytes.size() && i < 80; ++i)
                r[i] = static_cast<unsigned char>(bytes[i]);
        });
    }
    RemarksWindow& window() { return o.display->remarks_window(); }
    struct Text {
        int x, y;
        double size;
        std::string text;
    };
    std::vector<Text> texts() {
        std::vector<Text> v;
        for (const auto* item : window().surface_state().items())
            if (auto* t = std::get_if<platform::draw::TextItem>(item))
                v.push_back({static_cast<int>(t->x), static_cast<int>(t->y), t->font.size, t->text});
        return v;
    }
    const platform::ui::ControlState& box(int i) {
        return o.d.control("Form2.Picture1(" + std::to_string(i) + ")").state();
    }
    Obsview o;
};

TEST_F(Remarks, TextsSymbolsRaisedDigitsAndLoweredPairs) {
    // "A", a symbol (0xEB 0xA0 = symbol 2) with a raised "1", a "3" after a symbol, "--", "/ab", "B".
    row(1, std::string("A\xEB\xA0") + "1" + "\xEB\xA1" + "3--/abB");
    o.d.click("Form4.mnu_kiji");
    EXPECT_TRUE(window().visible());
    EXPECT_EQ(window().caption(), "47662  東京　2005年4月1日  記事");
    auto t = texts();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].text, "A");
    EXPECT_EQ(t[0].x, 140);
    EXPECT_EQ(t[0].y, 500);
    EXPECT_EQ(t[1].text, "1"); // column 4, raised and small
    EXPECT_EQ(t[1].x, 4 * 140 + 100);
    EXPECT_EQ(t[1].y, 400);
    EXPECT_EQ(t[1].size, 10);
    EXPECT_EQ(t[2].text, "3"); // after the second symbol (columns 5, 6): drawn as it is
    EXPECT_EQ(t[2].x, 7 * 140);
    EXPECT_EQ(t[2].size, 12);
    EXPECT_EQ(t[3].text, "― ");
    EXPECT_EQ(t[3].x, 8 * 140);
    EXPECT_EQ(t[4].text, "ab"); // the "/" at column 10, drawn lowered and small
    EXPECT_EQ(t[4].x, 10 * 140 + 100);
    EXPECT_EQ(t[4].y, 600);
    // The three bytes of the pair took two columns: "B" of column 13 stands in column 12.
    EXPECT_EQ(t[5].text, "B");
    EXPECT_EQ(t[5].x, 12 * 140);
    EXPECT_EQ(window().symbol_count(), 2);
    EXPECT_TRUE(box(0).visible);
    EXPECT_EQ(box(0).left, 2 * 140);
    EXPECT_EQ(box(0).top, 500);
    EXPECT_NE(box(0).picture.find("tb02.bmp"), std::string::npos);
    EXPECT_NE(box(1).picture.find("tb03.bmp"), std::string::npos);
}

TEST_F(Remarks, ZeroByteEndsOnlyItsRow) {
    row(1, "AB");
    row(2, "CD");
    o.d.click("Form4.mnu_kiji");
    auto t = texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].text, "C");
    EXPECT_EQ(t[2].x, 140);
    EXPECT_EQ(t[2].y, 1000);
}

TEST_F(Remarks, MissingBitmapLeavesItsOwnBoxEmpty) {
    // Symbol 1, then a symbol byte below the table (number 0 or less): no such file.
    row(1, "\xEB\x9F\xEB\x50\xEB\xA0");
    o.d.click("Form4.mnu_kiji");
    EXPECT_EQ(window().symbol_count(), 3);
    EXPECT_NE(box(0).picture.find("tb01.bmp"), std::string::npos);
    EXPECT_EQ(box(1).picture, "");
    EXPECT_TRUE(box(1).visible);
    EXPECT_NE(box(2).picture.find("tb02.bmp"), std::string::npos);
}

TEST_F(Remarks, ANewDisplayReplacesTheOpenWindow) {
    row(1, "\xEB\x9F\xEB\xA0");
    o.d.click("Form4.mnu_kiji");
    row(1, "X");
    o.d.click("Form4.mnu_kiji");
    EXPECT_EQ(window().symbol_count(), 0);
    EXPECT_FALSE(box(0).visible);
    EXPECT_EQ(texts().size(), 1u);
    o.d.click("Form2.dispendk");
    EXPECT_FALSE(window().loaded());
}

TEST(RemarksWithoutSymbols, SaysWhereTheBitmapsBelongAndOpensNothing) {
    shared::fixtures::TempFolder program("obsview-bare");
    obsview::testing::register_once();
    platform::headless::Driver d;
    d.start("obsview", {.dir = program.str(), .bare = true});
    if (d.box())
        d.answer("ok");
    auto& display = dynamic_cast<ObservationTableWindow&>(d.form("Form4"));
    d.backend().post_and_wait([&] {
        d.app().dispatch([&] {
            display.show();
            display.mnu_kiji.enabled(true);
        });
    });
    d.click("Form4.mnu_kiji");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.title, "Copy bmp files");
    EXPECT_EQ(d.box()->msg.prompt, "天気記号ファイルがありません。　[tenkibmpﾌｫﾙﾀﾞ] 内のﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ\n\n"
                                   "本ﾌﾟﾛｸﾞﾗﾑで2000年4月以前の記事を表示する場合には、以下の操作が必要です。\n"
                                   "操作 ： 本ﾌﾟﾛｸﾞﾗﾑをｲﾝｽﾄｰﾙした CD-ROM 内の \\VIEWER下 [tenkibmpﾌｫﾙﾀﾞ]を、\n"
                                   "そのまま ﾌﾟﾛｸﾞﾗﾑｲﾝｽﾄｰﾙ先のﾄﾞﾗｲﾌﾞの \\(ﾙｰﾄ) または、ｱﾌﾟﾘｹｰｼｮﾝﾊﾟｽ 内へ \n"
                                   "ｺﾋﾟｰして下さい。");
    d.answer("ok");
    EXPECT_FALSE(display.remarks_window().loaded());
}

} // namespace
