#pragma once
// The windows of one run: those of the desktop backend, where the user acts on them, or those the offscreen
// shooter builds for one picture and throws away. Both are made by the same form views.
#include "platform/ui/app.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractNativeEventFilter;
class QObject;
class QTimer;
class QWindow;

namespace platform::qt {

class FormView;

// Brings a top-level window in front of the others, a backdrop behind them.
void raise_window(QWidget* top);
// The property that marks a backdrop's window.
inline constexpr const char* kBackdrop = "suite_backdrop";

class WindowSet {
  public:
    // `interactive`: user actions reach the program. A snapshot's windows only draw.
    explicit WindowSet(bool interactive);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;

    bool interactive() const { return interactive_; }

    // Twips to the screen's logical pixels: 15 a pixel at 96 dpi, scaled with the screen's resolution so that
    // controls and their texts keep their proportions.
    double twips_per_px() const { return twips_per_px_; }
    int px(double twips) const;
    int twips(int px) const;
    // A rectangle in pixels whose edges are the rounded twips edges, so that neighbours stay neighbours.
    QRect rect(int left, int top, int width, int height) const;

    void add(FormView* v);
    void remove(FormView* v);
    FormView* find(const ui::Form* f) const;
    const std::vector<FormView*>& views() const { return views_; }

    // Runs the program's handler for a user's action, through App::dispatch. No exception gets into Qt: the
    // program's end unwinds to here, and the run loop then ends the program.
    void act(ui::App& app, const std::function<void()>& f);

    // What the set's own deferred work is queued on.
    QObject* context() const { return context_.get(); }

    // Brings every view in step with the model (grids, drawings, menus): now, or soon.
    void sync_all();
    void request_sync();
    // A modal form's window is application-modal while it is on show.
    void apply_modality();
    // The program's windows on show are held over their owner while it is on show (a window shown as its
    // owner's), else over its backdrop on show, as its own (none over a hidden one).
    void hold_stacking();
    // The window that v's window is held over now (null for none).
    QWidget* held_under(const FormView& v) const;

    // Presses and releases of the mouse that reached the program's windows while it worked: a dialog (a box,
    // a file or print dialog) that comes up before the work's next yield would drop them (its windows are
    // blocked then), so they are held as it comes up and handed to their windows at the work's next yield or
    // once the program is at rest, as the old system's queue kept a click made while the program worked.
    void hold_pending_clicks();
    void deliver_held_clicks();
    // A dialog of the work's is shown and not yet on the screen: presses and releases that reach the
    // program's other windows until it is there are held as well (the native filter's part).
    void dialog_coming(QWidget* dialog);
    bool dialog_coming() const;
    bool hold_early_click(std::uint32_t xwindow, bool press, int button, double x, double y, double root_x,
                          double root_y, std::uint32_t mods);
    // The filter's part: true when the event is one held.
    bool held(QObject* o, QEvent* e);
    // A held click handed on now counts as the user's, as it was.
    bool replaying() const { return replaying_; }

    // The Qt dialogs and menus the backend runs modally, closed when the program ends meanwhile.
    void push_modal(QWidget* w);
    void pop_modal(QWidget* w);
    void close_modals();

    // Activation. The program makes a window active (show, ZOrder, SetFocus, a modal show); Qt and the window
    // manager answer that later with activation changes, some of them for windows that were active on the
    // way, or for the window below one that went away. Those answers are not a user's: for a second after the
    // program's request, unless a user presses a mouse button or a key meanwhile, an activation Qt reports is
    // taken as the answer to that request, never as a user's activation of its window; one for another window
    // is overruled by asking for the program's window again. A window not on the screen yet is activated when
    // it comes on it, and only if the program still wants it active then.
    void request_active(QWidget* top);
    // Qt reports `top` the active window: true when that is a user's doing.
    bool user_activated(QWidget* top);
    bool activation_pending() const;
    // `window` has come on the screen (or its visible part changed).
    void window_exposed(QWindow* window);
    // The view whose window a user's press or key reached, activated first as the old toolkit did.
    void user_input(QWidget* target);

    // The message, input, file and printer boxes on show, innermost last, and a test driver's hook that hears
    // each message box's answer: what a driver reads of them.
    struct BoxOnShow {
        enum Kind { MsgBox, InputBox, FileDialog, PrinterDialog } kind = MsgBox;
        ui::MsgBoxRequest msg;
        std::string prompt, title, def;
        ui::FileDialogRequest file;
        int copies = 1;
        QPointer<QWidget> dialog;
    };
    std::vector<BoxOnShow> boxes_on_show;
    ui::Control* popup_on_show = nullptr; // the program's popup menu on show
    // A message box comes on show, and later its answer.
    std::function<void(const ui::MsgBoxRequest&)> on_shown;
    std::function<void(const ui::MsgBoxRequest&, int answer)> on_answered;
    // A test driver's hook: the work's next box or dialog, once, as it is about to come on the screen.
    std::function<void()> before_dialog;

    // The window style a program start asked for, applied to the first window shown.
    int start_style = -1;
    bool first_window_shown = false;

  private:
    void raise_held_over(QWidget* top);

    struct HeldClick {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
    };
    std::vector<HeldClick> held_;
    std::vector<QPointer<QWindow>> holding_; // the windows on show while pending clicks are held
    bool replaying_ = false;
    QPointer<QWidget> coming_; // the dialog on its way to the screen

    bool interactive_;
    double twips_per_px_ = 15;
    std::vector<FormView*> views_;
    std::vector<QPointer<QWidget>> modals_;
    std::unique_ptr<QObject> context_;
    bool sync_posted_ = false;
    QPointer<QWidget> requested_;
    int reasserted_ = 0;
    bool awaiting_screen_ = false; // requested_ is activated when it comes on the screen
    std::unique_ptr<QTimer> request_expiry_;
    std::unique_ptr<QObject> input_filter_;
    std::unique_ptr<QAbstractNativeEventFilter> early_clicks_;
};

} // namespace platform::qt
