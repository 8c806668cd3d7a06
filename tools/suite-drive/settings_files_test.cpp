// Every program's own settings file beside it, when it is there but cannot be read: each program names the
// file as it lies on the disc and the reason before it goes on as without a setting, never taking the file
// for a missing or empty one.
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

void register_all_programs();

namespace {

namespace fs = std::filesystem;
using platform::headless::Driver;

struct Program {
    const char* name;
    const char* settings_file;
};
constexpr Program kPrograms[] = {
    {"dadev", "s10dm_zurude.txt"},        {"depthview", "dpv_zurude.txt"},
    {"fineview", "fineview_zurude.txt"},  {"frostbook", "frostbook_zurude.txt"},
    {"hazardstats", "saigai_zurude.txt"}, {"netannual", "netannual_zurude.txt"},
    {"netdaily", "rkn_zurude.txt"},       {"obsview", "genbo_zurude.txt"},
    {"peakbook", "peakbook_zurude.txt"},  {"rainview", "rainview_zurude.txt"},
    {"tablebook", "sa_zurude.txt"},       {"vorudovu", "vorudovu_zurude.txt"},
    {"world", "world_zurude.txt"},        {"youso", "genbo_zurude.txt"},
    {"zaviderezu", "ruror_zurude.txt"},   {"zidu", "zidu_zurude.txt"},
};

class SettingsFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_all_programs(); }
};

TEST_F(SettingsFiles, OneThatCannotBeReadIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        // The faults of a settings file in its own place: the program's folder itself stays open.
        if (c.kind != shared::fixtures::DiscFault::Kind::unreadable || c.name == "nofolder")
            continue;
        for (const Program& p : kPrograms) {
            SCOPED_TRACE(std::string(p.name) + ", " + std::string(c.name));
            shared::fixtures::TempFolder root{"settings"};
            const fs::path prog = root.path() / "prog";
            fs::create_directories(prog);
            fs::create_directories(root.path() / "data");
            const fs::path file = prog / p.settings_file;
            ASSERT_EQ(shared::write_settings_file(file.string(), (root.path() / "data").string()),
                      platform::files::FileError::none);
            ASSERT_TRUE(c.put(file));
            const std::string told =
                "設定ファイルを読み込めませんでした。\r" + file.string() + ": " + c.reason;
            Driver d;
            d.start(p.name, {.dir = prog.string()});
            bool named = false;
            std::string seen;
            // The program's other words of a start without data may follow; each box is answered in turn.
            for (int boxes = 0; d.box() && boxes < 8; ++boxes) {
                named = named || d.box()->msg.prompt == told;
                seen += "[" + d.box()->msg.prompt + "] ";
                d.answer("ok");
            }
            EXPECT_TRUE(named) << seen;
            c.undo(file);
        }
    }
}

} // namespace
