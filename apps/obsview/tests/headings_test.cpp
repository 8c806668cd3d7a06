// The heading procedures of the display window and the weather summary as one text.
#include "harness.h"

#include <gtest/gtest.h>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;

struct Period {
    int year, month, genbo_mode, sdp_mode;
};

void shaped(Obsview& o, int rows, int cols, Period p) {
    o.run([&](ObservationTableWindow& f, Module& m) {
        f.MSFlexGrid1.fixed_rows(0).fixed_cols(0).rows(rows).cols(cols);
        f.MSFlexGrid1.clear();
        m.sel_year = std::to_string(p.year);
        m.sel_month = std::to_string(p.month);
        m.genbo_mode = p.genbo_mode;
        m.sdp_mode = p.sdp_mode;
    });
}

TEST(Headings, OneDayTableByPeriodAndSource) {
    Obsview o;
    struct Case {
        Period p;
        const char* radiation;
        const char* note_980;
        const char* weather_unit;
        const char* phenomenon;
    } cases[] = {
        {{1980, 5, 0, 1}, "cal/c㎡", "気圧≦980", "(符号)", "大気現象1"},
        {{1981, 5, 0, 1}, "MJ/㎡", "気圧≦980", "(符号)", "大気現象1"},
        {{2000, 6, 1, 0}, "MJ/㎡", "気圧≦980", "", ""},
        {{2000, 7, 1, 0}, "MJ/㎡", " ", "", ""},
        {{2000, 10, 1, 0}, "MJ/㎡", " ", "", ""},
        {{2001, 1, 1, 0}, "MJ/㎡", " ", "", ""},
    };
    for (auto& c : cases) {
        shaped(o, 40, 17, c.p);
        o.run([](ObservationTableWindow& f, Module&) { f.nichi_yoso_hyoji(); });
        std::string at = std::to_string(c.p.year) + "-" + std::to_string(c.p.month);
        EXPECT_EQ(o.cell(2, 10), c.radiation) << at;
        EXPECT_EQ(o.cell(30, 15), c.radiation) << at;
        EXPECT_EQ(o.cell(29, 3), c.note_980) << at;
        EXPECT_EQ(o.cell(2, 14), c.weather_unit) << at;
        EXPECT_EQ(o.cell(38, 11), c.phenomenon) << at;
    }
    EXPECT_EQ(o.cell(0, 0), "時別値");
    EXPECT_EQ(o.cell(2, 0), "観測時刻");
    EXPECT_EQ(o.cell(2, 9), "ｈ");
    EXPECT_EQ(o.cell(2, 15), "㎞");
    EXPECT_EQ(o.cell(30, 14), "h");
    EXPECT_EQ(o.cell(35, 7), " h m");
    EXPECT_EQ(o.cell(33, 9), "最大１時");
    EXPECT_EQ(o.cell(35, 16), "9h-9h mm");
    EXPECT_EQ(o.cell(38, 0), "天気　昼:");
    EXPECT_EQ(o.cell(39, 0), "概況　夜:");
    shaped(o, 40, 17, {1975, 1, 0, 1});
    o.run([](ObservationTableWindow& f, Module&) { f.nichi_yoso_hyoji(); });
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(o.cell(38, 10 + k), "大気現象" + std::to_string(k));
}

TEST(Headings, NeverEmptyACellTheyDoNotWrite) {
    Obsview o;
    shaped(o, 40, 17, {1995, 4, 1, 0});
    o.run([](ObservationTableWindow& f, Module&) {
        f.MSFlexGrid1.text_matrix(1, 3, "値");
        f.MSFlexGrid1.text_matrix(31, 5, "12.0 ");
        f.nichi_yoso_hyoji();
        f.nichi_yoso_hyoji();
    });
    EXPECT_EQ(o.cell(1, 3), "値");
    EXPECT_EQ(o.cell(31, 5), "12.0 ");
    EXPECT_EQ(o.cell(0, 1), "気圧");
}

TEST(Headings, HourlySeries) {
    Obsview o;
    shaped(o, 3, 17, {1980, 1, 0, 1});
    o.run([](ObservationTableWindow& f, Module&) { f.jijikei_yoso_hyoji(); });
    EXPECT_EQ(o.cell(2, 10), "cal/c㎡");
    EXPECT_EQ(o.cell(2, 14), "(符号)");
    EXPECT_EQ(o.cell(2, 0), "観測日時");
    EXPECT_EQ(o.cell(0, 4), "露点");
    EXPECT_EQ(o.cell(1, 4), "温度");
    EXPECT_EQ(o.cell(0, 14), "現在");
    shaped(o, 3, 17, {1981, 1, 1, 0});
    o.run([](ObservationTableWindow& f, Module&) { f.jijikei_yoso_hyoji(); });
    EXPECT_EQ(o.cell(2, 10), "MJ/㎡");
    EXPECT_EQ(o.cell(2, 14), "");
}

TEST(Headings, DailySeriesAndTheTextFileColumns) {
    Obsview o;
    shaped(o, 3, 35, {2000, 6, 1, 0});
    o.run([](ObservationTableWindow& f, Module&) { f.nichijikei_yoso_hyoji(); });
    EXPECT_EQ(o.cell(1, 3), "気圧≦980");
    EXPECT_EQ(o.cell(2, 15), "MJ/㎡");
    EXPECT_EQ(o.cell(1, 33), "昼(06～18時)");
    EXPECT_EQ(o.cell(1, 34), "夜(18～翌日06時)");
    EXPECT_EQ(o.cell(0, 25), "最大1時間");
    shaped(o, 3, 41, {1975, 3, 0, 1});
    o.run([](ObservationTableWindow& f, Module&) { f.nichijikei_yoso_hyoji(); });
    EXPECT_EQ(o.cell(2, 15), "cal/c㎡");
    EXPECT_EQ(o.cell(0, 35), "大気現象１(日原簿61コラム)");
    EXPECT_EQ(o.cell(0, 39), "大気現象５(日原簿65コラム)");
    EXPECT_EQ(o.cell(0, 40), "降水強風");
    EXPECT_EQ(o.cell(2, 40), "h");
    // A register year writes nothing beyond column 34, also in a wider grid.
    shaped(o, 3, 41, {2000, 7, 1, 0});
    o.run([](ObservationTableWindow& f, Module&) { f.nichijikei_yoso_hyoji(); });
    EXPECT_EQ(o.cell(1, 3), " ");
    EXPECT_EQ(o.cell(0, 35), "");
}

TEST(WeatherSummary, AsOneTextPerCell) {
    Obsview o;
    shaped(o, 5, 35, {1995, 1, 1, 0});
    struct Case {
        std::uint8_t b[4];
        const char* text;
    } cases[] = {
        {{0x02, 0x84, 0x47, 0x00}, "晴 後 曇 一時 雨  "},
        {{0xE5, 0x00, 0x00, 0x00}, "霧 を伴う    "},
        {{0x22, 0x00, 0x00, 0x00}, " 晴    "},
        {{0x1F, 0x10, 0x1C, 0x00},
         "× "
         "    "},
        {{0x00, 0x00, 0x00, 0x00}, "    "},
        {{0x47, 0x47, 0x47, 0x47}, "一時 雨 一時 雨 一時 雨 一時 雨 "},
    };
    for (auto& c : cases) {
        o.run(
            [&](ObservationTableWindow& f, Module&) { f.tenkigain(c.b[0], c.b[1], c.b[2], c.b[3], 33, 3); });
        EXPECT_EQ(o.cell(3, 33), c.text);
        EXPECT_EQ(o.grid().cell_alignment_at(3, 33), platform::ui::grid_align::LeftCenter);
    }
}

} // namespace
