#pragma once
// File permissions do not stop the superuser, so a test of a read-only folder or an unreadable file proves
// nothing when the test run is root (as in CI). Such a test runs again in a child process of this test
// program that has dropped to the unprivileged user `nobody` (or, where `nobody` cannot reach the test
// program or the sources, that has dropped the capabilities that pass over file permissions), and the child's
// outcome is the test's.
#include <string>

namespace platform::headless {

struct UnprivilegedRun {
    enum Outcome {
        here,       // the process is no superuser: the test runs on here as it is
        passed,     // the child ran the test and it passed
        failed,     // the child ran the test and it failed (or died)
        skipped,    // the child ran the test and it skipped itself
        impossible, // no child could drop its privileges or start the test again
    } outcome = here;
    std::string output; // the child's output, or why there was none
};

// Runs the test program's test `test_name` ("Suite.Test") again without privileges when the process is root;
// `here` otherwise, and in the child itself. Environment, working folder and arguments stay as they are, but
// for the test filter and a home folder that `nobody` can use.
UnprivilegedRun run_test_unprivileged(const std::string& test_name);

} // namespace platform::headless
