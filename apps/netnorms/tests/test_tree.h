/*
 * Builds the files the program reads and drives the program on them. Tree owns a temporary folder
 * with the environment file and the disc; its writers turn station and element records into an
 * index and normals files. DriverTest joins a Tree with a headless Driver: a test writes the tree,
 * calls start and then works the windows by control name. The free functions make the records
 * beforehand and take printed pages and copied text apart afterwards.
 */
#pragma once
// The data trees of netnorms' driver tests: the environment file beside the program's folder, the station
// index and the normals files on the disc, written by the fixture writers.
#include "platform/headless/driver.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/network/fixtures.h"
#include "shared/normals/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

// Defined with the program and declared outside the namespace to match. It has to run before the
// driver can start "netnorms" by name.
void register_netnorms();

namespace netnorms_test {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
namespace nfx = shared::network::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

inline const char* const kEnvFailure = "環境設定ファイルの読み込みに失敗しました。環境設定を行ってください。";

// Items exactly as the list shows them, because pick finds them by their text: number, a blank or
// "*" as the mark, name, reading and kind. A change in the program's item format has to be
// repeated here.
inline const std::string kWakkanai = "11001 稚内(WAKKANAI)(４要素)";
inline const std::string kHamatonbetsu = "11002 浜頓別(HAMATONBETSU)(雨のみ)";
inline const std::string kNumakawa = "11003*沼川(NUMAKAWA)(積　雪)";
inline const std::string kOme = "44116 青梅(OME)(３要素)";

// The kind is the five element flags read as a number, so leading zeros vanish: 1 stands for
// "00001", a snow station, and 10000 for rain only.
inline nfx::IndexStation station(long number, std::string name, int kind, std::string roman) {
    nfx::IndexStation s{number, std::move(name), kind, {}};
    s.roman = std::move(roman);
    return s;
}

// Values of a line: base, base + step, ...
inline std::vector<int> run(int n, int base, int step = 1) {
    // run(3, 10) gives 10, 11, 12 and run(3, 10, 5) gives 10, 15, 20; n of zero or less gives an
    // empty list.
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(base + i * step);
    return v;
}

inline fx::NormalsLineFields nline(const char* kind, long station, int element, std::vector<int> values,
                                   int years = 22) {
    // The number of years is set apart from the period, which stays 1979-2000. A test can thus ask
    // for 7 years while the period text stays the same; the default 22 agrees with the period.
    auto f = fx::normals_values(kind, std::to_string(station), element, std::move(values));
    f.years = years;
    f.first_year = 1979;
    f.last_year = 2000;
    return f;
}

// <tree>/normals/start.txt pointing at <tree>/disc, the program in <tree>/normals/netnorms.
struct Tree {
    fx::TempFolder t{"netnorms"};
    fs::path disc() const { return t.path() / "disc"; }
    std::string program() const { return (t.path() / "normals" / "netnorms").string(); }

    // Both folders are made at once, so the writers and the program's start find them even when a
    // test writes nothing.
    Tree() {
        fs::create_directories(t.path() / "normals" / "netnorms");
        fs::create_directories(disc());
    }
    // The environment file goes into the folder above the program's. This overload takes any data
    // path, so a test can also point the program elsewhere than the disc.
    void environment(std::string data_path) const {
        shared::EnvironmentFile env{"12632256", std::move(data_path), "ＭＳ ゴシック"};
        EXPECT_TRUE(fx::write_environment_fixture(t.path() / "normals", env));
    }
    void environment() const { environment(disc().string()); }
    void index(const std::vector<nfx::IndexStation>& stations) const {
        EXPECT_TRUE(nfx::write_normals_index(disc(), stations));
    }
    // Writes one normals file from its records, at a path relative to the disc. Tests write the
    // same path twice and count on the later file taking the place of the earlier one.
    void lines(const std::string& relative, const std::vector<fx::NormalsLineFields>& records) const {
        std::vector<std::string> text;
        for (const auto& r : records)
            text.push_back(fx::normals_line(r));
        EXPECT_TRUE(fx::write_normals_file(disc(), relative, text));
    }
    void monthly(long number, const std::vector<fx::NormalsLineFields>& records) const {
        lines(nfx::normals_monthly_path(number), records);
    }
    void three_month(long number, const std::vector<fx::NormalsLineFields>& records) const {
        lines(nfx::normals_three_month_path(number), records);
    }
    // A station's two files with one line of each element, every value `base` + the cell's number.
    void station_files(long number, const std::vector<int>& elements, int base = 10, int years = 22) const {
        // With base 10 the monthly line runs from 10 to 22 in 13 cells and the 3-month line from
        // 110 to 121 in 12. The gap of 100 shows from a value alone which file it came from. The
        // years apply to both files.
        std::vector<fx::NormalsLineFields> m, q;
        for (int e : elements) {
            m.push_back(nline("21", number, e, run(13, base), years));
            q.push_back(nline("20", number, e, run(12, base + 100), years));
        }
        monthly(number, m);
        three_month(number, q);
    }
};

// Codes of the lines written for ordinary stations and for snow stations. The reader files a line
// by its code, so the order here does not decide where a value lands.
inline const std::vector<int> kOrdinaryElements = {
    500,  525,  524,  523,  522,  600,  1300, 1200, 1100, 1000, 700,  1600, 1500, 2600, 2500, 2400, 2300,
    2200, 3500, 3525, 3524, 3523, 3522, 4000, 4025, 4024, 4023, 4022, 4300, 4200, 4100, 4800, 4700, 4600};
inline const std::vector<int> kSnowElements = {6300, 6325, 6324, 6323, 6322, 6200, 6225, 6224,
                                               6223, 6222, 5400, 5300, 5200, 5100, 5500};

// The stations of the tests' areas: 11 with a four-element, a rain-only and a snow station; 44 with a
// three-element and a rain-only one; 92 and 93 with one each.
inline std::vector<nfx::IndexStation> stations() {
    // Numbers begin with the area, so area 11 lists the first three. Tests pick these stations by
    // the item constants above, so names, readings and kinds must agree with them.
    return {station(11001, "稚内", 11110, "WAKKANAI"),      station(11002, "浜頓別", 10000, "HAMATONBETSU"),
            station(11003, "沼川", 1, "NUMAKAWA"),          station(44116, "青梅", 11100, "OME"),
            station(44136, "府中", 10000, "FUCHU"),         station(92011, "南大東", 11110, "MINAMIDAITO"),
            station(93011, "石垣島", 11110, "ISHIGAKIJIMA")};
}

class DriverTest : public ::testing::Test {
  protected:
    // GoogleTest calls this once for every suite built on this fixture, so within one test run the
    // registration may be repeated.
    static void SetUpTestSuite() { register_netnorms(); }
    // The tree is declared before the driver, so it is destroyed after it: the program is gone
    // before its folder's owner is.
    Tree tree;
    Driver d;

    void start() { d.start("netnorms", DriverOptions{.dir = tree.program()}); }
    void start_on(int width, int height) {
        d.start("netnorms",
                DriverOptions{.dir = tree.program(), .screen_width = width, .screen_height = height});
    }
    // The tree of most tests: the environment, the index, every station's files.
    void standard_tree() {
        // Kind 1 gets the snow elements and every other kind the full ordinary set, rain-only
        // stations included. What such a station leaves out is therefore the program's choice.
        tree.environment();
        tree.index(stations());
        for (const auto& s : stations())
            tree.station_files(s.number, s.kind == 1 ? kSnowElements : kOrdinaryElements);
    }
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    bool shown(const std::string& target) { return d.control(target).state().visible; }
    // Mode 1 on an area, a station of its list and a kind.
    void choose_station(int area, const std::string& item, int kind = 0) {
        // The order is the one the window asks of a user: mode, area, station, kind. Kind 0 is the
        // monthly table and 1 the ten-day one. The start button is left to the caller, who may
        // expect a message box instead of a table.
        d.click("Form2.cmdchiten");
        d.click("Form2.Label1(" + std::to_string(area) + ")");
        d.pick("Form2.lstchiten", item);
        d.pick("Form2.lstkikan", kind);
    }
    void open_table(int area, const std::string& item) {
        choose_station(area, item);
        d.click("Form2.cmdstart");
    }
};

// Copies the page's texts in the order they were drawn and leaves out the other items, so
// positions in the result are not positions in page.items.
inline std::vector<platform::draw::TextItem> texts(const platform::draw::Page& page) {
    std::vector<platform::draw::TextItem> v;
    for (const auto& item : page.items)
        if (auto* t = std::get_if<platform::draw::TextItem>(&item))
            v.push_back(*t);
    return v;
}
inline std::vector<platform::draw::LineItem> lines_of(const platform::draw::Page& page) {
    std::vector<platform::draw::LineItem> v;
    for (const auto& item : page.items)
        if (auto* l = std::get_if<platform::draw::LineItem>(&item))
            v.push_back(*l);
    return v;
}
// Finds the first item whose whole text equals s, padding included; a part of a text does not
// match. The pointer leads into v, so v must outlive it. With a temporary vector the result is
// good only for a comparison with nullptr in the same expression.
inline const platform::draw::TextItem* find_text(const std::vector<platform::draw::TextItem>& v,
                                                 const std::string& s) {
    for (const auto& t : v)
        if (t.text == s)
            return &t;
    return nullptr;
}
// Empty pieces are kept: "a\r\nb\r\n" split at "\r\n" gives "a", "b" and "", and an empty text
// gives one empty piece. The separator must not be empty, or the position would never move on and
// the loop would not end.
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

} // namespace netnorms_test
