// The cover data table: the station header of one station-month (record 0 of the register file) as three
// heading rows and one value row.
#include "apps/obsview/windows/display_window.h"

#include "platform/text/number_format.h"
#include "platform/ui/app.h"
#include "shared/formats/sd_register_file.h"

namespace obsview {

using namespace platform::ui;
using platform::text::format_number;

namespace {

struct CoverHeading {
    const char* r0;
    const char* r1;
    const char* r2;
};

const CoverHeading kCoverHeadings[15] = {
    {"地点番号", "", ""},
    {"年", "（西暦）", ""},
    {"月", "", ""},
    {"観測回数", "観測･通報", ""},
    {"永年気候", "観測実施", ""},
    {"緯度", "", ""},
    {"経度", "", ""},
    {"標高", "", "m"},
    {"気圧計", "の高さ", "m"},
    {"温度計", "の高さ", "m"},
    {"降雨計", "の高さ", "m"},
    {"風向・風速", "計の高さ", "m"},
    {"全天日射", "計の高さ", "m"},
    {"重力", "加速度", "m/s2"},
    {"官署所在地", "", ""},
};

// Degrees, the sign "ﾟ", minutes with one decimal and at least two integer digits, then "'".
std::string angle_text(int degrees, double minutes) {
    return std::to_string(degrees) + "ﾟ" + format_number(minutes, "00.0") + "'";
}

} // namespace

void ObservationTableWindow::hyoshid() {
    constexpr int kCols = 15, kRows = 4;
    MSFlexGrid1.redraw(false);
    MSFlexGrid1.back_color_fixed(11599871);
    shape(kRows, kCols, 3, 0);
    max_col = kCols;
    max_row = kRows;
    base_row = 0;
    col_offset = 0;
    MSFlexGrid1.clear();
    for (int c = 0; c < kCols; ++c)
        MSFlexGrid1.col_width(c, c == 2 ? 600 : c == 14 ? 4000 : 1000);
    MSFlexGrid1.fixed_alignment(0, grid_align::LeftCenter);
    for (int c = 0; c < kCols; ++c) {
        const CoverHeading& h = kCoverHeadings[c];
        put(0, c, h.r0);
        put(1, c, h.r1);
        put(2, c, h.r2);
    }

    const int ym = year_month(m_);
    title(title_station(m_, m_.chiten_no, ym < 199504) + "　" + m_.sel_year + "年" + month_number(m_) +
          "月  表紙データ（" + (m_.genbo_mode != 0 ? "原簿データファイル" : "ＳＨＤデータファイル") + "）");

    auto file = shared::sd::RegisterFile::open(m_.read_path);
    if (!file.ok() || file->length() < shared::sd::kAddressOffset + shared::sd::kAddressBytes) {
        MSFlexGrid1.redraw(true);
        app().mouse_pointer(pointer::Default);
        data_file_message(file.ok() ? Problem::cut_short : problem_of(file.error()), m_.read_path);
        return;
    }
    shared::sd::Header h = file->header();

    put(3, 0, std::to_string(h.station), grid_align::RightCenter);
    put(3, 1, std::to_string(h.year));
    put(3, 2, std::to_string(h.month));
    put(3, 3, std::to_string(h.observations) + "･" + std::to_string(h.reports));
    put(3, 4, h.long_term ? "有" : "無");
    put(3, 5, angle_text(h.latitude_degrees, h.latitude_minutes));
    // The longitude code and the heights are unsigned words: an eastern station's code and a height above
    // 3276.7 m need the sixteenth bit.
    put(3, 6, angle_text(h.longitude_degrees, h.longitude_minutes));
    for (int k = 0; k < 6; ++k) {
        unsigned v = h.heights[static_cast<std::size_t>(k)];
        put(3, 7 + k, v == 0 ? std::string() : format_number(v * 0.1, "##0.0"));
    }
    put(3, 13, format_number(h.gravity_word * 0.0001 + 9, "##0.0000"));
    put(3, 14, h.address, grid_align::LeftCenter);

    MSFlexGrid1.redraw(true);
    show();
}

} // namespace obsview
