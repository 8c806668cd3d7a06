#pragma once
// The data root of a viewer: derived sub-folders, and the one-item settings file (name ending in _zurude.txt)
// that a viewer keeps beside itself.
#include "platform/files/error.h"

#include <optional>
#include <string>
#include <string_view>

namespace shared {

// The data root followed by the program's fixed sub-folders: "d:\" or "d:" + "surface\genbo\" give
// "d:\surface\genbo\"; "e:\data" gives "e:\data\surface\genbo\". The sub-folders are written without a
// leading backslash.
std::string data_subfolder(std::string_view data_path, std::string_view subfolders);

// The first item of the settings file, as the free-format input statement reads it (a quoted text up to its
// closing quote, or unquoted text up to a comma or the line end, leading blanks skipped). Empty optional when
// the file cannot be opened or read (a FIFO, device or folder in its place included); an empty text when the
// file or its item is empty. Only the first few KB of the file are read.
std::optional<std::string> read_settings_file(const std::string& windows_path);
// The same item from the file's bytes (code page 932), decoded.
std::string settings_item(std::string_view cp932_bytes);
// For the programs that read the file's items one after the other to its end, each into the same variable:
// the last item read (empty when the file holds none). Empty optional as read_settings_file.
std::optional<std::string> read_last_settings_item(const std::string& windows_path);
std::string last_settings_item(std::string_view cp932_bytes);

// What a program tells before it goes on as with no setting, when its settings file is there but cannot be
// read (a folder or a pipe in its place, a link in a loop, no leave to read it):
// "設定ファイルを読み込めません でした。" and, on a line of its own, the file as it lies on the disc and why.
// Empty where the file reads, or is not there at all (a first start, which each program tells in its own
// words).
std::string settings_failure_text(const std::string& windows_path);

// The whole first line of a settings file kept as plain text without quotes; empty optional when the file
// cannot be read.
std::optional<std::string> read_settings_line(const std::string& windows_path);
// Writes the text as that one plain line (CR LF), atomically, in code page 932; a text that code page 932
// cannot hold is refused.
platform::files::FileError write_settings_line(const std::string& windows_path, std::string_view line);

// Writes the item as one quoted line ("d:\" CR LF) in code page 932, atomically: on any failure the old file
// stays as it was. A text with a character that code page 932 cannot hold is refused (bad file name).
platform::files::FileError write_settings_file(const std::string& windows_path, std::string_view item);

// What a program says when it found no setting and took its default for this run: the file's name and the
// default, "とりあえず d:\ に設定しました。" when the default was written to the file, and that it could not
// be saved when the write failed (a read-only program folder).
std::string no_setting_message(std::string_view settings_file, std::string_view default_path, bool saved);

// The font size of a path label that follows the length of the path (in characters):
// up to 5: 17, 6 to 9: 13, 10 to 15: 12, over 15: 10 points (the start-up windows' current path).
double path_label_font_size(std::string_view path);

int character_count(std::string_view utf8);

} // namespace shared
