#include "platform/headless/driver.h"

#include "platform/draw/surface.h"
#include "platform/files/program_folder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace platform::headless {

namespace fs = std::filesystem;

Target parse_target(const std::string& s) {
    Target t;
    auto dot = s.find('.');
    if (dot == std::string::npos) {
        t.form = s;
        return t;
    }
    t.form = s.substr(0, dot);
    std::string rest = s.substr(dot + 1);
    auto open = rest.find('(');
    if (open != std::string::npos && rest.back() == ')') {
        t.control = rest.substr(0, open);
        try {
            t.index = std::stoi(rest.substr(open + 1, rest.size() - open - 2));
        } catch (...) {
            throw DriverError("bad index in '" + s + "'");
        }
    } else {
        t.control = rest;
    }
    return t;
}

namespace {
std::vector<std::string>& all_faults() {
    static std::vector<std::string> v;
    return v;
}
} // namespace

const std::vector<std::string>& faults_seen() {
    return all_faults();
}

std::string prepare_program_folder(const ui::ProgramInfo& info, const std::string& dir, bool bare,
                                   bool& temporary) {
    std::error_code ec;
    std::string out;
    temporary = false;
    if (dir.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "suite-drive-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            throw DriverError("cannot make a temporary folder");
        out = tmpl;
        temporary = true;
    } else {
        out = fs::absolute(dir).lexically_normal().string();
        while (out.size() > 1 && out.back() == '/')
            out.pop_back();
        fs::create_directories(out, ec);
    }
    if (!bare && !info.files_dir.empty() && fs::is_directory(info.files_dir, ec)) {
        for (auto it = fs::recursive_directory_iterator(info.files_dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            fs::path rel = fs::relative(it->path(), info.files_dir);
            fs::path dest = fs::path(out) / rel;
            // Whatever DIR holds at a name stays, a link that leads nowhere or to itself too: the test put it
            // there.
            if (it->is_directory(ec))
                fs::create_directories(dest, ec);
            else if (!fs::exists(fs::symlink_status(dest, ec)))
                fs::copy_file(it->path(), dest, ec);
        }
    }
    return out;
}

Driver::Driver() = default;

Driver::~Driver() {
    for (auto& f : faults_) {
        std::string line = (app_ ? app_->title() : std::string("?")) + ": " + f;
        if (std::find(all_faults().begin(), all_faults().end(), line) == all_faults().end())
            all_faults().push_back(line);
    }
    if (thread_.joinable()) {
        if (!backend_.finished())
            backend_.post_and_wait([] { throw ui::EndProgram{}; });
        thread_.join();
    }
    // The program's forms go before its App, both after the program's thread is gone.
    program_.reset();
    app_.reset();
    if (temp_dir_) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
}

void Driver::start(const std::string& program, DriverOptions options) {
    const ui::ProgramInfo* info = ui::find_program(program);
    if (!info)
        throw DriverError("unknown program '" + program + "'");
    start(*info, std::move(options));
}

void Driver::start(const ui::ProgramInfo& info, DriverOptions options) {
    if (thread_.joinable())
        throw DriverError("a program runs already");
    dir_ = prepare_program_folder(info, options.dir, options.bare, temp_dir_);
    backend_.set_start_accepts_any(options.start_any);
    backend_.set_driven(true);
    if (options.screen_width > 0 && options.screen_height > 0)
        backend_.set_screen(options.screen_width, options.screen_height);
    // Code that asks the file layer for the program's folder gets the same folder as App::path().
    files::set_program_folder(dir_);
    ui::ProgramInfo copy = info;
    thread_ = std::thread([this, copy] { run_program(copy); });
    backend_.wait_idle();
    if (app_ && !ended())
        note_windows();
}

void Driver::run_program(const ui::ProgramInfo& info) {
    backend_.set_program_thread(std::this_thread::get_id());
    try {
        app_ = std::make_unique<ui::App>(backend_, info.title, dir_);
        program_ = info.make(*app_);
        exit_code_ = app_->run(*program_);
    } catch (const std::exception& e) {
        program_error_ = e.what();
        exit_code_ = 1;
    } catch (...) {
        exit_code_ = 1;
    }
    backend_.mark_finished();
}

ui::App& Driver::app() const {
    if (!app_)
        throw DriverError("no program has started");
    return *app_;
}

bool Driver::ended() const {
    return backend_.finished();
}

const std::string& Driver::failure() const {
    if (!program_error_.empty() || !app_)
        return program_error_;
    return app_->failure();
}

void Driver::check_running() const {
    if (!app_)
        throw DriverError("no program has started");
    if (ended())
        throw DriverError("the program has ended" + (failure().empty() ? std::string() : ": " + failure()));
}

void Driver::act(std::function<void()> f) {
    backend_.post_and_wait(std::move(f));
    if (ended() && !failure().empty())
        throw ProgramFailed("the program failed: " + failure());
    if (!ended())
        note_windows();
    settle_then();
}

void Driver::arm_then(const std::string& then_target, bool at_once) {
    if (armed_)
        throw DriverError("a click on " + armed_->target + " waits already for the work to yield");
    ui::Control& then = control(then_target);
    auto error = std::make_shared<std::string>();
    auto first_passed = at_once ? std::make_shared<bool>(false) : nullptr;
    std::function<void()> click = [&then, then_target, error] {
        const auto& s = then.state();
        if (!then.form().visible() || !s.visible || !s.enabled) {
            *error = "cannot click " + then_target + " while the work runs: it is hidden or disabled";
            return;
        }
        then.user_click();
    };
    if (at_once)
        // The click comes in while the work goes on after its first yield: the next yield has it.
        backend_.set_yield_action([this, click, first_passed] {
            *first_passed = true;
            backend_.set_yield_action(click);
        });
    else
        backend_.set_yield_action(click);
    armed_ = Armed{then_target, error, first_passed};
}

void Driver::settle_then() {
    if (!armed_)
        return;
    if (backend_.yield_action_pending()) {
        // The work waits in a box that the script answers next: the click stays armed.
        const Box* b = ended() ? nullptr : backend_.box();
        if (b && (b->kind == Box::MsgBox || b->kind == Box::InputBox || armed_->first_passed))
            return;
        backend_.set_yield_action(nullptr);
        std::string target = armed_->target;
        if (armed_->first_passed && *armed_->first_passed) {
            // The work ended without another yield: the click made during it reaches the program at rest.
            armed_.reset();
            if (!ended())
                click(target);
            return;
        }
        armed_.reset();
        throw DriverError("the work never yields to pending events, so " + target +
                          " could not be clicked during it");
    }
    std::string error = *armed_->error;
    armed_.reset();
    if (!error.empty())
        throw DriverError(error);
}

namespace {
std::string twips_rect(int x, int y, int w, int h) {
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h);
}
} // namespace

std::vector<std::string> window_faults(const ui::Form& f) {
    std::vector<std::string> out;
    const ui::App& app = f.app();
    const int cw = f.scale_width(), ch = f.scale_height();
    for (ui::Control* c : f.controls()) {
        ui::Kind k = c->kind();
        if (k == ui::Kind::Menu || k == ui::Kind::Timer || k == ui::Kind::CommonDialog)
            continue;
        bool shown = c->state().visible;
        for (ui::Control* p = c->container(); p && shown; p = p->container())
            shown = p->state().visible;
        const auto& s = c->state();
        // An image without a picture or border draws nothing.
        if (!shown || s.parked || (k == ui::Kind::Image && s.picture.empty() && s.border_style == 0))
            continue;
        int x = s.left, y = s.top, w = s.width, h = s.height;
        if (k == ui::Kind::Line) {
            x = std::min(s.x1, s.x2);
            y = std::min(s.y1, s.y2);
            w = std::abs(s.x2 - s.x1);
            h = std::abs(s.y2 - s.y1);
        }
        // Inside a container the control must lie within the container's area; the container itself is
        // checked against the window.
        ui::Control* box = c->container();
        int aw = box ? box->state().width : cw, ah = box ? box->state().height : ch;
        // Twips round to pixels: a control that reaches a pixel past the edge at most loses only its border
        // line.
        const int px = ui::kTwipsPerPixel;
        if (x < -px || y < -px || x + w > aw + px || y + h > ah + px)
            out.push_back(f.name() + "." + c->qualified_name() + " at " + twips_rect(x, y, w, h) +
                          " reaches outside " + (box ? box->qualified_name() : "the client area") + " (" +
                          std::to_string(aw) + "x" + std::to_string(ah) + ")");
    }
    // The labels of a map (an array of many) are click areas of one kind: one that covers another takes its
    // clicks. Boxes that share a border line (rows of a table, a pixel's overlap) take none, nor a label laid
    // on another on purpose (wholly inside it), nor the few labels of a legend.
    std::vector<const ui::Control*> labels;
    std::map<std::string, int> in_array;
    for (const ui::Control* c : f.controls())
        if (c->kind() == ui::Kind::Label && c->index() >= 0 && c->state().visible && !c->state().parked) {
            labels.push_back(c);
            ++in_array[c->name()];
        }
    std::erase_if(labels, [&](const ui::Control* c) { return in_array[c->name()] < 8; });
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const auto &a = labels[i]->state(), &b = labels[j]->state();
            if (labels[i]->name() != labels[j]->name() || labels[i]->container() != labels[j]->container())
                continue;
            const int px = ui::kTwipsPerPixel;
            int across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
            int down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
            bool inside = (a.left >= b.left && a.top >= b.top && a.left + a.width <= b.left + b.width &&
                           a.top + a.height <= b.top + b.height) ||
                          (b.left >= a.left && b.top >= a.top && b.left + b.width <= a.left + a.width &&
                           b.top + b.height <= a.top + a.height);
            if (across > px && down > px && !inside)
                out.push_back(f.name() + "." + labels[i]->qualified_name() + " covers " +
                              labels[j]->qualified_name() + ": a click on one picks the other");
        }
    if (f.state().window_state == ui::window_state::Normal) {
        int aw = 0, ah = 0;
        if (f.mdi_parent())
            f.mdi_parent()->room_for_children(aw, ah);
        else
            app.backend().screen_available_twips(aw, ah);
        double scale = f.display_scale();
        double ow = f.frame_width() + cw * scale, oh = f.frame_height() + ch * scale;
        if (ow > aw + 0.5 || oh > ah + 0.5)
            out.push_back(
                f.name() + " is " + std::to_string(static_cast<int>(ow / ui::kTwipsPerPixel)) + "x" +
                std::to_string(static_cast<int>(oh / ui::kTwipsPerPixel)) + " pixels on show, larger than " +
                (f.mdi_parent() ? "its frame's client area " : "the screen's available ") +
                std::to_string(aw / ui::kTwipsPerPixel) + "x" + std::to_string(ah / ui::kTwipsPerPixel));
    }
    return out;
}

namespace {
// A press on a control of a frame's child window makes that child the active one, its menus on the frame's
// bar, as the old frame did and the desktop does.
void child_to_front(ui::Control& c) {
    ui::Form& f = c.form();
    if (c.kind() != ui::Kind::Menu && f.mdi_parent() && f.app().active_form() != &f)
        f.user_activate();
}
} // namespace

void Driver::click(const std::string& target) {
    check_running();
    if (target.find('.') == std::string::npos) {
        // The window's background: the click makes the window the active one, as on the desktop.
        ui::Form& f = form(target);
        check_no_box("click " + target);
        check_form_on_show(f);
        act([&f] {
            f.user_activate();
            f.user_click();
        });
        return;
    }
    ui::Control& c = control(target);
    check_can_act(c, target);
    check_uncovered(c, target);
    act([&c] {
        child_to_front(c);
        c.user_click();
    });
    if (Box* b = backend_.box(); b && b->kind == Box::Popup && c.kind() == ui::Kind::Menu) {
        act([b] { b->answered = true; });
    }
}

void Driver::click_then(const std::string& target, const std::string& then_target) {
    check_running();
    ui::Control& c = control(target);
    check_can_act(c, target);
    check_uncovered(c, target);
    arm_then(then_target);
    act([&c] { c.user_click(); });
}

void Driver::click_then_at_once(const std::string& target, const std::string& then_target) {
    check_running();
    ui::Control& c = control(target);
    check_can_act(c, target);
    check_uncovered(c, target);
    arm_then(then_target, true);
    act([&c] { c.user_click(); });
}

void Driver::click_as_box_comes(const std::string& target) {
    check_running();
    if (box_click_)
        throw DriverError("a click on " + *box_click_ + " waits already for a box");
    ui::Control& then = control(target);
    auto error = std::make_shared<std::string>();
    std::function<void()> click = [&then, target, error] {
        const auto& s = then.state();
        if (!then.form().visible() || !s.visible || !s.enabled) {
            *error = "cannot click " + target + " while the work runs: it is hidden or disabled";
            return;
        }
        then.user_click();
    };
    // Held by the box from its coming: the work's first yield after it has the click.
    backend_.set_box_action([this, click] { backend_.set_yield_action(click); });
    box_click_ = target;
    box_click_error_ = error;
}

bool Driver::box_click_settled() {
    if (!box_click_)
        return true;
    const std::string target = *box_click_;
    if (backend_.box_action_pending()) {
        backend_.set_box_action(nullptr);
        box_click_.reset();
        throw DriverError("no box or dialog came up during the step, so " + target +
                          " could not be clicked as it came");
    }
    if (backend_.yield_action_pending()) {
        if (!ended() && backend_.box())
            return false;
        // The work went on to its end without another yield: the click reaches the program at rest, where
        // its window still stands.
        backend_.set_yield_action(nullptr);
        box_click_.reset();
        ui::Form* f = ended() ? nullptr : app_->find_form(target.substr(0, target.find('.')));
        if (f && f->loaded() && f->visible())
            click(target);
        return true;
    }
    box_click_.reset();
    if (!box_click_error_->empty())
        throw DriverError(*box_click_error_);
    return true;
}

void Driver::answer_then(const std::string& button, const std::string& then_target) {
    check_running();
    box_of(Box::MsgBox, "message box");
    arm_then(then_target);
    try {
        answer(button);
    } catch (...) {
        if (armed_) {
            backend_.set_yield_action(nullptr);
            armed_.reset();
        }
        throw;
    }
}

namespace {

// The desktop grid's border and scroll bars, in pixels: how far a headless grid scrolls follows from them, in
// the twips of its window's display scale (a window shown scaled down has thicker bars in its own twips).
constexpr double kGridBorder = 1, kScrollBar = 14;

ui::Grid::ScrollRange range_of(const ui::Grid& g) {
    double tpp = ui::kTwipsPerPixel / g.form().display_scale();
    return g.scroll_range(static_cast<int>(kGridBorder), static_cast<int>(kScrollBar), tpp);
}

// A user scrolls a cell that is out of view into it before clicking it: as few rows and columns as bring it
// whole into view. Fixed cells are always on show.
void bring_into_view(ui::Grid& g, int r, int c) {
    ui::Grid::ScrollRange sr = range_of(g);
    int top = g.top_row(), left = g.left_col();
    if (r >= g.fixed_rows()) {
        if (r < top)
            top = r;
        else if (r >= top + sr.rows_on_show)
            top = r - sr.rows_on_show + 1;
        top = std::min(top, std::max(sr.last_top_row, g.top_row()));
    }
    if (c >= g.fixed_cols()) {
        if (c < left)
            left = c;
        else if (c >= left + sr.cols_on_show)
            left = c - sr.cols_on_show + 1;
        left = std::min(left, std::max(sr.last_left_col, g.left_col()));
    }
    g.user_scroll_to(top, left);
}

} // namespace

std::string Driver::item_cut(const ui::Control& c, int index) const {
    // A combo box's drop-down list opens from its first item here and is measured on the desktop alone.
    if (c.kind() == ui::Kind::ComboBox)
        return {};
    // A list set to columns shows that many columns of its rows at once.
    const int top = c.state().top_index, rows = ui::list_rows_on_show(c) * std::max(1, c.state().columns);
    if (index < top || index >= top + rows)
        return "not among the rows on show (" + std::to_string(top) + " to " +
               std::to_string(top + rows - 1) + ")";
    return {};
}

void Driver::dblclick(const std::string& target) {
    check_running();
    ui::Control& c = control(target);
    check_can_act(c, target);
    check_uncovered(c, target);
    act([&c] {
        // A grid is double-clicked on its current cell, scrolled into view first as a user would.
        if (auto* g = dynamic_cast<ui::Grid*>(&c))
            bring_into_view(*g, g->row(), g->col());
        c.user_dblclick();
    });
}

void Driver::pick(const std::string& target, const std::string& item) {
    check_running();
    pick(target, list_item_index(control(target), item));
}

void Driver::pick(const std::string& target, int index) {
    check_running();
    ui::Control& c = control(target);
    check_can_act(c, target);
    if (!is_list_kind(c.kind()))
        throw DriverError(target + " is no list");
    if (c.kind() == ui::Kind::ListView) {
        auto& lv = static_cast<ui::ListView&>(c);
        if (index < 0 || index >= lv.count())
            throw DriverError("no item #" + std::to_string(index) + " in " + target);
        act([&lv, index] {
            lv.select(index);
            if (lv.on_click)
                lv.on_click();
        });
        return;
    }
    if (index < 0 || index >= static_cast<int>(c.state().items.size()))
        throw DriverError("no item #" + std::to_string(index) + " in " + target);
    bool add = c.state().multi_select != 0;
    act([&c, index, add] { c.user_pick(index, add); });
}

void Driver::unpick(const std::string& target, const std::string& item) {
    check_running();
    ui::Control& c = control(target);
    check_can_act(c, target);
    if (c.state().multi_select == 0)
        throw DriverError(target + " is not a multi-selection list");
    int i = item_index(c, item);
    act([&c, i] { c.user_unpick(i); });
}

void Driver::type(const std::string& target, const std::string& text) {
    check_running();
    ui::Control& c = typing_target(target);
    act([&c, text] { c.user_type(text); });
}

void Driver::key(const std::string& target, const std::string& k) {
    check_running();
    ui::Control& c = control(target);
    check_can_act(c, target);
    // Plain names, not a structured binding: the lambdas below capture them.
    const KeyName parsed = parse_key(k);
    const std::string& name = parsed.name;
    const int shift = parsed.shift;
    int ascii = 0, code = 0;
    static const std::pair<const char*, std::pair<int, int>> named[] = {
        {"Enter", {13, 13}},   {"Esc", {27, 27}},   {"Tab", {9, 9}},     {"Backspace", {8, 8}},
        {"Space", {32, 32}},   {"Up", {0, 38}},     {"Down", {0, 40}},   {"Left", {0, 37}},
        {"Right", {0, 39}},    {"Home", {0, 36}},   {"End", {0, 35}},    {"PageUp", {0, 33}},
        {"PageDown", {0, 34}}, {"Delete", {0, 46}}, {"Insert", {0, 45}},
    };
    bool found = false;
    for (auto& [n, v] : named)
        if (name == n) {
            ascii = v.first;
            code = v.second;
            found = true;
        }
    // Only a named key moves a grid's cell: a typed "(" has the code of Down, but not its key.
    bool named_key = found;
    if (!found && name.size() >= 2 && name[0] == 'F') {
        code = 111 + std::atoi(name.c_str() + 1);
        found = true;
    }
    if (!found) {
        unsigned char ch = static_cast<unsigned char>(name[0]);
        code = std::toupper(ch);
        ascii = (shift & 2) ? (std::toupper(ch) - 'A' + 1) : ch;
    }
    act([&c, ascii, code, shift] { c.user_key(ascii, code, shift); });
    // The arrows move a list's or a combo box's choice to the item beside it, as a pick (Click) does on the
    // desktop; in a list Home and End go to its first and last item, the Page keys by the items on show.
    const bool list = c.kind() == ui::Kind::ListBox || c.kind() == ui::Kind::FileListBox ||
                      c.kind() == ui::Kind::DirListBox;
    if ((list || c.kind() == ui::Kind::ComboBox) && named_key && shift == 0 && c.state().multi_select == 0 &&
        c.form().loaded() && c.form().visible() && c.state().visible && c.state().enabled) {
        const int count = static_cast<int>(c.state().items.size()), at = c.state().list_index;
        int to = -1;
        if (code == 38 || code == 40)
            to = at < 0 ? 0 : at + (code == 40 ? 1 : -1);
        else if (list && (code == 36 || code == 35))
            to = code == 36 ? 0 : count - 1;
        else if (list && (code == 33 || code == 34))
            to = std::max(at, 0) + (code == 34 ? 1 : -1) * std::max(1, ui::list_rows_on_show(c) - 1);
        to = std::clamp(to, 0, count - 1);
        if (count > 0 && (code == 38 || code == 40 || (list && code >= 33 && code <= 36)) && to != at)
            act([&c, to] { c.user_pick(to, false); });
        return;
    }
    // A grid moves its current cell by the navigation keys as the desktop's does, the rows and columns on
    // show following it; a program that closed the window on the key has no grid left to move.
    auto* g = dynamic_cast<ui::Grid*>(&c);
    int r = 0, col = 0;
    if (!g || !named_key || !g->form().loaded() || !g->form().visible() ||
        !g->key_move(code, (shift & 2) != 0, (shift & 1) != 0, range_of(*g).rows_on_show, r, col))
        return;
    act([g, r, col, shift] {
        g->user_key_to(r, col, (shift & 1) != 0);
        bring_into_view(*g, r, col);
    });
}

void Driver::cell(const std::string& target, int row, int col) {
    click_cell(target, row, col, false);
}

void Driver::shift_cell(const std::string& target, int row, int col) {
    click_cell(target, row, col, true);
}

void Driver::click_cell(const std::string& target, int row, int col, bool shift) {
    check_running();
    ui::Grid& g = cells_target(target, {{row, col}});
    act([&g, row, col, shift] {
        child_to_front(g);
        bring_into_view(g, row, col);
        if (shift)
            g.user_cell_extend(row, col);
        else
            g.user_cell(row, col);
    });
}

void Driver::drag(const std::string& target, int r0, int c0, int r1, int c1) {
    check_running();
    ui::Grid& g = cells_target(target, {{r0, c0}, {r1, c1}});
    act([&g, r0, c0, r1, c1] {
        child_to_front(g);
        bring_into_view(g, r0, c0);
        g.user_drag(r0, c0, r1, c1);
    });
}

void Driver::wheel(const std::string& target, int notches, int row, int col) {
    check_running();
    ui::Control* over = &wheel_target(target);
    // The wheel over a frame or picture box turns the scroll bar that scrolls it, as the desktop's view does.
    if (ui::Control* bar = wheeled_bar(*over))
        over = bar;
    ui::Control& c = *over;
    // Every part of a grid scrolls its body: where the pointer stands only has to be a cell.
    if (row >= 0)
        cells_target(target, {{row, col}});
    // A notch moves three rows, as the desktop's wheel does.
    int rows = 3 * notches;
    act([&c, rows] {
        if (c.kind() == ui::Kind::Grid) {
            auto& g = static_cast<ui::Grid&>(c);
            ui::Grid::ScrollRange sr = range_of(g);
            // A grid with no rows to scroll turns the wheel sideways.
            if (sr.last_top_row <= g.fixed_rows() && sr.last_left_col > g.fixed_cols())
                g.user_scroll_to(g.top_row(), std::min(g.left_col() + rows, sr.last_left_col));
            else
                g.user_scroll_to(std::min(g.top_row() + rows, std::max(sr.last_top_row, g.top_row())),
                                 g.left_col());
        } else if (c.kind() == ui::Kind::HScrollBar || c.kind() == ui::Kind::VScrollBar) {
            c.user_scroll(c.state().value + rows * c.state().small_change);
        } else if (c.kind() != ui::Kind::TextBox) {
            int count = static_cast<int>(c.state().items.size());
            int last = std::max(0, count - ui::list_rows_on_show(c));
            c.top_index(std::clamp(c.state().top_index + rows, 0, last));
        }
    });
}

void Driver::scroll(const std::string& target, const std::string& how, int times) {
    check_running();
    ui::Control& c = scrolling_target(target);
    ScrollStep step = parse_scroll(how);
    // A scroll bar shows only where there is something to scroll to.
    bool bar = true;
    if (c.kind() == ui::Kind::Grid) {
        auto& g = static_cast<ui::Grid&>(c);
        ui::Grid::ScrollRange sr = range_of(g);
        bar = step.sideways ? sr.last_left_col > std::min(g.fixed_cols(), g.cols() - 1)
                            : sr.last_top_row > std::min(g.fixed_rows(), g.rows() - 1);
    } else if (c.kind() != ui::Kind::TextBox && c.kind() != ui::Kind::HScrollBar &&
               c.kind() != ui::Kind::VScrollBar) {
        bar = !step.sideways && static_cast<int>(c.state().items.size()) > ui::list_rows_on_show(c);
    }
    if (!bar)
        throw DriverError(target + " shows no " + (step.sideways ? "horizontal" : "vertical") +
                          " scroll bar");
    act([&c, step, times] {
        for (int i = 0; i < times; ++i) {
            if (c.kind() == ui::Kind::Grid) {
                auto& g = static_cast<ui::Grid&>(c);
                ui::Grid::ScrollRange sr = range_of(g);
                int top = g.top_row(), left = g.left_col();
                if (step.sideways)
                    left = std::min(left + step.rows * (step.page ? sr.cols_on_show : 1),
                                    std::max(sr.last_left_col, left));
                else
                    top = std::min(top + step.rows * (step.page ? sr.rows_on_show : 1),
                                   std::max(sr.last_top_row, top));
                g.user_scroll_to(top, left);
            } else if (c.kind() == ui::Kind::HScrollBar || c.kind() == ui::Kind::VScrollBar) {
                const auto& s = c.state();
                c.user_scroll(s.value + step.rows * (step.page ? s.large_change : s.small_change));
            } else if (c.kind() != ui::Kind::TextBox) {
                int count = static_cast<int>(c.state().items.size());
                int on_show = ui::list_rows_on_show(c);
                int last = std::max(0, count - on_show);
                c.top_index(std::clamp(c.state().top_index + step.rows * (step.page ? on_show : 1), 0, last));
            }
        }
    });
}

void Driver::close(const std::string& name) {
    check_running();
    ui::Form& f = closing_target(name);
    act([&f] { f.user_close(); });
}

void Driver::minimise(const std::string& name) {
    check_running();
    ui::Form& f = title_bar_target(name);
    if (f.has_minimise_box())
        act([&f] { f.user_window_state(ui::window_state::Minimized); });
}

void Driver::restore(const std::string& name) {
    check_running();
    ui::Form& f = restore_target(name);
    act([&f] { f.user_window_state(ui::window_state::Normal); });
}

void Driver::switch_to(const std::string& name) {
    check_running();
    ui::Form& f = taskbar_target(name);
    // Behind a box or a modal window, the box or the modal window keeps the keyboard, as the window manager
    // gives it back.
    if (backend_.box())
        return;
    for (ui::Form* other : app().forms())
        if (other != &f && other->modal())
            return;
    act([&f] { f.user_activate(); });
}

Box& Driver::box_of(Box::Kind k, const char* what) const {
    Box* b = backend_.box();
    if (!b || b->kind != k)
        throw DriverError(std::string("no ") + what + " is on show");
    return *b;
}

void Driver::answer(const std::string& button) {
    check_running();
    Box* b = backend_.box();
    if (b && b->kind == Box::Popup && button == "cancel") {
        act([b] { b->answered = true; });
        return;
    }
    Box& mb = box_of(Box::MsgBox, "message box");
    int code = answer_code(mb, button);
    Box* p = &mb;
    act([p, code] {
        p->answer = code;
        p->answered = true;
    });
}

void Driver::input(const std::string& text) {
    check_running();
    Box* p = &box_of(Box::InputBox, "input box");
    act([p, text] {
        p->input = text;
        p->answered = true;
    });
}

void Driver::input_cancel() {
    check_running();
    Box* p = &box_of(Box::InputBox, "input box");
    act([p] {
        p->input.reset();
        p->answered = true;
    });
}

void Driver::file(const std::string& path, int filter_index) {
    check_running();
    Box* p = &box_of(Box::FileDialog, "file dialog");
    act([p, path, filter_index] {
        p->file_answer.cancelled = false;
        p->file_answer.file_name = path;
        p->file_answer.filter_index = filter_index > 0 ? filter_index : p->file.filter_index;
        p->answered = true;
    });
}

void Driver::file_cancel() {
    check_running();
    Box* p = &box_of(Box::FileDialog, "file dialog");
    act([p] {
        p->file_answer.cancelled = true;
        p->answered = true;
    });
}

void Driver::printer_ok(int copies, bool) {
    check_running();
    Box* p = &box_of(Box::PrinterDialog, "printer dialog");
    act([p, copies] {
        p->printer_answer.cancelled = false;
        p->printer_answer.copies = copies == kCopiesAsShown ? p->copies : copies;
        p->answered = true;
    });
}

void Driver::printer_cancel() {
    check_running();
    Box* p = &box_of(Box::PrinterDialog, "printer dialog");
    act([p] {
        p->printer_answer.cancelled = true;
        p->answered = true;
    });
}

void Driver::printer_asks() {
    check_running();
    backend().set_asks_print_target(true);
}

void Driver::call(std::function<void()> procedure) {
    check_running();
    check_no_box("call a procedure");
    act(std::move(procedure));
}

void Driver::wait(long ms) {
    check_running();
    backend_.advance_clock(ms);
    if (ended() && !failure().empty())
        throw ProgramFailed("the program failed: " + failure());
}

} // namespace platform::headless
