// The hourly series from the daily text file.
#include "harness.h"

#include "shared/shd/fixture.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
namespace shd = shared::shd;

int row_of(int d, int h) {
    return 24 * (d - 1) + h + 2;
}

shd::LineBuilder line(int station, int month, int day, int days) {
    shd::LineBuilder b(550);
    b.header(station, month, day, days);
    return b;
}

void read_hours(Obsview& o) {
    o.run([](ObservationTableWindow& f, Module&) { f.sdp_jijikei(); });
}

TEST(HourlyFromText, EightObservationsADayInTheRegisterLayout) {
    Obsview o;
    o.station(47662, "東京");
    namespace obs = shd::obs;
    std::vector<shd::LineBuilder> lines;
    for (int d = 1; d <= 30; ++d) {
        auto b = line(662, 6, d, 30);
        for (int blk = 1; blk <= 8; ++blk) {
            b.obs_value(blk, obs::station_pressure, 10100 + d, 8)
                .obs_value(blk, obs::temperature, 200 + blk, 8);
            b.obs_value(blk, obs::present_weather, 2, blk == 1 ? 8 : 5)
                .obs_value(blk, obs::wind_direction, 16, 8);
            b.obs_value(blk, obs::dew_point, 150, 8).obs_value(blk, obs::humidity, 70, 4);
            b.obs_value(blk, obs::cloud_amount, 10, 7);
        }
        lines.push_back(b);
    }
    o.write(shd::fixture_path(1975, "47662"), shd::text_file(lines));
    o.choose_text("47662", 1975, 6);
    read_hours(o);
    EXPECT_EQ(o.title(), "47662  東京　1975年6月の時別値（ＳＨＤデータファイル）");
    EXPECT_EQ(o.d.control("Form4.lbltenki").state().caption,
              "「現在天気符号」の数値をクリックすると和文が表示されます");
    EXPECT_EQ(o.display->day_count, 30);
    o.run([](ObservationTableWindow&, Module& m) { EXPECT_EQ(m.sdp_last_day, 30); });
    EXPECT_EQ(o.display->max_row, 747);
    EXPECT_EQ(o.display->max_col, 17);
    EXPECT_EQ(o.grid().rows(), 747);
    EXPECT_EQ(o.grid().col_width(1), 820);
    EXPECT_EQ(o.grid().row_height(100), 260);
    EXPECT_EQ(o.cell(row_of(1, 1), 0), "01日 01時");
    EXPECT_EQ(o.cell(row_of(30, 24), 0), "30日 24時");
    EXPECT_EQ(o.cell(row_of(31, 1), 0), "");
    EXPECT_EQ(o.cell(2, 14), "(符号)");
    for (int h = 1; h <= 24; ++h) {
        bool observed = h % 3 == 0;
        EXPECT_EQ(o.cell(row_of(2, h), 1), observed ? "1010.2" : "") << h;
        for (int c : {9, 10, 11, 12, 13, 15})
            EXPECT_EQ(o.cell(row_of(2, h), c), "") << h << ' ' << c;
    }
    EXPECT_EQ(o.cell(row_of(2, 24), 3), "20.8");
    EXPECT_EQ(o.cell(row_of(2, 3), 4), "15.0");
    EXPECT_EQ(o.cell(row_of(2, 3), 6), ""); // no reference mark in this table
    EXPECT_EQ(o.cell(row_of(2, 3), 7), "N ");
    EXPECT_EQ(o.cell(row_of(2, 3), 14), "02");
    EXPECT_EQ(o.cell(row_of(2, 6), 14), "02)");
    EXPECT_EQ(o.cell(row_of(2, 6), 16), " 10-");
}

TEST(HourlyFromText, StopsAtTheNextMonthOrStation) {
    Obsview o;
    namespace obs = shd::obs;
    std::vector<shd::LineBuilder> lines;
    lines.push_back(line(401, 6, 1, 30).obs_value(1, obs::temperature, 1, 8));
    lines.push_back(line(662, 5, 31, 31).obs_value(1, obs::temperature, 2, 8));
    lines.push_back(line(662, 6, 1, 30).obs_value(1, obs::temperature, 3, 8));
    lines.push_back(line(662, 6, 40, 30).obs_value(1, obs::temperature, 9, 8)); // no such day: skipped
    lines.push_back(line(662, 7, 1, 31).obs_value(1, obs::temperature, 4, 8));
    lines.push_back(line(662, 6, 2, 30).obs_value(1, obs::temperature, 5, 8)); // after the stop
    o.write(shd::fixture_path(1975, "47662"), shd::text_file(lines));
    o.choose_text("47662", 1975, 6);
    read_hours(o);
    EXPECT_EQ(o.cell(row_of(1, 3), 3), "0.3");
    EXPECT_EQ(o.cell(row_of(2, 3), 3), "");
    EXPECT_EQ(o.display->day_count, 30);

    std::vector<shd::LineBuilder> other{line(662, 6, 1, 30).obs_value(1, obs::temperature, 3, 8),
                                        line(663, 6, 1, 30),
                                        line(662, 6, 2, 30).obs_value(1, obs::temperature, 6, 8)};
    o.write(shd::fixture_path(1976, "47662"), shd::text_file(other));
    o.choose_text("47662", 1976, 6);
    read_hours(o);
    EXPECT_EQ(o.cell(row_of(2, 3), 3), "");
}

TEST(HourlyFromText, AMonthWithoutLinesShowsNoDaysOfTheTableBefore) {
    Obsview o;
    o.write(shd::fixture_path(1975, "47662"),
            shd::text_file(std::vector<shd::LineBuilder>{line(662, 6, 1, 30), line(662, 6, 2, 30)}));
    o.choose_text("47662", 1975, 6);
    read_hours(o);
    ASSERT_EQ(o.display->day_count, 30);
    o.choose_text("47662", 1975, 8);
    read_hours(o);
    EXPECT_EQ(o.box(), "");
    EXPECT_EQ(o.display->day_count, 0);
    EXPECT_EQ(o.cell(row_of(1, 1), 0), "");
    EXPECT_EQ(o.cell(0, 1), "気圧");
    EXPECT_EQ(o.title(), "47662　1975年8月の時別値（ＳＨＤデータファイル）");
}

TEST(HourlyFromText, BadFilesSaySo) {
    Obsview o;
    o.write(shd::fixture_path(1975, "47662"), std::string(530, ' ') + "\r\n");
    o.choose_text("47662", 1975, 6);
    read_hours(o);
    std::string path = shd::text_file_path(o.display->module().data_path, "1975", "47662");
    EXPECT_EQ(
        o.box(),
        "データファイルの形式が違います（1行目の長さが520・550・1520・1550文字のどれでもありません）。\n" +
            obsview::testing::shown_path(path));
    o.d.answer("ok");
    o.choose_text("47662", 1974, 6);
    read_hours(o);
    EXPECT_EQ(o.box().substr(0, std::string("データファイルが見つかりません。").size()),
              "データファイルが見つかりません。");
    o.d.answer("ok");
    EXPECT_EQ(o.display->day_count, 0);
    EXPECT_TRUE(o.display->visible());
    EXPECT_FALSE(o.d.ended());
}

} // namespace
