#pragma once
// The data trees of normview's driver tests: the environment file beside the program's folder, the station
// index and the normals files on the disc, written by the fixture writers.
#include "platform/headless/driver.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/normals/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>
#include <string>
#include <vector>

void register_normview();

namespace normview_test {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

inline const char* const kEnvFailure = "環境設定ファイルの読み込みに失敗しました。環境設定を行ってください。";

// <tree>/normals/start.txt pointing at <tree>/disc, the program in <tree>/normals/normview.
struct Tree {
    fx::TempFolder t{"normview"};
    fs::path disc() const { return t.path() / "disc"; }
    std::string program() const { return (t.path() / "normals" / "normview").string(); }

    Tree() {
        fs::create_directories(t.path() / "normals" / "normview");
        fs::create_directories(disc());
    }
    void environment(std::string data_path) const {
        shared::EnvironmentFile env{"12632256", std::move(data_path), "ＭＳ Ｐゴシック"};
        EXPECT_TRUE(fx::write_environment_fixture(t.path() / "normals", env));
    }
    void environment() const { environment(disc().string()); }
    void index(const std::vector<shared::normals::SurfaceStation>& stations) const {
        EXPECT_TRUE(fx::write_surface_station_index(disc(), stations));
    }
    void file(const std::string& relative, const std::vector<fx::NormalsLineFields>& records) const {
        std::vector<std::string> lines;
        for (const auto& s : records)
            lines.push_back(fx::normals_line(s));
        EXPECT_TRUE(fx::write_normals_file(disc(), relative, lines));
    }
};

inline std::vector<shared::normals::SurfaceStation> two_stations() {
    auto s1 = fx::surface_station("47401", "稚内　　　", "わっかない");
    auto s2 = fx::surface_station("89532", "昭和", "しょうわ");
    s2.latitude_degrees = "69";
    s2.latitude_minutes = 0.5f;
    s2.longitude_degrees = "39";
    s2.longitude_minutes = 35;
    s2.elevation = "29.2";
    return {s1, s2};
}

inline std::vector<int> thirteen(int base) {
    std::vector<int> v;
    for (int i = 0; i < 13; ++i)
        v.push_back(base + i);
    return v;
}

inline fx::NormalsLineFields line(std::string kind, int element, std::vector<int> values,
                           std::string station = "47401") {
    return fx::normals_values(std::move(kind), std::move(station), element, std::move(values));
}

// A fresh program on a fresh tree, and what a test asks of its controls.
class DriverTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_normview(); }
    Tree tree;
    Driver d;

    void start() { d.start("normview", DriverOptions{.dir = tree.program()}); }
    // A screen of width x height pixels: 900 pixels make 13500 twips, the narrow layouts.
    void start_on(int width, int height) {
        d.start("normview",
                DriverOptions{.dir = tree.program(), .screen_width = width, .screen_height = height});
    }
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    bool shown(const std::string& target) { return d.control(target).state().visible; }
    // A drag over the rows of a grid: press on the first, release on the last.
    void drag(const std::string& grid, int from, int to) { d.drag(grid, from, 1, to, 1); }
};

inline std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        std::size_t next = s.find(sep, at);
        out.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return out;
        at = next + sep.size();
    }
}

inline std::vector<platform::draw::TextItem> texts(const platform::draw::Page& page) {
    std::vector<platform::draw::TextItem> v;
    for (const auto& item : page.items)
        if (auto* t = std::get_if<platform::draw::TextItem>(&item))
            v.push_back(*t);
    return v;
}
inline const platform::draw::TextItem* find_text(const std::vector<platform::draw::TextItem>& v,
                                                 const std::string& s) {
    for (const auto& t : v)
        if (t.text == s)
            return &t;
    return nullptr;
}

// The box a disc fault of a station's normals file brings, answered: none for the file cut inside a line,
// which is read as it stands; the file named once with its damage where it holds bytes that no text holds;
// else the file named as one that could not be read.
inline void expect_fault_box(Driver& d, const fx::DiscFault& c, const fs::path& file) {
    if (c.name == "half") {
        EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        return;
    }
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt,
              (c.damaged ? "平年値のファイルの内容が正しくありません。読み込めた値を表示します。\r\n"
                         : "平年値のファイルを読み込めませんでした。\r\n") +
                  file.string() + ": " + c.reason);
    d.answer("ok");
}

} // namespace normview_test
