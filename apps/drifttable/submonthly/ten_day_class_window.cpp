/*
 * Places the labels, signs and lines of a class window with 18 rows, three 10-day periods for each
 * of six months, and bundles this layout with sizes, colours and a period handler into one design.
 * The design carries layout as a function that takes the window, and on_period as a callback that
 * passes a newly chosen period on to Form10. layout sets positions and fixed texts only: the month
 * labels, normals and boundary values get no text here.
 */
#include "apps/drifttable/submonthly/ten_day_class_window.h"

#include "apps/drifttable/program.h"

#include <string>

namespace drifttable {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kLightGreen = ui::rgb(128, 255, 128), kPaleGreen = ui::rgb(192, 255, 192);
constexpr ui::Color kLightGrey = ui::rgb(224, 224, 224), kWhite = 0x00FFFFFF;

// Rows are 240 apart and months 960, which leaves an extra 240 between months. Row 5 lies at 2040
// + 240 + 960 = 3240.
int row_top(int r) {
    return 2040 + 240 * ((r - 1) % 3) + 960 * ((r - 1) / 3);
}

void layout(shared::TenDayClassWindow& w) {
    w.lblchiten.move(360, 120, 9615, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 24);
    w.lblyoso.move(360, 600, 8055, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 18);
    w.lbltokei.move(8520, 720, 2295, 255).back_style(0).font(kPGothic, 11.25);
    w.lblnenshu.move(8520, 960, 2295, 255).fore_color(0).back_style(0).font(kPGothic, 11.25);
    struct Head {
        int index, left;
        const char* caption;
        ui::Color back;
        double size;
        bool bold;
    };
    for (const Head& h :
         {Head{2, 360, "月", kLightGreen, 18, false}, Head{1, 1440, "旬", kPaleGreen, 18, false},
          Head{0, 2520, "平年値", kLightGrey, 14.25, true}}) {
        w.Label3(h.index).move(h.left, 1200, 975, 495).caption(h.caption).back_color(h.back).border_style(1);
        w.Label3(h.index).alignment(ui::align::Center).font(kPGothic, h.size, h.bold);
    }
    struct Kubun {
        int left, top, width, height;
        double size;
        int align;
        const char* caption;
        ui::Color fore;
    };
    // Entries 1 and 4 are small boxes in the lower outer corners of the wide boxes 0 and 3: box 3
    // runs from 8520 to 10815 and box 4 from 10080 to 10815. The wide captions are aligned inward
    // to stay clear of them, so moving one box means moving its partner.
    const Kubun kubun[5] = {{3960, 1200, 2295, 495, 18, ui::align::Right, "少ない", kWhite},
                            {3960, 1440, 735, 255, 9.75, ui::align::Center, "かなり", kLightGrey},
                            {6240, 1200, 2295, 495, 18, ui::align::Center, "平年並", kLightGrey},
                            {8520, 1200, 2295, 495, 18, ui::align::Left, "多い", kLightGrey},
                            {10080, 1440, 735, 255, 9.75, ui::align::Center, "かなり", kWhite}};
    for (int i = 0; i <= 4; ++i) {
        const Kubun& k = kubun[i];
        w.lblkubun(i)
            .move(k.left, k.top, k.width, k.height)
            .border_style(1)
            .alignment(k.align)
            .caption(k.caption);
        w.lblkubun(i).fore_color(k.fore).font(kPGothic, k.size);
    }
    // The ticks mark the four borders between the five classes, and the boundary cells in the rows
    // below are centred on them: 4200 + 975 / 2 is about 4687, next to the tick at 4680.
    const int ticks[4] = {4680, 6240, 8520, 10080};
    int t = 0;
    for (ui::Line* l : {&w.Line1, &w.Line2, &w.Line3, &w.Line4})
        l->line(ticks[t], 1680, ticks[t], 2040), ++t;
    // Each boundary cell stands between its two signs, which read as lower class ＜ boundary ≦
    // upper class, so a value equal to the boundary belongs to the class on the right.
    const int lt[4] = {3960, 5520, 7800, 9360}, le[4] = {5160, 6720, 9000, 10560};
    for (int i = 0; i < 4; ++i) {
        // Signs 0 to 3 stand left of the four boundaries and 4 to 7 right of them, in the same
        // order.
        w.signs(0)(i).move(lt[i], 2040, 255, 255).caption("＜");
        w.signs(0)(i + 4).move(le[i], 2040, 255, 255).caption("≦");
    }
    for (int i = 0; i <= 7; ++i)
        w.signs(0)(i).fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kPGothic, 12);
    const char* const jun[3] = {"上旬", "中旬", "下旬"};
    // Left edges by label index: month, period, normal, then the four boundaries.
    const int xs[7] = {360, 1440, 2520, 4200, 5760, 8040, 9600};
    for (int r = 1; r <= 18; ++r) {
        ui::Label& cap = w.lbldata(r)(1);
        cap.move(xs[1], row_top(r), 975, 255)
            .caption(jun[(r - 1) % 3])
            .back_color(kPaleGreen)
            .border_style(1);
        cap.alignment(ui::align::Center).font(kPGothic, 9.75);
        for (int i = 2; i <= 6; ++i)
            w.lbldata(r)(i)
                .move(xs[i], row_top(r), 975, 255)
                .back_color(kWhite)
                .border_style(1)
                .font(kPGothic, 9.75);
        // The month labels are index 0 of the first six rows, not of the rows they stand beside:
        // the second month's label belongs to row 2 but is placed at row 4. Its height of 735
        // spans three rows, 2 * 240 + 255.
        if (r <= 6) {
            ui::Label& month = w.lbldata(r)(0);
            month.move(xs[0], row_top(3 * (r - 1) + 1), 975, 735).back_color(kLightGreen).border_style(1);
            month.alignment(ui::align::Center).font(kPGothic, 14.25);
        }
    }
}

// layout gives the class headings a text colour but no background; these five shades go into the
// design separately.
constexpr ui::Color kClassBacks[5] = {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221),
                                      ui::rgb(32, 32, 204), ui::rgb(0, 0, 187)};
} // namespace

// The callback keeps a reference to p, so p must outlive the design.
shared::TenDayClassDesign ten_day_class_design(Drifttable& p) {
    return {.width = 0,
            .signs = {{"Label4", 8}},
            .separator = "mnu_dummy",
            .close_menu = "戻る",
            .layout = layout,
            .load_width = 11655,
            .load_height = 8565,
            .load_kubun_backs = {std::begin(kClassBacks), std::end(kClassBacks)},
            .on_period = [&p](int kikan) {
                // The menus of a class window whose table has closed have nothing to show.
                if (!p.Form10.loaded())
                    return false;
                // kaikyu_output is given no period, so the number has to be in place before the
                // call.
                p.st.kikan_no = kikan;
                p.Form10.kaikyu_output();
                return true;
            }};
}

} // namespace drifttable
