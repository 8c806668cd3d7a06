#pragma once
// The services a program asks of its surroundings. The desktop backend answers them with real windows and
// dialogs; the headless backend answers them from the test driver.
#include "platform/draw/surface.h"
#include "platform/ui/control.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class Form;
class App;

struct MsgBoxRequest {
    std::string prompt, title;
    int style = 0;
};

struct FileDialogRequest {
    bool save = false;
    std::string title, filter, init_dir, file_name, default_ext;
    int filter_index = 1;
    long flags = 0;
};
struct FileDialogAnswer {
    bool cancelled = true;
    std::string file_name;
    int filter_index = 1;
};

struct PrinterDialogAnswer {
    bool cancelled = true;
    int copies = 1;
    std::string printer;
};

struct ClockTime {
    int year = 2000, month = 1, day = 1;
    double seconds = 0; // since midnight
};

// The window-system side of a form: made when the form loads, dropped when it unloads.
class FormPeer {
  public:
    virtual ~FormPeer() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void changed(Control& c, Prop p) = 0;
    virtual void form_changed(Prop p) = 0;
    virtual void control_added(Control& c) = 0;
    virtual void control_removed(Control& c) = 0;
    virtual void refresh() {}
    virtual void activate() {}
    virtual void popup(Control& menu) { (void)menu; }
};

class Backend {
  public:
    virtual ~Backend() = default;
    void attach(App* app) { app_ = app; }
    App* app() const { return app_; }

    // Event loop: run events until done() holds or the program ends. Nested calls are fine (modal windows).
    virtual void run_until(const std::function<bool()>& done) = 0;
    // Run the events that are pending now, then return.
    virtual void do_events() = 0;
    // Called by the model when the program ended (End, or the last window unloaded).
    virtual void program_ended() {}

    virtual std::unique_ptr<FormPeer> create_peer(Form& form) = 0;
    // A popup menu: returns once it is dismissed (the chosen item's click has fired then).
    virtual void popup_menu(Form& form, Control& menu) = 0;

    virtual int msgbox(const MsgBoxRequest& r) = 0;
    virtual std::optional<std::string> inputbox(const std::string& prompt, const std::string& title,
                                                const std::string& def) = 0;
    virtual FileDialogAnswer file_dialog(const FileDialogRequest& r) = 0;
    virtual PrinterDialogAnswer printer_dialog(int copies) = 0;

    virtual void clipboard_clear() = 0;
    virtual void clipboard_set_text(const std::string& utf8) = 0;
    virtual std::string clipboard_text() = 0;
    // A picture: the drawing of a surface (a picture box's image).
    virtual void clipboard_set_picture(const draw::Surface& s, int width_twips, int height_twips) = 0;

    // A printer document opens: false when it has nowhere to go because the user said so (the print dialog
    // of a machine without a print queue, cancelled). Asked before the program draws its first page, so that
    // the program's own windows stand while the user answers.
    virtual bool print_target_ready() { return true; }
    virtual void print_document(draw::Document&& doc) = 0;
    virtual std::vector<std::string> printers() = 0;
    virtual std::string current_printer() = 0;
    virtual void set_current_printer(const std::string& name) = 0;
    // Makes a PDF file the program's printer until another printer is made current: what the program prints
    // next goes into that file (a machine without a print queue prints so too).
    virtual void set_print_file(const std::string& path) = 0;
    // The PDF file the program prints into, empty while it prints on a queue.
    virtual std::string print_file() = 0;

    virtual ClockTime now() = 0;
    virtual void beep() = 0;
    // Start a program as an argument vector; 0 or the toolkit's error number (53 when it cannot be started).
    virtual int start_program(const std::vector<std::string>& argv, int window_style) = 0;
    virtual void screen_size_twips(int& width, int& height) = 0;
    // The part of the screen that windows may take (without panels and task bars).
    virtual void screen_available_twips(int& width, int& height) { screen_size_twips(width, height); }
    virtual void set_mouse_pointer(int pointer) = 0;
    virtual void timer_changed(Control& timer) = 0;
    // Saves a surface (picture box or form drawing) as a BMP or PNG file; false when it cannot be written.
    virtual bool save_picture(const draw::Surface& s, int width_twips, int height_twips, const std::string& path,
                              bool png) = 0;

  protected:
    App* app_ = nullptr;
};

// Writes a surface as a BMP or PNG picture file. The desktop backend's library installs one that renders with the
// real fonts; the headless backend uses it when present, so that tests can look at what a program saved.
using PictureWriter =
    std::function<bool(const draw::Surface&, int width_twips, int height_twips, const std::string& path, bool png)>;
PictureWriter& picture_writer();

} // namespace platform::ui
