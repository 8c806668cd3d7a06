/*
 * Gives the file tests a real folder tree and a drive table of their own, both undone by
 * destructors. TempTree takes names relative to its root and works on them exactly as written,
 * without the lookup that ignores case. disc_at builds a table whose d: is such a tree, and
 * ScopedDrives puts it in force.
 */
#pragma once
// A folder of its own under the system's temporary folder for one test, removed afterwards (also where a test
// made parts of it read-only).
#include "platform/files/drives.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files::testing {

class TempTree {
  public:
    TempTree() {
        const char* base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR means /tmp. mkdtemp writes the unique name over the six X
        // characters, so it needs a buffer it can change.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/files-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root_ = pattern;
    }
    ~TempTree() {
        std::error_code ec;
        // Each folder gets its permissions back before the iterator steps into it on the next
        // increment; a closed one could not be read or emptied otherwise. Errors go to ec, so the
        // destructor does not throw.
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            ::chmod(it->path().c_str(), 0755);
        ::chmod(root_.c_str(), 0755);
        std::filesystem::remove_all(root_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::string path(std::string_view relative = {}) const {
        // Joining an empty name would add a closing slash. Backslashes and case are passed on
        // unchanged for the code under test.
        return relative.empty() ? root_.string() : (root_ / relative).string();
    }

    std::filesystem::path write(std::string_view relative, std::string_view bytes) const {
        const auto target = root_ / relative;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return target;
    }
    std::filesystem::path folder(std::string_view relative) const {
        const auto target = root_ / relative;
        std::filesystem::create_directories(target);
        return target;
    }
    std::string read(std::string_view relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(std::string_view relative) const { return std::filesystem::exists(root_ / relative); }

  private:
    std::filesystem::path root_;
};

// Replaces the process's drive table for one test and puts the system's back afterwards.
class ScopedDrives {
  public:
    explicit ScopedDrives(DriveTable table) { DriveTable::set_current(std::move(table)); }
    // Goes back to the system's table, not to the one in force before, so these guards do not
    // nest.
    ~ScopedDrives() { DriveTable::use_system(); }
    ScopedDrives(const ScopedDrives&) = delete;
    ScopedDrives& operator=(const ScopedDrives&) = delete;
};

// d: on the given folder, ready.
inline DriveTable disc_at(const std::filesystem::path& folder, bool ready = true) {
    DriveTable table;
    // The ready argument concerns d: alone; c: is the real root and stays ready.
    table.set({'c', "/", DriveKind::fixed, true, {}});
    table.set({'d', folder, DriveKind::optical, ready, {}});
    return table;
}

} // namespace platform::files::testing
