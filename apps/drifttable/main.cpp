/*
 * Registers the drifttable program, then runs it by name on the desktop.
 */
#include "platform/qt/desktop.h"
void register_drifttable();
int main(int argc, char** argv) {
    register_drifttable();
    return platform::qt::run_desktop("drifttable", argc, argv);
}
