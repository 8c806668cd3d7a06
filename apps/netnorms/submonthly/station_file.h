#pragma once
// The read of one station's sub-monthly normals file, whose folder and name differ only by the kind of
// normals, and the walk over its lines.
#include "shared/normals/normals_record.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace netnorms {

struct StationRead {
    bool nensu = false;
    std::string unreadable; // the file's path when it could not be read
};

// Reads "<data_path>\normal_vovezo\<folder>\area<fuken_code>\nml_rkn_<prefix><station>.csv" and hands its
// lines to `keep`, whose answer (a line with enough years) is nensu. A file broken off inside its last line
// (see station_file_cut) is named as cut and not kept, as a file that cannot be read.
StationRead read_station_file(const std::string& data_path, const char* folder, const char* prefix,
                              const std::string& fuken_code, const std::string& station,
                              const std::function<bool(const std::vector<std::string>&)>& keep);

// Whether the station's file in `folder` ("monthly", "3month", "month_basis_10day", "month_basis_5day",
// "daily") was broken off inside its last line, before the flag of its kind's last cell.
bool station_file_cut(std::string_view folder, const std::vector<std::string>& lines);

// Each line counted to `line_read` (when given) as it comes, and each line whose record is of `kind` and the
// station handed to `keep`; `parse` decodes a line.
void each_station_record(const std::vector<std::string>& lines, const char* kind, const std::string& station,
                         const std::function<shared::normals::NormalsRecord(const std::string&)>& parse,
                         const std::function<void(int)>& line_read,
                         const std::function<void(const shared::normals::NormalsRecord&)>& keep);

} // namespace netnorms
