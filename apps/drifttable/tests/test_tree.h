#pragma once
// The data trees of drifttable's driver tests: the environment file beside the program's folder, the snow
// station index and the normals files on the disc, written by the fixture writers.
#include "apps/drifttable/fixtures/snow_writer.h"
#include "platform/headless/driver.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

void register_drifttable();

namespace drifttable_test {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
namespace dfx = drifttable::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

inline constexpr const char* kEnvFailure = "環境設定ファイルの読み込みに失敗しました。環境設定を行ってください。";

// <tree>/normals/start.txt pointing at <tree>/disc, the program in <tree>/normals/drifttable.
struct Tree {
    fx::TempFolder t{"drifttable"};
    fs::path disc() const { return t.path() / "disc"; }
    std::string program() const { return (t.path() / "normals" / "drifttable").string(); }
    Tree() {
        fs::create_directories(t.path() / "normals" / "drifttable");
        fs::create_directories(disc());
    }
    void environment() const {
        shared::EnvironmentFile env{"12632256", disc().string(), "ＭＳ ゴシック"};
        EXPECT_TRUE(fx::write_environment_fixture(t.path() / "normals", env));
    }
    void index(const std::vector<dfx::SnowIndexRecord>& records) const {
        EXPECT_TRUE(dfx::write_snow_index(disc(), records));
    }
    void file(const std::string& relative, const std::vector<fx::NormalsLineFields>& lines) const {
        EXPECT_TRUE(dfx::write_snow_file(disc(), relative, lines));
    }
};

inline dfx::SnowIndexRecord station(std::string number, std::string kanji, std::string romaji) {
    return {std::move(number), std::move(kanji), std::move(romaji), "43", "52.3", "142", "28.6", "157"};
}

inline std::vector<fx::NormalsCell> cells(int n, int v) {
    return std::vector<fx::NormalsCell>(static_cast<std::size_t>(n), fx::present(v));
}

// A snow season: November to April, summer cells not applicable.
inline std::vector<fx::NormalsCell> season(int peak, int n = 13) {
    const int shape[13] = {8, 10, 6, 2, 0, 0, 0, 0, 0, 0, 1, 4, 10};
    std::vector<fx::NormalsCell> out;
    for (int k = 0; k < n; ++k) {
        const int s = n == 13 ? shape[k] : shape[(k + 11) % 12];
        out.push_back(s == 0 ? fx::not_applicable() : fx::present(peak * s / 10));
    }
    return out;
}

} // namespace drifttable_test
