#include "platform/qt/start_probe.h"

#include "platform/qt/start_twin.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace platform::qt {

bool start_probe_wanted() {
    static const bool wanted = std::getenv("SUITE_START_PROBE") != nullptr;
    return wanted;
}

bool start_probe_ready() {
    bool any = false;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        const QWindow* handle = w->windowHandle();
        if (!handle || !handle->isExposed())
            return false;
        any = true;
    }
    return any;
}

void start_probe_report() {
    // Each window drew itself as it was exposed; what those events asked to be drawn again is drawn here.
    // Nothing is repainted on the probe's behalf: a second paint of every window would be counted as the
    // program's, and the floor's one label costs next to nothing to paint again.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    // After the figures: what the twin is to show is written outside the measured start.
    write_start_twin();
    std::printf("first-window %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                resident * (sysconf(_SC_PAGESIZE) / 1024));
    std::fflush(stdout);
    std::_Exit(0);
}

namespace {
// Looks again after each window's exposure, once the event loop has delivered what came with it.
class ExposeWatch : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && o->isWindowType())
            QTimer::singleShot(0, [] {
                if (start_probe_ready())
                    start_probe_report();
            });
        return false;
    }
};
} // namespace

void start_probe_when_ready() {
    static ExposeWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    QTimer::singleShot(0, [] {
        if (start_probe_ready())
            start_probe_report();
    });
}

} // namespace platform::qt
