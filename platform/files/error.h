#pragma once
// Failures of file operations as values. The numbers are the old toolkit's run-time error numbers, because
// the programs test exactly those after a statement run with errors ignored.
#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::files {

enum class FileError : int {
    none = 0,
    too_large = 7, // the toolkit's "Out of memory": the file holds more than its reader's bound (see io.h)
    bad_file_name_or_number = 52,
    file_not_found = 53,
    file_already_open = 55,
    device_io = 57,
    file_exists = 58,
    disk_full = 61,
    input_past_end = 62,
    bad_record_number = 63,
    bad_file_name = 64,
    too_many_files = 67,
    device_unavailable = 68,
    permission_denied = 70,
    disk_not_ready = 71,
    rename_across_drives = 74,
    path_file_access = 75,
    path_not_found = 76,
};

constexpr int code(FileError error) {
    return static_cast<int>(error);
}

// The toolkit's own English wording, for the rare place that shows the platform's error report.
std::string_view error_text(FileError error);

// What a failed system call means in the toolkit's terms. `missing` says which error an absent entry stands
// for: the file itself (53) or a folder on its way (76).
FileError from_errno(int errno_value, FileError missing = FileError::file_not_found);

// The system's error number of the last file operation that failed on this thread (0 before any, and after
// clear_system_error()). The toolkit's numbers group many reasons under one (a full disc and a read-only
// folder are both 61 or 70 or 75 by the way they fail), so that a message naming the reason takes it from
// here. Every failure that from_errno() translates is noted; failed_with() notes one found otherwise.
int last_system_error();
void clear_system_error();
FileError failed_with(int errno_value, FileError error);
// The system's words for an error number in the suite's language, Japanese, whatever the environment names
// ("デバイスに空き領域がありません" for ENOSPC): the same texts as the system's own Japanese ones.
std::string system_error_text(int errno_value);

// A value or the reason there is none.
template <class T> class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(FileError error) : error_(error) { assert(error != FileError::none); }

    bool ok() const { return error_ == FileError::none; }
    explicit operator bool() const { return ok(); }
    FileError error() const { return error_; }

    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }

    T value_or(T fallback) const& { return ok() ? *value_ : std::move(fallback); }
    std::optional<T> to_optional() && {
        if (!ok())
            return std::nullopt;
        return std::move(*value_);
    }

  private:
    std::optional<T> value_;
    FileError error_ = FileError::none;
};

} // namespace platform::files
