#pragma once
// inifile.dat beside the program: line 1 the data directory, line 2 the search table's path, code page 932,
// each line ended by CR LF. Read by whole lines, so that a path holding a comma reads back as it was written.
#include "platform/files/error.h"

#include <optional>
#include <string>
#include <string_view>

namespace hazardlog {

struct Settings {
    std::string data_dir, table_file;
};

// Nothing when the file does not exist; a file that exists but cannot be read (a folder, a pipe or a link in
// a loop in its place too) gives two empty paths, one with a single line an empty table path.
std::optional<Settings> read_settings(std::string_view path);

// The two lines of the file's bytes (code page 932).
Settings parse_settings(std::string_view bytes);

enum class SettingsWrite { ok, not_encodable, failed };
// Written whole and atomically: a failed write leaves the old file as it was.
SettingsWrite write_settings(std::string_view path, const Settings& s);

} // namespace hazardlog
