// Linked into every test program that drives programs: where SUITE_PRINTS_APART is set, a test fails when a
// document it printed has texts that run into each other (each text measured in the face it is printed in).
// ctest sets it for the same run that checks that every window was whole.
#include "platform/headless/prints_apart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Prints whose texts meet for a cause of their own (not the faces' metrics), each left to an issue of its
// own: reported, not failed. Test program and test, the kind of fault left (a part of its line: "runs",
// "are set", "crossed by the rule"; none: every kind), and why.
struct Known {
    const char* test;
    const char* kind;
    const char* why;
};
const Known kKnown[] = {
    {"hazardlog_tests HazardlogShortSheet.ValueLinesByKind", nullptr,
     "a value of eight characters in the six-character field"},
    // The snow sheet's legend follows the left half's last station, while the divider between the halves runs
    // to the foot of the sheet whatever their length: with fewer than some 76 stations on the left the long
    // third line crosses it, as the design places them.
    {"dadev_tests PrintTest.SnowTableInTwoHalves", "crossed by the rule",
     "the snow print's legend line runs across the divider between the halves, as the design places them"},
    // Texts set at their sheets' own size, which are longer than their columns at it: a season's value with
    // its full-width year, and the long names of the day-count items.
    {"peakbook_tests PeakbookTest.PerStationSheetPrint", "crossed by the rule",
     "a season's value with its full-width year reaches past its column at the sheet's size"},
    {"peakbook_tests ElementPrintsTest.OneMonthAllStationSheetsTakeTwoBands", "crossed by the rule",
     "the day-count items' names reach past their column at the sheet's size"},
};

// A name ending in "*" stands for every test whose name begins with the rest. The entries for the test, for
// a fault to be told as known when one of them leaves its kind.
std::vector<const Known*> known(const std::string& test) {
    std::string key = std::string(program_invocation_short_name) + " " + test;
    std::vector<const Known*> found;
    for (const Known& k : kKnown) {
        std::string_view pattern = k.test;
        bool prefix = pattern.ends_with('*');
        if (prefix ? key.starts_with(pattern.substr(0, pattern.size() - 1)) : key == pattern)
            found.push_back(&k);
    }
    return found;
}

const Known* leaving(const std::vector<const Known*>& entries, const std::string& fault) {
    for (const Known* k : entries)
        if (!k->kind || fault.find(k->kind) != std::string::npos)
            return k;
    return nullptr;
}

class PrintsApart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        seen_ = platform::headless::overprints_seen().size();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        auto all = platform::headless::overprints_seen();
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        auto entries = known(name);
        std::vector<const Known*> told;
        for (std::size_t i = seen_; i < all.size(); ++i) {
            const Known* k = leaving(entries, all[i]);
            if (!k) {
                failures_.push_back(name + ": " + all[i]);
            } else if (std::find(told.begin(), told.end(), k) == told.end()) {
                std::fprintf(stderr, "%s: printed texts meet (%s), left as known\n", name.c_str(), k->why);
                told.push_back(k);
            }
        }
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
