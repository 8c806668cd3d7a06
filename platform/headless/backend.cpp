/*
 * Takes the place of a desktop, so that a program with windows can run under a test without a
 * screen. The program's thread works through a queue in run_until, while the test's thread posts
 * actions and waits until the program is idle again or finished. Message boxes, dialogs and menus
 * run the same loop nested until they are answered. The mutex guards the queue, its flags and the
 * pending actions; much of the other state has no lock and relies on one side waiting while the
 * other works. Printed documents, messages and started programs are recorded for the test to look
 * at.
 */
#include "platform/headless/backend.h"

#include "platform/draw/overprint.h"
#include "platform/headless/prints_apart.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform::headless {

namespace ui = platform::ui;

HeadlessBackend::HeadlessBackend() {
    // SUITE_SCREEN=WxH runs every test on a screen of that size (a laptop's, say).
    if (const char* screen = std::getenv("SUITE_SCREEN")) {
        int w = 0, h = 0;
        // Both numbers are needed: 1366x768 is taken, while 1366 alone or a size below 320 by 200
        // leaves the default screen.
        if (std::sscanf(screen, "%dx%d", &w, &h) == 2 && w >= 320 && h >= 200)
            set_screen(w, h);
    }
}

std::optional<std::function<void()>> HeadlessBackend::take() {
    std::unique_lock lock(m_);
    while (queue_.empty()) {
        // Reports idle before going to sleep, which is what post_and_wait and wait_idle wait for.
        // The loop checks the queue again after each wake-up, so the result always holds an item.
        idle_ = true;
        cv_.notify_all();
        cv_.wait(lock);
    }
    idle_ = false;
    auto f = std::move(queue_.front());
    queue_.pop_front();
    return f;
}

void HeadlessBackend::run_item(const std::function<void()>& f) {
    if (app_)
        app_->dispatch(f);
    else
        f();
}

void HeadlessBackend::run_until(const std::function<bool()>& done) {
    for (;;) {
        // Tested before taking an item, so a condition that already holds does not block. A
        // condition or stop request that comes true while take() sleeps is noticed only after
        // another item has been posted and run.
        if (done())
            return;
        if (app_ && app_->should_stop())
            throw ui::EndProgram{};
        auto item = take();
        run_item(*item);
    }
}

void HeadlessBackend::do_events() {
    std::function<void()> y;
    {
        std::lock_guard lock(m_);
        // Swapping the action out makes it run once, and it may set the next one itself. The lock
        // is released before it runs, because it can call functions here that lock again.
        std::swap(y, yield_action_);
    }
    if (y)
        run_item(y);
    for (;;) {
        std::function<void()> f;
        {
            std::lock_guard lock(m_);
            // Unlike take(), this neither sleeps nor reports idle: it returns as soon as the queue
            // is empty.
            if (queue_.empty())
                break;
            f = std::move(queue_.front());
            queue_.pop_front();
        }
        run_item(f);
    }
}

void HeadlessBackend::program_ended() {
    // The timer entries and box_ are plain pointers to objects of the program, which must not be
    // used once it has ended.
    timers_.clear();
    box_ = nullptr;
}

// Hands an action to the program's thread and returns once that thread sleeps in take() again.
// That may be inside a box the action opened, so the action need not have returned yet. It must
// not be called on the program's own thread, which would wait for itself.
void HeadlessBackend::post_and_wait(std::function<void()> action) {
    std::unique_lock lock(m_);
    // Nobody takes items after the end, so a posted one would stay in the queue.
    if (finished_)
        return;
    queue_.push_back(std::move(action));
    // The program waits for its user again: a print dialog said no for the run that ended, not the next.
    declined_run_ = false;
    idle_ = false;
    cv_.notify_all();
    cv_.wait(lock, [this] { return (idle_ && queue_.empty()) || finished_; });
}

void HeadlessBackend::set_yield_action(std::function<void()> action) {
    std::lock_guard lock(m_);
    yield_action_ = std::move(action);
}

// The action runs once, just before the next box other than a popup menu starts waiting; setting
// another one replaces it.
void HeadlessBackend::set_box_action(std::function<void()> action) {
    std::lock_guard lock(m_);
    box_action_ = std::move(action);
}

bool HeadlessBackend::box_action_pending() const {
    std::lock_guard lock(m_);
    return static_cast<bool>(box_action_);
}

bool HeadlessBackend::yield_action_pending() const {
    std::lock_guard lock(m_);
    return static_cast<bool>(yield_action_);
}

void HeadlessBackend::wait_idle() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return (idle_ && queue_.empty()) || finished_; });
}

void HeadlessBackend::mark_finished() {
    std::lock_guard lock(m_);
    finished_ = true;
    cv_.notify_all();
}

bool HeadlessBackend::finished() const {
    std::lock_guard lock(m_);
    return finished_;
}

namespace {

std::string box_text(const Box& b) {
    switch (b.kind) {
    case Box::MsgBox:
        return "a message box \"" + b.msg.prompt + "\" (" + b.msg.title + ")";
    case Box::InputBox:
        return "an input box \"" + b.prompt + "\" (" + b.title + ")";
    case Box::FileDialog:
        return "a file dialog (" + b.file.title + ")";
    case Box::PrinterDialog:
        return "a printer dialog";
    case Box::Popup:
        return "a popup menu";
    }
    return "a box";
}

} // namespace

void HeadlessBackend::wait_for_box(Box& b) {
    // Without a driver the loop below would sleep forever, so the test fails with the text of the
    // box instead.
    if (!driven_)
        throw UnansweredBox(box_text(b) + " with no driver to answer it");
    // A default thread id means that no program thread was recorded, and the check is skipped.
    if (program_thread_ != std::thread::id{} && std::this_thread::get_id() != program_thread_)
        throw UnansweredBox(
            "reading a window that the program had not opened loaded it on the driver's side, "
            "and its load showed " +
            box_text(b) + ", which nobody can answer there; read only windows the program opened");
    if (b.kind != Box::Popup) {
        std::function<void()> a;
        {
            std::lock_guard lock(m_);
            std::swap(a, box_action_);
        }
        // Runs while box_ still points to the surrounding box, if there is one, so the new box is
        // not yet visible to it.
        if (a)
            a();
    }
    // Boxes can nest. The box lives on the caller's stack, so the outer pointer is put back by a
    // destructor, also when EndProgram leaves through here.
    Box* prev = box_;
    box_ = &b;
    struct Restore {
        Box*& slot;
        Box* prev;
        ~Restore() { slot = prev; }
    } restore{box_, prev};
    run_until([&] { return b.answered; });
}

void HeadlessBackend::popup_menu(ui::Form& form, ui::Control& menu) {
    Box b;
    b.kind = Box::Popup;
    b.popup_form = &form;
    b.popup_menu = &menu;
    wait_for_box(b);
}

int HeadlessBackend::msgbox(const ui::MsgBoxRequest& r) {
    Box b;
    b.kind = Box::MsgBox;
    b.msg = r;
    // Recorded before the wait, with answer 0 for now, so that the message can be seen while it is
    // open. The index is kept rather than a reference, because a nested message can make the
    // vector move.
    messages_.push_back(ShownMessage{r, 0});
    std::size_t slot = messages_.size() - 1;
    wait_for_box(b);
    messages_[slot].answer = b.answer;
    return b.answer;
}

std::optional<std::string> HeadlessBackend::inputbox(const std::string& prompt, const std::string& title,
                                                     const std::string& def) {
    Box b;
    b.kind = Box::InputBox;
    b.prompt = prompt;
    b.title = title;
    b.def = def;
    wait_for_box(b);
    return b.input;
}

ui::FileDialogAnswer HeadlessBackend::file_dialog(const ui::FileDialogRequest& r) {
    Box b;
    b.kind = Box::FileDialog;
    b.file = r;
    wait_for_box(b);
    return b.file_answer;
}

bool HeadlessBackend::print_target_ready() {
    if (!asks_print_target_)
        return true;
    // After a refusal, further documents of the same run are turned down without a dialog until
    // post_and_wait clears the flag. An acceptance is not remembered, so the next call asks again.
    if (declined_run_)
        return false;
    Box b;
    b.kind = Box::PrinterDialog;
    b.copies = 1;
    wait_for_box(b);
    declined_run_ = b.printer_answer.cancelled;
    return !declined_run_;
}

ui::PrinterDialogAnswer HeadlessBackend::printer_dialog(int copies) {
    Box b;
    b.kind = Box::PrinterDialog;
    b.copies = copies;
    wait_for_box(b);
    return b.printer_answer;
}

void HeadlessBackend::clipboard_clear() {
    clipboard_.clear();
    clipboard_picture_ = false;
}
void HeadlessBackend::clipboard_set_text(const std::string& utf8) { clipboard_ = utf8; }
std::string HeadlessBackend::clipboard_text() { return clipboard_; }
void HeadlessBackend::clipboard_set_picture(const draw::Surface&, int, int) { clipboard_picture_ = true; }

namespace {
std::mutex overprints_mutex;
// One list for the whole process, shared by all backends; callers hold overprints_mutex while they
// use the reference.
std::vector<std::string>& overprints() {
    static std::vector<std::string> all;
    return all;
}
void note_overprints(const draw::Document& doc) {
    auto found = draw::overprinted_texts(doc);
    if (found.empty())
        return;
    std::lock_guard lock(overprints_mutex);
    for (auto& f : found)
        overprints().push_back((doc.title.empty() ? std::string("document") : doc.title) + ": " + f);
}
} // namespace

std::vector<std::string> overprints_seen() {
    std::lock_guard lock(overprints_mutex);
    return overprints();
}

void HeadlessBackend::print_document(draw::Document&& doc) {
    // No queue here and no file to print into: the desktop's print dialog would have been cancelled.
    if (printers_.empty() && print_file_.empty())
        throw ui::Error(ui::err::PrinterError, "no printer is installed");
    // Has to come before the move, which leaves doc without dependable content.
    note_overprints(doc);
    documents_.push_back(std::move(doc));
}
std::vector<std::string> HeadlessBackend::printers() {
    return printers_;
}
std::string HeadlessBackend::current_printer() {
    return printer_;
}
void HeadlessBackend::set_current_printer(const std::string& name) {
    printer_ = name;
    // Choosing a printer ends printing to a file. To print to a file, set it after the printer.
    print_file_.clear();
}
void HeadlessBackend::set_print_file(const std::string& path) {
    print_file_ = path;
}
std::string HeadlessBackend::print_file() {
    return print_file_;
}
void HeadlessBackend::set_printers(std::vector<std::string> names) {
    printers_ = std::move(names);
    printer_ = printers_.empty() ? std::string() : printers_.front();
}

ui::ClockTime HeadlessBackend::now() {
    // A program that polls the clock in a busy wait sees it move, so that its wait passes at once.
    ++clock_ms_;
    ui::ClockTime t = clock_;
    // The milliseconds keep counting past midnight and only the seconds wrap: a count of 86400500
    // gives 0.5. The other fields stay as set_clock left them.
    t.seconds = static_cast<double>(clock_ms_ % (24L * 3600 * 1000)) / 1000.0;
    return t;
}

void HeadlessBackend::set_clock(ui::ClockTime t) {
    clock_ = t;
    clock_ms_ = static_cast<long>(t.seconds * 1000);
}

void HeadlessBackend::beep() { ++beeps_; }

int HeadlessBackend::start_program(const std::vector<std::string>& argv, int window_style) {
    std::string exe = argv.front();
    std::replace(exe.begin(), exe.end(), '\\', '/');
    std::error_code ec;
    // The slashes matter only for this check; the record below keeps the arguments as given. No
    // process is started, and start_any_ lets names through that do not exist.
    if (!start_any_ && !std::filesystem::is_regular_file(exe, ec))
        return ui::err::FileNotFound;
    started_.push_back(Started{argv, window_style});
    return 0;
}

void HeadlessBackend::screen_size_twips(int& width, int& height) {
    width = screen_w_ * ui::kTwipsPerPixel;
    height = screen_h_ * ui::kTwipsPerPixel;
}

void HeadlessBackend::screen_available_twips(int& width, int& height) {
    width = screen_w_ * ui::kTwipsPerPixel;
    // A screen lower than the panel gives 0, not a negative height.
    height = std::max(0, screen_h_ - kPanelPixels) * ui::kTwipsPerPixel;
}

void HeadlessBackend::set_screen(int width_px, int height_px) {
    screen_w_ = width_px;
    screen_h_ = height_px;
}

void HeadlessBackend::set_mouse_pointer(int pointer) { pointer_ = pointer; }

void HeadlessBackend::timer_changed(ui::Control& t) {
    // Removing the old entry first keeps a timer from being listed twice and starts its interval
    // again from now: 500 ms set at 1200 falls due at 1700. A disabled timer, a zero interval or a
    // form that is not loaded leaves it out.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](auto& e) { return e.timer == &t; }),
                  timers_.end());
    const auto& s = t.state();
    if (s.enabled && s.interval > 0 && t.form().loaded())
        timers_.push_back(TimerEntry{&t, clock_ms_ + s.interval});
}

// Fires due timers in order of time, each through the program's queue. With the clock at 0, an
// interval of 100 and a step of 250, it fires at 100 and 200, and the clock ends at 250 with 300
// due next.
void HeadlessBackend::advance_clock(long ms) {
    long target = clock_ms_ + std::max(0L, ms);
    for (;;) {
        if (finished())
            break;
        auto it = std::min_element(timers_.begin(), timers_.end(),
                                   [](auto& a, auto& b) { return a.due < b.due; });
        if (it == timers_.end() || it->due > target)
            break;
        ui::Control* t = it->timer;
        // The handler sees at least its own due time; the clock does not go back if it has already
        // passed that.
        clock_ms_ = std::max(clock_ms_, it->due);
        // Done before posting, because the handler may change timers_ and make the iterator
        // invalid. The minimum of 1 ms keeps the loop moving forward.
        it->due += std::max(1, t->state().interval);
        post_and_wait([t] { t->fire_timer(); });
    }
    // Handlers that read the clock push it on, perhaps past the target, and that gain is kept.
    clock_ms_ = std::max(clock_ms_, target);
}

bool HeadlessBackend::save_picture(const draw::Surface& s, int w, int h, const std::string& path, bool png) {
    auto& writer = ui::picture_writer();
    // Without an installed writer nothing is saved, and the caller is told so by false.
    if (!writer)
        return false;
    return writer(s, w, h, path, png);
}

} // namespace platform::headless
