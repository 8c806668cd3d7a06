// The one-day table from the daily text file: the same shape as the register file's, with the three-hourly
// observations in the rows of 03, 06, ... 24 h, the day's statistics, the older summary codes and the
// atmospheric phenomena, for a day from 1873 to March 1989.
#include "apps/obsview/readers/cell_texts.h"
#include "apps/obsview/readers/text_file_reads.h"
#include "apps/obsview/windows/display_window.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"
#include "shared/shd/shd_text_file.h"

#include <array>

namespace obsview {

using namespace platform::ui;
using platform::text::cstr;
using platform::text::format_number;
namespace shd = shared::shd;

namespace {

// Hour block items by their grid columns.
constexpr std::pair<int, int> kHourColumns[] = {
    {shd::obs::station_pressure, 1}, {shd::obs::sea_pressure, 2},    {shd::obs::temperature, 3},
    {shd::obs::dew_point, 4},        {shd::obs::vapour_pressure, 5}, {shd::obs::humidity, 6},
    {shd::obs::wind_direction, 7},   {shd::obs::wind_speed, 8},      {shd::obs::present_weather, 14},
    {shd::obs::cloud_amount, 16},
};

struct DailyCell {
    int item;
    int row;
    int col;
};
constexpr DailyCell kDailyCells[] = {
    {1, 31, 1},  {2, 31, 2},   {3, 31, 5},   {4, 31, 6},   {5, 31, 8},   {6, 31, 10},
    {7, 31, 11}, {8, 31, 12},  {9, 36, 1},   {10, 36, 2},  {11, 36, 3},  {12, 36, 5},
    {13, 36, 6}, {14, 31, 16}, {15, 31, 14}, {16, 31, 15}, {17, 36, 16}, {18, 36, 8},
    {19, 36, 9}, {20, 36, 11}, {21, 36, 13}, {22, 36, 15},
};

} // namespace

void ObservationTableWindow::sdp_datafileread() {
    app().mouse_pointer(pointer::Hourglass);
    // A daily text file has no remarks: the one-day table (and its print) starts without those of a register day
    // shown before.
    for (auto& line : remark_rows)
        line.fill(0);
    std::string path = shd::text_file_path(m_.data_path, m_.sel_year, m_.chiten_no);
    int station = platform::text::val_integer<int>(platform::text::right_view(m_.chiten_no, 3));
    int month = platform::text::val_integer<int>(m_.sel_month);
    const int day = m_.sel_day;

    const ShdDay read = read_shd_day(path, station, month, day);
    if (read.days_in_month)
        m_.sdp_last_day = *read.days_in_month;
    const ShdHours& hv = read.hours;
    const ShdDaily& dv = read.daily;

    MSFlexGrid1.visible(true);
    MSFlexGrid1.redraw(false);
    title(title_station(m_, m_.chiten_no, true) + "　" + m_.sel_year + "年" + cstr(month) + "月" + cstr(day) +
          "日の時・日別値（ＳＨＤデータファイル）");
    lbltenki.caption("「現在天気符号」または「現象符号」の数値をクリックすると和文が表示されます");

    col_offset = 1;
    base_row = 0;
    shape(40, 17, 3, 1);
    one_day_face();
    MSFlexGrid1.back_color_fixed(12640494);
    max_col = MSFlexGrid1.cols();
    max_row = MSFlexGrid1.rows();
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 17; ++c)
            MSFlexGrid1.text_matrix(r, c, "");
    MSFlexGrid1.col_width(0, 950);
    for (int c = 1; c < 17; ++c)
        MSFlexGrid1.col_width(c, 1050);
    for (int r = 0; r < 40; ++r)
        MSFlexGrid1.row_height(r, r == 27 || r == 32 || r == 37 ? 60 : 240);
    nichi_yoso_hyoji();
    MSFlexGrid1.redraw(false);

    for (int h = 1; h <= 24; ++h) {
        int row = base_row + h + 2;
        put(row, 0, format_number(h, "00") + "時  ");
        for (auto [item, col] : kHourColumns)
            put(row, col,
                day_text::hour_cell(m_, item,
                                    hv[static_cast<std::size_t>(h)][static_cast<std::size_t>(item)]),
                grid_align::RightCenter);
    }

    for (int n = 1; n <= shd::kDailyItems; ++n) {
        std::int32_t raw = dv[static_cast<std::size_t>(n)];
        if (n == shd::daily::min_sea_pressure) {
            put(base_row + 31, 3, day_text::daily_cell(m_, n, raw), grid_align::RightCenter);
        } else if (n <= shd::daily::deepest_snow) {
            for (const DailyCell& c : kDailyCells)
                if (c.item == n)
                    put(base_row + c.row, c.col, day_text::daily_cell(m_, n, raw), grid_align::RightCenter);
        } else if (n == shd::daily::day_summary || n == shd::daily::night_summary) {
            // The text in pieces of four characters over columns 1 to 3.
            std::string t = day_text::summary_text(m_, n == shd::daily::night_summary, raw);
            std::size_t length = platform::text::char_count(t);
            int row = base_row + (n == shd::daily::day_summary ? 38 : 39);
            if (length >= 1 && length <= 12)
                for (std::size_t k = 0; k * 4 < length; ++k)
                    put(row, static_cast<int>(k) + 1, platform::text::mid(t, k * 4 + 1, 4),
                        grid_align::LeftCenter);
        } else if (n <= shd::daily::phenomenon_65) {
            put(base_row + 39, 11 + (n - shd::daily::phenomenon_61), day_text::phenomenon_cell(raw),
                grid_align::LeftCenter);
        } else if (n == shd::daily::wind_rain_hours) {
            put(base_row + 39, 16, day_text::wind_rain_cell(raw), grid_align::LeftCenter);
            put(base_row + 38, 16, day_text::wind_rain_label(raw), grid_align::LeftCenter);
        }
    }

    lbltenki.visible(true);
    mnu_kiji.enabled(false);
    mnu_hyoshi.enabled(false);
    MSFlexGrid1.redraw(true);
    app().mouse_pointer(pointer::Arrow);
    if (!read.state.ok())
        data_file_message(problem_of(read.state.error), path);
    else if (int missing = read.state.missing_day; missing && missing <= day)
        data_file_message(Problem::cut_short, path, day); // the day lies beyond the cut
}

} // namespace obsview
