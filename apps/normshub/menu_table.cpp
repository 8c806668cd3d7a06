/*
 * Converts the menu table between its code page 932 bytes and UTF-8 records. Reading reports an
 * open failure or a cut last record inside the returned table; writing returns the file error.
 */
#include "apps/normshub/menu_table.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"

#include <algorithm>

namespace normshub {

namespace text = platform::text;

MenuTable read_menu_table(std::string_view windows_path) {
    MenuTable t;
    auto bytes = platform::files::read_file(windows_path, kMaxMenuTableBytes);
    if (!bytes) {
        t.error = bytes.error();
        return t;
    }
    text::InputReader in(text::cp932_to_utf8(*bytes));
    while (!in.eof()) {
        // No caption here is a normal end of the table, while a caption without a command below
        // marks the table as cut short.
        auto caption = in.input_text();
        if (!caption)
            break;
        auto command = in.input_text();
        if (!command) {
            t.cut_short = true;
            t.cut_short_caption = std::move(caption.value);
            break;
        }
        t.records.push_back({std::move(caption.value), std::move(command.value)});
    }
    return t;
}

std::string menu_table_bytes(const std::vector<MenuRecord>& records) {
    text::OutputText out;
    // Takes its text by value, so the caller's records keep their quotes: say "hi" is written as
    // say 'hi'.
    auto safe = [](std::string s) {
        std::replace(s.begin(), s.end(), '"', '\'');
        return s;
    };
    for (const auto& r : records)
        out.write({safe(r.caption), safe(r.command)});
    return out.cp932_bytes();
}

platform::files::FileError write_menu_table(std::string_view windows_path,
                                            const std::vector<MenuRecord>& records) {
    return platform::files::write_file_atomic(windows_path, menu_table_bytes(records));
}

} // namespace normshub
