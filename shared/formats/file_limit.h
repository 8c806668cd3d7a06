#pragma once
// The messages that name a file a program could not read or write. Every reader refuses a file larger than
// its format can need, unread; a file that is there but cannot be read is not taken for a missing one; a save
// that failed says which file and the system's reason. The user is told which file that was in each case.
#include "platform/files/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shared {

// "<what>が大きすぎるため読み込めません", the path, and the file's size against the bound, one a line.
std::string too_large_text(std::string_view what, std::string_view path, std::uint64_t length,
                           std::uint64_t limit);

// The same text where the file at `path` is larger than `limit`; empty where it is not (or cannot be found).
std::string too_large_text_if(std::string_view what, std::string_view path, std::uint64_t limit);

// Whether a failed read means that the file is not there (absent, or a folder on its way absent): the
// readers' own case, told in their own words or not at all.
bool absent(platform::files::FileError error);
// The same for a read of `path`, asked of the disc too: a lookup that found no file may have met a file that
// is there but cannot be reached (a link in a loop, a folder that may not be looked into), which is no absent
// file.
bool absent(std::string_view path, platform::files::FileError error);

// Why the file at `path` cannot be read, as the system words it (our own words for a folder or a pipe in its
// place; the system's for a file that is not there); empty where it reads now.
std::string unreadable_reason(std::string_view path);

// The file as it lies on the disc and, after ": ", why it cannot be read (see unreadable_reason).
std::string unreadable_file_line(std::string_view path);

// What a program says of a file it could not open, with the file and the reason on a line of their own
// (see unreadable_file_line): its own words for a missing file (`missing_words`) where nothing is there,
// "<what>を読み込めませんでした。" where the file is there but cannot be read. A reader of text files passes
// `text_file`, so that a file that reads but whose text is damaged is told so (see text_file_line).
std::string open_failure_text(std::string_view missing_words, std::string_view what, std::string_view path,
                              bool text_file = false);

// "<what>を読み込めませんでした。" and the files, one a line with its reason (see unreadable_file_line):
// files that are there but cannot be read (no permission, a folder or a pipe in a file's place, a disc that
// fails). Past a screenful the rest are counted, not listed. Empty for no file. With `text_files`, a file
// that reads is told with what is wrong with its text (see text_file_line).
std::string unreadable_text(std::string_view what, const std::vector<std::string>& paths,
                            bool text_files = false);

// The same text of lines already made, each a file and why (see unreadable_file_line and
// damaged_file_line): for a reader that knows more of a file than its bytes tell, as one whose format says
// that it is cut short.
std::string file_lines_text(std::string_view what, const std::vector<std::string>& lines);

// What a read of `path` that failed with `error` is told as: nothing for an absent file, the too-large text,
// or the unreadable text.
std::string read_failure_text(std::string_view what, std::string_view path, platform::files::FileError error,
                              std::uint64_t limit);

// Why the bytes of a text file are no whole text: "文字でないバイトが含まれています" where it holds bytes that no
// text holds (control codes other than tab, CR, LF and the old end-of-file mark); empty where it is text (an
// empty file too). No text layout marks a file's end: a last line without its end is read as it stands and
// is told nothing.
std::string text_damage(std::string_view bytes);

// The file as it lies on the disc and, after ": ", what is wrong with its contents (see text_damage).
std::string damaged_file_line(std::string_view path, std::string_view damage);

// What a reader says of text files it read to their end and showed whose text is damaged (see text_damage):
// "次のファイルの内容が正しくありません。" and each file with what is wrong, one a line (see
// damaged_file_line). Empty for no file.
std::string damaged_files_text(const std::vector<std::pair<std::string, std::string>>& files);
// The same for one file.
std::string damaged_file_text(std::string_view path, std::string_view damage);

// The text file at `path` as it lies on the disc and, after ": ", why it cannot be read (see
// unreadable_file_line) or, where it reads, what is wrong with its text (see text_damage); the file alone
// where neither is.
std::string text_file_line(std::string_view path);

// The file at `path` as it lies on the disc (the case of a disc copy's names, native separators), else as
// it would lie there.
std::string shown_path(std::string_view path);

// A folder whose listing has just failed, as it lies on the disc, and after ": " the system's reason for
// that failure (the last failed file operation on this thread).
std::string failed_folder_line(std::string_view path);

// A program's own words for a save that failed, then the file as it would lie on the disc (the one whose
// write failed, where the platform's writer says) and the system's
// reason for the last failure of a file operation on this thread (in the user's language where the system
// speaks it), on a line of their own.
std::string save_failure_text(std::string_view text, std::string_view path);

} // namespace shared
