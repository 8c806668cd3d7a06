/*
 * Registers the program, then starts the desktop under the same name, "world".
 */
#include "platform/qt/desktop.h"
void register_world();
int main(int argc, char** argv) {
    register_world();
    return platform::qt::run_desktop("world", argc, argv);
}
