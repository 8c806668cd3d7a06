#pragma once
// Drive letters over mount points. The programs name their data root by a drive ("d:\"), probe letters for a
// disc, and fill drive list boxes; here a letter stands for a mount point: c: for the root, d:, e:, ... for
// the optical discs in mount order, then further for removable, network and other mounts under /media,
// /run/media and /mnt. Without any disc mounted, d: still names /media/cdrom, and is not ready while that
// folder is absent or empty, as an empty drive was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

enum class DriveKind { unknown, removable, fixed, network, optical, ramdisk };

// The old drive-type codes: 0 unknown, 1 no root folder, 2 removable, 3 fixed, 4 remote, 5 CD-ROM, 6 RAM
// disk.
constexpr int drive_type_no_root = 1;
int drive_type_code(DriveKind kind);

// One line of /proc/mounts, its octal escapes ("\040" for a blank) undone.
struct MountEntry {
    std::string device;
    std::string mount_point;
    std::string fs_type;
    std::string options;
};

// Lines that do not have the four fields are skipped; the text is never trusted further than that.
std::vector<MountEntry> parse_mounts(std::string_view text);
std::string unescape_mount_field(std::string_view field);
DriveKind kind_of_mount(const MountEntry& entry);

struct Drive {
    char letter = 0; // lower case
    std::filesystem::path mount_point;
    DriveKind kind = DriveKind::unknown;
    bool ready = false;
    std::string label; // the volume label where the system knows it, else empty
};

class DriveTable {
  public:
    static constexpr const char* default_optical_root = "/media/cdrom";

    DriveTable() = default;

    // The letters from a mount table's text. `optical_fallback` stands for d: when no optical disc is
    // mounted.
    static DriveTable from_mounts(std::string_view mounts_text,
                                  const std::filesystem::path& optical_fallback = default_optical_root);
    // From /proc/mounts, with the volume labels of /dev/disk/by-label.
    static DriveTable from_system();

    // Adds the drive, or replaces the one of the same letter.
    void set(Drive drive);
    void remove(char letter);

    const Drive* find(char letter) const;
    // Ordered by letter, for a drive list box.
    const std::vector<Drive>& drives() const { return drives_; }

    // The old drive-type probe, given a root as the programs pass it: "D:", "d:\", "D".
    int drive_type(std::string_view root) const;

    // The drive whose mount point holds the path (the longest such mount point).
    const Drive* drive_of(const std::filesystem::path& posix_path) const;
    // The path written with its drive letter and backslashes ("d:\surface\genbo"), for a program that shows
    // or stores it in the old form; a path on no drive comes back unchanged.
    std::string windows_path(const std::filesystem::path& posix_path) const;

    // The table the whole process resolves drive letters through. Until a table is set, it is the system's,
    // re-read at most once a second so that a disc inserted meanwhile is seen.
    static DriveTable current();
    static void set_current(DriveTable table);
    static void use_system();

  private:
    std::vector<Drive> drives_;
};

// A drive in a drive list. The program reads it as its letter, "e:", as it always did; the user sees it as
// the file manager names it: the root "/", a disc by its mount point and, where the system knows one, its
// label,
// "/media/cdrom [NORMALS]", so that a user can tell the disc from the other drives.
std::string drive_list_value(const Drive& d);
std::string drive_list_shown(const Drive& d);

// A drive letter at the start of a path ("d:", "D:\x"), lower case; nothing when the path starts otherwise.
std::optional<char> drive_letter_of(std::string_view path);

} // namespace platform::files
