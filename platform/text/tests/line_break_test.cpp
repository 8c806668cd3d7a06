#include "platform/text/line_break.h"

#include "platform/text/tests/line_break_cases.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace platform::text;

// An em for a full-width character, half of one for an ASCII one.
double ems(std::string_view s) {
    double w = 0;
    for (std::size_t i = 0; i < s.size();)
        w += next_code_point(s, i) < 0x80 ? 0.5 : 1;
    return w;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += (out.empty() ? "" : "|") + l;
    return out;
}

TEST(LineBreak, TextsBreakWhereJapaneseTypesettingBreaksThem) {
    for (const auto& c : cases::line_break_cases()) {
        std::string want;
        for (const char* l : c.lines)
            want += (want.empty() ? "" : "|") + std::string(l);
        EXPECT_EQ(joined(wrap_lines(c.text, c.width_ems, ems)), want) << c.what;
    }
}

TEST(LineBreak, BreaksFallBetweenCharactersOnly) {
    struct Case {
        const char* text;
        std::vector<std::size_t> starts; // bytes
    } cases[] = {
        {"", {}},
        {"ab cd", {3, 5}},
        {"東京（晴）", {3, 6, 15}},
        {"𠮟る。", {4, 10}},
        {"441 32東京", {4, 9, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_starts(std::string_view(c.text)), c.starts) << c.text;
    // UTF-16 positions: 𠮟 takes two units.
    EXPECT_EQ(line_starts(std::u16string_view(u"𠮟る。")), (std::vector<int>{2, 4}));
}

TEST(LineBreak, PhrasesEndAtBlanksAndClosingPunctuation) {
    const std::u16string t = u"気温・降水量、風向風速（日照）です。";
    std::u16string ends;
    for (int at : line_starts(t))
        if (ends_phrase(t, at))
            ends += t.substr(0, static_cast<std::size_t>(at)).back();
    EXPECT_EQ(ends, u"・、速）。");
}

TEST(LineBreak, TextsKeptInWholePhrasesBreakWherePhrasesPart) {
    struct Case {
        const char* text;
        double width_ems;
        const char* lines;
    } cases[] = {
        {"多雨（短期）", 5, "多雨|（短期）"},
        {"気温・降水量・風向風速・日照時間", 9, "気温・降水量・|風向風速・日照時間"},
        {"空欄は統計しない", 5, "空欄は統計|しない"}, // no phrase fits: broken as any text is
        {"西暦＼異常気象名", 5, "西暦＼|異常気象名"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(wrap_lines(c.text, c.width_ems, ems, true)), c.lines) << c.text;
}

// A sheet's split after so many characters, kept where a line may begin there; else the breaker's, and a
// period of years parted after its hyphen, never before it.
TEST(LineBreak, ASplitAfterSoManyCharactersKeptWhereALineMayBeginThere) {
    struct Case {
        const char* text;
        std::size_t at, width;
        const char* lines;
    } cases[] = {
        {"西暦＼異常気象名", 5, 5, "西暦＼異常|気象名"},
        {"▲多雨（長期）", 5, 5, "▲多雨（長|期）"},
        {"多雨（短期）", 5, 5, "多雨|（短期）"},           // "）" would begin a line
        {"▲その他（水象害）", 5, 5, "▲その他|（水象害）"}, // "（" would end one
        {"1979-2000", 4, 6, "1979-|2000"},                 // "-2000" would read as a negative number
        {"年＼項目", 5, 5, "年＼項目"},
        {"", 4, 6, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(parted_after(c.text, c.at, c.width)), c.lines) << c.text;
    // The hyphen of a period is a place to break, that of a sign is not.
    EXPECT_EQ(line_starts(std::string_view("1979-2000")), (std::vector<std::size_t>{5, 9}));
    EXPECT_EQ(line_starts(std::string_view("-2000")), (std::vector<std::size_t>{5}));
}

} // namespace

// A label's lines where the designed face runs up to a tenth narrower than ours: a text that face holds on
// one line stays on one, the least narrowing that keeps a word's last character off the start of a line is
// taken, and where none does, the line before gives its last character along.
TEST(LineBreak, ALabelsLinesKeepAWordsLastCharacterWithItsWord) {
    struct Case {
        const char* text;
        double width_ems;
        const char* lines;
    } cases[] = {
        {"地点をクリックしてください", 12,
         "地点をクリックしてください"},          // 13 ems: one line, a tenth narrower
        {"1971-2000(30)", 6.2, "1971-2000(30)"}, // 6.5 ems
        {"地点をクリックしてください", 11, "地点をクリックしてくだ|さい"}, // 13 ems: too wide for one line
        {"現在のパス", 4, "現在の|パス"},
        {"範囲を指定してください。次へ", 10, "範囲を指定してくだ|さい。次へ"},
        {"館野のデータを出力します\r\n開始", 11, "館野のデータを出力します|開始"},
        {"東京都のデータ", 5, "東京都の|データ"}, // no word's end starts a line: broken as it is
        {"あ\r\nい", 5, "あ|い"},
        {"正確な値は、その国", 4, "正確な値|は、その|国"}, // "は" and "国" are words of their own
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(fitted_lines(c.text, c.width_ems, ems, 90)), c.lines) << c.text;
}

// The resident kilobytes of a library's pages in this process (LIBRARY a part of its file's name).
long resident_kib(const char* library) {
    std::FILE* f = std::fopen("/proc/self/smaps", "r");
    if (!f)
        return -1;
    char line[1024];
    bool in_library = false;
    long kib = 0;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long from = 0, to = 0;
        if (std::sscanf(line, "%lx-%lx ", &from, &to) == 2 && std::strchr(line, '-') < std::strchr(line, ' '))
            in_library = std::strstr(line, library) != nullptr;
        else if (in_library && std::strncmp(line, "Rss:", 4) == 0)
            kib += std::atol(line + 4);
    }
    std::fclose(f);
    return kib;
}

TEST(LineBreak, AParagraphPartedIntoWordsLeavesTheDictionarysPagesFreeAndBreaksAlikeAgain) {
    // Wrapped to three lines that a narrower face cannot bring to one: the dictionary parts its words.
    const std::string text = "このプログラムは、異常気象と気象災害の資料を検索し、その内容を表示します。";
    const std::string first = joined(fitted_lines(text, 14, ems, 90));
    release_dictionary_pages();
    EXPECT_LE(resident_kib("libicudata"), 64);
    // The breakers' code and read-only tables go with the dictionary's pages; what the library writes stays.
    EXPECT_LE(resident_kib("libicuuc"), 256);
    EXPECT_EQ(joined(fitted_lines(text, 14, ems, 90)), first);
    EXPECT_NE(first.find('|'), std::string::npos);
}
