/*
 * Turns a folder, or a path ending in a wildcard, into a sorted vector of entries, and describes
 * single paths in the same form. The listing calls all end in list_folder, which resolves the
 * folder with locate, reads it through one descriptor and drops unwanted names before sorting.
 * Pattern matching is plain text work on names and touches no disc. Nothing is kept between calls,
 * and failures come back as FileError values.
 */
#include "platform/files/listing.h"

#include "platform/files/path.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// Folds ASCII letters only, whatever the locale; the bytes of a multi-byte character pass
// unchanged.
char fold_char(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_char(char a, char b, CaseRule rule) {
    return rule == CaseRule::sensitive ? a == b : fold_char(a) == fold_char(b);
}

// `*` and `?` over the whole name; a star remembers where to try again when the rest fails.
bool glob(std::string_view name, std::string_view pattern, CaseRule rule) {
    std::size_t n = 0, p = 0;
    // Only the latest star is remembered. With "*.txt" on "a.b.txt", the tries from 'a', from ".b"
    // and from 'b' fail, each moving resume on by one, until index 3 matches to the end.
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || same_char(pattern[p], name[n], rule))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, which match nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool match_one(std::string_view name, std::string_view pattern, CaseRule rule) {
    if (pattern == "*" || pattern == "*.*")
        return true;
    if (glob(name, pattern, rule))
        return true;
    // A name with a dot has had its full test above; the looser forms below are for names without
    // one.
    if (name.find('.') != std::string_view::npos)
        return false;
    // Without an extension, "x.*" and "x." still match "x".
    if (pattern.ends_with(".*"))
        return glob(name, pattern.substr(0, pattern.size() - 2), rule);
    if (pattern.ends_with("."))
        return glob(name, pattern.substr(0, pattern.size() - 1), rule);
    return false;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::chrono::system_clock::time_point to_time(const timespec& t) {
    using namespace std::chrono;
    return system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(t.tv_sec) + nanoseconds(t.tv_nsec)));
}

Entry make_entry(std::string name, const struct stat& st) {
    Entry entry;
    entry.folder = S_ISDIR(st.st_mode);
    // Read before the name is moved into the entry below.
    entry.hidden = !name.empty() && name.front() == '.';
    // Looks at the owner's write bit alone, the same test by which AtomicWriter::create refuses a
    // target.
    entry.read_only = (st.st_mode & S_IWUSR) == 0;
    entry.size = entry.folder ? 0 : static_cast<std::uint64_t>(st.st_size);
    entry.modified = to_time(st.st_mtim);
    entry.name = std::move(name);
    return entry;
}

bool by_name(const Entry& a, const Entry& b) {
    const std::size_t n = std::min(a.name.size(), b.name.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = fold_char(a.name[i]), y = fold_char(b.name[i]);
        // Compared as unsigned, so that bytes from 0x80 up sort after ASCII even where char is
        // signed.
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.name.size() != b.name.size())
        return a.name.size() < b.name.size();
    // Names that differ only in case still need a fixed order, since std::sort keeps none for
    // equals: "A.txt" comes before "a.txt".
    return a.name < b.name;
}

} // namespace

// Patterns are separated by semicolons and one match is enough: "*.txt; *.csv" takes both kinds. A
// list with no pattern in it, such as "" or " ; ", matches every name.
bool match_pattern(std::string_view name, std::string_view patterns, CaseRule rule) {
    bool any = false;
    while (true) {
        const std::size_t end = patterns.find(';');
        const std::string_view one = trim(patterns.substr(0, end));
        if (!one.empty()) {
            any = true;
            if (match_one(name, one, rule))
                return true;
        }
        if (end == std::string_view::npos)
            break;
        patterns.remove_prefix(end + 1);
    }
    return !any;
}

Result<std::vector<Entry>> list_folder(std::string_view folder, std::string_view patterns,
                                       const ListOptions& options) {
    auto found = locate(folder);
    // An absent folder is reported as 76, not as the missing file 53 that locate gives.
    if (!found)
        return found.error() == FileError::file_not_found ? FileError::path_not_found : found.error();
    const int dir_fd = ::open(found->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0)
        return from_errno(errno, FileError::path_not_found);
    // On success the stream owns dir_fd and closedir closes it; only the failure path closes it by
    // hand, saving errno first.
    DIR* dir = ::fdopendir(dir_fd);
    if (!dir) {
        const int e = errno;
        ::close(dir_fd);
        return from_errno(e, FileError::path_not_found);
    }
    std::vector<Entry> entries;
    while (dirent* item = ::readdir(dir)) {
        std::string name = item->d_name;
        if (name == "." || name == "..")
            continue;
        if (name.front() == '.' && !options.hidden)
            continue;
        struct stat st {};
        // Links are followed, so a link to a folder counts as a folder. One that leads nowhere
        // fails the first call and is listed as the link itself.
        if (::fstatat(dir_fd, name.c_str(), &st, 0) != 0 &&
            ::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // vanished meanwhile
        const bool is_folder = S_ISDIR(st.st_mode);
        if (is_folder ? !options.folders : !options.files)
            continue;
        if (!match_pattern(name, patterns, options.case_rule))
            continue;
        entries.push_back(make_entry(std::move(name), st));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), by_name);
    return entries;
}

Result<std::vector<Entry>> list_files(std::string_view folder, std::string_view patterns, CaseRule rule) {
    ListOptions options;
    options.case_rule = rule;
    return list_folder(folder, patterns, options);
}

Result<std::vector<Entry>> list_folders(std::string_view folder) {
    ListOptions options;
    options.files = false;
    options.folders = true;
    return list_folder(folder, "*", options);
}

Result<std::vector<Entry>> list_matching(std::string_view path_with_pattern, const ListOptions& options) {
    const std::size_t cut = path_with_pattern.find_last_of("\\/");
    std::string folder;
    std::string_view pattern;
    if (cut != std::string_view::npos) {
        // The separator stays with the folder, so that "\*.txt" gives "\" and not an empty folder.
        folder = std::string(path_with_pattern.substr(0, cut + 1));
        pattern = path_with_pattern.substr(cut + 1);
    } else if (path_with_pattern.size() >= 2 && path_with_pattern[1] == ':') {
        // A drive without a separator: "C:*.txt" splits into "C:" and "*.txt".
        folder = std::string(path_with_pattern.substr(0, 2));
        pattern = path_with_pattern.substr(2);
    } else {
        folder = ".";
        pattern = path_with_pattern;
    }
    // A path ending in its separator names no files; passed on, the empty pattern would match
    // everything.
    if (pattern.empty())
        return std::vector<Entry>{};
    return list_folder(folder, pattern, options);
}

Result<Entry> entry_of(std::string_view path) {
    auto found = locate(path);
    if (!found)
        return found.error();
    struct stat st {};
    if (::stat(found->c_str(), &st) != 0)
        return from_errno(errno);
    std::string name = found->filename().string();
    // A root such as "/" has no filename part, so the whole path serves as its name.
    if (name.empty())
        name = found->string();
    return make_entry(std::move(name), st);
}

} // namespace platform::files
