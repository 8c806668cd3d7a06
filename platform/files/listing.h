#pragma once
// Folder listings for the file, folder and drive list boxes and for the programs' searches of the data tree:
// wildcard patterns ("*.dat", "sg????01.*", several as "*.bmp;*.png"), entries with their attributes, sorted
// by name ignoring case as the old list boxes showed them.
#include "platform/files/error.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

enum class CaseRule { insensitive, sensitive };

struct Entry {
    std::string name;
    bool folder = false;
    bool hidden = false;    // a dot-file
    bool read_only = false; // the owner may not write it
    std::uint64_t size = 0; // 0 for a folder
    std::chrono::system_clock::time_point modified;
};

// `*` any run of characters, `?` one character; "*.*" matches every name, also one without a dot, and a
// pattern ending in "." matches names without an extension, as the old wildcards did. Several patterns
// separated by
// ";" match when one does; an empty list matches everything.
bool match_pattern(std::string_view name, std::string_view patterns, CaseRule rule = CaseRule::insensitive);

struct ListOptions {
    bool files = true;
    bool folders = false;
    bool hidden = false; // list dot-files too
    CaseRule case_rule = CaseRule::insensitive;
};

// The entries of a folder (a path as the programs write it) whose names match. 76 when the folder is absent,
// 71 when its drive is not ready.
Result<std::vector<Entry>> list_folder(std::string_view folder, std::string_view patterns = "*",
                                       const ListOptions& options = {});
Result<std::vector<Entry>> list_files(std::string_view folder, std::string_view patterns = "*",
                                      CaseRule rule = CaseRule::insensitive);
Result<std::vector<Entry>> list_folders(std::string_view folder);
// A path whose last name is a pattern ("d:\surface\genbo\1995\*.dat"), as the old directory function took it.
Result<std::vector<Entry>> list_matching(std::string_view path_with_pattern, const ListOptions& options = {});

// The attributes of one file or folder.
Result<Entry> entry_of(std::string_view path);

} // namespace platform::files
