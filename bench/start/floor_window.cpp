// The floor of the start benchmark: a bare Qt 6 Widgets program showing one main window with a label, ending
// at its first rest as the suite's programs do under the start probe.
#include "platform/qt/start_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("floor"), &window));
    window.resize(400, 300);
    window.show();
    if (platform::qt::start_probe_wanted())
        platform::qt::start_probe_when_ready();
    return QApplication::exec();
}
