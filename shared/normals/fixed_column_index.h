#pragma once
// Station indexes of fixed columns (the upper-air and the volunteer snow station lists): header lines, then
// one station a line, each field at columns that count characters of the decoded line. The column table is
// the caller's; so are the checks of the fields and their texts.
#include "platform/files/error.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shared::normals {

struct FixedColumn {
    std::size_t start1, len; // a field past a short line's end reads as the part that exists
};

struct FixedColumnIndex {
    std::vector<std::vector<std::string>> records; // one field per column of the table, in file order
    bool headers_complete = false;                 // the file held all its header lines
};

FixedColumnIndex parse_fixed_column_index(std::string_view utf8_text, int header_lines,
                                          std::span<const FixedColumn> columns);

// The largest index is drifttable's snow station index: two header lines and 2000 stations, a line at most 86
// columns of up to two bytes each and its CR LF (348 KB). The limit is 16 times that: it guards against a
// runaway file, never a real one, which is refused unread (too_large).
inline constexpr std::uint64_t kLargestFixedColumnIndexBytes = (2 + 2000) * (2 * 86 + 2);
inline constexpr std::uint64_t kMaxFixedColumnIndexBytes = 16 * kLargestFixedColumnIndexBytes;
// The file at a path as the programs write it, decoded from code page 932.
platform::files::Result<FixedColumnIndex> read_fixed_column_index(std::string_view windows_path,
                                                                  int header_lines,
                                                                  std::span<const FixedColumn> columns);

} // namespace shared::normals
