// The one-day print: the title, every cell of the one-day table, the day's remarks with their weather-symbol
// pictures and the ruled frame, on one A4 landscape sheet (or the preview).
#include "apps/obsview/print/print.h"
#include "apps/obsview/print/print_common.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace obsview {

namespace ui = platform::ui;
using shared::print::PrintSurface;

namespace {

constexpr const char* kGothic = "ＭＳ Ｐゴシック";
constexpr const char* kMincho = "ＭＳ Ｐ明朝";

// The heading rows of the hourly block and of the two daily blocks.
bool is_heading_row(int r) {
    return r <= 2 || (r >= 28 && r <= 30) || (r >= 33 && r <= 35);
}

// Heading cells and column 0 are in the gothic face, values and words in the mincho face.
const char* cell_face(int r, int c) {
    if (c == 0 || is_heading_row(r))
        return kGothic;
    if (r == 38)
        return c >= 11 ? kGothic : kMincho;
    if (r == 39)
        return c == 16 ? kGothic : kMincho;
    return kMincho;
}

// Values of the hour rows and the two daily rows stand right-aligned in nine places; the present weather of
// the hour rows, column 0 and the heading and word cells stand as they are.
std::string cell_form(int r, int c, const std::string& text) {
    if (c == 0)
        return text;
    if (r >= 3 && r <= 27)
        return c == 14 ? text : shared::print::right_in_field(text, 9);
    if (r == 31 || r == 36)
        return shared::print::right_in_field(text, 9);
    return text;
}

struct Segment {
    double from, to;
};

// A horizontal rule at y over one or more stretches of x.
struct Rule {
    double y;
    std::vector<Segment> spans;
    bool thick;
};

// A band of vertical rules: the rules at x, thick or thin, each from the band's top or from its own start.
struct VRule {
    double x;
    bool thick;
    double from = -1; // -1: the band's top
};
struct Band {
    double top, bottom;
    std::vector<VRule> rules;
};

const std::vector<Band>& bands() {
    static const std::vector<Band> b = {
        {950,
         6050,
         {{2350, true},
          {3910, true},
          {7030, true},
          {8590, true},
          {10150, true},
          {12490, true},
          {3130, false, 1230},
          {4690, false},
          {5470, false},
          {6250, false},
          {7810, false},
          {9370, false},
          {10930, false},
          {11710, false},
          {13270, false},
          {14050, false}}},
        {6150,
         7010,
         {{2350, true},
          {5470, true},
          {9370, true},
          {12490, true},
          {3130, false, 6370},
          {3910, false},
          {4720, false, 6370},
          {6250, false},
          {7060, false, 6370},
          {7810, false},
          {8620, false, 6370},
          {10150, false},
          {10930, false},
          {11740, false, 6370},
          {13270, false},
          {14050, false}}},
        {7010,
         7920,
         {{2350, true},
          {7810, true},
          {11710, true},
          {14050, true},
          {3130, false},
          {3910, false, 7280},
          {4720, false, 7280},
          {5470, false},
          {6250, false, 7280},
          {7060, false, 7280},
          {8620, false},
          {9400, false, 7280},
          {10150, false},
          {10960, false, 7280},
          {12490, false, 7280},
          {13270, false}}},
        {8020,
         8400,
         {{2350, true},
          {10150, true},
          {14050, true},
          {10930, false},
          {11710, false},
          {12490, false},
          {13270, false}}},
    };
    return b;
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> r = {
        {950, {{1450, 15000}}, true},
        {1230, {{2350, 3910}}, false},
        {1600, {{1450, 15000}}, true},
        {2695, {{1450, 15000}}, false},
        {3795, {{1450, 15000}}, false},
        {4895, {{1450, 15000}}, false},
        {6050, {{1450, 15000}}, true},
        {6150, {{1450, 15000}}, true},
        {6370, {{2350, 3910}, {4720, 5470}, {7060, 7810}, {8620, 9370}, {11740, 12490}}, false},
        {6730, {{2350, 15000}}, false},
        {7010, {{1450, 15000}}, true},
        {7280, {{3910, 5470}, {6250, 7810}, {9400, 10150}, {10960, 11710}, {12490, 13270}}, false},
        {7650, {{2350, 15000}}, false},
        {7920, {{1450, 15000}}, true},
        {8020, {{1450, 15000}}, true},
        {8400, {{1450, 15000}}, true},
        {8580, {{1450, 15000}}, true},
        {11300, {{1450, 15000}}, true},
    };
    return r;
}

void draw_rules(const PrintSurface& pr, int thick) {
    // Every rule stands 0.4 cm above the place listed for it.
    const double lift = 0.4 * 567;
    std::set<double> xs;
    for (const auto& band : bands())
        for (const auto& v : band.rules)
            xs.insert(v.x);
    for (double x : xs)
        for (const auto& band : bands())
            for (const auto& v : band.rules)
                if (v.x == x) {
                    double top = v.from < 0 ? band.top : v.from;
                    pr.rule(x, top - lift, x, band.bottom - lift, v.thick ? thick : 1);
                }
    for (const auto& h : rules())
        for (const auto& span : h.spans)
            pr.rule(span.from, h.y - lift, span.to, h.y - lift, h.thick ? thick : 1);
    for (double x : {1450.0, 15000.0})
        for (Segment edge : {Segment{950, 6050}, Segment{6150, 7920}, Segment{8020, 11300}})
            pr.rule(x, edge.from - lift, x, edge.to - lift, thick);
}

// The remarks: 11 lines of stored bytes, each drawn from its own place; a zero byte ends its line only.
void draw_remarks(ObservationTableWindow& form, const PrintSurface& pr, const std::string& folder, double x0,
                  double y0, double u) {
    const double size = 9;
    pr->font_name(kMincho);
    for (int l = 1; l <= 11; ++l) {
        const auto& row = form.remark_rows[static_cast<std::size_t>(l - 1)];
        auto at = [&](int p) { return p >= 1 && p <= 88 ? row[static_cast<std::size_t>(p - 1)] : 0; };
        bool symbol = false;
        int k = 0;
        const double y = y0 + 42 * 0.4 * u + 0.45 * u * l;
        int p = 1;
        while (p <= 80) {
            const unsigned char b = at(p);
            const double x = x0 + 0.3 * u * (p + k);
            if (b == 0)
                break;
            if (b == 235) {
                std::string file = print_detail::symbol_file(folder, at(p + 1) - 158);
                // A picture that cannot be had leaves its place empty rather than repeating another symbol.
                if (!file.empty()) {
                    form.Picture1.load_picture(file);
                    pr->paint_picture(file, x, y, 0.6 * u, 0.5 * u);
                }
                symbol = true;
                p += 2;
                continue;
            }
            if ((b >= 127 && b <= 159) || (b >= 224 && b <= 252)) {
                const unsigned char t = at(p + 1);
                if (t != 0) {
                    const char pair[2] = {static_cast<char>(b), static_cast<char>(t)};
                    pr.text_at(x, y, size, platform::text::cp932_to_utf8(std::string_view(pair, 2)));
                }
                symbol = false;
                p += 2;
                continue;
            }
            if (b == '-' && at(p + 1) == '-') {
                pr.text_at(x, y, size, "― ");
                symbol = false;
                p += 2;
                continue;
            }
            if (symbol && (b == '0' || b == '1' || b == '2')) {
                pr.text_at(x + 30, y - 20, 6, std::string(1, static_cast<char>(b)));
                pr->font_size(size);
                symbol = false;
                p += 1;
                continue;
            }
            symbol = false;
            if (b == '/') {
                std::string pair;
                for (int q = p + 1; q <= p + 2 && at(q) != 0; ++q)
                    pair += static_cast<char>(at(q));
                if (!pair.empty())
                    pr.text_at(x + 30, y + 60, 6, platform::text::cp932_to_utf8(pair));
                pr->font_size(size);
                --k;
                p += 3;
                continue;
            }
            const char one = static_cast<char>(b);
            pr.text_at(x, y, size, platform::text::cp932_to_utf8(std::string_view(&one, 1)));
            p += 1;
        }
    }
}

} // namespace

void daypri(ObservationTableWindow& form, int print_mode) {
    auto& app = form.app();
    Module& m = form.module();
    auto& g = form.MSFlexGrid1;
    if (form.max_row <= 0 || g.rows() < 40 || g.cols() < 17) {
        print_detail::nothing_to_print(app);
        return;
    }
    const double s = 0.81;
    const double u = 567 * s;
    const double margin = std::round(u);
    const double x0 = margin + 2.5 * u;
    const double y0 = margin + 0.8 * u;

    std::optional<PrintSurface> target;
    int thick = 4;
    if (print_mode == 1) {
        std::string text;
        if (m.sdp_mode == 1)
            text = "現在天気は、印刷領域の関係から00～99のコードだけの印刷となります。\r\n\r\n";
        text += std::string(shared::print::kA4Landscape) + "1" + shared::print::kSheetsWillPrint +
                "\r\n\r\n" + shared::print::kGoOn;
        if (!shared::print::ask_to_print(app, text, ui::mb::Question)) {
            app.mouse_pointer(ui::pointer::Arrow);
            return;
        }
        target = PrintSurface::printer(app);
        target->landscape_a4();
    } else {
        target = print_detail::open_preview(form, 14500, 11500, 16000, 12000);
        if (!target)
            return;
        thick = 2;
    }
    const PrintSurface& pr = *target;
    pr->font_name(kMincho);
    pr->font_bold(false);
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);

    pr.text_at(x0, y0, 10 * s, "");
    pr.text_at(x0, y0 - 0.85 * u, kGothic, 15 * s, form.lbltitle.caption());
    // The rules first: a cell's text whose ink would meet one is set the least off it.
    draw_rules(pr, thick);
    pr->font_name(kMincho);
    for (int c = 0; c <= 16; ++c)
        for (int r = 0; r <= 39; ++r) {
            std::string text = print_detail::cell(g, r, c);
            // The older files' present weather is printed by its code only.
            if (m.genbo_mode == 0 && c == 14 && r >= 3 && r <= 26)
                text = platform::text::left(text, 2);
            // A heading stands inside its column: the rule before the next column stands 49 twips before
            // it, and the old face set "9h-9h cm" narrower than ours.
            double size = 10 * s;
            if (c >= 1 && is_heading_row(r))
                size = shared::print::size_to_fit(cell_face(r, c), size, text, 1.7 * u - 49 - 20);
            pr.text_clear_of_rules(x0 + 1.7 * u * c, y0 + 0.4 * u * r, cell_face(r, c), size,
                                   cell_form(r, c, text));
        }

    pr.text_at(x0, y0 + 41 * 0.4 * u + 100, kGothic, 10 * s,
               m.genbo_mode == 1 ? "記事" : "ＳＨＤデータファイルには　記事　がありません。");
    pr->font_name(kMincho);

    const std::string folder = print_detail::symbol_folder(app.path(), m.data_path);
    if (folder.empty()) {
        static const char* const notice[] = {
            "天気記号ファイルがありません。　[tenkibmpﾌｫﾙﾀﾞ] 内のﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ",
            "本ﾌﾟﾛｸﾞﾗﾑで2000年4月以前の記事を印刷する場合には、以下の操作が必要です。",
            "操作 ： 本ﾌﾟﾛｸﾞﾗﾑをｲﾝｽﾄｰﾙした CD-ROM 内の \\VIEWER下 [tenkibmpﾌｫﾙﾀﾞ]を、",
            "そのまま ﾌﾟﾛｸﾞﾗﾑｲﾝｽﾄｰﾙ先のﾄﾞﾗｲﾌﾞの \\(ﾙｰﾄ) または、ｱﾌﾟﾘｹｰｼｮﾝﾊﾟｽ 内へ ",
            "コピーして下さい。",
        };
        pr->font_size(10 * s);
        for (const char* line : notice) {
            pr->current_x(x0);
            pr->print(line);
        }
    } else {
        draw_remarks(form, pr, folder, x0, y0, u);
    }

    const bool finished = pr.finish();
    g.redraw(true);
    app.mouse_pointer(ui::pointer::Arrow);
    shared::print::report_finished(app, pr, finished, "印刷出力しました");
}

} // namespace obsview
