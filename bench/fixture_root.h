#pragma once
// The folder a benchmark writes its fixture into: a temporary one of its own, gone with the run, or the
// folder that BENCH_FIXTURE_DIR names, kept after it, so that a peer outside the benchmark (the numpy reader
// beside it) reads the very bytes the benchmark read.
#include "shared/fixtures/fixture_tree.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

class FixtureRoot {
  public:
    explicit FixtureRoot(std::string_view tag) : temp_(tag) {
        const char* kept = std::getenv("BENCH_FIXTURE_DIR");
        path_ = kept && *kept ? std::filesystem::path(kept) : temp_.path();
        std::filesystem::create_directories(path_);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

  private:
    shared::fixtures::TempFolder temp_;
    std::filesystem::path path_;
};

} // namespace bench
