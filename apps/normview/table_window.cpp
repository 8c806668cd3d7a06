#include "apps/normview/table_window.h"

#include "apps/normview/program.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"

#include <cmath>

namespace normview {

namespace ui = platform::ui;

void TableWindow::design() {
    caption("月別・３か別・年別値（地点別　その１）").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10215, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 8895, 255).fore_color(0).back_style(0).font("ＭＳ Ｐゴシック", 12);
    Label3.move(2280, 960, 9255, 255)
        .fore_color(ui::rgb(0, 0, 255))
        .back_style(0)
        .font("ＭＳ Ｐゴシック", 11.25);
    Label3.caption(
        "階級区分値と季節現象は、表中の「階級区分値」「季節現象」をクリックすると別表に表示されます。");
    MSFlexGrid1.move(240, 1200, 11295, 6615).font("ＭＳ ゴシック", 9.75);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)……階級区分値と季節現象はコピーされません")
        .under(mnu_copy);
    mnu_print_go.caption("印刷");
    mnu_print.caption("階級区分値・季節現象を含め、用紙２枚に印刷").under(mnu_print_go);
    mnu_close.caption("メニューに戻る");
}

TableWindow::TableWindow(ui::App& app, Normview& p) : Form(app, "Form3"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void TableWindow::on_load() {
    int w = app().screen_width(), h = app().screen_height();
    move((app().screen_width() - w) / 2, (app().screen_height() - h) / 2, w, h);
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.chiten_title);
    lblzahyo.caption(p_.st.chiten_position);
    chiten_data_read();
    grid_make();
    data_output();
}

namespace {
class FormProgress : public ReadProgress {
  public:
    explicit FormProgress(shared::ProgressWindow& w) : w_(w) {}
    void phase(int max, const std::string& message) override {
        w_.begin(message, max, shared::ProgressWindow::Work::reading);
    }
    void line(int count) override { w_.step(count); }

  private:
    shared::ProgressWindow& w_;
};
} // namespace

void TableWindow::chiten_data_read() {
    app().mouse_pointer(ui::pointer::Hourglass);
    FormProgress progress(p_.form9);
    auto missing =
        read_station_tables(p_.st.data_path, platform::text::left(p_.st.chiten_title, 5), tables, &progress);
    p_.form9.unload();
    app().mouse_pointer(ui::pointer::Default);
    // The table still opens, blank where a file was missing, but the user learns why.
    if (!missing.empty()) {
        std::string text = "平年値のファイルを読み込めませんでした。";
        for (const std::string& m : missing)
            text += "\r\n" + m;
        app().msgbox(text, ui::mb::Exclamation);
    }
}

namespace {
struct RowDef {
    const char* yoso;
    const char* komoku;
    int slot;    // -1 none
    bool period; // columns 29 and 30 filled
};
// Rows 0..75; a null komoku marks a thin spacer row.
const RowDef kRowDefs[76] = {
    {"要素", "項目", -1, false},
    {"現地気圧", "平均(hPa)", 2, true},
    {nullptr, nullptr, -1, false},
    {"海面気圧", "平均(hPa)", 1, true},
    {nullptr, nullptr, -1, false},
    {"気温", "平均(℃)", 3, true},
    {"", "階級区分値(℃)", -1, false},
    {nullptr, nullptr, -1, false},
    {"最高気温", "平均(℃)", 8, true},
    {"", "階級別日数(日)", -1, false},
    {"", "　  35.0℃以上", 9, false},
    {"", "　  30.0℃以上", 10, false},
    {"", "　  25.0℃以上", 11, false},
    {"", "　   0.0℃未満", 12, false},
    {nullptr, nullptr, -1, false},
    {"最低気温", "平均(℃)", 13, true},
    {"", "階級別日数(日)", -1, false},
    {"", "　  25.0℃以上", 14, false},
    {"", "　   0.0℃未満", 15, false},
    {nullptr, nullptr, -1, false},
    {"相対湿度", "平均(％)", 16, true},
    {nullptr, nullptr, -1, false},
    {"蒸気圧", "平均(hPa)", 17, true},
    {nullptr, nullptr, -1, false},
    {"雲量", "平均(10分比)", 18, true},
    {"", "階級別日数(日)", -1, false},
    {"", "  　 　8.5以上", 19, false},
    {"", "　   　1.5未満", 20, false},
    {nullptr, nullptr, -1, false},
    {"風速", "平均(m/s)", 21, true},
    {nullptr, nullptr, -1, false},
    {"最多風向", "16方位・頻度(％)", 22, true},
    {nullptr, nullptr, -1, false},
    {"最大風速", "階級別日数(日)", 26, true},
    {"", "　 30.0m/s以上", 23, false},
    {"", "　 20.0m/s以上", 24, false},
    {"", "　 15.0m/s以上", 25, false},
    {"", "　 10.0m/s以上", 26, false},
    {nullptr, nullptr, -1, false},
    {"全天日射量", "平均(MJ/㎡)", 27, true},
    {nullptr, nullptr, -1, false},
    {"日照時間", "合計(時間)", 28, true},
    {"", "階級区分値(時間)", -1, false},
    {nullptr, nullptr, -1, false},
    {"降水量", "合計(㎜)", 33, true},
    {"", "階級区分値(mm)", -1, false},
    {"", "階級別日数(日)", -1, false},
    {"", "　 100.0㎜以上", 38, false},
    {"", "　  70.0㎜以上", 39, false},
    {"", "　  50.0㎜以上", 40, false},
    {"", "　  30.0㎜以上", 41, false},
    {"", "　　10.0㎜以上", 42, false},
    {"", "　　 1.0㎜以上", 43, false},
    {"", "　 　0.5㎜以上", 44, false},
    {"", "　 　0.0㎜以上", 45, false},
    {nullptr, nullptr, -1, false},
    {"降雪の深さ", "合計(cm)", 46, true},
    {"", "階級区分値(cm)", -1, false},
    {"", "日合計の最大(cm)", 51, false},
    {nullptr, nullptr, -1, false},
    {"積雪の深さ", "最大(cm)", 52, true},
    {"", "階級区分値(cm)", -1, false},
    {"", "階級別日数(日)", -1, false},
    {"", "　　 100cm以上", 57, false},
    {"", "　 　 50cm以上", 58, false},
    {"", "　  　20cm以上", 59, false},
    {"", "　  　10cm以上", 60, false},
    {"", "　   　5cm以上", 61, false},
    {"", "　   　0cm以上", 62, false},
    {nullptr, nullptr, -1, false},
    {"大気現象の", "雪(降雪)", 63, true},
    {"日数(日)", "霧", 64, true},
    {"", "雷", 65, true},
    {"", "不照", 66, true},
    {nullptr, nullptr, -1, false},
    {"季節現象", "初終日･初冠雪", -1, false},
};

int grid_col_of_period(int p) {
    return p <= 12 ? 1 + p : p == 13 ? 15 : 3 + p;
}

int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

void TableWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.font_name(st.grid_font);
    g.clear();
    g.rows(kRows).cols(kCols);
    if (auto c = shared::environment_color(st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, width() - 600));
    g.height(std::max(0, height() - 2050));
    double s, w, h, size;
    if (width() > 14000) {
        s = 1, w = g.width() / 19.0, h = g.height() / 29.0, size = 10.5;
    } else {
        s = 0.75, w = g.width() / 11.0, h = g.height() / 20.0, size = 10;
    }
    g.font_size(size);
    for (int c = 0; c < kCols; ++c) {
        double cw = s * w + 130;
        if (c == 0)
            cw = s * w + 350;
        else if (c == 1)
            cw = s * w + 950;
        else if (c == 14 || c == 16)
            cw = s * w / 10;
        else if (c == 29)
            cw = s * w + 250;
        g.col_width(c, twips(cw));
    }
    for (int r = 0; r < kRows; ++r)
        g.row_height(r, twips(kRowDefs[r].komoku ? s * h : s * h / 10));
    auto centred = [&](int c, const std::string& t) {
        g.text_matrix(0, c, t);
        g.row(0).col(c).cell_alignment(ui::grid_align::CenterCenter);
    };
    int label = 1;
    for (int c = 2; c <= 28; ++c) {
        if (c == 14 || c == 16) {
            centred(c, "");
            continue;
        }
        centred(c, st.month_label[static_cast<std::size_t>(label++)]);
    }
    centred(0, "要素");
    centred(1, "項目");
    centred(29, "統計期間");
    centred(30, "資料年数");
    for (int r = 1; r < kRows; ++r) {
        for (int c = 0; c <= 1; ++c) {
            const char* t = c == 0 ? kRowDefs[r].yoso : kRowDefs[r].komoku;
            g.text_matrix(r, c, t ? t : "");
            g.row(r).col(c).cell_alignment(ui::grid_align::LeftCenter);
        }
    }
    Label3.left(width() - 9500);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void TableWindow::data_output() {
    ui::Grid& g = MSFlexGrid1;
    const StationTables& t = tables;
    for (int r = 1; r <= 74; ++r) {
        const RowDef& d = kRowDefs[r];
        if (d.period) {
            auto k = static_cast<std::size_t>(d.slot);
            bool has = t.chiten_years[k] != 0;
            g.text_matrix(r, 29,
                          has ? std::to_string(t.chiten_first_year[k]) + "-" +
                                    std::to_string(t.chiten_last_year[k])
                              : " ");
            g.row(r).col(29).cell_alignment(ui::grid_align::CenterCenter);
            g.text_matrix(r, 30, has ? std::to_string(t.chiten_years[k]) : " ");
            g.row(r).col(30).cell_alignment(ui::grid_align::CenterCenter);
        }
        if (r == 33 || d.slot < 0)
            continue;
        for (int p = 1; p <= 25; ++p) {
            int c = grid_col_of_period(p);
            g.text_matrix(
                r, c,
                value_text(d.slot,
                           t.chiten_data[static_cast<std::size_t>(d.slot)][static_cast<std::size_t>(p)],
                           p_.st.wind_direction_name));
            g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
    }
    app().mouse_pointer(ui::pointer::Default);
}

std::string copy_text(const ui::Grid& g, const std::string& title, const std::string& position) {
    std::string out = "地上気象観測月･年･３か月平年値\t" + title + "\t" + position + "\r\n";
    for (int r = 0; r < g.rows(); ++r) {
        if (g.text_matrix(r, 1).empty())
            continue;
        if (r == 6 || r == 42 || r == 45 || r == 57 || r == 61 || r == 75)
            continue;
        out += g.text_matrix(r, 0);
        for (int c = 1; c < g.cols(); ++c) {
            if (c == 14 || c == 16)
                continue;
            out += "\t" + g.text_matrix(r, c);
        }
        out += "\r\n";
    }
    return out;
}

void TableWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out = copy_text(g, lbltitle.caption(), lblzahyo.caption());
    g.redraw(true);
    app().clipboard_clear();
    app().clipboard_set_text(out);
    app().mouse_pointer(ui::pointer::Default);
    app().msgbox("クリップボードに出力しました", ui::mb::OK);
}

void TableWindow::mnu_close_Click() {
    p_.Form2.cmdstart.visible(false);
    unload();
}

void TableWindow::MSFlexGrid1_Click() {
    int r = MSFlexGrid1.row_sel();
    if (r == 6 || r == 42 || r == 45 || r == 57 || r == 61)
        class_display(r);
    else if (r == 75)
        season_display();
}

} // namespace normview
