// The monkey's supervisor: a scratch folder for everything the run writes (the program's folder, its prints
// and saved files, a home of its own for the toolkit's settings, the temporary folder), the demo disc and its
// fingerprint, and the child process that sends the input. The child may crash, abort, report a sanitizer
// finding or stop taking input; this process outlives it and says which, with the seed and the last actions
// it sent, so that `--seed N` replays the run.
#include "platform/qt/monkey.h"

#include "platform/headless/script.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::qt {

namespace fs = std::filesystem;

namespace {

// How many of the last actions a failure shows.
constexpr std::size_t kShownActions = 50;
// The child ends on its own within its time and the driver's 30 s for one action; this is for a child that
// cannot even say that it is stuck.
constexpr int kGraceSeconds = 120;

struct FileMark {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileMark&) const = default;
};

// Every file below DIR by its relative path, with its size and a hash of its bytes; a symbolic link by where it
// points (a disc may hold one that leads nowhere or to itself), a folder that cannot be listed as it stands.
std::map<std::string, FileMark> fingerprint(const fs::path& dir) {
    std::map<std::string, FileMark> marks;
    std::vector<char> buf(1 << 16);
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& e = *it;
        std::string rel = e.path().lexically_relative(dir).string();
        if (e.is_symlink(ec)) {
            FileMark m;
            m.hash = std::hash<std::string>{}(fs::read_symlink(e.path(), ec).string());
            marks[rel + "@"] = m;
            continue;
        }
        if (e.is_directory(ec)) {
            marks[rel + "/"] = {};
            continue;
        }
        FileMark m;
        // Both fingerprints are taken by this process, so the library's string hash serves (and is as fast
        // in a sanitizer build as in any).
        std::ifstream in(e.path(), std::ios::binary);
        while (in) {
            in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
            auto n = static_cast<std::size_t>(in.gcount());
            m.hash = m.hash * 31 + std::hash<std::string_view>{}(std::string_view(buf.data(), n));
            m.size += n;
        }
        marks[rel] = m;
    }
    return marks;
}

std::vector<std::string> differences(const std::map<std::string, FileMark>& before,
                                     const std::map<std::string, FileMark>& after) {
    std::vector<std::string> d;
    for (const auto& [path, mark] : before) {
        auto it = after.find(path);
        if (it == after.end())
            d.push_back("removed: " + path);
        else if (!(it->second == mark))
            d.push_back("changed: " + path);
    }
    for (const auto& [path, mark] : after)
        if (!before.count(path))
            d.push_back("added: " + path);
    return d;
}

// Runs ARGV and waits; its output goes to OUT_FILE (or is let through when empty). Returns its exit code.
int run_tool(const std::vector<std::string>& argv, const std::string& out_file) {
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (!out_file.empty()) {
            int fd = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
        }
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The installed folder: its files copied, its programs linked (a launcher's folder holds the programs it
// starts; they are looked at, never run).
void copy_folder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(from, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        fs::path dest = to / fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(dest);
        } else if (::access(it->path().c_str(), X_OK) == 0) {
            fs::create_symlink(fs::absolute(it->path()), dest);
        } else {
            fs::copy_file(it->path(), dest, fs::copy_options::overwrite_existing);
        }
    }
}

bool sanitizer_report(const std::string& log) {
    for (const char* s : {"runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                          "ERROR: UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer",
                          "SUMMARY: UndefinedBehaviorSanitizer"})
        if (log.find(s) != std::string::npos)
            return true;
    return false;
}

// The last N actions of the log, one a line.
std::vector<std::string> last_actions(const fs::path& log, std::size_t n) {
    std::deque<std::string> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > n)
            lines.pop_front();
    }
    return {lines.begin(), lines.end()};
}

// Runs one part of the run in a child process, its environment kept to the scratch folder, and says what
// went wrong with it; `errors` gets its error output.
std::vector<std::string> run_child(std::vector<std::string> argv, const fs::path& scratch, const fs::path& disc,
                                   const fs::path& err, double seconds, std::string& errors) {
    std::vector<std::string> faults;
    auto started = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        faults.push_back("cannot start the monkey's process");
        return faults;
    }
    if (pid == 0) {
        // Everything the run writes stays in the scratch folder: the toolkit's settings, caches, temporary
        // files and prints; the program looks for its data in its current folder, the disc.
        setenv("HOME", (scratch / "home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (scratch / "home" / ".config").c_str(), 1);
        setenv("XDG_DATA_HOME", (scratch / "home" / ".local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (scratch / "home" / ".cache").c_str(), 1);
        setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 1);
        int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0)
            dup2(fd, 2);
        if (chdir(disc.c_str()) != 0)
            _exit(126);
        std::vector<char*> args;
        for (auto& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    bool killed = false;
    auto deadline = started + std::chrono::seconds(static_cast<long>(seconds) + kGraceSeconds);
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            break;
        if (r < 0 && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() > deadline && !killed) {
            kill(pid, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    errors = read_text(err);
    if (killed)
        faults.push_back("the run did not end within " + std::to_string(kGraceSeconds) +
                         " s of its time: a hang");
    else if (WIFSIGNALED(status))
        faults.push_back(std::string("the program ended by a signal: ") + strsignal(WTERMSIG(status)));
    else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        switch (WEXITSTATUS(status)) {
        case 2:
            faults.push_back("the program stopped taking input (a hang; what was on show is above)");
            break;
        case 3:
            faults.push_back("the program failed with an unhandled error");
            break;
        default:
            faults.push_back("the run ended with exit code " + std::to_string(WEXITSTATUS(status)) +
                             " (an abort, a sanitizer's report or the monkey's own error)");
        }
    }
    if (sanitizer_report(errors))
        faults.push_back("a sanitizer reported a fault (its report is above)");
    return faults;
}

} // namespace

int run_monkey(MonkeyOptions o) {
    if (!o.seeded)
        o.seed = std::random_device{}() % 1000000;
    std::error_code ec;
    std::string tmpl = (fs::temp_directory_path() / "suite-monkey-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "monkey: cannot make a scratch folder in %s\n",
                     fs::temp_directory_path().c_str());
        return 2;
    }
    fs::path scratch = tmpl;
    for (const char* d : {"home", "tmp", "files", "top", "runtime"})
        fs::create_directories(scratch / d);
    fs::permissions(scratch / "runtime", fs::perms::owner_all, ec);
    auto fail_setup = [&](const std::string& why) {
        std::fprintf(stderr, "monkey: %s\n", why.c_str());
        fs::remove_all(scratch, ec);
        return 2;
    };

    // The demo disc: the one given, else a fresh one.
    fs::path disc = o.disc.empty() ? scratch / "disc" : fs::absolute(o.disc);
    std::string demodisc = (fs::path(o.bin_dir) / "demodisc").string();
    if (o.disc.empty() && run_tool({demodisc, disc.string()}, (scratch / "demodisc.log").string()) != 0)
        return fail_setup("cannot write the demo disc with " + demodisc + ": " +
                          read_text(scratch / "demodisc.log"));
    if (!fs::is_directory(disc, ec))
        return fail_setup("no demo disc at " + disc.string());
    auto before = fingerprint(disc);

    // The program's folder, as installed, pointed at the disc.
    fs::path top = scratch / "top";
    fs::path dir = top / (o.folder.empty() ? o.program : o.folder);
    fs::create_directories(dir);
    fs::path installed = fs::path(o.bin_dir) / ".." / "suite" / (o.folder.empty() ? o.program : o.folder);
    if (!o.folder.empty() && fs::is_directory(installed))
        copy_folder(installed, dir);
    if (run_tool({demodisc, "--configure", top.string(), disc.string()},
                 (scratch / "configure.log").string()) != 0)
        return fail_setup("cannot point the program at the disc: " + read_text(scratch / "configure.log"));
    // Each part starts from the folder as installed: settings one part saved (a data path the random input
    // chose in a folder dialog) would keep the next from its road.
    fs::path installed_top = scratch / "top.installed";
    auto copy_tree = [&ec](const fs::path& from, const fs::path& to) {
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        return !ec;
    };
    if (!copy_tree(top, installed_top))
        return fail_setup("cannot keep the program's folder as installed: " + ec.message());

    fs::path log = scratch / "actions.drive";
    fs::path err = scratch / "stderr.log";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return fail_setup("cannot find suite-drive itself");
    self[n] = 0;

    // The run in parts, each a fresh program taken along its road to one of the road's windows before its
    // share of the random input: the first part the whole road (its tables), the others to the steps where
    // the road's other windows first showed, the start among them.
    int road_steps = 0;
    if (!o.road.empty()) {
        if (!fs::is_regular_file(o.road, ec))
            return fail_setup("no road script at " + o.road);
        road_steps = static_cast<int>(headless::action_lines(read_text(o.road)).size());
    }
    const int parts = road_steps > 0 ? std::clamp(static_cast<int>(o.seconds / 4), 1, 6) : 1;
    std::cout << "monkey: " << o.program << " for " << o.seconds << " s, seed " << o.seed;
    if (road_steps > 0)
        std::cout << ", in " << parts << " parts along its road of " << road_steps << " steps";
    std::cout << std::endl;

    std::vector<std::string> faults;
    std::string errors;
    std::vector<std::pair<int, std::string>> road_windows;
    std::map<std::string, long> acted;
    long sent = 0;
    std::vector<int> plan{road_steps};
    for (int part = 0; part < static_cast<int>(plan.size()) && faults.empty(); ++part) {
        const double seconds = o.seconds / parts;
        if (part > 0) {
            fs::remove_all(top, ec);
            if (!copy_tree(installed_top, top)) {
                faults.push_back("cannot put the program's folder back as installed: " + ec.message());
                break;
            }
        }
        fs::path summary = scratch / ("summary-" + std::to_string(part) + ".txt");
        std::vector<std::string> argv = {self,
                                         "--monkey-child",
                                         std::to_string(seconds),
                                         "--seed",
                                         std::to_string(o.seed + static_cast<std::uint64_t>(part)),
                                         "--in",
                                         dir.string(),
                                         "--log",
                                         log.string(),
                                         "--scratch",
                                         scratch.string(),
                                         "--summary",
                                         summary.string()};
        if (road_steps > 0) {
            argv.insert(argv.end(), {"--road", o.road, "--road-steps", std::to_string(plan[part])});
            std::ofstream(log, std::ios::app) << "# part " << part + 1 << " of " << parts << ": the road's first "
                                              << plan[part] << " steps, seed " << o.seed + part << "\n";
        }
        argv.push_back(o.program);
        faults = run_child(argv, scratch, disc, err, seconds, errors);
        // What the part did, from its summary.
        std::ifstream in(summary);
        for (std::string line; std::getline(in, line);) {
            std::istringstream l(line);
            std::string what;
            l >> what;
            if (what == "window" && part == 0) {
                int step = 0;
                std::string form;
                l >> step >> form;
                road_windows.emplace_back(step, form);
            } else if (what == "acted") {
                std::string form;
                long count = 0;
                l >> form >> count;
                acted[form] += count;
            } else if (what == "sent") {
                long count = 0;
                l >> count;
                sent += count;
            } else if (what == "refused") {
                std::string rest;
                std::getline(l, rest);
                faults.push_back("the road could not be taken (part " + std::to_string(part + 1) + "): its step" +
                                 rest);
            }
        }
        if (part == 0 && faults.empty()) {
            // The other parts: the steps where a window of the road first showed, spread over the parts left.
            std::vector<int> points;
            for (const auto& [step, form] : road_windows)
                if (step < road_steps && (points.empty() || points.back() != step))
                    points.push_back(step);
            const std::size_t left = static_cast<std::size_t>(parts - 1);
            for (std::size_t k = 0; k < std::min(left, points.size()); ++k)
                plan.push_back(points[points.size() <= left ? k : k * points.size() / left]);
            // A short road leaves parts over: they take the whole road again, with seeds of their own.
            while (static_cast<int>(plan.size()) < parts)
                plan.push_back(road_steps);
        }
    }
    if (faults.empty())
        for (const auto& [step, form] : road_windows)
            if (!acted.count(form))
                faults.push_back("no action reached " + form + ", which the road shows from its step " +
                                 std::to_string(step) + " on");
    // A program that saves through an open dialog (profilograph's picture) writes at the disc file the run
    // chose there, with its own extension: that file is the user's, not a change the program made by itself.
    std::vector<std::string> given;
    {
        std::ifstream in(scratch / "disc-files-given");
        for (std::string line; std::getline(in, line);)
            given.push_back(fs::path(line).lexically_relative(disc.lexically_normal()).string());
    }
    for (const std::string& d : differences(before, fingerprint(disc))) {
        const bool chosen =
            d.starts_with("added: ") && std::any_of(given.begin(), given.end(), [&](const std::string& g) {
                const std::string_view added = std::string_view(d).substr(7);
                return added.size() > g.size() && added.starts_with(g) && added[g.size()] == '.' &&
                       added.find('/', g.size()) == std::string_view::npos;
            });
        if (chosen)
            std::cout << "monkey: " << o.program
                      << ": saved at a disc file's name the run chose: " << d.substr(7) << std::endl;
        else
            faults.push_back("the demo disc changed: " + d);
    }

    std::cout << "monkey: " << o.program << ": windows acted on:";
    for (const auto& [form, count] : acted)
        std::cout << " " << form << " " << count << ",";
    std::cout << " " << sent << " actions in all" << std::endl;
    if (faults.empty()) {
        fs::remove_all(scratch, ec);
        return 0;
    }
    if (!errors.empty())
        std::cout << "--- the program's error output ---\n" << errors << "---\n";
    std::cout << "monkey: " << o.program << " FAILED, seed " << o.seed << "\n";
    for (const std::string& f : faults)
        std::cout << "  " << f << "\n";
    std::cout << "the last " << kShownActions << " actions:\n";
    for (const std::string& a : last_actions(log, kShownActions))
        std::cout << "  " << a << "\n";
    std::cout << "replay: suite-drive --desktop --monkey " << o.seconds << " --seed " << o.seed;
    if (!o.road.empty())
        std::cout << " --road " << o.road;
    std::cout << " " << o.program << "\n(the run's scratch folder is kept: " << scratch.string() << ")"
              << std::endl;
    return 1;
}

} // namespace platform::qt
