#include "platform/headless/script.h"

#include <cstdio>

namespace platform::qt {

int run_desktop_script(const std::string& script, const headless::ScriptOptions& options) {
    (void)script, (void)options;
    std::fprintf(stderr, "suite-drive: the desktop driver is not built yet\n");
    return 2;
}

} // namespace platform::qt
