#pragma once
// suite-drive --desktop --monkey SECONDS [--seed N] PROGRAM: random real input, for SECONDS, to whatever the
// program shows on the demo disc. The run is watched from outside: a supervisor process prepares a scratch
// folder, the disc and the program's folder, runs the monkey in a child process and judges how it ended.
#include <cstdint>
#include <string>

namespace platform::qt {

struct MonkeyOptions {
    std::string program;
    double seconds = 20;
    std::uint64_t seed = 0;
    bool seeded = false; // a seed was given (else one is drawn and printed)
    std::string disc;    // the demo disc to run on; empty: one is written into the scratch folder
    std::string folder;  // the program's folder below the installed suite's top ("normshub/youso")
    std::string bin_dir; // where suite-drive and demodisc lie
    // The program's road (a script of a user's steps to its tables, prints and dialogs): the run is split into
    // parts, each started afresh and taken along the road to one of its windows before the random input.
    std::string road;
    // The child's side, set by the supervisor: how many of the road's steps to take first, and the file that
    // tells the supervisor which windows the road showed and which the input acted on.
    std::string dir, log, scratch, summary;
    int road_steps = 0;
};

// The supervisor: returns 0 when the run held, 1 when it found a fault (after printing the seed and the last
// actions) or left a window of the road without a single action, 2 when it could not run.
int run_monkey(MonkeyOptions options);

// The child: sends the actions, one line each to the log as it goes. Exits 0 after the whole time, 3 when the
// program failed with an unhandled error, 2 when it stopped taking input (the driver's hang).
int run_monkey_child(const MonkeyOptions& options);

} // namespace platform::qt
