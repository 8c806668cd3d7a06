// The sample program on the desktop backend.
#include "platform/qt/desktop.h"

void register_sample();

int main(int argc, char** argv) {
    register_sample();
    return platform::qt::run_desktop("sample", argc, argv);
}
