#pragma once
// The launcher's files beside itself: the launch table data_r.cfg (captions, command items and one flag per
// disc kind for each of the 22 buttons), cdrom_type (the disc kind chosen last) and verinfo (the version
// text).
#include "platform/files/error.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace launchpad {

constexpr int kButtons = 22;
constexpr int kKinds = 5;
constexpr int kAllKinds = 4; // "すべてのデータ"
// 22 records of a caption, a command of at most a full path (260 characters) and five flags take under 8 KB;
// the limit is 16 times that, so that only a runaway file is refused.
constexpr std::uint64_t kMaxTableBytes = 16 * 8 * 1024;

struct LaunchRecord {
    std::string caption;
    std::string command;
    std::array<std::string, kKinds> flags;
};

struct LaunchTable {
    std::array<LaunchRecord, kButtons> records;
    int records_read = 0; // whole records; a record cut short by the end of the file keeps the items it has
    bool cut = false;     // the file ended inside a record
    platform::files::FileError error = platform::files::FileError::none; // the open failure, if any
};

// A header line, read whole and ignored, then the records, seven items each, read with the comma-separated
// input statement; lines end with CR LF or LF alike. A file with fewer records leaves the rest empty, and so
// hidden. A file of more than kMaxTableBytes is refused (too_large).
LaunchTable read_launch_table(std::string_view windows_path);

// The records that give a button of some kind: a command and a flag 1. A table without one (garbage, or cut
// before its first record) leaves the launcher without buttons.
int usable_records(const LaunchTable& table);

// Whether a record's button belongs to the kind: its flag for the kind is the number 1, quoted or not.
bool shown_for_kind(const LaunchRecord& record, int kind);

// The kind chosen last, kind 4 (all data) when the file is missing or holds no kind 0 to 4.
int read_cdrom_type(std::string_view windows_path);
// One print statement (" 2 " and CR LF), written atomically.
platform::files::FileError write_cdrom_type(std::string_view windows_path, int kind);

// The first line of verinfo; empty when there is none.
std::string read_verinfo(std::string_view windows_path);

} // namespace launchpad
