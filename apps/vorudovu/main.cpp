/*
 * Registers the program first, then runs it by its name.
 */
#include "platform/qt/desktop.h"
void register_vorudovu();
int main(int argc, char** argv) {
    register_vorudovu();
    return platform::qt::run_desktop("vorudovu", argc, argv);
}
