#include "platform/qt/desktop.h"
void register_profilograph();
int main(int argc, char** argv) {
    register_profilograph();
    return platform::qt::run_desktop("profilograph", argc, argv);
}
