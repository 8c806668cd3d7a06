// suite-drive --desktop: the script runner's actions as real input on the X display. The program runs on the
// desktop backend on the main thread, as it does for a user; the script runs on a thread of its own, which
// reads the program's state on the main thread while that waits for events, and sends the mouse and the
// keyboard through the X server's test extension, so that every press and key goes the way a user's does:
// through the window manager, to the window that is on top at that point, to the widget under it.
// This file: the program, on the program's thread, and what it shows; the driver's other rooms are named in
// desktop_driver_parts.h.
#include "platform/qt/desktop_driver_parts.h"

#include "platform/files/program_folder.h"
#include "platform/headless/script.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/offscreen.h"
#include "platform/qt/text_box.h"
#include "platform/qt/widgets.h"
#include "platform/qt/window_frame.h"
#include "platform/qt/window_set.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

#include <unistd.h>
#include <xcb/xcb.h>

namespace platform::qt {

namespace desktop {

namespace {
// Sees the driver's marks among the X events the program takes, and counts the others.
class MarkFilter : public QAbstractNativeEventFilter {
  public:
    MarkFilter(unsigned long atom, std::atomic<long>& seen, std::atomic<long>& others)
        : atom_(atom), seen_(seen), others_(others) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            auto* m = static_cast<xcb_client_message_event_t*>(message);
            if (m->type == atom_) {
                seen_ = m->data.data32[0];
                return true;
            }
        }
        ++others_;
        return false;
    }

  private:
    unsigned long atom_;
    std::atomic<long>&seen_, &others_;
};
} // namespace

DesktopDriver::DesktopDriver(QObject* context) : context_(context) {
    std::string error;
    if (!x_.open(error))
        throw DriverError(error);
    mark_atom_ = x_.atom("_SUITE_DRIVE_MARK");
    gui([this] {
        // The marks go to a window of the program's own connection that never shows.
        auto* marked = new QWindow;
        marked->create();
        mark_window_ = marked->winId();
        QCoreApplication::instance()->installNativeEventFilter(
            new MarkFilter(mark_atom_, marks_seen_, x_events_));
        double_click_ms_ = QApplication::doubleClickInterval();
        counter_ = new InputCounter;
        QCoreApplication::instance()->installEventFilter(counter_);
        auto* d = QAbstractEventDispatcher::instance();
        QObject::connect(
            d, &QAbstractEventDispatcher::aboutToBlock, counter_,
            [this] {
                mark_at_block_ = marks_seen_.load();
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
DesktopDriver::~DesktopDriver() {
    (void)backend_.release();
    (void)app_.release();
    (void)program_.release();
    remove_scratch();
}

void DesktopDriver::start(const std::string& program, headless::DriverOptions options) {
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
        // A box is recorded as it comes on show, with no answer yet, as headless records it: one still on
        // show has been shown all the same.
        backend_->windows().on_shown = [this](const ui::MsgBoxRequest& m) {
            messages_.push_back({m, 0});
            unanswered_.push_back(messages_.size() - 1);
        };
        backend_->windows().on_answered = [this](const ui::MsgBoxRequest& m, int answer) {
            if (unanswered_.empty()) {
                messages_.push_back({m, answer});
                return;
            }
            messages_[unanswered_.back()].answer = answer;
            unanswered_.pop_back();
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

ui::App& DesktopDriver::app() const {
    if (!app_)
        throw DriverError("no program has started");
    return *app_;
}

const std::string& DesktopDriver::failure() const {
    static const std::string none;
    return app_ ? app_->failure() : none;
}

Box* DesktopDriver::box() const {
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

bool DesktopDriver::shoot(const std::string& what, const std::string& path, std::string& error) {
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

namespace {

// What keeps a label's text from being read on the screen: a label above it that covers its text (an opaque
// one) or draws its own text over it (a transparent one), or, where the label is transparent, a label under
// it whose text shows through. Said as a line of its own after the label's lines; empty where nothing does.
QString overdrawn(const ControlWidget& label) {
    QWidget* parent = label.parentWidget();
    const QRegion mine = label.label_text_area().translated(label.pos());
    if (!parent || mine.isEmpty())
        return {};
    const bool clear = label.control->state().back_style == 0;
    bool above = false;
    QStringList said;
    for (QObject* o : parent->children()) {
        if (o == &label) {
            above = true;
            continue;
        }
        auto* other = dynamic_cast<ControlWidget*>(o);
        if (!other || !other->control || !other->isVisible() || other->control->kind() != ui::Kind::Label)
            continue;
        const QRegion theirs = other->label_text_area().translated(other->pos());
        const QString name = QString::fromStdString(other->control->name());
        if (above && other->control->state().back_style != 0 && mine.intersects(other->geometry()))
            said << "covered by " + name;
        else if (above && mine.intersects(theirs))
            said << name + "'s text drawn over it";
        else if (!above && clear && mine.intersects(theirs))
            said << name + "'s text showing through it";
    }
    return said.isEmpty() ? QString() : "(" + said.join(", ") + ")";
}

} // namespace

// A multi-line text box's lines as the box on the screen lays them out, a label's as it draws them, and what
// keeps them from being read there.
std::vector<std::string> DesktopDriver::shown_lines(const ui::Control& c) const {
    QStringList lines;
    if (auto* te = dynamic_cast<TextBoxEdit*>(widget(c)))
        lines = te->shown_lines();
    else if (auto* label = dynamic_cast<ControlWidget*>(widget(c)); label && c.kind() == ui::Kind::Label) {
        lines = label->label_lines();
        if (const QString over = overdrawn(*label); !over.isEmpty())
            lines << over;
    } else
        return UserDriver::shown_lines(c);
    std::vector<std::string> out;
    for (const QString& l : lines)
        out.push_back(utf8(l));
    return out;
}

// The line of the box's text at the top of its viewport, as the screen shows it.
int DesktopDriver::top_line(const ui::Control& c, std::string& error) const {
    auto* te = qobject_cast<QPlainTextEdit*>(widget(c));
    if (!te) {
        error = c.name() + " is not a multi-line text box";
        return 0;
    }
    return te->cursorForPosition(QPoint(1, 1)).blockNumber();
}

// The item as the list draws it: its row inside the viewport (which the scroll bar does not cover), and its
// text within the room its row leaves beside the check box.
std::string DesktopDriver::item_cut(const ui::Control& c, int index) const {
    // A combo box's item as its drop-down list draws it: the list as wide as the box or as the list's own
    // least width, less its frame and the margins its delegate leaves (and the scroll bar where it has one).
    if (auto* cb = qobject_cast<QComboBox*>(widget(c))) {
        if (index < 0 || index >= cb->count())
            return "no item #" + std::to_string(index);
        QAbstractItemView* list = cb->view();
        QStyle* style = list->style();
        int room = std::max(cb->width(), list->minimumWidth()) - 2 * list->frameWidth() -
                   2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        if (cb->count() > cb->maxVisibleItems())
            room -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        const double wide = QFontMetricsF(list->font()).horizontalAdvance(cb->itemText(index));
        if (wide > room)
            return "its text " + std::to_string(static_cast<int>(std::ceil(wide - room))) +
                   " pixels wider than the drop-down list";
        return {};
    }
    auto* lw = qobject_cast<QListWidget*>(widget(c));
    if (!lw)
        return c.name() + " is not a list on show";
    QListWidgetItem* item = lw->item(index);
    if (!item)
        return "no item #" + std::to_string(index);
    const QRect row = lw->visualItemRect(item), room = lw->viewport()->rect();
    if (!row.intersects(room))
        return "not among the rows on show";
    if (!room.contains(row)) {
        const int cut = std::max({room.top() - row.top(), row.bottom() - room.bottom(),
                                  row.right() - room.right(), room.left() - row.left()});
        return "cut by " + std::to_string(cut) + " pixels at the list's edge";
    }
    // The option the list's delegate draws the item from, as the view hands it over.
    QStyleOptionViewItem o;
    if (!list_item_option(lw, index, o)) {
        o.initFrom(lw->viewport());
        o.widget = lw;
        o.rect = row;
        o.font = lw->font();
        if (QVariant f = item->data(Qt::FontRole); f.isValid())
            o.font = f.value<QFont>();
        o.fontMetrics = QFontMetrics(o.font);
        o.text = item->text();
        o.features = QStyleOptionViewItem::HasDisplay;
        if (item->flags() & Qt::ItemIsUserCheckable)
            o.features |= QStyleOptionViewItem::HasCheckIndicator;
    }
    const int beside = fit_list_item(o);
    const double wide = QFontMetricsF(o.font).horizontalAdvance(o.text);
    if (wide > beside)
        return "its text " + std::to_string(static_cast<int>(std::ceil(wide - beside))) +
               " pixels wider than its room";
    return {};
}

namespace {
std::string rect_text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}
} // namespace

QWidget* DesktopDriver::window_of(const ui::Form& f) const {
    FormView* v = backend_ ? backend_->view_of(f) : nullptr;
    return v ? v->window() : nullptr;
}

// A window whose design is of one size (a form of a fixed border, a message or input box, the print dialog;
// not the file and folder dialogs) must be one to the window manager too: its size hints' least and greatest
// sizes the same, and no resize handle under it (a frame's bottom thicker than its sides: openbox's strip).
// Each such window on show is measured as the X server has it; one that the window manager offers to resize
// is a fault that the end of the script reports.
void DesktopDriver::note_window_sizes() {
    struct Shown {
        unsigned long window;
        std::string name;
    };
    std::vector<Shown> shown;
    std::vector<std::string> cut;
    gui([&] {
        if (!app_ || ended_)
            return;
        for (ui::Form* f : app_->forms()) {
            // A child window in its normal state lies whole inside its frame's room, as the screen holds a
            // top-level window.
            auto* sub = f->visible() ? qobject_cast<QMdiSubWindow*>(window_of(*f)) : nullptr;
            if (sub && sub->isVisible() && !sub->isMaximized() && !sub->isMinimized() && sub->mdiArea()) {
                QWidget* area = sub->mdiArea()->viewport();
                QRect room = area ? area->rect() : sub->mdiArea()->rect();
                if (!room.contains(sub->geometry()))
                    cut.push_back(f->name() + " at " + rect_text(sub->geometry()) +
                                  " reaches outside its frame's room (" + std::to_string(room.width()) + "x" +
                                  std::to_string(room.height()) + " pixels)");
            }
            QWidget* w = f->visible() && fixed_border(f->state()) ? window_of(*f) : nullptr;
            if (w && w->isWindow() && w->isVisible())
                shown.push_back({w->winId(), f->name()});
        }
        for (const WindowSet::BoxOnShow& b : backend_->windows().boxes_on_show) {
            if (b.kind == WindowSet::BoxOnShow::FileDialog || !b.dialog || !b.dialog->isVisible())
                continue;
            std::string what =
                b.kind == WindowSet::BoxOnShow::MsgBox     ? "the message box \"" + b.msg.title + "\""
                : b.kind == WindowSet::BoxOnShow::InputBox ? "the input box \"" + b.title + "\""
                                                           : std::string("the print dialog");
            shown.push_back({b.dialog->winId(), what});
        }
    });
    for (const std::string& fault : cut)
        if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end())
            faults_.push_back(fault);
    for (const Shown& s : shown) {
        XInput::Sizing z;
        if (!x_.sizing(s.window, z))
            continue;
        const bool handle = z.framed && z.bottom > std::max(z.left, z.right);
        if (z.one_size && !handle)
            continue;
        auto size = [](int w, int h) {
            return w || h ? std::to_string(w) + "x" + std::to_string(h) : "none";
        };
        std::string fault = s.name + " is of one size, but the window manager may resize it: least size " +
                            size(z.min_width, z.min_height) + ", greatest " + size(z.max_width, z.max_height);
        if (z.framed)
            fault += ", frame " + std::to_string(z.left) + " " + std::to_string(z.right) + " " +
                     std::to_string(z.top) + " " + std::to_string(z.bottom) +
                     (handle ? " (a resize handle)" : "");
        if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end())
            faults_.push_back(fault);
    }
}

QWidget* DesktopDriver::canvas_of(const ui::Form& f) const {
    FormView* v = backend_ ? backend_->view_of(f) : nullptr;
    return v ? v->canvas() : nullptr;
}

// Runs F on the program's thread while it waits for events, and returns its result or rethrows its error.
// A program that does not come back to its event loop in time is stuck: say what was last on show.
void DesktopDriver::gui(const std::function<void()>& f) const {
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

[[noreturn]] void DesktopDriver::stuck(const std::string& why) const {
    std::cout << "the desktop driver gives up: " << why << "\n  last on show: " << on_show_ << std::endl;
    remove_scratch();
    std::_Exit(2);
}

// The folder made for the program and the file its prints went to.
void DesktopDriver::remove_scratch() const {
    std::error_code ec;
    if (!temp_dir_.empty())
        std::filesystem::remove_all(temp_dir_, ec);
    if (!print_file_.empty())
        std::filesystem::remove(print_file_, ec);
    for (const std::string& f : print_files_)
        std::filesystem::remove(f, ec);
}

void DesktopDriver::check_running() const {
    if (!app_)
        throw DriverError("no program has started");
    if (ended_)
        throw DriverError("the program has ended" + (failure().empty() ? std::string() : ": " + failure()));
}

QWidget* DesktopDriver::widget(const ui::Control& c) const {
    FormView* v = backend_->view_of(c.form());
    return v ? v->widget_of(c) : nullptr;
}

} // namespace desktop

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
    return std::make_unique<desktop::DesktopDriver>(context);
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
