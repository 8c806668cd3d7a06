/*
 * Holds the menu's fixed label and element lists and turns station index entries into the text the
 * menu shows. The list items double as data: station_kind chooses the kind text and mark,
 * station_item writes them into the item, and kind_of_item and item_admitted later read the kind
 * back from the last five characters. A change to the item's layout or to a kind's wording must
 * therefore be made on both the writing and the reading side. The element lists likewise carry
 * their codes in fixed leading columns.
 */
#include "apps/netnorms/menu/menu_tables.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace netnorms {

namespace text = platform::text;

// Slots 1 to 12 are the months, 13 is the year and 14 to 25 are the three-month spans, ordered by
// their closing month. Slot minus 13 gives that month: slot 14 is November to January and closes
// in month 1, slot 25 closes in month 12. Slot 0 stays blank so that month numbers index directly.
void fill_month_label(std::array<std::string, 26>& labels) {
    const char* const texts[26] = {
        "",        "   １月", "   ２月", "   ３月", "   ４月", "   ５月", "   ６月", "   ７月", "   ８月",
        "   ９月", "   10月", "   11月", "   12月", "     年", "11～1月", "12～2月", " 1～3月", " 2～4月",
        " 3～5月", " 4～6月", " 5～7月", " 6～8月", " 7～9月", "8～10月", "9～11月", "10-12月"};
    for (std::size_t i = 0; i < 26; ++i)
        labels[i] = texts[i];
}

// Each entry is a four-digit code, a blank and the name from column 6, and the menu cuts it at
// exactly those columns. The order is by element group, not by code (0700 follows 1300), because
// komoku_group treats each group as one unbroken run of positions.
const std::array<const char*, kYosoItems + 1> kYosoList = {"",
                                                           "0500 平均気温(℃)",
                                                           "0600 日最高気温平均(℃)",
                                                           "1000 日最高気温0.0℃未満日数",
                                                           "1100 日最高気温25.0℃以上日数",
                                                           "1200 日最高気温30.0℃以上日数",
                                                           "1300 日最高気温35.0℃以上日数",
                                                           "0700 日最低気温平均(℃)",
                                                           "1500 日最低気温0.0℃未満日数",
                                                           "1600 日最低気温25.0℃以上日数",
                                                           "2600 平均風速(m/s)",
                                                           "2200 日最大風速10m/s以上日数",
                                                           "2300 日最大風速15m/s以上日数",
                                                           "2400 日最大風速20m/s以上日数",
                                                           "2500 日最大風速30m/s以上日数",
                                                           "3500 日照時間(時間)",
                                                           "4000 降水量(㎜)",
                                                           "4600 日降水量1.0mm以上日数",
                                                           "4700 日降水量10.0mm以上日数",
                                                           "4800 日降水量30.0mm以上日数",
                                                           "4100 日降水量50.0mm以上日数",
                                                           "4200 日降水量70.0mm以上日数",
                                                           "4300 日降水量100.0mm以上日数",
                                                           "6200 積雪の深さ最大(cm)",
                                                           "5500 日最深積雪5cm以上日数",
                                                           "5100 日最深積雪10cm以上日数",
                                                           "5200 日最深積雪20cm以上日数",
                                                           "5300 日最深積雪50cm以上日数",
                                                           "5400 日最深積雪100cm以上日数",
                                                           "6300 積雪１時間差合計(cm)"};

// The two leading digits are the position in kYosoList where the group starts, so inserting or
// moving an entry there means renumbering here.
const std::array<const char*, kKomokuItems + 1> kKomokuList = {
    "",           "01平均気温", "02日最高気温",     "07日最低気温",      "10平均風速", "11日最大風速",
    "15日照時間", "16降水量",   "23積雪の深さ最大", "29積雪１時間差合計"};

// The menu shows entry k in list row k - 1 and turns the chosen row back into the entry, so the
// order here is also the order on screen.
const std::array<const char*, 9> kJunYosoList = {"",
                                                 "0500 平均気温(℃)",
                                                 "0600 日最高気温平均(℃)",
                                                 "0700 日最低気温平均(℃)",
                                                 "2600 平均風速(m/s)",
                                                 "3500 日照時間(時間)",
                                                 "4000 降水量(㎜)",
                                                 "6200 積雪の深さ最大(cm)",
                                                 "6300 積雪１時間差合計(cm)"};
// The ten-day list without the mean wind speed.
const std::array<const char*, 8> kDayYosoList = {"",
                                                 "0500 平均気温(℃)",
                                                 "0600 日最高気温平均(℃)",
                                                 "0700 日最低気温平均(℃)",
                                                 "3500 日照時間(時間)",
                                                 "4000 降水量(㎜)",
                                                 "6200 積雪の深さ最大(cm)",
                                                 "6300 積雪１時間差合計(cm)"};
// Without wind speed and without both snow elements, which is why no pentad choice can ask for a
// snow station.
const std::array<const char*, 6> kHanjunYosoList = {"",
                                                    "0500 平均気温(℃)",
                                                    "0600 日最高気温平均(℃)",
                                                    "0700 日最低気温平均(℃)",
                                                    "3500 日照時間(時間)",
                                                    "4000 降水量(㎜)"};

// A group ends just before the next one starts: for k = 2 the entries begin with "02" and "07",
// which gives positions 2 to 6. A group of one element, such as k = 1, gives first equal to last.
Group komoku_group(int k) {
    const int first = text::val_integer<int>(text::left(kKomokuList[static_cast<std::size_t>(k)], 2));
    // The last group has no successor to take its end from; reading entry k + 1 for k = 9 would
    // run past the array.
    if (first == 29 || k >= kKomokuItems)
        return {first, 29};
    return {first, text::val_integer<int>(text::left(kKomokuList[static_cast<std::size_t>(k + 1)], 2)) - 1};
}

// The flags must match a whole pattern; any other combination gives nothing and the caller decides
// what to do with the station. Each kind text is three characters long, so that with its
// parentheses it fills the five-character ending that the readers compare.
std::optional<StationKind> station_kind(std::string_view flags) {
    if (flags == "10000")
        return StationKind{"雨のみ", " "};
    if (flags == "11100")
        return StationKind{"３要素", " "};
    if (flags == "11110")
        return StationKind{"４要素", " "};
    if (flags == "00001")
        return StationKind{"積　雪", "*"};
    return std::nullopt;
}

namespace {
// The characters of `s` up to the first of the `stops`.
std::string up_to(const std::string& s, std::initializer_list<std::string_view> stops) {
    // A stop that does not occur makes find return npos, the largest value, so min ignores it. The
    // earliest stop present wins whatever its order in the list, and text without a stop is kept
    // whole.
    std::size_t end = s.size();
    for (std::string_view stop : stops)
        end = std::min(end, s.find(stop));
    return s.substr(0, end);
}
} // namespace

std::string index_name(const shared::network::IndexEntry& e) {
    return up_to(e.name_field, {"　"});
}
std::string index_reading(const shared::network::IndexEntry& e) {
    return up_to(e.roman_field, {" ", ","});
}

// Only the first fault found is reported. A name or reading field that begins with its stop
// character counts as missing, because the cut leaves nothing.
std::string record_fault(const shared::network::IndexEntry& e) {
    if (e.chiten_no == 0)
        return "地点番号がありません。おかしなデータです。";
    if (index_name(e).empty())
        return "地点漢字名がありません。おかしなデータです。";
    if (index_reading(e).empty())
        return "ローマ字綴りがありません。おかしなデータです。";
    return {};
}

// The menu reads the area from columns 1 and 2, the number from columns 1 to 5 and the mark from
// column 6, which fits a five-digit number. Number 44132 of kind ４要素 gives "44132
// name(reading)(４要素)".
std::string station_item(const shared::network::IndexEntry& e, const StationKind& k) {
    return std::to_string(e.chiten_no) + k.mark + index_name(e) + "(" + index_reading(e) + ")(" + k.kind +
           ")";
}

// Degrees and minutes go in as the index holds them; only the height is converted to a number and
// back.
std::string station_position(const shared::network::IndexEntry& e) {
    return "北緯" + e.latitude_degrees + "度" + e.latitude_minutes + "分　東経" + e.longitude_degrees + "度" +
           e.longitude_minutes + "分　標高" + text::cstr(text::val(e.height)) + "ｍ";
}

// Reverses the kind text of station_kind into a number, with 9 standing for a snow station.
std::optional<int> kind_of_item(std::string_view item) {
    const std::string suffix = text::right(item, 5);
    if (suffix == "(積　雪)")
        return 9;
    if (suffix == "(４要素)")
        return 4;
    if (suffix == "(３要素)")
        return 3;
    if (suffix == "(雨のみ)")
        return 1;
    return std::nullopt;
}

// Code ranges decide which station kinds qualify, and a code between the ranges, or 0 before any
// element is chosen, admits no station. Temperature and wind codes need three or four elements,
// sunshine codes need four.
bool item_admitted(int yoso_code, std::string_view item) {
    const std::string suffix = text::right(item, 5);
    if (yoso_code >= 500 && yoso_code <= 2626)
        return suffix == "(４要素)" || suffix == "(３要素)";
    if (yoso_code >= 3500 && yoso_code <= 3626)
        return suffix == "(４要素)";
    // Precipitation is tested by exclusion: code 4600 admits rain-only stations as well as those
    // with three or four elements, and turns away only the snow stations.
    if (yoso_code >= 4000 && yoso_code <= 4800)
        return suffix != "(積　雪)";
    if (yoso_code >= 5100 && yoso_code <= 6400)
        return suffix == "(積　雪)";
    return false;
}

} // namespace netnorms
