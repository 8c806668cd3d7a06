/*
 * Registers the menu program, then runs it on the desktop by name.
 */
#include "platform/qt/desktop.h"

void register_normshub();

int main(int argc, char** argv) {
    register_normshub();
    return platform::qt::run_desktop("normshub", argc, argv);
}
