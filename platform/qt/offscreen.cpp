#include "platform/qt/offscreen.h"

#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/qt/backend.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/ink.h"
#include "platform/qt/render.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace platform::qt {

namespace {

// The application the shots draw with. It is made on the driver's thread, before the program's thread can
// ask for a picture, and lives as long as the process.
bool ensure_application() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    if (QCoreApplication::instance())
        return false;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "suite-drive";
    static char* argv[] = {name, nullptr};
    // The offscreen platform says at every window that it cannot do what a screen does; nobody needs to know.
    static QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QStringLiteral("This plugin does not support")))
                return;
            if (previous)
                previous(type, context, message);
            else
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    prepare_application();
    return true;
}

} // namespace

bool shoot_form(headless::UserDriver& driver, const std::string& name, const std::string& path,
                std::string& error) {
    if (!ensure_application()) {
        error = "no Qt application to draw with";
        return false;
    }
    ui::Form* form = nullptr;
    try {
        form = &driver.form(name);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (!form->loaded()) {
        error = "window " + name + " is not loaded";
        return false;
    }
    bool ok = false;
    {
        // The same views the desktop shows, built from the model as it is now; nothing reaches the program.
        WindowSet set(false);
        std::vector<std::unique_ptr<FormView>> views;
        views.push_back(std::make_unique<FormView>(*form, set));
        views.back()->show();
        if (form->is_mdi_frame())
            for (ui::Form* child : driver.app().forms())
                if (child->mdi_parent() == form && child->visible()) {
                    views.push_back(std::make_unique<FormView>(*child, set));
                    views.back()->show();
                }
        set.sync_all();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QPixmap shot = views.front()->window()->grab();
        ok = shot.save(qstr(path), "PNG");
        if (!ok)
            error = "cannot write " + path;
        views.clear();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}

bool shoot_printed(headless::UserDriver& driver, const std::string& path, std::string& error) {
    if (!ensure_application()) {
        error = "no Qt application to draw with";
        return false;
    }
    std::vector<const draw::Document*> docs;
    for (const draw::Document& d : driver.printed())
        docs.push_back(&d);
    return write_pdf(docs, path, error);
}

void install_ink_meter() {
    headless::ink_meter() = [](const draw::Document& doc, int page, const std::string& text) {
        std::vector<headless::InkLine> lines;
        for (const InkClearance& c : text.empty() ? ink_clearances(doc, page) : ink_clearances_of(doc, page, text))
            // Less than a dot of the paper's printers between them, the two inks meet on paper.
            lines.push_back({describe(c), c.crossed || c.clear < kPaperTwipsPerDot});
        return lines;
    };
}

void install_offscreen_shooter() {
    ensure_application();
    headless::shooter() = [](headless::UserDriver& d, const std::string& what, const std::string& path,
                             std::string& error) {
        if (what == "printed")
            return shoot_printed(d, path, error);
        return shoot_form(d, what, path, error);
    };
    install_ink_meter();
    ui::picture_writer() = [](const draw::Surface& s, int w, int h, const std::string& path, bool png) {
        return save_surface(s, w, h, path, png);
    };
}

} // namespace platform::qt
