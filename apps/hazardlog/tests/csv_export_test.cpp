#include "apps/hazardlog/sheet/record_csv.h"
#include "apps/hazardlog/tests/harness.h"

#include "platform/text/strings.h"

#include <gtest/gtest.h>

namespace hazardlog::testing {
namespace {

hz::CodeTables tables_with_categories() {
    auto t = fx::sample_code_tables();
    const char* c70[] = {"", "鉄道：運休する", "鉄道：遅延", "鉄道：不通", "道路：通行止", "航空：欠航", "航空：遅延",
                         "航空：その他", "道路：規制", "船舶：欠航", "船舶：遅延", "道路：その他"};
    for (int i = 0; i < 12; ++i)
        t.higai70_bunrui[static_cast<std::size_t>(i)] = c70[i];
    t.higai70_count = 12;
    const char* c71[] = {"", "電力：停電する", "電力：その他", "水道：断水", "水道：濁水", "ガス：停止", "水道：その他"};
    for (int i = 0; i < 7; ++i)
        t.higai71_bunrui[static_cast<std::size_t>(i)] = c71[i];
    t.higai71_count = 7;
    t.higai_name[71] = "電力・水道";
    return t;
}

TEST(RecordCsv, ValueFieldsByFamily) {
    auto t = fx::sample_code_tables();
    struct Case {
        hz::ValueEntry e;
        bool dates;
        const char* fields;
    };
    const Case cases[] = {
        {{10, 9552, {925, 1430, 0, 0, -17874}, "東京            "}, true,
         "最 低 海 面 気 圧(hPa),, 955.2, 925, 1430, 0, 0,東京      "},
        {{10, 9552, {925, 1430, 0, 0, 1000}, "東京            "}, false, "最 低 海 面 気 圧(hPa),, 955.2,,,,,東京      "},
        {{11, 16253, {}, "八王子          "}, true, "最   大   風   速(m/s),風向 北,  25.3, 0, 0, 0, 0,・八王子     "},
        {{12, 101000, {}, ""}, false, "最 大 瞬 間 風 速(m/s),風向       ,   0.0,,,,,・"},
        {{30, 523012, {}, ""}, false, "日  平  均  気  温(℃),平年差   1.2,  -2.3,,,,,・"},
        {{31, 123999, {}, ""}, false, "日  最  高  気  温(℃),平年差   ---,  12.3,,,,,・"},
        {{28, 0, {}, ""}, false, "最   深   積   雪(cm),,      ,,,,,・"},
        {{35, 0, {}, ""}, false, "最 小 相 対 湿 度(％),,     0,,,,,・"},
        {{51, 35, {}, ""}, false, "降雪の深さ日合計最大(cm),（０９ｈ－０９ｈ 積雪）,    35,,,,,・"},
        // The six-character field never cuts digits.
        {{20, 100000, {}, ""}, false, "期  間  降  水  量(mm),,10000.0,,,,,・"},
        {{14, 5, {}, ""}, true, ",,,,,,,"},
    };
    for (auto& c : cases)
        EXPECT_EQ(IJYO_csv(t, c.e, c.dates), c.fields) << c.e.element_code;
}

TEST(RecordCsv, DamageFields) {
    auto t = tables_with_categories();
    struct Case {
        long code;
        std::int32_t value;
        std::string fields;
    };
    const Case cases[] = {
        {21, 1234, "住家全壊(棟),       1234"},
        {21, 0, "住家全壊(棟),           "},
        {21, -999, "住家全壊(棟),        ***"},
        {21, -5, "住家全壊(棟),         -5"},
        {22, 5, ","},
        {0, 0, ","},
        {70, 1117, "交通,\"鉄道：運休する,通行止 航空：欠航,規制 船舶：欠航,その他\""},
        {70, 1111, "交通,\"鉄道：運休する,通行止 航空：欠航 船舶：欠航\""},
        {70, 0, "交通,\"あり\""},
        {70, 30, "交通,\"あり\""},
        {70, 7000, "交通,\"鉄道：運休する,遅延,不通\""},
        {70, -999, "交通,\"***\""},
        {70, 33001, "交通,\"道路：通行止\""},
        {71, 3013, "電力・水道,\"電力：停電す 電力：その他 ガス：停止 水道：濁水 水道：その他\""},
    };
    for (auto& c : cases)
        EXPECT_EQ(HIGAI_csv(t, c.code, c.value), c.fields) << c.code << " " << c.value;
    EXPECT_EQ(csv_field("a,b"), "\"a,b\"");
    EXPECT_EQ(csv_field("say \"x\"", false), "\"say \"\"x\"\"\"");
    EXPECT_EQ(csv_field("plain"), "plain");
}

TEST(RecordCsv, RegionTextsByDate) {
    auto t = fx::sample_code_tables();
    EXPECT_EQ(region_text(t, 101, 1990, 4, 44), "多摩  北部");
    EXPECT_EQ(region_text(t, 11, 1990, 3, 44), "東部  沿岸");
    EXPECT_EQ(region_text(t, 0, 1990, 3, 44), "");
    EXPECT_EQ(region_text(t, 2199, 1995, 1, 44), "  ");
}

// Splits a line at the commas outside quotes.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        if (ch == ',' && !quoted)
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

TEST(HazardlogCsvExport, FileOfTheListedRecords) {
    Tree t;
    t.tables = tables_with_categories();
    t.code_tables();
    auto a = event(662, 44, 1998, 5, 3, 30, 4, 2);
    a.header.w[9] = 1, a.header.w[13] = 0, a.header.w[19] = 101;
    a.values[1] = {10, 9552, {925, 1430, 0, 0, -17874}, "東京"};
    a.damage[1] = {70, 1117};
    a.damage[2] = {21, -999};
    a.damage_source = "消防庁";
    a.summary_text = "前線, \"停滞\"\n大雨";
    auto b = event(662, 44, 1998, 6, 5, 1); // listed, file missing
    t.table({a, b});
    t.record(a, hz::Layout::short_big_endian);
    t.settings();
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("Form8.Command6");
    EXPECT_EQ(h.d.box(), nullptr) << "nothing before a search";
    h.d.click("Form8.Check2(2)");
    h.d.pick("Form8.List1(0)", "東京");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 2");
    std::string out = (t.dir / "out.csv").string();
    h.d.click("Form8.Command6");
    h.d.file_cancel();
    EXPECT_EQ(h.d.box(), nullptr);
    h.d.click("Form8.Command6");
    h.d.file(out);
    EXPECT_EQ(box_text(h.d), out);
    h.d.answer("ok");
    std::string bytes = Tree::read(out);
    std::string text = platform::text::cp932_to_utf8(bytes);
    auto first_end = text.find("\r\n");
    EXPECT_EQ(text.substr(0, first_end), csv_heads());
    EXPECT_EQ(fields(csv_heads()).size(), 173u);
    auto lines = platform::text::split(text, "\r\n");
    ASSERT_EQ(lines.size(), 4u);
    const std::string& line1 = lines[1];
    const std::string& line2 = lines[2];
    auto f = fields(line1);
    ASSERT_EQ(f.size(), 173u);
    EXPECT_EQ(f[0], "東京");
    EXPECT_EQ(f[1], "気象庁");
    EXPECT_EQ(f[2], " 1998");
    EXPECT_EQ(f[3], "05");
    EXPECT_EQ(f[4], " 3");
    EXPECT_EQ(f[8], "大雨");
    EXPECT_EQ(f[12], "災害なし");
    EXPECT_EQ(f[18], "多摩  北部");
    EXPECT_EQ(f[24], "最 低 海 面 気 圧(hPa)");
    EXPECT_EQ(f[26], " 955.2");
    EXPECT_EQ(f[120], "交通");
    EXPECT_EQ(f[121], "\"鉄道：運休する,通行止 航空：欠航,規制 船舶：欠航,その他\"");
    EXPECT_EQ(f[123], "        ***");
    EXPECT_EQ(f[170], "\"消防庁" + std::string(47, ' ') + "\"");
    EXPECT_EQ(f[172].rfind("\"前線, \"\"停滞\"\"\n大雨", 0), 0u);
    // The row whose file is missing: its own columns alone.
    EXPECT_EQ(line2, "東京,, 1998,06");
    // An existing file and No: unchanged.
    h.d.click("Form8.Command6");
    h.d.file(out);
    h.d.answer("ok");
    EXPECT_EQ(box_text(h.d), "ファイルを上書きしますか");
    h.d.answer("no");
    EXPECT_EQ(Tree::read(out), bytes);
    // The record-open box does not propose the export's file.
    EXPECT_EQ(program_of(h.d.app()).frame().CommonDialog1.file_name(), "");
}

} // namespace
} // namespace hazardlog::testing

namespace hazardlog::testing {
namespace {

// With the second list on show its rows and count decide; a stopped second search (" 0") writes nothing.
TEST(HazardlogCsvExport, TheSecondListOnShow) {
    Tree t;
    t.code_tables();
    auto a = event(662, 44, 2001, 1, 5, 1), b = event(662, 44, 2001, 2, 6, 1);
    a.values[1] = {20, 500, {}, ""};
    b.values[1] = {20, 50, {}, ""};
    t.table({a, b});
    t.record(a);
    t.record(b);
    t.settings();
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("Form8.Check2(0)");
    h.d.pick("Form8.Combo1(0)", "2001");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    h.d.click("Form8.Command3");
    h.d.click("Form3.Check1");
    h.d.pick("Form3.List1", "日降水量");
    h.d.click("Form3.Check2");
    h.d.type("Form3.Text1(0)", "10");
    h.d.click("Form3.Command1");
    h.d.answer("ok");
    ASSERT_EQ(h.d.control("Form8.Label10").caption(), " 1");
    std::string out = (t.dir / "second.csv").string();
    h.d.click("Form8.Command6");
    h.d.file(out);
    h.d.answer("ok");
    auto lines = platform::text::split(platform::text::cp932_to_utf8(Tree::read(out)), "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].rfind("東京,気象庁, 2001,01,", 0), 0u);
}

} // namespace
} // namespace hazardlog::testing
