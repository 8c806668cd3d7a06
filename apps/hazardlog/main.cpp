#include "platform/qt/desktop.h"
void register_hazardlog();
int main(int argc, char** argv) {
    register_hazardlog();
    return platform::qt::run_desktop("hazardlog", argc, argv);
}
