/*
 * Registers fineview, then asks the Qt desktop runner for it by name.
 */
#include "platform/qt/desktop.h"
void register_fineview();
int main(int argc, char** argv) {
    register_fineview();
    return platform::qt::run_desktop("fineview", argc, argv);
}
