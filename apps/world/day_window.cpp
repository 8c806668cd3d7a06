#include "apps/world/program.h"
#include "apps/world/report_sheet.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/print/print_surface.h"

namespace world {

namespace ui = platform::ui;
namespace text = platform::text;
namespace print = shared::print;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kGothic = "ＭＳ ゴシック";

constexpr const char* kHead1[16] = {"",         "平均気圧", "平均気温", "最高気温", "最低気温", "平均湿度",
                                    "降水量　", "平均風速", "最大風速", "同  風向", "平均雲量", "砂じんあ",
                                    "雨の有無", "霧の有無", "雪の有無", "雷電の有"};
constexpr const char* kHead2[16] = {"",         "   (hPa)", "    (℃)",  "    (℃)",  "    (℃)",  "    (％)",
                                    "    (㎜)", "   (m/s)", "   (m/s)", "(36方位)", "(10分比)", "らし有無",
                                    "",         "",         "",         "無"};
} // namespace

DayWindow::DayWindow(ui::App& app, World& p) : Form(app, "Form4"), p_(p) {
    fg1.on_dblclick = [this] { fg1_DblClick(); };
    cmdchuui.on_click = [this] {
        cmdchuui.visible(false);
        Picture1.visible(false);
        fg1.visible(true);
    };
    cmdclose.on_click = [this] { unload(); };
    Command1.on_click = [this] {
        p_.show_menu();
        p_.Form2.unload();
        unload();
    };
    cmdprint.on_click = [this] { DailyPrint(); };
}

void DayWindow::design() {
    caption("日統計値表").move(0, 0, 11610, 8325).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 9.75);
    lblyymm.move(360, 120, 4935, 400).back_color(0x00C0C0C0).fore_color(0).font(kPGothic, 15.75, true);
    lblchiten.move(360, 600, 7455, 400).back_color(0x00C0C0C0).font(kPGothic, 14.25, true);
    lblikeido.move(360, 1080, 7575, 375).back_color(0x00C0C0C0).font(kPGothic, 12);
    Label2.move(1320, 1560, 2775, 255).caption("日付および時刻は現地時間です").fore_color(0x00FF0000);
    Label2.font(kPGothic, 11.25).back_style(0);
    Label1.move(4200, 1560, 5175, 375).fore_color(0x000000FF).font(kPGothic, 11.25).back_style(0);
    fg1.move(360, 1800, 10935, 6375);
    fg1.fixed_rows(2).fixed_cols(1).font("ＭＳ ゴシック", 9);
    cmdclose.move(9600, 120, 1695, 375).caption("閉じる");
    Command1.move(9600, 600, 1695, 375).caption("地点選択に戻る");
    cmdprint.move(9600, 1080, 1695, 375).caption("印　刷");
    cmdchuui.move(3600, 3360, 4335, 735).style(1).back_color(0x0080FFFF).font(kPGothic, 12).word_wrap(true);
    cmdchuui.caption("         時別値はありません。このボタンを       クリックすると前画面に戻ります。");
    Picture1.move(3720, 3480, 615, 495).border_style(0).back_color(0x0080FFFF);
    Picture1.picture(shared::program_picture(app(), "world_memo.png"));
}

void DayWindow::on_load() {
    center_on_screen();
    cmdchuui.visible(false);
    Picture1.visible(false);
    fg1.visible(true);
    Label1.caption(p_.st.sel_nen > 1998 ? "日付をダブルクリックすると時別値が表示されます"
                                        : "時別値が収録されているのは1999年以降です");
    // The picture lies on the note button.
    Picture1.zorder(0);
}

void DayWindow::build() {
    State& s = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    for (int c = 1; c <= 15; ++c) {
        s.nichi_head1[static_cast<std::size_t>(c)] = kHead1[c];
        s.nichi_head2[static_cast<std::size_t>(c)] = kHead2[c];
    }
    for (int c = 16; c <= 19; ++c)
        s.nichi_head1[static_cast<std::size_t>(c)] = s.nichi_head2[static_cast<std::size_t>(c)] = "";
    s.weather_hours.fill(99);
    lblyymm.caption(std::to_string(s.sel_nen) + "年" + std::to_string(s.sel_tuki) + "月の日統計値");
    lblchiten.caption(p_.Form2.lblchiten.caption());
    lblikeido.caption(p_.Form2.lblikeido.caption());

    const int md = s.month_days;
    fg1.redraw(false);
    fg1.rows(md + 4).cols(20);
    fg1.col_width(0, 700);
    for (int c = 1; c <= 19; ++c)
        fg1.col_width(c, 830);
    s.weather_offset = weather_offset_of(s.dy_field, md);
    auto [h1, h2] = pressure_heading(s.dy_field, md);
    s.nichi_head1[1] = h1;
    s.nichi_head2[1] = h2;
    for (int i = 1; i <= 4; ++i) {
        auto [w1, w2] = weather_heading(s.weather_offset, s.jisa, i);
        s.nichi_head1[static_cast<std::size_t>(15 + i)] = w1;
        s.nichi_head2[static_cast<std::size_t>(15 + i)] = w2;
        if (s.weather_offset != kNoReportTime)
            s.weather_hours[static_cast<std::size_t>(i)] =
                static_cast<float>(s.weather_offset + s.jisa[0] + 6 * (i - 1));
    }
    for (int c = 1; c <= 19; ++c) {
        fg1.text_matrix(0, c, s.nichi_head1[static_cast<std::size_t>(c)]);
        fg1.text_matrix(1, c, s.nichi_head2[static_cast<std::size_t>(c)]);
    }
    for (int c = 1; c <= 10; ++c)
        fg1.col_alignment(c, ui::grid_align::RightCenter);
    for (int c = 11; c <= 15; ++c)
        fg1.col_alignment(c, ui::grid_align::CenterCenter);
    for (int c = 16; c <= 19; ++c)
        fg1.col_alignment(c, ui::grid_align::General);
    fg1.col_alignment(0, ui::grid_align::RightCenter);
    for (int r = 2; r <= md + 3; ++r) {
        if (r == 12 || r == 23) {
            fg1.text_matrix(r, 0, "----------");
            for (int c = 1; c <= 19; ++c)
                fg1.text_matrix(r, c, "------------");
            continue;
        }
        const int d = day_of_row(r, md);
        fg1.text_matrix(r, 0, std::to_string(d) + "日");
        auto& row = s.nichi_table[static_cast<std::size_t>(d)];
        for (int c = 1; c <= 15; ++c) {
            row[static_cast<std::size_t>(c)] = day_cell(c, s.dy_field, d);
            fg1.text_matrix(r, c, row[static_cast<std::size_t>(c)]);
        }
        for (int i = 1; i <= 4; ++i) {
            const std::string t =
                s.weather_offset == kNoReportTime
                    ? std::string()
                    : weather_word(s.dy_flag[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)]);
            row[static_cast<std::size_t>(15 + i)] = t;
            fg1.text_matrix(r, 15 + i, t);
        }
    }
    fg1.row(md + 3).col(1);
    fg1.redraw(true);
    if (s.weather_offset == kNoReportTime)
        app().msgbox("天気の時刻がリマークから判断できないため、天気の表示はおこないません");
    show();
    app().mouse_pointer(ui::pointer::Arrow);
}

void DayWindow::fg1_DblClick() {
    if (p_.st.sel_nen < 1999) {
        fg1.visible(false);
        cmdchuui.visible(true);
        Picture1.visible(true);
        return;
    }
    // The separator rows carry no day.
    const int d = day_of_row(fg1.row(), p_.st.month_days);
    if (d == 0)
        return;
    p_.Form5.show_day(d);
}

void DayWindow::DailyPrint() {
    const State& s = p_.st;
    const auto sheet =
        report_sheet(app(), "Ａ４ヨコ用紙に「日・月統計値表」を印刷します。印刷してよろしいですか？");
    if (!sheet)
        return;
    const print::PrintSurface& pr = *sheet;
    pr->font_name(kGothic);
    const int md = s.month_days;
    auto cell = [&](int t, int c) -> const std::string& {
        return s.nichi_table[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
    };

    pr.text_at(10, 5, kGothic, 15, lblyymm.caption() + "表");
    pr.text_at(10, 12, kGothic, 11, lblchiten.caption() + "(" + lblikeido.caption() + ")");
    report_note(pr, 190, 5);

    pr->font_name(kGothic);
    for (int j = 1; j <= 19; ++j) {
        const double x = 20 + 14 * (j - 1);
        pr.text_at(x, 17, 8, s.nichi_head1[static_cast<std::size_t>(j)]);
        pr.text_at(x, 20, 8, s.nichi_head2[static_cast<std::size_t>(j)]);
    }
    pr.rule(10, 16, 285, 16, 4);
    pr.rule(10, 24, 285, 24, 4);
    for (int t = 1; t <= md + 3; ++t) {
        const double y = 24 + 5 * t;
        const bool heavy = t == 10 || t == 20 || t >= md;
        const int w = heavy ? 4 : 1;
        if (t <= md) {
            pr.rule(10, y, 285, y, w);
        } else if (t == md + 1) {
            pr.rule(10, y, 117, y, w);
            pr.rule(145, y, 229, y, w);
        } else {
            pr.rule(10, y, 47, y, w);
            pr.rule(75, y, 103, y, w);
        }
        if (t == md + 3)
            for (double x : {117.0, 173.0, 229.0}) {
                pr.rule(x, 24 + 5 * (md + 2), x + 42, 24 + 5 * (md + 2), 4);
                pr.rule(x, 24 + 5 * (md + 3), x + 42, 24 + 5 * (md + 3), 4);
            }
    }
    const double yD = 24 + 5 * md, yB = 24 + 5 * (md + 3);
    pr.rule(10, 16, 10, yB, 4);
    pr.rule(19, 16, 19, yB, 4);
    for (int k = 2; k <= 20; ++k) {
        const double x = 19 + 14 * (k - 1);
        pr.rule(x, 16, x, yD, k == 20 ? 4 : 1);
        if (k != 9 && k != 17 && k != 18 && k != 19 && k != 20)
            pr.rule(x, yD, x, yD + 5, k == 8 || k == 10 || k == 16 ? 4 : 1);
        if (k == 2 || k == 3 || k == 5 || k == 6 || k == 7)
            pr.rule(x, yD + 5, x, yD + 15, k == 3 || k == 5 || k == 7 ? 4 : 1);
        if (k == 8 || k == 10 || k == 11 || k == 12 || k == 14 || k == 15 || k == 16 || k == 18 || k == 19)
            pr.rule(x, yD + 10, x, yD + 15,
                    k == 8 || k == 11 || k == 12 || k == 15 || k == 16 || k == 19 ? 4 : 1);
    }

    pr->font_name(kGothic);
    for (int t = 1; t <= md + 3; ++t) {
        const double yt = 25 + 5 * (t - 1);
        if (t <= md) {
            pr.text_at(11, yt, 8, (t <= 9 ? "  " : " ") + std::to_string(t) + "日");
        } else {
            static constexpr const char* kLabels[3][2] = {
                {"平均又", "は合計"}, {"51-80", "平年値"}, {"平年差", "又は比"}};
            // Two lines 2 mm apart, less than the 7-point em: our face's glyphs, taller in their em than the
            // old face's, met the line below; at 6 points they stand apart at the same places.
            pr.text_at(11, yt - 1, 6, kLabels[t - md - 1][0]);
            pr.text_at(11, yt + 1, 6, kLabels[t - md - 1][1]);
        }
        for (int j = 1; j <= 19; ++j) {
            const double x = 20 + 14 * (j - 1);
            const std::string& c = cell(t, j);
            const bool day = t <= md, mean = t == md + 1;
            if (j <= 10) {
                const bool shown =
                    day || (mean && j != 8 && j != 9) || (!mean && (j == 1 || j == 2 || j == 5 || j == 6));
                if (shown)
                    pr.text_at(x, yt, 8, print::right_in_field(c, 8));
            } else if (j <= 15) {
                if (day)
                    pr.text_at(x, yt, 8, "   " + c + "   ");
                else if (mean)
                    pr.text_at(x, yt, 8, text::val(c) < 10 ? "    " + c + "  " : "   " + c + "   ");
            } else if (day) {
                // "砂じんあらし", set smaller, still ran through the rule 13 mm on in our face: it is set at the
                // size that ends before it.
                const double room = (13 - 0.3) * 1440 / 25.4;
                pr.text_at(x, yt, print::size_to_fit(kGothic, c == "砂じんあらし" ? 7 : 8, c, room), c);
            }
        }
    }
    const double yc = 24 + 5 * (md + 2) + 1;
    pr.text_at(117, yc, 8, "平均雲量1.5未満日数");
    pr.text_at(146, yc, 8, print::right_in_field(cell(md + 3, 17), 8));
    pr.text_at(173, yc, 8, "平均雲量8.5以上日数");
    pr.text_at(202, yc, 8, print::right_in_field(cell(md + 3, 18), 8));
    pr.text_at(229, yc, 8, "日降水量1㎜以上日数");
    pr.text_at(258, yc, 8, print::right_in_field(cell(md + 3, 16), 8));
    pr.text_at(10, yB + 1, 8,
               "【注意】「砂じんあらし」に「地ふぶき」が含まれてしまう場合があります｡ "
               "日付および時刻は現地時間です。");
    finish_report_sheet(app(), pr, cmdprint);
}

} // namespace world
