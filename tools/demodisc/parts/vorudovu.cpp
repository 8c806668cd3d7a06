// The network's national rank file for vorudovu: 42 stations of the areas 宗谷, 東京 and 新潟 (the network demo
// stations among them), every item of each station's kind for the months and the whole year, ten ranks from
// 1976 on; a station renumbered in its last year, a varying wind direction, a few remarks other than 1 and 8.
// And vorudovu's settings file in the installed suite.
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "tools/demodisc/demodisc.h"

namespace {

namespace fx = vorudovu::fixtures;

struct Station {
    long no;
    const char* name;
    int kind; // 1 rain, 3 three elements, 4 four elements, 5 snow depth
    int first_year = 1976, last_year = 2005;
};

const Station kStations[] = {
    {11001, "宗谷岬", 3}, {11016, "稚内", 4},   {11046, "浜頓別", 5}, {11061, "沼川", 1},
    {11076, "豊富", 3},   {11091, "中頓別", 1}, {11106, "枝幸", 4},   {11121, "歌登", 1},
    {44026, "小河内", 3}, {44036, "奥多摩", 5}, {44046, "檜原", 1},   {44056, "五日市", 3},
    {44061, "練馬", 4},   {44071, "世田谷", 1}, {44076, "羽田", 4},   {44081, "大手町", 1},
    {44086, "新木場", 3}, {44096, "調布", 1, 1976, 2005}, {44098, "調布", 1, 2005, 2005},
    {44101, "町田", 3},   {44106, "日野", 1},   {44111, "立川", 1},   {44116, "青梅", 3},
    {44121, "八王子", 3}, {44126, "小平", 1},   {44132, "東京", 4},   {44136, "府中", 1},
    {44141, "江戸川", 4}, {44151, "大島", 4},   {44161, "新島", 3},   {44171, "三宅島", 4},
    {44181, "八丈島", 4}, {44191, "父島", 4},   {44201, "神津島", 1}, {54151, "津川", 5},
    {54157, "新津", 1},   {54232, "新潟", 4},   {54241, "長岡", 4},   {54251, "高田", 4},
    {54261, "十日町", 5}, {54271, "湯沢", 5},   {54281, "糸魚川", 3},
};

void write_disc(const demodisc::Disc& disc) {
    std::vector<fx::RankRecordFields> all;
    for (const Station& s : kStations) {
        auto b = fx::station_block(s.no, s.name, s.kind, s.first_year, s.last_year, true);
        all.insert(all.end(), b.begin(), b.end());
    }
    disc.write("vovezo/rank/rrank.txt", fx::rank_file(all));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("vorudovu/vorudovu_zurude.txt");
}

const demodisc::Register reg{{"vorudovu", write_disc, configure_suite}};

} // namespace
