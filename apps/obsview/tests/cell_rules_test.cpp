// The cell rules of the readers, case by case: the formatters' marks, and the rules each reader keeps for
// itself (times, directions, weather, visibility, cloud amounts, summaries, phenomena).
#include "apps/obsview/module.h"
#include "apps/obsview/readers/cell_texts.h"
#include "apps/obsview/readers/formatters.h"
#include "apps/obsview/readers/s10dm_lookup.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/shd_text_file.h"

#include <gtest/gtest.h>

namespace {

using namespace obsview;
using shared::shd::join;

// Builds the module the cell rules need without reading a file. The three phenomenon texts stand
// at code minus 610, so they belong to codes 610, 613 and 623, which the phenomenon cells look up
// below.
Module tables() {
    Module m;
    fill_code_tables(m);
    fill_compass_name(m);
    m.gensyo_table[0] = "現象なし";
    m.gensyo_table[3] = "雷";
    m.gensyo_table[13] = "霧";
    return m;
}

// The stored value stays at 125, shown as 12.5, so that only the mark changes between rows. Code 4
// comes with both kinds because its sign depends on the kind.
TEST(Formatters, MarksOfEveryRemarkCode) {
    struct Case {
        int code;
        Kind kind;
        const char* text;
    } cases[] = {
        {8, Kind::d, "12.5 "}, {5, Kind::d, "12.5)"}, {4, Kind::d, "12.5]"}, {4, Kind::h, "12.5#"},
        {6, Kind::d, "― "},    {1, Kind::h, "× "},    {0, Kind::d, ""},      {2, Kind::d, ""},
        {3, Kind::d, ""},      {7, Kind::h, ""},      {9, Kind::d, ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(shosu1_text(125, c.code, c.kind), c.text) << c.code;
}

// Pins the scale and number format of each formatter, mostly with mark 8, so the trailing blank is
// part of the expected text.
TEST(Formatters, ScalingAndNumberForms) {
    // 2132 x 0.1 + 800 = 1013.2. A stored 0 is therefore 800.0 and not an empty cell, and -1 falls
    // just below the base at 799.9.
    EXPECT_EQ(kiatsu_text(2132, 8, Kind::h), "1013.2 ");
    EXPECT_EQ(kiatsu_text(0, 8, Kind::h), "800.0 ");
    EXPECT_EQ(kiatsu_text(-1, 8, Kind::d), "799.9 ");
    // 25 x 0.1 x 5 = 12.5; an odd count such as 3 keeps its half as 1.5.
    EXPECT_EQ(kousui_text(25, 5, Kind::d), "12.5)");
    EXPECT_EQ(kousui_text(3, 8, Kind::h), "1.5 ");
    EXPECT_EQ(kion_text(-53, 8, Kind::d), "-5.3 ");
    EXPECT_EQ(kion_text(0, 8, Kind::d), "0.0 ");
    // A value between -1 and 0 must keep both its sign and the leading zero.
    EXPECT_EQ(shosu1_text(-3, 8, Kind::h), "-0.3 ");
    EXPECT_EQ(shosu1_text(12345, 8, Kind::d), "1234.5 ");
    // 5 x 0.01 needs the zero after the point, giving 0.05, and 312 gives 3.12 with the hourly
    // sign for mark 4.
    EXPECT_EQ(shosu2_text(5, 8, Kind::h), "0.05 ");
    EXPECT_EQ(shosu2_text(312, 4, Kind::h), "3.12#");
    // A blank stands where the minus sign would be, for 0 as well, so 12 is " 12 " while -3 starts
    // with its sign.
    EXPECT_EQ(seisu_text(12, 8, Kind::d), " 12 ");
    EXPECT_EQ(seisu_text(-3, 5, Kind::d), "-3)");
    EXPECT_EQ(seisu_text(0, 8, Kind::h), " 0 ");
    // Whatever the value, 6 and 1 stand alone.
    EXPECT_EQ(kiatsu_text(2132, 6, Kind::d), "― ");
    EXPECT_EQ(seisu_text(-99, 1, Kind::d), "× ");
}

TEST(DayRegisterRules, TimesAndDirections) {
    Module m = tables();
    // Times are padded to four digits, 930 to "0930". Marks 5, 4 and 7 hide the time here, while 6
    // and 1 show their sign whatever the value.
    EXPECT_EQ(day_register::time_text(930, 8), "0930");
    EXPECT_EQ(day_register::time_text(930, 5), "");
    EXPECT_EQ(day_register::time_text(930, 4), "");
    EXPECT_EQ(day_register::time_text(930, 7), "");
    EXPECT_EQ(day_register::time_text(0, 6), "― ");
    EXPECT_EQ(day_register::time_text(0, 1), "× ");
    // Here 9 and 7 do show the time, with a prefix for the following or the preceding day; 30 is
    // padded to "0030". Mark 5 still hides it.
    EXPECT_EQ(day_register::time_with_day_text(30, 9), "翌0030");
    EXPECT_EQ(day_register::time_with_day_text(123, 7), "前0123");
    EXPECT_EQ(day_register::time_with_day_text(123, 8), "0123");
    EXPECT_EQ(day_register::time_with_day_text(123, 5), "");
    // Direction 0 gives an empty text and 17 gives the dash even under mark 8, so neither may be
    // treated as a compass point.
    EXPECT_EQ(day_register::direction_text(m, 0, 8), "");
    EXPECT_EQ(day_register::direction_text(m, 16, 8), "N ");
    EXPECT_EQ(day_register::direction_text(m, 17, 8), "― ");
    EXPECT_EQ(day_register::direction_text(m, 5, 5), "");
    EXPECT_EQ(day_register::direction_text(m, 5, 4), "");
    EXPECT_EQ(day_register::direction_text(m, 5, 1), "× ");
    // A negative direction must be caught before it is used as an index into the compass names.
    EXPECT_EQ(day_register::direction_text(m, -2, 8), "");
}

TEST(DayRegisterRules, WeatherVisibilityCloud) {
    Module m = tables();
    // The first number is the observation kind, then come the weather code and its RemarkCode.
    // Kinds 8 and 5 show the word, kinds 0 and 4 leave the cell empty.
    EXPECT_EQ(day_register::weather_text(m, 8, 2, 8), "晴");
    EXPECT_EQ(day_register::weather_text(m, 5, 2, 8), "晴");
    EXPECT_EQ(day_register::weather_text(m, 8, 10, 5), "雨)");
    EXPECT_EQ(day_register::weather_text(m, 0, 2, 8), "");
    EXPECT_EQ(day_register::weather_text(m, 4, 2, 8), "");
    EXPECT_EQ(day_register::weather_text(m, 8, 20, 8), "");  // a code without a word
    EXPECT_EQ(day_register::weather_text(m, 8, 102, 5), ""); // outside the table
    EXPECT_EQ(day_register::weather_text(m, 8, 2, 6), "― ");

    // kind_r picks the number format and r the mark. Up to 1000 the value is in hundredths, so 250
    // is 2.5 and 1000 is 10, but 1300 reads 30 and not 13. Under kind 8 the whole-number form
    // begins at 500, apart from 750 with its half, and 499 rounds to "5.0". Kind 0 keeps two
    // decimals for 250 and 750 and is empty under mark 4.
    struct Vis {
        int kind_r, q, r;
        const char* text;
    } vis[] = {
        {8, 1300, 8, " 30"},  {8, 750, 8, " 7.5"}, {8, 250, 8, "2.5"},  {0, 1300, 8, "30.0"},
        {0, 750, 8, "7.50"},  {0, 250, 8, "2.50"}, {8, 250, 5, "2.5)"}, {8, 250, 4, "2.5#"},
        {0, 250, 5, "2.50)"}, {0, 250, 4, ""},     {8, 1300, 6, "― "},  {0, 0, 1, "× "},
        {8, 500, 8, " 5"},    {8, 499, 8, "5.0"},  {8, 1000, 8, " 10"}, {8, 250, 0, ""},
    };
    // Several rows share a value, so the three numbers together are printed to tell which one
    // failed.
    for (auto& v : vis)
        EXPECT_EQ(day_register::visibility_text(v.kind_r, v.q, v.r), v.text)
            << v.kind_r << ' ' << v.q << ' ' << v.r;

    // Marks 7 and 9 add a minus or plus sign. The minus is followed by a blank and the plus is
    // not; the hourly table has no blank after either.
    EXPECT_EQ(day_register::cloud_text(10, 7), " 10- ");
    EXPECT_EQ(day_register::cloud_text(0, 9), " 0+");
    EXPECT_EQ(day_register::cloud_text(10, 8), " 10");
    EXPECT_EQ(day_register::cloud_text(10, 5), " 10)");
    EXPECT_EQ(day_register::cloud_text(10, 4), " 10#");
    EXPECT_EQ(day_register::cloud_text(10, 0), "");
}

// The first argument is year and month, the second a stored pressure: 1800 x 0.1 + 800 = 980.0, so
// 1801 is the first value above the limit. June 2000 still falls under the rule and July 2000 does
// not. January 2001 shows that the year counts too, not the month alone.
TEST(DayRegisterRules, The980Rule) {
    EXPECT_TRUE(day_register::above_980(199805, 1850));
    EXPECT_TRUE(day_register::above_980(200006, 1801));
    EXPECT_FALSE(day_register::above_980(200006, 1800)); // 980.0 hPa itself is a value
    EXPECT_FALSE(day_register::above_980(200007, 1850));
    EXPECT_FALSE(day_register::above_980(200101, 1850));
}

TEST(HourlyRegisterRules, WhereTheyDifferFromTheDayTable) {
    Module m = tables();
    // Mark 5 shows the direction with a bracket here, where the day table leaves the cell empty.
    // Compass names end in a blank, hence the gap before the bracket.
    EXPECT_EQ(hourly_register::direction_text(m, 3, 5), "ENE )");
    EXPECT_EQ(hourly_register::direction_text(m, 17, 5), "― ");
    EXPECT_EQ(hourly_register::direction_text(m, 0, 8), "");
    EXPECT_EQ(hourly_register::direction_text(m, -1, 8), "");
    EXPECT_EQ(hourly_register::weather_text(m, 5, 2, 8), ""); // only an observation kind of 8 shows weather
    // Code 101 has a word of its own, although the codes between it and the low ones may have
    // none.
    EXPECT_EQ(hourly_register::weather_text(m, 8, 101, 8), "降水現象");
    EXPECT_EQ(hourly_register::weather_text(m, 8, 4, 5), "曇)");
    EXPECT_EQ(hourly_register::cloud_text(10, 7), " 10-");
    EXPECT_EQ(hourly_register::cloud_text(3, 9), " 3+");
    // The kind again picks the format: 450 is "4.5" under kind 8 and "4.50" under kind 0, and 700
    // is " 7" or "7.00". 1300 reads 30 under both, with a decimal only under kind 0.
    EXPECT_EQ(hourly_register::visibility_text(8, 450, 8), "4.5");
    EXPECT_EQ(hourly_register::visibility_text(0, 450, 8), "4.50");
    EXPECT_EQ(hourly_register::visibility_text(8, 700, 8), " 7");
    EXPECT_EQ(hourly_register::visibility_text(0, 700, 8), "7.00");
    EXPECT_EQ(hourly_register::visibility_text(8, 1300, 8), " 30");
    EXPECT_EQ(hourly_register::visibility_text(0, 1300, 8), "30.0");
    EXPECT_EQ(hourly_register::visibility_text(0, 1300, 4), "");
}

TEST(DayTextRules, HourCells) {
    Module m = tables();
    namespace obs = shared::shd::obs;
    // A raw field holds the value and, in its last digit, the RemarkCode: 101238 is 10123 with
    // mark 8, shown as 1012.3, and 168 is direction 16 with mark 8. A raw 6 or 1 is thus a bare
    // mark with value 0.
    struct Case {
        int item;
        std::int32_t raw;
        const char* text;
    } cases[] = {
        {obs::station_pressure, 101238, "1012.3"},
        {obs::station_pressure, 101235, "1012.3)"},
        {obs::temperature, -128, "-1.2"},
        {obs::dew_point, -5, "0.0)"},
        {obs::humidity, 855, " 85)"},
        {obs::humidity, 858, " 85"},
        {obs::wind_direction, 168, "N "},
        {obs::wind_direction, 165, "N )"},
        {obs::wind_direction, 178, "― "},
        {obs::wind_direction, 175, "― "},
        {obs::wind_direction, 8, ""},
        {obs::present_weather, 28, "02"},
        {obs::present_weather, 25, "02)"},
        {obs::cloud_amount, 107, " 10- "},
        {obs::cloud_amount, 9, " 0+"},
        {obs::cloud_amount, 108, " 10"},
        {obs::wind_speed, 33, ""},
        {obs::wind_speed, 6, "― "},
        {obs::vapour_pressure, 1, "× "},
        {obs::temperature, 0, ""},
    };
    // The sign belongs to the whole field, so -128 is -12 with mark 8, shown as -1.2, and -5 is 0
    // with mark 5, shown as "0.0)".
    for (auto& c : cases)
        EXPECT_EQ(day_text::hour_cell(m, c.item, c.raw), c.text) << c.item << ' ' << c.raw;
}

// Of the rows with mark 5, only the two wind speeds keep the bracket; temperature, humidity,
// pressure and even the wind direction drop it.
TEST(DayTextRules, DailyCellsKeepTheirMarkOnlyForWinds) {
    Module m = tables();
    namespace daily = shared::shd::daily;
    // join packs a value and its RemarkCode into one raw field. Empty cells differ by item: a raw
    // 0 is a blank for the snowfall total but an empty text for the mean pressure. Mark 7 shows
    // the mean cloud amount and hides the sunshine.
    struct Case {
        int item;
        std::int32_t raw;
        const char* text;
    } cases[] = {
        {daily::mean_temperature, join(123, 5), "12.3"}, {daily::mean_temperature, join(123, 8), "12.3"},
        {daily::mean_wind_speed, join(34, 5), "3.4)"},   {daily::max_gust_speed, join(150, 5), "15.0)"},
        {daily::max_wind_direction, join(4, 5), "E "},   {daily::max_wind_direction, join(17, 8), "― "},
        {daily::mean_humidity, join(85, 5), " 85"},      {daily::snowfall_total, 0, " "},
        {daily::deepest_snow, join(12, 2), " "},         {daily::deepest_snow, join(12, 8), " 12"},
        {daily::mean_cloud_amount, join(75, 7), "7.5"},  {daily::sunshine, join(75, 7), ""},
        {daily::global_radiation, join(350, 8), "35.0"}, {daily::min_sea_pressure, join(9752, 5), "975.2"},
        {daily::mean_station_pressure, 0, ""},           {daily::precipitation, join(0, 6), "― "},
        {daily::evaporation, join(0, 1), "× "},
    };
    for (auto& c : cases)
        EXPECT_EQ(day_text::daily_cell(m, c.item, c.raw), c.text) << c.item << ' ' << c.raw;
}

TEST(DayTextRules, SummariesPhenomenaAndHours) {
    Module m = tables();
    // The flag chooses the night text over the day text, and the raw number is the code followed
    // by its mark: 218 is code 21 with mark 8. Code 21 reads alike in both tables, code 11 has
    // only a day text.
    EXPECT_EQ(day_text::summary_text(m, false, 218), "霧、降水なし");
    EXPECT_EQ(day_text::summary_text(m, true, 218), "霧、降水なし");
    EXPECT_EQ(day_text::summary_text(m, false, 213), " "); // code 21 with RemarkCode 3
    EXPECT_EQ(day_text::summary_text(m, false, 118), "晴");
    EXPECT_EQ(day_text::summary_text(m, true, 118), "");
    EXPECT_EQ(day_text::summary_text(m, false, 115), "晴)");
    // 16 is code 1 with mark 6, so the dash replaces the text of a code that has one.
    EXPECT_EQ(day_text::summary_text(m, false, 16), "― ");
    EXPECT_EQ(day_text::summary_text(m, false, 418), ""); // beyond the table
    // This cell shows the digit and not the name, and so needs no module. Digit 0 with mark 8 is
    // the one case that shows words, and the bracketed form has a leading blank that the plain one
    // lacks.
    EXPECT_EQ(day_text::phenomenon_cell(8), "現象なし");
    EXPECT_EQ(day_text::phenomenon_cell(38), "3");
    EXPECT_EQ(day_text::phenomenon_cell(35), " 3)");
    EXPECT_EQ(day_text::phenomenon_cell(6), "― ");
    EXPECT_EQ(day_text::phenomenon_cell(0), " ");
    // Cell and label are checked as a pair because they must appear and vanish together: raw 0 and
    // mark 3 empty both, while a bare 6 or 1 keeps the label. The number of blanks in the cell
    // varies with the mark and is part of the text.
    struct Hours {
        std::int32_t raw;
        const char* cell;
        const char* label;
    } hours[] = {
        {58, "時間    5", "強風降水"},
        {8, "時間   0", "強風降水"},
        {55, "時間   5)", "強風降水"},
        {5, "時間   0)", "強風降水"},
        {6, "時間  ―", "強風降水"},
        {1, "時間  ×", "強風降水"},
        {0, "", ""},
        {53, "", ""},
    };
    for (auto& h : hours) {
        EXPECT_EQ(day_text::wind_rain_cell(h.raw), h.cell) << h.raw;
        EXPECT_EQ(day_text::wind_rain_label(h.raw), h.label) << h.raw;
    }
}

TEST(HourlyTextRules, NoBlankAfterAValueAndNoReferenceMark) {
    Module m = tables();
    namespace obs = shared::shd::obs;
    // Marks 7 and 9 mean something only for the cloud amount, as a minus or plus sign; on a
    // pressure or temperature they empty the cell, as does mark 4. The raw -18 is direction -1
    // with mark 8 and must not reach the compass table.
    struct Case {
        int item;
        std::int32_t raw;
        const char* text;
    } cases[] = {
        {obs::station_pressure, 101238, "1012.3"},
        {obs::station_pressure, 101235, "1012.3)"},
        {obs::station_pressure, 101237, ""},
        {obs::station_pressure, 101234, ""},
        {obs::cloud_amount, 107, " 10-"},
        {obs::cloud_amount, 109, " 10+"},
        {obs::cloud_amount, 105, " 10)"},
        {obs::temperature, 109, ""},
        {obs::wind_direction, 168, "N "},
        {obs::wind_direction, 178, "― "},
        {obs::wind_direction, 8, ""},
        {obs::wind_direction, 35, "ENE )"},
        {obs::wind_direction, -18, ""},
        {obs::present_weather, 28, "02"},
        {obs::present_weather, 25, "02)"},
        {obs::humidity, 4, ""},
        {obs::humidity, 6, "― "},
        {obs::dew_point, 1, "× "},
    };
    // The raw value is printed beside the item because one item has several rows.
    for (auto& c : cases)
        EXPECT_EQ(hourly_text::cell(m, c.item, c.raw), c.text) << c.item << ' ' << c.raw;
}

TEST(DailyRegisterRules, ByGroupAndMark) {
    Module m = tables();
    // The item number chooses the group of rules, q is the stored value and r its mark. Mark 3
    // separates them best: items 14, 20 and 23 put "≦" before the value, items 13, 19 and 22 show
    // nothing, and items 15 and 24 show "×". Direction 17 is empty here, not a dash, and the signs
    // for 1 and 6 have no blank after them.
    struct Case {
        int item, q, r;
        const char* text;
    } cases[] = {
        {9, 2132, 8, "1013.2 "}, {10, 2132, 5, "1013.2)"}, {13, -53, 8, "-5.3 "},  {32, 25, 8, "12.5 "},
        {15, 930, 8, "0930"},    {15, 930, 5, "0930 "},    {15, 930, 7, "昨0930"}, {15, 930, 9, "翌0930"},
        {15, 930, 3, "×"},       {15, 930, 4, ""},         {14, 352, 3, "≦35.2 "}, {14, 352, 4, "35.2]"},
        {13, 352, 3, ""},        {13, 352, 4, ""},         {20, 12, 3, "≦12 "},    {19, 12, 3, ""},
        {41, 30, 4, "30]"},      {23, 150, 3, "≦15.0 "},   {22, 150, 3, ""},       {24, 16, 8, "N  "},
        {24, 0, 8, " "},         {24, 3, 5, "ENE  "},      {24, 17, 8, ""},        {24, 3, 3, "×"},
        {24, 3, 4, ""},          {19, 85, 8, "85 "},       {19, 85, 5, "85)"},     {42, 12, 1, "×"},
        {42, 12, 6, "―"},        {42, 12, 0, ""},          {42, 12, 2, ""},        {14, 352, 7, "昨0035"},
    };
    // Item, value and mark are printed together, since no one of them identifies a row.
    for (auto& c : cases)
        EXPECT_EQ(daily_register::day_cell(m, c.item, c.q, c.r), c.text)
            << c.item << ' ' << c.q << ' ' << c.r;
}

TEST(DailyTextRules, ValueCells) {
    Module m = tables();
    // The year matters for item 16: raw 3508 is "350 " in 1980 and "35.0 " in 1981. Mark 3 puts
    // "≧" before items 4 and 8 but gives "×" for the time and direction items 10 and 11. Item 31
    // shows its value under mark 8 and is empty under mark 5, whereas item 1 is empty under mark
    // 7.
    struct Case {
        int item;
        std::int32_t raw;
        int year;
        const char* text;
    } cases[] = {
        {3, -538, 1975, "-5.3 "},    {1, 101238, 1975, "1012.3 "},
        {16, 3508, 1980, "350 "},    {16, 3508, 1981, "35.0 "},
        {16, 3505, 1980, "350.0)"},  {16, 3505, 1981, "35.0)"},
        {4, 3523, 1975, "≧35.2 "},   {5, 3524, 1975, "35.2]"},
        {8, 123, 1975, "≧12 "},      {22, 304, 1975, "30]"},
        {22, 305, 1975, "30)"},      {10, 153, 1975, "×"},
        {11, 3, 1975, "×"},          {11, 168, 1975, "N  "},
        {11, 8, 1975, " "},          {13, 35, 1975, "ENE  "},
        {6, 1237, 1975, "12.3"},     {1, 101237, 1975, ""},
        {9, 345, 1975, "3.4)"},      {7, 855, 1975, "85)"},
        {31, 97528, 1975, "975.2 "}, {31, 97525, 1975, ""},
        {2, 6, 1975, "―"},           {2, 1, 1975, "×"},
        {2, 101239, 1975, ""},       {21, 0, 1975, ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(daily_text::value_cell(m, c.item, c.raw, c.year), c.text) << c.item << ' ' << c.raw;
}

TEST(DailyTextRules, SummariesPhenomenaAndHours) {
    Module m = tables();
    // The mark is added even where the night text is empty, so 115 leaves a lone bracket while 118
    // leaves nothing.
    EXPECT_EQ(daily_text::summary_cell(m, false, 118), "晴");
    EXPECT_EQ(daily_text::summary_cell(m, true, 118), ""); // no night text for 11
    EXPECT_EQ(daily_text::summary_cell(m, true, 115), ")");
    EXPECT_EQ(daily_text::summary_cell(m, false, 6), "― ");
    EXPECT_EQ(daily_text::summary_cell(m, false, 0), " ");
    namespace daily = shared::shd::daily;
    // The item gives the tens of the code and the raw value its last digit: item 61 with 38 is
    // code 613, entry 3, and item 62 with 35 is code 623, entry 13.
    EXPECT_EQ(daily_text::phenomenon_cell(m, daily::phenomenon_61, 38), "雷");
    EXPECT_EQ(daily_text::phenomenon_cell(m, daily::phenomenon_61, 8), ""); // "現象なし" shows nothing
    EXPECT_EQ(daily_text::phenomenon_cell(m, daily::phenomenon_62, 35), "霧");
    EXPECT_EQ(daily_text::phenomenon_cell(m, daily::phenomenon_63, 35), " "); // only 61 and 62 name a 5
    EXPECT_EQ(daily_text::phenomenon_cell(m, daily::phenomenon_65, 98), "");  // 659: beyond the table
    EXPECT_EQ(daily_text::phenomenon_cell(m, daily::phenomenon_64, 6), "― ");
    // This cell has the bare number without the words of the day table, and a raw 0 gives a blank,
    // not an empty text.
    EXPECT_EQ(daily_text::wind_rain_cell(58), "5");
    EXPECT_EQ(daily_text::wind_rain_cell(55), "5)");
    EXPECT_EQ(daily_text::wind_rain_cell(0), " ");
}

// Samples the ends and gaps of the constant tables, where a shifted entry would show first. The
// cell tests above rest on these same entries.
TEST(CodeTables, FromTheirConstants) {
    Module m = tables();
    EXPECT_EQ(m.genbo_tenki_text[1], "快晴");
    EXPECT_EQ(m.genbo_tenki_text[28], "もや");
    EXPECT_EQ(m.genbo_tenki_text[101], "降水現象");
    // Code 20 has no word, which is why the weather cells stay empty for it.
    EXPECT_EQ(m.genbo_tenki_text[20], "");
    EXPECT_EQ(m.sdp_gaikyo_hiru[11], "晴");
    EXPECT_EQ(m.sdp_gaikyo_yoru[11], "");
    EXPECT_EQ(m.sdp_gaikyo_yoru[1], "降水なし");
    // Code 39 has the same text by day and by night; the entries on either side of the filled
    // range, 10 and 40, are empty.
    EXPECT_EQ(m.sdp_gaikyo_hiru[39], m.sdp_gaikyo_yoru[39]);
    EXPECT_EQ(m.sdp_gaikyo_hiru[39], "大雪、大風を伴う");
    EXPECT_EQ(m.sdp_gaikyo_hiru[10], "");
    EXPECT_EQ(m.sdp_gaikyo_hiru[40], "");
    EXPECT_EQ(m.sdp_tenki_text[0], "天気なし");
    EXPECT_EQ(m.sdp_tenki_text[15], "");
    EXPECT_EQ(m.sdp_tenki_text[24], "大風・雷");
    EXPECT_EQ(m.sdp_tenki_text[31], "×");
    EXPECT_EQ(m.sdp_tenki_link[1], " ");
    EXPECT_EQ(m.sdp_tenki_link[7], "を伴う");
    // Entry 0 is empty because direction 0 shows nothing; the names then run clockwise from NNE at
    // 1 to N at 16, each with a blank at its end.
    EXPECT_EQ(m.compass_name[0], "");
    EXPECT_EQ(m.compass_name[1], "NNE ");
    EXPECT_EQ(m.compass_name[16], "N ");
}

TEST(StatisticsLookup, StoresOnlyFromTheLineOfTheMonthAndPeriod) {
    // The two lines differ in month, period, value and mark, so a match on the wrong line cannot
    // give the expected 85 and 5.
    std::vector<shared::s10dm::LineBuilder> lines{
        shared::s10dm::LineBuilder(662, 1995, 3, 4).element(5, 85, 5),
        shared::s10dm::LineBuilder(662, 1995, 4, 1).element(5, 99, 8)};
    auto file = shared::s10dm::File::from_bytes(shared::s10dm::statistics_file(lines));
    std::int32_t value = 0, code = 0;
    EXPECT_TRUE(s10dm_yoso_read(file, 3, 4, 5, value, code));
    EXPECT_EQ(value, 85);
    EXPECT_EQ(code, 5);
    // No line of March for period 1: the last line read (April's) never stands in for it.
    value = 0, code = 0;
    EXPECT_FALSE(s10dm_yoso_read(file, 3, 1, 5, value, code));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(code, 0);
    // A case outside the table stores nothing either.
    value = 7, code = 7;
    // Starting from 7 and not 0 shows that both are left untouched, which zeros could not tell
    // from being cleared.
    EXPECT_FALSE(s10dm_yoso_read(file, 3, 4, 3, value, code));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(code, 7);
}

} // namespace
