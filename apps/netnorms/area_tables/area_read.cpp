#include "apps/netnorms/area_tables/area_read.h"

#include "apps/netnorms/area_tables/area_monthly.h"
#include "apps/netnorms/program.h"
#include "platform/text/strings.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

#include <algorithm>

namespace netnorms {

void read_area_files(
    Netnorms& p, const char* folder, const char* prefix,
    const std::function<void(const std::vector<std::string>&, int, const std::string&)>& keep,
    AreaUnread& unread, bool area_from_station) {
    State& st = p.st;
    std::vector<std::string>& missing = unread.missing;
    std::vector<std::string>& damaged = unread.damaged;
    for (int j = 1; j <= st.yoso_chiten_count; ++j) {
        st.chiten_title = st.yoso_chiten_list[static_cast<std::size_t>(j)];
        p.form9.prgbar1.value(j);
        const std::string station = platform::text::left(st.chiten_title, 5);
        const std::string area = area_from_station ? platform::text::left(station, 2) : st.fuken_code;
        const std::string path = st.data_path + "\\normal_vovezo\\" + folder + "\\area" + area +
                                 "\\nml_rkn_" + prefix + station + ".csv";
        auto file = shared::normals::read_normals_lines(path);
        if (!file) {
            const std::string name = station_cell(st.chiten_title) + "　" + shared::text_file_line(path);
            if (std::find(missing.begin(), missing.end(), name) == missing.end())
                missing.push_back(name);
            continue;
        }
        if (!file->damage.empty()) {
            const std::string name =
                station_cell(st.chiten_title) + "　" + shared::damaged_file_line(path, file->damage);
            if (std::find(damaged.begin(), damaged.end(), name) == damaged.end())
                damaged.push_back(name);
        }
        keep(file->lines, j, station);
    }
}

void warn_missing_stations(platform::ui::App& app, const AreaUnread& unread) {
    if (!unread.missing.empty()) {
        std::string names;
        for (const auto& m : unread.missing)
            names += "\r\n" + m;
        app.msgbox("平年値のファイルを読み込めなかった地点があります。その地点の欄は空欄です。" + names,
                   platform::ui::mb::Exclamation);
    }
    if (!unread.damaged.empty())
        app.msgbox(shared::normals::damaged_normals_text("平年値のファイル", unread.damaged),
                   platform::ui::mb::Exclamation);
}

} // namespace netnorms
