#include "platform/qt/desktop.h"
void register_seriesview();
int main(int argc, char** argv) {
    register_seriesview();
    return platform::qt::run_desktop("seriesview", argc, argv);
}
