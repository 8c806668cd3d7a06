#include "apps/netnorms/submonthly/ten_day_window.h"

#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/normals/normals_record.h"

#include <cmath>

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
const char* const kNames[6][2] = {{"平均気温", "(℃)"},   {"最高気温", "平均(℃)"}, {"最低気温", "平均(℃)"},
                                  {"平均風速", "(m/s)"}, {"降水量", "(㎜)"},      {"日照時間", "(時間)"}};
const char* const kSnowNames[2][2] = {{"積雪の深さ", "最大(cm)"}, {"積雪１時間", "差合計(cm)"}};
const char* const kJunNames[3] = {"上旬", "中旬", "下旬"};

constexpr ui::Color kBlue[5] = {ui::rgb(128, 128, 255), ui::rgb(96, 96, 238), ui::rgb(64, 64, 221),
                                ui::rgb(32, 32, 204), ui::rgb(0, 0, 153)};
constexpr ui::Color kMagenta[5] = {ui::rgb(255, 208, 255), ui::rgb(255, 176, 255), ui::rgb(255, 144, 255),
                                   ui::rgb(255, 80, 255), ui::rgb(255, 0, 255)};
constexpr ui::Color kYellow[5] = {ui::rgb(255, 255, 208), ui::rgb(255, 255, 160), ui::rgb(255, 255, 112),
                                  ui::rgb(255, 255, 80), ui::rgb(255, 255, 0)};

struct ClassColumn {
    bool snow;
    int col;
    const char* condition; // the ending chiten_title must have (or must not have, with `not_`)
    bool not_;
    const char* title;
    int slot;
    const char* words[5]; // nullptr: the window's design words
    const ui::Color* back;
    ui::Color fore;
};
const ClassColumn kClassColumns[] = {
    {true, 2, nullptr, false, "積雪の深さ最大(cm)", 1, {}, kBlue, 0x00FFFFFF},
    {true, 3, nullptr, false, "積雪1時間差合計(cm)", 2, {}, kBlue, 0x00FFFFFF},
    {false,
     2,
     "(雨のみ)",
     true,
     "平均気温(℃)",
     1,
     {"かなり", "     低い　", "平年並", "    高い", "かなり"},
     kMagenta,
     0},
    {false,
     6,
     nullptr,
     false,
     "降水量(㎜)",
     5,
     {"かなり", "      少ない", "平年並", "    多い", "かなり"},
     kBlue,
     0x00FFFFFF},
    {false,
     7,
     "(４要素)",
     false,
     "日照時間(時間)",
     6,
     {"かなり", "      少ない", "平年並", "    多い", "かなり"},
     kYellow,
     0},
};

int base_of(int slot) {
    return slot == 1 ? 10 : slot == 6 ? 30 : 20;
}
} // namespace

TenDayWindow::TenDayWindow(ui::App& app, Netnorms& p) : Form(app, "Form10"), p_(p) {
    mnu_clip.on_click = [this] {
        copy_table(this->app(), MSFlexGrid1, "zazi(地域気象観測)旬別平年値\t" + lbltitle.caption(),
                   [this](int r) { return !MSFlexGrid1.text_matrix(r, 1).empty(); });
    };
    mnu_close.on_click = [this] {
        p_.Form2.cmdstart.visible(false);
        unload();
    };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
}

void TenDayWindow::design() {
    caption("旬別値（地点別表示）").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10095, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font(kGothic, 24);
    lblzahyo.move(1680, 600, 6375, 255).fore_color(0).back_style(0).font(kGothic, 12);
    Label3.move(240, 600, 10935, 615).fore_color(ui::rgb(192, 0, 0)).back_style(0).font(kGothic, 18);
    Label3.caption("資料年数が８年未満であるため,平年値を算出していません。");
    lblmsg.move(4000, 840, 6975, 255)
        .alignment(ui::align::Right)
        .fore_color(ui::rgb(0, 0, 255))
        .back_style(0);
    lblmsg.font(kGothic, 11.25);
    MSFlexGrid1.move(240, 1080, 11000, 6000);
    MSFlexGrid1.rows(51).cols(8);
    MSFlexGrid1.fixed_rows(4).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)……階級区分値はコピーできません").under(mnu_copy);
    mnu_insatu.caption("印刷");
    mnu_print.caption("階級区分も含めて印刷").under(mnu_insatu);
    mnu_return.caption("前の表示に戻る");
    mnu_close.caption("メニューに戻る");
}

bool TenDayWindow::snow() const {
    return p_.st.snow_flag != 0;
}

void TenDayWindow::on_load() {
    cover_screen(*this);
    lblmsg.visible(true);
    lbltitle.font_size(24);
    station_labels(lbltitle, lblzahyo, p_.st.chiten_title, p_.st.chiten_position);
    p_.st.kaikyu_yoso = 1;
    grid_make();
    jun_data_read();
    data_output();
    mnu_return.visible(false);
}

void TenDayWindow::on_unload(bool&) {
    // The class window shows this window's table: it goes with it.
    if (p_.Form17.loaded())
        p_.Form17.unload();
}

void TenDayWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.clear();
    g.font_name(p_.st.grid_font);
    yoso_count = snow() ? 2 : 6;
    g.rows(51).cols(yoso_count + 2);
    if (auto c = shared::environment_color(p_.st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 1970));
    const GridScale s = scale_grid(g, width(), 18, 29, 11, 19);
    g.col_width(0, static_cast<int>(std::lround(s.factor * s.unit_w)));
    g.col_width(1, static_cast<int>(std::lround(s.factor * s.unit_w + 150)));
    for (int c = 2; c < yoso_count + 2; ++c)
        g.col_width(c, static_cast<int>(std::lround(s.factor * s.unit_w + 350)));
    for (int r = 0; r < 51; ++r) {
        const bool gap = r != 3 && r > 3 && (r - 3) % 4 == 0;
        g.row_height(r, static_cast<int>(std::lround(gap ? s.factor * s.unit_h / 6 : s.factor * s.unit_h)));
    }
    for (int k = 1; k <= yoso_count; ++k) {
        const char* const* name = snow() ? kSnowNames[k - 1] : kNames[k - 1];
        g.text_matrix(0, k + 1, name[0]);
        g.row(0).col(k + 1).cell_alignment(ui::grid_align::LeftCenter);
        g.text_matrix(1, k + 1, name[1]);
        g.row(1).col(k + 1).cell_alignment(ui::grid_align::CenterCenter);
    }
    for (int m = 1; m <= 12; ++m) {
        const int r = 4 * (m - 1) + 4;
        g.text_matrix(r, 0, p_.st.month_label[static_cast<std::size_t>(m)]);
        g.row(r).col(0).cell_alignment(ui::grid_align::RightCenter);
        for (int j = 0; j < 3; ++j) {
            g.text_matrix(r + j, 1, kJunNames[j]);
            g.row(r + j).col(1).cell_alignment(ui::grid_align::CenterCenter);
        }
    }
    const char* const heads[4] = {"要素", "単位", "統計期間", "資料年数"};
    for (int r = 0; r < 4; ++r) {
        g.text_matrix(r, 1, heads[r]);
        g.row(r).col(1).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.redraw(true);
    lblmsg.left(width() - 7500);
    lblmsg.caption(snow() ? "要素をクリックすると階級区分値が表示されます"
                          : "平均気温、日照時間、降水量をクリックすると階級区分値が表示されます");
    app().mouse_pointer(ui::pointer::Default);
}

void TenDayWindow::jun_data_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.form9;
    w.begin("旬別平年値を読み込み中", 80, shared::ProgressWindow::Work::reading);
    w.prgbar1.value(0);
    JunRead r = read_jun_data(st.data_path, st.fuken_code, text::left(st.chiten_title, 5), snow(), jun_data,
                              [&](int n) { w.prgbar1.value(std::min(n, 80)); });
    nensu_flag = r.nensu;
    app().mouse_pointer(ui::pointer::Default);
    w.unload();
    if (!r.unreadable.empty())
        app().msgbox("旬別平年値のファイルを読み込めませんでした。表は空欄で表示します。\r\n" + r.unreadable,
                     ui::mb::Exclamation);
    if (!r.damaged.empty())
        app().msgbox(shared::normals::damaged_normals_text("旬別平年値のファイル", {r.damaged}),
                     ui::mb::Exclamation);
}

void TenDayWindow::data_output() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    Label3.visible(false);
    lblmsg.visible(true);
    for (int k = 1; k <= yoso_count; ++k) {
        const auto& years = jun_data[static_cast<std::size_t>(k)][13];
        const bool has = years[1] != 0 && years[1] != 888888 && years[1] != 999999;
        g.text_matrix(2, k + 1, has ? std::to_string(years[2]) + "-" + std::to_string(years[3]) : " ");
        g.row(2).col(k + 1).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(3, k + 1, has ? std::to_string(years[1]) : " ");
        g.row(3).col(k + 1).cell_alignment(ui::grid_align::CenterCenter);
    }
    for (int m = 1; m <= 12; ++m)
        for (int j = 1; j <= 3; ++j) {
            const int r = 4 * (m - 1) + j + 3;
            for (int k = 1; k <= yoso_count; ++k) {
                g.text_matrix(r, k + 1,
                              normals_text(jun_data[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)]
                                                   [static_cast<std::size_t>(j)],
                                           !snow()));
                g.row(r).col(k + 1).cell_alignment(ui::grid_align::RightCenter);
            }
        }
    if (!nensu_flag) {
        Label3.visible(true);
        lblmsg.visible(false);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void TenDayWindow::MSFlexGrid1_Click() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    click_col = g.col_sel();
    const std::string ending = text::right(st.chiten_title, 5);
    const ClassColumn* hit = nullptr;
    for (const ClassColumn& c : kClassColumns) {
        if (c.snow != snow() || c.col != click_col)
            continue;
        if (c.condition && ((ending == c.condition) == c.not_))
            continue;
        hit = &c;
        break;
    }
    if (!hit) {
        app().msgbox("階級区分値は算出されていません", ui::mb::OK);
        return;
    }
    shared::TenDayClassWindow& w = p_.Form17;
    w.show();
    for (int i = 0; i <= 4; ++i) {
        w.lblkubun(i).back_color(hit->back[i]).fore_color(hit->fore);
        if (hit->words[i])
            w.lblkubun(i).caption(hit->words[i]);
    }
    st.kaikyu_yoso = hit->slot;
    class_slot_ = hit->slot;
    w.first_half();
    w.lblyoso.visible(true).caption(hit->title);
    w.lblchiten.caption(lbltitle.caption());
    w.lbltokei.caption("統計期間：" + g.text_matrix(2, click_col));
    w.lblnenshu.caption("資料年数：" + g.text_matrix(3, click_col));
    st.kikan_no = 1;
    kaikyu_output();
}

void TenDayWindow::period(int kikan) {
    p_.st.kikan_no = kikan;
    kaikyu_output();
}

void TenDayWindow::kaikyu_output() {
    shared::TenDayClassWindow& w = p_.Form17;
    if (!w.loaded() || class_slot_ == 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The element the class window was opened for, whatever another table has stored since.
    const int slot = class_slot_;
    const int base = base_of(slot);
    const int first = p_.st.kikan_no == 2 ? 7 : 1;
    for (int m = first; m < first + 6; ++m) {
        w.lbldata((m - 1) % 6 + 1)(0).caption(std::to_string(m) + "月");
        for (int j = 1; j <= 3; ++j) {
            const int t = 3 * (m - 1) + j;
            const int r = t <= 18 ? t : t - 18;
            for (int k = 0; k <= 4; ++k) {
                const int s = k == 0 ? slot : base + 2 * k;
                w.lbldata(r)(k + 2)
                    .caption(normals_text(jun_data[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)]
                                                  [static_cast<std::size_t>(j)],
                                          !snow()))
                    .font_size(11)
                    .alignment(ui::align::Right);
            }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
}

} // namespace netnorms
