// The monthly summaries of Form6: one column per station of the area with its month's statistics from the
// 10-day/monthly file, compared with the 1979-2000 normals; the snow summary with the snow stations' figures.
#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/cell_text.h"
#include "apps/netdaily/tables/element_window.h"
#include "apps/netdaily/tables/grid_layout.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/marks.h"
#include "shared/network/records.h"

namespace netdaily {

namespace ui = platform::ui;
namespace net = shared::network;
namespace text = platform::text;

namespace {

struct Caption {
    int row;
    const char* c0;
    const char* c1;
};

constexpr Caption kSummaryCaptions[] = {
    {0, "要素", "観測所番号"}, {1, "", "観測所名"},         {3, "気温", "平均"},
    {4, "", "平年差"},         {5, "", "日最高気温"},       {6, "", "起日"},
    {7, "", "日最低気温"},     {8, "", "起日"},             {9, "", "最高気温平均"},
    {10, "", "平年差"},        {11, "", "最低気温平均"},    {12, "", "平年差"},
    {13, "", "積算気温"},      {15, "平均気温", " 0℃未満日数"}, {16, "", "25℃以上日数"},
    {18, "最高気温", " 0℃未満日数"}, {19, "", "25℃以上日数"}, {20, "", "30℃以上日数"},
    {21, "", "35℃以上日数"},   {23, "最低気温", " 0℃未満日数"}, {24, "", "25℃以上日数"},
    {26, "日照時間", "月計"},  {27, "", "平年比"},          {29, "", "0.1時間未満日数"},
    {31, "風向風速", "平均風速"}, {32, "", "最大風速"},     {33, "", "同風向"},
    {34, "", "起日"},          {35, "", "最多風向"},        {37, "", "10m/s以上日数"},
    {38, "", "15m/s以上日数"}, {39, "", "20m/s以上日数"},   {40, "", "30m/s以上日数"},
    {42, "降水量", "月計"},    {43, "", "平年比"},          {44, "", "日最大"},
    {45, "", "起日"},          {46, "", "最大１時間"},      {47, "", "起日"},
    {49, "", " 1㎜以上日数"},  {50, "", "10㎜以上日数"},    {51, "", "30㎜以上日数"},
    {52, "", "50㎜以上日数"},  {53, "", "70㎜以上日数"},    {54, "", "100㎜以上日数"},
};

constexpr Caption kSnowCaptions[] = {
    {0, "要素", "観測所番号"},     {1, "", "観測所名"},          {3, "最深積雪", "　　　月最大"},
    {4, "", "　　　　起日"},       {5, "", "　 平年比(％)"},     {7, "", "  3㎝以上日数"},
    {8, "", "  5㎝以上日数"},      {9, "", " 10㎝以上日数"},     {10, "", " 20㎝以上日数"},
    {11, "", " 50㎝以上日数"},     {12, "", "100㎝以上日数"},    {13, "", "200㎝以上日数"},
    {15, "積雪差", "　　　月最大"}, {16, "", "　　　　起日"},     {17, "", "　　　月合計"},
    {19, "", "  3㎝以上日数"},     {20, "", "  5㎝以上日数"},    {21, "", " 10㎝以上日数"},
    {22, "", " 20㎝以上日数"},     {23, "", " 50㎝以上日数"},    {24, "", "100㎝以上日数"},
    {26, "9～9時積雪差", "　　　月合計"}, {28, "", "  3㎝以上日数"}, {29, "", "  5㎝以上日数"},
    {30, "", " 10㎝以上日数"},     {31, "", " 20㎝以上日数"},    {32, "", " 50㎝以上日数"},
    {33, "", "100㎝以上日数"},
};

template <std::size_t N> void captions(ui::Grid& g, const Caption (&list)[N]) {
    for (const Caption& c : list) {
        put(g, c.row, 0, c.c0, false);
        g.cell_alignment(kLeftCenter);
        put(g, c.row, 1, c.c1, false);
        g.cell_alignment(c.row <= 1 ? kLeftCenter : kRightCenter);
    }
}


// The name cell: characters 6 up to the first blank among 6 to 13, or 6 to 13.
std::string name_of(const std::string& entry) {
    for (std::size_t i = 1; i <= 8; ++i)
        if (text::mid(entry, 5 + i, 1) == " ")
            return text::mid(entry, 6, i);
    return text::mid(entry, 6, 8);
}

} // namespace

void ElementWindow::syukei_grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid3;
    made3_.apply(g, summary_shape(false, st.print_chiten_count, p_.MDIForm1.width(), p_.MDIForm1.height(),
                                  scale_width() - g.left(), scale_height() - g.top()));
    g.clear();
    g.redraw(false);
    captions(g, kSummaryCaptions);
    lbltitle1.caption(text::left(st.sel_yyyymm, 4) + "年" +
                      std::to_string(static_cast<int>(text::val(text::mid(st.sel_yyyymm, 5, 2)))) + "月");
    lbltitle2.caption(st.area_title + "(" + std::to_string(st.print_chiten_count) + "地点)月集計値");
}

void ElementWindow::snowsyukei_grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid3;
    made3_.apply(g, summary_shape(true, st.print_chiten_count, p_.MDIForm1.width(), p_.MDIForm1.height(),
                                  scale_width() - g.left(), scale_height() - g.top()));
    g.clear();
    g.redraw(false);
    captions(g, kSnowCaptions);
    lbltitle1.caption(text::left(st.sel_yyyymm, 4) + "年" +
                      std::to_string(static_cast<int>(text::val(text::mid(st.sel_yyyymm, 5, 2)))) + "月");
    lbltitle2.caption(st.area_title + "(" + std::to_string(st.print_chiten_count) + "地点)　積雪月集計値");
}

void ElementWindow::syukei_grid_output() {
    const State& st = p_.st;
    if (read_pos < 1 || read_pos > kMaxSelected)
        return;
    ui::Grid& g = MSFlexGrid3;
    g.visible(true);
    const std::string& entry = st.sel_chiten_list[static_cast<std::size_t>(read_pos)];
    const int c = chiten_block + 1;
    const auto& m = element_juntsuki_table[4];
    const auto& names = st.wind_direction_name;
    const long index = static_cast<long>(text::val(text::mid(entry, 3, 3)));
    auto normal = [&](int slot) {
        return index >= 0 && index <= 999 ? normals_table[static_cast<std::size_t>(index)][static_cast<std::size_t>(slot)]
                                          : kNoNormal;
    };
    auto cell = [&](int r, std::string t) { put(g, r, c, std::move(t), true); };
    auto count = [&](int k) {
        return marked_plain(m.day_counts[static_cast<std::size_t>(k)], m.day_counts_flag[static_cast<std::size_t>(k)],
                            "d");
    };
    put(g, 0, c, text::left(entry, 5), false);
    g.cell_alignment(kLeftCenter);
    put(g, 1, c, name_of(entry), false);
    g.cell_alignment(kLeftCenter);

    const std::string mean = marked_real(m.temperature_mean, m.temperature_mean_flag, "d");
    cell(3, mean);
    cell(4, difference_text(mean, m.temperature_mean, normal(1)));
    const std::string hi = marked_real(m.temperature_highest, m.temperature_highest_flag, "d");
    cell(5, hi);
    cell(6, date_under(hi, m.temperature_highest_time, m.temperature_highest_time_flag, "ddhhn"));
    const std::string lo = marked_real(m.temperature_lowest, m.temperature_lowest_flag, "d");
    cell(7, lo);
    cell(8, date_under(lo, m.temperature_lowest_time, m.temperature_lowest_time_flag, "ddhhn"));
    const std::string max_mean = marked_real(m.temperature_max_mean, m.temperature_max_mean_flag, "d");
    cell(9, max_mean);
    cell(10, difference_text(max_mean, m.temperature_max_mean, normal(2)));
    const std::string min_mean = marked_real(m.temperature_min_mean, m.temperature_min_mean_flag, "d");
    cell(11, min_mean);
    cell(12, difference_text(min_mean, m.temperature_min_mean, normal(3)));
    cell(13, marked_plain(m.temperature_accumulated, m.temperature_accumulated_flag, "d"));
    const int temp_rows[][2] = {{15, 11}, {16, 12}, {18, 13}, {19, 14}, {20, 15}, {21, 16}, {23, 17}, {24, 18},
                                {29, 19}, {37, 7},  {38, 8},  {39, 9},  {40, 10}, {49, 1},  {50, 2},  {51, 3},
                                {52, 4},  {53, 5},  {54, 6}};
    for (const auto& rk : temp_rows)
        cell(rk[0], count(rk[1]));
    const std::string sun = marked_real(m.sunshine_total, m.sunshine_total_flag, "d");
    cell(26, sun);
    cell(27, ratio_text(sun, m.sunshine_total, normal(4), false));
    cell(31, marked_real(m.wind_speed_mean, m.wind_speed_mean_flag, "d"));
    const std::string wmax = marked_plain(m.wind_speed_max, m.wind_speed_max_flag, "d");
    cell(32, wmax);
    cell(33, is_missing_text(wmax) ? "× " : marked_direction(names, m.wind_direction_max, m.wind_direction_max_flag, "d"));
    cell(34, date_under(wmax, m.wind_speed_max_time, m.wind_speed_max_time_flag, "ddhhn"));
    cell(35, marked_direction(names, m.wind_direction_mode, m.wind_direction_mode_flag, "d"));
    const std::string prec = marked_plain(m.precipitation_total, m.precipitation_total_flag, "d");
    cell(42, prec);
    cell(43, ratio_text(prec, m.precipitation_total, normal(5), false));
    const std::string day_max = marked_plain(m.precipitation_max_day, m.precipitation_max_day_flag, "d");
    cell(44, day_max);
    cell(45, date_under(day_max, m.precipitation_max_day_day, m.precipitation_max_day_day_flag, "dd"));
    const std::string hour_max = marked_plain(m.precipitation_max_1h, m.precipitation_max_1h_flag, "d");
    cell(46, hour_max);
    cell(47, date_under(hour_max, m.precipitation_max_1h_time, m.precipitation_max_1h_time_flag, "ddhhn"));
    g.redraw(true);
}

void ElementWindow::snowsyukei_grid_output() {
    const State& st = p_.st;
    if (read_pos < 1 || read_pos > kMaxSelected)
        return;
    ui::Grid& g = MSFlexGrid3;
    g.visible(true);
    const std::string& entry = st.sel_chiten_list[static_cast<std::size_t>(read_pos)];
    const int c = chiten_block + 1;
    const auto& m = element_juntsuki_table[4];
    const long index = static_cast<long>(text::val(text::left(entry, 5))) % 1000;
    const std::int32_t normal =
        index >= 0 && index <= 999 ? normals_table[static_cast<std::size_t>(index)][1] : kNoNormal;
    auto cell = [&](int r, std::string t) { put(g, r, c, std::move(t), true); };
    auto count = [&](int k) {
        return marked_plain(m.day_counts[static_cast<std::size_t>(k)], m.day_counts_flag[static_cast<std::size_t>(k)],
                            "d");
    };
    put(g, 0, c, text::left(entry, 5), false);
    g.cell_alignment(kLeftCenter);
    put(g, 1, c, name_of(entry), false);
    g.cell_alignment(kLeftCenter);
    const std::string depth = marked_plain(m.snow_depth_max, m.snow_depth_max_flag, "d");
    cell(3, depth);
    cell(4, date_under(depth, m.snow_depth_max_time, m.snow_depth_max_time_flag, "ddhh"));
    cell(5, ratio_text(depth, m.snow_depth_max, normal, true));
    for (int k = 0; k < 7; ++k)
        cell(7 + k, count(32 + k));
    const std::string fall = marked_plain(m.snow_increase_max, m.snow_increase_max_flag, "d");
    cell(15, fall);
    cell(16, date_under(fall, m.snow_increase_max_day, m.snow_increase_max_day_flag, "dd"));
    cell(17, marked_plain(m.snow_increase_sum, m.snow_increase_sum_flag, "d"));
    for (int k = 0; k < 6; ++k)
        cell(19 + k, count(20 + k));
    cell(26, marked_plain(m.snow_difference_9h_sum, m.snow_difference_9h_sum_flag, "d"));
    for (int k = 0; k < 6; ++k)
        cell(28 + k, count(26 + k));
    g.redraw(true);
}

} // namespace netdaily
