// The daily series from the daily text file.
#include "harness.h"

#include "shared/fixtures/bad_files.h"
#include "shared/shd/fixture.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
namespace shd = shared::shd;
namespace dl = shd::daily;

shd::LineBuilder line(int station, int month, int day, int days) {
    shd::LineBuilder b(520);
    b.header(station, month, day, days);
    return b;
}

void read_days(Obsview& o) {
    o.run([](ObservationTableWindow& f, Module&) { f.sdp_nichijikei2(); });
}

void phenomenon_texts(Obsview& o) {
    o.run([](ObservationTableWindow&, Module& m) {
        m.gensyo_table[0] = "現象なし";
        m.gensyo_table[3] = "雷";
        m.gensyo_table[11] = "霧";
    });
}

TEST(DailyFromText, AMonthOf31Days) {
    Obsview o;
    o.station(47662, "東京");
    std::vector<shd::LineBuilder> lines;
    for (int d = 1; d <= 31; ++d)
        lines.push_back(line(662, 1, d, 31).daily_value(dl::mean_temperature, -50 + d, 8));
    o.write(shd::fixture_path(1975, "47662"), shd::text_file(lines));
    o.choose_text("47662", 1975, 1);
    o.run([](ObservationTableWindow& f, Module&) { f.lbltenki.caption("前の表の注"); });
    read_days(o);
    EXPECT_EQ(o.title(), "47662  東京　1975年1月の日別値（ＳＨＤデータファイル）");
    EXPECT_EQ(o.d.control("Form4.lbltenki").state().caption, "");
    EXPECT_EQ(o.display->day_count, 31);
    EXPECT_EQ(o.display->max_row, 34);
    EXPECT_EQ(o.display->max_col, 41);
    o.run([](ObservationTableWindow&, Module& m) { EXPECT_EQ(m.sdp_last_day, 31); });
    auto& g = o.grid();
    EXPECT_EQ(g.rows(), 34);
    EXPECT_EQ(g.cols(), 41);
    EXPECT_EQ(g.col_width(35), 6000);
    EXPECT_EQ(g.col_width(40), 900);
    EXPECT_EQ(g.col_width(33), 3000);
    EXPECT_EQ(g.col_width(7), 550);
    EXPECT_EQ(g.row_height(10), 285);
    EXPECT_EQ(o.cell(3, 0), "1");
    EXPECT_EQ(o.cell(33, 0), "31");
    EXPECT_EQ(o.cell(3, 5), "-4.9 ");
    EXPECT_EQ(o.cell(33, 5), "-1.9 ");
    EXPECT_EQ(o.cell(0, 35), "大気現象１(日原簿61コラム)");
    EXPECT_EQ(o.box(), "");
}

TEST(DailyFromText, ItemsInTheirColumns) {
    Obsview o;
    phenomenon_texts(o);
    auto b = line(662, 6, 1, 30);
    b.daily_value(dl::mean_station_pressure, 10123, 8).daily_value(dl::mean_sea_pressure, 10135, 5);
    b.daily_value(dl::mean_temperature, -53, 8).daily_value(dl::max_temperature, 352, 3);
    b.daily_value(dl::min_temperature, 123, 4).daily_value(dl::mean_vapour_pressure, 123, 7);
    b.daily_value(dl::mean_humidity, 72, 5).daily_value(dl::min_humidity, 35, 3);
    b.daily_value(dl::mean_wind_speed, 34, 8).daily_value(dl::max_wind_speed, 105, 3);
    b.daily_value(dl::max_wind_direction, 0, 8).daily_value(dl::max_gust_speed, 180, 4);
    b.daily_value(dl::max_gust_direction, 16, 5).daily_value(dl::mean_cloud_amount, 65, 7);
    b.daily_value(dl::sunshine, 85, 9).daily_value(dl::global_radiation, 350, 8);
    b.daily_value(dl::evaporation, 21, 6).daily_value(dl::precipitation, 125, 1);
    b.daily_value(dl::max_1h_precipitation, 40, 2).daily_value(dl::max_10min_precipitation, 15, 0);
    b.daily_value(dl::snowfall_total, 3, 8).daily_value(dl::deepest_snow, 12, 3);
    b.daily_value(dl::day_summary, 11, 8).daily_value(dl::night_summary, 11, 5);
    b.daily(dl::phenomenon_61, 38).daily(dl::phenomenon_62, 15).daily(dl::phenomenon_63, 35);
    b.daily(dl::phenomenon_64, 8).daily(dl::phenomenon_65, 1).daily_value(dl::wind_rain_hours, 5, 8);
    b.daily_value(dl::min_sea_pressure, 9752, 8);
    o.write(shd::fixture_path(1980, "47662"), shd::text_file(std::vector<shd::LineBuilder>{b}));
    o.choose_text("47662", 1980, 6);
    read_days(o);
    const std::pair<int, const char*> cells[] = {
        {1, "1012.3 "}, {2, "1013.5)"}, {3, "975.2 "}, {4, ""},      {5, "-5.3 "}, {6, "≧35.2 "},
        {8, "12.3]"},   {10, "12.3"},   {11, "72)"},   {12, "≧35 "}, {17, "3.4 "}, {18, "×"},
        {19, " "},      {21, "18.0]"},  {22, "N  "},   {16, "6.5"},  {14, ""},     {15, "350 "},
        {32, "―"},      {24, "×"},      {25, ""},      {27, ""},     {29, "3 "},   {31, "≧12 "},
        {33, "晴"},     {34, ")"},      {35, "雷"},    {36, "霧"},   {37, " "},    {38, ""},
        {39, "× "},     {40, "5"},      {7, ""},       {30, ""},
    };
    for (auto [c, t] : cells)
        EXPECT_EQ(o.cell(3, c), t) << "column " << c;
    EXPECT_EQ(o.grid().cell_alignment_at(3, 33), platform::ui::grid_align::LeftCenter);
    EXPECT_EQ(o.grid().cell_alignment_at(3, 35), platform::ui::grid_align::LeftCenter);
    EXPECT_EQ(o.grid().cell_alignment_at(3, 40), platform::ui::grid_align::RightCenter);
    EXPECT_EQ(o.grid().cell_alignment_at(3, 1), platform::ui::grid_align::RightCenter);
    EXPECT_EQ(o.cell(2, 15), "cal/c㎡");
}

TEST(DailyFromText, RadiationUnitSwitchesIn1981) {
    Obsview o;
    for (int year : {1980, 1981}) {
        auto b = line(662, 6, 1, 30).daily_value(dl::global_radiation, 350, 8);
        o.write(shd::fixture_path(year, "47662"), shd::text_file(std::vector<shd::LineBuilder>{b}));
        o.choose_text("47662", year, 6);
        read_days(o);
        EXPECT_EQ(o.cell(3, 15), year == 1980 ? "350 " : "35.0 ");
        EXPECT_EQ(o.cell(2, 15), year == 1980 ? "cal/c㎡" : "MJ/㎡");
    }
}

TEST(DailyFromText, MissingDaysAndLinesOfOtherStationsAndMonths) {
    Obsview o;
    std::vector<shd::LineBuilder> lines;
    lines.push_back(line(401, 6, 1, 30).daily_value(dl::mean_temperature, 1, 8));
    lines.push_back(line(662, 5, 1, 31).daily_value(dl::mean_temperature, 2, 8));
    lines.push_back(line(662, 6, 1, 30).daily_value(dl::mean_temperature, 3, 8));
    lines.push_back(line(662, 6, 3, 30).daily_value(dl::mean_temperature, 4, 8));
    lines.push_back(line(662, 7, 1, 31).daily_value(dl::mean_temperature, 5, 8));
    lines.push_back(
        line(662, 6, 5, 30).daily_value(dl::mean_temperature, 6, 8)); // read: other months are skipped
    lines.push_back(line(663, 6, 1, 30));
    lines.push_back(line(662, 6, 7, 30).daily_value(dl::mean_temperature, 7, 8)); // after a higher station
    o.write(shd::fixture_path(1975, "47662"), shd::text_file(lines));
    o.choose_text("47662", 1975, 6);
    read_days(o);
    EXPECT_EQ(o.display->day_count, 30);
    EXPECT_EQ(o.cell(3, 5), "0.3 ");
    EXPECT_EQ(o.cell(5, 5), "0.4 ");
    EXPECT_EQ(o.cell(7, 5), "0.6 ");
    EXPECT_EQ(o.cell(9, 5), "");
    // Day 2 has no line: its number, empty values and the blanks of columns 33 to 40.
    EXPECT_EQ(o.cell(4, 0), "2");
    EXPECT_EQ(o.cell(4, 5), "");
    for (int c = 33; c <= 40; ++c)
        EXPECT_EQ(o.cell(4, c), " ") << c;
}

TEST(DailyFromText, AMonthWithoutLinesShowsNoDaysOfTheTableBefore) {
    Obsview o;
    o.write(shd::fixture_path(1975, "47662"),
            shd::text_file(std::vector<shd::LineBuilder>{line(662, 6, 1, 30)}));
    o.choose_text("47662", 1975, 6);
    read_days(o);
    ASSERT_EQ(o.display->day_count, 30);
    o.choose_text("47662", 1975, 9);
    read_days(o);
    EXPECT_EQ(o.display->day_count, 0);
    EXPECT_EQ(o.display->max_row, 3);
    EXPECT_EQ(o.grid().rows(), 3);
    EXPECT_EQ(o.cell(0, 1), "平均気圧");
    EXPECT_EQ(o.box(), "");
}

TEST(DailyFromText, BadFilesSaySo) {
    Obsview o;
    o.write(shd::fixture_path(1975, "47662"), std::string(1530, '1') + "\r\n");
    o.choose_text("47662", 1975, 6);
    read_days(o);
    std::string path = shd::text_file_path(o.display->module().data_path, "1975", "47662");
    EXPECT_EQ(
        o.box(),
        "データファイルの形式が違います（1行目の長さが520・550・1520・1550文字のどれでもありません）。\n" +
            obsview::testing::shown_path(path));
    o.d.answer("ok");
    EXPECT_EQ(o.display->day_count, 0);
    EXPECT_EQ(o.grid().rows(), 3);
    EXPECT_FALSE(o.d.ended());
}

// Whatever stands in place of a station-year file, the daily and hourly series of a month end in a message
// that names the file, and the program goes on; a file cut inside the month names the first day it lost.
TEST(DailyFromText, BadFilesEndInAMessageAndARunningProgram) {
    using shared::fixtures::BadFile;
    std::vector<shd::LineBuilder> lines;
    for (int d = 1; d <= 31; ++d)
        lines.push_back(line(662, 1, d, 31).daily_value(dl::mean_temperature, 10 * d, 8));
    const std::string good = shd::text_file(lines);
    struct Case {
        BadFile kind;
        const char* says; // nullptr: any message of the file
    };
    const Case cases[] = {
        {BadFile::empty, nullptr},      {BadFile::cut, "途中で切れていて、19日のデータがありません。"},
        {BadFile::random, nullptr},     {BadFile::huge, "読み込めませんでした"},
        {BadFile::lf_only, nullptr},    {BadFile::fifo, "読み込めませんでした"},
        {BadFile::unreadable, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shared::fixtures::bad_file_name(c.kind));
        Obsview o;
        ASSERT_TRUE(
            shared::fixtures::write_bad_file(o.data.path(), shd::fixture_path(1975, "47662"), c.kind, good));
        o.choose_text("47662", 1975, 1);
        const std::string path = shd::text_file_path(o.display->module().data_path, "1975", "47662");
        for (auto read : {&ObservationTableWindow::sdp_nichijikei2, &ObservationTableWindow::sdp_jijikei}) {
            o.run([read](ObservationTableWindow& f, Module&) { (f.*read)(); });
            const std::string box = o.box();
            EXPECT_NE(box.find(obsview::testing::shown_path(path)), std::string::npos) << box;
            if (c.says) {
                EXPECT_NE(box.find(c.says), std::string::npos) << box;
            }
            o.d.answer("ok");
            EXPECT_FALSE(o.d.ended());
        }
        if (c.kind == BadFile::cut) {
            EXPECT_EQ(o.display->day_count, 31); // the days before the cut still show
            // The one-day table of a day before the cut shows it; of a day beyond it, says so.
            o.choose_text("47662", 1975, 1, 18);
            o.run([](ObservationTableWindow& f, Module&) { f.sdp_datafileread(); });
            EXPECT_EQ(o.box(), "");
            o.choose_text("47662", 1975, 1, 25);
            o.run([](ObservationTableWindow& f, Module&) { f.sdp_datafileread(); });
            EXPECT_NE(o.box().find("途中で切れていて、25日のデータがありません。"), std::string::npos)
                << o.box();
            o.d.answer("ok");
        }
    }
}

TEST(DailyFromText, TheOldNameOf47898) {
    Obsview o;
    o.station(47898, "足摺岬");
    o.write(shd::fixture_path(1985, "47898"),
            shd::text_file(std::vector<shd::LineBuilder>{line(898, 6, 1, 30)}));
    o.choose_text("47898", 1985, 6);
    read_days(o);
    EXPECT_EQ(o.title(), "47898  清水/足摺　1985年6月の日別値（ＳＨＤデータファイル）");
}

} // namespace
