// The CSV file of the display window: its lines, the user's overwrite question, and a write that fails.
#include "harness.h"
#include <cerrno>
#include "platform/files/error.h"

#include "platform/text/cp932.h"
#include "shared/shd/fixture.h"
#include "shared/windows/csv_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::Obsview;
using shared::fixtures::SdRegisterWriter;

std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return platform::text::cp932_to_utf8(s.str());
}

struct CsvFile : ::testing::Test {
    void SetUp() override {
        o.station(47662, "東京");
        SdRegisterWriter w;
        w.header.year = 2005;
        w.header.month = 4;
        w.header.address = "東京都";
        w.empty_days(30);
        o.write_register(w, 47662);
        o.choose_register("47662", 2005, 4, 1);
        o.run([](ObservationTableWindow& f, Module&) {
            f.show();
            f.mnu_hyoshi_Click();
        });
    }
    // The hidden menu item's command, as the frame's save dialog would run it.
    void save() {
        o.run([](ObservationTableWindow& f, Module&) { f.mnu_filecopy_Click(); });
    }
    std::filesystem::path target() { return out.path() / "cover.csv"; }
    Obsview o;
    shared::fixtures::TempFolder out{"obsview-csv"};
};

TEST_F(CsvFile, CoverTableGivesTitleAndFourLinesEndingInCommas) {
    save();
    ASSERT_NE(o.d.box(), nullptr);
    EXPECT_NE(o.d.box()->file.filter.find("CSV形式 (*.csv) |*.csv|"), std::string::npos);
    o.d.file(target().string());
    EXPECT_EQ(o.d.box(), nullptr);
    std::string text = read_text(target());
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], o.title());
    EXPECT_EQ(lines[1].rfind("地点番号,年,月,観測回数,", 0), 0u);
    EXPECT_EQ(lines[2].rfind(",（西暦）,,", 0), 0u); // an empty cell is an empty field
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(lines[static_cast<std::size_t>(k)].back(), ',');
        EXPECT_EQ(std::count(lines[static_cast<std::size_t>(k)].begin(),
                             lines[static_cast<std::size_t>(k)].end(), ','),
                  15);
    }
    EXPECT_TRUE(o.grid().redraw());
}

TEST_F(CsvFile, OverwriteOnlyAfterTheUsersYes) {
    { std::ofstream(target()) << "old"; }
    save();
    o.d.file(target().string());
    EXPECT_EQ(o.box(), "ファイルがすでに存在しています。上書きしますか？");
    EXPECT_EQ(o.d.box()->msg.title, "注意");
    o.d.answer("cancel");
    EXPECT_EQ(read_text(target()), "old");
    EXPECT_TRUE(o.grid().redraw());

    save();
    o.d.file(target().string());
    o.d.answer("ok");
    EXPECT_EQ(read_text(target()).substr(0, o.title().size()), o.title());
}

TEST_F(CsvFile, CancelledDialogWritesNothing) {
    save();
    o.d.file_cancel();
    EXPECT_EQ(o.d.box(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    EXPECT_TRUE(o.grid().redraw());
}

TEST_F(CsvFile, FailedWriteSaysSo) {
    // A folder that does not exist: the probe cannot tell, so the question comes first.
    std::string path = (out.path() / "none" / "t.csv").string();
    save();
    o.d.file(path);
    EXPECT_EQ(o.box(), "ファイルがすでに存在しています。上書きしますか？");
    o.d.answer("ok");
    EXPECT_EQ(o.box(), "ファイルが作成できません。もう一度やり直してください\r\n" + path + ": " +
                           platform::files::system_error_text(ENOENT));
    o.d.answer("ok");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(o.grid().redraw());
}

std::size_t line_count(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++n;
    return n;
}

TEST(CsvFileOfOlderData, DailySeriesWritesEveryDayOfTheMonth) {
    Obsview o;
    shared::fixtures::TempFolder out{"obsview-csv"};
    std::vector<shared::shd::LineBuilder> lines;
    for (int day = 1; day <= 31; ++day) {
        shared::shd::LineBuilder b(520);
        b.header(662, 1, day, 31);
        lines.push_back(b);
    }
    o.write(shared::shd::fixture_path(1975, "47662"), shared::shd::text_file(lines));
    o.choose_text("47662", 1975, 1, 1);
    o.run([](ObservationTableWindow& f, Module&) { f.mnu_nichijikeiretu_Click(); });
    ASSERT_EQ(o.grid().rows(), 34);
    o.run([](ObservationTableWindow& f, Module&) { f.mnu_filecopy_Click(); });
    o.d.file((out.path() / "daily.csv").string());
    std::string text = read_text(out.path() / "daily.csv");
    EXPECT_EQ(line_count(text), 1u + 34u);
    EXPECT_NE(text.find("\r\n31,"), std::string::npos);
}

TEST(CsvText, ExtentIsClampedToTheGrid) {
    Obsview o;
    o.run([](ObservationTableWindow& f, Module&) {
        f.show();
        f.MSFlexGrid1.rows(2).cols(2);
        f.MSFlexGrid1.text_matrix(1, 1, "a,b");
    });
    std::string text = shared::csv_text(o.grid(), "t,1", 40, 17);
    EXPECT_EQ(text, "t,1\r\n,,\r\n,a,b,\r\n");
}

} // namespace
