/*
 * Registers baiu first, then starts the desktop runner under that name.
 */
#include "platform/qt/desktop.h"
void register_baiu();
int main(int argc, char** argv) {
    register_baiu();
    return platform::qt::run_desktop("baiu", argc, argv);
}
