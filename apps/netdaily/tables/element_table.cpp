// The element table of Form6: one block of columns per station that observes the element, the days of the
// month, then the month's extremes with their dates, the 10-day and month values and the day counts, all
// from the station's daily and 10-day/monthly files.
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

// The alignment call names no cell, so it has to follow put for the same position. The bounds test
// skips it when the position lies outside the grid.
void heading(ui::Grid& g, int r, int c, std::string t) {
    put(g, r, c, std::move(t), false);
    if (r < g.rows() && c < g.cols())
        g.cell_alignment(kLeftCenter);
}


} // namespace

void ElementWindow::grid_make() {
    const State& st = p_.st;
    const int code = st.yoso_code;
    // print_chiten_count must already be the filtered number of stations, because it fixes how
    // many column blocks the grid gets.
    GridShape shape =
        element_table_shape(code, st.month_days, st.print_chiten_count, p_.MDIForm1.width(), p_.MDIForm1.height(),
                                     scale_width() - MSFlexGrid1.left(), scale_height() - MSFlexGrid1.top());
    ui::Grid& g = MSFlexGrid1;
    made1_.apply(g, shape);
    g.clear();
    g.redraw(false);
    g.text_matrix(0, 0, "観測所");
    g.text_matrix(1, 0, "日付");
    // Indexed by element code, so entry 0 stays empty. Each list has one caption fewer than the
    // block has columns, which leaves the last column of a block as its separator.
    static const std::vector<std::vector<const char*>> captions = {
        {},
        {"降水量", "１時間最大"},
        {"平均風速", "最大風速", "同　風向", "最多風向"},
        {"平均気温", "最高気温", "最低気温"},
        {"日照時間"},
        {"最深積雪", "積雪差計", "9-9積雪差"}};
    const int a = element_block_width(code);
    // Station i starts at column a * (i - 1) + 1. For precipitation a is 3, so station 2 has its
    // captions in columns 4 and 5, and column 6 separates it from station 3.
    if (code >= 1 && code <= 5)
        for (int i = 1; i <= st.print_chiten_count; ++i)
            for (std::size_t n = 0; n < captions[static_cast<std::size_t>(code)].size(); ++n)
                heading(g, 1, a * (i - 1) + 1 + static_cast<int>(n), captions[static_cast<std::size_t>(code)][n]);
    static const char* const names[] = {"", "降水量(mm)", "風向(16方位)・風速(m/s)", "気温(℃)", "日照時間(時間)",
                                        "積雪(cm)"};
    lblyoso.caption(code >= 1 && code <= 5 ? names[code] : "");
    // Going through a number drops the leading zero of the month: "202307" becomes 2023年7月.
    lbltitle1.caption(text::left(st.sel_yyyymm, 4) + "年" +
                      std::to_string(static_cast<int>(text::val(text::mid(st.sel_yyyymm, 5, 2)))) + "月");
    lbltitle2.caption(st.area_title + "(" + std::to_string(st.print_chiten_count) + "地点)");
    g.redraw(true);
}

// Fills the block of one station from the two tables the readers filled last, so both reads for
// read_pos have to come first. read_pos picks the entry in the selection and chiten_block the
// place in the grid; they drift apart once a station that does not observe the element is skipped.
void ElementWindow::yoso_data_output() {
    const State& st = p_.st;
    const int code = st.yoso_code;
    if (code < 1 || code > 5 || read_pos < 1 || read_pos > kMaxSelected)
        return;
    ui::Grid& g = MSFlexGrid1;
    g.visible(true);
    const int a = element_block_width(code), n = chiten_block;
    // The value columns of the block. In the wind table a is 5, so block 3 has A to D in columns
    // 11 to 14 and its separator in 15. Narrower blocks do not own all four: with sunshine, B is
    // already the separator.
    const int A = a * (n - 1) + 1, B = A + 1, C = A + 2, D = A + 3;
    const bool first = n == 1;
    const std::string& entry = st.sel_chiten_list[static_cast<std::size_t>(read_pos)];
    const auto& names = st.wind_direction_name;
    const ElementDayTable& t = element_day_table;
    const JuntsukiTable& j = element_juntsuki_table;
    // Entries 1 to 3 of the table are the 10-day periods and entry 4 is the month.
    const auto& m = j[4];
    auto at = [](int i) { return static_cast<std::size_t>(i); };
    auto cell = [&](int r, int c, std::string s) { put(g, r, c, std::move(s), true); };
    // Column 0 is shared by all the blocks, so its captions are written once, with the first one.
    auto label = [&](int r, const char* s) {
        if (first)
            cell(r, 0, s);
    };
    // Text of day count number k of the month with its flag. The numbers used below differ for
    // each element and must agree with the order in which the table is filled.
    auto count = [&](int k) { return marked_plain(m.day_counts[at(k)], m.day_counts_flag[at(k)], "d"); };

    // The block's headings: its running number with the station number, and the name.
    heading(g, 0, A, (n < 10 ? "(0" : "(") + std::to_string(n) + ")" + text::left(entry, 5));
    // The name starts at the sixth character and ends at the first space among the next eight;
    // without a space, eight characters are taken. A space in the third place gives q = 3, which
    // is two characters of name and the space itself.
    std::size_t q = 8;
    for (std::size_t i = 1; i <= 8; ++i)
        if (text::mid(entry, 5 + i, 1) == " ") {
            q = i;
            break;
        }
    // A sunshine block has a single value column, so the name goes below the number and replaces
    // the caption that grid_make put there.
    heading(g, code == 4 ? 1 : 0, code == 4 ? A : B, text::mid(entry, 6, q));

    // R is the row of the last day: two heading rows and five thin rows lie above it, so a 31-day
    // month gives 37. The offsets below count from it and have to match the rows that
    // element_table_shape makes thin.
    const int md = std::min(st.month_days, 31), R = md + 6;
    for (int d = 1; d <= md; ++d) {
        const int r = element_day_row(d);
        label(r, (std::to_string(d) + "日").c_str());
        switch (code) {
        case 1:
            cell(r, A, marked_plain(t.precipitation_total[at(d)], t.precipitation_total_flag[at(d)], "d"));
            cell(r, B, marked_plain(t.precipitation_max_1h[at(d)], t.precipitation_max_1h_flag[at(d)], "d"));
            break;
        case 2: {
            cell(r, A, marked_real(t.wind_speed_mean[at(d)], t.wind_speed_mean_flag[at(d)], "d"));
            std::string mx = marked_plain(t.wind_speed_max[at(d)], t.wind_speed_max_flag[at(d)], "d");
            cell(r, B, mx);
            // The direction of the maximum has no flag of its own here, so the text of the speed
            // decides whether it is shown.
            cell(r, C, is_missing_text(mx) ? "" : direction_text(names, t.wind_direction_max[at(d)]));
            cell(r, D, marked_direction(names, t.wind_direction_mode[at(d)], t.wind_direction_mode_flag[at(d)], "d"));
            break;
        }
        case 3:
            cell(r, A, marked_real(t.temperature_mean[at(d)], t.temperature_mean_flag[at(d)], "d"));
            cell(r, B, marked_real(t.temperature_max[at(d)], t.temperature_max_flag[at(d)], "d"));
            cell(r, C, marked_real(t.temperature_min[at(d)], t.temperature_min_flag[at(d)], "d"));
            break;
        case 4:
            cell(r, A, marked_real(t.sunshine[at(d)], t.sunshine_flag[at(d)], "d"));
            break;
        // Only code 5 gets here, since the test at the top turned away everything outside 1 to 5.
        default:
            cell(r, A, marked_plain(t.snow_depth_max[at(d)], t.snow_depth_max_flag[at(d)], "d"));
            cell(r, B, marked_plain(t.snow_increase_sum[at(d)], t.snow_increase_sum_flag[at(d)], "d"));
            cell(r, C, marked_plain(t.snow_difference_9h[at(d)], t.snow_difference_9h_flag[at(d)], "d"));
            break;
        }
    }
    const char* const tens_sum[] = {"上旬計", "中旬計", "下旬計"};
    const char* const tens_mean[] = {"上旬平均", "中旬平均", "下旬平均"};
    switch (code) {
    case 1: {
        label(R + 2, "月の最大");
        label(R + 3, "起日");
        // The extremes are formatted before their dates because date_under also takes the finished
        // text of the value it belongs to.
        std::string day_max = marked_plain(m.precipitation_max_day, m.precipitation_max_day_flag, "d");
        std::string hour_max = marked_plain(m.precipitation_max_1h, m.precipitation_max_1h_flag, "d");
        cell(R + 2, A, day_max);
        cell(R + 2, B, hour_max);
        cell(R + 3, A, date_under(day_max, m.precipitation_max_day_day, m.precipitation_max_day_day_flag, "dd"));
        cell(R + 3, B, date_under(hour_max, m.precipitation_max_1h_time, m.precipitation_max_1h_time_flag, "ddhhn"));
        // The 10-day rows are R + 5 to R + 7. R + 4 and R + 8 are thin rows and get no text.
        for (int k = 1; k <= 3; ++k) {
            label(R + 4 + k, tens_sum[k - 1]);
            cell(R + 4 + k, A, marked_plain(j[at(k)].precipitation_total, j[at(k)].precipitation_total_flag, "d"));
        }
        label(R + 9, "月　計");
        cell(R + 9, A, marked_plain(m.precipitation_total, m.precipitation_total_flag, "d"));
        const char* const counts[] = {"１㎜以上", "10㎜以上", "30㎜以上"};
        // Day counts 1 to 3 are in the order of these captions, in rows R + 11 to R + 13; the last
        // of them is the last row of the grid.
        for (int k = 1; k <= 3; ++k) {
            label(R + 10 + k, counts[k - 1]);
            cell(R + 10 + k, A, count(k));
        }
        break;
    }
    case 2: {
        label(R + 2, "月の最大");
        label(R + 3, "起日");
        std::string mx = marked_plain(m.wind_speed_max, m.wind_speed_max_flag, "d");
        cell(R + 2, B, mx);
        // Unlike the daily rows, which leave the cell empty, the month row shows a cross when the
        // maximum speed is missing.
        cell(R + 2, C,
             is_missing_text(mx) ? "× " : marked_direction(names, m.wind_direction_max, m.wind_direction_max_flag, "d"));
        cell(R + 3, B, date_under(mx, m.wind_speed_max_time, m.wind_speed_max_time_flag, "ddhhn"));
        for (int k = 1; k <= 4; ++k) {
            // The month row skips the thin row R + 8. In a 31-day month the periods are in rows 42
            // to 44 and the month is in row 46.
            const int r = k <= 3 ? R + 4 + k : R + 9;
            label(r, k <= 3 ? tens_mean[k - 1] : "月平均");
            cell(r, A, marked_real(j[at(k)].wind_speed_mean, j[at(k)].wind_speed_mean_flag, "d"));
            cell(r, D, marked_direction(names, j[at(k)].wind_direction_mode, j[at(k)].wind_direction_mode_flag, "d"));
        }
        const char* const counts[] = {"10m/s以上", "15m/s以上", "20m/s以上"};
        // The wind counts are numbers 7 to 9 and belong to the maximum speed, hence column B.
        for (int k = 0; k < 3; ++k) {
            label(R + 11 + k, counts[k]);
            cell(R + 11 + k, B, count(7 + k));
        }
        break;
    }
    case 3: {
        label(R + 2, "月極値");
        label(R + 3, "起日");
        std::string hi = marked_real(m.temperature_highest, m.temperature_highest_flag, "d");
        std::string lo = marked_real(m.temperature_lowest, m.temperature_lowest_flag, "d");
        cell(R + 2, B, hi);
        cell(R + 2, C, lo);
        cell(R + 3, B, date_under(hi, m.temperature_highest_time, m.temperature_highest_time_flag, "ddhhn"));
        cell(R + 3, C, date_under(lo, m.temperature_lowest_time, m.temperature_lowest_time_flag, "ddhhn"));
        for (int k = 1; k <= 4; ++k) {
            const int r = k <= 3 ? R + 4 + k : R + 9;
            label(r, k <= 3 ? tens_mean[k - 1] : "月平均");
            cell(r, A, marked_real(j[at(k)].temperature_mean, j[at(k)].temperature_mean_flag, "d"));
            cell(r, B, marked_real(j[at(k)].temperature_max_mean, j[at(k)].temperature_max_mean_flag, "d"));
            cell(r, C, marked_real(j[at(k)].temperature_min_mean, j[at(k)].temperature_min_mean_flag, "d"));
        }
        label(R + 11, "０℃未満");
        label(R + 12, "25℃以上");
        label(R + 13, "30℃以上");
        label(R + 14, "35℃以上");
        // Counts 11 and 12 are for the mean, 13 to 16 for the maximum and 17 and 18 for the
        // minimum. The 30℃ and 35℃ rows are filled for the maximum only.
        cell(R + 11, A, count(11));
        cell(R + 12, A, count(12));
        cell(R + 11, B, count(13));
        cell(R + 12, B, count(14));
        cell(R + 13, B, count(15));
        cell(R + 14, B, count(16));
        cell(R + 11, C, count(17));
        cell(R + 12, C, count(18));
        // R + 15 is the extra thin row of the temperature layout, so this value stands alone in
        // the last row.
        label(R + 16, "積算気温");
        cell(R + 16, A, marked_plain(m.temperature_accumulated, m.temperature_accumulated_flag, "d"));
        break;
    }
    case 4:
        // Sunshine has no extremes or dates, so its 10-day rows start at R + 2, and the thin rows
        // are R + 5 and R + 7 instead of those of the other elements.
        for (int k = 1; k <= 3; ++k) {
            label(R + 1 + k, tens_sum[k - 1]);
            cell(R + 1 + k, A, marked_real(j[at(k)].sunshine_total, j[at(k)].sunshine_total_flag, "d"));
        }
        label(R + 6, "月合計");
        cell(R + 6, A, marked_real(m.sunshine_total, m.sunshine_total_flag, "d"));
        label(R + 8, "0.1時間未満");
        cell(R + 8, A, count(19));
        break;
    default: {
        label(R + 2, "月最大");
        label(R + 3, "起日");
        std::string depth = marked_plain(m.snow_depth_max, m.snow_depth_max_flag, "d");
        std::string fall = marked_plain(m.snow_increase_max, m.snow_increase_max_flag, "d");
        cell(R + 2, A, depth);
        cell(R + 2, B, fall);
        // The depth carries a time and the daily increase only a day, so the two date formats
        // differ.
        cell(R + 3, A, date_under(depth, m.snow_depth_max_time, m.snow_depth_max_time_flag, "ddhh"));
        cell(R + 3, B, date_under(fall, m.snow_increase_max_day, m.snow_increase_max_day_flag, "dd"));
        for (int k = 1; k <= 4; ++k) {
            const int r = k <= 3 ? R + 4 + k : R + 9;
            label(r, k <= 3 ? tens_sum[k - 1] : "月合計");
            // Column A stays empty in these rows: depth is shown as a maximum, while the two
            // differences are added up.
            cell(r, B, marked_plain(j[at(k)].snow_increase_sum, j[at(k)].snow_increase_sum_flag, "d"));
            cell(r, C, marked_plain(j[at(k)].snow_difference_9h_sum, j[at(k)].snow_difference_9h_sum_flag, "d"));
        }
        const char* const counts[] = {"３cm以上", "10cm以上", "20cm以上", "50cm以上", "100cm以上", "200cm以上"};
        // The count numbers are not consecutive: 33, 21 and 27 are left out because no row here
        // shows them. Replacing the lists with a running index would shift every row after the
        // first.
        const int depth_counts[] = {32, 34, 35, 36, 37, 38}, fall_counts[] = {20, 22, 23, 24, 25},
                  diff_counts[] = {26, 28, 29, 30, 31};
        for (int k = 0; k < 6; ++k) {
            label(R + 11 + k, counts[k]);
            cell(R + 11 + k, A, count(depth_counts[k]));
            // The 200cm row exists for the depth only; the other two lists have five entries, so
            // this test also keeps the index inside them.
            if (k < 5) {
                cell(R + 11 + k, B, count(fall_counts[k]));
                cell(R + 11 + k, C, count(diff_counts[k]));
            }
        }
        break;
    }
    }
}

} // namespace netdaily
