// The readers and the day arrays without windows: hour slots and passes, the QC categories, the spectral width,
// the day files' counts and ends, EnvTable.txt, lastdate.txt and the station index.
#include "apps/profilograph/day_files.h"
#include "apps/profilograph/fixtures/wpr_writer.h"
#include "apps/profilograph/settings.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
namespace fx = profilograph::fixtures;
using namespace profilograph;

// A slot's hour is end_hour + slot: a sum below 24 is that hour of the day before, a larger one is
// the hour less 24 on the chosen day. With an end at 6, slot 17 gives 23 on the 14th and slot 18
// gives 24, hour 0 of the 15th.
TEST(HourSlots, FollowTheEndHour) {
    struct Case {
        int end_hour;
        int slot, day, hour;
    };
    // 15 July 2005; the day before is the 14th.
    const Case cases[] = {
        {24, 0, 15, 0},  {24, 23, 15, 23}, {6, 0, 14, 6},   {6, 17, 14, 23}, {6, 18, 15, 0},
        {6, 23, 15, 5},  {12, 17, 15, 5},  {12, 23, 15, 11}, {18, 17, 15, 11}, {18, 23, 15, 17},
    };
    for (const Case& c : cases) {
        auto p = std::make_unique<ProfileDay>();
        set_hour_slots(*p, {2005, 7, 15}, c.end_hour);
        EXPECT_EQ(p->SlotDay[c.slot], c.day) << c.end_hour << " slot " << c.slot;
        EXPECT_EQ(p->SlotHour[c.slot], c.hour) << c.end_hour << " slot " << c.slot;
        // Slot 24 holds the end hour as given, so 24 is not turned into hour 0 of the next day.
        EXPECT_EQ(p->SlotHour[24], c.end_hour);
        EXPECT_EQ(p->SlotDay[23], 15);
    }
}

// With an end at 6 on 1 January, slot 17 is 23 o'clock on 31 December, so day, month and year
// change together between two neighbouring slots.
TEST(HourSlots, TheDayBeforeCrossesMonthAndYear) {
    auto p = std::make_unique<ProfileDay>();
    set_hour_slots(*p, {2005, 1, 1}, 6);
    EXPECT_EQ(p->SlotYear[17], 2004);
    EXPECT_EQ(p->SlotMonth[17], 12);
    EXPECT_EQ(p->SlotDay[17], 31);
    EXPECT_EQ(p->SlotYear[18], 2005);
    EXPECT_EQ(add_days({2004, 3, 1}, -1).day, 29);
    EXPECT_EQ(add_days({2005, 3, 1}, -1).day, 28);
    EXPECT_EQ(add_days({2004, 12, 31}, 1).year, 2005);
}

// Where two bits share a category the higher one wins and they do not add up: 6144 is 2048 + 4096,
// bits 11 and 12, and gives 2 at index 1, while bit 11 without bit 12 gives 1.
TEST(QcClass, BitsFillTheirCategories) {
    struct Case {
        std::int16_t word;
        std::array<std::int8_t, 9> expected;
    };
    const Case cases[] = {
        {6144, {0, 2, 0, 0, 0, 0, 0, 0, 0}},                    // bits 11 and 12
        {-1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},                      // negative: nothing
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 1}},                       // bit 0
        {2 | 4, {0, 0, 0, 0, 0, 0, 1, 1, 0}},                   // bits 1 and 2
        {1 << 3, {0, 0, 0, 0, 0, 1, 0, 0, 0}},                  // bit 3
        {1 << 4, {0, 0, 0, 0, 0, 2, 0, 0, 0}},                  // bit 4 alone
        {(1 << 7) | (1 << 10), {0, 0, 2, 1, 0, 0, 0, 0, 0}},    // bits 7 and 10
        {(1 << 11) | (1 << 13), {0, 1, 0, 0, 0, 0, 0, 0, 0}},   // bit 13 unused
    };
    for (const Case& c : cases) {
        std::array<std::int8_t, 9> out{};
        qc_classes(c.word, out);
        EXPECT_EQ(out, c.expected) << c.word;
    }
}

// The first group is left out, 255 marks a group without a value, and the mean of the rest is
// rounded with a half going up: 10 and 11 make 10.5 and give 11. With no value left the result is
// kMissing. Four groups of 254 add up to 1016, so the sum must not be kept in 8 bits.
TEST(SpectralWidth, MeanOfBeamGroupsTwoToFive) {
    struct Case {
        std::array<std::uint8_t, 5> groups;
        std::int16_t expected;
    };
    const Case cases[] = {
        {{99, 10, 11, 255, 255}, 11}, {{7, 255, 255, 255, 255}, kMissing}, {{0, 10, 10, 10, 11}, 10},
        {{255, 1, 2, 2, 2}, 2},       {{0, 254, 254, 254, 254}, 254},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spectral_width(c.groups), c.expected);
}

// A tree with day files of station 7 under DATA/200507.
struct DayTree {
    shared::fixtures::TempFolder root{"profilograph-read"};
    std::string folder() const { return root.str(); }
    void write(const char* prefix, int day, const std::string& bytes) const {
        shared::fixtures::write_bytes(root.path(), fx::day_file_relative(prefix, 2005, 7, day, 7), bytes);
    }
    // The last two values are the station's position, which comes back as ShownStation, and its
    // number, which the file names use. They differ so that a mix-up would find no file.
    ReadRequest request(int period, int day, int end_hour) const {
        return ReadRequest{folder(), period, {2005, 7, day}, end_hour, 1, 7};
    }
};

fx::WprLevelFields level(int height, int dir, int speed, int flag = 0) {
    fx::WprLevelFields l;
    l.height = static_cast<std::int16_t>(height), l.dir = static_cast<std::int16_t>(dir);
    l.speed = static_cast<std::int16_t>(speed), l.flag = static_cast<std::int16_t>(flag);
    l.vert = -12, l.sn = 20;
    return l;
}

// Steps and levels count from 0 in the files and from 1 in the arrays: levels[23][5] of the 14th
// goes to step 6 of slot 17, because 6 + 17 is hour 23 of the day before. That slot lies just
// before the six hours in slots 18 to 23 and is filled as well.
TEST(DataRead, SixHoursEndingAtSixReadTwoDays) {
    DayTree t;
    fx::WprDayFields before, chosen;
    before.levels[23][5] = {level(300, 90, 5)};
    before.levels[22][5] = {level(300, 45, 9)};
    chosen.levels[0][0] = {level(300, 180, 7), level(600, 190, 8)};
    chosen.levels[5][5] = {level(300, 270, 11)};
    t.write("wpr", 14, fx::wpr_day_file(before));
    t.write("wpr", 15, fx::wpr_day_file(chosen));
    auto p = std::make_unique<ProfileDay>();
    // The starting values differ from the expected ones, so the read itself has to bring both down
    // to 1.
    std::int16_t kind = 4, bad = 2;
    ASSERT_EQ(data_read(*p, t.request(2, 15, 6), kind, bad), ReadResult::done);
    EXPECT_EQ(p->LevelCount[17][6], 1);
    EXPECT_EQ(p->WindDir[17][6][1], 90); // hour 23 of the day before
    EXPECT_EQ(p->LevelCount[18][1], 2);
    EXPECT_EQ(p->WindSpeed[18][1][2], 8);
    EXPECT_EQ(p->WindDir[23][6][1], 270);
    EXPECT_EQ(p->VertSpeed[18][1][1], -12);
    EXPECT_EQ(kind, 1); // no qc and no bm file
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(p->ShownStation, 1);
}

TEST(DataRead, CompanionsSetTheKindAndTheirValues) {
    DayTree t;
    fx::WprDayFields w;
    w.levels[3][2] = {level(300, 90, 5), level(600, 90, 6)};
    fx::QcDayFields q;
    q.levels[3][2] = {{6144}, {1}};
    q.levels[3][3] = {{1}}; // the qc file's counts replace the day file's
    fx::BmDayFields b;
    b.levels[3][2] = {{{99, 10, 11, 255, 255}}, {{0, 255, 255, 255, 255}}};
    t.write("wpr", 15, fx::wpr_day_file(w));
    t.write("qc", 15, fx::qc_day_file(q));
    t.write("bm", 15, fx::bm_day_file(b));
    auto p = std::make_unique<ProfileDay>();
    std::int16_t kind = 1, bad = 2;
    ASSERT_EQ(data_read(*p, t.request(1, 15, 24), kind, bad), ReadResult::done);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(p->QcClass[3][3][1][1], 2);
    EXPECT_EQ(p->QcClass[3][3][2][8], 1);
    EXPECT_EQ(p->LevelCount[3][4], 1);
    EXPECT_EQ(p->SpecWidth[3][3][1], 11);
    EXPECT_EQ(p->SpecWidth[3][3][2], kMissing);

    // The bm file alone on the two days of a six-hour read.
    DayTree u;
    // The 14th has no wpr file, yet the read still ends as done. kind and bad come in as 4 and 2
    // from the read before and must fall to 3 and 1.
    u.write("wpr", 15, fx::wpr_day_file(w));
    u.write("bm", 14, fx::bm_day_file(b));
    u.write("bm", 15, fx::bm_day_file(b));
    ASSERT_EQ(data_read(*p, u.request(2, 15, 6), kind, bad), ReadResult::done);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(bad, 1);
}

// A step holds at most 100 levels, and surplus records have to be stepped over for the next step
// to start at the right byte. The same p serves all three reads: the first step's count going from
// 100 to 2 and then to 0 shows that old values do not survive.
TEST(DataRead, CountsBeyondTheArraysAndShortFilesAreBounded) {
    DayTree t;
    fx::WprDayFields w;
    for (int n = 1; n <= 130; ++n)
        w.levels[0][0].push_back(level(100 * n, n % 360, 1));
    w.levels[0][1] = {level(300, 200, 4)};
    // The negative count must not move the position backwards either: the step after it is
    // expected to read its own 210.
    w.counts[0][2] = static_cast<std::int16_t>(-5); // a negative count has no records
    w.levels[0][3] = {level(300, 210, 6)};
    std::string bytes = fx::wpr_day_file(w);
    t.write("wpr", 15, bytes);
    auto p = std::make_unique<ProfileDay>();
    std::int16_t kind = 1, bad = 1;
    ASSERT_EQ(data_read(*p, t.request(1, 15, 24), kind, bad), ReadResult::done);
    EXPECT_EQ(p->LevelCount[0][1], 100);
    EXPECT_EQ(p->LevelHeight[0][1][100], 10000);
    EXPECT_EQ(p->WindDir[0][2][1], 200); // read after the 30 levels skipped
    EXPECT_EQ(p->LevelCount[0][3], 0);
    EXPECT_EQ(p->WindDir[0][4][1], 210);

    // The same file cut inside the second step's records: the first step keeps its 100 levels, the second
    // none; nothing after it is read.
    fx::WprDayFields v;
    v.levels[0][0] = {level(300, 10, 1), level(600, 20, 2)};
    v.levels[0][1] = {level(300, 30, 3)};
    v.counts[0][1] = 4;
    v.levels[1][0] = {level(300, 40, 4)};
    std::string cut = fx::wpr_day_file(v);
    // Records are 12 bytes: three whole ones stay and the fourth ends after 5 bytes. The first
    // step takes two and the second the one left, so its count comes down from the announced 4 to
    // 1.
    cut.resize(304 + 12 * 3 + 5);
    t.write("wpr", 15, cut);
    ASSERT_EQ(data_read(*p, t.request(1, 15, 24), kind, bad), ReadResult::done);
    EXPECT_EQ(p->LevelCount[0][1], 2);
    EXPECT_EQ(p->LevelCount[0][2], 1);
    EXPECT_EQ(p->LevelCount[1][1], 0);
    EXPECT_EQ(p->WindDir[1][1][1], kMissing);

    // A file shorter than its count table.
    t.write("wpr", 15, bytes.substr(0, 100));
    ASSERT_EQ(data_read(*p, t.request(1, 15, 24), kind, bad), ReadResult::done);
    EXPECT_EQ(p->LevelCount[0][1], 0);
}

// An empty folder name and a folder that does not exist are answered alike, and ShownStation stays
// 0, so the day does not pass for one that was read.
TEST(DataRead, MissingOrEmptyFolderReadsNothing) {
    auto p = std::make_unique<ProfileDay>();
    std::int16_t kind = 1, bad = 1;
    EXPECT_EQ(data_read(*p, ReadRequest{"", 1, {2005, 7, 15}, 24, 1, 7}, kind, bad), ReadResult::no_folder);
    EXPECT_EQ(data_read(*p, ReadRequest{"/nonexistent/wpr", 1, {2005, 7, 15}, 24, 1, 7}, kind, bad),
              ReadResult::no_folder);
    EXPECT_EQ(p->ShownStation, 0);
}

struct TextFile {
    shared::fixtures::TempFolder root{"profilograph-settings"};
    std::string path(const char* name = "EnvTable.txt") const { return (root.path() / name).string(); }
    void write(const std::string& utf8, const char* name = "EnvTable.txt") const {
        shared::fixtures::write_bytes(root.path(), name, platform::text::utf8_to_cp932_lossy(utf8));
    }
};

TEST(EnvTable, ReadsWhatWasWrittenAndToleratesShortFiles) {
    TextFile f;
    DisplaySettings s;
    // The blanks and the comma show that the folder line is taken whole and not split at either.
    s.DataFolder = "/media/my disc, copy/wpr";
    s.Period = 2, s.FillElement = 9, s.WindMark = 2, s.RefVector = 35, s.HeightUnit = 2, s.LegendPos = 2;
    ASSERT_EQ(write_env_table(f.path(), s), platform::files::FileError::none);
    DisplaySettings r;
    read_env_table(f.path(), r);
    EXPECT_EQ(r.DataFolder, s.DataFolder);
    EXPECT_EQ(env_table_text(r), env_table_text(s));

    struct Case {
        const char* what;
        std::string text;
        std::int16_t period, ref, unit, legend;
        std::string folder;
    };
    std::string lines24;
    {
        std::string all = env_table_text(s);
        std::size_t at = 0;
        // Each turn moves past one line end. The text must have 24 of them: a failed find plus 2
        // would wrap round to 1 and start again near the top.
        for (int i = 0; i < 24; ++i)
            at = all.find("\r\n", at) + 2;
        lines24 = all.substr(0, at);
    }
    // A setting the file does not reach keeps its default: 24 lines end before the height unit and
    // the legend position, which are 1 again although 2 was written. Blanks are dropped round
    // numbers but kept in the folder name. A stored reference of 0 becomes 20. After 99999 the
    // settings already read, the folder among them, are kept.
    const Case cases[] = {
        {"24 lines", lines24, 2, 35, 1, 1, s.DataFolder},
        {"blanks round numbers", "#\r\n 4 \r\n#\r\n  2\r\n#\r\n d:\\wpr \r\n#\r\n 2 \r\n", 2, 20, 1, 1, " d:\\wpr "},
        {"a reference of 0", "#\n1\n#\n1\n#\nx\n#\n1\n#\n1\n#\n0\n#\n1\n#\n1\n#\n0\n", 1, 20, 1, 1, "x"},
        {"a value beyond 16 bits", "#\r\n1\r\n#\r\n1\r\n#\r\nf\r\n#\r\n99999\r\n", 1, 20, 1, 1, "f"},
        {"empty", "", 1, 20, 1, 1, ""},
    };
    for (const Case& c : cases) {
        f.write(c.text);
        DisplaySettings d;
        read_env_table(f.path(), d);
        EXPECT_EQ(d.Period, c.period) << c.what;
        EXPECT_EQ(d.RefVector, c.ref) << c.what;
        EXPECT_EQ(d.HeightUnit, c.unit) << c.what;
        EXPECT_EQ(d.LegendPos, c.legend) << c.what;
        EXPECT_EQ(d.DataFolder, c.folder) << c.what;
    }
    DisplaySettings missing;
    read_env_table(f.path("none.txt"), missing);
    EXPECT_EQ(env_table_text(missing), env_table_text(DisplaySettings{}));
}

TEST(EnvTable, AFailedWriteSaysSo) {
    TextFile f;
    fs::create_directories(f.root.path() / "EnvTable.txt");
    // A folder where the file should be: the write fails and the folder stays.
    EXPECT_NE(write_env_table(f.path(), DisplaySettings{}), platform::files::FileError::none);
    EXPECT_TRUE(fs::is_directory(f.path()));
}

// A short file gives a short list and a missing one an empty list, so a caller has to look at the
// size before it takes an element.
TEST(LastDate, FiveNumbersOrAsManyAsThereAre) {
    TextFile f;
    EXPECT_EQ(last_date_text(2005, 7, 15, 24, 1), "2005\r\n07\r\n15\r\n24\r\n01\r\n");
    f.write(last_date_text(2005, 7, 15, 24, 1), "lastdate.txt");
    EXPECT_EQ(read_last_date(f.path("lastdate.txt")), (std::vector<int>{2005, 7, 15, 24, 1}));
    f.write("2004\r\n12\r\n", "lastdate.txt");
    EXPECT_EQ(read_last_date(f.path("lastdate.txt")), (std::vector<int>{2004, 12}));
    EXPECT_TRUE(read_last_date(f.path("none.txt")).empty());
}

TEST(StationIndex, FiftyAtMostAndEmptyIndexes) {
    TextFile f;
    std::vector<fx::StationFields> many;
    for (int i = 1; i <= 51; ++i)
        many.push_back({47, i, 3500, 13900, i * 10, "", "地点" + std::to_string(i)});
    // The fixture is already CP932 and write() encodes from UTF-8, so it is turned back first;
    // otherwise the names would be encoded twice.
    f.write(platform::text::cp932_to_utf8(fx::station_index_file(many)), "idx.csv");
    StationIndex x;
    EXPECT_EQ(read_station_index(f.path("idx.csv"), x), IndexRead::too_many);
    // The first fifty are kept along with the result too_many, and the arrays count from 1, so the
    // last name is at 50.
    EXPECT_EQ(x.StnCount, 50);
    EXPECT_EQ(x.StnName[50], "地点50");

    f.write(platform::text::cp932_to_utf8(fx::station_index_file({})), "idx.csv");
    EXPECT_EQ(read_station_index(f.path("idx.csv"), x), IndexRead::ok);
    EXPECT_EQ(x.StnCount, 0);

    // 70000 is beyond 16 bits, and the index is refused as a whole instead of holding a cut-off
    // altitude.
    f.write("h\r\nh\r\n47,1,3500,13900,70000,\"\",\"高すぎ\"\r\n", "idx.csv");
    EXPECT_EQ(read_station_index(f.path("idx.csv"), x), IndexRead::unreadable);
    EXPECT_EQ(x.StnCount, 0);

    f.write("h\r\nh\r\n47,421,3571,13972,35,\"\",\"北浜\"\r\n47,582,3622,13810,780,\"note\",高原台\r\n", "idx.csv");
    EXPECT_EQ(read_station_index(f.path("idx.csv"), x), IndexRead::ok);
    EXPECT_EQ(x.StnCount, 2);
    EXPECT_EQ(x.StnNo[2], 582);
    EXPECT_EQ(x.StnAlt[2], 780);
    EXPECT_EQ(x.StnName[2], "高原台");
    EXPECT_EQ(x.StnLat[1], 3571);
}

} // namespace
