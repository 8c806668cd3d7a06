// Linked into every test program that drives programs: where SUITE_PRINTS_APART is set, a test fails when a
// document it printed has texts that run into each other (each text measured in the face it is printed in).
// ctest sets it for the same run that checks that every window was whole.
#include "platform/headless/prints_apart.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class PrintsApart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        seen_ = platform::headless::overprints_seen().size();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        auto all = platform::headless::overprints_seen();
        for (std::size_t i = seen_; i < all.size(); ++i)
            failures_.push_back(std::string(test.test_suite_name()) + "." + test.name() + ": " + all[i]);
        seen_ = all.size();
    }

  public:
    std::size_t seen_ = 0;
    std::vector<std::string> failures_;
};

class PrintsApartCheck : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!std::getenv("SUITE_PRINTS_APART"))
            return;
        listener_ = new PrintsApart;
        ::testing::UnitTest::GetInstance()->listeners().Append(listener_);
    }
    void TearDown() override {
        if (!listener_)
            return;
        for (const auto& f : listener_->failures_)
            ADD_FAILURE() << "printed texts run into each other: " << f;
    }

  private:
    PrintsApart* listener_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const prints_apart =
    ::testing::AddGlobalTestEnvironment(new PrintsApartCheck);

} // namespace
