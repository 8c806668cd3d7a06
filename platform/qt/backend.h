#pragma once
// The desktop backend: the window model shown with Qt 6 Widgets, printing through QtPrintSupport.
#include "platform/draw/document.h"
#include "platform/qt/window_set.h"
#include "platform/ui/app.h"
#include "platform/ui/backend.h"

#include <QLocale>
#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPrinter;
class QTimer;

namespace platform::qt {

class FormView;

// The look every window of the suite shares: the old toolkit's colours on Qt's Fusion style, and the
// programs' default face ("ＭＳ Ｐゴシック" 9 points) for dialogs. Needs a QApplication.
void prepare_application();

// The suite's locale: the one the desktop names (LC_ALL, LC_MESSAGES or LANG), Japanese where it names none
// (unset, C or POSIX).
QLocale suite_locale();

// True when a Qt application can show windows here: a display is set (DISPLAY, WAYLAND_DISPLAY) or Qt is told
// to use a platform that needs none (offscreen, minimal, vnc ...).
bool display_available();

class QtBackend final : public ui::Backend {
  public:
    QtBackend();
    ~QtBackend() override;

    void run_until(const std::function<bool()>& done) override;
    void do_events() override;
    void program_ended() override;

    std::unique_ptr<ui::FormPeer> create_peer(ui::Form& form) override;
    void popup_menu(ui::Form& form, ui::Control& menu) override;

    int msgbox(const ui::MsgBoxRequest& r) override;
    std::optional<std::string> inputbox(const std::string& prompt, const std::string& title,
                                        const std::string& def) override;
    ui::FileDialogAnswer file_dialog(const ui::FileDialogRequest& r) override;
    ui::PrinterDialogAnswer printer_dialog(int copies) override;

    void clipboard_clear() override;
    void clipboard_set_text(const std::string& utf8) override;
    std::string clipboard_text() override;
    void clipboard_set_picture(const draw::Surface& s, int width_twips, int height_twips) override;

    bool print_target_ready() override;
    void print_document(draw::Document&& doc) override;
    std::vector<std::string> printers() override;
    std::string current_printer() override;
    void set_print_file(const std::string& path) override;
    std::string print_file() override;
    void set_current_printer(const std::string& name) override;

    ui::ClockTime now() override;
    void beep() override;
    int start_program(const std::vector<std::string>& argv, int window_style) override;
    void screen_size_twips(int& width, int& height) override;
    void screen_available_twips(int& width, int& height) override;
    void set_mouse_pointer(int pointer) override;
    void timer_changed(ui::Control& timer) override;
    bool save_picture(const draw::Surface& s, int width_twips, int height_twips, const std::string& path,
                      bool png) override;

    WindowSet& windows() { return set_; }
    FormView* view_of(const ui::Form& form) const;
    // Where printed documents go instead of a printer (tests, and a user's own PDF file).
    void set_print_to_pdf(std::string path) { pdf_path_ = std::move(path); }
    // Prints stop going to that file and nothing is chosen: the next document asks where it goes in the print
    // dialog, as on a machine with no print queue.
    void forget_print_target();
    int documents_printed() const { return printed_; }

    // A test driver's clock: from here on the program's timers and its reads of the clock go by it, and it
    // moves only by a millisecond at each read and by advance_clock, as the headless driver's does.
    void use_driver_clock();
    // Moves the driver's clock towards TARGET (milliseconds since midnight, as driver_clock() gives): to the
    // first timer due by then, whose tick is posted to the event loop (true), else to TARGET (false).
    bool advance_clock_to(long target);
    long driver_clock() const { return clock_ms_; }

    // A test driver's hooks: the program's next yield to pending events (once; before the events, and after
    // them, as the work goes on); a document goes to print; a program start that can be made (answered by
    // the hook instead of starting anything).
    std::function<void()> on_yield;
    std::function<void()> after_yield;
    std::function<void(const draw::Document&)> on_printed;
    std::function<int(const std::vector<std::string>& argv, int window_style)> start_hook;

  private:
    QPrinter& printer();
    // Renders the document to a PDF file and hands it to the chosen CUPS queue; false and a reason when the
    // queue does not take it.
    bool send_to_queue(const draw::Document& doc, QPrinter& chosen, std::string& reason);
    // Writes a print run into the PDF file as the settings are written; a file that cannot be written is told
    // in a message box naming it and the reason, and the print fails with the toolkit's printer error.
    void print_into_file(const std::vector<const draw::Document*>& run, const std::string& path);
    // The executable a program start names, found as the old system found it; empty when there is none.
    QString program_file(const std::string& command) const;
    void fire_timer(ui::Control* t);
    void end_if_ended();

    WindowSet set_;
    std::unique_ptr<QPrinter> printer_;
    bool printer_chosen_ = false;
    // The print dialog of a document of this run was cancelled (until the program waits for its user again).
    bool declined_run_ = false;
    // The documents printed into the file chosen in the print dialog since the program last waited for its
    // user.
    std::vector<draw::Document> file_run_;
    bool has_print_target();
    bool ask_print_target();
    std::string pdf_path_;
    int printed_ = 0;
    std::unordered_map<ui::Control*, std::unique_ptr<QTimer>> timers_;
    // On the driver's clock: when each running timer is due next.
    bool driver_clock_ = false;
    long clock_ms_ = 0;
    ui::ClockTime clock_day_;
    std::unordered_map<ui::Control*, long> due_;
    std::unordered_set<ui::Control*> firing_;
    int depth_ = 0;
    bool wait_cursor_ = false;
    // The last reading of the wall clock, and the monotonic clock then (see now()).
    struct ClockBase {
        std::chrono::nanoseconds at;
        ui::ClockTime time;
    };
    std::optional<ClockBase> clock_base_;
    double last_seconds_ = 0;
};

} // namespace platform::qt
