#pragma once
// The environment file of the normals suite, start.txt: the settings program writes it in its own folder, and
// the six normals viewers, which live in sub-folders of that folder, read it at start-up. Three quoted lines
// in code page 932: the back colour of the grids' fixed cells as the decimal text of a colour number, the
// data path as the user typed it, and the font name of the fixed cells.
#include "platform/files/error.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shared {

inline constexpr const char* kEnvironmentFileName = "start.txt";

// What a viewer says before it ends when it cannot read the file.
inline constexpr const char* kEnvironmentReadFailure =
    "環境設定ファイルの読み込みに失敗しました。環境設定を行ってください。";

// What a viewer says before it ends when its data is not under the environment file's data path.
inline std::string normals_data_not_found(const std::string& data_path) {
    return "環境設定ファイルで指定された " + data_path +
           " ドライブにアクセスしましたが、環境設定ファイルが見つかりません。\r\n"
           "CD-ROMの確認、環境設定をおこなって下さい。\r\nプログラムを終了します。";
}

struct EnvironmentFile {
    std::string color;     // "12772078"
    std::string data_path; // "d:", "d:\data\kijunchi", "/media/cdrom"
    std::string font;      // "ＭＳ Ｐゴシック"
    bool operator==(const EnvironmentFile&) const = default;
};

// What a read found: the items in the order of the file (those it could not read are empty), how many it
// read, and why it stopped short (the open failure, or input_past_end when the file holds fewer than three
// items).
struct EnvironmentRead {
    EnvironmentFile items;
    int count = 0;
    platform::files::FileError error = platform::files::FileError::none;
};

// Paths as the programs write them (app().path() + "\\start.txt"). Only the first few KB of the file are
// read.
EnvironmentRead read_environment_items(std::string_view windows_path);
// The items of the file's bytes (code page 932).
EnvironmentRead parse_environment_items(std::string_view cp932_bytes);
// All three items, or the reason there are not three.
platform::files::Result<EnvironmentFile> read_environment_file(std::string_view windows_path);

// The file's bytes: each item in double quotes followed by CR LF, in code page 932. Empty when an item holds
// a character that code page 932 cannot store or a double quote, which the format cannot hold either.
// (Inline, so that the demo disc writer, which links only the platform, writes the same bytes.)
inline std::optional<std::string> environment_file_bytes(const EnvironmentFile& env) {
    std::string text;
    for (const std::string* item : {&env.color, &env.data_path, &env.font}) {
        if (item->find('"') != std::string::npos)
            return std::nullopt;
        text += platform::text::write_line({*item});
    }
    return platform::text::utf8_to_cp932(text);
}
// Writes the file atomically, so that a failed save leaves the old settings in place. bad_file_name when the
// items cannot be stored (see environment_file_bytes).
platform::files::FileError write_environment_file(std::string_view windows_path, const EnvironmentFile& env);

// Where a viewer finds the file: the parent of its own folder ("/suite/normals/normview" ->
// "/suite/normals/start.txt"); either separator is taken.
std::string viewer_environment_path(std::string_view program_folder);

// The colour item as a colour number 0x00BBGGRR (the text read by Val); empty when it is none.
std::optional<std::uint32_t> environment_color(std::string_view color_text);

} // namespace shared
