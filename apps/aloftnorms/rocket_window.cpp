#include "apps/aloftnorms/rocket_window.h"

#include "apps/aloftnorms/monthly_window.h"
#include "apps/aloftnorms/prints.h"
#include "apps/aloftnorms/program.h"
#include "platform/text/number_format.h"
#include "shared/environment/environment_file.h"
#include "shared/windows/grid_copy.h"

#include <cmath>
#include <span>

namespace aloftnorms {

namespace ui = platform::ui;

namespace {
constexpr const char* kCaptions[3][8][2] = {
    {},
    {{"", ""},
     {"気圧", "(hPa)"},
     {"気温", "(℃)"},
     {"風速", "(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の大きさ(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の風向(度)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "東西成分(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "南北成分(m/s)"}},
    {{"", ""},
     {"ｼﾞｵﾎﾟﾃﾝｼｬﾙ", "高度(ｍ)"},
     {"気温", "(℃)"},
     {"風速", "(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の大きさ(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "の風向(度)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "東西成分(m/s)"},
     {"合成風(ﾍﾞｸﾄﾙ)", "南北成分(m/s)"}},
};

int twips(double v) {
    return static_cast<int>(std::lround(v));
}

// The grid row of level index i in a division.
int level_row(int division, int i) {
    return division == 1 ? 51 - i : 4 + i;
}
} // namespace

RocketWindow::RocketWindow(ui::App& app, Aloftnorms& p) : Form(app, "Form6"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_kodo.on_click = [this] { choose_division(1); };
    mnu_press.on_click = [this] { choose_division(2); };
    mnu_close.on_click = [this] { unload(); };
}

void RocketWindow::design() {
    caption("ロケット").move(0, 0, 11580, 7980).back_color(0x00C0C0C0);
    lbltitle.move(240, 120, 10095, 495).fore_color(0x00008000).back_style(0).font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 8535, 255).fore_color(0).back_style(0).font("ＭＳ Ｐゴシック", 12);
    MSFlexGrid1.move(240, 960, 11100, 6900);
    MSFlexGrid1.rows(kHeightLevels + 5).cols(kCols).fixed_rows(5).fixed_cols(1);
    Label1.move(10080, 120, 1335, 255).caption("気象ロケット").fore_color(0x00800000).back_style(0);
    Label1.font("ＭＳ Ｐゴシック", 11.25);
    Label2.move(10080, 420, 1335, 255).caption("綾里").fore_color(0x00800000).back_style(0);
    Label2.font("ＭＳ Ｐゴシック", 11.25);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_kubun.caption("区分(高度／気圧)変更");
    mnu_kodo.caption("指定高度面").under(mnu_kubun);
    mnu_dummy.caption("-").under(mnu_kubun);
    mnu_press.caption("指定気圧面").under(mnu_kubun);
    mnu_close.caption("メニューに戻る");
}

void RocketWindow::on_load() {
    move(0, 0, app().screen_width(), app().screen_height());
    center_on_screen();
    kubun_flag = 1;
    rocket_grid_make();
    rocket_data_read();
    rocket_data_output();
    mnu_kodo.enabled(false);
    mnu_press.enabled(true);
}

void RocketWindow::rocket_grid_make() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.clear();
    g.font_name(st.grid_font);
    level_count = kubun_flag == 1 ? kHeightLevels : kPressureLevels;
    g.rows(level_count + 5).cols(kCols);
    if (auto c = shared::environment_color(st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 1800));
    GridMetrics m = grid_metrics(width(), g.width(), g.height(), 17, 29, 9, 21);
    g.font_size(m.font_size);
    const double w = m.factor * m.width_unit;
    for (int c = 0; c < kCols; ++c)
        g.col_width(c, twips(c == 0 ? w + 100 : c % 8 == 0 ? w / 12 : w + 570));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, twips(m.factor * m.height_unit));
    for (int month = 1; month <= 13; ++month) {
        for (int s = 1; s <= 7; ++s) {
            int c = 8 * (month - 1) + s;
            g.text_matrix(0, c, s == 1 ? st.month_label[static_cast<std::size_t>(month)] : "");
            g.text_matrix(1, c, kCaptions[kubun_flag][s][0]);
            g.text_matrix(2, c, kCaptions[kubun_flag][s][1]);
            for (int r = 0; r <= 2; ++r)
                g.row(r).col(c).cell_alignment(ui::grid_align::LeftCenter);
        }
    }
    g.text_matrix(3, 0, "統計期間");
    g.text_matrix(4, 0, "資料年数");
    g.row(3).col(0).cell_alignment(ui::grid_align::CenterCenter);
    g.row(4).col(0).cell_alignment(ui::grid_align::CenterCenter);
    for (int k = 1; k <= level_count; ++k) {
        std::string heading = kubun_flag == 1
                                  ? std::to_string(66 - k) + "Km"
                                  : platform::text::format_number(
                                        kRocketPressures[static_cast<std::size_t>(k)] / 10.0, "##0.0") +
                                        "hPa";
        g.text_matrix(4 + k, 0, heading);
        g.row(4 + k).col(0).cell_alignment(ui::grid_align::RightCenter);
    }
    Label1.left(width() - 1500);
    Label2.left(width() - 1500);
}

void RocketWindow::rocket_data_read() {
    const State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& w = p_.Form9;
    w.begin("気象ロケットの月別平年値を読み込み中", 800, shared::ProgressWindow::Work::reading);
    const std::string path = st.data_path + "\\normal_upperair\\monthly\\nml_rkt_m_" + st.station() + ".csv";
    bool ok = read_rocket_file(path, st.station(), tables, [&w](int n) { w.step(n); });
    w.unload();
    // The window still opens, every value blank, but the user learns why.
    if (!ok)
        app().msgbox("気象ロケットの月別平年値のファイルを読み込めませんでした。\r\n" + path);
}

void RocketWindow::rocket_data_output() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    const auto d = static_cast<std::size_t>(kubun_flag);
    for (int month = 1; month <= 13; ++month) {
        for (int s = 1; s <= 7; ++s) {
            int c = 8 * (month - 1) + s;
            const auto& tokei = tables.rocket_tokei_table[static_cast<std::size_t>(s)];
            g.text_matrix(3, c, std::to_string(tokei[2]) + "-" + std::to_string(tokei[3]));
            g.row(3).col(c).cell_alignment(ui::grid_align::CenterCenter);
            g.text_matrix(4, c, std::to_string(tokei[1]));
            g.row(4).col(c).cell_alignment(ui::grid_align::CenterCenter);
            g.col_alignment(c, ui::grid_align::RightCenter);
            for (int i = 1; i <= level_count; ++i)
                g.text_matrix(
                    level_row(kubun_flag, i), c,
                    rocket_value_text(kubun_flag, s,
                                      tables.rocket_table[d][static_cast<std::size_t>(
                                          month)][static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]));
        }
    }
    auto k = static_cast<std::size_t>(st.chiten_index);
    lbltitle.caption((k < st.chiten_list.size() ? st.chiten_list[k] : "") +
                     (kubun_flag == 1 ? "(指定高度面)" : "(指定気圧面)"));
    lblzahyo.caption(k < st.zahyo_list.size() ? st.zahyo_list[k] : "");
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void RocketWindow::choose_division(int division) {
    mnu_kodo.enabled(division != 1);
    mnu_press.enabled(division != 2);
    kubun_flag = division;
    rocket_grid_make();
    rocket_data_output();
}

void RocketWindow::mnu_clip_Click() {
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.keep_col = [](const ui::Grid&, int c) { return c == 0 || c % 8 != 0; };
    shared::grid_copy(app(), MSFlexGrid1,
                      "気象ロケット観測月･年別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption(), o);
}

void RocketWindow::on_unload(bool& cancel) {
    (void)cancel;
    p_.Form8.owner_closed(this);
}

void RocketWindow::mnu_print_Click() {
    p_.Form8.open_for(this, months_note(kubun_flag == 1 ? "１" : "４"), [this] { rocket_print(); });
}

void RocketWindow::rocket_print() {
    namespace print = shared::print;
    const ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption(), position = lblzahyo.caption();
    const char* mincho = "ＭＳ 明朝";
    const char* gothic = "ＭＳ ゴシック";
    const int division = kubun_flag;
    MonthPrint how;
    how.per_sheet = division == 1 ? 1 : 4;
    how.year_as_text = true;
    how.heading = [&](const print::PrintSurface& ps) {
        ps.text_at(cm(7.7), cm(0.9), mincho, 9, "気象ロケット観測月･年別平年値");
        ps.text_at(cm(1.0), cm(2.0), gothic, 15, title);
        ps.text_at(cm(12.3), cm(2.2), gothic, 8, position);
    };
    how.block = [&](const print::PrintSurface& ps, int m, int place, int) {
        const double y0 = 1.5 + 6.4 * place;
        ps.rule(cm(1.0), cm(y0 + 1.05), cm(19.2), cm(y0 + 1.05), 2);
        ps.rule(cm(1.0), cm(y0 + 2.27), cm(19.2), cm(y0 + 2.27), 2);
        static constexpr int kGaps1[] = {5, 11, 16, 21, 26, 31, 36, 41, 46};
        static constexpr int kGaps2[] = {5, 10, 15};
        const std::span<const int> gap_rows =
            division == 1 ? std::span<const int>(kGaps1) : std::span<const int>(kGaps2);
        for (int r = 1; r < g.rows(); ++r) {
            int gaps = 0;
            for (int gap : gap_rows)
                gaps += gap <= r ? 1 : 0;
            const double y = cm(y0 + 0.9 + 0.26 * r + 0.17 * gaps);
            if (r == 1)
                ps.text_at(cm(1.1), cm(y0 + 1.18), gothic, 13,
                           p_.st.month_label[static_cast<std::size_t>(m)]);
            if (r >= 3 && r <= 4)
                ps.text_at(cm(0.9), y, gothic, 6,
                           print::right_in_field(g.text_matrix(r, 0), division == 1 ? 7 : 6));
            else if (r >= 5)
                ps.text_at(cm(1.0), y, gothic, 8, print::right_in_field(g.text_matrix(r, 0), 7));
            for (int s = 1; s <= 7; ++s) {
                const double x = cm(3.0 + 2.3 * (s - 1));
                const std::string& t = g.text_matrix(r, 8 * (m - 1) + s);
                if (r <= 2)
                    ps.text_at(x, y, gothic, 7, t);
                else if (r == 3)
                    ps.text_at(x, y, mincho, 7, print::right_in_field(t, 11));
                else if (r == 4)
                    ps.text_at(x, y, mincho, 7, print::right_in_field(t, 8));
                else
                    ps.text_at(x, y, mincho, 8, print::right_in_field(t, 8));
            }
        }
    };
    MSFlexGrid1.redraw(false);
    print_months(p_, how, [this] {
        MSFlexGrid1.redraw(true);
        p_.Form8.unload();
    });
}

} // namespace aloftnorms
