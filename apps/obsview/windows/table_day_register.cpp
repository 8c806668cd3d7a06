// The one-day table from the register file: 24 hour rows of 16 elements, two rows of the day's statistics and
// the weather summary word by word, for a day from April 1989 on.
#include "apps/obsview/readers/cell_texts.h"
#include "apps/obsview/readers/register_reads.h"
#include "apps/obsview/windows/display_cells.h"
#include "apps/obsview/windows/display_window.h"

#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"
#include "shared/formats/sd_register_file.h"

namespace obsview {

using namespace platform::ui;
using platform::text::cstr;
using platform::text::format_number;
using shared::sd::decode_item;

void ObservationTableWindow::datafileread(std::string& path) {
    app().mouse_pointer(pointer::Hourglass);
    lbltenki.caption("");
    MSFlexGrid1.redraw(false);

    auto parts = shared::sd::check_path(path);
    if (!parts) {
        MSFlexGrid1.redraw(true);
        app().mouse_pointer(pointer::Arrow);
        return;
    }
    long station = shared::sd::station_from_extension(parts->extension);
    if (m_.sel_day < 1)
        m_.sel_day = 1;
    const int day = m_.sel_day;
    MSFlexGrid1.visible(true);

    title(title_station(m_, std::to_string(station), year_month(m_) < 199504) + "　" + parts->year + "年" +
          cstr(platform::text::val(parts->month)) + "月" + cstr(day) +
          "日の時・日別値（原簿データファイル）");

    col_offset = 1;
    base_row = 0;
    shape(40, 17, 3, 1);
    one_day_face();
    MSFlexGrid1.back_color_fixed(12640494);
    max_col = MSFlexGrid1.cols();
    max_row = MSFlexGrid1.rows();
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 17; ++c)
            put(r, c, "", grid_align::LeftCenter);
    MSFlexGrid1.col_width(0, 950);
    for (int c = 1; c < 17; ++c)
        MSFlexGrid1.col_width(c, 1050);
    for (int r = 0; r < 40; ++r)
        MSFlexGrid1.row_height(r, r == 27 || r == 32 || r == 37 ? 60 : 240);
    nichi_yoso_hyoji();

    // The day record, whole: a missing file or one that ends before the day leaves the table empty, and the
    // remarks of an earlier day are not left behind for the remarks window.
    for (auto& line : remark_rows)
        line.fill(0);
    const RegisterDay read = read_register_day(path, day);
    for (int h = 1; h <= 24; ++h)
        put(base_row + h + 2, 0, format_number(h, "00") + "時", grid_align::CenterCenter);
    if (!read.whole) {
        mnu_kiji.enabled(false);
        MSFlexGrid1.redraw(true);
        app().mouse_pointer(pointer::Arrow);
        if (read.error)
            data_file_message(problem_of(*read.error), path);
        else
            data_file_message(Problem::cut_short, path, day);
        return;
    }
    if (!read.header_fits) {
        mnu_kiji.enabled(false);
        MSFlexGrid1.redraw(true);
        app().mouse_pointer(pointer::Arrow);
        data_file_message(Problem::bad_header, path);
        return;
    }
    const shared::sd::DayRecord& rec = read.record;
    for (int k = 1; k <= shared::sd::kRemarkLines; ++k) {
        std::string_view line = rec.remark_line(k);
        for (std::size_t i = 0; i < line.size() && i < 80; ++i)
            remark_rows[static_cast<std::size_t>(k - 1)][i] = static_cast<unsigned char>(line[i]);
    }

    // Daily rows.
    const int ym = year_month(m_);
    auto cell = [&](int row, int col) {
        MSFlexGrid1.row(base_row + row);
        MSFlexGrid1.col(col);
        MSFlexGrid1.cell_alignment(grid_align::RightCenter);
    };
    auto item = [&](int n) { return decode_item(rec.daily(n)); };
    auto value = [&](int row, int col, int n, void (*fmt)(ObservationTableWindow&, double, int, Kind)) {
        cell(row, col);
        auto it = item(n);
        fmt(*this, it.q, it.r, Kind::d);
    };
    auto text = [&](int row, int col, const std::string& t) {
        cell(row, col);
        MSFlexGrid1.text(t);
    };
    value(31, 1, 9, kiatsu_hyoji);
    value(31, 2, 10, kiatsu_hyoji);
    value(31, 3, 11, kiatsu_hyoji);
    text(31, 4, day_register::time_text(item(12).q, item(12).r));
    if (day_register::above_980(ym, item(11).q)) {
        text(31, 3, "― ");
        text(31, 4, "― ");
    }
    value(31, 5, 13, kion_hyoji);
    value(31, 6, 14, kion_hyoji);
    text(31, 7, day_register::time_text(item(15).q, item(15).r));
    value(31, 8, 16, kion_hyoji);
    text(31, 9, day_register::time_text(item(17).q, item(17).r));
    value(31, 10, 18, shosu1_hyoji);
    value(31, 11, 19, seisu_hyoji);
    value(31, 12, 20, seisu_hyoji);
    text(31, 13, day_register::time_text(item(21).q, item(21).r));
    value(31, 14, 29, shosu1_hyoji);
    value(31, 15, 30, shosu1_hyoji);
    value(31, 16, 31, shosu1_hyoji);

    value(36, 1, 22, shosu1_hyoji);
    value(36, 2, 23, shosu1_hyoji);
    text(36, 3, day_register::direction_text(m_, item(24).q, item(24).r));
    text(36, 4, day_register::time_text(item(25).q, item(25).r));
    value(36, 5, 26, shosu1_hyoji);
    text(36, 6, day_register::direction_text(m_, item(27).q, item(27).r));
    text(36, 7, day_register::time_text(item(28).q, item(28).r));
    value(36, 8, 32, kousui_hyoji);
    value(36, 9, 33, kousui_hyoji);
    text(36, 10, day_register::time_with_day_text(item(34).q, item(34).r));
    value(36, 11, 36, kousui_hyoji);
    text(36, 12, day_register::time_with_day_text(item(37).q, item(37).r));
    value(36, 13, 39, seisu_hyoji);
    value(36, 14, 40, seisu_hyoji);
    value(36, 15, 41, seisu_hyoji);
    value(36, 16, 42, shosu1_hyoji);

    tenkigai_hyoji(rec.summary(1), rec.summary(2), rec.summary(3), rec.summary(4), 2, 38);
    tenkigai_hyoji(rec.summary(5), rec.summary(6), rec.summary(7), rec.summary(8), 2, 39);

    // Hour rows.
    static constexpr RegisterHourTexts texts{day_register::direction_text, day_register::weather_text,
                                             day_register::visibility_text, day_register::cloud_text};
    for (int h = 1; h <= 24; ++h) {
        RegisterHours::value_type hour{};
        for (int i = 1; i <= shared::sd::kHourlyItems; ++i)
            hour[static_cast<std::size_t>(i)] = rec.hourly(h, i);
        register_hour_cells(*this, base_row + h + 2, hour, texts);
    }

    mnu_kiji.enabled(true);
    MSFlexGrid1.redraw(true);
    app().mouse_pointer(pointer::Arrow);
}

} // namespace obsview
