#pragma once
// dadev on the headless driver, over a small data tree written by the fixture writers: the program folder
// holds the shipped layout table and a settings file; the data root holds what each test writes.
#include "apps/dadev/fixtures/dadev_writers.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

void register_dadev();

namespace dadev::testing {

namespace fs = std::filesystem;
using platform::headless::Driver;
using platform::headless::DriverOptions;

inline std::string files_dir() {
    return std::string(SUITE_SOURCE_DIR) + "/apps/dadev/files";
}

struct Tree {
    shared::fixtures::TempFolder root{"dadev"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool settings = true, bool flags = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        fs::copy_file(files_dir() + "/geppoidx.dat", prog() / "geppoidx.dat");
        fs::copy_file(files_dir() + "/s10dm_zivirur.txt", prog() / "s10dm_zivirur.txt");
        if (flags) {
            write_prog("tokushu.dat", fixtures::kind_file({{401, 1}, {412, 2}, {430, 199604}}));
            write_prog("sekisetu.dat", fixtures::snow_file({{401, 1, 0}, {412, 0, 199602}}));
        }
        if (settings) {
            EXPECT_EQ(shared::write_settings_file((prog() / "s10dm_zurude.txt").string(), data().string()),
                      platform::files::FileError::none);
        }
    }
    void write_prog(const std::string& name, const std::string& bytes) const {
        shared::fixtures::write_bytes(prog(), name, bytes);
    }
    void write(const std::string& relative, const std::string& bytes) const {
        shared::fixtures::write_bytes(data(), relative, bytes);
    }
    void year_folder(int year) const {
        fs::create_directories(data() / "surface/10day_monthly" / std::to_string(year));
    }
    // n stations 401, 402, ... with names 地点401 ...; an index for each month given.
    static std::vector<fixtures::IndexFields> stations(const std::vector<int>& numbers) {
        std::vector<fixtures::IndexFields> v;
        for (int s : numbers)
            v.push_back(
                {47000L + s, "地点" + std::to_string(s), "チテン", "CHITEN", "35", "30", "139", "45", "10"});
        return v;
    }
    void index(int year, const std::vector<int>& months, const std::vector<fixtures::IndexFields>& list) const {
        year_folder(year);
        for (int m : months)
            write(fixtures::index_relative_path(year, m), fixtures::index_file(list));
    }
    void stats(int year, int station, const std::vector<shared::s10dm::LineBuilder>& lines) const {
        write(shared::s10dm::fixture_path(year, std::to_string(station)),
              shared::s10dm::statistics_file(lines));
    }
    void daily(int year, int station, const std::vector<shared::shd::LineBuilder>& lines) const {
        write(shared::shd::fixture_path(year, std::to_string(station)), shared::shd::text_file(lines));
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

inline std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
inline bool visible(Driver& d, const std::string& t) {
    return d.control(t).state().visible;
}
inline bool enabled(Driver& d, const std::string& t) {
    return d.control(t).state().enabled;
}
inline std::vector<std::string> items(Driver& d, const std::string& t) {
    std::vector<std::string> v;
    for (const auto& i : d.control(t).state().items)
        v.push_back(i.text);
    return v;
}

// A command of the frame's menu bar. While a window with menus of its own is the active one its menus stand
// in the frame's bar, and every table window has menus: a user reaches the frame's commands only with no table
// open. The program's handling of a command given while a table is open (kept from the old program) is run
// as the menu's own click then, not as a user's.
inline void click_frame_menu(Driver& d, const std::string& target) {
    platform::ui::Form& frame = d.form("frmMDI");
    if (&d.menu_bar_form(frame) == &frame) {
        d.click(target);
        return;
    }
    platform::ui::Control& menu = d.control(target);
    d.backend().post_and_wait([&] { d.app().dispatch([&] { menu.user_click(); }); });
}

class DadevTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_dadev(); }
    // Starts, answers nothing, picks the year and presses "データ表示".
    void open_year(Driver& d, const Tree& t, int year) {
        d.start("dadev", t.options());
        d.pick("frmEdit.lstYear", " " + std::to_string(year));
        d.click("frmEdit.cmdstart");
    }
};

} // namespace dadev::testing
