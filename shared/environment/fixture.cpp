/*
 * Puts start.txt into a test's folder, either from the three settings through
 * environment_file_bytes or from raw lines joined as UTF-8.
 */
#include "shared/environment/fixture.h"

#include "shared/fixtures/fixture_tree.h"

namespace shared::fixtures {

EnvironmentFile default_environment() {
    return {"12772078", "d:", "ＭＳ Ｐゴシック"};
}

bool write_environment_fixture(const std::filesystem::path& folder, const EnvironmentFile& env) {
    // When the items yield no bytes, nothing is written and the result is false.
    auto bytes = environment_file_bytes(env);
    return bytes && write_bytes(folder, kEnvironmentFileName, *bytes);
}

bool write_environment_lines(const std::filesystem::path& folder,
                             std::initializer_list<std::string_view> lines) {
    std::string text;
    for (auto line : lines) {
        text += line;
        text += "\r\n";
    }
    return write_cp932(folder, kEnvironmentFileName, text);
}

} // namespace shared::fixtures
