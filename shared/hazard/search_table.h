#pragma once
// The search table sgtable.stb: the 48-byte header of every record file, one after another, little-endian, no
// file header. The number of entries is the length divided by 48; trailing bytes form no entry.
#include "shared/hazard/event_record.h"

#include "platform/files/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shared::hazard {

inline constexpr const char* kSearchTableFile = "sgtable.stb";
// The largest table lists every record the record files' names allow: 84 areas, 80 years (1971 to 2050) and
// 99 serials (665 280 headers, 32 MB). The limit is 16 times that: it guards against a runaway file, never a
// real one; a larger file is not read.
inline constexpr std::uint64_t kLargestSearchTableBytes = kHeaderBytes * 84 * 80 * 99;
inline constexpr std::uint64_t kMaxSearchTableBytes = 16 * kLargestSearchTableBytes;

// The header of a record's first bytes in the record's byte order (missing bytes read as 0).
RecordHeader header_of(std::string_view bytes, bool big_endian);
// Entries of a table's bytes, in file order.
std::vector<RecordHeader> parse_search_table(std::string_view bytes);
// The table file's entries into `entries`, whose room a caller keeps from one read to the next (a table of
// tens of megabytes is then neither asked of the system nor touched anew at every search). The file is read a
// block at a time. too_large (7) for a file longer than kMaxSearchTableBytes, its length then in `length`;
// the file layer's error where it cannot be opened or read.
platform::files::FileError read_search_table(std::string_view path, std::vector<RecordHeader>& entries,
                                             std::uint64_t& length);
// What a program says of a table file over the limit: its name, its size and the limit.
std::string search_table_too_large_text(std::string_view path, std::uint64_t length);

// What a program says of a table that a read (read_search_table, or a look at its length) could not take
// with `error`: the too-large text, or "<what>を読み込めませんでした。" and the file as it lies on the disc
// with the system's reason (a folder, a pipe, a link in a loop, a file without leave to read it in its
// place). Empty where the read went, and where no table is there: each program tells that in its own words.
std::string search_table_failure_text(std::string_view what, std::string_view path,
                                      platform::files::FileError error, std::uint64_t length);

// Whether an entry is one that no table holds: its area (word 2), the number of the folder that holds its
// record, two digits in the folder's name (0 in an entry the readers pass over), lies outside 0-99.
bool foreign_entry(const RecordHeader& entry);
// The entries that no table holds (see foreign_entry).
std::size_t foreign_entry_count(const std::vector<RecordHeader>& entries);
// Whether `foreign` entries of `total` make a file no search table at all: more than half of them, as bytes of
// no format give (an area within 0-99 is one word value in hundreds). A table with a few such entries is
// searched for its sound ones.
bool no_search_table(std::size_t foreign, std::size_t total);
// What a reader says of a table it searched that holds entries no table holds: the file, and how many of its
// entries were passed over.
std::string foreign_entries_text(std::string_view path, std::size_t foreign);

} // namespace shared::hazard
