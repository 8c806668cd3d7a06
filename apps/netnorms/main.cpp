/*
 * Registers the program, then hands control to the Qt desktop runner under the same name.
 */
#include "platform/qt/desktop.h"
void register_netnorms();
int main(int argc, char** argv) {
    register_netnorms();
    return platform::qt::run_desktop("netnorms", argc, argv);
}
