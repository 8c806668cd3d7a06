#pragma once
// Reading files (always read-only: the data tree is never changed) and writing them so that a failure leaves
// the old content in place: a temporary file beside the target, flushed to the disc, then renamed over it.
#include "platform/files/error.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// Every read of a whole file has a bound, so that no file (a huge or sparse one, a settings file that is
// really a disc image) can cost more memory than its format can need. A reader states its bound where it
// reads: `read_file(path, kMaxMyFormatBytes)` refuses a larger file with too_large (7), which the reader
// turns into its own "cannot read" message; `read_file_head(path, n)` takes only the first n bytes, for files
// of which only the start is used (a settings file's first line). Readers that state nothing get this one.
inline constexpr std::uint64_t kDefaultReadBound = 64ull << 20;
// The bound of the small files a user may edit by hand beside a program (settings, environment and launch
// files): a few KB are all they can hold.
inline constexpr std::size_t kSettingsReadBound = 4096;

// A file open for reading only. Paths are resolved as the programs write them (see path.h).
class InputFile {
  public:
    InputFile() = default;
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    bool is_open() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    // The length when the file was opened.
    std::uint64_t length() const { return length_; }

    // Up to `count` bytes from `offset`; fewer only at the end of the file.
    Result<std::size_t> read_at(std::uint64_t offset, char* dest, std::size_t count) const;
    // The whole file, also where the system does not know its length beforehand (/proc); too_large when it
    // holds more than `bound` bytes, found before anything is read where the length is known.
    Result<std::string> read_all(std::uint64_t bound = kDefaultReadBound) const;
    // The same into `buffer`, whose first bytes it then holds, their count returned: a reader of many files
    // keeps one buffer for all of them, grown as a file needs and never shrunk.
    Result<std::size_t> read_all_into(std::string& buffer, std::uint64_t bound = kDefaultReadBound) const;
    // At most the first `bound` bytes.
    Result<std::string> read_head(std::size_t bound) const;

  private:
    friend Result<InputFile> open_read(std::string_view path);
    int fd_ = -1;
    std::uint64_t length_ = 0;
    std::filesystem::path path_;
};

// 53 / 76 / 71 as locate() says; 75 for a folder or anything else that is not a regular file (a FIFO, a
// device, a socket: opening them could wait for ever or never end); 70 where reading is not allowed.
Result<InputFile> open_read(std::string_view path);

Result<std::string> read_file(std::string_view path, std::uint64_t bound = kDefaultReadBound);
Result<std::string> read_file_head(std::string_view path, std::size_t bound);
std::optional<std::string> read_all(std::string_view path, std::uint64_t bound = kDefaultReadBound);

// A file written bit by bit and put in place only by commit(); until then, and after any failure, the target
// keeps its old content. Destroying an uncommitted writer abandons it.
class AtomicWriter {
  public:
    // 76 when the target's folder is absent; 75 when the target is a folder or a read-only file; 70 when the
    // folder cannot be written.
    static Result<AtomicWriter> create(std::string_view path);

    AtomicWriter(AtomicWriter&& other) noexcept;
    AtomicWriter& operator=(AtomicWriter&& other) noexcept;
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;
    ~AtomicWriter();

    const std::filesystem::path& target() const { return target_; }

    // The first failure sticks: later writes and the commit return it.
    FileError write(std::string_view bytes);
    FileError commit();
    void abandon();
    // The modification time the file gets when it is put in place (a copy keeps its source's).
    void set_modified_time(timespec time) { modified_ = time; }

  private:
    AtomicWriter() = default;
    int fd_ = -1;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    FileError failure_ = FileError::none;
    std::optional<timespec> modified_; // given to the file before it is put in place
};

// The file, as it lies on the disc, whose atomic write failed last on this thread (its backup, where that was
// the one); empty after a write that went well. A message names it with last_system_error()'s reason.
std::string last_failed_write();

FileError write_file_atomic(std::string_view path, std::string_view bytes);
// Keeps the old content first as path + suffix ("sgtable.stb" + ".bak"), itself written atomically; without
// an old file no backup is made. When the backup cannot be written, the target is left alone.
FileError write_file_atomic_with_backup(std::string_view path, std::string_view bytes,
                                        std::string_view backup_suffix);
// The same with the backup's own path ("sg1995011.401" kept as "sg1995011.bak").
FileError write_file_atomic_with_backup_at(std::string_view path, std::string_view bytes,
                                           std::string_view backup_path);

} // namespace platform::files
