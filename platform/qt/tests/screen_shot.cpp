// qt_screen_shot FILE.png [DELAY_MS [X Y W H [ZOOM]]]: saves the screen of the X display (or a part of it,
// enlarged pixel by pixel), after an optional delay, so that a program running under Xvfb can be looked at.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qt_screen_shot FILE.png [DELAY_MS [X Y W H [ZOOM]]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (argc > 2)
        QThread::msleep(static_cast<unsigned long>(std::atol(argv[2])));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "no screen\n");
        return 1;
    }
    QPixmap shot = screen->grabWindow(0);
    if (argc >= 7) {
        shot = shot.copy(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        int zoom = argc >= 8 ? std::max(1, std::atoi(argv[7])) : 1;
        shot = shot.scaled(shot.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
