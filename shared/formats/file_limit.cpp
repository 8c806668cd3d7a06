/*
 * Builds the messages about files that could not be read or saved, including bad_file_line and
 * bad_files_text, which bad_content.h declares. Most go through two steps: read_refusal tells how
 * the file stands on the disc, and reason_of and file_line turn that into a line with the path as
 * `shown` finds it. files_not_read_text gathers such lines under one heading, with the line maker
 * passed in as a function. The texts for saves and folder listings instead take the last system
 * error, so they have to be made before another file operation replaces it.
 */
#include "shared/formats/file_limit.h"

#include "shared/formats/bad_content.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace shared {

namespace files = platform::files;

namespace {

// A file as it lies on the disc where it can be found there (the case of a disc copy's names, native
// separators), else as the program wrote it.
std::string shown(std::string_view path, bool for_create) {
    // A file about to be saved may not exist yet, so its place is looked up by locate_for_create,
    // where a plain locate would find nothing.
    auto found = for_create ? files::locate_for_create(path) : files::locate(path);
    if (found)
        return found->string();
    if (auto lexical = files::lexical_path(path))
        return lexical->string();
    return std::string(path);
}

} // namespace

std::string too_large_text(std::string_view what, std::string_view path, std::uint64_t length,
                           std::uint64_t limit) {
    return std::string(what) + "が大きすぎるため読み込めません\r" + std::string(path) + "\r大きさ " +
           std::to_string(length) + " バイト（読み込めるのは " + std::to_string(limit) + " バイトまで）";
}

std::string too_large_text_if(std::string_view what, std::string_view path, std::uint64_t limit) {
    auto length = files::file_length(path);
    // A file of exactly `limit` bytes is still allowed. A length that cannot be had gives no text,
    // since nothing shows the file to be too large.
    if (!length || *length <= limit)
        return {};
    return too_large_text(what, path, *length, limit);
}

bool absent(files::FileError error) {
    return error == files::FileError::file_not_found || error == files::FileError::path_not_found;
}

bool absent(std::string_view path, files::FileError error) {
    // The disc is asked only when the error already speaks of absence; any other error answers
    // false without a look.
    return absent(error) && !files::read_refusal(path).there;
}

namespace {

// The order matters: absence comes first, then a pipe or device, then a folder, and only then the
// system's own words. An absent file without an error code is told as ENOENT, so it never lacks a
// reason; an empty result means that nothing stood against reading.
std::string reason_of(const files::ReadRefusal& r) {
    if (!r.there)
        return files::system_error_text(r.error != 0 ? r.error : ENOENT);
    if (r.special)
        return "ファイルではありません（名前付きパイプまたは装置）";
    if (r.error == EISDIR)
        return "ファイルではなくフォルダーです";
    if (r.error != 0)
        return files::system_error_text(r.error);
    return {};
}

// Takes the refusal from the caller, so that the reason told is the one the caller based its
// decision on.
std::string file_line(std::string_view path, const files::ReadRefusal& r) {
    std::string line = shown(path, false);
    if (std::string reason = reason_of(r); !reason.empty())
        line += ": " + reason;
    return line;
}

} // namespace

std::string unreadable_reason(std::string_view path) {
    return reason_of(files::read_refusal(path));
}

std::string unreadable_file_line(std::string_view path) {
    return file_line(path, files::read_refusal(path));
}

namespace {
// A box taller than the screen hides its own button: a screenful of names, then their count.
constexpr std::size_t kListed = 12;

// "<what>を読み込めませんでした。" and the files, one a line as `line` tells them, a screenful of them before
// their count. Empty for no file.
std::string files_not_read_text(std::string_view what, const std::vector<std::string>& paths,
                                std::string (*line)(std::string_view)) {
    constexpr std::size_t listed = kListed;
    if (paths.empty())
        return {};
    std::string text = std::string(what) + "を読み込めませんでした。";
    // For 14 paths this lists 12 and then says "ほか 2 ファイル"; for exactly 12 no count follows.
    for (std::size_t i = 0; i < paths.size() && i < listed; ++i)
        text += "\r" + line(paths[i]);
    if (paths.size() > listed)
        text += "\rほか " + std::to_string(paths.size() - listed) + " ファイル";
    return text;
}
} // namespace

std::string bad_file_line(std::string_view path) {
    const files::ReadRefusal r = files::read_refusal(path);
    // The content is blamed only where the file reads now; otherwise the system's reason takes its
    // place.
    return r.readable() ? shown(path, false) + ": " + kBadContent : file_line(path, r);
}

std::string bad_files_text(std::string_view what, const std::vector<std::string>& paths) {
    return files_not_read_text(what, paths, bad_file_line);
}

std::string open_failure_text(std::string_view missing_words, std::string_view what, std::string_view path,
                              bool text_file) {
    // One look at the file serves both the words and the reason.
    const files::ReadRefusal r = files::read_refusal(path);
    // `there` picks the opening words, so a file that exists but is refused is never called
    // missing. Damage to the text is looked for only in a file that can be read.
    return (r.there ? std::string(what) + "を読み込めませんでした。" : std::string(missing_words)) + "\r" +
           (text_file && r.readable() ? text_file_line(path) : file_line(path, r));
}

std::string unreadable_text(std::string_view what, const std::vector<std::string>& paths, bool text_files) {
    return files_not_read_text(what, paths,
                               text_files ? +[](std::string_view path) { return text_file_line(path); }
                                          : unreadable_file_line);
}

std::string file_lines_text(std::string_view what, const std::vector<std::string>& lines) {
    // The lines are finished already, so the line maker hands each back as it is.
    return files_not_read_text(what, lines, [](std::string_view line) { return std::string(line); });
}

std::string read_failure_text(std::string_view what, std::string_view path, files::FileError error,
                              std::uint64_t limit) {
    // An error that speaks of absence is checked against the disc here, so a file that is there
    // but out of reach still gets a message.
    if (error == files::FileError::none || absent(path, error))
        return {};
    if (error == files::FileError::too_large) {
        auto length = files::file_length(path);
        // When the length can no longer be had, one byte over the bound stands in: a limit of 1000
        // is told with a size of 1001, so the message still agrees with itself.
        return too_large_text(what, path, length ? *length : limit + 1, limit);
    }
    return unreadable_text(what, {std::string(path)});
}

std::string text_damage(std::string_view bytes) {
    return no_text(bytes) ? kNoTextBytes : std::string();
}

std::string damaged_file_line(std::string_view path, std::string_view damage) {
    return shown(path, false) + ": " + std::string(damage);
}

std::string damaged_files_text(const std::vector<std::pair<std::string, std::string>>& files) {
    if (files.empty())
        return {};
    std::string text = "次のファイルの内容が正しくありません。";
    for (const auto& [path, damage] : files)
        text += "\r" + damaged_file_line(path, damage);
    return text;
}

std::string damaged_file_text(std::string_view path, std::string_view damage) {
    return damaged_files_text({{std::string(path), std::string(damage)}});
}

std::string text_file_line(std::string_view path) {
    const files::ReadRefusal r = files::read_refusal(path);
    if (!r.readable())
        return file_line(path, r);
    auto bytes = files::read_file(path);
    // The first look found the file readable, so it holds no reason for this failure; a second
    // look asks for one as things stand now.
    if (!bytes)
        return file_line(path, files::read_refusal(path));
    // Reaching this point means that the whole file was read into memory, just to check its bytes.
    if (std::string damage = text_damage(*bytes); !damage.empty())
        return damaged_file_line(path, damage);
    return shown(path, false);
}

std::string shown_path(std::string_view path) {
    return shown(path, false);
}

std::string failed_folder_line(std::string_view path) {
    std::string line = shown(path, false);
    // A code of 0 means that no system reason is known, and the folder is then named alone.
    if (const int e = files::last_system_error(); e != 0)
        line += ": " + files::system_error_text(e);
    return line;
}

std::string save_failure_text(std::string_view text, std::string_view path) {
    std::string out(text);
    // The file that failed may be the backup the program keeps of the one it saves. A save that did not go
    // through the platform's writer (a picture) has no reason of its own here: an older failure's is not
    // told.
    const std::string failed = files::last_failed_write();
    // The recorded path goes before the one passed in, as the two can differ. Without a recorded
    // path, the place where the file would be created is shown.
    out += "\r\n" + (failed.empty() ? shown(path, true) : failed);
    if (const int e = files::last_system_error(); e != 0 && !failed.empty())
        out += ": " + files::system_error_text(e);
    return out;
}

} // namespace shared
