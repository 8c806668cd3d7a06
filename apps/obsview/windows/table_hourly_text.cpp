// The hourly series from the daily text file: the month's three-hourly observations in the layout of the
// register file's hourly series, for a month from 1873 to March 1989.
#include "apps/obsview/readers/cell_texts.h"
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

    // Observations by day 1 to 31, hour 3, 6, ... 24 and block item 1 to 10. A month without a line of the
    // station shows no days, whatever the table before it showed.
    std::vector<std::array<std::array<std::int32_t, shd::kObsItems + 1>, 25>> obs(32);
    for (auto& day : obs)
        for (auto& hour : day)
            hour.fill(0);
    day_count = 0;
    int station = platform::text::val_integer<int>(platform::text::right_view(m_.chiten_no, 3));
    int month = platform::text::val_integer<int>(m_.sel_month);
    shd::TextFile file = shd::TextFile::read(path);
    for (std::size_t i = 0; i < file.record_count(); ++i) {
        shd::DayLine line = file.line(i);
        int line_station = line.station();
        if (line_station == station && line.month() == month) {
            int d = line.day();
            if (d < 1 || d > 31)
                continue;
            for (int b = 1; b <= shd::kObsBlocks; ++b) {
                shd::ObsBlock block = line.block(b);
                for (int item = 1; item <= shd::kObsItems; ++item)
                    obs[static_cast<std::size_t>(d)][static_cast<std::size_t>(shd::block_hour(b))]
                       [static_cast<std::size_t>(item)] = block.item(item);
            }
            day_count = std::clamp(line.days_in_month(), 0, 31);
            m_.sdp_last_day = day_count;
        }
        if (line_station == station && line.month() > month)
            break;
        if (line_station > station)
            break;
    }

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
            const auto& values = obs[static_cast<std::size_t>(d)][static_cast<std::size_t>(h)];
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
    if (!file.ok())
        data_file_message(problem_of(file.error()), path);
    else if (int day = file.missing_day(station, month))
        data_file_message(Problem::cut_short, path, day);
}

} // namespace obsview
