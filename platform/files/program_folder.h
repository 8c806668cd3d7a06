#pragma once
// The program's own folder, where it keeps its settings and reference tables. It is a plain POSIX path
// without a trailing slash ("/opt/suite/youso"); the programs append "\" and a name to it, and path
// resolution turns that back into a path of this system.
#include <string>
#include <string_view>

namespace platform::files {

// The folder set by set_program_folder(), else the folder of the running executable.
std::string program_folder();
// An empty folder goes back to the executable's folder.
void set_program_folder(std::string_view folder);

} // namespace platform::files
