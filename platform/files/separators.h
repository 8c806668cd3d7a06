#pragma once
// The separator a folder path takes at its end. The programs write "\" after a data root before they add the
// names below it; a root chosen on this system ("/media/cdrom") is shown to the user with its own "/"
// throughout, while the old drive-letter and relative forms that settings files hold keep "\". Both resolve
// alike (path.h).
#include <string>
#include <string_view>

namespace platform::files {

// True for a path of this system: one that starts at the root ("/media/cdrom"), as the folder dialogs store
// it; false for a drive-letter path ("d:\"), a network path ("\\server\share") and a relative one.
bool is_native_path(std::string_view path);

// The folder with one separator at its end, of the path's own kind; an empty path stays empty, a path that
// ends in either separator is left as it is.
std::string with_trailing_separator(std::string folder);

// A path or a text naming one ("...\wpr"), as this system writes it: every "\" a "/".
std::string native_separators(std::string text);

} // namespace platform::files
