// The image save: the clipboard picture, PNG and bitmap files at the picture's size or reduced, the names the
// extension rule gives, the all-files entry, cancel and a file that cannot be written.
#include "apps/profilograph/tests/harness.h"
#include "platform/files/io.h"
#include "platform/ui/backend.h"

#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace {

using namespace profilograph::testing;

struct Saved {
    int width, height;
    std::string path;
    bool png;
};

class ImageSaveTest : public ProfilographTest {
  protected:
    Tree t;
    std::vector<Saved> saved;
    bool fail = false;
    void SetUp() override {
        t.settings();
        t.index(2005, 7, three_stations());
        t.last_date(2005, 7, 15, 24, 1);
        // A writer that notes what it was asked for and leaves a small file in its place, written as the
        // platform's picture writer writes (atomically, its failure's file and reason noted).
        platform::ui::picture_writer() = [this](const platform::draw::Surface&, int w, int h, const std::string& path,
                                                bool png) {
            if (fail)
                return false;
            saved.push_back({w, h, path, png});
            return platform::files::write_file_atomic(path, "pic") == platform::files::FileError::none;
        };
    }
    void TearDown() override { platform::ui::picture_writer() = nullptr; }
    std::string dir() const { return t.root.str(); }
};

TEST_F(ImageSaveTest, FilesAtThePictureSizeOrReduced) {
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command1");
    const auto& f = diagram(d);
    struct Case {
        bool reduce;
        std::string typed;
        int filter;
        std::string written;
    };
    const Case cases[] = {
        {false, "abc", 2, "abc.png"},     {false, "def.PNG", 2, "def.PNG"}, {false, "abcpng", 2, "abcpng"},
        {true, "abc.bmp", 2, "abc.bmp.png"}, {true, "pic", 3, "pic.bmp"},
    };
    for (const Case& c : cases) {
        saved.clear();
        d.click("Form1.Command2");
        ASSERT_TRUE(d.form("Form4").visible());
        EXPECT_EQ(d.control("Form4.Check1").state().value, 0);
        if (c.reduce)
            d.click("Form4.Check1");
        d.click("Form4.Command2");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_FALSE(d.box()->file.save); // the open dialog
        EXPECT_EQ(d.box()->file.filter_index, 2);
        d.file(dir() + "/" + c.typed, c.filter);
        EXPECT_FALSE(d.form("Form4").loaded()) << c.typed;
        ASSERT_EQ(saved.size(), 1u) << c.typed;
        EXPECT_EQ(saved[0].path, dir() + "/" + c.written) << "the platform's writer keeps its own temporary";
        EXPECT_EQ(saved[0].png, c.filter == 2);
        EXPECT_TRUE(fs::exists(dir() + "/" + c.written)) << c.written;
        EXPECT_EQ(saved[0].width, c.reduce ? 720 * 15 : f.Picture1.width());
        EXPECT_EQ(saved[0].height, c.reduce ? 540 * 15 : f.Picture1.height());
    }
    // The reduced copy is the whole diagram again, in the smaller picture's font sizes.
    EXPECT_FALSE(f.Picture2.surface().items().empty());
    EXPECT_NEAR(f.plot.g.FontSize16, 10800 * 16 / 13879.0, 1e-3);
}

TEST_F(ImageSaveTest, AllFilesCancelAndFailuresWriteNothing) {
    Driver d;
    d.start("profilograph", t.options());
    // Openable before the first display.
    d.click("Form1.Command2");
    d.click("Form4.Command2");
    d.file(dir() + "/none", 1);
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(fs::exists(dir() + "/none"));
    d.click("Form1.Command2");
    d.click("Form4.Command2");
    d.file_cancel();
    EXPECT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(saved.empty());
    fail = true;
    d.click("Form4.Command2");
    d.file(dir() + "/bad", 2);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "PNGファイルを保存できませんでした。\r\n" + dir() + "/bad.png");
    d.answer("ok");
    EXPECT_TRUE(d.form("Form4").visible());
    EXPECT_NE(d.control("Form4.Label1").state().caption, "PNGファイルとして保存しました");
    EXPECT_FALSE(fs::exists(dir() + "/bad.png"));
    d.click("Form4.Command3");
    EXPECT_FALSE(d.form("Form4").loaded());
}

TEST_F(ImageSaveTest, ClipboardTakesThePicture) {
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command2");
    d.click("Form4.Command1");
    EXPECT_TRUE(d.backend().clipboard_has_picture());
    EXPECT_FALSE(d.form("Form4").loaded());
}

// A picture that cannot be written is told with the file and the system's reason, as every failed save is; the
// old file of that name stays as it was, and nothing a user sees is left beside it.
// The reason comes in the suite's language whatever the environment names.
TEST_F(ImageSaveTest, AFailedSaveGivesTheFileAndTheReason) {
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command1");
    fs::create_directories(dir() + "/taken.png");
    shared::fixtures::write_bytes(t.root.path(), "kept.bmp", "old picture");
    ::chmod((dir() + "/kept.bmp").c_str(), 0444);
    const struct {
        std::string typed;
        int filter;
        std::string text, file, reason;
    } cases[] = {
        {"taken", 2, "PNGファイルを保存できませんでした。", "taken.png", "フォルダーです"},
        {"kept", 3, "ビットマップファイルを保存できませんでした。", "kept.bmp", "許可がありません"},
    };
    for (const auto& c : cases) {
        d.click("Form1.Command2");
        d.click("Form4.Command2");
        d.file(dir() + "/" + c.typed, c.filter);
        ASSERT_NE(d.box(), nullptr) << c.typed;
        EXPECT_EQ(d.box()->msg.prompt, c.text + "\r\n" + dir() + "/" + c.file + ": " + c.reason);
        d.answer("ok");
        d.click("Form4.Command3");
    }
    std::ifstream kept(dir() + "/kept.bmp", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old picture");
    for (const auto& e : fs::directory_iterator(dir()))
        EXPECT_NE(e.path().extension(), ".saving") << e.path();
}

} // namespace
