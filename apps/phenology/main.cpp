#include "platform/qt/desktop.h"
void register_phenology();
int main(int argc, char** argv) {
    register_phenology();
    return platform::qt::run_desktop("phenology", argc, argv);
}
