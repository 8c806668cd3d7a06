#include "platform/qt/desktop.h"
void register_depthview();
int main(int argc, char** argv) {
    register_depthview();
    return platform::qt::run_desktop("depthview", argc, argv);
}
