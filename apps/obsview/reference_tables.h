#pragma once
// The reference files that obsview keeps beside itself and reads at start-up: the station list, the index of
// the older daily text files, and the texts of the present-weather and phenomenon codes. Each reader reads
// the whole file once; a file that cannot be read leaves its table at the defaults and reads as no records.
#include "apps/obsview/module.h"

#include <string>

namespace obsview {

inline constexpr const char* kSettingsFile = "genbo_zurude.txt";
inline constexpr const char* kCommentaryFile = "genbo_zivirur.txt";
inline constexpr const char* kStationListFile = "allst.csv";
inline constexpr const char* kShdIndexFile = "index_of_sdp6189m.txt";
inline constexpr const char* kTenkiFile = "tenki.txt";
inline constexpr const char* kGensyoFile = "taiki_gensyo.txt";

// The station list has room for 200 stations; beyond 190 the start-up warns that the table is nearly full.
inline constexpr int kStationWarnCount = 190;

// zenstn, zenstn_name and zenstn_count from the station list (five items a record; the first 200 records
// kept). Returns the number of records the file holds, also those beyond the table.
int read_station_table(Module& m, const std::string& windows_path);

// Every index entry "99999".
void clear_sdp_index(Module& m);
// The index of the older daily text files: a header of 30 items, then a station (its last three digits) and
// 29 entries for 1961 to 1989 a record. A station outside 401 to 991 changes nothing. Returns the number of
// station records stored.
int read_shd_index(Module& m, const std::string& windows_path);
// The index entry of a station (401 to 991) and year; "99999" outside the index.
const std::string& sdp_entry(const Module& m, int station, int year);
// Whether the entry marks month 1 to 12 (its character 5 + month is "1"; a short entry marks nothing beyond
// its end).
bool sdp_month_flag(const std::string& entry, int month);
// Whether the entry names data of that year: its first five characters are not "99999" and its month flags
// read as a number other than 0.
bool sdp_year_has_data(const std::string& entry);

// tenki_table from the present-weather texts: the text of code c (0 to 98) becomes entry c, the code in two
// digits followed by the text. Records whose code lies outside the table change nothing. Returns the number
// of entries set.
int read_tenki_table(Module& m, const std::string& windows_path);
// gensyo_table from the phenomenon texts: the text of code c (610 to 658) becomes entry c - 610; reading
// ends after code 658. Returns the number of entries set.
int read_gensyo_table(Module& m, const std::string& windows_path);

} // namespace obsview
