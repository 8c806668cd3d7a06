#pragma once
// start.txt for tests of the settings program and of the normals viewers: the file as the settings program
// writes it, or odd files line by line.
#include "shared/environment/environment_file.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace shared::fixtures {

// The settings of a fresh installation: the first colour, drive d: and the first font.
EnvironmentFile default_environment();

// Writes folder/start.txt as the settings program writes it (the folder that holds the viewers' folders).
bool write_environment_fixture(const std::filesystem::path& folder,
                               const EnvironmentFile& env = default_environment());

// Writes folder/start.txt with the lines as they stand (UTF-8, stored in code page 932), each ended by CR LF:
// unquoted items, missing items, items on one line.
bool write_environment_lines(const std::filesystem::path& folder,
                             std::initializer_list<std::string_view> lines);

} // namespace shared::fixtures
