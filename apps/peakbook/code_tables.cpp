/*
 * Fills the fixed text tables that the windows take their titles and headings from, and cuts an
 * item's name out of its table entry. fill_code_tables copies constant arrays into a CodeTables
 * held by the caller, and item_name then reads that same object, so it has to be filled before
 * names are asked for. Before the fill the entries are empty strings.
 */
#include "apps/peakbook/code_tables.h"

#include "platform/text/strings.h"

namespace peakbook {

void fill_code_tables(CodeTables& t) {
    // The position in this array is the item number, and the last two digits of the code repeat
    // it: position 16 holds "0116". The first two digits are the element group, numbered as in
    // kGroups, so "0116" belongs to "01 気圧". An entry moved or inserted shifts the item numbers of
    // those behind it.
    static constexpr const char* kItems[36] = {"0800 降雪の深さ月合計",
                                               "0301 日最大風速・風向",
                                               "0302 日最大瞬間風速・風向",
                                               "0403 日最大10分間降水量",
                                               "0404 日最大１時間降水量",
                                               "0405 日降水量",
                                               "0206 日最高気温の高い方から",
                                               "0207 日最低気温の低い方から",
                                               "0508 日最小相対湿度",
                                               "0209 月平均気温の高い方から",
                                               "0210 月平均気温の低い方から",
                                               "0411 月降水量の多い方から",
                                               "0412 月降水量の少ない方から",
                                               "0613 月間日照時間の多い方から",
                                               "0614 月間日照時間の少ない方から",
                                               "0715 月最深積雪",
                                               "0116 日最低海面気圧",
                                               "0817 降雪の深さ日合計",
                                               "0418 月最大24時間降水量",
                                               "0219 日最高気温の低い方から",
                                               "0220 日最低気温の高い方から",
                                               "0221 年平均気温の高い方から",
                                               "0222 年平均気温の低い方から",
                                               "0423 年降水量の多い方から",
                                               "0424 年降水量の少ない方から",
                                               "0625 年間日照時間の多い方から",
                                               "0626 年間日照時間の少ない方から",
                                               "0827 降雪の深さ寒候年合計",
                                               "0228 日最高気温0℃未満寒候年間日数",
                                               "0229 日最高気温25℃以上年間日数",
                                               "0230 日最高気温30℃以上年間日数",
                                               "0231 日最高気温35℃以上年間日数",
                                               "0232 日最低気温0℃未満寒候年間日数",
                                               "0233 日最低気温25℃以上年間日数",
                                               "0234 日平均気温0℃未満寒候年間日数",
                                               "0235 日平均気温25℃以上年間日数"};
    // Item 51 stands at position 0, so the last two digits of a code are its position plus 51:
    // position 10 holds "0861", item 61.
    static constexpr const char* kItems3[11] = {
        "0251 ３か月間の平均気温高い方から",      "0252 ３か月間の平均気温低い方から",
        "0453 ３か月間の降水量多い方から",        "0454 ３か月間の降水量少ない方から",
        "0655 ３か月間の日照時間多い方から",      "0656 ３か月間の日照時間少ない方から",
        "0257 ３か月間の日最高気温30℃以上の日数", "0258 ３か月間の日最低気温25℃以上の日数",
        "0259 ３か月間の日最高気温０℃未満の日数", "0260 ３か月間の日最低気温０℃未満の日数",
        "0861 降雪の深さ３か月間の合計"};
    static constexpr const char* kGroups[9] = {"",        "01 気圧",     "02 気温", "03 風",  "04 降水量",
                                               "05 湿度", "06 日照時間", "07 積雪", "08 降雪"};
    // Here the position is not the group code: position 2 holds "04 降水量", whereas kGroups has it
    // at position 4.
    static constexpr const char* kGroups3[5] = {"", "02 気温", "04 降水量", "06 日照時間", "08 降雪"};
    // Period p is the three months that end in month p: period 1 is November to January, period 12
    // October to December. Position 0 stays blank so that a period number can be used as the index
    // directly.
    static constexpr const char* kPeriods[13] = {"",         "11～１月", "12～２月", "１～３月", "２～４月",
                                                 "３～５月", "４～６月", "５～７月", "６～８月", "７～９月",
                                                 "８～10月", "９～11月", "10～12月"};
    for (std::size_t i = 0; i < 36; ++i)
        t.komoku_table[i] = kItems[i];
    for (std::size_t i = 0; i < 11; ++i)
        t.komoku3_table[i] = kItems3[i];
    for (std::size_t i = 0; i < 9; ++i)
        t.yoso_table[i] = kGroups[i];
    for (std::size_t i = 0; i < 5; ++i)
        t.yoso3_table[i] = kGroups3[i];
    for (std::size_t i = 0; i < 13; ++i)
        t.kikan3_table[i] = kPeriods[i];
}

// Item 5 gives "0405 日降水量" and, from the sixth character on, "日降水量".
std::string item_name(const CodeTables& t, int item) {
    if (item >= 0 && item <= 35)
        return platform::text::mid(t.komoku_table[static_cast<std::size_t>(item)], 6);
    // The three-month items are stored from 0, so item 53 is read at position 2.
    if (item >= 51 && item <= 61)
        return platform::text::mid(t.komoku3_table[static_cast<std::size_t>(item - 51)], 6);
    // Numbers outside both ranges, such as 36 to 50, give an empty name instead of an index past
    // the array.
    return {};
}

} // namespace peakbook
