// The normals line and the surface station index, read from texts written by the fixture writers and from
// odd texts written by hand.
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/normals/fixed_column_index.h"
#include "shared/normals/fixtures.h"
#include "shared/normals/normals_record.h"
#include "shared/normals/surface_station_index.h"

#include <gtest/gtest.h>

namespace {

namespace nr = shared::normals;
namespace fx = shared::fixtures;

TEST(NormalsRecord, DailyFormHasTheMonthAndThirtyOneDayCells) {
    struct Case {
        int month;
        int cells; // day cells written
        int day;   // a day to look at
        nr::NormalsFlag flag;
    };
    const Case cases[] = {{1, 31, 31, nr::NormalsFlag::present},
                          {12, 31, 1, nr::NormalsFlag::present},
                          {2, 29, 29, nr::NormalsFlag::present},
                          {2, 29, 30, nr::NormalsFlag::other}, // a short line: past its end
                          {4, 3, 31, nr::NormalsFlag::other}};
    for (const Case& c : cases) {
        std::vector<int> days;
        for (int d = 1; d <= c.cells; ++d)
            days.push_back(c.month * 100 + d - 50);
        auto f = fx::normals_values("15", "47662", 500, days);
        f.month = c.month;
        std::string line = fx::normals_line(f);
        EXPECT_EQ(line.substr(27, 3), (c.month < 10 ? " " : "") + std::to_string(c.month) + " ");
        nr::NormalsRecord r = nr::parse_daily_normals_line(line);
        EXPECT_EQ(r.kind, "15");
        EXPECT_EQ(r.month, c.month);
        ASSERT_EQ(r.cells.size(), 31u);
        const nr::NormalsCell& cell = r.cells[static_cast<std::size_t>(c.day - 1)];
        EXPECT_EQ(cell.flag, c.flag) << c.month << " " << c.day;
        if (c.flag == nr::NormalsFlag::present) {
            EXPECT_EQ(cell.value, c.month * 100 + c.day - 50);
        }
    }
    EXPECT_EQ(nr::daily_value_column(31), 301u);
}

TEST(NormalsRecord, PentadLineHoldsASeventyThirdCellForTheTwentyNinthOfFebruary) {
    std::vector<int> v(73, 10);
    v[72] = -77;
    auto f = fx::normals_values("14", "47401", 500, v);
    f.cells[71] = fx::missing();
    std::string line = fx::normals_line(f);
    nr::NormalsRecord r = nr::parse_normals_line(line, 73);
    EXPECT_EQ(r.columns(676, 6), "   -77");
    EXPECT_EQ(r.columns(683, 1), "8");
    EXPECT_EQ(r.cells[72].value, -77);
    EXPECT_EQ(r.cells[71].flag, nr::NormalsFlag::missing);
}

TEST(NormalsRecord, ReadsTheFieldsAndCellsOfAWrittenLine) {
    fx::NormalsLineFields fields = fx::normals_values("11", "47401", 500, {-53, 0, 12, 153});
    fields.cells.push_back(fx::missing());
    fields.cells.push_back(fx::not_applicable());
    std::string line = fx::normals_line(fields);
    EXPECT_EQ(line.substr(0, 27), "11 47401 0500 30 1971 2000 ");
    nr::NormalsRecord r = nr::parse_normals_line(line, 7);
    EXPECT_EQ(r.kind, "11");
    EXPECT_EQ(r.station, "47401");
    EXPECT_EQ(r.element, 500);
    EXPECT_EQ(r.years, 30);
    EXPECT_EQ(r.first_year, 1971);
    EXPECT_EQ(r.last_year, 2000);
    EXPECT_EQ(r.years_text, "30");
    ASSERT_EQ(r.cells.size(), 7u);
    EXPECT_EQ(r.cells[0].value, -53);
    EXPECT_EQ(r.cells[0].flag, nr::NormalsFlag::present);
    EXPECT_EQ(r.cells[3].value, 153);
    EXPECT_EQ(r.cells[4].flag, nr::NormalsFlag::missing);
    EXPECT_EQ(r.cells[5].flag, nr::NormalsFlag::not_applicable);
    // The seventh cell lies past the end of the line: no flag, so the table keeps what it had.
    EXPECT_EQ(r.cells[6].flag, nr::NormalsFlag::other);
    std::int32_t v = 7;
    EXPECT_FALSE(nr::cell_value(r.cells[6], v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(nr::cell_value(r.cells[4], v));
    EXPECT_EQ(v, nr::kMissing);
    EXPECT_TRUE(nr::cell_value(r.cells[5], v));
    EXPECT_EQ(v, nr::kNotApplicable);
}

TEST(NormalsRecord, OddFieldsNeverFail) {
    struct Case {
        std::string line;
        int value;
        nr::NormalsFlag flag;
    };
    const Case cases[] = {
        {"", 0, nr::NormalsFlag::other},
        {"11 47401 0500", 0, nr::NormalsFlag::other},
        {"11 47401 0500 30 1971 2000        8 ", 0, nr::NormalsFlag::present},   // blank value reads 0
        {"11 47401 0500 30 1971 2000  12.5  8 ", 12, nr::NormalsFlag::present},  // halves to even
        {"11 47401 0500 30 1971 2000  abc   8 ", 0, nr::NormalsFlag::present},   // no number reads 0
        {"11 47401 0500 30 1971 2000    15  9 ", 15, nr::NormalsFlag::other},    // unknown flag
        {"11 47401 0500 30 1971 2000 1 2 3  8 ", 123, nr::NormalsFlag::present}, // blanks between digits
        {"11 47401 0500 30 1971 2000    15  ８", 15, nr::NormalsFlag::other},    // full-width flag
    };
    for (const Case& c : cases) {
        nr::NormalsRecord r = nr::parse_normals_line(c.line, 1);
        ASSERT_EQ(r.cells.size(), 1u) << c.line;
        EXPECT_EQ(r.cells[0].value, c.value) << c.line;
        EXPECT_EQ(r.cells[0].flag, c.flag) << c.line;
    }
}

// The head read alone gives the kind and element that the whole line's reading gives, however the line is cut
// or whatever characters its first columns hold.
TEST(NormalsRecord, TheHeadAloneReadsAsTheWholeLine) {
    const std::string lines[] = {
        "",
        "1",
        "15 47401 05",
        "15 47401 0500",
        "15 47401 0500 30 1971 2000  1    12  8 ",
        "15 4740１ 0500 30 1971 2000", // a full-width digit before the element moves its columns
        "１５ 47401 0500 30",
        "富士山富士山富士山富士山富士山 0500",
        "15 47401  500 30 1971 2000",
        "15 47401 -500",
        "15 47401 abcd",
    };
    for (const std::string& line : lines) {
        const nr::NormalsRecord whole = nr::parse_normals_line(line, 31);
        const nr::NormalsHead head = nr::normals_head(line);
        EXPECT_EQ(head.kind, whole.kind) << line;
        EXPECT_EQ(head.element, whole.element) << line;
    }
}

TEST(NormalsRecord, ColumnsCountCharactersOfTheDecodedLine) {
    fx::NormalsLineFields fields = fx::normals_values("16", "47401", 7900, {1015});
    fields.name = "富士山";
    std::string line = fx::normals_line(fields);
    nr::NormalsRecord r = nr::parse_normals_line(line, 1);
    EXPECT_EQ(r.columns(41, 10), "富士山　　　　　　　");
    EXPECT_EQ(r.cells[0].value, 1015);
}

TEST(NormalsRecord, ReadsTheLinesOfAFileInCodePage932) {
    fx::TempFolder t("normals");
    ASSERT_TRUE(fx::write_normals_file(t.path(), "a/b.csv", {"11 47401", "16 47401 名前"}));
    auto file = nr::read_normals_lines((t.path() / "a/b.csv").string());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->lines, (std::vector<std::string>{"11 47401", "16 47401 名前"}));
    EXPECT_EQ(file->damage, "");
    EXPECT_FALSE(nr::read_normals_lines((t.path() / "a/none.csv").string()));
}

// No layout marks a normals file's end: a short last line, a blank last flag, an empty file and a last line
// without its end are read as they stand. Bytes that no text holds leave every line read and tell the damage.
TEST(NormalsRecord, EveryLineIsReadAndOnlyBytesOfNoTextTellDamage) {
    const std::string whole =
        fx::normals_line(fx::normals_values("11", "47401", 500, std::vector<int>(13, 7)));
    std::string blank_flag = whole;
    blank_flag[nr::flag_column(13) - 1] = ' ';
    std::string no_text = whole;
    no_text[2] = '\x01';
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool drop_end;
        std::size_t count;
        std::string damage;
    } cases[] = {
        {"a blank last flag", {whole, blank_flag}, false, 2, ""},
        {"a short last line", {whole, whole.substr(0, nr::flag_column(1))}, false, 2, ""},
        {"an empty file", {}, false, 0, ""},
        {"a last line without its end", {whole, whole}, true, 2, ""},
        {"a byte of no text in the middle", {whole, no_text, whole}, false, 3, shared::kNoTextBytes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx::TempFolder t("normals");
        ASSERT_TRUE(fx::write_normals_file(t.path(), "m.csv", c.lines));
        if (c.drop_end) {
            ASSERT_TRUE(fx::drop_last_line_end(t.path() / "m.csv"));
        }
        auto file = nr::read_normals_lines((t.path() / "m.csv").string());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->lines.size(), c.count);
        EXPECT_EQ(file->damage, c.damage);
        if (!file->lines.empty()) {
            EXPECT_EQ(nr::parse_normals_line(file->lines.back(), 13).cells[0].value, 7);
        }
    }
}

// The lines of files read one after another into one buffer are each file's own, as the whole file decoded
// from code page 932 and read line by line gives them, whatever their ends and bytes: a longer file read
// before leaves nothing behind.
TEST(NormalsRecord, EachLineOfFilesReadIntoOneBufferIsTheDecodedFilesLine) {
    const std::string line =
        fx::normals_line(fx::normals_values("15", "47401", 500, std::vector<int>(31, 7)));
    const std::string cases[] = {
        line + "\r\n" + line + "\r\n" + line + "\r\n",
        "11 47401\r\n16 47402",
        "11 47401\n16 47402\n",
        "11 47401\r16 47402\r\n",
        "11 47401\r\n\r\n\n16 47402\r",
        "11 47401\x1a\r\n16 47402\r\n",
        "16 47401 \x96\xbc\x91\x4f\r\n11 47402\r\n",
        "11\t47401\r\n",
        "11 \x01"
        "47401\r\n16 47402\r\n",
        "",
        "\r\n",
        line + "\r\n" + line.substr(0, 40),
    };
    fx::TempFolder t("normals");
    nr::NormalsFileBuffer buffer;
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        ASSERT_TRUE(fx::write_bytes(t.path(), "d.csv", bytes));
        std::vector<std::string> expected;
        platform::text::InputReader in(platform::text::cp932_to_utf8(bytes),
                                       platform::text::InputReader::LineEnds::any);
        while (!in.eof())
            expected.push_back(*in.line_input());
        std::vector<std::string> lines;
        auto damage = nr::each_normals_line((t.path() / "d.csv").string(), buffer,
                                            [&](std::string_view l) { lines.emplace_back(l); });
        ASSERT_TRUE(damage);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(*damage, shared::no_text(bytes) ? shared::kNoTextBytes : "");
    }
    EXPECT_FALSE(nr::each_normals_line((t.path() / "none.csv").string(), buffer, [](std::string_view) {}));
}

// Each limit is 16 times the largest real file: a file of exactly the limit is read, a byte more is refused
// unread.
TEST(NormalsLimits, AFileAtTheLimitIsReadAndOneByteMoreIsRefused) {
    fx::TempFolder t("normals");
    const nr::FixedColumn columns[] = {{1, 5}};
    EXPECT_EQ(nr::kMaxNormalsFileBytes, 16u * 1000 * 685);
    EXPECT_EQ(nr::kMaxFixedColumnIndexBytes, 16u * 2002 * 174);
    auto normals =
        fx::read_at_and_over_limit(t.path() / "normals.csv", nr::kMaxNormalsFileBytes,
                                   [](const std::string& p) { return nr::read_normals_lines(p).error(); });
    auto index = fx::read_at_and_over_limit(
        t.path() / "index.txt", nr::kMaxFixedColumnIndexBytes,
        [&](const std::string& p) { return nr::read_fixed_column_index(p, 2, columns).error(); });
    // A normals file of nothing but NUL bytes is read, its damage told beside its lines.
    EXPECT_EQ(normals.at_limit, platform::files::FileError::none);
    EXPECT_EQ(index.at_limit, platform::files::FileError::none);
    for (const auto& r : {normals, index})
        EXPECT_EQ(r.over_limit, platform::files::FileError::too_large);
}

TEST(SurfaceStationIndex, ReadsStationsAfterTheTwoHeaders) {
    std::vector<nr::SurfaceStation> stations = {fx::surface_station("47401", "稚内　　　", "わっかない"),
                                                fx::surface_station("89532", "昭和基地", "しょうわきち")};
    stations[1].latitude_degrees = "69";
    stations[1].latitude_minutes = 0.5f;
    auto index = nr::parse_surface_station_index(fx::surface_station_index_text(stations));
    ASSERT_EQ(index.stations.size(), 2u);
    EXPECT_FALSE(index.last_record_short);
    EXPECT_EQ(nr::station_list_entry(index.stations[0]), "47401 稚内");
    EXPECT_EQ(index.stations[0].reading, "わっかない");
    EXPECT_EQ(nr::station_position(index.stations[0]), "北緯43度24.9分  東経141度41分  標高2.8m");
    EXPECT_EQ(nr::station_position(index.stations[1]).substr(0, 6), "南緯");
}

TEST(SurfaceStationIndex, ListEntryIsCutBeforeFullWidthSpacesGo) {
    nr::SurfaceStation s = fx::surface_station("47401", "あいうえおか　きく", "");
    // "47401 " + six characters make 12; the full-width space and what follows are cut first.
    EXPECT_EQ(nr::station_list_entry(s), "47401 あいうえおか");
    s.name = "あ　い　う　え";
    EXPECT_EQ(nr::station_list_entry(s), "47401 あいう");
}

TEST(SurfaceStationIndex, OddIndexesGiveWhatTheyHold) {
    // Only the headers.
    EXPECT_TRUE(
        nr::parse_surface_station_index("a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n").stations.empty());
    // Headers with text where numbers stand, and a last record cut short.
    auto index = nr::parse_surface_station_index(
        "a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n47401,稚内,1,わっかない,45,x,141,40.5,2.8\r\n47402,途中");
    ASSERT_EQ(index.stations.size(), 1u);
    EXPECT_EQ(index.stations[0].latitude_minutes, 0.0f);
    EXPECT_TRUE(index.last_record_short);
    // More than 160 stations: the first 160 are kept.
    std::vector<nr::SurfaceStation> many;
    for (int i = 0; i < 170; ++i)
        many.push_back(fx::surface_station(std::to_string(47401 + i), "地点", "ちてん"));
    auto big = nr::parse_surface_station_index(fx::surface_station_index_text(many));
    EXPECT_EQ(big.stations.size(), 160u);
    EXPECT_EQ(big.records_over_limit, 10);
    EXPECT_EQ(big.stations.back().number, "47560");
}

TEST(SurfaceStationIndex, ProgramsLimitAndLastStation) {
    std::vector<nr::SurfaceStation> many;
    for (int i = 0; i < 170; ++i)
        many.push_back(fx::surface_station(std::to_string(47401 + i), "地点", "ちてん"));
    auto text = fx::surface_station_index_text(many);
    struct Case {
        int max;
        double stop;
        std::size_t kept;
        int over;
    } cases[] = {
        {162, 0, 162, 8},     // to the end, the limit the program gives
        {162, 47410, 10, 0},  // the record of the last station is kept, none after it
        {5, 47410, 5, 5},     // over the limit before the last station: counted up to it
        {162, 47999, 162, 8}, // a last station the index lacks: read to the end
    };
    for (const auto& c : cases) {
        auto index = nr::parse_surface_station_index(text, {c.max, c.stop});
        EXPECT_EQ(index.stations.size(), c.kept) << c.max << " " << c.stop;
        EXPECT_EQ(index.records_over_limit, c.over) << c.max << " " << c.stop;
    }
}

} // namespace
