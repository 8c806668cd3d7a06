// The daily series from the daily text file: one row a day of the month's statistics, summaries and
// atmospheric phenomena, for a month from 1873 to March 1989.
#include "apps/obsview/readers/cell_texts.h"
#include "apps/obsview/readers/text_file_reads.h"
#include "apps/obsview/windows/display_window.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"
#include "shared/shd/shd_text_file.h"

#include <algorithm>
#include <array>

namespace obsview {

using namespace platform::ui;
using platform::text::cstr;
namespace shd = shared::shd;

namespace {

constexpr int kCols = 41;

// The grid column of daily item 1 to 31.
constexpr std::array<int, 32> kColumnOf{0,  1,  2,  5,  6,  8,  10, 11, 12, 17, 18, 19, 21, 22, 16, 14,
                                        15, 32, 24, 25, 27, 29, 31, 33, 34, 35, 36, 37, 38, 39, 40, 3};

} // namespace

void ObservationTableWindow::sdp_nichijikei2() {
    const int ym = year_month(m_);
    std::string t = title_station(m_, m_.chiten_no, ym < 199504) + "　" + m_.sel_year + "年" +
                    month_number(m_) + "月の日別値（ＳＨＤデータファイル）";
    MSFlexGrid1.redraw(false);
    title(t);
    lbltenki.caption("");
    base_row = 0;
    col_offset = 0;
    std::string path = shd::text_file_path(m_.data_path, m_.sel_year, m_.chiten_no);
    app().mouse_pointer(pointer::Hourglass);

    // A month without a line of the station shows no days, whatever the table before it showed.
    int station = platform::text::val_integer<int>(platform::text::right_view(m_.chiten_no, 3));
    int month = platform::text::val_integer<int>(m_.sel_month);
    const ShdMonthDaily read = read_shd_month_daily(path, station, month);
    day_count = read.day_count.value_or(0);
    if (read.day_count)
        m_.sdp_last_day = day_count;

    const int rows = day_count + 3;
    MSFlexGrid1.back_color_fixed(12644556);
    shape(rows, kCols, 3, 1);
    max_col = kCols;
    max_row = rows;
    MSFlexGrid1.clear();
    for (int c = 0; c < kCols; ++c) {
        int w = 1100;
        if (c == 0 || c == 40)
            w = 900;
        else if (c == 4 || c == 7 || c == 9 || c == 13 || c == 20 || c == 23 || c == 26 || c == 28)
            w = 550;
        else if (c == 33 || c == 34)
            w = 3000;
        else if (c >= 35 && c <= 39)
            w = 6000;
        MSFlexGrid1.col_width(c, w);
    }
    MSFlexGrid1.row_height(-1, 285);
    nichijikei_yoso_hyoji();
    for (int c = 0; c <= 34; ++c)
        MSFlexGrid1.col_alignment(c, grid_align::CenterCenter);

    const int year = platform::text::val_integer<int>(m_.sel_year);
    for (int item = 1; item <= shd::kDailyItems; ++item) {
        int col = kColumnOf[static_cast<std::size_t>(item)];
        for (int d = 1; d <= day_count; ++d) {
            int row = base_row + d + 2;
            if (item == 1)
                put(row, 0, cstr(d));
            std::int32_t v = read.days[static_cast<std::size_t>(d)][static_cast<std::size_t>(item)];
            if (item <= shd::daily::deepest_snow || item == shd::daily::min_sea_pressure)
                put(row, col, daily_text::value_cell(m_, item, v, year), grid_align::RightCenter);
            else if (item == shd::daily::day_summary || item == shd::daily::night_summary)
                put(row, col, daily_text::summary_cell(m_, item == shd::daily::night_summary, v),
                    grid_align::LeftCenter);
            else if (item <= shd::daily::phenomenon_65)
                put(row, col, daily_text::phenomenon_cell(m_, item, v), grid_align::LeftCenter);
            else
                put(row, col, daily_text::wind_rain_cell(v), grid_align::RightCenter);
        }
    }

    MSFlexGrid1.redraw(true);
    app().mouse_pointer(pointer::Default);
    if (!read.state.ok())
        data_file_message(problem_of(read.state.error), path);
    else if (int day = read.state.missing_day)
        data_file_message(Problem::cut_short, path, day);
}

} // namespace obsview
