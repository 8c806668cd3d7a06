/*
 * Reads, writes and locates the three-item settings file and turns its colour text into a number.
 * Reading goes from the head of the file through parse_environment_items, which keeps what it
 * found even when items are missing; read_environment_file narrows that to all three or an error.
 */
#include "shared/environment/environment_file.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "platform/text/val.h"

#include <cmath>

namespace shared {

using platform::files::FileError;

EnvironmentRead read_environment_items(std::string_view windows_path) {
    EnvironmentRead r;
    // Three short lines: of a larger file only the start is read, so that an item beyond it is simply absent.
    auto bytes = platform::files::read_file_head(windows_path, platform::files::kSettingsReadBound);
    if (!bytes) {
        // The file could not be read, so count stays 0 and the items stay empty.
        r.error = bytes.error();
        return r;
    }
    return parse_environment_items(*bytes);
}

EnvironmentRead parse_environment_items(std::string_view cp932_bytes) {
    EnvironmentRead r;
    platform::text::InputReader in(platform::text::cp932_to_utf8(cp932_bytes));
    // The order of these pointers is the order of the items in the file.
    std::string* slots[] = {&r.items.color, &r.items.data_path, &r.items.font};
    for (std::string* slot : slots) {
        auto item = in.input_text();
        if (!item) {
            // With two items in the file, color and data_path are filled, font stays empty and
            // count is 2.
            r.error = FileError::input_past_end;
            break;
        }
        *slot = std::move(item.value);
        ++r.count;
    }
    return r;
}

platform::files::Result<EnvironmentFile> read_environment_file(std::string_view windows_path) {
    EnvironmentRead r = read_environment_items(windows_path);
    if (r.error != FileError::none)
        return r.error;
    return std::move(r.items);
}

FileError write_environment_file(std::string_view windows_path, const EnvironmentFile& env) {
    auto bytes = environment_file_bytes(env);
    // Checked before anything is written, so items that cannot be stored leave the existing file
    // alone.
    if (!bytes)
        return FileError::bad_file_name;
    return platform::files::write_file_atomic(windows_path, *bytes);
}

std::string viewer_environment_path(std::string_view program_folder) {
    std::string_view folder = program_folder;
    // Without this a trailing separator would make the folder its own parent. The size check keeps
    // a lone "/", which gives "/start.txt".
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.remove_suffix(1);
    std::size_t cut = folder.find_last_of("/\\");
    std::string parent =
        cut == std::string_view::npos ? std::string() : std::string(folder.substr(0, cut + 1));
    return parent + kEnvironmentFileName;
}

std::optional<std::uint32_t> environment_color(std::string_view color_text) {
    auto v = platform::text::val_checked(color_text);
    if (!v || !std::isfinite(v.value))
        return std::nullopt;
    // The fraction goes before the range check: 16777215.9 is accepted as 0xFFFFFF, 16777216 is
    // refused. "12772078" gives 0x00C2E2EE, that is red 238, green 226, blue 194.
    double n = std::trunc(v.value);
    if (n < 0 || n > 0xFFFFFF)
        return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

} // namespace shared
