// The daily-series print: the month's day lines, then the 10-day and month lines of a register month, under a
// ruled heading of up to four caption lines, on one A4 landscape sheet (or the preview).
#include "apps/obsview/print/print.h"
#include "apps/obsview/print/print_common.h"
#include "platform/draw/fonts.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <algorithm>
#include <array>

namespace obsview {

namespace ui = platform::ui;
using shared::print::PrintSurface;

namespace {

constexpr double kCm = 567;
constexpr double kFont = 0.7;
// The least room between a value and the rules of its cell, in twips.
constexpr double kCellGap = 25;

struct Column {
    int grid_col;
    double width; // cm
    int pad;      // places of the right alignment; 0: printed as it is
};

// The printed columns in order; the other grid columns (the lowest sea-level pressure, the times of
// occurrence, the snow of the day after, the extra columns of the older files) do not fit on the sheet.
constexpr std::array<Column, 25> kColumns = {{
    {0, 0.7, 3},  {1, 1.0, 7},  {2, 1.0, 7},  {5, 0.9, 6},  {6, 0.9, 6},  {8, 0.9, 6},  {10, 0.8, 5},
    {11, 0.7, 4}, {12, 0.7, 4}, {14, 0.9, 6}, {15, 0.8, 5}, {16, 0.8, 5}, {17, 0.8, 5}, {18, 0.8, 5},
    {19, 0.8, 5}, {21, 0.8, 5}, {22, 0.8, 5}, {24, 1.0, 7}, {25, 0.8, 5}, {27, 0.8, 5}, {29, 0.7, 4},
    {31, 0.7, 4}, {32, 0.7, 4}, {33, 4.5, 0}, {34, 4.5, 0},
}};

// Right alignment in `pad` half-width places; the missing and no-phenomenon marks take two places.
std::string padded(const std::string& text, int k, int pad) {
    if (pad == 0)
        return text;
    if (k >= 1 && (text == "×" || text == "―"))
        return platform::text::space(static_cast<std::size_t>(pad - 2)) + text;
    const auto n = static_cast<int>(platform::text::len(platform::text::trim(text)));
    if (n >= 1 && n < pad)
        return platform::text::space(static_cast<std::size_t>(pad - n)) + text;
    return text;
}

// The line of grid row r in cm below the table's top: the separator rows 34 and 38 close up the 10-day and
// month lines.
double row_y(int r) {
    int shift = 0;
    if (r >= 35 && r <= 37)
        shift = 1;
    else if (r == 39)
        shift = 2;
    return 1.45 + (r - 3 - shift) * 0.45;
}

struct Text {
    double x, y;
    const char* text;
};

} // namespace

void jikeinpri(ObservationTableWindow& form, int print_mode) {
    auto& app = form.app();
    Module& m = form.module();
    auto& g = form.MSFlexGrid1;
    const bool register_month = m.genbo_mode != 0;
    const int last_row = register_month ? 39 : form.day_count + 2;
    if (g.cols() < 35 || g.rows() < 4 || last_row < 3 || (register_month && g.rows() < 41)) {
        print_detail::nothing_to_print(app);
        return;
    }

    std::optional<PrintSurface> target;
    double L = 300, T = 900;
    if (print_mode == 1) {
        std::string text =
            std::string("印刷領域の都合により、「最低海面気圧」、「起時」など印刷されない要素があります。") +
            "\r\n\r\n" + shared::print::kA4Landscape + "1" + shared::print::kSheetsWillPrint +
            shared::print::kGoOn;
        if (!shared::print::ask_to_print(app, text, ui::mb::Exclamation)) {
            app.mouse_pointer(ui::pointer::Arrow);
            return;
        }
        target = PrintSurface::printer(app);
    } else {
        target = print_detail::open_preview(form, 17000, 12000, 16000, 12000);
        if (!target)
            return;
        L = 1500;
    }
    const PrintSurface& pr = *target;
    g.redraw(false);
    app.mouse_pointer(ui::pointer::Hourglass);
    if (pr.to_printer()) {
        pr.landscape_a4();
        pr->font_name("ＭＳ ゴシック");
        pr->font_bold(false);
    }

    auto X = [&](double cm) { return L + cm * kCm; };
    auto Y = [&](double cm) { return T + cm * kCm; };

    // Column edges in twips from the table's left, summed in single precision as the layout was measured.
    std::array<float, 26> edge{};
    for (std::size_t i = 1; i <= 25; ++i)
        edge[i] = edge[i - 1] + static_cast<float>(567 * kColumns[i - 1].width);

    // Rules: thin column rules, thick rules across, thin heading rules, thick borders.
    static constexpr std::array<double, 25> kRuleTop = {
        0, 0, 0.6, 0, 0.6, 0.6, 0, 0, 0.6, 0, 0, 0, 0, 0.4, 0.75, 0.4, 0.75, 0, 0.4, 0.75, 0, 0, 0, 0, 0.6};
    for (std::size_t i = 1; i <= 24; ++i)
        pr.rule(L + edge[i] - 10, Y(kRuleTop[i]), L + edge[i] - 10, Y(17.1), 1);
    for (double y : {0.0, 1.35, 5.85, 10.35, 15.3, 16.65, 17.1})
        pr.rule(X(0), Y(y), X(27.8), Y(y), 2);
    struct HRule {
        double y, from, to;
    };
    for (HRule h :
         {HRule{0.6, 0.7, 5.4}, HRule{0.6, 6.2, 7.6}, HRule{0.4, 10.1, 14.1}, HRule{0.4, 15.1, 16.7},
          HRule{0.6, 18.8, 27.8}, HRule{0.75, 15.1, 16.7}, HRule{0.75, 11.7, 12.5}, HRule{0.75, 13.3, 14.1}})
        pr.rule(X(h.from), Y(h.y), X(h.to), Y(h.y), 1);
    for (double x : {0.0, 27.8})
        pr.rule(X(x), Y(0), X(x), Y(17.1), 2);

    // Title and headings.
    auto put = [&](double size, double x, double y, const std::string& text) {
        pr.text_at(X(x), Y(y), size * kFont, text);
    };
    put(17, 0.2, -0.5, form.lbltitle.caption());
    static const Text k10[] = {
        {0.2, 0.2, "日"},
        {0.2, 0.65, "付"},
        {1.3, 0.2, "気    圧"},
        {3.3, 0.2, "気       温"},
        {1.0, 0.65, "現地"},
        {2.0, 0.65, "海面"},
        {1.0, 1.0, "hPa"},
        {2.0, 1.0, "hPa"},
        {2.9, 0.65, "平均"},
        {3.8, 0.65, "最高"},
        {4.7, 0.65, "最低"},
        {3.15, 1.0, "℃"},
        {4.05, 1.0, "℃"},
        {4.95, 1.0, "℃"},
        {6.35, 0.2, "相対湿度"},
        {10.8, 0.12, "風　　　　　　速"},
        {14.5, 0.12, "降　　水　　量"},
        {21.8, 0.18, "天　　　気　　　概　　　況"},
        {19.2, 0.82, "昼(0600-1800)"},
        {23.7, 0.82, "夜(1800-翌日0600)"},
    };
    static const Text k9[] = {
        {5.55, 0.1, "平均"},   {5.55, 0.4, "蒸気"},  {5.55, 0.7, "圧"},        {5.55, 1.05, "hPa"},
        {6.5, 1.0, "％"},      {7.2, 1.0, "％"},     {7.8, 0.1, "日照"},       {7.8, 0.4, "時間"},
        {8.0, 1.05, "h"},      {8.65, 0.1, "全天"},  {8.65, 0.4, "日射"},      {8.65, 0.7, "量"},
        {9.45, 0.1, "平均"},   {9.45, 0.4, "雲量"},  {10.3, 0.55, "平"},       {10.3, 0.8, "均"},
        {11.0, 0.48, "最大"},  {11.8, 0.8, "風向"},  {12.6, 0.48, "最大瞬間"}, {13.4, 0.8, "風向"},
        {15.65, 0.48, "最大"}, {15.5, 1.05, "mm"},   {16.3, 1.05, "mm"},       {16.85, 0.1, "降雪"},
        {16.85, 0.4, "深さ"},  {16.85, 0.7, "合計"}, {17.0, 1.05, "cm"},       {17.6, 0.1, "最"},
        {17.6, 0.33, "深"},    {17.6, 0.56, "積"},   {17.6, 0.78, "雪"},       {17.6, 1.03, "cm"},
        {18.3, 0.1, "蒸"},     {18.3, 0.4, "発"},    {18.3, 0.7, "量"},        {18.3, 1.05, "mm"},
    };
    const bool si_units = platform::text::val(m.sel_year) > 1980;
    const Text k8[] = {
        {6.3, 0.7, "平均"},    {7.0, 0.7, "最小"},     {8.6, 1.05, si_units ? "MJ/㎡" : "cal/c㎡"},
        {9.4, 1.05, "10分比"}, {10.3, 1.05, "m/s"},    {11.0, 1.05, "m/s"},
        {12.6, 1.05, "m/s"},   {11.8, 1.05, "16方位"}, {13.4, 1.05, "16方位"},
        {14.5, 1.05, "mm"},    {15.2, 0.8, "１時間"},  {16.0, 0.8, "10分間"},
    };
    for (const Text& t : k10)
        put(10, t.x, t.y, t.text);
    for (const Text& t : k9)
        put(9, t.x, t.y, t.text);
    for (const Text& t : k8)
        put(8, t.x, t.y, t.text);

    // Cells, column by column.
    const char* face = "ＭＳ 明朝";
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        const Column& col = kColumns[k];
        for (int r = 3; r <= last_row; ++r) {
            face = (k == 0 || r > 37) ? "ＭＳ ゴシック" : "ＭＳ 明朝";
            std::string text = padded(print_detail::cell(g, r, col.grid_col), static_cast<int>(k), col.pad);
            double x = L + edge[k], size = 10 * kFont;
            // A value that fills its field (a four-digit pressure with its quality mark) would start at its
            // cell's rule and end at the next value: it stands in the middle of its cell, set smaller where
            // it is wider still.
            if (col.pad > 0 && !text.empty() && text.front() != ' ') {
                const double cell = 567 * col.width, room = cell - 2 * kCellGap;
                size = shared::print::size_to_fit(face, size, text, room);
                const double w = platform::draw::text_width_twips(platform::draw::Font{face, size}, text);
                x = L + edge[k] - 10 + std::max(kCellGap, (cell - w) / 2);
            } else if (col.pad == 0) {
                x = L + edge[k] + kCellGap; // the weather summaries, clear of their rule
            }
            pr.text_at(x, Y(row_y(r)), face, size, text);
        }
    }

    const char* legend = "#：参考値　)：準完全値　]：資料不足値　×：資料なし（欠測）　－：該当現象なし";
    std::string footnote = register_month
                               ? std::string("注：") + legend + "    " + print_detail::cell(g, 40, 1)
                               : std::string("注：旬別値、月別値は印刷しません。") + legend;
    pr.text_at(X(0.2), Y(17.2), face, 12 * kFont, footnote);

    app.mouse_pointer(ui::pointer::Arrow);
    g.redraw(true);
    shared::print::report_finished(app, pr, pr.finish());
}

} // namespace obsview
