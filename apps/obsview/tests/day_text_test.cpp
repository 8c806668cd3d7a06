// The one-day table from the daily text file.
#include "harness.h"

#include "shared/shd/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
namespace shd = shared::shd;
using shd::join;

shd::LineBuilder day_line(int day, std::size_t length = 520, int station = 662, int month = 4,
                          int days = 30) {
    shd::LineBuilder b(length);
    b.header(station, month, day, days);
    return b;
}

void read_day(Obsview& o) {
    o.run([](ObservationTableWindow& f, Module&) { f.sdp_datafileread(); });
}

TEST(DayFromText, TitleNoteMenusAndVariables) {
    Obsview o;
    o.station(47662, "東京");
    o.write(shd::fixture_path(1975, "47662"), shd::text_file(std::vector<shd::LineBuilder>{day_line(1)}));
    o.choose_text("47662", 1975, 4, 1);
    o.run([](ObservationTableWindow& f, Module&) {
        f.mnu_kiji.enabled(true);
        f.mnu_hyoshi.enabled(true);
        f.lbltenki.visible(false);
    });
    read_day(o);
    EXPECT_EQ(o.title(), "47662  東京　1975年4月1日の時・日別値（ＳＨＤデータファイル）");
    EXPECT_EQ(o.display->caption(), o.title());
    auto& tenki = o.d.control("Form4.lbltenki").state();
    EXPECT_TRUE(tenki.visible);
    EXPECT_EQ(tenki.caption, "「現在天気符号」または「現象符号」の数値をクリックすると和文が表示されます");
    EXPECT_FALSE(o.d.control("Form4.mnu_kiji").state().enabled);
    EXPECT_FALSE(o.d.control("Form4.mnu_hyoshi").state().enabled);
    EXPECT_EQ(o.display->base_row, 0);
    EXPECT_EQ(o.display->col_offset, 1);
    EXPECT_EQ(o.display->max_col, 17);
    EXPECT_EQ(o.display->max_row, 40);
    EXPECT_EQ(o.grid().row_height(37), 60);
    EXPECT_EQ(o.cell(3, 0), "01時  ");
    EXPECT_EQ(o.cell(2, 14), "(符号)");
    EXPECT_EQ(o.cell(38, 11), "大気現象1");
    o.run([](ObservationTableWindow&, Module& m) { EXPECT_EQ(m.sdp_last_day, 30); });
    EXPECT_EQ(o.box(), "");
}

TEST(DayFromText, ObservationsInTheRowsOfEveryThirdHour) {
    Obsview o;
    auto b = day_line(12);
    namespace obs = shd::obs;
    for (int blk = 1; blk <= 8; ++blk) {
        b.obs_value(blk, obs::station_pressure, 10100 + blk, 8).obs_value(blk, obs::sea_pressure, 10120, 5);
        b.obs_value(blk, obs::temperature, -12, 8).obs_value(blk, obs::vapour_pressure, 61, 8);
        b.obs_value(blk, obs::humidity, 85, 5).obs_value(blk, obs::wind_direction, blk == 8 ? 17 : blk, 8);
        b.obs_value(blk, obs::wind_speed, 35, 8).obs_value(blk, obs::cloud_amount, 10, blk == 1 ? 7 : 9);
        b.obs_value(blk, obs::present_weather, 2, blk == 2 ? 5 : 8).obs_value(blk, obs::dew_point, -30, 8);
    }
    o.write(shd::fixture_path(1975, "47662"),
            shd::text_file(std::vector<shd::LineBuilder>{day_line(11), b, day_line(13)}));
    o.choose_text("47662", 1975, 4, 12);
    read_day(o);
    // Block 1 in the row of 03 h, block 8 in the row of 24 h; the other hours stay empty.
    EXPECT_EQ(o.cell(5, 1), "1010.1");
    EXPECT_EQ(o.cell(26, 1), "1010.8");
    for (int h : {1, 2, 4, 5, 7, 23})
        for (int c = 1; c <= 16; ++c)
            EXPECT_EQ(o.cell(h + 2, c), "") << h << ' ' << c;
    EXPECT_EQ(o.cell(5, 2), "1012.0)");
    EXPECT_EQ(o.cell(5, 3), "-1.2");
    EXPECT_EQ(o.cell(5, 4), "-3.0");
    EXPECT_EQ(o.cell(5, 5), "6.1");
    EXPECT_EQ(o.cell(5, 6), " 85)");
    EXPECT_EQ(o.cell(5, 7), "NNE ");
    EXPECT_EQ(o.cell(26, 7), "― ");
    EXPECT_EQ(o.cell(5, 8), "3.5");
    EXPECT_EQ(o.cell(5, 14), "02");
    EXPECT_EQ(o.cell(8, 14), "02)");
    EXPECT_EQ(o.cell(5, 16), " 10- ");
    EXPECT_EQ(o.cell(8, 16), " 10+");
    // Sunshine to snow cover and visibility: not in this file.
    for (int c : {9, 10, 11, 12, 13, 15})
        EXPECT_EQ(o.cell(5, c), "") << c;
    EXPECT_EQ(o.grid().cell_alignment_at(5, 1), platform::ui::grid_align::RightCenter);
}

TEST(DayFromText, DailyRowsSummariesPhenomenaAndHours) {
    Obsview o;
    auto b = day_line(2, 1520);
    namespace dl = shd::daily;
    b.daily_value(dl::mean_station_pressure, 10123, 8).daily_value(dl::mean_sea_pressure, 10135, 5);
    b.daily_value(dl::min_sea_pressure, 9752, 8).daily_value(dl::mean_temperature, 123, 5);
    b.daily_value(dl::max_temperature, 185, 8).daily_value(dl::min_temperature, -53, 8);
    b.daily_value(dl::mean_vapour_pressure, 105, 8).daily_value(dl::mean_humidity, 72, 8);
    b.daily_value(dl::min_humidity, 35, 5)
        .daily_value(dl::sunshine, 85, 8)
        .daily_value(dl::global_radiation, 150, 8);
    b.daily_value(dl::mean_cloud_amount, 65, 7).daily_value(dl::mean_wind_speed, 34, 5);
    b.daily_value(dl::max_wind_direction, 16, 8).daily_value(dl::max_wind_speed, 105, 8);
    b.daily_value(dl::max_gust_speed, 180, 5).daily_value(dl::max_gust_direction, 17, 8);
    b.daily_value(dl::precipitation, 125, 5).daily_value(dl::max_1h_precipitation, 40, 8);
    b.daily_value(dl::max_10min_precipitation, 15, 8).daily_value(dl::evaporation, 21, 8);
    b.daily_value(dl::deepest_snow, 12, 8);
    b.daily_value(dl::day_summary, 32, 8).daily_value(dl::night_summary, 1, 8);
    b.daily(dl::phenomenon_61, 8).daily(dl::phenomenon_62, 38).daily(dl::phenomenon_63, 35);
    b.daily(dl::phenomenon_64, 6).daily_value(dl::wind_rain_hours, 5, 8);
    o.write(shd::fixture_path(1980, "47662"),
            shd::text_file(std::vector<shd::LineBuilder>{day_line(1, 1520), b}));
    o.choose_text("47662", 1980, 4, 2);
    read_day(o);
    const char* row31[17] = {"", "1012.3", "1013.5", "975.2", "", "12.3", "18.5", "",   "-5.3",
                             "", "10.5",   " 72",    " 35",   "", "8.5",  "15.0", "6.5"};
    const char* row36[17] = {"",    "3.4)", "10.5", "N ", "",  "18.0)", "― ",  "",   "12.5",
                             "4.0", "",     "1.5",  "",   " ", "",      " 12", "2.1"};
    for (int c = 1; c < 17; ++c) {
        EXPECT_EQ(o.cell(31, c), row31[c]) << "row 31 column " << c;
        EXPECT_EQ(o.cell(36, c), row36[c]) << "row 36 column " << c;
    }
    // Radiation is shown in tenths in every year in this table (the heading says cal/c㎡ up to 1980).
    EXPECT_EQ(o.cell(30, 15), "cal/c㎡");
    // "一時雨、大風を伴う" in pieces of four characters; the night text of code 1.
    EXPECT_EQ(o.cell(38, 1), "一時雨、");
    EXPECT_EQ(o.cell(38, 2), "大風を伴");
    EXPECT_EQ(o.cell(38, 3), "う");
    EXPECT_EQ(o.cell(39, 1), "降水なし");
    EXPECT_EQ(o.cell(39, 2), "");
    EXPECT_EQ(o.grid().cell_alignment_at(38, 1), platform::ui::grid_align::LeftCenter);
    const char* phenomena[5] = {"現象なし", "3", " 3)", "― ", " "};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(o.cell(39, 11 + k), phenomena[k]) << k;
    EXPECT_EQ(o.cell(39, 16), "時間    5");
    EXPECT_EQ(o.cell(38, 16), "強風降水");
}

TEST(DayFromText, ADayNotInTheFile) {
    Obsview o;
    o.write(shd::fixture_path(1975, "47662"),
            shd::text_file(std::vector<shd::LineBuilder>{day_line(1), day_line(1, 520, 401)}));
    o.run([](ObservationTableWindow&, Module& m) { m.sdp_last_day = 17; });
    o.choose_text("47662", 1975, 5, 1);
    read_day(o);
    EXPECT_EQ(o.box(), "");
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(o.cell(5, c), "") << c;
        EXPECT_EQ(o.cell(31, c), "") << c;
    }
    EXPECT_EQ(o.cell(36, 13), " ");
    EXPECT_EQ(o.cell(36, 15), " ");
    EXPECT_EQ(o.cell(38, 1), " ");
    EXPECT_EQ(o.cell(39, 1), " ");
    for (int c = 11; c <= 15; ++c)
        EXPECT_EQ(o.cell(39, c), " ") << c;
    EXPECT_EQ(o.cell(39, 16), "");
    EXPECT_EQ(o.cell(38, 16), "");
    o.run([](ObservationTableWindow&, Module& m) { EXPECT_EQ(m.sdp_last_day, 17); });
}

TEST(DayFromText, StartsWithNoRemarksOfAnEarlierRegisterDay) {
    Obsview o;
    // The remarks an earlier register day left (its print would draw them with their weather symbols).
    o.run([](ObservationTableWindow& f, Module&) {
        for (auto& row : f.remark_rows)
            row.fill('X');
    });
    for (const char* bytes : {"day", ""}) {
        if (*bytes)
            o.write(shd::fixture_path(1975, "47662"),
                    shd::text_file(std::vector<shd::LineBuilder>{day_line(1)}));
        o.choose_text("47662", *bytes ? 1975 : 1976, 4, 1);
        read_day(o);
        if (!*bytes)
            o.d.answer("ok"); // no file: said so
        o.run([&](ObservationTableWindow& f, Module&) {
            for (const auto& row : f.remark_rows)
                EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](unsigned char c) { return c == 0; }))
                    << (*bytes ? "a day of the file" : "no file");
        });
        o.run([](ObservationTableWindow& f, Module&) { f.remark_rows[3].fill('Y'); });
    }
}

TEST(DayFromText, TheOldNameOf47898WhateverTheList) {
    Obsview o;
    o.station(47898, "足摺岬");
    o.write(shd::fixture_path(1985, "47898"),
            shd::text_file(std::vector<shd::LineBuilder>{day_line(1, 520, 898)}));
    o.choose_text("47898", 1985, 4, 1);
    read_day(o);
    EXPECT_EQ(o.title(), "47898  清水/足摺　1985年4月1日の時・日別値（ＳＨＤデータファイル）");
}

TEST(DayFromText, UnreadableFilesSaySoAndLeaveAnEmptyTable) {
    Obsview o;
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"missing", "", "データファイルが見つかりません。"},
        {"bad length", std::string(600, ' ') + "\r\n",
         "データファイルの形式が違います（1行目の長さが520・550・1520・1550文字のどれでもありません）。"},
        {"empty", "-",
         "データファイルの形式が違います（1行目の長さが520・550・1520・1550文字のどれでもありません）。"},
        {"LF line ends", std::string(550, ' ') + "\n" + std::string(550, ' ') + "\n",
         "データファイルの形式が違います（行の終わりが CR LF ではありません）。"},
    };
    int year = 1970;
    for (auto& c : cases) {
        ++year;
        if (c.bytes == "-")
            o.write(shd::fixture_path(year, "47662"), "");
        else if (!c.bytes.empty())
            o.write(shd::fixture_path(year, "47662"), c.bytes);
        o.choose_text("47662", year, 4, 1);
        read_day(o);
        std::string path = shd::text_file_path(o.display->module().data_path, std::to_string(year), "47662");
        EXPECT_EQ(o.box(),
                  std::string(c.message) + "\n" +
                      (c.bytes.empty() ? obsview::testing::gone(path) : obsview::testing::shown_path(path)))
            << c.what;
        if (o.d.box())
            o.d.answer("ok");
        EXPECT_EQ(o.cell(0, 1), "気圧") << c.what;
        EXPECT_EQ(o.cell(5, 1), "") << c.what;
        EXPECT_FALSE(o.d.ended());
    }
}

} // namespace
