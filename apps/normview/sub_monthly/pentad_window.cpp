#include "apps/normview/sub_monthly/pentad_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
const char* const kYoso[7] = {"", "平均気温", "最高気温", "最低気温", "日照時間", "全天日射量", "降水量"};
const char* const kTani[7] = {"", "(℃)", "(℃)", "(℃)", "(時間)", "(MJ/㎡)", "(㎜)"};
const char* const kHanjunLabel[10] = {"",        " 1- 5日", " 6-10日", "11-15日", "16-20日",
                                      "21-25日", "26-28日", "26-29日", "26-30日", "26-31日"};
constexpr int kCodes[7] = {0, 500, 600, 700, 3500, 3800, 4000};

int pentads_of(int month) {
    return month == 2 ? 7 : 6;
}
int last_label(int month) {
    if (month == 2)
        return 6;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 8 : 9;
}
} // namespace

int hanjun_slot(int code) {
    for (int s = 1; s <= 6; ++s)
        if (kCodes[s] == code)
            return s;
    return 0;
}

int hanjun_row(int month, int pentad) {
    int row = 3;
    for (int m = 1; m < month; ++m)
        row += pentads_of(m) + 1;
    return row + pentad;
}

void keep_hanjun_lines(const std::vector<std::string>& lines, const std::string& station, HanjunValues& t,
                       const std::function<void(int)>& progress) {
    for (auto& m : t)
        for (auto& p : m)
            p.fill(nr::kMissing);
    int counter = 0;
    for (const std::string& line : lines) {
        if (progress)
            progress(++counter);
        nr::NormalsRecord r = nr::parse_normals_line(line, 73);
        if (r.kind != "14" || r.station != station)
            continue;
        int slot = hanjun_slot(r.element);
        if (slot == 0)
            continue; // a code without a slot has no column
        auto s = static_cast<std::size_t>(slot);
        t[13][1][s] = r.years;
        t[13][2][s] = r.first_year;
        t[13][3][s] = r.last_year;
        for (int k = 0; k <= 72; ++k) {
            std::int32_t v = 0;
            if (!flagged_value(r.cells[static_cast<std::size_t>(k)], v))
                continue;
            if (k == 72)
                t[2][7][s] = v; // February 26-29
            else
                t[static_cast<std::size_t>(k / 6 + 1)][static_cast<std::size_t>(k % 6 + 1)][s] = v;
        }
    }
}

PentadWindow::PentadWindow(ui::App& app, Normview& p) : Form(app, "Form12"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { hanjundata_print(); };
    mnu_close.on_click = [this] {
        p_.Form2.table_closed();
        unload();
    };
}

void PentadWindow::design() {
    caption("暦日半旬別値").back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10455, 495).fore_color(0x00008000).back_style(0).font("ＭＳ Ｐゴシック", 24);
    lblzahyo.move(1680, 600, 9015, 255).back_style(0).font("ＭＳ Ｐゴシック", 12);
    MSFlexGrid1.move(240, 960, 11535, 6855).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.rows(89).cols(8).fixed_rows(4).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("メニューに戻る");
}

void PentadWindow::on_load() {
    cover_screen(*this);
    lbltitle.font_size(24);
    lbltitle.caption(p_.st.chiten_title);
    lblzahyo.caption(p_.st.chiten_position);
    grid_make();
    hanjun_data_read();
}

void PentadWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    GridScale s = begin_grid(*this, g, &st.grid_font, st.grid_color, 89, 8, 1800, 20, 29, 12, 20);
    g.col_width(0, round_twips(s.f * s.u));
    g.col_width(1, round_twips(s.f * s.u + 200));
    for (int c = 2; c <= 7; ++c)
        g.col_width(c, round_twips(s.f * s.u + 400));
    for (int r = 0; r <= 88; ++r)
        g.row_height(r, round_twips(s.f * s.h));
    for (int m = 1; m <= 12; ++m)
        g.row_height(hanjun_row(m, pentads_of(m)) + 1, round_twips(s.f * s.h / 6));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.text_matrix(r, c, t);
        g.row(r).col(c).cell_alignment(align);
    };
    for (int slot = 1; slot <= 6; ++slot) {
        put(0, slot + 1, kYoso[slot], ui::grid_align::LeftCenter);
        put(1, slot + 1, kTani[slot], ui::grid_align::CenterCenter);
    }
    const char* heads[4] = {"要素", "単位", "統計期間", "資料年数"};
    for (int r = 0; r < 4; ++r)
        put(r, 1, heads[r], ui::grid_align::CenterCenter);
    for (int m = 1; m <= 12; ++m)
        for (int p = 1; p <= pentads_of(m); ++p) {
            int r = hanjun_row(m, p);
            if (p == 1)
                put(r, 0, st.month_label[static_cast<std::size_t>(m)], ui::grid_align::CenterCenter);
            int label = p <= 5 ? p : p == 7 ? 7 : last_label(m);
            put(r, 1, kHanjunLabel[label], ui::grid_align::RightCenter);
        }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void PentadWindow::hanjun_data_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    progress.begin("半旬別平年値を読み込み中", 10, shared::ProgressWindow::Work::reading);
    const std::string station = text::left(st.chiten_title, 5);
    const std::string path = normals_path(st.data_path, kPentadFolder, kPentadPrefix, station);
    auto file = nr::read_normals_lines(path);
    HanjunValues t;
    keep_hanjun_lines(file ? file->lines : std::vector<std::string>{}, station, t,
                      [&progress](int n) { progress.step(n); });
    progress.unload();
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int m = 1; m <= 12; ++m)
        for (int p = 1; p <= pentads_of(m); ++p)
            for (int slot = 1; slot <= 6; ++slot) {
                int r = hanjun_row(m, p);
                g.text_matrix(r, slot + 1,
                              normals_text(t[static_cast<std::size_t>(m)][static_cast<std::size_t>(p)]
                                            [static_cast<std::size_t>(slot)],
                                           true));
                g.row(r).col(slot + 1).cell_alignment(ui::grid_align::RightCenter);
            }
    for (int slot = 1; slot <= 6; ++slot) {
        auto s = static_cast<std::size_t>(slot);
        g.text_matrix(2, slot + 1, period_text(t[13][1][s], t[13][2][s], t[13][3][s]));
        g.row(2).col(slot + 1).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(3, slot + 1, years_text(t[13][1][s], "##"));
        g.row(3).col(slot + 1).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    if (!file)
        warn_unread(app(), path);
    else if (!file->damage.empty())
        warn_unread(app(), {}, {shared::damaged_file_line(path, file->damage)});
}

void PentadWindow::mnu_clip_Click() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out =
        "地上気象観測暦日半旬別平年値\t" + lbltitle.caption() + "\t" + lblzahyo.caption() + "\r\n";
    for (int r = 0; r <= 88; ++r) {
        if (g.text_matrix(r, 1).empty())
            continue;
        for (int c = 0; c <= 7; ++c)
            out += (c ? "\t" : "") + g.text_matrix(r, c);
        out += "\r\n";
    }
    g.redraw(true);
    put_on_clipboard(app(), out);
}

void PentadWindow::hanjundata_print() {
    ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption(), position = lblzahyo.caption();
    station_print(app(), p_.form9, &g, portrait_question("「Ａ４縦」用紙  ", 1), 100,
                  [&](const PrintSurface& out) {
                      constexpr double X0 = 1.2, Y0 = 2;
                      float cols[9] = {0.25f, 1.0f};
                      for (int c = 2; c <= 7; ++c)
                          cols[c] = 1.0f + 1.8f * static_cast<float>(c - 1);
                      auto at = [&](double x, double y, const char* face, double size, const std::string& s) {
                          out.text_at((X0 + x) * 567, (Y0 + y) * 567, face, size, s);
                      };
                      at(6.5, -1.0, "ＭＳ 明朝", 9, "地上気象観測暦日半旬別平年値");
                      at(0, 0.1, "ＭＳ ゴシック", 18, title);
                      at(10.7, 0.5, "ＭＳ ゴシック", 8, position);
                      out.rule(X0 * 567, (Y0 + 0.9) * 567, (X0 + 17.5) * 567, (Y0 + 0.9) * 567, 2);
                      int printed = 0;
                      float gaps = 0;
                      for (int r = 0; r <= 88; ++r) {
                          p_.form9.step(r);
                          std::string c0 = g.row(r).col(0).text(), c1 = g.row(r).col(1).text();
                          if (c0.empty() && c1.empty()) {
                              gaps += 1;
                              continue;
                          }
                          if (r == 4)
                              gaps += 1;
                          ++printed;
                          double y = 1 + 0.29 * printed + 0.15 * static_cast<double>(gaps);
                          at(cols[0], y, "ＭＳ ゴシック", 7.8, c0);
                          at(cols[1], y, "ＭＳ ゴシック", 7.8, c1);
                          for (int c = 2; c <= 7; ++c) {
                              std::string t = g.row(r).col(c).text();
                              if (r <= 2)
                                  at(cols[c], y, "ＭＳ ゴシック", 7.8, t);
                              else if (r == 3)
                                  at(cols[c], y, "ＭＳ ゴシック", 7.8, shared::print::right_in_field(t, 6));
                              else
                                  at(cols[c], y, "ＭＳ 明朝", 7.8, shared::print::right_in_field(t, 7));
                          }
                      }
                  });
}

} // namespace normview
