#include "apps/netnorms/submonthly/pentad_window.h"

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
const char* const kNames[5][2] = {{"平均気温", "(℃)"},
                                  {"日最高気温", "平均(℃)"},
                                  {"日最低気温", "平均(℃)"},
                                  {"降水量", "(㎜)"},
                                  {"日照時間", "(時間)"}};
} // namespace

PentadWindow::PentadWindow(ui::App& app, Netnorms& p) : Form(app, "Form12"), p_(p) {
    mnu_clip.on_click = [this] {
        copy_table(this->app(), MSFlexGrid1, "zazi(地域気象観測)半旬別平年値\t" + lbltitle.caption(),
                   [this](int r) { return !MSFlexGrid1.text_matrix(r, 1).empty(); });
    };
    mnu_print.on_click = [this] { hanjundata_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void PentadWindow::design() {
    caption("暦日半旬別値").back_color(ui::rgb(192, 192, 192)).font("ＭＳ Ｐゴシック", 12);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10095, 495)
        .fore_color(ui::rgb(0, 128, 0))
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 24);
    Label3.move(240, 600, 10815, 375)
        .fore_color(ui::rgb(192, 0, 0))
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 18);
    Label3.caption("資料年数が８年未満であるため、平年値を算出していません。");
    lblzahyo.move(1680, 600, 8775, 255).back_style(0).font("ＭＳ Ｐゴシック", 12);
    MSFlexGrid1.move(240, 960, 11000, 6000);
    MSFlexGrid1.rows(kPentadRows).cols(7);
    MSFlexGrid1.fixed_rows(4).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("メニューに戻る");
}

void PentadWindow::on_load() {
    cover_screen(*this);
    lbltitle.font_size(24);
    station_labels(lbltitle, lblzahyo, p_.st.chiten_title, p_.st.chiten_position);
    grid_make();
    hanjun_data_read();
}

void PentadWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.font_name(p_.st.grid_font);
    g.clear();
    g.rows(kPentadRows).cols(7);
    if (auto c = shared::environment_color(p_.st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 1800));
    const GridScale s = scale_grid(g, width(), 20, 29, 12, 20);
    g.col_width(0, static_cast<int>(std::lround(s.factor * s.unit_w)));
    g.col_width(1, static_cast<int>(std::lround(s.factor * s.unit_w + 200)));
    for (int c = 2; c <= 6; ++c)
        g.col_width(c, static_cast<int>(std::lround(s.factor * s.unit_w + 550)));
    for (int r = 0; r < kPentadRows; ++r)
        g.row_height(r, static_cast<int>(std::lround(s.factor * s.unit_h)));
    for (int m = 1; m <= 12; ++m)
        g.row_height(pentad_row(m, pentads_of(m)) + 1,
                     static_cast<int>(std::lround(s.factor * s.unit_h / 6)));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    const char* const heads[4] = {"要素", "単位", "統計期間", "資料年数"};
    for (int r = 0; r < 4; ++r)
        put(r, 1, heads[r], ui::grid_align::CenterCenter);
    for (int e = 1; e <= 5; ++e) {
        put(0, e + 1, kNames[e - 1][0], ui::grid_align::CenterCenter);
        put(1, e + 1, kNames[e - 1][1], ui::grid_align::CenterCenter);
    }
    for (int m = 1; m <= 12; ++m) {
        put(pentad_row(m, 1), 0, p_.st.month_label[static_cast<std::size_t>(m)],
            ui::grid_align::CenterCenter);
        for (int i = 1; i <= pentads_of(m); ++i)
            put(pentad_row(m, i), 1, pentad_caption(m, i), ui::grid_align::RightCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void PentadWindow::hanjun_data_read() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.form9;
    w.begin("半旬別平年値を読み込み中", 10, shared::ProgressWindow::Work::reading);
    Label3.visible(false);
    HanjunData t{};
    HanjunRead r = read_hanjun_data(st.data_path, st.fuken_code, text::left(st.chiten_title, 5), t,
                                    [&](int n) { w.prgbar1.value(std::min(n, 10)); });
    nensu_flag = r.nensu;
    w.prgbar1.value(10);
    w.unload();
    for (int m = 1; m <= 12; ++m)
        for (int i = 1; i <= pentads_of(m); ++i)
            for (int e = 1; e <= 5; ++e) {
                const int row = pentad_row(m, i);
                g.text_matrix(row, e + 1,
                              normals_text(t[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)]
                                            [static_cast<std::size_t>(m)],
                                           true));
                g.row(row).col(e + 1).cell_alignment(ui::grid_align::RightCenter);
            }
    for (int e = 1; e <= 5; ++e) {
        const auto& el = t[static_cast<std::size_t>(e)];
        const std::int32_t years = el[1][13];
        const bool has = years != 0 && years != 888888 && years != 999999;
        g.text_matrix(2, e + 1, has ? std::to_string(el[2][13]) + "-" + std::to_string(el[3][13]) : " ");
        g.row(2).col(e + 1).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(3, e + 1, has ? std::to_string(years) : " ");
        g.row(3).col(e + 1).cell_alignment(ui::grid_align::CenterCenter);
    }
    if (!nensu_flag)
        Label3.visible(true);
    app().mouse_pointer(ui::pointer::Default);
    if (!r.unreadable.empty())
        app().msgbox("半旬別平年値のファイルを読み込めませんでした。表は空欄で表示します。\r\n" +
                         r.unreadable,
                     ui::mb::Exclamation);
    if (!r.damaged.empty())
        app().msgbox(shared::normals::damaged_normals_text("半旬別平年値のファイル", {r.damaged}),
                     ui::mb::Exclamation);
}

void PentadWindow::mnu_close_Click() {
    MenuWindow& m = p_.Form2;
    m.lstkikan.list_index(-1);
    m.cmdstart.visible(false);
    if (p_.st.job_no == 2)
        for (ui::Control* c :
             {static_cast<ui::Control*>(&m.lstkomoku), static_cast<ui::Control*>(&m.lstyoso),
              static_cast<ui::Control*>(&m.lblkomoku), static_cast<ui::Control*>(&m.lblyoso)})
            c->visible(false);
    unload();
}

} // namespace netnorms
