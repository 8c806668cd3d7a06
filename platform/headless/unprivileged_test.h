#pragma once
// The GoogleTest side of run_test_unprivileged: the first statement of a test whose case needs file
// permissions to apply. As root it runs the test as `nobody` in a child and ends with the child's outcome; a
// run that cannot drop its privileges skips the test and says why.
#include "platform/headless/unprivileged.h"

#include <gtest/gtest.h>

#include <string>

#define RUN_AS_UNPRIVILEGED_USER()                                                                           \
    do {                                                                                                     \
        const ::testing::TestInfo* info_ = ::testing::UnitTest::GetInstance()->current_test_info();          \
        const auto run_ = ::platform::headless::run_test_unprivileged(                                       \
            std::string(info_->test_suite_name()) + "." + info_->name());                                    \
        if (run_.outcome == ::platform::headless::UnprivilegedRun::here)                                     \
            break;                                                                                           \
        if (run_.outcome == ::platform::headless::UnprivilegedRun::impossible)                               \
            GTEST_SKIP() << "cannot run as an unprivileged user: " << run_.output;                           \
        if (run_.outcome == ::platform::headless::UnprivilegedRun::skipped)                                  \
            GTEST_SKIP() << "skipped as an unprivileged user:\n" << run_.output;                             \
        if (run_.outcome == ::platform::headless::UnprivilegedRun::failed)                                   \
            ADD_FAILURE() << "as an unprivileged user:\n" << run_.output;                                    \
        return;                                                                                              \
    } while (0)
