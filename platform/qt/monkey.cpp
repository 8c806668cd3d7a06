// The monkey's child process: random real input through the desktop driver. Each step looks at what is on
// show (on the program's thread, while it waits for events), chooses one action with the seeded generator and
// sends it as the driver sends a script's: the same seed on the same screen chooses the same actions again.
// An action that a user could not make (its control covered, gone, disabled meanwhile) is refused by the
// driver and costs only its turn.
#include "platform/qt/monkey.h"

#include "platform/headless/script.h"
#include "platform/qt/desktop_driver.h"
#include "platform/qt/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace platform::qt {

namespace {

using headless::Box;
using headless::DriverError;
using headless::ProgramFailed;
using Clock = std::chrono::steady_clock;

// What a user types into a box: numbers in and out of range, words, Japanese, full-width digits, a format
// string, quotes and separators.
const char* const kTexts[] = {"",      "0",           "1",   "-1",    "12",  "31",   "1995",
                              "2004",  "99999999999", "1.5", "-0.5",  "abc", "東京", "２００４",
                              "47662", "%s%n%d",      "\"",  "a,b",   " ",   "13",   "0229",
                              "ｱｲｳ",   "!@#$",        "999", "1e308", "-",   "."};
// Keys to the focused widget.
const char* const kKeys[] = {"Tab",       "Tab",       "Enter",  "Esc",    "Up",       "Down",
                             "Left",      "Right",     "Home",   "End",    "PageDown", "PageUp",
                             "Space",     "Backspace", "Delete", "Ctrl+C", "Ctrl+V",   "Ctrl+A",
                             "Shift+Tab", "a",         "z",      "1",      "0",        "9"};

const char* answer_name(int code) {
    switch (code) {
    case 1:
        return "ok";
    case 2:
        return "cancel";
    case 3:
        return "abort";
    case 4:
        return "retry";
    case 5:
        return "ignore";
    case 6:
        return "yes";
    case 7:
        return "no";
    default:
        return nullptr;
    }
}

// One chosen action: what the log says and what sends it.
struct Action {
    std::string text;
    std::function<void()> send;
    std::string form; // the window it acts on; empty for a box's answer
};

class Monkey {
  public:
    Monkey(DesktopInput& d, const MonkeyOptions& o) : d_(d), o_(o), rng_(o.seed) {
        log_ = ::open(o.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        files_ = (std::filesystem::path(o.scratch) / "files").string();
        std::error_code ec;
        std::filesystem::create_directories(files_, ec);
        // Files of the disc, for an open dialog: the disc is the program's current folder.
        for (auto it = std::filesystem::recursive_directory_iterator(".", ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec))
                disc_files_.push_back(std::filesystem::absolute(it->path()).lexically_normal().string());
        std::sort(disc_files_.begin(), disc_files_.end());
    }
    ~Monkey() {
        if (log_ >= 0)
            ::close(log_);
    }

    int run() {
        write_log("start " + o_.program + "\n");
        d_.start(o_.program, headless::DriverOptions{o_.dir});
        if (int rc = take_road(); rc != 0)
            return rc;
        // The random input's time is counted from the road's end.
        auto begin = Clock::now();
        auto end = begin + std::chrono::milliseconds(static_cast<long>(o_.seconds * 1000));
        long sent = 0, refused = 0, restarts = 0;
        while (Clock::now() < end) {
            if (d_.ended()) {
                if (!d_.failure().empty())
                    return failed("the program failed: " + d_.failure());
                // A user's exit: the run goes on with the program started again.
                write_log("start " + o_.program + "  # after the program ended\n");
                d_.start(o_.program, headless::DriverOptions{o_.dir});
                ++restarts;
                continue;
            }
            Action a;
            d_.read([&] { a = choose(); });
            write_log(a.text);
            if (!a.form.empty())
                ++tries_[a.form];
            try {
                a.send();
                ++sent;
                if (!a.form.empty())
                    ++acted_[a.form];
                write_log("\n");
            } catch (const ProgramFailed& e) {
                write_log("\n");
                return failed(e.what());
            } catch (const DriverError& e) {
                ++refused;
                write_log(std::string("  # refused: ") + one_line(e.what()) + "\n");
            }
        }
        write_summary(sent, refused);
        double secs = std::chrono::duration<double>(Clock::now() - begin).count();
        char buf[300];
        std::snprintf(
            buf, sizeof buf,
            "monkey: %s: %ld actions sent in %.0f s after %d steps of its road (%.1f a second; %ld refused, "
            "%ld restarts after an exit), seed %llu\n",
            o_.program.c_str(), sent, secs, road_taken_, sent / secs, refused, restarts,
            static_cast<unsigned long long>(o_.seed));
        std::cout << buf << std::flush;
        return 0;
    }

  private:
    // The road's first steps, as a user takes them, each logged as its script line; after each step the
    // windows on show that had not shown before are noted with the step's number.
    int take_road() {
        note_windows(0);
        if (o_.road.empty() || o_.road_steps <= 0)
            return 0;
        std::ifstream in(o_.road, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::vector<std::string> lines = headless::action_lines(text.str());
        const std::string base = std::filesystem::path(o_.road).parent_path().string();
        const int steps = std::min(o_.road_steps, static_cast<int>(lines.size()));
        write_log("# the road's first " + std::to_string(steps) + " steps\n");
        for (int i = 0; i < steps && !d_.ended(); ++i) {
            write_log(lines[static_cast<std::size_t>(i)]);
            try {
                headless::run_action_line(d_, lines[static_cast<std::size_t>(i)], base);
                write_log("\n");
            } catch (const ProgramFailed& e) {
                write_log("\n");
                return failed(e.what());
            } catch (const DriverError& e) {
                write_log(std::string("  # refused: ") + one_line(e.what()) + "\n");
                road_refused_ = i + 1;
                road_refusal_ = one_line(e.what());
                break;
            }
            road_taken_ = i + 1;
            note_windows(i + 1);
        }
        write_log("# random input from here\n");
        return 0;
    }

    void note_windows(int step) {
        d_.read([&] {
            for (ui::Form* f : d_.app().forms()) {
                QWidget* w = d_.window_of(*f);
                if (f->visible() && w && w->isVisible() && seen_.insert(f->name()).second)
                    road_windows_.emplace_back(step, f->name());
            }
        });
    }

    // For the supervisor, one fact a line: the road's windows by the step that first showed them, a refused
    // step, and the actions sent to each window.
    void write_summary(long sent, long refused) {
        if (o_.summary.empty())
            return;
        std::ofstream out(o_.summary, std::ios::binary | std::ios::trunc);
        out << "taken " << road_taken_ << "\n";
        if (road_refused_ > 0)
            out << "refused " << road_refused_ << " " << road_refusal_ << "\n";
        for (const auto& [step, form] : road_windows_)
            out << "window " << step << " " << form << "\n";
        for (const auto& [form, n] : acted_)
            out << "acted " << form << " " << n << "\n";
        out << "sent " << sent << " " << refused << "\n";
    }

    int failed(const std::string& why) {
        std::cout << "monkey: " << why << std::endl;
        return 3;
    }

    static std::string one_line(std::string s) {
        for (char& c : s)
            if (c == '\n')
                c = ' ';
        return s;
    }

    void write_log(const std::string& s) {
        if (log_ < 0)
            return;
        for (std::size_t at = 0; at < s.size();) {
            ssize_t n = ::write(log_, s.data() + at, s.size() - at);
            if (n <= 0)
                return;
            at += static_cast<std::size_t>(n);
        }
    }

    // --- the generator ---

    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t N> const T& one_of(const T (&a)[N]) {
        return a[below(static_cast<int>(N))];
    }
    template <class T> const T& one_of(const std::vector<T>& v) {
        return v[below(static_cast<int>(v.size()))];
    }
    QPoint point_in(QRect r) { return QPoint(r.left() + below(r.width()), r.top() + below(r.height())); }

    static std::string quoted(const std::string& s) {
        std::string q = "\"";
        for (char c : s) {
            if (c == '"' || c == '\\')
                q += '\\';
            q += c;
        }
        return q + "\"";
    }

    // --- choosing, on the program's thread ---

    Action choose() {
        if (Box* b = d_.box())
            return answer_box(*b);
        // A list dropped from a combo box: a user picks an item of it or lets it go with Esc (a click
        // elsewhere only closes it).
        if (QWidget* popup = QApplication::activePopupWidget()) {
            auto* view = popup->findChild<QAbstractItemView*>();
            int n = view && view->model() ? view->model()->rowCount() : 0;
            if (n > 0 && chance(70)) {
                QRect r = view->visualRect(view->model()->index(below(n), 0)) & view->viewport()->rect();
                if (!r.isEmpty()) {
                    QPointer<QWidget> vp = view->viewport();
                    QPoint p = r.center();
                    return {"# click at " + xy(p) + " of a dropped list",
                            [this, vp, p] { d_.click_at(vp, p, 1); }};
                }
            }
            return key_action("Esc");
        }
        std::vector<ui::Form*> shown, active;
        std::size_t windows = 0; // on the desktop, not inside a frame window
        for (ui::Form* f : d_.app().forms()) {
            QWidget* w = d_.window_of(*f);
            if (!f->visible() || !w || !w->isVisible())
                continue;
            shown.push_back(f);
            windows += f->mdi_parent() ? 0 : 1;
            // The window that has the keyboard: a frame window and the child windows inside it.
            if (QApplication::activeWindow() && w->window() == QApplication::activeWindow())
                active.push_back(f);
        }
        if (shown.empty())
            return {"wait 200", [this] { d_.wait(200); }};
        // A window not yet acted on first, where one is on show (one that refused a few turns is behind a modal
        // window and waits); else mostly the window that has the keyboard, as a user works.
        // The windows that the road's last step taken showed come first of all: this part of the run is theirs.
        std::vector<ui::Form*> fresh, aimed;
        for (ui::Form* f : shown)
            if (!acted_.count(f->name()) && tries_[f->name()] < 4) {
                fresh.push_back(f);
                for (const auto& [step, form] : road_windows_)
                    if (step == road_taken_ && form == f->name())
                        aimed.push_back(f);
            }
        ui::Form* f = !aimed.empty()                  ? one_of(aimed)
                      : !fresh.empty() && chance(60)  ? one_of(fresh)
                      : !active.empty() && chance(85) ? one_of(active)
                                                      : one_of(shown);
        Action a = act_on(*f, windows);
        a.form = f->name();
        return a;
    }

    Action answer_box(Box& b) {
        switch (b.kind) {
        case Box::MsgBox: {
            if (chance(10))
                return key_action("Esc");
            std::vector<int> codes;
            for (const BoxButton& bb : box_buttons(b.msg.style))
                codes.push_back(bb.answer);
            const char* name = codes.empty() ? "ok" : answer_name(one_of(codes));
            std::string n = name ? name : "ok";
            return {"answer " + n, [this, n] { d_.answer(n); }};
        }
        case Box::InputBox: {
            if (chance(25))
                return {"input cancel", [this] { d_.input_cancel(); }};
            std::string t = chance(30) ? b.def : one_of(kTexts);
            return {"input " + quoted(t), [this, t] { d_.input(t); }};
        }
        case Box::FileDialog: {
            if (chance(b.file.save ? 40 : 30))
                return {"file cancel", [this] { d_.file_cancel(); }};
            std::string path;
            if (!b.file.save && !disc_files_.empty() && chance(50)) {
                // A disc file is only read, unless the program saves through its open dialog at the name
                // chosen with its own extension: the supervisor is told which names were given.
                path = one_of(disc_files_);
                std::ofstream(o_.scratch + "/disc-files-given", std::ios::app) << path << '\n';
            } else
                path = files_ + "/m" + std::to_string(below(6)) + extension_of(b.file.filter);
            return {"file " + quoted(path), [this, path] { d_.file(path); }};
        }
        case Box::PrinterDialog:
            if (chance(30))
                return {"printer cancel", [this] { d_.printer_cancel(); }};
            return {"printer ok", [this] { d_.printer_ok(1); }};
        case Box::Popup: {
            std::vector<std::string> items;
            if (ui::Control* p = b.popup_menu)
                for (ui::Control* c : p->form().controls())
                    if (c->menu_parent() == p && c->state().visible && c->state().enabled &&
                        c->state().caption != "-")
                        items.push_back(p->form().name() + "." + c->qualified_name());
            if (items.empty() || chance(20))
                return {"answer cancel", [this] { d_.answer("cancel"); }};
            std::string t = one_of(items);
            return {"click " + t, [this, t] { d_.click(t); }};
        }
        }
        return {"answer ok", [this] { d_.answer("ok"); }};
    }

    // The first pattern's extension of a filter ("CSV (*.csv)|*.csv"), or none.
    static std::string extension_of(const std::string& filter) {
        auto at = filter.find("*.");
        if (at == std::string::npos)
            return "";
        std::string ext = ".";
        for (std::size_t i = at + 2; i < filter.size() && std::isalnum(static_cast<unsigned char>(filter[i]));
             ++i)
            ext += filter[i];
        return ext.size() > 1 ? ext : "";
    }

    Action key_action(const std::string& k) {
        return {"# key " + k + " (to the focused widget)", [this, k] { d_.press_key(k); }};
    }

    Action act_on(ui::Form& f, std::size_t windows) {
        // The controls on show, an array counted once so that a map's hundred labels do not crowd out its
        // buttons.
        std::vector<std::vector<ui::Control*>> groups;
        std::vector<ui::Control*> menus, lists, texts, grids;
        for (ui::Control* c : f.controls()) {
            const auto& s = c->state();
            if (c->kind() == ui::Kind::Menu) {
                if (s.visible && s.enabled && s.caption != "-" && !s.caption.empty() && menu_on_show(c))
                    menus.push_back(c);
                continue;
            }
            // What takes no input: timers, dialogs' stand-ins, drawn lines and shapes.
            if (c->kind() == ui::Kind::Timer || c->kind() == ui::Kind::CommonDialog ||
                c->kind() == ui::Kind::Line || c->kind() == ui::Kind::Shape)
                continue;
            QWidget* w = d_.widget_of(*c);
            if (!w || !w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0)
                continue;
            if (!groups.empty() && groups.back().front()->name() == c->name() && c->index() >= 0)
                groups.back().push_back(c);
            else
                groups.push_back({c});
            if (DesktopInput::is_list_kind(c->kind()) && c->kind() != ui::Kind::DriveListBox)
                lists.push_back(c);
            if ((c->kind() == ui::Kind::TextBox && !s.locked) ||
                (c->kind() == ui::Kind::ComboBox && s.style != 2))
                texts.push_back(c);
            if (c->kind() == ui::Kind::Grid)
                grids.push_back(c);
        }
        std::vector<QScrollBar*> bars;
        if (QWidget* win = d_.window_of(f))
            for (QScrollBar* sb : win->findChildren<QScrollBar*>())
                if (sb->isVisible() && sb->isEnabled() && sb->width() > 0 && sb->height() > 0 &&
                    sb->window() == win)
                    bars.push_back(sb);

        auto name = [&](ui::Control* c) { return f.name() + "." + c->qualified_name(); };
        // What ends the program is drawn once more: a run that ends at every other action tests only the
        // start (and a user's exit is found all the same).
        auto not_exit = [&](const std::function<ui::Control*()>& draw) {
            ui::Control* c = draw();
            return ends(*c) ? draw() : c;
        };
        // Mostly a control not tried before (an array's elements are one control), never one that ends the
        // program that way; then any, as before.
        auto pick_control = [&]() -> ui::Control* {
            std::vector<const std::vector<ui::Control*>*> untried;
            for (const auto& g : groups)
                if (!tried_.count(f.name() + "." + g.front()->name()) && !ends(*g.front()))
                    untried.push_back(&g);
            ui::Control* c = !untried.empty() && chance(60)
                                 ? one_of(*one_of(untried))
                                 : not_exit([&] { return one_of(one_of(groups)); });
            tried_.insert(f.name() + "." + c->name());
            return c;
        };
        // A list or combo of the window with nothing chosen in it, which a button may need.
        auto unchosen_list = [&]() -> ui::Control* {
            std::vector<ui::Control*> open;
            for (ui::Control* c : lists) {
                const auto& s = c->state();
                bool chosen = s.list_index >= 0 || std::any_of(s.items.begin(), s.items.end(),
                                                               [](const ui::ListItem& i) { return i.selected; });
                if (!s.items.empty() && !chosen)
                    open.push_back(c);
            }
            return open.empty() ? nullptr : one_of(open);
        };
        auto pick_item = [&](ui::Control* c) {
            int n = static_cast<int>(c->state().items.size());
            std::string t = name(c);
            if (n == 0)
                return Action{"click " + t, [this, t] { d_.click(t); }};
            int i = below(n);
            return Action{"pick " + t + " #" + std::to_string(i), [this, t, i] { d_.pick(t, i); }};
        };

        struct Choice {
            int weight;
            std::function<Action()> make;
        };
        std::vector<Choice> choices;
        if (!groups.empty()) {
            choices.push_back({30, [&] {
                                   ui::Control* c = pick_control();
                                   // Items are chosen before the button that goes on with them, as a user
                                   // picks a year before pressing start.
                                   if (c->kind() == ui::Kind::CommandButton && chance(60))
                                       if (ui::Control* l = unchosen_list())
                                           return pick_item(l);
                                   std::string t = name(c);
                                   return Action{"click " + t, [this, t] { d_.click(t); }};
                               }});
            choices.push_back({6, [&] {
                                   std::string t = name(pick_control());
                                   return Action{"dblclick " + t, [this, t] { d_.dblclick(t); }};
                               }});
            choices.push_back({8, [&] { return raw_click(*pick_control(), name); }});
            choices.push_back({4, [&] {
                                   ui::Control* c = pick_control();
                                   std::string k = one_of(kKeys), t = name(c);
                                   return Action{"key " + t + " " + k, [this, t, k] { d_.key(t, k); }};
                               }});
            choices.push_back({5, [&] { return wheel(*pick_control(), name); }});
            choices.push_back({3, [&] { return raw_drag(*pick_control(), name); }});
        }
        choices.push_back({12, [&] { return key_action(one_of(kKeys)); }});
        choices.push_back({4, [&] { return empty_spot(f); }});
        if (!lists.empty())
            choices.push_back({12, [&] { return pick_item(one_of(lists)); }});
        if (!texts.empty())
            choices.push_back(
                {10, [&] {
                     std::string t = name(one_of(texts)), s = one_of(kTexts);
                     return Action{"type " + t + " " + quoted(s), [this, t, s] { d_.type(t, s); }};
                 }});
        if (!grids.empty()) {
            choices.push_back({12, [&] { return cell(*one_of(grids), name, false); }});
            choices.push_back({5, [&] { return cell(*one_of(grids), name, true); }});
        }
        // A menu bar of nothing but an exit is seldom used.
        bool only_exits = std::all_of(menus.begin(), menus.end(), [](ui::Control* m) { return ends(*m); });
        if (!menus.empty())
            choices.push_back({only_exits ? 1 : 10, [&] {
                                   std::string t = name(not_exit([&] { return one_of(menus); }));
                                   return Action{"click " + t, [this, t] { d_.click(t); }};
                               }});
        if (!bars.empty())
            choices.push_back({7, [&] { return scroll_bar(*one_of(bars)); }});
        // Never the last window: closing it ends the program, which then has nothing more to show. A child
        // window may go; its frame only when another window stands beside it.
        if (f.mdi_parent() || windows > 1)
            choices.push_back({2, [&] {
                                   std::string t = f.name();
                                   return Action{"close " + t, [this, t] { d_.close(t); }};
                               }});
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        int at = below(total);
        for (const Choice& c : choices) {
            if (at < c.weight)
                return c.make();
            at -= c.weight;
        }
        return choices.back().make();
    }

    // Whether a button or menu item says that it ends the program or closes its window.
    static bool ends(const ui::Control& c) {
        const std::string& t = c.state().caption;
        return t.find("終了") != std::string::npos || t.find("閉じる") != std::string::npos;
    }

    // A menu item whose menus above it are all on show and enabled.
    static bool menu_on_show(const ui::Control* m) {
        for (const ui::Control* p = m->menu_parent(); p; p = p->menu_parent())
            if (!p->state().visible || !p->state().enabled)
                return false;
        return true;
    }

    template <class Name> Action raw_click(ui::Control& c, const Name& name) {
        QPointer<QWidget> w = d_.widget_of(c);
        QPoint p = point_in(w->rect());
        int clicks = chance(25) ? 2 : 1;
        std::string what = name(&c);
        return {"# " + std::string(clicks == 2 ? "double click" : "click") + " at " + xy(p) + " of " + what,
                [this, w, p, clicks] { d_.click_at(w, p, clicks); }};
    }

    template <class Name> Action raw_drag(ui::Control& c, const Name& name) {
        QPointer<QWidget> w = d_.widget_of(c);
        QPoint a = point_in(w->rect()), b = point_in(w->rect().adjusted(-40, -40, 40, 40));
        return {"# drag from " + xy(a) + " to " + xy(b) + " of " + name(&c),
                [this, w, a, b] { d_.drag_at(w, a, b); }};
    }

    template <class Name> Action wheel(ui::Control& c, const Name& name) {
        QPointer<QWidget> w = d_.widget_of(c);
        QPoint p = point_in(w->rect());
        int notches = (chance(50) ? 1 : -1) * (1 + below(3));
        return {"# wheel " + std::to_string(notches) + " at " + xy(p) + " of " + name(&c),
                [this, w, p, notches] { d_.wheel_at(w, p, notches); }};
    }

    template <class Name> Action cell(ui::Control& c, const Name& name, bool drag) {
        auto& g = static_cast<ui::Grid&>(c);
        int rows = g.rows(), cols = g.cols();
        // Mostly the first rows and columns, where a table's heads and first values are; the driver scrolls a
        // cell out of view into view first, as a user would.
        auto shown_cell = [&](int& r, int& col) {
            bool near = chance(70);
            r = below(near ? std::min(rows, 40) : rows);
            col = below(near ? std::min(cols, 20) : cols);
        };
        std::string t = name(&c);
        if (rows <= 0 || cols <= 0)
            return {"click " + t, [this, t] { d_.click(t); }};
        int r0 = 0, c0 = 0, r1 = 0, c1 = 0;
        shown_cell(r0, c0);
        if (!drag)
            return {"cell " + t + " " + std::to_string(r0) + " " + std::to_string(c0),
                    [this, t, r0, c0] { d_.cell(t, r0, c0); }};
        shown_cell(r1, c1);
        return {"drag " + t + " " + std::to_string(r0) + " " + std::to_string(c0) + " " + std::to_string(r1) +
                    " " + std::to_string(c1),
                [this, t, r0, c0, r1, c1] { d_.drag(t, r0, c0, r1, c1); }};
    }

    Action empty_spot(ui::Form& f) {
        QPointer<QWidget> canvas = d_.canvas_of(f);
        if (!canvas)
            return key_action(one_of(kKeys));
        for (int i = 0; i < 20; ++i) {
            QPoint p = point_in(canvas->rect());
            if (!canvas->childAt(p)) {
                int clicks = chance(20) ? 2 : 1;
                return {"# click at " + xy(p) + " of " + f.name() + "'s background",
                        [this, canvas, p, clicks] { d_.click_at(canvas, p, clicks); }};
            }
        }
        return key_action(one_of(kKeys));
    }

    Action scroll_bar(QScrollBar& sb) {
        QPointer<QWidget> w = &sb;
        QRect r = sb.rect();
        if (chance(55)) {
            QPoint p = point_in(r);
            return {"# click at " + xy(p) + " of a scroll bar", [this, w, p] { d_.click_at(w, p, 1); }};
        }
        // The thumb, dragged along the bar.
        QRect handle = scroll_bar_part(&sb, QStyle::SC_ScrollBarSlider);
        if (handle.isEmpty())
            handle = r;
        QPoint a = handle.center(), b = point_in(r.adjusted(-20, -20, 20, 20));
        return {"# drag a scroll bar's handle from " + xy(a) + " to " + xy(b),
                [this, w, a, b] { d_.drag_at(w, a, b); }};
    }

    static std::string xy(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

    DesktopInput& d_;
    const MonkeyOptions& o_;
    std::mt19937_64 rng_;
    int log_ = -1;
    std::string files_;
    std::vector<std::string> disc_files_;
    // What the run has done: actions sent to each window and tried on it, controls tried, the road.
    std::map<std::string, long> acted_, tries_;
    std::set<std::string> tried_, seen_;
    std::vector<std::pair<int, std::string>> road_windows_;
    int road_taken_ = 0, road_refused_ = 0;
    std::string road_refusal_;
};

} // namespace

int run_monkey_child(const MonkeyOptions& options) {
    return run_on_desktop("suite-drive --desktop --monkey", [&](QObject& context) {
        try {
            auto driver = make_desktop_driver(&context);
            // An input that went astray (a click that only closed a dropped list) costs a turn, not ten
            // seconds.
            driver->set_delivery_timeout(std::chrono::seconds(2));
            Monkey m(*driver, options);
            int rc = m.run();
            (void)driver.release(); // the program's objects stay to the process's end
            return rc;
        } catch (const ProgramFailed& e) {
            std::cout << "monkey: " << e.what() << std::endl;
            return 3;
        } catch (const std::exception& e) {
            std::cout << "monkey: " << e.what() << std::endl;
            return 4;
        }
    });
}

} // namespace platform::qt
