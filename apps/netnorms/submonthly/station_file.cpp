#include "apps/netnorms/submonthly/station_file.h"

#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

namespace netnorms {

StationRead read_station_file(const std::string& data_path, const char* folder, const char* prefix,
                              const std::string& fuken_code, const std::string& station,
                              const std::function<bool(const std::vector<std::string>&)>& keep) {
    StationRead r;
    const std::string path = data_path + "\\normal_vovezo\\" + folder + "\\area" + fuken_code + "\\nml_rkn_" +
                             prefix + station + ".csv";
    auto lines = shared::normals::read_normals_lines(path);
    if (!lines) {
        r.unreadable = shared::text_file_line(path);
        return r;
    }
    if (station_file_cut(folder, *lines)) {
        r.unreadable = shared::damaged_file_line(path, shared::kCutShort);
        return r;
    }
    r.nensu = keep(*lines);
    return r;
}

bool station_file_cut(std::string_view folder, const std::vector<std::string>& lines) {
    namespace nr = shared::normals;
    struct Layout {
        std::string_view folder, kind;
        int cells;
        std::size_t first_column;
    };
    static constexpr Layout kLayouts[] = {{"monthly", "21", 13, nr::value_column(1)},
                                          {"3month", "20", 12, nr::value_column(1)},
                                          {"month_basis_10day", "22", 36, nr::value_column(1)},
                                          {"month_basis_5day", "24", 73, nr::value_column(1)},
                                          {"daily", "25", nr::kDailyCells, nr::daily_value_column(1)}};
    for (const Layout& l : kLayouts)
        if (l.folder == folder)
            return nr::last_line_cut(lines, l.kind, l.cells, l.first_column);
    return false;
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
