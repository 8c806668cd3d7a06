// The desktop driver's clock: the script's time for the program's timers, the program at rest, and a click
// made at the program's first yield during a long work.
#include "platform/qt/desktop_driver_parts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

namespace platform::qt::desktop {

void DesktopDriver::click_then(const std::string& target, const std::string& then_target) {
    Aim first;
    gui([&] {
        check_running();
        ui::Control& c = control(target);
        check_can_act(c, target);
        first = aim_at_control(c, target);
        control(then_target);
    });
    arm_then(then_target);
    press_and_release(first, 1);
    settle_then();
}

void DesktopDriver::click_then_at_once(const std::string& target, const std::string& then_target) {
    Aim first;
    gui([&] {
        check_running();
        ui::Control& c = control(target);
        check_can_act(c, target);
        first = aim_at_control(c, target);
        control(then_target);
    });
    arm_then(then_target, true);
    press_and_release(first, 1);
    settle_then();
}

void DesktopDriver::answer_then(const std::string& button, const std::string& then_target) {
    Aim aim;
    gui([&] {
        check_running();
        aim = aim_at_box_button(button);
        control(then_target);
    });
    arm_then(then_target);
    press_and_release(aim, 1);
    settle_then();
}

void DesktopDriver::click_as_box_comes(const std::string& target) {
    if (box_click_ || armed_then_)
        throw DriverError("a click waits already for the work");
    gui([&] {
        check_running();
        control(target);
    });
    auto state = std::make_shared<ThenState>();
    armed_then_ = state;
    box_click_ = target;
    // As the box is about to be shown: the aim at the control, the press and release sent by this thread
    // (its settling sends them), and a round trip of the program's own connection that takes them in, so
    // that they reach the program before the box is on the screen, as a person's click a moment before it.
    gui([this, state, target] {
        backend_->windows().before_dialog = [this, state, target] {
            aim_and_wait(*state, target);
            take_in_sent_input();
        };
    });
}

bool DesktopDriver::box_click_settled() {
    if (!box_click_)
        return true;
    const std::string target = *box_click_;
    box_click_.reset();
    bool fired = false;
    std::string error;
    take_armed_then(fired, error);
    if (!fired) {
        gui([&] { backend_->windows().before_dialog = nullptr; });
        throw DriverError("no box or dialog came up during the step, so " + target +
                          " could not be clicked as it came");
    }
    if (!error.empty())
        throw DriverError("as the box came: " + error);
    // The backend holds the click until the box has gone and hands it to the work at its next yield.
    return true;
}

void DesktopDriver::wait(long ms) {
    long target = 0;
    gui([&] {
        check_running();
        target = backend_->driver_clock() + std::max(0L, ms);
    });
    // Each tick due by then, in turn, each run to rest (a tick may show a box and wait there).
    for (;;) {
        bool ticked = false;
        gui([&] { ticked = !ended_ && backend_->advance_clock_to(target); });
        if (!ticked)
            break;
        settle();
    }
    settle();
}

void DesktopDriver::expect_idle() {
    settle();
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    double used = (b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) / 1e9;
    if (used > 0.1) {
        char buf[160];
        std::snprintf(buf, sizeof buf,
                      "the program took %.0f ms of processor time in 2 s at rest (%.0f %% of a core)",
                      used * 1000, used * 50);
        throw headless::DriverError(std::string(buf) + "; on show: " + on_show_);
    }
}

// On the program's thread: the aim at the control, then a wait, under the state's lock, until this driver's
// thread has sent the press.
void DesktopDriver::aim_and_wait(ThenState& state, const std::string& target) {
    std::unique_lock<std::mutex> lock(state.m);
    try {
        ui::Control& c = control(target);
        check_can_act(c, target);
        state.aim = aim_at_control(c, target);
    } catch (const DriverError& e) {
        state.error = e.what();
    }
    state.fired = true;
    state.cv.wait_for(lock, kDeliveryTimeout, [&] { return state.sent; });
}

// A round trip of the program's own connection: what the server has queued for it before is taken in.
void DesktopDriver::take_in_sent_input() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// The program's first yield during the work stops the work there until this thread has sent the press
// (the program's thread sends no input of its own), then lets the work see it. The control is looked for
// there, as the work has left the window: a stop button may show only while the work runs.
void DesktopDriver::arm_then(const std::string& then_target, bool at_once) {
    armed_then_ = std::make_shared<ThenState>();
    auto state = armed_then_;
    // At the work's yield: the aim at the control, then a wait, under the state's lock, until the press is
    // sent.
    auto aim_and_wait = [this, state, then_target] { this->aim_and_wait(*state, then_target); };
    if (at_once) {
        // As a person's click at once after the first: sent when the work has had its first yield and goes
        // on, and left for the work to find. A round trip of the program's own connection behind it takes it
        // in from the server, so that it is there at the work's next look at its events, not later.
        gui([this, aim_and_wait] {
            backend_->after_yield = [aim_and_wait] {
                aim_and_wait();
                take_in_sent_input();
            };
        });
        return;
    }
    gui([this, state, aim_and_wait] {
        backend_->on_yield = [this, state, aim_and_wait] {
            long before = counter_->releases.load();
            aim_and_wait();
            if (!state->error.empty())
                return;
            auto deadline = Clock::now() + kDeliveryTimeout;
            while (counter_->releases.load() <= before && Clock::now() < deadline)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        };
    });
}

void DesktopDriver::send_then_if_due() {
    auto state = armed_then_;
    if (!state)
        return;
    std::lock_guard<std::mutex> lock(state->m);
    if (!state->fired || state->sent)
        return;
    if (state->error.empty()) {
        move_to(on_screen(state->aim));
        x_.button(true);
        x_.button(false);
        x_.sync();
        last_click_ = Clock::now();
        last_click_at_.reset();
    }
    state->sent = true;
    state->cv.notify_all();
}

std::shared_ptr<DesktopDriver::ThenState> DesktopDriver::take_armed_then(bool& fired, std::string& error) {
    auto state = armed_then_;
    armed_then_.reset();
    if (state) {
        std::lock_guard<std::mutex> lock(state->m);
        fired = state->fired;
        error = state->error;
    }
    return state;
}

void DesktopDriver::settle_then() {
    settle();
    bool fired = false;
    std::string error;
    auto state = take_armed_then(fired, error);
    if (!error.empty())
        throw DriverError("at the work's first yield: " + error);
    bool box_waits = false;
    gui([&] {
        Box* b = box();
        box_waits = !fired && b && (b->kind == Box::MsgBox || b->kind == Box::InputBox);
        if (!fired && !box_waits) {
            backend_->on_yield = nullptr;
            backend_->after_yield = nullptr;
        }
    });
    if (box_waits) {
        armed_then_ = state;
        return;
    }
    if (!fired)
        throw DriverError("the work never yields to pending events, so the second click could not be made "
                          "during it");
}

} // namespace platform::qt::desktop
