#pragma once
// The first-snow-cap files surface\mount_snow\smsp*.csv: what the menu's probe needs of them.
#include <array>
#include <string>

namespace frostbook {

struct SnowCapProbe {
    bool found = false;
    int max_year = 0;
    std::array<int, 992> first_codes{}; // 1 for each code 401..991 in columns 1-3 of some file's first line
};

// data_path + "surface\mount_snow\": every smsp*.csv in listing order (at most 301 files, 301 lines each).
SnowCapProbe probe_snow_caps(const std::string& data_path);

} // namespace frostbook
