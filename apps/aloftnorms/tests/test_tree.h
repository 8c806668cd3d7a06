#pragma once
// The data trees of aloftnorms' driver tests: the environment file beside the program's folder, the station
// index and the normals files on the disc, written by the fixture writers.
#include "apps/aloftnorms/fixtures/aloft_writer.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

void register_aloftnorms();

namespace aloftnorms_test {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
namespace afx = aloftnorms::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

// <tree>/normals/start.txt pointing at <tree>/disc, the program in <tree>/normals/aloftnorms.
struct Tree {
    fx::TempFolder t{"aloftnorms"};
    fs::path disc() const { return t.path() / "disc"; }
    std::string program() const { return (t.path() / "normals" / "aloftnorms").string(); }

    Tree() {
        fs::create_directories(t.path() / "normals" / "aloftnorms");
        fs::create_directories(disc());
    }
    void environment(std::string data_path) const {
        shared::EnvironmentFile env{"12632256", std::move(data_path), "ＭＳ ゴシック"};
        EXPECT_TRUE(fx::write_environment_fixture(t.path() / "normals", env));
    }
    void environment() const { environment(disc().string()); }
    void index(const std::vector<afx::IndexRecord>& records = afx::map_index()) const {
        EXPECT_TRUE(afx::write_index(disc(), records));
    }
    void file(const std::string& relative, const std::vector<fx::NormalsLineFields>& records) const {
        std::vector<std::string> lines;
        for (const auto& s : records)
            lines.push_back(fx::normals_line(s));
        EXPECT_TRUE(fx::write_normals_file(disc(), relative, lines));
    }
};

inline std::vector<fx::NormalsCell> cells13(int v) {
    return std::vector<fx::NormalsCell>(13, fx::present(v));
}

} // namespace aloftnorms_test
