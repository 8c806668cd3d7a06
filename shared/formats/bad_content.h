#pragma once
// A file whose reader gave up on it, named with why: a file that cannot be read with the system's reason (see
// unreadable_file_line), one that reads with its content as the reason (a file cut short, bytes of no
// format).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shared {

inline constexpr const char* kBadContent = "内容が正しい形式ではありません";
// A file that should hold text holding bytes that no text holds (see no_text).
inline constexpr const char* kNoTextBytes = "文字でないバイトが含まれています";
// A file cut short: its last line without an end, or one whose format says that more should follow.
inline constexpr const char* kCutShort = "途中で切れています";

// The file as it lies on the disc and, after ": ", why it could not be used: the system's reason where it
// cannot be read now, else kBadContent.
std::string bad_file_line(std::string_view path);

// "<what>を読み込めませんでした。" and the files, one a line as bad_file_line tells them; past a screenful
// the rest are counted, as unreadable_text does. Empty for no file.
std::string bad_files_text(std::string_view what, const std::vector<std::string>& paths);

// Whether the bytes of a file that should hold text (code page 932 in lines) are no text at all: a NUL or
// another control character than a tab, the line ends and the old end-of-file mark, as bytes of no format
// have within a few hundred of them.
bool no_text(std::string_view bytes);

// What one look at a block of such a file tells of its bytes.
struct TextBlock {
    bool no_text = false; // a byte that no text holds, as no_text tells it
    // Only ASCII, no control byte but tabs and line feeds, and every CR directly before an LF: the block's
    // lines are the bytes between its line feeds (a CR before one dropped), the same in code page 932 and in
    // UTF-8.
    bool plain = true;
};

// One pass over a block of such a file, for the readers that cut it into lines: the offsets of its line feeds
// (from the block's first byte, which must lie less than 4 GiB before its last) appended to `ends`, and what
// its bytes are.
TextBlock line_feeds(std::string_view bytes, std::vector<std::uint32_t>& ends);
// The same without the wider loads that line_feeds takes where the processor has them, as one without them
// looks (the tests hold the two alike).
TextBlock line_feeds_narrow(std::string_view bytes, std::vector<std::uint32_t>& ends);

} // namespace shared
