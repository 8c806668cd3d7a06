/*
 * Runs scripts of user actions against a program held by a driver, and checks what that program
 * shows, prints or starts. run_script splits the text into lines, tokenize turns a line into
 * tokens, and one Runner takes the token lists in order, turning each into driver calls. The
 * Runner carries state from line to line: the driver, the screen size, the faults allowed by
 * `expect outside` and an armed click. A line that cannot be carried out stops the run at once
 * with code 1 or 2. When all lines have passed, one last check looks at the windows seen so far.
 */
#include "platform/headless/script.h"

#include "platform/headless/driver.h"
#include "platform/text/cp932.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

namespace platform::headless {

namespace fs = std::filesystem;

// Made on the first call and returned by reference, so what a caller assigns here stays set for
// the rest of the process.
Shooter& shooter() {
    static Shooter s;
    return s;
}

// Works like shooter(), and may be left empty: `expect printed clear` and `show printed ink` test
// it before calling it and stop with code 2 when it holds nothing.
InkMeter& ink_meter() {
    static InkMeter m;
    return m;
}

namespace {

// The quotes are gone from text, so quoted is what tells the string "cancel" from the bare word
// cancel, and "#3" as an item's text from #3 as an item's number.
struct Token {
    std::string text;
    bool quoted = false;
};

// The code becomes the script's result: 1 for an expectation that was not met, 2 for a line that
// is malformed or could not be carried out. It does not derive from std::exception, so it needs a
// catch of its own.
struct ScriptError {
    int code;
    std::string message;
};

// Splits at spaces, tabs and carriage returns; the last lets files with CRLF line ends through.
// `type F.T "a b"` gives three tokens, the third quoted with the text a b. A blank line or a
// comment gives an empty list, which callers pass over.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A comment starts only before the first token. Further on, # belongs to a word, as in
        // `pick F.L #3`.
        if (c == '#' && out.empty())
            break;
        // A quote opens a string only where a token begins; inside a bare word it is an ordinary
        // character. An empty string still gives a token, so "" can be typed or expected.
        if (c == '"') {
            Token t{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    switch (e) {
                    case 'n':
                        t.text += '\n';
                        break;
                    case 'r':
                        t.text += '\r';
                        break;
                    case 't':
                        t.text += '\t';
                        break;
                    default:
                        t.text += e;
                    }
                } else {
                    t.text += d;
                }
            }
            if (!closed)
                throw ScriptError{2, "unterminated string"};
            out.push_back(std::move(t));
            continue;
        }
        Token t;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            t.text += line[i++];
        out.push_back(std::move(t));
    }
    return out;
}

// Carries out one script's lines. Its methods read the current line through a shared cursor, toks_
// and pos_, so the order in which they call word(), str() and number() is the grammar of the line.
class Runner {
  public:
    // The output stream and the options are kept as references and must outlive the Runner.
    Runner(std::string base, std::ostream& out, const ScriptOptions& options)
        : base_(std::move(base)), out_(out), options_(options) {}

    void line(const std::vector<Token>& t) {
        // A click armed for a box: settled after each step that follows, until a box has had it.
        const bool armed = box_click_armed_;
        // armed was read before this call, so the line that arms the click does not settle it.
        // With `click F.B as a box comes` followed by `click F.C`, the first question to
        // box_click_settled() comes after the second line.
        line_body(t);
        if (armed && box_click_armed_ && d().box_click_settled())
            box_click_armed_ = false;
    }

    // Resets the cursor, then picks the action by its first word. A missing or wrong word throws
    // ScriptError with code 2.
    void line_body(const std::vector<Token>& t) {
        pos_ = 0;
        toks_ = &t;
        std::string verb = word();
        if (verb == "start") {
            std::string program = word();
            DriverOptions o;
            while (more()) {
                std::string w = word();
                if (w == "in")
                    o.dir = path(str());
                else if (w == "bare")
                    o.bare = true;
                else
                    throw ScriptError{2, "unknown option '" + w + "' of start"};
            }
            // Both stay 0 if no `screen` line came before.
            o.screen_width = screen_w_;
            o.screen_height = screen_h_;
            // One Runner starts one program at most, and none when it works on a borrowed driver.
            if (driver_ || borrowed_)
                throw ScriptError{2, "a program runs already"};
            // The options may supply another kind of UserDriver; the rest of the class uses just
            // that interface.
            if (options_.make_driver)
                driver_ = options_.make_driver();
            else
                driver_ = std::make_unique<Driver>();
            driver_->start(program, o);
        } else if (verb == "screen") {
            // The size is handed over once, by `start`, so a later change would not reach the
            // running program.
            if (driver_)
                throw ScriptError{2, "screen W H comes before start"};
            screen_w_ = number();
            screen_h_ = number();
            if (screen_w_ < 320 || screen_h_ < 200)
                throw ScriptError{2, "a screen of at least 320 x 200 pixels"};
        } else if (verb == "click") {
            std::string a = word();
            // Three longer forms share this verb: `click A then B`, `click A then B at once` and
            // `click A as a box comes`.
            if (more()) {
                std::string w = word();
                if (w == "as") {
                    // more() is asked before each word(), so a line cut short gets this message
                    // and not the general one about ending too early. The last more() refuses
                    // words after "comes".
                    if (!more() || word() != "a" || !more() || word() != "box" || !more() || word() != "comes" ||
                        more())
                        throw ScriptError{2, "expected 'as a box comes'"};
                    d().click_as_box_comes(a);
                    // From here on line() asks the driver after each further line whether the
                    // click is settled, and stops asking once it is.
                    box_click_armed_ = true;
                    return;
                }
                if (w != "then")
                    throw ScriptError{2, "expected 'then' or 'as a box comes'"};
                std::string b = word();
                if (more()) {
                    if (word() != "at" || !more() || word() != "once")
                        throw ScriptError{2, "expected 'at once'"};
                    d().click_then_at_once(a, b);
                } else {
                    d().click_then(a, b);
                }
            } else {
                d().click(a);
            }
        } else if (verb == "dblclick") {
            d().dblclick(word());
        } else if (verb == "pick" || verb == "unpick") {
            std::string target = word();
            const Token& item = next();
            // An unquoted #3 picks by the number 3; a quoted "#3", or a lone #, picks by text.
            // unpick goes by text alone, so there #3 is not a number.
            if (verb == "unpick")
                d().unpick(target, item.text);
            else if (!item.quoted && item.text.size() > 1 && item.text[0] == '#')
                d().pick(target, std::stoi(item.text.substr(1)));
            else
                d().pick(target, item.text);
        } else if (verb == "type") {
            std::string target = word();
            d().type(target, str());
        } else if (verb == "key") {
            std::string target = word();
            d().key(target, next().text);
        } else if (verb == "cell") {
            std::string target = word();
            // Declarators are evaluated from left to right, so the row is read before the column.
            // Two number() calls as arguments of one call could run in either order and swap them.
            int r = number(), c = number();
            if (!more()) {
                d().cell(target, r, c);
            } else if (word() == "shift") {
                d().shift_cell(target, r, c);
            } else {
                throw ScriptError{2, "expected 'shift' after the cell"};
            }
        } else if (verb == "drag") {
            std::string target = word();
            int r0 = number(), c0 = number(), r1 = number(), c1 = number();
            d().drag(target, r0, c0, r1, c1);
        } else if (verb == "close") {
            d().close(word());
        } else if (verb == "minimise") {
            d().minimise(word());
        } else if (verb == "restore") {
            d().restore(word());
        } else if (verb == "switch") {
            d().switch_to(word());
        } else if (verb == "wheel") {
            std::string target = word();
            int notches = number();
            if (more()) {
                // The row is read into a variable first for the same reason: the column's number()
                // may then stand in the call.
                int r = number();
                d().wheel(target, notches, r, number());
            } else {
                d().wheel(target, notches);
            }
        } else if (verb == "scroll") {
            std::string target = word();
            std::string how = word();
            // Without a count the scroll is done once: `scroll F.L down` passes 1, `scroll F.L
            // down 3` passes 3.
            d().scroll(target, how, more() ? number() : 1);
        } else if (verb == "answer") {
            std::string button = word();
            if (more()) {
                if (word() != "then" || !more() || word() != "click")
                    throw ScriptError{2, "expected 'then click FORM.CONTROL'"};
                d().answer_then(button, word());
            } else {
                d().answer(button);
            }
        } else if (verb == "input") {
            const Token& a = next();
            // Only the bare word cancels; `input "cancel"` enters that text.
            if (!a.quoted && a.text == "cancel")
                d().input_cancel();
            else
                d().input(a.text);
        } else if (verb == "file") {
            const Token& a = next();
            if (!a.quoted && a.text == "cancel") {
                d().file_cancel();
            } else {
                // Passed on as 0 when the line names no filter.
                int filter = 0;
                if (more()) {
                    if (word() != "filter")
                        throw ScriptError{2, "expected 'filter N'"};
                    filter = number();
                }
                d().file(path(a.text), filter);
            }
        } else if (verb == "printer") {
            std::string w = word();
            if (w == "cancel") {
                d().printer_cancel();
            } else if (w == "asks") {
                d().printer_asks();
            } else if (w == "ok") {
                // kCopiesAsShown is passed on unless the line says `copies N`. The options may
                // come in either order, and N has to be 1 or more.
                int copies = Driver::kCopiesAsShown;
                bool replace = false;
                while (more()) {
                    const std::string option = word();
                    if (option == "copies") {
                        copies = number();
                        if (copies < 1)
                            throw ScriptError{2, "copies: a count from 1"};
                    } else if (option == "replace")
                        replace = true;
                    else
                        throw ScriptError{2, "expected 'copies N' or 'replace'"};
                }
                d().printer_ok(copies, replace);
            } else {
                throw ScriptError{2, "printer ok|cancel|asks"};
            }
        } else if (verb == "wait") {
            d().wait(number());
        } else if (verb == "expect") {
            // idle, front and keyboard are peeked at and dealt with here, outside read(). Anything
            // else is left unread for expect(), which takes its own first word. Quoted words do
            // not match.
            if (more() && (*toks_)[pos_].text == "idle" && !(*toks_)[pos_].quoted) {
                next();
                d().expect_idle();
            } else if (more() && (*toks_)[pos_].text == "front" && !(*toks_)[pos_].quoted) {
                next();
                std::string name = word();
                // An empty fault means that the form is in front; otherwise it tells what was
                // found. keyboard_fault below is used in the same way.
                std::string fault = d().front_fault(name);
                if (!fault.empty())
                    throw ScriptError{1, "expected " + name + " in front\n  but found it " + fault};
            } else if (more() && (*toks_)[pos_].text == "keyboard" && !(*toks_)[pos_].quoted) {
                next();
                std::string name = word();
                std::string fault = d().keyboard_fault(name);
                if (!fault.empty())
                    throw ScriptError{1,
                                      "expected " + name + " to have the keyboard\n  but found it " + fault};
            } else {
                // The whole expectation runs inside the driver's read(). A failed check leaves by
                // an exception, which has to pass through read() to reach run_script's handlers.
                d().read([this] { expect(); });
            }
        } else if (verb == "show") {
            d().read([this] { show(); });
        } else if (verb == "shoot") {
            std::string what = word();
            std::string file = path(str());
            std::string error;
            bool shot = false;
            // The result and the error text are brought out of the lambda by reference, and the
            // ScriptError is thrown after read() has returned.
            d().read([&] { shot = d().shoot(what, file, error); });
            if (!shot)
                throw ScriptError{2, "shoot " + what + ": " + error};
        } else {
            throw ScriptError{2, "unknown action '" + verb + "'"};
        }
        // Left-over words are refused after the action was done: `close F x` closes F and then
        // stops the script with code 2.
        if (more())
            throw ScriptError{2, "unexpected '" + next().text + "'"};
    }

  private:
    // Every action reaches the program through here. A borrowed driver goes first; with neither
    // kind there is nothing to act on, and the line stops with code 2.
    UserDriver& d() {
        if (borrowed_)
            return *borrowed_;
        if (!driver_)
            throw ScriptError{2, "no program started (start PROGRAM)"};
        return *driver_;
    }
    bool more() const { return pos_ < toks_->size(); }
    // The reference points into the caller's token list and holds for as long as that line is
    // being carried out.
    const Token& next() {
        if (!more())
            throw ScriptError{2, "the line ends too early"};
        return (*toks_)[pos_++];
    }
    std::string word() { return next().text; }
    // Insists on quotes, so a forgotten pair is reported instead of a bare word being taken as
    // text.
    std::string str() {
        const Token& t = next();
        if (!t.quoted)
            throw ScriptError{2, "expected a \"string\", found " + t.text};
        return t.text;
    }
    // Takes a sign, so negative numbers get through; callers with a lower limit check it
    // themselves. Quotes are not looked at.
    int number() {
        const Token& t = next();
        try {
            std::size_t used = 0;
            int v = std::stoi(t.text, &used);
            // stoi stops at the first character that is no digit: "12x" gives 12 with used at 2,
            // short of the size 3. The throw joins that case to stoi's own exceptions for no
            // number and for overflow, so all three give one message.
            if (used != t.text.size())
                throw 0;
            return v;
        } catch (...) {
            throw ScriptError{2, "expected a number, found " + t.text};
        }
    }
    // Relative names count from base_, not from the process's working folder: with base /a/b,
    // ../c.txt becomes /a/c.txt. An empty name stays empty and does not turn into the base folder.
    std::string path(const std::string& p) const {
        if (p.empty() || fs::path(p).is_absolute())
            return p;
        return (fs::path(base_) / p).lexically_normal().string();
    }
    // The one place that makes an unmet expectation into code 1. Both texts are built by the
    // caller even when ok is true, so they must not depend on the check having failed.
    static void check(bool ok, const std::string& expected, const std::string& actual) {
        if (!ok)
            throw ScriptError{1, "expected " + expected + "\n  but found " + actual};
    }

    // Reads what is expected, asks the driver for the actual state and compares the two in
    // check(). The read() calls in some branches are nested, as line_body already runs this inside
    // one.
    void expect() {
        std::string what = word();
        if (what == "msgbox") {
            std::string text = str();
            Box* b = d().box();
            // Throws when b is null or another kind of box, so the lines below may use b->msg.
            check(b && b->kind == Box::MsgBox, "a message box " + quote_text(text),
                  b ? "another box on show" : "no message box");
            check(b->msg.prompt == text, "message " + quote_text(text), quote_text(b->msg.prompt));
            while (more()) {
                std::string k = word();
                if (k == "title") {
                    std::string t = str();
                    check(b->msg.title == t, "title " + quote_text(t), quote_text(b->msg.title));
                } else if (k == "style") {
                    int s = number();
                    check(b->msg.style == s, "style " + std::to_string(s), std::to_string(b->msg.style));
                } else {
                    throw ScriptError{2, "unknown msgbox option " + k};
                }
            }
        } else if (what == "caption") {
            std::string target = word();
            std::string text = str();
            // A target without a dot names a form, one with a dot a control: `Main` against
            // `Main.Title`.
            std::string actual = target.find('.') == std::string::npos ? d().form(target).state().caption
                                                                       : d().control(target).state().caption;
            check(actual == text, "caption " + quote_text(text), quote_text(actual));
        } else if (what == "lines") {
            // `expect lines TARGET "LINE" ...`: the caption or text as it breaks into lines (shown_lines).
            std::string target = word();
            std::string want, got;
            // Both sides are joined with " | " and compared as one string, so a failure shows all
            // the lines at once.
            while (more())
                want += (want.empty() ? "" : " | ") + str();
            std::vector<std::string> lines;
            d().read([&] { lines = d().shown_lines(d().control(target)); });
            for (const std::string& l : lines)
                got += (got.empty() ? "" : " | ") + l;
            check(got == want, "lines " + quote_text(want), quote_text(got));
        } else if (what == "text") {
            std::string target = word();
            std::string text = str();
            auto& c = d().control(target);
            std::string actual = c.state().text;
            if (c.kind() == ui::Kind::ListBox || c.kind() == ui::Kind::FileListBox ||
                c.kind() == ui::Kind::DriveListBox) {
                // The item the list shows as chosen.
                const auto& s = c.state();
                // An index below 0 or past the items reads as an empty text, so `expect text F.L
                // ""` holds for a list with nothing chosen.
                actual = s.list_index >= 0 && s.list_index < static_cast<int>(s.items.size())
                             ? ui::shown_text(s.items[s.list_index])
                             : std::string();
            }
            check(actual == text, "text " + quote_text(text), quote_text(actual));
        } else if (what == "items") {
            // A list's items, all of them in order: what a user is offered, no more and no less.
            std::string target = word();
            // With no strings after the target the list is expected to be empty; joined() then
            // says "no items" in the message.
            std::vector<std::string> want;
            while (more())
                want.push_back(str());
            std::vector<std::string> have;
            for (const auto& item : d().control(target).state().items)
                have.push_back(ui::shown_text(item));
            auto joined = [](const std::vector<std::string>& v) {
                std::string t;
                for (const auto& x : v)
                    t += (t.empty() ? "" : " ") + quote_text(x);
                return t.empty() ? std::string("no items") : t;
            };
            check(have == want, "items " + joined(want), joined(have));
        } else if (what == "topline") {
            std::string target = word();
            int n = number();
            int actual = 0;
            std::string error;
            d().read([&] { actual = d().top_line(d().control(target), error); });
            // A line number that could not be found out is code 2, not a failed expectation, and
            // is dealt with before actual is compared.
            if (!error.empty())
                throw ScriptError{2, "expect topline " + target + ": " + error};
            check(actual == n, "topline " + std::to_string(n), std::to_string(actual));
        } else if (what == "caret") {
            std::string target = word();
            int n = number();
            int actual = d().control(target).state().sel_start;
            check(actual == n, "caret " + std::to_string(n), std::to_string(actual));
        } else if (what == "visible" || what == "hidden" || what == "enabled" || what == "disabled" ||
                   what == "checked" || what == "unchecked") {
            std::string target = word();
            auto& c = d().control(target);
            const auto& s = c.state();
            bool v;
            if (what == "visible" || what == "hidden")
                v = s.visible == (what == "visible");
            else if (what == "enabled" || what == "disabled")
                v = s.enabled == (what == "enabled");
            else {
                // A menu has a checked flag of its own. For other kinds any value but 0 counts as
                // checked, so 2 does as well as 1.
                bool on = c.kind() == ui::Kind::Menu ? s.checked : s.value != 0;
                v = on == (what == "checked");
            }
            check(v, target + " " + what, "it is not");
        } else if (what == "shown" || what == "unloaded") {
            std::string name = word();
            ui::Form* f = d().known_form(name);
            // A form that known_form does not find counts as unloaded. visible() is asked only of
            // a loaded one.
            bool loaded = f && f->loaded(), shown = loaded && f->visible();
            if (what == "shown")
                check(shown, name + " shown", loaded ? "loaded but hidden" : "unloaded");
            else
                check(!loaded, name + " unloaded", shown ? "shown" : "loaded, hidden");
        } else if (what == "minimised") {
            // The window's state as the program reads it (on the desktop as the window system reports it).
            std::string name = word();
            ui::Form* f = d().known_form(name);
            const bool shown = f && f->loaded() && f->visible();
            // A form that is not loaded or not visible fails here whatever its window state is,
            // and the message says so first.
            check(shown && f->window_state() == ui::window_state::Minimized, name + " minimised",
                  !shown                                             ? "not on show"
                  : f->window_state() == ui::window_state::Maximized ? "maximised"
                                                                     : "in its normal state");
        } else if (what == "toprow" || what == "leftcol") {
            std::string target = word();
            int n = number();
            auto& g = d().grid(target);
            int actual = what == "toprow" ? g.top_row() : g.left_col();
            check(actual == n, what + " " + std::to_string(n), std::to_string(actual));
        } else if (what == "cell") {
            std::string target = word();
            int r = number(), c = number();
            std::string text = str();
            auto& g = d().grid(target);
            std::string actual;
            // A cell outside the grid is a failed expectation with a message of its own, so the
            // grid's error is caught here and not left to run_script's general handlers.
            try {
                actual = g.text_matrix(r, c);
            } catch (const ui::Error&) {
                throw ScriptError{1, "expected cell " + std::to_string(r) + " " + std::to_string(c) +
                                         " but the grid has no such cell"};
            }
            check(actual == text,
                  "cell " + std::to_string(r) + " " + std::to_string(c) + " " + quote_text(text),
                  quote_text(actual));
        } else if (what == "messages") {
            int n = number();
            int actual = 0;
            d().read([&] { actual = static_cast<int>(d().messages().size()); });
            check(actual == n, "messages " + std::to_string(n), std::to_string(actual));
        } else if (what == "printed" && more() && (*toks_)[pos_].text == "clear" && !(*toks_)[pos_].quoted) {
            next();
            const int page = number();
            std::vector<std::string> texts;
            while (more())
                texts.push_back(str());
            if (!ink_meter())
                throw ScriptError{2, "expect printed clear: no painter to measure the page with"};
            // Only the document printed last is measured, so the check belongs right after the
            // print it is meant for.
            if (d().printed().empty())
                throw ScriptError{1, "expected printed clear but nothing was printed"};
            const draw::Document& doc = d().printed().back();
            for (const std::string& text : texts) {
                const std::vector<InkLine> lines = ink_meter()(doc, page, text);
                // No lines means that the text is not on that page, and this fails as well: a text
                // that is missing cannot pass as clear. Otherwise each place where it is printed
                // is looked at, and the first that touches something ends the check.
                if (lines.empty())
                    throw ScriptError{1, "expected printed clear " + quote_text(text) + " but page " +
                                             std::to_string(page) + " prints no such text"};
                for (const InkLine& l : lines)
                    if (l.touches)
                        throw ScriptError{1, "expected printed clear " + quote_text(text) + "\n  but page " +
                                                 std::to_string(page) + ": " + l.line};
            }
            pos_ = toks_->size();
        } else if (what == "printed") {
            int n = number();
            int actual = 0;
            d().read([&] { actual = static_cast<int>(d().printed().size()); });
            check(actual == n, "printed " + std::to_string(n), std::to_string(actual));
        } else if (what == "clipboard") {
            std::string text = str();
            check(d().clipboard() == text, "clipboard " + quote_text(text), quote_text(d().clipboard()));
        } else if (what == "started") {
            std::string text = str();
            std::string actual = d().last_started();
            // A command not written from the root ("youso/youso") names a program below the program's own
            // folder, wherever that folder is.
            if (!text.empty() && text[0] != '/' && d().has_app()) {
                // With the program in /opt/app, the command /opt/app/youso/youso is compared as
                // youso/youso. The slash added at the end keeps a neighbour such as /opt/app2/x
                // from losing part of its name.
                std::string folder = fs::path(d().app().path()).lexically_normal().string();
                if (!folder.empty() && folder.back() != '/')
                    folder += '/';
                if (actual.rfind(folder, 0) == 0)
                    actual.erase(0, folder.size());
            }
            check(actual == text, "started " + quote_text(text), quote_text(actual));
        } else if (what == "ended") {
            check(d().ended(), "the program ended", "it runs");
        } else if (what == "whole" && more()) {
            // One item of a list: on show whole.
            std::string target = word();
            std::string item = str();
            std::string cut;
            d().read([&] {
                ui::Control& c = d().control(target);
                cut = d().item_cut(c, d().list_item(c, item));
            });
            check(cut.empty(), target + " item " + quote_text(item) + " on show whole", cut);
        } else if (what == "whole") {
            expect_whole();
        } else if (what == "outside") {
            // A control that a window holds outside its client area on purpose: the end of the script lets it
            // be.
            std::string target = word();
            // Spelled as the fault lines begin, FORM.CONTROL followed by " at ", since the match
            // below is by prefix.
            const std::string name =
                d().control(target).form().name() + "." + d().control(target).qualified_name();
            bool found = false;
            for (auto& f : d().window_faults())
                found = found || f.rfind(name + " at ", 0) == 0;
            check(found, target + " outside its window or container", "it lies inside");
            // Lets whole() pass over this control from now on. An `expect whole` placed earlier in
            // the script still counts it as a fault.
            outside_.push_back(name + " at ");
        } else {
            throw ScriptError{2, "unknown expectation '" + what + "'"};
        }
    }

  public:
    // Every window shown so far was whole on its screen.
    void expect_whole() {
        // Looks at driver_ and not at d(): without a started program, or with a borrowed one,
        // there is nothing to check and no error.
        if (!driver_)
            return;
        driver_->read([this] { whole(); });
    }

  private:
    // Gathers the faults that `expect outside` has not allowed and reports them together. The " at
    // " in each allowed prefix keeps F.Text1 from covering F.Text10.
    void whole() {
        std::string all;
        for (auto& f : driver_->window_faults()) {
            bool allowed = false;
            for (auto& o : outside_)
                allowed = allowed || f.rfind(o, 0) == 0;
            if (!allowed)
                all += "\n    " + f;
        }
        check(all.empty(), "every window whole", "faults:" + all);
    }

  private:
    void show() {
        std::string what = word();
        if (what == "form")
            out_ << d().show_form(word());
        else if (what == "grid")
            out_ << d().show_grid(word());
        else if (what == "list")
            out_ << d().show_list(word());
        else if (what == "msgbox")
            out_ << d().show_msgbox();
        else if (what == "messages")
            out_ << d().show_messages();
        else if (what == "clipboard")
            out_ << d().clipboard() << "\n";
        else if (what == "started")
            out_ << d().show_started();
        else if (what == "printed" && more() && (*toks_)[pos_].text == "ink") {
            next();
            const int page = number();
            // A missing meter is an error, while no printed document just gives no output.
            if (!ink_meter())
                throw ScriptError{2, "show printed ink: no painter to measure the page with"};
            if (!d().printed().empty())
                for (const InkLine& l : ink_meter()(d().printed().back(), page, ""))
                    out_ << "page " << page << ": " << l.line << "\n";
        } else if (what == "printed")
            out_ << d().show_printed();
        else if (what == "file") {
            std::string p = path(str());
            std::ifstream in(p, std::ios::binary);
            if (!in)
                throw ScriptError{2, "cannot read " + p};
            std::stringstream ss;
            ss << in.rdbuf();
            // The bytes are taken as CP932 and written as UTF-8, so that the output has one
            // encoding throughout.
            out_ << text::cp932_to_utf8(ss.str());
            // Ends the last line if the file does not, so that the next output starts on a line of
            // its own.
            if (!ss.str().empty() && ss.str().back() != '\n')
                out_ << "\n";
        } else
            throw ScriptError{2, "unknown show '" + what + "'"};
    }

    std::string base_;
    std::ostream& out_;
    const ScriptOptions& options_;

  public:
    // A driver whose program runs already (a road replayed before random input): `start` is refused.
    UserDriver* borrowed_ = nullptr;

  private:
    // Made by `start` and owned here, so the program's driver lives as long as the Runner.
    std::unique_ptr<UserDriver> driver_;
    // 0 until a `screen` line sets them.
    int screen_w_ = 0, screen_h_ = 0;
    // Beginnings of fault lines, added by `expect outside` and read by whole().
    std::vector<std::string> outside_;
    // Points at the list given to line() and holds only during that call.
    const std::vector<Token>* toks_ = nullptr;
    std::size_t pos_ = 0;
    bool box_click_armed_ = false;
};

} // namespace

// Returns 0 when all lines and the closing check pass, otherwise the code of the first line that
// fails; nothing after that line is run.
int run_script(const std::string& text, const std::string& base_dir, std::ostream& out,
               const ScriptOptions& options) {
    const std::string& program = options.program;
    Runner runner(base_dir, out, options);
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool first = true;
    while (std::getline(in, line)) {
        ++n;
        try {
            auto toks = tokenize(line);
            if (toks.empty())
                continue;
            // A script that does not start its program itself gets a `start` made from the options
            // before its first action. The made line runs within this line's try, so a failed
            // start is reported under the script's own line.
            if (first && !program.empty() && toks[0].text != "start" && toks[0].text != "screen") {
                std::vector<Token> start{Token{"start"}, Token{program}};
                if (!options.dir.empty()) {
                    start.push_back(Token{"in"});
                    // Marked as quoted because `start` reads the folder with str(), which refuses
                    // bare words.
                    start.push_back(Token{options.dir, true});
                }
                runner.line(start);
            }
            // Stays true after a `screen` line, so the made `start` comes after the size is set:
            // with `screen 800 600` and then `click F.B`, it runs just before the click.
            first = toks[0].text == "screen";
            runner.line(toks);
        } catch (const ScriptError& e) {
            // n counts blank and comment lines too, so it is the line's number in the script text.
            out << "line " << n << ": " << line << "\n  " << e.message << "\n";
            return e.code;
        } catch (const ProgramFailed& e) {
            out << "line " << n << ": " << line << "\n  " << e.what() << "\n";
            return 1;
        } catch (const DriverError& e) {
            out << "line " << n << ": " << line << "\n  " << e.what() << "\n";
            return 2;
        } catch (const std::exception& e) {
            // The general handler comes after those for named types. It also takes what std::stoi
            // throws for `pick F.L #x`.
            out << "line " << n << ": " << line << "\n  " << e.what() << "\n";
            return 2;
        }
    }
    // Every script checks at its end that each window it saw was whole.
    try {
        // Reached only when no line has failed, so an earlier failure is reported alone.
        runner.expect_whole();
    } catch (const ScriptError& e) {
        out << "at the end of the script\n  " << e.message << "\n";
        return e.code;
    }
    return 0;
}

// The short form: the program's name goes into otherwise default options.
int run_script(const std::string& text, const std::string& base_dir, std::ostream& out,
               const std::string& program) {
    ScriptOptions o;
    o.program = program;
    return run_script(text, base_dir, out, o);
}

int run_script_file(const std::string& path, std::ostream& out, const std::string& program) {
    ScriptOptions o;
    o.program = program;
    return run_script_file(path, out, o);
}

// Read as bytes, so CRLF line ends reach tokenize unchanged. A script that cannot be opened gives
// 2, like a faulty line.
int run_script_file(const std::string& path, std::ostream& out, const ScriptOptions& options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out << "cannot read " << path << "\n";
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Relative names in the script count from the script's own folder, made absolute first so that
    // a bare file name has a folder too.
    std::string base = fs::absolute(path).parent_path().string();
    return run_script(ss.str(), base, out, options);
}

// Picks out the lines that act on a program that runs already, in their order and as written, for
// use with run_action_line. Lines that cannot be split into tokens are left out without a report.
std::vector<std::string> action_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<Token> toks;
        try {
            toks = tokenize(line);
        } catch (const ScriptError&) {
            continue;
        }
        if (toks.empty())
            continue;
        const std::string& verb = toks[0].text;
        // Checks and output are not actions, and `start` would be refused on a borrowed driver.
        if (verb == "expect" || verb == "show" || verb == "shoot" || verb == "start" || verb == "screen")
            continue;
        lines.push_back(line);
    }
    return lines;
}

// Carries out one line on a driver that the caller owns. Each call has a Runner of its own, so
// nothing that a Runner keeps between lines carries over, and what a `show` line writes is
// dropped. A blank or comment line does nothing.
void run_action_line(UserDriver& d, const std::string& line, const std::string& base_dir) {
    std::ostringstream out;
    ScriptOptions options;
    Runner runner(base_dir, out, options);
    runner.borrowed_ = &d;
    try {
        auto toks = tokenize(line);
        if (!toks.empty())
            runner.line(toks);
    } catch (const ScriptError& e) {
        // ScriptError is private to this source file, so its message goes on as a DriverError,
        // which callers can catch. The driver's own exceptions pass through as they are.
        throw DriverError(e.message);
    }
}

} // namespace platform::headless
