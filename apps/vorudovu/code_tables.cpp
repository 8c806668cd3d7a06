/*
 * Fills the fixed menu texts and cuts an item's display name out of its entry; the position in
 * komoku_table is the item number, so entries must not be moved.
 */
#include "apps/vorudovu/code_tables.h"

#include "platform/text/strings.h"

namespace vorudovu {

void fill_code_tables(CodeTables& t) {
    t.yoso_table = {"", "01 気温", "02 風向風速", "03 降水量", "04 日照時間", "05 積雪"};
    t.kyokuchi_yoso_table = {"", "01 降水量、気温、風向風速、日照時間", "05 積雪", "", ""};
    t.komoku_table = {};
    const std::pair<int, const char*> items[] = {
        {0, "0500 積雪差月合計"},           {1, "0201 日最大風速・風向"},
        {4, "0304 日最大１時間降水量"},     {5, "0305 日降水量"},
        {6, "0106 日最高気温の高い方から"}, {7, "0107 日最低気温の低い方から"},
        {9, "0109 月平均気温の高い方から"}, {10, "0110 月平均気温の低い方から"},
        {11, "0311 月降水量の多い方から"},  {12, "0312 月降水量の少ない方から"},
        {13, "0413 月間日照時間の多い方から"}, {14, "0414 月間日照時間の少ない方から"},
        {15, "0515 月最深積雪"},            {17, "0517 積雪差日合計"},
        {19, "0119 日最高気温の低い方から"}, {20, "0120 日最低気温の高い方から"},
        {21, "0121 年平均気温の高い方から"}, {22, "0122 年平均気温の低い方から"},
        {23, "0323 年降水量の多い方から"},  {24, "0324 年降水量の少ない方から"},
        {25, "0425 年間日照時間の多い方から"}, {26, "0426 年間日照時間の少ない方から"},
        {27, "0527 積雪差寒候年合計"}};
    // The list has gaps. Numbers without a text keep the empty string set above, and the others
    // stay at their own index.
    for (const auto& [i, s] : items)
        t.komoku_table[static_cast<std::size_t>(i)] = s;
}

std::string item_name(const CodeTables& t, int item) {
    if (item < 0 || item >= static_cast<int>(t.komoku_table.size()))
        return {};
    // Four digits and a blank fill the first five characters, so item 5, "0305 日降水量", gives
    // "日降水量".
    return platform::text::mid(t.komoku_table[static_cast<std::size_t>(item)], 6);
}

} // namespace vorudovu
