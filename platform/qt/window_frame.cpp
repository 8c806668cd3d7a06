#include "platform/qt/window_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace platform::qt {

namespace {

bool titled(const ui::FormState& s) {
    return !s.caption.empty() || s.control_box;
}

// The boxes of a title bar: none without a control box; a tool window's title bar has the close box only.
Qt::WindowFlags title_boxes(const ui::FormState& s) {
    Qt::WindowFlags f = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!s.control_box)
        return f;
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    bool tool = s.border_style >= ui::border::FixedDialog;
    if (s.min_button && !tool)
        f |= Qt::WindowMinimizeButtonHint;
    if (s.max_button && !tool)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

// The motif hints' words, as window managers read them.
constexpr std::uint32_t kMwmHintsFunctions = 1u << 0;
constexpr std::uint32_t kMwmFuncResize = 1u << 1;
constexpr std::uint32_t kMwmFuncMove = 1u << 2;

} // namespace

std::optional<std::uint32_t> withheld_functions(Qt::WindowFlags f) {
    const Qt::WindowFlags boxes =
        Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (!(f & Qt::CustomizeWindowHint) || (f & boxes) || (f & Qt::FramelessWindowHint))
        return std::nullopt;
    return kMwmFuncMove | kMwmFuncResize;
}

void withhold_absent_functions(QWidget& window) {
    const std::optional<std::uint32_t> functions = withheld_functions(window.windowFlags());
    if (!functions || !window.isWindow())
        return;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window.windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    // Qt's decorations (border and title) stay; only the functions are told.
    std::uint32_t hints[5] = {0, 0, 0, 0, 0};
    xcb_get_property_reply_t* old =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, atom->atom, atom->atom, 0, 5), nullptr);
    if (old && old->format == 32 && xcb_get_property_value_length(old) == static_cast<int>(sizeof hints))
        std::memcpy(hints, xcb_get_property_value(old), sizeof hints);
    std::free(old);
    hints[0] |= kMwmHintsFunctions;
    hints[1] = *functions;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32, 5, hints);
    std::free(atom);
    xcb_flush(c);
}

bool fixed_border(const ui::FormState& s) {
    return s.border_style == ui::border::None || s.border_style == ui::border::FixedSingle ||
           s.border_style == ui::border::FixedDialog || s.border_style == ui::border::FixedToolWindow;
}

void size_window(QWidget& window, QSize outer, bool one_size) {
    if (one_size) {
        window.setFixedSize(outer);
        return;
    }
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(outer);
}

namespace {

xcb_connection_t* x_connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether the window manager runs, asked of the X server once and again only after the root's check
// property changes. Each of a start's windows asks as it is made active, and a question asked while the
// window manager maps the window before it waits 1-3 ms for its answer: so the questions are sent as the
// program's windows are set up (ask: the check's name first, then, once it has come, the root's property),
// and the answer taken when it is first wanted.
class WindowManagerWatch : public QObject, public QAbstractNativeEventFilter {
  public:
    using QObject::QObject;
    void ask(xcb_connection_t* c) {
        if (check_ == XCB_ATOM_NONE) {
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            if (!screen)
                return;
            static const char name[] = "_NET_SUPPORTING_WM_CHECK";
            if (!named_.sequence) {
                named_ = xcb_intern_atom(c, 0, sizeof name - 1, name);
                xcb_flush(c);
                return;
            }
            xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, named_, nullptr);
            named_.sequence = 0;
            check_ = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(r);
            if (check_ == XCB_ATOM_NONE)
                return;
            root_ = screen->root;
            QCoreApplication::instance()->installNativeEventFilter(this);
            // The root's property changes reach this client (Qt asks for them already; added where it does
            // not).
            attributes_ = xcb_get_window_attributes(c, root_);
        }
        if (!known_ && !property_.sequence) {
            property_ = xcb_get_property(c, 0, root_, check_, XCB_ATOM_WINDOW, 0, 1);
            xcb_flush(c);
        }
    }
    bool runs(xcb_connection_t* c) {
        ask(c);
        if (check_ == XCB_ATOM_NONE && named_.sequence)
            ask(c);
        if (attributes_.sequence) {
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attributes_, nullptr);
            attributes_.sequence = 0;
            if (a && !(a->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
                const std::uint32_t mask = a->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
            }
            std::free(a);
        }
        if (!known_ && property_.sequence) {
            xcb_get_property_reply_t* r = xcb_get_property_reply(c, property_, nullptr);
            property_.sequence = 0;
            runs_ = r && r->format == 32 && xcb_get_property_value_length(r) == 4;
            std::free(r);
            known_ = true;
        }
        return known_ && runs_;
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            auto* p = static_cast<xcb_property_notify_event_t*>(message);
            if (p->window == root_ && p->atom == check_)
                known_ = false;
        }
        return false;
    }

  private:
    xcb_intern_atom_cookie_t named_{0};
    xcb_atom_t check_ = XCB_ATOM_NONE;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_get_window_attributes_cookie_t attributes_{0};
    xcb_get_property_cookie_t property_{0};
    bool known_ = false, runs_ = false;
};

// Made with the application and gone with it.
WindowManagerWatch* window_manager_watch() {
    static QPointer<WindowManagerWatch> watch;
    if (!watch && QCoreApplication::instance())
        watch = new WindowManagerWatch(QCoreApplication::instance());
    return watch;
}

} // namespace

void ask_window_manager() {
    if (xcb_connection_t* c = x_connection())
        if (WindowManagerWatch* w = window_manager_watch())
            w->ask(c);
}

bool window_manager_runs() {
    xcb_connection_t* c = x_connection();
    WindowManagerWatch* w = c ? window_manager_watch() : nullptr;
    return w && w->runs(c);
}

void hold_over(QWidget& window, QWidget* under) {
    xcb_connection_t* c = x_connection();
    if (!c || !window.isWindow() || !window.windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (under && under->windowHandle()) {
        const auto parent = static_cast<xcb_window_t>(under->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &parent);
    } else if (!(window.windowType() == Qt::Dialog || window.windowType() == Qt::Tool)) {
        // Qt's own word for its dialogs and tool windows (their group) stays.
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(c);
}

Qt::WindowFlags top_level_flags(const ui::FormState& s) {
    // A backdrop stays in the window manager's ordinary layer, over what was on the screen before it; its
    // program's other windows are held over it (hold_over), not it under every other program's.
    Qt::WindowFlags f = Qt::Window;
    switch (s.border_style) {
    case ui::border::None:
        return f | Qt::FramelessWindowHint;
    case ui::border::FixedToolWindow:
    case ui::border::SizableToolWindow:
        f = (f & ~Qt::Window) | Qt::Tool;
        break;
    case ui::border::FixedDialog:
        f = (f & ~Qt::Window) | Qt::Dialog;
        break;
    default:
        break;
    }
    // No caption and no control box: a border without a title bar, as the old windows had.
    if (!titled(s))
        return f | Qt::CustomizeWindowHint;
    return f | title_boxes(s);
}

void style_child_window(QMdiSubWindow& sub, const ui::FormState& s) {
    Qt::WindowFlags f = Qt::SubWindow;
    if (s.border_style == ui::border::None || !titled(s))
        f |= Qt::FramelessWindowHint;
    else
        f |= title_boxes(s);
    if (sub.windowFlags() != f) {
        bool visible = sub.isVisible();
        sub.setWindowFlags(f);
        if (visible)
            sub.show();
    }
    if (!s.icon.empty() || !sub.windowIcon().isNull())
        return;
    sub.setWindowIcon(plain_window_icon());
}

QStyleOptionTitleBar title_bar_option(const QMdiSubWindow& sub) {
    QStyleOptionTitleBar o;
    o.initFrom(&sub);
    o.titleBarFlags = sub.windowFlags();
    o.titleBarState = sub.windowState();
    o.subControls = QStyle::SC_All;
    int h = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &sub);
    o.rect = QRect(0, 0, sub.width(), h);
    return o;
}

QSize child_window_size(const QMdiSubWindow& sub, QSize client) {
    if (sub.windowFlags() & Qt::FramelessWindowHint)
        return client;
    int fw = sub.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &sub);
    // The title bar's height as the child window lays itself out: the style's metric for a title bar of its
    // flags and state.
    int th = title_bar_option(sub).rect.height();
    return {client.width() + 2 * fw, client.height() + th + fw};
}

QPoint inside_frame(QPoint at, QSize outer, const QMdiArea* area) {
    if (!area)
        return at;
    QSize room = area->viewport() ? area->viewport()->size() : area->size();
    return {std::max(0, std::min(at.x(), room.width() - outer.width())),
            std::max(0, std::min(at.y(), room.height() - outer.height()))};
}

QColor frame_background(const ui::FormState& s) {
    if (s.back_color == ui::kButtonFace)
        return {128, 128, 128};
    return {ui::red_of(s.back_color), ui::green_of(s.back_color), ui::blue_of(s.back_color)};
}

QIcon plain_window_icon() {
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::white);
        p.drawRect(1, 2, 13, 11);
        p.fillRect(2, 3, 12, 3, QColor(0, 0, 128));
        p.end();
        return QIcon(pm);
    }();
    return icon;
}

namespace {

// The title bar's font and room as the window manager lays them out: openbox's default is a bold "sans" of 8
// points (the same face as ours, and the same fallback for the Japanese), and it draws its icon and all three
// boxes whatever a window asks for (it leaves the minimise and maximise functions out, not their boxes). Its
// label is centred over the whole bar, so the title has the frame's width less twice the boxes' side: a
// window 162 pixels wide shows "表示選択" whole, one of 116 has room for no character of it, one of 232 shows
// "seriesviewの使い方" whole and one of 203 does not; a box 236 pixels wide has 131 for its title, a pixel
// short of "高層気象観測データの表示".
QFont title_font() {
    QFont f(QStringLiteral("Sans"));
    f.setPointSizeF(8);
    f.setBold(true);
    return f;
}
constexpr int kTitleBarParts = 110; // the boxes' side twice, borders and the label's padding, in pixels

// openbox sets its title in whole pixels a character (its face hinted to the pixel grid): each character's
// advance counts rounded up, so that a title measured to fit here fits there too and is not cut in its
// middle.
int title_text_width(const QString& caption) {
    QFontMetricsF m(title_font());
    double width = 0;
    for (qsizetype i = 0; i < caption.size();) {
        qsizetype n = caption.at(i).isHighSurrogate() && i + 1 < caption.size() ? 2 : 1;
        width += std::ceil(m.horizontalAdvance(caption.mid(i, n)));
        i += n;
    }
    return static_cast<int>(width);
}

} // namespace

int title_width(const QString& caption, Qt::WindowFlags) {
    return title_text_width(caption) + kTitleBarParts;
}

QString fitted_title(const QString& caption, int outer_width, Qt::WindowFlags) {
    if (caption.isEmpty())
        return QStringLiteral(" ");
    const int room = outer_width - kTitleBarParts;
    // Most captions fit with room to spare: one that fits even at a quarter more than an em a character (no
    // character of a title is wider than the face's em, a full-width one as wide, each rounded up to its
    // pixel) is shown as it stands, without loading the title's face (a bold face and its fallback for the
    // Japanese: some 8 ms of profilograph's start).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double em = title_font().pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96) / 72;
    if (caption.size() * (1.25 * em + 1) <= room || title_text_width(caption) <= room)
        return caption;
    // Cut at its end, its beginning kept: the longest beginning that fits with the ellipsis after it (the
    // window manager would cut it in its middle).
    const QString dots(QChar(0x2026));
    qsizetype kept = 0;
    for (qsizetype i = 0; i < caption.size();) {
        qsizetype n = caption.at(i).isHighSurrogate() && i + 1 < caption.size() ? 2 : 1;
        if (title_text_width(caption.left(i + n) + dots) > room)
            break;
        kept = i += n;
    }
    return caption.left(kept) + dots;
}

namespace {

// Holds a box at the size its layout takes as it comes on show, before the window manager sees it mapped; and
// as its contents change (the print dialog grows and shrinks with its options as they are shown and hidden).
class HeldAtContentsSize : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->layout()) {
                w->layout()->setSizeConstraint(QLayout::SetFixedSize);
                w->layout()->activate();
            }
        return false;
    }
};

} // namespace

void style_box(QDialog& d) {
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint);
    // A box of one size is one the window manager offers no maximise box for, and draws no resize handle
    // under (openbox's strip along the bottom). A message box holds itself at its size (and as wide as its
    // title).
    if (!qobject_cast<QMessageBox*>(&d))
        d.installEventFilter(new HeldAtContentsSize(&d));
}

} // namespace platform::qt
