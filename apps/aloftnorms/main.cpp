/*
 * Registers the aloftnorms program before starting the desktop under that name.
 */
#include "platform/qt/desktop.h"
void register_aloftnorms();
int main(int argc, char** argv) {
    register_aloftnorms();
    return platform::qt::run_desktop("aloftnorms", argc, argv);
}
