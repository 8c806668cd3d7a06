// suite-drive --desktop: the script runner's actions as real input on the X display. The program runs on the
// desktop backend on the main thread, as it does for a user; the script runs on a thread of its own, which
// reads the program's state on the main thread while that waits for events, and sends the mouse and the
// keyboard through the X server's test extension, so that every press and key goes the way a user's does:
// through the window manager, to the window that is on top at that point, to the widget under it.
#include "platform/qt/desktop_driver.h"

#include "platform/files/program_folder.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/qt/backend.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/form_view.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/offscreen.h"
#include "platform/qt/render.h"
#include "platform/qt/x_input.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <unistd.h>

namespace platform::qt {

namespace {

using headless::Box;
using headless::DriverError;
using headless::ProgramFailed;
using Clock = std::chrono::steady_clock;

// How long the program may take to come back to rest after an action, and an input event to arrive.
constexpr auto kSettleTimeout = std::chrono::seconds(30);
constexpr auto kDeliveryTimeout = std::chrono::seconds(10);
// The event loop counts as at rest when it has waited this long for events without waking.
constexpr auto kQuiet = std::chrono::milliseconds(60);
// Two clicks farther apart than this (in pixels, across and down) make no double click, whatever their time.
constexpr int kDoubleClickApart = 40;

QStyleOptionSlider slider_option(QScrollBar* bar) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.subControls = QStyle::SC_All;
    o.activeSubControls = QStyle::SC_None;
    o.orientation = bar->orientation();
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        o.state |= QStyle::State_Horizontal;
    return o;
}

} // namespace

QRect scroll_bar_part(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider o = slider_option(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
}

namespace {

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
    bool eventFilter(QObject* o, QEvent* e) override {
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
};

class DesktopDriver final : public DesktopInput {
  public:
    explicit DesktopDriver(QObject* context) : context_(context) {
        std::string error;
        if (!x_.open(error))
            throw DriverError(error);
        gui([this] {
            double_click_ms_ = QApplication::doubleClickInterval();
            counter_ = new InputCounter;
            QCoreApplication::instance()->installEventFilter(counter_);
            auto* d = QAbstractEventDispatcher::instance();
            QObject::connect(
                d, &QAbstractEventDispatcher::aboutToBlock, counter_,
                [this] {
                    blocked_since_.store(Clock::now().time_since_epoch().count());
                    blocked_ = true;
                },
                Qt::DirectConnection);
            QObject::connect(
                d, &QAbstractEventDispatcher::awake, counter_,
                [this] {
                    blocked_ = false;
                    ++wakes_;
                },
                Qt::DirectConnection);
        });
    }

    // The program's windows and state belong to the program's thread, which still runs them: they are left to
    // the process's end, which follows at once.
    ~DesktopDriver() override {
        (void)backend_.release();
        (void)app_.release();
        (void)program_.release();
        remove_scratch();
    }

    // --- the program ---

    void start(const std::string& program, headless::DriverOptions options) override {
        const ui::ProgramInfo* info = ui::find_program(program);
        if (!info)
            throw DriverError("unknown program '" + program + "'");
        if (app_ && !ended_)
            throw DriverError("a program runs already");
        if (app_) {
            // A program that has ended may be started again (the monkey's run goes on after a user's exit):
            // the ended one's objects are left, as at the process's end.
            (void)backend_.release();
            (void)app_.release();
            (void)program_.release();
            ended_ = false;
            running_ = false;
        }
        bool temporary = false;
        std::string dir = headless::prepare_program_folder(*info, options.dir, options.bare, temporary);
        temp_dir_ = temporary ? dir : std::string();
        files::set_program_folder(dir);
        ui::ProgramInfo copy = *info;
        gui([this, copy, dir] {
            backend_ = std::make_unique<QtBackend>();
            // The program's timers go by the script's clock, as headless: `wait 999` before a one-second
            // guard is 999 ms for the program too, however long the actions around it take on the screen.
            backend_->use_driver_clock();
            backend_->start_hook = [this](const std::vector<std::string>& argv, int style) {
                started_programs_.push_back(headless::Started{argv, style});
                return 0;
            };
            backend_->on_printed = [this](const draw::Document& d) { printed_.push_back(d); };
            backend_->windows().on_answered = [this](const ui::MsgBoxRequest& m, int answer) {
                messages_.push_back({m, answer});
            };
            // As on the headless backend, a print goes to a PDF printer without asking for a file: the pages
            // are kept for `show printed`, the file is scratch.
            print_file_ = (std::filesystem::temp_directory_path() /
                           ("suite-drive-print-" + std::to_string(::getpid()) + ".pdf"))
                              .string();
            backend_->set_print_to_pdf(print_file_);
            app_ = std::make_unique<ui::App>(*backend_, copy.title, dir);
            program_ = copy.make(*app_);
            // The program runs in the event loop from here on, until it ends.
            QTimer::singleShot(0, context_, [this] {
                running_ = true;
                app_->run(*program_);
                ended_ = true;
            });
        });
        while (!running_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        settle();
    }

    ui::App& app() const override {
        if (!app_)
            throw DriverError("no program has started");
        return *app_;
    }
    bool has_app() const override { return app_ != nullptr; }
    bool ended() const override { return ended_; }
    const std::string& failure() const override {
        static const std::string none;
        return app_ ? app_->failure() : none;
    }

    // --- reads, on the program's thread ---

    void read(const std::function<void()>& f) override { gui(f); }

    Box* box() const override {
        if (!backend_)
            return nullptr;
        auto& boxes = backend_->windows().boxes_on_show;
        if (backend_->windows().popup_on_show) {
            box_ = Box{};
            box_.kind = Box::Popup;
            box_.popup_menu = backend_->windows().popup_on_show;
            return &box_;
        }
        if (boxes.empty())
            return nullptr;
        const auto& b = boxes.back();
        box_ = Box{};
        box_.kind = static_cast<Box::Kind>(b.kind);
        box_.msg = b.msg;
        box_.prompt = b.prompt;
        box_.title = b.title;
        box_.def = b.def;
        box_.file = b.file;
        box_.copies = b.copies;
        return &box_;
    }
    std::string clipboard() const override { return backend_ ? backend_->clipboard_text() : std::string(); }
    const std::vector<headless::Started>& started() const override { return started_programs_; }
    std::vector<headless::ShownMessage> messages() const override { return messages_; }
    const std::vector<draw::Document>& printed() const override { return printed_; }
    bool shoot(const std::string& what, const std::string& path, std::string& error) override {
        if (what == "printed")
            return shoot_printed(*this, path, error);
        // What the screen shows of the window: the real pixels, whatever lies on top.
        ui::Form& f = form(what);
        FormView* v = backend_->view_of(f);
        QWidget* w = v ? v->window() : nullptr;
        if (!w || !w->isVisible()) {
            error = "window " + what + " is not on show";
            return false;
        }
        QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
        if (!shot.save(qstr(path), "PNG")) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    }

    // --- actions ---

    void click(const std::string& target) override {
        Aim aim;
        bool menu = false;
        gui([&] {
            check_running();
            if (target.find('.') == std::string::npos) {
                ui::Form& f = form(target);
                check_no_box("click " + target);
                check_form_on_show(f);
                aim = aim_at_background(f, target);
                return;
            }
            ui::Control& c = control(target);
            check_can_act(c, target);
            menu = c.kind() == ui::Kind::Menu;
            if (!menu)
                aim = aim_at_control(c, target);
        });
        if (menu) {
            click_menu(target);
            return;
        }
        press_and_release(aim, 1);
        settle();
    }

    void click_then(const std::string& target, const std::string& then_target) override {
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

    void answer_then(const std::string& button, const std::string& then_target) override {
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

    void dblclick(const std::string& target) override {
        Aim aim;
        std::optional<std::pair<int, int>> cell;
        gui([&] {
            check_running();
            ui::Control& c = control(target);
            check_can_act(c, target);
            aim = aim_at_control(c, target);
            // A grid is double-clicked on its current cell, the one the user chose.
            if (auto* g = dynamic_cast<ui::Grid*>(&c)) {
                cell = {g->row(), g->col()};
                return;
            }
            // A list is double-clicked on its chosen item, where a user's double click lands.
            if (auto* view = qobject_cast<QAbstractItemView*>(widget(c)); view && view->currentIndex().isValid()) {
                view->scrollTo(view->currentIndex());
                // A click never scrolls a list: an item its edge cuts is aimed at where it shows.
                aim = aim_at_rect(view->viewport(),
                                  view->visualRect(view->currentIndex()) & view->viewport()->rect(), target);
            }
        });
        if (cell) {
            bring_into_view(target, cell->first, cell->second);
            aim = aim_at_cell(target, cell->first, cell->second);
        }
        press_and_release(aim, 2);
        settle();
    }

    void pick(const std::string& target, const std::string& item) override {
        int index = -1;
        gui([&] {
            check_running();
            index = list_item_index(control(target), item);
        });
        pick(target, index);
    }

    void pick(const std::string& target, int index) override { choose(target, index); }

    void unpick(const std::string& target, const std::string& item) override {
        int index = -1;
        gui([&] {
            check_running();
            ui::Control& c = control(target);
            if (c.state().multi_select == 0)
                throw DriverError(target + " is not a multi-selection list");
            index = item_index(c, item);
        });
        choose(target, index);
    }

    void type(const std::string& target, const std::string& text) override {
        Aim aim;
        bool focused = false;
        QPointer<QWidget> editor;
        gui([&] {
            check_running();
            ui::Control& c = typing_target(target);
            QWidget* w = widget(c);
            if (auto* cb = qobject_cast<QComboBox*>(w))
                w = cb->lineEdit();
            if (!w)
                throw DriverError(target + " has no editor on show");
            editor = w;
            focused = w->hasFocus();
            aim = aim_at_control(c, target);
        });
        // A user clicks into the box, selects what it holds and types over it.
        if (!focused) {
            press_and_release(aim, 1);
            settle();
        }
        keys({Key{"a", true}});
        if (text.empty())
            keys({Key{"BackSpace"}});
        else
            type_text(editor, text);
        settle();
    }

    void key(const std::string& target, const std::string& k) override {
        Key key = x_key(k);
        gui([&] {
            check_running();
            ui::Control& c = control(target);
            check_can_act(c, target);
            QWidget* w = widget(c);
            if (!w)
                throw DriverError(target + " takes no keys");
            // The control gets the focus as a user's Tab would give it; the key itself is a real one.
            if (!w->hasFocus()) {
                w->activateWindow();
                w->setFocus(Qt::TabFocusReason);
            }
        });
        settle();
        keys({key});
        settle();
    }

    void cell(const std::string& target, int row, int col) override {
        bring_into_view(target, row, col);
        Aim aim = aim_at_cell(target, row, col);
        press_and_release(aim, 1);
        settle();
    }

    void drag(const std::string& target, int r0, int c0, int r1, int c1) override {
        bring_into_view(target, r0, c0);
        Aim from = aim_at_cell(target, r0, c0), to = aim_at_cell(target, r1, c1);
        check_point(to);
        press_move_release(from, to.at);
        settle();
    }

    void wheel(const std::string& target, int notches, int row, int col) override {
        Aim aim;
        gui([&] {
            check_running();
            ui::Control& c = scrolling_target(target);
            aim = aim_at_control(c, target);
        });
        if (row >= 0)
            aim = aim_at_cell(target, row, col);
        send_wheel(aim, notches);
        settle();
    }

    // NOTCHES turns of the wheel at AIM (down when positive); returns once the program has had them.
    void send_wheel(const Aim& aim, int notches) {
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

    void scroll(const std::string& target, const std::string& how, int times) override {
        ScrollStep step = parse_scroll(how);
        QStyle::SubControl part = step.page ? (step.rows < 0 ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage)
                                            : (step.rows < 0 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
        for (int i = 0; i < times; ++i) {
            Aim aim;
            bool at_end = false;
            gui([&] {
                check_running();
                ui::Control& c = scrolling_target(target);
                QScrollBar* bar = scroll_bar_of(c, step.sideways, target);
                QRect r = scroll_bar_part(bar, part);
                // A thumb at the end leaves no trough on that side, and its arrow moves nothing.
                at_end = r.isEmpty() || (step.rows < 0 ? bar->value() <= bar->minimum() : bar->value() >= bar->maximum());
                if (!at_end)
                    aim = aim_at_rect(bar, r, target + "'s scroll bar");
            });
            if (at_end)
                break;
            press_and_release(aim, 1);
            settle();
        }
    }

    void close(const std::string& name) override {
        unsigned long window = 0;
        Aim aim;
        gui([&] {
            check_running();
            FormView* v = backend_->view_of(closing_target(name));
            QWidget* w = v ? v->window() : nullptr;
            if (!w)
                throw DriverError("window " + name + " is not on show");
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
                aim = aim_at_subwindow_close(sub, name);
                return;
            }
            window = w->winId();
        });
        if (window) {
            x_.close(window);
            // The window manager takes its turn before the program is asked whether it has come to rest.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            settle();
            return;
        }
        press_and_release(aim, 1);
        settle();
    }

    void answer(const std::string& button) override {
        bool popup = false;
        Aim aim;
        const QWidget* answered = nullptr;
        gui([&] {
            check_running();
            Box* b = box();
            if (b && b->kind == Box::Popup && button == "cancel") {
                popup = true;
                return;
            }
            aim = aim_at_box_button(button);
            answered = backend_->windows().boxes_on_show.back().dialog.data();
        });
        if (popup) {
            keys({Key{"Escape"}});
            settle();
            return;
        }
        press_and_release(aim, 1);
        settle();
        type_on_after(answered);
    }

    void input(const std::string& text) override {
        QPointer<QWidget> edit;
        Aim ok;
        gui([&] {
            check_running();
            QDialog* d = dialog_of(Box::InputBox, "input box");
            edit = d->findChild<QLineEdit*>();
            ok = aim_at_dialog_button(d, QDialogButtonBox::AcceptRole, "the input box's OK");
        });
        keys({Key{"a", true}});
        if (text.empty())
            keys({Key{"BackSpace"}});
        else
            type_text(edit, text);
        press_and_release(ok, 1);
        settle();
    }

    void input_cancel() override { dialog_button(Box::InputBox, "input box", QDialogButtonBox::RejectRole); }

    void file(const std::string& path, int filter_index) override {
        QPointer<QWidget> edit;
        Aim ok;
        int filters = 0;
        gui([&] {
            check_running();
            QDialog* d = dialog_of(Box::FileDialog, "file dialog");
            edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit)
                throw DriverError("the file dialog has no file name box");
            if (auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                filters = types->count();
        });
        if (filter_index > 0) {
            if (filter_index > filters)
                throw DriverError("the file dialog has no filter " + std::to_string(filter_index));
            choose_in_dialog_combo(QStringLiteral("fileTypeCombo"), filter_index - 1);
        }
        gui([&] {
            if (edit)
                edit->setFocus(Qt::TabFocusReason);
        });
        keys({Key{"a", true}});
        type_text(edit, path);
        // The accept button is enabled once the name box holds a name.
        settle();
        gui([&] {
            check_running();
            ok = aim_at_dialog_button(dialog_of(Box::FileDialog, "file dialog"), QDialogButtonBox::AcceptRole,
                                      "the file dialog's accept button");
        });
        press_and_release(ok, 1);
        settle();
    }

    void file_cancel() override {
        dialog_button(Box::FileDialog, "file dialog", QDialogButtonBox::RejectRole);
    }

    void printer_ok(int copies) override {
        QPointer<QWidget> spin;
        Aim ok, at_spin, at_options;
        bool hidden = false;
        // The count of copies lies among the dialog's options, which a user opens first.
        auto find_copies = [&] {
            QDialog* d = dialog_of(Box::PrinterDialog, "printer dialog");
            auto* s = d->findChild<QSpinBox*>(QStringLiteral("copies"));
            hidden = copies != 1 && (!s || !s->isVisible());
            if (s && s->isVisible() && s->value() != copies) {
                spin = s;
                at_spin = aim_at_rect(s, s->rect(), "the printer dialog's copies");
            }
            ok = aim_at_dialog_button(d, QDialogButtonBox::AcceptRole, "the printer dialog's print button");
            if (hidden)
                at_options = aim_at_dialog_button(d, QDialogButtonBox::ResetRole,
                                                  "the printer dialog's options button");
        };
        gui([&] {
            check_running();
            find_copies();
        });
        if (hidden) {
            press_and_release(at_options, 1);
            settle();
            gui([&] {
                check_running();
                find_copies();
            });
            if (hidden)
                throw DriverError("the printer dialog shows no count of copies, even with its options open");
        }
        if (spin) {
            press_and_release(at_spin, 1);
            settle();
            keys({Key{"a", true}});
            type_text(spin, std::to_string(copies));
        }
        press_and_release(ok, 1);
        settle();
    }

    void printer_cancel() override {
        dialog_button(Box::PrinterDialog, "printer dialog", QDialogButtonBox::RejectRole);
    }

    void wait(long ms) override {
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

    void expect_idle() override {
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

    // --- raw input, for the monkey ---

    void click_at(const QPointer<QWidget>& w, QPoint local, int clicks) override {
        Aim aim = aim_at_point(w, local);
        press_and_release(aim, clicks);
        settle();
    }

    void drag_at(const QPointer<QWidget>& w, QPoint from, QPoint to) override {
        Aim aim = aim_at_point(w, from);
        press_move_release(aim, aim.at + (to - from));
        settle();
    }

    void wheel_at(const QPointer<QWidget>& w, QPoint local, int notches) override {
        send_wheel(aim_at_point(w, local), notches);
        settle();
    }

    void press_key(const std::string& k) override {
        gui([&] {
            check_running();
            // Keys go where the keyboard is: nowhere of the program's when none of its windows is active.
            if (!QApplication::activeWindow())
                throw DriverError("no window of the program has the keyboard");
        });
        keys({x_key(k)});
        settle();
    }

    void set_delivery_timeout(std::chrono::milliseconds t) override { delivery_timeout_ = t; }

    QWidget* widget_of(const ui::Control& c) const override { return widget(c); }
    QWidget* window_of(const ui::Form& f) const override {
        FormView* v = backend_ ? backend_->view_of(f) : nullptr;
        return v ? v->window() : nullptr;
    }
    QWidget* canvas_of(const ui::Form& f) const override {
        FormView* v = backend_ ? backend_->view_of(f) : nullptr;
        return v ? v->canvas() : nullptr;
    }

  private:
    // --- the program's thread ---

    // Runs F on the program's thread while it waits for events, and returns its result or rethrows its error.
    // A program that does not come back to its event loop in time is stuck: say what was last on show.
    void gui(const std::function<void()>& f) const {
        // A read that reads through the driver again (`expect whole`) is on the program's thread already.
        if (QThread::currentThread() == context_->thread()) {
            f();
            return;
        }
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> fut = done->get_future();
        QMetaObject::invokeMethod(
            context_,
            [f, done] {
                try {
                    f();
                    done->set_value();
                } catch (...) {
                    done->set_exception(std::current_exception());
                }
            },
            Qt::QueuedConnection);
        if (fut.wait_for(kSettleTimeout) != std::future_status::ready)
            stuck("the program did not come back to its event loop in " +
                  std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kSettleTimeout).count()) +
                  " s");
        fut.get();
    }

    [[noreturn]] void stuck(const std::string& why) const {
        std::cout << "the desktop driver gives up: " << why << "\n  last on show: " << on_show_ << std::endl;
        remove_scratch();
        std::_Exit(2);
    }

    // The folder made for the program and the file its prints went to.
    void remove_scratch() const {
        std::error_code ec;
        if (!temp_dir_.empty())
            std::filesystem::remove_all(temp_dir_, ec);
        if (!print_file_.empty())
            std::filesystem::remove(print_file_, ec);
    }

    void check_running() const {
        if (!app_)
            throw DriverError("no program has started");
        if (ended_)
            throw DriverError("the program has ended" +
                              (failure().empty() ? std::string() : ": " + failure()));
    }

    // Waits until the event loop has rested a little: every event that the last action caused has been
    // handled, whatever nested loop (a modal window, a message box) the program waits in now.
    void settle() {
        auto deadline = Clock::now() + kSettleTimeout;
        long seen = -1;
        for (;;) {
            send_then_if_due();
            if (ended_)
                break;
            long w = wakes_.load();
            if (blocked_ && w == seen) {
                auto since = Clock::time_point(Clock::duration(blocked_since_.load()));
                if (Clock::now() - since >= kQuiet)
                    break;
            }
            seen = w;
            if (Clock::now() > deadline)
                stuck("the program did not come to rest within 30 s of the last action (it keeps working or "
                      "takes events without end)");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        gui([this] {
            if (ended_ && !failure().empty())
                throw ProgramFailed("the program failed: " + failure());
            if (!ended_)
                note_windows();
            on_show_ = describe_on_show();
        });
    }

    std::string describe_on_show() const {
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

    QWidget* widget(const ui::Control& c) const {
        FormView* v = backend_->view_of(c.form());
        return v ? v->widget_of(c) : nullptr;
    }

    // The centre of what is on show of R (in W's coordinates): inside W's window and every widget between.
    Aim aim_at_rect(QWidget* w, QRect r, const std::string& what) const {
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
    std::string name_of(QWidget* w) const {
        for (QWidget* p = w; p; p = p->parentWidget())
            for (ui::Form* f : app_->forms())
                if (FormView* v = backend_->view_of(*f); v && f->loaded())
                    for (ui::Control* c : f->controls())
                        if (v->widget_of(*c) == p)
                            return f->name() + "." + c->qualified_name();
        return std::string("a ") + w->metaObject()->className();
    }

    // A point of W, which the caller found on show; its events may have taken W away since.
    Aim aim_at_point(const QPointer<QWidget>& w, QPoint local) {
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

    Aim aim_at_control(ui::Control& c, const std::string& target) const {
        QWidget* w = widget(c);
        if (!w || !w->isVisible())
            throw DriverError(target + " is not on show");
        return aim_at_rect(w, w->rect(), target);
    }

    Aim aim_at_background(ui::Form& f, const std::string& target) const {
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
        throw DriverError("window " + target + " shows no background between its controls");
    }

    // The desktop view of a grid a user can click cell ROW COL of.
    GridView* grid_view_of(const std::string& target, int row, int col) const {
        ui::Grid& g = cells_target(target, {{row, col}});
        FormView* v = backend_->view_of(g.form());
        GridView* gv = v ? v->grid_of(g) : nullptr;
        if (!gv)
            throw DriverError(target + " is not on show");
        return gv;
    }

    Aim aim_at_cell(const std::string& target, int row, int col) {
        Aim aim;
        gui([&] {
            check_running();
            GridView* gv = grid_view_of(target, row, col);
            QRect r = gv->cell_rect(row, col);
            if (r.isEmpty())
                throw DriverError("cell " + std::to_string(row) + " " + std::to_string(col) + " of " +
                                  target + " is scrolled out of view");
            aim = aim_at_rect(gv, r, target + " cell " + std::to_string(row) + " " + std::to_string(col));
        });
        return aim;
    }

    // --- scroll bars ---

    // The scroll bar a user would take to scroll control C (the one of its direction, for a scroll area).
    QScrollBar* scroll_bar_of(ui::Control& c, bool sideways, const std::string& target) const {
        QWidget* w = widget(c);
        if (!w || !w->isVisible())
            throw DriverError(target + " is not on show");
        QScrollBar* bar = qobject_cast<QScrollBar*>(w);
        if (!bar) {
            auto* area = qobject_cast<QAbstractScrollArea*>(w);
            if (!area)
                area = w->findChild<QAbstractScrollArea*>();
            if (area)
                bar = sideways ? area->horizontalScrollBar() : area->verticalScrollBar();
            else
                bar = w->findChild<QScrollBar*>();
        }
        if (!bar || !bar->isVisible())
            throw DriverError(target + " shows no " + (sideways ? "horizontal" : "vertical") + " scroll bar");
        return bar;
    }

    // A user scrolls a grid until the cell shows whole: the thumb dragged near the place, then the arrows
    // clicked until it is there. Fixed cells are always on show.
    void bring_into_view(const std::string& target, int row, int col) {
        bool drags[2] = {true, true}; // a thumb that a drag did not move is stepped by its arrows instead
        for (int turn = 0; turn < 64; ++turn) {
            int want[2] = {0, 0}; // rows down (or up), columns right (or left)
            int far[2] = {0, 0};  // how far off, for a drag
            QPointer<QScrollBar> bars[2];
            gui([&] {
                check_running();
                GridView* gv = grid_view_of(target, row, col);
                const ui::Grid& g = gv->grid();
                QRect whole = gv->cell_rect(row, col, false);
                if (whole.isEmpty())
                    throw DriverError("cell " + std::to_string(row) + " " + std::to_string(col) + " of " + target +
                                      " is hidden (no width or height)");
                int fr = g.fixed_rows(), fc = g.fixed_cols();
                QScrollBar* vb = gv->verticalScrollBar();
                QScrollBar* hb = gv->horizontalScrollBar();
                int top = fr + vb->value(), left = fc + hb->value();
                QRect body = gv->viewport()->geometry();
                auto off = [](int at, int first, bool cut_after, QScrollBar* bar) {
                    if (at < first)
                        return bar->value() > bar->minimum() ? -1 : 0;
                    if (cut_after)
                        return bar->value() < bar->maximum() ? 1 : 0;
                    return 0;
                };
                // A row is on show when it lies between the body's top and bottom, whatever the columns show.
                bool rows_cut = whole.bottom() > body.bottom() && whole.top() > body.top();
                bool cols_cut = whole.right() > body.right() && whole.left() > body.left();
                if (row >= fr) {
                    want[0] = off(row, top, rows_cut && row >= top, vb);
                    far[0] = want[0] < 0 ? top - row : row - top - std::max(1, vb->pageStep()) + 1;
                }
                if (col >= fc) {
                    want[1] = off(col, left, cols_cut && col >= left, hb);
                    far[1] = want[1] < 0 ? left - col : col - left - std::max(1, hb->pageStep()) + 1;
                }
                bars[0] = vb;
                bars[1] = hb;
            });
            if (want[0] == 0 && want[1] == 0)
                return;
            for (int k = 0; k < 2; ++k) {
                if (want[k] == 0)
                    continue;
                if (far[k] > 2 && drags[k])
                    drags[k] = drag_thumb(bars[k], want[k] * far[k], target);
                else
                    scroll(target, k == 0 ? (want[k] < 0 ? "up" : "down") : (want[k] < 0 ? "left" : "right"), 1);
                break;
            }
        }
        throw DriverError("cell " + std::to_string(row) + " " + std::to_string(col) + " of " + target +
                          " cannot be scrolled into view");
    }

    // Drags a scroll bar's thumb by BY steps (rows or columns), as far as the pointer's pixels allow; false
    // when the thumb did not move.
    bool drag_thumb(const QPointer<QScrollBar>& bar, int by, const std::string& target) {
        Aim from;
        QPoint shift;
        int was = 0;
        gui([&] {
            if (!bar)
                throw DriverError(target + "'s scroll bar went away");
            QStyleOptionSlider o = slider_option(bar);
            QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, bar);
            QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
            bool horizontal = bar->orientation() == Qt::Horizontal;
            int span = horizontal ? groove.width() - thumb.width() : groove.height() - thumb.height();
            int to = std::clamp(bar->value() + by, bar->minimum(), bar->maximum());
            int p0 = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), bar->value(), span);
            int p1 = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), to, span);
            shift = horizontal ? QPoint(p1 - p0, 0) : QPoint(0, p1 - p0);
            was = bar->value();
            from = aim_at_rect(bar, thumb, target + "'s scroll bar thumb");
        });
        press_move_release(from, from.at + shift);
        settle();
        bool moved = false;
        gui([&] { moved = bar && bar->value() != was; });
        return moved;
    }

    Aim aim_at_subwindow_close(QMdiSubWindow* sub, const std::string& name) const {
        // A maximised child's buttons stand in the corner of its frame's menu bar.
        if (sub->isMaximized())
            if (auto* frame = qobject_cast<QMainWindow*>(sub->window()))
                if (auto* mb = qobject_cast<QMenuBar*>(frame->menuWidget()))
                    if (QWidget* corner = mb->cornerWidget(Qt::TopRightCorner);
                        corner && corner->isVisible()) {
                        QStyleOptionComplex o;
                        o.initFrom(corner);
                        Qt::WindowFlags f = sub->windowFlags();
                        o.subControls = QStyle::SC_MdiCloseButton;
                        if (f & Qt::WindowMinimizeButtonHint)
                            o.subControls |= QStyle::SC_MdiMinButton;
                        if (f & Qt::WindowMaximizeButtonHint)
                            o.subControls |= QStyle::SC_MdiNormalButton;
                        QRect r = corner->style()->subControlRect(QStyle::CC_MdiControls, &o,
                                                                  QStyle::SC_MdiCloseButton, corner);
                        if (!r.isEmpty())
                            return aim_at_rect(corner, r, "the close button of " + name);
                    }
        QStyleOptionTitleBar o;
        o.initFrom(sub);
        o.titleBarFlags = sub->windowFlags();
        o.titleBarState = sub->windowState();
        o.subControls = QStyle::SC_All;
        int h = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub);
        o.rect = QRect(0, 0, sub->width(), h);
        QRect r = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, sub);
        if (r.isEmpty())
            throw DriverError("window " + name + " shows no close box");
        return aim_at_rect(sub, r, "the close box of " + name);
    }

    QDialog* dialog_of(Box::Kind kind, const char* what) const {
        auto& boxes = backend_->windows().boxes_on_show;
        if (boxes.empty() || static_cast<int>(boxes.back().kind) != static_cast<int>(kind) ||
            !boxes.back().dialog)
            throw DriverError(std::string("no ") + what + " is on show");
        return qobject_cast<QDialog*>(boxes.back().dialog.data());
    }

    Aim aim_at_dialog_button(QDialog* d, QDialogButtonBox::ButtonRole role, const std::string& what) const {
        for (auto* bb : d->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : bb->buttons())
                if (bb->buttonRole(b) == role && b->isVisible() && b->isEnabled())
                    return aim_at_rect(b, b->rect(), what);
        throw DriverError(what + " is not on show");
    }

    void dialog_button(Box::Kind kind, const char* what, QDialogButtonBox::ButtonRole role) {
        Aim aim;
        gui([&] {
            check_running();
            aim = aim_at_dialog_button(dialog_of(kind, what), role, std::string("the ") + what + "'s button");
        });
        press_and_release(aim, 1);
        settle();
    }

    Aim aim_at_box_button(const std::string& button) const {
        Box* b = box();
        if (!b || b->kind != Box::MsgBox)
            throw DriverError("no message box is on show");
        int code = answer_code(*b, button);
        QString text;
        for (const BoxButton& bb : box_buttons(b->msg.style))
            if (bb.answer == code)
                text = bb.text;
        auto* mb = qobject_cast<QMessageBox*>(backend_->windows().boxes_on_show.back().dialog.data());
        if (mb)
            for (QAbstractButton* p : mb->buttons())
                if (p->text() == text)
                    return aim_at_rect(p, p->rect(), "the message box's " + button + " button");
        throw DriverError("the message box's " + button + " button is not on show");
    }

    // --- lists ---

    // A click on item INDEX: in a list of several choices with Ctrl held, which adds the item or takes it
    // away.
    void choose(const std::string& target, int index) {
        Aim aim;
        bool ctrl = false;
        bool combo = false;
        gui([&] {
            check_running();
            ui::Control& c = control(target);
            check_can_act(c, target);
            if (!is_list_kind(c.kind()))
                throw DriverError(target + " is no list");
            QWidget* w = widget(c);
            if (!w || !w->isVisible())
                throw DriverError(target + " is not on show");
            std::string what = target + " item #" + std::to_string(index);
            if (auto* lw = qobject_cast<QListWidget*>(w)) {
                if (index < 0 || index >= lw->count())
                    throw DriverError("no item #" + std::to_string(index) + " in " + target);
                // A user scrolls the list until the item shows.
                lw->scrollToItem(lw->item(index));
                aim = aim_at_rect(lw->viewport(),
                                  lw->visualItemRect(lw->item(index)) & lw->viewport()->rect(), what);
                ctrl = c.state().multi_select == 2;
            } else if (auto* tv = qobject_cast<QTreeView*>(w)) {
                if (index < 0 || !tv->model() || index >= tv->model()->rowCount())
                    throw DriverError("no item #" + std::to_string(index) + " in " + target);
                const QModelIndex at = tv->model()->index(index, 0);
                tv->scrollTo(at);
                aim = aim_at_rect(tv->viewport(), tv->visualRect(at), what);
            } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
                if (index < 0 || index >= cb->count())
                    throw DriverError("no item #" + std::to_string(index) + " in " + target);
                combo = true;
                aim = aim_at_control(c, target);
                if (cb->isEditable()) {
                    // An editable box drops its list from the arrow; its text part takes typing.
                    QStyleOptionComboBox o;
                    o.initFrom(cb);
                    o.editable = true;
                    QRect arrow =
                        cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, cb);
                    aim = aim_at_rect(cb, arrow, target);
                }
            } else if (auto* bar = w->findChild<QTabBar*>()) {
                if (index < 0 || index >= bar->count())
                    throw DriverError("no item #" + std::to_string(index) + " in " + target);
                aim = aim_at_rect(bar, bar->tabRect(index), what);
            } else {
                throw DriverError(target + " shows no list a user can pick from");
            }
        });
        if (combo) {
            // The list drops down under the box; the item is clicked there.
            press_and_release(aim, 1);
            settle();
            pick_in_open_combo(target, index);
            return;
        }
        if (ctrl)
            press_with(aim, Key{"", true});
        else
            press_and_release(aim, 1);
        settle();
    }

    void pick_in_open_combo(const std::string& what, int index) {
        Aim aim;
        gui([&] {
            QWidget* popup = QApplication::activePopupWidget();
            QAbstractItemView* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
            if (!view)
                throw DriverError("the list of " + what + " did not drop down");
            QModelIndex i = view->model()->index(index, 0);
            view->scrollTo(i);
            aim =
                aim_at_rect(view->viewport(), view->visualRect(i), what + " item #" + std::to_string(index));
        });
        press_and_release(aim, 1);
        settle();
    }

    void choose_in_dialog_combo(const QString& name, int index) {
        Aim aim;
        gui([&] {
            auto& boxes = backend_->windows().boxes_on_show;
            QWidget* d = boxes.empty() ? nullptr : boxes.back().dialog.data();
            auto* cb = d ? d->findChild<QComboBox*>(name) : nullptr;
            if (!cb)
                throw DriverError("the dialog has no list " + utf8(name));
            aim = aim_at_rect(cb, cb->rect(), utf8(name));
        });
        press_and_release(aim, 1);
        settle();
        pick_in_open_combo(utf8(name), index);
    }

    // --- menus ---

    void click_menu(const std::string& target) {
        // The chain from the menu bar's title down to the item.
        std::vector<const ui::Control*> chain;
        bool in_popup = false;
        gui([&] {
            ui::Control& c = control(target);
            for (const ui::Control* m = &c; m; m = m->menu_parent())
                chain.insert(chain.begin(), m);
            in_popup = QApplication::activePopupWidget() != nullptr;
        });
        std::size_t first = 0;
        if (in_popup) {
            // A popup menu of the program's is on show: its items are clicked there, from the right level.
            first = chain.size() - 1;
            for (std::size_t i = 0; i < chain.size(); ++i) {
                bool shown = false;
                gui([&] { shown = popup_action_of(chain[i]).has_value(); });
                if (shown) {
                    first = i;
                    break;
                }
            }
        }
        for (std::size_t i = first; i < chain.size(); ++i) {
            Aim aim;
            bool already_open = false;
            gui([&] {
                const ui::Control* m = chain[i];
                FormView* v = backend_->view_of(m->form());
                if (i == 0 && !in_popup) {
                    QMenuBar* mb = menu_bar_of(m->form(), v);
                    QAction* a = v ? v->action_of(*m) : nullptr;
                    if (!mb || !a || !mb->isVisible())
                        throw DriverError(target + ": the menu bar is not on show");
                    if (a->menu() && a->menu()->isVisible()) {
                        already_open = true;
                        return;
                    }
                    QRect r = mb->actionGeometry(a);
                    if (r.isEmpty())
                        throw DriverError(target + ": menu " + m->qualified_name() +
                                          " is not on the menu bar");
                    aim = aim_at_rect(mb, r, "menu " + m->qualified_name());
                    return;
                }
                auto found = popup_action_of(m);
                if (!found)
                    throw DriverError(target + ": menu item " + m->qualified_name() + " did not show");
                auto [menu, a] = *found;
                if (a->menu() && a->menu()->isVisible())
                    already_open = true;
                aim = aim_at_rect(menu, menu->actionGeometry(a), "menu item " + m->qualified_name());
            });
            if (already_open)
                continue;
            press_and_release(aim, 1);
            settle();
        }
    }

    QMenuBar* menu_bar_of(const ui::Form& f, FormView* v) const {
        // A child window's menus stand in its frame window's menu bar.
        if (f.mdi_parent())
            if (FormView* frame = backend_->view_of(*f.mdi_parent()))
                return frame->menu_bar();
        return v ? v->menu_bar() : nullptr;
    }

    // The menu on show that holds the item of menu control M, and its action: the form's own action, or in a
    // popup menu the program opened (whose items are made afresh) the one of the same caption.
    std::optional<std::pair<QMenu*, QAction*>> popup_action_of(const ui::Control* m) const {
        FormView* v = backend_->view_of(m->form());
        QAction* own = v ? v->action_of(*m) : nullptr;
        QString caption = qstr(m->state().caption);
        std::optional<std::pair<QMenu*, QAction*>> by_caption;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || !menu->isVisible())
                continue;
            for (QAction* a : menu->actions()) {
                if (a == own)
                    return std::make_pair(menu, a);
                if (!by_caption && !a->isSeparator() && a->text() == caption)
                    by_caption = std::make_pair(menu, a);
            }
        }
        return by_caption;
    }

    // --- X input ---

    void move_to(QPoint p) {
        x_.move(p.x(), p.y());
        x_.sync();
    }

    // The aimed point where the server has the window now: openbox places (and frames) a new window after the
    // program has mapped it, and the program hears of the move later.
    QPoint on_screen(const Aim& aim) {
        int sx = 0, sy = 0;
        if (aim.window && x_.to_screen(aim.window, aim.local.x(), aim.local.y(), sx, sy))
            return QPoint(sx, sy);
        return aim.at;
    }

    // Waits a moment for the pointer at the aimed point to be over the aimed window: the window manager maps
    // and stacks windows in its own time, and a user waits for a window that is still coming up.
    bool point_reached(const Aim& aim, std::chrono::milliseconds patience, unsigned long& under) {
        auto deadline = Clock::now() + patience;
        for (;;) {
            move_to(on_screen(aim));
            under = x_.window_under_pointer();
            if (under == aim.window)
                return true;
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A press must reach the window it aims at. Another window over that point is moved out of the way as a
    // user does it: a click on a free spot of the aimed window (its title bar, its background) brings it to
    // the front; a window of which nothing shows is switched to as a taskbar does. What still lies over the
    // point then (a part of the window itself is found before this) makes the click one no user could make.
    void check_point(const Aim& aim) {
        unsigned long under = 0;
        if (point_reached(aim, std::chrono::seconds(2), under))
            return;
        if (under && x_.top_of(under) != x_.top_of(aim.window) && bring_to_front(aim) &&
            point_reached(aim, std::chrono::seconds(2), under))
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
        throw DriverError(aim.what + " cannot be clicked: at its visible centre (" +
                          std::to_string(aim.at.x()) + "," + std::to_string(aim.at.y()) +
                          ") it is covered by " + by);
    }

    // Brings the aimed point's window to the front; false when it is no window of the program's.
    bool bring_to_front(const Aim& aim) {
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
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            settle();
            unsigned long under = 0;
            if (point_reached(aim, std::chrono::milliseconds(300), under))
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
    std::vector<QPoint> free_spots(QWidget* top) const {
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

    void press_and_release(const Aim& aim, int clicks) { press_with(aim, Key{}, clicks); }

    // A drag: the button pressed at FROM, the pointer moved on to TO (a point of the screen), released there.
    void press_move_release(const Aim& from, QPoint to) {
        check_point(from);
        long before = counter_->releases.load(), windows = counter_->windows.load();
        QPoint start = on_screen(from);
        to += start - from.at;
        x_.button(true);
        x_.sync();
        move_to(QPoint((start.x() + to.x()) / 2, (start.y() + to.y()) / 2));
        move_to(to);
        x_.button(false);
        x_.sync();
        last_click_ = Clock::now();
        last_click_at_.reset();
        wait_delivered(counter_->releases, before + 1, windows, from);
    }

    // A click (or a double click) with the modifiers of MODS held (Ctrl+click in a list of several choices).
    void press_with(const Aim& aim, const Key& mods, int clicks = 1) {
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
    void wait_delivered(const std::atomic<long>& counter, long want, long windows, const Aim& aim) {
        auto deadline = Clock::now() + delivery_timeout_;
        while (counter.load() < want && counter_->windows.load() == windows) {
            if (Clock::now() > deadline)
                throw DriverError("the click on " + aim.what + " never reached the program");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::vector<unsigned> modifiers_down(const Key& k) {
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
    void modifiers_up(const std::vector<unsigned>& held) {
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            x_.key(*it, false);
    }

    // Presses and releases a key with its modifiers; returns once the program has had the release.
    void send_key(unsigned code, Key mods) {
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

    void keys(const std::vector<Key>& ks) {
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
    void type_text(const QPointer<QWidget>& editor, const std::string& text) {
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

    // The rest of a text whose typing a box stopped: typed on once that box is answered.
    struct TypingOn {
        QPointer<QWidget> editor;
        std::string rest;
        const QWidget* box; // which box stopped it (compared, never used: it is gone once answered)
    };
    std::optional<TypingOn> typing_on_;

    void type_on_after(const QWidget* answered) {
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
    static Key x_key(const std::string& k) {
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

    // --- a click while the work runs ---

    // The program's first yield during the work stops the work there until this thread has sent the press
    // (the program's thread sends no input of its own), then lets the work see it. The control is looked for
    // there, as the work has left the window: a stop button may show only while the work runs.
    void arm_then(const std::string& then_target) {
        armed_then_ = std::make_shared<ThenState>();
        auto state = armed_then_;
        gui([this, state, then_target] {
            backend_->on_yield = [this, state, then_target] {
                long before = counter_->releases.load();
                std::unique_lock<std::mutex> lock(state->m);
                try {
                    ui::Control& c = control(then_target);
                    check_can_act(c, then_target);
                    state->aim = aim_at_control(c, then_target);
                } catch (const DriverError& e) {
                    state->error = e.what();
                }
                state->fired = true;
                state->cv.wait_for(lock, kDeliveryTimeout, [&] { return state->sent; });
                lock.unlock();
                if (!state->error.empty())
                    return;
                auto deadline = Clock::now() + kDeliveryTimeout;
                while (counter_->releases.load() <= before && Clock::now() < deadline)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            };
        });
    }

    void send_then_if_due() {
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

    void settle_then() {
        settle();
        auto state = armed_then_;
        armed_then_.reset();
        bool fired = false;
        std::string error;
        if (state) {
            std::lock_guard<std::mutex> lock(state->m);
            fired = state->fired;
            error = state->error;
        }
        if (!error.empty())
            throw DriverError("at the work's first yield: " + error);
        bool box_waits = false;
        gui([&] {
            Box* b = box();
            box_waits = !fired && b && (b->kind == Box::MsgBox || b->kind == Box::InputBox);
            if (!fired && !box_waits)
                backend_->on_yield = nullptr;
        });
        if (box_waits) {
            armed_then_ = state;
            return;
        }
        if (!fired)
            throw DriverError(
                "the work never yields to pending events, so the second click could not be made "
                "during it");
    }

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
    std::atomic<Clock::rep> blocked_since_{0};
    std::chrono::milliseconds delivery_timeout_ = kDeliveryTimeout;
    std::optional<Clock::time_point> last_click_;
    std::optional<QPoint> last_click_at_; // where the last click was, when the last input was one
    int double_click_ms_ = 400;
    std::unique_ptr<QtBackend> backend_;
    std::unique_ptr<ui::App> app_;
    std::unique_ptr<ui::Program> program_;
    std::atomic<bool> ended_{false}, running_{false};
    std::string temp_dir_, print_file_;
    std::vector<headless::Started> started_programs_;
    std::vector<draw::Document> printed_;
    std::vector<headless::ShownMessage> messages_;
    std::string on_show_ = "nothing yet";
    std::shared_ptr<ThenState> armed_then_;
    mutable Box box_;
};

} // namespace

int run_on_desktop(const char* who, const std::function<int(QObject& context)>& run) {
    if (!display_available()) {
        std::fprintf(stderr, "%s: no X display (DISPLAY is not set)\n", who);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char name[] = "suite-drive";
    static char* argv[] = {name, nullptr};
    QApplication qapp(argc, argv);
    prepare_application();
    QObject context;
    std::thread runner([&] {
        int rc = run(context);
        // The program may still be on show, deep in its own loops: the run ends here, as a user's session
        // would, without unwinding it (the driver has removed the folder it made).
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(rc);
    });
    runner.detach();
    for (;;)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::unique_ptr<DesktopInput> make_desktop_driver(QObject* context) {
    return std::make_unique<DesktopDriver>(context);
}

int run_desktop_script(const std::string& script, const headless::ScriptOptions& options) {
    return run_on_desktop("suite-drive --desktop", [&](QObject& context) {
        headless::ScriptOptions o = options;
        o.make_driver = [&]() -> std::unique_ptr<headless::UserDriver> {
            return make_desktop_driver(&context);
        };
        return headless::run_script_file(script, std::cout, o);
    });
}

} // namespace platform::qt
