#include "apps/netnorms/submonthly/station_file.h"

#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

namespace netnorms {

StationRead read_station_file(const std::string& data_path, const char* folder, const char* prefix,
                              const std::string& fuken_code, const std::string& station,
                              const std::function<bool(const std::vector<std::string>&)>& keep) {
    StationRead r;
    const std::string path = data_path + "\\normal_vovezo\\" + folder + "\\area" + fuken_code + "\\nml_rkn_" +
                             prefix + station + ".csv";
    auto file = shared::normals::read_normals_lines(path);
    if (!file) {
        r.unreadable = shared::text_file_line(path);
        return r;
    }
    if (!file->damage.empty())
        r.damaged = shared::damaged_file_line(path, file->damage);
    r.nensu = keep(file->lines);
    return r;
}

void each_station_record(const std::vector<std::string>& lines, const char* kind, const std::string& station,
                         const std::function<shared::normals::NormalsRecord(const std::string&)>& parse,
                         const std::function<void(int)>& line_read,
                         const std::function<void(const shared::normals::NormalsRecord&)>& keep) {
    int n = 0;
    for (const std::string& l : lines) {
        if (line_read)
            line_read(++n);
        const shared::normals::NormalsRecord rec = parse(l);
        if (rec.kind != kind || rec.station != station)
            continue;
        keep(rec);
    }
}

} // namespace netnorms
