#pragma once
// Small helpers of the desktop backend's tests.
#include "platform/draw/surface.h"
#include "platform/ui/app.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>

namespace platform::qt::testing {

// The closing messages of the programs' print routines.
inline constexpr const char* kPrinted = "印刷出力しました。";
inline constexpr const char* kNotPrinted = "印刷できませんでした。プリンタの設定を確認してください。";

// Ends a print document as the programs do: a document that cannot go out is abandoned. True when it went.
inline bool end_document(draw::Surface& printer) {
    bool printed = ui::try_statement([&] { printer.end_doc(); }) == 0;
    if (!printed)
        ui::try_statement([&] { printer.kill_doc(); });
    return printed;
}

// A fresh folder for a test's files, removed with it.
class TempDir {
  public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qt-test-XXXXXX").string();
        if (mkdtemp(tmpl.data()))
            path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

  private:
    std::string path_;
};

// Runs the event loop until the condition holds (or a generous bound passes, so that a broken test ends).
inline bool pump_until(const std::function<bool()>& done, int bound_ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > bound_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void pump() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The text pdftotext reads from a PDF file (layout kept), or "" when it cannot.
inline std::string pdf_text(const std::string& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput().toStdString();
}

inline std::string pdf_info(const std::string& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput().toStdString();
}

// How many pixels of a rectangle differ clearly from a colour.
inline int pixels_unlike(const QImage& img, QRect r, QColor c, int tolerance = 40) {
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                    std::abs(p.blue() - c.blue()) >
                tolerance)
                ++n;
        }
    return n;
}

inline bool near(QColor a, QColor b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           tolerance;
}

} // namespace platform::qt::testing
