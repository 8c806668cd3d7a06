#pragma once
// zidu on the headless driver over a small upper-air tree that the test writes with the fixture writers.
#include "apps/zidu/fixtures/station_month_writer.h"
#include "apps/zidu/program.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace zidu::testing {

namespace fx = zidu::fixtures;

inline void register_once() {
    static std::once_flag once;
    std::call_once(once, [] { register_zidu(); });
}

// The files of one station-month, every record empty (w0 set) until a test fills it.
struct MonthFiles {
    DefFile def;
    fx::BlockFile spl, mon, tem, win, ind;
    MonthFiles(const std::vector<std::pair<std::string, int>>& stations, const TemLayout& layout = kTemLayoutB)
        : def(fx::make_def(stations)), spl(fx::spl_file(static_cast<int>(stations.size()))),
          mon(fx::mon_file(static_cast<int>(stations.size()))),
          tem(fx::tem_file(static_cast<int>(stations.size()), layout)),
          win(fx::win_file(static_cast<int>(stations.size()))), ind(fx::ind_file(static_cast<int>(stations.size()))) {
        for (std::size_t i = 0; i < stations.size(); ++i)
            for (auto* f : {&spl, &mon, &tem, &win, &ind})
                f->station(static_cast<int>(i) + 1, stations[i].second);
    }
    // Writes the six files as `stem` + extension under root (stem relative, with "/").
    void write(const std::filesystem::path& root, const std::string& stem) const {
        shared::fixtures::write_bytes(root, stem + ".def", fx::def_bytes(def));
        shared::fixtures::write_bytes(root, stem + ".spl", spl.bytes());
        shared::fixtures::write_bytes(root, stem + ".mon", mon.bytes());
        shared::fixtures::write_bytes(root, stem + ".tem", tem.bytes());
        shared::fixtures::write_bytes(root, stem + ".win", win.bytes());
        shared::fixtures::write_bytes(root, stem + ".ind", ind.bytes());
    }
};

class Zidu {
  public:
    shared::fixtures::TempFolder folder{"zidu"};
    platform::headless::Driver d;

    std::filesystem::path prog() const { return folder.path() / "prog"; }
    std::filesystem::path data() const { return folder.path() / "data"; }

    // Writes the settings file (unless `root` is empty) and starts the program.
    void start(std::optional<std::string> root = std::string()) {
        register_once();
        std::filesystem::create_directories(prog());
        std::filesystem::create_directories(data());
        if (root) {
            std::string r = root->empty() ? data().string() : *root;
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/zidu_zurude.txt", r),
                      platform::files::FileError::none);
        }
        platform::headless::DriverOptions o;
        o.dir = prog().string();
        d.start("zidu", o);
    }

    zidu::Zidu& program() {
        auto* f = dynamic_cast<FrameWindow*>(&d.form("MDIForm1"));
        return f->program();
    }
    Module& m() { return program().m; }

    // Year, month, then the map window with a station, a time and a kind, and the read.
    void choose(const std::string& year, const std::string& month) {
        if (d.control("Form7.List1").visible())
            d.pick("Form7.List1", year);
        d.pick("Form7.List2", month);
        d.click("Form7.cmdgo");
    }
    void read(int station, int time, int kind_option) {
        d.click("Form5.Label1(" + std::to_string(station) + ")");
        d.click("Form5.Option" + std::to_string(kind_option + 2));
        d.click("Form5.Option1(" + std::to_string(time) + ")");
        d.click("Form5.cmdgo");
    }
    std::string cell(int r, int c) { return d.grid("Form4.MSFlexGrid1").text_matrix(r, c); }
    std::string box_text() { return d.box() ? d.box()->msg.prompt : std::string(); }
};

} // namespace zidu::testing
