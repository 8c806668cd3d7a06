// The user's road from the start-up to the display window: the title window and the reference tables, the
// two year lists, the station map, the month list, the display command, the day and month change windows and
// the return to the selection window, driven as a user would on small data trees.
#include "apps/obsview/program.h"
#include "harness.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"
#include "shared/shd/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using shared::fixtures::SdRegisterWriter;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;
using shared::fixtures::write_cp932;

std::string register_month(int year, int month, int days, int station_word = 662, int latitude_word = 15412) {
    SdRegisterWriter w;
    w.header.station_word = station_word;
    w.header.year = year;
    w.header.month = month;
    w.header.latitude_word = latitude_word;
    w.empty_days(days);
    return w.bytes();
}

struct Selection : ::testing::Test {
    TempFolder program{"obsview-program"};
    TempFolder data{"obsview-road"};
    platform::headless::Driver d;

    // The settings file names the data tree (or nothing), then the program starts.
    void start(bool with_setting = true) {
        if (with_setting)
            write_cp932(program.path(), "genbo_zurude.txt", "\"" + data.str() + "\\\"\r\n");
        obsview::testing::register_once();
        d.start("obsview", {.dir = program.str()});
    }
    Module& m() { return dynamic_cast<ObservationTableWindow&>(d.form("Form4")).module(); }
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    bool visible(const std::string& target) { return d.control(target).state().visible; }
    std::vector<std::string> items(const std::string& target) {
        std::vector<std::string> v;
        for (const auto& i : d.control(target).state().items)
            v.push_back(i.text);
        return v;
    }
    // The station labels on show.
    std::vector<int> stations() {
        std::vector<int> v;
        for (int i = 401; i <= 991; ++i)
            if (auto* c = d.form("form7").find_control("lblchiten", i); c && c->state().visible)
                v.push_back(i);
        return v;
    }
    void register_tree() {
        write_bytes(data.path(), shared::fixtures::sd_relative_path(2005, 4, 47662),
                    register_month(2005, 4, 30));
        write_bytes(data.path(), "surface/genbo/2005/47662/SD200507.662", register_month(2005, 7, 31));
        // Not a register file: the name must begin sd, SD or Sd.
        write_bytes(data.path(), "surface/genbo/2005/47662/sD200508.662", register_month(2005, 8, 31));
        write_bytes(data.path(), shared::fixtures::sd_relative_path(2005, 4, 47412),
                    register_month(2005, 4, 30));
        write_bytes(data.path(), "surface/genbo/2005/ids200504.csv", "x");
        // Folders that name no station of the map.
        write_bytes(data.path(), "surface/genbo/2005/junk/x", "x");
        write_bytes(data.path(), "surface/genbo/2005/47999/x", "x");
        write_bytes(data.path(), "surface/genbo/2005/47/x", "x");
        write_bytes(data.path(), shared::fixtures::sd_relative_path(2004, 1, 47936),
                    register_month(2004, 1, 31));
        // Counted as a year folder, but outside the list's years.
        write_bytes(data.path(), "surface/genbo/2021/x", "x");
    }
    void text_tree() {
        for (int year : {1975, 1989, 1950}) {
            std::vector<shared::shd::LineBuilder> lines;
            for (int day = 1; day <= 31; ++day)
                lines.push_back(shared::shd::LineBuilder(520).header(662, 1, day, 31));
            write_bytes(data.path(), shared::shd::fixture_path(year, "47662"), shared::shd::text_file(lines));
        }
    }
};

TEST_F(Selection, StartUpWithoutSettingSaysThereIsNoData) {
    start(false);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, " ドライブにデータが存在しません。\r\n\r\nドライブを変更してください。");
    EXPECT_EQ(d.box()->msg.style, 48);
    d.answer("ok");
    EXPECT_TRUE(d.form("MDIForm1").visible());
    EXPECT_TRUE(d.form("form7").visible());
    EXPECT_EQ(d.form("form7").mdi_parent(), &d.form("MDIForm1"));
    EXPECT_FALSE(d.form("form18").loaded());
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_EQ(caption("form7.lblmsg"), " ドライブにデータが存在しません。ドライブを変更してください。");
    EXPECT_FALSE(visible("form7.lstgenboyear"));
    EXPECT_FALSE(visible("form7.lstsdpyear"));
    EXPECT_FALSE(visible("form7.cmdstart"));
    EXPECT_TRUE(visible("form7.lbltitle"));
    EXPECT_TRUE(stations().empty());
    // The tables beside the program were read behind the title window.
    EXPECT_EQ(m().zenstn_count, 169);
    EXPECT_EQ(m().tenki_table[61].substr(0, 2), "61");
    EXPECT_EQ(m().gensyo_table[0], "現象なし");
    EXPECT_EQ(m().genbo_tenki_text[101], "降水現象");
    EXPECT_EQ(m().load_mark, 0);
    d.click("MDIForm1.mnuExit");
    EXPECT_TRUE(d.ended());
}

TEST_F(Selection, StationListBeyondOneHundredNinetyWarnsAndStartUpGoesOn) {
    for (int count : {190, 191, 230}) {
        SCOPED_TRACE(count);
        TempFolder folder("obsview-program");
        std::string list;
        for (int k = 1; k <= count; ++k)
            list += std::to_string(47000 + k) + ",\"a\",\"b\",地点,1\r\n";
        write_cp932(folder.path(), "allst.csv", list);
        write_cp932(folder.path(), "genbo_zurude.txt", "\"" + data.str() + "\\\"\r\n");
        write_bytes(data.path(), shared::fixtures::sd_relative_path(2005, 4, 47662),
                    register_month(2005, 4, 30));
        platform::headless::Driver drv;
        obsview::testing::register_once();
        drv.start("obsview", {.dir = folder.str()});
        if (count == 190) {
            EXPECT_EQ(drv.box(), nullptr);
        } else {
            ASSERT_NE(drv.box(), nullptr);
            EXPECT_EQ(drv.box()->msg.prompt.substr(0, drv.box()->msg.prompt.find('\r')),
                      "/allst.csvの地点データ数が190を超えました。");
            EXPECT_EQ(drv.box()->msg.style, 48);
            drv.answer("ok");
        }
        EXPECT_EQ(dynamic_cast<ObservationTableWindow&>(drv.form("Form4")).module().zenstn_count,
                  std::min(count, 200));
        EXPECT_TRUE(drv.form("form7").visible());
    }
}

TEST_F(Selection, RegisterYearStationMonthAndDisplay) {
    register_tree();
    start();
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(caption("form7.lbldrive"), data.str() + "\\");
    EXPECT_EQ(caption("form7.lblmsg"), "表示する年をクリックしてください");
    EXPECT_EQ(items("form7.lstgenboyear"), (std::vector<std::string>{"2004", "2005"}));
    EXPECT_EQ(m().genbo_year_count, 3); // 2021 counts, but is not listed
    EXPECT_FALSE(visible("form7.lstsdpyear"));

    d.pick("form7.lstgenboyear", "2005");
    EXPECT_EQ(stations(), (std::vector<int>{412, 662}));
    EXPECT_EQ(caption("form7.Label7"), "2005");
    EXPECT_EQ(caption("form7.lblmsg"), "地点をクリックしてください");
    EXPECT_FALSE(visible("form7.lbltitle"));
    EXPECT_TRUE(visible("form7.Image1"));
    EXPECT_EQ(m().genbo_mode, 1);
    EXPECT_EQ(m().year_index, 1);

    d.click("form7.lblchiten(662)");
    EXPECT_EQ(d.control("form7.lblchiten(662)").state().back_style, 1);
    EXPECT_EQ(items("form7.lstmonth"), (std::vector<std::string>{"4", "7"}));
    EXPECT_EQ(caption("form7.Label5"), "東京");
    EXPECT_EQ(caption("form7.lblmsg"), "月をクリックしてください");
    EXPECT_EQ(m().chiten_no, "47662");
    EXPECT_EQ(m().month_exist_count, 2);
    EXPECT_FALSE(visible("form7.cmdstart"));

    d.pick("form7.lstmonth", "4");
    EXPECT_TRUE(visible("form7.cmdstart"));
    EXPECT_EQ(caption("form7.Label6"), "4");
    EXPECT_EQ(caption("form7.lblmsg"), "「データ表示」をクリックしてください");

    d.click("form7.cmdstart");
    EXPECT_FALSE(d.form("form7").loaded());
    EXPECT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(d.form("Form4").window_state(), 2);
    EXPECT_EQ(m().load_mark, 100);
    EXPECT_EQ(m().genbo_path, data.str() + "\\surface\\genbo\\2005\\47662\\sd200504.662");
    EXPECT_NE(caption("Form4.lbltitle").find("東京"), std::string::npos);
    EXPECT_NE(caption("Form4.lbltitle").find("2005年4月1日"), std::string::npos);
}

TEST_F(Selection, TheStartWindowTakesItsSizeWithTheMapDrawnForIt) {
    register_tree();
    start();
    d.pick("form7.lstgenboyear", "2005");
    platform::ui::Form& f = d.form("form7");
    EXPECT_EQ(f.scale_width(), 11565);
    EXPECT_EQ(f.scale_height(), 8190);
    // The map fills the left part (240, 240, 8385 x 7785) at its own size, the station labels on it.
    const auto& map = d.control("form7.Image1").state();
    EXPECT_FALSE(map.stretch);
    EXPECT_EQ(map.left, 240);
    EXPECT_EQ(map.width, 8385);
    EXPECT_EQ(map.top, 240);
    EXPECT_EQ(map.height, 7785);
    for (const char* label : {"form7.lblchiten(412)", "form7.lblchiten(662)"}) {
        const auto& s = d.control(label).state();
        EXPECT_GT(s.left, map.left) << label;
        EXPECT_LT(s.left + s.width, map.left + map.width) << label;
        EXPECT_GT(s.top, map.top) << label;
        EXPECT_LT(s.top + s.height, map.top + map.height) << label;
    }
    d.click("form7.lblchiten(662)"); // reachable where it stands
    EXPECT_EQ(caption("form7.Label5"), "東京");
    EXPECT_TRUE(d.window_faults().empty());
}

// The Antarctic station stands on the map under its design caption, where the user can click it, and its road
// runs through its own folder and extension: one month, so no month change, and its number and latitude in
// the cover (69ﾟ00.4' codes 49004, a word above 32767).
TEST_F(Selection, TheAntarcticStationIsChosenOnTheMap) {
    write_bytes(data.path(), shared::fixtures::sd_relative_path(2005, 4, 89532),
                register_month(2005, 4, 30, 532, 49004));
    start();
    d.pick("form7.lstgenboyear", "2005");
    EXPECT_EQ(stations(), (std::vector<int>{532}));
    const auto& label = d.control("form7.lblchiten(532)").state();
    EXPECT_EQ(label.caption, "▼昭和（南極）");
    EXPECT_FALSE(label.parked);
    const auto& map = d.control("form7.Image1").state();
    EXPECT_GE(label.left, map.left);
    EXPECT_LE(label.left + label.width, map.left + map.width);
    EXPECT_GE(label.top, map.top);
    EXPECT_LE(label.top + label.height, map.top + map.height);

    d.click("form7.lblchiten(532)");
    EXPECT_EQ(m().chiten_no, "89532");
    EXPECT_EQ(caption("form7.Label5"), "▼昭和（南極）");
    EXPECT_EQ(items("form7.lstmonth"), (std::vector<std::string>{"4"}));
    d.pick("form7.lstmonth", "4");
    d.click("form7.cmdstart");
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(m().genbo_path, data.str() + "\\surface\\genbo\\2005\\89532\\sd200504.532");
    EXPECT_FALSE(d.control("Form4.mnu_selectmonth").state().enabled);
    d.click("Form4.mnu_hyoshi");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(3, 0), "89532");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(3, 5), "69ﾟ00.4'");
    EXPECT_TRUE(d.window_faults().empty());
}

TEST_F(Selection, AYearClickOrARescanForgetsStationAndMonth) {
    register_tree();
    start();
    d.pick("form7.lstgenboyear", "2005");
    d.click("form7.lblchiten(662)");
    d.pick("form7.lstmonth", "7");
    ASSERT_TRUE(visible("form7.cmdstart"));

    d.pick("form7.lstgenboyear", "2004");
    EXPECT_EQ(stations(), (std::vector<int>{936}));
    EXPECT_FALSE(visible("form7.cmdstart"));
    EXPECT_FALSE(visible("form7.lstmonth"));
    EXPECT_EQ(caption("form7.Label5"), "");
    EXPECT_EQ(caption("form7.Label6"), "");
    EXPECT_EQ(m().chiten_no, "");
    EXPECT_EQ(m().sel_month, "");

    d.click("form7.lblchiten(936)");
    d.pick("form7.lstmonth", "1");
    // The path dialog cancelled: one rescan with the same root; the choice is gone, the lists are rebuilt.
    d.click("form7.cmddrive");
    d.click("Form5.cmdcancel");
    EXPECT_EQ(items("form7.lstgenboyear"), (std::vector<std::string>{"2004", "2005"}));
    EXPECT_TRUE(items("form7.lstmonth").empty());
    EXPECT_FALSE(visible("form7.cmdstart"));
    EXPECT_EQ(caption("form7.Label7"), "");
    EXPECT_TRUE(stations().empty());
}

TEST_F(Selection, ARescanThatFindsNoDataSaysWhatToDoBehindItsMessage) {
    register_tree();
    start();
    EXPECT_EQ(caption("form7.lblmsg"), "表示する年をクリックしてください");
    std::filesystem::remove_all(data.path() / "surface");
    d.click("form7.cmddrive");
    d.click("Form5.cmdcancel");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("ドライブにデータが存在しません"), std::string::npos);
    // Not the prompt of a tree with data while the box stands over the window, nor after it.
    const std::string no_data =
        data.str() + "\\ ドライブにデータが存在しません。ドライブを変更してください。";
    EXPECT_EQ(caption("form7.lblmsg"), no_data);
    d.answer("ok");
    EXPECT_EQ(caption("form7.lblmsg"), no_data);
    EXPECT_FALSE(visible("form7.lstgenboyear"));
}

TEST_F(Selection, DisplayWithAnIncompleteChoiceWarns) {
    register_tree();
    start();
    d.pick("form7.lstgenboyear", "2005");
    d.click("form7.lblchiten(412)");
    // The month list is on show but no month is chosen: the display button stays hidden; the procedure
    // behind it refuses as well.
    EXPECT_FALSE(visible("form7.cmdstart"));
    d.backend().post_and_wait([&] {
        d.app().dispatch([&] { dynamic_cast<obsview::StationChoiceWindow&>(d.form("form7")).hyoji(); });
    });
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "年，月，種類を正しく選択して下さい");
    EXPECT_EQ(d.box()->msg.title, "注意");
    d.answer("ok");
    EXPECT_TRUE(d.form("form7").visible());
    EXPECT_FALSE(d.form("Form4").loaded());
}

TEST_F(Selection, OlderYearsTakeTheirStationsAndMonthsFromTheIndex) {
    text_tree();
    start();
    EXPECT_EQ(items("form7.lstsdpyear"), (std::vector<std::string>{"1989", "1975", "1950"}));
    EXPECT_FALSE(visible("form7.lstgenboyear"));

    d.pick("form7.lstsdpyear", "1975");
    EXPECT_EQ(stations(), (std::vector<int>{412, 662, 936}));
    EXPECT_EQ(m().sdp_mode, 1);
    d.click("form7.lblchiten(662)");
    EXPECT_EQ(items("form7.lstmonth").size(), 12u);
    d.pick("form7.lstmonth", "1");
    d.click("form7.cmdstart");
    EXPECT_TRUE(d.form("Form4").visible());
    EXPECT_NE(caption("Form4.lbltitle").find("1975"), std::string::npos);
}

TEST_F(Selection, IndexYearsOutsideItsRangeShowNoStation) {
    // The shipped index has no 1989 entry; one of our own offers at most three months of it.
    std::string index = "\"st\"";
    for (int y = 1961; y <= 1989; ++y)
        index += "," + std::to_string(y);
    index += "\r\n662";
    for (int y = 1961; y <= 1989; ++y)
        index += y == 1989 ? ",\"47662111111111111\"" : ",\"99999000000000000\"";
    write_cp932(program.path(), "index_of_sdp6189m.txt", index + "\r\n");
    text_tree();
    start();
    d.pick("form7.lstsdpyear", "1950");
    EXPECT_TRUE(stations().empty());
    d.pick("form7.lstsdpyear", "1989");
    EXPECT_EQ(stations(), (std::vector<int>{662}));
    d.click("form7.lblchiten(662)");
    EXPECT_EQ(items("form7.lstmonth"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Selection, ARegisterYearOffersOlderYearsFrom1961Only) {
    register_tree();
    text_tree();
    start();
    EXPECT_EQ(items("form7.lstsdpyear"), (std::vector<std::string>{"1989", "1975", "1950"}));
    d.pick("form7.lstgenboyear", "2005");
    EXPECT_EQ(items("form7.lstsdpyear"), (std::vector<std::string>{"1989", "1975"}));
    d.pick("form7.lstsdpyear", "1975");
    EXPECT_EQ(items("form7.lstgenboyear"), (std::vector<std::string>{"2004", "2005"}));
    EXPECT_EQ(d.control("form7.lstgenboyear").state().list_index, -1);
}

TEST_F(Selection, ReturnRedrawsFromTheLastScanWithoutRescanning) {
    register_tree();
    start();
    d.pick("form7.lstgenboyear", "2005");
    d.click("form7.lblchiten(662)");
    d.pick("form7.lstmonth", "4");
    d.click("form7.cmdstart");
    // The tree goes away while the display is on show: the return does not look again.
    std::filesystem::remove_all(data.path() / "surface");
    d.click("Form4.mnu_close");
    EXPECT_TRUE(d.form("form7").visible());
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_EQ(m().return_mode, 1);
    EXPECT_EQ(items("form7.lstgenboyear"), (std::vector<std::string>{"2004", "2005"}));
    EXPECT_EQ(caption("form7.lblmsg"), "地点をクリックしてください");
    EXPECT_FALSE(visible("form7.cmdstart"));
    EXPECT_EQ(d.box(), nullptr);
}

TEST_F(Selection, DayChangeListsTheRegisterDaysAndReadsTheClickedDay) {
    register_tree();
    start();
    d.pick("form7.lstgenboyear", "2005");
    d.click("form7.lblchiten(662)");
    d.pick("form7.lstmonth", "7");
    d.click("form7.cmdstart");
    EXPECT_EQ(m().genbo_path, data.str() + "\\surface\\genbo\\2005\\47662\\sd200507.662");
    d.backend().post_and_wait([&] { d.app().dispatch([&] { d.form("Form6").show(); }); });
    auto days = items("Form6.lstselectday");
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days.front(), " 1");
    EXPECT_EQ(days.back(), " 31");
    d.pick("Form6.lstselectday", " 15");
    EXPECT_FALSE(d.form("Form6").loaded());
    EXPECT_EQ(m().sel_day, 15);
    EXPECT_EQ(m().load_mark, 100);
    EXPECT_NE(caption("Form4.lbltitle").find("2005年7月15日"), std::string::npos);
}

TEST_F(Selection, MonthChangeKeepsTheViewAndBringsTheDayInside) {
    register_tree();
    start();
    d.pick("form7.lstgenboyear", "2005");
    d.click("form7.lblchiten(662)");
    d.pick("form7.lstmonth", "7");
    d.click("form7.cmdstart");
    d.backend().post_and_wait([&] {
        d.app().dispatch([&] {
            m().sel_day = 31;
            d.form("Form1").show();
        });
    });
    EXPECT_EQ(items("Form1.lstmonth"), (std::vector<std::string>{"4", "7"}));
    d.pick("Form1.lstmonth", "4");
    EXPECT_FALSE(d.form("Form1").loaded());
    EXPECT_EQ(m().sel_month, "4");
    EXPECT_EQ(m().sel_day, 30);
    EXPECT_EQ(m().genbo_path, data.str() + "\\surface\\genbo\\2005\\47662\\sd200504.662");
    EXPECT_EQ(m().read_path, m().genbo_path);
    EXPECT_NE(caption("Form4.lbltitle").find("2005年4月30日"), std::string::npos);
    EXPECT_TRUE(d.control("Form4.mnu_kiji").state().enabled);

    // The hourly view of register data stays the hourly view, without the remarks.
    d.click("Form4.mnu_jijikeiretu");
    d.backend().post_and_wait([&] { d.app().dispatch([&] { d.form("Form1").show(); }); });
    d.pick("Form1.lstmonth", "7");
    EXPECT_EQ(m().hyoji_kind, "時別時系列");
    EXPECT_FALSE(d.control("Form4.mnu_kiji").state().enabled);
    EXPECT_NE(caption("Form4.lbltitle").find("2005年7月"), std::string::npos);
    EXPECT_EQ(m().genbo_path, data.str() + "\\surface\\genbo\\2005\\47662\\sd200507.662");
}

TEST_F(Selection, SlotRouteOpensAWindowTaggedWithItsSlot) {
    register_tree();
    start();
    auto& program = obsview::program_of(d.app());
    int slot = 0;
    d.backend().post_and_wait([&] { d.app().dispatch([&] { slot = program.new_display_window(); }); });
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(program.current_slot, 1);
    ASSERT_EQ(program.display_windows.size(), 1u);
    EXPECT_EQ(program.display_windows[0]->tag(), "1");
    EXPECT_TRUE(program.display_windows[0]->visible());
}

} // namespace
