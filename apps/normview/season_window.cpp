/*
 * Shows one station's seasonal dates in nine rows of three labels: rows 1 to 3 for snow, frost and
 * ice, rows 4 to 9 for mountains. The constructor creates the label arrays, design places them by
 * the coordinate tables, and on_load writes title and position from the shared state.
 * TableWindow::season_display shows the window and copies in the texts of its StationTables, which
 * must have been read beforehand.
 */
#include "apps/normview/season_window.h"

#include "apps/normview/program.h"

namespace normview {

namespace ui = platform::ui;

namespace {
constexpr ui::Color kTeal = ui::rgb(0x00, 0x80, 0x80);
constexpr ui::Color kDataBack = ui::rgb(0xE0, 0xE0, 0xFF);
// Each column starts 15 units before the one to its left ends (1320 + 1575 = 2895 against 2880),
// so neighbouring boxes overlap slightly and leave no gap.
constexpr int kDataX[3] = {1320, 2880, 4440};
constexpr int kDataW[3] = {1575, 1575, 3735};
// Index 0 is a filler, since rows count from 1. Rows 1 to 3 are 480 apart; rows 4 to 9 are 360
// apart, less than the label height of 375, so they overlap too.
constexpr int kRowY[10] = {0, 1560, 2040, 2520, 3360, 3720, 4080, 4440, 4800, 5160};
} // namespace

SeasonWindow::SeasonWindow(ui::App& app, Normview& p) : Form(app, "Form7"), p_(p) {
    lblkomoku.add(1);
    for (int i = 0; i <= 2; ++i) {
        lblmonth2.add(i);
        lblmonth3.add(i);
    }
    for (int i = 1; i <= 4; ++i)
        lblyoso.add(i);
    for (int r = 1; r <= 9; ++r) {
        // lbldata(row) looks up entry row - 1, so the arrays must be appended in the order
        // lbldata1 to lbldata9.
        lbldata_.push_back(
            std::make_unique<ui::ControlArray<ui::Label>>(*this, "lbldata" + std::to_string(r)));
        for (int i = 0; i <= 2; ++i)
            lbldata_.back()->add(i);
    }
    mnu_close.on_click = [this] { unload(); };
}

void SeasonWindow::design() {
    caption("季節現象").back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    mnu_close.caption("戻る");
    lbltitle.move(240, 120, 10215, 495)
        .back_style(0)
        .fore_color(ui::rgb(0, 0x80, 0))
        .font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1800, 600, 9135, 255).back_style(0).font("ＭＳ Ｐゴシック", 12);
    auto heading = [](ui::Label& l, int x, int y, int w, int h, const char* caption) {
        l.move(x, y, w, h).caption(caption).border_style(1).back_color(kTeal).fore_color(0x00FFFFFF);
        l.font("ＭＳ Ｐゴシック", 12).alignment(ui::align::Center);
    };
    heading(lblkomoku(1), 240, 1200, 1095, 4335, "季節現象");
    lblkomoku(1).alignment(ui::align::Left);
    const char* m2[3] = {"初日", "終日", "統計期間"};
    const char* m3[3] = {"山岳名", "初日", "統計期間"};
    for (int i = 0; i <= 2; ++i) {
        heading(lblmonth2(i), kDataX[i], 1200, kDataW[i], 375, m2[i]);
        heading(lblmonth3(i), kDataX[i], 3000, kDataW[i], 375, m3[i]);
    }
    heading(lblyoso(1), 360, 1560, 975, 375, "雪");
    heading(lblyoso(2), 360, 2040, 975, 375, "霜");
    heading(lblyoso(3), 360, 2520, 975, 375, "結氷");
    heading(lblyoso(4), 360, 3000, 975, 2535, "初冠雪");
    for (int r = 1; r <= 9; ++r)
        for (int i = 0; i <= 2; ++i)
            lbldata(r)(i)
                .move(kDataX[i], kRowY[r], kDataW[i], 375)
                .border_style(1)
                .alignment(ui::align::Center)
                .back_color(0x00FFFFFF)
                .font("ＭＳ Ｐゴシック", 11.25);
}

void SeasonWindow::on_load() {
    width(11790);
    height(8610);
    center_on_screen();
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.chiten_title);
    lblzahyo.caption(p_.st.chiten_position);
}

void TableWindow::season_display() {
    SeasonWindow& w = p_.Form7;
    w.show();
    w.lbltitle.caption(lbltitle.caption());
    w.lblzahyo.caption(lblzahyo.caption());
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 3; ++c)
            w.lbldata(p)(c - 1).caption(
                tables.season_text[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)]);
    for (int i = 0; i <= 2; ++i)
        for (int r = 1; r <= 9; ++r) {
            w.lbldata(r)(i).back_color(kDataBack);
            // A station with two mountains fills just rows 4 and 5 below; without this the other
            // rows would keep the texts of the station shown before.
            if (r >= 4)
                w.lbldata(r)(i).caption("");
        }
    for (int m = 1; m <= std::min(tables.yama_count, 6); ++m)
        for (int i = 0; i <= 2; ++i)
            w.lbldata(3 + m)(i).caption(
                tables.yama_text[static_cast<std::size_t>(m)][static_cast<std::size_t>(i + 1)]);
}

} // namespace normview
