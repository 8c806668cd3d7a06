// suite-drive [--desktop] [--in DIR] [PROGRAM] SCRIPT: runs a script of user actions and expectations on the
// headless backend, or with --desktop on the desktop backend through real input on the X display in DISPLAY.
// suite-drive --desktop --monkey SECONDS [--seed N] [--disc DIR] PROGRAM: random real input to the program on
// the demo disc (platform/qt/monkey.h).
#include "platform/headless/script.h"
#include "platform/ui/app.h"
#ifdef SUITE_HAVE_QT
#include "platform/qt/monkey.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

// Turns the command line into one of three runs: random input to a program, a script on the
// desktop backend, or a script on the headless one. Programs are registered first, since the
// monkey branch looks its program up by name. Options are gathered in a single pass, in whatever
// order they come, and the remaining words are kept as positionals whose count each mode checks
// for itself. Bad usage, an unknown program or a missing desktop backend gives 2; otherwise the
// exit code is the chosen runner's.
void register_all_programs();
std::string suite_program_folder(const std::string& name);
#ifdef SUITE_HAVE_QT
namespace platform::qt {
void install_offscreen_shooter();
void install_ink_meter();
int run_desktop_script(const std::string& script, const platform::headless::ScriptOptions& options);
} // namespace platform::qt
#endif

int main(int argc, char** argv) {
    register_all_programs();
    platform::headless::ScriptOptions options;
    bool desktop = false, monkey = false, monkey_child = false;
    std::string seconds, seed, disc, log, scratch, road, road_steps, summary;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        // True only when a value follows, so that the ++i in the branches below stays inside argv;
        // a flag standing last without its value drops through to the positionals.
        auto is = [&](const char* flag) { return std::strcmp(argv[i], flag) == 0 && i + 1 < argc; };
        if (std::strcmp(argv[i], "--desktop") == 0)
            desktop = true;
        else if (is("--in"))
            options.dir = argv[++i];
        else if (is("--monkey"))
            monkey = true, seconds = argv[++i];
        else if (is("--monkey-child"))
            monkey_child = true, seconds = argv[++i];
        else if (is("--seed"))
            seed = argv[++i];
        else if (is("--disc"))
            disc = argv[++i];
        else if (is("--log"))
            log = argv[++i];
        else if (is("--scratch"))
            scratch = argv[++i];
        else if (is("--road"))
            road = argv[++i];
        else if (is("--road-steps"))
            road_steps = argv[++i];
        else if (is("--summary"))
            summary = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    if (monkey || monkey_child) {
#ifdef SUITE_HAVE_QT
        platform::qt::MonkeyOptions m;
        char* end = nullptr;
        m.seconds = std::strtod(seconds.c_str(), &end);
        // The child mode counts as desktop by itself, so it needs no --desktop beside it.
        bool ok = desktop || monkey_child;
        // The whole text must be a number above 0: "60" passes, while "60s" stops at the s, and an
        // empty text reads as 0.
        ok = ok && end && *end == 0 && m.seconds > 0 && rest.size() == 1;
        if (!seed.empty()) {
            m.seed = std::strtoull(seed.c_str(), &end, 10);
            // Marks a seed as given, so that --seed 0 can be told from no seed at all.
            m.seeded = true;
            ok = ok && *end == 0;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "usage: suite-drive --desktop --monkey SECONDS [--seed N] [--disc DIR] [--road SCRIPT] "
                         "PROGRAM\n");
            return 2;
        }
        m.program = rest[0];
        if (!platform::ui::find_program(m.program)) {
            std::fprintf(stderr, "suite-drive: unknown program '%s'\n", m.program.c_str());
            return 2;
        }
        // An empty road stays empty, meaning none was named; any other is resolved against the
        // folder the command was started in.
        m.road = road.empty() ? road : std::filesystem::absolute(road).string();
        if (monkey_child) {
            m.dir = options.dir;
            m.log = log;
            m.scratch = scratch;
            m.summary = summary;
            // Without --road-steps the text is empty and atoi gives 0.
            m.road_steps = std::atoi(road_steps.c_str());
            return platform::qt::run_monkey_child(m);
        }
        m.disc = disc;
        m.folder = suite_program_folder(m.program);
        std::error_code ec;
        // With ec a link that cannot be read yields an empty path instead of an exception, and
        // bin_dir is then empty.
        m.bin_dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
        return platform::qt::run_monkey(m);
#else
        std::fprintf(stderr, "suite-drive: this build has no desktop backend\n");
        return 2;
#endif
    }
    std::string script;
    if (rest.size() == 1) {
        script = rest[0];
    } else if (rest.size() == 2) {
        options.program = rest[0];
        script = rest[1];
    } else {
        std::fprintf(stderr, "usage: suite-drive [--desktop] [--in DIR] [PROGRAM] SCRIPT\n");
        return 2;
    }
    if (desktop) {
#ifdef SUITE_HAVE_QT
        platform::qt::install_ink_meter();
        return platform::qt::run_desktop_script(script, options);
#else
        std::fprintf(stderr, "suite-drive: this build has no desktop backend\n");
        return 2;
#endif
    }
#ifdef SUITE_HAVE_QT
    platform::qt::install_offscreen_shooter();
#endif
    // With a program named, a script without its own start line starts it first.
    return platform::headless::run_script_file(script, std::cout, options);
}
