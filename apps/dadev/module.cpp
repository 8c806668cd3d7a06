#include "apps/dadev/module.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/remark_code.h"

#include <cstdlib>

namespace dadev {

namespace text = platform::text;

StationFlags::StationFlags() {
    sekisetu.fill(-1);
}

void fill_word_tables(Module& m) {
    m.wind_direction_name = {"   ", "NNE", " NE", "ENE", "  E", "ESE", " SE", "SSE", "  S",
                             "SSW", " SW", "WSW", "  W", "WNW", " NW", "NNW", "  N", "  X"};
    m.weather_link = {"", " ", "一時", "時々", "後", "後一時", "後時々", "を伴う", ""};
    m.weather_word = {
        "天気なし", "快晴",   "晴",   "薄曇", "曇",     "霧",     "霧雨",     "雨",         "大雨",
        "暴風雨",   "みぞれ", "雪",   "大雪", "暴風雪", "ふぶき", "地ふぶき", "",           "",
        "",         "",       "大風", "雷",   "あられ", "ひょう", "大風・雷", "雷・あられ", "雷・ひょう",
        "雷・霧",   "",       "",     "",     "×",      ""};
}

std::string remark_append(int year, std::string_view value, int code, std::string_view kind) {
    int c = std::abs(code);
    if (year >= 1991)
        return shared::remark_append(value, c, kind);
    switch (c) {
    case 1:
        return "× ";
    case 2:
        return " ";
    case 3:
        return "≦" + std::string(value);
    case 4:
        return "≧" + std::string(value);
    case 5:
        return std::string(value) + ")";
    case 6:
        return "― ";
    case 9:
        return std::string(value) + "*";
    default:
        return std::string(value) + " ";
    }
}

namespace {
bool changeover(std::int32_t flag) {
    return flag >= 199000;
}
} // namespace

std::string station_mark(std::int32_t flag, int year, int month, std::string_view blank) {
    if (flag == 1)
        return "＊";
    if (flag == 2)
        return "＃";
    if (changeover(flag))
        return year * 100 + month < flag ? "＊" : "＠";
    return std::string(blank);
}

bool visual_shown(std::int32_t flag, int year, int month) {
    if (flag == 0 || flag == 1)
        return true;
    return flag != 2 && flag > year * 100 + month;
}

std::string snow_grid_mark(std::int32_t flag, std::int32_t flag2, int year, int month) {
    if (flag2 > year * 100 + month || flag != 0)
        return flag == 1 ? "＊" : "  ";
    return "＠";
}

std::string direction_text(const Module& m, std::int32_t code) {
    return code >= 0 && code <= 17 ? m.wind_direction_name[std::size_t(code)] : std::string();
}

std::string summary_words(const Module& m, std::string_view groups) {
    std::string out;
    for (std::size_t g = 0; g + 5 <= groups.size() && g < 20; g += 5) {
        std::string_view group = groups.substr(g, 5);
        double kv = text::val(group.substr(0, 1));
        double wv = text::val(group.substr(2, 2));
        int k = kv >= 0 && kv <= 8 ? static_cast<int>(kv) : 0;
        int w = wv >= 0 && wv <= 32 ? static_cast<int>(wv) : 0;
        std::string link = k != 0 ? m.weather_link[std::size_t(k)] : std::string();
        std::string word = w != 0 ? m.weather_word[std::size_t(w)] : std::string();
        if (k == 7)
            out += "," + word + link;
        else
            out += link + word;
    }
    return out;
}

int station_row(int position, int first) {
    return first + position - 1 + (position - 1) / 5;
}

int row_position(int row, int first) {
    int a = row - first; // 0-based place below the first station row
    if (a < 0)
        return 0;
    if (a % 6 == 5)
        return 0;
    return a - a / 6 + 1;
}

int rows_needed(int n, int first) {
    return n <= 0 ? first : first + n + (n - 1) / 5;
}

std::string tenths_text(std::int32_t v) {
    return text::format_number(v / 10.0, "##0.0");
}

std::string whole_text(std::int32_t v) {
    return text::format_number(v, "##");
}

std::string count_text(std::int32_t v) {
    return v == 0 ? std::string("0") : text::format_number(v, "##");
}

std::string value_legend(int year, bool station_marks) {
    std::string s = "【記号の説明】";
    if (station_marks)
        s += "\r\n地点番号左側の記号　＊：目視観測２回　＠：自動地上気象観測装置　＃：山岳用地上自動観測装置";
    if (year < 1991)
        s += "\r\n数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　≦：推定値（極値、"
             "値以下）"
             "　≧；推定値（極値、値以上）"
             "\r\n　　　　　　　　　　　　　　　*：同一極値が２つ以上ある場合の最新起日";
    else
        s += "\r\n数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　]：資料不足値　*"
             "：同一極値が２つ以上ある場合の最新起日";
    return s;
}

int days_of_month(int year, int month) {
    static constexpr int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && year % 4 == 0 ? 29 : d[month - 1];
}

} // namespace dadev
