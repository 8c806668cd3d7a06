#include "platform/qt/window_set.h"

#include "platform/qt/form_view.h"
#include "platform/qt/window_frame.h"

#include <QAbstractNativeEventFilter>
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

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The presses and releases the X server sends while a dialog of the work's is on its way to the screen. Qt
// blocks the program's other windows as soon as it shows the dialog, and drops their input before any of the
// program's filters sees it; but until the dialog is on the screen, the person sees the window under the
// pointer and means it. Those clicks are taken here, before Qt, and held as the ones made before the dialog.
class EarlyClicks : public QAbstractNativeEventFilter {
  public:
    // The extension's opcode is asked for here and its answer taken once a dialog's input needs it: waited
    // for at the start, the round trip would hold up the first window.
    explicit EarlyClicks(WindowSet& set) : set_(set) {
        auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if ((connection_ = x11 ? x11->connection() : nullptr)) {
            static const char name[] = "XInputExtension";
            asked_ = xcb_query_extension(connection_, sizeof name - 1, name);
        }
    }
    ~EarlyClicks() override {
        if (connection_ && asked_.sequence && qApp)
            xcb_discard_reply(connection_, asked_.sequence);
    }
    int xi_opcode() {
        if (connection_ && asked_.sequence) {
            if (xcb_query_extension_reply_t* r = xcb_query_extension_reply(connection_, asked_, nullptr)) {
                if (r->present)
                    xi_opcode_ = r->major_opcode;
                std::free(r);
            }
            asked_.sequence = 0;
        }
        return xi_opcode_;
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !set_.dialog_coming())
            return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        const int kind = e->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE) {
            auto* b = static_cast<xcb_button_press_event_t*>(message);
            return set_.hold_early_click(b->event, kind == XCB_BUTTON_PRESS, b->detail, b->event_x, b->event_y,
                                         b->root_x, b->root_y, b->state);
        }
        if (kind != XCB_GE_GENERIC || xi_opcode() < 0)
            return false;
        // XInput 2's device events, as xcb lays them out (the full sequence number after the first 32 bytes).
        struct DeviceEvent {
            std::uint8_t response_type, extension;
            std::uint16_t sequence;
            std::uint32_t length;
            std::uint16_t event_type, deviceid;
            std::uint32_t time, detail, root, event, child, full_sequence;
            std::int32_t root_x, root_y, event_x, event_y;
            std::uint16_t buttons_len, valuators_len, sourceid, pad;
            std::uint32_t flags, mods_base, mods_latched, mods_locked, mods_effective;
        };
        DeviceEvent d;
        std::memcpy(&d, message, sizeof d);
        constexpr int kPress = 4, kRelease = 5, kEmulated = 1 << 16;
        if (d.extension != xi_opcode_ || (d.event_type != kPress && d.event_type != kRelease) ||
            (d.flags & kEmulated))
            return false;
        return set_.hold_early_click(d.event, d.event_type == kPress, static_cast<int>(d.detail),
                                     d.event_x / 65536.0, d.event_y / 65536.0, d.root_x / 65536.0,
                                     d.root_y / 65536.0, d.mods_effective);
    }

  private:
    WindowSet& set_;
    xcb_connection_t* connection_ = nullptr;
    xcb_query_extension_cookie_t asked_{0};
    int xi_opcode_ = -1;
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
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            early_clicks_ = std::make_unique<EarlyClicks>(*this);
            QCoreApplication::instance()->installNativeEventFilter(early_clicks_.get());
            ask_window_manager();
        }
    }
}

WindowSet::~WindowSet() {
    if (input_filter_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(input_filter_.get());
    if (early_clicks_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(early_clicks_.get());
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
    if (coming_ && coming_->windowHandle() == window && window->isExposed())
        coming_.clear();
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

void WindowSet::dialog_coming(QWidget* dialog) {
    coming_ = interactive_ ? dialog : nullptr;
}

bool WindowSet::dialog_coming() const {
    return !coming_.isNull();
}

bool WindowSet::hold_early_click(std::uint32_t xwindow, bool press, int button, double x, double y,
                                 double root_x, double root_y, std::uint32_t mods) {
    if (button != 1 && button != 2 && button != 3)
        return false;
    // Only the program's own windows: what the dialog brings with it (its lists' pop-ups) is the dialog's.
    QWindow* window = nullptr;
    for (FormView* v : views_)
        if (QWidget* top = v->window(); top && top->windowHandle() && top->windowHandle()->handle() &&
                                        top->windowHandle()->winId() == xwindow)
            window = top->windowHandle();
    if (!window || !window->isVisible())
        return false;
    const qreal ratio = window->devicePixelRatio();
    const Qt::MouseButton b = button == 1 ? Qt::LeftButton : button == 2 ? Qt::MiddleButton : Qt::RightButton;
    Qt::KeyboardModifiers m;
    if (mods & XCB_MOD_MASK_SHIFT)
        m |= Qt::ShiftModifier;
    if (mods & XCB_MOD_MASK_CONTROL)
        m |= Qt::ControlModifier;
    if (mods & XCB_MOD_MASK_1)
        m |= Qt::AltModifier;
    const QPointF at(x / ratio, y / ratio), global(root_x / ratio, root_y / ratio);
    held_.push_back({window, std::make_unique<QMouseEvent>(press ? QEvent::MouseButtonPress
                                                                 : QEvent::MouseButtonRelease,
                                                           at, at, global, b, press ? b : Qt::NoButton, m)});
    return true;
}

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
    // The window manager's check, whose name was asked for as the set was made, is asked for now that the
    // name has come: the answer is there when the window is made active.
    if (early_clicks_)
        ask_window_manager();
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
