#pragma once
// What the program knows of stations before it opens a data file: the network index (rknmaster.index under
// the data root), the commissioned snow stations' index (voluntsnow_ruinenindex.csv beside the program), which
// areas of the map a choice offers, and the station lines of a clicked area.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace netannual {

constexpr std::size_t kMasterLimit = 5000;
constexpr std::size_t kRuinenLimit = 1150;
constexpr std::size_t kRuinenWarn = 1130;
constexpr int kListLimit = 71;

struct MasterRecord {
    long number = 0;
    std::string name; // kanji name and "(reading)"
    int kind = 0;     // the five element flags as digits
    long first_ym = 0, last_ym = 0;
};

struct MasterRead {
    std::vector<MasterRecord> records;
    bool over = false; // more records than kMasterLimit
};
MasterRead parse_master_index(std::string_view cp932_bytes);

struct RuinenRecord {
    long number = 0;
    std::string name;
    std::string flags; // 30 characters, k = 1..30 for the cold-season years 1977..2006
};
struct RuinenRead {
    std::vector<RuinenRecord> records;
    bool over = false; // more than kRuinenLimit; the first ones are kept
};
RuinenRead parse_ruinen_index(std::string_view cp932_bytes);

// The cold-season years a depth-meter record covers: a month from May on counts to the next season.
struct Seasons {
    int first, last;
};
Seasons season_range(const MasterRecord& r);
// The flag of a commissioned snow station for cold-season year y (1977..2006), false outside.
bool season_flag(const RuinenRecord& r, int year);

// The kind text of a station line: "  (雨のみ)", "  (２要素)", "  (３要素)", "  (４要素)", "  (気温・日照)" and
// " (積雪深計)"; empty for a kind no list shows.
std::string kind_text(int kind);
bool kind_of(int data_kind, int kind);

// Whether the choice offers the area: kind 0 whatever the year; kinds 1 and 2 by the year when one is chosen
// (year 0: none).
bool area_offered(int area, int data_kind, int year, const std::vector<MasterRecord>& master,
                  const std::vector<RuinenRecord>& ruinen);

// The station lines of an area: number, two blanks, name, kind text. With a year (series form: year 0) a
// station is decided by its first record covering the year; the series form lists each station once with the
// kind of its last listed record.
struct StationLines {
    std::vector<std::string> lines;
    bool over = false; // more than kListLimit lines; the first ones are kept
};
StationLines station_lines(int area, int data_kind, int year, const std::vector<MasterRecord>& master,
                           const std::vector<RuinenRecord>& ruinen);
// The first line of the list: "44---府県内全12地点".
std::string all_stations_line(int area, int count);

} // namespace netannual
