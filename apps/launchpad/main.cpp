/*
 * Registers the launcher, then runs it on the Qt desktop.
 */
#include "platform/qt/desktop.h"

void register_launchpad();

int main(int argc, char** argv) {
    register_launchpad();
    return platform::qt::run_desktop("launchpad", argc, argv);
}
