#pragma once
// Where the network's files lie under a data path, and their lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared::network {

// data_path joined with a fixed sub-folder ("vovezo\hourly\"), with a "\" between when the path lacks one.
std::string data_subpath(std::string_view data_path, std::string_view sub);

std::string index_path(std::string_view data_path, std::string_view yyyymm);
// station: the five-digit station number as text.
std::string hour_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                           std::string_view station);
// The station hourly file of the statistics: "vovezo\YYYYMM\areaNN\hSSSSS_YYYYMM.csv".
std::string station_hour_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                                   std::string_view station);
std::string day_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                          std::string_view station);
std::string tendm_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                            std::string_view station);

// Bytes cut into lines (CR LF or LF; a last line without its end counted, nothing after the last end),
// each decoded from code page 932 to UTF-8.
std::vector<std::string> split_lines(std::string_view cp932_bytes);
// A station's month file holds a few thousand lines: a larger file is refused as not ours.
inline constexpr std::size_t kMaxStationFileBytes = 16u << 20;
// A file's bytes, or nothing when it cannot be read or is larger than `max_bytes`.
std::optional<std::string> read_bytes(std::string_view path, std::size_t max_bytes = kMaxStationFileBytes);
// A file's lines, or nothing when it cannot be read. Files above `max_bytes` are refused as not ours.
std::optional<std::vector<std::string>> read_lines(std::string_view path, std::size_t max_bytes = kMaxStationFileBytes);

// Head line check of the hourly and daily files: station in columns 1-5, year 38-41, month 43-44.
bool head_matches(std::string_view line2, std::string_view station, std::string_view yyyymm);

} // namespace shared::network
