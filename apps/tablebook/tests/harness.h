#pragma once
// tablebook on the headless driver, on a program folder and a data tree that a test writes with the fixture
// writers: statistics files of a few stations, the settings file, and readers of what the user sees.
#include "apps/tablebook/fixtures/sa_writer.h"
#include "apps/tablebook/program.h"
#include "platform/draw/document.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/map/station_map_layout.h"
#include "shared/print/print_surface.h"

#include <algorithm>
#include <cmath>
#include "shared/s10dm/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace tablebook::testing {

namespace fs = std::filesystem;
namespace s10 = shared::s10dm;
using platform::headless::Driver;
using platform::headless::DriverOptions;

inline void register_once() {
    static std::once_flag once;
    std::call_once(once, [] { register_tablebook(); });
}

// A station's values: the month m's mean temperature is index/10 + m tenths (so that every cell tells its
// station and month), the year's is 99.9; everything else plain with code 8.
inline s10::LineBuilder month_line(int index, int year, int month, int code = 8) {
    s10::LineBuilder b(index, year, month, 4);
    b.field(Element::temp_mean, index + month, code);
    b.field(Element::pressure_station, 10000 + month, 8);
    b.field(Element::wind_max_dir, month, 8);
    b.field(Element::sunshine_hours, 1000 + month, 8);
    b.field(Element::precip24_max, 100 * month + 5, 8);
    b.field(Element::precip24_max_date, month * 100 + month, 8);
    return b;
}

inline SaLineBuilder year_line(int index, int year) {
    SaLineBuilder a(index, year);
    a.field(Element::temp_mean, 999, 8);
    a.field(Element::pressure_station, 10130, 5);
    a.field(Element::sunshine_hours, 19999, 8);
    a.field(Element::precip24_max, 1234, 8);
    a.field(Element::precip24_max_date, 715, 8);
    return a;
}

struct Tree {
    shared::fixtures::TempFolder root{"tablebook"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool with_settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (with_settings)
            settings(data().string());
    }
    void settings(const std::string& path) const {
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/sa_zurude.txt", path),
                  platform::files::FileError::none);
    }
    // The annual file and (unless told otherwise) the 10-day/monthly file of a station.
    void station(int index, int year, bool monthly = true) const {
        shared::fixtures::write_bytes(data(), sa_fixture_path(year, index), sa_file({year_line(index, year)}));
        if (!monthly)
            return;
        std::vector<s10::LineBuilder> lines;
        for (int m = 1; m <= 12; ++m)
            lines.push_back(month_line(index, year, m));
        shared::fixtures::write_bytes(data(), s10::fixture_path(year, std::to_string(index)),
                                      s10::statistics_file(lines));
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

inline std::string caption(Driver& d, const std::string& target) {
    return d.control(target).state().caption;
}
inline bool visible(Driver& d, const std::string& target) {
    return d.control(target).state().visible;
}
inline std::vector<std::string> items(Driver& d, const std::string& target) {
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}

// Runs work on the program's thread, as an event handler would.
inline void run(Driver& d, const std::function<void(Tablebook&)>& work) {
    d.backend().post_and_wait([&] {
        d.app().dispatch([&] {
            work(dynamic_cast<StartWindow&>(d.form("frmedit")).program());
        });
    });
}

inline std::vector<platform::draw::TextItem> texts(const platform::draw::Page& page) {
    std::vector<platform::draw::TextItem> v;
    for (const auto& i : page.items)
        if (auto t = std::get_if<platform::draw::TextItem>(&i))
            v.push_back(*t);
    return v;
}
inline std::vector<platform::draw::LineItem> lines(const platform::draw::Page& page) {
    std::vector<platform::draw::LineItem> v;
    for (const auto& i : page.items)
        if (auto t = std::get_if<platform::draw::LineItem>(&i))
            v.push_back(*t);
    return v;
}
// The first text of the page that reads `t`; nullptr when none does.
inline const platform::draw::TextItem* find_text(const std::vector<platform::draw::TextItem>& v,
                                                 const std::string& t) {
    for (const auto& i : v)
        if (i.text == t)
            return &i;
    return nullptr;
}

class TablebookTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_once(); }
    // Starts, chooses the year and the option of a table.
    void start(Driver& d, const Tree& t, const std::string& year = "2003") {
        d.start("tablebook", t.options());
        d.pick("frmedit.lstyear", year);
    }
    void chosen(Driver& d, const Tree& t, std::initializer_list<int> stations, const std::string& year = "2003") {
        start(d, t, year);
        d.click("frmedit.Option0");
        d.click("frmedit.Option1");
        for (int s : stations)
            d.click("frmedit.lblchiten(" + std::to_string(s) + ")");
    }
};

} // namespace tablebook::testing
