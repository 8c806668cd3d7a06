// The driver acts as a user would on the sample program.
#include "platform/files/drives.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

void register_sample();

using platform::headless::Driver;
using platform::headless::DriverError;

namespace {

struct DriverTest : ::testing::Test {
    void SetUp() override {
        register_sample();
        d.start("sample");
    }
    Driver d;
};

TEST_F(DriverTest, ModalDialogReturnsWhenUnloadedOrHidden) {
    d.click("frmmain.cmdname");
    ASSERT_TRUE(d.form("frmdialog").modal());
    EXPECT_THROW(d.click("frmmain.cmdprint"), DriverError); // the modal dialog is in the way
    d.type("frmdialog.txtname", "東京");
    d.key("frmdialog.txtname", "7"); // swallowed by the key-press handler
    EXPECT_EQ(d.control("frmdialog.txtname").state().text, "東京");
    d.click("frmdialog.cmdok");
    EXPECT_FALSE(d.form("frmdialog").loaded());
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "こんにちは 東京");

    d.click("frmmain.cmdname");
    d.click("frmdialog.cmdcancel"); // hides: the modal show returns as well
    EXPECT_TRUE(d.form("frmdialog").loaded());
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "取消");
}

TEST_F(DriverTest, RefusesWhatAUserCannotReach) {
    EXPECT_THROW(d.click("frmmain.cmdstop"), DriverError);         // disabled
    EXPECT_THROW(d.click("frmmain.lblchiten(991)"), DriverError);  // outside its frame
    EXPECT_THROW(d.click("frmmain.lblchiten(500)"), DriverError);  // no such element
    EXPECT_THROW(d.click("frmmain.mnupop_a"), DriverError);        // its popup is not open
    EXPECT_THROW(d.click("frmmain.tmrguard"), DriverError);        // timers are not for users
    EXPECT_THROW(d.answer("ok"), DriverError);                     // no message box on show
    EXPECT_THROW(d.click("nosuch.cmdok"), DriverError);
}

TEST_F(DriverTest, TimerGuardsRepeatedClicksUntilTheClockMoves) {
    d.click("frmmain.lblchiten(662)");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "地点 47662");
    d.click("frmmain.lblchiten(401)");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "地点 47662");
    d.wait(999);
    d.click("frmmain.lblchiten(401)");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "地点 47662");
    d.wait(2);
    d.click("frmmain.lblchiten(401)");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "地点 47401");
}

TEST_F(DriverTest, ClickDuringLongWorkAtItsFirstYield) {
    d.click_then("frmmain.cmdlong", "frmmain.cmdstop");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "中止しました");
    EXPECT_THROW(d.click_then("frmmain.cmdname", "frmdialog.cmdok"), DriverError); // never yields
}

TEST_F(DriverTest, ClickAtOnceAfterAnotherComesInAfterTheWorksFirstYield) {
    // As a person's second click: the work has passed its first yield when it comes, and finds it at the
    // next.
    d.click_then_at_once("frmmain.cmdlong", "frmmain.cmdstop");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "中止しました");
    EXPECT_EQ(d.control("frmmain.prgwork").state().value, 1);
    d.click_then("frmmain.cmdlong", "frmmain.cmdstop");
    EXPECT_EQ(d.control("frmmain.prgwork").state().value, 0);
    EXPECT_THROW(d.click_then_at_once("frmmain.cmdname", "frmdialog.cmdok"), DriverError); // never yields
}

TEST_F(DriverTest, ClickThenStaysArmedWhileTheWorkAsksFirst) {
    // The box comes before the loop: the stop click waits for the answer, then lands at the loop's first yield.
    d.click_then("frmmain.cmdsearch", "frmmain.cmdstop");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "検索しますか");
    d.answer("yes");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "中止しました");

    // The same in one step.
    d.click("frmmain.cmdsearch");
    d.answer_then("yes", "frmmain.cmdstop");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "中止しました");

    // An answer that ends the work before any yield leaves the click undone, and says so.
    d.click_then("frmmain.cmdsearch", "frmmain.cmdstop");
    EXPECT_THROW(d.answer("no"), DriverError);
    d.click("frmmain.cmdsearch");
    EXPECT_THROW(d.answer_then("no", "frmmain.cmdstop"), DriverError);
    EXPECT_EQ(d.box(), nullptr);
    d.click("frmmain.cmdlong"); // nothing is left armed
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "完了");
}

TEST_F(DriverTest, DragAcrossAGridIsOneClickFromThePressToTheRelease) {
    auto& g = d.grid("frmmain.MSFlexGrid1");
    int clicks = 0;
    // The program is idle: the test sets the grid up as the program would.
    g.rows(10).cols(5);
    g.on_click = [&] { ++clicks; };
    d.drag("frmmain.MSFlexGrid1", 2, 1, 6, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.row_sel(), 6);
    EXPECT_EQ(g.col_sel(), 3);
    EXPECT_THROW(d.drag("frmmain.MSFlexGrid1", 2, 1, 10, 3), DriverError);
}

TEST(DriverScreen, TheScreenOfARunIsTheOneAsked) {
    register_sample();
    Driver d;
    d.start("sample", {.screen_width = 1366, .screen_height = 768});
    EXPECT_EQ(d.app().screen_width(), 1366 * 15);
    EXPECT_EQ(d.app().screen_height(), 768 * 15);
    std::ostringstream out;
    EXPECT_EQ(platform::headless::run_script("screen 1024 600\nstart sample\nexpect outside "
                                             "frmmain.lblchiten(991)\n",
                                             ".", out),
              0)
        << out.str();
    EXPECT_EQ(platform::headless::run_script("start sample\nscreen 1024 600\n", ".", out), 2);
}

TEST_F(DriverTest, WindowFaultsNameTheControlOutsideItsContainer) {
    EXPECT_EQ(d.windows_shown(), std::vector<std::string>{"frmmain"});
    ASSERT_EQ(d.window_faults().size(), 1u);
    EXPECT_EQ(d.window_faults()[0],
              "frmmain.lblchiten(991) at 3000,600 600x240 reaches outside fraarea (2400x1200)");
    d.click("frmmain.cmdname");
    EXPECT_EQ(d.windows_shown(), (std::vector<std::string>{"frmmain", "frmdialog"}));
    EXPECT_EQ(d.window_faults().size(), 1u);
}

TEST_F(DriverTest, PrintAfterQuestionGivesOnePageWithoutBlankSheet) {
    d.click("frmmain.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.style, 36);
    EXPECT_EQ(d.box()->msg.title, "印刷");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);
    EXPECT_NE(d.show_printed().find("\"ようこそ\""), std::string::npos);
}

TEST_F(DriverTest, WhereNoPrintTargetIsChosenThePrintAsksAndACancelDeclinesTheDocument) {
    d.printer_asks();
    for (const bool cancel : {true, false}) {
        d.click("frmmain.cmdprint");
        d.answer("yes");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->kind, platform::headless::Box::PrinterDialog);
        if (cancel)
            d.printer_cancel();
        else
            d.printer_ok();
        EXPECT_EQ(d.printed().size(), cancel ? 0u : 1u);
        EXPECT_EQ(d.app().printer().declined(), cancel);
    }
}

TEST(DriverDrives, ADriveListShowsTheMountPointAndTheProgramReadsTheLetter) {
    platform::files::DriveTable table;
    table.set({'c', "/", platform::files::DriveKind::fixed, true, ""});
    table.set({'d', "/media/cdrom", platform::files::DriveKind::optical, true, "NORMALS"});
    table.set({'e', "/mnt/usb", platform::files::DriveKind::removable, true, ""});
    platform::files::DriveTable::set_current(table);
    register_sample();
    Driver d;
    d.start("sample");
    EXPECT_EQ(d.show_list("frmmain.drvlist"), "/\n/media/cdrom [NORMALS]\n/mnt/usb\n");
    d.pick("frmmain.drvlist", "/media/cdrom [NORMALS]");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "d:");
    d.pick("frmmain.drvlist", "/mnt/usb");
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "e:");
    // The letter as the program reads it is no name the user picks by.
    EXPECT_THROW(d.pick("frmmain.drvlist", "c:"), DriverError);
    platform::files::DriveTable::use_system();
}

TEST_F(DriverTest, PopupMenuAndGridClick) {
    d.cell("frmmain.MSFlexGrid1", 2, 1);
    EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "行 2 列 1");
    EXPECT_EQ(d.grid("frmmain.MSFlexGrid1").state().caption, "");
    d.click("frmmain.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(d.clipboard(), "気温\t11.5");
}

TEST_F(DriverTest, EndEndsAtOnce) {
    d.click("frmmain.cmdend");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.failure().empty());
}

// A benchmark or a test that calls a window's code with no driver: a box fails at once and says what it was,
// where it used to wait for an answer nobody could give.
TEST(NoDriver, ABoxFailsAtOnceWithItsText) {
    platform::headless::HeadlessBackend backend;
    platform::ui::App app(backend, "題名", "/tmp");
    struct Case {
        std::function<void()> raise;
        std::string text;
    } cases[] = {
        {[&] { app.msgbox("データがありません", 48, "検索"); },
         "a message box \"データがありません\" (検索)"},
        {[&] { backend.inputbox("年を入力", "年", "1995"); }, "an input box \"年を入力\" (年)"},
        {[&] { backend.file_dialog({.title = "保存"}); }, "a file dialog (保存)"},
        {[&] { backend.printer_dialog(1); }, "a printer dialog"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << c.text << " returned";
        } catch (const platform::headless::UnansweredBox& e) {
            EXPECT_EQ(std::string(e.what()), c.text + " with no driver to answer it");
        }
    }
    EXPECT_EQ(backend.box(), nullptr);
}

TEST(Script, ReportsFailedExpectationWithLineNumberAndExitCodes) {
    register_sample();
    std::ostringstream out;
    int rc = platform::headless::run_script("start sample\nexpect caption frmmain.lblmsg \"違う\"\n", "/tmp", out);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out.str().find("line 2"), std::string::npos);
    EXPECT_NE(out.str().find("ようこそ"), std::string::npos);
    std::ostringstream out2;
    EXPECT_EQ(platform::headless::run_script("start nosuch\n", "/tmp", out2), 2);
    std::ostringstream out3;
    EXPECT_EQ(platform::headless::run_script("start sample\nclick frmmain.cmdstop\n", "/tmp", out3), 2);
}

TEST(Script, AGridOfAWindowNotYetLoadedIsNotOnShowAndStaysUnloaded) {
    register_sample();
    std::ostringstream out;
    int rc = platform::headless::run_script("start sample\nshow grid frmtable.MSFlexGrid1\nexpect unloaded frmtable\n",
                                            "/tmp", out);
    EXPECT_EQ(rc, 2) << out.str();
    EXPECT_NE(out.str().find("line 2: show grid frmtable.MSFlexGrid1\n  window frmtable is not on show"),
              std::string::npos)
        << out.str();
    Driver d;
    d.start("sample");
    EXPECT_THROW(d.grid("frmtable.MSFlexGrid1"), DriverError);
    EXPECT_FALSE(d.form("frmtable").loaded());
}

// A folder given to the run keeps what it holds at a shipped file's name, a link that leads to itself too: the
// program starts and meets it.
TEST(DriverFolder, AShippedFilesNameHeldByALinkLoopInTheFolderIsLeftAndTheProgramStarts) {
    namespace fs = std::filesystem;
    register_sample();
    std::string tmpl = (fs::temp_directory_path() / "driver-loop-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    const fs::path dir = tmpl;
    fs::create_symlink("readme.txt", dir / "readme.txt");
    {
        Driver d;
        platform::headless::DriverOptions o;
        o.dir = dir.string();
        d.start("sample", o);
        EXPECT_EQ(d.control("frmmain.lblmsg").state().caption, "ようこそ");
    }
    EXPECT_TRUE(fs::is_symlink(dir / "readme.txt"));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(Script, ItemsAreExpectedAllOfThemInOrder) {
    register_sample();
    struct Case {
        const char* items;
        int rc;
    };
    const Case cases[] = {
        {"\"1995\" \"1996\" \"1997\"", 0},
        {"\"1995\" \"1996\"", 1},                   // one more is offered
        {"\"1995\" \"1996\" \"1997\" \"1998\"", 1}, // one less
        {"\"1996\" \"1995\" \"1997\"", 1},          // another order
        {"", 1},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::string script = std::string("start sample\nexpect outside frmmain.lblchiten(991)\nexpect items frmmain.lstyear ") + c.items + "\n";
        EXPECT_EQ(platform::headless::run_script(script, "/tmp", out), c.rc) << c.items << "\n" << out.str();
        if (c.rc == 1) {
            EXPECT_NE(out.str().find("\"1997\""), std::string::npos) << "the items on show are named";
        }
    }
}

// A press goes to the front control at its point: a station label under a message label shown later in the
// design is not the user's to click while the message shows, as on the desktop.
namespace covered {
namespace ui = platform::ui;
class MapForm : public ui::Form {
  public:
    explicit MapForm(ui::App& app) : Form(app, "Form2") {
        lblchiten.on_click = [this](int i) { clicked = i; };
        cmdfound.on_click = [this] { lblmsg2.visible(false); };
    }
    ui::ControlArray<ui::Label> lblchiten{*this, "lblchiten"};
    ui::Label lblmsg2{*this, "lblmsg2"};
    ui::CommandButton cmdfound{*this, "cmdfound"};
    int clicked = 0;

  protected:
    void design() override {
        move(0, 0, 6000, 4000);
        lblchiten.add(401).caption("稚内").move(1200, 300, 600, 240);
        lblchiten.add(412).caption("札幌").move(1000, 1200, 600, 240);
        // Later in the design than the map's labels: in front of them.
        lblmsg2.move(720, 1000, 4000, 1000).back_style(0).caption("見つかりません");
        lblmsg2.zorder(0);
        cmdfound.move(4800, 3000, 1000, 400).caption("見つけた");
    }
};
struct Program : ui::Program {
    explicit Program(ui::App& app) : f(app) {}
    void start() override { f.show(); }
    MapForm f;
};
} // namespace covered

TEST(DriverCover, ALabelUnderALaterOneIsNotClickedThrough) {
    platform::ui::register_program(platform::ui::ProgramInfo{
        "covered", "重なり", [](platform::ui::App& app) { return std::make_unique<covered::Program>(app); }, ""});
    Driver d;
    d.start("covered");
    d.click("Form2.lblchiten(401)");
    try {
        d.click("Form2.lblchiten(412)");
        ADD_FAILURE() << "clicked through the message";
    } catch (const DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("lblmsg2"), std::string::npos) << e.what();
    }
    d.click("Form2.lblmsg2"); // the message takes the press, and does nothing with it
    d.click("Form2.cmdfound");
    d.click("Form2.lblchiten(412)");
    EXPECT_EQ(d.control("Form2.lblchiten(412)").state().caption, "札幌");
}

} // namespace
