/*
 * Tells paths of this system from drive-letter, network and relative ones by a leading "/", and
 * lets that test choose the separator that closes a folder path.
 */
#include "platform/files/separators.h"

#include <algorithm>

namespace platform::files {

bool is_native_path(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string with_trailing_separator(std::string folder) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder;
    folder += is_native_path(folder) ? '/' : '\\';
    return folder;
}

std::string native_separators(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

} // namespace platform::files
