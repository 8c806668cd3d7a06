#pragma once
// The small data trees of netannual's tests, written with the fixture writers, and what the tests read off
// the windows through the driver.
#include "apps/netannual/fixtures/record_writer.h"
#include "platform/headless/driver.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"

#include <filesystem>
#include <string>
#include <vector>

void register_netannual();

namespace netannual_test {

namespace fs = std::filesystem;
namespace fx = netannual::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using Stations = std::vector<shared::network::fixtures::IndexStation>;

// Area 44: a three-element station, a two-element one, one that changed from three to four elements at the
// start of 2003, a rain station; area 11 and 54 a depth meter each.
inline Stations demo_index() {
    return {
        {11046, "浜頓別", 1, "hamatonbetsu", 199011, 200612},
        {44116, "青梅", 11100, "oume", 197601, 200612},
        {44121, "八王子", 11000, "hachioji", 197601, 200612},
        {44132, "東京", 11100, "tokyo", 197601, 200212},
        {44132, "東京", 11110, "tokyo", 200301, 200612},
        {44136, "府中", 10000, "fuchu", 197601, 200612},
        {54151, "津川", 1, "tsugawa", 199511, 200612},
    };
}

// Every month of an item the same file number and mark; the year cell too.
inline fx::ItemLine item(int number, long value, int code = 8) {
    fx::ItemLine l;
    l.item = number;
    for (std::size_t m = 1; m <= 13; ++m) {
        l.value[m] = value;
        l.remark[m] = code;
    }
    return l;
}

inline fx::SeasonStation season_station(long n, int year, long deepest) {
    fx::SeasonStation s;
    s.station = n;
    s.year = year;
    for (std::size_t v = 1; v <= 8; ++v) {
        s.deepest[v] = deepest;
        s.day[v] = 150;
        s.cover[v] = 310;
    }
    s.deepest[9] = deepest;
    s.day[9] = 150;
    s.cover[9] = 152;
    return s;
}

inline std::vector<fx::RuinenStation> demo_ruinen() {
    const std::string all = std::string(22, '0') + "1111" + std::string(4, '0'); // 1999..2002
    return {{11501, "浜頓別", "hamatonbetsu", all},
            {54501, "津南", "tsunan", all},
            {54504, "守門", "sumon", std::string(22, '0') + "1101" + std::string(4, '0')}};
}

struct Tree {
    shared::fixtures::TempFolder root{"netannual"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }

    // settings: write the settings file pointing at data(); years: the network years with files.
    explicit Tree(bool settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings)
            shared::write_settings_file((prog() / "netannual_zurude.txt").string(), data().string());
    }
    void index(const Stations& s) const {
        shared::fixtures::write_cp932(data(), "vovezo/rknmaster.index", shared::network::fixtures::index_text("200612", s));
    }
    void record(int year, long station, const std::vector<fx::ItemLine>& items) const {
        fx::write_monthly_annual(data(), year, station, items);
    }
    void year_folder(int year) const { fs::create_directories(data() / "vovezo/monthly_annually" / std::to_string(year)); }
    void season(int year, const std::vector<fx::SeasonStation>& s) const {
        shared::fixtures::write_bytes(data(), fx::season_file_name(year), fx::season_file(s));
    }
    void ruinen(const std::vector<fx::RuinenStation>& s) const {
        shared::fixtures::write_cp932(prog(), "voluntsnow_ruinenindex.csv", fx::ruinen_index_text(s));
    }
    // The demo-like tree: the index, the records of 2002 and 2003, the season files of 1999 to 2002.
    void demo() const {
        index(demo_index());
        for (int y : {2002, 2003}) {
            for (long s : {44116L, 44121L, 44132L, 44136L})
                record(y, s, {item(1, 1234), item(4, 456), item(5, 3150000), item(13, 123), item(7, 95)});
            record(y, 11046, {item(24, 105, 8), item(25, 2050000), item(57, 20)});
        }
        ruinen(demo_ruinen());
        for (int y = 1999; y <= 2002; ++y) {
            std::vector<fx::SeasonStation> st = {season_station(11501, y, 80), season_station(54501, y, 200)};
            if (y != 2001)
                st.push_back(season_station(54504, y, 250));
            season(y, st);
        }
    }
    DriverOptions options(int w = 0, int h = 0) const {
        DriverOptions o;
        o.dir = prog().string();
        o.screen_width = w;
        o.screen_height = h;
        return o;
    }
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
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v = platform::text::split(text, "\r\n");
    if (!v.empty() && v.back().empty())
        v.pop_back();
    return v;
}
inline std::vector<int> visible_areas(Driver& d) {
    std::vector<int> v;
    for (int c = 11; c <= 94; ++c)
        if (auto* l = d.form("FrmEdit").find_control("Label1", c); l && l->visible())
            v.push_back(c);
    return v;
}

// The lines of the printed output, the number of its pages, and the lines holding a text.
inline std::vector<std::string> printed_lines(const std::string& printed) {
    return platform::text::split(printed, "\n");
}
inline int pages(const std::string& printed) {
    int n = 0;
    for (const std::string& l : printed_lines(printed))
        n += l.rfind("page ", 0) == 0;
    return n;
}
inline int count_of(const std::string& printed, const std::string& part) {
    int n = 0;
    for (const std::string& l : printed_lines(printed))
        n += l.find(part) != std::string::npos;
    return n;
}

// Form, kind, year, area, and the first list line (all stations).
inline void choose(Driver& d, const std::string& form, const std::string& kind, const std::string& year, int area) {
    d.click("FrmEdit." + form);
    d.click("FrmEdit." + kind);
    if (!year.empty())
        d.pick("FrmEdit.lstyear", year);
    d.click("FrmEdit.Label1(" + std::to_string(area) + ")");
}

} // namespace netannual_test
