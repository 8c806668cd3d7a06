// The GUI-free pieces as tables of cases: the index record's fields and kinds, the list item and position
// text, the element slots and flags, the years that make normals, and the value texts of grid and class
// window.
#include "apps/netnorms/menu/menu_tables.h"
#include "apps/netnorms/station_monthly/station_table.h"
#include "apps/netnorms/tests/test_tree.h"
#include "platform/text/cp932.h"
#include "shared/network/station_index.h"
#include "shared/normals/normals_record.h"

#include <gtest/gtest.h>

namespace {

using namespace netnorms_test;
namespace net = shared::network;

// Sends one station through the whole path of an index file: fixture record to text, text to CP932
// bytes, bytes to the parsed entry. The function returns a value, so a fatal ASSERT cannot be used
// here; at(0) throws if nothing was parsed.
net::IndexEntry parsed(const nfx::IndexStation& s) {
    auto bytes = platform::text::utf8_to_cp932_lossy(nfx::index_text("normals", {s}));
    auto index = net::parse_station_index(bytes);
    EXPECT_EQ(index.entries.size(), 1u);
    return index.entries.at(0);
}

TEST(NetnormsIndex, RecordFields) {
    // A case has either an item and a position or a fault. With a fault the other two are not
    // looked at.
    struct Case {
        nfx::IndexStation s;
        std::string item, position, fault;
    };
    // Builds a station with a height given as raw text, so that padding, a leading zero and a sign
    // can be tried. Latitude and longitude stay at the fixture's own values, which is why every
    // position begins alike.
    auto s = [](long n, const char* name, int kind, const char* reading, const char* height = "  10") {
        auto st = station(n, name, kind, reading);
        st.height = height;
        return st;
    };
    // The reading ends at the first comma or blank: "HAMA,TONBETSU" and "NUMA KAWA" give HAMA and
    // NUMA. Heights are shown as numbers, so "  05" becomes 5 and "  -3" stays negative. A name or
    // reading that begins with a blank, full-width for the name, counts as missing, and so does
    // station number 0.
    const Case cases[] = {
        {s(11001, "稚内", 11110, "WAKKANAI"), "11001 稚内(WAKKANAI)(４要素)",
         "北緯35度41.0分　東経139度45.0分　標高10ｍ", ""},
        {s(11002, "浜頓別", 10000, "HAMA,TONBETSU", "  05"), "11002 浜頓別(HAMA)(雨のみ)",
         "北緯35度41.0分　東経139度45.0分　標高5ｍ", ""},
        {s(11003, "沼川", 1, "NUMA KAWA", "  -3"), "11003*沼川(NUMA)(積　雪)",
         "北緯35度41.0分　東経139度45.0分　標高-3ｍ", ""},
        {s(44116, "八王子市街", 11100, "HACHIOJI"), "44116 八王子市街(HACHIOJI)(３要素)",
         "北緯35度41.0分　東経139度45.0分　標高10ｍ", ""},
        {s(11004, "　声問", 1, "KOETOI"), "", "", "地点漢字名がありません。おかしなデータです。"},
        {s(11005, "抜海", 1, " BAKKAI"), "", "", "ローマ字綴りがありません。おかしなデータです。"},
        {s(0, "抜海", 1, "BAKKAI"), "", "", "地点番号がありません。おかしなデータです。"},
    };
    for (const Case& c : cases) {
        net::IndexEntry e = parsed(c.s);
        EXPECT_EQ(netnorms::record_fault(e), c.fault) << c.s.number;
        if (!c.fault.empty())
            continue;
        auto kind = netnorms::station_kind(e.flags);
        // Stops the test before *kind is read from an empty optional.
        ASSERT_TRUE(kind) << e.flags;
        EXPECT_EQ(netnorms::station_item(e, *kind), c.item);
        EXPECT_EQ(netnorms::station_position(e), c.position);
    }
}

TEST(NetnormsIndex, KindPatternsAndTheirUse) {
    // Five flags make a pattern, and only four patterns are kinds. Others, such as "11000",
    // "11111" or one with blanks, give no kind at all instead of the nearest one.
    struct Case {
        const char* flags;
        const char* suffix; // nullptr: no kind
        int chiten_kind;
    } cases[] = {{"10000", "(雨のみ)", 1}, {"11100", "(３要素)", 3}, {"11110", "(４要素)", 4},
                 {"00001", "(積　雪)", 9}, {"11000", nullptr, 0},    {"11111", nullptr, 0},
                 {"1 1 0", nullptr, 0}};
    for (const Case& c : cases) {
        auto k = netnorms::station_kind(c.flags);
        ASSERT_EQ(k.has_value(), c.suffix != nullptr) << c.flags;
        if (!k)
            continue;
        // The kind is read back from the text of a list item, so the item is put together here
        // from the mark and kind that station_kind returned. kind_of_item must then find 1 for
        // rain only, 3 and 4 for the element counts and 9 for snow.
        const std::string item = std::string("11001") + k->mark + "名(R)(" + k->kind + ")";
        EXPECT_EQ(netnorms::kind_of_item(item), c.chiten_kind);
    }
    // Which stations may be chosen for an element code. Precipitation (4000) admits the three
    // ordinary kinds, 500 and 2626 need three or four elements, 3500 needs four, 6200 and 5100
    // only snow, and 9000 admits none.
    struct Admit {
        int code;
        bool rain, three, four, snow;
    } admits[] = {{500, false, true, true, false},   {2626, false, true, true, false},
                  {3500, false, false, true, false}, {4000, true, true, true, false},
                  {6200, false, false, false, true}, {5100, false, false, false, true},
                  {9000, false, false, false, false}};
    for (const Admit& a : admits) {
        EXPECT_EQ(netnorms::item_admitted(a.code, "1(雨のみ)"), a.rain) << a.code;
        EXPECT_EQ(netnorms::item_admitted(a.code, "1(３要素)"), a.three) << a.code;
        EXPECT_EQ(netnorms::item_admitted(a.code, "1(４要素)"), a.four) << a.code;
        EXPECT_EQ(netnorms::item_admitted(a.code, "1(積　雪)"), a.snow) << a.code;
    }
    // Each group number stands for a run of consecutive item numbers with both ends included:
    // group 2 covers 2 to 6, while groups 1 and 9 hold a single item.
    struct G {
        int k, first, last;
    } groups[] = {{1, 1, 1}, {2, 2, 6}, {3, 7, 9}, {7, 16, 22}, {8, 23, 28}, {9, 29, 29}};
    for (const G& g : groups) {
        EXPECT_EQ(netnorms::komoku_group(g.k).first, g.first);
        EXPECT_EQ(netnorms::komoku_group(g.k).last, g.last);
    }
}

TEST(NetnormsReader, SlotsFlagsAndYears) {
    // The same code can have a slot for one station type and none for the other: 5100 is slot 14
    // for snow and 0 otherwise, 500 is slot 1 for ordinary stations and 0 for snow. Zero means
    // that the table has no row for the code.
    struct Slot {
        int code;
        bool snow;
        int slot;
    } slots[] = {{500, false, 1},   {525, false, 2},  {522, false, 5}, {4022, false, 28},
                 {4600, false, 34}, {5100, false, 0}, {6300, true, 1}, {6222, true, 10},
                 {5100, true, 14},  {5500, true, 15}, {500, true, 0},  {3522, false, 23}};
    for (const Slot& s : slots)
        EXPECT_EQ(netnorms::slot_of(s.code, s.snow), s.slot) << s.code;

    Tree tree;
    // Element 522 belongs to slot 5, so cell i of this line lands in t[5][i + 1]. The untouched
    // cell 0 keeps the value 1, and the four cells changed below cover the special flags.
    auto l = nline("21", 11001, 522, run(13, 1), 30);
    l.cells[2] = fx::not_applicable();
    l.cells[3] = fx::missing();
    l.cells[4] = {0, '8', "   -32"};
    l.cells[5] = {7, 'x', {}};
    // A line of another station in the same file. It must be passed over, so t[1][1], the row for
    // code 500, stays at 999999.
    auto other = nline("21", 11002, 500, run(13, 1));
    tree.monthly(11001, {l, other});
    // The twelve 3-month values 50 to 61 follow the thirteen monthly columns and fill t[5][14] to
    // t[5][25].
    tree.three_month(11001, {nline("20", 11001, 522, run(12, 50), 3)});
    netnorms::NormalsTable t{};
    auto r = netnorms::read_station_normals(tree.disc().string(), "11", "11001", 0, t);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.unreadable.empty());
    EXPECT_EQ(t[5][1], 1);
    // A cell that does not apply is stored as 888888 and a missing one as 999999, so the display
    // can tell the two apart.
    EXPECT_EQ(t[5][3], 888888);
    EXPECT_EQ(t[5][4], 999999);
    EXPECT_EQ(t[5][5], -32);
    EXPECT_EQ(t[5][6], 999999); // another flag leaves the cleared cell
    EXPECT_EQ(t[5][14], 50);
    EXPECT_EQ(t[5][25], 61);
    EXPECT_EQ(t[5][26], 30); // the 3-month line's years are not kept
    EXPECT_EQ(t[1][1], 999999);

    struct Years {
        int years;
        bool found;
    } years[] = {{7, false}, {8, true}, {0, false}};
    // The 3-month line stays at 3 years through the whole loop. Since 8 monthly years still count
    // as found, only the monthly line decides.
    tree.three_month(11001, {nline("20", 11001, 500, run(12, 50), 3)});
    for (const Years& y : years) {
        tree.monthly(11001, {nline("21", 11001, 500, run(13, 1), y.years)});
        EXPECT_EQ(netnorms::read_station_normals(tree.disc().string(), "11", "11001", 0, t).found, y.found);
    }
}

TEST(NetnormsTexts, GridAndClassWindow) {
    // Values are whole numbers in tenths, except for snow (kind 9), where the slot decides in the
    // grid: 287 in slot 1 stays "287", 125 in slot 11 becomes "12.5". The class window shows snow
    // values whole in every case here, so 125 stays "125". It also writes 888888 as "-", where the
    // grid leaves a blank.
    struct Case {
        std::int32_t v;
        int slot, kind;
        const char* grid;
        const char* klass;
    } cases[] = {{-32, 1, 4, "-3.2", "-3.2"}, {0, 1, 3, "0.0", "0.0"},  {123, 24, 1, "12.3", "12.3"},
                 {888888, 1, 4, " ", "-"},    {999999, 1, 4, " ", " "}, {287, 1, 9, "287", "287"},
                 {125, 11, 9, "12.5", "125"}, {888888, 6, 9, " ", "-"}, {-25, 1, 4, "-2.5", "-2.5"},
                 {5, 2, 4, "0.5", "0.5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(netnorms::grid_value_text(c.v, c.slot, c.kind), c.grid) << c.v;
        EXPECT_EQ(netnorms::class_value_text(c.v, c.kind), c.klass) << c.v;
    }
    // The cut comes before the bracket with the kind, not before the one with the reading. Text
    // without brackets gives an empty title.
    EXPECT_EQ(netnorms::split_title("11001 稚内(WAKKANAI)(４要素)").title, "11001 稚内(WAKKANAI)");
    EXPECT_EQ(netnorms::split_title("11001 稚内(WAKKANAI)(４要素)").rest, "(４要素)");
    EXPECT_EQ(netnorms::split_title("no bracket").title, "");
}

} // namespace
