#pragma once
// profilograph on the headless driver over a small data tree: the program folder holds what a test writes
// beside the program (EnvTable.txt, lastdate.txt); the data folder holds the year-month folders.
#include "apps/profilograph/fixtures/wpr_writer.h"
#include "apps/profilograph/main_window.h"
#include "apps/profilograph/settings.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

void register_profilograph();

namespace profilograph::testing {

namespace fs = std::filesystem;
namespace fx = profilograph::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

struct Tree {
    shared::fixtures::TempFolder root{"profilograph"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data" / "wpr"; }
    Tree() {
        fs::create_directories(prog());
        fs::create_directories(data());
    }
    void write(const std::string& relative, const std::string& bytes) const {
        shared::fixtures::write_bytes(data(), relative, bytes);
    }
    void write_prog(const std::string& name, const std::string& bytes) const {
        shared::fixtures::write_bytes(prog(), name, bytes);
    }
    // EnvTable.txt with the data folder and the settings given.
    void settings(DisplaySettings s) const {
        s.DataFolder = data().string();
        ASSERT_EQ(write_env_table((prog() / kEnvTableFile).string(), s), platform::files::FileError::none);
    }
    void settings() const { settings(DisplaySettings{}); }
    void index(int year, int month, const std::vector<fx::StationFields>& stations) const {
        write(fx::station_index_relative(year, month), fx::station_index_file(stations));
    }
    void last_date(int y, int m, int d, int h, int s) const {
        write_prog(kLastDateFile, last_date_text(y, m, d, h, s));
    }
    // The usual options: a laptop's screen, so that the picture has the printer's font sizes.
    DriverOptions options() const {
        return DriverOptions{.dir = prog().string(), .screen_width = 1366, .screen_height = 768};
    }
};

// Three stations; the second stands above 500 m.
inline std::vector<fx::StationFields> three_stations() {
    return {{47, 1, 3560, 13980, 52, "", "東京"}, {47, 2, 3620, 13820, 620, "", "高原"}, {47, 3, 3310, 13040, 8, "", "港町"}};
}

inline std::vector<std::string> items(Driver& d, const std::string& t) {
    std::vector<std::string> v;
    for (const auto& i : d.control(t).state().items)
        v.push_back(i.text);
    return v;
}
inline std::string text_of(Driver& d, const std::string& t) {
    return d.control(t).state().text;
}

class ProfilographTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_profilograph(); }
    DiagramWindow& diagram(Driver& d) { return static_cast<DiagramWindow&>(d.form("Form1")); }
    // Chooses a year and month from the lists.
    void choose(Driver& d, int year, int month) {
        d.pick("Form1.Combo1", std::to_string(year));
        d.pick("Form1.Combo2", std::to_string(month));
    }
};

} // namespace profilograph::testing
