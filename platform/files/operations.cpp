/*
 * Runs file operations through POSIX calls once path.h has turned the written path into one of
 * this system. Entries that must exist go through locate, names to be made through
 * locate_for_create, and checks of kind and permission come before the call that changes the disc.
 * Failures travel back as FileError values, passed on from the lookup or made from errno by
 * from_errno.
 */
#include "platform/files/operations.h"

#include "platform/files/io.h"
#include "platform/files/listing.h"
#include "platform/files/path.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

bool stat_path(const fs::path& path, struct stat& st) {
    return ::stat(path.c_str(), &st) == 0;
}

bool has_wildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

// locate_for_create refuses a path that ends in a separator, so folder names are cut here first:
// "c:\work\" becomes "c:\work". A lone "/" and a drive root such as "d:\" keep theirs.
std::string without_trailing_separators(std::string_view path) {
    std::string out(path);
    while (out.size() > 1 && (out.back() == '\\' || out.back() == '/') && !(out.size() == 3 && out[1] == ':'))
        out.pop_back();
    return out;
}

// The folder part and the last name of a path as written.
std::pair<std::string, std::string> split_last(std::string_view path) {
    // The separator stays with the folder part: "c:\work\*.tmp" splits into "c:\work\" and
    // "*.tmp", "c:*.tmp" into "c:" and "*.tmp", and a bare "*.tmp" gets "." as its folder.
    const std::size_t cut = path.find_last_of("\\/");
    if (cut != std::string_view::npos)
        return {std::string(path.substr(0, cut + 1)), std::string(path.substr(cut + 1))};
    if (path.size() >= 2 && path[1] == ':')
        return {std::string(path.substr(0, 2)), std::string(path.substr(2))};
    return {".", std::string(path)};
}

} // namespace

bool file_exists(std::string_view path) {
    auto found = locate(path);
    struct stat st {};
    return found && stat_path(*found, st) && !S_ISDIR(st.st_mode);
}

bool folder_exists(std::string_view path) {
    auto found = locate(path);
    struct stat st {};
    return found && stat_path(*found, st) && S_ISDIR(st.st_mode);
}

// Goes from lookup to lstat, stat, the kind of entry and a trial open, and stops at the first step
// that explains the refusal. A path is put together even when locate fails, because locate follows
// links and so misses one whose target is gone.
ReadRefusal read_refusal(std::string_view path) {
    ReadRefusal r;
    std::string at;
    if (auto found = locate(path))
        at = found->string();
    else if (auto written = lexical_path(path)) {
        // The folder that holds it found as a disc copy spells it, the name as written.
        auto folder = locate(written->parent_path().string() + "/");
        at = ((folder ? *folder : written->parent_path()) / written->filename()).string();
    } else
        return r;
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) {
        r.error = errno;
        // Other errors, such as EACCES on a folder along the way, leave open whether the entry
        // exists, and count as there.
        r.there = r.error != ENOENT && r.error != ENOTDIR;
        return r;
    }
    r.there = true;
    if (::stat(at.c_str(), &st) != 0) { // a link in a loop, or one whose file has gone
        r.error = errno;
        return r;
    }
    if (S_ISDIR(st.st_mode)) {
        r.error = EISDIR;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.special = true;
        return r;
    }
    // The trial open asks the system about leave to read instead of working it out from the mode
    // bits. O_NONBLOCK keeps it from waiting if a pipe has taken the file's place since stat.
    const int fd = ::open(at.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        r.error = errno;
    else
        ::close(fd);
    return r;
}

Result<std::uint64_t> file_length(std::string_view path) {
    auto found = locate(path);
    if (!found)
        return found.error();
    struct stat st {};
    if (!stat_path(*found, st))
        return from_errno(errno);
    if (S_ISDIR(st.st_mode))
        return FileError::file_not_found;
    return static_cast<std::uint64_t>(st.st_size);
}

FileError copy_file(std::string_view source, std::string_view destination) {
    auto input = open_read(source);
    if (!input)
        return input.error();
    auto writer = AtomicWriter::create(destination);
    if (!writer)
        return writer.error();
    struct stat st {};
    if (stat_path(input->path(), st))
        writer->set_modified_time(st.st_mtim);

    std::string buffer(256 * 1024, '\0');
    std::uint64_t offset = 0;
    for (;;) {
        auto got = input->read_at(offset, buffer.data(), buffer.size());
        if (!got)
            return got.error();
        if (*got == 0)
            break;
        if (const FileError e = writer->write(std::string_view(buffer.data(), *got)); e != FileError::none)
            return e;
        offset += *got;
    }
    // Reached only after a read of 0 bytes; an error in reading or writing returns before the
    // commit.
    return writer->commit();
}

// Collects the files first and deletes them in a second pass, so that a read-only match is met
// before anything is gone. Only the last name may hold a pattern; wildcards in the folder part are
// looked up as plain characters.
FileError kill(std::string_view path) {
    const auto [folder, name] = split_last(path);
    std::vector<fs::path> doomed;
    if (has_wildcard(name)) {
        auto found_folder = locate(folder);
        if (!found_folder)
            return found_folder.error() == FileError::file_not_found ? FileError::path_not_found
                                                                     : found_folder.error();
        auto entries = list_files(found_folder->string(), name);
        if (!entries)
            return entries.error();
        for (const auto& entry : *entries) {
            if (entry.read_only)
                return FileError::path_file_access;
            doomed.push_back(*found_folder / entry.name);
        }
    } else {
        auto found = locate(path);
        if (!found)
            return found.error();
        struct stat st {};
        if (!stat_path(*found, st))
            return from_errno(errno);
        if (S_ISDIR(st.st_mode))
            return FileError::file_not_found;
        // unlink asks for leave to write the folder, not the file, so the owner's write bit has to
        // be tested here to protect a read-only file.
        if ((st.st_mode & S_IWUSR) == 0)
            return FileError::path_file_access;
        doomed.push_back(std::move(*found));
    }
    if (doomed.empty())
        return FileError::file_not_found;
    // A file that has gone in the meantime counts as deleted. Any other failure stops the loop,
    // with the files before it already removed.
    for (const auto& file : doomed)
        if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            return from_errno(errno);
    return FileError::none;
}

FileError make_folder(std::string_view path) {
    auto target = locate_for_create(without_trailing_separators(path));
    if (!target)
        return target.error();
    struct stat st {};
    if (::lstat(target->c_str(), &st) == 0)
        return FileError::path_file_access;
    if (::mkdir(target->c_str(), 0777) != 0)
        return from_errno(errno, FileError::path_not_found);
    return FileError::none;
}

FileError remove_folder(std::string_view path) {
    auto found = locate(path);
    if (!found)
        return FileError::path_not_found;
    struct stat st {};
    if (!stat_path(*found, st) || !S_ISDIR(st.st_mode))
        return FileError::path_not_found;
    if (::rmdir(found->c_str()) != 0)
        return errno == EEXIST ? FileError::path_file_access : from_errno(errno, FileError::path_not_found);
    return FileError::none;
}

FileError rename_entry(std::string_view from, std::string_view to) {
    auto source = locate(from);
    if (!source)
        return source.error();
    auto target = locate_for_create(without_trailing_separators(to));
    if (!target)
        return target.error();
    struct stat source_st {
    }, target_st{};
    if (!stat_path(*source, source_st))
        return from_errno(errno);
    // rename would replace an existing file without a word, so the target is checked first.
    // locate_for_create gives back the disc's spelling: renaming "data.txt" to "DATA.TXT" can
    // yield "data.txt" as target, with the source's own device and inode, and is let through.
    if (::lstat(target->c_str(), &target_st) == 0) {
        const bool same = source_st.st_dev == target_st.st_dev && source_st.st_ino == target_st.st_ino;
        if (!same)
            return FileError::file_exists;
        // Only the case of the name changes: take the name as written.
        auto written = lexical_path(without_trailing_separators(to));
        if (!written)
            return written.error();
        *target = target->parent_path() / written->filename();
    }
    if (::rename(source->c_str(), target->c_str()) != 0)
        return from_errno(errno, FileError::path_not_found);
    return FileError::none;
}

} // namespace platform::files
