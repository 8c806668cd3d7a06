// suite-drive [--desktop] [--in DIR] [PROGRAM] SCRIPT: runs a script of user actions and expectations on the
// headless backend, or with --desktop on the desktop backend through real input on the X display in DISPLAY.
#include "platform/headless/script.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

void register_all_programs();
#ifdef SUITE_HAVE_QT
namespace platform::qt {
void install_offscreen_shooter();
int run_desktop_script(const std::string& script, const platform::headless::ScriptOptions& options);
} // namespace platform::qt
#endif

int main(int argc, char** argv) {
    register_all_programs();
    platform::headless::ScriptOptions options;
    bool desktop = false;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--desktop") == 0)
            desktop = true;
        else if (std::strcmp(argv[i], "--in") == 0 && i + 1 < argc)
            options.dir = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    std::string script;
    if (rest.size() == 1) {
        script = rest[0];
    } else if (rest.size() == 2) {
        options.program = rest[0];
        script = rest[1];
    } else {
        std::fprintf(stderr, "usage: suite-drive [--desktop] [--in DIR] [PROGRAM] SCRIPT\n");
        return 2;
    }
    if (desktop) {
#ifdef SUITE_HAVE_QT
        return platform::qt::run_desktop_script(script, options);
#else
        std::fprintf(stderr, "suite-drive: this build has no desktop backend\n");
        return 2;
#endif
    }
#ifdef SUITE_HAVE_QT
    platform::qt::install_offscreen_shooter();
#endif
    // With a program named, a script without its own start line starts it first.
    return platform::headless::run_script_file(script, std::cout, options);
}
