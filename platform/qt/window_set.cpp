#include "platform/qt/window_set.h"

#include "platform/qt/form_view.h"
#include "platform/qt/window_frame.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// Sees a user's presses and keys before the widget under them does: a press on a window that is not the
// active one activates it first. Sees too when a window comes on the screen, for an activation kept until
// then.
class InputFilter : public QObject {
  public:
    explicit InputFilter(WindowSet& set) : set_(set) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (set_.held(o, e))
            return true;
        auto t = e->type();
        if ((t == QEvent::MouseButtonPress || t == QEvent::KeyPress) &&
            (e->spontaneous() || set_.replaying()) && o->isWidgetType())
            set_.user_input(static_cast<QWidget*>(o));
        else if (t == QEvent::Expose && o->isWindowType())
            set_.window_exposed(static_cast<QWindow*>(o));
        return false;
    }

  private:
    WindowSet& set_;
};

} // namespace

WindowSet::WindowSet(bool interactive)
    : interactive_(interactive), context_(std::make_unique<QObject>()),
      request_expiry_(std::make_unique<QTimer>()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        double dpi = s->logicalDotsPerInchX();
        if (dpi >= 48 && dpi <= 480)
            twips_per_px_ = 1440.0 / dpi;
    }
    request_expiry_->setSingleShot(true);
    QObject::connect(request_expiry_.get(), &QTimer::timeout, context_.get(), [this] { requested_.clear(); });
    if (interactive_ && QCoreApplication::instance()) {
        input_filter_ = std::make_unique<InputFilter>(*this);
        QCoreApplication::instance()->installEventFilter(input_filter_.get());
    }
}

WindowSet::~WindowSet() {
    if (input_filter_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(input_filter_.get());
}

void raise_window(QWidget* top) {
    // A backdrop goes behind the others instead where no window manager keeps its program's windows over it
    // (hold_backdrop): each raise would bring it in front of them.
    if (top->property(kBackdrop).toBool() && !window_manager_runs())
        top->lower();
    else
        top->raise();
}

QWidget* WindowSet::held_under(const FormView& v) const {
    const FormView* owner = v.held_over() ? find(v.held_over()) : nullptr;
    QWidget* w = owner ? owner->window() : nullptr;
    return w && w->isWindow() && w->isVisible() && w != v.window() ? w : nullptr;
}

void WindowSet::hold_stacking() {
    if (!interactive_)
        return;
    QWidget* backdrop = nullptr;
    for (FormView* v : views_)
        if (QWidget* w = v->window(); w && w->isWindow() && w->isVisible() && w->property(kBackdrop).toBool())
            backdrop = w;
    for (FormView* v : views_) {
        QWidget* w = v->window();
        if (!w || !w->isWindow() || !w->isVisible() || w == backdrop)
            continue;
        QWidget* under = held_under(*v);
        hold_over(*w, under ? under : backdrop);
    }
}

void WindowSet::raise_held_over(QWidget* top) {
    // Where no window manager keeps a window's dialogs over it, they are raised after it.
    if (window_manager_runs())
        return;
    for (FormView* v : views_)
        if (QWidget* w = v->window(); w && w != top && held_under(*v) == top) {
            w->raise();
            raise_held_over(w);
        }
}

void WindowSet::request_active(QWidget* top) {
    if (!top || !top->isVisible())
        return;
    raise_window(top);
    raise_held_over(top);
    if (!interactive_)
        return;
    // Even a window that is active already waits for its report: an older request may still be on its way.
    requested_ = top;
    reasserted_ = 0;
    // Qt holds back the activation of a window that is not on the screen yet and sends it once the window
    // manager has mapped the window, even when the program has made another window active meanwhile; the
    // window manager then activates (and raises) a window the program has left. So a window not yet on the
    // screen is activated here when it comes on it, and only if it is still the one the program wants.
    QWindow* handle = top->windowHandle();
    awaiting_screen_ = !handle || !handle->isExposed();
    // A window manager may take its time to map a window; one that never maps it does not hold the requests
    // up for good.
    request_expiry_->start(awaiting_screen_ ? 5000 : 1000);
    if (!awaiting_screen_ && !top->isActiveWindow())
        top->activateWindow();
}

void WindowSet::window_exposed(QWindow* window) {
    if (!awaiting_screen_ || !requested_ || requested_->windowHandle() != window || !window->isExposed())
        return;
    awaiting_screen_ = false;
    request_expiry_->start(1000);
    if (!requested_->isActiveWindow())
        requested_->activateWindow();
}

bool WindowSet::activation_pending() const {
    return requested_ && requested_->isVisible();
}

bool WindowSet::user_activated(QWidget* top) {
    if (activation_pending()) {
        // The window manager may still give the activation elsewhere after it had granted ours (to the window
        // below one that went away): the program's choice stands, asked for again.
        if (requested_ != top && !awaiting_screen_ && reasserted_ < 3) {
            ++reasserted_;
            raise_window(requested_);
            requested_->activateWindow();
        }
        return false;
    }
    // Behind a modal window nothing is activated; Qt gives the activation back to the modal window.
    QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == top;
}

void WindowSet::user_input(QWidget* target) {
    requested_.clear();
    request_expiry_->stop();
    FormView* view = nullptr;
    for (QWidget* w = target; w && !view; w = w->parentWidget())
        for (FormView* v : views_)
            if (v->window() == w)
                view = v;
    if (!view)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != target->window())
        return;
    ui::Form* f = &view->form();
    ui::App& app = f->app();
    ui::Form* active = app.active_form();
    // A press on a frame window's own parts leaves its active child active.
    if (f == active || (active && active->mdi_parent() == f) || !f->visible())
        return;
    act(app, [f] { f->user_activate(); });
}

namespace {
bool is_click_part(QEvent::Type t) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
           t == QEvent::MouseButtonDblClick;
}
} // namespace

void WindowSet::hold_pending_clicks() {
    if (!interactive_ || !holding_.empty())
        return;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible())
            holding_.emplace_back(w);
    if (holding_.empty())
        return;
    // Only what has come in: no timer of the program's fires here, which would be a yield of its own.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    holding_.clear();
}

bool WindowSet::held(QObject* o, QEvent* e) {
    if (holding_.empty() || !e->spontaneous() || !e->isInputEvent() || !o->isWindowType())
        return false;
    auto* w = static_cast<QWindow*>(o);
    // A window that came up meanwhile (a box of a timer's) is not held up.
    if (std::find(holding_.begin(), holding_.end(), w) == holding_.end())
        return false;
    // The rest of the input (keys, the wheel, moves) goes as the dialog would have let it go: a key typed
    // ahead is not typed into the window behind the box it brought up.
    if (is_click_part(e->type()))
        held_.push_back({w, std::unique_ptr<QEvent>(e->clone())});
    return true;
}

namespace {
// A held press or release, to the widget under it in its window, as the window would have handed it on.
void give_click(QWindow& window, const QMouseEvent& e) {
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == &window)
            top = w;
    if (!top)
        return;
    const QPoint at = e.position().toPoint();
    QWidget* target = top->childAt(at);
    if (!target)
        target = top;
    QMouseEvent given(e.type(), QPointF(target->mapFrom(top, at)), e.scenePosition(), e.globalPosition(),
                      e.button(), e.buttons(), e.modifiers());
    QCoreApplication::sendEvent(target, &given);
}
} // namespace

void WindowSet::deliver_held_clicks() {
    if (held_.empty() || replaying_)
        return;
    std::vector<HeldClick> now;
    now.swap(held_);
    // A press whose release came only once the dialog was up (which took it) makes no click: it is let go,
    // or its button would stay down.
    std::size_t end = now.size();
    while (end > 0 && now[end - 1].event->type() != QEvent::MouseButtonRelease)
        --end;
    QWidget* modal = QApplication::activeModalWidget();
    replaying_ = true;
    for (std::size_t i = 0; i < end; ++i) {
        QWindow* w = now[i].window;
        if (!w || !w->isVisible())
            continue;
        // Behind a modal window still on show, the click waits until it has gone.
        if (modal && modal->windowHandle() != w) {
            held_.push_back(std::move(now[i]));
            continue;
        }
        give_click(*w, *static_cast<QMouseEvent*>(now[i].event.get()));
    }
    replaying_ = false;
}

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
    // What the style cached for a closed window goes with it, so that the pixmap cache holds what the windows
    // on show need (they draw theirs again at their next paint) and does not fill to its 10 MB with sizes
    // shown once. The keys repeat from one window to the next (style.h), so that the text keys this Qt keeps
    // of cleared pixmaps are used again rather than piling up with every window.
    QPixmapCache::clear();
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
