// The desktop driver's delivery: presses, moves, keys and the wheel through the X server's test extension,
// text as keys or as an input method commits it, and the wait until each has reached the program and the
// program is at rest again.
#include "platform/qt/desktop_driver_parts.h"

#include "platform/qt/convert.h"

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>

#include <xcb/xcb.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform::qt::desktop {

bool InputCounter::eventFilter(QObject* o, QEvent* e) {
    if (!o->isWidgetType())
        return false;
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && static_cast<QWidget*>(o)->isWindow())
        ++windows;
    if (!e->spontaneous())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
        ++releases;
        break;
    case QEvent::KeyRelease:
        ++key_releases;
        break;
    case QEvent::Wheel:
        ++wheels;
        break;
    default:
        break;
    }
    return false;
}

// NOTCHES turns of the wheel at AIM (down when positive); returns once the program has had them.
void DesktopDriver::send_wheel(const Aim& aim, int notches) {
    check_point(aim);
    long before = counter_->wheels.load();
    for (int i = 0; i < std::abs(notches); ++i) {
        x_.button(true, notches > 0 ? 5 : 4);
        x_.button(false, notches > 0 ? 5 : 4);
    }
    x_.sync();
    auto deadline = Clock::now() + delivery_timeout_;
    while (counter_->wheels.load() < before + std::abs(notches)) {
        if (Clock::now() > deadline)
            throw DriverError("the wheel over " + aim.what + " never reached the program");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Waits until the program is at rest: every event that the last action caused has been handled, whatever
// nested loop (a modal window, a message box) the program waits in now. What is on its way is known, not
// waited out: the server has handled the driver's input; a mark sent behind it has reached the program, whose
// event loop has then gone back to wait; the server has handled the program's requests, and the window manager
// what they asked of it (a window mapped, framed, stacked, activated); and a mark sent behind the window
// manager's answers has reached the program too. A round after which nothing but its mark reached the program
// leaves nothing on its way.
void DesktopDriver::settle() {
    come_to_rest();
    gui([this] {
        if (ended_ && !failure().empty())
            throw ProgramFailed("the program failed: " + failure());
        if (!ended_)
            note_windows();
        on_show_ = describe_on_show();
    });
    note_window_sizes();
    answer_print_file();
}

void DesktopDriver::come_to_rest() {
    auto deadline = Clock::now() + kSettleTimeout;
    x_.sync();
    wait_for_mark(deadline);
    for (int round = 0; round < kSettleRounds && !ended_; ++round) {
        // What reached the program before it came to rest; anything more until the next mark is an answer.
        long events = x_events_.load();
        gui([] {
            auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
            if (xcb_connection_t* c = x11 ? x11->connection() : nullptr)
                std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        });
        if (!x_.sync_window_manager(static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(kSettleTimeout).count())))
            stuck("the window manager did not answer within 30 s");
        wait_for_mark(deadline);
        if (x_events_.load() == events)
            break;
    }
}

// Sends the program a mark behind everything the server has queued for it, and waits until the program has
// handled it and its event loop has gone to wait after it without waking since (two looks).
void DesktopDriver::wait_for_mark(Clock::time_point deadline) {
    long n = ++marks_sent_;
    x_.mark(mark_window_, mark_atom_, n);
    for (long seen = -1;;) {
        send_then_if_due();
        if (ended_)
            return;
        long w = wakes_.load();
        if (blocked_ && mark_at_block_.load() >= n && w == seen)
            return;
        seen = w;
        if (Clock::now() > deadline)
            stuck("the program did not come to rest within 30 s of the last action (it keeps working or "
                  "takes events without end)");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string DesktopDriver::describe_on_show() const {
    std::string s;
    if (app_)
        for (ui::Form* f : app_->forms())
            if (f->visible())
                s += (s.empty() ? "" : ", ") + f->name() + " \"" + f->state().caption + "\"";
    if (box())
        s += std::string(s.empty() ? "" : ", ") + "a box: " + show_msgbox();
    if (s.empty())
        s = "no window";
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

void DesktopDriver::move_to(QPoint p) {
    x_.move(p.x(), p.y());
    x_.sync();
}

// A drag: the button pressed at FROM, the pointer moved on to TO (a point of the screen), released there.
void DesktopDriver::press_move_release(const Aim& from, QPoint to) {
    Held held = hold(from);
    move_held(held, QPoint((from.at.x() + to.x()) / 2, (from.at.y() + to.y()) / 2));
    move_held(held, to);
    release(held);
}

// The button pressed at FROM and held: the pointer may then go anywhere, the press's window has it.
DesktopDriver::Held DesktopDriver::hold(const Aim& from) {
    check_point(from);
    Held held{from, {}, counter_->releases.load(), counter_->windows.load()};
    held.offset = on_screen(from) - from.at;
    x_.button(true);
    x_.sync();
    return held;
}

// The held pointer moved to TO, a point of the screen as the program's windows know it.
void DesktopDriver::move_held(const Held& held, QPoint to) {
    move_to(to + held.offset);
}

void DesktopDriver::release(const Held& held) {
    x_.button(false);
    x_.sync();
    last_click_ = Clock::now();
    last_click_at_.reset();
    wait_delivered(counter_->releases, held.releases + 1, held.windows, held.from);
}

// A click (or a double click) with the modifiers of MODS held (Ctrl+click in a list of several choices).
void DesktopDriver::press_with(const Aim& aim, const Key& mods, int clicks) {
    // A click that follows the last one within the double-click time would make a double click of the
    // two: a user who means two clicks waits that long. One farther away than the toolkit's double-click
    // distance makes none.
    QPoint here = on_screen(aim);
    bool apart = last_click_at_ && (here - *last_click_at_).manhattanLength() > kDoubleClickApart;
    if (last_click_ && !apart) {
        auto due = *last_click_ + std::chrono::milliseconds(double_click_ms_ + 50);
        if (Clock::now() < due)
            std::this_thread::sleep_until(due);
    }
    check_point(aim);
    long before = counter_->releases.load(), windows = counter_->windows.load();
    std::vector<unsigned> held = modifiers_down(mods);
    for (int i = 0; i < clicks; ++i) {
        x_.button(true);
        x_.button(false);
        x_.sync();
        if (i + 1 < clicks)
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    modifiers_up(held);
    x_.sync();
    last_click_ = Clock::now();
    last_click_at_ = here;
    // A double click's first click may take the widget away (a list that opens a window): its second
    // release then goes elsewhere.
    wait_delivered(counter_->releases, before + 1, windows, aim);
}

// The release has reached the program, or the press's own work has shown or closed a window (a message
// box takes the release, an unloaded window never sees it).
void DesktopDriver::wait_delivered(const std::atomic<long>& counter, long want, long windows,
                                   const Aim& aim) {
    auto deadline = Clock::now() + delivery_timeout_;
    while (counter.load() < want && counter_->windows.load() == windows) {
        if (Clock::now() > deadline)
            throw DriverError("the click on " + aim.what + " never reached the program");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<unsigned> DesktopDriver::modifiers_down(const Key& k) {
    std::vector<unsigned> held;
    auto down = [&](const char* name) {
        if (unsigned c = x_.key_code(name)) {
            x_.key(c, true);
            held.push_back(c);
        }
    };
    if (k.ctrl)
        down("Control_L");
    if (k.shift)
        down("Shift_L");
    if (k.alt)
        down("Alt_L");
    return held;
}

void DesktopDriver::modifiers_up(const std::vector<unsigned>& held) {
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        x_.key(*it, false);
}

// Presses and releases a key with its modifiers; returns once the program has had the release.
void DesktopDriver::send_key(unsigned code, Key mods) {
    long before = counter_->key_releases.load(), windows = counter_->windows.load();
    std::vector<unsigned> held = modifiers_down(mods);
    x_.key(code, true);
    x_.key(code, false);
    modifiers_up(held);
    x_.sync();
    last_click_ = Clock::now();
    last_click_at_.reset();
    auto deadline = Clock::now() + delivery_timeout_;
    while (counter_->key_releases.load() <= before && counter_->windows.load() == windows) {
        if (Clock::now() > deadline)
            throw DriverError("a key never reached the program (no window of it has the keyboard)");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void DesktopDriver::keys(const std::vector<Key>& ks) {
    for (const Key& k : ks) {
        unsigned code = x_.key_code(k.name);
        if (!code)
            throw DriverError("this keyboard has no key " + k.name);
        send_key(code, k);
    }
}

// Types TEXT into the focused editor: what the keyboard has keys for as keys; the rest (Japanese) as an
// input method commits it. A box that a key brings up (a box that checks each change) stops the typing
// there, as it stops a user's: the rest is typed on once the script has answered that box.
void DesktopDriver::type_text(const QPointer<QWidget>& editor, const std::string& text) {
    typing_on_.reset();
    QString t = qstr(text);
    QString pending;
    // True when a box came up and the rest waits for its answer.
    auto stopped_by_box = [&](long windows, const QString& rest) {
        if (rest.isEmpty() || counter_->windows.load() == windows)
            return false;
        settle();
        const QWidget* dialog = nullptr;
        gui([&] {
            auto& boxes = backend_->windows().boxes_on_show;
            if (!boxes.empty() && boxes.back().kind == WindowSet::BoxOnShow::MsgBox)
                dialog = boxes.back().dialog.data();
        });
        if (!dialog)
            return false;
        typing_on_ = TypingOn{editor, utf8(rest), dialog};
        return true;
    };
    auto commit = [&](const QString& rest) {
        if (pending.isEmpty())
            return false;
        QString str = pending;
        pending.clear();
        long windows = counter_->windows.load();
        gui([editor, str] {
            QWidget* w = editor ? editor.data() : QApplication::focusWidget();
            if (!w)
                throw DriverError("no box has the keyboard for the text");
            // Posted, so that a box its change brings up waits in the event loop, not in this call.
            auto* e = new QInputMethodEvent;
            e->setCommitString(str);
            QCoreApplication::postEvent(w, e);
        });
        settle();
        return stopped_by_box(windows, rest);
    };
    for (int i = 0; i < t.size(); ++i) {
        QChar ch = t[i];
        unsigned code = 0;
        Key mods;
        if (ch == QLatin1Char('\n'))
            code = x_.key_code("Return");
        else if (ch == QLatin1Char('\t'))
            code = x_.key_code("Tab");
        else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f)
            code = x_.char_code(ch.unicode(), mods.shift);
        if (code) {
            if (commit(t.mid(i)))
                return;
            long windows = counter_->windows.load();
            send_key(code, mods);
            if (stopped_by_box(windows, t.mid(i + 1)))
                return;
        } else {
            pending += ch;
        }
    }
    commit(QString());
}

void DesktopDriver::type_on_after(const QWidget* answered) {
    if (!typing_on_ || !answered || typing_on_->box != answered)
        return;
    TypingOn on = *typing_on_;
    typing_on_.reset();
    bool gone = false;
    gui([&] {
        check_running();
        gone = !on.editor || !on.editor->isVisible();
    });
    if (gone)
        return;
    type_text(on.editor, on.rest);
    settle();
}

// A key as a script names it, by its X name.
Key DesktopDriver::x_key(const std::string& k) {
    auto [name, shift] = parse_key(k);
    Key key{name, (shift & 2) != 0, (shift & 1) != 0, (shift & 4) != 0};
    static const std::pair<const char*, const char*> named[] = {
        {"Enter", "Return"},  {"Esc", "Escape"},    {"Tab", "Tab"},      {"Backspace", "BackSpace"},
        {"Space", "space"},   {"Up", "Up"},         {"Down", "Down"},    {"Left", "Left"},
        {"Right", "Right"},   {"Home", "Home"},     {"End", "End"},      {"PageUp", "Prior"},
        {"PageDown", "Next"}, {"Delete", "Delete"}, {"Insert", "Insert"}};
    for (auto& [n, x] : named)
        if (name == n) {
            key.name = x;
            return key;
        }
    // F1 to F12 are named so in X too; a letter is its key, a capital with Shift.
    auto ch = static_cast<unsigned char>(name[0]);
    if (name.size() == 1 && std::isalpha(ch)) {
        key.name = std::string(1, static_cast<char>(std::tolower(ch)));
        key.shift = key.shift || std::isupper(ch);
    }
    return key;
}

} // namespace platform::qt::desktop
