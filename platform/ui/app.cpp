#include "platform/ui/app.h"

#include <algorithm>

namespace platform::ui {

PictureWriter& picture_writer() {
    static PictureWriter w;
    return w;
}

std::vector<ProgramInfo>& program_registry() {
    static std::vector<ProgramInfo> r;
    return r;
}
const ProgramInfo* find_program(std::string_view name) {
    for (auto& p : program_registry())
        if (p.name == name)
            return &p;
    return nullptr;
}
void register_program(ProgramInfo info) {
    auto& r = program_registry();
    for (auto& p : r)
        if (p.name == info.name) {
            p = std::move(info);
            return;
        }
    r.push_back(std::move(info));
}

App::App(Backend& backend, std::string title, std::string path)
    : backend_(&backend), title_(std::move(title)), path_(std::move(path)) {
    while (path_.size() > 1 && (path_.back() == '/' || path_.back() == '\\'))
        path_.pop_back();
    backend_->attach(this);
}

App::~App() { backend_->attach(nullptr); }

int App::run(Program& program) {
    try {
        dispatch([&] { program.start(); });
        started_ = true;
        backend_->run_until([] { return false; });
    } catch (const EndProgram&) {
    }
    ended_ = true;
    backend_->program_ended();
    return failure_.empty() ? 0 : 1;
}

bool App::should_stop() {
    if (!ended_ && started_) {
        bool any = std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->loaded(); });
        if (!any)
            ended_ = true;
    }
    return ended_;
}

void App::end() {
    ended_ = true;
    throw EndProgram{};
}

void App::dispatch(const std::function<void()>& f) {
    try {
        f();
    } catch (const EndProgram&) {
        ended_ = true;
        throw;
    } catch (const Error& e) {
        failure_ = "Run-time error '" + std::to_string(e.number()) + "': " + e.what();
    } catch (const std::exception& e) {
        failure_ = std::string("Run-time error: ") + e.what();
    }
    if (!failure_.empty()) {
        ended_ = true;
        throw EndProgram{};
    }
}

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

Form* App::find_form(std::string_view name) const {
    const std::string wanted = lower(name);
    auto eq = [&](Form* f) { return lower(f->name()) == wanted; };
    if (active_ && eq(active_))
        return active_;
    for (auto it = shown_order_.rbegin(); it != shown_order_.rend(); ++it)
        if (eq(*it) && (*it)->loaded())
            return *it;
    for (Form* f : forms_)
        if (eq(f) && f->loaded())
            return f;
    for (Form* f : forms_)
        if (eq(f))
            return f;
    return nullptr;
}

void App::form_loaded(Form&) {}

void App::form_unloaded(Form& f) {
    if (!f.loaded())
        shown_order_.erase(std::remove(shown_order_.begin(), shown_order_.end(), &f), shown_order_.end());
    if (active_ == &f) {
        active_ = nullptr;
        for (auto it = shown_order_.rbegin(); it != shown_order_.rend(); ++it)
            if ((*it)->visible()) {
                // The window below gets the focus back and, as with the toolkit, its activate event.
                Form* next = *it;
                active_ = next;
                if (next->peer_)
                    next->peer_->activate();
                next->on_activate();
                break;
            }
    }
}

void App::form_activated(Form& f) {
    if (active_ && active_ != &f && active_->loaded())
        active_->on_deactivate();
    active_ = &f;
    shown_order_.erase(std::remove(shown_order_.begin(), shown_order_.end(), &f), shown_order_.end());
    shown_order_.push_back(&f);
}

void App::declare_form(std::string name) {
    name = lower(name);
    if (std::find(known_forms_.begin(), known_forms_.end(), name) == known_forms_.end())
        known_forms_.push_back(std::move(name));
}

bool App::knows_form(std::string_view name) const {
    return find_form(name) || std::find(known_forms_.begin(), known_forms_.end(), lower(name)) != known_forms_.end();
}

void App::add_form(Form* f) {
    forms_.push_back(f);
    declare_form(f->name());
}
void App::remove_form(Form* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    shown_order_.erase(std::remove(shown_order_.begin(), shown_order_.end(), f), shown_order_.end());
    if (active_ == f)
        active_ = nullptr;
}

int App::msgbox(const std::string& prompt, int style, const std::string& title) {
    return backend_->msgbox(MsgBoxRequest{prompt, title.empty() ? title_ : title, style});
}

std::string App::inputbox(const std::string& prompt, const std::string& title, const std::string& def) {
    auto r = backend_->inputbox(prompt, title.empty() ? title_ : title, def);
    return r ? *r : std::string();
}

void App::do_events() { backend_->do_events(); }
void App::beep() { backend_->beep(); }
double App::timer() { return backend_->now().seconds; }
ClockTime App::now() { return backend_->now(); }
int App::screen_width() const {
    int w = 0, h = 0;
    backend_->screen_size_twips(w, h);
    return w;
}
int App::screen_height() const {
    int w = 0, h = 0;
    backend_->screen_size_twips(w, h);
    return h;
}
void App::mouse_pointer(int p) {
    pointer_ = p;
    backend_->set_mouse_pointer(p);
}

void App::clipboard_clear() { backend_->clipboard_clear(); }
void App::clipboard_set_text(const std::string& s) { backend_->clipboard_set_text(s); }
std::string App::clipboard_text() { return backend_->clipboard_text(); }
void App::clipboard_set_picture(const draw::Surface& s, int w, int h) { backend_->clipboard_set_picture(s, w, h); }
bool App::save_picture(const draw::Surface& s, int w, int h, const std::string& path, bool png) {
    return backend_->save_picture(s, w, h, path, png);
}

draw::Surface& App::printer() {
    if (!printer_) {
        printer_ = std::make_unique<draw::Surface>();
        printer_->set_sink([this](draw::Document&& d) {
            try {
                backend_->print_document(std::move(d));
            } catch (const ToldPrinterError&) {
                printer_->note_failure_told();
                throw;
            }
        });
        printer_->set_opener([this] { return backend_->print_target_ready(); });
    }
    return *printer_;
}

std::vector<std::string> App::printers() {
    return backend_->printers();
}
std::string App::current_printer() {
    return backend_->current_printer();
}
void App::set_current_printer(const std::string& name) {
    backend_->set_current_printer(name);
}
void App::set_print_file(const std::string& path) {
    backend_->set_print_file(path);
}
std::string App::print_file() {
    return backend_->print_file();
}

int App::start_program(const std::vector<std::string>& argv, int style) {
    if (argv.empty() || argv[0].empty())
        return err::FileNotFound;
    return backend_->start_program(argv, style);
}

std::vector<std::string> split_command_line(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool in_quotes = false, have = false;
    for (char c : line) {
        if (c == '"') {
            in_quotes = !in_quotes;
            have = true;
        } else if ((c == ' ' || c == '\t') && !in_quotes) {
            if (have)
                out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have)
        out.push_back(cur);
    return out;
}

} // namespace platform::ui
