/*
 * Builds and fills the class-division window for one element of the 10-day table. A fixed table
 * ties each element to its captions, colours and boundary slots. The design hands the layout to
 * the shared window once, then the header and the values are set separately: the header when an
 * element is chosen, the values also when the half-year changes. The values come from the 10-day
 * window's table, and the half-year menu reaches them through that window, with the chosen half
 * kept in the program state.
 */
#include "apps/normview/sub_monthly/ten_day_class_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"

namespace normview {

namespace ui = platform::ui;

namespace {
constexpr const char* kFont = "ＭＳ Ｐゴシック";
constexpr ui::Color kMonthBack = ui::rgb(128, 255, 128), kPeriodBack = ui::rgb(192, 255, 192);
// Tops of the 18 dekad rows: 240 apart within a month and 480 from one month's last row to the
// next month's first, as from 2520 to 3000.
constexpr int kRowY[18] = {2040, 2280, 2520, 3000, 3240, 3480, 3960, 4200, 4440,
                           4920, 5160, 5400, 5880, 6120, 6360, 6840, 7080, 7320};
// Left edges by label index. Index 1 is the dekad name, 2 the normal and 3 to 6 the four
// boundaries; the layout loop starts at 1, so the 0 entry is not read.
constexpr int kValueX[7] = {0, 1320, 2520, 4200, 5760, 8160, 9720};

// `yoso` is the element's own slot in the 10-day table and `first_boundary` the first of four
// consecutive boundary slots. Four boundaries separate five classes, hence five words and five
// colours. `tenths` applies to the normal and its boundaries alike.
struct ClassElement {
    int yoso;
    int first_boundary;
    const char* caption;
    const char* words[5];
    ui::Color back[5];
    ui::Color fore;
    bool tenths;
};
// The boundary slots must agree with those `jun_slot` assigns when the file is read; a mismatch
// would show another element's divisions under this caption.
const ClassElement kClassElements[] = {
    {2,
     21,
     "平均気温(℃)の階級区分値",
     {"かなり", "      低い", "平年並", "    高い", "かなり"},
     {ui::rgb(255, 208, 255), ui::rgb(255, 176, 255), ui::rgb(255, 144, 255), ui::rgb(255, 80, 255),
      ui::rgb(255, 0, 255)},
     0,
     true},
    {8,
     31,
     "日照時間(時間)の階級区分値",
     {"かなり", "      少ない", "平年並", "    多い", "かなり"},
     {ui::rgb(255, 255, 208), ui::rgb(255, 255, 160), ui::rgb(255, 255, 112), ui::rgb(255, 255, 80),
      ui::rgb(255, 255, 0)},
     0,
     true},
    {10,
     26,
     "降水量(㎜)の階級区分値",
     {"かなり", "      少ない", "平年並", "    多い", "かなり"},
     {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221), ui::rgb(32, 32, 204),
      ui::rgb(0, 0, 187)},
     ui::rgb(255, 255, 255),
     true},
    {11,
     36,
     "降雪の深さ合計(cm)の階級区分値",
     {"かなり", "      少ない", "平年並", "    多い", "かなり"},
     {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221), ui::rgb(32, 32, 204),
      ui::rgb(0, 0, 187)},
     ui::rgb(255, 255, 255),
     false},
    {12,
     41,
     "積雪の深さ最大(cm)の階級区分値",
     {"かなり", "      少ない", "平年並", "    多い", "かなり"},
     {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221), ui::rgb(32, 32, 204),
      ui::rgb(0, 0, 187)},
     ui::rgb(255, 255, 255),
     false},
};

const ClassElement* find_element(int yoso) {
    for (const ClassElement& e : kClassElements)
        if (e.yoso == yoso)
            return &e;
    return nullptr;
}

void layout(shared::TenDayClassWindow& w) {
    w.font(kFont, 9);
    w.lblchiten.move(360, 120, 9855, 495).back_style(0).fore_color(ui::rgb(0, 128, 0)).font(kFont, 24);
    w.lblyoso.move(360, 600, 7095, 375).back_style(0).fore_color(ui::rgb(0, 128, 0)).font(kFont, 18);
    w.lbltokei.move(8400, 720, 2535, 255).back_style(0).font(kFont, 11.25);
    w.lblnenshu.move(8400, 960, 2535, 255).back_style(0).font(kFont, 11.25);
    auto head = [](ui::Label& l, int x, int width, const char* t, ui::Color back, double size, bool bold) {
        l.move(x, 1200, width, 495).caption(t).back_color(back).border_style(1).alignment(ui::align::Center);
        l.font(kFont, size, bold);
    };
    head(w.Label3(2), 360, 855, "月", kMonthBack, 18, false);
    head(w.Label3(1), 1320, 975, "旬", kPeriodBack, 18, false);
    head(w.Label3(0), 2520, 975, "平年値", kPeriodBack, 14.25, true);
    const int kubun_x[3] = {3840, 6240, 8640};
    for (int i = 1; i <= 3; ++i) {
        w.lblkubun(i).move(kubun_x[i - 1], 1200, 2415, 495).border_style(1).font(kFont, 18);
        w.lblkubun(i).alignment(i == 3 ? ui::align::Left : ui::align::Center);
    }
    // These two small labels share the bottom outer corners of the large ones: 3840 is the left
    // edge of label 1, and 10200 + 855 equals the right edge of label 3, 8640 + 2415.
    w.lblkubun(0).move(3840, 1440, 855, 255).border_style(1).font(kFont, 9.75).alignment(ui::align::Center);
    w.lblkubun(4).move(10200, 1440, 855, 255).border_style(1).font(kFont, 9.75).alignment(ui::align::Center);
    const int line_x[4] = {4680, 6240, 8640, 10200};
    ui::Line* lines[4] = {&w.Line1, &w.Line2, &w.Line3, &w.Line4};
    for (int i = 0; i < 4; ++i)
        lines[i]->line(line_x[i], 1680, line_x[i], 2040);
    // Each boundary column has "≦" at its left and "＜" at its right, so a value equal to the
    // boundary belongs to the class on the left.
    const int le_x[4] = {3960, 5520, 7920, 9480}, lt_x[4] = {5160, 6720, 9120, 10680};
    for (int i = 0; i < 4; ++i) {
        // The eight signs are one control array: 0 to 3 hold "≦" and 4 to 7 hold "＜" for the same
        // four boundaries.
        w.signs(0)(i).move(le_x[i], 2040, 255, 255).caption("≦");
        w.signs(0)(i + 4).move(lt_x[i], 2040, 255, 255).caption("＜");
    }
    for (int i = 0; i < 8; ++i)
        w.signs(0)(i).fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kFont, 12);
    const char* periods[3] = {"上旬", "中旬", "下旬"};
    for (int r = 1; r <= 18; ++r) {
        for (int i = 1; i <= 6; ++i) {
            ui::Label& l = w.lbldata(r)(i);
            l.move(kValueX[i], kRowY[r - 1], 975, 255).border_style(1).alignment(ui::align::Center);
            l.font(kFont, 9.75).back_color(i == 1 ? kPeriodBack : ui::rgb(255, 255, 255));
        }
        w.lbldata(r)(1).caption(periods[(r - 1) % 3]);
    }
    // Month labels are element 0 of label rows 1 to 6, not of the rows they stand beside. Label 2
    // is placed at `kRowY[3]`, the top of the second month, and its height of 735 spans three
    // dekad rows.
    for (int m = 1; m <= 6; ++m) {
        ui::Label& l = w.lbldata(m)(0);
        l.move(360, kRowY[3 * (m - 1)], 855, 735).border_style(1).back_color(kMonthBack);
        l.alignment(ui::align::Center).font(kFont, 14.25);
    }
}
} // namespace

// The callback keeps a reference to `p`, so the program object must outlive the window built from
// this design.
shared::TenDayClassDesign ten_day_class_design(Normview& p) {
    return {.width = 11640,
            .height = 7920,
            // The two small "かなり" labels lie over the corners of the big ones: they come after them.
            .kubun_order = {1, 2, 3, 0, 4},
            .signs = {{"Label4", 8}},
            .period_menu = "期間（月）の変更",
            .separator = "mnu_sep",
            .layout = layout,
            .on_period = [&p](int half) {
                // Stored before the refill, because `kaikyu_output` takes the half from the state
                // and not from an argument.
                p.st.kaikyu_kikan = half;
                // The 10-day window closes this one when it goes, so its table is there to fill from.
                if (p.Form10.loaded())
                    p.Form10.kaikyu_output();
                return true;
            }};
}

// An element without class divisions leaves the header as it was.
void set_class_element(shared::TenDayClassWindow& w, int yoso) {
    const ClassElement* e = find_element(yoso);
    if (!e)
        return;
    for (int i = 0; i <= 4; ++i)
        w.lblkubun(i).fore_color(e->fore);
    for (int i = 0; i <= 4; ++i)
        w.lblkubun(i).back_color(e->back[i]);
    for (int i = 0; i <= 4; ++i)
        w.lblkubun(i).caption(e->words[i]);
    w.lblyoso.caption(e->caption);
}

void fill_class_window(shared::TenDayClassWindow& w, const JunData& jun_data, int yoso, int half) {
    const ClassElement* e = find_element(yoso);
    if (!e)
        return;
    // Any half other than 2 is treated as the first, January to June.
    const int first = half == 2 ? 7 : 1;
    for (int i = first; i < first + 6; ++i) {
        w.lbldata((i - 1) % 6 + 1)(0).caption(std::to_string(i) + "月");
        for (int j = 1; j <= 3; ++j) {
            // `r` is the dekad's number in the year and is folded onto the 18 rows. The middle
            // dekad of August gives 3 * 7 + 2 = 23, so row 5, while August's month label is number
            // 2.
            int r = 3 * (i - 1) + j;
            auto& row = w.lbldata((r - 1) % 18 + 1);
            for (int k = 0; k <= 4; ++k) {
                // The normal comes first, then the boundaries: for element 8 the slots are 8, 31,
                // 32, 33 and 34. They go to labels 2 to 6, since label 1 keeps the dekad name.
                int slot = k == 0 ? yoso : e->first_boundary + k - 1;
                std::int32_t v = jun_data[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)]
                                         [static_cast<std::size_t>(j)];
                row(k + 2).caption(normals_text(v, e->tenths)).font_size(11);
            }
        }
    }
}

} // namespace normview
