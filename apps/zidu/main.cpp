#include "platform/qt/desktop.h"
void register_zidu();
int main(int argc, char** argv) {
    register_zidu();
    return platform::qt::run_desktop("zidu", argc, argv);
}
