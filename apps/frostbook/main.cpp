/*
 * Registers frostbook first, then returns the desktop run's exit code.
 */
#include "platform/qt/desktop.h"
void register_frostbook();
int main(int argc, char** argv) {
    register_frostbook();
    return platform::qt::run_desktop("frostbook", argc, argv);
}
