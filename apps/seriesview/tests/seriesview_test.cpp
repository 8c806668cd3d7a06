// seriesview driven as a user would: the folder test and the CD-ROM probe, the station and element choice,
// the list window with its copy, saves and prints, on small trees written by the fixture writer.
#include "apps/seriesview/fixtures/qmf_writer.h"
#include "apps/seriesview/list_window.h"
#include "platform/draw/surface.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/print/print_surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

void register_seriesview();

namespace {

namespace fs = std::filesystem;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using seriesview::fixtures::flat_line;
using seriesview::fixtures::QmfLine;
using shared::fixtures::TempFolder;

// Element 5 (mean, factor 0.1) at 47412 for 1961-1965 with the break numbers 2 2 1 1 0 and marks; element 10
// (total, factor 0.1) at 47412; element 60 at 47662 (factor 1).
std::vector<QmfLine> sample() {
    std::vector<QmfLine> v;
    const int breaks[] = {2, 2, 1, 1, 0};
    for (int y = 1961; y <= 1965; ++y) {
        QmfLine l = flat_line(5, 412, y, 100 + (y - 1960), 3, breaks[y - 1961]);
        if (y == 1962) {
            l.rmk[1] = 1;
            l.rmk[2] = 2;
            l.rmk[3] = 4;
            l.rmk[4] = 5;
            l.rmk[5] = 6;
            l.rmk[6] = 8;
            l.rmk[7] = 7;
            l.value[4] = 120;
        }
        if (y == 1964)
            l.value[1] = -52;
        v.push_back(l);
    }
    v.push_back(flat_line(10, 412, 1970, 1234));
    // 66 years of element 10 at 47662: one grid row more than a page holds.
    for (int y = 1901; y <= 1966; ++y)
        v.push_back(flat_line(10, 662, y, 1000 + y, 5));
    v.push_back(flat_line(60, 662, 1980, 55, 3));
    v.push_back(flat_line(60, 662, 1981, 0, 6));
    return v;
}

struct Tree {
    TempFolder root{"seriesview"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(const std::string& qmf = seriesview::fixtures::qmf_file(sample())) {
        fs::create_directories(prog());
        fs::create_directories(data() / "empty");
        shared::fixtures::write_bytes(data(), "surface/qmf/qmf.txt", qmf);
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}

std::string read_cp932(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return platform::text::cp932_to_utf8(s.str());
}

class SeriesviewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_seriesview(); }
    void SetUp() override {
        platform::files::DriveTable table;
        table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
        table.set({'d', t.data(), platform::files::DriveKind::optical, true, ""});
        platform::files::DriveTable::set_current(table);
        platform::files::set_current_folder(t.data().string());
    }
    void TearDown() override {
        platform::files::DriveTable::use_system();
        platform::files::reset_current_folder();
    }
    // Start, take the data folder, choose the station and the element.
    void choose(Driver& d, const std::string& station, int element_button) {
        d.start("seriesview", t.options());
        d.click("Form1.cmdstart");
        d.type("frmChiten.txtStnnum", station);
        d.click("frmChiten.cmdOk");
        d.click("frmVudor.Option1(" + std::to_string(element_button) + ")");
        d.click("frmVudor.cmdOk");
    }
    void open_list(Driver& d, const std::string& station, int element_button) {
        choose(d, station, element_button);
        d.click("frmHyojiSelect.cmdDatalist");
    }
    Tree t;
};

TEST_F(SeriesviewTest, TheFolderTestFindsTheFileInTheStartFolder) {
    Driver d;
    d.start("seriesview", t.options());
    EXPECT_TRUE(d.form("Form1").visible());
    EXPECT_EQ(caption(d, "Form1.lblmsg"), "ファイルが見つかりました。");
    EXPECT_TRUE(d.control("Form1.cmdstart").state().enabled);
    EXPECT_TRUE(d.control("Form1.Drive1").state().visible);
}

// The series file under each fault of a copied disc: a missing one keeps the folder test's words; one that is
// there but cannot be read is told with its reason by the folder test, never as not there; either names the
// file and the reason in the words' tip, which the label's two lines have no room for; one of bytes of no
// format is named with its reason when the series is read; one cut to its first half still holds the whole
// records of 47412's series, which is read without a word.
TEST_F(SeriesviewTest, ASeriesFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    const fs::path qmf = t.data() / "surface/qmf/qmf.txt";
    for (const auto& c : shared::fixtures::disc_faults()) {
        ASSERT_TRUE(shared::fixtures::write_bytes(t.data(), "surface/qmf/qmf.txt",
                                                  seriesview::fixtures::qmf_file(sample())));
        ASSERT_TRUE(c.put(qmf)) << c.name;
        Driver d;
        d.start("seriesview", t.options());
        if (!c.damaged)
            EXPECT_EQ(d.control("Form1.lblmsg").state().tooltip, qmf.string() + ": " + c.reason) << c.name;
        else
            EXPECT_EQ(d.control("Form1.lblmsg").state().tooltip, "") << c.name;
        if (c.missing) {
            EXPECT_EQ(caption(d, "Form1.lblmsg"),
                      "該当するファイルがありません。\r\nqmf.txtのフォルダを指定して下さい。");
        } else if (!c.damaged) {
            EXPECT_EQ(caption(d, "Form1.lblmsg"), "qmf.txtを読み込めません。\r\n" + c.reason) << c.name;
            EXPECT_FALSE(d.control("Form1.cmdstart").state().enabled) << c.name;
        } else {
            EXPECT_EQ(caption(d, "Form1.lblmsg"), "ファイルが見つかりました。") << c.name;
            d.click("Form1.cmdstart");
            d.type("frmChiten.txtStnnum", "47412");
            d.click("frmChiten.cmdOk");
            d.click("frmVudor.Option1(5)");
            d.click("frmVudor.cmdOk");
            if (c.name == "half") {
                EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
                EXPECT_TRUE(d.form("frmHyojiSelect").visible());
            } else {
                ASSERT_NE(d.box(), nullptr) << c.name;
                const std::string& p = d.box()->msg.prompt;
                EXPECT_EQ(p.substr(p.rfind('\n') + 1), qmf.string() + ": " + shared::kBadContent) << c.name;
                d.answer("ok");
            }
        }
        c.undo(qmf);
        fs::remove_all(qmf);
    }
}

// Every line is 102 bytes: a file cut inside its last line (element 60's 1981 at 47662) is searched over its
// whole records. A series before the cut is read without a word; one that runs to the cut shows its whole
// years after a word naming the cut; a last line that lacks only its CR LF holds its whole year.
TEST_F(SeriesviewTest, AFileCutInItsLastLineShowsTheWholeRecordsAndNamesTheCut) {
    const std::string good = seriesview::fixtures::qmf_file(sample());
    const fs::path qmf = t.data() / "surface/qmf/qmf.txt";
    const std::string cut =
        "系列ファイル(qmf.txt)が途中で切れています。切れた行の前までのデータを表示します。\r\n" +
        qmf.string() + ": " + shared::kCutShort;
    struct Case {
        std::size_t dropped;
        const char* station;
        int button;
        bool told;
        int years;
    } cases[] = {
        {50, "47412", 5, false, 5},
        {50, "47662", 46, true, 1},
        {2, "47662", 46, false, 2},
        {1, "47662", 46, false, 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(shared::fixtures::write_bytes(t.data(), "surface/qmf/qmf.txt",
                                                  good.substr(0, good.size() - c.dropped)));
        Driver d;
        choose(d, c.station, c.button);
        EXPECT_EQ(d.box() ? d.box()->msg.prompt : "", c.told ? cut : "") << c.dropped << " " << c.station;
        if (d.box())
            d.answer("ok");
        d.click("frmHyojiSelect.cmdDatalist");
        auto& g = d.grid("frmDataList.Grid1");
        EXPECT_EQ(g.text_matrix(1, 0), c.button == 5 ? " 1961年" : " 1980年") << c.dropped;
        EXPECT_EQ(g.text_matrix(1, 1), c.button == 5 ? "10.1" : "55") << c.dropped;
        // The last year: 47412's after its two breaks, 47662's 1981 where its line is whole.
        const int last_row = c.button == 5 ? 7 : c.years;
        EXPECT_EQ(g.text_matrix(last_row, 0), c.button == 5  ? " 1965年"
                                              : c.years == 2 ? " 1981年"
                                                             : " 1980年")
            << c.dropped;
    }
}

TEST_F(SeriesviewTest, FolderAndDriveRootAreTestedByTheirOwnPath) {
    Driver d;
    d.start("seriesview", t.options());
    auto& dir = d.control("Form1.Dir1");
    d.app().dispatch([&] { dir.path((t.data() / "empty").string()); });
    EXPECT_EQ(caption(d, "Form1.lblmsg"),
              "該当するファイルがありません。\r\nqmf.txtのフォルダを指定して下さい。");
    EXPECT_FALSE(d.control("Form1.cmdstart").state().enabled);
    d.app().dispatch([&] { dir.path(t.data().string() + "/"); }); // a drive's root ends in its separator
    EXPECT_EQ(caption(d, "Form1.lblmsg"), "ファイルが見つかりました。");
    EXPECT_TRUE(d.control("Form1.cmdstart").state().enabled);
}

TEST_F(SeriesviewTest, WithoutAnOpticalDriveTheProgramSaysSoAndOffersTheFolderChoice) {
    platform::files::DriveTable table;
    table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
    platform::files::DriveTable::set_current(table);
    Driver d;
    d.start("seriesview", t.options());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.show_msgbox().find("ＣＤＲＯＭドライブが見つかりませんでした。"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.control("Form1.Drive1").state().visible);
    d.click("Form1.cmdstart");
    EXPECT_TRUE(d.form("frmChiten").visible());
}

TEST_F(SeriesviewTest, ADriveChangeMovesTheFolderListOrSaysTheDriveIsNotReady) {
    platform::files::DriveTable table;
    table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
    table.set({'d', t.data(), platform::files::DriveKind::optical, true, ""});
    table.set({'e', t.root.path() / "none", platform::files::DriveKind::removable, false, ""});
    platform::files::DriveTable::set_current(table);
    Driver d;
    d.start("seriesview", t.options());
    d.pick("Form1.Drive1", 2);
    EXPECT_EQ(d.box()->msg.prompt, "ドライブが準備できていません");
    d.answer("cancel");
    EXPECT_EQ(caption(d, "Form1.lblmsg"), "ファイルが見つかりました。");
    d.pick("Form1.Drive1", 0);
    EXPECT_EQ(caption(d, "Form1.lblmsg"),
              "該当するファイルがありません。\r\nqmf.txtのフォルダを指定して下さい。");
    d.pick("Form1.Drive1", 1); // the disc's root holds the file
    EXPECT_EQ(caption(d, "Form1.lblmsg"), "ファイルが見つかりました。");
    EXPECT_TRUE(d.control("Form1.cmdstart").state().enabled);
}

TEST_F(SeriesviewTest, AStationNumberIsCheckedAndNamed) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* name; // the list window's Label1 when accepted
    } cases[] = {
        {"47000", true, "47000"}, {"48000", true, "48000"}, {"46999", false, ""},       {"48001", false, ""},
        {"", false, ""},          {"abc", false, ""},       {"47412.4", true, "47412"},
    };
    for (const Case& c : cases) {
        Driver d;
        d.start("seriesview", t.options());
        d.click("Form1.cmdstart");
        d.type("frmChiten.txtStnnum", c.typed);
        d.click("frmChiten.cmdOk");
        if (!c.accepted) {
            EXPECT_EQ(d.show_msgbox().find("地点番号が正しくありません") != std::string::npos, true)
                << c.typed;
            d.answer("ok");
            EXPECT_TRUE(d.form("frmChiten").visible());
            continue;
        }
        EXPECT_TRUE(d.form("frmVudor").visible()) << c.typed;
        EXPECT_TRUE(d.control("Frmseriesview_menu.mnuChitenVudorSub(1)").state().enabled);
    }
}

TEST_F(SeriesviewTest, TheListNameFollowsTheSelectedEntryOrTheTypedNumber) {
    Driver d;
    d.start("seriesview", t.options());
    d.click("Form1.cmdstart");
    EXPECT_EQ(d.control("frmChiten.txtStnnum").state().text, "47401");
    d.pick("frmChiten.lstStnname", "東京");
    EXPECT_EQ(d.control("frmChiten.txtStnnum").state().text, "47662");
    d.pick("frmChiten.lstStnname", "東京");
    d.type("frmChiten.txtStnnum", "47412"); // the number of another entry, typed
    d.click("frmChiten.cmdOk");
    d.click("frmVudor.Option1(5)");
    d.click("frmVudor.cmdOk");
    d.click("frmHyojiSelect.cmdDatalist");
    EXPECT_EQ(caption(d, "frmDataList.Label1"), "47412");

    Driver e;
    e.start("seriesview", t.options());
    e.click("Form1.cmdstart");
    e.pick("frmChiten.lstStnname", "札幌");
    e.click("frmChiten.cmdOk");
    e.click("frmVudor.Option1(5)");
    e.click("frmVudor.cmdOk");
    e.click("frmHyojiSelect.cmdDatalist");
    EXPECT_EQ(caption(e, "frmDataList.Label1"), "札幌");
}

TEST_F(SeriesviewTest, TheListsMenusStandInTheirOrderTheEditMenuAfterTheFileMenu) {
    Driver d;
    open_list(d, "47412", 5);
    std::vector<std::string> bar;
    for (platform::ui::Control* m : d.form("frmDataList").menu_bar())
        bar.push_back(m->state().caption);
    EXPECT_EQ(bar, (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "地点と要素(&S)", "表示(&V)",
                                             "ウィンドウ(&W)", "ヘルプ(&H)"}));
}

TEST_F(SeriesviewTest, AnElementWithoutDataSaysSoAndTheOldChoiceComesBack) {
    Driver d;
    open_list(d, "47412", 5);
    EXPECT_EQ(caption(d, "frmDataList.Label2"), "平均気温の月平均値");
    // Another station and element that the file does not hold.
    d.click("frmDataList.mnuChitenVudorSub(0)");
    d.type("frmChiten.txtStnnum", "47662");
    d.click("frmChiten.cmdOk");
    d.click("frmVudor.Option1(1)");
    d.click("frmVudor.cmdOk");
    EXPECT_EQ(d.box()->msg.prompt, "目的のデータがありません");
    EXPECT_EQ(d.box()->msg.title, "データ読み込み");
    d.answer("ok");
    EXPECT_FALSE(d.form("frmHyojiSelect").loaded());
    // A new list pairs the series with its own names.
    d.click("frmDataList.mnuHyojiSub(0)");
    EXPECT_EQ(caption(d, "frmDataList.Label1"), "47412");
    EXPECT_EQ(caption(d, "frmDataList.Label2"), "平均気温の月平均値");
    // A cancelled element choice after a new station brings the station back too.
    d.click("frmDataList.mnuChitenVudorSub(0)");
    d.type("frmChiten.txtStnnum", "47662");
    d.click("frmChiten.cmdOk");
    d.click("frmVudor.cmdCancel");
    d.click("frmDataList.mnuHyojiSub(0)");
    EXPECT_EQ(caption(d, "frmDataList.Label1"), "47412");
}

TEST_F(SeriesviewTest, TheListShowsYearsBreaksAndMarks) {
    Driver d;
    open_list(d, "47412", 5);
    auto& g = d.grid("frmDataList.Grid1");
    EXPECT_EQ(d.form("frmDataList").caption(), "一覧表（47412・平均気温の月平均値）");
    EXPECT_EQ(caption(d, "frmDataList.Label3"), "(℃)");
    EXPECT_EQ(g.rows(), 5 + 1 + 2);
    EXPECT_EQ(g.cols(), 14);
    EXPECT_EQ(g.text_matrix(0, 1), " 1月");
    EXPECT_EQ(g.text_matrix(0, 13), "年の値");
    const char* labels[] = {"",        " 1961年", " 1962年",  "統計切断",
                            " 1963年", " 1964年", "統計切断", " 1965年"};
    for (int r = 1; r < 8; ++r)
        EXPECT_EQ(g.text_matrix(r, 0), labels[r]) << r;
    EXPECT_EQ(g.text_matrix(1, 1), "10.1");
    const char* marks[] = {"", "×", "", "10.2]", "12.0)", "-", "10.2", "", "10.2"};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(g.text_matrix(2, c), marks[c]) << c;
    EXPECT_EQ(g.text_matrix(5, 1), "-5.2");
    EXPECT_EQ(g.text_matrix(3, 1), "");
}

TEST_F(SeriesviewTest, LabelsFollowTheElement) {
    struct Case {
        int button;
        const char* station;
        const char* label2;
        const char* label3;
        bool no_phenomenon;
    } cases[] = {
        {5, "47412", "平均気温の月平均値", "(℃)", false},
        {10, "47412", "降水量の月合計値", "(mm)", false},
        {46, "47662", "寒候年降雪量の月合計値", "年の合計値は寒候年の合計値(cm)", true},
    };
    for (const Case& c : cases) {
        Driver d;
        open_list(d, c.station, c.button);
        EXPECT_EQ(caption(d, "frmDataList.Label2"), c.label2);
        EXPECT_EQ(caption(d, "frmDataList.Label3"), c.label3);
        std::string legend = caption(d, "frmDataList.Label4");
        EXPECT_EQ(legend.find("－は現象無し") != std::string::npos, c.no_phenomenon) << c.button;
        EXPECT_NE(legend.find("統計切断をまたいで累年平均値は求めない"), std::string::npos);
    }
    Driver d;
    open_list(d, "47662", 46);
    auto& g = d.grid("frmDataList.Grid1");
    EXPECT_EQ(g.text_matrix(1, 1), "55"); // factor 1
    EXPECT_EQ(g.text_matrix(2, 1), "-");
}

TEST_F(SeriesviewTest, CopyTakesTheSelectionAnyWayItWasMade) {
    Driver d;
    open_list(d, "47412", 5);
    d.click("frmDataList.mnuSelectAll");
    d.click("frmDataList.mnuCopy");
    std::string all = d.clipboard();
    EXPECT_EQ(all.substr(0, 5), "10.1\t");
    EXPECT_EQ(all.find("1961"), std::string::npos);
    EXPECT_EQ(all.find("月"), std::string::npos);
    EXPECT_EQ(all.back(), '\r');
    EXPECT_EQ(std::count(all.begin(), all.end(), '\r'), 7);
    d.drag("frmDataList.Grid1", 1, 1, 2, 2);
    d.click("frmDataList.mnuCopy");
    EXPECT_EQ(d.clipboard(), "10.1\t10.1\r×\t\r");
    d.drag("frmDataList.Grid1", 2, 2, 1, 1); // upwards and leftwards
    d.click("frmDataList.mnuCopy");
    EXPECT_EQ(d.clipboard(), "10.1\t10.1\r×\t\r");
}

TEST_F(SeriesviewTest, BothSavesWriteTheirLines) {
    Driver d;
    open_list(d, "47412", 5);
    fs::path shown = t.root.path() / "shown.txt", codes = t.root.path() / "codes.txt";
    d.click("frmDataList.mnuFileSub(5)");
    d.file(shown.string());
    std::string s = read_cp932(shown);
    EXPECT_EQ(s.substr(0, s.find("\r\n")), "\"47412\",\"平均気温の月平均値\",\"(℃)\"");
    EXPECT_NE(s.find("\r\n\"\",\" 1月\","), std::string::npos);
    EXPECT_NE(s.find("\r\n\" 1962年\",\"×\",\"\",\"10.2]\",\"12.0)\",\"-\","), std::string::npos);
    EXPECT_NE(s.find("\r\n\"統計切断\",\"\",\"\","), std::string::npos);
    EXPECT_NE(s.find("\"×は資料なし"), std::string::npos);

    d.click("frmDataList.mnuFileSub(6)");
    d.file(codes.string());
    std::string c = read_cp932(codes);
    EXPECT_NE(c.find("\r\n\" \",\" 1月\",\"RMK\","), std::string::npos);
    EXPECT_NE(c.find("\r\n\" 1962年\",\"0\",1,\"0\",2,\"10.2\",4,\"12\",5,\"0\",6,\"10.2\",8,\"0\",2,"),
              std::string::npos);
    EXPECT_NE(c.find("\r\n\"統計切断\"\r\n"), std::string::npos);
    EXPECT_EQ(c.find("×は資料なし"), std::string::npos);

    // Saving over a file asks first.
    d.click("frmDataList.mnuFileSub(5)");
    d.file(codes.string());
    ASSERT_NE(d.box(), nullptr);
    d.answer("cancel");
    EXPECT_EQ(read_cp932(codes), c);
}

TEST_F(SeriesviewTest, ThreeListsTakeSlotsAndAFreedSlotIsReused) {
    Driver d;
    open_list(d, "47412", 5);
    d.click("frmDataList.mnuHyojiSub(0)");
    d.click("frmDataList.mnuHyojiSub(0)");
    std::vector<std::string> tags;
    for (auto* f : d.app().forms())
        if (f->name() == "frmDataList" && f->loaded())
            tags.push_back(f->tag());
    EXPECT_EQ(tags, (std::vector<std::string>{"1", "2", "3"}));
    platform::ui::Form* second = nullptr;
    for (auto* f : d.app().forms())
        if (f->name() == "frmDataList" && f->tag() == "2")
            second = f;
    ASSERT_NE(second, nullptr);
    d.app().dispatch([&] { second->user_close(); });
    d.click("frmDataList.mnuHyojiSub(0)");
    EXPECT_TRUE(second->loaded());
    EXPECT_EQ(second->tag(), "2");
}

TEST_F(SeriesviewTest, TheFrameMenuClosesTheDisplayChoiceFirst) {
    Driver d;
    choose(d, "47412", 5);
    EXPECT_TRUE(d.form("frmHyojiSelect").visible());
    EXPECT_TRUE(d.control("Frmseriesview_menu.mnuHyoji").state().enabled);
    d.click("Frmseriesview_menu.mnuHyojiSub(0)");
    EXPECT_FALSE(d.form("frmHyojiSelect").loaded());
    EXPECT_TRUE(d.form("frmDataList").visible());
    EXPECT_TRUE(d.control("Frmseriesview_menu.mnuHyoji").state().enabled);
    EXPECT_FALSE(d.control("Frmseriesview_menu.mnuChitenVudor").state().enabled);
}

TEST_F(SeriesviewTest, HelpAndVersion) {
    Driver d;
    d.start("seriesview", t.options());
    d.click("Frmseriesview_menu.mnuHelpSub(0)");
    std::string usage = d.control("frmHelpUse.txtViewUse").state().text;
    EXPECT_EQ(usage.substr(0, 16), "     使用法\r\n");
    EXPECT_NE(usage.find("出ます。"), std::string::npos);
    d.click("Frmseriesview_menu.mnuHelpSub(2)");
    EXPECT_NE(d.show_msgbox().find("　seriesview Ver3.0　2005/03"), std::string::npos);
    EXPECT_EQ(d.box()->msg.title, "バージョン情報");
}

TEST_F(SeriesviewTest, TheListPrintsItsRowsAsTextPages) {
    Driver d;
    open_list(d, "47412", 5);
    auto& list = dynamic_cast<seriesview::ListWindow&>(d.form("frmDataList"));
    auto pages = list.page_texts(1, 7);
    ASSERT_EQ(pages.size(), 1u);
    const std::string& p = pages[0];
    EXPECT_EQ(p.substr(0, 3), "\r\r\t");
    EXPECT_EQ(p.find("その"), std::string::npos);
    // The heading line, a value with a mark and one without ending in the same place, "×" in five.
    EXPECT_NE(p.find("\t        \t   1月 \t   2月"), std::string::npos);
    EXPECT_NE(p.find("\t 年の値 \r\r"), std::string::npos);
    EXPECT_NE(p.find("\r    1962年\t    ×\t       \t  10.2]\t  12.0)\t     - \t  10.2 \t       \t"),
              std::string::npos);
    EXPECT_NE(p.find("\r\t  統計切断 \t       \t"), std::string::npos);
    EXPECT_NE(p.find("\r\t×は資料なし"), std::string::npos);

    d.click("frmDataList.mnuFileSub(11)");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);

    // On the sheet every value stands under its heading: the heading's last column is the value's last digit
    // (the mark, or the blank a value without mark keeps, one column further), the heading reached through
    // two TABs and a year's row through one.
    std::string heading, row;
    for (const auto& item : d.printed()[0].pages[0].items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item)) {
            if (t->text.find("1月") != std::string::npos)
                heading = t->text;
            if (t->text.find("1962年") != std::string::npos)
                row = t->text;
        }
    ASSERT_FALSE(heading.empty());
    ASSERT_FALSE(row.empty());
    // The column, counted as the fixed-pitch face counts it (a full-width character two), after `what`.
    auto end_column = [](const std::string& line, const std::string& what, std::size_t from = 0) {
        std::size_t at = line.find(what, from);
        EXPECT_NE(at, std::string::npos) << what;
        return platform::text::cp932_length(line.substr(0, at + what.size()));
    };
    const std::size_t ends[] = {end_column(heading, "1月"), end_column(heading, "3月"),
                                end_column(heading, "4月"), end_column(heading, "5月"),
                                end_column(heading, "6月")};
    std::size_t label = end_column(row, "1962年");
    EXPECT_EQ(end_column(row, "×", label), ends[0]);
    std::size_t march = end_column(row, "10.2", label);
    EXPECT_EQ(march, ends[1]);
    EXPECT_EQ(end_column(row, "12.0", march), ends[2]);
    EXPECT_EQ(end_column(row, "-", march), ends[3]);
    EXPECT_EQ(end_column(row, "10.2", march), ends[4]);
    d.click("frmDataList.mnuFileSub(11)");
    d.answer("cancel");
    EXPECT_EQ(d.printed().size(), 1u);
}

// The print question names the printer the print goes to: the program's, or on a machine without a queue the
// PDF file, by the name the print dialog gives it.
TEST_F(SeriesviewTest, ThePrintQuestionNamesWhereThePrintGoes) {
    Driver d;
    open_list(d, "47412", 5);
    d.click("frmDataList.mnuFileSub(11)");
    EXPECT_EQ(d.box()->msg.prompt, "プリンタ(PDF)に印刷します。");
    d.answer("cancel");
    d.backend().set_printers({});
    d.click("frmDataList.mnuFileSub(11)");
    EXPECT_EQ(d.box()->msg.prompt,
              std::string("プリンタ(") + platform::ui::App::kPdfFilePrinter + ")に印刷します。");
    d.answer("cancel");
}

TEST_F(SeriesviewTest, SixtySixRowsMakeTwoNumberedPagesAndTensGetAnEmptyLine) {
    Driver d;
    open_list(d, "47662", 10);
    auto& list = dynamic_cast<seriesview::ListWindow&>(d.form("frmDataList"));
    auto& g = d.grid("frmDataList.Grid1");
    ASSERT_EQ(g.rows(), 67);
    auto pages = list.page_texts(1, 66);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("\tその 1\r\r"), std::string::npos);
    EXPECT_NE(pages[1].find("\tその 2\r\r"), std::string::npos);
    EXPECT_NE(pages[1].find("1966年"), std::string::npos);
    EXPECT_EQ(pages[1].find("1965年"), std::string::npos);
    EXPECT_NE(pages[0].find(")\r\r    1911年"), std::string::npos); // after 1910 an empty line
    EXPECT_NE(pages[0].find(")\r    1912年"), std::string::npos);
}

TEST_F(SeriesviewTest, ThePartialPrintChecksItsRangeAndStartsAfterABreak) {
    Driver d;
    open_list(d, "47412", 5);
    d.click("frmDataList.mnuFileSub(10)");
    EXPECT_EQ(d.control("ListPartPrint.cboStart").state().text, "1961");
    EXPECT_EQ(d.control("ListPartPrint.cboEnd").state().text, "1965");
    // An end before the start: refused by the dialog itself.
    d.type("ListPartPrint.cboStart", "1964");
    d.type("ListPartPrint.cboEnd", "1962");
    d.click("ListPartPrint.cmdOK");
    EXPECT_EQ(d.box()->msg.prompt, "設定が正しくありません");
    d.answer("ok");
    // A start before the table's first year: refused by the range check, and the dialog comes again.
    d.type("ListPartPrint.cboStart", "1950");
    d.type("ListPartPrint.cboEnd", "1965");
    d.click("ListPartPrint.cmdOK");
    EXPECT_EQ(d.box()->msg.title, "一覧表部分印刷");
    d.answer("ok");
    EXPECT_TRUE(d.form("ListPartPrint").visible());
    // 1963 follows a break: no break line at the top.
    d.type("ListPartPrint.cboStart", "1963");
    d.type("ListPartPrint.cboEnd", "1964");
    d.click("ListPartPrint.cmdOK");
    ASSERT_EQ(d.printed().size(), 1u);
    std::string printed = platform::draw::describe(d.printed()[0]);
    EXPECT_NE(printed.find("1963年"), std::string::npos);
    EXPECT_NE(printed.find("1964年"), std::string::npos);
    EXPECT_EQ(printed.find("1965年"), std::string::npos);
    EXPECT_EQ(printed.find("1962年"), std::string::npos);
    EXPECT_EQ(printed.find("  統計切断 "), std::string::npos);
    // Cancel prints nothing.
    d.click("frmDataList.mnuFileSub(10)");
    d.click("ListPartPrint.cmdCancel");
    EXPECT_EQ(d.printed().size(), 1u);
    for (auto* f : d.app().forms())
        EXPECT_FALSE(f->name() == "ListPartPrint" && f->loaded());
}

TEST_F(SeriesviewTest, WindowsMadeOnlyWhenOpenedReadAsUnloadedBeforeAndAfter) {
    // A script reads them as a user sees them: the list window before the first list, the partial-print
    // dialog once it has closed; a window no program has is still the script's mistake.
    const std::string road = "start seriesview in \"prog\"\n"
                             "expect unloaded frmDataList\n"
                             "expect unloaded ListPartPrint\n"
                             "click Form1.cmdstart\n"
                             "type frmChiten.txtStnnum \"47412\"\n"
                             "click frmChiten.cmdOk\n"
                             "click frmVudor.Option1(5)\n"
                             "click frmVudor.cmdOk\n"
                             "click frmHyojiSelect.cmdDatalist\n"
                             "expect shown frmDataList\n"
                             "click frmDataList.mnuFileSub(10)\n"
                             "expect shown ListPartPrint\n"
                             "click ListPartPrint.cmdCancel\n"
                             "expect unloaded ListPartPrint\n";
    std::ostringstream log;
    EXPECT_EQ(platform::headless::run_script(road, t.root.str(), log), 0) << log.str();
    std::ostringstream log2;
    EXPECT_EQ(platform::headless::run_script(road + "expect shown ListPartPrint\n", t.root.str(), log2), 1);
    EXPECT_NE(log2.str().find("unloaded"), std::string::npos) << log2.str();
    std::ostringstream log3;
    EXPECT_EQ(platform::headless::run_script(road + "expect unloaded frmNoSuch\n", t.root.str(), log3), 2);
    EXPECT_NE(log3.str().find("no window named frmNoSuch"), std::string::npos) << log3.str();
}

TEST_F(SeriesviewTest, APrintWithoutPrinterSaysSoAndTheWindowStaysUsable) {
    Driver d;
    open_list(d, "47412", 5);
    d.backend().set_printers({});
    d.click("frmDataList.mnuFileSub(11)");
    d.answer("ok");
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    d.click("frmDataList.mnuSelectAll");
    d.click("frmDataList.mnuCopy");
    EXPECT_FALSE(d.clipboard().empty());
}

} // namespace
