/*
 * Lays out and draws the one-station sheet as a column of framed blocks. blocks_of describes the
 * blocks for a kind as data, and SheetDrawer turns that description into rules and text, going
 * down the page by next_top. Names, values and statistics periods are read from the filled grid,
 * while class boundaries come straight from the normals table. The grid must therefore already
 * have been built and filled for the same kind and the same table, since row and slot numbers here
 * match those of the station table code.
 */
#include "apps/netnorms/station_monthly/sheet.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"

#include <vector>

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {

constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";

const char* const kAmountWords[5] = {"  (かなり多い)", "  多い", "  平年並", "  少ない", "  (かなり少ない)"};
const char* const kTemperatureWords[5] = {"  (かなり高い)", "  高い", "  平年並", "  低い", "  (かなり低い)"};
// Grid column for print columns 1 to 17; index 0 is unused. Columns 1 to 12 are the months and 13
// the year, which skips the narrow grid column 14. The last four pick every third 3-month column,
// 18, 21, 24 and 27.
constexpr int kPrintGridCol[18] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 21, 24, 27};
// The same print columns as table periods, for the boundaries that bypass the grid. Both arrays
// must stay in step: print column 14 is period 15, which the grid shows in column 3 + 15 = 18.
constexpr int kPrintPeriod[18] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 21, 24};
const char* const kSeasonHeads[4] = {"12-2月", " 3-5月", "6-8月", "9-11月"};

// A value row prints its label and 17 figures, a caption row just its label, and a classes row
// five class names with four lines of boundaries between them.
enum class RowKind { value, caption, classes };
struct SheetRow {
    RowKind kind;
    int offset;  // row offset of the row (of the first of the five class rows)
    int grid;    // grid row below the block start row (value and caption rows)
    bool season; // the blank before print columns 14 to 17
    const char* const* words = nullptr;
    int first_slot = 0; // the four boundary slots first_slot .. first_slot + 3
    bool tenths = true;
};
// count is the number of print rows below the heading row and sets the frame height, so it must
// cover the highest offset used. A classes row takes five: value, caption and classes make 1 + 1 +
// 5 = 7.
struct Block {
    int start_row, count;
    bool season_heads;
    std::vector<SheetRow> rows;
};

// value rows g + from .. g + to at offsets first ..
void values(std::vector<SheetRow>& rows, int first_offset, int from, int to, bool season) {
    for (int i = from; i <= to; ++i)
        rows.push_back({RowKind::value, first_offset + (i - from), i, season});
}

// start_row is the grid row where the element's name and statistics period stand, so a change to
// the station table's row lists has to be followed here. The boundary slots come right after the
// slot of the element's main value, for example 25 to 28 after 24. A kind not handled gives an
// empty list.
std::vector<Block> blocks_of(int chiten_kind) {
    std::vector<Block> b;
    if (chiten_kind == 9) {
        Block b1{1, 7, true, {}};
        b1.rows = {{RowKind::value, 1, 0, true},
                   {RowKind::caption, 2, 1, false},
                   {RowKind::classes, 3, 0, true, kAmountWords, 2, false}};
        Block b2{4, 13, true, {}};
        b2.rows = {{RowKind::value, 1, 0, true},
                   {RowKind::caption, 2, 1, false},
                   {RowKind::classes, 3, 0, true, kAmountWords, 7, false},
                   {RowKind::caption, 8, 2, false}};
        values(b2.rows, 9, 3, 7, true);
        return {b1, b2};
    }
    if (chiten_kind != 1 && chiten_kind != 3 && chiten_kind != 4)
        return b;
    Block b1{1, 14, true, {}};
    b1.rows = {{RowKind::value, 1, 0, true},
               {RowKind::caption, 2, 1, false},
               {RowKind::classes, 3, 0, true, kAmountWords, 25, true},
               {RowKind::caption, 8, 2, false}};
    // Grid rows 4 to 9 go to offsets 9 to 14, the last of which fills the block's 14 rows.
    values(b1.rows, 9, 3, 8, true);
    b.push_back(b1);
    if (chiten_kind == 1)
        return b;
    Block b2{11, 7, true, {}};
    b2.rows = {{RowKind::value, 1, 0, true},
               {RowKind::caption, 2, 1, false},
               {RowKind::classes, 3, 0, true, kTemperatureWords, 2, true}};
    Block b3{14, 6, true, {}};
    b3.rows = {{RowKind::value, 1, 0, false}, {RowKind::caption, 2, 1, false}};
    values(b3.rows, 3, 2, 5, true);
    Block b4{21, 4, true, {}};
    b4.rows = {{RowKind::value, 1, 0, false}, {RowKind::caption, 2, 1, false}};
    values(b4.rows, 3, 2, 3, true);
    Block b5{26, 1, false, {{RowKind::value, 1, 0, false}}};
    Block b6{28, 5, false, {{RowKind::caption, 1, 0, false}}};
    values(b6.rows, 2, 1, 4, false);
    b.insert(b.end(), {b2, b3, b4, b5, b6});
    if (chiten_kind == 4) {
        Block b7{34, 7, true, {}};
        b7.rows = {{RowKind::value, 1, 0, true},
                   {RowKind::caption, 2, 1, false},
                   {RowKind::classes, 3, 0, true, kAmountWords, 20, true}};
        b.push_back(b7);
    }
    return b;
}

class SheetDrawer {
  public:
    SheetDrawer(const PrintSurface& out, ui::Grid& g, const NormalsTable& t) : out_(out), g_(g), t_(t) {}

    // Units per centimetre; the left margin L is 1.5 cm, or 850.5 units, and the top reference T
    // is 2.1 cm.
    const std::int16_t k = 567;
    const float L = static_cast<float>(1.5 * 567);
    const float T = static_cast<float>(2.1 * 567);
    const float pitch = 0.39f;

    double cm(double v) const { return v * k; }
    // Row 0 is the heading row. Text starts 0.05 cm under the row's upper edge, so row 2 is at
    // 0.05 + 2 * 0.39 = 0.83 cm below the frame's top.
    double row_y(double top, int r) const { return top + cm(0.05) + r * cm(static_cast<double>(pitch)); }
    // Columns are 0.9 cm wide: column 1 starts at 2.4 cm and column 17 at 16.8 cm, so the last one
    // ends at the frame's right edge of 17.7 cm.
    double column_x(int n) const { return L + cm(2.4 + (n - 1) * 0.9); }
    // The grid's cell as the print reads it: through the current cell.
    std::string cell(int r, int c) {
        // This moves the grid's current cell, a side effect the caller has to allow for.
        g_.row(r).col(c);
        return g_.text();
    }
    void put(double x, double y, const char* face, double size, const std::string& s) const {
        out_.text_at(x, y, face, size, s);
    }
    void small(double x, double y, const std::string& s) const { put(x, y, kMincho, 7, s); }
    std::string field(const std::string& s, bool season) const {
        return (season ? " " : "") + text::rset(s, 6);
    }

    void header(const std::string& title, const std::string& position) const {
        put(L + cm(5.6), T - cm(1.4), kMincho, 9, "zazi(地域気象観測)月･年･３か月別平年値");
        put(L, T - cm(0.1), kGothic, 15, title);
        put(L + cm(10), T + cm(0.7), kGothic, 8, position);
    }

    void block(double y, const Block& b) {
        // One row more than count, for the heading: 7 rows give 8 * 0.39 = 3.12 cm.
        const double frame = static_cast<double>(static_cast<float>(b.count + 1) * pitch);
        out_->draw_width(1);
        out_.rule(L, y, L + cm(17.7), y, 1);
        out_.rule(L, y + cm(static_cast<double>(pitch)), L + cm(17.7), y + cm(static_cast<double>(pitch)), 1);
        out_.rule(L, y + cm(frame), L + cm(17.7), y + cm(frame), 1);
        out_.rule(L + cm(2.2), y, L + cm(2.2), y + cm(frame), 1);
        const double head_y = y + cm(0.05);
        small(L + cm(1.6), head_y, "期間");
        for (int n = 1; n <= 12; ++n)
            small(column_x(n), head_y, field(std::to_string(n) + "月 ", false));
        small(column_x(13), head_y, field("年 ", false));
        if (b.season_heads)
            for (int i = 0; i < 4; ++i)
                small(column_x(14 + i), head_y, field(kSeasonHeads[i], false));
        const int g = b.start_row;
        put(L, y - cm(0.32), kGothic, 8, cell(g, 0));
        const std::string period = cell(g, 29);
        std::string line = " ";
        // A series without years has a blank period cell, and then no brackets are printed around
        // nothing.
        if (period != " " && period != "-")
            line = "(統計期間" + period + "  資料年数 " + cell(g, 30) + ")";
        small(L + cm(2.2), y - cm(0.32), line);
        for (const SheetRow& r : b.rows) {
            switch (r.kind) {
            case RowKind::caption:
                small(L + cm(0.1), row_y(y, r.offset), cell(g + r.grid, 1));
                break;
            case RowKind::value:
                small(L + cm(0.1), row_y(y, r.offset), cell(g + r.grid, 1));
                for (int n = 1; n <= 17; ++n)
                    small(column_x(n), row_y(y, r.offset),
                          field(cell(g + r.grid, kPrintGridCol[n]), r.season && n >= 14));
                break;
            case RowKind::classes:
                for (int i = 0; i < 5; ++i) {
                    small(L + cm(0.1), row_y(y, r.offset + i), r.words[i]);
                    if (i == 4)
                        break;
                    // A boundary stands half a row below its class name, between the two classes
                    // it separates. At offset 3 the first name is on row 3 and the first boundary
                    // at 3.5; the fifth name has none below it.
                    const double by = row_y(y, r.offset + i) + cm(static_cast<double>(pitch) / 2);
                    const auto& slot = t_[static_cast<std::size_t>(r.first_slot + i)];
                    for (int n = 1; n <= 17; ++n) {
                        // Read from the table because the grid has just a caption row for the
                        // boundaries and no figures.
                        const std::int32_t v = slot[static_cast<std::size_t>(kPrintPeriod[n])];
                        std::string s = " ";
                        if (v != shared::normals::kMissing && v != shared::normals::kNotApplicable)
                            s = r.tenths ? text::format_number(static_cast<double>(v) / 10, "##0.0")
                                         : text::format_number(v, "###0");
                        small(column_x(n), by, field(s, r.season && n >= 14));
                    }
                }
                break;
            }
        }
    }

    // The 0.7 cm after the frame leaves room for the next block's name and period, which are
    // written 0.32 cm above its own frame.
    double next_top(double y, const Block& b) const {
        return y + cm(static_cast<double>(static_cast<float>(b.count + 1) * pitch) + 0.35 + 0.35);
    }

  private:
    const PrintSurface& out_;
    ui::Grid& g_;
    const NormalsTable& t_;
};

} // namespace

int sheet_blocks(int chiten_kind) {
    return static_cast<int>(blocks_of(chiten_kind).size());
}

void sheet_setup(const PrintSurface& out) {
    out->font_bold(false);
    out->orientation(platform::draw::orientation::Portrait);
    out->paper_size(9);
}

// Does not start or end a page; the caller does that. The longest sheet, kind 4, has 51 rows with
// headings and six gaps: from 3.2 cm down, its last frame ends at 3.2 + 19.89 + 4.2 = 27.29 cm,
// within the 29.7 cm of A4. Further rows have to fit into what is left.
void draw_station_sheet(const PrintSurface& out, ui::Grid& g, const NormalsTable& t, const std::string& title,
                        const std::string& position, int chiten_kind,
                        const std::function<void(int)>& block_begun) {
    SheetDrawer d(out, g, t);
    d.header(title, position);
    double y = d.T + d.cm(1.1);
    int n = 0;
    for (const Block& b : blocks_of(chiten_kind)) {
        if (block_begun)
            block_begun(++n);
        d.block(y, b);
        y = d.next_top(y, b);
    }
}

} // namespace netnorms
