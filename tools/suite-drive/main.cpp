// suite-drive [PROGRAM] SCRIPT: runs a script of user actions and expectations on the headless backend.
#include "platform/headless/script.h"

#include <cstdio>
#include <iostream>
#include <string>

void register_all_programs();
#ifdef SUITE_HAVE_QT
namespace platform::qt {
void install_offscreen_shooter();
}
#endif

int main(int argc, char** argv) {
    register_all_programs();
#ifdef SUITE_HAVE_QT
    platform::qt::install_offscreen_shooter();
#endif
    std::string script;
    std::string program;
    if (argc == 2) {
        script = argv[1];
    } else if (argc == 3) {
        program = argv[1];
        script = argv[2];
    } else {
        std::fprintf(stderr, "usage: suite-drive [PROGRAM] SCRIPT\n");
        return 2;
    }
    // With a program named, a script without its own start line starts it first.
    int rc = platform::headless::run_script_file(script, std::cout, program);
    return rc;
}
