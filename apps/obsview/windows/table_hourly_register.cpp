// The hourly series from the register file: every hour of every day of the month, one grid row each, for a
// month from April 1989 on.
#include "apps/obsview/readers/cell_texts.h"
#include "apps/obsview/readers/register_reads.h"
#include "apps/obsview/windows/display_cells.h"
#include "apps/obsview/windows/display_window.h"

#include "platform/text/number_format.h"
#include "platform/ui/app.h"
#include "shared/formats/sd_register_file.h"

#include <array>
#include <optional>
#include <vector>

namespace obsview {

using namespace platform::ui;
using platform::text::cstr;
using platform::text::format_number;
using shared::sd::decode_item;

namespace {
constexpr int kSeriesRows = 3 + 31 * 24;
}

void ObservationTableWindow::genbo_jijikei() {
    MSFlexGrid1.redraw(false);
    auto parts = shared::sd::check_path(m_.genbo_path);
    if (!parts) {
        MSFlexGrid1.redraw(true);
        app().mouse_pointer(pointer::Default);
        return;
    }
    app().mouse_pointer(pointer::Hourglass);
    const int ym = year_month(m_);
    title(title_station(m_, m_.chiten_no, ym < 199504) + "　" + m_.sel_year + "年" + month_number(m_) +
          "月の時別値（原簿データファイル）");

    // A missing or unreadable file, or one cut inside a day record, shows the headings and no days.
    std::optional<Problem> problem;
    auto file = open_month_register(problem);
    col_offset = 0;
    base_row = 0;

    MSFlexGrid1.font("ＭＳ Ｐゴシック", 10.5);
    MSFlexGrid1.back_color_fixed(15655120);
    shape(kSeriesRows, 17, 3, 1);
    max_col = 17;
    max_row = MSFlexGrid1.rows();
    MSFlexGrid1.clear();
    MSFlexGrid1.col_width(0, 1050);
    for (int c = 1; c < 17; ++c)
        MSFlexGrid1.col_width(c, 950);
    MSFlexGrid1.row_height(-1, 240);
    jijikei_yoso_hyoji();
    for (int c = 0; c < 17; ++c)
        MSFlexGrid1.col_alignment(c, grid_align::LeftTop);

    // Each record's hours go under the day it carries, not under its place in the file.
    const std::vector<RegisterHours> hours =
        file ? register_hours_by_day(*file, day_count) : std::vector<RegisterHours>(32);

    static constexpr RegisterHourTexts texts{hourly_register::direction_text, hourly_register::weather_text,
                                             hourly_register::visibility_text, hourly_register::cloud_text};
    for (int d = 1; d <= day_count; ++d) {
        const auto& day = hours[static_cast<std::size_t>(d)];
        for (int h = 1; h <= 24; ++h) {
            const int row = 24 * (d - 1) + h + 2 + base_row;
            MSFlexGrid1.row(row);
            MSFlexGrid1.col(0);
            MSFlexGrid1.cell_alignment(grid_align::RightCenter);
            MSFlexGrid1.text(format_number(d, "00日") + format_number(h, "00時"));
            register_hour_cells(*this, row, day[static_cast<std::size_t>(h)], texts);
        }
    }

    show();
    app().mouse_pointer(pointer::Default);
    MSFlexGrid1.row(0);
    MSFlexGrid1.col(0);
    MSFlexGrid1.redraw(true);
    if (problem)
        data_file_message(*problem, m_.genbo_path, cut_day);
}

} // namespace obsview
