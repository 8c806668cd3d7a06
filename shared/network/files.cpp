#include "shared/network/files.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

#include <cstdio>

namespace shared::network {
namespace {

std::string area_folder(int area) {
    char b[24];
    std::snprintf(b, sizeof b, "area%02d", area);
    return b;
}

std::string station_file(std::string_view root, std::string_view yyyymm, int area, std::string_view prefix,
                         std::string_view station) {
    std::string p = root.empty() ? std::string() : std::string(root);
    p += std::string(yyyymm) + "\\" + area_folder(area) + "\\" + std::string(prefix) + std::string(station) +
         "_" + std::string(yyyymm) + ".csv";
    return p;
}

} // namespace

std::string data_subpath(std::string_view data_path, std::string_view sub) {
    std::string p(data_path);
    if (p.empty() || p.back() != '\\')
        p += "\\";
    return p + std::string(sub);
}

std::string index_path(std::string_view data_path, std::string_view yyyymm) {
    return data_subpath(data_path, "vovezo\\hourly\\") + std::string(yyyymm) + "\\idx" + std::string(yyyymm) +
           ".csv";
}

std::string hour_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                           std::string_view station) {
    return station_file(data_subpath(data_path, "vovezo\\hourly\\"), yyyymm, area, "rh", station);
}

std::string station_hour_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                                   std::string_view station) {
    return station_file(data_subpath(data_path, "vovezo\\"), yyyymm, area, "h", station);
}

std::string day_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                          std::string_view station) {
    return station_file(data_subpath(data_path, "vovezo\\daily\\"), yyyymm, area, "rd", station);
}

std::string tendm_file_path(std::string_view data_path, std::string_view yyyymm, int area,
                            std::string_view station) {
    return station_file(data_subpath(data_path, "vovezo\\10day_monthly\\"), yyyymm, area, "r10dm", station);
}

std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t stop = end == std::string_view::npos ? bytes.size() : end;
        std::string_view raw = bytes.substr(start, stop - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        lines.push_back(platform::text::cp932_to_utf8(raw));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::optional<std::string> read_bytes(std::string_view path, std::size_t max_bytes) {
    return platform::files::read_file(path, max_bytes).to_optional();
}

std::optional<std::vector<std::string>> read_lines(std::string_view path, std::size_t max_bytes) {
    auto bytes = read_bytes(path, max_bytes);
    if (!bytes)
        return std::nullopt;
    return split_lines(*bytes);
}

bool head_matches(std::string_view line2, std::string_view station, std::string_view yyyymm) {
    using platform::text::mid_view;
    return mid_view(line2, 1, 5) == station && mid_view(line2, 38, 4) == mid_view(yyyymm, 1, 4) &&
           mid_view(line2, 43, 2) == mid_view(yyyymm, 5, 2);
}

} // namespace shared::network
