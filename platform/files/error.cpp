#include "platform/files/error.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace platform::files {

std::string_view error_text(FileError error) {
    switch (error) {
    case FileError::none:
        return "";
    case FileError::too_large:
        return "Out of memory";
    case FileError::bad_file_name_or_number:
        return "Bad file name or number";
    case FileError::file_not_found:
        return "File not found";
    case FileError::file_already_open:
        return "File already open";
    case FileError::device_io:
        return "Device I/O error";
    case FileError::file_exists:
        return "File already exists";
    case FileError::disk_full:
        return "Disk full";
    case FileError::input_past_end:
        return "Input past end of file";
    case FileError::bad_record_number:
        return "Bad record number";
    case FileError::bad_file_name:
        return "Bad file name";
    case FileError::too_many_files:
        return "Too many files";
    case FileError::device_unavailable:
        return "Device unavailable";
    case FileError::permission_denied:
        return "Permission denied";
    case FileError::disk_not_ready:
        return "Disk not ready";
    case FileError::rename_across_drives:
        return "Can't rename with different drive";
    case FileError::path_file_access:
        return "Path/File access error";
    case FileError::path_not_found:
        return "Path not found";
    }
    return "Device I/O error";
}

namespace {
thread_local int last_errno = 0;
} // namespace

int last_system_error() {
    return last_errno;
}

void clear_system_error() {
    last_errno = 0;
}

FileError failed_with(int errno_value, FileError error) {
    last_errno = errno_value;
    return error;
}

std::string system_error_text(int errno_value) {
    // The environment's language, where its texts come in UTF-8 (all the programs' text is UTF-8); the
    // system's own otherwise. The locale objects are made once and kept: the texts they give are looked up
    // at each call.
    static const locale_t user = [] {
        locale_t l = ::newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
        if (l && std::strcmp(::nl_langinfo_l(CODESET, l), "UTF-8") != 0) {
            ::freelocale(l);
            l = static_cast<locale_t>(nullptr);
        }
        return l ? l : ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    if (!user)
        return std::strerror(errno_value);
    return ::strerror_l(errno_value, user);
}

FileError from_errno(int errno_value, FileError missing) {
    if (errno_value != 0)
        last_errno = errno_value;
    switch (errno_value) {
    case 0:
        return FileError::none;
    case ENOENT:
        return missing;
    case ENOTDIR:
    case ELOOP:
        return FileError::path_not_found;
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
        return FileError::permission_denied;
    case EROFS:
    case EISDIR:
    case ENOTEMPTY:
        return FileError::path_file_access;
    case EEXIST:
        return FileError::file_exists;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return FileError::disk_full;
    case EMFILE:
    case ENFILE:
        return FileError::too_many_files;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return FileError::bad_file_name_or_number;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
        return FileError::disk_not_ready;
    case EXDEV:
        return FileError::rename_across_drives;
    default:
        return FileError::device_io;
    }
}

} // namespace platform::files
