#pragma once
// The backend of the tests: no window system. The program runs on a thread of its own; the driver hands it one
// action at a time and waits until it is idle again, so that only one of them runs at a time.
#include "platform/ui/app.h"
#include "platform/ui/backend.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform::headless {

// Something on show that waits for the user: a message box, an input box, a file or printer dialog, a popup menu.
struct Box {
    enum Kind { MsgBox, InputBox, FileDialog, PrinterDialog, Popup } kind = MsgBox;
    ui::MsgBoxRequest msg;
    std::string prompt, title, def;
    ui::FileDialogRequest file;
    int copies = 1;
    ui::Form* popup_form = nullptr;
    ui::Control* popup_menu = nullptr;

    bool answered = false;
    int answer = 0;
    std::optional<std::string> input;
    ui::FileDialogAnswer file_answer;
    ui::PrinterDialogAnswer printer_answer;
};

// A box raised where nothing can answer it: no driver runs the program (a benchmark, a test that calls a
// window's code directly). It fails at once with the box's text rather than wait for an answer that never
// comes.
class UnansweredBox : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ShownMessage {
    ui::MsgBoxRequest box;
    int answer = 0;
};

struct Started {
    std::vector<std::string> argv;
    int window_style = 0;
};

class HeadlessBackend : public ui::Backend {
  public:
    HeadlessBackend();

    // --- the program's side ---
    void run_until(const std::function<bool()>& done) override;
    void do_events() override;
    void program_ended() override;
    std::unique_ptr<ui::FormPeer> create_peer(ui::Form&) override { return nullptr; }
    void popup_menu(ui::Form& form, ui::Control& menu) override;
    int msgbox(const ui::MsgBoxRequest& r) override;
    std::optional<std::string> inputbox(const std::string& prompt, const std::string& title,
                                        const std::string& def) override;
    ui::FileDialogAnswer file_dialog(const ui::FileDialogRequest& r) override;
    ui::PrinterDialogAnswer printer_dialog(int copies) override;
    void clipboard_clear() override;
    void clipboard_set_text(const std::string& utf8) override;
    std::string clipboard_text() override;
    void clipboard_set_picture(const draw::Surface& s, int w, int h) override;
    void print_document(draw::Document&& doc) override;
    bool print_target_ready() override;
    std::vector<std::string> printers() override;
    std::string current_printer() override;
    void set_current_printer(const std::string& name) override;
    void set_print_file(const std::string& path) override;
    std::string print_file() override;
    ui::ClockTime now() override;
    void beep() override;
    int start_program(const std::vector<std::string>& argv, int window_style) override;
    void screen_size_twips(int& width, int& height) override;
    // The screen less a desktop panel along one edge.
    void screen_available_twips(int& width, int& height) override;
    void set_mouse_pointer(int pointer) override;
    void timer_changed(ui::Control& timer) override;
    bool save_picture(const draw::Surface& s, int w, int h, const std::string& path, bool png) override;

    // --- the driver's side ---
    // A driver runs the program on a thread of its own and answers its boxes; without one a box fails at
    // once.
    void set_driven(bool v) { driven_ = v; }
    // The thread the program runs on: a box shown on any other (by a window that a driver's read loaded)
    // fails at once, since only the program's thread waits for the driver's answers.
    void set_program_thread(std::thread::id id) { program_thread_ = id; }
    // Hands an action to the program and returns once the program is idle again (or has ended).
    void post_and_wait(std::function<void()> action);
    // Hands an action to run at the program's next yield to pending events (a click while long work runs).
    void set_yield_action(std::function<void()> action);
    bool yield_action_pending() const;
    // Hands an action to run once on the program's thread as its next box or dialog comes up (before the
    // driver sees it on show).
    void set_box_action(std::function<void()> action);
    bool box_action_pending() const;
    void wait_idle();
    void mark_finished();
    bool finished() const;
    // Advances the clock, firing the timers that fall due on the way.
    void advance_clock(long ms);
    void set_clock(ui::ClockTime t);

    // What the user sees (read while the program is idle).
    Box* box() const { return box_; }
    const std::vector<ShownMessage>& messages() const { return messages_; }
    const std::vector<draw::Document>& documents() const { return documents_; }
    const std::vector<Started>& started() const { return started_; }
    const std::string& clipboard() const { return clipboard_; }
    bool clipboard_has_picture() const { return clipboard_picture_; }
    int beeps() const { return beeps_; }
    int pointer() const { return pointer_; }
    // Programs that can be "started": argv[0] that exists is started; tests may also accept any.
    void set_start_accepts_any(bool v) { start_any_ = v; }
    void set_printers(std::vector<std::string> names);
    // A machine with no print queue: a document that opens asks where it goes in a printer dialog, which the
    // driver answers (cancelled: the document is declined, and the rest of that run is not asked again), as
    // the desktop's print dialog asks.
    void set_asks_print_target(bool v) { asks_print_target_ = v; }
    // The screen's size in pixels (1280 x 1024 unless a test says otherwise); set it before the program starts.
    void set_screen(int width_px, int height_px);
    static constexpr int kPanelPixels = 40;

  private:
    std::optional<std::function<void()>> take();
    void run_item(const std::function<void()>& f);
    void wait_for_box(Box& b);

    mutable std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> queue_;
    std::function<void()> yield_action_;
    std::function<void()> box_action_;
    bool idle_ = false, finished_ = false;

    Box* box_ = nullptr;
    std::vector<ShownMessage> messages_;
    std::vector<draw::Document> documents_;
    std::vector<Started> started_;
    std::string clipboard_;
    bool clipboard_picture_ = false;
    int beeps_ = 0, pointer_ = 0;
    bool start_any_ = false;
    bool driven_ = false;
    std::thread::id program_thread_;
    std::vector<std::string> printers_{"PDF"};
    std::string printer_ = "PDF";
    std::string print_file_;
    bool asks_print_target_ = false;
    bool declined_run_ = false;
    int screen_w_ = 1280, screen_h_ = 1024;

    struct TimerEntry {
        ui::Control* timer;
        long due;
    };
    std::vector<TimerEntry> timers_;
    ui::ClockTime clock_{2026, 1, 5, 10 * 3600.0};
    long clock_ms_ = 10L * 3600 * 1000;
};

} // namespace platform::headless
