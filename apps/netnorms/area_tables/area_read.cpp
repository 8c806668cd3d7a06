#include "apps/netnorms/area_tables/area_read.h"

#include "apps/netnorms/area_tables/area_monthly.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/station_file.h"
#include "platform/text/strings.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

#include <algorithm>

namespace netnorms {

void read_area_files(
    Netnorms& p, const char* folder, const char* prefix,
    const std::function<void(const std::vector<std::string>&, int, const std::string&)>& keep,
    std::vector<std::string>& missing, bool area_from_station) {
    State& st = p.st;
    for (int j = 1; j <= st.yoso_chiten_count; ++j) {
        st.chiten_title = st.yoso_chiten_list[static_cast<std::size_t>(j)];
        p.form9.prgbar1.value(j);
        const std::string station = platform::text::left(st.chiten_title, 5);
        const std::string area = area_from_station ? platform::text::left(station, 2) : st.fuken_code;
        const std::string path = st.data_path + "\\normal_vovezo\\" + folder + "\\area" + area +
                                 "\\nml_rkn_" + prefix + station + ".csv";
        auto lines = shared::normals::read_normals_lines(path);
        const bool cut = lines && station_file_cut(folder, *lines);
        if (!lines || cut) {
            const std::string name =
                station_cell(st.chiten_title) + "　" +
                (cut ? shared::damaged_file_line(path, shared::kCutShort) : shared::text_file_line(path));
            if (std::find(missing.begin(), missing.end(), name) == missing.end())
                missing.push_back(name);
            continue;
        }
        keep(*lines, j, station);
    }
}

void warn_missing_stations(platform::ui::App& app, const std::vector<std::string>& missing) {
    if (missing.empty())
        return;
    std::string names;
    for (const auto& m : missing)
        names += "\r\n" + m;
    app.msgbox("平年値のファイルを読み込めなかった地点があります。その地点の欄は空欄です。" + names,
               platform::ui::mb::Exclamation);
}

} // namespace netnorms
