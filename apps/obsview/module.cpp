#include "apps/obsview/module.h"

#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <algorithm>

namespace obsview {

void fill_code_tables(Module& m) {
    for (auto& t : m.genbo_tenki_text)
        t.clear();
    static const std::pair<int, const char*> words[] = {
        {1, "快晴"},      {2, "晴"},          {3, "薄曇"},        {4, "曇"},         {5, "煙霧"},
        {6, "砂塵嵐"},    {7, "高い地吹雪"},  {8, "霧"},          {9, "霧雨"},       {10, "雨"},
        {11, "みぞれ"},   {12, "雪"},         {13, "あられ"},     {14, "ひょう"},    {15, "雷"},
        {16, "にわか雨"}, {17, "着氷性の雨"}, {18, "着氷性の霧"}, {19, "にわか雪"},  {22, "霧雪"},
        {23, "凍雨"},     {24, "細氷"},       {28, "もや"},       {101, "降水現象"},
    };
    for (auto [code, text] : words)
        m.genbo_tenki_text[static_cast<std::size_t>(code)] = text;

    for (auto& t : m.sdp_gaikyo_hiru)
        t.clear();
    for (auto& t : m.sdp_gaikyo_yoru)
        t.clear();
    static const char* day_and_night[][2] = {
        {"曇", "降水なし"},     {"曇一時雨", "一時雨"}, {"曇一時雪", "一時雪"},
        {"曇時々雨", "時々雨"}, {"曇時々雪", "時々雪"}, {"雨", "雨"},
        {"雪", "雪"},           {"大雨", "大雨"},       {"大雪", "大雪"},
    };
    for (int c = 1; c <= 9; ++c) {
        m.sdp_gaikyo_hiru[static_cast<std::size_t>(c)] = day_and_night[c - 1][0];
        m.sdp_gaikyo_yoru[static_cast<std::size_t>(c)] = day_and_night[c - 1][1];
    }
    static const char* day_only[] = {"晴",
                                     "晴一時雨",
                                     "晴一時雪",
                                     "晴時々雨",
                                     "晴時々雪",
                                     "雨、晴れ間あり",
                                     "雪、晴れ間あり",
                                     "大雨、晴れ間あり",
                                     "大雪、晴れ間あり"};
    for (int c = 11; c <= 19; ++c)
        m.sdp_gaikyo_hiru[static_cast<std::size_t>(c)] = day_only[c - 11];
    // Codes 21 to 29 and 31 to 39 read the same by day and by night: a phenomenon with the precipitation.
    static const char* with_fog[] = {"霧、降水なし",     "一時雨、霧を伴う", "一時雪、霧を伴う",
                                     "時々雨、霧を伴う", "時々雪、霧を伴う", "雨、霧を伴う",
                                     "雪、霧を伴う",     "大雨、霧を伴う",   "大雪、霧を伴う"};
    static const char* with_wind[] = {"大風、降水なし",     "一時雨、大風を伴う", "一時雪、大風を伴う",
                                      "時々雨、大風を伴う", "時々雪、大風を伴う", "雨、大風を伴う",
                                      "雪、大風を伴う",     "大雨、大風を伴う",   "大雪、大風を伴う"};
    for (int k = 0; k < 9; ++k) {
        auto fog = static_cast<std::size_t>(21 + k), wind = static_cast<std::size_t>(31 + k);
        m.sdp_gaikyo_hiru[fog] = m.sdp_gaikyo_yoru[fog] = with_fog[k];
        m.sdp_gaikyo_hiru[wind] = m.sdp_gaikyo_yoru[wind] = with_wind[k];
    }

    static const char* group_words[33] = {
        "天気なし", "快晴",   "晴",   "薄曇", "曇",     "霧",     "霧雨",     "雨",         "大雨",
        "暴風雨",   "みぞれ", "雪",   "大雪", "暴風雪", "ふぶき", "",         "",           "",
        "",         "",       "大風", "雷",   "あられ", "ひょう", "大風・雷", "雷・あられ", "雷・ひょう",
        "雷・霧",   "",       "",     "",     "×",      "",
    };
    for (std::size_t i = 0; i < m.sdp_tenki_text.size(); ++i)
        m.sdp_tenki_text[i] = group_words[i];
    static const char* links[9] = {"", " ", "一時", "時々", "後", "後一時", "後時々", "を伴う", ""};
    for (std::size_t i = 0; i < m.sdp_tenki_link.size(); ++i)
        m.sdp_tenki_link[i] = links[i];
}

void fill_compass_name(Module& m) {
    static const char* names[17] = {"",     "NNE ", "NE ",  "ENE ", "E ",   "ESE ", "SE ",  "SSE ", "S ",
                                    "SSW ", "SW ",  "WSW ", "W ",   "WNW ", "NW ",  "NNW ", "N "};
    for (std::size_t i = 0; i < m.compass_name.size(); ++i)
        m.compass_name[i] = names[i];
}

int year_month(const Module& m) {
    return platform::text::to_integer_or<int>(
        platform::text::val(m.sel_year) * 100 + platform::text::val(m.sel_month), 0);
}

std::string month_number(const Module& m) {
    return platform::text::cstr(platform::text::val(m.sel_month));
}

std::string title_station(const Module& m, const std::string& number_text, bool old_name) {
    std::string t = number_text;
    double number = platform::text::val(number_text);
    int count = std::min(m.zenstn_count, kMaxStations);
    for (int k = 1; k <= count; ++k) {
        if (m.zenstn[static_cast<std::size_t>(k)] != number)
            continue;
        t += "  ";
        t += m.zenstn[static_cast<std::size_t>(k)] == 47898 && old_name
                 ? std::string("清水/足摺")
                 : m.zenstn_name[static_cast<std::size_t>(k)];
    }
    return t;
}

} // namespace obsview
