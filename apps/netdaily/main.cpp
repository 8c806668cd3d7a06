#include "platform/qt/desktop.h"
void register_netdaily();
int main(int argc, char** argv) {
    register_netdaily();
    return platform::qt::run_desktop("netdaily", argc, argv);
}
