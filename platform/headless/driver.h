#pragma once
// Drives a program as a user would: it starts the program on the headless backend, acts on what is on show
// and reads what the user would see. Every action returns once the program is idle again. An action a user
// could not do (a hidden or disabled control, a window not on show, no message box to answer) throws
// DriverError.
#include "platform/headless/backend.h"
#include "platform/ui/app.h"

#include <functional>
#include <initializer_list>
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
    std::string dir;        // the program's own folder; empty: a fresh temporary folder
    bool bare = false;      // copy none of the files the program ships beside itself
    bool start_any = false; // program start succeeds for any command (else the program file must exist)
    int screen_width = 0, screen_height = 0; // the screen in pixels; 0: the headless default (1280 x 1024)
};

// A program a script or a test acts on as a user would, and reads as the user sees it: on the headless
// backend (Driver) or on the desktop. Actions throw DriverError for what a user could not do.
class UserDriver {
  public:
    virtual ~UserDriver();

    // Starts a registered program.
    virtual void start(const std::string& program, DriverOptions options = {}) = 0;

    // Actions. TARGET is FORM.CONTROL or FORM.CONTROL(INDEX); menus are controls too.
    virtual void click(const std::string& target) = 0;
    // Clicks TARGET, and THEN_TARGET at the program's first yield to pending events during TARGET's work; a
    // message or input box that the work shows first keeps THEN_TARGET armed until the script has answered
    // it.
    virtual void click_then(const std::string& target, const std::string& then_target) = 0;
    // Clicks TARGET, and THEN_TARGET at once after it, as a person does while TARGET's work runs: the click
    // reaches the program after the work's first yield, so the work finds it at its next yield (or, where it
    // yields no more, the program once at rest); a box or dialog that the work shows meanwhile keeps it
    // waiting until the script has answered it.
    virtual void click_then_at_once(const std::string& target, const std::string& then_target) = 0;
    // Answers the message box on show, and clicks THEN_TARGET at the work's first yield after it.
    virtual void answer_then(const std::string& button, const std::string& then_target) = 0;
    // Clicks TARGET as the next box or dialog of the work that the next step starts comes up, before it is
    // on the screen (a person pressing a stop button a moment before a box shows): the box holds the click
    // until the script has answered it, and the work has it at its next yield (or the program at rest).
    // box_click_settled() after each step: false while the click is still held by a box on show; it fails
    // when the step showed no box.
    virtual void click_as_box_comes(const std::string& target) = 0;
    virtual bool box_click_settled() = 0;
    virtual void dblclick(const std::string& target) = 0;
    virtual void pick(const std::string& target, const std::string& item) = 0;
    virtual void pick(const std::string& target, int index) = 0;
    virtual void unpick(const std::string& target, const std::string& item) = 0;
    virtual void type(const std::string& target, const std::string& text) = 0;
    virtual void key(const std::string& target, const std::string& key) = 0;
    virtual void cell(const std::string& target, int row, int col) = 0;
    // A click on a grid cell with Shift held: the selection reaches from the current cell to it.
    virtual void shift_cell(const std::string& target, int row, int col) = 0;
    // A mouse drag across a grid from the cell pressed to the cell released: one click event.
    virtual void drag(const std::string& target, int row0, int col0, int row1, int col1) = 0;
    virtual void close(const std::string& form) = 0;
    // The minimise box of a window, where the window's design gives it one (a child window's in its title
    // bar, drawn by its frame); the desktop's window manager minimises whatever top-level window it offers
    // to (openbox: every window).
    virtual void minimise(const std::string& form) = 0;
    // The restore button of a maximised or minimised window: a maximised child's in its frame's menu bar, a
    // minimised child's in its title bar; a top-level window the user minimised comes back as a taskbar
    // brings it.
    virtual void restore(const std::string& form) = 0;
    // The window chosen in a taskbar: a top-level window on show, brought up and given the keyboard by the
    // window manager (headless: made the active window), wherever the program keeps it in the stacking.
    virtual void switch_to(const std::string& form) = 0;
    // What keeps FORM from being in front: empty when it is on show, not minimised, and no other window of
    // the program lies over it (headless, where windows are not stacked: on show and not minimised).
    virtual std::string front_fault(const std::string& form);
    // What keeps FORM from having the keyboard: empty when it is the program's active window, a frame window
    // when its active child is (desktop: the window the X server gives the keys to).
    virtual std::string keyboard_fault(const std::string& form);
    // N notches of the mouse wheel over TARGET's visible centre (a grid's cell ROW COL when given, a fixed
    // one too): positive scrolls down (or right, for a control that scrolls only sideways), negative up.
    virtual void wheel(const std::string& target, int notches, int row = -1, int col = -1) = 0;
    // Clicks on TARGET's scroll bar, TIMES of them: an arrow (HOW: up down left right) or the trough beside
    // the thumb (pageup pagedown).
    virtual void scroll(const std::string& target, const std::string& how, int times) = 0;
    virtual void answer(const std::string& button) = 0; // ok cancel yes no abort retry ignore
    virtual void input(const std::string& text) = 0;
    virtual void input_cancel() = 0;
    virtual void file(const std::string& path, int filter_index = 0) = 0;
    virtual void file_cancel() = 0;
    // `replace`: the print may go into a file that exists (the desktop's print dialog asks first, and is told
    // yes); without it a print dialog that stays on show fails the step. `copies` 0 (kCopiesAsShown) takes
    // the count the dialog shows, as a user who presses OK without touching it does (the dialog shows the
    // count chosen last time); another number is typed into the dialog first.
    static constexpr int kCopiesAsShown = 0;
    virtual void printer_ok(int copies = kCopiesAsShown, bool replace = false) = 0;
    virtual void printer_cancel() = 0;
    // From now on a print asks where it goes, as on a machine with no print queue (`printer asks`): each run
    // of documents shows the printer dialog when its first document opens, answered by printer_ok or
    // printer_cancel (which declines the run's documents).
    virtual void printer_asks() = 0;
    virtual void wait(long ms) = 0;
    // The program at rest takes no processor time. Only the desktop has a processor to measure.
    virtual void expect_idle() {}
    // `shoot FORM|printed PATH`: the window as drawn now, or every page printed so far.
    virtual bool shoot(const std::string& what, const std::string& path, std::string& error);
    // The first line on show of a multi-line text box, from 0. The headless backend never scrolls a text box:
    // its text stands at its first line.
    virtual int top_line(const ui::Control& c, std::string& error) const;
    // `expect whole FORM.LIST "item"`: why the list's item INDEX is not on show whole (empty where it is):
    // not among the rows on show, cut at the list's edge, or its text wider than the room the list leaves it.
    // The headless backend shows a list's rows whole, from its top index, as many as its height holds.
    virtual std::string item_cut(const ui::Control& c, int index) const = 0;
    // The index of ITEM in a list, a list view too (an error where it has none).
    int list_item(ui::Control& c, const std::string& item) const { return list_item_index(c, item); }
    // `expect lines`: a label's or button's caption, or a multi-line text box's text, in the lines it breaks
    // into (caption_lines); the desktop reads a text box's lines from the box on the screen.
    virtual std::vector<std::string> shown_lines(const ui::Control& c) const;
    // Runs F where the program's state may be read: at once here; on the program's own thread on the desktop.
    virtual void read(const std::function<void()>& f) { f(); }

    // Reads.
    virtual ui::App& app() const = 0;
    virtual bool has_app() const = 0;
    virtual bool ended() const = 0;
    virtual const std::string& failure() const = 0; // the program's unhandled error, if any
    virtual Box* box() const = 0;
    virtual std::string clipboard() const = 0;
    // The programs started, the message boxes answered and the documents printed so far.
    virtual const std::vector<Started>& started() const = 0;
    virtual std::vector<ShownMessage> messages() const = 0;
    virtual const std::vector<draw::Document>& printed() const = 0;
    // What the driver answered for the program on the way to its prints, one line each (the desktop's file
    // for a PDF printer), before the documents in `show printed`.
    virtual std::vector<std::string> print_notes() const { return {}; }
    std::string last_started() const;

    ui::Form& form(const std::string& name) const;
    // A window the program knows by that name, or null when it has no object now (never made, or made and
    // gone again); a name the program does not know is the script's mistake.
    ui::Form* known_form(const std::string& name) const;
    ui::Control& control(const std::string& target) const;
    ui::Grid& grid(const std::string& target) const;
    // The window whose menus a frame window's menu bar shows: its active child window when that has menus of
    // its own, which stand there in place of the frame's, else the frame itself.
    const ui::Form& menu_bar_form(const ui::Form& frame) const;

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

  protected:
    void check_no_box(const std::string& what) const;
    void check_can_act(ui::Control& c, const std::string& target) const;
    void check_uncovered(ui::Control& c, const std::string& target) const;
    void check_on_menu_bar(ui::Control& menu, const std::string& target) const;
    void check_form_on_show(ui::Form& f) const;
    void note_windows();
    int item_index(ui::Control& c, const std::string& item) const;
    // The index of ITEM in a list, a list view too.
    int list_item_index(ui::Control& c, const std::string& item) const;
    static bool is_list_kind(ui::Kind k);
    // The control a user can type into, the grid whose cells a user can click, the window whose close box a
    // user can press: each checked as a user would find it.
    ui::Control& typing_target(const std::string& target) const;
    ui::Grid& cells_target(const std::string& target, std::initializer_list<std::pair<int, int>> cells) const;
    ui::Form& closing_target(const std::string& name) const;
    // The window whose title bar a user can reach, checked as a user would find it.
    ui::Form& title_bar_target(const std::string& name) const;
    // The window a user can restore: a maximised child window, or a minimised window.
    ui::Form& restore_target(const std::string& name) const;
    // The window a taskbar lists: a top-level window on show that is in the taskbar.
    ui::Form& taskbar_target(const std::string& name) const;
    // The toolkit's answer code of BUTTON (ok cancel …), which the message box must offer.
    static int answer_code(const Box& box, const std::string& button);
    // A key as a script names it ("Enter", "F5", "a", "Ctrl+X"): its bare name and the toolkit's shift bits
    // (1 Shift, 2 Ctrl, 4 Alt).
    struct KeyName {
        std::string name;
        int shift = 0;
    };
    static KeyName parse_key(const std::string& key);
    // The control a user can scroll (a grid, a list, a multi-line text box, a scroll bar), checked as a user
    // would find it.
    ui::Control& scrolling_target(const std::string& target) const;
    // The scroll bar control that the wheel over frame or picture box C turns: one inside it, or for a
    // picture box one standing against its edge; the vertical one first. Null when none is on show.
    static ui::Control* wheeled_bar(const ui::Control& c);
    // What the wheel can turn over TARGET: a control that scrolls, or a frame or picture box that a scroll
    // bar control scrolls.
    ui::Control& wheel_target(const std::string& target) const;
    // A scroll bar click as a script names it: the rows (or items, or steps) it moves, negative up or left,
    // and whether it moves sideways; a page is PAGE rows.
    struct ScrollStep {
        int rows = 0;
        bool sideways = false;
        bool page = false;
    };
    static ScrollStep parse_scroll(const std::string& how);

    std::vector<std::string> shown_, faults_;
};

// The headless backend's driver: the program runs on a thread of its own, handing control back and forth.
class Driver final : public UserDriver {
  public:
    Driver();
    ~Driver() override;
    Driver(const Driver&) = delete;

    void start(const std::string& program, DriverOptions options = {}) override;
    // Starts a program given by its description (tests of programs that are not registered).
    void start(const ui::ProgramInfo& info, DriverOptions options = {});

    void click(const std::string& target) override;
    void click_then(const std::string& target, const std::string& then_target) override;
    void click_then_at_once(const std::string& target, const std::string& then_target) override;
    void answer_then(const std::string& button, const std::string& then_target) override;
    void click_as_box_comes(const std::string& target) override;
    bool box_click_settled() override;
    void dblclick(const std::string& target) override;
    void pick(const std::string& target, const std::string& item) override;
    void pick(const std::string& target, int index) override;
    void unpick(const std::string& target, const std::string& item) override;
    void type(const std::string& target, const std::string& text) override;
    void key(const std::string& target, const std::string& key) override;
    void cell(const std::string& target, int row, int col) override;
    void shift_cell(const std::string& target, int row, int col) override;
    void drag(const std::string& target, int row0, int col0, int row1, int col1) override;
    void close(const std::string& form) override;
    void minimise(const std::string& form) override;
    void restore(const std::string& form) override;
    void switch_to(const std::string& form) override;
    void wheel(const std::string& target, int notches, int row = -1, int col = -1) override;
    void scroll(const std::string& target, const std::string& how, int times) override;
    void answer(const std::string& button) override;
    void input(const std::string& text) override;
    void input_cancel() override;
    void file(const std::string& path, int filter_index = 0) override;
    void file_cancel() override;
    void printer_ok(int copies = kCopiesAsShown, bool replace = false) override;
    void printer_cancel() override;
    void printer_asks() override;
    void wait(long ms) override;
    std::string item_cut(const ui::Control& c, int index) const override;
    // Runs a procedure of the program's own on the program's thread, as its code would call it (for a form
    // that nothing on show reaches), and returns once the program is idle again.
    void call(std::function<void()> procedure);

    ui::App& app() const override;
    bool has_app() const override { return app_ != nullptr; }
    HeadlessBackend& backend() { return backend_; }
    bool ended() const override;
    int exit_code() const { return exit_code_; }
    const std::string& failure() const override;
    const std::string& dir() const { return dir_; }
    Box* box() const override { return backend_.box(); }
    std::string clipboard() const override { return backend_.clipboard(); }
    const std::vector<Started>& started() const override { return backend_.started(); }
    std::vector<ShownMessage> messages() const override { return backend_.messages(); }
    const std::vector<draw::Document>& printed() const override { return backend_.documents(); }

  private:
    void click_cell(const std::string& target, int row, int col, bool shift);
    void run_program(const ui::ProgramInfo& info);
    void check_running() const;
    void act(std::function<void()> f);
    void arm_then(const std::string& then_target, bool at_once = false);
    void settle_then();
    Box& box_of(Box::Kind k, const char* what) const;

    HeadlessBackend backend_;
    std::unique_ptr<ui::App> app_;
    std::unique_ptr<ui::Program> program_;
    std::thread thread_;
    std::string dir_;
    bool temp_dir_ = false;
    int exit_code_ = 0;
    std::string program_error_;
    struct Armed {
        std::string target;
        std::shared_ptr<std::string> error;
        // At once: the work's first yield has passed, and the click waits for its next one.
        std::shared_ptr<bool> first_passed;
    };
    std::optional<Armed> armed_;
    // A click armed for the next box, and why it could not be made.
    std::optional<std::string> box_click_;
    std::shared_ptr<std::string> box_click_error_;
};

// Lays out a program's own folder for a run: DIR made (or a fresh temporary folder when empty, `temporary`
// then set), and the files the program ships beside itself copied in where DIR has none of that name, unless
// `bare`. Returns the folder's absolute path.
std::string prepare_program_folder(const ui::ProgramInfo& info, const std::string& dir, bool bare,
                                   bool& temporary);

// A text as a script writes it: in double quotes, with \" \\ \t \r \n.
std::string quote_text(const std::string& s);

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
