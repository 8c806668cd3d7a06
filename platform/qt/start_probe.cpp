#include "platform/qt/start_probe.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace platform::qt {

bool start_probe_wanted() {
    static const bool wanted = std::getenv("SUITE_START_PROBE") != nullptr;
    return wanted;
}

void start_probe_report() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->repaint();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    std::printf("first-window %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                resident * (sysconf(_SC_PAGESIZE) / 1024));
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace platform::qt
