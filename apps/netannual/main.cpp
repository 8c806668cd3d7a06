/*
 * Registers netannual, then runs it on the Qt desktop.
 */
#include "platform/qt/desktop.h"
void register_netannual();
int main(int argc, char** argv) {
    register_netannual();
    return platform::qt::run_desktop("netannual", argc, argv);
}
