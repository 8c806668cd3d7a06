/*
 * Registers rainview first, so that run_desktop can find it by name.
 */
#include "platform/qt/desktop.h"
void register_rainview();
int main(int argc, char** argv) {
    register_rainview();
    return platform::qt::run_desktop("rainview", argc, argv);
}
