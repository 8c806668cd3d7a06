// The station-month files: names, the definition file, the bounded record searches and the layouts.
#include "apps/zidu/fixtures/station_month_writer.h"
#include "apps/zidu/readers/station_month.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zidu {
namespace {

namespace fx = zidu::fixtures;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

TEST(ZiduFiles, NamesForLandShipAndAntarctic) {
    auto dirs = data_dirs_of("d:\\");
    EXPECT_EQ(dirs[0], "d:\\upperair\\sonde\\data\\");
    EXPECT_EQ(data_dirs_of("e:\\cd")[1], "e:\\cd\\upperair\\ship\\data\\");
    struct Case {
        int station, year, month;
        const char* def;
    };
    const Case cases[] = {
        {412, 1999, 3, "d:\\upperair\\sonde\\data\\zidu9903.def"},
        {412, 2003, 3, "d:\\upperair\\sonde\\data\\ks200303.def"},
        {412, 2007, 11, "d:\\upperair\\sonde\\data\\ks200711.def"},
        {997, 1998, 10, "d:\\upperair\\ship\\data\\shpc9810.def"},
        {997, 1999, 7, "d:\\upperair\\ship\\data\\shpc9907.def"},
        {997, 2003, 7, "d:\\upperair\\ship\\data\\pc200307.def"},
        {999, 2007, 7, "d:\\upperair\\ship\\data\\pe200707.def"},
        {532, 1999, 5, "d:\\upperair\\ant_bf2005\\data\\1999\\ks199905.def"},
        {532, 2003, 5, "d:\\upperair\\ant_bf2005\\data\\2003\\ks200305.def"},
        {532, 2007, 5, "d:\\upperair\\sonde\\data\\ks200705.def"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(station_month_files(dirs, c.station, c.year, c.month)[5], c.def)
            << c.station << " " << c.year;
    auto f = station_month_files(dirs, 412, 1999, 3);
    EXPECT_EQ(f[0], "d:\\upperair\\sonde\\data\\zidu9903.spl");
    EXPECT_EQ(f[4], "d:\\upperair\\sonde\\data\\zidu9903.ind");
    // The scan looks for the same .mon names, and only within each platform's years.
    EXPECT_EQ(scan_name(dirs, 1, 1999, 3), f[1]);
    EXPECT_EQ(scan_name(dirs, 4, 2003, 7), "d:\\upperair\\ship\\data\\pc200307.mon");
    EXPECT_EQ(scan_name(dirs, 7, 2003, 5), "d:\\upperair\\ant_bf2005\\data\\2003\\ks200305.mon");
    EXPECT_EQ(scan_name(dirs, 1, 1979, 1), "");
    EXPECT_EQ(scan_name(dirs, 7, 2006, 1), "");
    EXPECT_EQ(platform_kind_of(532, 2005), 7);
    EXPECT_EQ(platform_kind_of(532, 2006), 1);
    EXPECT_EQ(platform_kind_of(996, 2006), 3);
}

TEST(ZiduFiles, MonthIndex) {
    EXPECT_EQ(month_index_of(2004, 2), 13);
    EXPECT_EQ(month_index_of(2003, 2), 2);
    EXPECT_EQ(month_index_of(2000, 2), 13);
    EXPECT_EQ(month_index_of(2004, 3), 3);
}

TEST(ZiduDef, ParsesTheItemsAndRefusesAShortFile) {
    DefFile d = fx::make_def({{"札幌", 412}, {"那覇", 936}});
    auto parsed = parse_def(platform::text::cp932_to_utf8(fx::def_bytes(d)));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->days[13], 29);
    EXPECT_EQ(parsed->station_names[2], "那覇");
    EXPECT_EQ(parsed->station_numbers[1], 412);
    EXPECT_EQ(parsed->level_captions[26], "1hPa");
    EXPECT_EQ(parsed->hours[4], 21);
    EXPECT_EQ(find_station_entry(*parsed, "那覇"), 2);
    EXPECT_EQ(find_station_entry(*parsed, "那"), 0); // exact names only
    // One item short of 124.
    std::string text = platform::text::cp932_to_utf8(fx::def_bytes(d));
    text = text.substr(0, text.rfind(','));
    EXPECT_FALSE(parse_def(text));

    TempFolder t;
    write_bytes(t.path(), "a.def", "1,2,3\r\n");
    DefFile out;
    EXPECT_EQ(read_def(t.str() + "/a.def", out).problem, Problem::bad_def);
    EXPECT_EQ(read_def(t.str() + "/none.def", out).problem, Problem::missing);
}

TEST(ZiduRecords, IndexBlockOfTheThirdEntryAndItsFlags) {
    TempFolder t;
    auto ind = fx::ind_file(3);
    ind.station(1, 401);
    ind.station(2, 412);
    ind.station(3, 936);
    auto& r = ind.record(3, 0);
    fx::ind_word(r, 0, 1, 2004);
    fx::ind_word(r, 1, 17, 31);
    fx::ind_flags(r, 1,
                  std::string("AB\x01"
                              "C D",
                              6));
    write_bytes(t.path(), "x.ind", ind.bytes());
    std::vector<IndDay> days;
    ASSERT_FALSE(read_ind(t.str() + "/x.ind", 3, 936, 29, days));
    ASSERT_EQ(days.size(), 29u);
    EXPECT_EQ(days[0].words[0], 936);
    EXPECT_EQ(days[0].data(1, 2), 2004);
    EXPECT_EQ(days[0].data(2, 18), 31);
    // A control byte among the flags shows as a blank.
    EXPECT_EQ(days[0].marks[1], "AB C D");
    // The block of entry 3 starts at byte 16384.
    EXPECT_EQ(ind.bytes().substr(16384, 2), std::string("\xa8\x03", 2));
}

TEST(ZiduRecords, DayOneSearchShiftsAndStopsAtTheEnd) {
    TempFolder t;
    auto spl = fx::spl_file(1);
    spl.station(1, 412);
    // The first record at 21h belongs to someone else: the search moves on one record, and day 2 follows.
    spl.slot_record(1, 1, 4)[0] = 1;
    fx::set_date(spl.slot_record(1, 2, 1), 1999, 3, 1);
    fx::set_date(spl.slot_record(1, 2, 4), 1999, 3, 2);
    write_bytes(t.path(), "a.spl", spl.bytes());
    std::vector<Words> recs;
    ASSERT_FALSE(read_day_records(t.str() + "/a.spl", 1, kSplBlock, kSplRecord, 4, 4, 31, 412, 256, recs));
    EXPECT_EQ(recs[0][2], 301); // day 2's 03h record stands in for day 1
    EXPECT_EQ(recs[1][1], kMissing);

    // No record carries the number: the search ends at the end of the file.
    EXPECT_EQ(
        read_day_records(t.str() + "/a.spl", 1, kSplBlock, kSplRecord, 4, 4, 31, 999, 256, recs).problem,
        Problem::not_found);
    // A file cut short within the month keeps the days before the cut and names the first it lacks.
    write_bytes(t.path(), "b.spl", spl.bytes(20 * 4 * kSplRecord));
    ReadError cut = read_day_records(t.str() + "/b.spl", 1, kSplBlock, kSplRecord, 4, 2, 31, 412, 256, recs);
    EXPECT_EQ(cut.problem, Problem::cut_short);
    EXPECT_EQ(cut.first_missing_day, 21);
    ASSERT_EQ(recs.size(), 20u);
    EXPECT_EQ(recs[19][0], 412);
    // One that ends before the block: nothing of the station is there.
    cut = read_day_records(t.str() + "/b.spl", 2, kSplBlock, kSplRecord, 4, 2, 31, 412, 256, recs);
    EXPECT_EQ(cut.problem, Problem::cut_short);
    EXPECT_EQ(cut.first_missing_day, 1);
    EXPECT_TRUE(recs.empty());
    EXPECT_EQ(
        read_day_records(t.str() + "/none.spl", 1, kSplBlock, kSplRecord, 4, 2, 31, 412, 256, recs).problem,
        Problem::missing);
}

// Every station-month file is read up to 16 times its largest size (one block for each of 21 entries) and
// refused unread beyond it; the tail past the real blocks is a sparse hole here, as in a runaway file.
TEST(ZiduRecords, AFileBeyondItsLimitIsRefusedUnread) {
    struct Case {
        const char* name;
        fx::BlockFile file;
        std::int64_t block;
        int record, per_day, days;
    };
    const TemLayout a = kTemLayoutA;
    Case cases[] = {
        {"x.spl", fx::spl_file(1), kSplBlock, kSplRecord, 4, 31},
        {"x.mon", fx::mon_file(1), kMonBlock, kMonRecord, 4, 1},
        {"x.tem", fx::tem_file(1, a), kTemBlockRecords * a.tem_record_bytes, a.tem_record_bytes, 4, 31},
        {"x.win", fx::win_file(1), kWinBlock, kWinRecord, 4, 31},
        {"x.ind", fx::ind_file(1), kIndBlock, kIndRecord, 1, 31},
    };
    TempFolder t;
    for (Case& c : cases) {
        c.file.station(1, 412);
        const std::string path = t.str() + "/" + c.name;
        write_bytes(t.path(), c.name, c.file.bytes());
        const std::int64_t limit = max_station_month_bytes(c.block);
        EXPECT_EQ(limit, 16 * 21 * c.block);
        for (std::int64_t size : {limit, limit + 1}) {
            std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size));
            std::vector<Words> recs;
            ReadError e = read_day_records(path, 1, c.block, c.record, c.per_day, 1, c.days, 412, 3, recs);
            EXPECT_EQ(e.problem, size == limit ? Problem::none : Problem::unreadable)
                << c.name << " " << size;
            EXPECT_EQ(recs.size(), size == limit ? static_cast<std::size_t>(c.days) : 0u) << c.name;
        }
    }
    // The .ind reader goes the same way.
    std::vector<IndDay> days;
    EXPECT_EQ(read_ind(t.str() + "/x.ind", 1, 412, 31, days).problem, Problem::unreadable);
}

TEST(ZiduRecords, TemLayoutByLength) {
    const std::int64_t a = 128LL * 2812, b = 128LL * 2048;
    EXPECT_EQ(tem_layout_for(kTemFileA, 412).tem_points, 200);
    EXPECT_EQ(tem_layout_for(21 * b, 412).tem_points, 136);
    EXPECT_EQ(tem_layout_for(3 * a, 412).tem_points, 200);
    // From 2006 the Antarctic station lies in a layout-B land file.
    EXPECT_EQ(tem_layout_for(21 * b, 532).tem_points, 136);
    // A length of neither kind: the Antarctic station gets layout A, everyone else B.
    EXPECT_EQ(tem_layout_for(1000, 532).tem_points, 200);
    EXPECT_EQ(tem_layout_for(1000, 412).tem_points, 136);
    EXPECT_EQ(tem_layout_for(0, 412).tem_print_lines, 70);
    EXPECT_DOUBLE_EQ(tem_layout_for(kTemFileA, 412).tem_print_pitch, 0.3);
}

} // namespace
} // namespace zidu
