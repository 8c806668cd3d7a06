/*
 * Registers tablebook before running the desktop, whose result becomes the exit code.
 */
#include "platform/qt/desktop.h"
void register_tablebook();
int main(int argc, char** argv) {
    register_tablebook();
    return platform::qt::run_desktop("tablebook", argc, argv);
}
