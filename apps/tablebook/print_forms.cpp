/*
 * Draws the ruled headings of tables 11 and 12, gives the positions of the cells beneath them, and
 * runs a print from question to closing message. The windows pass print_run a function that draws
 * the heading first and then places cells with tbl11_x, tbl12_x and block_line. Headings and cells
 * share print_left and the same centimetre scale but keep their positions in separate tables, so
 * moving a rule means checking the matching x as well.
 */
#include "apps/tablebook/print_forms.h"

#include "apps/tablebook/program.h"

namespace tablebook {

namespace {
// Entry 0 is a filler, so that a cell row number is the index. The values start just right of the
// rules: cell row 2 at 0.9 follows the rule at 0.8, and row 3 at 1.8 the one at 1.75.
constexpr double kX11[] = {0, 0.3, 0.9, 1.8, 2.8, 3.6, 4.4, 5.3, 6.1, 6.57, 7.35, 7.9, 8.7, 9.3,
                           9.85, 10.3, 11.1, 11.71, 12.3, 12.8, 13.5, 14, 14.5, 15.15, 15.7, 16.7};
constexpr double kX12[] = {0, 0.4, 1.3, 2.1, 3, 3.8, 4.3, 5.2, 5.7, 6.35, 6.9, 7.6, 8.3, 8.9,
                           9.5, 10.1, 10.7, 11.3, 11.85, 12.4, 13.05, 13.6, 14.2, 14.7, 15.3, 15.9, 16.6};
} // namespace

// A row number outside the table gives 0, which is print_left itself, instead of reading past the
// array.
double tbl11_x(int j) {
    return j >= 1 && j <= 25 ? kX11[j] : 0;
}
double tbl12_x(int j) {
    return j >= 1 && j <= 26 ? kX12[j] : 0;
}
int block_line(int m) {
    return m <= 6 ? m : m <= 12 ? m + 1 : 15;
}

void print_run(Tablebook& p, const std::string& question, bool nothing_to_print,
               const std::function<bool(const shared::print::PrintSurface&)>& draw) {
    namespace ui = platform::ui;
    // Asked before the check for data, so an answer other than OK ends the run without a further
    // message.
    if (p.app.msgbox(question, ui::mb::Question + ui::mb::OKCancel, "確認") != ui::mb::IDOK)
        return;
    if (nothing_to_print) {
        p.app.msgbox("印刷するデータがありません。");
        return;
    }
    p.app.mouse_pointer(ui::pointer::Hourglass);
    // Shown before the printer surface is made, so that the message is up during the whole
    // drawing.
    p.Form5.show_printing();
    auto pr = shared::print::PrintSurface::printer(p.app);
    // Runs the drawing to its end here, so a caller's function may hold references to its own
    // locals. Its result is kept until the message window is gone and the pointer restored, then
    // handed to the closing report.
    bool sent = draw(pr);
    p.Form5.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    shared::print::report_finished(p.app, pr, sent);
}

void tbl11_kata_print(const shared::print::PrintSurface& pr, const State& st, const KataVariant& v) {
    Sheet s{pr, st.cm_twips, st.print_left, st.kata_top};
    // For all stations the horizontal rules start 0.8 cm further left, which makes room for 地点
    // where the other variant has 月.
    double l = v.all_station ? -0.5 : 0.3;
    s.rule(l, 0, 17.5, 0);
    s.rule(l, 2, 17.5, 2);
    s.rule(0.8, 0.7, 7.7, 0.7);
    s.rule(8.6, 0.7, 14.4, 0.7);
    s.rule(6, 1.1, 6.45, 1.1);
    s.rule(7.25, 1.1, 7.7, 1.1);
    s.rule(9.75, 1.1, 10.2, 1.1);
    s.rule(11.6, 1.1, 12.65, 1.1);
    s.rule(13.35, 1.1, 14.4, 1.1);
    // The three groups of upright rules mark the heading's levels: full height between main
    // groups, from 0.7 between items, and from 1.1 for the day and wind direction parts inside an
    // item.
    for (double x : {0.8, 2.7, 7.7, 8.6, 10.2, 14.4, 15.0, 15.6, 16.45})
        s.rule(x, 0, x, 2);
    for (double x : {1.75, 3.5, 4.3, 5.1, 6.45, 9.2, 10.95, 12.65})
        s.rule(x, 0.7, x, 2);
    for (double x : {6.0, 7.25, 9.75, 11.6, 12.2, 13.35, 13.9})
        s.rule(x, 1.1, x, 2);

    // Here the order is x, then y; the table in tbl12_kata_print has y first, so rows cannot be
    // copied from one to the other.
    struct C {
        double x, y;
        const char* t;
    };
    static constexpr C kCaptions[] = {
        {1, 0.15, " 気　圧　hPa"}, {0.9, 0.75, "現  地"}, {1.85, 0.75, "海　面"},
        {3.7, 0.15, "  気　　　温　　　　℃"}, {2.75, 0.75, "平　均"}, {3.55, 0.75, "日最高"},
        {3.55, 1.2, "の平均"}, {4.35, 0.75, "日最低"}, {4.35, 1.2, "の平均"}, {5.2, 0.75, "最　高"},
        {6.1, 1.2, "起"}, {6.1, 1.55, "日"}, {6.5, 0.75, "最　低"}, {7.35, 1.2, "起"}, {7.35, 1.55, "日"},
        {7.8, 0.15, "蒸気圧"}, {7.8, 1.55, " hPa"}, {8.7, 0.15, " 相対湿度％"}, {8.65, 0.75, "平均"},
        {9.3, 0.75, "最小"}, {9.85, 1.2, "起"}, {9.85, 1.55, "日"}, {10.8, 0.15, "   風　　速　　m/s"},
        {10.25, 0.75, "平均"}, {11, 0.75, "最大"}, {11.75, 1.2, "風"}, {11.75, 1.55, "向"}, {12.3, 1.2, "起"},
        {12.3, 1.55, "日"}, {12.7, 0.75, "最大瞬間"}, {13.5, 1.2, "風"}, {13.5, 1.55, "向"}, {14, 1.2, "起"},
        {14, 1.55, "日"}, {14.45, 0.15, "最多"}, {14.45, 0.75, "風向"}, {15.05, 0.15, "雲量"},
        {15.05, 1.55, "0-10"}, {15.65, 0.15, "蒸発量"}, {15.65, 1.55, "  mm"}, {16.5, 0.15, " 全  天"},
        {16.5, 0.75, " 日射量"}, {16.5, 1.55, "  MJ/㎡"},
    };
    if (v.all_station)
        s.text(-0.1, 0.15, 7, "地点");
    else
        s.text(0.4, 0.15, 7, "月");
    for (const C& c : kCaptions)
        s.text(c.x, c.y, 7, c.t);
    s.text(16.5, -0.35, 9, st.sel_year + "年");
    if (v.all_station && v.year_note)
        s.text(0.3, -0.35, 9, "【注】起日は月別値の表に表示されています");
    s.text(6, -1, 10, v.all_station ? v.title + "（１）" : std::string("      月　別　値　（１）"));
    // Leaves the font at the size of the cell text, since the title and year above were larger.
    pr->font_size(6.5);
}

// All heights count from y0, title and year included, so the whole heading moves when table 12
// shares a sheet. With one or two chosen stations MonthlyWindow passes kata_top plus three station
// steps.
void tbl12_kata_print(const shared::print::PrintSurface& pr, const State& st, const KataVariant& v, double y0) {
    Sheet s{pr, st.cm_twips, st.print_left, y0};
    // Table 12 has its month or station column at the right end, so the all-station variant widens
    // the box there, from 17 to 17.6.
    double r = v.all_station ? 17.6 : 17;
    s.rule(0.3, 0, r, 0);
    s.rule(0.3, 2, r, 2);
    s.rule(2, 0.6, 5.65, 0.6);
    s.rule(7.6, 0.6, 16.35, 0.6);
    s.rule(3.65, 1.2, 4.25, 1.2);
    s.rule(5.05, 1.2, 5.65, 1.2);
    s.rule(6.2, 1.2, 6.8, 1.2);
    s.rule(7.6, 1.2, 8.75, 1.2);
    s.rule(11.1, 1.2, 16.35, 1.2);
    for (double x : {1.25, 2.0, 5.65, 6.8, 7.6, 16.35})
        s.rule(x, 0, x, 2);
    for (double x : {2.9, 4.25, 8.75, 9.35, 9.95, 10.55, 11.1, 13.45})
        s.rule(x, 0.6, x, 2);
    for (double x : {3.65, 5.05, 6.2, 8.15, 11.7, 12.25, 12.85, 14.0, 14.6, 15.2, 15.75})
        s.rule(x, 1.2, x, 2);

    // y comes before x here, and each caption carries its own size, because the narrow day-count
    // columns need 6 or 6.5 for some signs.
    struct C {
        double y, x;
        const char* t;
        double size;
    };
    static constexpr C kCaptions[] = {
        {0.15, 0.25, "日照時間", 7}, {0.15, 1.26, "日照率", 7}, {0.15, 2.05, "      降　水　量 　mm", 7},
        {0.15, 5.7, "最深積雪", 7}, {0.15, 6.85, "降雪の", 7}, {0.15, 11, "日　　　　　数", 7},
        {0, 0, nullptr, 7}, // the corner caption
        {0.75, 2.1, "合 計", 7}, {0.75, 2.95, "最大1時間", 7}, {0.75, 4.3, " 最大日量", 7},
        {0.75, 6.85, "深さの", 7}, {0.75, 7.65, "  雲 量", 7}, {0.75, 8.8, "不照", 7}, {0.75, 9.4, " 雪", 7},
        {0.75, 10, " 霧", 7}, {0.75, 10.6, " 雷", 7}, {0.75, 11.2, "  降　水　量　 mm", 7},
        {0.75, 13.5, "     積　雪　  cm", 7}, {1.25, 2.95, "量", 7}, {1.25, 3.75, "起日", 7},
        {1.25, 5.15, "起日", 7}, {1.25, 6.3, "起日", 7}, {1.25, 6.85, "合  計", 7}, {1.25, 7.65, "<1.5", 6},
        {1.25, 8.2, "≧8.5", 6}, {1.25, 11.11, "≧0.5", 6}, {1.25, 11.72, "≧1", 7}, {1.25, 12.3, "≧10", 7},
        {1.25, 12.9, "≧30", 7}, {1.25, 13.5, "≧0", 7}, {1.25, 14.05, "≧10", 7}, {1.25, 14.65, "≧20", 7},
        {1.25, 15.25, "≧50", 6.5}, {1.25, 15.8, "≧100", 6}, {1.6, 0.25, "   h", 7}, {1.6, 1.26, "   %", 7},
        {1.6, 5.7, " cm", 7}, {1.6, 6.85, " cm", 7},
    };
    for (const C& c : kCaptions) {
        // The entry without text marks the corner, whose words and place depend on the variant.
        // The continue is required: a null pointer must not reach the std::string that s.text
        // takes.
        if (!c.t) {
            if (v.all_station)
                s.text(16.8, 0.15, 7, "地点");
            else
                s.text(16.45, 0.15, 7, "　月");
            continue;
        }
        s.text(c.x, c.y, c.size, c.t);
    }
    s.text(16, -0.35, 9, st.sel_year + "年");
    // year_note has an effect only together with all_station; the chosen-station print passes
    // neither.
    if (v.all_station && v.year_note)
        s.text(0.3, -0.35, 9, "【注】起日は月別値の表に表示されています");
    s.text(6, -1, 10, v.all_station ? v.title + "（２）" : std::string("      月　別　値　（２）"));
    pr->font_size(6.5);
}

} // namespace tablebook
