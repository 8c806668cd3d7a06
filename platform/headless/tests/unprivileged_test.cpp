// A test that needs file permissions to apply, run as the superuser: it runs again as `nobody` and its
// outcome is the child's.
#include "platform/headless/unprivileged_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::headless::UnprivilegedRun;

TEST(Unprivileged, AReadOnlyFolderRefusesANewFile) {
    RUN_AS_UNPRIVILEGED_USER();
    fs::path dir = fs::temp_directory_path() / ("suite-ro-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string probe = (dir / "probe").string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    EXPECT_LT(fd, 0);
    if (fd >= 0)
        ::close(fd);
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
}

// What the child's run ends in, told by SUITE_UNPRIVILEGED_PROBE; without it the probe passes.
TEST(UnprivilegedProbe, EndsAsTold) {
    const char* how = std::getenv("SUITE_UNPRIVILEGED_PROBE");
    const std::string h = how ? how : "";
    if (h == "fail")
        ADD_FAILURE() << "the probe failed on purpose";
    if (h == "skip")
        GTEST_SKIP() << "the probe skipped on purpose";
}

TEST(Unprivileged, TheChildsOutcomeIsTheTests) {
    if (::geteuid() != 0) {
        EXPECT_EQ(platform::headless::run_test_unprivileged("UnprivilegedProbe.EndsAsTold").outcome,
                  UnprivilegedRun::here);
        return;
    }
    struct Case {
        const char* how;
        UnprivilegedRun::Outcome outcome;
        const char* said;
    } cases[] = {
        {"pass", UnprivilegedRun::passed, "[  PASSED  ] 1 test"},
        {"fail", UnprivilegedRun::failed, "the probe failed on purpose"},
        {"skip", UnprivilegedRun::skipped, "the probe skipped on purpose"},
    };
    for (const Case& c : cases) {
        ::setenv("SUITE_UNPRIVILEGED_PROBE", c.how, 1);
        const UnprivilegedRun run = platform::headless::run_test_unprivileged("UnprivilegedProbe.EndsAsTold");
        if (run.outcome == UnprivilegedRun::impossible)
            GTEST_SKIP() << "cannot run as an unprivileged user: " << run.output;
        EXPECT_EQ(run.outcome, c.outcome) << c.how << "\n" << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
    ::unsetenv("SUITE_UNPRIVILEGED_PROBE");
    // A test the program does not have is no pass.
    EXPECT_EQ(platform::headless::run_test_unprivileged("Unprivileged.NoSuchTest").outcome,
              UnprivilegedRun::failed);
}

} // namespace
