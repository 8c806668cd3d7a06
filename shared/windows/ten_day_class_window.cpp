/*
 * Builds and runs a table window with eighteen rows of six months by three 10-day periods, five
 * class headings and a two-choice period menu. The constructor creates the controls from the
 * design it is given and wires the menus; design() then sizes the window and hands the placing
 * either to the design's layout hook or to own_layout(). on_load() adds the size and heading
 * colours that apply at load time. A period choice goes through period() to the on_period
 * callback, which fills the labels, and its answer decides whether the menus change. Everything
 * after construction reads the design kept in d_.
 */
#include "shared/windows/ten_day_class_window.h"

namespace shared {

namespace ui = platform::ui;

namespace {
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kGreen = ui::rgb(0, 128, 0), kLightGreen = ui::rgb(128, 255, 128),
                    kPaleGreen = ui::rgb(192, 255, 192), kWhite = 0x00FFFFFF;

// Three rows 240 apart make one month and the months stand 960 apart, which leaves a gap between
// them: row 1 lies at 2040, row 3 at 2520, row 4 at 3000 and row 18 at 7320.
int row_top(int r) {
    return 2040 + 240 * ((r - 1) % 3) + 960 * ((r - 1) / 3);
}
// Left edges by item number, so the loops can use the label's own index; items 0 and 1 are the
// month and the period.
constexpr int kItemX[7] = {360, 1320, 2400, 4080, 5760, 8160, 9840};
const char* const kPeriods[3] = {"上旬", "中旬", "下旬"};
} // namespace

TenDayClassRows ten_day_class_rows(ui::Form& f) {
    TenDayClassRows rows;
    for (int r = 1; r <= 18; ++r) {
        rows.push_back(std::make_unique<ui::ControlArray<ui::Label>>(f, "lbldata" + std::to_string(r)));
        // The month label exists in rows 1 to 6 alone, although it is drawn beside three rows, so
        // item 0 must not be asked of a later row.
        for (int i = r <= 6 ? 0 : 1; i <= 6; ++i)
            rows.back()->add(i);
    }
    return rows;
}

namespace {
std::vector<std::unique_ptr<ui::ControlArray<ui::Label>>>
sign_arrays(ui::Form& f, const std::vector<TenDayClassDesign::Signs>& s) {
    std::vector<std::unique_ptr<ui::ControlArray<ui::Label>>> arrays;
    for (const TenDayClassDesign::Signs& a : s) {
        arrays.push_back(std::make_unique<ui::ControlArray<ui::Label>>(f, a.name));
        for (int i = 0; i < a.count; ++i)
            arrays.back()->add(i);
    }
    return arrays;
}
} // namespace

// The sign arrays and the separator read the design before it is moved into d_. Members are
// initialised in the order the class declares them, so d_ has to stay declared after those two.
TenDayClassWindow::TenDayClassWindow(ui::App& app, TenDayClassDesign design)
    : Form(app, "Form17"), signs_(sign_arrays(*this, design.signs)), mnu_separator(*this, design.separator),
      d_(std::move(design)) {
    for (int i = 0; i <= 2; ++i)
        Label3.add(i);
    for (int i : d_.kubun_order)
        lblkubun.add(i);
    lbldata_ = ten_day_class_rows(*this);
    mnu_kikan1.on_click = [this] { period(1); };
    mnu_kikan2.on_click = [this] { period(2); };
    mnu_close.on_click = [this] { unload(); };
}

void TenDayClassWindow::design() {
    caption(d_.caption).back_color(ui::rgb(192, 192, 192));
    if (d_.width > 0)
        move(0, 0, d_.width, d_.height);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    if (d_.layout)
        d_.layout(*this);
    else
        own_layout();
    mnu_kikan.caption(d_.period_menu);
    mnu_kikan1.caption("１～６月").under(mnu_kikan);
    mnu_separator.caption("-").under(mnu_kikan);
    mnu_kikan2.caption("７～12月").under(mnu_kikan);
    mnu_close.caption(d_.close_menu);
}

// Needs two sign arrays of at least four items and headings 0 to 4; a design that names other
// signs has to bring its own layout.
void TenDayClassWindow::own_layout() {
    lblchiten.move(360, 120, 9615, 495).fore_color(kGreen).back_style(0).font(kGothic, 24);
    lblyoso.move(360, 600, 7695, 375).fore_color(kGreen).back_style(0).font(kGothic, 20.25);
    lbltokei.move(8520, 720, 2535, 255).back_style(0).font(kGothic, 11.25);
    lblnenshu.move(8520, 960, 2535, 255).fore_color(0).back_style(0).font(kGothic, 11.25);
    Label3(2).move(360, 1200, 855, 495).caption("月").back_color(kLightGreen).font(kGothic, 18);
    Label3(1).move(1320, 1200, 975, 495).caption("旬").back_color(kPaleGreen).font(kGothic, 18);
    Label3(0).move(2400, 1200, 975, 495).caption("平年値").back_color(kPaleGreen).font(kGothic, 14.25, true);
    for (int i = 0; i <= 2; ++i)
        Label3(i).border_style(1).alignment(ui::align::Center);
    // Headings 0 and 4 are small tabs inside the lower corners of headings 1 and 3: 10320 + 735
    // and 8640 + 2415 both end at 11055. That is why they are raised to the front below.
    const int kx[5] = {3840, 3840, 6240, 8640, 10320};
    for (int i = 0; i <= 4; ++i) {
        const bool corner = i == 0 || i == 4;
        lblkubun(i)
            .move(kx[i], corner ? 1440 : 1200, corner ? 735 : 2415, corner ? 255 : 495)
            .border_style(1)
            .alignment(i == 3 ? ui::align::Left : ui::align::Center)
            .caption(d_.kubun.size() == 5 ? d_.kubun[static_cast<std::size_t>(i)] : "");
        lblkubun(i).font(kGothic, corner ? 9.75 : 18);
    }
    lblkubun(0).zorder(0);
    lblkubun(4).zorder(0);
    const int lx[4] = {4560, 6240, 8640, 10320};
    int n = 0;
    for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4}) {
        l->line(lx[n], 1680, lx[n], 2040);
        ++n;
    }
    const int x5[4] = {3840, 5520, 7920, 9600}, x6[4] = {5040, 6720, 9120, 10800};
    for (int i = 0; i <= 3; ++i) {
        signs(0)(i).move(x5[i], 2040, 255, 255).caption("≦");
        signs(1)(i).move(x6[i], 2040, 255, 255).caption("＜");
        for (ui::Label* l : {&signs(0)(i), &signs(1)(i)})
            l->fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kGothic, 12);
    }
    for (int r = 1; r <= 18; ++r) {
        ui::ControlArray<ui::Label>& a = lbldata(r);
        if (r <= 6) {
            // Row r carries month r, whose block begins at value row 3 * (r - 1) + 1: the label of
            // r = 2 stands beside row 4.
            a(0).move(360, row_top(3 * (r - 1) + 1), 855, 735).back_color(kLightGreen).border_style(1);
            a(0).alignment(ui::align::Center).font(kGothic, 14.25);
        }
        a(1).move(1320, row_top(r), 975, 255).caption(kPeriods[(r - 1) % 3]).back_color(kPaleGreen);
        a(1).border_style(1).alignment(ui::align::Center).font(kGothic, 9.75);
        for (int i = 2; i <= 6; ++i)
            a(i).move(kItemX[i], row_top(r), 975, 255).back_color(kWhite).border_style(1).font(kGothic, 9.75);
    }
}

void TenDayClassWindow::on_load() {
    if (d_.load_width > 0) {
        // The state goes back to normal before the size is set, and the centring comes last
        // because it depends on the final size.
        window_state(ui::window_state::Normal);
        move(left(), top(), d_.load_width, d_.load_height);
    }
    center_on_screen();
    if (d_.load_kubun_backs.size() == 5)
        for (int i = 0; i <= 4; ++i)
            lblkubun(i).back_color(d_.load_kubun_backs[static_cast<std::size_t>(i)]);
}

void TenDayClassWindow::first_half() {
    mnu_kikan1.enabled(false);
    mnu_kikan2.enabled(true);
}

// The callback runs first. Without one, or when it answers false, the menus keep naming the half
// year still on show; after a successful period(2), the first choice is enabled and the second
// disabled.
void TenDayClassWindow::period(int kikan) {
    if (!d_.on_period || !d_.on_period(kikan))
        return;
    mnu_kikan1.enabled(kikan != 1);
    mnu_kikan2.enabled(kikan != 2);
}

} // namespace shared
