#include "shared/network/area_code.h"

namespace shared::network {
namespace {

struct Area {
    int code;
    const char* caption;
};

constexpr Area kAreas[] = {
    {11, "宗谷"},   {12, "上川"}, {13, "留萌"},   {14, "石狩"}, {15, "空知"},   {16, "後志"},
    {17, "網走"},   {18, "根室"}, {19, "釧路"},   {20, "十勝"}, {21, "胆振"},   {22, "日高"},
    {23, "渡島"},   {24, "桧山"}, {31, "青森"},   {32, "秋田"}, {33, "岩手"},   {34, "宮城"},
    {35, "山形"},   {36, "福島"}, {40, "茨城"},   {41, "栃木"}, {42, "群馬"},   {43, "埼玉"},
    {44, "東京"},   {45, "千葉"}, {46, "神奈川"}, {48, "長野"}, {49, "山梨"},   {50, "静岡"},
    {51, "愛知"},   {52, "岐阜"}, {53, "三重"},   {54, "新潟"}, {55, "富山"},   {56, "石川"},
    {57, "福井"},   {60, "滋賀"}, {61, "京都"},   {62, "大阪"}, {63, "兵庫"},   {64, "奈良"},
    {65, "和歌山"}, {66, "岡山"}, {67, "広島"},   {68, "島根"}, {69, "鳥取"},   {71, "徳島"},
    {72, "香川"},   {73, "愛媛"}, {74, "高知"},   {81, "山口"}, {82, "福岡"},   {83, "大分"},
    {84, "長崎"},   {85, "佐賀"}, {86, "熊本"},   {87, "宮崎"}, {88, "鹿児島"}, {91, "沖縄"},
    {92, "南大東"}, {93, "宮古"}, {94, "八重山"},
};

} // namespace

std::string_view area_caption(int code) {
    for (const Area& a : kAreas)
        if (a.code == code)
            return a.caption;
    return {};
}

bool is_area(int code) {
    return !area_caption(code).empty();
}

std::string area_title(int code) {
    std::string_view caption = area_caption(code);
    if (caption.empty())
        return {};
    const char* suffix = "県";
    if ((code >= 11 && code <= 24) || code == 93 || code == 94)
        suffix = "支庁";
    else if (code == 44)
        suffix = "都";
    else if (code == 92)
        suffix = "村";
    else if (code == 61 || code == 62)
        suffix = "府";
    return std::string(caption) + suffix;
}

} // namespace shared::network
