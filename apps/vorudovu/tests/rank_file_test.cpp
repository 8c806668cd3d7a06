// The rank record and its fields, the sampled area search on small files, the per-station read and the cell
// rules of the station table and the ten-rank window.
#include "apps/vorudovu/cells.h"
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "apps/vorudovu/rank_file.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

namespace {

namespace fx = vorudovu::fixtures;
using shared::fixtures::TempFolder;
using vorudovu::AreaSearch;

// The name is fixed, so a second write into the same folder replaces the first file.
std::string write(const TempFolder& t, const std::string& bytes) {
    shared::fixtures::write_bytes(t.path(), "rrank.txt", bytes);
    return (t.path() / "rrank.txt").string();
}

// The month is written once as " 1" and once as "01", and both must read as 1. The area is the
// station number without its last three digits, 44132 giving 44, and the period joins the first
// year with 01 and the last year with 12.
TEST(RankRecord, FieldsReadLeniently) {
    fx::RankRecordFields f;
    f.item = 5, f.station = 44132, f.month = 1, f.name = "東京", f.first_year = 1979, f.last_year = 2004;
    f.fields[0] = fx::rank_field(1234, 8, 1994, 8, 3);
    for (bool zero : {false, true}) {
        f.zero_month = zero;
        const std::string bytes = fx::rank_record(f);
        ASSERT_EQ(bytes.size(), 220u);
        const vorudovu::NetworzenitRecord r = vorudovu::cut_record(bytes);
        EXPECT_EQ(r.month, 1) << (zero ? "01" : " 1");
        EXPECT_EQ(r.item, 5);
        EXPECT_EQ(r.station, 44132);
        EXPECT_EQ(r.area, 44);
        // Two kanji take six bytes in UTF-8, so the comparison leaves out whatever follows the
        // name in its field.
        EXPECT_EQ(r.name.substr(0, 6), "東京");
        EXPECT_EQ(r.period, "197901200412");
        EXPECT_EQ(r.first_rank_year(), 1994);
    }
}

// The value is offered twice: as one number and as direction plus speed. The wind field of 99 and
// 25 also reads as 9925, while a plain 352 has direction 0 and speed 352. Dates stay text: a blank
// field keeps its blanks, and a field that ends early has an empty day.
TEST(RankRecord, RankFieldCases) {
    struct Case {
        std::string field;
        long value;
        int direction, speed, remark;
        std::string year, month, day;
    } cases[] = {
        {fx::rank_field(352, 8, 1994, 8, 3), 352, 0, 352, 8, "1994", "08", "03"},
        {fx::rank_field(-45, 1, 1984, 2, 1), -45, 0, -45, 1, "1984", "02", "01"},
        {fx::wind_field(99, 25, 8, 2001, 1, 7), 9925, 99, 25, 8, "2001", "01", "07"},
        {std::string(15, ' '), 0, 0, 0, 0, "    ", "  ", "  "},
        {"  12  8199907", 12, 1, 2, 8, "1999", "07", ""}, // a short field, trailing blanks
    };
    for (const auto& c : cases) {
        const vorudovu::RankField f = vorudovu::cut_rank_field(c.field);
        EXPECT_EQ(f.value, c.value) << c.field;
        EXPECT_EQ(f.direction, c.direction) << c.field;
        EXPECT_EQ(f.speed, c.speed) << c.field;
        EXPECT_EQ(f.remark, c.remark) << c.field;
        EXPECT_EQ(f.year, c.year) << c.field;
        EXPECT_EQ(f.month, c.month) << c.field;
        EXPECT_EQ(f.day, c.day) << c.field;
    }
    // Offsets are byte positions counted from 1. Record 3 follows two records of 220 bytes, so it
    // starts at 2 x 220 + 1 = 441, and record_at turns that back into 3.
    EXPECT_EQ(vorudovu::RankFile::offset_of(3), 441);
    EXPECT_EQ(vorudovu::RankFile::record_at(441), 3);
    EXPECT_EQ(vorudovu::RankFile::record_at(1), 1);
}

// An area file: the stations given as (number, kind) in order, each its whole block.
std::string area_file(const std::vector<std::pair<long, int>>& stations, std::vector<long>* first_record = nullptr) {
    std::vector<fx::RankRecordFields> all;
    for (const auto& [no, kind] : stations) {
        // Taken before the block is appended, so the size plus one is the 1-based number of the
        // station's first record.
        if (first_record)
            first_record->push_back(static_cast<long>(all.size()) + 1);
        // The remainder gives each station its own name within an area: 44116 becomes 局116 and
        // 11016 becomes 局16.
        auto b = fx::station_block(no, "局" + std::to_string(no % 1000), kind);
        all.insert(all.end(), b.begin(), b.end());
    }
    return fx::rank_file(all);
}

// Candidates of other areas are left out, so the comparison does not depend on whether the search
// also lists neighbours. The order of the list is kept and is part of what is compared.
std::vector<std::string> marks(const AreaSearch& s, int area) {
    std::vector<std::string> v;
    for (const auto& c : s.stations)
        if (c.no / 1000 == area)
            v.push_back(std::to_string(c.no) + vorudovu::kind_mark(c.kind_code));
    return v;
}

// The entries of first follow the stations of the file: 0 and 1 are area 11, 2 to 4 area 44, 5 and
// 6 area 54. Area 11 starts at record 1, where stepping back two records would leave the file,
// hence the offset 1.
TEST(AreaSearch, SmallFile) {
    TempFolder t("vorudovu");
    std::vector<long> first;
    const std::string path = write(t, area_file({{11016, 4}, {11046, 5}, {44116, 3}, {44132, 4}, {44136, 1},
                                                 {54151, 5}, {54232, 4}},
                                                &first));
    struct Case {
        int area;
        long offset; // the record two before the area's first, record 1 at the start
        std::vector<std::string> stations;
    } cases[] = {
        {11, 1, {"11016(４要素)", "11046(積雪深)"}},
        {44, vorudovu::RankFile::offset_of(first[2] - 2), {"44116(３要素)", "44132(４要素)", "44136(雨のみ)"}},
        {54, vorudovu::RankFile::offset_of(first[5] - 2), {"54151(積雪深)", "54232(４要素)"}},
        {45, 1, {}}, // no records: an empty list, never a position before the file
        {13, 1, {}},
        {94, 1, {}},
    };
    // The absent areas lie between 11 and 44, between 44 and 54, and past the last one. An area
    // without records is no error: the message stays empty, and the offset needs just to be a
    // position inside the file.
    for (const auto& c : cases) {
        const AreaSearch s = vorudovu::rankdata_read(path, c.area);
        EXPECT_TRUE(s.message.empty()) << s.message;
        EXPECT_EQ(marks(s, c.area), c.stations) << c.area;
        if (!c.stations.empty()) {
            EXPECT_EQ(s.region_offset, c.offset) << c.area;
        }
        EXPECT_GE(s.region_offset, 1);
    }
}

TEST(AreaSearch, AfterTheLastSampleInsideTheFile) {
    // Area 11 fills the first two samples; area 54 begins after the last sample inside the file.
    TempFolder t("vorudovu");
    // The seven stations have four elements, the kind with the many item rows, which pushes area
    // 54 far enough into the file.
    std::vector<std::pair<long, int>> st;
    for (int i = 0; i < 7; ++i)
        st.push_back({11001 + i, 4});
    st.push_back({54151, 5});
    st.push_back({54232, 1});
    std::vector<long> first;
    const std::string path = write(t, area_file(st, &first));
    // Guards the setup: if the station blocks became shorter, area 54 would start at or before
    // record 1001 and the test would pass without reaching its case.
    ASSERT_GT(first[7], 1001);
    const AreaSearch s = vorudovu::rankdata_read(path, 54);
    EXPECT_EQ(marks(s, 54), (std::vector<std::string>{"54151(積雪深)", "54232(雨のみ)"}));
    EXPECT_EQ(s.region_offset, vorudovu::RankFile::offset_of(first[7] - 2));
}

TEST(AreaSearch, FlagsNeverFromTheOpeningRecord) {
    // The wind rank lies only in the station's first record: the station is rain only.
    fx::RankRecordFields w;
    // A wind rank counted from this record would raise the station above rain only, so the
    // expected 雨のみ shows that it was left out.
    w.item = 1, w.station = 44200, w.month = 1;
    w.fields[0] = fx::wind_field(3, 20, 8, 1990, 1, 5);
    std::vector<fx::RankRecordFields> v = {w};
    for (int m = 1; m <= 13; ++m) {
        fx::RankRecordFields r;
        // The record is pushed for 44200, then changed and pushed again for 44300. push_back
        // copies it, so the second use does not touch the first.
        r.item = 5, r.station = 44200, r.month = m;
        r.fields[0] = fx::rank_field(100, 8, 1990, m, 1);
        v.push_back(r);
        // A station with no flag at all is marked as four elements.
        r.station = 44300, r.fields[0] = fx::rank_field(0, 8, 0, 0, 0);
        v.push_back(r);
    }
    // The loop interleaves the two stations. Sorting groups them, and the stable order keeps w as
    // the first record of 44200, which the case depends on.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.station < b.station; });
    // A station renumbered in its last year: listed under both numbers.
    auto a = fx::station_block(44401, "新局", 1), b = fx::station_block(44402, "新局", 1);
    // Both blocks go in after the sort, as their numbers are higher than those already there, and
    // the file stays in station order.
    v.insert(v.end(), a.begin(), a.end());
    v.insert(v.end(), b.begin(), b.end());
    TempFolder t("vorudovu");
    const AreaSearch s = vorudovu::rankdata_read(write(t, fx::rank_file(v)), 44);
    EXPECT_EQ(marks(s, 44), (std::vector<std::string>{"44200(雨のみ)", "44300(４要素)", "44401(雨のみ)",
                                                       "44402(雨のみ)"}));
}

// Blank bytes of 202 in all do not make a record of 220, and an empty file is refused with the
// same words. A file that is absent has a message of its own. The words are searched for within
// the message and not compared whole.
TEST(AreaSearch, RefusedFiles) {
    TempFolder t("vorudovu");
    struct Case {
        std::string bytes;
        std::string tail;
    } cases[] = {
        {std::string(200, ' ') + "\r\n", vorudovu::kBadLength},
        {"", vorudovu::kBadLength},
    };
    for (const auto& c : cases) {
        const AreaSearch s = vorudovu::rankdata_read(write(t, c.bytes), 44);
        EXPECT_TRUE(s.stations.empty());
        EXPECT_NE(s.message.find(c.tail), std::string::npos) << s.message;
    }
    const AreaSearch gone = vorudovu::rankdata_read((t.path() / "none.txt").string(), 44);
    EXPECT_TRUE(gone.stations.empty());
    EXPECT_NE(gone.message.find(vorudovu::kNotOpened), std::string::npos);
}

// Item 30 lies above the highest item and month 14 above the whole year's 13, so both are skipped.
// The callback then runs for two records each of items 5 and 4, in file order, which need not
// ascend. The stations on either side must leave no trace.
TEST(StationRanks, ReadsOneStationAndSkipsOddRecords) {
    std::vector<fx::RankRecordFields> v;
    for (long st : {44116L, 44132L, 44136L})
        for (int item : {5, 30, 4}) {
            for (int m : {1, 13, 14}) {
                fx::RankRecordFields r;
                r.item = item, r.station = st, r.month = m;
                r.fields[0] = fx::rank_field(st % 1000 + m, 8, 1990, m, 1);
                v.push_back(r);
            }
        }
    TempFolder t("vorudovu");
    const std::string path = write(t, fx::rank_file(v));
    vorudovu::StationRanks ranks;
    std::vector<int> items;
    EXPECT_EQ(ranks.read(path, 1, 44132, [&](int i) { items.push_back(i); }), "");
    EXPECT_EQ(items, (std::vector<int>{5, 5, 4, 4}));
    EXPECT_EQ(ranks.at(5, 1, 0), "44132 197601200512");
    // Each value is the station's last three digits plus the month: 132 + 13 = 145. The value of a
    // neighbouring station would be 129 or 149.
    EXPECT_EQ(vorudovu::cut_rank_field(ranks.at(5, 13, 1)).value, 145);
    EXPECT_EQ(ranks.at(5, 1, 2), std::string(15, ' '));
    // A read that fails also empties the cells, so the values of the earlier read cannot be taken
    // for those of the new file.
    EXPECT_NE(ranks.read((t.path() / "gone.txt").string(), 1, 44132), "");
    EXPECT_EQ(ranks.at(5, 1, 0), "");
}

// Remark 8 shows the plain value, 1 adds "]", and the others tried here leave the cell empty.
// Items such as 6, 9 and 13 are held in tenths, so 352 becomes 35.2. A month or day of 0 drops out
// of the date. A zero is shown for items 4, 11 and 12, but empties the snow items 0, 15, 17 and
// 27.
TEST(Cells, RuleTablesOfEveryWindow) {
    struct Case {
        int item;
        std::string field;
        // the station table's cell; the ten-rank window's, which the element and month-rank tables share; the
        // all-extremes table's
        std::string station, ten, all;
    } cases[] = {
        {6, fx::rank_field(352, 8, 1994, 8, 3), "35.2  (1994/08/03)", "35.2  (1994/08/03)", "35.2  (1994/08/03)"},
        {6, fx::rank_field(352, 1, 1994, 8, 3), "35.2] (1994/08/03)", "35.2] (1994/08/03)", "35.2] (1994/08/03)"},
        {7, fx::rank_field(-45, 8, 1984, 2, 1), "-4.5  (1984/02/01)", "-4.5  (1984/02/01)", "-4.5  (1984/02/01)"},
        {6, fx::rank_field(352, 5, 1994, 8, 3), "", "", ""},
        {6, fx::rank_field(352, 0, 1994, 8, 3), "", "", ""},
        {6, std::string(15, ' '), "", "", ""},
        {11, fx::rank_field(0, 8, 1994, 7, 0), "0  (1994/07)", "0  (1994/07)", "0  (1994/07)"},
        {12, fx::rank_field(0, 1, 1994, 7, 0), "0] (1994/07)", "0] (1994/07)", "0] (1994/07)"},
        {4, fx::rank_field(0, 8, 1994, 7, 3), "0  (1994/07/03)", "0  (1994/07/03)", "0  (1994/07/03)"},
        {5, fx::rank_field(312, 8, 2000, 9, 11), "312  (2000/09/11)", "312  (2000/09/11)", "312  (2000/09/11)"},
        {9, fx::rank_field(281, 8, 1994, 8, 0), "28.1  (1994/08)", "28.1  (1994/08)", "28.1  (1994/08)"},
        {13, fx::rank_field(2655, 8, 1994, 8, 0), "265.5  (1994/08)", "265.5  (1994/08)", "265.5  (1994/08)"},
        {23, fx::rank_field(2810, 8, 1993, 0, 0), "2810  (1993)", "2810  (1993)", "2810  (1993)"},
        {21, fx::rank_field(171, 8, 2004, 0, 0), "17.1  (2004)", "17.1  (2004)", "17.1  (2004)"},
        {27, fx::rank_field(123, 8, 1996, 0, 0), "123  (1996寒候年)   ", "123  (1996寒候年)", "123  (1996寒候年)"},
        {27, fx::rank_field(123, 1, 1996, 0, 0), "123] (1996寒候年)   ", "123] (1996寒候年)", "123] (1996寒候年)"},
        {0, fx::rank_field(0, 8, 1996, 3, 0), "", "", ""},
        {15, fx::rank_field(0, 8, 1996, 3, 4), "", "", ""},
        {17, fx::rank_field(0, 1, 1996, 3, 4), "", "", ""},
        {27, fx::rank_field(0, 8, 1996, 0, 0), "", "", ""},
        {15, fx::rank_field(87, 8, 1996, 3, 4), "87  (1996/03/04)", "87  (1996/03/04)", "87  (1996/03)"},
        {1, fx::wind_field(16, 25, 1, 1998, 9, 22), "25 ]   N (1998/09/22)", "25 ]   N (1998/09/22)", "25 ]   N (1998/09/22)"},
        {1, fx::wind_field(16, 25, 8, 1998, 9, 22), "25   N  (1998/09/22)", "25   N  (1998/09/22)", "25   N  (1998/09/22)"},
        {1, fx::wind_field(99, 18, 8, 2001, 1, 7), "18 VER  (2001/01/07)", "18 VER  (2001/01/07)", "18 VER  (2001/01/07)"},
        {1, fx::wind_field(0, 0, 8, 2001, 1, 7), "0   -  (2001/01/07)", "0   -  (2001/01/07)", "0   -  (2001/01/07)"},
        {1, fx::wind_field(45, 18, 8, 2001, 1, 7), "18   (2001/01/07)", "18   (2001/01/07)", "18   (2001/01/07)"}, // no direction text
        {1, fx::wind_field(16, 25, 3, 1998, 9, 22), "", "", ""},
    };
    for (const auto& c : cases) {
        using vorudovu::CellTable;
        // Names the item and the raw field in a failure, since the loop gives the same source
        // position for every case.
        const std::string at = std::to_string(c.item) + " [" + c.field + "]";
        EXPECT_EQ(vorudovu::rank_cell(CellTable::station, c.item, c.field), c.station) << at;
        // The windows differ in few cells: item 27 ends in three blanks in the station table, and
        // item 15 loses its day in the all-extremes table.
        EXPECT_EQ(vorudovu::rank_cell(CellTable::ten_rank, c.item, c.field), c.ten) << at;
        EXPECT_EQ(vorudovu::rank_cell(CellTable::element, c.item, c.field), c.ten) << at;
        EXPECT_EQ(vorudovu::rank_cell(CellTable::month_rank, c.item, c.field), c.ten) << at;
        EXPECT_EQ(vorudovu::rank_cell(CellTable::all_extremes, c.item, c.field), c.all) << at;
    }
}

TEST(Cells, Periods) {
    // The two years are cut out of the text after the station number, and a text without them
    // gives an empty period.
    EXPECT_EQ(vorudovu::period_text("44132 197901200412"), "1979～2004");
    EXPECT_EQ(vorudovu::period_text(""), "");
    EXPECT_EQ(vorudovu::period_text("44132             "), "");
    // The element table's rank 0 holds the three-digit number: the years at 5 and 11, and either blank empties.
    EXPECT_EQ(vorudovu::period_text("132 197901200412", 5, true), "1979～2004");
    // The same missing last year has two results: with true the whole period is empty, while the
    // default call below keeps the first year and four blanks.
    EXPECT_EQ(vorudovu::period_text("132 197901      ", 5, true), "");
    EXPECT_EQ(vorudovu::period_text("44132 197901      "), "1979～    ");
    EXPECT_EQ(vorudovu::rank_cell(vorudovu::CellTable::element, 28, fx::rank_field(5, 8, 1990, 1, 1)), "");
}

} // namespace
