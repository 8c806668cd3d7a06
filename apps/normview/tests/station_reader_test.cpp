// The one-station reader and the cell texts of the table window, on files written by the fixture writers.
#include "apps/normview/program.h"
#include "apps/normview/table_window.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/normals/fixtures.h"
#include "shared/normals/normals_record.h"

#include <gtest/gtest.h>

namespace {

namespace fx = shared::fixtures;
namespace nr = shared::normals;
using normview::StationTables;

// Holds a temporary folder for as long as one test runs. The test first writes its lines with
// file, then has read run the one-station reader on the folder, and looks up the filled
// StationTables. A file that a test never writes is simply absent, which is how the missing-file
// cases are set up.
struct Disc {
    fx::TempFolder t{"normview_reader"};
    void file(const std::string& relative, const std::vector<fx::NormalsLineFields>& records) const {
        std::vector<std::string> lines;
        for (const auto& s : records)
            lines.push_back(fx::normals_line(s));
        EXPECT_TRUE(fx::write_normals_file(t.path(), relative, lines));
    }
    // The tables are filled in place. The returned list has an entry for each file the reader
    // could not find: it is empty when all three files exist and has two entries when the monthly
    // file stands alone.
    std::vector<std::string> read(StationTables& tables, const std::string& station = "47401") const {
        return normview::read_station_tables(t.str(), station, tables, nullptr);
    }
};

fx::NormalsLineFields line(std::string kind, int element, std::vector<int> values,
                           std::string station = "47401") {
    return fx::normals_values(std::move(kind), std::move(station), element, std::move(values));
}

// Periods 1 to 13 are the cells of a monthly line and 14 to 25 those of a 3-month line. Neither
// index is checked, so both must lie inside the table.
std::int32_t at(const StationTables& t, int slot, int period) {
    return t.chiten_data[static_cast<std::size_t>(slot)][static_cast<std::size_t>(period)];
}

TEST(StationReader, MonthlyLinesFillSlotsByFlag) {
    Disc disc;
    auto first = line("11", 1300, std::vector<int>(13, 40));
    first.cells[12] = fx::missing();
    // Repeats the element of the first line, so the two compete cell by cell. The first line's
    // 13th cell is missing, and the 50 given here fills it.
    auto second = line("11", 1300, std::vector<int>(13, 50));
    second.cells[0].flag = '9'; // another flag: cell 1 keeps the first line's value
    second.cells[1] = fx::not_applicable();
    // Neither this 20 nor the first line's years may appear, because slot 9 holds none.
    second.years = 20;
    // Twelve values land in periods 14 to 25. The odd years and first year would show up in slot 3
    // if a 3-month line were allowed to set them.
    auto three = line("10", 500, std::vector<int>(12, 7));
    three.years = 5;
    three.first_year = 1900;
    disc.file(fx::monthly_normals_path("47401"), {first, second, line("11", 4800, std::vector<int>(13, 3))});
    disc.file(fx::three_month_normals_path("47401"), {three, line("10", 2000, std::vector<int>(12, 1))});
    // A file without lines still counts as found, which keeps the list of missing files empty
    // below.
    disc.file(fx::seasonal_normals_path("47401"), {});
    StationTables t;
    EXPECT_TRUE(disc.read(t).empty());
    // Slot 9 takes 1300; the later line wins where its flag is 8, 0 or 6.
    EXPECT_EQ(at(t, 9, 1), 40);
    EXPECT_EQ(at(t, 9, 2), nr::kNotApplicable);
    EXPECT_EQ(at(t, 9, 3), 50);
    EXPECT_EQ(at(t, 9, 13), 50);
    EXPECT_EQ(at(t, 41, 1), 3); // 4800 goes to slot 41
    // Slot 9 keeps no years; a 3-month line never sets any.
    EXPECT_EQ(t.chiten_years[9], 0);
    EXPECT_EQ(t.chiten_years[3], 0);
    EXPECT_EQ(at(t, 3, 14), 7);
    EXPECT_EQ(at(t, 3, 25), 7);
    EXPECT_EQ(at(t, 3, 1), nr::kMissing);
    // A monthly-only slot keeps the missing marker in the 3-month periods.
    EXPECT_EQ(at(t, 16, 14), nr::kMissing);
}

TEST(StationReader, EveryReadStartsFromClearedTables) {
    Disc disc;
    disc.file(fx::monthly_normals_path("47401"), {line("11", 500, std::vector<int>(13, 1))});
    disc.file(fx::monthly_normals_path("47402"), {line("11", 600, std::vector<int>(13, 2), "47402")});
    StationTables t;
    auto missing = disc.read(t);
    EXPECT_EQ(missing.size(), 2u); // the 3-month and seasonal files
    EXPECT_EQ(t.chiten_years[3], 30);
    // The same tables object is used again. Station 47402 has no line for element 500, so the 30
    // years and the value 1 of the first read would remain in slot 3 without clearing.
    disc.read(t, "47402");
    EXPECT_EQ(t.chiten_years[3], 0);
    EXPECT_EQ(at(t, 3, 1), nr::kMissing);
    EXPECT_EQ(at(t, 8, 1), 2);
}

TEST(StationReader, SeasonalDatesPeriodsAndMountains) {
    Disc disc;
    auto snow_first = line("16", 7300, {0});
    snow_first.cells[0] = fx::missing();
    // A date is held as month times 100 plus day, so 405 is April 5 and 1125 is November 25.
    auto snow_last = line("16", 7400, {405});
    auto frost_first = line("16", 7500, {1125});
    auto frost_last = line("16", 7600, {301});
    // Gives the last day a different period from the first day's, so the text shows which of the
    // two lines supplied it.
    frost_last.first_year = 1990;
    auto ice_last = line("16", 7800, {210}); // no first-day line
    auto ice_na = line("16", 7700, {0});
    std::vector<fx::NormalsLineFields> records = {snow_first, snow_last, frost_first, frost_last, ice_last};
    // Writes one mountain more than the table takes. The dates run from 1001 to 1007, so the first
    // reads October 1, and the numbered names show that file order is kept.
    for (int m = 1; m <= 7; ++m) {
        auto cap = line("16", 7900, {1000 + m});
        cap.name = m == 1 ? "岩木山" : "山" + std::to_string(m);
        records.push_back(cap);
    }
    auto absent = line("16", 7900, {0});
    absent.cells[0] = fx::missing();
    absent.name = "無";
    records.push_back(absent);
    disc.file(fx::seasonal_normals_path("47401"), records);
    StationTables t;
    disc.read(t);
    EXPECT_EQ(t.season_text[1][1], " ");
    EXPECT_EQ(t.season_text[1][2], " 4月 5日");
    EXPECT_EQ(t.season_text[1][3], "(1971-2000  資料年数 30)"); // taken from the last day
    EXPECT_EQ(t.season_text[2][1], "11月25日");
    EXPECT_EQ(t.season_text[2][3], "(1971-2000  資料年数 30)"); // the first day's stays
    EXPECT_EQ(t.season_text[3][2], " 2月10日");
    EXPECT_EQ(t.season_text[3][3], ""); // no first-day line: stays empty
    // Six mountains at most; the missing one adds none.
    EXPECT_EQ(t.yama_count, 6);
    EXPECT_EQ(t.yama_text[1][1], "岩木山");
    EXPECT_EQ(t.yama_text[1][2], "10月 1日");
    EXPECT_EQ(t.yama_text[6][1], "山6");
}

TEST(StationReader, CellTexts) {
    shared::WindDirectionNames names;
    // The names must be filled in before value_text is called, since the slot 22 cases look up
    // their direction there.
    shared::fill_wind_direction_name(names);
    struct Case {
        int slot;
        std::int32_t v;
        const char* text;
    };
    // Slot 3 holds tenths, so 153 becomes 15.3, while slots 16, 46 and 56 hold whole numbers. In
    // slot 22 the last two digits pick the direction and the rest is the number: 1216 splits into
    // 16, which is N, and 12. Indexes 17 and 99 both give X.
    const Case cases[] = {{3, 153, "15.3"},
                          {3, 0, "0.0"},
                          {3, -5, "-0.5"},
                          {3, 12345, "1234.5"},
                          {16, 75, "75"},
                          {46, 0, "0"},
                          {56, -3, "-3"},
                          {22, 1216, "  N 12"},
                          {22, 1200, "  - 12"},
                          {22, 1218, " 12"}, // the table's empty entry
                          {22, 1217, "  X 12"},
                          {22, 1299, "  X 12"},
                          {3, nr::kNotApplicable, "-"},
                          {22, nr::kMissing, " "}};
    for (const Case& c : cases)
        EXPECT_EQ(normview::value_text(c.slot, c.v, names), c.text) << c.slot << " " << c.v;
    EXPECT_EQ(normview::season_date(405), " 4月 5日");
    EXPECT_EQ(normview::season_date(1125), "11月25日");
}

TEST(StationReader, SlotTable) {
    // Slots do not follow the order of the codes: 525 comes before 522, and 1300 before 1000. An
    // unknown code gives 0.
    EXPECT_EQ(normview::slot_of(1300), 9);
    EXPECT_EQ(normview::slot_of(1000), 12);
    EXPECT_EQ(normview::slot_of(525), 4);
    EXPECT_EQ(normview::slot_of(522), 7);
    EXPECT_EQ(normview::slot_of(3700), 66);
    EXPECT_EQ(normview::slot_of(9999), 0);
    EXPECT_TRUE(normview::slot_keeps_years(26));
    EXPECT_FALSE(normview::slot_keeps_years(25));
    EXPECT_TRUE(normview::slot_in_three_month(51));
    EXPECT_FALSE(normview::slot_in_three_month(57));
}

} // namespace
