#pragma once
// Small helpers of the desktop backend's tests.
#include "platform/draw/surface.h"
#include "platform/ui/app.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The whole bytes of a file ("" when there is none).
inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, hidden ones too.
inline std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A full disc while it lives: no file of this process may grow past `bytes` (a write past it fails as on a
// full disc, with EFBIG), as a tiny file system would be, which an unprivileged test cannot mount.
class FullDisc {
  public:
    explicit FullDisc(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &old_action_);
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        rlimit small = old_limit_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisc() {
        ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        ::sigaction(SIGXFSZ, &old_action_, nullptr);
    }
    FullDisc(const FullDisc&) = delete;
    FullDisc& operator=(const FullDisc&) = delete;

  private:
    struct sigaction old_action_ {};
    rlimit old_limit_{};
};

// The environment variable that tells a test of this program that it runs as the writer killed_writing()
// kills, and what it is to write.
inline constexpr const char* kKilledWriterVariable = "SUITE_KILLED_WRITER";

// Runs this test program's test `test_name` again in a child process, with `what` in kKilledWriterVariable,
// where no file may grow past `bytes`: the system kills a process that writes past that (SIGXFSZ), in the
// middle of its write. True when the child died so.
inline bool killed_writing(const std::string& test_name, const std::string& what, rlim_t bytes) {
    std::string filter = "--gtest_filter=" + test_name;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string variable = std::string(kKilledWriterVariable) + "=" + what;
    std::vector<char*> env;
    // The child makes its own screen: the parent's configuration file is gone.
    std::string platform = "QT_QPA_PLATFORM=offscreen";
    for (char** e = environ; *e; ++e)
        env.push_back(std::string_view(*e).starts_with("QT_QPA_PLATFORM=offscreen") ? platform.data() : *e);
    env.push_back(variable.data());
    env.push_back(nullptr);
    char* argv[] = {self.data(), filter.data(), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit{bytes, RLIM_INFINITY};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
        // Its output too goes where no size limit reaches: a log past the limit would kill it before its write.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execve(self.c_str(), argv, env.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// What the killed writer is to write: kKilledWriterVariable's value in the child, empty elsewhere.
inline std::string killed_writer_task() {
    const char* v = std::getenv(kKilledWriterVariable);
    return v ? v : "";
}

} // namespace platform::qt::testing
