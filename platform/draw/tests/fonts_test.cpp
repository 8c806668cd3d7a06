#include "platform/draw/fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace platform::draw {
namespace {

std::string expected_fallback() {
    return font_file(kFallback, false) ? std::string(kFallback) : std::string(kPGothic);
}

TEST(MapFace, WindowsNamesMapToFamiliesOfTheSamePitch) {
    struct Case {
        const char* name;
        std::string_view family;
    };
    const Case cases[] = {
        {"ＭＳ ゴシック", kGothic},    {"ＭＳ　ゴシック", kGothic}, {"MS Gothic", kGothic},
        {"ms gothic", kGothic},        {"MS ゴシック", kGothic},    {" ＭＳ  ゴシック ", kGothic},
        {"ＭＳ 明朝", kMincho},        {"MS Mincho", kMincho},      {"ＭＳ　明朝", kMincho},
        {"ＭＳ Ｐゴシック", kPGothic}, {"MS PGothic", kPGothic},    {"ＭＳ　Ｐゴシック", kPGothic},
        {"ＭＳ Ｐ明朝", kPMincho},     {"MS PMincho", kPMincho},    {"ＭＳ ＵＩ Gothic", kPGothic},
        {"MS UI Gothic", kPGothic},    {"IPAGothic", kGothic},      {"ipapmincho", kPMincho},
        {"Terminal", kGothic},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map_face(c.name), c.family) << c.name;
}

TEST(MapFace, UnknownOrMisspeltNamesFallBack) {
    for (const char* name :
         {"ＭＳＰゴシック", "ＭＳゴシック", "Courier", "Arial", "", "ＭＳ Ｐ ゴシック", "\xff\xfe"})
        EXPECT_EQ(map_face(name), expected_fallback()) << name;
}

TEST(FontFile, FindsInstalledFamiliesAndRefusesSubstitutes) {
    for (auto family : {kGothic, kMincho, kPGothic, kPMincho}) {
        auto f = font_file(family, false);
        ASSERT_TRUE(f) << family;
        EXPECT_FALSE(f->path.empty());
        EXPECT_FALSE(f->bold);
        // IPA fonts have no bold face: the regular file comes back, marked as not bold.
        auto b = font_file(family, true);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->path, f->path);
        EXPECT_FALSE(b->bold);
    }
    EXPECT_FALSE(font_file("No Such Family At All", false));
}

TEST(FontFile, FallbackFamilyHasARealBoldFace) {
    auto regular = font_file(kFallback, false);
    if (!regular)
        GTEST_SKIP() << "Noto Sans CJK JP is not installed";
    auto bold = font_file(kFallback, true);
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->bold);
    EXPECT_NE(bold->path, regular->path);
}

TEST(TextWidth, FixedPitchGothicIsHalfAndFullEm) {
    Font f{"ＭＳ ゴシック", 10};
    EXPECT_DOUBLE_EQ(text_width_twips(f, "1"), 100);
    EXPECT_DOUBLE_EQ(text_width_twips(f, "１"), 200);
    EXPECT_DOUBLE_EQ(text_width_twips(f, "年"), 200);
    EXPECT_DOUBLE_EQ(text_width_twips(f, "ｱ"), 100); // half-width katakana
    // Right-aligned columns line up: a padded field is as wide as its character count.
    for (const char* field : {"  12.3", "-123.4", "   ---", "  1000"})
        EXPECT_DOUBLE_EQ(text_width_twips(f, field), 600) << field;
    EXPECT_DOUBLE_EQ(text_width_twips(f, "降水量 mm"), 3 * 200 + 3 * 100);
    // Fractional sizes scale exactly.
    EXPECT_DOUBLE_EQ(text_width_twips(Font{"ＭＳ 明朝", 10.5}, "12"), 210);
}

// The terminal face keeps its own pitch: 120 twips a half-width column at 13.5 pt, so that 78 columns fit the
// 9450 twips its programs gave them; its lines are as deep as its drawn size.
TEST(TextWidth, TheTerminalFaceHasItsOwnPitch) {
    Font t{"Terminal", 13.5};
    EXPECT_DOUBLE_EQ(text_width_twips(t, "A"), 120);
    EXPECT_DOUBLE_EQ(text_width_twips(t, "年"), 240);
    EXPECT_DOUBLE_EQ(text_width_twips(t, std::string(78, 'x')), 9360);
    EXPECT_DOUBLE_EQ(text_width_twips(Font{"ＴＥＲＭＩＮＡＬ", 9}, "12"), 160) << "any spelling of the name";
    EXPECT_DOUBLE_EQ(text_height_twips(t), text_height_twips(Font{"ＭＳ ゴシック", 12}));
    EXPECT_DOUBLE_EQ(face_scale("ＭＳ ゴシック"), 1);
    EXPECT_DOUBLE_EQ(face_scale("Arial"), 1);
}

TEST(TextWidth, ProportionalFacesDiffer) {
    Font p{"ＭＳ Ｐゴシック", 10};
    EXPECT_LT(text_width_twips(p, "1"), text_width_twips(p, "W"));
    EXPECT_NE(text_width_twips(p, "11"), text_width_twips(Font{"ＭＳ ゴシック", 10}, "11"));
}

TEST(TextWidth, ProportionalFacesHaveABlankOfAThirdOfAnEm) {
    // Labels space their words with runs of blanks around fields printed at fixed places: "月    日" leaves
    // the room of the day digits between its words.
    struct Case {
        const char* name;
        double blank; // twips at 9 points
    };
    for (const Case& c : {Case{"ＭＳ Ｐ明朝", 60}, Case{"ＭＳ Ｐゴシック", 60}, Case{"ＭＳ 明朝", 90},
                          Case{"ＭＳ ゴシック", 90}}) {
        Font f{c.name, 9};
        EXPECT_DOUBLE_EQ(text_width_twips(f, " "), c.blank) << c.name;
        EXPECT_DOUBLE_EQ(text_width_twips(f, "月    日"), 2 * 180 + 4 * c.blank) << c.name;
        f.bold = true;
        EXPECT_DOUBLE_EQ(text_width_twips(f, "  "), 2 * c.blank) << c.name;
    }
    // The other characters keep the face's own advances; the ideographic space stays a full em.
    EXPECT_DOUBLE_EQ(text_width_twips(Font{"ＭＳ Ｐ明朝", 10}, "　"), 200);
    EXPECT_LT(text_width_twips(Font{"ＭＳ Ｐ明朝", 10}, "i"), 100);
}

TEST(TextWidth, BoldKeepsAdvancesWithoutABoldFace) {
    Font regular{"ＭＳ ゴシック", 12};
    Font bold = regular;
    bold.bold = true;
    EXPECT_DOUBLE_EQ(text_width_twips(bold, "観測地点 47662"), text_width_twips(regular, "観測地点 47662"));
}

TEST(TextWidth, OddInputNeverBreaksTheMeasure) {
    Font f{"ＭＳ ゴシック", 10};
    EXPECT_DOUBLE_EQ(text_width_twips(f, ""), 0);
    // Control characters have no width.
    EXPECT_DOUBLE_EQ(text_width_twips(f, "1\r\n\t"), 100);
    // Bad bytes are one replacement character each; truncated sequences end cleanly.
    double one = text_width_twips(f, "\xef\xbf\xbd");
    EXPECT_DOUBLE_EQ(text_width_twips(f, "\xff"), one);
    EXPECT_DOUBLE_EQ(text_width_twips(f, "\xe5\xb9"), 2 * one);
    EXPECT_DOUBLE_EQ(text_width_twips(f, "\xc0\xaf"), 2 * one); // overlong
    EXPECT_GT(text_width_twips(f, "\xf0\x9f\x98\x80"), 0);      // beyond the BMP
    // A size that makes no sense measures nothing rather than garbage.
    EXPECT_DOUBLE_EQ(text_width_twips(Font{"ＭＳ ゴシック", -3}, "12"), 0);
}

TEST(TextHeight, IsOneEmInTheFacesTheProgramsName) {
    // As in the faces the programs name, a line is one em: IPA's typographic ascent and descent (1802 and 246
    // units of a 2048-unit em), not its deeper Windows descent, in every one of the four stand-ins.
    Font f{"ＭＳ ゴシック", 10};
    EXPECT_NEAR(text_height_twips(f), 200.0, 1e-9);
    auto m = font_metrics(f);
    EXPECT_NEAR(m.ascent, 200.0 * 1802 / 2048, 1e-9);
    EXPECT_DOUBLE_EQ(m.average_width, 100);
    EXPECT_DOUBLE_EQ(text_height_twips(Font{"ＭＳ ゴシック", 20}), 2 * text_height_twips(f));
    for (const char* face : {"ＭＳ 明朝", "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝"})
        EXPECT_NEAR(text_height_twips(Font{face, 9.5}), 190.0, 1e-9) << face;
}

TEST(Fonts, MeasuringFromTwoThreadsGivesTheSameAnswers) {
    const std::vector<Font> fonts = {
        {"ＭＳ ゴシック", 9}, {"ＭＳ Ｐ明朝", 11, true}, {"Arial", 8}, {"ＭＳ 明朝", 10.5}};
    const std::string text = "平年値 1991-2020 ｱｲｳ 降水量(mm)";
    std::vector<double> expected;
    for (const auto& f : fonts)
        expected.push_back(text_width_twips(f, text) + text_height_twips(f));
    auto run = [&](std::vector<int>& bad) {
        for (int i = 0; i < 2000; ++i) {
            std::size_t k = static_cast<std::size_t>(i) % fonts.size();
            Font f = fonts[k];
            if (text_width_twips(f, text) + text_height_twips(f) != expected[k])
                bad.push_back(i);
        }
    };
    std::vector<int> bad1, bad2;
    std::thread t(run, std::ref(bad1));
    run(bad2);
    t.join();
    EXPECT_TRUE(bad1.empty());
    EXPECT_TRUE(bad2.empty());
}

// A look-up made while the toolkit is still loading fontconfig's shared configuration waits for it rather
// than load a second one beside it. True where it did.
bool look_up_during_the_toolkits_load() {
    std::promise<void> loaded;
    std::shared_future<void> ready = loaded.get_future().share();
    std::atomic<bool> waited{false};
    std::atomic<bool> done{false};
    share_fontconfig([&] {
        waited = true;
        ready.wait();
    });
    std::thread toolkit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        FcInit();
        done = true;
        loaded.set_value();
    });
    const bool found = font_file(kPGothic, false).has_value();
    const bool after = done;
    toolkit.join();
    return found && waited && after;
}

// In a process of its own: the configuration is loaded once a process.
TEST(SharedFontconfig, ALookUpWaitsForTheLoadUnderWay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(look_up_during_the_toolkits_load() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform::draw
