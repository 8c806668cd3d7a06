/*
 * Turns a table item into an argument vector, and a chosen program path back into an item.
 * launch_argv first tries the whole item as a file, then the same without ".exe", and only then
 * splits it at blanks; find_program repeats that lookup for the program split off. launch_item_for
 * goes the other way by comparing the canonical forms of program and folder.
 */
#include "shared/environment/launch_command.h"

#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/ui/app.h"

#include <filesystem>
#include <system_error>

namespace shared {

namespace fs = std::filesystem;

namespace {

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool is_absolute_item(std::string_view item) {
    return (!item.empty() && item.front() == '/') || platform::files::drive_letter_of(item).has_value();
}

// No separator is put in: "/suite" and "\normals\normshub" give "/suite\normals\normshub", so a
// relative item has to bring its own leading slash.
std::string program_path(std::string_view folder, std::string_view item) {
    return is_absolute_item(item) ? std::string(item) : std::string(folder) + std::string(item);
}

// The error_code overload reports a failed status query as no file instead of throwing.
std::optional<std::string> existing_file(const std::string& path) {
    auto found = platform::files::locate(path);
    std::error_code ec;
    if (found && fs::is_regular_file(*found, ec))
        return found->string();
    return std::nullopt;
}

bool ends_with_exe(std::string_view s) {
    if (s.size() < 4)
        return false;
    std::string tail(s.substr(s.size() - 4));
    for (auto& c : tail)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return tail == ".exe";
}

// The program file, found as the disc copies need it; as written (with slashes) when it is not there.
std::string find_program(const std::string& path) {
    if (auto f = existing_file(path))
        return *f;
    if (ends_with_exe(path))
        if (auto f = existing_file(path.substr(0, path.size() - 4)))
            return *f;
    if (auto lexical = platform::files::lexical_path(path))
        return lexical->string();
    std::string p = path;
    for (auto& c : p)
        if (c == '\\')
            c = '/';
    return p;
}

} // namespace

std::vector<std::string> launch_argv(std::string_view table_folder, std::string_view item) {
    std::string_view it = trim_blanks(item);
    if (it.empty())
        return {};
    std::string whole = program_path(table_folder, it);
    if (auto f = existing_file(whole))
        return {*f};
    if (ends_with_exe(whole))
        if (auto f = existing_file(whole.substr(0, whole.size() - 4)))
            return {*f};
    // The item is split, not the joined path, so blanks in the folder's own path cannot cut the
    // program off early.
    std::vector<std::string> parts = platform::ui::split_command_line(std::string(it));
    if (parts.empty())
        return {};
    std::vector<std::string> argv;
    argv.push_back(find_program(program_path(table_folder, parts[0])));
    argv.insert(argv.end(), parts.begin() + 1, parts.end());
    return argv;
}

std::string launch_item_for(std::string_view table_folder, std::string_view chosen_path) {
    std::error_code ec;
    // Links are resolved on both sides, so a folder reached through a link still matches the
    // program's real path.
    fs::path chosen = fs::weakly_canonical(fs::path(chosen_path), ec);
    if (ec)
        chosen = fs::path(chosen_path).lexically_normal();
    fs::path folder = fs::weakly_canonical(fs::path(table_folder), ec);
    if (ec)
        folder = fs::path(table_folder).lexically_normal();
    fs::path rel = chosen.lexically_relative(folder);
    // A leading ".." means outside the folder, "." the folder itself, and an empty path that the
    // two have no relation. The path then goes back as chosen, not in its canonical form.
    if (!chosen.is_absolute() || rel.empty() || rel == "." || *rel.begin() == "..")
        return std::string(chosen_path);
    std::string item;
    // A backslash before each part also gives the leading one that program_path relies on:
    // normview/normview becomes "\normview\normview".
    for (const auto& part : rel) {
        item += '\\';
        item += part.string();
    }
    return item;
}

} // namespace shared
