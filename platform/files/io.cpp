#include "platform/files/io.h"

#include "platform/files/path.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

thread_local std::string failed_target; // see last_failed_write()

void close_quietly(int fd) {
    if (fd >= 0)
        ::close(fd);
}

bool is_read_only(const struct stat& st) {
    return (st.st_mode & S_IWUSR) == 0;
}

// A name beside the target that no other writer picks: the process, a counter and a random part.
std::string temporary_name(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    std::string name(1, '.');
    name.append(target.filename().string());
    for (const std::string& part :
         {std::string(".tmp"), std::to_string(::getpid()), std::string("-"),
          std::to_string(counter.fetch_add(1)), std::string("-"), std::to_string(random() % 1000000)})
        name.append(part);
    return name;
}

// A writer that was killed before its commit leaves its temporary behind, and nothing else ever removes it:
// every later write of the same file clears those of its name that no writer holds. A writer holds its
// temporary by a lock on it from its creation to its rename, which the system lets go when the writer dies
// however it dies; the process named in the name cannot tell, since a dead writer's number is soon another
// process's (this one's too). Only ".<file>.tmp<pid>-<count>-<random>" of this very file is a writer's own;
// any other name is left alone. Where no lock can be had (a file of another user's, a file system without
// locks), a temporary whose process has gone is stale, as before there were locks.
bool writer_gone(pid_t pid) {
    // A process that exists but is another user's answers EPERM: it lives.
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void remove_stale_temporaries(const fs::path& folder, const std::string& file_name) {
    const std::string prefix = "." + file_name + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
            continue;
        std::string_view rest = name.substr(prefix.size());
        const std::size_t dash1 = rest.find('-');
        const std::size_t dash2 = dash1 == std::string_view::npos ? dash1 : rest.find('-', dash1 + 1);
        if (dash2 == std::string_view::npos || !digits(rest.substr(0, dash1)) ||
            !digits(rest.substr(dash1 + 1, dash2 - dash1 - 1)) || !digits(rest.substr(dash2 + 1)) ||
            dash1 > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash1))));
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT && writer_gone(pid))
                ::unlinkat(::dirfd(dir), entry->d_name, 0);
            continue;
        }
        struct stat held {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Held now by this look alone: no writer has it. The name is checked to be still that file.
            if (::fstat(fd, &held) == 0 &&
                ::fstatat(::dirfd(dir), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                held.st_ino == named.st_ino && held.st_dev == named.st_dev && S_ISREG(held.st_mode))
                ::unlinkat(::dirfd(dir), entry->d_name, 0);
        } else if (errno != EWOULDBLOCK && writer_gone(pid)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// Takes the writer's lock on its new temporary. A clearing by another writer may have come between the
// temporary's creation and the lock: then its name is gone (no link left) and the writer makes another.
bool hold_temporary(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return true; // no locks here: the process in the name guards the temporary
    }
    struct stat st {};
    return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // some file systems refuse to sync a folder; the rename has happened all the same
    ::close(fd);
}

} // namespace

// --- InputFile
// -----------------------------------------------------------------------------------------------

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), length_(other.length_), path_(std::move(other.path_)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        close_quietly(fd_);
        fd_ = std::exchange(other.fd_, -1);
        length_ = other.length_;
        path_ = std::move(other.path_);
    }
    return *this;
}

InputFile::~InputFile() {
    close_quietly(fd_);
}

Result<std::size_t> InputFile::read_at(std::uint64_t offset, char* dest, std::size_t count) const {
    if (fd_ < 0)
        return FileError::bad_file_name_or_number;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd_, dest + done, count - done, static_cast<off_t>(offset + done));
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            return from_errno(errno);
        }
    }
    return done;
}

Result<std::string> InputFile::read_all(std::uint64_t bound) const {
    std::string bytes;
    auto n = read_all_into(bytes, bound);
    if (!n)
        return n.error();
    bytes.resize(*n);
    return bytes;
}

Result<std::size_t> InputFile::read_all_into(std::string& bytes, std::uint64_t bound) const {
    if (fd_ < 0)
        return FileError::bad_file_name_or_number;
    if (length_ > bound)
        return FileError::too_large;
    // One byte past the bound tells a file that grew (or one without a known length) beyond it.
    const std::uint64_t limit = bound == UINT64_MAX ? bound : bound + 1;
    const std::uint64_t capacity = std::min(length_ > 0 ? length_ + 1 : 4096, limit);
    if (bytes.size() < capacity)
        bytes.resize(static_cast<std::size_t>(capacity));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() >= limit)
                break;
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size() * 2, limit)));
        }
        auto got = read_at(done, bytes.data() + done, std::min<std::uint64_t>(bytes.size(), limit) - done);
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        done += *got;
    }
    if (done > bound)
        return FileError::too_large;
    return done;
}

Result<std::string> InputFile::read_head(std::size_t bound) const {
    if (fd_ < 0)
        return FileError::bad_file_name_or_number;
    std::string bytes(bound, '\0');
    auto got = read_at(0, bytes.data(), bound);
    if (!got)
        return got.error();
    bytes.resize(*got);
    return bytes;
}

Result<InputFile> open_read(std::string_view path) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer; what it opens is looked at before any read.
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // A path that names the file as it lies needs no search: where it opens, it is the one locate finds
    // first. A reader of a table opens hundreds of files.
    auto found = lexical_path(path);
    if (!found)
        return found.error();
    int fd = ::open(found->c_str(), kFlags);
    if (fd < 0) {
        found = locate(path);
        if (!found)
            return found.error();
        fd = ::open(found->c_str(), kFlags);
    }
    if (fd < 0)
        return from_errno(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return from_errno(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileError::path_file_access;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    InputFile file;
    file.fd_ = fd;
    file.length_ = static_cast<std::uint64_t>(st.st_size);
    file.path_ = std::move(*found);
    return file;
}

Result<std::string> read_file(std::string_view path, std::uint64_t bound) {
    auto file = open_read(path);
    if (!file)
        return file.error();
    return file->read_all(bound);
}

Result<std::string> read_file_head(std::string_view path, std::size_t bound) {
    auto file = open_read(path);
    if (!file)
        return file.error();
    return file->read_head(bound);
}

std::optional<std::string> read_all(std::string_view path, std::uint64_t bound) {
    return read_file(path, bound).to_optional();
}

// --- AtomicWriter
// --------------------------------------------------------------------------------------------

std::string last_failed_write() {
    return failed_target;
}

Result<AtomicWriter> AtomicWriter::create(std::string_view path) {
    clear_system_error();
    failed_target.clear();
    auto found = locate_for_create(path);
    if (!found) {
        if (auto lexical = lexical_path(path))
            failed_target = lexical->string();
        // The lookup walks the folders itself: what the system says of the folder the file would go in.
        const FileError e = found.error();
        int reason = e == FileError::disk_not_ready ? ENOMEDIUM : EINVAL;
        if (e == FileError::path_not_found) {
            reason = ENOENT;
            struct stat st {};
            if (auto lexical = lexical_path(path)) {
                if (::stat(lexical->parent_path().c_str(), &st) != 0)
                    reason = errno;
                else if (!S_ISDIR(st.st_mode))
                    reason = ENOTDIR;
            }
        }
        return failed_with(reason, e);
    }
    fs::path target = std::move(*found);
    failed_target = target.string(); // until the writer is made

    // Writing through a link replaces what it points to, so that the link stays. A link that leads nowhere
    // but round itself is the user's and is no file to replace: it is refused as a folder is.
    struct stat link_st {};
    if (::lstat(target.c_str(), &link_st) == 0 && S_ISLNK(link_st.st_mode)) {
        struct stat through {};
        if (::stat(target.c_str(), &through) != 0 && errno == ELOOP)
            return failed_with(ELOOP, FileError::path_file_access);
        std::error_code ec;
        fs::path real = fs::weakly_canonical(target, ec);
        if (!ec)
            target = std::move(real);
    }

    mode_t mode = 0666; // narrowed by the umask for a new file
    bool existing = false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode) || is_read_only(st))
            return failed_with(S_ISDIR(st.st_mode) ? EISDIR : EACCES, FileError::path_file_access);
        mode = st.st_mode & 07777;
        existing = true;
    }

    const fs::path folder = target.parent_path();
    remove_stale_temporaries(folder, target.filename().string());
    int fd = -1;
    fs::path temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / temporary_name(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return from_errno(errno, FileError::path_not_found);
        if (fd >= 0 && !hold_temporary(fd)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return failed_with(EEXIST, FileError::path_file_access);
    if (existing)
        ::fchmod(fd, mode);

    failed_target.clear();
    AtomicWriter writer;
    writer.fd_ = fd;
    writer.target_ = std::move(target);
    writer.temporary_ = std::move(temporary);
    return writer;
}

AtomicWriter::AtomicWriter(AtomicWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)), failure_(other.failure_), modified_(other.modified_) {}

AtomicWriter& AtomicWriter::operator=(AtomicWriter&& other) noexcept {
    if (this != &other) {
        abandon();
        fd_ = std::exchange(other.fd_, -1);
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        failure_ = other.failure_;
        modified_ = other.modified_;
    }
    return *this;
}

AtomicWriter::~AtomicWriter() {
    abandon();
}

FileError AtomicWriter::write(std::string_view bytes) {
    if (failure_ != FileError::none)
        return failure_;
    if (fd_ < 0)
        return failure_ = FileError::bad_file_name_or_number;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            failed_target = target_.string();
            return failure_ = from_errno(errno);
        }
    }
    return FileError::none;
}

FileError AtomicWriter::commit() {
    if (failure_ == FileError::none && fd_ < 0)
        failure_ = FileError::bad_file_name_or_number;
    if (failure_ == FileError::none && modified_) {
        const timespec times[2] = {{0, UTIME_OMIT}, *modified_};
        ::futimens(fd_, times);
    }
    if (failure_ == FileError::none && ::fsync(fd_) != 0)
        failure_ = from_errno(errno);
    // Renamed while the writer still holds it, so that no other writer's clearing takes it for a dead one's;
    // the bytes are on the disc by now, so the closing cannot lose them.
    if (failure_ == FileError::none && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        failure_ = from_errno(errno, FileError::path_not_found);
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (failure_ != FileError::none) {
        failed_target = target_.string();
        if (!temporary_.empty())
            ::unlink(temporary_.c_str());
        temporary_.clear();
        return failure_;
    }
    temporary_.clear();
    sync_folder(target_.parent_path());
    failure_ = FileError::bad_file_name_or_number; // committed once; the writer is spent
    return FileError::none;
}

void AtomicWriter::abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

FileError write_file_atomic(std::string_view path, std::string_view bytes) {
    auto writer = AtomicWriter::create(path);
    if (!writer)
        return writer.error();
    if (const FileError e = writer->write(bytes); e != FileError::none)
        return e;
    return writer->commit();
}

FileError write_file_atomic_with_backup_at(std::string_view path, std::string_view bytes,
                                           std::string_view backup_path) {
    clear_system_error();
    failed_target.clear();
    if (auto old = locate(path)) {
        auto content = read_file(old->string());
        if (!content)
            return content.error();
        if (const FileError e = write_file_atomic(backup_path, *content); e != FileError::none)
            return e;
    } else if (old.error() != FileError::file_not_found) {
        return old.error();
    }
    return write_file_atomic(path, bytes);
}

FileError write_file_atomic_with_backup(std::string_view path, std::string_view bytes,
                                        std::string_view backup_suffix) {
    // The backup is named after the file as it lies on the disc, whatever case the program wrote it in.
    auto old = locate(path);
    if (!old)
        return old.error() == FileError::file_not_found ? write_file_atomic(path, bytes) : old.error();
    return write_file_atomic_with_backup_at(path, bytes, old->string() + std::string(backup_suffix));
}

} // namespace platform::files
