#include "apps/drifttable/submonthly/ten_day_class_window.h"

#include <string>

namespace drifttable {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kLightGreen = ui::rgb(128, 255, 128), kPaleGreen = ui::rgb(192, 255, 192);
constexpr ui::Color kLightGrey = ui::rgb(224, 224, 224), kWhite = 0x00FFFFFF;

int row_top(int r) {
    return 2040 + 240 * ((r - 1) % 3) + 960 * ((r - 1) / 3);
}
} // namespace

TenDayClassWindow::TenDayClassWindow(ui::App& app) : Form(app, "Form17") {
    for (int i = 0; i <= 2; ++i)
        Label3.add(i);
    for (int i = 0; i <= 4; ++i)
        lblkubun.add(i);
    for (int i = 0; i <= 7; ++i)
        Label4.add(i);
    lbldata_ = shared::ten_day_class_rows(*this);
    mnu_kikan1.on_click = [this] { period(1); };
    mnu_kikan2.on_click = [this] { period(2); };
    mnu_close.on_click = [this] { unload(); };
}

void TenDayClassWindow::design() {
    caption("旬別値(階級区分)").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lblchiten.move(360, 120, 9615, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 24);
    lblyoso.move(360, 600, 8055, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kPGothic, 18);
    lbltokei.move(8520, 720, 2295, 255).back_style(0).font(kPGothic, 11.25);
    lblnenshu.move(8520, 960, 2295, 255).fore_color(0).back_style(0).font(kPGothic, 11.25);
    struct Head {
        int index, left;
        const char* caption;
        ui::Color back;
        double size;
        bool bold;
    };
    for (const Head& h : {Head{2, 360, "月", kLightGreen, 18, false}, Head{1, 1440, "旬", kPaleGreen, 18, false},
                          Head{0, 2520, "平年値", kLightGrey, 14.25, true}}) {
        Label3(h.index).move(h.left, 1200, 975, 495).caption(h.caption).back_color(h.back).border_style(1);
        Label3(h.index).alignment(ui::align::Center).font(kPGothic, h.size, h.bold);
    }
    struct Kubun {
        int left, top, width, height;
        double size;
        int align;
        const char* caption;
        ui::Color fore;
    };
    const Kubun kubun[5] = {{3960, 1200, 2295, 495, 18, ui::align::Right, "少ない", kWhite},
                            {3960, 1440, 735, 255, 9.75, ui::align::Center, "かなり", kLightGrey},
                            {6240, 1200, 2295, 495, 18, ui::align::Center, "平年並", kLightGrey},
                            {8520, 1200, 2295, 495, 18, ui::align::Left, "多い", kLightGrey},
                            {10080, 1440, 735, 255, 9.75, ui::align::Center, "かなり", kWhite}};
    for (int i = 0; i <= 4; ++i) {
        const Kubun& k = kubun[i];
        lblkubun(i).move(k.left, k.top, k.width, k.height).border_style(1).alignment(k.align).caption(k.caption);
        lblkubun(i).fore_color(k.fore).font(kPGothic, k.size);
    }
    const int ticks[4] = {4680, 6240, 8520, 10080};
    int t = 0;
    for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4})
        l->line(ticks[t], 1680, ticks[t], 2040), ++t;
    const int lt[4] = {3960, 5520, 7800, 9360}, le[4] = {5160, 6720, 9000, 10560};
    for (int i = 0; i < 4; ++i) {
        Label4(i).move(lt[i], 2040, 255, 255).caption("＜");
        Label4(i + 4).move(le[i], 2040, 255, 255).caption("≦");
    }
    for (int i = 0; i <= 7; ++i)
        Label4(i).fore_color(ui::rgb(0, 0, 255)).back_style(0).font(kPGothic, 12);
    const char* const jun[3] = {"上旬", "中旬", "下旬"};
    const int xs[7] = {360, 1440, 2520, 4200, 5760, 8040, 9600};
    for (int r = 1; r <= 18; ++r) {
        ui::Label& cap = lbldata(r)(1);
        cap.move(xs[1], row_top(r), 975, 255).caption(jun[(r - 1) % 3]).back_color(kPaleGreen).border_style(1);
        cap.alignment(ui::align::Center).font(kPGothic, 9.75);
        for (int i = 2; i <= 6; ++i)
            lbldata(r)(i).move(xs[i], row_top(r), 975, 255).back_color(kWhite).border_style(1).font(kPGothic, 9.75);
        if (r <= 6) {
            ui::Label& month = lbldata(r)(0);
            month.move(xs[0], row_top(3 * (r - 1) + 1), 975, 735).back_color(kLightGreen).border_style(1);
            month.alignment(ui::align::Center).font(kPGothic, 14.25);
        }
    }
    mnu_kikan.caption("期間の変更");
    mnu_kikan1.caption("１～６月").under(mnu_kikan);
    mnu_dummy.caption("-").under(mnu_kikan);
    mnu_kikan2.caption("７～12月").under(mnu_kikan);
    mnu_close.caption("戻る");
}

void TenDayClassWindow::on_load() {
    window_state(ui::window_state::Normal);
    move(left(), top(), 11655, 8565);
    center_on_screen();
    const ui::Color backs[5] = {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221),
                                ui::rgb(32, 32, 204), ui::rgb(0, 0, 187)};
    for (int i = 0; i <= 4; ++i)
        lblkubun(i).back_color(backs[i]);
}

void TenDayClassWindow::first_half() {
    mnu_kikan1.enabled(false);
    mnu_kikan2.enabled(true);
}

void TenDayClassWindow::period(int kikan) {
    if (!on_period || !on_period(kikan))
        return;
    mnu_kikan1.enabled(kikan != 1);
    mnu_kikan2.enabled(kikan != 2);
}

} // namespace drifttable
