// The daily series from the register file: one row a day, then the 10-day, month and extremes rows from the
// station-year's 10-day and monthly statistics, and the note on precipitation amounts of several days.
#include "apps/obsview/readers/cell_texts.h"
#include "apps/obsview/readers/register_reads.h"
#include "apps/obsview/windows/display_cells.h"
#include "apps/obsview/readers/s10dm_lookup.h"
#include "apps/obsview/windows/display_window.h"

#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"
#include "shared/formats/sd_register_file.h"
#include "shared/s10dm/s10dm_record.h"

#include <optional>
#include <vector>

namespace obsview {

using namespace platform::ui;
using platform::text::cstr;
using platform::text::format_number;
using platform::text::str;
using shared::sd::decode_item;

namespace {

constexpr int kRows = 42;
constexpr int kCols = 35;
constexpr int kSummaryRows[4] = {35, 36, 37, 39};
constexpr int kExtremesRow = 41;
constexpr int kNoteRow = 40;

using Fmt = void (*)(ObservationTableWindow&, double, int, Kind);
struct Lookup {
    int col;
    int period_case;  // the element case of the 10-day and month rows, 0 for none
    int extreme_case; // the element case of the extremes row, 0 for none
    Fmt fmt;
};
constexpr Lookup kLookups[] = {
    {2, 2, 0, shosu1_hyoji},   {5, 5, 0, shosu1_hyoji},    {6, 6, 8, shosu1_hyoji},
    {8, 7, 10, shosu1_hyoji},  {10, 16, 0, shosu1_hyoji},  {11, 17, 0, seisu_hyoji},
    {12, 0, 18, seisu_hyoji},  {14, 48, 0, shosu1_hyoji},  {15, 51, 0, shosu1_hyoji},
    {16, 45, 0, shosu1_hyoji}, {17, 20, 0, shosu1_hyoji},  {18, 0, 21, shosu1_hyoji},
    {21, 0, 24, shosu1_hyoji}, {24, 54, 55, shosu1_hyoji}, {25, 0, 57, shosu1_hyoji},
    {27, 0, 59, shosu1_hyoji}, {29, 65, 0, seisu_hyoji},   {31, 0, 66, seisu_hyoji},
};
const Lookup* lookup_of(int col) {
    for (const Lookup& l : kLookups)
        if (l.col == col)
            return &l;
    return nullptr;
}

// The daily items in column order; 65 and 66 stand for the daytime and night-time summaries.
constexpr int kItems[] = {9,  10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                          27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 39, 40, 41, 42, 65, 66};

int advance(int item) {
    switch (item) {
    case 10:
        return 3; // columns 3 and 4 are left to the headings
    case 21:
        return 4;
    case 28:
        return -9;
    case 31:
        return 8;
    default:
        return 1;
    }
}

} // namespace

void ObservationTableWindow::genbo_nichijikei() {
    const std::optional<shared::s10dm::File> stats = read_year_statistics(m_.data_path, m_.sel_year, m_.chiten_no);
    app().mouse_pointer(pointer::Hourglass);
    MSFlexGrid1.redraw(false);
    if (MSFlexGrid1.cols() > 3) {
        MSFlexGrid1.row(0);
        MSFlexGrid1.col(3);
    }
    if (!shared::sd::check_path(m_.genbo_path)) {
        MSFlexGrid1.redraw(true);
        app().mouse_pointer(pointer::Default);
        return;
    }
    const int ym = year_month(m_);
    title(title_station(m_, m_.chiten_no, ym < 199504) + "　" + m_.sel_year + "年" + month_number(m_) +
          "月の日別値（原簿データファイル）");

    // A missing or unreadable file, or one cut inside a day record, shows the headings and no days.
    std::optional<Problem> problem;
    auto file = open_month_register(problem);
    col_offset = 0;
    base_row = 0;

    MSFlexGrid1.font_size(10.5);
    MSFlexGrid1.back_color_fixed(12644556);
    shape(kRows, kCols, 3, 1);
    max_col = kCols;
    max_row = kRows;
    MSFlexGrid1.clear();
    for (int c = 0; c < kCols; ++c) {
        int w = 1200;
        if (c == 0)
            w = 900;
        else if (c == 4 || c == 7 || c == 9 || c == 13 || c == 20 || c == 23 || c == 26 || c == 28)
            w = 700;
        else if (c == 33 || c == 34)
            w = 3200;
        MSFlexGrid1.col_width(c, w);
    }
    for (int r = 0; r < kRows; ++r)
        MSFlexGrid1.row_height(r, r == 34 || r == 38 || r == 40 ? 80 : 240);
    nichijikei_yoso_hyoji();
    for (int c = 0; c < kCols; ++c)
        MSFlexGrid1.col_alignment(c, grid_align::CenterCenter);

    const std::vector<shared::sd::DayRecord> days =
        file ? register_days(*file, day_count) : std::vector<shared::sd::DayRecord>(1);

    const int month = platform::text::val_integer<int>(m_.sel_month);
    int x = 1;
    for (int item : kItems) {
        for (int d = 1; d <= day_count; ++d) {
            const shared::sd::DayRecord& rec = days[static_cast<std::size_t>(d)];
            int row = base_row + d + 2;
            if (item == 9)
                put(row, 0, str(d), grid_align::CenterCenter);
            if (item <= 42) {
                auto it = decode_item(rec.daily(item));
                put(row, x, daily_register::day_cell(m_, item, it.q, it.r), grid_align::RightCenter);
            } else {
                int first = item == 65 ? 1 : 5;
                tenkigain(rec.summary(first), rec.summary(first + 1), rec.summary(first + 2),
                          rec.summary(first + 3), x, d + 2);
            }
        }
        const Lookup* l = lookup_of(x);
        for (int k = 1; k <= 4; ++k) {
            MSFlexGrid1.row(base_row + kSummaryRows[k - 1]);
            MSFlexGrid1.col(x);
            MSFlexGrid1.cell_alignment(grid_align::RightCenter);
            if (l && l->period_case && stats) {
                // Starting from nothing: without a line of this month and period the cell stays empty.
                std::int32_t value = 0, code = 0;
                s10dm_yoso_read(*stats, month, k, l->period_case, value, code);
                l->fmt(*this, value, code, Kind::d);
            }
        }
        MSFlexGrid1.row(base_row + kExtremesRow);
        MSFlexGrid1.col(x);
        MSFlexGrid1.cell_alignment(grid_align::RightCenter);
        if (l && l->extreme_case && stats) {
            std::int32_t value = 0, code = 0;
            s10dm_yoso_read(*stats, month, 4, l->extreme_case, value, code);
            l->fmt(*this, value, code, Kind::d);
        }
        x += advance(item);
    }

    // Amounts that the register gives for several days together.
    if (std::string note = several_days_note(days, day_count); !note.empty())
        put(base_row + kNoteRow, 1, note);

    put(base_row + 35, 0, "上旬");
    put(base_row + 36, 0, "中旬");
    put(base_row + 37, 0, "下旬");
    put(base_row + 39, 0, "月");
    put(base_row + 41, 0, "極値");
    for (int c = 1; c <= 30; ++c)
        MSFlexGrid1.col_alignment(c, grid_align::LeftCenter);

    MSFlexGrid1.redraw(true);
    app().mouse_pointer(pointer::Default);
    if (problem)
        data_file_message(*problem, m_.genbo_path, cut_day);
}

} // namespace obsview
