/*
 * Pins the readers, formatters and path builders of the network code to exact results. Most record
 * tests let a fixture writer lay out a line from values and then read it back, which ties both
 * sides to the same columns. Edge cases are made by overwriting columns of such a line with `at`,
 * so the rest of it stays valid and a changed result comes from that one field. The tests share no
 * state and can run in any order.
 */
#include "shared/network/area_code.h"
#include "shared/network/files.h"
#include "shared/network/fixtures.h"
#include "shared/network/marks.h"
#include "shared/network/records.h"
#include "shared/network/station_index.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace net = shared::network;
namespace fx = shared::network::fixtures;

namespace {

// Overwrites text at a column counted from 1, first padding a shorter line with blanks. It counts
// bytes, so it matches the readers' character columns only while the text before and under the
// column is ASCII; col must be at least 1.
std::string at(std::string line, std::size_t col, std::string_view text) {
    if (line.size() < col - 1 + text.size())
        line.resize(col - 1 + text.size(), ' ');
    line.replace(col - 1, text.size(), text);
    return line;
}

} // namespace

// The result depends on flag and kind together: flag 1 closes with ")" for "h" and "d" but with
// "]" for "r" and "ma". Flag 9 replaces the value itself, and codes outside the table give an
// empty text. The last case is the smallest int, spelled as a subtraction because its digits alone
// do not fit an int.
TEST(RemarkAppend, TableOfCodesAndKinds) {
    struct Case {
        int flag;
        const char* kind;
        const char* want;
    } cases[] = {
        {0, "h", "12 "},
        {0, "d", "12 "},
        {0, "r", ""},
        {0, "ma", ""},
        {1, "h", "12)"},
        {1, "d", "12)"},
        {1, "r", "12]"},
        {1, "ma", "12]"},
        {2, "h", ""},
        {3, "r", "12#"},
        {4, "d", "12]"},
        {5, "ma", "12)"},
        {5, "d", ""},
        {5, "r", ""},
        {8, "h", ""},
        {8, "d", ""},
        {8, "r", "12 "},
        {8, "ma", "12 "},
        {9, "h", "× "},
        {9, "ma", "× "},
        {-4, "h", "12]"},
        {12, "h", ""},
        {-2147483647 - 1, "h", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(net::remark_append("12", c.flag, c.kind), c.want) << c.flag << " " << c.kind;
}

// The number is split from its right end, with n as tens of minutes: 15143 is day 15, hour 14 and
// 3, hence 14:30. Leading zeros lost in the number come back for hours and minutes but not for the
// day, as 1005 shows.
TEST(NichijiHenkan, Forms) {
    EXPECT_EQ(net::nichiji_henkan(15143, "ddhhn"), "15日14:30");
    EXPECT_EQ(net::nichiji_henkan(1005, "ddhhn"), "1日00:50");
    EXPECT_EQ(net::nichiji_henkan(2109, "ddhh"), "21日09時");
    EXPECT_EQ(net::nichiji_henkan(31, "dd"), "31日");
    EXPECT_EQ(net::nichiji_henkan(930, "hhnn"), "09:30");
    // Forms are matched exactly, case included; an unknown one gives an empty text.
    EXPECT_EQ(net::nichiji_henkan(31, "DD"), "");
    EXPECT_EQ(net::nichiji_henkan(31, "d"), "");
    // The missing value gets no special treatment here: 32767 is split into 32, 76 and 7 like any
    // other number. Callers have to test for kMissing before they format.
    EXPECT_EQ(net::nichiji_henkan(32767, "ddhhn"), "32日76:70");
}

TEST(AreaCode, TitlesAndGaps) {
    EXPECT_EQ(net::area_title(44), "東京都");
    EXPECT_EQ(net::area_title(61), "京都府");
    EXPECT_EQ(net::area_title(62), "大阪府");
    EXPECT_EQ(net::area_title(92), "南大東村");
    EXPECT_EQ(net::area_title(93), "宮古支庁");
    EXPECT_EQ(net::area_title(94), "八重山支庁");
    EXPECT_EQ(net::area_title(91), "沖縄県");
    EXPECT_EQ(net::area_title(24), "桧山支庁");
    EXPECT_EQ(net::area_title(11), "宗谷支庁");
    EXPECT_EQ(net::area_title(31), "青森県");
    // The total over 0 to 100 catches a code added or lost anywhere in the table, while the list
    // below names the gaps between and around the valid codes.
    int count = 0;
    for (int c = 0; c <= 100; ++c)
        count += net::is_area(c);
    EXPECT_EQ(count, 63);
    for (int gap : {25, 30, 37, 39, 47, 58, 59, 70, 75, 80, 89, 90, 10, 95})
        EXPECT_FALSE(net::is_area(gap)) << gap;
}

// Hour 24 is kept as read, not turned into hour 0 of the next day. The writer's single flag value
// is checked at both the first and the last element, which would show a shift of the columns
// between them.
TEST(HourRecord, FieldsMarkersAndFlags) {
    fx::HourValues v;
    v.day = 3;
    v.hour = 24;
    v.precipitation = 12;
    v.wind_direction = 16;
    v.wind_speed = 5;
    v.temperature = -0.4;
    v.sunshine = 0.6;
    v.snow_depth = 15;
    v.flag = 1;
    net::NetworkHourRecord r = net::hour_record_make(fx::hour_line(v));
    EXPECT_EQ(r.day, 3);
    EXPECT_EQ(r.hour, 24);
    EXPECT_EQ(r.precipitation, 12);
    EXPECT_EQ(r.precipitation_flag, 1);
    EXPECT_EQ(r.wind_direction, 16);
    EXPECT_EQ(r.wind_speed, 5);
    EXPECT_DOUBLE_EQ(r.temperature, -0.4);
    EXPECT_DOUBLE_EQ(r.sunshine, 0.6);
    EXPECT_EQ(r.snow_depth, 15);
    EXPECT_EQ(r.snow_depth_flag, 1);
    EXPECT_FALSE(r.malformed);

    // An empty optional makes the writer put the missing marker in that field. The flag beside it
    // is still read as 1, so a missing value does not clear its flag. Direction becomes 17, the
    // code just after the valid 16, while the other fields take 32767.
    v.precipitation.reset();
    v.wind_direction.reset();
    v.wind_speed.reset();
    v.temperature.reset();
    v.sunshine.reset();
    v.snow_depth.reset();
    r = net::hour_record_make(fx::hour_line(v));
    EXPECT_EQ(r.precipitation, 32767);
    EXPECT_EQ(r.precipitation_flag, 1);
    EXPECT_EQ(r.wind_direction, 17);
    EXPECT_EQ(r.wind_speed, 32767);
    EXPECT_EQ(r.temperature, 32767.0);
    EXPECT_EQ(r.sunshine, 32767.0);
    EXPECT_EQ(r.snow_depth, 32767);
}

// Only a field filled with slashes is missing: four slashes after a blank are plain non-numeric
// text and read 0, as "abc" does. Halves round to even, so 2.5 gives 2 and 3.5 gives 4.
TEST(HourRecord, PrecipitationTexts) {
    struct Case {
        const char* text;
        int want;
    } cases[] = {{"    0", 0}, {"   12", 12}, {" ////", 0}, {"/////", 32767},
                 {"  2.5", 2}, {"  3.5", 4},  {"abc", 0}};
    std::string base = fx::hour_line({});
    for (const Case& c : cases)
        EXPECT_EQ(net::hour_record_make(at(base, 7, c.text)).precipitation, c.want) << c.text;
}

// A blank whole-number field reads 0 and leaves its neighbours alone: the hour is still 1 after
// the day is blanked.
TEST(HourRecord, BlankDayFlagAndShortLine) {
    std::string line = at(fx::hour_line({}), 1, "  ");
    line = at(line, 13, " ");
    net::NetworkHourRecord r = net::hour_record_make(line);
    EXPECT_EQ(r.day, 0);
    EXPECT_EQ(r.hour, 1);
    EXPECT_EQ(r.precipitation_flag, 0);

    // A line that stops before the temperature: the reals are missing and the line is marked, never a crash.
    r = net::hour_record_make("01 05    3 0 04 0 02 0");
    EXPECT_TRUE(r.malformed);
    EXPECT_EQ(r.temperature, 32767.0);
    EXPECT_EQ(r.precipitation, 3);
    // Whole-number fields past the end read 0 where the reals read missing, so on such a line only
    // `malformed` tells this 0 from a measured depth of 0.
    EXPECT_EQ(r.snow_depth, 0);
    // The same column twice: a number in it leaves the line well formed, while a partial marker is
    // neither marker nor number and sets the mark.
    EXPECT_FALSE(net::hour_record_make(at(fx::hour_line({}), 25, "  0.0")).malformed);
    EXPECT_TRUE(net::hour_record_make(at(fx::hour_line({}), 25, " //.0")).malformed);
}

// A missing direction reads 32767 here, not the 17 of the network hour record, and a direction or
// depth of 0 stays apart from missing.
TEST(StationHourRecord, ColumnsAndMarkers) {
    struct Case {
        std::string line;
        int day, hour, direction, depth;
    } cases[] = {
        {fx::station_hour_line({3, 14, 16, 42}), 3, 14, 16, 42},
        {fx::station_hour_line({31, 24, std::nullopt, std::nullopt}), 31, 24, 32767, 32767},
        {fx::station_hour_line({1, 1, 0, 0}), 1, 1, 0, 0},
        {"", 0, 0, 0, 0},                                    // nothing after the day: blank fields read 0
        {at(at("xx 05", 11, " 7"), 27, "///"), 0, 5, 7, 32767}, // a day that is no number
    };
    for (const Case& c : cases) {
        net::StationHourRecord r = net::station_hour_record_make(c.line);
        EXPECT_EQ(r.day, c.day) << c.line;
        EXPECT_EQ(r.hour, c.hour) << c.line;
        EXPECT_EQ(r.wind_direction, c.direction) << c.line;
        EXPECT_EQ(r.snow_depth, c.depth) << c.line;
    }
    // The columns the writer puts its fields in are the ones the reader takes them from.
    std::string line = fx::station_hour_line({12, 9, 5, 120});
    // substr counts from 0, so column 11 is offset 10 and column 27 is offset 26.
    EXPECT_EQ(line.substr(0, 5), "12 09");
    EXPECT_EQ(line.substr(10, 2), " 5");
    EXPECT_EQ(line.substr(26, 3), "120");
}

TEST(DayRecord, FieldsAndMarkers) {
    fx::DayValues v;
    v.day = 31;
    v.precipitation_total = 123;
    v.precipitation_max_1h = 20;
    v.wind_speed_mean = 2.5;
    v.wind_speed_max = 12;
    v.wind_direction_max = 4;
    v.wind_direction_mode = 3;
    v.temperature_mean = 5.2;
    v.temperature_max = 9.9;
    v.temperature_min = -1.3;
    v.sunshine = 7.1;
    v.flag = 4;
    net::NetworkDayRecord r = net::day_record_make(fx::day_line(v));
    EXPECT_EQ(r.day, 31);
    EXPECT_EQ(r.precipitation_total, 123);
    EXPECT_EQ(r.precipitation_max_1h, 20);
    EXPECT_DOUBLE_EQ(r.wind_speed_mean, 2.5);
    EXPECT_EQ(r.wind_speed_max, 12);
    EXPECT_EQ(r.wind_direction_max, 4);
    EXPECT_EQ(r.wind_direction_mode, 3);
    EXPECT_DOUBLE_EQ(r.temperature_min, -1.3);
    EXPECT_DOUBLE_EQ(r.sunshine, 7.1);
    EXPECT_EQ(r.sunshine_flag, 4);
    // The snow values were never set, so they come back as missing. The reserve differs: it reads
    // 0 with flag 0 although the other fields were written with flag 4.
    EXPECT_EQ(r.snow_increase_sum, 32767);
    EXPECT_EQ(r.snow_depth_max, 32767);
    EXPECT_EQ(r.snow_difference_9h, 32767);
    EXPECT_EQ(r.snow_reserve, 0);
    EXPECT_EQ(r.snow_reserve_flag, 0);
    EXPECT_FALSE(r.malformed);

    // The precipitation total is six columns wide, so five slashes and a digit are not its marker
    // and read 0; the full six slashes further down read as missing.
    std::string line = at(fx::day_line(v), 4, "/////3");
    line = at(line, 47, "//");
    line = at(line, 116, "///");
    line = at(line, 35, "//");
    // A fraction in a whole-number field rounds half to even, as in the hourly file: 2.5 becomes
    // 2, and 3.5 below becomes 4.
    line = at(line, 13, "  2.5");
    r = net::day_record_make(line);
    EXPECT_EQ(r.precipitation_total, 0);
    EXPECT_EQ(r.wind_direction_max, 17);
    EXPECT_EQ(r.wind_direction_mode, 17);
    EXPECT_EQ(r.wind_speed_max, 32767);
    EXPECT_EQ(r.precipitation_max_1h, 2);
    EXPECT_EQ(net::day_record_make(at(line, 4, "//////")).precipitation_total, 32767);
    EXPECT_EQ(net::day_record_make(at(line, 13, "  3.5")).precipitation_max_1h, 4);
}

// At 100 characters all real fields are still present, so the line is not malformed. The whole
// numbers behind the cut read 0, and so does the prevailing direction, which gets 17 only from its
// marker. Cutting at 80 loses a real field and sets the mark.
TEST(DayRecord, ShortLinePastSunshine) {
    std::string line = fx::day_line({}).substr(0, 100);
    net::NetworkDayRecord r = net::day_record_make(line);
    EXPECT_FALSE(r.malformed);
    EXPECT_EQ(r.snow_depth_max, 0);
    EXPECT_EQ(r.snow_depth_max_flag, 0);
    EXPECT_EQ(r.wind_direction_mode, 0);
    EXPECT_TRUE(net::day_record_make(line.substr(0, 80)).malformed);
}

TEST(TendmRecord, FieldsOrderAndMissing) {
    fx::TendmValues v;
    v.period = 2;
    v.precipitation_total = 310;
    v.wind_speed_mean = 3.4;
    v.wind_speed_max = 18;
    v.wind_direction_max = 5;
    // Times stay packed as they stand in the file; 15143 and 2109 are in the forms nichiji_henkan
    // takes as "ddhhn" and "ddhh".
    v.wind_speed_max_time = 15143;
    v.temperature_highest = 31.2;
    v.snow_depth_max = 40;
    v.snow_depth_max_time = 2109;
    v.day_count = 7;
    v.flag = 1;
    net::Network10dmRecord r = net::juntsuki_record_make(fx::tendm_line(v));
    EXPECT_EQ(r.period, 2);
    EXPECT_EQ(r.precipitation_total, 310);
    EXPECT_DOUBLE_EQ(r.wind_speed_mean, 3.4);
    EXPECT_EQ(r.wind_speed_max, 18);
    EXPECT_EQ(r.wind_direction_max, 5);
    EXPECT_EQ(r.wind_speed_max_time, 15143);
    EXPECT_DOUBLE_EQ(r.temperature_highest, 31.2);
    EXPECT_EQ(r.snow_depth_max, 40);
    EXPECT_EQ(r.snow_depth_max_time, 2109);
    // The first and last used index are both checked, which catches a loop that starts at 0 or
    // stops one short of 38.
    EXPECT_EQ(r.day_counts[1], 7);
    EXPECT_EQ(r.day_counts[38], 7);
    EXPECT_EQ(r.day_counts_flag[38], 1);
    EXPECT_EQ(r.snow_increase_sum, 32767);

    std::string line = fx::tendm_line(v);
    // Blanks mean missing in this file, unlike the hourly and daily ones, where a blank whole
    // number reads 0. A written 0 has to stay 0, so the direction and the first day count are
    // tried both ways.
    EXPECT_EQ(net::juntsuki_record_make(at(line, 4, "      ")).precipitation_total, 32767);
    EXPECT_EQ(net::juntsuki_record_make(at(line, 56, "//")).wind_direction_max, 17);
    EXPECT_EQ(net::juntsuki_record_make(at(line, 56, " 0")).wind_direction_max, 0);
    EXPECT_EQ(net::juntsuki_record_make(at(line, 43, "////")).wind_speed_mean, 32767.0);
    EXPECT_EQ(net::juntsuki_record_make(at(line, 187, "  ")).day_counts[1], 32767);
    EXPECT_EQ(net::juntsuki_record_make(at(line, 187, " 0")).day_counts[1], 0);
}

// A line that ends after the period leaves every checked value missing, the directions as 17, but
// the flag reads 0. A flag of 0 therefore does not prove that a value was present. A period that
// is no number reads 0.
TEST(TendmRecord, PeriodOnlyLine) {
    net::Network10dmRecord r = net::juntsuki_record_make("04");
    EXPECT_EQ(r.period, 4);
    EXPECT_EQ(r.precipitation_total, 32767);
    EXPECT_EQ(r.wind_direction_max, 17);
    EXPECT_EQ(r.wind_direction_mode, 17);
    EXPECT_EQ(r.temperature_mean, 32767.0);
    EXPECT_EQ(r.day_counts[20], 32767);
    EXPECT_EQ(r.precipitation_total_flag, 0);
    EXPECT_EQ(net::juntsuki_record_make("xx").period, 0);
}

TEST(StationIndex, NamesKindsAndLimit) {
    std::vector<fx::IndexStation> st = {
        {44132, "東京", 11110}, {44136, "府中", 10000}, {11016, "稚内", 1}, {31312, "青森 市", 11111}};
    // The parser takes the file's own bytes, so the UTF-8 fixture is first encoded to code page
    // 932. Names of two-byte characters then show that positions count characters, not bytes.
    std::string bytes = platform::text::utf8_to_cp932_lossy(fx::index_text("200601", st));
    net::StationIndex idx = net::parse_station_index(bytes);
    ASSERT_EQ(idx.entries.size(), 4u);
    EXPECT_EQ(idx.entries[0].chiten_no, 44132);
    EXPECT_EQ(idx.entries[0].name, "東京");
    EXPECT_EQ(idx.entries[0].kind, 11110);
    EXPECT_EQ(idx.entries[2].kind, 1);
    // The half-width blank inside the name survives; only full-width blanks are removed.
    EXPECT_EQ(idx.entries[3].name, "青森 市");
    EXPECT_FALSE(idx.truncated);
    // With a limit of 2 and four stations, the first two are kept and the third sets the mark.
    net::StationIndex two = net::parse_station_index(bytes, 2);
    EXPECT_EQ(two.entries.size(), 2u);
    EXPECT_TRUE(two.truncated);
    // A short line reads its missing flags as 0, never past its end.
    net::StationIndex shortline = net::parse_station_index("a\r\nb\r\n44001,X");
    ASSERT_EQ(shortline.entries.size(), 1u);
    EXPECT_EQ(shortline.entries[0].kind, 0);
    // A station field that is a number no station can have reads as no station, not as a wrapped one.
    net::StationIndex odd = net::parse_station_index("a\r\nb\r\n9E99 ,X\r\n-9E99,Y");
    // Both lines still make an entry: an unusable station number does not drop its line, so users
    // of the index can meet a number of 0.
    ASSERT_EQ(odd.entries.size(), 2u);
    for (const auto& e : odd.entries)
        EXPECT_EQ(e.chiten_no, 0) << e.name;
}

// The second station is written without reading or period, so its empty text and zeros show what
// blank columns give, next to a fully filled line.
TEST(StationIndex, ReadingAndPeriodOfARecord) {
    std::vector<fx::IndexStation> st = {{44132, "東京", 11100, "to kyo", 197601, 200212}, {44136, "府中", 10000}};
    net::StationIndex idx = net::parse_station_index(platform::text::utf8_to_cp932_lossy(fx::index_text("200612", st)));
    ASSERT_EQ(idx.entries.size(), 2u);
    // The reading drops every blank; a line without a period reads none.
    EXPECT_EQ(idx.entries[0].reading, "tokyo");
    EXPECT_EQ(idx.entries[0].first_ym, 197601);
    EXPECT_EQ(idx.entries[0].last_ym, 200212);
    EXPECT_EQ(idx.entries[1].reading, "");
    EXPECT_EQ(idx.entries[1].first_ym, 0);
    EXPECT_EQ(idx.entries[1].last_ym, 0);
}

// Kind 11111 has no mark and passes in neither mode, so a station observing snow beside the other
// elements is not listed. Kind 1 passes with snow mode alone, the five other kinds without it.
TEST(StationIndex, KindMarksAndFilter) {
    EXPECT_EQ(net::kind_mark(11110), "  (４要素)");
    EXPECT_EQ(net::kind_mark(1), "  (積雪)");
    EXPECT_EQ(net::kind_mark(11111), "");
    EXPECT_TRUE(net::kind_passes(1, true));
    EXPECT_FALSE(net::kind_passes(1, false));
    EXPECT_FALSE(net::kind_passes(11111, false));
    EXPECT_FALSE(net::kind_passes(11111, true));
    for (int k : {110, 10000, 11000, 11100, 11110})
        EXPECT_TRUE(net::kind_passes(k, false)) << k;
}

// One backslash is added after a root that lacks it, and none after "d:\\", which already ends in
// one. The separators stay backslashes even after a root such as "/data". The station hour files
// have no "hourly" folder, unlike the network hour files.
TEST(Paths, JoiningAndHead) {
    EXPECT_EQ(net::index_path("d:\\", "200601"), "d:\\vovezo\\hourly\\200601\\idx200601.csv");
    EXPECT_EQ(net::index_path("/data", "200601"), "/data\\vovezo\\hourly\\200601\\idx200601.csv");
    EXPECT_EQ(net::hour_file_path("d:\\", "200601", 44, "44132"),
              "d:\\vovezo\\hourly\\200601\\area44\\rh44132_200601.csv");
    EXPECT_EQ(net::tendm_file_path("d:\\", "200601", 11, "11016"),
              "d:\\vovezo\\10day_monthly\\200601\\area11\\r10dm11016_200601.csv");
    EXPECT_EQ(net::station_hour_file_path("d:\\", "200212", 44, "44132"),
              "d:\\vovezo\\200212\\area44\\h44132_200212.csv");
    EXPECT_EQ(net::station_hour_file_path("d:\\data", "200212", 44, "44132"),
              "d:\\data\\vovezo\\200212\\area44\\h44132_200212.csv");
    std::string head = fx::head_line(44132, "200601");
    // Station and month must both agree with the head line; either one differing, or an empty
    // head, is a mismatch.
    EXPECT_TRUE(net::head_matches(head, "44132", "200601"));
    EXPECT_FALSE(net::head_matches(head, "44132", "200512"));
    EXPECT_FALSE(net::head_matches(head, "44133", "200601"));
    EXPECT_FALSE(net::head_matches("", "44133", "200601"));
}

// Both "\r\n" and a lone "\n" end a line. A line end at the very end adds no empty last line, so
// the second text gives 2 lines, not 3.
TEST(Lines, Splitting) {
    EXPECT_EQ(net::split_lines("a\r\nb\nc").size(), 3u);
    EXPECT_EQ(net::split_lines("a\r\nb\r\n").size(), 2u);
    EXPECT_TRUE(net::split_lines("").empty());
}
