// The sheets of the one-year table: A4 portrait, the chosen stations in list order, 6 network stations, 12
// depth-meter stations or 21 commissioned snow stations to a sheet. Cells are right-set by character count
// in the fixed-pitch face, marks in the last place.
#include "apps/netannual/program.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/print/print_surface.h"

#include <array>

namespace netannual {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
// Twips to a centimetre, 1440 / 2.54 = 566.9 rounded up. The layout below is written in
// centimetres; Sheet and the origin in year_table_print turn it into the surface's units.
constexpr double kCm = 567;
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr double kFontSize = 8; // print_font_size

// The text in n characters: blanks before it, or only its last n characters.
std::string last_n(const std::string& t, std::size_t n) {
    // Blanks go in front before the cut, so a short text is padded on the left and a long one
    // loses its first characters. A mark at the end of the text therefore stays: " 14 1230 " cut
    // to 8 is "14 1230 ".
    return text::right(text::space(n) + t, n);
}

// A print surface with the sheet's origin. x0 and y0 are already in twips, while at and rule take
// centimetres from that origin. The surface is held by reference, so a Sheet must not outlive it.
struct Sheet {
    const PrintSurface& pr;
    double x0, y0;
    void at(double x_cm, double y_cm, const char* face, double size, const std::string& t) const {
        pr.text_at(x0 + x_cm * kCm, y0 + y_cm * kCm, face, size, t);
    }
    void rule(double x1, double y1, double x2, double y2) const {
        pr.rule(x0 + x1 * kCm, y0 + y1 * kCm, x0 + x2 * kCm, y0 + y2 * kCm, 1);
    }
};

// ---- network elements ----

constexpr std::array<double, 27> kNetCol = {0,   0,    0.8,  1.6,  2.3,  2.9,  3.6,  4.5,  5.1,
                                            5.7, 6.3,  7.0,  7.7,  8.4,  9.1,  10.0, 10.7, 11.6,
                                            12.3, 13.0, 13.7, 14.4, 15.1, 15.8, 16.7, 17.4, 18.4};

// One column heading in centimetres from the origin. y stands before x here, the reverse of
// Sheet::at, so new entries must keep that order.
struct Heading {
    double y, x, size;
    const char* text; // nullptr: the time heading
};

// Draws the titles, headings and rules at the top of a network sheet, down to 2.27 cm. It draws no
// station, and rkn_station's first slot starts below it at 2.8 cm.
void rkn_printtitle1(const Sheet& s, const std::string& area_title, const std::string& year) {
    // Pitch of the heading rows, 0.29 cm; the factors 1 to 7 in the table below are row numbers.
    const double h = 0.25 + 0.04;
    s.at(0.5, -0.15 - 0.0, kGothic, 9, "地 域 気 象 観 測 資 料");
    s.at(kNetCol[22], -0.15, kGothic, 9, "(" + area_title + " " + year + "年）");
    // The same limit of 2003 picks the text of the time cells through `late` in year_table_print;
    // change both together, or the heading promises minutes the cells don't have.
    const std::string time = text::val_integer<int>(year) >= 2003 ? "起日時分" : "起日時";
    const double sz = kFontSize - 1.5;
    const Heading heads[] = {
        {1 * h - 0.05, kNetCol[20] + 0.8, sz, "風 速　（m/s）"}, {1 * h, kNetCol[24] + 0.08, sz, "最 多"},
        {1 * h, kNetCol[25] + 0.2, sz, "日 照"}, {1 * h + 0.1, kNetCol[2] + 1.4, sz, "降 水 量　Precipitation(mm)"},
        {1 * h + 0.1, kNetCol[12] + 0.6, sz, "気 温　　Air Temperature(℃)"},
        {2 * h - 0.05, kNetCol[20] + 0.8, sz, "Wind Speed"}, {2 * h, kNetCol[1] + 0.25, 9, "月"},
        {2 * h, kNetCol[24] + 0.08, sz, "風 向"}, {2 * h, kNetCol[25] + 0.2, sz, "時 間"},
        {3 * h, kNetCol[2] + 0.2, sz, "合計"}, {3 * h, kNetCol[4] + 0.1, sz, "最 大　Max"},
        {3 * h, kNetCol[7] + 0.03, 5.5, "日降水量階級別日数"}, {3 * h, kNetCol[10] + 0.5, sz, "平　均　Mean"},
        {3 * h, kNetCol[14] - 0.1, sz, " 極　　Extremes"}, {3 * h, kNetCol[17] + 0.4, sz, "階級別日数"},
        {3 * h, kNetCol[20] + 0.1, sz, "平均"}, {3 * h, kNetCol[22] + 0.1, sz, "最 大"},
        {3 * h, kNetCol[24] + 0.1, sz, "Wind"}, {3 * h, kNetCol[25] + 0.05, sz, "Sunshine"},
        {4 * h, kNetCol[7] + 0.3, sz, "No. of Days"}, {4 * h, kNetCol[17] + 0.4, sz, "No. of Days"},
        {4 * h, kNetCol[24] + 0.1, sz, "Dir"}, {4 * h, kNetCol[25] + 0.05, sz, "Duration"},
        {5 * h, kNetCol[1] + 0.15, 5.5, "Month"}, {5 * h, kNetCol[3] + 0.2, 5.5, "日"},
        {5 * h, kNetCol[5] + 0.05, 5.5, "１時間"}, {5 * h, kNetCol[6] + 0.1, 5.5, nullptr},
        {5 * h, kNetCol[10] + 0.05, 5.5, "日最高"}, {5 * h, kNetCol[11] + 0.05, 5.5, "日最低"},
        {5 * h, kNetCol[12] + 0.1, 5.5, "平均"}, {5 * h, kNetCol[13] + 0.1, 5.5, "最高"},
        {5 * h, kNetCol[14] + 0.1, 5.5, nullptr}, {5 * h, kNetCol[15] + 0.1, 5.5, "最低"},
        {5 * h, kNetCol[16] + 0.1, 5.5, nullptr}, {5 * h, kNetCol[17] + 0.55, 5.5, "最高"},
        {5 * h, kNetCol[19] + 0.1, 5.5, "最低"}, {5 * h, kNetCol[20] + 0.1, 5.5, "Mean"},
        {5 * h, kNetCol[21] + 0.1, 5.5, "Max"}, {5 * h, kNetCol[22] + 0.1, 5.5, "風向"},
        {5 * h, kNetCol[23] + 0.1, 5.5, nullptr}, {5 * h, kNetCol[24] + 0.1, 5.5, "With"},
        {5 * h, kNetCol[25] + 0.3, 5.5, "(h)"}, {6 * h, kNetCol[2] + 0.2, 5.5, "Total"},
        {6 * h, kNetCol[3] + 0.1, 5.5, "Day"}, {6 * h, kNetCol[4] + 0.1, 5.5, "起日"},
        {6 * h, kNetCol[5] + 0.1, 5.5, "1h"}, {6 * h, kNetCol[6] + 0.1, 5.5, "Date"},
        {6 * h, kNetCol[7] + 0.03, 5, "≧1mm"}, {6 * h, kNetCol[8] + 0.03, 5, "≧10mm"},
        {6 * h, kNetCol[9] + 0.03, 5, "≧30mm"}, {6 * h, kNetCol[10] + 0.1, 5.5, "Max"},
        {6 * h, kNetCol[11] + 0.1, 5.5, "Min"}, {6 * h, kNetCol[12] + 0.1, 5.5, "Mean"},
        {6 * h, kNetCol[13] + 0.1, 5.5, "Max"}, {6 * h, kNetCol[14] + 0.1, 5.5, "Date"},
        {6 * h, kNetCol[15] + 0.1, 5.5, "Min"}, {6 * h, kNetCol[16] + 0.1, 5.5, "Date"},
        {6 * h, kNetCol[17] + 0.55, 5, "Max"}, {6 * h, kNetCol[19] + 0.1, 5, "Min"},
        {6 * h, kNetCol[22] + 0.1, 5.5, "Dir"}, {6 * h, kNetCol[23] + 0.1, 5.5, "Date"},
        {6 * h, kNetCol[24] + 0.1, 5.5, "Max"}, {7 * h, kNetCol[4] + 0.1, 5.5, "Date"},
        {7 * h, kNetCol[6] + 0.1, 5.5, "Time"}, {7 * h, kNetCol[14] + 0.1, 5.5, "Time"},
        {7 * h, kNetCol[16] + 0.1, 5.5, "Time"}, {7 * h, kNetCol[17] + 0.1, 5.5, "≧25℃"},
        {7 * h, kNetCol[18] + 0.1, 5.5, "≧30℃"}, {7 * h, kNetCol[19] + 0.1, 5.5, "＜０℃"},
        {7 * h, kNetCol[23] + 0.1, 5.5, "Time"}, {7 * h, kNetCol[24] + 0.1, 5.5, "Freq"},
    };
    // The four entries with a null text, at edges 6, 14, 16 and 23, take the time heading chosen
    // above, since their wording depends on the year.
    for (const Heading& hd : heads)
        s.at(hd.x, hd.y, kMincho, hd.size, hd.text ? std::string(hd.text) : time);
    s.rule(kNetCol[1], 1 * h - 0.1, kNetCol[26], 1 * h - 0.1);
    // Runs under the group titles from edge 2 to edge 24 and so leaves the month column and the
    // last two columns undivided.
    s.rule(kNetCol[2], 3 * h - 0.1, kNetCol[24], 3 * h - 0.1);
    s.rule(kNetCol[3], 5 * h - 0.05, kNetCol[20], 5 * h - 0.05);
    const double bottom = 8 * h - 0.05;
    s.rule(kNetCol[1], bottom, kNetCol[26], bottom);
    for (int e = 1; e <= 26; ++e) {
        // A negative start means no rule. Edges 4, 6, 8, 9, 14, 16, 18, 22 and 23 stay at it, so a
        // value and its neighbour share a box there.
        double from = -1;
        switch (e) {
        // Borders between whole groups, drawn from the top rule.
        case 1: case 2: case 10: case 20: case 24: case 25: case 26:
            from = 1 * h - 0.1;
            break;
        // Borders inside a group, drawn from below the group's title.
        case 3: case 7: case 13: case 17: case 21:
            from = 3 * h - 0.1;
            break;
        // Borders between single columns, drawn beside the lowest heading rows alone.
        case 5: case 11: case 12: case 15: case 19:
            from = 5 * h - 0.05;
            break;
        default:
            break;
        }
        if (from >= 0)
            s.rule(kNetCol[static_cast<std::size_t>(e)], from, kNetCol[static_cast<std::size_t>(e)], bottom);
    }
}

// How a cell's number becomes text; net_cell has one case for each.
enum class Base { integer, real, day, time, direction };
// One printed column of the network sheet: x in centimetres, the item's index into the table's
// value and remark arrays, and the width in characters. year_row tells whether the column is
// filled in the year's row, which days and times are not.
struct NetCell {
    double x;
    int item;
    Base base;
    std::size_t width;
    bool year_row;
    const char* missing; // the text after a missing neighbour; nullptr: the cell looks at none
};

// The order matters: a cell with a missing text looks at the cell printed just before it. Items 7,
// 9 and 8 form a chain, so a missing wind speed marks the direction, and the marked direction in
// turn marks the time.
const NetCell kNetCells[] = {
    {0.9, 1, Base::integer, 6, true, nullptr},        {1.6, 4, Base::integer, 5, true, nullptr},
    {2.5, 5, Base::day, 3, false, "× "},              {2.95, 2, Base::integer, 5, true, nullptr},
    {3.7, 3, Base::time, 8, false, "     × "},         {4.55, 26, Base::integer, 4, true, nullptr},
    {5.15, 27, Base::integer, 4, true, nullptr},      {5.75, 28, Base::integer, 4, true, nullptr},
    {6.3, 13, Base::real, 6, true, nullptr},          {7.0, 14, Base::real, 6, true, nullptr},
    {7.7, 12, Base::real, 6, true, nullptr},          {8.45, 15, Base::real, 6, true, nullptr},
    {9.2, 16, Base::time, 8, false, "     × "},         {10.05, 17, Base::real, 6, true, nullptr},
    {10.8, 18, Base::time, 8, false, "     × "},        {11.7, 39, Base::integer, 4, true, nullptr},
    {12.35, 40, Base::integer, 4, true, nullptr},     {13.05, 42, Base::integer, 4, true, nullptr},
    {13.6, 6, Base::real, 6, true, nullptr},          {14.4, 7, Base::integer, 6, true, nullptr},
    {15.15, 9, Base::direction, 5, true, "  × "},      {15.9, 8, Base::time, 8, false, "     × "},
    {16.9, 10, Base::direction, 4, true, nullptr},    {17.6, 19, Base::real, 7, true, nullptr},
};

// Text of one item for row m, 1 to 12 for the months and 13 for the year, with its mark added and
// set to the column's width.
std::string net_cell(const MonthlyAnnualTable& t, const NetCell& c, int m, bool late) {
    const std::size_t i = static_cast<std::size_t>(c.item), k = static_cast<std::size_t>(m);
    const double v = t.value[i][k];
    std::string base;
    switch (c.base) {
    case Base::integer:
        base = integer_text(v);
        break;
    case Base::real:
        base = real_text(v);
        break;
    case Base::day:
        base = occurrence_print_text(static_cast<long>(v), "dd");
        break;
    case Base::time:
        // Without minutes two blanks take their place, so both forms line up in the column:
        // 5141230 prints as "14 1230 " when late and as "14 12   " otherwise.
        base = late ? occurrence_print_text(static_cast<long>(v), "ddhhnn")
                    : occurrence_print_text(static_cast<long>(v), "ddhh") + "  ";
        break;
    case Base::direction:
        base = kazamuki_name(static_cast<long>(v));
        break;
    }
    // The mark is added before the cut to width, so a text that is too long gives up leading
    // characters and never its mark.
    return last_n(remark_append(base, t.remark[i][k], "ma"), c.width);
}

// Prints one station into slot 0 to 5 of the sheet, from the data read_station has just put into
// the window; it must run after that call.
void rkn_station(const Sheet& s, const YearTableWindow& w, const std::string& line, int slot, bool late) {
    // Slots are 3.9 cm apart. The last starts at 22.3 cm and its year row lies at 25.45 cm, or
    // 26.95 cm down the page with the origin's 1.5 cm, within A4's 29.7.
    const double T = 2.8 + slot * 3.9;
    const double row_pitch = 0.21;
    // The first five characters are the station number; it is set apart from the name that follows
    // it in the list line.
    s.at(0, T - 0.15, kGothic, 7.5, text::left(line, 5));
    s.at(0.85, T - 0.15, kGothic, 7.5, text::mid(line, 6));
    // Leaves a blank row after June and another after December: month 6 is in row 6, month 7 in
    // row 8, month 12 in row 13 and the year in row 15.
    auto row_of = [](int m) { return m <= 6 ? m : m <= 12 ? m + 1 : 15; };
    for (int m = 1; m <= 13; ++m)
        s.at(0.1, T + row_of(m) * row_pitch, kMincho, 6, m == 13 ? std::string(" 年") : last_n(std::to_string(m), 3));
    // A station without data keeps its heading and row labels, and its slot stays otherwise empty,
    // so the stations after it don't move up.
    if (w.data_missing == 1)
        return;
    for (int m = 1; m <= 13; ++m) {
        // Starts empty in each row, so a missing value at the end of one month can't mark a cell
        // of the next.
        std::string last;
        for (const NetCell& c : kNetCells) {
            if (m == 13 && !c.year_row)
                continue;
            // The test is on the text just printed, not on the remark. A neighbour that is nothing
            // but the mark makes this cell print its own mark and skips its value, which would
            // have no meaning without the neighbour's.
            std::string t = c.missing && text::trim(last) == "×" ? last_n(c.missing, c.width) : net_cell(w.table, c, m, late);
            s.at(c.x, T + row_of(m) * row_pitch, kMincho, 6, t);
            last = t;
        }
    }
}

// ---- the snow sheets ----

void snow_frame(const Sheet& s, bool volunt, const std::string& area_title, const std::string& year) {
    s.at(volunt ? 0.5 : 1.0, -0.2, kGothic, 9,
         volunt ? "積雪観測資料 (委託積雪)" : "積雪観測資料 (有線ロボット積雪深計)");
    s.at(12.5, -0.2, kGothic, 9, "(" + area_title + " " + year + "寒候年）");
    // Left edges of the blocks, which must agree with the B that year_table_print passes for a
    // station: 6 cm apart for three across, 9 cm for two.
    const std::vector<double> blocks = volunt ? std::vector<double>{0, 6, 12} : std::vector<double>{0, 9};
    const double right = volunt ? 5 : 8;
    for (double B : blocks) {
        // Shifts a heading into the current block, so the positions below are written once,
        // relative to the block's left edge.
        auto at = [&](double x, double y, double size, const char* t) { s.at(B + x, y, kMincho, size, t); };
        at(2.65, 0.37, kFontSize, "積　雪　(cm)");
        at(2.65, 0.69, kFontSize, "Snow Cover");
        if (!volunt) {
            at(5.65, 0.37, kFontSize, "積雪差　(cm)");
            at(5.65, 0.69, kFontSize, "Snow Fall");
        }
        at(0.35, 0.91, 9, "年");
        at(1.35, 0.91, 9, "月");
        at(2.2, 1.18, kFontSize, "最深");
        at(3.2, 1.18, kFontSize, "起日");
        at(4.2, 1.18, kFontSize, "日数");
        at(0.2, 1.45, kFontSize, "Year");
        at(1.2, 1.45, kFontSize, "Month");
        at(2.2, 1.45, kFontSize, "積雪");
        at(4.2, 1.45, kFontSize, "No.of");
        at(2.2, 1.72, kFontSize, "Max.");
        at(3.2, 1.72, kFontSize, "Date");
        at(4.2, 1.72, kFontSize, "Days");
        at(2.2, 1.99, kFontSize, "Depth");
        at(4.2, 1.99, kFontSize, volunt ? "≧0cm" : "≧3cm");
        if (!volunt) {
            at(5.2, 1.18, kFontSize, "合計");
            at(6.2, 1.18, kFontSize, "最大");
            at(7.2, 1.18, kFontSize, "起日");
            at(5.2, 1.72, kFontSize, "Total");
            at(6.2, 1.72, kFontSize, "Max.");
            at(7.2, 1.72, kFontSize, "Date");
        }
        s.rule(B, 0.27, B + right, 0.27);
        // Starts 2 cm in, leaving the year and month headings undivided.
        s.rule(B + 2, 1.06, B + right, 1.06);
        s.rule(B, 2.36, B + right, 2.36);
        for (int k = 0; k <= static_cast<int>(right); ++k) {
            // Full-height rules bound the block and the year and month columns and, on the
            // depth-meter sheet, part snow depth from snowfall at 5 cm. The others begin under the
            // group titles.
            const bool full = k == 0 || k == 1 || k == 2 || k == static_cast<int>(right) || (!volunt && k == 5);
            s.rule(B + k, full ? 0.27 : 1.06, B + k, 2.36);
        }
    }
}

// Cuts the list line after its first ")", which drops the kind of station behind the name: "11046
// 浜頓別(hamatonbetsu) (積雪深計)" gives "11046  浜頓別(hamatonbetsu)". instr counts from 1 and gives 0 when
// there is none; then the whole line is used, up to 40 characters.
std::string depth_label(const std::string& line) {
    const std::size_t close = text::instr(line, ")");
    std::string upto = close ? text::left(line, close) : line;
    return text::left(upto, 40);
}

void snow_station(const Sheet& s, const YearTableWindow& w, const std::string& line, double B, int slot,
                  const std::string& year) {
    // Slots count from 1 here, not from 0 as in rkn_station. Slot 6 starts at 22.5 cm, so station
    // 12's label is at (1.5 + 22.4) * 567 = 13551 twips.
    const double T = 3 + (slot - 1) * 3.9, rp = 0.27;
    s.at(B + 0.2, T - 0.1, kGothic, kFontSize, depth_label(line));
    s.at(B + 0.2, T + rp, kMincho, kFontSize, last_n(year, 4));
    for (int r = 1; r <= 13; ++r)
        s.at(B + 1.0, T + r * rp, kMincho, kFontSize, r == 13 ? std::string("寒候年") : last_n(std::to_string(r), 6));
    if (w.data_missing == 1)
        return;
    struct Col {
        double x;
        int item;
        bool date;
    };
    // A date must directly follow the value it belongs to, 25 after 24 and 23 after 22, because
    // the loop below judges it by the text printed before it.
    static constexpr Col kCols[] = {{2, 24, false}, {3, 25, true}, {4, 57, false},
                                    {5, 20, false}, {6, 22, false}, {7, 23, true}};
    for (int r = 1; r <= 13; ++r) {
        std::string last;
        for (const Col& c : kCols) {
            const std::size_t i = static_cast<std::size_t>(c.item), k = static_cast<std::size_t>(r);
            std::string t;
            if (c.date && text::trim(last) == "×") {
                t = last_n("   × ", 6);
            } else {
                const double v = w.table.value[i][k];
                // The season's row covers several months, so its date needs the month too; in a
                // month's row the day is enough.
                const std::string base = c.date ? occurrence_print_text(static_cast<long>(v), r == 13 ? "mmdd" : "dd")
                                                : integer_text(v);
                t = last_n(remark_append(base, w.table.remark[i][k], "ma"), 6);
            }
            s.at(B + c.x, T + r * rp, kMincho, kFontSize, t);
            last = t;
        }
    }
}

void volunt_station(const Sheet& s, const YearTableWindow& w, const std::string& line, double B, int slot,
                    int year) {
    const double T = 3 + (slot - 1) * 3.3, rp = 0.27;
    s.at(B + 0.2, T - 0.1, kGothic, kFontSize, line);
    // A season begins in the autumn of the year before. For 1999 the label 1998 stands at the
    // October row and 1999 at row 4, January.
    s.at(B + 0.2, T + rp, kMincho, kFontSize, last_n(std::to_string(year - 1), 4));
    s.at(B + 0.2, T + 4 * rp, kMincho, kFontSize, last_n(std::to_string(year), 4));
    // Entry 0 is a filler, so that the index equals the row number, which counts from 1 as in
    // snow_season_text.
    static constexpr const char* kRows[10] = {"", "10", "11", "12", "1", "2", "3", "4", "5", "寒候年"};
    for (int r = 1; r <= 9; ++r)
        s.at(B + 1.0, T + r * rp, kMincho, kFontSize, r == 9 ? std::string(kRows[r]) : last_n(kRows[r], 6));
    if (w.data_missing == 1)
        return;
    // snow_season_text takes the column first and the row second, and holds finished text, so no
    // marks are added here. The columns fall at 2.2, 3.2 and 4.2 cm, under their headings.
    for (std::size_t r = 1; r <= 9; ++r)
        for (std::size_t e = 1; e <= 3; ++e)
            s.at(B + static_cast<double>(e) + 1.2, T + static_cast<double>(r) * rp, kMincho, kFontSize,
                 last_n(w.snow_season_text[e][r], 6));
}

// The slot arithmetic in year_table_print repeats these numbers as 6, 12 = 2 x 6 and 21 = 3 x 7; a
// change here needs the same change there.
int stations_a_sheet(int data_kind) {
    return data_kind == 0 ? 6 : data_kind == 1 ? 12 : 21;
}

} // namespace

// Asks, then prints the chosen stations and returns whether the document was sent; an empty choice
// or a refusal gives false. Stations are read into w itself, so after printing it holds the last
// one's data, and a caller that goes on showing another must read that again.
bool year_table_print(ui::App& app, YearTableWindow& w, shared::ProgressWindow& progress) {
    // A copy, so the run keeps one list and one year even if events handled during the question or
    // do_events change the window.
    const YearChoice c = w.choice();
    // The hourglass is set before the first exit, so each return below has to put the arrow back.
    app.mouse_pointer(ui::pointer::Hourglass);
    const int n = static_cast<int>(c.stations.size());
    const int k = stations_a_sheet(c.data_kind);
    if (n == 0) {
        app.mouse_pointer(ui::pointer::Arrow);
        app.msgbox("地点が選択されていません。", ui::mb::Exclamation);
        return false;
    }
    // Rounds up: 7 stations at 6 a sheet make 6 / 6 + 1 = 2, and 6 make 5 / 6 + 1 = 1. With n = 0
    // it would still give 1, which is why the empty choice is turned away first.
    const int sheets = (n - 1) / k + 1;
    if (!shared::print::ask_to_print(app,
                                     "選択された " + std::to_string(n) + " 地点のデータを用紙 " +
                                         std::to_string(sheets) +
                                         " 枚に印刷します\rプリンターの用紙を「Ａ４縦」に変更し「ＯＫ」をクリックして下さい",
                                     ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Arrow);
        return false;
    }
    progress.begin("印刷出力中です", n, shared::ProgressWindow::Work::printing);
    app.do_events();

    // The surface is made after the answer, so a refusal starts no document.
    auto pr = PrintSurface::printer(app);
    pr->font_bold(false);
    pr->font_name(kMincho);
    pr->font_size(c.data_kind == 0 ? 6 : kFontSize);
    pr.portrait_a4();
    // The network table is 18.4 cm wide and needs the smaller left margin: it ends at 19.5 cm of
    // A4's 21.
    const Sheet sheet{pr, c.data_kind == 0 ? 1.1 * kCm : 1.5 * kCm, 1.5 * kCm};
    const bool late = text::val_integer<int>(c.sel_year) >= 2003;
    const int year = text::val_integer<int>(c.sel_year);
    for (int p = 1; p <= n; ++p) {
        const std::string& line = c.stations[static_cast<std::size_t>(p - 1)];
        // Has to come before the drawing calls, which take the values and data_missing from w.
        w.read_station(text::left(line, 5));
        // True for the first station of a sheet, p = 1, 7, 13 at six a sheet; the frame is drawn
        // once, before that station.
        const bool opens = (p - 1) % k == 0;
        if (c.data_kind == 0) {
            if (opens)
                rkn_printtitle1(sheet, c.area_title, c.sel_year);
            progress.step(p);
            rkn_station(sheet, w, line, (p - 1) % 6, late);
        } else if (c.data_kind == 1) {
            if (opens)
                snow_frame(sheet, false, c.area_title, c.sel_year);
            // Fills left, then right, then the next row down: station 12 is in row 6 on the right,
            // station 13 in row 1 on the left of the next sheet.
            const int slot = ((p - 1) % 12) / 2 + 1;
            snow_station(sheet, w, line, (p - 1) % 2 == 0 ? 0 : 9, slot, c.sel_year);
        } else {
            if (opens)
                snow_frame(sheet, true, c.area_title, c.sel_year);
            // Three across and seven down: station 21 gets slot 7 and block 12, station 22 slot 1
            // and block 0 on a new sheet.
            const int slot = ((p - 1) % 21) / 3 + 1;
            volunt_station(sheet, w, line, 6.0 * ((p - 1) % 3), slot, year);
        }
        if (p % k == 0)
            pr->new_page();
        // The snow sheets report progress after a station is drawn and leave out the last, for
        // which the step(0) after the loop stands; the network sheets report before drawing.
        if (c.data_kind != 0 && p < n)
            progress.step(p);
    }
    if (c.data_kind != 0)
        progress.step(0);
    // Ends the document; its result is both reported to the user and returned.
    const bool sent = pr.finish();
    if (progress.loaded())
        progress.unload();
    app.mouse_pointer(ui::pointer::Arrow);
    shared::print::report_finished(
        app, pr, sent, shared::print::FinishNotice{.done = "", .failed_style = ui::mb::Exclamation});
    return sent;
}

} // namespace netannual
