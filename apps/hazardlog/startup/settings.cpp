#include "apps/hazardlog/startup/settings.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace hazardlog {

namespace {
// Two paths of at most 260 characters, under 2 KB; the limit is 32 times that, so that only a runaway file is
// no settings file of ours.
constexpr std::uint64_t kMaxBytes = 64 * 1024;
} // namespace

std::optional<Settings> read_settings(std::string_view path) {
    namespace files = platform::files;
    // Only a file that is not there at all starts the probe: a folder, a pipe or a link in a loop in its
    // place is a file that cannot be read, as is one without leave to read it.
    const files::ReadRefusal refusal = files::read_refusal(path);
    if (!refusal.there)
        return std::nullopt;
    Settings s;
    if (!refusal.readable())
        return s;
    auto file = files::open_read(path);
    if (!file || file->length() > kMaxBytes)
        return s;
    auto bytes = file->read_all();
    if (!bytes)
        return s;
    return parse_settings(*bytes);
}

Settings parse_settings(std::string_view bytes) {
    Settings s;
    // Whole lines, ended by CR LF, CR or LF.
    std::string text = platform::text::cp932_to_utf8(bytes.substr(0, std::min<std::size_t>(bytes.size(), kMaxBytes)));
    std::string* fields[] = {&s.data_dir, &s.table_file};
    std::size_t at = 0;
    for (auto* f : fields) {
        if (at >= text.size())
            break;
        auto end = text.find_first_of("\r\n", at);
        *f = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end == std::string::npos)
            break;
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return s;
}

SettingsWrite write_settings(std::string_view path, const Settings& s) {
    auto bytes = platform::text::utf8_to_cp932(s.data_dir + "\r\n" + s.table_file + "\r\n");
    if (!bytes)
        return SettingsWrite::not_encodable;
    return platform::files::write_file_atomic(path, *bytes) == platform::files::FileError::none
               ? SettingsWrite::ok
               : SettingsWrite::failed;
}

} // namespace hazardlog
