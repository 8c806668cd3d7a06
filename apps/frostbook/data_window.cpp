#include "apps/frostbook/data_window.h"

#include "apps/frostbook/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>
#include <cmath>

namespace frostbook {

namespace ui = platform::ui;
namespace text = platform::text;

ScreenRule screen_rule(int screen_width) {
    if (screen_width > 14000)
        return {1, 12, true};
    return {0.75, 11, false};
}

int separator_width(double width) {
    // The rule subtracts a fixed width from the unit; on a small screen that leaves nothing, and the
    // separator would vanish or take a negative width.
    return std::max(static_cast<int>(width), 60);
}

std::string clean_name(const std::string& name) {
    return text::replace_all(text::left(name, 10), "　", "");
}

std::string kyoku_cell(const std::string& b) {
    int r = text::mid(b, 9, 1) == " " ? -1 : static_cast<int>(text::val(text::mid(b, 9, 1)));
    if (text::len(b) < 9)
        r = -1;
    if (r == 1)
        return "×";
    if (r == 6)
        return "－";
    if (r != 8 && r != 9)
        return "";
    if (static_cast<int>(text::val(text::left(b, 4))) == 0)
        return "";
    auto two = [](int v) { return (v < 10 ? " " : "") + std::to_string(v); };
    return text::left(b, 4) + "/" + two(static_cast<int>(text::val(text::mid(b, 5, 2)))) + "/" +
           two(static_cast<int>(text::val(text::mid(b, 7, 2)))) + " (" +
           std::to_string(static_cast<int>(text::val(text::mid(b, 10, 4)))) + "寒候年)";
}

std::string day_cell(int v, bool date_column, bool marked) {
    int r = ((v % 10) + 10) % 10;
    int n = v / 10;
    if (r == 1)
        return "× ";
    if (r == 6)
        return "－ ";
    if (r != 8)
        return "";
    std::string mark = marked ? "*" : " ";
    if (!date_column)
        return std::to_string(n) + mark;
    int month = n / 100, day = n % 100;
    return std::to_string(month) + (day < 10 ? "/ " : "/") + std::to_string(day) + mark;
}

std::string record_date_cell(const std::string& t) {
    int r = static_cast<int>(text::val(text::mid(t, 9, 1)));
    if (r == 1)
        return "× ";
    if (r == 6)
        return "－ ";
    if (r != 8 && r != 9)
        return "";
    if (static_cast<int>(text::val(text::left(t, 4))) == 0)
        return "";
    auto two = [](int v) { return (v < 10 ? " " : "") + std::to_string(v); };
    return text::left(t, 4) + "/" + two(static_cast<int>(text::val(text::mid(t, 5, 2)))) + "/" +
           two(static_cast<int>(text::val(text::mid(t, 7, 2))));
}

DataWindow::DataWindow(ui::App& app, Frostbook& p) : Form(app, "Form5"), p_(p) {
    mnu_clip.on_click = [this] {
        shared::GridCopyOptions o;
        o.separator = "\t";
        o.message = "クリップボードに貼りつけました";
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption(), o);
    };
    mnu_print.on_click = [this] { this->app().msgbox("この機能は、まだ利用できません。"); };
    mnu_end.on_click = [this] { mnu_end_Click(); };
}

void DataWindow::design() {
    caption("データ表示").move(0, 0, 11880, 8595).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 9135, 495).alignment(ui::align::Center).back_color(0x00008000);
    lbltitle.fore_color(0x00FFFFFF).font("ＭＳ Ｐ明朝", 20.25, true);
    Label1.move(9360, 120, 2055, 495).caption("＊印は累年統計が切断     となっている値").word_wrap(true);
    Label1.back_color(0x000000C0).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.move(240, 600, 11295, 7335);
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）");
    mnu_print.caption("印刷");
    mnu_end.caption("閉じる");
}

void DataWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    st.setsudan_flag = 0;
    Label1.visible(false);
    if (st.display_kind == 1) {
        fsi_chiten_read();
        fsi_chitenoutput();
    } else if (st.display_kind == 3) {
        fsi_kyoku_read();
        fsi_kyokuoutput();
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void DataWindow::tell(const ReadResult& r, const std::string& limit) {
    const std::string& f = p_.st.data_file;
    if (!r.error.empty())
        app().msgbox("ファイル(" + f + ")が読めません。", ui::mb::Exclamation, "注意");
    else if (r.skipped > 0)
        app().msgbox("ファイル(" + f + ")の" + limit + "を超える" + std::to_string(r.skipped) + "件を読み飛ばしました。",
                     ui::mb::Exclamation, "注意");
}

std::string DataWindow::station_name(int code) const {
    const State& st = p_.st;
    for (int i = 1; i <= st.chiten_count; ++i) {
        int n = st.chiten_no[static_cast<std::size_t>(i)];
        if (n == code)
            return st.chiten_name[static_cast<std::size_t>(i)];
        if (n > code)
            break;
    }
    return std::to_string(code);
}

ScreenRule DataWindow::size_grid(double cols_wide, double cols_narrow, double rows_wide, double rows_narrow,
                                 double& u, double& h) {
    ui::Grid& g = MSFlexGrid1;
    ScreenRule r = screen_rule(app().screen_width());
    g.width(app().screen_width() - 500).height(app().screen_height() - 1800);
    u = g.width() / (r.wide ? cols_wide : cols_narrow);
    h = g.height() / (r.wide ? rows_wide : rows_narrow);
    g.font_size(r.font);
    return r;
}

void DataWindow::fsi_chiten_read() {
    State& st = p_.st;
    int code = static_cast<int>(text::val(text::mid(st.chiten_title, 3, 3)));
    tell(frostbook::fsi_chiten_read(arrays, st.data_file, code), "寒候年1951～2010の範囲外の行");
}

void DataWindow::fsi_kyoku_read() {
    State& st = p_.st;
    std::vector<int> codes;
    tell(frostbook::fsi_kyoku_read(arrays, st.data_file, codes), std::to_string(kMaxColumns) + "地点");
    st.fsi_chiten_count = static_cast<int>(codes.size());
    // Every read sets the names and codes of its own slots, so that no earlier read's names remain.
    for (int j = 1; j <= st.fsi_chiten_count; ++j) {
        int code = codes[static_cast<std::size_t>(j - 1)];
        st.col_chiten_no[static_cast<std::size_t>(j)] = code;
        st.col_chiten_name[static_cast<std::size_t>(j)] = station_name(code);
    }
}

void DataWindow::fsi_kyokuoutput() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.back_color_fixed(0x00DFF0C4);
    g.rows(st.fsi_chiten_count + 2).cols(9).fixed_rows(2).fixed_cols(1);
    double u = 0, h = 0;
    ScreenRule r = size_grid(12, 7, 30, 18, u, h);
    for (int c = 0; c < 9; ++c)
        g.col_width(c, c == 0 ? static_cast<int>(std::lround(r.f * u + 300))
                       : c % 3 == 0 ? separator_width(std::lround(r.f * u - 1100))
                                    : static_cast<int>(std::lround(r.f * u + 1700)));
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(r.f * h));
    g.clear();
    g.redraw(false);
    lbltitle.caption("統計開始からの最早・最晩");
    auto put = [&](int row, int col, const std::string& t, int align) {
        g.row(row).col(col).text(t).cell_alignment(align);
    };
    const char* row0[] = {"要素", "霜", "", "", "雪", "", "", "結氷", ""};
    for (int c = 0; c < 9; ++c) {
        put(0, c, row0[c], ui::grid_align::CenterCenter);
        put(1, c, c == 0 ? "地点＼現象" : c % 3 == 1 ? "最早(統計開始)" : c % 3 == 2 ? "最晩(統計開始)" : "",
            ui::grid_align::CenterCenter);
    }
    for (int j = 1; j <= st.fsi_chiten_count; ++j) {
        put(j + 1, 0, clean_name(st.col_chiten_name[static_cast<std::size_t>(j)]), ui::grid_align::CenterCenter);
        for (int k = 1; k <= 3; ++k) {
            put(j + 1, 3 * (k - 1) + 1, kyoku_cell(arrays.earliest(k, j)), ui::grid_align::RightCenter);
            put(j + 1, 3 * (k - 1) + 2, kyoku_cell(arrays.latest(k, j)), ui::grid_align::RightCenter);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void DataWindow::fsi_chitenoutput() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    const int last_year = std::clamp(st.max_year, kFirstSeason - 1, kLastSeason);
    g.back_color_fixed(0x00DFF0C4);
    g.cols(12).rows(last_year - 1946).fixed_rows(3).fixed_cols(1);
    double u = 0, h = 0;
    ScreenRule r = size_grid(11, 7, 26, 16, u, h);
    for (int c = 0; c < 12; ++c) {
        int w = c == 0 ? static_cast<int>(r.f * u + 200)
                : (c == 4 || c == 8) ? separator_width(r.f * u - (r.wide ? 1280 : 1080))
                                     : static_cast<int>(r.f * u + 100);
        g.col_width(c, w);
    }
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(r.f * h));
    g.clear();
    g.redraw(false);
    lbltitle.caption(st.chiten_title);
    auto put = [&](int row, int col, const std::string& t, int align) {
        g.row(row).col(col).text(t).cell_alignment(align);
    };
    const char* row0[] = {"要素", "", "霜", "", "", "", "雪", "", "", "", "結氷", ""};
    const char* row1[] = {"現象", "初日", "終日", "初終間日数", "", "初日", "終日", "初終間日数", "", "初日", "終日", "初終間日数"};
    for (int c = 0; c < 12; ++c) {
        put(0, c, row0[c], ui::grid_align::CenterCenter);
        put(1, c, row1[c], ui::grid_align::CenterCenter);
    }
    put(2, 0, "年＼統計開始", ui::grid_align::CenterCenter);
    const int start_cols[][2] = {{1, 1}, {2, 2}, {5, 4}, {6, 5}, {9, 7}, {10, 8}};
    for (const auto& sc : start_cols)
        put(2, sc[0], arrays.start(sc[1], 1) + "寒候年", ui::grid_align::CenterCenter);
    auto column_of = [](int s) { return s + (s - 1) / 3; };
    for (int y = kFirstSeason; y <= last_year; ++y) {
        int row = 3 + (y - kFirstSeason);
        put(row, 0, std::to_string(y - 1) + "～" + std::to_string(y), ui::grid_align::CenterCenter);
        bool all_flags = true;
        for (int s : {1, 2, 4, 5, 7, 8})
            all_flags = all_flags && arrays.flag(1, s, y) != 0;
        for (int s = 1; s <= 9; ++s) {
            bool date = s % 3 != 0;
            bool marked = date ? arrays.flag(1, s, y) != 0 : all_flags;
            std::string t = day_cell(arrays.value(1, s, y), date, marked);
            if (!t.empty() && t.back() == '*')
                st.setsudan_flag = 1;
            put(row, column_of(s), t, ui::grid_align::RightCenter);
        }
    }
    int last = g.rows() - 1;
    put(last, 0, "最早・最晩", ui::grid_align::CenterCenter);
    for (int k = 1; k <= 3; ++k) {
        int c = 1 + (k - 1) * 4;
        put(last, c, record_date_cell(arrays.earliest(k, 1)), ui::grid_align::RightCenter);
        put(last, c + 1, record_date_cell(arrays.latest(k, 1)), ui::grid_align::RightCenter);
    }
    if (st.setsudan_flag == 1)
        Label1.visible(true);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void DataWindow::mnu_end_Click() {
    State& st = p_.st;
    MenuWindow& m = p_.Form2;
    if (st.display_kind == 4)
        m.lstyoso.list_index(st.komoku_code == 10 ? 1 : 0);
    else
        m.lstyoso.list_index(-1);
    m.show_map(false);
    m.cmdstart.visible(false);
    unload();
}

} // namespace frostbook
