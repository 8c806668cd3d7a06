#include "apps/netannual/program.h"
#include "apps/netannual/station_files.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace netannual {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kGreen = 0x00008000;
constexpr int kRightCenter = 7; // right, vertically centred
const char* const kMonths[13] = {"",    "１月", "２月", "３月", "４月", "５月", "６月",
                                 "７月", "８月", "９月", "10月", "11月", "12月"};

int twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}

bool spacer_col0(int c) {
    return c == 9 || c == 20 || c == 25 || c == 27;
}

// A value cell: right-aligned, vertically centred.
void value_cell(ui::Grid& g, int r, int c, const std::string& t) {
    g.row(r).col(c).cell_alignment(kRightCenter);
    g.text_matrix(r, c, t);
}

std::string number_cell(const MonthlyAnnualTable& t, int item, int m) {
    const double v = t.value[static_cast<std::size_t>(item)][static_cast<std::size_t>(m)];
    return remark_append(real_item(item) ? real_text(v) : integer_text(v),
                         t.remark[static_cast<std::size_t>(item)][static_cast<std::size_t>(m)], "ma");
}

// A time or direction cell after the number cell it follows: "× " when that one shows the missing mark.
std::string follow_cell(const std::string& before, const std::string& own) {
    return text::trim(before) == "×" ? std::string("× ") : own;
}

std::string time_cell(const MonthlyAnnualTable& t, int item, int m, const std::string& pattern) {
    const std::size_t i = static_cast<std::size_t>(item), k = static_cast<std::size_t>(m);
    return remark_append(occurrence_text(static_cast<long>(t.value[i][k]), pattern), t.remark[i][k], "ma");
}

std::string direction_cell(const MonthlyAnnualTable& t, int item, int m) {
    const std::size_t i = static_cast<std::size_t>(item), k = static_cast<std::size_t>(m);
    return remark_append(kazamuki_name(static_cast<long>(t.value[i][k])), t.remark[i][k], "ma");
}
} // namespace

YearTableWindow::YearTableWindow(ui::App& app, Netannual& p) : Form(app, "Form4"), p_(p) {
    mnuend.on_click = [this] { this->app().end(); };
    mnufowerd.on_click = [this] { step(-1); };
    mnunext.on_click = [this] { step(1); };
    mnuclip.on_click = [this] { mnuclip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnuclose.on_click = [this] { unload(); };
}

void YearTableWindow::design() {
    caption("zazi月・年統計値の表示").move(0, 0, 11655, 8100).back_color(0x00C0C0C0);
    window_state(ui::window_state::Maximized);
    MSFlexGrid1.move(240, 1200, 11175, 6615);
    lblyear.add(0).move(240, 240, 1335, 495).caption("2000年");
    lblyear.add(1).move(240, 240, 2655, 495).caption("2000年");
    lblfuken.add(0).move(1680, 240, 3135, 495).caption("府県名");
    lblfuken.add(1).move(5040, 240, 3135, 495).caption("府県名");
    for (int i = 0; i <= 1; ++i) {
        lblyear(i).fore_color(kGreen).back_style(0).font(kPGothic, 20.25);
        lblfuken(i).fore_color(kGreen).back_style(0).font(kPGothic, 20.25);
    }
    lbltitle.move(240, 720, 10335, 495).back_style(0).fore_color(kGreen).font(kPGothic, 20.25);
    lblmsg.move(8880, 720, 2535, 495).back_style(0).alignment(ui::align::Center).fore_color(kGreen);
    lblmsg.font(kPGothic, 18);
    mnuend.caption("全終了");
    mnufowerd.caption("≪前の地点");
    mnunext.caption("次の地点≫");
    mnucopy.caption("コピー");
    mnuclip.caption("表示されている地点をクリップボードに貼り付け（タブ区切り）").under(mnucopy);
    mnu_printout.caption("印刷");
    mnu_print.caption("選択した地点をすべて印刷").under(mnu_printout);
    mnuclose.caption("閉じる");
}

void YearTableWindow::on_load() {
    const State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The window works from the choice made when it opened; the menu may change meanwhile.
    c_.data_kind = st.data_kind;
    c_.sel_year = st.sel_year;
    c_.area_title = st.area_title;
    c_.stations.assign(st.sel_chiten_list.begin() + 1, st.sel_chiten_list.begin() + 1 + st.sel_chiten_count);
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2);
    pos_ = 1;
    p_.st.sel_chiten_pos = 1;
    const int n = static_cast<int>(c_.stations.size());
    mnunext.enabled(n > 1);
    mnufowerd.enabled(false);
    data_step();
    app().mouse_pointer(ui::pointer::Arrow);
}

const std::string& YearTableWindow::shown_line() const {
    return c_.stations[static_cast<std::size_t>(pos_ - 1)];
}

int YearTableWindow::year() const {
    return text::val_integer<int>(c_.sel_year);
}

void YearTableWindow::data_step() {
    p_.st.sel_chiten = text::left(shown_line(), 5);
    const std::string station = p_.st.sel_chiten;
    switch (c_.data_kind) {
    case 0:
        grid_make0();
        monthly_annual_load(station);
        data_hyoji0();
        break;
    case 1:
        grid_make1();
        monthly_annual_load(station);
        data_hyoji1();
        break;
    default:
        grid_make2();
        file_read2(station);
        data_hyoji2();
        break;
    }
}

void YearTableWindow::step(int by) {
    const int n = static_cast<int>(c_.stations.size());
    const int to = pos_ + by;
    if (to >= 1 && to <= n) {
        mnufowerd.enabled(true);
        mnunext.enabled(true);
        pos_ = to;
        p_.st.sel_chiten_pos = to;
        data_step();
    }
    if (pos_ == 1)
        mnufowerd.enabled(false);
    if (pos_ == n)
        mnunext.enabled(false);
}

void YearTableWindow::read_station(const std::string& station) {
    p_.st.sel_chiten = station;
    if (c_.data_kind == 2)
        file_read2(station);
    else
        monthly_annual_load(station);
}

// The bytes of a station's file; nothing when it cannot be read, which is told only for a file that is there
// (a missing file is the station's missing data, reported by the table alone).
std::optional<std::string> YearTableWindow::read_station_file(const std::string& path, std::uint64_t limit) {
    UnreadFiles unread;
    auto bytes = read_table_file(path, limit, unread);
    unread.tell(app());
    return bytes;
}

void YearTableWindow::monthly_annual_load(const std::string& station) {
    data_missing = 0;
    const std::string path = monthly_annual_path(p_.st.data_path, station, c_.sel_year);
    auto bytes = read_station_file(path, shared::network::kMaxStationFileBytes);
    if (!bytes) {
        data_missing = 1;
        return;
    }
    table = tukinen_csv_read(shared::network::split_lines(*bytes));
}

void YearTableWindow::file_read2(const std::string& station) {
    data_missing = 0;
    const std::string path = season_file_path(p_.st.data_path, year());
    std::optional<SeasonGroup> g;
    if (auto bytes = read_station_file(path, 64u << 20))
        g = find_season_group(*bytes, station);
    if (!g) {
        data_missing = 1;
        snow_season_text = blank_season_texts();
        return;
    }
    snow_season_text = season_texts(*g);
}

void YearTableWindow::layout(int rows, int cols, int fixed_rows, int fixed_cols, int column_divisor) {
    ui::Grid& g = MSFlexGrid1;
    g.rows(rows).cols(cols).fixed_rows(fixed_rows).fixed_cols(fixed_cols);
    const int gw = app().screen_width() - 600, gh = app().screen_height() - 2300;
    g.width(gw).height(gh);
    wide_ = app().screen_width() > 14000;
    s_ = wide_ ? 1.0 : 0.8;
    h_unit_ = gh / (wide_ ? 30.0 : 20.0);
    g.font_size(wide_ ? 11 : 10);
    w_unit_ = g.width() / static_cast<double>(column_divisor);
}

void YearTableWindow::grid_make0() {
    ui::Grid& g = MSFlexGrid1;
    layout(17, 29, 3, 1, app().screen_width() > 14000 ? 15 : 9);
    const double W = w_unit_, s = s_;
    const bool late = year() >= 2003;
    for (int c = 0; c < 29; ++c) {
        double w = s * (W + 100);
        if (c == 0)
            w = s * (W - 200);
        else if (c == 5 || c == 14 || c == 16 || c == 24)
            w = s * (W + (late ? 500 : 150));
        else if (spacer_col0(c))
            w = s * 70;
        g.col_width(c, twips(w));
    }
    for (int r = 0; r < 17; ++r)
        g.row_height(r, twips(r == 15 ? s * 70 : s * h_unit_));
    g.back_color_fixed(text::right(shown_line(), 5) == "(雨のみ)" ? 0x00EEDDC0 : 0x00D0F0CC);
    g.clear();
    g.redraw(false);
    for (int m = 1; m <= 12; ++m)
        value_cell(g, m + 2, 0, kMonths[m]);
    value_cell(g, 16, 0, "全年");
    g.redraw(true);
}

void YearTableWindow::grid_make1() {
    ui::Grid& g = MSFlexGrid1;
    layout(16, 9, 2, 2, 8);
    const double W = w_unit_, s = s_;
    for (int c = 0; c < 9; ++c) {
        double w = s * (W + 100);
        if (c == 0)
            w = s * (W - (wide_ ? 1000 : 500));
        else if (c == 1)
            w = s * (W - (wide_ ? 900 : 500));
        else if (c == 5)
            w = s * 70;
        g.col_width(c, twips(w));
    }
    for (int r = 0; r < 16; ++r)
        g.row_height(r, twips(r == 14 ? s * 70 : s * h_unit_));
    g.back_color_fixed(0x00E7DDC0);
    g.clear();
    g.redraw(false);
    value_cell(g, 2, 0, c_.sel_year + "年");
    for (int m = 1; m <= 12; ++m)
        value_cell(g, m + 1, 1, kMonths[m]);
    value_cell(g, 15, 1, "寒候年");
    g.redraw(true);
}

void YearTableWindow::grid_make2() {
    ui::Grid& g = MSFlexGrid1;
    layout(12, 5, 2, 2, 8);
    const double W = w_unit_, s = s_;
    for (int c = 0; c < 5; ++c) {
        double w = s * (W + 100);
        if (c == 0)
            w = s * (W - (wide_ ? 1000 : 500));
        else if (c == 1)
            w = s * (W - (wide_ ? 900 : 500));
        g.col_width(c, twips(w));
    }
    for (int r = 0; r < 12; ++r)
        g.row_height(r, twips(r == 10 ? s * 70 : s * h_unit_));
    g.back_color_fixed(0x00E7DDC0);
    g.clear();
    g.redraw(false);
    value_cell(g, 2, 0, std::to_string(year() - 1) + "年");
    value_cell(g, 2, 1, "10月");
    value_cell(g, 3, 1, "11月");
    value_cell(g, 4, 1, "12月");
    value_cell(g, 5, 0, c_.sel_year + "年");
    for (int m = 1; m <= 5; ++m)
        value_cell(g, m + 4, 1, kMonths[m]);
    value_cell(g, 11, 1, "寒候年");
    g.redraw(true);
}

namespace {
enum class Cell { integer, real, time, direction };
struct Column {
    int col;
    const char* head[3];
    int item;
    Cell cell;
    const char* pattern; // time cells: "dd", or nullptr for the year's pattern
    int follows;         // time and direction cells: the number cell they follow (0: none)
};

// The network elements' columns, in the order they are written.
const Column kNetwork[] = {
    {1, {"降水量", "合計", nullptr}, 1, Cell::integer, nullptr, 0},
    {2, {"(㎜)", "日最大", nullptr}, 4, Cell::integer, nullptr, 0},
    {3, {nullptr, "起日", nullptr}, 5, Cell::time, "dd", 2},
    {4, {nullptr, "時間最大", nullptr}, 2, Cell::integer, nullptr, 0},
    {5, {nullptr, "起日時刻", nullptr}, 3, Cell::time, nullptr, 4},
    {6, {nullptr, "１㎜以上", "日数"}, 26, Cell::integer, nullptr, 0},
    {7, {nullptr, "10㎜以上", "日数"}, 27, Cell::integer, nullptr, 0},
    {8, {nullptr, "30㎜以上", "日数"}, 28, Cell::integer, nullptr, 0},
    {10, {"気　温", "日最高", "平均"}, 13, Cell::real, nullptr, 0},
    {11, {"(℃)", "日最低", "平均"}, 14, Cell::real, nullptr, 0},
    {12, {nullptr, "日平均", "平均"}, 12, Cell::real, nullptr, 0},
    {13, {nullptr, "日最高", "極値"}, 15, Cell::real, nullptr, 0},
    {14, {nullptr, "起日時刻", nullptr}, 16, Cell::time, nullptr, 13},
    {15, {nullptr, "日最低", "極値"}, 17, Cell::real, nullptr, 0},
    {16, {nullptr, "起日時刻", nullptr}, 18, Cell::time, nullptr, 15},
    {17, {nullptr, "最高25℃", "以上日数"}, 39, Cell::integer, nullptr, 0},
    {18, {nullptr, "最高30℃", "以上日数"}, 40, Cell::integer, nullptr, 0},
    {19, {nullptr, "最低０℃", "未満日数"}, 42, Cell::integer, nullptr, 0},
    {21, {"風　速", "平均風速", nullptr}, 6, Cell::real, nullptr, 0},
    {22, {"(m/s)", "最大風速", nullptr}, 7, Cell::integer, nullptr, 0},
    {23, {nullptr, "同風向", nullptr}, 9, Cell::direction, nullptr, 22},
    {24, {nullptr, "起日時刻", nullptr}, 8, Cell::time, nullptr, 22},
    {26, {"最多風向", "(16方位)", nullptr}, 10, Cell::direction, nullptr, 0},
    {28, {"日照時間", "(時間)", nullptr}, 19, Cell::real, nullptr, 0},
};

const Column kDepth[] = {
    {2, {"積雪(cm)", "最深積雪", nullptr}, 24, Cell::integer, nullptr, 0},
    {3, {nullptr, "起日", nullptr}, 25, Cell::time, "dd", 2},
    {4, {nullptr, "３cm以上の日数", nullptr}, 57, Cell::integer, nullptr, 0},
    {6, {"積雪1時間差(cm)", "合計", nullptr}, 20, Cell::integer, nullptr, 0},
    {7, {nullptr, "最大", nullptr}, 22, Cell::integer, nullptr, 0},
    {8, {nullptr, "起日", nullptr}, 23, Cell::time, "dd", 7},
};

void headings(ui::Grid& g, const Column& c, int rows) {
    for (int r = 0; r < rows; ++r)
        if (c.head[r])
            g.text_matrix(r, c.col, c.head[r]);
}
} // namespace

void YearTableWindow::data_hyoji0() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    const std::string year_pattern = year() >= 2003 ? "ddhhnn" : "ddhh";
    for (const Column& c : kNetwork) {
        headings(g, c, 3);
        for (int m = 1; m <= 13; ++m) {
            const int r = m == 13 ? 16 : m + 2;
            std::string t;
            if (data_missing == 0) {
                const std::string before = c.follows ? g.text_matrix(r, c.follows) : std::string();
                switch (c.cell) {
                case Cell::integer:
                case Cell::real:
                    t = number_cell(table, c.item, m);
                    break;
                case Cell::time:
                    if (m == 13)
                        t.clear();
                    else
                        t = follow_cell(before, time_cell(table, c.item, m, c.pattern ? c.pattern : year_pattern));
                    break;
                case Cell::direction:
                    t = c.follows ? follow_cell(before, direction_cell(table, c.item, m))
                                  : direction_cell(table, c.item, m);
                    break;
                }
            }
            value_cell(g, r, c.col, t);
        }
    }
    set_labels();
    g.redraw(true);
}

void YearTableWindow::data_hyoji1() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (const Column& c : kDepth) {
        headings(g, c, 2);
        for (int m = 1; m <= 13; ++m) {
            const int r = m == 13 ? 15 : m + 1;
            std::string t;
            if (data_missing == 0) {
                if (c.cell == Cell::time)
                    t = follow_cell(g.text_matrix(r, c.follows),
                                    time_cell(table, c.item, m, m == 13 ? "mmdd" : "dd"));
                else
                    t = number_cell(table, c.item, m);
            }
            value_cell(g, r, c.col, t);
        }
    }
    set_labels();
    g.redraw(true);
}

void YearTableWindow::data_hyoji2() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    if (data_missing == 1)
        snow_season_text = blank_season_texts();
    g.text_matrix(0, 2, "積雪(cm)");
    g.text_matrix(1, 2, "最深積雪");
    g.text_matrix(1, 3, "起日");
    g.text_matrix(1, 4, "０cm以上の日数");
    for (std::size_t v = 1; v <= 9; ++v) {
        const int r = v == 9 ? 11 : static_cast<int>(v) + 1;
        value_cell(g, r, 2, snow_season_text[1][v]);
        if (v <= 8)
            value_cell(g, r, 3, snow_season_text[2][v]);
        value_cell(g, r, 4, snow_season_text[3][v]);
    }
    set_labels();
    g.redraw(true);
}

void YearTableWindow::set_labels() {
    lbltitle.caption(shown_line());
    const bool net = c_.data_kind == 0;
    lblyear(0).visible(net);
    lblfuken(0).visible(net);
    lblyear(1).visible(!net);
    lblfuken(1).visible(!net);
    if (net)
        lblyear(0).caption(c_.sel_year + "年");
    else
        lblyear(1).caption(std::to_string(year() - 1) + "～" + c_.sel_year + "年");
    lblfuken(net ? 0 : 1).caption(c_.area_title);
    lblmsg.left(app().screen_width() > 14000 ? 13000 : 9120);
    lblmsg.caption(std::to_string(pos_) + "／" + std::to_string(c_.stations.size()) + "地点");
}

void YearTableWindow::mnuclip_Click() {
    const int i = c_.data_kind == 0 ? 0 : 1;
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.keep_row = [](const ui::Grid& g, int r) { return r != g.rows() - 2; };
    if (c_.data_kind == 0)
        o.keep_col = [](const ui::Grid&, int c) { return !spacer_col0(c); };
    shared::grid_copy(app(), MSFlexGrid1,
                      lblyear(i).caption() + "\t" + lblfuken(i).caption() + "\t" + lbltitle.caption(), o);
}

void YearTableWindow::mnu_print_Click() {
    year_table_print(app(), *this, p_.Form5);
}

} // namespace netannual
