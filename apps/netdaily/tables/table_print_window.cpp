// Form9 and the element-table prints of the five elements: a column of the sheet per station, a fixed number a
// sheet, every text a cell of the element table as Form6 shows it.
#include "apps/netdaily/tables/table_print_window.h"

#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/print_sheet.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

#include <algorithm>

namespace netdaily {

namespace ui = platform::ui;
using shared::print::PrintSurface;
using shared::print::right_in_field;

int table_stations_per_sheet(int display_kind, int yoso_code) {
    if (display_kind == 3)
        return 16;
    switch (yoso_code) {
    case 1:
        return 9;
    case 2:
        return 5;
    case 3:
        return 7;
    case 4:
        return 16;
    default:
        return 6;
    }
}

namespace {

constexpr double kx = 1.3, ky = 2.2;

struct Page {
    const PrintSurface& out;
    void text(double x, double y, const char* face, double size, std::string_view t) const {
        out.text_at(x * kCm, y * kCm, face, size, t);
    }
    void rule(double x1, double y1, double x2, double y2, int width) const {
        out.rule(x1 * kCm, y1 * kCm, x2 * kCm, y2 * kCm, width);
    }
};

struct Text {
    const char* text;
    double x, y;
    double size = 7.5;
};
struct Rule {
    double x1, y1, x2, y2;
    int width;
};

// What an element's table print draws of its own: its title word and column width, the summary captions and
// rules of its sheet head, and where a station's values go.
struct ElementPrint {
    const char* title;
    double retsu;  // column width
    int per_sheet; // stations a sheet
    std::vector<Text> captions;
    std::vector<Rule> rules;
    double bottom;          // the table's lower edge, where the column rules end
    int values;             // value columns a station (1 or 2)
    int block;              // the grid's block width
    int day_field, sum_field;
    std::vector<double> sums; // the summary rows' y below the daily part
    bool name_below;          // the station name on the second heading line (no column headings)
    double title_x = 10.5;    // from the table's left border
    double date_size = 7;     // the dates under the month's extremes
};

const ElementPrint& element_print(int code) {
    static const ElementPrint precipitation{
        "降水量", 2.8, 9,
        {{"　　最大", 1.7, 13.93}, {"　　起日", 1.7, 14.27}, {"　　上旬", 1.73, 14.6}, {"　　中旬", 1.73, 14.95},
         {"　　下旬", 1.73, 15.3}, {"月 合 計", 1.73, 15.75}, {" 1㎜以上", 1.73, 16.15}, {"10㎜以上", 1.73, 16.5},
         {"30㎜以上", 1.73, 16.85}, {"旬", 1.37, 14.6}, {"合", 1.37, 14.95}, {"計", 1.37, 15.3},
         {"日", 1.37, 16.25}, {"数", 1.37, 16.75}},
        {{1.3, 14.55, 28.1, 14.55, 2}, {1.3, 15.65, 28.1, 15.65, 2}, {1.3, 16.05, 28.1, 16.05, 2},
         {1.3, 17.15, 28.1, 17.15, 5}, {1.3, 2.2, 1.3, 17.15, 5}, {1.7, 2.9, 1.7, 13.85, 2},
         {1.7, 14.55, 1.7, 15.65, 2}, {1.7, 16.05, 1.7, 17.15, 2}},
        17.15, 2, 3, 7, 8, {0.08, 0.42, 0.75, 1.1, 1.43, 1.9, 2.3, 2.65, 3.0}, false, 10.5, 7};
    static const ElementPrint temperature{
        "気温", 3.6, 7,
        {{"月 極 値", 1.7, 13.93}, {"　　起日", 1.7, 14.27}, {"　　上旬", 1.73, 14.6}, {"　　中旬", 1.73, 14.95},
         {"　　下旬", 1.73, 15.3}, {"月 平 均", 1.73, 15.75}, {" 0℃未満", 1.73, 16.15}, {"25℃以上", 1.73, 16.5},
         {"30℃以上", 1.73, 16.85}, {"35℃以上", 1.73, 17.2}, {"積算気温", 1.73, 17.7}, {"旬", 1.37, 14.6},
         {"平", 1.37, 14.95}, {"均", 1.37, 15.3}, {"日", 1.37, 16.25}, {"数", 1.37, 17.1}},
        {{1.3, 14.55, 28.1, 14.55, 2}, {1.3, 15.65, 28.1, 15.65, 2}, {1.3, 16.05, 28.1, 16.05, 2},
         {1.3, 17.6, 28.1, 17.6, 2}, {1.3, 18.0, 28.1, 18.0, 5}, {1.3, 2.2, 1.3, 18.0, 5},
         {1.7, 2.9, 1.7, 13.85, 2}, {1.7, 14.55, 1.7, 15.65, 2}, {1.7, 16.05, 1.7, 17.6, 2}},
        18.0, 3, 4, 7, 8, {0.08, 0.42, 0.75, 1.1, 1.43, 1.9, 2.3, 2.65, 3.0, 3.35, 3.85}, false, 10, 6.5};
    static const ElementPrint sunshine{
        "日照時間", 1.5, 16,
        {{"　　上旬", 1.7, 13.93}, {"　　中旬", 1.73, 14.28}, {"　　下旬", 1.73, 14.63}, {"月 合 計", 1.73, 15.05},
         {" 0.1時間", 1.73, 15.45}, {"　　未満", 1.73, 15.8}, {"旬", 1.37, 13.93}, {"合", 1.37, 14.28},
         {"計", 1.37, 14.63}, {"日", 1.37, 15.45}, {"数", 1.37, 15.8}},
        {{1.3, 14.95, 26.9, 14.95, 2}, {1.3, 15.35, 26.9, 15.35, 2}, {1.3, 16.15, 26.9, 16.15, 5},
         {1.3, 2.2, 1.3, 16.15, 5}, {1.7, 2.9, 1.7, 13.85, 2}, {1.7, 13.85, 1.7, 14.95, 2},
         {1.7, 15.35, 1.7, 16.15, 2}},
        16.15, 1, 2, 9, 9, {0.08, 0.43, 0.78, 1.2, 1.6}, true};
    static const ElementPrint snow{
        "積雪", 3.75, 6,
        {{"月 最 大", 1.7, 13.93}, {"　　起日", 1.7, 14.27}, {"　　上旬", 1.73, 14.6}, {"　　中旬", 1.73, 14.95},
         {"　　下旬", 1.73, 15.3}, {"月 合 計", 1.73, 15.75}, {"  3cm以上", 1.73, 16.15, 7},
         {" 10cm以上", 1.73, 16.5, 7}, {" 20cm以上", 1.73, 16.85, 7}, {" 50cm以上", 1.73, 17.2, 7},
         {"100cm以上", 1.73, 17.55, 7}, {"200cm以上", 1.73, 17.9, 7}, {"旬", 1.37, 14.6}, {"合", 1.37, 14.95},
         {"計", 1.37, 15.3}, {"日", 1.37, 16.5}, {"数", 1.37, 17.55}},
        {{1.3, 14.55, 25.4, 14.55, 2}, {1.3, 15.65, 25.4, 15.65, 2}, {1.3, 16.05, 25.4, 16.05, 2},
         {1.3, 18.25, 25.4, 18.25, 5}, {1.3, 2.2, 1.3, 18.25, 5}, {1.7, 2.9, 1.7, 13.85, 2},
         {1.7, 14.55, 1.7, 15.65, 2}, {1.7, 16.05, 1.7, 18.25, 2}},
        18.25, 3, 4, 7, 8, {0.08, 0.42, 0.75, 1.1, 1.45, 1.88, 2.3, 2.65, 3.0, 3.35, 3.7, 4.05}, false, 10, 6.5};
    static const ElementPrint wind{
        "風向風速", 5, 5,
        {{"月 最 大", 1.7, 13.93}, {"　　起日", 1.7, 14.27}, {"　　上旬", 1.73, 14.6}, {"　　中旬", 1.73, 14.95},
         {"　　下旬", 1.73, 15.3}, {"月 平 均", 1.73, 15.75}, {"10m/s以上", 1.73, 16.15, 7},
         {"15m/s以上", 1.73, 16.5, 7}, {"20m/s以上", 1.73, 16.85, 7}, {"旬", 1.37, 14.6}, {"平", 1.37, 14.95},
         {"均", 1.37, 15.3}, {"日", 1.37, 16.25}, {"数", 1.37, 16.75}},
        {{1.3, 14.55, 27.9, 14.55, 2}, {1.3, 15.65, 27.9, 15.65, 2}, {1.3, 16.05, 27.9, 16.05, 2},
         {1.3, 17.15, 27.9, 17.15, 5}, {1.3, 2.2, 1.3, 17.15, 5}, {1.7, 2.9, 1.7, 13.85, 2},
         {1.7, 14.55, 1.7, 15.65, 2}, {1.7, 16.05, 1.7, 17.15, 2}},
        17.15, 4, 5, 7, 8, {0.08, 0.42, 0.75, 1.1, 1.43, 1.9, 2.3, 2.65, 3.0}, false, 10.5, 7.5};
    switch (code) {
    case 2:
        return wind;
    case 3:
        return temperature;
    case 4:
        return sunshine;
    case 5:
        return snow;
    default:
        return precipitation;
    }
}

// The head of an element's sheet: titles, the day numbers and every rule of the form, all its columns.
void sheet_head(const Page& pg, const ElementPrint& e, int month_days, const std::string& t1, const std::string& t2) {
    const double R = kx + 1.6 + e.per_sheet * e.retsu;
    pg.text(kx + e.title_x, ky - 1.5, kGothic, 15, std::string("zazi") + e.title + "月表");
    const std::size_t open = platform::text::instr(platform::text::left(t2, 15), "(");
    pg.text(kx, ky - 0.5, kGothic, 12, t1 + " " + (open > 0 ? platform::text::left(t2, open - 1) : std::string()));
    pg.rule(kx, ky, R, ky, 5);
    pg.rule(kx, ky + 0.7, R, ky + 0.7, 5);
    for (int d = 1; d <= month_days; ++d) {
        pg.text(kx + 0.9, ky + 0.8 + 0.35 * (d - 1), kMincho, 7.5, (d < 10 ? " " : "") + std::to_string(d));
        if (d % 5 == 0 && d <= 25)
            pg.rule(kx + 0.4, ky + 0.75 + 0.35 * d, R, ky + 0.75 + 0.35 * d, 2);
    }
    pg.rule(kx, ky + 11.65, R, ky + 11.65, 5);
    for (const Text& c : e.captions)
        pg.text(c.x, c.y, kMincho, c.size, c.text);
    for (const Rule& r : e.rules)
        pg.rule(r.x1, r.y1, r.x2, r.y2, r.width);
    for (int j = 1; j <= e.per_sheet + 1; ++j) {
        const double x = kx + 1.6 + e.retsu * (j - 1);
        pg.rule(x, ky, x, e.bottom, j == 1 || j == e.per_sheet + 1 ? 5 : 2);
    }
    pg.text(kx + 0.07, ky + 0.1, kMincho, 7.5, "観測所名");
    pg.text(kx + 0.07, ky + 3, kMincho, 7.5, "日");
    pg.text(kx + 0.07, ky + 9, kMincho, 7.5, "付");
}

// One station's column: its heading, the day rows and the summary rows at their fixed places.
void station_column(const Page& pg, const ElementPrint& e, ui::Grid& g, int s, int p, int month_days) {
    const double Lp = kx + 1.6 + e.retsu * (p - 1);
    const int A = e.block * (s - 1) + 1;
    auto cell = [&](int r, int c) { return r < g.rows() && c < g.cols() ? g.text_matrix(r, c) : std::string(); };
    g.redraw(false);
    const std::string number = platform::text::mid(cell(0, A), 5);
    if (e.name_below) {
        pg.text(Lp + 0.1, ky + 0.1, kGothic, 7.5, number);
        pg.text(Lp + 0.1, ky + 0.4, kGothic, 7.5, cell(1, A));
    } else {
        pg.text(Lp + 0.1, ky + 0.1, kGothic, 7.5, number + cell(0, A + 1));
        for (int c = 1; c <= e.values; ++c)
            pg.text(Lp + 0.1 + 1.2 * (c - 1), ky + 0.4, kMincho, 7.5, cell(1, c));
    }
    int k = 0, last_day = 1;
    for (int r = 2; r <= g.rows() - 2 && k < month_days; ++r) {
        if (cell(r, 0).empty())
            continue;
        ++k;
        last_day = r;
        for (int c = 0; c < e.values; ++c)
            pg.text(Lp + 0.1 + 1.2 * c, ky + 0.8 + 0.35 * (k - 1), kMincho, 7.5, right_in_field(cell(r, A + c), e.day_field));
    }
    const double Y1 = ky + 0.8 + 10.85;
    std::size_t m = 0;
    for (int r = last_day + 1; r < g.rows() && m < e.sums.size(); ++r) {
        if (cell(r, 0).empty())
            continue;
        ++m;
        for (int c = 0; c < e.values; ++c)
            pg.text(Lp + 0.1 + 1.2 * c, Y1 + e.sums[m - 1], kMincho, !e.name_below && m == 2 ? e.date_size : 7.5,
                    right_in_field(cell(r, A + c), e.sum_field));
    }
    g.redraw(true);
}

// The two summaries' sheets: their captions a row, the rules and vertical labels, and where a station's values go.
struct SummaryLayout {
    const char* title;
    double pitch, header_rule, caption_width, subtitle_y, name_y;
    int rows;
    std::vector<Text> captions; // y holds the sheet row
    struct RowRule {
        int r;
        double left;
        int width;
    };
    std::vector<RowRule> row_rules;
    std::vector<Rule> strips; // relative to kx, ky
    struct Label {
        const char* text;
        double x;
        int r;
    };
    std::vector<Label> labels;
    int field;
    std::vector<int> gothic; // the counts n of the values set in Gothic
    bool skip_23;            // the blank sheet row 24 of the monthly summary
    const char* note;
};

const SummaryLayout& summary_layout(bool snow) {
    static const SummaryLayout monthly{
        "zazi月集計値表", 0.35, 0.7, 2.5, -0.5, 0.42, 46,
        {{"観測所番号", 0.1, 0},    {"観測所名", 0.1, 1},     {"平均", 0.5, 2},          {"　平年差(℃)", 0.5, 3},
         {"日最高気温", 0.5, 4},    {"　起日", 0.5, 5},       {"日最低気温", 0.5, 6},    {"　起日", 0.5, 7},
         {"最高気温平均", 0.5, 8},  {"　平年差(℃)", 0.5, 9}, {"最低気温平均", 0.5, 10}, {"　平年差(℃)", 0.5, 11},
         {"積算気温", 0.5, 12},     {" 0℃未満", 1.3, 13},    {"25℃以上", 1.3, 14},      {" 0℃未満", 1.3, 15},
         {"25℃以上", 1.3, 16},     {"30℃以上", 1.3, 17},    {"35℃以上", 1.3, 18},      {" 0℃未満", 1.3, 19},
         {"25℃以上", 1.3, 20},     {"月計", 0.5, 21},        {"　平年比(％)", 0.5, 22}, {"0.1時間未満", 0.9, 23},
         {" ", 0.9, 24},            {"平均風速", 0.5, 25},    {"最大風速", 0.5, 26},     {"　同風向", 0.5, 27},
         {"　起日", 0.5, 28},       {"最多風向", 0.5, 29},    {"10m/s以上", 0.9, 30},    {"15m/s以上", 0.9, 31},
         {"20m/s以上", 0.9, 32},    {"30m/s以上", 0.9, 33},   {"月計", 0.5, 34},         {"　平年比(％)", 0.5, 35},
         {"日最大", 0.5, 36},       {"　起日", 0.5, 37},      {"最大１時間", 0.5, 38},   {"　起日", 0.5, 39},
         {"  1㎜以上", 0.9, 40},    {" 10㎜以上", 0.9, 41},   {" 30㎜以上", 0.9, 42},    {" 50㎜以上", 0.9, 43},
         {" 70㎜以上", 0.9, 44},    {"100㎜以上", 0.9, 45}},
        {{13, 0.4, 2}, {15, 0.8, 2}, {19, 0.8, 2}, {21, 0, 5}, {23, 0.4, 2},
         {25, 0, 5},   {30, 0.4, 2}, {34, 0, 5},   {40, 0.4, 2}},
        {{0.4, 0.7, 0.4, 16.1, 2}, {0.8, 4.55, 0.8, 7.35, 2}, {1.2, 4.55, 1.2, 7.35, 2}, {0.8, 8.05, 0.8, 8.75, 2},
         {0.8, 10.5, 0.8, 11.9, 2}, {0.8, 14, 0.8, 16.1, 2}},
        {{"気", 0.07, 5},  {"温", 0.07, 17}, {"日", 0.07, 21}, {"照", 0.07, 22}, {"時", 0.07, 23},
         {"間", 0.07, 24}, {"風", 0.07, 27}, {"向", 0.07, 28}, {"・", 0.07, 29}, {"風", 0.07, 30},
         {"速", 0.07, 31}, {"降", 0.07, 36}, {"水", 0.07, 39}, {"量", 0.07, 42}, {"日", 0.48, 15},
         {"数", 0.48, 18}, {"日", 0.48, 23}, {"数", 0.48, 24}, {"日", 0.48, 31}, {"数", 0.48, 32},
         {"日", 0.48, 41}, {"数", 0.48, 44}, {"平", 0.88, 13}, {"均", 0.88, 14}, {"最", 0.88, 16},
         {"高", 0.88, 17}, {"最", 0.88, 19}, {"低", 0.88, 20}},
        9, {2, 8, 10, 21, 34}, true,
        "【注】平年差(比)を求めるにあたって用いた平年値の統計期間は、1979～2000年です。"};
    static const SummaryLayout snow_summary{
        "zazi積雪月集計値表", 0.36, 0.72, 2.3, -0.6, 0.43, 28,
        {{"観測所番号", 0.1, 0}, {"観測所名", 0.1, 1},  {"月最大", 0.5, 2},    {"　起日", 0.5, 3},
         {"　平年比(％)", 0.5, 4}, {"  3㎝以上", 0.9, 5}, {"  5㎝以上", 0.9, 6}, {" 10㎝以上", 0.9, 7},
         {" 20㎝以上", 0.9, 8},  {" 50㎝以上", 0.9, 9}, {"100㎝以上", 0.9, 10}, {"200㎝以上", 0.9, 11},
         {"月最大", 0.5, 12},    {"　起日", 0.5, 13},   {"月合計", 0.5, 14},   {"  3㎝以上", 0.9, 15},
         {"  5㎝以上", 0.9, 16}, {" 10㎝以上", 0.9, 17}, {" 20㎝以上", 0.9, 18}, {" 50㎝以上", 0.9, 19},
         {"100㎝以上", 0.9, 20}, {"月合計", 0.5, 21},   {"  3㎝以上", 0.9, 22}, {"  5㎝以上", 0.9, 23},
         {" 10㎝以上", 0.9, 24}, {" 20㎝以上", 0.9, 25}, {" 50㎝以上", 0.9, 26}, {"100㎝以上", 0.9, 27}},
        {{5, 0.4, 2}, {12, 0, 5}, {15, 0.4, 2}, {21, 0, 5}, {22, 0.4, 2}},
        {{0.4, 0.72, 0.4, 10.08, 2}, {0.8, 1.8, 0.8, 4.32, 2}, {0.8, 5.4, 0.8, 7.56, 2}, {0.8, 7.92, 0.8, 10.08, 2}},
        {{"最", 0.07, 3},  {"深", 0.07, 5},  {"積", 0.07, 7},  {"雪", 0.07, 9},  {"積", 0.07, 13}, {"雪", 0.07, 15},
         {"差", 0.07, 17}, {"９", 0.07, 21}, {"～", 0.07, 22}, {"９", 0.07, 23}, {"積", 0.07, 24}, {"雪", 0.07, 25},
         {"差", 0.07, 26}, {"日", 0.47, 7},  {"数", 0.47, 9},  {"日", 0.47, 16}, {"数", 0.47, 18}, {"日", 0.47, 23},
         {"数", 0.47, 25}},
        8, {19}, false,
        "【注】平年比を求めるにあたって用いた平年値の統計期間は、1979年秋～2000年春です。"};
    return snow ? snow_summary : monthly;
}

// A summary: the whole sheet head, drawn again for every station as the sheet always was, then the station's
// column of values.
void summary_station(const Page& pg, const SummaryLayout& l, ui::Grid& g, int s, int p, const std::string& t1,
                     const std::string& t2) {
    const double retsu = 1.5, R = kx + l.caption_width + 16 * retsu, bottom = ky + l.pitch * l.rows;
    pg.text(kx + 10.5, ky - 1.2, kGothic, 15, l.title);
    const std::size_t open = platform::text::instr(platform::text::left(t2, 15), "(");
    pg.text(kx, ky + l.subtitle_y, kGothic, 12,
            t1 + " " + (open > 0 ? platform::text::left(t2, open - 1) : std::string()));
    pg.rule(kx, ky, R, ky, 5);
    pg.rule(kx, ky + l.header_rule, R, ky + l.header_rule, 5);
    for (const Text& c : l.captions) {
        const int r = static_cast<int>(c.y);
        pg.text(kx + c.x, ky + l.pitch * r + 0.07, kMincho, 7.5, c.text);
        for (const auto& rr : l.row_rules)
            if (rr.r == r)
                pg.rule(kx + rr.left, ky + l.pitch * r, R, ky + l.pitch * r, rr.width);
    }
    pg.rule(kx, bottom, R, bottom, 5);
    pg.rule(kx, ky, kx, bottom, 6);
    for (int j = 1; j <= 17; ++j) {
        const double x = kx + l.caption_width + (j - 1) * retsu;
        pg.rule(x, ky, x, bottom, j == 1 || j == 17 ? 6 : 2);
    }
    for (const Rule& r : l.strips)
        pg.rule(kx + r.x1, ky + r.y1, kx + r.x2, ky + r.y2, r.width);
    for (const auto& lab : l.labels)
        pg.text(kx + lab.x, ky + l.pitch * lab.r + 0.07, kMincho, 7.5, lab.text);

    const int c = s + 1;
    auto cell = [&](int r) { return r < g.rows() && c < g.cols() ? g.text_matrix(r, c) : std::string(); };
    const double x = kx + l.caption_width + 0.1 + (p - 1) * retsu;
    pg.text(x, ky + 0.07, kGothic, 7.5, cell(0));
    pg.text(x, ky + l.name_y, kGothic, 7.5, platform::text::left(cell(1), 5));
    int n = 0;
    for (int r = 2; r < g.rows(); ++r) {
        if (g.text_matrix(r, 1).empty())
            continue;
        ++n;
        if (l.skip_23 && n == 23)
            n = 24; // the blank row under the dark days
        const bool gothic = std::find(l.gothic.begin(), l.gothic.end(), n) != l.gothic.end();
        pg.text(x, ky + l.pitch * (n + 1) + 0.08, gothic ? kGothic : kMincho, 7.5, right_in_field(cell(r), l.field));
    }
    if (p == 1)
        pg.text(kx, ky + l.pitch * (n + 1) + 0.5, kMincho, 7.5, l.note);
}

} // namespace

void TablePrintWindow::design() {
    caption("印刷").move(0, 0, 9270, 5085);
    Shape1.move(240, 120, 5175, 855).shape(4);
    Label2.move(360, 240, 4935, 615).back_style(0).fore_color(0x00800000).word_wrap(true);
    Label2.font("ＭＳ Ｐゴシック", 14.25);
    Label3.move(6600, 120, 855, 375).caption("選択数").alignment(ui::align::Center).border_style(1);
    Label3.back_color(0).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 11.25);
    Label1.move(6600, 480, 855, 615).caption("0").alignment(ui::align::Center).border_style(1);
    Label1.back_color(0x00FFFFFF).fore_color(0x00008000).font("ＭＳ Ｐゴシック", 27.75);
    cmdcancel.move(7680, 120, 1335, 375).caption("キャンセル").font("ＭＳ Ｐゴシック", 9.75);
    cmdprint.move(7680, 720, 1335, 375).caption("印刷開始").font("ＭＳ Ｐゴシック", 9.75);
    Label5.move(240, 1200, 5655, 255).caption("地点の選択には、＋Shift　および　＋Ctrl　が使用できます。");
    Label5.fore_color(0x00000080).font("ＭＳ Ｐゴシック", 11.25);
    lstchiten.move(240, 1440, 8775, 3435).columns(4).multi_select(2).font("ＭＳ Ｐゴシック", 11.25);
}

TablePrintWindow::TablePrintWindow(ui::App& app, Netdaily& p) : Form(app, "Form9"), p_(p) {
    cmdcancel.on_click = [this] { unload(); };
    cmdprint.on_click = [this] { cmdprint_Click(); };
    lstchiten.on_click = [this] {
        int n = 0;
        for (int i = 0; i < lstchiten.list_count(); ++i)
            n += lstchiten.selected(i);
        Label1.caption(std::to_string(n));
    };
}

void TablePrintWindow::on_load() {
    center_on_screen();
    const State& st = p_.st;
    chiten_per_sheet = table_stations_per_sheet(p_.Form6.shown_kind(), p_.Form6.shown_code());
    lstchiten.clear();
    for (int i = 1; i <= std::min(st.print_chiten_count, kMaxSelected); ++i) {
        const std::string& entry = st.print_chiten_list[static_cast<std::size_t>(i)];
        const std::size_t blank = platform::text::instr(platform::text::left(entry, 15), " ");
        lstchiten.add_item(platform::text::left(entry, blank > 0 ? blank : 15));
    }
    Label1.caption("0");
    Label2.caption("１枚の用紙に" + std::to_string(chiten_per_sheet) +
                   "地点まで印刷できます。マウスをクリックして選択してください");
}

void TablePrintWindow::cmdprint_Click() {
    std::vector<int> chosen;
    for (int i = 0; i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i))
            chosen.push_back(i + 1);
    if (chosen.empty()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("地点が選択されていません", ui::mb::Exclamation);
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    PrintSurface out = PrintSurface::printer(app());
    out->font_bold(false);
    out.landscape_a4();
    const int n = static_cast<int>(chosen.size());
    const int per = chiten_per_sheet;
    const int sheets = n / per + (n % per > 0 ? 1 : 0);
    if (app().msgbox(std::to_string(sheets) + " 枚印刷されます。印刷を続けますか？", ui::mb::YesNo + ui::mb::Exclamation,
                     "印刷確認") != ui::mb::IDYES) {
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    ElementWindow& w = p_.Form6;
    // The table Form6 shows, whatever the start-up menu's options say by now.
    const int month_days = p_.st.month_days, code = w.shown_code(), kind = w.shown_kind();
    const std::string t1 = w.lbltitle1.caption(), t2 = w.lbltitle2.caption();
    unload();
    shared::ProgressWindow& progress = p_.Form5;
    progress.begin("お待ちください", n, shared::ProgressWindow::Work::printing);
    const Page pg{out};
    const ElementPrint& e = element_print(code);
    const bool summary = kind == 3;
    if (summary)
        w.MSFlexGrid3.redraw(false);
    for (int i = 1; i <= n; ++i) {
        progress.step(i);
        const int slot = (i - 1) % per + 1;
        const int s = chosen[static_cast<std::size_t>(i - 1)];
        if (summary) {
            summary_station(pg, summary_layout(code == 5), w.MSFlexGrid3, s, slot, t1, t2);
        } else {
            if (slot == 1)
                sheet_head(pg, e, month_days, t1, t2);
            station_column(pg, e, w.MSFlexGrid1, s, slot, month_days);
        }
        if (slot == per || i == n)
            out->new_page();
    }
    if (summary)
        w.MSFlexGrid3.redraw(true);
    const bool finished = out.finish();
    progress.unload();
    app().mouse_pointer(ui::pointer::Default);
    shared::print::report_finished(app(), out, finished,
                                   shared::print::FinishNotice{.done = "印刷出力しました",
                                                               .done_style = ui::mb::Exclamation,
                                                               .done_title = "印刷終了",
                                                               .failed_style = ui::mb::Exclamation});
}

} // namespace netdaily
