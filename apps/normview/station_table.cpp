/*
 * Lays out and fills the grid of one station's normals for the station window and the continuous
 * print. kRowDefs drives both steps: station_grid_make takes row heights and captions from it, and
 * station_data_output uses its slots to find the numbers in StationTables. station_grid_make has
 * to run first, as it sets the row and column counts and clears the texts. Both switch redrawing
 * off while they write and on again at the end.
 */
#include "apps/normview/station_table.h"

#include "apps/normview/program.h"
#include "platform/text/number_format.h"
#include "shared/environment/environment_file.h"

#include <algorithm>
#include <cmath>

namespace normview {

namespace ui = platform::ui;

namespace {
// One grid row: the texts of columns 0 and 1, the slot whose values fill it, and whether that
// slot's period is shown. A row with period set needs a real slot that keeps years: -1 would index
// outside the tables, and a slot without years would show blanks.
struct RowDef {
    const char* yoso;
    const char* komoku;
    int slot;    // -1 none
    bool period; // columns 29 and 30 filled
};
// Rows 0..75; a null komoku marks a thin spacer row.
const RowDef kRowDefs[76] = {
    {"要素", "項目", -1, false},
    {"現地気圧", "平均(hPa)", 2, true},
    {nullptr, nullptr, -1, false},
    {"海面気圧", "平均(hPa)", 1, true},
    {nullptr, nullptr, -1, false},
    {"気温", "平均(℃)", 3, true},
    {"", "階級区分値(℃)", -1, false},
    {nullptr, nullptr, -1, false},
    {"最高気温", "平均(℃)", 8, true},
    {"", "階級別日数(日)", -1, false},
    {"", "　  35.0℃以上", 9, false},
    {"", "　  30.0℃以上", 10, false},
    {"", "　  25.0℃以上", 11, false},
    {"", "　   0.0℃未満", 12, false},
    {nullptr, nullptr, -1, false},
    {"最低気温", "平均(℃)", 13, true},
    {"", "階級別日数(日)", -1, false},
    {"", "　  25.0℃以上", 14, false},
    {"", "　   0.0℃未満", 15, false},
    {nullptr, nullptr, -1, false},
    {"相対湿度", "平均(％)", 16, true},
    {nullptr, nullptr, -1, false},
    {"蒸気圧", "平均(hPa)", 17, true},
    {nullptr, nullptr, -1, false},
    {"雲量", "平均(10分比)", 18, true},
    {"", "階級別日数(日)", -1, false},
    {"", "  　 　8.5以上", 19, false},
    {"", "　   　1.5未満", 20, false},
    {nullptr, nullptr, -1, false},
    {"風速", "平均(m/s)", 21, true},
    {nullptr, nullptr, -1, false},
    {"最多風向", "16方位・頻度(％)", 22, true},
    {nullptr, nullptr, -1, false},
    {"最大風速", "階級別日数(日)", 26, true},
    {"", "　 30.0m/s以上", 23, false},
    {"", "　 20.0m/s以上", 24, false},
    {"", "　 15.0m/s以上", 25, false},
    {"", "　 10.0m/s以上", 26, false},
    {nullptr, nullptr, -1, false},
    {"全天日射量", "平均(MJ/㎡)", 27, true},
    {nullptr, nullptr, -1, false},
    {"日照時間", "合計(時間)", 28, true},
    {"", "階級区分値(時間)", -1, false},
    {nullptr, nullptr, -1, false},
    {"降水量", "合計(㎜)", 33, true},
    {"", "階級区分値(mm)", -1, false},
    {"", "階級別日数(日)", -1, false},
    {"", "　 100.0㎜以上", 38, false},
    {"", "　  70.0㎜以上", 39, false},
    {"", "　  50.0㎜以上", 40, false},
    {"", "　  30.0㎜以上", 41, false},
    {"", "　　10.0㎜以上", 42, false},
    {"", "　　 1.0㎜以上", 43, false},
    {"", "　 　0.5㎜以上", 44, false},
    {"", "　 　0.0㎜以上", 45, false},
    {nullptr, nullptr, -1, false},
    {"降雪の深さ", "合計(cm)", 46, true},
    {"", "階級区分値(cm)", -1, false},
    {"", "日合計の最大(cm)", 51, false},
    {nullptr, nullptr, -1, false},
    {"積雪の深さ", "最大(cm)", 52, true},
    {"", "階級区分値(cm)", -1, false},
    {"", "階級別日数(日)", -1, false},
    {"", "　　 100cm以上", 57, false},
    {"", "　 　 50cm以上", 58, false},
    {"", "　  　20cm以上", 59, false},
    {"", "　  　10cm以上", 60, false},
    {"", "　   　5cm以上", 61, false},
    {"", "　   　0cm以上", 62, false},
    {nullptr, nullptr, -1, false},
    {"大気現象の", "雪(降雪)", 63, true},
    {"日数(日)", "霧", 64, true},
    {"", "雷", 65, true},
    {"", "不照", 66, true},
    {nullptr, nullptr, -1, false},
    {"季節現象", "初終日･初冠雪", -1, false},
};

// Periods step over the thin columns 14 and 16 that set off the year: 12 goes to column 13, 13 to
// column 15, 14 to column 17 and 25 to column 28.
int grid_col_of_period(int p) {
    return p <= 12 ? 1 + p : p == 13 ? 15 : 3 + p;
}

// The continuous print's captions of the precipitation day rows 47 to 52 set their blanks otherwise.
const char* const kSeriesRainCaptions[6] = {" 　100.0㎜以上", "  　70.0㎜以上", "  　50.0㎜以上",
                                            " 　 30.0㎜以上", "　  10.0㎜以上", "　   1.0㎜以上"};

// Rounds to the nearest whole unit; in the default rounding mode a half goes to the even
// neighbour, so 82.5 gives 82.
int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

void station_grid_make(ui::App& app, ui::Grid& g, const State& st, StationTableKind kind, int window_width) {
    const bool series = kind == StationTableKind::series;
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    // The continuous print's grid keeps its design font; the station window takes the settings' font.
    if (!series)
        g.font_name(st.grid_font);
    g.clear();
    g.rows(kStationRows).cols(kStationCols);
    if (auto c = shared::environment_color(st.grid_color))
        g.back_color_fixed(*c);
    double s, w, h;
    if (series) {
        if (window_width > 14000)
            s = 1, w = g.width() / 10.0, h = g.height() / 13.0;
        else
            s = 0.75, w = g.width() / 7.0, h = g.height() / 10.0;
    } else if (window_width > 14000) {
        // The units are fractions of the grid as it stands, so the caller must size the grid
        // first. For a grid 14250 wide, w is 750: an ordinary column gets 880, column 0 gets 1100,
        // column 1 gets 1700 and a thin one 75.
        s = 1, w = g.width() / 19.0, h = g.height() / 29.0;
        g.font_size(10.5);
    } else {
        s = 0.75, w = g.width() / 11.0, h = g.height() / 20.0;
        g.font_size(10);
    }
    const double ordinary = series ? 100 : 130;
    for (int c = 0; c < kStationCols; ++c) {
        double cw = s * w + ordinary;
        if (c == 0)
            cw = s * w + 350;
        else if (c == 1)
            cw = s * w + 950;
        else if (c == 14 || c == 16)
            cw = s * w / 10;
        else if (c == 29)
            cw = s * w + 250;
        g.col_width(c, twips(cw));
    }
    // A spacer row gets a tenth of the ordinary height. The test is for a null caption; an empty
    // string would still make a full row.
    for (int r = 0; r < kStationRows; ++r)
        g.row_height(r, twips(kRowDefs[r].komoku ? s * h : s * h / 10));
    auto centred = [&](int c, const std::string& t) {
        g.text_matrix(0, c, t);
        g.row(0).col(c).cell_alignment(ui::grid_align::CenterCenter);
    };
    // The counter stands still at the thin columns, so 25 labels spread over columns 2 to 28 and
    // label n heads the column that grid_col_of_period(n) gives.
    int label = 1;
    for (int c = 2; c <= 28; ++c) {
        if (c == 14 || c == 16) {
            centred(c, "");
            continue;
        }
        centred(c, st.month_label[static_cast<std::size_t>(label++)]);
    }
    centred(0, "要素");
    centred(1, "項目");
    centred(29, "統計期間");
    centred(30, "資料年数");
    for (int r = 1; r < kStationRows; ++r) {
        for (int c = 0; c <= 1; ++c) {
            const char* t = c == 0 ? kRowDefs[r].yoso : kRowDefs[r].komoku;
            // Rows 47 to 52 map to captions 0 to 5. A row inserted higher up in kRowDefs would
            // shift these numbers, and the row 33 tested in station_data_output with them.
            if (c == 1 && series && r >= 47 && r <= 52)
                t = kSeriesRainCaptions[r - 47];
            g.text_matrix(r, c, t ? t : "");
            g.row(r).col(c).cell_alignment(ui::grid_align::LeftCenter);
        }
    }
    g.redraw(true);
    app.mouse_pointer(ui::pointer::Default);
}

void station_data_output(ui::App& app, ui::Grid& g, const StationTables& t, const State& st) {
    g.redraw(false);
    for (int r = 1; r <= 74; ++r) {
        const RowDef& d = kRowDefs[r];
        if (d.period) {
            auto k = static_cast<std::size_t>(d.slot);
            // Zero years means that no period was read for this station, and both cells then get a
            // blank.
            bool has = t.chiten_years[k] != 0;
            g.text_matrix(r, 29,
                          has ? std::to_string(t.chiten_first_year[k]) + "-" +
                                    std::to_string(t.chiten_last_year[k])
                              : " ");
            g.row(r).col(29).cell_alignment(ui::grid_align::CenterCenter);
            g.text_matrix(r, 30, has ? std::to_string(t.chiten_years[k]) : " ");
            g.row(r).col(30).cell_alignment(ui::grid_align::CenterCenter);
        }
        // Row 33 is a heading that borrows slot 26 for its period; the slot's values belong to row
        // 37, so they are kept out here.
        if (r == 33 || d.slot < 0)
            continue;
        for (int p = 1; p <= 25; ++p) {
            int c = grid_col_of_period(p);
            g.text_matrix(
                r, c,
                value_text(d.slot,
                           t.chiten_data[static_cast<std::size_t>(d.slot)][static_cast<std::size_t>(p)],
                           st.wind_direction_name));
            g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
    }
    g.redraw(true);
    // Ends an hourglass that a caller may have set; this function sets none itself.
    app.mouse_pointer(ui::pointer::Default);
}

} // namespace normview
