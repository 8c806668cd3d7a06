#include "platform/qt/window_set.h"

#include "platform/qt/form_view.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform::qt {

WindowSet::WindowSet(bool interactive) : interactive_(interactive), context_(std::make_unique<QObject>()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        double dpi = s->logicalDotsPerInchX();
        if (dpi >= 48 && dpi <= 480)
            twips_per_px_ = 1440.0 / dpi;
    }
}

WindowSet::~WindowSet() = default;

int WindowSet::px(double twips) const {
    return static_cast<int>(std::lround(twips / twips_per_px_));
}
int WindowSet::twips(int px) const {
    return static_cast<int>(std::lround(px * twips_per_px_));
}

QRect WindowSet::rect(int left, int top, int width, int height) const {
    int x = px(left), y = px(top);
    return QRect(x, y, std::max(0, px(left + width) - x), std::max(0, px(top + height) - y));
}

void WindowSet::add(FormView* v) {
    views_.push_back(v);
}
void WindowSet::remove(FormView* v) {
    views_.erase(std::remove(views_.begin(), views_.end(), v), views_.end());
}

FormView* WindowSet::find(const ui::Form* f) const {
    for (FormView* v : views_)
        if (&v->form() == f)
            return v;
    return nullptr;
}

void WindowSet::act(ui::App& app, const std::function<void()>& f) {
    if (!interactive_)
        return;
    try {
        app.dispatch(f);
    } catch (const ui::EndProgram&) {
        // The program ended; the run loop sees it and unwinds.
    } catch (...) {
        // dispatch reports the program's own errors; nothing else may unwind through Qt's frames.
    }
    if (app.ended())
        close_modals();
    request_sync();
}

void WindowSet::sync_all() {
    for (FormView* v : std::vector<FormView*>(views_))
        v->sync();
}

void WindowSet::request_sync() {
    if (sync_posted_)
        return;
    sync_posted_ = true;
    QTimer::singleShot(0, context_.get(), [this] {
        sync_posted_ = false;
        sync_all();
    });
}

void WindowSet::apply_modality() {
    for (FormView* v : std::vector<FormView*>(views_)) {
        bool want = v->form().modal();
        if (want != v->modal_applied())
            v->set_modal(want);
    }
}

void WindowSet::push_modal(QWidget* w) {
    modals_.emplace_back(w);
}

void WindowSet::pop_modal(QWidget* w) {
    modals_.erase(std::remove_if(modals_.begin(), modals_.end(), [w](auto& p) { return !p || p == w; }),
                  modals_.end());
}

void WindowSet::close_modals() {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
        QWidget* w = *it;
        if (!w)
            continue;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }
}

} // namespace platform::qt
