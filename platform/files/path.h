#pragma once
// Paths as the programs write them ("d:\surface\genbo\1995\47401.dat", a folder & "\allst.csv") turned into
// paths of this system when a file is opened. Backslashes become slashes; a drive letter goes through the
// current DriveTable; a relative path starts at the current folder; "." and ".." are taken lexically, as the
// old system did; doubled and trailing separators are harmless. Where a name is absent as written, each name
// on the way is looked up again ignoring ASCII case, because copies of a disc come in upper or lower case.
#include "platform/files/error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// The existing file or folder the path names. Failures: 53 the last name is absent, 76 a folder on the way is
// absent (or the drive letter has no drive), 71 the drive is not ready, 52 an empty path or one with a NUL.
// A path that ends in a separator must name a folder.
Result<std::filesystem::path> locate(std::string_view path);
std::optional<std::filesystem::path> resolve(std::string_view path);

// Where a file of that name is to be written: the folders on the way must exist (found ignoring case); the
// last name is an existing entry that differs only in case, or else the name as written without the trailing
// blanks and dots the old system dropped.
Result<std::filesystem::path> locate_for_create(std::string_view path);
std::optional<std::filesystem::path> resolve_for_create(std::string_view path);

// The path with separators, drive and current folder applied, and "." and ".." taken out, but no lookup of
// names on the disc.
Result<std::filesystem::path> lexical_path(std::string_view path);

// ASCII case-insensitive equality of names, as the disc copies need.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// The folder relative paths start from. It is the process's working folder until a program changes it; the
// change stays inside this library so that programs run side by side in one test process do not disturb it.
std::filesystem::path current_folder();
FileError set_current_folder(std::string_view path);
void reset_current_folder();

// Forgets the folder listings kept for case-insensitive lookups.
void clear_lookup_cache();

} // namespace platform::files
