/*
 * Reads a commentary text with its line ends made uniform and works out where its caret goes.
 * Positions are counted in characters of the UTF-8 text, not in bytes.
 */
#include "shared/formats/commentary_file.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"

namespace shared {

namespace {
// Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts characters.
int count_characters(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        n += (ch & 0xC0) != 0x80;
    return n;
}
} // namespace

std::optional<std::string> read_commentary_file(const std::string& windows_path) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes)
        return std::nullopt;
    // CR and LF never occur inside a two-byte character of code page 932, so the lines can be cut before
    // decoding.
    const std::string& b = *bytes;
    std::string lines;
    lines.reserve(b.size() + b.size() / 32 + 2);
    std::size_t start = 0;
    while (start < b.size()) {
        std::size_t cr = b.find('\r', start);
        // Only a CR ends a line; a lone LF stays inside its line.
        if (cr == std::string::npos) {
            lines.append(b, start, std::string::npos);
            lines += "\r\n";
            break;
        }
        lines.append(b, start, cr - start);
        lines += "\r\n";
        start = cr + 1;
        if (start < b.size() && b[start] == '\n')
            ++start;
    }
    return platform::text::cp932_to_utf8(lines);
}

// With the key after 10 characters, p is 11 and the caret 291; in a text of 200 characters it
// stops at 200.
int commentary_caret(const std::string& text, const std::string& key) {
    int length = count_characters(text);
    int p = 0;
    if (key.empty()) {
        p = text.empty() ? 0 : 1;
    } else if (auto at = text.find(key); at != std::string::npos) {
        p = count_characters(std::string_view(text).substr(0, at)) + 1;
    }
    long caret = static_cast<long>(p) + 280;
    return caret > length ? length : static_cast<int>(caret);
}

} // namespace shared
