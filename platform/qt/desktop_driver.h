#pragma once
// The desktop driver (suite-drive --desktop) as a library: the script runner's actions as real input, and the
// few raw inputs that no script line names, for the monkey (random input) that drives programs through it.
#include "platform/headless/driver.h"

#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QObject;

namespace platform::qt {

class DesktopInput : public headless::UserDriver {
  public:
    using headless::UserDriver::is_list_kind;

    // A widget is named by a guard that the program's thread made: its events may take the widget away before
    // the input is sent, and the input then fails as a click on a control no longer on show.
    // A click (CLICKS 2: a double click) at LOCAL of widget W, in W's own coordinates, where a user's would
    // land: it fails, as an aimed click does, when something else covers that point.
    virtual void click_at(const QPointer<QWidget>& w, QPoint local, int clicks) = 0;
    // A press at FROM, a move and a release at TO, both in W's coordinates.
    virtual void drag_at(const QPointer<QWidget>& w, QPoint from, QPoint to) = 0;
    // NOTCHES turns of the mouse wheel at LOCAL of W: down (towards the user) when positive.
    virtual void wheel_at(const QPointer<QWidget>& w, QPoint local, int notches) = 0;
    // A key as a script names it ("Tab", "Ctrl+C") to whatever has the keyboard now.
    virtual void press_key(const std::string& key) = 0;
    // How long an input may take to reach the program before the action counts as one that a user could not
    // make (10 s unless set).
    virtual void set_delivery_timeout(std::chrono::milliseconds t) = 0;
    // The widget that shows control C, the window of form F and the area that holds its
    // controls; null when not on show.
    virtual QWidget* widget_of(const ui::Control& c) const = 0;
    virtual QWidget* window_of(const ui::Form& f) const = 0;
    virtual QWidget* canvas_of(const ui::Form& f) const = 0;
};

// Where a part of a scroll bar (an arrow, a trough, the thumb) is drawn, in the bar's coordinates.
QRect scroll_bar_part(QScrollBar* bar, QStyle::SubControl part);

// A desktop driver whose program runs in the event loop of the thread that owns CONTEXT.
std::unique_ptr<DesktopInput> make_desktop_driver(QObject* context);

// Starts a Qt application on the X display and runs RUN on a thread of its own with the application's
// context object, while this thread runs the event loop; the process ends with RUN's result. Returns 2 at
// once when there is no display.
int run_on_desktop(const char* who, const std::function<int(QObject& context)>& run);

} // namespace platform::qt
