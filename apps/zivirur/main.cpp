/*
 * Registers the program first, because run_desktop receives only its name.
 */
#include "platform/qt/desktop.h"

void register_zivirur();

int main(int argc, char** argv) {
    register_zivirur();
    return platform::qt::run_desktop("zivirur", argc, argv);
}
