// The table window's prints: the full print of each kind on its page plan, and the print of a chosen range.
// Every text comes from the window's caption and its grid's cells; nothing is drawn but text.
#include "apps/zidu/program.h"
#include "apps/zidu/readers/cell_texts.h"
#include "apps/zidu/tables/output.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/print/print_surface.h"

#include <algorithm>
#include <cmath>

namespace zidu {

namespace ui = platform::ui;
namespace print = shared::print;

namespace {

constexpr double kScale = 0.81;
constexpr double kU = 567 * kScale; // one nominal centimetre
constexpr double kX0 = 2.5 * kU, kY0 = 3.0 * kU;
constexpr double kBase = 10 * kScale; // 8.1 points
constexpr double kSmall = 8 * kScale; // 6.48 points
constexpr const char* kFace = "ＭＳ 明朝";

// The print lattice of the landscape sheets.
double lx(double k) {
    return kX0 + 1.5 * kU * k;
}
double ly(double r) {
    return kY0 + 0.5 * kU * r;
}

// A cell's text through the grid's current cell; a cell the grid does not have reads as an empty text.
std::string cell(ui::Grid& g, int r, int c) {
    if (r < 0 || c < 0 || r >= g.rows() || c >= g.cols())
        return {};
    g.row(r).col(c);
    return g.text();
}

class Sheet {
  public:
    explicit Sheet(ui::App& app) : ps_(print::PrintSurface::printer(app)) {}
    const print::PrintSurface& surface() const { return ps_; }
    void text(double x, double y, const std::string& t, double size = kBase) const {
        ps_.text_at(x, y, kFace, size, t);
    }
    void page_number(double x, double y) const { text(x, y, texts::number(ps_->page())); }
    void new_page() const { ps_->new_page(); }
    void set_up(bool landscape, bool quality_and_face = true) const {
        if (landscape)
            ps_.landscape_a4(quality_and_face ? -4 : 0);
        else
            ps_.portrait_a4(-4);
        ps_->font_name(kFace);
        ps_->font_bold(true);
    }

  private:
    print::PrintSurface ps_;
};

// The common ending of every print: a failed job is abandoned and said so; a good one says nothing.
void finish(TableWindow& w, const Sheet& s) {
    bool done = s.surface().finish();
    w.app().mouse_pointer(ui::pointer::Default);
    print::report_finished(w.app(), s.surface(), done, "");
}

void print_spl(TableWindow& w, const Module& m) {
    ui::Grid& g = w.MSFlexGrid1;
    Sheet s(w.app());
    s.set_up(true);
    const int D = m.def_days[static_cast<std::size_t>(std::clamp(m.month_index, 0, 13))];
    const int sets = m.obs_time == 5 ? 2 : (m.obs_time == 6 ? 4 : 1);
    for (int b = 1; b <= sets; ++b)
        for (int first = 1; first <= 121; first += 20) {
            s.text(lx(8), ly(-3), w.caption());
            s.text(lx(0), ly(1), cell(g, 1, 0));
            for (int r = 2; r <= D + 1; ++r)
                s.text(lx(0), ly(r), cell(g, 32 * (b - 1) + r, 0));
            for (int c = first; c <= first + 19; ++c)
                for (int r = 0; r <= 1; ++r)
                    s.text(lx(c - first + 1), ly(r), cell(g, r, c));
            for (int c = first; c <= first + 19; ++c)
                for (int r = 2; r <= D + 1; ++r)
                    s.text(lx(c - first + 1), ly(r), cell(g, 32 * (b - 1) + r, c));
            s.page_number(lx(10), ly(40));
            s.new_page();
        }
    finish(w, s);
}

void print_mon(TableWindow& w) {
    ui::Grid& g = w.MSFlexGrid1;
    Sheet s(w.app());
    s.set_up(true);
    const std::vector<std::vector<int>> sheets = {{1, 21, 41}, {61, 81, 101}, {121}};
    for (const auto& bands : sheets) {
        for (std::size_t j = 0; j < bands.size(); ++j) {
            int c0 = bands[j];
            int off = 12 * static_cast<int>(j);
            s.text(lx(8), ly(-3), w.caption());
            s.text(lx(0), ly(1), cell(g, 1, 0));
            for (int r = 2; r <= 10; ++r)
                s.text(lx(0), ly(r + off), cell(g, r, 0));
            for (int c = c0; c <= c0 + 19; ++c)
                for (int r = 0; r <= 1; ++r)
                    s.text(lx(c - c0 + 1), ly(r + off), cell(g, r, c));
            for (int c = c0; c <= c0 + 19; ++c)
                for (int r = 2; r <= 10; ++r)
                    s.text(lx(c - c0 + 1), ly(r + off), cell(g, r, c));
        }
        s.page_number(lx(10), ly(40));
        s.new_page();
    }
    finish(w, s);
}

// The day range of the point prints' entry: the first two characters give the first day, the text after the
// first comma (or the whole entry) the last; a number with a fraction counts by its whole part.
struct Days {
    int a, b;
};
Days day_range(const std::string& t) {
    auto whole = [](std::string_view v) { return static_cast<int>(std::clamp(std::trunc(platform::text::val(v)), -1e6, 1e6)); };
    int a = whole(platform::text::left(t, 2));
    auto comma = t.find(',');
    int b = whole(comma == std::string::npos ? std::string_view(t) : std::string_view(t).substr(comma + 1));
    if (a > 31)
        a = 31;
    if (a < 1)
        a = 1;
    if (b == 0)
        b = a;
    if (b > 31)
        b = 31;
    if (b < 1)
        b = 1;
    if (b < a)
        std::swap(a, b);
    return {a, b};
}

// One portrait page a day: the points in a left block of `lines` rows and a right block, `pitch` apart.
void print_points(TableWindow& w, int points, int lines, double pitch) {
    ui::Grid& g = w.MSFlexGrid1;
    Sheet s(w.app());
    s.set_up(false);
    w.app().mouse_pointer(ui::pointer::Default);
    std::string entry = w.app().inputbox("印刷する日付を入力して下さい（例　５日→5　10～25日→10,25", "日付入力");
    if (entry.empty()) {
        s.surface()->kill_doc();
        return;
    }
    Days days = day_range(entry);
    w.app().mouse_pointer(ui::pointer::Hourglass);
    const int N = points, L = lines;
    auto at = [&](double cm) { return cm * kU; };
    for (int D = days.a; D <= days.b; ++D) {
        s.text(at(8.5), at(1.5), w.caption());
        s.text(at(8.5), at(2.0), "観測日     " + texts::number(D) + "日");
        for (int c = 0; c <= 5; ++c) {
            std::string h = cell(g, 1, c);
            s.text(at(2.5 + 1.5 * c), at(3.0 + pitch), h);
            s.text(at(13.0 + 1.5 * c), at(3.0 + pitch), h);
        }
        for (int r = 2; r <= L + 1; ++r)
            s.text(at(2.5), at(3.0 + pitch * r), cell(g, r, 0));
        for (int r = L + 2; r <= N + 1; ++r)
            s.text(at(13.0), at(3.0 + pitch * (r - L)), cell(g, r, 0));
        for (int r = 2; r <= L + 1; ++r)
            for (int e = 1; e <= 5; ++e)
                s.text(at(2.5 + 1.5 * e), at(3.0 + pitch * r), cell(g, r, 5 * (D - 1) + e));
        for (int r = L + 2; r <= N + 1; ++r)
            for (int e = 1; e <= 5; ++e)
                s.text(at(13.0 + 1.5 * e), at(3.0 + pitch * (r - L)), cell(g, r, 5 * (D - 1) + e));
        s.page_number(at(12.1), at(33.5));
        s.new_page();
    }
    finish(w, s);
}

void print_ind(TableWindow& w, const Module& m) {
    ui::Grid& g = w.MSFlexGrid1;
    Sheet s(w.app());
    s.set_up(true);
    // The days of the month read last, but never more than the window's own day rows.
    const int D = std::min(m.def_days[static_cast<std::size_t>(std::clamp(m.month_index, 0, 13))], g.rows() - 2);
    const double pitch = 1.35 * kU;
    s.text(kX0 + 12 * kU, kY0 - 1.5 * kU, w.caption());
    s.text(kX0, kY0 + 0.5 * kU, cell(g, 1, 0));
    for (int r = 2; r <= D + 1; ++r)
        s.text(kX0, ly(r), cell(g, r, 0), kSmall);
    for (int c = 1; c <= 22; ++c)
        for (int r = 0; r <= 1; ++r)
            s.text(kX0 + pitch * c, ly(r), cell(g, r, c), kSmall);
    for (int c = 1; c <= 22; ++c)
        for (int r = 2; r <= D + 1; ++r)
            s.text(kX0 + pitch * c, ly(r), cell(g, r, c), kSmall);
    s.page_number(kX0 + 15 * kU, kY0 + 20 * kU);
    finish(w, s);
}

} // namespace

void full_print(TableWindow& w) {
    const Module& m = w.program().m;
    w.app().mouse_pointer(ui::pointer::Hourglass);
    switch (m.table_kind) {
    case kind::spl: print_spl(w, m); break;
    case kind::mon: print_mon(w); break;
    case kind::tem: print_points(w, m.tem.tem_points, m.tem.tem_print_lines, m.tem.tem_print_pitch); break;
    case kind::win: print_points(w, kWinPoints, 70, 0.4); break;
    case kind::ind: print_ind(w, m); break;
    default: break;
    }
}

void splpri_Click(TableWindow& w) {
    Module& m = w.program().m;
    ui::Grid& g = w.MSFlexGrid1;
    g.redraw(false);
    static constexpr const char* kQuestions[] = {
        "指定気圧面資料の印刷を行います", "月統計値資料の印刷を行います", "気温湿度観測点資料の印刷を行います",
        "風観測点資料の印刷を行います", "インデックス資料（付属情報）の印刷を行います"};
    if (m.table_kind >= 0 && m.table_kind <= 4 &&
        print::ask_to_print(w.app(), kQuestions[m.table_kind], ui::mb::Question))
        full_print(w);
    // The common ending.
    g.redraw(true);
    w.app().mouse_pointer(ui::pointer::Arrow);
}

void repri_Click(TableWindow& w) {
    ui::Grid& g = w.MSFlexGrid1;
    if (g.col() == g.col_sel() && g.row() == g.row_sel()) {
        w.app().msgbox("印刷範囲が指定されていません\rもう一度マウスで印刷範囲を指定してください", ui::mb::OK,
                       "印刷中止");
        w.app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    Range rg = chosen_range(g);
    auto blocks = [](int span, int size) { return std::max(1, span / size + (span % size != 0 ? 1 : 0)); };
    const int P = blocks(rg.c2 - rg.c1, 20), Q = blocks(rg.r2 - rg.r1, 32);
    g.redraw(false);
    w.app().mouse_pointer(ui::pointer::Hourglass);
    Sheet s(w.app());
    // Only the size is the command's own; the face is that of the full prints.
    s.set_up(true, false);
    for (int p = 1; p <= P; ++p)
        for (int q = 1; q <= Q; ++q) {
            int cf = rg.c1 + 20 * (p - 1), cl = p == P ? rg.c2 : cf + 19;
            int rf = rg.r1 + 32 * (q - 1), rl = q == Q ? rg.r2 : rf + 31;
            s.text(lx(8), ly(-3), w.caption());
            s.text(lx(0), ly(1), cell(g, 1, 0));
            for (int j = rf; j <= rl; ++j)
                s.text(lx(0), ly(2 + j - rf), cell(g, j, 0));
            for (int i = cf; i <= cl; ++i)
                for (int r = 0; r <= 1; ++r)
                    s.text(lx(1 + i - cf), ly(r), cell(g, r, i));
            for (int i = cf; i <= cl; ++i)
                for (int j = rf; j <= rl; ++j)
                    s.text(lx(1 + i - cf), ly(2 + j - rf), cell(g, j, i));
            s.page_number(lx(10), ly(40));
            s.new_page();
        }
    finish(w, s);
    g.redraw(true);
    w.app().mouse_pointer(ui::pointer::Arrow);
}

} // namespace zidu
