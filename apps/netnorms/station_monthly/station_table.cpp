/*
 * Reads a station's monthly and 3-month normals into a table of slots and periods and shows that
 * table in a grid. read_station_normals clears the table, loads both files and lets
 * keep_station_lines sort the records into slots; station_grid_make then builds the empty grid
 * with its labels, and station_data_output fills in the figures. The row lists tie the two halves
 * together by giving the slot that feeds each grid row. Slot numbers mean different elements for
 * snow and ordinary stations, so reading and display must agree on the kind.
 */
#include "apps/netnorms/station_monthly/station_table.h"

#include "apps/netnorms/program.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

#include <algorithm>
#include <cmath>

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;

namespace {
struct SlotCode {
    int slot, code;
};
// Pairs a table slot with the element code in the files. The numbering is relied on elsewhere: the
// row lists below name slots, and the printed sheet expects the four class boundaries directly
// after their main value, as slots 2 to 5 after slot 1.
constexpr SlotCode kOrdinary[] = {{1, 500},   {2, 525},   {3, 524},   {4, 523},   {5, 522},   {6, 600},
                                  {7, 1300},  {8, 1200},  {9, 1100},  {10, 1000}, {11, 700},  {12, 1600},
                                  {13, 1500}, {14, 2600}, {15, 2500}, {16, 2400}, {17, 2300}, {18, 2200},
                                  {19, 3500}, {20, 3525}, {21, 3524}, {22, 3523}, {23, 3522}, {24, 4000},
                                  {25, 4025}, {26, 4024}, {27, 4023}, {28, 4022}, {29, 4300}, {30, 4200},
                                  {31, 4100}, {32, 4800}, {33, 4700}, {34, 4600}};
// Snow stations use slots 1 to 15 again for other elements, so a slot number says nothing without
// the kind.
constexpr SlotCode kSnow[] = {{1, 6300},  {2, 6325},  {3, 6324},  {4, 6323},  {5, 6322},
                              {6, 6200},  {7, 6225},  {8, 6224},  {9, 6223},  {10, 6222},
                              {11, 5400}, {12, 5300}, {13, 5200}, {14, 5100}, {15, 5500}};

struct RowDef {
    const char* yoso;
    const char* komoku;
    int slot; // -1: no values
};
// Rows 1..35 of an ordinary station; a null komoku marks a gap row.
const RowDef kOrdinaryRows[36] = {
    {"", "", -1},
    {"降水量", "合計(㎜)", 24},
    {"", "階級区分値", -1},
    {"", "階級別日数", -1},
    {"", "　　100㎜以上", 29},
    {"", "　　 70㎜以上", 30},
    {"", "　　 50㎜以上", 31},
    {"", "　　 30㎜以上", 32},
    {"", "　　 10㎜以上", 33},
    {"", "　　  1㎜以上", 34},
    {nullptr, nullptr, -1},
    {"気温", "平均(℃)", 1},
    {"", "階級区分値", -1},
    {nullptr, nullptr, -1},
    {"最高気温", "平均(℃)", 6},
    {"", "階級別日数", -1},
    {"", "　 35.0℃以上", 7},
    {"", "　 30.0℃以上", 8},
    {"", "　 25.0℃以上", 9},
    {"", "　  0.0℃未満", 10},
    {nullptr, nullptr, -1},
    {"最低気温", "平均(℃)", 11},
    {"", "階級別日数", -1},
    {"", "　 25.0℃以上", 12},
    {"", "　  0.0℃未満", 13},
    {nullptr, nullptr, -1},
    {"風速", "平均(m/s)", 14},
    {nullptr, nullptr, -1},
    {"最大風速", "階級別日数", -1},
    {"", "　　30m/s以上", 15},
    {"", "　　20m/s以上", 16},
    {"", "　　15m/s以上", 17},
    {"", "　　10m/s以上", 18},
    {nullptr, nullptr, -1},
    {"日照時間", "合計(時間)", 19},
    {"", "階級区分値", -1},
};
// Indexed by grid row like the ordinary list, but ending at row 11; code that walks the rows has
// to stop there for kind 9.
const RowDef kSnowRows[12] = {
    {"", "", -1},
    {"積雪１時間差", "合計(cm)", 1},
    {"", "階級区分値", -1},
    {nullptr, nullptr, -1},
    {"積雪の深さ", "最大(cm)", 6},
    {"", "階級区分値", -1},
    {"", "階級別日数", -1},
    {"", "　　100cm以上", 11},
    {"", "　　 50cm以上", 12},
    {"", "　　 20cm以上", 13},
    {"", "　　 10cm以上", 14},
    {"", "　　  5cm以上", 15},
};

const RowDef* rows_of(int chiten_kind) {
    return chiten_kind == 9 ? kSnowRows : kOrdinaryRows;
}

// Rows that supply an element's statistics period. They must have a real slot in the row lists,
// because station_data_output uses it as an index before it tests for -1.
bool period_row(int chiten_kind, int r) {
    if (chiten_kind == 9)
        return r == 1 || r == 4;
    return r == 1 || r == 11 || r == 14 || r == 21 || r == 26 || r == 29 || r == 34;
}

// Steps over the narrow separator columns 14 and 16: period 12 goes to column 13, period 13 to 15,
// period 14 to 17 and period 25 to 28.
int grid_col_of_period(int p) {
    return p <= 12 ? 1 + p : p == 13 ? 15 : 3 + p;
}

int twips(double v) {
    return static_cast<int>(std::lround(v));
}

// Periods 1 to 25 become missing, not 0, because 0 is a valid normal and would be shown as a
// figure.
void clear(NormalsTable& t) {
    for (auto& slot : t) {
        slot.fill(0);
        for (int p = 1; p <= 25; ++p)
            slot[static_cast<std::size_t>(p)] = nr::kMissing;
    }
}
} // namespace

// Returns 0 for a code that is not kept, which is unambiguous because the slots in both lists
// start at 1.
int slot_of(int element_code, bool snow) {
    if (snow) {
        for (const SlotCode& s : kSnow)
            if (s.code == element_code)
                return s.slot;
        return 0;
    }
    for (const SlotCode& s : kOrdinary)
        if (s.code == element_code)
            return s.slot;
    return 0;
}

// Keeps the records of one kind and station, putting cell k into period first_period + k - 1.
// Twelve cells from period 14 thus fill 14 to 25. The table is not cleared here, so two files can
// be merged into it by successive calls. The result can be true only with keep_years set.
bool keep_station_lines(const std::vector<std::string>& lines, const char* kind, const std::string& station,
                        bool snow, int cells, int first_period, bool keep_years, NormalsTable& t,
                        const std::function<void(int)>& line_read) {
    bool found = false;
    int n = 0;
    for (const std::string& l : lines) {
        // Counts lines before the filter, so progress follows the file and not the records kept.
        if (line_read)
            line_read(++n);
        nr::NormalsRecord rec = nr::parse_normals_line(l, cells);
        if (rec.kind != kind || rec.station != station)
            continue;
        // The ordinary set's files end with the snow elements, which it does not keep.
        if (!snow && rec.element == 5100)
            break;
        const int slot = slot_of(rec.element, snow);
        if (slot == 0)
            continue;
        auto& row = t[static_cast<std::size_t>(slot)];
        for (int k = 1; k <= cells && k + first_period - 1 <= 25; ++k) {
            std::int32_t v = 0;
            // A cell that yields no value leaves the entry as it was, which is missing after a
            // clear.
            if (nr::cell_value(rec.cells[static_cast<std::size_t>(k - 1)], v))
                row[static_cast<std::size_t>(first_period + k - 1)] = v;
        }
        if (keep_years) {
            row[kYearsPeriod] = rec.years;
            row[kFirstYearPeriod] = rec.first_year;
            row[kLastYearPeriod] = rec.last_year;
            // One element with eight years or more is enough for the station to count as having
            // normals.
            if (rec.years >= 8)
                found = true;
        }
    }
    return found;
}

ReadResult read_station_normals(const std::string& data_path, const std::string& fuken_code,
                                const std::string& station, int snow_flag, NormalsTable& t,
                                const std::function<void(int, int)>& progress) {
    ReadResult result;
    clear(t);
    // Any other flag gives a cleared table with found false and no file named as unreadable.
    if (snow_flag != 0 && snow_flag != 1)
        return result;
    const bool snow = snow_flag == 1;
    const std::string monthly =
        data_path + "\\normal_vovezo\\monthly\\area" + fuken_code + "\\nml_rkn_m_" + station + ".csv";
    const std::string three =
        data_path + "\\normal_vovezo\\3month\\area" + fuken_code + "\\nml_rkn_3m_" + station + ".csv";
    // A station whose files cannot both be read shows an empty table rather than half of one.
    auto m = nr::read_normals_lines(monthly);
    // Both files are loaded before a line is kept, so an early return here or below leaves the
    // table cleared.
    if (!m) {
        result.unreadable = shared::text_file_line(monthly);
        return result;
    }
    auto q = nr::read_normals_lines(three);
    if (!q) {
        result.unreadable = shared::text_file_line(three);
        return result;
    }
    // Damage is reported to the caller but does not stop the read; the lines are still used.
    for (const auto& [path, file] : {std::pair{&monthly, &*m}, std::pair{&three, &*q}})
        if (!file->damage.empty())
            result.damaged.push_back(shared::damaged_file_line(*path, file->damage));
    // Progress is held at 150 of 150 when a file has more lines than that.
    auto bar = [&](int n) {
        if (progress)
            progress(150, std::min(n, 150));
    };
    // The monthly file gives periods 1 to 13, the months and the year, and the 3-month file adds
    // 14 to 25. Years and the found result are taken from the monthly file alone; the second
    // call's result is dropped.
    result.found = keep_station_lines(m->lines, "21", station, snow, 13, 1, true, t, bar);
    keep_station_lines(q->lines, "20", station, snow, 12, 14, false, t,
                       snow ? std::function<void(int)>(bar) : nullptr);
    return result;
}

// The last grid row for a kind. Kind 1 stops at row 9, the end of the precipitation rows in the
// list shared with kinds 3 and 4.
int grid_max_row_of(int chiten_kind) {
    switch (chiten_kind) {
    case 1:
        return 9;
    case 3:
    case 4:
        return 35;
    case 9:
        return 11;
    default:
        return 0;
    }
}

// Rebuilds the grid from nothing: sizes, headings and row labels, but no figures. It must run
// before station_data_output, since clearing here would wipe them.
void station_grid_make(ui::App& app, ui::Grid& g, const State& st, int chiten_kind, GridFit fit,
                       int window_width, int& grid_max_row) {
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.font_name(st.grid_font);
    g.clear();
    // An unknown kind leaves the caller's row count as it was.
    if (int rows = grid_max_row_of(chiten_kind); rows > 0)
        grid_max_row = rows;
    g.rows(grid_max_row + 1).cols(kGridMaxCol + 1);
    if (auto c = shared::environment_color(st.grid_color))
        g.back_color_fixed(*c);
    double s = 1, w, h;
    if (fit == GridFit::design) {
        // Column and row sizes are derived from the grid's own size. For a grid 6495 wide and 5775
        // high, the unit is 649.5, a month column becomes 799.5, rounded to 800, and a row 320.8,
        // rounded to 321.
        w = g.width() / 10.0, h = g.height() / 18.0;
    } else if (window_width > 14000) {
        s = 1, w = g.width() / 19.0, h = g.height() / 29.0;
        g.font_size(10.5);
    } else {
        s = 0.75, w = g.width() / 11.0, h = g.height() / 20.0;
        g.font_size(10);
    }
    const double unit = s * w;
    for (int c = 0; c <= kGridMaxCol; ++c) {
        double cw = unit + 150;
        if (c == 0)
            cw = unit + (chiten_kind == 9 ? 570 : 400);
        else if (c == 1)
            cw = unit + 700;
        else if (c == 14 || c == 16)
            cw = unit / 12;
        else if (c == 29 || c == 30)
            cw = unit + 300;
        g.col_width(c, twips(cw));
    }
    const RowDef* defs = rows_of(chiten_kind);
    for (int r = 0; r <= grid_max_row; ++r) {
        // A gap row is a tenth of the normal height. Row 0 and rows past the list are ruled out
        // before defs is indexed.
        const bool gap = r > 0 && r <= (chiten_kind == 9 ? 11 : 35) && !defs[r].komoku;
        g.row_height(r, twips(gap ? s * h / 10 : s * h));
    }
    auto centred = [&](int c, const std::string& t) {
        g.text_matrix(0, c, t);
        g.row(0).col(c).cell_alignment(ui::grid_align::CenterCenter);
    };
    centred(0, "");
    centred(1, "要素＼月");
    // Labels are taken from 1 and advance only on real columns, so label 13 lands in column 15 and
    // label 14 in column 17, in step with grid_col_of_period.
    int label = 1;
    for (int c = 2; c <= 28; ++c) {
        if (c == 14 || c == 16) {
            centred(c, "");
            continue;
        }
        centred(c, st.month_label[static_cast<std::size_t>(label++)]);
    }
    centred(29, "統計期間");
    centred(30, "資料年数");
    const int last_defined = chiten_kind == 9 ? 11 : 35;
    for (int r = 1; r <= grid_max_row; ++r) {
        // Rows past the list get blank labels instead of a read beyond its end.
        const RowDef& d = r <= last_defined ? defs[r] : RowDef{nullptr, nullptr, -1};
        g.text_matrix(r, 0, d.yoso ? d.yoso : "");
        g.row(r).col(0).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(r, 1, d.komoku ? d.komoku : "");
        g.row(r).col(1).cell_alignment(ui::grid_align::LeftCenter);
    }
    g.redraw(true);
    app.mouse_pointer(ui::pointer::Default);
}

void station_data_output(ui::Grid& g, const NormalsTable& t, int chiten_kind, int grid_max_row,
                         const std::function<void(int)>& step) {
    const RowDef* defs = rows_of(chiten_kind);
    const int last_defined = chiten_kind == 9 ? 11 : 35;
    for (int r = 1; r <= grid_max_row && r <= last_defined; ++r) {
        const RowDef& d = defs[r];
        if (period_row(chiten_kind, r)) {
            // The wind speed days have their name on row 28, which has no slot. The period is
            // therefore taken from the slot of row 29 but written on row 28, where the printed
            // block looks for it.
            const int target = r == 29 && chiten_kind != 9 ? 28 : r;
            const auto& slot = t[static_cast<std::size_t>(d.slot)];
            // A year count of 0 means no record set the years, so blanks are written instead of
            // "0-0".
            const bool has = slot[kYearsPeriod] != 0;
            g.text_matrix(target, 29,
                          has ? std::to_string(slot[kFirstYearPeriod]) + "-" +
                                    std::to_string(slot[kLastYearPeriod])
                              : " ");
            g.row(target).col(29).cell_alignment(ui::grid_align::CenterCenter);
            g.text_matrix(target, 30, has ? std::to_string(slot[kYearsPeriod]) : " ");
            g.row(target).col(30).cell_alignment(ui::grid_align::CenterCenter);
        }
        if (d.slot < 0)
            continue;
        for (int p = 1; p <= 25; ++p) {
            if (step)
                step(p);
            const int c = grid_col_of_period(p);
            g.text_matrix(r, c,
                          grid_value_text(t[static_cast<std::size_t>(d.slot)][static_cast<std::size_t>(p)],
                                          d.slot, chiten_kind));
            g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
    }
}

// For kind 9 the values are whole numbers except in slots 11 to 15, the day counts, which are held
// in tenths like the ordinary values. So 125 shows as "125" in slot 6 and as "12.5" in slot 11.
std::string grid_value_text(std::int32_t v, int slot, int chiten_kind) {
    if (v == nr::kMissing || v == nr::kNotApplicable)
        return " ";
    if (chiten_kind == 9 && (slot < 11 || slot > 15))
        return text::format_number(v, "###0");
    return text::format_number(static_cast<double>(v) / 10, "###0.0");
}

// Unlike grid_value_text, this tells a value that does not apply, shown as "-", from a missing
// one, shown blank.
std::string class_value_text(std::int32_t v, int chiten_kind) {
    if (v == nr::kNotApplicable)
        return "-";
    if (v == nr::kMissing)
        return " ";
    if (chiten_kind == 9)
        return text::format_number(v, "###0");
    return text::format_number(static_cast<double>(v) / 10, "##0.0");
}

std::string copy_text(const ui::Grid& g, const std::string& title) {
    std::string out = "zazi(地域気象観測)月･年･３か月平年値\t" + title + "\r\n";
    for (int r = 0; r < g.rows(); ++r) {
        // Gap rows have no item name and are left out. Rows 2, 12 and 35 of an ordinary grid are
        // class boundary captions without figures.
        if (g.text_matrix(r, 1).empty() || r == 2 || r == 12 || r == 35)
            continue;
        out += g.text_matrix(r, 0);
        for (int c = 1; c <= kGridMaxCol && c < g.cols(); ++c) {
            if (c == 14 || c == 16)
                continue;
            out += "\t" + g.text_matrix(r, c);
        }
        out += "\r\n";
    }
    return out;
}

// Cuts after the first ")" among the leading 50 characters: "稚内(WAKKANAI)(４要素)" gives
// "稚内(WAKKANAI)" and "(４要素)". Without one, the title part is empty and the whole text goes into
// the rest.
TitleParts split_title(const std::string& chiten_title) {
    const std::string head = text::left(chiten_title, 50);
    const std::size_t at = head.find(')');
    if (at == std::string::npos)
        return {"", chiten_title};
    return {chiten_title.substr(0, at + 1), chiten_title.substr(at + 1)};
}

} // namespace netnorms
