#include "platform/qt/desktop.h"
void register_dadev();
int main(int argc, char** argv) {
    register_dadev();
    return platform::qt::run_desktop("dadev", argc, argv);
}
