#pragma once
// Drives a program as a user would: it starts the program on the headless backend, acts on what is on show and
// reads what the user would see. Every action returns once the program is idle again. An action a user could not
// do (a hidden or disabled control, a window not on show, no message box to answer) throws DriverError.
#include "platform/headless/backend.h"
#include "platform/ui/app.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform::headless {

class DriverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The program itself failed (an unhandled run-time error ended it).
class ProgramFailed : public DriverError {
  public:
    using DriverError::DriverError;
};

struct DriverOptions {
    std::string dir;   // the program's own folder; empty: a fresh temporary folder
    bool bare = false; // copy none of the files the program ships beside itself
    bool start_any = false; // program start succeeds for any command (else the program file must exist)
    int screen_width = 0, screen_height = 0; // the screen in pixels; 0: the headless default (1280 x 1024)
};

class Driver {
  public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;

    // Starts a registered program.
    void start(const std::string& program, DriverOptions options = {});
    // Starts a program given by its description (tests of programs that are not registered).
    void start(const ui::ProgramInfo& info, DriverOptions options = {});

    // Actions. TARGET is FORM.CONTROL or FORM.CONTROL(INDEX); menus are controls too.
    void click(const std::string& target);
    // Clicks TARGET, and THEN_TARGET at the program's first yield to pending events during TARGET's work; a message
    // or input box that the work shows first keeps THEN_TARGET armed until the script has answered it.
    void click_then(const std::string& target, const std::string& then_target);
    // Answers the message box on show, and clicks THEN_TARGET at the work's first yield after it.
    void answer_then(const std::string& button, const std::string& then_target);
    void dblclick(const std::string& target);
    void pick(const std::string& target, const std::string& item);
    void pick(const std::string& target, int index);
    void unpick(const std::string& target, const std::string& item);
    void type(const std::string& target, const std::string& text);
    void key(const std::string& target, const std::string& key);
    void cell(const std::string& target, int row, int col);
    // A mouse drag across a grid from the cell pressed to the cell released: one click event.
    void drag(const std::string& target, int row0, int col0, int row1, int col1);
    void close(const std::string& form);
    void answer(const std::string& button); // ok cancel yes no abort retry ignore
    void input(const std::string& text);
    void input_cancel();
    void file(const std::string& path, int filter_index = 0);
    void file_cancel();
    void printer_ok(int copies = 1);
    void printer_cancel();
    void wait(long ms);
    // Runs a procedure of the program's own on the program's thread, as its code would call it (for a form
    // that nothing on show reaches), and returns once the program is idle again.
    void call(std::function<void()> procedure);

    // Reads.
    ui::App& app() const;
    HeadlessBackend& backend() { return backend_; }
    ui::Form& form(const std::string& name) const;
    ui::Control& control(const std::string& target) const;
    ui::Grid& grid(const std::string& target) const;
    bool ended() const;
    int exit_code() const { return exit_code_; }
    const std::string& failure() const; // the program's unhandled error, if any
    const std::string& dir() const { return dir_; }
    Box* box() const { return backend_.box(); }
    std::string clipboard() const { return backend_.clipboard(); }
    const std::vector<draw::Document>& printed() const { return backend_.documents(); }
    std::string last_started() const;

    // Every window the program has shown so far, by name, in the order first seen on show.
    const std::vector<std::string>& windows_shown() const { return shown_; }
    // What kept a window from being whole while it was on show: a visible control reaching outside the
    // window's client area (or its container's), or a window that does not fit the screen's available area
    // at its display scale. One line per fault, in the order found; empty when every window was whole.
    const std::vector<std::string>& window_faults() const { return faults_; }

    // Text forms shown by `suite-drive` (and handy in tests).
    std::string show_form(const std::string& form) const;
    std::string show_grid(const std::string& target) const;
    std::string show_list(const std::string& target) const;
    std::string show_msgbox() const;
    std::string show_messages() const;
    std::string show_started() const;
    std::string show_printed() const;

  private:
    void run_program(const ui::ProgramInfo& info);
    void check_running() const;
    void check_no_box(const std::string& what) const;
    void check_can_act(ui::Control& c, const std::string& target) const;
    void check_form_on_show(ui::Form& f) const;
    void act(std::function<void()> f);
    void arm_then(const std::string& then_target);
    void settle_then();
    void note_windows();
    int item_index(ui::Control& c, const std::string& item) const;
    Box& box_of(Box::Kind k, const char* what) const;

    HeadlessBackend backend_;
    std::unique_ptr<ui::App> app_;
    std::unique_ptr<ui::Program> program_;
    std::thread thread_;
    std::string dir_;
    bool temp_dir_ = false;
    int exit_code_ = 0;
    std::string program_error_;
    std::vector<std::string> shown_, faults_;
    struct Armed {
        std::string target;
        std::shared_ptr<std::string> error;
    };
    std::optional<Armed> armed_;
};

// The faults that keep a window on show from being whole (see Driver::window_faults).
std::vector<std::string> window_faults(const ui::Form& form);

// Every window fault of every driver of this process so far, each once, as "PROGRAM: fault": a test run can
// check at its end that every window its tests showed was whole.
const std::vector<std::string>& faults_seen();

// Splits "FORM.CONTROL(INDEX)" into its parts; index -1 when there is none.
struct Target {
    std::string form, control;
    int index = -1;
};
Target parse_target(const std::string& s);

} // namespace platform::headless
