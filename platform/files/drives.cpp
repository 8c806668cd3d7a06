#include "platform/files/drives.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

namespace fs = std::filesystem;

bool starts_with_folder(std::string_view path, std::string_view folder) {
    if (path.substr(0, folder.size()) != folder)
        return false;
    return path.size() == folder.size() || path[folder.size()] == '/';
}

bool is_optical_device(std::string_view device) {
    return device.starts_with("/dev/sr") || device.starts_with("/dev/scd") ||
           device.starts_with("/dev/cdrom") || device.starts_with("/dev/dvd");
}

bool is_network_fs(std::string_view type) {
    static constexpr std::string_view kinds[] = {
        "nfs",   "nfs4",       "cifs", "smb3", "smbfs",       "ncpfs",     "afs",           "fuse.sshfs",
        "davfs", "fuse.davfs", "9p",   "ceph", "fuse.rclone", "glusterfs", "fuse.glusterfs"};
    return std::find(std::begin(kinds), std::end(kinds), type) != std::end(kinds);
}

// Mounts a user sees as drives of their own: discs, sticks, shares, and what they mounted by hand.
bool is_user_mount(const MountEntry& entry) {
    if (entry.fs_type == "autofs" || entry.fs_type.starts_with("fuse.gvfs") || entry.fs_type == "fuse.portal")
        return false;
    if (is_network_fs(entry.fs_type))
        return true;
    const std::string_view point = entry.mount_point;
    return starts_with_folder(point, "/media") || starts_with_folder(point, "/run/media") ||
           starts_with_folder(point, "/mnt");
}

bool folder_has_entries(const fs::path& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

bool is_folder(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// /dev/disk/by-label spells unusual bytes as "\x20".
std::string unescape_label(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' && hex_digit(name[i + 2]) >= 0 &&
            hex_digit(name[i + 3]) >= 0) {
            out += static_cast<char>(hex_digit(name[i + 2]) * 16 + hex_digit(name[i + 3]));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string read_proc_text(const char* path) {
    std::string text;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    return text;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

struct CurrentState {
    std::mutex mutex;
    std::optional<DriveTable> chosen;
    std::optional<DriveTable> system;
    std::chrono::steady_clock::time_point system_read;
};

CurrentState& current_state() {
    static CurrentState state;
    return state;
}

} // namespace

int drive_type_code(DriveKind kind) {
    switch (kind) {
    case DriveKind::unknown:
        return 0;
    case DriveKind::removable:
        return 2;
    case DriveKind::fixed:
        return 3;
    case DriveKind::network:
        return 4;
    case DriveKind::optical:
        return 5;
    case DriveKind::ramdisk:
        return 6;
    }
    return 0;
}

std::string unescape_mount_field(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                out += static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<MountEntry> parse_mounts(std::string_view text) {
    std::vector<MountEntry> entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        std::string_view fields[4];
        std::size_t count = 0;
        while (count < 4) {
            const std::size_t start = line.find_first_not_of(" \t\r");
            if (start == std::string_view::npos)
                break;
            line.remove_prefix(start);
            const std::size_t stop = line.find_first_of(" \t\r");
            fields[count++] = line.substr(0, stop);
            line = stop == std::string_view::npos ? std::string_view() : line.substr(stop);
        }
        if (count < 4 || fields[0].starts_with("#"))
            continue;
        entries.push_back({unescape_mount_field(fields[0]), unescape_mount_field(fields[1]),
                           unescape_mount_field(fields[2]), unescape_mount_field(fields[3])});
    }
    return entries;
}

DriveKind kind_of_mount(const MountEntry& entry) {
    const std::string_view type = entry.fs_type;
    if (type == "iso9660" || type == "udf" || is_optical_device(entry.device))
        return DriveKind::optical;
    if (is_network_fs(type))
        return DriveKind::network;
    if (type == "tmpfs" || type == "ramfs")
        return DriveKind::ramdisk;
    const std::string_view point = entry.mount_point;
    if (starts_with_folder(point, "/media") || starts_with_folder(point, "/run/media"))
        return DriveKind::removable;
    if (entry.device.starts_with("/dev/"))
        return DriveKind::fixed;
    return DriveKind::unknown;
}

DriveTable DriveTable::from_mounts(std::string_view mounts_text, const fs::path& optical_fallback) {
    std::vector<MountEntry> mounts = parse_mounts(mounts_text);
    // A later mount on the same point hides the earlier one.
    std::vector<MountEntry> visible;
    for (auto& entry : mounts) {
        std::erase_if(visible, [&](const MountEntry& e) { return e.mount_point == entry.mount_point; });
        visible.push_back(std::move(entry));
    }

    DriveTable table;
    table.set({'c', "/", DriveKind::fixed, true, {}});

    char next = 'd';
    for (const auto& entry : visible) {
        if (next > 'z')
            break;
        if (entry.mount_point == "/" || kind_of_mount(entry) != DriveKind::optical)
            continue;
        table.set({next++, entry.mount_point, DriveKind::optical, true, {}});
    }
    if (next == 'd') {
        const bool ready = is_folder(optical_fallback) && folder_has_entries(optical_fallback);
        table.set({next++, optical_fallback, DriveKind::optical, ready, {}});
    }
    for (const auto& entry : visible) {
        if (next > 'z')
            break;
        const DriveKind kind = kind_of_mount(entry);
        if (entry.mount_point == "/" || kind == DriveKind::optical || !is_user_mount(entry))
            continue;
        if (entry.mount_point == optical_fallback)
            continue; // d: stands for it already
        table.set({next++, entry.mount_point, kind, true, {}});
    }
    return table;
}

DriveTable DriveTable::from_system() {
    const std::string text = read_proc_text("/proc/mounts");
    DriveTable table = from_mounts(text);

    // Volume labels: /dev/disk/by-label/<label> links to the device.
    std::vector<std::pair<std::string, std::string>> labels; // device, label
    if (DIR* dir = opendir("/dev/disk/by-label")) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            std::error_code ec;
            const fs::path device = fs::canonical(fs::path("/dev/disk/by-label") / name, ec);
            if (!ec)
                labels.emplace_back(device.string(), unescape_label(name));
        }
        closedir(dir);
    }
    if (!labels.empty()) {
        for (const auto& entry : parse_mounts(text)) {
            if (!entry.device.starts_with("/dev/"))
                continue;
            std::error_code ec;
            const fs::path device = fs::canonical(entry.device, ec);
            if (ec)
                continue;
            for (auto& drive : table.drives_) {
                if (drive.mount_point != entry.mount_point)
                    continue;
                for (const auto& [dev, label] : labels)
                    if (dev == device.string())
                        drive.label = label;
            }
        }
    }
    return table;
}

void DriveTable::set(Drive drive) {
    drive.letter = lower(drive.letter);
    remove(drive.letter);
    const auto at =
        std::find_if(drives_.begin(), drives_.end(), [&](const Drive& d) { return d.letter > drive.letter; });
    drives_.insert(at, std::move(drive));
}

void DriveTable::remove(char letter) {
    letter = lower(letter);
    std::erase_if(drives_, [&](const Drive& d) { return d.letter == letter; });
}

const Drive* DriveTable::find(char letter) const {
    letter = lower(letter);
    for (const auto& drive : drives_)
        if (drive.letter == letter)
            return &drive;
    return nullptr;
}

int DriveTable::drive_type(std::string_view root) const {
    if (root.empty())
        return drive_type_no_root;
    const char letter = lower(root[0]);
    if (letter < 'a' || letter > 'z')
        return drive_type_no_root;
    std::string_view tail = root.substr(1);
    if (!tail.empty()) {
        if (tail[0] != ':')
            return drive_type_no_root;
        tail.remove_prefix(1);
    }
    if (!(tail.empty() || tail == "\\" || tail == "/"))
        return drive_type_no_root;
    const Drive* drive = find(letter);
    return drive ? drive_type_code(drive->kind) : drive_type_no_root;
}

const Drive* DriveTable::drive_of(const fs::path& posix_path) const {
    const std::string path = posix_path.lexically_normal().string();
    const Drive* best = nullptr;
    std::size_t best_length = 0;
    for (const auto& drive : drives_) {
        std::string point = drive.mount_point.lexically_normal().string();
        while (point.size() > 1 && point.back() == '/')
            point.pop_back();
        const bool holds = point == "/" ? path.starts_with("/") : starts_with_folder(path, point);
        if (holds && (best == nullptr || point.size() > best_length)) {
            best = &drive;
            best_length = point.size();
        }
    }
    return best;
}

std::string DriveTable::windows_path(const fs::path& posix_path) const {
    const Drive* drive = drive_of(posix_path);
    if (!drive)
        return posix_path.string();
    const fs::path relative =
        posix_path.lexically_normal().lexically_relative(drive->mount_point.lexically_normal());
    std::string rest = relative.string();
    if (rest == ".")
        rest.clear();
    while (!rest.empty() && rest.back() == '/')
        rest.pop_back();
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return std::string(1, drive->letter) + ":\\" + rest;
}

DriveTable DriveTable::current() {
    CurrentState& state = current_state();
    std::lock_guard lock(state.mutex);
    if (state.chosen)
        return *state.chosen;
    const auto now = std::chrono::steady_clock::now();
    if (!state.system || now - state.system_read > std::chrono::seconds(1)) {
        state.system = from_system();
        state.system_read = now;
    }
    return *state.system;
}

void DriveTable::set_current(DriveTable table) {
    CurrentState& state = current_state();
    std::lock_guard lock(state.mutex);
    state.chosen = std::move(table);
}

void DriveTable::use_system() {
    CurrentState& state = current_state();
    std::lock_guard lock(state.mutex);
    state.chosen.reset();
    state.system.reset();
}

std::string drive_list_value(const Drive& d) {
    return {d.letter, ':'};
}

std::string drive_list_shown(const Drive& d) {
    std::string s = d.mount_point.empty() ? drive_list_value(d) : d.mount_point.string();
    // A disc mounted under its label ("/media/user/NORMALS") is named once.
    if (!d.label.empty() && d.mount_point.filename() != d.label)
        s += " [" + d.label + "]";
    return s;
}

std::optional<char> drive_letter_of(std::string_view path) {
    if (path.size() < 2 || path[1] != ':')
        return std::nullopt;
    const char c = lower(path[0]);
    if (c < 'a' || c > 'z')
        return std::nullopt;
    return c;
}

} // namespace platform::files
