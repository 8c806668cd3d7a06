// The desktop driver's aim: where on the screen a control, a cell or a free spot of a window is, and whether
// that point reaches it (what covers it, and how a user brings the window to the front).
#include "platform/qt/desktop_driver_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/window_frame.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>

#include <chrono>
#include <set>
#include <thread>

namespace platform::qt::desktop {

// The centre of what is on show of R (in W's coordinates): inside W's window and every widget between.
Aim DesktopDriver::aim_at_rect(QWidget* w, QRect r, const std::string& what) const {
    QWidget* top = w->window();
    QRect seen(w->mapTo(top, r.topLeft()), r.size());
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        QRect area(p->mapTo(top, QPoint(0, 0)), p->size());
        seen &= area;
        if (p == top)
            break;
    }
    if (w == top)
        seen &= top->rect();
    if (seen.isEmpty())
        throw DriverError(what + " is not on show: it is cut off by its window's edge");
    QPoint centre = seen.center();
    QWidget* hit = top->childAt(centre);
    if (!hit)
        hit = top;
    bool ours = hit == w || w->isAncestorOf(hit);
    if (!ours)
        throw DriverError(what + " cannot be clicked: its visible centre lies under " + name_of(hit));
    Aim a;
    a.at = top->mapToGlobal(centre);
    a.local = centre;
    a.window = top->winId();
    a.what = what;
    return a;
}

// The name a user would recognise for a widget: the control it shows, else its kind.
std::string DesktopDriver::name_of(QWidget* w) const {
    for (QWidget* p = w; p; p = p->parentWidget())
        for (ui::Form* f : app_->forms())
            if (FormView* v = backend_->view_of(*f); v && f->loaded())
                for (ui::Control* c : f->controls())
                    if (v->widget_of(*c) == p)
                        return f->name() + "." + c->qualified_name();
    return std::string("a ") + w->metaObject()->className();
}

// A point of W, which the caller found on show; its events may have taken W away since.
Aim DesktopDriver::aim_at_point(const QPointer<QWidget>& w, QPoint local) {
    Aim aim;
    gui([&] {
        check_running();
        if (!w || !w->isVisible())
            throw DriverError("the widget is no longer on show");
        // A window behind a modal one takes no input, as check_form_on_show says of a named control (a
        // list dropped from the modal one's combo box does).
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && w->window() != modal && w->window() != QApplication::activePopupWidget() &&
            !modal->isAncestorOf(w))
            throw DriverError("a modal window is on show: " + name_of(w) + " cannot be reached");
        aim = aim_at_rect(w, QRect(local - QPoint(1, 1), QSize(3, 3)), name_of(w));
    });
    return aim;
}

Aim DesktopDriver::aim_at_control(ui::Control& c, const std::string& target) const {
    QWidget* w = widget(c);
    if (!w || !w->isVisible())
        throw DriverError(target + " is not on show");
    return aim_at_rect(w, w->rect(), target);
}

Aim DesktopDriver::aim_at_background(ui::Form& f, const std::string& target) const {
    FormView* v = backend_->view_of(f);
    if (!v || !v->canvas())
        throw DriverError("window " + target + " is not on show");
    QWidget* canvas = v->canvas();
    // A spot of the background that no control covers: the first free one of a coarse raster.
    for (int y = 4; y < canvas->height(); y += 8)
        for (int x = 4; x < canvas->width(); x += 8)
            if (canvas->childAt(x, y) == nullptr) {
                Aim a = aim_at_rect(canvas, QRect(x - 1, y - 1, 3, 3), target);
                return a;
            }
    // A child window that its controls fill: a person clicks its title bar, beside the title's text.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(v->window()); sub && !sub->isMaximized()) {
        QStyleOptionTitleBar o = title_bar_option(*sub);
        QRect label = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, sub);
        if (!label.isEmpty())
            return aim_at_rect(sub, QRect(label.right() - 8, label.center().y() - 1, 3, 3),
                               "the title bar of " + target);
    }
    throw DriverError("window " + target + " shows no background between its controls");
}

// The desktop view of a grid a user can click cell ROW COL of.
GridView* DesktopDriver::grid_view_of(const std::string& target, int row, int col) const {
    ui::Grid& g = cells_target(target, {{row, col}});
    FormView* v = backend_->view_of(g.form());
    GridView* gv = v ? v->grid_of(g) : nullptr;
    if (!gv)
        throw DriverError(target + " is not on show");
    return gv;
}

Aim DesktopDriver::aim_at_cell(const std::string& target, int row, int col) {
    Aim aim;
    gui([&] {
        check_running();
        GridView* gv = grid_view_of(target, row, col);
        QRect r = gv->cell_rect(row, col);
        if (r.isEmpty())
            throw DriverError("cell " + std::to_string(row) + " " + std::to_string(col) + " of " + target +
                              " is scrolled out of view");
        aim = aim_at_rect(gv, r, target + " cell " + std::to_string(row) + " " + std::to_string(col));
    });
    return aim;
}

Aim DesktopDriver::aim_at_subwindow_button(QMdiSubWindow* sub, QStyle::SubControl in_menu_bar,
                                           QStyle::SubControl in_title_bar, const std::string& target) const {
    // A maximised child's buttons stand in the corner of its frame's menu bar.
    if (sub->isMaximized())
        if (auto* frame = qobject_cast<QMainWindow*>(sub->window()))
            if (auto* mb = qobject_cast<QMenuBar*>(frame->menuWidget()))
                if (QWidget* corner = mb->cornerWidget(Qt::TopRightCorner); corner && corner->isVisible()) {
                    QStyleOptionComplex o;
                    o.initFrom(corner);
                    Qt::WindowFlags f = sub->windowFlags();
                    o.subControls = QStyle::SC_MdiCloseButton;
                    if (f & Qt::WindowMinimizeButtonHint)
                        o.subControls |= QStyle::SC_MdiMinButton;
                    if (f & Qt::WindowMaximizeButtonHint)
                        o.subControls |= QStyle::SC_MdiNormalButton;
                    QRect r =
                        (o.subControls & in_menu_bar)
                            ? corner->style()->subControlRect(QStyle::CC_MdiControls, &o, in_menu_bar, corner)
                            : QRect();
                    if (!r.isEmpty())
                        return aim_at_rect(corner, r, target);
                }
    QStyleOptionTitleBar o = title_bar_option(*sub);
    QRect r = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, in_title_bar, sub);
    if (r.isEmpty())
        throw DriverError(target + " is not on show");
    return aim_at_rect(sub, r, target);
}

// The aimed point where the server has the window now: openbox places (and frames) a new window after the
// program has mapped it, and the program hears of the move later.
QPoint DesktopDriver::on_screen(const Aim& aim) {
    int sx = 0, sy = 0;
    if (aim.window && x_.to_screen(aim.window, aim.local.x(), aim.local.y(), sx, sy))
        return QPoint(sx, sy);
    return aim.at;
}

// Whether the pointer at the aimed point is over the aimed window. A window that is still coming up (mapped,
// framed, stacked by the window manager in its own time) is waited for, as a user waits for it: the look is
// taken again once the program and the window manager are at rest.
bool DesktopDriver::point_reached(const Aim& aim, unsigned long& under) {
    for (int look = 0;; ++look) {
        move_to(on_screen(aim));
        under = x_.window_under_pointer();
        if (under == aim.window)
            return true;
        if (look > 0)
            return false;
        come_to_rest();
    }
}

// A press must reach the window it aims at. Another window over that point is moved out of the way as a
// user does it: a click on a free spot of the aimed window (its title bar, its background) brings it to
// the front; a window of which nothing shows is switched to as a taskbar does. What still lies over the
// point then (a part of the window itself is found before this) makes the click one no user could make.
void DesktopDriver::check_point(const Aim& aim) {
    unsigned long under = 0;
    if (point_reached(aim, under))
        return;
    if (under && x_.top_of(under) != x_.top_of(aim.window) && bring_to_front(aim) &&
        point_reached(aim, under))
        return;
    std::string by = "another window";
    gui([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->internalWinId() == under) {
                by = utf8(w->windowTitle()).empty() ? std::string("a ") + w->metaObject()->className()
                                                    : "window \"" + utf8(w->windowTitle()) + "\"";
                for (ui::Form* f : app_->forms())
                    if (FormView* v = backend_->view_of(*f); v && v->window() == w)
                        by = "window " + f->name();
            }
    });
    throw DriverError(aim.what + " cannot be clicked: at its visible centre (" + std::to_string(aim.at.x()) +
                      "," + std::to_string(aim.at.y()) + ") it is covered by " + by);
}

// Brings the aimed point's window to the front; false when it is no window of the program's.
bool DesktopDriver::bring_to_front(const Aim& aim) {
    std::vector<QPoint> spots; // on the screen, best first
    std::string name;
    gui([&] {
        QWidget* top = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->internalWinId() == aim.window)
                top = w;
        if (!top)
            return;
        name = "window \"" + utf8(top->windowTitle()) + "\"";
        spots = free_spots(top);
    });
    if (name.empty())
        return false;
    unsigned long frame = x_.top_of(aim.window);
    for (QPoint p : spots) {
        unsigned long at = x_.window_at(p.x(), p.y());
        if (at != aim.window && x_.top_of(at) != frame)
            continue;
        if (at == aim.window) {
            Aim spot;
            spot.at = p;
            spot.window = at;
            spot.what = "a free spot of " + name;
            int sx = 0, sy = 0;
            spot.local = x_.to_screen(at, 0, 0, sx, sy) ? p - QPoint(sx, sy) : p;
            press_and_release(spot, 1);
        } else {
            // The window manager's title bar: the press is the window manager's, the program sees none.
            move_to(p);
            x_.button(true);
            x_.button(false);
            x_.sync();
            last_click_ = Clock::now();
        }
        settle();
        unsigned long under = 0;
        if (point_reached(aim, under))
            return true;
        break;
    }
    // Nothing of it shows, or a click does not raise it (no window manager): switched to as a taskbar
    // does, once the program's own activation of another window has had its moment.
    auto deadline = Clock::now() + std::chrono::seconds(6);
    bool pending = true;
    while (pending && Clock::now() < deadline) {
        gui([&] { pending = backend_->windows().activation_pending(); });
        if (pending)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    x_.activate(aim.window);
    settle();
    return true;
}

// Spots where a user's click brings a window to the front and does nothing else: the middle of the
// title bar its window manager gives it, then its background and the bare parts of its frame window,
// on the screen, where no other window of the program's lies by Qt's account.
std::vector<QPoint> DesktopDriver::free_spots(QWidget* top) const {
    std::vector<QRect> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != top && w->isVisible() && !w->isMinimized())
            others.push_back(w->frameGeometry());
    auto free = [&](QPoint p) {
        for (const QRect& r : others)
            if (r.contains(p))
                return false;
        return true;
    };
    std::vector<QPoint> spots;
    QRect frame = top->frameGeometry(), client = top->geometry();
    // The title bar: its middle third, away from its buttons.
    if (client.top() > frame.top() + 6) {
        int y = (frame.top() + client.top()) / 2;
        for (int x = frame.left() + frame.width() / 3; x < frame.right() - frame.width() / 3; x += 12)
            if (free(QPoint(x, y)))
                spots.emplace_back(x, y);
    }
    // Widgets a click would act on: every control's, and the parts of a window that do something.
    std::set<QWidget*> acting;
    for (ui::Form* f : app_->forms())
        if (FormView* v = backend_->view_of(*f); v && f->loaded())
            for (ui::Control* c : f->controls())
                if (QWidget* w = v->widget_of(*c))
                    acting.insert(w);
    auto harmless = [&](QWidget* hit) {
        for (QWidget* w = hit; w && w != top; w = w->parentWidget())
            if (acting.count(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QMenuBar*>(w) ||
                qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QTabBar*>(w) ||
                qobject_cast<QMdiSubWindow*>(w) || qobject_cast<QSizeGrip*>(w))
                return false;
        return true;
    };
    for (int y = 4; y < top->height(); y += 16)
        for (int x = 4; x < top->width(); x += 16) {
            QPoint g = top->mapToGlobal(QPoint(x, y));
            if (free(g) && harmless(top->childAt(x, y)))
                spots.push_back(g);
        }
    return spots;
}

} // namespace platform::qt::desktop
