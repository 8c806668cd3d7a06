/*
 * Registers the program, then hands control to the desktop runner.
 */
#include "platform/qt/desktop.h"
void register_youso();
int main(int argc, char** argv) {
    register_youso();
    return platform::qt::run_desktop("youso", argc, argv);
}
