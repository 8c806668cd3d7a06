/*
 * Reads and writes small settings files in code page 932, and builds the paths and messages that
 * go with them. Reading takes a bounded start of the file, picks an item or line from the raw
 * bytes and only then converts it to UTF-8; writing converts first and refuses text that would not
 * read back as the same item or line. The readers return nullopt for a failed read, and
 * settings_failure_text tells a missing file from an unreadable one.
 */
#include "shared/formats/settings_file.h"

#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"

namespace shared {

int character_count(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string data_subfolder(std::string_view data_path, std::string_view subfolders) {
    std::string p(data_path);
    // Exactly one backslash joins the parts if the path has none at its end; an empty path gives a
    // path that starts with the backslash.
    if (p.empty() || p.back() != '\\')
        p += '\\';
    p += subfolders;
    return p;
}

namespace {
// The first item of a line as the free-format input statement takes it.
std::string first_item(std::string_view text) {
    // The search runs on code page 932 bytes. Quote, comma and line ends are all below 0x40, where
    // no second byte of a double-byte character lies, so none is found inside a character.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && text[i] == '"') {
        std::size_t end = text.find('"', i + 1);
        std::size_t stop = text.find_first_of("\r\n", i + 1);
        // A quoted item without a closing quote on its own line ends at the line break, or at the
        // end of the text. Commas inside the quotes belong to it: "a,b",c gives a,b.
        if (end == std::string_view::npos || (stop != std::string_view::npos && stop < end))
            end = stop;
        return std::string(
            text.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
    }
    std::size_t end = text.find_first_of(",\r\n", i);
    std::string item(text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
    // Only an unquoted item loses its trailing blanks; quotes preserve them.
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
        item.pop_back();
    return item;
}

// The item that `item` takes from the start of the file. A settings file is one short line: of a huge file
// only the start is read and looked at.
std::optional<std::string> read_item(const std::string& windows_path, std::string (*item)(std::string_view)) {
    auto bytes = platform::files::read_file_head(windows_path, platform::files::kSettingsReadBound);
    if (!bytes)
        return std::nullopt;
    return item(*bytes);
}
} // namespace

std::optional<std::string> read_settings_file(const std::string& windows_path) {
    return read_item(windows_path, settings_item);
}

std::string settings_item(std::string_view cp932_bytes) {
    return platform::text::cp932_to_utf8(first_item(cp932_bytes));
}

std::optional<std::string> read_last_settings_item(const std::string& windows_path) {
    return read_item(windows_path, last_settings_item);
}

std::string last_settings_item(std::string_view cp932_bytes) {
    platform::text::InputReader in{std::string(cp932_bytes)};
    // Keeps the latest item that was read successfully, so a failing read at the end does not lose
    // the one before; without any item the result is empty.
    std::string last;
    while (!in.eof()) {
        auto item = in.input_text();
        if (!item)
            break;
        last = std::move(item.value);
    }
    return platform::text::cp932_to_utf8(last);
}

std::string settings_failure_text(const std::string& windows_path) {
    auto bytes = platform::files::read_file_head(windows_path, platform::files::kSettingsReadBound);
    // A missing file is no failure and gives no text. The order matters: error() is asked for only
    // when the read did not succeed.
    if (bytes || absent(windows_path, bytes.error()))
        return {};
    return unreadable_text("設定ファイル", {windows_path});
}

std::optional<std::string> read_settings_line(const std::string& windows_path) {
    auto bytes = platform::files::read_file_head(windows_path, platform::files::kSettingsReadBound);
    if (!bytes)
        return std::nullopt;
    std::string_view text = *bytes;
    // The whole first line is taken, commas and quotes included; without a line break it runs to
    // the end of what was read.
    return platform::text::cp932_to_utf8(text.substr(0, text.find_first_of("\r\n")));
}

platform::files::FileError write_settings_line(const std::string& windows_path, std::string_view line) {
    auto encoded = platform::text::utf8_to_cp932(line);
    // A line break inside would make read_settings_line return only the part before it, so nothing
    // is written.
    if (!encoded || encoded->find_first_of("\r\n") != std::string::npos)
        return platform::files::FileError::bad_file_name;
    return platform::files::write_file_atomic(windows_path, *encoded + "\r\n");
}

platform::files::FileError write_settings_file(const std::string& windows_path, std::string_view item) {
    auto encoded = platform::text::utf8_to_cp932(item);
    // A quote inside would end the item early in first_item. The quotes added below let commas and
    // outer blanks survive the way back.
    if (!encoded || encoded->find('"') != std::string::npos)
        return platform::files::FileError::bad_file_name;
    return platform::files::write_file_atomic(windows_path, "\"" + *encoded + "\"\r\n");
}

std::string no_setting_message(std::string_view settings_file, std::string_view default_path, bool saved) {
    return "ファイル(" + std::string(settings_file) + ")が無いか、中身がありませでした。\r\nとりあえず " +
           std::string(default_path) +
           (saved ? " に設定しました。" : " に設定しましたが、ファイルに保存できませんでした。");
}

double path_label_font_size(std::string_view path) {
    // Counts characters, not bytes, so a Japanese path is not shrunk too early: 9 characters give
    // size 13, 10 give 12.
    int n = character_count(path);
    if (n <= 5)
        return 17;
    if (n <= 9)
        return 13;
    if (n <= 15)
        return 12;
    return 10;
}

} // namespace shared
