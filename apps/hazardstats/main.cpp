/*
 * Registers hazardstats first, then runs the desktop under that name.
 */
#include "platform/qt/desktop.h"
void register_hazardstats();
int main(int argc, char** argv) {
    register_hazardstats();
    return platform::qt::run_desktop("hazardstats", argc, argv);
}
