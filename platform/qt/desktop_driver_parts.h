#pragma once
// The desktop driver's class, shared by its rooms: each file defines the members of one concern, named in the
// headings below. The script grammar is the headless runner's (platform/headless/script.cpp) for both modes;
// this class turns each of its actions into real input.
#include "platform/qt/desktop_driver.h"

#include "platform/headless/driver.h"
#include "platform/qt/backend.h"
#include "platform/qt/x_input.h"

#include <QDialogButtonBox>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStyle>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QFileDialog;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QAction;
class QStyleOptionSlider;

namespace platform::qt {

class FormView;
class GridView;

namespace desktop {

using headless::Box;
using headless::DriverError;
using headless::ProgramFailed;
using Clock = std::chrono::steady_clock;

// How long the program may take to come back to rest after an action, and an input event to arrive.
inline constexpr auto kSettleTimeout = std::chrono::seconds(30);
inline constexpr auto kDeliveryTimeout = std::chrono::seconds(10);
// How many times the program and the window manager may answer each other (a window mapped, framed, exposed,
// activated) before the driver takes the program at rest all the same (a caret that blinks repaints for
// ever).
inline constexpr int kSettleRounds = 8;
// Two clicks farther apart than this (in pixels, across and down) make no double click, whatever their time.
inline constexpr int kDoubleClickApart = 40;

// A scroll bar's style option, as the bar paints itself with it.
QStyleOptionSlider slider_option(QScrollBar* bar);

// A point on the screen and the X window a press there must reach.
struct Aim {
    QPoint at;
    QPoint local; // the same point in the window's own coordinates
    unsigned long window = 0;
    std::string what; // "FORM.CONTROL", for messages
};

// A key by its X name ("Return", "a"), with the modifiers held while it goes down.
struct Key {
    std::string name;
    bool ctrl = false, shift = false, alt = false;
};

// Counts what reached the program: the user's button and key releases (Qt marks those that came from the
// window system as spontaneous), and windows that came or went. A press or a key whose own work shows a box
// or closes its window has reached the program even though its release goes to no window of it.
class InputCounter : public QObject {
  public:
    std::atomic<long> releases{0}, key_releases{0}, wheels{0}, windows{0};
    bool eventFilter(QObject* o, QEvent* e) override;
};

class DesktopDriver final : public DesktopInput {
  public:
    // --- the program, its thread and what it shows (desktop_driver.cpp) ---
    explicit DesktopDriver(QObject* context);
    ~DesktopDriver() override;
    void start(const std::string& program, headless::DriverOptions options) override;
    ui::App& app() const override;
    bool has_app() const override { return app_ != nullptr; }
    bool ended() const override { return ended_; }
    const std::string& failure() const override;
    void read(const std::function<void()>& f) override { gui(f); }
    Box* box() const override;
    std::string clipboard() const override { return backend_ ? backend_->clipboard_text() : std::string(); }
    const std::vector<headless::Started>& started() const override { return started_programs_; }
    std::vector<headless::ShownMessage> messages() const override { return messages_; }
    const std::vector<draw::Document>& printed() const override { return printed_; }
    std::vector<std::string> print_notes() const override { return print_notes_; }
    bool shoot(const std::string& what, const std::string& path, std::string& error) override;
    int top_line(const ui::Control& c, std::string& error) const override;
    std::string item_cut(const ui::Control& c, int index) const override;
    std::vector<std::string> shown_lines(const ui::Control& c) const override;
    QWidget* widget_of(const ui::Control& c) const override { return widget(c); }
    QWidget* window_of(const ui::Form& f) const override;
    QWidget* canvas_of(const ui::Form& f) const override;

    // --- delivery: X input, and waiting until it has arrived and the program is at rest
    // (desktop_delivery.cpp) ---
    void set_delivery_timeout(std::chrono::milliseconds t) override { delivery_timeout_ = t; }

    // --- dialogs: message, input, file and printer dialogs (desktop_dialogs.cpp) ---
    void answer(const std::string& button) override;
    void input(const std::string& text) override;
    void input_cancel() override { dialog_button(Box::InputBox, "input box", QDialogButtonBox::RejectRole); }
    void file(const std::string& path, int filter_index) override;
    void file_cancel() override;
    void printer_ok(int copies, bool replace) override;
    void expect_printer_dialog_closed(const QPointer<QDialog>& dialog, bool replace);
    void printer_cancel() override;
    void printer_asks() override;

    // --- scrolling: scroll bars, the wheel, cells into view, drags (desktop_scroll.cpp)
    // ---
    void cell(const std::string& target, int row, int col) override;
    void shift_cell(const std::string& target, int row, int col) override;
    void drag(const std::string& target, int r0, int c0, int r1, int c1) override;
    void wheel(const std::string& target, int notches, int row, int col) override;
    void scroll(const std::string& target, const std::string& how, int times) override;

    // --- the clock: the script's time, rest, and a click while the work runs (desktop_clock.cpp) ---
    void click_then(const std::string& target, const std::string& then_target) override;
    void click_then_at_once(const std::string& target, const std::string& then_target) override;
    void answer_then(const std::string& button, const std::string& then_target) override;
    void click_as_box_comes(const std::string& target) override;
    bool box_click_settled() override;
    void wait(long ms) override;
    void expect_idle() override;

    // --- controls: clicks, lists, typing, keys, menus, close boxes, the monkey's raw input
    // (desktop_controls.cpp) ---
    void click(const std::string& target) override;
    void dblclick(const std::string& target) override;
    void pick(const std::string& target, const std::string& item) override;
    void pick(const std::string& target, int index) override { choose(target, index); }
    void unpick(const std::string& target, const std::string& item) override;
    void type(const std::string& target, const std::string& text) override;
    void key(const std::string& target, const std::string& k) override;
    void close(const std::string& name) override;
    void minimise(const std::string& name) override;
    void restore(const std::string& name) override;
    void switch_to(const std::string& name) override;
    std::string front_fault(const std::string& name) override;
    std::string keyboard_fault(const std::string& name) override;
    void click_at(const QPointer<QWidget>& w, QPoint local, int clicks) override;
    void drag_at(const QPointer<QWidget>& w, QPoint from, QPoint to) override;
    void wheel_at(const QPointer<QWidget>& w, QPoint local, int notches) override;
    void press_key(const std::string& k) override;

  private:
    // --- the program, its thread and what it shows (desktop_driver.cpp) ---
    void gui(const std::function<void()>& f) const;
    [[noreturn]] void stuck(const std::string& why) const;
    void remove_scratch() const;
    void check_running() const;
    QWidget* widget(const ui::Control& c) const;

    void note_window_sizes();
    // --- aiming: where a control is on the screen and what covers it (desktop_aim.cpp) ---
    Aim aim_at_rect(QWidget* w, QRect r, const std::string& what) const;
    std::string name_of(QWidget* w) const;
    Aim aim_at_point(const QPointer<QWidget>& w, QPoint local);
    Aim aim_at_control(ui::Control& c, const std::string& target) const;
    Aim aim_at_background(ui::Form& f, const std::string& target) const;
    GridView* grid_view_of(const std::string& target, int row, int col) const;
    Aim aim_at_cell(const std::string& target, int row, int col);
    // A button of a child window: a maximised child's in its frame's menu bar, another's in its title bar.
    Aim aim_at_subwindow_button(QMdiSubWindow* sub, QStyle::SubControl in_menu_bar,
                                QStyle::SubControl in_title_bar, const std::string& target) const;
    QPoint on_screen(const Aim& aim);
    bool point_reached(const Aim& aim, unsigned long& under);
    void check_point(const Aim& aim);
    bool bring_to_front(const Aim& aim);
    std::vector<QPoint> free_spots(QWidget* top) const;

    // --- delivery: X input, and waiting until it has arrived and the program is at rest
    // (desktop_delivery.cpp) ---
    void send_wheel(const Aim& aim, int notches);
    void settle();
    void come_to_rest();
    void wait_for_mark(Clock::time_point deadline);
    std::string describe_on_show() const;
    void move_to(QPoint p);
    void press_and_release(const Aim& aim, int clicks) { press_with(aim, Key{}, clicks); }
    void press_move_release(const Aim& from, QPoint to);
    // A press held while the pointer moves (a drag in steps).
    struct Held {
        Aim from;
        QPoint offset; // where the server has the window, against where the program thinks it is
        long releases = 0, windows = 0;
    };
    Held hold(const Aim& from);
    void move_held(const Held& held, QPoint to);
    void release(const Held& held);
    void press_with(const Aim& aim, const Key& mods, int clicks = 1);
    void wait_delivered(const std::atomic<long>& counter, long want, long windows, const Aim& aim);
    std::vector<unsigned> modifiers_down(const Key& k);
    void modifiers_up(const std::vector<unsigned>& held);
    void send_key(unsigned code, Key mods);
    void keys(const std::vector<Key>& ks);
    void type_text(const QPointer<QWidget>& editor, const std::string& text);
    void type_on_after(const QWidget* answered);
    static Key x_key(const std::string& k);

    // --- dialogs: message, input, file and printer dialogs (desktop_dialogs.cpp) ---
    QDialog* dialog_of(Box::Kind kind, const char* what) const;
    Aim aim_at_dialog_button(QDialog* d, QDialogButtonBox::ButtonRole role, const std::string& what) const;
    void take_keyboard(const QPointer<QWidget>& window, const QPointer<QWidget>& box,
                       const std::string& what);
    void dialog_button(Box::Kind kind, const char* what, QDialogButtonBox::ButtonRole role);
    Aim aim_at_box_button(const std::string& button) const;
    void choose_in_dialog_combo(const QString& name, int index);
    void close_completer(const QPointer<QLineEdit>& edit);
    static int filter_showing(const QFileDialog& d, const QString& name);
    void answer_print_file();

    // --- scrolling: scroll bars, the wheel, cells into view, drags (desktop_scroll.cpp)
    // ---
    QScrollBar* scroll_bar_of(ui::Control& c, bool sideways, const std::string& target) const;
    void bring_into_view(const std::string& target, int row, int col);
    bool drag_thumb(const QPointer<QScrollBar>& bar, int by, const std::string& target);
    std::optional<QPoint> past_edge_towards(const std::string& target, int row, int col) const;
    std::string wait_for_cell(const std::string& target, int r0, int c0, int row, int col);

    // --- the clock: the script's time, rest, and a click while the work runs (desktop_clock.cpp) ---
    void arm_then(const std::string& then_target, bool at_once = false);
    struct ThenState;
    void aim_and_wait(ThenState& state, const std::string& target);
    static void take_in_sent_input();
    // The click armed for the work, taken off: whether it was made and why it could not be.
    std::shared_ptr<ThenState> take_armed_then(bool& fired, std::string& error);
    void send_then_if_due();
    void settle_then();

    // --- controls: clicks, lists, typing, keys, menus, close boxes, the monkey's raw input
    // (desktop_controls.cpp) ---
    void choose(const std::string& target, int index);
    void pick_in_open_combo(const std::string& what, int index);
    void click_menu(const std::string& target);
    QMenuBar* menu_bar_of(const ui::Form& f, FormView* v) const;
    std::optional<std::pair<QMenu*, QAction*>> popup_action_of(const ui::Control* m) const;

    // --- state ---
    // The rest of a text whose typing a box stopped: typed on once that box is answered.
    struct TypingOn {
        QPointer<QWidget> editor;
        std::string rest;
        const QWidget* box; // which box stopped it (compared, never used: it is gone once answered)
    };
    std::optional<TypingOn> typing_on_;
    struct ThenState {
        Aim aim;
        std::string error; // why the control could not be clicked at the yield
        std::mutex m;
        std::condition_variable cv;
        bool fired = false, sent = false;
    };
    QObject* context_;
    XInput x_;
    InputCounter* counter_ = nullptr;
    std::atomic<bool> blocked_{false};
    std::atomic<long> wakes_{0};
    // The marks sent to the program behind the input (settle), the last one it has handled, the last one it
    // had handled when its event loop last went to wait, and the X events other than marks that reached it.
    long marks_sent_ = 0;
    std::atomic<long> marks_seen_{0}, mark_at_block_{0}, x_events_{0};
    unsigned long mark_window_ = 0, mark_atom_ = 0;
    std::chrono::milliseconds delivery_timeout_ = kDeliveryTimeout;
    std::optional<Clock::time_point> last_click_;
    std::optional<QPoint> last_click_at_; // where the last click was, when the last input was one
    int double_click_ms_ = 400;
    std::unique_ptr<QtBackend> backend_;
    std::unique_ptr<ui::App> app_;
    std::unique_ptr<ui::Program> program_;
    std::atomic<bool> ended_{false}, running_{false};
    std::string temp_dir_, print_file_;
    std::vector<std::string> print_files_, print_notes_; // the files answered for a PDF printer
    bool answering_print_file_ = false;
    // After `printer asks` the script answers where a print goes: the program's own PDF printer's file dialog too.
    bool script_answers_print_file_ = false;
    std::vector<headless::Started> started_programs_;
    std::vector<draw::Document> printed_;
    std::vector<headless::ShownMessage> messages_;
    std::vector<std::size_t> unanswered_; // the boxes on show, in messages_, the latest last
    std::string on_show_ = "nothing yet";
    std::shared_ptr<ThenState> armed_then_;
    std::optional<std::string> box_click_; // the control a click waits for the next box to click
    mutable Box box_;
};

} // namespace desktop
} // namespace platform::qt
