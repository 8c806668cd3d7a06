#pragma once
// A running program: its forms, its folder, and the services of its surroundings (message boxes, clipboard,
// printer, clock, screen, program start), all through its Backend.
#include "platform/draw/surface.h"
#include "platform/ui/backend.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class App;

// A program of the suite: made for one run, started once.
class Program {
  public:
    virtual ~Program() = default;
    // The program's start: show its start-up window (or run its start-up procedure).
    virtual void start() = 0;
};

struct ProgramInfo {
    std::string name;                                      // the deliverable's name: "launchpad"
    std::string title;                                     // the program's title (default message box title)
    std::function<std::unique_ptr<Program>(App&)> make;    // a fresh program on an App
    std::string files_dir;                                 // the files shipped beside the program (source tree)
};

// The programs linked into this executable, registered by each program library's registration function.
std::vector<ProgramInfo>& program_registry();
const ProgramInfo* find_program(std::string_view name);
void register_program(ProgramInfo info);

class App {
  public:
    App(Backend& backend, std::string title, std::string path);
    ~App();

    Backend& backend() const { return *backend_; }
    // The program's own folder (without a trailing separator).
    const std::string& path() const { return path_; }
    const std::string& title() const { return title_; }
    void set_title(std::string t) { title_ = std::move(t); }

    // Runs the program: start, then events until it ends. Returns the exit code (0; 1 after an unhandled error).
    int run(Program& program);
    bool ended() const { return ended_; }
    const std::string& failure() const { return failure_; }
    // End: ends the program at once, without unload events.
    [[noreturn]] void end();
    // Runs a handler; an unhandled error of the program is reported and ends the program.
    void dispatch(const std::function<void()>& f);

    // Forms.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* active_form() const { return active_; }
    Form* find_form(std::string_view name) const; // the active, else the last shown instance of that name
    // The windows a program makes only when it opens them are declared by name at its start; with every window
    // made so far they are the names this program knows, with or without an object now.
    void declare_form(std::string name);
    bool knows_form(std::string_view name) const;
    void form_loaded(Form& f);
    void form_unloaded(Form& f);
    void form_activated(Form& f);

    // Services.
    int msgbox(const std::string& prompt, int style = 0, const std::string& title = {});
    // Empty on cancel, as the toolkit gives.
    std::string inputbox(const std::string& prompt, const std::string& title = {}, const std::string& def = {});
    void do_events();
    void beep();
    // Seconds since midnight (the old Timer), and the date and time.
    double timer();
    ClockTime now();
    int screen_width() const;  // twips
    int screen_height() const; // twips
    void mouse_pointer(int p);
    int mouse_pointer() const { return pointer_; }

    void clipboard_clear();
    void clipboard_set_text(const std::string& s);
    std::string clipboard_text();
    void clipboard_set_picture(const draw::Surface& s, int width_twips, int height_twips);
    // A picture box's drawing as a PNG or BMP file of that size; false when it cannot be written.
    bool save_picture(const draw::Surface& s, int width_twips, int height_twips, const std::string& path, bool png);

    // The printer; what ends with end_doc goes to the backend's printer.
    draw::Surface& printer();
    std::vector<std::string> printers();
    // The printer the program prints on (at the start the system's default), and making another one it for
    // as long as the program runs.
    std::string current_printer();
    void set_current_printer(const std::string& name);
    // A PDF file as the printer, offered beside the queues by the name the print dialog gives it.
    static constexpr const char* kPdfFilePrinter = "PDF ファイルに出力";
    void set_print_file(const std::string& path);
    std::string print_file();

    // Start a program by its argument vector; 0 or the toolkit's error number.
    int start_program(const std::vector<std::string>& argv, int window_style = start_style::NormalFocus);

    // Registration of forms (Form's constructor and destructor).
    void add_form(Form* f);
    void remove_form(Form* f);

    // Backends ask this before they wait for events: true when the program has ended, also because no form is
    // loaded any more once the start has run.
    bool should_stop();

  private:

    Backend* backend_;
    std::string title_, path_;
    std::vector<Form*> forms_;
    std::vector<Form*> shown_order_;
    std::vector<std::string> known_forms_; // in lower case
    Form* active_ = nullptr;
    bool ended_ = false, started_ = false;
    std::string failure_;
    int pointer_ = 0;
    std::unique_ptr<draw::Surface> printer_;
};

// Splits a command line the way the toolkit's program start did: blanks separate items, double quotes group.
std::vector<std::string> split_command_line(const std::string& line);

} // namespace platform::ui
