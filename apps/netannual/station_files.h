#pragma once
// The station and season files the tables read: a missing file is the station's or the year's missing data
// and is not told; one that is there but cannot be read is named once the table has read all it needs.
#include "platform/ui/app.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace netannual {

// The files a table read that are there but could not be read: a missing file is the station's or the year's
// missing data and is not told, an unreadable one is named once the table has read all it needs.
struct UnreadFiles {
    std::vector<std::string> paths;
    std::vector<std::string> too_large; // the whole texts of files refused for their size
    std::vector<std::string> damaged;   // files read whose text is damaged (see shared::text_damage)
    void tell(platform::ui::App& app) const;
};
// A file's bytes (at most `limit` of them); nothing for a file missing or unreadable, noted in `unread`.
std::optional<std::string> read_table_file(const std::string& path, std::uint64_t limit, UnreadFiles& unread);

} // namespace netannual
