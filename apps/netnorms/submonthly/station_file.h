#pragma once
// The read of one station's sub-monthly normals file, whose folder and name differ only by the kind of
// normals.
#include <functional>
#include <string>
#include <vector>

namespace netnorms {

struct StationRead {
    bool nensu = false;
    std::string unreadable; // the file's path when it could not be read
};

// Reads "<data_path>\normal_vovezo\<folder>\area<fuken_code>\nml_rkn_<prefix><station>.csv" and hands its
// lines to `keep`, whose answer (a line with enough years) is nensu.
StationRead read_station_file(const std::string& data_path, const char* folder, const char* prefix,
                              const std::string& fuken_code, const std::string& station,
                              const std::function<bool(const std::vector<std::string>&)>& keep);

} // namespace netnorms
