// The selection road as scripts of user actions: each script runs on a small tree of the demo stations,
// written here with the fixture writers, and a program folder whose settings file points at it.
#include "harness.h"
#include "platform/headless/script.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"
#include "shared/shd/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using shared::fixtures::SdRegisterWriter;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

int days_in(int year, int month) {
    static constexpr int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : d[month - 1];
}

void register_month(const TempFolder& base, int index, int year, int month) {
    SdRegisterWriter w;
    w.header.station_word = index;
    w.header.year = year;
    w.header.month = month;
    w.empty_days(days_in(year, month));
    write_bytes(base.path() / "disc", shared::fixtures::sd_relative_path(year, month, 47000 + index),
                w.bytes());
}

void text_year(const TempFolder& base, int index, int year) {
    std::vector<shared::shd::LineBuilder> lines;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= days_in(year, month); ++day)
            lines.push_back(shared::shd::LineBuilder(520).header(index, month, day, days_in(year, month)));
    write_bytes(base.path() / "disc", shared::shd::fixture_path(year, std::to_string(47000 + index)),
                shared::shd::text_file(lines));
}

std::string run(const TempFolder& base, const char* script, std::string& out) {
    auto setting = "\"" + (base.path() / "disc").string() + "\\\"\r\n";
    write_bytes(base.path() / "prog", "genbo_zurude.txt", setting);
    // The source folder by its absolute path: __FILE__ may be relative where a compiler cache rewrites it.
    std::ifstream in(std::filesystem::path(SUITE_SOURCE_DIR) / "apps/obsview/tests/scripts" / script,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    obsview::testing::register_once();
    std::ostringstream log;
    int rc = platform::headless::run_script(text.str(), base.str(), log);
    out = log.str();
    return std::to_string(rc);
}

TEST(SelectionScripts, RegisterYearsStationsMonthsAndTheChangeWindows) {
    TempFolder base("obsview-script");
    register_month(base, 662, 2004, 1);
    register_month(base, 662, 2004, 4);
    register_month(base, 412, 2005, 4);
    std::string out;
    EXPECT_EQ(run(base, "selection_register.script", out), "0") << out;
}

TEST(SelectionScripts, OlderYearsFromTheIndex) {
    TempFolder base("obsview-script");
    text_year(base, 662, 1975);
    text_year(base, 412, 1975);
    std::string out;
    EXPECT_EQ(run(base, "selection_text.script", out), "0") << out;
}

} // namespace
