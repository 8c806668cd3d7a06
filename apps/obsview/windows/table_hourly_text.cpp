// The hourly series from the daily text file: the month's three-hourly observations in the layout of the
// register file's hourly series, for a month from 1873 to March 1989.
#include "apps/obsview/readers/cell_texts.h"
#include "apps/obsview/readers/text_file_reads.h"
#include "apps/obsview/windows/display_window.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"
#include "shared/shd/shd_text_file.h"

#include <array>
#include <optional>
#include <vector>

namespace obsview {

using namespace platform::ui;
using platform::text::format_number;
namespace shd = shared::shd;

namespace {
constexpr int kSeriesRows = 3 + 31 * 24;

// Block items by their grid columns.
constexpr std::pair<int, int> kColumns[] = {
    {shd::obs::station_pressure, 1}, {shd::obs::sea_pressure, 2},  {shd::obs::temperature, 3},
    {shd::obs::vapour_pressure, 5},  {shd::obs::humidity, 6},      {shd::obs::wind_direction, 7},
    {shd::obs::wind_speed, 8},       {shd::obs::cloud_amount, 16}, {shd::obs::present_weather, 14},
    {shd::obs::dew_point, 4},
};
} // namespace

void ObservationTableWindow::sdp_jijikei() {
    const int ym = year_month(m_);
    title(title_station(m_, m_.chiten_no, ym < 199504) + "　" + m_.sel_year + "年" + month_number(m_) +
          "月の時別値（ＳＨＤデータファイル）");
    lbltenki.caption("「現在天気符号」の数値をクリックすると和文が表示されます");
    std::string path = shd::text_file_path(m_.data_path, m_.sel_year, m_.chiten_no);
    app().mouse_pointer(pointer::Hourglass);

    // A month without a line of the station shows no days, whatever the table before it showed.
    int station = platform::text::val_integer<int>(platform::text::right_view(m_.chiten_no, 3));
    int month = platform::text::val_integer<int>(m_.sel_month);
    const ShdMonthHourly read = read_shd_month_hourly(path, station, month);
    day_count = read.day_count.value_or(0);
    if (read.day_count)
        m_.sdp_last_day = day_count;

    col_offset = 0;
    base_row = 0;
    MSFlexGrid1.redraw(false);
    MSFlexGrid1.font("ＭＳ Ｐゴシック", 10.5);
    MSFlexGrid1.back_color_fixed(15655120);
    shape(kSeriesRows, 17, 3, 1);
    max_col = 17;
    max_row = kSeriesRows;
    MSFlexGrid1.clear();
    MSFlexGrid1.col_width(0, 1050);
    for (int c = 1; c < 17; ++c)
        MSFlexGrid1.col_width(c, 820);
    MSFlexGrid1.row_height(-1, 260);
    jijikei_yoso_hyoji();
    for (int c = 0; c < 17; ++c)
        MSFlexGrid1.col_alignment(c, grid_align::LeftTop);

    for (int d = 1; d <= day_count; ++d) {
        for (int h = 1; h <= 24; ++h) {
            int row = 24 * (d - 1) + h + 2 + base_row;
            put(row, 0, format_number(d, "00日 ") + format_number(h, "00時"), grid_align::RightCenter);
            const auto& values = read.days[static_cast<std::size_t>(d)][static_cast<std::size_t>(h)];
            for (auto [item, col] : kColumns)
                put(row, col, hourly_text::cell(m_, item, values[static_cast<std::size_t>(item)]),
                    grid_align::RightCenter);
        }
    }

    show();
    app().mouse_pointer(pointer::Default);
    MSFlexGrid1.row(0);
    MSFlexGrid1.col(0);
    MSFlexGrid1.redraw(true);
    if (!read.state.ok())
        data_file_message(problem_of(read.state.error), path);
    else if (int day = read.state.missing_day)
        data_file_message(Problem::cut_short, path, day);
}

} // namespace obsview
