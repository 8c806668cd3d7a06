/*
 * Registration precedes run_desktop, which is handed just the name "zurude".
 */
#include "platform/qt/desktop.h"

void register_zurude();

int main(int argc, char** argv) {
    register_zurude();
    return platform::qt::run_desktop("zurude", argc, argv);
}
