// data_print of the table window: the station's table with its class divisions and seasonal phenomena on two
// A4 portrait sheets, every text taken from the grid as the window shows it, the class boundaries from the
// reader's table.
#include "apps/normview/program.h"
#include "apps/normview/table_window.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {

// Two fixed-pitch faces, so a field padded by rset to a set number of places lines its digits up
// from row to row.
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
// Grid columns of the 13 printed fields: January stands in column 2, after the element name and
// the caption, and December in 13. Column 14 is a spacer, so the year comes from 15.
constexpr int kMonthsAndYear[13] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
// The same 13 columns plus four of the 3-month ones, 18, 21, 24 and 27, in the order of
// kSeasonHeads; the window's other 3-month periods stay off the paper.
constexpr int kAllPeriods[17] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 21, 24, 27};
// Indexes into chiten_data for the same 17 fields. The reader's table has no caption column and no
// spacers, so an index is the grid column less 1 for a month, less 2 for the year (15 becomes 13)
// and less 3 for a season (27 becomes 24). The two lists must change together, or a boundary
// prints under the wrong period.
constexpr int kBoundaryPeriods[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 21, 24};
constexpr const char* kSeasonHeads[4] = {"12-2月", " 3-5月", "6-8月", "9-11月"};

// Draws the pieces of a block for one station. A block is a heading line numbered 0 and its value
// lines from 1, hung from `top`, the y of its upper rule. Positions within it are given in
// centimetres and turned into twips here, so the surface must already be in twips.
class SheetPrinter {
  public:
    SheetPrinter(const PrintSurface& out, const ui::Grid& g, const StationTables& t)
        : out_(out), g_(g), t_(t) {}

    // Twips in a centimetre. It has to stay declared before x0 and y0, since members are
    // initialised in declaration order and both are computed from it: x0 becomes 1.5 * 567 =
    // 850.5.
    const std::int16_t k = 567;
    const float x0 = static_cast<float>(k * 1.5);
    const float y0 = static_cast<float>(k * 2.1);
    // Line pitch and column pitch in centimetres, not twips; each use multiplies by k.
    const float h = 0.35f;
    const float w = 0.9f;

    double x_at(double cm) const { return x0 + cm * k; }
    double line_y(double top, int r) const { return top + 0.05 * k + r * static_cast<double>(h) * k; }
    // Fields count from 1. Field 1 starts 2.4 cm from the left margin, just past the vertical rule
    // at 2.2, and field 17 at 2.4 + 16 * 0.9 = 16.8, inside the 17.7 cm frame.
    double column_x(int n) const { return x0 + (2.4 + (n - 1) * static_cast<double>(w)) * k; }
    // `lines` belongs to the block above, not to the one being placed; the 1 added is its heading
    // line. A one-line block takes 0.7 cm and the gap another 0.7, which leaves room for the next
    // title and period, printed 0.32 cm above their frame.
    double next_top(double top, int lines) const {
        float span = static_cast<float>(lines + 1) * h;
        return top + (static_cast<double>(span) + 0.35 + 0.35) * k;
    }
    std::string cell(int r, int c) const { return g_.text_matrix(r, c); }

    void text(double x, double y, const char* face, double size, const std::string& s) const {
        if (!s.empty())
            out_.text_at(x, y, face, size, s);
    }
    void small(double x, double y, const std::string& s) const { text(x, y, kMincho, 7, s); }

    void head(const std::string& title, const std::string& position) const {
        text(x_at(6.2), y0 - 1.3 * k, kMincho, 9, "地上気象観測月･年･３か月別平年値");
        text(x0, y0 - 0.2 * k, kGothic, 18, title);
        text(x_at(11.35), y0 + 0.1 * k, kGothic, 8, position);
    }

    // Three horizontal rules, above the headings, under them and at the bottom, and one vertical
    // rule that parts the captions from the values. The bottom is computed as in next_top, so
    // frame and spacing agree.
    void rules(double top, int lines, double from_cm, double to_cm, double vertical_cm) const {
        out_->draw_width(1);
        double bottom = top + static_cast<double>(static_cast<float>(lines + 1) * h) * k;
        out_.rule(x_at(from_cm), top, x_at(to_cm), top, 1);
        out_.rule(x_at(from_cm), top + static_cast<double>(h) * k, x_at(to_cm),
                  top + static_cast<double>(h) * k, 1);
        out_.rule(x_at(from_cm), bottom, x_at(to_cm), bottom, 1);
        out_.rule(x_at(vertical_cm), top, x_at(vertical_cm), bottom, 1);
    }

    // "期間" and the column headings: months and year, and the 3-month heads where asked.
    void headings(double top, bool seasons) const {
        double y = line_y(top, 0);
        small(x_at(1.6), y, "期間");
        for (int n = 1; n <= 12; ++n)
            small(column_x(n), y, text::rset(std::to_string(n) + "月 ", 6));
        small(column_x(13), y, text::rset("年 ", 6));
        if (seasons)
            for (int i = 0; i < 4; ++i)
                small(column_x(14 + i), y, text::rset(kSeasonHeads[i], 6));
    }

    void caption_line(double top, int r, int row) const { small(x_at(0.1), line_y(top, r), cell(row, 1)); }

    // Prints grid row `row` on line r of the block, the two being numbered independently.
    // `lead_blank` moves only the 3-month fields, n from 14, one place to the right; with 13
    // fields it has no effect.
    void value_line(double top, int r, int row, bool all_periods, bool lead_blank) const {
        caption_line(top, r, row);
        int count = all_periods ? 17 : 13;
        for (int n = 1; n <= count; ++n) {
            int c = all_periods ? kAllPeriods[n - 1] : kMonthsAndYear[n - 1];
            std::string field = text::rset(cell(row, c), 6);
            if (lead_blank && n >= 14)
                field = " " + field;
            small(column_x(n), line_y(top, r), field);
        }
    }

    // The two marker values are tested before any formatting, since they would otherwise print as
    // numbers. With `tenths` a stored 125 prints as 12.5, without it as 125.
    std::string boundary(std::int32_t v, bool tenths) const {
        if (v == shared::normals::kNotApplicable)
            return "-";
        if (v == shared::normals::kMissing)
            return " ";
        return tenths ? text::format_number(static_cast<double>(v) / 10, "##0.0")
                      : text::format_number(v, "###0");
    }

    // The five class captions on lines 3 to 7 and, half a pitch under each of lines 3 to 6, the boundary of
    // base code + 25 - b.
    void class_lines(double top, int base_code, const char* const captions[5], bool tenths) const {
        for (int i = 0; i < 5; ++i)
            small(x_at(0.1), line_y(top, 3 + i), captions[i]);
        for (int b = 0; b <= 3; ++b) {
            int slot = slot_of(base_code + 25 - b);
            double y = line_y(top, 3 + b) + 0.5 * static_cast<double>(h) * k;
            for (int n = 1; n <= 17; ++n) {
                std::int32_t v = t_.chiten_data[static_cast<std::size_t>(slot)]
                                               [static_cast<std::size_t>(kBoundaryPeriods[n - 1])];
                std::string field = text::rset(boundary(v, tenths), 6);
                // The same extra place that value_line gives the 3-month fields with `lead_blank`,
                // which keeps boundaries and values of a season in line.
                if (n >= 14)
                    field = " " + field;
                small(column_x(n), y, field);
            }
        }
    }

    void element_title(double top, int row) const { text(x0, top - 0.32 * k, kGothic, 8, cell(row, 0)); }

    // The statistics period right of the element's name; `by_years` tests the years cell instead of the
    // period cell for the blank case (as the second sheet does).
    void period(double top, int row, bool by_years) const {
        // Column 29 holds the statistics period and column 30 the number of years. A blank or a
        // dash in the tested cell suppresses the whole text, so that no brackets appear around
        // nothing.
        std::string p = cell(row, 29), y = cell(row, 30);
        const std::string& test = by_years ? y : p;
        std::string s = test == " " || test == "-" ? " " : "(統計期間" + p + "  資料年数 " + y + ")";
        small(x_at(13.6), top - 0.32 * k, s);
    }

  private:
    // References only: the surface, the grid and the tables must outlive the printer, and the grid
    // must be filled before its cells are read.
    const PrintSurface& out_;
    const ui::Grid& g_;
    const StationTables& t_;
};

constexpr const char* kWarmCaptions[5] = {"  (かなり高い)", "  高い", "  平年並", "  低い", "  (かなり低い)"};
constexpr const char* kWetCaptions[5] = {"  (かなり多い)", "  多い", "  平年並", "  少ない",
                                         "  (かなり少ない)"};

} // namespace

// Prints one station on two sheets and leaves the surface on a fresh page, so a further station
// could follow on the same document. The caller sets orientation and scale beforehand and finishes
// the document afterwards. `step` may be empty; otherwise it is told the block numbers 1 to 19.
void print_station_sheets(const PrintSurface& out, const ui::Grid& g, const StationTables& tables,
                          const std::string& title, const std::string& position,
                          const std::function<void(int)>& step) {
    std::array<int, 21> block_top_row{}, block_line_count{};
    // First grid row and number of printed lines of each block, indexed from 1. The two differ
    // where lines have no grid row: block 3 starts at row 5 and prints 7 lines, but its five class
    // lines come from the tables, so block 4 already starts at row 8. Blocks 18 and 19 take no
    // grid rows at all.
    const int tops[20] = {0, 1, 3, 5, 8, 15, 20, 22, 24, 29, 31, 33, 39, 41, 44, 56, 60, 70, 0, 0};
    const int counts[20] = {0, 1, 1, 7, 6, 4, 1, 1, 4, 1, 1, 5, 1, 7, 16, 8, 14, 4, 3, 0};
    for (int i = 1; i <= 19; ++i) {
        block_top_row[static_cast<std::size_t>(i)] = tops[i];
        block_line_count[static_cast<std::size_t>(i)] = counts[i];
    }
    block_line_count[19] = tables.yama_count;
    SheetPrinter sp(out, g, tables);
    // The first sheet: blocks 1 to 12.
    sp.head(title, position);
    double top = 0;
    for (int i = 1; i <= 12; ++i) {
        if (step)
            step(i);
        const int g0 = block_top_row[static_cast<std::size_t>(i)];
        const int lines = block_line_count[static_cast<std::size_t>(i)];
        // Each top depends on the one before, so the blocks must be visited in order. The first
        // lies 1.1 cm under y0; blocks 1 and 2 have one line each, so the second and third follow
        // at steps of 1.4 cm.
        top =
            i == 1 ? sp.y0 + 1.1 * sp.k : sp.next_top(top, block_line_count[static_cast<std::size_t>(i - 1)]);
        sp.rules(top, lines, 0, 17.7, 2.2);
        sp.headings(top, i >= 3 && i <= 5);
        sp.element_title(top, g0);
        sp.period(top, g0, false);
        switch (i) {
        case 1:
        case 2:
            sp.value_line(top, 1, g0, false, false);
            break;
        case 3:
            sp.value_line(top, 1, g0, true, true);
            sp.caption_line(top, 2, g0 + 1);
            sp.class_lines(top, 500, kWarmCaptions, true);
            break;
        case 4:
        case 5:
        case 8:
            sp.value_line(top, 1, g0, true, false);
            sp.caption_line(top, 2, g0 + 1);
            for (int r = 3; r <= lines; ++r)
                sp.value_line(top, r, g0 + r - 1, true, i != 8);
            break;
        case 11:
            sp.caption_line(top, 1, g0);
            for (int r = 2; r <= 5; ++r)
                sp.value_line(top, r, g0 + r - 1, true, false);
            break;
        default:
            sp.value_line(top, 1, g0, true, false);
            break;
        }
    }

    // The second sheet: blocks 13 to 19.
    out->new_page();
    sp.head(title, position);
    // Blocks 18 and 19 stand side by side, so 19 reuses the top of 18 instead of being placed
    // below it.
    double top18 = 0;
    for (int i = 13; i <= 19; ++i) {
        if (step)
            step(i);
        const int g0 = block_top_row[static_cast<std::size_t>(i)];
        const int lines = block_line_count[static_cast<std::size_t>(i)];
        if (i == 13)
            top = sp.y0 + 1.1 * sp.k;
        else if (i <= 18)
            top = sp.next_top(top, block_line_count[static_cast<std::size_t>(i - 1)]);
        else
            top = top18;
        if (i == 18)
            top18 = top;
        if (i <= 17) {
            sp.rules(top, lines, 0, 17.7, 2.2);
        } else if (i == 18) {
            sp.rules(top, 3, 0, 9.0, 2.2);
        } else {
            // The right-hand frame is never shorter than three lines, which keeps it level with
            // the seasonal frame on its left when there are few mountains or none.
            sp.rules(top, tables.yama_count <= 3 ? 3 : tables.yama_count, 10.0, 17.7, 12.2);
        }
        const double y0line = sp.line_y(top, 0);
        if (i <= 16) {
            sp.headings(top, true);
            sp.element_title(top, g0);
            sp.period(top, g0, true);
            sp.value_line(top, 1, g0, true, true);
            sp.caption_line(top, 2, g0 + 1);
        }
        switch (i) {
        case 13:
            sp.class_lines(top, 3500, kWetCaptions, true);
            break;
        case 14:
            sp.class_lines(top, 4000, kWetCaptions, true);
            sp.caption_line(top, 8, 46);
            for (int r = 9; r <= 16; ++r)
                sp.value_line(top, r, 47 + r - 9, true, true);
            break;
        case 15:
            sp.class_lines(top, 6000, kWetCaptions, false);
            sp.value_line(top, 8, 58, true, true);
            break;
        case 16:
            sp.class_lines(top, 6200, kWetCaptions, false);
            sp.caption_line(top, 8, 62);
            for (int r = 9; r <= 14; ++r)
                sp.value_line(top, r, 63 + r - 9, true, true);
            break;
        case 17: {
            // No seasons here, because the periods printed from 14.6 cm take the space of the
            // 3-month fields, which would begin at 14.1.
            sp.headings(top, false);
            sp.small(sp.x_at(14.6), y0line, "統計期間");
            sp.text(sp.x0, top - 0.32 * sp.k, kGothic, 8, sp.cell(70, 0) + "日数(日)");
            // Element codes of grid rows 70 to 73, in that order. The values come from the grid
            // but the periods from the reader's tables, so a change of row order must be made here
            // too.
            const int codes[4] = {5800, 5600, 5700, 3700};
            for (int r = 1; r <= 4; ++r) {
                sp.value_line(top, r, 69 + r, false, false);
                auto s = static_cast<std::size_t>(slot_of(codes[r - 1]));
                // Zero years means there is no period to show, and one blank is printed in its
                // place. Otherwise the text reads like (1971-2000  資料年数 30).
                std::string p = tables.chiten_years[s] == 0
                                    ? " "
                                    : "(" + std::to_string(tables.chiten_first_year[s]) + "-" +
                                          std::to_string(tables.chiten_last_year[s]) + "  資料年数 " +
                                          std::to_string(tables.chiten_years[s]) + ")";
                sp.small(sp.x_at(14.6), sp.line_y(top, r), p);
            }
            break;
        }
        case 18: {
            sp.small(sp.x_at(2.7), y0line, "初日");
            sp.small(sp.x_at(4.05), y0line, "終日");
            sp.small(sp.x_at(5.95), y0line, "統計期間");
            sp.text(sp.x0, top - 0.34 * sp.k, kGothic, 8, "季節現象の初終日");
            // Index 0 is a filler: the seasonal texts are numbered from 1, as are their fields
            // first date, last date and period.
            const char* names[4] = {"", "雪(大気現象)", "霜", "結氷"};
            for (int p = 1; p <= 3; ++p) {
                const auto& s = tables.season_text[static_cast<std::size_t>(p)];
                double y = sp.line_y(top, p);
                sp.small(sp.x_at(0.1), y, names[p]);
                sp.small(sp.x_at(2.7), y, s[1]);
                sp.small(sp.x_at(4.05), y, s[2]);
                sp.small(sp.x_at(5.95), y, s[3]);
            }
            break;
        }
        case 19: {
            sp.small(sp.x_at(12.95), y0line, "初冠雪");
            sp.small(sp.x_at(14.6), y0line, "統計期間");
            sp.text(sp.x_at(10.0), top - 0.34 * sp.k, kGothic, 8, "初冠雪");
            // At most six mountains are listed, whatever the count in the tables.
            for (int m = 1; m <= std::min(tables.yama_count, 6); ++m) {
                const auto& y = tables.yama_text[static_cast<std::size_t>(m)];
                double ly = sp.line_y(top, m);
                sp.small(sp.x_at(10.1), ly, y[1]);
                sp.small(sp.x_at(12.95), ly, y[2]);
                sp.small(sp.x_at(14.6), ly, y[3]);
            }
            break;
        }
        default:
            break;
        }
    }
    out->new_page();
}

// Asks first, so that a refusal opens no printer. The page settings come before the first text,
// since the positions are computed in twips for a portrait sheet. The grid is frozen while its
// cells are read and released whether or not the job succeeded, because a failure is reported in
// place and not by an early return.
void TableWindow::data_print() {
    if (!shared::print::ask_to_print(
            app(), "「Ａ４タテ」用紙  " + std::to_string(2) + " 枚  印刷されます。印刷を続けますか？",
            ui::mb::Question)) {
        app().mouse_pointer(ui::pointer::Default);
        return;
    }
    PrintSurface out = PrintSurface::printer(app());
    out->font_bold(false);
    out->orientation(platform::draw::orientation::Portrait);
    out->paper_size(9);
    out->scale_mode(platform::draw::scale_mode::Twips);
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin("印刷出力しています", 20, shared::ProgressWindow::Work::printing);
    print_station_sheets(out, g, tables, lbltitle.caption(), lblzahyo.caption(),
                         [&progress](int i) { progress.step(i); });
    // The document has to be closed before the outcome can be told; `finished` carries it into the
    // report.
    bool finished = out.finish();
    shared::print::report_finished(app(), out, finished, "印刷出力しました");
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    progress.unload();
}

} // namespace normview
