#include "platform/qt/desktop.h"
void register_obsview();
int main(int argc, char** argv) {
    register_obsview();
    return platform::qt::run_desktop("obsview", argc, argv);
}
