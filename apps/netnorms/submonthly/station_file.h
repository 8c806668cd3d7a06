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
    std::string damaged;    // the file and what is wrong with its text, when it was read damaged
};

// Reads "<data_path>\normal_vovezo\<folder>\area<fuken_code>\nml_rkn_<prefix><station>.csv" and hands its
// lines to `keep`, whose answer (a line with enough years) is nensu. A file whose text is damaged still hands
// every line and is named in `damaged`.
StationRead read_station_file(const std::string& data_path, const char* folder, const char* prefix,
                              const std::string& fuken_code, const std::string& station,
                              const std::function<bool(const std::vector<std::string>&)>& keep);

// Each line counted to `line_read` (when given) as it comes, and each line whose record is of `kind` and the
// station handed to `keep`; `parse` decodes a line.
void each_station_record(const std::vector<std::string>& lines, const char* kind, const std::string& station,
                         const std::function<shared::normals::NormalsRecord(const std::string&)>& parse,
                         const std::function<void(int)>& line_read,
                         const std::function<void(const shared::normals::NormalsRecord&)>& keep);

} // namespace netnorms
