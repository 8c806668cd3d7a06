#pragma once
// Existence tests and the old file statements (length, copy, kill, make and remove a folder, rename), each
// with the toolkit's error number when it fails. Paths are written as the programs write them (see path.h).
#include "platform/files/error.h"

#include <cstdint>
#include <string_view>

namespace platform::files {

bool file_exists(std::string_view path);   // a file, not a folder
bool folder_exists(std::string_view path); // a folder (a drive's root counts)

// Why the entry at `path` cannot be read as a file now. A lookup that fails says only that no file was found;
// this tells an entry that is not there from one that is there but cannot be read: a link that leads round in
// a loop, a folder on the way that may not be looked into, a file without leave to read it, a folder or a
// special file (a pipe, a device) in the file's place.
struct ReadRefusal {
    bool there = false; // an entry stands at the path (or a folder on the way hides whether one does)
    int error = 0;      // the system's error number met on the way to reading it (0: none)
    bool special = false; // neither a file nor a folder
    bool readable() const { return there && error == 0 && !special; }
};
ReadRefusal read_refusal(std::string_view path);

// 53 for an absent file or a folder.
Result<std::uint64_t> file_length(std::string_view path);

// Replaces the destination (atomically) and keeps the source's modification time. 53 absent source, 76 absent
// destination folder, 75 read-only destination.
FileError copy_file(std::string_view source, std::string_view destination);

// Deletes files; the last name may be a pattern ("c:\work\*.tmp"). 53 when nothing matches, 75 for a
// read-only file (nothing is deleted then).
FileError kill(std::string_view path);

// 75 when the name exists already, 76 when the folder it goes into is absent.
FileError make_folder(std::string_view path);
// 76 absent folder, 75 folder not empty.
FileError remove_folder(std::string_view path);

// 53 absent source, 58 destination exists, 74 to another drive.
FileError rename_entry(std::string_view from, std::string_view to);

} // namespace platform::files
