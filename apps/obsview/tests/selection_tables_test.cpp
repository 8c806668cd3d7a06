// The reference files read at start-up and the small rules of the selection windows, on their own.
#include "apps/obsview/reference_tables.h"
#include "apps/obsview/windows/day_window.h"
#include "apps/obsview/windows/start_window.h"
#include "platform/files/io.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/windows/find_free_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace obsview;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;
using shared::fixtures::write_cp932;

std::string windows_path(const TempFolder& t, const std::string& name) {
    return t.str() + "\\" + name;
}

TEST(ReferenceTables, StationListKeepsTwoHundredAndCountsEveryRecord) {
    TempFolder t("obsview-tables");
    std::string text;
    for (int k = 1; k <= 205; ++k)
        text += std::to_string(47400 + k) + ",\"よみ\",\"県\",地点" + std::to_string(k) + ",1\r\n";
    write_cp932(t.path(), "allst.csv", text);
    Module m;
    EXPECT_EQ(read_station_table(m, windows_path(t, "allst.csv")), 205);
    EXPECT_EQ(m.zenstn_count, 200);
    EXPECT_EQ(m.zenstn[1], 47401);
    EXPECT_EQ(m.zenstn_name[200], "地点200");
    // A missing list reads as none, whatever the table held.
    EXPECT_EQ(read_station_table(m, windows_path(t, "none.csv")), 0);
    EXPECT_EQ(m.zenstn_count, 0);
}

TEST(ReferenceTables, PresentWeatherTextsByTheirCodeNotTheirLine) {
    TempFolder t("obsview-tables");
    // Code 5 in the sixth line, code 2 after code 3, a code outside the table, a line without its text.
    write_cp932(
        t.path(), "tenki.txt",
        "00,\"変化不明\"\r\n01,\"消散\"\r\n03,\"発達\"\r\n02,\"変化なし\"\r\n04,\"煙\"\r\n5,\"煙霧\"\r\n"
        "120,\"範囲外\"\r\n98,\"砂じんを伴う雷電\"\r\n");
    Module m;
    m.tenki_table[50] = "stale";
    EXPECT_EQ(read_tenki_table(m, windows_path(t, "tenki.txt")), 7);
    EXPECT_EQ(m.tenki_table[5], "05煙霧");
    EXPECT_EQ(m.tenki_table[2], "02変化なし");
    EXPECT_EQ(m.tenki_table[3], "03発達");
    EXPECT_EQ(m.tenki_table[98], "98砂じんを伴う雷電");
    EXPECT_EQ(m.tenki_table[50], "");
    EXPECT_EQ(m.tenki_table[100], "");
    EXPECT_EQ(read_tenki_table(m, windows_path(t, "missing.txt")), 0);
    EXPECT_EQ(m.tenki_table[5], "");
}

TEST(ReferenceTables, PhenomenonTextsEndAfterTheLastCode) {
    TempFolder t("obsview-tables");
    write_cp932(t.path(), "taiki_gensyo.txt",
                "610,\"現象なし\"\r\n609,\"範囲外\"\r\n623,\"雷\"\r\n658,\"その他\"\r\n611,\"後ろの行\"\r\n");
    Module m;
    EXPECT_EQ(read_gensyo_table(m, windows_path(t, "taiki_gensyo.txt")), 3);
    EXPECT_EQ(m.gensyo_table[0], "現象なし");
    EXPECT_EQ(m.gensyo_table[13], "雷");
    EXPECT_EQ(m.gensyo_table[48], "その他");
    EXPECT_EQ(m.gensyo_table[1], ""); // after 658: not read
    // An empty or a cut file ends the reading too.
    write_bytes(t.path(), "cut.txt", "610,\"現");
    EXPECT_EQ(read_gensyo_table(m, windows_path(t, "cut.txt")), 1);
    EXPECT_EQ(read_gensyo_table(m, windows_path(t, "missing.txt")), 0);
}

std::string index_file(const std::string& records) {
    std::string header = "\"st\"";
    for (int y = 1961; y <= 1989; ++y)
        header += "," + std::to_string(y);
    return header + "\r\n" + records;
}

std::string index_record(int station, int year, const std::string& entry) {
    std::string r = std::to_string(station);
    for (int y = 1961; y <= 1989; ++y)
        r += ",\"" + (y == year ? entry : std::string("99999000000000000")) + "\"";
    return r + "\r\n";
}

TEST(ReferenceTables, ShdIndexEntriesAndTheirMonthFlags) {
    TempFolder t("obsview-tables");
    write_bytes(t.path(), "index.txt",
                index_file(index_record(662, 1975, "47662111111111111") + index_record(412, 1985, "4741201") +
                           index_record(992, 1975, "47992111111111111") +
                           index_record(936, 1980, "47936000000000000")));
    Module m;
    clear_sdp_index(m);
    EXPECT_EQ(read_shd_index(m, windows_path(t, "index.txt")), 3);
    const std::string& full = sdp_entry(m, 662, 1975);
    for (int mo = 1; mo <= 12; ++mo)
        EXPECT_TRUE(sdp_month_flag(full, mo)) << mo;
    EXPECT_TRUE(sdp_year_has_data(full));
    // A short entry marks only what it holds.
    const std::string& short_entry = sdp_entry(m, 412, 1985);
    EXPECT_FALSE(sdp_month_flag(short_entry, 1));
    EXPECT_TRUE(sdp_month_flag(short_entry, 2));
    EXPECT_FALSE(sdp_month_flag(short_entry, 3));
    // No month flag, "99999", a station without a record, a year outside the index.
    EXPECT_FALSE(sdp_year_has_data(sdp_entry(m, 936, 1980)));
    EXPECT_FALSE(sdp_year_has_data(sdp_entry(m, 662, 1976)));
    EXPECT_EQ(sdp_entry(m, 401, 1975), "99999");
    EXPECT_EQ(sdp_entry(m, 662, 1960), "99999");
    EXPECT_EQ(sdp_entry(m, 992, 1975), "99999");
    // A missing index leaves every entry "99999".
    Module fresh;
    clear_sdp_index(fresh);
    EXPECT_EQ(read_shd_index(fresh, windows_path(t, "none.txt")), 0);
    EXPECT_EQ(sdp_entry(fresh, 662, 1975), "99999");
}

TEST(ReferenceTables, ShippedFilesHoldEveryCode) {
    std::string dir = (std::filesystem::path(SUITE_SOURCE_DIR) / "apps/obsview/files").string();
    Module m;
    clear_sdp_index(m);
    EXPECT_EQ(read_tenki_table(m, dir + "/" + kTenkiFile), 99);
    EXPECT_EQ(read_gensyo_table(m, dir + "/" + kGensyoFile), 49);
    EXPECT_EQ(m.tenki_table[61].substr(0, 2), "61");
    EXPECT_EQ(m.gensyo_table[0], "現象なし");
    EXPECT_EQ(read_station_table(m, dir + "/" + kStationListFile), 169);
    // The demo disc's older years.
    EXPECT_EQ(read_shd_index(m, dir + "/" + kShdIndexFile), 3);
    for (int s : {412, 662, 936})
        for (int y : {1975, 1985})
            EXPECT_TRUE(sdp_year_has_data(sdp_entry(m, s, y))) << s << " " << y;
    EXPECT_FALSE(sdp_year_has_data(sdp_entry(m, 662, 1976)));
}

// The tables beside the program are edited by hand: copies with LF line ends read as the shipped ones.
TEST(ReferenceTables, LfOnlyCopiesReadAsTheShippedFiles) {
    const std::filesystem::path shipped = std::filesystem::path(SUITE_SOURCE_DIR) / "apps/obsview/files";
    TempFolder t;
    for (const char* name : {kTenkiFile, kGensyoFile, kStationListFile, kShdIndexFile}) {
        auto bytes = platform::files::read_file((shipped / name).string());
        ASSERT_TRUE(bytes) << name;
        ASSERT_TRUE(shared::fixtures::write_bytes(
            t.path(), name, shared::fixtures::bad_file_bytes(shared::fixtures::BadFile::lf_only, *bytes)));
    }
    const std::string dir = t.str() + "/";
    Module m;
    clear_sdp_index(m);
    EXPECT_EQ(read_tenki_table(m, dir + kTenkiFile), 99);
    EXPECT_EQ(read_gensyo_table(m, dir + kGensyoFile), 49);
    EXPECT_EQ(read_station_table(m, dir + kStationListFile), 169);
    EXPECT_EQ(read_shd_index(m, dir + kShdIndexFile), 3);
}

TEST(FindFreeIndex, GrowsByOneUnlessASlotIsFree) {
    std::vector<std::unique_ptr<int>> windows;
    std::vector<shared::WindowSlot> free;
    EXPECT_EQ(shared::find_free_index(windows, free), 1);
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(free.size(), 1u);
    EXPECT_EQ(shared::find_free_index(windows, free), 2);
    EXPECT_EQ(shared::find_free_index(windows, free), 3);
    EXPECT_EQ(shared::find_free_index(windows, free), 4);
    free[1].free = 1;
    free[3].free = 1;
    EXPECT_EQ(shared::find_free_index(windows, free), 2);
    EXPECT_EQ(free[1].free, 0);
    EXPECT_EQ(windows.size(), 4u);
    EXPECT_EQ(shared::find_free_index(windows, free), 4);
    EXPECT_EQ(shared::find_free_index(windows, free), 5);
    EXPECT_EQ(free.size(), 5u);
}

TEST(FindFreeIndex, SixteenBitSlotsRunOut) {
    std::vector<std::unique_ptr<int>> windows(shared::kMaxWindowSlots);
    std::vector<shared::WindowSlot> free(shared::kMaxWindowSlots);
    EXPECT_EQ(shared::find_free_index(windows, free), 0);
    free[100].free = 1;
    EXPECT_EQ(shared::find_free_index(windows, free), 101);
}

TEST(SelectionRules, DayBroughtInsideTheNewMonth) {
    struct Case {
        const char* year;
        const char* month;
        int day, last, want_day, want_last;
    } cases[] = {
        {"1995", "4", 31, 31, 30, 30}, {"1996", "2", 31, 31, 29, 29}, {"1997", "2", 31, 31, 28, 28},
        {"1900", "2", 30, 31, 29, 29}, {"1992", "2", 30, 31, 29, 29}, {"1993", "2", 30, 31, 28, 28},
        {"1995", "2", 15, 31, 15, 31}, {"1995", "6", 31, 31, 30, 30}, {"1995", "6", 30, 31, 30, 31},
        {"1995", "3", 31, 30, 31, 30}, {"1996", "2", 29, 31, 29, 29},
    };
    for (const auto& c : cases) {
        Module m;
        m.sel_year = c.year;
        m.sel_month = c.month;
        m.sel_day = c.day;
        m.sdp_last_day = c.last;
        fit_day_to_month(m);
        EXPECT_EQ(m.sel_day, c.want_day) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(m.sdp_last_day, c.want_last) << c.year << "/" << c.month << "/" << c.day;
    }
}

TEST(SelectionRules, PathsAndLabelSizes) {
    Module m;
    m.data_path = "d:\\";
    m.sel_year = "1995";
    m.chiten_no = StationChoiceWindow::station_number_text(898);
    m.sel_month = "4";
    EXPECT_EQ(genbo_file_path(m), "d:\\surface\\genbo\\1995\\47898\\sd199504.898");
    m.data_path = "e:\\data";
    m.chiten_no = StationChoiceWindow::station_number_text(532);
    m.sel_month = "12";
    EXPECT_EQ(genbo_file_path(m), "e:\\data\\surface\\genbo\\1995\\89532\\sd199512.532");
    EXPECT_EQ(kind_root(m, "surface\\hourly_daily\\"), "e:\\data\\surface\\hourly_daily\\");

    EXPECT_EQ(drive_label_size(""), 11);
    EXPECT_EQ(drive_label_size("d:\\"), 18);
    EXPECT_EQ(drive_label_size("d:\\ab"), 18);
    EXPECT_EQ(drive_label_size("d:\\abc"), 12);
    EXPECT_EQ(drive_label_size("d:\\abcdefg"), 12);
    EXPECT_EQ(drive_label_size("d:\\abcdefghij"), 11);
    EXPECT_EQ(drive_label_size("d:\\データ"), 12); // characters, not bytes
}

TEST(SelectionRules, RegisterDayCountTrustsNoLength) {
    TempFolder t("obsview-days");
    struct Case {
        std::size_t bytes;
        int days;
    } cases[] = {{32 * 3072, 31}, {29 * 3072, 28}, {29 * 3072 + 100, 28},
                 {3072, 0},       {100, 0},        {60 * 3072, 31}};
    for (const auto& c : cases) {
        write_bytes(t.path(), "sd.662", std::string(c.bytes, '\0'));
        EXPECT_EQ(register_day_count(t.str() + "\\sd.662"), c.days) << c.bytes;
    }
    EXPECT_EQ(register_day_count(t.str() + "\\none.662"), 0);
}

} // namespace
