// vorudovu driven as a user would: the start-up with and without settings and rank file, the path dialog,
// the commentary, the display forms and the area map, the display start, the station table and its ten-rank
// window with their copies and prints, on small rank files written by the fixture writer.
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "apps/vorudovu/program.h"
#include "platform/files/error.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/strings.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/settings_file.h"
#include "shared/print/print_surface.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>

// Declared at global scope: inside the unnamed namespace below, the name would have internal
// linkage and could not refer to the program's own function.
void register_vorudovu();

namespace {

namespace fs = std::filesystem;
namespace fx = vorudovu::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

// The kind decides which items the block holds, and so the mark in the menu's list: 1 gives 雨のみ, 3
// ３要素, 4 ４要素 and 5 積雪深.
struct StationSpec {
    long no;
    const char* name;
    int kind;
};
// The numbers ascend, and their thousands are the areas 11, 44 and 54. Tests rely on area 54 being
// the last in the file and on area 45 having no station.
const std::vector<StationSpec> kStations = {
    {11016, "稚内", 4}, {11046, "浜頓別", 5}, {44116, "青梅", 3}, {44121, "八王子", 1}, {44132, "東京", 4},
    {44136, "府中", 1}, {44141, "江戸川", 5}, {54151, "津川", 5}, {54232, "新潟", 4},
};

// The years 1976 to 2005 passed here come back in the windows as the period "1976～2005".
std::vector<fx::RankRecordFields> all_records(const std::vector<StationSpec>& stations) {
    std::vector<fx::RankRecordFields> v;
    for (const auto& s : stations) {
        auto b = fx::station_block(s.no, s.name, s.kind, 1976, 2005, true);
        v.insert(v.end(), b.begin(), b.end());
    }
    return v;
}

// A program folder and a data folder of one test's own, both under a temporary root. Without
// settings the program starts with no path stored; without file the path is stored but leads to no
// rank file.
struct Tree {
    TempFolder root{"vorudovu"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool settings = true, bool file = true,
                  const std::vector<StationSpec>& stations = kStations) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings) {
            // EXPECT and not ASSERT, because a fatal assertion returns from the function, which
            // googletest does not allow in a constructor.
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/vorudovu_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        if (file)
            write(all_records(stations));
    }
    // Also called by tests that build the tree without a file and then put in records of their
    // own.
    void write(const std::vector<fx::RankRecordFields>& v) const {
        shared::fixtures::write_bytes(data(), "vovezo/rank/rrank.txt", fx::rank_file(v));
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
std::vector<std::string> items(Driver& d, const std::string& target) {
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}
// No box gives an empty string, so a comparison with "" also says that nothing was asked, without
// reading through a null pointer.
std::string prompt(Driver& d) {
    return d.box() ? d.box()->msg.prompt : std::string();
}

constexpr const char* kFound = "極値・順位ファイルが見つかりました。\r\n表示形式を選択してください。";
// Captions are compared whole, so the half-width ｡ and the blank at the end count as part of the
// text.
constexpr const char* kNotFound =
    "指定されたパス(ドライブ)に極値・順位ファイルが見つかりません｡\r\n確認してください｡ ";

class VorudovuTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite; the tests then start the program by its
    // registered name.
    static void SetUpTestSuite() { register_vorudovu(); }
};

// Form 1 on an area with the stations picked by list position.
void open_stations(Driver& d, int area, const std::vector<std::string>& picks) {
    d.click("FrmEdit.cmdchiten");
    d.click("FrmEdit.Label1(" + std::to_string(area) + ")");
    // Each pick is an entry's full text, such as "44132 東京 (４要素)". The area has to be clicked
    // first, as that fills the list, and the start button appears once something is picked.
    for (const auto& p : picks)
        d.pick("FrmEdit.lstchiten", p);
    d.click("FrmEdit.cmdstart");
}

TEST_F(VorudovuTest, StartUpBySettingsAndFile) {
    // With settings but no file the program warns in a box; without settings it just says on the
    // menu that nothing was found.
    struct Case {
        bool settings, file;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        Tree t(c.settings, c.file);
        Driver d;
        d.start("vorudovu", t.options());
        // A root without the file is told so with the file, one with no root set is not looked into.
        EXPECT_EQ(d.box() != nullptr, c.settings && !c.file);
        if (d.box())
            d.answer("ok");
        ASSERT_TRUE(d.form("FrmEdit").visible());
        EXPECT_EQ(d.form("FrmEdit").caption(), "設定・選択メニュー");
        // The title window closes after the wait.
        EXPECT_FALSE(d.form("Form14").visible());
        const bool found = c.settings && c.file;
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), found ? kFound : kNotFound);
        EXPECT_EQ(d.control("FrmEdit.lblmsg").state().back_color, found ? 0u : 0x003030FFu);
        EXPECT_EQ(visible(d, "FrmEdit.Frame1"), found);
        EXPECT_EQ(caption(d, "FrmEdit.lblpath"), c.settings ? t.data().string() : "パスを設定してください");
        // The map picture is there from the start, but its area labels and the start button wait
        // until a display form and then a choice have been made.
        EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
        EXPECT_TRUE(visible(d, "FrmEdit.Image1"));
        EXPECT_FALSE(visible(d, "FrmEdit.Label1(44)"));
    }
}

// The rank file under each fault of a copied disc: a missing one keeps the menu's words for a file not found
// and is named with the reason in the path dialog's words for it;
// one that is there but cannot be read is told with its reason on the menu (the file and why in its tip),
// never as not found; one cut short or of bytes of no format is named with its reason when the read of an
// area's stations reaches it.
TEST_F(VorudovuTest, ARankFileUnderEachDiscFaultIsNamedWithItsReason) {
    // A privileged user can open a file whose permissions forbid reading, and such a fault would
    // then not show.
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        Tree t;
        const fs::path rank = t.data() / "vovezo/rank/rrank.txt";
        ASSERT_TRUE(c.put(rank)) << c.name;
        Driver d;
        // The fault is in place before the start, because the start-up already looks for the file
        // and writes the result on the menu.
        d.start("vorudovu", t.options());
        if (c.missing) {
            EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kNotFound);
            EXPECT_EQ(
                prompt(d),
                "指定されたパスにzazi極値順位ファイルが見つかりません。パスの設定を確認してください。\r" +
                    rank.string() + ": " + c.reason);
            d.answer("ok");
            // The fault is undone on this early way out as well, before the tree removes its
            // folder.
            c.undo(rank);
            continue;
        }
        // A file that exists raises no box at the start. Unreadable files are told on the menu,
        // while damaged ones look found until an area is read.
        EXPECT_EQ(d.box(), nullptr) << c.name;
        if (!c.damaged) {
            EXPECT_EQ(caption(d, "FrmEdit.lblmsg"),
                      "極値・順位ファイル(rrank.txt)を読み込めません｡\r\n" + c.reason)
                << c.name;
            EXPECT_EQ(d.control("FrmEdit.lblmsg").state().tooltip, rank.string() + ": " + c.reason) << c.name;
            EXPECT_FALSE(visible(d, "FrmEdit.Frame1")) << c.name;
        } else {
            EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound) << c.name;
            EXPECT_EQ(d.control("FrmEdit.lblmsg").state().tooltip, "") << c.name;
            d.click("FrmEdit.cmdchiten");
            // The last area's read runs to the end of the file.
            d.click("FrmEdit.Label1(54)");
            ASSERT_NE(d.box(), nullptr) << c.name;
            const std::string p = prompt(d);
            const bool half = c.name == "half";
            // Compares the last line of the prompt. If there were no line break, rfind would give
            // npos and adding 1 would wrap to 0, so the whole prompt would be compared.
            EXPECT_EQ(p.substr(p.rfind('\n') + 1),
                      rank.string() + ": " + (half ? shared::kCutShort : shared::kBadContent))
                << c.name;
            d.answer("ok");
            // A file of no layout lists no station (the cut file's half ends before the area: see the
            // cut's own test for the stations of its whole records).
            if (!half) {
                EXPECT_TRUE(items(d, "FrmEdit.lstchiten").empty()) << c.name;
            }
        }
        c.undo(rank);
    }
}

// Every record is 220 bytes: a file whose last record is cut inside its 218 characters offers its whole
// records. A read that stops before the cut says nothing; one that runs to the end of the file lists and
// shows what the whole records hold, and names the cut.
TEST_F(VorudovuTest, ARankFileCutInItsLastRecordShowsItsWholeRecordsAndNamesTheCut) {
    Tree t;
    const fs::path rank = t.data() / "vovezo/rank/rrank.txt";
    const auto whole = fs::file_size(rank);
    // Taking off 120 bytes leaves 100 of the last record's 220, so the cut falls inside its data
    // and the records before it stay whole.
    fs::resize_file(rank, whole - 120);
    const std::string cut = rank.string() + "が途中で切れています。切れた行の前までを表示します。\r\n" +
                            rank.string() + ": " + shared::kCutShort;
    // The flag says whether the cut is named. Records of a later area follow areas 11 and 44, so
    // their reads end before the damage; area 54 is the last and runs into it.
    struct Case {
        int area;
        std::vector<std::string> list;
        bool told;
    } cases[] = {
        {11, {"11016 稚内 (４要素)", "11046 浜頓別 (積雪深)"}, false},
        {44,
         {"44116 青梅 (３要素)", "44121 八王子 (雨のみ)", "44132 東京 (４要素)", "44136 府中 (雨のみ)",
          "44141 江戸川 (積雪深)"},
         false},
        {54, {"54151 津川 (積雪深)", "54232 新潟 (４要素)"}, true},
    };
    Driver d;
    d.start("vorudovu", t.options());
    EXPECT_EQ(d.box(), nullptr) << prompt(d);
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
    d.click("FrmEdit.cmdchiten");
    for (const auto& c : cases) {
        d.click("FrmEdit.Label1(" + std::to_string(c.area) + ")");
        EXPECT_EQ(prompt(d), c.told ? cut : "") << c.area;
        if (d.box())
            d.answer("ok");
        EXPECT_EQ(items(d, "FrmEdit.lstchiten"), c.list) << c.area;
    }
    // 新潟's records run to the cut: the table shows them, after the word of the cut.
    d.pick("FrmEdit.lstchiten", "54232 新潟 (４要素)");
    d.click("FrmEdit.cmdstart");
    EXPECT_EQ(prompt(d), cut);
    d.answer("ok");
    // The message does not stop the display: after it is answered, the window opens with the cells
    // read before the cut.
    ASSERT_TRUE(d.form("Form2").visible());
    auto& g = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(1, 0), "日最大風速・風向");
    EXPECT_NE(g.text_matrix(1, 2), "");
}

// The first path has 14 characters and the second 15, so the two cases stand on either side of the
// length at which the label changes to the smaller font.
TEST_F(VorudovuTest, PathLabelSizes) {
    struct Case {
        std::string path;
        double size;
    } cases[] = {{"/media/cdrom/a", 15}, {"/media/cdrom/ab", 12}};
    for (const auto& c : cases) {
        TempFolder prog("vorudovu");
        // Written by hand and not through Tree, which would store its own data folder, a path
        // whose length the test could not choose.
        ASSERT_EQ(shared::write_settings_file(prog.str() + "/vorudovu_zurude.txt", c.path),
                  platform::files::FileError::none);
        Driver d;
        d.start("vorudovu", DriverOptions{.dir = prog.str()});
        EXPECT_EQ(d.control("FrmEdit.lblpath").font().size, c.size) << c.path;
    }
}

TEST_F(VorudovuTest, PathDialogFindsRefusesAndCancels) {
    Tree t(false, true);
    fs::create_directories(t.root.path() / "empty");
    // Declared before the driver, so it is destroyed after it and the drives stay replaced for as
    // long as the program runs.
    shared::fixtures::FakeDrives drives(t.root.path());
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdzurude");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), "ファイル(vorudovu_zurude.txt)が無いか、中身がありません");
    EXPECT_EQ(caption(d, "Form11.Label2"), "vovezo以降は、プログラムが付加します。");
    // Confirmed at once: the folder the lists opened on is the chosen one; it is stored, and its search says
    // that it holds no data.
    d.click("Form11.cmdgo");
    EXPECT_NE(prompt(d), "");
    d.answer("ok");
    // value_or turns a settings file that cannot be read into an empty string, which then fails
    // the comparison instead of throwing.
    EXPECT_EQ(shared::read_settings_file((t.prog() / "vorudovu_zurude.txt").string()).value_or(""),
              platform::files::current_folder().string());
    // A drive that is not ready.
    d.pick("Form11.Drive1", (t.root.path() / "cdrom").string());
    EXPECT_EQ(prompt(d), "準備されていません");
    EXPECT_EQ(d.box()->msg.style, 0);
    d.answer("ok");
    // A folder without the rank file: written, warned, the dialog stays open and the frame hidden.
    d.pick("Form11.Dir1", "empty");
    // The pick marks the folder in the list and the double click enters it; both come before the
    // button that confirms the folder.
    d.dblclick("Form11.Dir1");
    d.click("Form11.cmdgo");
    // The reason is taken from the system's own text for ENOENT, so the expectation holds whatever
    // wording the system uses. A bare carriage return parts the message from the path.
    EXPECT_EQ(prompt(d),
              "指定されたパスにzazi極値順位ファイルが見つかりません。パスの設定を確認してください。\r" +
                  (t.root.path() / "empty/vovezo/rank/rrank.txt").string() + ": " +
                  platform::files::system_error_text(ENOENT));
    d.answer("ok");
    EXPECT_TRUE(d.form("Form11").visible());
    EXPECT_FALSE(visible(d, "FrmEdit.Frame1"));
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/vorudovu_zurude.txt").value_or(""),
              (t.root.path() / "empty").string());
    // The data folder: found, the menu's labels written, the dialog closed.
    d.pick("Form11.Dir1", t.root.path().string()); // back up
    d.dblclick("Form11.Dir1");
    d.pick("Form11.Dir1", "data");
    d.dblclick("Form11.Dir1");
    d.click("Form11.cmdgo");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_FALSE(d.form("Form11").visible());
    // The dialog's words for success are not those of the start-up in kFound, though the second
    // line is the same.
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"),
              "zazi極値順位ファイルが見つかりました。\r\n表示形式を選択してください。");
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"), t.data().string());
    EXPECT_TRUE(visible(d, "FrmEdit.Frame1"));
    // Cancel writes nothing.
    d.click("FrmEdit.cmdzurude");
    // The current path is shown with a blank before it once one is stored; the message for a
    // missing settings file, checked at the first opening, has none.
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), " " + t.data().string());
    d.click("Form11.cmdcancel");
    EXPECT_FALSE(d.form("Form11").visible());
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/vorudovu_zurude.txt").value_or(""),
              t.data().string());
}

// A step back from a folder without data: the stored root, the menu's path and message, and what the menu
// offers agree after the warning and a cancel, whichever choice was on show before.
TEST_F(VorudovuTest, CancelAfterAFolderWithoutDataLeavesTheMenuOnTheStoredRoot) {
    Tree t;
    fs::create_directories(t.root.path() / "empty");
    shared::fixtures::FakeDrives drives(t.root.path());
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdchiten");
    d.click("FrmEdit.Label1(44)");
    // Brings the menu to its fullest state, with area, station and start button on show, so that
    // the checks at the end prove that each of them was taken back.
    d.pick("FrmEdit.lstchiten", 0);
    ASSERT_TRUE(visible(d, "FrmEdit.cmdstart"));
    d.click("FrmEdit.cmdzurude");
    // The folder without data lies beside the data folder, so the way to it leads up to the root
    // first.
    d.pick("Form11.Dir1", t.root.path().string());
    d.dblclick("Form11.Dir1");
    d.pick("Form11.Dir1", "empty");
    d.dblclick("Form11.Dir1");
    d.click("Form11.cmdgo");
    d.answer("ok");
    d.click("Form11.cmdcancel");
    const std::string stored = (t.root.path() / "empty").string();
    // The folder was stored when it was confirmed, before the warning, and the cancel does not
    // bring the earlier root back. The menu must therefore describe the new root.
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/vorudovu_zurude.txt").value_or(""), stored);
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"), stored);
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kNotFound);
    for (const char* c : {"FrmEdit.Frame1", "FrmEdit.cmdstart", "FrmEdit.lstchiten", "FrmEdit.lblchiten"})
        EXPECT_FALSE(visible(d, c)) << c;
    EXPECT_FALSE(visible(d, "FrmEdit.Label1(44)"));
    // One message in the whole run: the cancel does not repeat the warning of the confirmation.
    EXPECT_EQ(d.messages().size(), 1u);
}

TEST_F(VorudovuTest, Commentary) {
    Tree t;
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdexplanation");
    ASSERT_TRUE(d.form("Form1").visible());
    EXPECT_EQ(d.form("Form1").caption(), "説明(form1)");
    // The commentary writes the path with backslashes as part of its text, unlike the error
    // messages, which name the file as the system does.
    EXPECT_NE(d.control("Form1.txtexplanation").state().text.find("vovezo\\rank\\rrank.txt"),
              std::string::npos);
    d.click("Form1.mnu_close");
    EXPECT_FALSE(d.form("Form1").visible());
}

TEST_F(VorudovuTest, AreaClicksAndStationLists) {
    Tree t;
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdchiten");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "地図上の府県名をクリックしてください");
    EXPECT_TRUE(visible(d, "FrmEdit.Label1(44)"));
    EXPECT_EQ(d.control("FrmEdit.cmdchiten").state().back_color, 0x008080FFu);
    struct Case {
        int area;
        std::vector<std::string> list;
        std::string message;
    } cases[] = {
        {11,
         {"11016 稚内 (４要素)", "11046 浜頓別 (積雪深)"},
         "宗谷支庁のデータが表示されます。地点を選択して下さい。"},
        {44,
         {"44116 青梅 (３要素)", "44121 八王子 (雨のみ)", "44132 東京 (４要素)", "44136 府中 (雨のみ)",
          "44141 江戸川 (積雪深)"},
         "東京都のデータが表示されます。地点を選択して下さい。"},
        {54,
         {"54151 津川 (積雪深)", "54232 新潟 (４要素)"},
         "新潟県のデータが表示されます。地点を選択して下さい。"},
        {45, {}, "千葉県のデータが表示されます。地点を選択して下さい。"},
    };
    // The areas are clicked one after another in the same run, so every list must replace the one
    // before it. Area 45 has no stations: its message still names the prefecture, and the list and
    // the note are hidden.
    for (const auto& c : cases) {
        d.click("FrmEdit.Label1(" + std::to_string(c.area) + ")");
        EXPECT_EQ(items(d, "FrmEdit.lstchiten"), c.list) << c.area;
        EXPECT_EQ(visible(d, "FrmEdit.lstchiten"), !c.list.empty());
        EXPECT_EQ(visible(d, "FrmEdit.lblchuui"), !c.list.empty());
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), c.message);
        EXPECT_EQ(caption(d, "FrmEdit.lblchuui"), vorudovu::kNote);
        // Back style 1 is opaque and marks the clicked area; the end of the test sees it return to
        // 0, transparent.
        EXPECT_EQ(d.control("FrmEdit.Label1(" + std::to_string(c.area) + ")").state().back_style, 1);
        EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
    }
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44132 東京 (４要素)");
    EXPECT_TRUE(visible(d, "FrmEdit.cmdstart"));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"),
              "「表示開始」をクリックすると選択した地点のデータが表示されます。");
    // A display-form button clears the area.
    d.click("FrmEdit.cmdchiten");
    EXPECT_FALSE(visible(d, "FrmEdit.lstchiten"));
    EXPECT_EQ(d.control("FrmEdit.Label1(44)").state().back_style, 0);
}

// The element form needs two picks, a group and then an item of it, before the start button shows.
// The all-extremes form joins the first four groups into one entry and needs the group alone.
TEST_F(VorudovuTest, ElementAndItemLists) {
    Tree t;
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdyoso");
    d.click("FrmEdit.Label1(44)");
    EXPECT_EQ(items(d, "FrmEdit.lstyoso"),
              (std::vector<std::string>{"01 気温", "02 風向風速", "03 降水量", "04 日照時間", "05 積雪"}));
    d.pick("FrmEdit.lstyoso", "04 日照時間");
    // Entries open with the item's two-digit number. The sunshine group holds the monthly items 13
    // and 14 and the annual items 25 and 26, so the numbers are not consecutive.
    EXPECT_EQ(items(d, "FrmEdit.lstkomoku"),
              (std::vector<std::string>{"13 月間日照時間の多い方から", "14 月間日照時間の少ない方から",
                                        "25 年間日照時間の多い方から", "26 年間日照時間の少ない方から"}));
    d.pick("FrmEdit.lstyoso", "05 積雪");
    EXPECT_EQ(items(d, "FrmEdit.lstkomoku").front(), "00 積雪差月合計");
    // A group on its own is not enough here, even though its items are already listed.
    EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
    d.pick("FrmEdit.lstkomoku", "00 積雪差月合計");
    EXPECT_TRUE(visible(d, "FrmEdit.cmdstart"));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "処理を開始できます");
    d.click("FrmEdit.cmdkyokuchi");
    d.click("FrmEdit.Label1(44)");
    EXPECT_EQ(items(d, "FrmEdit.lstyoso"),
              (std::vector<std::string>{"01 降水量、気温、風向風速、日照時間", "05 積雪"}));
    d.pick("FrmEdit.lstyoso", "05 積雪");
    EXPECT_TRUE(visible(d, "FrmEdit.cmdstart"));
    EXPECT_FALSE(visible(d, "FrmEdit.lstkomoku"));
}

TEST_F(VorudovuTest, DisplayStartRefusalsAndLimit) {
    Tree t;
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdchiten");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44132 東京 (４要素)");
    // Taking the pick back leaves the start button on show, so the click reaches the program's own
    // test for an empty choice. That refuses and hides the button.
    d.unpick("FrmEdit.lstchiten", "44132 東京 (４要素)");
    d.click("FrmEdit.cmdstart");
    EXPECT_EQ(prompt(d), "地点が選択されていません");
    d.answer("ok");
    EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
    // 85 stations of one area: the first 80 shown, and the limit named.
    std::vector<StationSpec> many;
    std::vector<std::string> names;
    for (int i = 0; i < 85; ++i)
        many.push_back({44001 + i, "局", 1});
    Tree big(true, true, many);
    Driver e;
    e.start("vorudovu", big.options());
    e.click("FrmEdit.cmdchiten");
    e.click("FrmEdit.Label1(44)");
    // Picked by position, as the 85 entries differ in nothing but their numbers.
    for (int i = 0; i < 85; ++i)
        e.pick("FrmEdit.lstchiten", i);
    e.click("FrmEdit.cmdstart");
    // The limit is told and does not refuse the display: after the answer the table opens on the
    // first station picked.
    EXPECT_NE(prompt(e).find("80"), std::string::npos);
    e.answer("ok");
    EXPECT_TRUE(e.form("Form2").visible());
    EXPECT_EQ(caption(e, "Form2.lbltitle"), "44001 局 (雨のみ)  要素別月別極値一覧表");
}

TEST_F(VorudovuTest, DisplayStartByKindOfStation) {
    // An area of rain-only and three-element stations: no sunshine, no snow.
    Tree t(true, true, {{44116, "青梅", 3}, {44121, "八王子", 1}, {44136, "府中", 1}});
    // Each case asks for an element that none of the three stations observes. The element form and
    // the all-extremes form refuse in different words, and neither opens its window.
    struct Case {
        std::string button, group, item, refusal;
    } cases[] = {
        {"cmdyoso", "04 日照時間", "13 月間日照時間の多い方から", "地点が選択されていません"},
        {"cmdyoso", "05 積雪", "15 月最深積雪", "地点が選択されていません"},
        {"cmdkyokuchi", "05 積雪", "", "データのある地点がありません"},
    };
    for (const auto& c : cases) {
        Driver d;
        d.start("vorudovu", t.options());
        d.click("FrmEdit." + c.button);
        d.click("FrmEdit.Label1(44)");
        d.pick("FrmEdit.lstyoso", c.group);
        // The all-extremes case has no item, since that form shows no item list to pick from.
        if (!c.item.empty())
            d.pick("FrmEdit.lstkomoku", c.item);
        d.click("FrmEdit.cmdstart");
        EXPECT_EQ(prompt(d), c.refusal) << c.item;
        d.answer("ok");
        EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
        EXPECT_FALSE(d.form("Form5").visible());
        EXPECT_FALSE(d.form("Form7").visible());
    }
    // Item 4 takes every station; group 1 of the all-extremes form too.
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdyoso");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstyoso", "03 降水量");
    d.pick("FrmEdit.lstkomoku", "04 日最大１時間降水量");
    d.click("FrmEdit.cmdstart");
    // Three stations and the heading make four rows.
    EXPECT_EQ(d.grid("Form5.MSFlexGrid1").rows(), 4);
    d.pick("FrmEdit.lstkomoku", "05 日降水量");
    d.click("FrmEdit.cmdstart"); // brought to the front as it is
    // The item picked last is 05, yet the title still names item 04: a start while the window is
    // open does not load it again.
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "日最大１時間降水量  月別極値一覧  (東京都)");
}

struct Screen {
    int w, h;
};

TEST_F(VorudovuTest, StationTableByKindAndScreen) {
    struct Case {
        std::string entry;
        // The row count is the kind's items plus the heading: 6, 15, 19 and 4 items give 7, 16, 20
        // and 5.
        int rows;
        unsigned fixed;
        int extra, year_extra;
    } cases[] = {
        {"44121 八王子 (雨のみ)", 7, 15659229, 200, 200},
        {"44116 青梅 (３要素)", 16, 12644556, 700, 700},
        {"44132 東京 (４要素)", 20, 12644590, 700, 700},
        {"44141 江戸川 (積雪深)", 5, 14737632, 200, 500},
    };
    // At 15 twips a pixel the two screens are 12000 and 20490 wide, one on each side of the limit
    // of 14000.
    for (Screen s : {Screen{800, 600}, Screen{1366, 768}}) {
        Tree t;
        Driver d;
        d.start("vorudovu", t.options(s.w, s.h));
        const bool wide = s.w * 15 > 14000;
        for (const auto& c : cases) {
            open_stations(d, 44, {c.entry});
            ASSERT_TRUE(d.form("Form2").visible());
            auto& g = d.grid("Form2.MSFlexGrid1");
            EXPECT_EQ(g.rows(), c.rows) << c.entry;
            EXPECT_EQ(g.cols(), 15);
            EXPECT_EQ(g.back_color_fixed(), c.fixed);
            // Repeats the window's own formula. On the small screen the grid is 11400 wide, so u
            // is 2280, three quarters of it 1710, and columns 0 and 1 come to 2910 and 1210.
            const double u = g.width() / (wide ? 8.0 : 5.0), sc = wide ? 1.0 : 0.75;
            EXPECT_EQ(g.width(), s.w * 15 - 600);
            EXPECT_EQ(g.col_width(0), std::lround(sc * u + 1200));
            EXPECT_EQ(g.col_width(1), std::lround(sc * u - 500));
            EXPECT_EQ(g.col_width(2), std::lround(sc * u + c.extra));
            EXPECT_EQ(g.col_width(14), std::lround(sc * u + c.year_extra));
            EXPECT_EQ(g.font().size, wide ? 11 : 10.5);
            EXPECT_EQ(d.control("Form2.Label1").state().left, wide ? 12600 : 9240);
            EXPECT_EQ(caption(d, "Form2.lbltitle"), c.entry + "  要素別月別極値一覧表");
            EXPECT_EQ(g.text_matrix(0, 0), "要素");
            EXPECT_EQ(g.text_matrix(0, 1), "統計期間");
            EXPECT_EQ(g.text_matrix(0, 2), "1月");
            EXPECT_EQ(g.text_matrix(0, 14), "全年");
            EXPECT_EQ(g.text_matrix(1, 1), "1976～2005");
            // Closed so that the next case loads the window anew, which sets the position back to
            // 1 and takes the new list.
            d.click("Form2.mnu_close");
        }
    }
}

// A station of its own with the cells the rules tell apart.
std::vector<fx::RankRecordFields> rule_station() {
    // The caller's field becomes the first rank, and ranks 2 to 10 are filled with descending
    // values. The first year of 1979 tells this station's period apart from that of the standard
    // blocks.
    std::vector<fx::RankRecordFields> v;
    auto add = [&](int item, int m, std::string f0, int first_year = 1979) {
        fx::RankRecordFields r;
        r.item = item, r.station = 44132, r.month = m, r.name = "東京", r.first_year = first_year,
        r.last_year = 2004;
        r.fields[0] = std::move(f0);
        // k = 1 gives 299 in 1981, k = 2 gives 298 in 1982. k = 3 carries remark 1, so the fourth
        // rank shows "]", and k = 4 carries remark 5, so the fifth rank stays empty.
        for (int k = 1; k < 10; ++k)
            r.fields[static_cast<std::size_t>(k)] = fx::rank_field(300 - k,
                                                                   k == 3   ? 1
                                                                   : k == 4 ? 5
                                                                            : 8,
                                                                   1980 + k, m, 2);
        v.push_back(r);
    };
    add(0, 1, fx::rank_field(0, 8, 1990, 1, 0)); // opening record; snow zero: empty
    add(1, 13, fx::wind_field(99, 18, 8, 2001, 1, 7));
    add(1, 1, fx::wind_field(16, 25, 1, 1998, 1, 22));
    add(1, 2, fx::wind_field(60, 20, 8, 1998, 2, 22)); // no direction text
    add(4, 1, fx::rank_field(62, 5, 1999, 1, 3));      // neither 1 nor 8: empty
    add(5, 13, fx::rank_field(312, 8, 2000, 9, 11));
    add(5, 1, fx::rank_field(0, 8, 1994, 1, 3)); // a zero shown
    add(6, 8, fx::rank_field(352, 1, 1994, 8, 3));
    add(13, 8, fx::rank_field(2655, 8, 1994, 8, 0));
    add(17, 13, fx::rank_field(45, 8, 1996, 2, 4));
    add(23, 13, fx::rank_field(2810, 8, 1993, 0, 0));
    add(27, 13, fx::rank_field(123, 8, 1996, 0, 0));
    for (int m = 1; m <= 13; ++m)
        add(14, m, fx::rank_field(1200 + m, 8, 1990, m, 0)); // a flag for sunshine (kind 4)
    // Items were added as the cases came, with 14 last. The file is put in item order here, and
    // the stable sort leaves the months of an item as they were added.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.item < b.item; });
    return v;
}

TEST_F(VorudovuTest, StationTableCellsStepsCopyAndRanks) {
    Tree t(true, false);
    // The station with the special cells stands between two ordinary ones, so a read that started
    // too early or ran on too far would show in its table.
    auto v = fx::station_block(44116, "青梅", 3);
    auto r = rule_station();
    v.insert(v.end(), r.begin(), r.end());
    auto w = fx::station_block(44136, "府中", 1);
    v.insert(v.end(), w.begin(), w.end());
    t.write(v);
    Driver d;
    d.start("vorudovu", t.options(1366, 768));
    d.click("FrmEdit.cmdchiten");
    d.click("FrmEdit.Label1(44)");
    ASSERT_EQ(
        items(d, "FrmEdit.lstchiten"),
        (std::vector<std::string>{"44116 青梅 (３要素)", "44132 東京 (４要素)", "44136 府中 (雨のみ)"}));
    // Positions count from 0, so 44132 and 44136 are picked. The table opens on 44132, the first
    // of the two, with no way back and one station ahead.
    d.pick("FrmEdit.lstchiten", 1);
    d.pick("FrmEdit.lstchiten", 2);
    d.click("FrmEdit.cmdstart");
    auto& g = d.grid("Form2.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 20);
    // Rows of kind 4: 1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 19, ...
    EXPECT_EQ(g.text_matrix(1, 0), "日最大風速・風向");
    EXPECT_EQ(g.text_matrix(1, 2), "25 ]   N (1998/01/22)");
    EXPECT_EQ(g.text_matrix(1, 3), "20   (1998/02/22)");
    EXPECT_EQ(g.text_matrix(1, 14), "18 VER  (2001/01/07)");
    EXPECT_EQ(g.text_matrix(1, 1), "1979～2004");
    EXPECT_EQ(g.text_matrix(2, 2), "");                // item 4, remark 5
    EXPECT_EQ(g.text_matrix(2, 1), "");                // no whole-year record: no period
    EXPECT_EQ(g.text_matrix(3, 2), "0  (1994/01/03)"); // item 5, a zero shown
    EXPECT_EQ(g.text_matrix(3, 14), "312  (2000/09/11)");
    // Row 4 is item 6 and column 9 is August, as a month stands in the column one above its
    // number.
    EXPECT_EQ(g.text_matrix(4, 9), "35.2] (1994/08/03)");
    EXPECT_EQ(g.text_matrix(10, 9), "265.5  (1994/08)");
    EXPECT_FALSE(d.control("Form2.mnu_back").state().enabled);
    EXPECT_TRUE(d.control("Form2.mnu_forward").state().enabled);
    // The copy: the title line, then every row with TABs.
    d.click("Form2.mnu_clip");
    EXPECT_EQ(prompt(d), "クリップボードに貼りつけました");
    d.answer("ok");
    // The first line of the copy is the window's title, and the rows follow after a CR LF.
    const std::string clip = d.clipboard();
    EXPECT_EQ(clip.substr(0, clip.find("\r\n")), "44132 東京 (４要素)  要素別月別極値一覧表");
    EXPECT_NE(clip.find("要素\t統計期間\t1月\t2月"), std::string::npos);
    // An item click opens the ten ranks; other cells open nothing.
    d.cell("Form2.MSFlexGrid1", 3, 2);
    EXPECT_FALSE(d.form("Form4").visible());
    d.cell("Form2.MSFlexGrid1", 3, 0);
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "44132 東京 (４要素)  日降水量   (10位まで)");
    auto& r4 = d.grid("Form4.MSFlexGrid1");
    // A heading, twelve months and the whole year make 14 rows; the month, the period and ten
    // ranks make 12 columns.
    EXPECT_EQ(r4.rows(), 14);
    EXPECT_EQ(r4.cols(), 12);
    EXPECT_EQ(r4.text_matrix(0, 11), "第10位");
    EXPECT_EQ(r4.text_matrix(1, 0), " 1月");
    EXPECT_EQ(r4.text_matrix(10, 0), "10月");
    EXPECT_EQ(r4.text_matrix(13, 0), "全年");
    EXPECT_EQ(r4.text_matrix(13, 1), "1979～2004");
    EXPECT_EQ(r4.text_matrix(13, 2), "312  (2000/09/11)");
    // The fixture gives whole-year records the month 13, which the date shows as it stands.
    EXPECT_EQ(r4.text_matrix(13, 3), "299  (1981/13/02)");
    EXPECT_EQ(r4.text_matrix(13, 4), "298  (1982/13/02)");
    EXPECT_EQ(r4.text_matrix(13, 5), "297] (1983/13/02)");
    EXPECT_EQ(r4.text_matrix(13, 6), "");
    EXPECT_EQ(r4.back_color_fixed(), 12644573u);
    d.click("Form4.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(d.clipboard().substr(0, d.clipboard().find("\r\n")),
              "44132 東京 (４要素)  日降水量   (10位まで)");
    // Shown again while open: the earlier item stays.
    d.cell("Form2.MSFlexGrid1", 1, 0);
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "44132 東京 (４要素)  日降水量   (10位まで)");
    d.click("Form4.mnu_close");
    // The annual items carry a period only on the whole year.
    const int row23 = 16; // 1,4,5,6,7,9,10,11,12,13,14,19,20,21,22,23
    EXPECT_EQ(g.text_matrix(row23, 0), "年降水量の多い方から");
    // Item 23 has nothing but a whole-year record, so January has no period and row 13 has one.
    d.cell("Form2.MSFlexGrid1", row23, 0);
    EXPECT_EQ(r4.text_matrix(1, 1), "");
    EXPECT_EQ(r4.text_matrix(13, 1), "1979～2004");
    EXPECT_EQ(r4.text_matrix(13, 2), "2810  (1993)");
    d.click("Form4.mnu_close");
    // The next station: a rain-only one, the menus at the end of the list.
    d.click("Form2.mnu_forward");
    // The grid shrinks from the 20 rows of kind 4 to the 7 of kind 1, so the step to the next
    // station lays the table out again and does not just refill it.
    EXPECT_EQ(g.rows(), 7);
    EXPECT_EQ(caption(d, "Form2.lbltitle"), "44136 府中 (雨のみ)  要素別月別極値一覧表");
    EXPECT_TRUE(d.control("Form2.mnu_back").state().enabled);
    EXPECT_FALSE(d.control("Form2.mnu_forward").state().enabled);
}

TEST_F(VorudovuTest, SnowStationCells) {
    Tree t(true, false);
    auto v = rule_station();
    // The station gets a new number but keeps its name, hence the entry "44141 東京" picked below.
    // With the snow items alone left, the list marks it as 積雪深.
    for (auto& r : v)
        r.station = 44141;
    std::erase_if(v,
                  [](const auto& r) { return r.item != 0 && r.item != 17 && r.item != 27 && r.item != 15; });
    // A copy of the last record serves as a template: the years and ranks 2 to 10 come with it,
    // and the item, month and first rank are replaced.
    fx::RankRecordFields f = v.back();
    f.item = 15, f.month = 3, f.fields[0] = fx::rank_field(0, 8, 1990, 3, 4);
    v.push_back(f);
    f.item = 17, f.month = 2, f.fields[0] = fx::rank_field(33, 8, 1990, 2, 4);
    v.push_back(f);
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.item < b.item; });
    t.write(v);
    Driver d;
    d.start("vorudovu", t.options());
    open_stations(d, 44, {"44141 東京 (積雪深)"});
    // Rows 1 to 4 are items 0, 15, 17 and 27. The first two hold a zero with a valid remark, which
    // a snow item shows as an empty cell.
    auto& g = d.grid("Form2.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.text_matrix(1, 2), ""); // item 0 zero
    EXPECT_EQ(g.text_matrix(2, 4), ""); // item 15 zero
    EXPECT_EQ(g.text_matrix(3, 3), "33  (1990/02/04)");
    EXPECT_EQ(g.text_matrix(3, 14), "45  (1996/02/04)");
    EXPECT_EQ(g.text_matrix(4, 14), "123  (1996寒候年)   ");
}

// Centimetres are turned into twips with the same 567 the prints use, and a difference below one
// twip is accepted because the column edges are sums of floats. The result points into the page
// and is null where nothing stands.
const platform::draw::TextItem* text_at(const platform::draw::Page& page, double x_cm, double y_cm) {
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            if (std::abs(t->x - x_cm * 567) < 1 && std::abs(t->y - y_cm * 567) < 1)
                return t;
    return nullptr;
}

// The ends are compared in the order they were drawn, so the same rule given from right to left
// would not be found.
bool rule_at(const platform::draw::Page& page, double x1, double y1, double x2, double y2) {
    for (const auto& item : page.items)
        if (const auto* l = std::get_if<platform::draw::LineItem>(&item))
            if (std::abs(l->x1 - x1 * 567) < 1 && std::abs(l->y1 - y1 * 567) < 1 &&
                std::abs(l->x2 - x2 * 567) < 1 && std::abs(l->y2 - y2 * 567) < 1)
                return true;
    return false;
}

TEST_F(VorudovuTest, StationSheetByKind) {
    struct Case {
        std::string entry;
        int rows;
        // The distance between the two tables of the sheet, checked for each kind because the
        // number of rows differs.
        double offset;
    } cases[] = {
        {"44116 青梅 (３要素)", 15, 7.5},
        {"44132 東京 (４要素)", 19, 9.0},
        {"44141 江戸川 (積雪深)", 4, 3.5},
        {"44121 八王子 (雨のみ)", 6, 4.0},
    };
    for (const auto& c : cases) {
        Tree t;
        Driver d;
        d.start("vorudovu", t.options());
        open_stations(d, 44, {c.entry});
        d.click("Form2.mnu_print");
        EXPECT_EQ(prompt(d), "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？");
        EXPECT_EQ(d.box()->msg.title, "印刷");
        // A refused question ends the print without a further box and without a document.
        d.answer("no");
        EXPECT_EQ(d.box(), nullptr);
        EXPECT_TRUE(d.printed().empty());
        d.click("Form2.mnu_print");
        d.answer("yes");
        EXPECT_EQ(prompt(d), "プリント出力しました。");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u);
        const auto& doc = d.printed()[0];
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(doc.orientation, 2);
        const auto& page = doc.pages[0];
        ASSERT_NE(text_at(page, 10.5, 1.0), nullptr);
        EXPECT_EQ(text_at(page, 10.5, 1.0)->text, c.entry + "  要素別月別極値一覧表");
        const double lower = 1.7 + c.offset;
        // The expected places are the left margin 1.5, the column's edge and the indent of its
        // heading. February has its edge at 8.1 in the upper table, August at 5.1 and the whole
        // year at 20.1 in the lower one.
        EXPECT_EQ(text_at(page, 1.5 + 1.6, 1.8)->text, "要素");
        EXPECT_EQ(text_at(page, 1.5 + 8.1 + 1.3, 1.8)->text, "2月");
        EXPECT_EQ(text_at(page, 1.5 + 5.1 + 1.3, lower + 0.1)->text, "8月");
        EXPECT_EQ(text_at(page, 1.5 + 20.1 + 1.3, lower + 0.1)->text, "全年");
        const auto* cell = text_at(page, 1.5 + 5.1 + 0.1, 1.7 + 0.42 + 0.05);
        ASSERT_NE(cell, nullptr);
        // Rank cells are set right in a field of 22 characters, so the printed text has that
        // length whatever the cell holds.
        EXPECT_EQ(shared::character_count(cell->text), 22);
        // The last row, nothing after it; the bottom rules.
        EXPECT_NE(text_at(page, 1.6, 1.7 + 0.42 * c.rows + 0.05), nullptr);
        // For the six rows of kind 1 the last text stands in the band that ends at 1.7 + 0.42 x 7
        // = 4.64, where the bottom rule runs. The lower table ends at 24.6 and not at 27.6, having
        // one column fewer.
        EXPECT_EQ(text_at(page, 1.6, 1.7 + 0.42 * (c.rows + 1) + 0.05), nullptr);
        EXPECT_TRUE(rule_at(page, 1.5, 1.7 + 0.42 * (c.rows + 1), 27.6, 1.7 + 0.42 * (c.rows + 1)));
        EXPECT_TRUE(rule_at(page, 1.5, lower + 0.42 * (c.rows + 1), 24.6, lower + 0.42 * (c.rows + 1)));
    }
}

TEST_F(VorudovuTest, TenRankSheetAndAFailedJob) {
    Tree t;
    Driver d;
    d.start("vorudovu", t.options());
    open_stations(d, 44, {"44132 東京 (４要素)"});
    // Row 1 of a four-element station is item 1, the wind, whose name the sheet's title must
    // carry.
    d.cell("Form2.MSFlexGrid1", 1, 0);
    d.click("Form4.mnu_print");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages[0];
    EXPECT_EQ(text_at(page, 9.3, 1.5)->text, "44132 東京 (４要素)  日最大風速・風向   (10位まで)");
    // Ranks 1 to 5 stand in the upper table and 6 to 10 in the lower one, 9 cm further down.
    EXPECT_EQ(text_at(page, 1.8 + 2.8 + 1.7, 2.6)->text, "第１位");
    EXPECT_EQ(text_at(page, 1.8 + 2.8 + 1.7, 11.6)->text, "第６位");
    const auto* cell = text_at(page, 1.8 + 2.8 + 0.1, 2.5 + 0.5 + 0.1);
    ASSERT_NE(cell, nullptr);
    // The ten-rank sheet uses a field of 25 characters, against 22 on the station sheet.
    EXPECT_EQ(shared::character_count(cell->text), 25);
    EXPECT_EQ(text_at(page, 1.8 + 0.1, 2.5 + 0.5 * 13 + 0.1)->text, "全年");
    EXPECT_EQ(text_at(page, 1.8 + 0.1, 2.5 + 0.5 * 14 + 0.1), nullptr);
    // The rule above the whole-year row and the bottoms.
    EXPECT_TRUE(rule_at(page, 1.8, 9.0, 26.6, 9.0));
    // The heading and twelve months take 13 bands of 0.5 cm, so the whole-year row starts at 2.5 +
    // 6.5 = 9.0 and ends at 9.5; the lower table has the same rules at 18.0 and 18.5.
    EXPECT_TRUE(rule_at(page, 1.8, 18.0, 26.6, 18.0));
    EXPECT_TRUE(rule_at(page, 1.8, 9.5, 26.6, 9.5));
    EXPECT_TRUE(rule_at(page, 1.8, 18.5, 26.6, 18.5));
    // No printer: the job fails and says so.
    d.backend().set_printers({});
    d.click("Form4.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(d), shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_EQ(d.printed().size(), 1u);
    d.click("Form2.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(d), shared::print::kNotPrinted);
    d.answer("ok");
}

TEST_F(VorudovuTest, EachWindowKeepsItsOwnCells) {
    // The all-extremes table read between the station table and its item click leaves the station's cells.
    Tree t;
    Driver d;
    d.start("vorudovu", t.options());
    open_stations(d, 44, {"44132 東京 (４要素)"});
    // Row 3 is item 5 and column 14 the whole year. The text is kept to compare with what the
    // ten-rank window shows later.
    const std::string whole_year = d.grid("Form2.MSFlexGrid1").text_matrix(3, 14);
    // An empty cell here would let the comparison below succeed with nothing to compare.
    ASSERT_NE(whole_year, "");
    d.click("FrmEdit.cmdkyokuchi");
    d.click("FrmEdit.Label1(54)");
    d.pick("FrmEdit.lstyoso", "05 積雪");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form7").visible());
    // The click comes after another area was chosen and read, so the ten ranks must be formatted
    // from the station window's own cells.
    d.cell("Form2.MSFlexGrid1", 3, 0);
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "44132 東京 (４要素)  日降水量   (10位まで)");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(13, 2), whole_year);
    // And a later display start leaves the station table's list.
    d.click("Form4.mnu_close");
    EXPECT_FALSE(d.control("Form2.mnu_forward").state().enabled);
    EXPECT_EQ(caption(d, "Form7.lbltitle"), "地点別要素別極値一覧  (新潟県  全年)");
}

TEST_F(VorudovuTest, RankFileGoneAfterTheStart) {
    Tree t;
    Driver d;
    d.start("vorudovu", t.options());
    d.click("FrmEdit.cmdchiten");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44132 東京 (４要素)");
    // Removed after the list was filled, so that the display start is the first to meet the
    // missing file.
    fs::remove(t.data() / "vovezo/rank/rrank.txt");
    d.click("FrmEdit.cmdstart");
    EXPECT_NE(prompt(d).find("を開けません"), std::string::npos);
    // The file is named as this system writes a path.
    EXPECT_NE(prompt(d).find("/vovezo/rank/rrank.txtを開けません"), std::string::npos) << prompt(d);
    EXPECT_EQ(prompt(d).find('\\'), std::string::npos) << prompt(d);
    d.answer("ok");
    // The window opens after the message all the same, with its rows laid out and its rank cells
    // empty.
    EXPECT_EQ(d.grid("Form2.MSFlexGrid1").text_matrix(1, 2), "");
    d.click("Form2.mnu_close");
    d.click("FrmEdit.Label1(44)");
    EXPECT_NE(prompt(d).find("を開けません"), std::string::npos);
    d.answer("ok");
    // The failed read also takes away the stations listed earlier, so none of them can be picked
    // again.
    EXPECT_TRUE(items(d, "FrmEdit.lstchiten").empty());
}

} // namespace
