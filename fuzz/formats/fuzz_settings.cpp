// Any bytes as the small files a user edits by hand beside a program: the settings file's first item, the
// environment file's three items and the colour taken from the first, without a crash and within the bound
// that the readers read of such a file.
#include "fuzz/keep.h"
#include "platform/files/io.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // What the readers see of a file: its first few KB.
    std::string_view head = bytes.substr(0, platform::files::kSettingsReadBound);
    fuzz::Keep keep;
    keep(shared::settings_item(head).size());
    shared::EnvironmentRead env = shared::parse_environment_items(head);
    if (env.count < 0 || env.count > 3 || (env.count < 3) != (env.error != platform::files::FileError::none))
        __builtin_trap();
    keep(env.items.data_path.size());
    keep(env.items.font.size());
    if (auto colour = shared::environment_color(env.items.color))
        keep(*colour);
    keep(shared::path_label_font_size(env.items.data_path) > 0);
    return keep.done();
}
