/*
 * Lays out a table of labels, 25 lines of six cells under five class headings; the value cells get
 * no text here. The constructor adds every element of the control arrays and design() then places
 * them by the same indexes, so the loop bounds of the two must change together. Captions and
 * positions come from the constants and line_top() ahead of the constructor.
 */
#include "shared/windows/class_window.h"

namespace shared {

namespace ui = platform::ui;

namespace {
constexpr ui::Color kGreen = ui::rgb(0x00, 0x80, 0x00);
constexpr ui::Color kCaptionBack = ui::rgb(0x80, 0xFF, 0x80);

// Indexed by line number, so entry 0 is a filler.
const char* const kLineCaptions[26] = {"",         "１月",     "２月",     "３月",     "４月",     "５月",
                                       "６月",     "７月",     "８月",     "９月",     "10月",     "11月",
                                       "12月",     "年",       "11～１月", "12～２月", "１～３月", "２～４月",
                                       "３～５月", "４～６月", "５～７月", "６～８月", "７～９月", "８～10月",
                                       "９～11月", "10～12月"};

int line_top(int r) {
    if (r <= 12)
        return 1560 + 240 * (r - 1);
    if (r == 13)
        return 4560;
    return 4920 + 240 * (r - 14);
}
constexpr int kColumnX[6] = {360, 1680, 3360, 5160, 7920, 9720};

} // namespace

ClassWindow::ClassWindow(ui::App& app) : Form(app, "Form23") {
    for (int i = 0; i <= 4; ++i)
        lblkubun.add(i);
    for (int i = 0; i <= 7; ++i)
        Label4.add(i);
    // lbldata(line) counts from 1 and the vector from 0, so the arrays must be pushed in line
    // order.
    for (int r = 1; r <= 25; ++r) {
        lbldata_.push_back(
            std::make_unique<ui::ControlArray<ui::Label>>(*this, "lbldata" + std::to_string(r)));
        for (int i = 0; i <= 5; ++i)
            lbldata_.back()->add(i);
    }
    mnu_close.on_click = [this] { unload(); };
}

void ClassWindow::design() {
    caption("月･年・３か月別値(階級区分)").back_color(0x00C0C0C0).width(11490);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    mnu_close.caption("前の表示に戻る");
    lblchiten.move(240, 0, 10095, 495).back_style(0).fore_color(kGreen).font("ＭＳ Ｐゴシック", 24);
    lblyoso.move(240, 480, 7215, 375).back_style(0).fore_color(kGreen).font("ＭＳ Ｐゴシック", 18);
    lbltokei.move(7680, 480, 2295, 255).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    lblnenshu.move(7680, 720, 2295, 255).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    struct Kubun {
        int left, top, width, height;
        double size;
        int align;
        const char* caption;
    };
    // The two small labels sit in the outer bottom corners of the wide ones; right and left
    // alignment keep the wide captions away from those corners.
    const Kubun kubun[5] = {{3000, 1200, 855, 255, 9.75, ui::align::Center, "かなり"},
                            {3000, 960, 2655, 495, 18, ui::align::Right, "少ない"},
                            {5640, 960, 2775, 495, 18, ui::align::Center, "平年並"},
                            {8400, 960, 2655, 495, 18, ui::align::Left, " 多い"},
                            {10200, 1200, 855, 255, 9.75, ui::align::Center, "かなり"}};
    for (int i = 0; i <= 4; ++i) {
        const Kubun& k = kubun[i];
        lblkubun(i)
            .move(k.left, k.top, k.width, k.height)
            .border_style(1)
            .alignment(k.align)
            .caption(k.caption);
        lblkubun(i).font("ＭＳ Ｐゴシック", k.size);
    }
    // The small corner labels are drawn over the large ones.
    lblkubun(0).zorder(0);
    lblkubun(4).zorder(0);
    Label3.move(1680, 960, 975, 495)
        .caption("平年値")
        .font("ＭＳ Ｐゴシック", 12, true)
        .alignment(ui::align::Center);
    Label3.back_color(kCaptionBack).border_style(1);
    int x = 0;
    for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4}) {
        const int xs[4] = {3840, 5640, 8400, 10200};
        l->line(xs[x], 1440, xs[x], 1560);
        ++x;
    }
    // The signs stand on either side of columns 2 to 5 in the first line: for column 2 at 3360, ≦
    // at 3120 and ＜ at 4320.
    const int le[4] = {3120, 4920, 7680, 9480}, lt[4] = {4320, 6120, 8880, 10680};
    for (int i = 0; i < 4; ++i) {
        Label4(i).move(le[i], 1560, 255, 255).caption("≦");
        Label4(i + 4).move(lt[i], 1560, 255, 255).caption("＜");
    }
    for (int i = 0; i <= 7; ++i)
        Label4(i).fore_color(ui::rgb(0, 0, 255)).back_style(0).font("ＭＳ Ｐゴシック", 12);
    for (int r = 1; r <= 25; ++r) {
        for (int i = 0; i <= 5; ++i) {
            ui::Label& l = lbldata(r)(i);
            l.move(kColumnX[i], line_top(r), 975, 255).border_style(1);
            if (i == 0)
                l.caption(kLineCaptions[r])
                    .alignment(ui::align::Center)
                    .back_color(kCaptionBack)
                    .font("ＭＳ ゴシック", 9.75);
            else
                l.back_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 9.75);
        }
    }
}

void ClassWindow::on_load() {
    // The height comes before the centring, which has to work with the final size.
    height(8610);
    center_on_screen();
}

} // namespace shared
