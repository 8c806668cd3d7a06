/*
 * Turns a written path into one of this system in two stages. split_path works on the text, the
 * drive table and the current folder and yields a base with a list of names. locate and
 * locate_for_create then try the joined path on the disc and, where that fails, walk down name by
 * name through find_entry, which falls back on case-folded folder listings. The listing cache and
 * the chosen current folder are shared by the whole process, each behind its own mutex, and the
 * two are not held together.
 */
#include "platform/files/path.h"

#include "platform/files/drives.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// Only A to Z are folded, whatever the locale; bytes of accented letters stay as they are and must
// match exactly.
char fold_char(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string fold(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        c = fold_char(c);
    return out;
}

std::string join(const std::string& folder, std::string_view name) {
    std::string out = folder;
    if (out.empty() || out.back() != '/')
        out += '/';
    out += name;
    return out;
}

bool stat_kind(const std::string& path, bool want_folder) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return !want_folder || S_ISDIR(st.st_mode);
}

// --- folder listings for the case-insensitive lookup -------------------------------------------------------
//
// A listing is reused while the folder's identity and modification time are unchanged. A listing taken within
// two seconds of the folder's last change is not trusted to say that a name is absent, because a file
// system's clock is coarse enough that a change right after the listing may leave the time as it was; such a
// miss is checked against a fresh listing. Names found in a listing are always checked on the disc.

struct Listing {
    // Device and inode show when another folder has taken the same path, which the path as cache
    // key cannot.
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    bool settled = false;
    // One folded name may have several spellings, as a case-sensitive disc can hold "Data.dat"
    // beside "DATA.DAT".
    std::unordered_map<std::string, std::vector<std::string>> by_folded_name;
};

constexpr std::size_t cache_capacity = 256;
constexpr time_t settle_seconds = 2;

struct LookupCache {
    std::mutex mutex;
    std::unordered_map<std::string, Listing> listings;
};

LookupCache& lookup_cache() {
    static LookupCache cache;
    return cache;
}

bool same_time(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// folder_stat must be taken before the call: a change made while the folder is being read then
// gives it a newer time than the one stored, and the listing is not reused. The clock is read
// before the folder for the same reason, so the listing's age is not overstated.
std::optional<Listing> read_listing(const std::string& folder, const struct stat& folder_stat) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    Listing listing;
    listing.device = folder_stat.st_dev;
    listing.inode = folder_stat.st_ino;
    listing.modified = folder_stat.st_mtim;
    // With a last change at second 100, a listing begun at 102 is unsettled (2 > 2 fails) and one
    // begun at 103 is settled. A change time in the future gives a negative age, hence unsettled.
    listing.settled = now.tv_sec - folder_stat.st_mtim.tv_sec > settle_seconds;
    while (dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        listing.by_folded_name[fold(name)].emplace_back(name);
    }
    closedir(dir);
    // readdir promises no order; sorting makes the choice between several spellings repeatable,
    // capitals first.
    for (auto& [key, names] : listing.by_folded_name)
        std::sort(names.begin(), names.end());
    return listing;
}

// The first attempt may use the cached listing, the second always reads the folder anew. Gives
// back the name as the disc spells it, or nothing when the folder cannot be read or no spelling of
// the wanted kind exists.
std::optional<std::string> find_ignoring_case(const std::string& folder, std::string_view name,
                                              bool want_folder) {
    const std::string key = fold(name);
    LookupCache& cache = lookup_cache();
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat folder_stat {};
        if (::stat(folder.c_str(), &folder_stat) != 0 || !S_ISDIR(folder_stat.st_mode))
            return std::nullopt;

        // Copied out under the lock, so that the checks on the disc below run without it and
        // another thread may clear the cache meanwhile.
        std::vector<std::string> candidates;
        bool fresh = false;
        bool settled = false;
        {
            std::lock_guard lock(cache.mutex);
            auto it = cache.listings.find(folder);
            const bool usable =
                attempt == 0 && it != cache.listings.end() && it->second.device == folder_stat.st_dev &&
                it->second.inode == folder_stat.st_ino && same_time(it->second.modified, folder_stat.st_mtim);
            if (!usable) {
                auto listing = read_listing(folder, folder_stat);
                if (!listing)
                    return std::nullopt;
                if (cache.listings.size() >= cache_capacity)
                    cache.listings.clear();
                it = cache.listings.insert_or_assign(folder, std::move(*listing)).first;
                fresh = true;
            }
            settled = it->second.settled;
            const auto found = it->second.by_folded_name.find(key);
            if (found != it->second.by_folded_name.end())
                candidates = found->second;
        }
        for (const auto& candidate : candidates)
            if (stat_kind(join(folder, candidate), want_folder))
                return candidate;
        // A miss is final when the listing was read just now or is settled. Only a miss from an
        // unsettled cached listing goes round again.
        if (fresh || settled)
            return std::nullopt;
    }
    return std::nullopt;
}

// The name as written wins over other spellings, and a folder is listed only when that name fails.
std::optional<std::string> find_entry(const std::string& folder, std::string_view name, bool want_folder) {
    if (stat_kind(join(folder, name), want_folder))
        return std::string(name);
    return find_ignoring_case(folder, name, want_folder);
}

// The old system dropped blanks and dots at the end of a file name.
std::string_view without_trailing_blanks_and_dots(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.remove_suffix(1);
    return name;
}

// --- the lexical part
// ----------------------------------------------------------------------------------------

struct Lexical {
    std::string base; // exists as it is written: "/" or a drive's mount point
    std::vector<std::string> names;
    // Set when the path ends in a separator or names nothing below the base; locate then accepts
    // only a folder, and locate_for_create refuses the path.
    bool folder_only = false;
};

// Appends to the names already there, so ".." can also take off parts of the current folder:
// "../x" from "/work/run" leaves "work" and "x". With no names left ".." does nothing, which keeps
// the path from climbing above its base.
void push_names(std::vector<std::string>& names, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('/');
        const std::string_view name = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
            continue;
        }
        names.emplace_back(name);
    }
}

struct CurrentFolder {
    std::mutex mutex;
    std::optional<fs::path> chosen;
};

CurrentFolder& current_folder_state() {
    static CurrentFolder state;
    return state;
}

Result<Lexical> split_path(std::string_view text) {
    if (text.empty() || text.find('\0') != std::string_view::npos)
        return FileError::bad_file_name_or_number;
    std::string path(text);
    std::replace(path.begin(), path.end(), '\\', '/');

    Lexical lexical;
    std::string_view rest = path;
    if (const auto letter = drive_letter_of(path)) {
        const DriveTable table = DriveTable::current();
        const Drive* drive = table.find(*letter);
        if (!drive)
            return FileError::path_not_found;
        if (!drive->ready)
            return FileError::disk_not_ready;
        lexical.base = drive->mount_point.string();
        // Drops the letter and colon. "d:data" and "d:\data" both start at the mount point, as no
        // current folder is kept per drive.
        rest.remove_prefix(2);
    } else if (path.front() == '/') {
        lexical.base.assign(1, '/');
    } else {
        lexical.base.assign(1, '/');
        push_names(lexical.names, current_folder().string());
    }
    lexical.folder_only = rest.empty() || rest.back() == '/';
    push_names(lexical.names, rest);
    // Covers a path such as "d:\a\..", which comes down to the base without ending in a separator.
    if (lexical.names.empty())
        lexical.folder_only = true;
    return lexical;
}

std::string joined(const Lexical& lexical, std::size_t count) {
    std::string out = lexical.base;
    for (std::size_t i = 0; i < count; ++i)
        out = join(out, lexical.names[i]);
    return out;
}

} // namespace

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold_char(a[i]) != fold_char(b[i]))
            return false;
    return true;
}

Result<fs::path> lexical_path(std::string_view path) {
    auto lexical = split_path(path);
    if (!lexical)
        return lexical.error();
    return fs::path(joined(*lexical, lexical->names.size()));
}

// Tries the whole path as written with a single stat and walks only if that fails. On the walk,
// current holds the disc's spelling of the names found so far, and each name before the last must
// be a folder.
Result<fs::path> locate(std::string_view path) {
    auto lexical = split_path(path);
    if (!lexical)
        return lexical.error();
    const auto& names = lexical->names;
    const bool folder_only = lexical->folder_only;

    std::string current = joined(*lexical, names.size());
    if (stat_kind(current, folder_only))
        return fs::path(current);
    if (names.empty())
        return FileError::path_not_found;

    current = lexical->base;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const bool want_folder = !last || folder_only;
        auto found = find_entry(current, names[i], want_folder);
        // The exact name goes first: "notes." is looked for with its dot, then as "notes". A name
        // made only of blanks and dots trims to nothing and is not tried.
        if (!found && last && !folder_only) {
            const std::string_view trimmed = without_trailing_blanks_and_dots(names[i]);
            if (!trimmed.empty() && trimmed.size() != names[i].size())
                found = find_entry(current, trimmed, false);
        }
        if (!found)
            return (last && !folder_only) ? FileError::file_not_found : FileError::path_not_found;
        current = join(current, *found);
    }
    return fs::path(current);
}

std::optional<fs::path> resolve(std::string_view path) {
    return locate(path).to_optional();
}

Result<fs::path> locate_for_create(std::string_view path) {
    auto lexical = split_path(path);
    if (!lexical)
        return lexical.error();
    if (lexical->folder_only)
        return FileError::bad_file_name_or_number;
    const auto& names = lexical->names;

    // names has at least one element here, since split_path sets folder_only for an empty list;
    // otherwise size() - 1 would wrap round.
    std::string folder = joined(*lexical, names.size() - 1);
    if (!stat_kind(folder, true)) {
        folder = lexical->base;
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            auto found = find_entry(folder, names[i], true);
            if (!found)
                return FileError::path_not_found;
            folder = join(folder, *found);
        }
    }
    const std::string_view name = without_trailing_blanks_and_dots(names.back());
    if (name.empty())
        return FileError::bad_file_name_or_number;
    // Reusing the existing spelling lets a write to "ALLST.CSV" reach "allst.csv" instead of
    // putting a second file beside it. A folder of that name matches too, so callers must check
    // the kind themselves.
    const auto existing = find_entry(folder, name, false);
    return fs::path(join(folder, existing ? std::string_view(*existing) : name));
}

std::optional<fs::path> resolve_for_create(std::string_view path) {
    return locate_for_create(path).to_optional();
}

fs::path current_folder() {
    CurrentFolder& state = current_folder_state();
    {
        std::lock_guard lock(state.mutex);
        if (state.chosen)
            return *state.chosen;
    }
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    return ec ? fs::path("/") : here;
}

FileError set_current_folder(std::string_view path) {
    // Must come before the lock: for a relative path locate calls current_folder(), which takes
    // the same mutex, and std::mutex cannot be locked twice by one thread.
    auto found = locate(path);
    if (!found)
        return found.error() == FileError::file_not_found ? FileError::path_not_found : found.error();
    // locate also accepts a plain file when the path has no separator at its end.
    if (!stat_kind(found->string(), true))
        return FileError::path_not_found;
    CurrentFolder& state = current_folder_state();
    std::lock_guard lock(state.mutex);
    state.chosen = *found;
    return FileError::none;
}

void reset_current_folder() {
    CurrentFolder& state = current_folder_state();
    std::lock_guard lock(state.mutex);
    state.chosen.reset();
}

void clear_lookup_cache() {
    LookupCache& cache = lookup_cache();
    std::lock_guard lock(cache.mutex);
    cache.listings.clear();
}

} // namespace platform::files
