/*
 * Registers the program before running it, since run_desktop is given only its name.
 */
#include "platform/qt/desktop.h"
void register_zaviderezu();
int main(int argc, char** argv) {
    register_zaviderezu();
    return platform::qt::run_desktop("zaviderezu", argc, argv);
}
