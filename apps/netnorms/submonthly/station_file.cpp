#include "apps/netnorms/submonthly/station_file.h"

#include "apps/netnorms/submonthly/daily_table.h"
#include "apps/netnorms/submonthly/pentad_table.h"
#include "apps/netnorms/submonthly/ten_day_table.h"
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
    if (station_file_cut(data_path, folder, fuken_code, station, *lines)) {
        r.unreadable = shared::damaged_file_line(path, shared::kCutShort);
        return r;
    }
    r.nensu = keep(*lines);
    return r;
}

bool station_file_cut(const std::string& data_path, std::string_view folder, const std::string& area,
                      const std::string& station, const std::vector<std::string>& lines) {
    namespace nr = shared::normals;
    // A shown element of either table, the snow stations' or the others'.
    auto ten_day = [](int e) {
        const int other = jun_slot(e, false), snow = jun_slot(e, true);
        return (other >= 1 && other <= 6) || (snow >= 1 && snow <= 5);
    };
    auto daily = [](int e) { return day_slot(e, false) != 6 || day_slot(e, true) != 6; };
    auto pentad = [](int e) { return hanjun_element(e) != 0; };
    struct Sibling {
        std::string_view folder;
        const char *sibling, *prefix;
        bool (*shown)(int);
    };
    const Sibling siblings[] = {{"month_basis_10day", "monthly", "m_", ten_day},
                                {"month_basis_5day", "daily", "d_", pentad},
                                {"daily", "month_basis_5day", "mb5d_", daily}};
    if (folder == "daily" && nr::daily_months_short(lines, "25", station))
        return true;
    for (const Sibling& s : siblings)
        if (s.folder == folder)
            return nr::lacks_sibling_element(
                nr::station_elements(lines, station),
                nr::station_elements_of_file(data_path + "\\normal_vovezo\\" + s.sibling + "\\area" + area +
                                                 "\\nml_rkn_" + s.prefix + station + ".csv",
                                             station),
                s.shown);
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
