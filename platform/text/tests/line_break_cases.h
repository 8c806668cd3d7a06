#pragma once
// Texts the suite broke where Japanese typesetting never breaks, and the rules' own cases: each at a width in
// ems, where a full-width character is an em and an ASCII one half of it, and the lines it must break into.
#include <vector>

namespace platform::text::cases {

struct LineBreakCase {
    const char* what;
    const char* text;
    double width_ems;
    std::vector<const char*> lines;
};

inline const std::vector<LineBreakCase>& line_break_cases() {
    static const std::vector<LineBreakCase> cases = {
        {"zaviderezu's and vorudovu's guidance: no line begins with 。",
         "上川支庁のデータが表示されます。地点を選択して下さい。",
         15,
         {"上川支庁のデータが表示されま", "す。地点を選択して下さい。"}},
        {"hazardstats' print heading: no line begins with ）", "多雨（短期）", 5, {"多雨（短", "期）"}},
        {"no line ends with （", "多雨（短期）", 3, {"多雨", "（短", "期）"}},
        {"netdaily's status: a station number stays whole and with its name",
         "「表示開始」をクリックすると、44132東京  (４要素)のデータが表示されます。",
         16,
         {"「表示開始」をクリックすると、", "44132東京  ", "(４要素)のデータが表示されます。"}},
        {"world's notes: no line begins with ）",
         "②統計に使う観測は１日に最大４回（日本時間の03時、09時、15時、21時）です。",
         33,
         {"②統計に使う観測は１日に最大４回（日本時間の03時、09時、15時、", "21時）です。"}},
        {"world's notes: no line begins with 、",
         "正確な値は、その国の気象機関に",
         5,
         {"正確な値", "は、その国", "の気象機関", "に"}},
        {"no line begins with 」", "今日は「晴れ」", 3, {"今日は", "「晴", "れ」"}},
        {"no line begins with a small kana", "あいうちょっと", 4, {"あいう", "ちょっと"}},
        {"no line begins with ー", "アデータ", 2, {"ア", "デー", "タ"}},
        {"a number stays whole and with its unit", "気温は12345度", 6, {"気温は", "12345度"}},
        {"full-width letters and digits stay whole", "メモリ３２ＭＢ以上", 6, {"メモリ", "３２ＭＢ以上"}},
        {"a Latin word stays whole", "設定はHighColorです", 5, {"設定は", "HighColor", "です"}},
        {"a run without a break is parted where the line is full", "abcdefghij", 2, {"abcd", "efgh", "ij"}},
        {"blanks that end a line hang past it", "東京　大阪", 2, {"東京　", "大阪"}},
        {"blanks part the lines first, as the old toolkit parted them",
         "被害　　（人・棟など）数",
         9,
         {"被害　　", "（人・棟など）数"}},
        {"a line break in the text ends the line", "一行目\r\n二行目", 10, {"一行目", "二行目"}},
        {"a caption its line holds is that line, its blanks kept", "東京　大阪", 5, {"東京　大阪"}},
        {"a single character wider than its line stands alone on it", "年", 0.5, {"年"}},
    };
    return cases;
}

} // namespace platform::text::cases
