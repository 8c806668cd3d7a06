/*
 * Registers normview first, so that the desktop runner can find it by name.
 */
#include "platform/qt/desktop.h"
void register_normview();
int main(int argc, char** argv) {
    register_normview();
    return platform::qt::run_desktop("normview", argc, argv);
}
