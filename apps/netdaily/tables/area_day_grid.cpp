// The area-day grid of the data window: one block of rows for each station of the area that observes the
// shown group, for the chosen day.
#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/cell_text.h"
#include "apps/netdaily/tables/data_window.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace netdaily {

namespace ui = platform::ui;
namespace text = platform::text;

// Decides from the bracketed suffix alone whether a station observes a group. "(２要素)" passes for
// groups 1 and 2 but not 3, while "(気温・日照)" passes for 3 and not for 1 or 2. Groups 4 and 5 let
// every entry through, which lets fuken_grid_output place their blocks by list position. An entry
// with none of these suffixes still passes for group 1.
bool passes_group(const std::string& entry, int yoso_code) {
    std::string five = text::right(entry, 5), seven = text::right(entry, 7);
    bool counted = five == "(４要素)" || five == "(３要素)" || five == "(２要素)";
    bool temp_sun = seven == "(気温・日照)";
    switch (yoso_code) {
    case 1:
        return !temp_sun;
    case 2:
        return counted;
    case 3:
        return five == "(４要素)" || five == "(３要素)" || temp_sun;
    default:
        return true;
    }
}

namespace {

// The stations the area tables hold: 31 of snow, 56 of the four elements.
int area_positions(const State& st, int yoso_code) {
    // The station lists are counted from 1, so the result is the last position to visit, not one
    // past it. A longer list is cut at the limit, and stations beyond it get no block.
    return std::min(st.chiten_count, yoso_code == 5 ? kMaxSnowPositions : kMaxSelected);
}

// The name text: the entry up to and with its first blank among the first 15 characters.
std::string name_text(const std::string& entry) {
    // instr gives 0 when nothing is found, and then the first 15 characters stand as the name.
    // Otherwise the blank itself stays in the text, so a blank at character 6 gives six
    // characters.
    std::size_t p = text::instr(text::left(entry, 15), " ");
    return text::left(entry, p > 0 ? p : 15);
}

// Where the four-element grid splits an entry: the name runs to its first blank among characters 6 to 13.
std::size_t name_length(const std::string& entry) {
    // q counts from character 6, so a blank at character 9 gives 4. The caller then puts
    // characters 6 to 9 in the second label row and starts the third at character 9.
    for (std::size_t q = 1; q <= 8; ++q)
        if (text::mid(entry, 5 + q, 1) == " ")
            return q;
    return 8;
}

} // namespace

// Shapes the area grid and writes its fixed headings, without station data or hour headings. It
// must run before fuken_grid_output, and for the same group, because the row and column positions
// used there depend on the shape made here.
void DataWindow::fuken_grid_make() {
    const State& st = p_.st;
    int n = 0;
    // Counts the blocks with the same test and the same limit that fuken_grid_output uses later.
    // If the two differed, the output would write more blocks than the grid was shaped for.
    for (int s = 1; s <= area_positions(st, st.yoso_code); ++s)
        n += passes_group(st.sel_chiten_list[static_cast<std::size_t>(s)], st.yoso_code);
    GridShape shape = area_day_shape(st.yoso_code, n, p_.MDIForm1.width(), p_.MDIForm1.height(),
                                     scale_width() - MSFlexGrid2.left(), scale_height() - MSFlexGrid2.top());
    ui::Grid& g = MSFlexGrid2;
    made2_.apply(g, shape);
    g.clear();
    g.redraw(false);
    if (st.yoso_code == 4) {
        put(g, 0, 0, "観測所名", false);
        put(g, 0, 1, "観測時刻", false);
    } else {
        put(g, 0, 0, "観測所名＼観測時刻", false);
    }
    g.cell_alignment(kLeftCenter);
    // The day columns follow the 24 hours. The four elements have a second label column, so their
    // hours fill columns 2 to 25 and the first day column is 26 instead of 25.
    int c = st.yoso_code == 4 ? 26 : 25;
    for (const char* h : summary_headers(st.yoso_code, false))
        put(g, 0, c++, h, false);
    g.redraw(true);
    mnu_chitenup.enabled(false);
    mnu_chitendown.enabled(false);
    lblnokori.caption("");
}

// Uses the group now chosen in the state, not shown_group_, so the answer matches the displayed
// grid only while the two are equal.
bool DataWindow::block_of(int s) const {
    return passes_group(p_.st.sel_chiten_list[static_cast<std::size_t>(s)], p_.st.yoso_code);
}

// Fills the shaped grid from hour_table and day_table, which must already hold the chosen day. It
// also sets what the prints read later: the shown group, the two title captions and the list of
// printed station names.
void DataWindow::fuken_grid_output() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid2;
    g.redraw(false);
    MSFlexGrid1.visible(false);
    MSFlexGrid2.visible(true);
    mnu_hi_sentaku.enabled(true);
    shown_area_ = true;
    // The prints go by this copy, because the grid keeps the layout of the group it was filled for
    // even if another group is chosen in the state afterwards.
    shown_group_ = st.yoso_code;
    for (std::size_t i = 1; i <= kMaxSelected; ++i)
        st.print_chiten_list[i].clear();
    const int code = st.yoso_code;
    // The blank in column 0 has a use beyond looks: rows that receive no station name keep it, and
    // snow_sheet skips the rows whose first cell is exactly one blank. Changing it to an empty
    // text would print the spacing rows of the snow grid.
    const std::string mark = code == 3 ? "" : " ";
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 0; c <= 3 && c < g.cols(); ++c)
            g.text_matrix(r, c, mark);
    for (int h = 1; h <= 24; ++h)
        put(g, 0, code == 4 ? h + 1 : h, hour_heading(h), true);

    const auto& names = st.wind_direction_name;
    const HourTable& ht = hour_table;
    const DayTable& dt = day_table;
    auto P = [](int i) { return static_cast<std::size_t>(i); };
    // The direction is appended only to a speed that is present. A missing speed shows its mark
    // alone, without a direction that would belong to no value.
    auto wind_max = [&](int s) {
        std::string v = marked_int(dt.day_wind_max[P(s)], dt.day_wind_max_flag[P(s)], "d");
        return is_missing_text(v) ? v : v + direction_text(names, dt.day_wind_max_dir[P(s)]);
    };
    // Hours 1 to 3 and 21 to 24 are left blank whatever the table holds, so only hours 4 to 20
    // show values or missing marks. The shift is 1 in the four-element grid, where hour 1 stands
    // in column 2.
    auto sunshine = [&](int s, int r, int shift) {
        for (int h = 1; h <= 24; ++h)
            put(g, r, h + shift,
                h <= 3 || h >= 21 ? " " : marked_real(ht.hour_sun[P(s)][P(h)], ht.hour_sun_flag[P(s)][P(h)], "h"),
                true);
    };
    // k numbers the blocks written, while s is the position in the station list and the index into
    // the data tables. A station that does not observe the group raises s but not k, so groups 1
    // to 3 leave no gap in the grid.
    int k = 0;
    if (code >= 1 && code <= 5) {
        for (int s = 1; s <= area_positions(st, code); ++s) {
            if (!block_of(s))
                continue;
            ++k;
            const std::string& entry = st.sel_chiten_list[P(s)];
            switch (code) {
            case 1: {
                const int R = 2 * k - 1;
                put(g, R, 0, name_text(entry), false);
                for (int h = 1; h <= 24; ++h)
                    put(g, R, h, marked_int(ht.hour_prec[P(s)][P(h)], ht.hour_prec_flag[P(s)][P(h)], "h"), true);
                put(g, R, 25, marked_int(dt.day_prec[P(s)], dt.day_prec_flag[P(s)], "d"), true);
                put(g, R, 26, marked_int(dt.day_prec_max1h[P(s)], dt.day_prec_max1h_flag[P(s)], "d"), true);
                st.print_chiten_list[P(k)] = name_text(entry);
                break;
            }
            case 2: {
                // Three grid rows a station, the third left as spacing: block 2 takes rows 4 and
                // 5. The prints compute the same rows from the block number, so a change here must
                // be made there too.
                const int R1 = 3 * k - 2, R2 = 3 * k - 1;
                put(g, R1, 0, name_text(entry), false);
                for (int h = 1; h <= 24; ++h) {
                    put(g, R1, h,
                        marked_direction(names, ht.hour_wind_dir[P(s)][P(h)], ht.hour_wind_dir_flag[P(s)][P(h)], "h"),
                        true);
                    put(g, R2, h, marked_int(ht.hour_wind_speed[P(s)][P(h)], ht.hour_wind_speed_flag[P(s)][P(h)], "h"),
                        true);
                }
                put(g, R2, 25, marked_real(dt.day_wind_mean[P(s)], dt.day_wind_mean_flag[P(s)], "d"), true);
                put(g, R2, 26, wind_max(s), true);
                put(g, R1, 27, marked_direction(names, dt.day_wind_most_dir[P(s)], dt.day_wind_most_dir_flag[P(s)], "d"),
                    true);
                st.print_chiten_list[P(k)] = name_text(entry);
                break;
            }
            case 3: {
                const int R1 = 3 * k - 2, R2 = 3 * k - 1;
                put(g, R1, 0, name_text(entry), false);
                for (int h = 1; h <= 24; ++h)
                    put(g, R1, h, marked_real(ht.hour_temp[P(s)][P(h)], ht.hour_temp_flag[P(s)][P(h)], "h"), true);
                sunshine(s, R2, 0);
                put(g, R2, 25, marked_real(dt.day_sun[P(s)], dt.day_sun_flag[P(s)], "d"), true);
                put(g, R1, 26, marked_real(dt.day_temp_mean[P(s)], dt.day_temp_mean_flag[P(s)], "d"), true);
                put(g, R1, 27, marked_real(dt.day_temp_max[P(s)], dt.day_temp_max_flag[P(s)], "d"), true);
                put(g, R1, 28, marked_real(dt.day_temp_min[P(s)], dt.day_temp_min_flag[P(s)], "d"), true);
                st.print_chiten_list[P(k)] = name_text(entry);
                break;
            }
            case 4: {
                // Six rows a station, five elements and a spacing row: station 2 has b = 6 and
                // fills rows 7 to 11. Placing by s is equivalent to placing by k, since no station
                // is skipped for this group.
                const int b = 6 * (s - 1);
                const std::size_t q = name_length(entry);
                put(g, b + 1, 0, text::left(entry, 5), false);
                put(g, b + 2, 0, text::mid(entry, 6, q), false);
                put(g, b + 3, 0, text::mid(entry, 5 + q), false);
                const char* const captions[] = {"降水量", "風向", "風速", "気温", "日照時間"};
                for (int i = 0; i < 5; ++i) {
                    put(g, b + 1 + i, 1, captions[i], false);
                    g.cell_alignment(kLeftCenter);
                }
                for (int h = 1; h <= 24; ++h) {
                    put(g, b + 1, h + 1, marked_int(ht.hour_prec[P(s)][P(h)], ht.hour_prec_flag[P(s)][P(h)], "h"),
                        true);
                    put(g, b + 2, h + 1,
                        marked_direction(names, ht.hour_wind_dir[P(s)][P(h)], ht.hour_wind_dir_flag[P(s)][P(h)], "h"),
                        true);
                    put(g, b + 3, h + 1,
                        marked_int(ht.hour_wind_speed[P(s)][P(h)], ht.hour_wind_speed_flag[P(s)][P(h)], "h"), true);
                    put(g, b + 4, h + 1, marked_real(ht.hour_temp[P(s)][P(h)], ht.hour_temp_flag[P(s)][P(h)], "h"),
                        true);
                }
                sunshine(s, b + 5, 1);
                // The day columns are shared by the elements: 26 holds sums, 27 greatest values,
                // 28 means, 29 and 30 the highest and lowest temperature, 31 the most frequent
                // direction. The headings of the four-element prints follow this order.
                put(g, b + 1, 26, marked_int(dt.day_prec[P(s)], dt.day_prec_flag[P(s)], "d"), true);
                put(g, b + 1, 27, marked_int(dt.day_prec_max1h[P(s)], dt.day_prec_max1h_flag[P(s)], "d"), true);
                put(g, b + 3, 28, marked_real(dt.day_wind_mean[P(s)], dt.day_wind_mean_flag[P(s)], "d"), true);
                put(g, b + 3, 27, wind_max(s), true);
                put(g, b + 2, 31,
                    marked_direction(names, dt.day_wind_most_dir[P(s)], dt.day_wind_most_dir_flag[P(s)], "d"), true);
                put(g, b + 5, 26, marked_real(dt.day_sun[P(s)], dt.day_sun_flag[P(s)], "d"), true);
                put(g, b + 4, 28, marked_real(dt.day_temp_mean[P(s)], dt.day_temp_mean_flag[P(s)], "d"), true);
                put(g, b + 4, 29, marked_real(dt.day_temp_max[P(s)], dt.day_temp_max_flag[P(s)], "d"), true);
                put(g, b + 4, 30, marked_real(dt.day_temp_min[P(s)], dt.day_temp_min_flag[P(s)], "d"), true);
                st.print_chiten_list[P(s)] = text::left(entry, 5 + q);
                break;
            }
            case 5: {
                const int R = 2 * s - 1;
                put(g, R, 0, name_text(entry), false);
                for (int h = 1; h <= 24; ++h)
                    put(g, R, h, marked_int(ht.hour_snow[P(s)][P(h)], ht.hour_snow_flag[P(s)][P(h)], "h"), true);
                put(g, R, 25, marked_int(dt.day_snow_diff_sum[P(s)], dt.day_snow_diff_sum_flag[P(s)], "d"), true);
                put(g, R, 26, marked_int(dt.day_snow_depth_max[P(s)], dt.day_snow_depth_max_flag[P(s)], "d"), true);
                put(g, R, 27, marked_int(dt.day_snow_diff_0909[P(s)], dt.day_snow_diff_0909_flag[P(s)], "d"), true);
                st.print_chiten_list[P(s)] = name_text(entry);
                break;
            }
            default:
                break;
            }
        }
    }
    st.print_chiten_count = k;
    // Passing the month through val drops its leading zero: "200703" gives 2007年3月. The day is
    // appended as the state holds it.
    lbltitle1.caption(text::left(st.sel_yyyymm, 4) + "年" +
                      std::to_string(static_cast<int>(text::val(text::mid(st.sel_yyyymm, 5, 2)))) + "月" +
                      st.sel_day + "日");
    // chosen_stations_title looks for this bracketed count and cuts it out, so the two must keep
    // the same form.
    lbltitle2.caption(st.area_title + "(" + std::to_string(k) + "地点)" + "  【" + st.yoso_name + "】");
    g.redraw(true);
}

} // namespace netdaily
