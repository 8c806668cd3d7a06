// Each program of the installed suite from its start to its first window shown and painted, at rest, on the
// offscreen platform and a demo disc, beside its twin: plain Qt 6 widgets showing the same first picture
// (each window at its place and size, each visible control of its kind with its caption or texts, face, size,
// colours and picture, as the program's probe described them: platform/qt/start_twin.h), and beside the
// floor, a bare Qt 6 Widgets program showing one 400 x 300 main window with a label. The three run in turn,
// the floor first, so that the ratio of each pair holds while the machine's speed drifts. Reported: the
// program's time (manual time), its twin's and the floor's, the program's ratios to its twin in time,
// resident memory and processor time over all its threads, and the twin's time to the floor's. The probe is
// the platform's (SUITE_START_PROBE): the time runs from just before the process is made to the line it
// writes once its first window is painted; the processor time is the whole process's to then.
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long monotonic_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Outcome {
    double seconds = 0;
    double resident_mib = 0;
    double cpu_seconds = 0; // user and system time of all the process's threads
    std::string error;      // empty when the probe's line came
};

// Runs ARGV with the probe on and every output into one pipe; a run without the probe's line within the bound
// is ended and reported with what it wrote.
Outcome run(const std::vector<std::string>& argv, const fs::path& folder, const std::string& twin_out = {}) {
    Outcome o;
    // START_PLATFORM=xcb (under a display) measures on a real X server and window manager instead.
    const char* platform = std::getenv("START_PLATFORM");
    std::vector<std::string> env_text{"SUITE_START_PROBE=1",
                                      std::string("QT_QPA_PLATFORM=") + (platform ? platform : "offscreen")};
    if (!twin_out.empty())
        env_text.push_back("SUITE_START_TWIN=" + twin_out);
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (!v.starts_with("SUITE_START_PROBE=") && !v.starts_with("QT_QPA_PLATFORM=") &&
            !v.starts_with("SUITE_START_TWIN="))
            env_text.emplace_back(v);
    }
    std::vector<char*> env, args;
    for (auto& s : env_text)
        env.push_back(s.data());
    env.push_back(nullptr);
    std::vector<std::string> argv_copy = argv;
    for (auto& s : argv_copy)
        args.push_back(s.data());
    args.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        o.error = "no pipe";
        return o;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const long long t0 = monotonic_ns();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        o.error = "cannot start " + argv[0];
        return o;
    }
    std::string out;
    const long long deadline = t0 + 30'000'000'000LL;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        int left_ms = static_cast<int>(std::max(0LL, (deadline - monotonic_ns()) / 1'000'000));
        int n = poll(&p, 1, left_ms);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            kill(pid, SIGKILL);
            o.error = "no window at rest after 30 s";
            break;
        }
        char buf[4096];
        ssize_t got = read(fds[0], buf, sizeof buf);
        if (got <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    o.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    auto at = out.find("first-window ");
    long long ns = 0;
    long kib = 0;
    if (at != std::string::npos && std::sscanf(out.c_str() + at, "first-window %lld %ld", &ns, &kib) == 2) {
        o.seconds = static_cast<double>(ns - t0) / 1e9;
        o.resident_mib = static_cast<double>(kib) / 1024.0;
        o.error.clear();
    } else if (o.error.empty()) {
        o.error = "ended without a window at rest";
    }
    if (!o.error.empty())
        o.error = argv[0] + ": " + o.error + (out.empty() ? std::string() : ": " + out.substr(0, 400));
    return o;
}

// A copy of the installed suite pointed at a fresh demo disc, so that every program starts as a user's would
// and the build's own suite is left as it is.
struct Suite {
    shared::fixtures::TempFolder dir{"bench-start"};
    fs::path suite = dir / "suite", disc = dir / "disc";
    std::string error;
    Suite() {
        std::error_code ec;
        fs::copy(SUITE_DIR, suite, fs::copy_options::recursive, ec);
        if (ec) {
            error = "cannot copy " + std::string(SUITE_DIR) + ": " + ec.message();
            return;
        }
        std::string write = std::string(DEMODISC) + " " + disc.string() + " >/dev/null";
        std::string configure =
            std::string(DEMODISC) + " --configure " + suite.string() + " " + disc.string();
        if (std::system(write.c_str()) != 0 || std::system(configure.c_str()) != 0)
            error = "the demo disc could not be written";
    }
};

Suite& suite() {
    static Suite s;
    return s;
}

void BM_Start(benchmark::State& state, const std::string& name, const std::string& folder) {
    Suite& s = suite();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const fs::path where = s.suite / folder;
    const std::string program = (where / name).string();
    // The twin's picture, as the program showed it at its probe in a run of its own (not counted).
    const std::string twin = (s.dir / (name + ".twin")).string();
    if (Outcome d = run({program}, where, twin); !d.error.empty()) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    std::vector<double> ratios, twins, floors, twin_floor, cpu_ratios;
    double resident = 0, twin_resident = 0, cpu = 0;
    for (auto _ : state) {
        Outcome f = run({FLOOR_PROGRAM}, where);
        Outcome t = run({TWIN_PROGRAM, twin}, where);
        Outcome p = run({program}, where);
        for (const Outcome* o : {&f, &t, &p})
            if (!o->error.empty()) {
                state.SkipWithError(o->error.c_str());
                return;
            }
        state.SetIterationTime(p.seconds);
        ratios.push_back(p.seconds / t.seconds);
        twins.push_back(t.seconds);
        floors.push_back(f.seconds);
        twin_floor.push_back(t.seconds / f.seconds);
        cpu_ratios.push_back(t.cpu_seconds > 0 ? p.cpu_seconds / t.cpu_seconds : 0);
        cpu = std::max(cpu, p.cpu_seconds);
        resident = std::max(resident, p.resident_mib);
        twin_resident = std::max(twin_resident, t.resident_mib);
    }
    auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["twin_ms"] = median(twins) * 1000;
    state.counters["floor_ms"] = median(floors) * 1000;
    state.counters["ratio"] = median(ratios);
    state.counters["twin_floor"] = median(twin_floor);
    state.counters["MiB"] = resident;
    state.counters["MiB_ratio"] = twin_resident > 0 ? resident / twin_resident : 0;
    state.counters["cpu_ratio"] = median(cpu_ratios);
}

const bool registered = [] {
    std::stringstream list(START_PROGRAMS);
    std::string pair;
    while (std::getline(list, pair, ',')) {
        auto eq = pair.find('=');
        std::string name = pair.substr(0, eq), folder = pair.substr(eq + 1);
        benchmark::RegisterBenchmark(("BM_Start/" + name).c_str(), BM_Start, name, folder)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
