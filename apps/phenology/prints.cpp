#include "apps/phenology/program.h"
#include "shared/print/print_surface.h"

#include <cmath>

namespace phenology {

namespace ui = platform::ui;
namespace print = shared::print;

namespace {
constexpr double kCm = 567;
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";

// Whole twips, halves to the even twip.
double whole(double twips) {
    return std::nearbyint(twips);
}

// The print's set-up and end, shared by the three prints: the notice window while it draws, A4 portrait in
// twips, solid black rules; a job the printer does not take is abandoned and told.
class Sheets {
  public:
    explicit Sheets(Phenology& p) : p_(p), ps_(print::PrintSurface::printer(p.app)) {
        p_.frmFile_in.show();
        p_.frmFile_in.refresh();
        platform::draw::Surface& s = *ps_.operator->();
        s.paper_size(9);
        s.orientation(platform::draw::orientation::Portrait);
        s.scale_mode(platform::draw::scale_mode::Twips);
        s.draw_style(platform::draw::draw_style::Solid);
    }
    const print::PrintSurface& ps() const { return ps_; }
    void text(double x, double y, const char* face, double size, const std::string& t) const {
        ps_.text_at(x, y, face, size, t);
    }
    // The body font set, and the printer's height of "A" in it, in whole twips.
    double body(double size) const {
        ps_->font_name(kMincho);
        ps_->font_size(size);
        return whole(ps_->text_height("A"));
    }
    void rule(double x1, double y1, double x2, double y2, int width) const {
        ps_.rule(whole(x1), whole(y1), whole(x2), whole(y2), width);
    }
    void new_page() const { ps_->new_page(); }
    void finish() {
        bool done = ps_.finish();
        p_.frmFile_in.unload();
        // These prints tell nothing on success; a failed job is told.
        if (!done)
            p_.app.mouse_pointer(ui::pointer::Arrow);
        print::report_finished(p_.app, ps_, done, "");
    }

  private:
    Phenology& p_;
    print::PrintSurface ps_;
};

std::string station_number(long no) {
    std::string s = no < 0 ? std::to_string(no) : " " + std::to_string(no);
    return "(47" + (s.size() <= 3 ? s : s.substr(s.size() - 3)) + ")";
}
} // namespace

void print_by_station(Phenology& p, int s_index) {
    const PhenologyTable& t = p.table;
    auto s = static_cast<std::size_t>(std::max(0, s_index));
    Sheets sh(p);
    const double L = 737, T = 850;
    const double c[] = {0, 3118, 5103, 8222, 10206};
    for (int n = 1; n <= 2; ++n) {
        sh.text(L + 6.5 * kCm, T, kGothic, 16, "生物季節観測平年値");
        sh.text(L, T + 1.1 * kCm, kMincho, 13, "官署名 ： " + t.kansho_name[s] + station_number(t.kansho_no[s]));
        sh.text(L + 15.5 * kCm, T + 1.1 * kCm, kMincho, 13, "（" + std::to_string(n) + "／2)");
        double h = sh.body(9.5);
        auto y = [&](int r) { return T + 2 * kCm + r * h + r * 0.4 * kCm; };
        auto Y = [&](int r) { return y(r) - 0.2 * kCm; };
        sh.rule(L, Y(0), L + c[4], Y(0), 10);
        sh.body(9.5);
        for (double x : {L + c[0] + 0.5 * kCm, L + c[2] + 0.5 * kCm})
            sh.text(x, y(0), kMincho, 9.5, "　　　種目および現象");
        for (double x : {L + c[1] + 0.5 * kCm, L + c[3] + 0.5 * kCm})
            sh.text(x, y(0), kMincho, 9.5, " 平年値　(年数)");
        for (int group = 0; group < 2; ++group)
            for (int r = 1; r <= 30; ++r) {
                auto k = static_cast<std::size_t>((n - 1) * 60 + group * 30 + r);
                if (group == 0)
                    sh.rule(L, Y(r), L + c[4], Y(r), r == 1 ? 7 : 2);
                sh.text(L + c[group * 2] + 0.5 * kCm, y(r), kMincho, 9.5, t.syumoku_name[k]);
                sh.text(L + c[group * 2 + 1] + 0.5 * kCm, y(r), kMincho, 9.5,
                        print_normal_text(t.heinen_table[k][s][0], t.heinen_table[k][s][1], true));
            }
        sh.rule(L, Y(31), L + c[4], Y(31), 10);
        const int widths[] = {4, 10, 4};
        for (int i = 1; i <= 3; ++i)
            sh.rule(L + c[i], Y(0), L + c[i], Y(31), widths[i - 1]);
        sh.text(L + c[0], T + 25 * kCm, kMincho, 11, "［注］年数とは統計年数を示し、＊は代替種目による観測を示す。");
        if (n == 1)
            sh.new_page();
    }
    sh.finish();
}

void print_by_phenomenon(Phenology& p, int k_index) {
    const PhenologyTable& t = p.table;
    auto k = static_cast<std::size_t>(std::max(0, k_index));
    Sheets sh(p);
    const double L = 737, T = 850;
    const double c[] = {0, 1418, 3402, 4820, 6804, 8222, 10206};
    sh.text(L + 6.5 * kCm, T, kGothic, 16, "生物季節観測平年値");
    sh.text(L, T + 1.2 * kCm, kMincho, 13, "種目および現象 ： " + t.syumoku_name[k]);
    double h = sh.body(11);
    auto y = [&](int r) { return T + 2 * kCm + r * h + r * 0.2 * kCm; };
    auto Y = [&](int r) { return y(r) - 0.1 * kCm; };
    const double Yb = T + 2 * kCm + 34 * h + 6.7 * kCm;
    sh.rule(L, Y(0), L + c[6], Y(0), 10);
    for (int g = 0; g < 3; ++g) {
        sh.text(L + c[g * 2] + 0.5 * kCm, y(0), kMincho, 11, " 官署名");
        sh.text(L + c[g * 2 + 1] + 0.5 * kCm, y(0), kMincho, 11, "平年値　(年数)");
    }
    for (int g = 0; g < 3; ++g)
        for (int r = 1; r <= 33; ++r) {
            int s = g * 33 + r;
            if (s > kStations)
                break;
            if (g == 0)
                sh.rule(L, Y(r), L + c[6], Y(r), r == 1 ? 7 : 2);
            auto si = static_cast<std::size_t>(s);
            sh.text(L + c[g * 2] + 0.5 * kCm, y(r), kMincho, 11, t.kansho_name[si]);
            sh.text(L + c[g * 2 + 1] + 0.3 * kCm, y(r), kMincho, 11,
                    print_normal_text(t.heinen_table[k][si][0], t.heinen_table[k][si][1], false));
        }
    sh.rule(L, Yb, L + c[6], Yb, 10);
    for (int i = 1; i <= 5; ++i)
        sh.rule(L + c[i], Y(0), L + c[i], Yb, i % 2 == 1 ? 4 : 10);
    sh.text(L, T + 22.5 * kCm, kMincho, 11, "［注］年数とは統計年数を示し、＊は代替種目による観測を示す。");
    sh.finish();
}

void print_class_division(Phenology& p) {
    const PhenologyTable& t = p.table;
    const ClassTable& c = p.classes;
    Sheets sh(p);
    const double left = 737, top = 850;
    const double x[] = {0, 3175, 4139, 5443, 7144, 8448, 9412, 10206};
    for (int page = 1; page <= 4; ++page) {
        sh.text(left + 5.3 * kCm, top, kGothic, 16, "生物季節観測平年差階級区分");
        sh.text(left + 15.5 * kCm, top + 0.9 * kCm, kMincho, 16, "（" + std::to_string(page) + "／4)");
        sh.rule(left + x[0], top + 1.8 * kCm, left + x[7], top + 1.8 * kCm, 10);
        double h = sh.body(11);
        auto y = [&](int r) { return top + 2 * kCm + r * h + r * 0.3 * kCm; };
        const double head = top + 2 * kCm;
        sh.text(left + x[0] + 0.5 * kCm, head, kMincho, 11, "　　種目および現象");
        sh.text(left + x[1] + 0.1 * kCm, head, kMincho, 11, "(かなり)");
        sh.text(left + x[2] + 0.4 * kCm, head, kMincho, 11, "  早い");
        sh.text(left + x[3] + 0.3 * kCm, head, kMincho, 11, "　 平年並");
        sh.text(left + x[4] + 0.4 * kCm, head, kMincho, 11, "　遅い");
        sh.text(left + x[5] + 0.1 * kCm, head, kMincho, 11, "(かなり)");
        sh.text(left + x[6] + 0.2 * kCm, head, kMincho, 11, "官署数");
        for (int r = 1; r <= 30; ++r) {
            auto k = static_cast<std::size_t>((page - 1) * 30 + r);
            const auto& f = c.kaikyu_table[k];
            sh.rule(left + x[0], y(r) - 0.2 * kCm, left + x[7], y(r) - 0.2 * kCm, r == 1 ? 7 : 2);
            sh.text(left + x[0] + 0.1 * kCm, y(r), kMincho, 11, t.syumoku_name[k]);
            sh.text(left + x[1] + 0.7 * kCm, y(r), kMincho, 11, f[2] + "日");
            sh.text(left + x[2] + 0.3 * kCm, y(r), kMincho, 11, "     " + f[3] + "日");
            sh.text(left + x[3] + 0.4 * kCm, y(r), kMincho, 11, "        " + f[4] + "日");
            sh.text(left + x[4] + 0.3 * kCm, y(r), kMincho, 11, "     " + f[5] + "日");
            sh.text(left + x[6] + 0.4 * kCm, y(r), kMincho, 11, f[0]);
        }
        const double bottom = top + 2 * kCm + 31 * h + 9.2 * kCm;
        sh.rule(left + x[0], bottom, left + x[7], bottom, 10);
        for (int i : {1, 6})
            sh.rule(left + x[i], top + 1.8 * kCm, left + x[i], bottom, 10);
        for (int i : {2, 3, 4, 5})
            sh.rule(left + x[i], top + 1.8 * kCm, left + x[i], top + 2 * kCm + h + 0.1 * kCm,
                    i == 3 || i == 4 ? 10 : 4);
        sh.text(left, top + 23.6 * kCm, kMincho, 11, "［注］官署数とは、階級区分を平均した官署の数を示す。");
        sh.text(left, top + 24.2 * kCm, kMincho, 11,
                "　　　階級区分の符号は、マイナスは平年より早く、プラスは平年より遅いことを示す。");
        if (page < 4)
            sh.new_page();
    }
    sh.finish();
}

} // namespace phenology
