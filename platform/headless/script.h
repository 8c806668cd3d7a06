#pragma once
// Plain-text scripts of user actions and expectations, one a line (the format is in docs/testing.md).
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace platform::draw {
struct Document;
}

namespace platform::headless {

class Driver;
class UserDriver;

struct ScriptOptions {
    // A script whose first action is not `start` starts this program first, in `dir` when given.
    std::string program, dir;
    // The driver a `start` makes: the headless one when empty.
    std::function<std::unique_ptr<UserDriver>()> make_driver;
};

// Runs a script; returns 0 when every line held, 1 at the first expectation that failed, 2 for a script that
// cannot run. Messages and `show` output go to `out`.
// With `program` given, a script whose first action is not `start` starts that program first.
int run_script_file(const std::string& path, std::ostream& out, const std::string& program = {});
int run_script(const std::string& text, const std::string& base_dir, std::ostream& out,
               const std::string& program = {});
int run_script_file(const std::string& path, std::ostream& out, const ScriptOptions& options);
int run_script(const std::string& text, const std::string& base_dir, std::ostream& out,
               const ScriptOptions& options);

// The lines of a script that act, in order (not `expect`, `show`, `shoot`, `start` or `screen`): a road that
// random input replays before it starts.
std::vector<std::string> action_lines(const std::string& text);
// Runs one such line on a driver whose program runs already, relative paths against `base_dir`; a line that
// cannot run, or that the driver refuses, throws DriverError (the program's own failure: ProgramFailed).
void run_action_line(UserDriver& d, const std::string& line, const std::string& base_dir);

// `shoot FORM "file.png"` and `shoot printed "file.pdf"` need a renderer, which the desktop backend's library
// installs; without it the action cannot run.
using Shooter = std::function<bool(UserDriver&, const std::string& what, const std::string& path, std::string& error)>;
Shooter& shooter();

// `expect printed clear` and `show printed ink` measure a printed text's ink beside the rules on the page as it
// is painted for paper, which needs the desktop backend's painter too: for `text` (blanks at its ends left
// off) one line for each such text of the page, and whether its ink touches or crosses a rule; for an empty
// text, every text with a rule near it.
struct InkLine {
    std::string line;
    bool touches = false;
};
using InkMeter = std::function<std::vector<InkLine>(const draw::Document&, int page, const std::string& text)>;
InkMeter& ink_meter();

} // namespace platform::headless
