/*
 * Registers peakbook before the Qt desktop runs it by name.
 */
#include "platform/qt/desktop.h"
void register_peakbook();
int main(int argc, char** argv) {
    register_peakbook();
    return platform::qt::run_desktop("peakbook", argc, argv);
}
