#include "platform/qt/backend.h"
#include "platform/qt/convert.h"
#include "platform/qt/desktop.h"
#include "platform/qt/fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform::qt {

namespace {

std::string executable_folder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
}

// A Wayland client can neither place its top-level windows nor keep a backdrop on the bottom layer: where the
// session offers X11 too (XWayland's DISPLAY beside WAYLAND_DISPLAY), the suite's windows go there, unless
// the user names a platform (QT_QPA_PLATFORM or -platform). The programs the suite starts inherit the choice.
void choose_platform(int argc, char** argv) {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (set("QT_QPA_PLATFORM") || !set("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

// The first window's design may wait for the faces that look_up_faces loads (some 3 ms of fineview's start on
// the X desktop). While they are still loading, this thread makes the process's first native window, never
// shown, and has it take the hourglass, which nearly every program shows while it reads and which the X
// backend loads from the cursor theme's files the first time a window takes it: each a load Qt does once in a
// process, later on the way to the first window or at the first hourglass. Made before the design waits, they
// cost a start that finds its faces loaded as much as they save another.
void while_faces_load(const std::function<bool()>& still_loading) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QWindow unseen;
    unseen.create();
    if (still_loading())
        unseen.setCursor(Qt::WaitCursor);
}

} // namespace

int run_desktop(const std::string& program_name, int argc, char** argv) {
    const ui::ProgramInfo* info = ui::find_program(program_name);
    if (!info) {
        std::fprintf(stderr, "%s: this executable holds no program of that name\n", program_name.c_str());
        return 2;
    }
    // Qt would abort without a display: say why in one line instead.
    if (!display_available()) {
        std::fprintf(stderr,
                     "%s: no graphical display (DISPLAY and WAYLAND_DISPLAY are not set); run it on a "
                     "desktop\n",
                     program_name.c_str());
        return 1;
    }
    choose_platform(argc, argv);
    read_faces_config(executable_folder());
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(qstr(program_name));
    prepare_application();
    QtBackend backend;
    if (const char* style = std::getenv("SUITE_START_STYLE")) {
        backend.windows().start_style = std::atoi(style);
        unsetenv("SUITE_START_STYLE");
    }
    // After the environment's last change: Qt reads it as it loads a face.
    std::jthread faces = look_up_faces(while_faces_load);
    // Qt connects its accessibility bridge to the session bus when a widget first asks for it, and waits for
    // the connection (1-2 ms, on its bus thread). Asked here, the wait runs beside the faces' loading.
    (void)QAccessible::isActive();
    int rc = 0;
    {
        ui::App app(backend, info->title, executable_folder());
        std::unique_ptr<ui::Program> program = info->make(app);
        rc = app.run(*program);
        if (!app.failure().empty()) {
            std::fprintf(stderr, "%s: %s\n", program_name.c_str(), app.failure().c_str());
            QMessageBox::critical(nullptr, qstr(app.title()), qstr(app.failure()));
        }
        program.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}

} // namespace platform::qt
