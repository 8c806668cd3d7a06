/*
 * Reads a table's files and gathers what went wrong, so that one run over many years ends in a few
 * messages instead of one at each file. A caller passes the same UnreadFiles to every read and
 * calls tell once at the end. Damaged files are noted but their bytes are still returned.
 */
#include "apps/netannual/station_files.h"

#include "platform/files/io.h"
#include "shared/formats/file_limit.h"

#include <algorithm>

namespace netannual {

namespace ui = platform::ui;

void UnreadFiles::tell(ui::App& app) const {
    for (const std::string& text : too_large)
        app.msgbox(text, ui::mb::Exclamation);
    if (!paths.empty())
        app.msgbox(shared::unreadable_text("ファイル", paths), ui::mb::Exclamation);
    if (!damaged.empty()) {
        std::string text = "次のファイルの内容が正しくありません。";
        for (const std::string& path : damaged)
            text += "\r" + shared::text_file_line(path);
        app.msgbox(text, ui::mb::Exclamation);
    }
}

std::optional<std::string> read_table_file(const std::string& path, std::uint64_t limit, UnreadFiles& unread) {
    auto bytes = platform::files::read_file(path, limit);
    if (bytes) {
        // A damaged file still gives what it holds; it is named with what is wrong with it.
        if (!shared::text_damage(*bytes).empty() &&
            std::find(unread.damaged.begin(), unread.damaged.end(), path) == unread.damaged.end())
            unread.damaged.push_back(path);
        return std::move(*bytes);
    }
    // The size refusal keeps its whole text, because the limit it names is known only here. An
    // absent file leaves no note.
    if (bytes.error() == platform::files::FileError::too_large)
        unread.too_large.push_back(shared::read_failure_text("ファイル", path, bytes.error(), limit));
    else if (!shared::absent(path, bytes.error()))
        unread.paths.push_back(path);
    return std::nullopt;
}

} // namespace netannual
