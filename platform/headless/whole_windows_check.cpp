// Linked into every test program that drives programs: where SUITE_WHOLE_WINDOWS is set, the run fails at its
// end when a window that one of its tests showed was not whole (a control outside its window, or a window that
// does not fit the screen at its display scale). ctest runs each such test program so on a 1366 x 768 screen.
#include "platform/headless/driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class WholeWindows : public ::testing::Environment {
  public:
    void TearDown() override {
        if (!std::getenv("SUITE_WHOLE_WINDOWS"))
            return;
        for (const auto& fault : platform::headless::faults_seen())
            ADD_FAILURE() << "a window was not whole: " << fault;
    }
};

[[maybe_unused]] ::testing::Environment* const whole_windows =
    ::testing::AddGlobalTestEnvironment(new WholeWindows);

} // namespace
