#pragma once
// Every reader refuses a file larger than its format can need, unread. The user is told which file that was,
// its size and the reader's bound: a huge file in a data file's place is not missing, nor unreadable.
#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

// "<what>が大きすぎるため読み込めません", the path, and the file's size against the bound, one a line.
std::string too_large_text(std::string_view what, std::string_view path, std::uint64_t length,
                           std::uint64_t limit);

// The same text where the file at `path` is larger than `limit`; empty where it is not (or cannot be found).
std::string too_large_text_if(std::string_view what, std::string_view path, std::uint64_t limit);

} // namespace shared
