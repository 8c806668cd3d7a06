/*
 * Keeps one process-wide choice of folder behind a mutex and, while none is set, works the folder
 * out from the /proc/self/exe link on each call. Trailing slashes are cut on both ways, though a
 * lone "/" stays.
 */
#include "platform/files/program_folder.h"

#include "platform/files/path.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>

namespace platform::files {

namespace {

struct ProgramFolder {
    std::mutex mutex;
    std::optional<std::string> chosen;
};

ProgramFolder& state() {
    static ProgramFolder folder;
    return folder;
}

std::string without_trailing_slash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string executable_folder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable link the current folder stands in, so the caller still gets a path.
    if (ec || exe.empty())
        return current_folder().string();
    return exe.parent_path().string();
}

} // namespace

std::string program_folder() {
    ProgramFolder& folder = state();
    {
        std::lock_guard lock(folder.mutex);
        if (folder.chosen)
            return *folder.chosen;
    }
    return without_trailing_slash(executable_folder());
}

void set_program_folder(std::string_view chosen) {
    ProgramFolder& folder = state();
    std::lock_guard lock(folder.mutex);
    if (chosen.empty()) {
        folder.chosen.reset();
        return;
    }
    std::string path(chosen);
    std::replace(path.begin(), path.end(), '\\', '/');
    // A relative folder is fixed against the current folder at this moment, so later changes of
    // that folder do not move it: "../ref" from "/opt/suite" becomes "/opt/ref".
    if (path.front() != '/')
        path = (current_folder() / path).lexically_normal().string();
    folder.chosen = without_trailing_slash(std::move(path));
}

} // namespace platform::files
