#include "apps/launchpad/launch_table.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/statements.h"

#include <optional>

namespace launchpad {

using platform::files::FileError;
namespace text = platform::text;

namespace {
// The launcher's files are edited by hand: LF alone ends a line as CR LF does. A table far larger than 22
// short records is no launch table and is refused; of the one-item files only the start is read.
std::optional<text::InputReader> open_text(std::string_view windows_path, FileError* error = nullptr,
                                           bool whole = false) {
    auto bytes = whole ? platform::files::read_file(windows_path, kMaxTableBytes)
                       : platform::files::read_file_head(windows_path, platform::files::kSettingsReadBound);
    if (!bytes) {
        if (error)
            *error = bytes.error();
        return std::nullopt;
    }
    return text::InputReader(text::cp932_to_utf8(*bytes), text::InputReader::LineEnds::any);
}
} // namespace

LaunchTable read_launch_table(std::string_view windows_path) {
    LaunchTable t;
    auto in = open_text(windows_path, &t.error, true);
    if (!in)
        return t;
    if (!in->line_input())
        return t;
    for (auto& r : t.records) {
        std::string* items[] = {&r.caption,  &r.command,  &r.flags[0], &r.flags[1],
                                &r.flags[2], &r.flags[3], &r.flags[4]};
        for (std::string* item : items) {
            auto v = in->input_text();
            if (!v) {
                t.cut = item != items[0];
                return t;
            }
            *item = std::move(v.value);
        }
        ++t.records_read;
    }
    return t;
}

int usable_records(const LaunchTable& table) {
    int n = 0;
    for (const LaunchRecord& r : table.records) {
        bool shown = false;
        for (int kind = 0; kind < kKinds; ++kind)
            shown = shown || shown_for_kind(r, kind);
        n += shown && !r.command.empty();
    }
    return n;
}

bool shown_for_kind(const LaunchRecord& record, int kind) {
    if (kind < 0 || kind >= kKinds)
        return false;
    // The flag is compared with the number 1, as the table's texts always were: "1", 1 and " 1.0" show the
    // button; an empty item or a text that is no number hides it.
    auto v = text::cdbl(record.flags[static_cast<std::size_t>(kind)]);
    return v && v.value == 1;
}

int read_cdrom_type(std::string_view windows_path) {
    auto in = open_text(windows_path);
    if (!in)
        return kAllKinds;
    auto item = in->input_text();
    if (!item)
        return kAllKinds;
    auto v = text::cdbl(item.value);
    if (!v || v.value < 0 || v.value >= kKinds || v.value != static_cast<int>(v.value))
        return kAllKinds;
    return static_cast<int>(v.value);
}

FileError write_cdrom_type(std::string_view windows_path, int kind) {
    return platform::files::write_file_atomic(windows_path, text::print_line({kind}));
}

std::string read_verinfo(std::string_view windows_path) {
    auto in = open_text(windows_path);
    if (!in)
        return {};
    auto line = in->line_input();
    return line ? line.value : std::string();
}

} // namespace launchpad
