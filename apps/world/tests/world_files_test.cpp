// The readers and texts of world in tables of cases: the line readers, the code files, the display kinds, the
// time difference and the position texts, and the file names of the scan.
#include "apps/world/fixtures/world_writer.h"
#include "apps/world/world_files.h"

#include <gtest/gtest.h>

namespace {

using namespace world;
namespace fx = world::fixtures;

// The flag decides whether the world folder is part of the base. The base ends in exactly one
// backslash: "d:\" and "d:" give the same result, and a path with forward slashes gets a backslash
// too.
TEST(WorldFiles, FileNamesBelowTheBase) {
    EXPECT_EQ(data_base("d:\\", true), "d:\\world\\");
    EXPECT_EQ(data_base("d:", true), "d:\\world\\");
    EXPECT_EQ(data_base("/media/cdrom", false), "/media/cdrom\\");
    EXPECT_EQ(month_file(1998, 1), "1998\\month\\mn199801.dat");
    EXPECT_EQ(month_file(2010, 12), "2010\\month\\mn201012.dat");
    // A daily file name carries month and day but no year, so dy0105.dat can stand in several year
    // folders; the month file repeats its year in the name.
    EXPECT_EQ(daily_file(1998, 1, 5), "1998\\daily\\dy0105.dat");
    EXPECT_EQ(daily_file(2004, 11, 3), "2004\\daily\\dy1103.dat");
}

TEST(WorldFiles, DaysOfTheMonth) {
    struct Case {
        int year, month, days;
    };
    // February 1900 counts 29 days here just as 2000 does, so a full Gregorian century rule would
    // fail this row.
    for (Case c : {Case{2000, 2, 29}, Case{1900, 2, 29}, Case{2001, 2, 28}, Case{2004, 4, 30},
                   Case{2004, 7, 31}, Case{2004, 11, 30}, Case{2004, 12, 31}})
        EXPECT_EQ(days_in_month(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(WorldFiles, IndexLineKeepsItsTextsAndReadsLeadingNumbers) {
    std::string line = fx::index_line({47662, "TOKYO", "JAPAN", 3541, 13946, 6, 900});
    IndexEntry e = index_entry(line);
    EXPECT_EQ(e.number, 47662);
    // The texts come back with their padding, 20 characters for the name and 16 for the country. A
    // comparison with an unpadded key has to allow for that.
    EXPECT_EQ(e.name, "TOKYO               ");
    EXPECT_EQ(e.country, "JAPAN           ");
    EXPECT_EQ(e.ido, 3541);
    EXPECT_EQ(e.keido, 13946);
    EXPECT_EQ(e.kiatukei, 6);
    EXPECT_EQ(e.jisa, 900);
    // Blanks in a number field, text after the number, an empty field and a line cut short.
    struct Case {
        std::string field;
        long value;
    };
    for (Case c : {Case{" -350", -350}, Case{"  9xy", 9}, Case{"     ", 0}, Case{"", 0}}) {
        // The time difference is the last field and begins at offset 75, so cutting there and
        // appending a text swaps this one field. "  9xy" gives 9, because reading stops at the
        // first character that is no digit.
        std::string l = line.substr(0, 75) + c.field;
        EXPECT_EQ(index_entry(l).jisa, c.value) << "[" << c.field << "]";
    }
    // A short line is no error: the name holds just the three characters that are there, without
    // padding, and the fields behind it read as empty or 0.
    IndexEntry cut = index_entry("47662 TOK");
    EXPECT_EQ(cut.name, "TOK");
    EXPECT_EQ(cut.country, "");
    EXPECT_EQ(cut.ido, 0);
}

TEST(WorldFiles, TablesStopAtTheirLimitAndSaySo) {
    // The four records end in CR LF, LF, a lone CR and CR LF, so each kind of line end has to
    // separate records.
    std::string text = "00001\r\n00002\n00003\r00004\r\n";
    auto all = parse_month_numbers(text, 4);
    // Four records at a limit of 4 fill the table without setting the over mark; it takes one
    // record more than the limit to set it.
    EXPECT_EQ(all.items, (std::vector<long>{1, 2, 3, 4}));
    EXPECT_FALSE(all.over);
    auto cut = parse_month_numbers(text, 3);
    EXPECT_EQ(cut.items.size(), 3u);
    EXPECT_TRUE(cut.over);
    EXPECT_EQ(parse_index(text, 2).items.size(), 2u);
    EXPECT_TRUE(parse_index(text, 2).over);
}

TEST(WorldFiles, CodeFiles) {
    auto c = parse_countries("2,\"JAPAN\",\"日本\"\r\n6,UNITED KINGDOM,\"英国\"\r\n");
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items[1].chiku, 6);
    EXPECT_EQ(c.items[1].key, "UNITED KINGDOM");
    EXPECT_EQ(c.items[1].name, "英国");
    // A record cut by the end of the file is dropped.
    EXPECT_EQ(parse_countries("1,\"EGYPT\",\"エジプト\"\r\n2,\"JAPAN\"").items.size(), 1u);

    std::string w;
    // 101 rows, codes 0 to 100, are one more than the weather table holds: code 99 is the last one
    // kept and code 100 sets the over mark.
    for (int i = 0; i < 101; ++i)
        w += std::to_string(i) + ",\"t" + std::to_string(i) + "\"\r\n";
    auto weather = parse_weather(w);
    ASSERT_EQ(weather.items.size(), 100u);
    EXPECT_EQ(weather.items[99].code, 99);
    EXPECT_EQ(weather.items[99].text, "t99");
    EXPECT_TRUE(weather.over);

    auto city = parse_cities(
        "3772,\"ロンドン\",\"英国\",6\r\n47662,\"トウキョウ\",\"日本\",2\r\n123,\"x\",\"y\",7\r\n");
    ASSERT_EQ(city.items.size(), 3u);
    EXPECT_EQ(city.items[0].no, "03772");
    EXPECT_EQ(city.items[1].no, "47662");
    // A number of fewer than five digits gets a single zero in front and is not filled up to five:
    // 3772 becomes 03772, but 123 becomes 0123.
    EXPECT_EQ(city.items[2].no, "0123");
    EXPECT_EQ(city.items[2].tab, 7);
}

TEST(WorldFiles, CloudSections) {
    // Section 1: a skipped -1 row, ten rows and its end row; section 2: two rows and the end; section 3:
    // fourteen rows without room for the last ones, and its end row still closes it.
    std::string t = "-1,\"skip\"\r\n";
    for (int i = 0; i < 10; ++i)
        t += std::to_string(i) + ",\"low" + std::to_string(i) + "\"\r\n";
    t += "-99,\"end\"\r\n0,\"mid0\"\r\n1,\"mid1\"\r\n-99,\"end\"\r\n";
    for (int i = 0; i < 14; ++i)
        t += std::to_string(i) + ",\"high\"\r\n";
    t += "-99,\"end\"\r\n5,\"after\"\r\n";
    Cloud c = parse_cloud(t);
    // Eleven items are the ten rows and the end row, which is stored with its code -99; the row
    // with -1 in front is not counted.
    ASSERT_EQ(c.section[0].items.size(), 11u);
    EXPECT_EQ(c.section[0].items[0].text, "low0");
    EXPECT_EQ(c.section[0].items[10].code, -99);
    EXPECT_FALSE(c.section[0].over);
    ASSERT_EQ(c.section[1].items.size(), 3u);
    // Section 3 offers fourteen rows and an end row, but twelve fit. The rest is read past, so the
    // row after the end mark does not slip into the section.
    EXPECT_EQ(c.section[2].items.size(), 12u);
    EXPECT_TRUE(c.section[2].over);
    // A file that ends inside a section keeps what it read.
    Cloud cut = parse_cloud("0,\"a\"\r\n1,\"b\"\r\n");
    EXPECT_EQ(cut.section[0].items.size(), 2u);
}

TEST(WorldFiles, DisplayKinds) {
    struct Case {
        Kind kind;
        std::string field, indicator;
        std::optional<std::string> text;
    };
    // The indicator matters for P alone: 0 and 8 read tenths of hPa, 2 reads whole metres, 9 or a
    // blank gives no text at all. A blank field is tested earlier, so it gives " " even under
    // indicator 9. The same digits differ by kind: zero is "－ " for W, "0 " for E and " 0" for R.
    // Y shows the last two digits, so " 105" becomes " 5".
    const Case cases[] = {
        {Kind::P, "10132", "0", " 1013.2"},
        {Kind::P, " 9500", "8", " 950.0"},
        {Kind::P, "  457", "2", " 457"},
        {Kind::P, "-9999", "0", "× "},
        {Kind::P, "10132", "9", std::nullopt},
        {Kind::P, "10132", " ", std::nullopt},
        {Kind::P, "     ", "9", " "},
        {Kind::T, " 253", "", " 25.3"},
        {Kind::T, "-125", "", " -12.5"},
        {Kind::T, "   5", "", " 0.5"},
        {Kind::T, "-999", "", "× "},
        {Kind::N, " 70", "", " 70"},
        {Kind::N, "-99", "", "× "},
        {Kind::C, " 65", "", " 6.5"},
        {Kind::C, "-99", "", "× "},
        {Kind::R, "  -1", "", "－ "},
        {Kind::R, "-999", "", "× "},
        {Kind::R, "   0", "", " 0"},
        {Kind::R, " 200", "", " 200"},
        {Kind::W, " 0", "", "－ "},
        {Kind::W, "00", "", "－ "},
        {Kind::W, "-9", "", "× "},
        {Kind::W, "27", "", " 27"},
        {Kind::E, " 0", "", "0 "},
        {Kind::E, "-9", "", "× "},
        {Kind::E, " 3", "", " 3"},
        {Kind::Y, "0112", "", " 12"},
        {Kind::Y, "   0", "", " "},
        {Kind::Y, " 000", "", " "},
        {Kind::Y, " 105", "", " 5"},
        {Kind::D, "31", "", " 31"},
        {Kind::D, "  ", "", " "},
        {Kind::N, "", "", " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(display_text(c.kind, c.field, c.indicator), c.text)
            << static_cast<int>(c.kind) << " [" << c.field << "] " << c.indicator;
}

TEST(WorldFiles, TimeDifferenceFromHundredthsOfAnHour) {
    struct Case {
        int t, hours, half;
    };
    // The hours are rounded down and the flag adds half an hour: -350 is -4 hours plus a half,
    // that is -3.5. Any remainder sets the flag, so 575 gives 5 and a half like 550.
    for (Case c : {Case{900, 9, 0}, Case{550, 5, 1}, Case{-350, -4, 1}, Case{-500, -5, 0}, Case{0, 0, 0},
                   Case{575, 5, 1}})
        EXPECT_EQ(jisa_of(c.t), (std::array<int, 2>{c.hours, c.half})) << c.t;
}

TEST(WorldFiles, PositionTexts) {
    struct Case {
        long value;
        std::string lat, lon;
    };
    // The last two digits are printed as they stand, with their leading zero: 3505 is 35.05. Zero
    // counts as south and west, so only values above zero are north or east.
    for (const Case& c : {Case{3541, "北緯35.41度", "東経35.41度"}, Case{3505, "北緯35.05度", "東経35.05度"},
                          Case{-3305, "南緯33.05度", "西経33.05度"}, Case{0, "南緯0.00度", "西経0.00度"},
                          Case{-27, "南緯0.27度", "西経0.27度"}}) {
        EXPECT_EQ(latitude_text(static_cast<int>(c.value)), c.lat);
        EXPECT_EQ(longitude_text(c.value), c.lon);
    }
    for (int u : {-9999, 9999})
        EXPECT_EQ(latitude_text(u), "緯度不明");
    for (long u : {-99999L, -19999L, 99999L})
        EXPECT_EQ(longitude_text(u), "経度不明");
    EXPECT_EQ(height_text(1234), "気圧計の高さ1,234ｍ");
    EXPECT_EQ(height_text(-999), "気圧計の高さ不明");
}

TEST(WorldFiles, MonthNormalsAndDailyLinesRoundTrip) {
    fx::MonthFields m;
    m.number = 47662;
    m.year = 2004;
    m.month = 7;
    m.field[0] = "10085";
    m.field[54] = "0";
    m.field[14] = "-1";
    m.field[53] = "31";
    auto f = month_fields(fx::month_line(m));
    EXPECT_EQ(f[0], "10085");
    EXPECT_EQ(f[54], "0");
    // A written field comes back at its full width, right-aligned: "-1" fills four columns, and a
    // field that was left unset returns as four blanks.
    EXPECT_EQ(f[14], "  -1");
    EXPECT_EQ(f[53], "31");
    EXPECT_EQ(f[2], "    ");

    fx::NormalsFields n;
    n.number = 47662;
    n.month[12] = {"10160", "0", "  61", " 80", "  55", "  510"};
    const std::string nl = fx::normals_line(n);
    EXPECT_EQ(nl.substr(1039, 5), "10160"); // month 12 begins at column 1040
    // The reader's order differs from the writer's: the indicator, written second, comes back at
    // index 8, and the last value at index 5, six characters wide.
    auto h = normals_of(nl, 12);
    EXPECT_EQ(h[1], "10160");
    EXPECT_EQ(h[8], "0");
    EXPECT_EQ(h[2], "  61");
    EXPECT_EQ(h[5], "   510");
    EXPECT_EQ(normals_of(nl, 1)[1], "     ");

    fx::DailyFields d;
    d.number = 3772;
    d.day = 5;
    d.field[1] = "10132";
    d.field[2] = "0 F";
    d.field[26] = "3";
    // The first flag is a dummy, because the flags are counted from 1.
    d.flag = {"", "1", "A", "/", "C"};
    auto k = day_fields(fx::daily_line(d));
    EXPECT_EQ(k.field[1], "10132");
    EXPECT_EQ(k.field[2], "0 F");
    EXPECT_EQ(k.field[26], "3");
    EXPECT_EQ(k.flag[2], "A");
    EXPECT_EQ(column_value(fx::daily_line(d), 12, 2), 5);
}

} // namespace
