/*
 * Shows the monthly statistics of the chosen station with normals and differences, and prepares
 * the data behind the daily table. Three static tables describe the layout, and design places the
 * labels from them. on_load drives the rest: it reads the normals, finds the station's line in the
 * month file, has show_line fill the labels, and then has read_days load each day. show_line also
 * copies the summary into nichi_table in State, below the rows of the days. It relies on the index
 * arrays of World::month_load, which must have run for the same month.
 */
#include "apps/world/program.h"

#include "platform/files/io.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace world {

namespace ui = platform::ui;
namespace text = platform::text;
namespace files = platform::files;

namespace {
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kHeadBack = ui::rgb(192, 192, 255);
constexpr ui::Color kGrey = ui::rgb(192, 192, 192);
// Cells are 15 higher than the step between rows, so neighbours share a border line.
constexpr int kPitch = 240, kCell = 255;

// One item row: caption, value, second cells (field, left, width, rows spanned) and whether it has normals.
struct Second {
    int field, left, width, rows;
};
// caption indexes lblhyodai; value and the fields in second index lbldata. A normal of -1 means
// that the row has no normal and no difference cell.
struct Row {
    int caption;
    const char* text;
    int value;
    std::vector<Second> second;
    int normal = -1; // lblheinen / lblsa index
};

// A group of rows with its upright caption at the left. height must follow the number of rows:
// nine rows starting 360 below the top need 360 + 8 * 240 + 255 = 2535.
struct Block {
    const char* caption;
    int left, top, height;
    const char* caption_font;
    int first_row_top;
    std::vector<Row> rows;
};

// The indices of captions (0 to 26) and values (0 to 53) stand here exactly once each, matching
// the label arrays made in the constructor. A row added or dropped must keep that match, or a
// label is left without a place.
const std::vector<Block>& blocks() {
    static const std::vector<Block> b = {
        {"平均・合計",
         360,
         1920,
         2535,
         kGothic,
         2280,
         {{0, "平均気圧 (hPa)", 0, {{1, 3840, 615, 1}}, 0},
          {1, "平均気温 (℃)", 2, {{3, 3840, 615, 1}}, 1},
          {2, "最高気温平均 (℃)", 4, {{5, 3840, 615, 1}}},
          {3, "最低気温平均 (℃)", 6, {{7, 3840, 615, 1}}},
          {4, "蒸気圧 (hPa)", 8, {{9, 3840, 615, 1}}, 2},
          {5, "平均湿度 (％)", 10, {{11, 3840, 615, 1}}, 3},
          {6, "平均雲量 (10分比)", 12, {{13, 3840, 615, 1}}},
          {7, "合計降水量 (㎜)", 14, {{15, 3840, 615, 1}}, 4},
          {8, "平均風速 (m/s)", 16, {{17, 3840, 615, 1}}}}},
        {"合計",
         360,
         4560,
         615,
         kPGothic,
         4920,
         {{18, "最多風向（36方位）", 40, {{41, 3840, 735, 1}, {42, 4560, 615, 1}}}}},
        {"極値",
         360,
         5280,
         2535,
         kPGothic,
         5640,
         {{9, "最高気圧（hPa）", 18, {{19, 3840, 735, 1}, {22, 4560, 615, 2}}},
          {10, "最低気圧（hPa）", 20, {{21, 3840, 735, 1}}},
          {11, "最高気温（℃）", 23, {{24, 3840, 735, 1}, {27, 4560, 615, 2}}},
          {12, "最低気温（℃）", 25, {{26, 3840, 735, 1}}},
          {13, "最大湿度（％）", 28, {{29, 3840, 735, 1}, {32, 4560, 615, 2}}},
          {14, "最小湿度（％）", 30, {{31, 3840, 735, 1}}},
          {15, "日降水量の最大（㎜）", 33, {{34, 3840, 735, 1}, {35, 4560, 615, 1}}},
          {16, "最大風速（m/s）", 36, {{38, 3840, 735, 2}, {39, 4560, 615, 2}}},
          {17, "同風向（36方位）", 37, {}}}},
        {"天気日数等",
         6360,
         1920,
         2295,
         kPGothic,
         2280,
         {{19, "砂じんあらし日数", 43, {{48, 9840, 615, 5}}},
          {20, "雨日数", 44, {}},
          {21, "霧日数", 45, {}},
          {22, "雪日数", 46, {}},
          {23, "雷電日数", 47, {}},
          {24, "日降水量１㎜以上の日数", 49, {{50, 9840, 615, 1}}},
          {25, "平均雲量1.5未満の日数", 51, {{53, 9840, 615, 2}}},
          {26, "平均雲量8.5以上の日数", 52, {}}}},
    };
    return b;
}

// One column heading. Its height is 375 unless the entry gives another.
struct Head {
    const char* text;
    int left, top, width;
    double size;
    const char* font;
    int height = 375;
};

// The last entry heads the precipitation ratio. It stands at 3720 inside the table, in the line of
// the mean cloud amount, which has no normals and so leaves that space free.
const std::vector<Head>& heads() {
    static const std::vector<Head> h = {
        {"統計要素", 840, 1920, 2175, 14.25, kPGothic},
        {"値", 3000, 1920, 855, 14.25, kPGothic},
        {"   統計      日数", 3840, 1920, 615, 8.25, kPGothic},
        {"平年値", 4440, 1920, 855, 9, kGothic},
        {"平年差", 5280, 1920, 735, 9, kGothic},
        {"統計要素", 840, 4560, 2175, 14.25, kPGothic},
        {"値", 3000, 4560, 855, 14.25, kPGothic},
        {"最多風向回数", 3840, 4560, 735, 8.25, kPGothic},
        {"   統計   日数", 4560, 4560, 615, 8.25, kPGothic},
        {"統計要素", 840, 5280, 2175, 14.25, kPGothic},
        {"値", 3000, 5280, 855, 14.25, kPGothic},
        {"出現日", 3840, 5280, 735, 8.25, kPGothic},
        {"   統計   日数", 4560, 5280, 615, 8.25, kPGothic},
        {"統計要素", 6840, 1920, 2175, 14.25, kPGothic},
        {"値", 9000, 1920, 855, 14.25, kPGothic},
        {"   統計      日数", 9840, 1920, 615, 8.25, kPGothic},
        {"平年比", 5280, 3720, 735, 9, kGothic, 255},
    };
    return h;
}

// Compares the raw text, blanks included, so a marker must have the padding of its field: " -999"
// and "-999" are different here.
bool missing_normal(const std::string& n, std::initializer_list<const char*> markers) {
    for (const char* m : markers)
        if (n == m)
            return true;
    return false;
}

// Takes a value in tenths and puts one blank before it: 153 becomes " 15.3".
std::string tenths_text(double v) {
    return " " + text::format_number(v / 10.0, "#0.0");
}
} // namespace

// The label arrays must exist before design places them, so they are made here; the counts of
// headings and blocks come from the tables.
MonthWindow::MonthWindow(ui::App& app, World& p) : Form(app, "Form2"), p_(p) {
    for (std::size_t i = 0; i < blocks().size(); ++i)
        lblblock.add(static_cast<int>(i));
    for (std::size_t i = 0; i < heads().size(); ++i)
        lblhead.add(static_cast<int>(i));
    for (int i = 0; i <= 26; ++i)
        lblhyodai.add(i);
    for (int i = 0; i <= 53; ++i)
        lbldata.add(i);
    for (int i = 0; i <= 4; ++i) {
        lblheinen.add(i);
        lblsa.add(i);
    }
    cmdowari.on_click = [this] {
        // this-> is needed because the constructor's parameter app hides the member function of
        // that name.
        if (this->app().msgbox("プログラムを終了します", ui::mb::OKCancel + ui::mb::Critical, "終了") ==
            ui::mb::IDOK)
            this->app().end();
    };
    cmdclose.on_click = [this] {
        p_.show_menu();
        unload();
    };
    cmdday.on_click = [this] { p_.Form4.build(); };
}

void MonthWindow::design() {
    caption("月統計値表").move(0, 0, 10830, 8010).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 9.75);
    lbltitle.move(360, 240, 3855, 400).back_color(kGrey).font(kPGothic, 18).caption("");
    lblchiten.move(360, 840, 8295, 400).back_color(kGrey).font(kPGothic, 14.25, true).caption("");
    lblikeido.move(360, 1440, 4935, 375).back_color(kGrey).font(kPGothic, 12).caption("");
    lblmemo.move(5520, 1560, 4935, 375)
        .fore_color(ui::rgb(255, 0, 0))
        .font(kPGothic, 11.25, true)
        .back_style(0);
    cmdowari.move(8760, 120, 1695, 375).caption("プログラム終了");
    cmdclose.move(8760, 600, 1695, 375).caption("地点選択へ戻る").font(kPGothic, 9);
    cmdday.move(8760, 1080, 1695, 375).caption("日別値の表示");
    Label1.move(6360, 4320, 4095, 375).fore_color(ui::rgb(0, 0, 255)).font(kGothic, 9.75).word_wrap(true);
    Label1.back_style(0).caption(
        "【注意】「砂じんあらし」に「地ふぶき」が含　　　　まれてしまう場合があります。");
    lblmsg.move(6360, 4920, 4215, 1455).fore_color(ui::rgb(192, 0, 0)).font(kPGothic, 11.25).word_wrap(true);
    lblmsg.back_style(0).caption("");
    for (std::size_t i = 0; i < heads().size(); ++i) {
        const Head& h = heads()[i];
        lblhead(static_cast<int>(i))
            .move(h.left, h.top, h.width, h.height)
            .caption(h.text)
            .font(h.font, h.size);
        lblhead(static_cast<int>(i)).back_color(kHeadBack).border_style(1).alignment(ui::align::Center);
        lblhead(static_cast<int>(i)).word_wrap(true);
    }
    for (std::size_t bi = 0; bi < blocks().size(); ++bi) {
        const Block& b = blocks()[bi];
        lblblock(static_cast<int>(bi))
            .move(b.left, b.top, 480, b.height)
            .caption(b.caption)
            .font(b.caption_font, 14.25);
        lblblock(static_cast<int>(bi)).border_style(1).alignment(ui::align::Center).word_wrap(true);
        lblblock(static_cast<int>(bi)).back_color(kHeadBack);
        // Blocks come in two columns, told apart by their left edge: 360 puts the values at 3000,
        // any other at 9000.
        const int caption_left = b.left + 480, value_left = b.left == 360 ? 3000 : 9000;
        for (std::size_t r = 0; r < b.rows.size(); ++r) {
            const Row& row = b.rows[r];
            const int top = b.first_row_top + kPitch * static_cast<int>(r);
            lblhyodai(row.caption).move(caption_left, top, 2175, kCell).caption(row.text).border_style(1);
            lblhyodai(row.caption).back_color(0x00FFFFFF);
            lbldata(row.value).move(value_left, top, 855, kCell).caption("").border_style(1);
            lbldata(row.value).alignment(ui::align::Right).back_color(0x00FFFFFF);
            for (const Second& s : row.second) {
                // The height covers the rows spanned: 2 rows give 240 + 255 = 495, 5 rows give
                // 1215.
                lbldata(s.field).move(s.left, top, s.width, kPitch * (s.rows - 1) + kCell).caption("");
                lbldata(s.field).border_style(1).alignment(ui::align::Right).back_color(0x00FFFFFF);
            }
            if (row.normal >= 0) {
                lblheinen(row.normal).move(4440, top, 855, kCell).caption("").border_style(1);
                lblheinen(row.normal).alignment(ui::align::Right).back_color(0x00FFFFFF);
                // The ratio of the precipitation stands below its own heading.
                const int sa_top = row.normal == 4 ? 3720 + kPitch : top;
                // For the precipitation 3720 + 240 = 3960, which equals the top of its row, 2280 +
                // 7 * 240. The ratio therefore lines up with its row as long as that row stays the
                // eighth.
                lblsa(row.normal).move(5280, row.normal == 4 ? sa_top : top, 735, kCell).caption("");
                lblsa(row.normal).border_style(1).alignment(ui::align::Right).back_color(0x00FFFFFF);
            }
        }
    }
}

// The order matters: the normals and month_days must be set before show_line uses them, and
// read_days needs month_days for its loop.
void MonthWindow::on_load() {
    State& s = p_.st;
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form7.show();
    p_.Form7.lblmsg.visible(true).caption("平年値を読み込んでいます");
    p_.Form7.prgbar1.visible(false);
    p_.Form7.lblmsg.refresh();

    const std::string& base = s.base_of(s.sel_nen);
    // The defaults stand for a station that the normals file does not list, or when the file
    // cannot be read.
    s.heinen_data = normals_defaults();
    std::vector<std::string> unreadable;
    if (auto bytes = p_.read_data(base + kNormalsFile, unreadable)) {
        // The callback returns true to go on and false to stop, so the first line of the station
        // is the one taken.
        for_each_line(*bytes, [&](std::size_t, std::string_view line) {
            if (column_value(line, 1, 5) != s.station_no)
                return true;
            s.heinen_data = normals_of(line, s.sel_tuki);
            return false;
        });
    }
    s.month_days = days_in_month(s.sel_nen, s.sel_tuki);
    // No other station's summary reaches the daily table or its print.
    for (auto& row : s.nichi_table)
        row.fill("");

    bool shown = false;
    const std::string month_name = base + month_file(s.sel_nen, s.sel_tuki);
    // Unlike the normals, whose absence passes without a word, a month file that cannot be read is
    // announced at once.
    auto bytes = files::read_all(month_name);
    if (bytes) {
        p_.tell_damage(month_name, *bytes);
        // Reading goes on after a match, so if the station had two lines the later one would
        // overwrite the earlier. j is the line's number, by which show_line finds the index data.
        for_each_line(*bytes, [&](std::size_t j, std::string_view line) {
            if (column_value(line, 1, 5) == s.station_no) {
                show_line(static_cast<int>(j), std::string(line));
                shown = true;
            }
            return true;
        });
    } else {
        p_.file_unreadable(month_name);
    }
    p_.tell_unreadable(unreadable);
    if (!shown) {
        lbltitle.caption(std::to_string(s.sel_nen) + "年" + std::to_string(s.sel_tuki) + "月の月統計値");
        std::string no = std::to_string(s.station_no);
        // The number is held as an integer, so the leading zero of a five-digit station number is
        // put back: 1234 becomes 01234.
        if (s.station_no < 10000)
            no = "0" + no;
        lblchiten.caption(no + "  この月のデータはありません");
        lblikeido.caption(" ");
    }

    p_.Form7.prgbar1.visible(true).max(s.month_days);
    p_.Form7.lblmsg.caption("月別値と日別値を読み込み中");
    read_days();
    p_.Form7.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    // The daily table needs both the station's month line and at least one day file that lists the
    // station. The memo speaks of the days, so it appears just when no day was found.
    if (s.dy_found == 0 || !shown) {
        cmdday.visible(false);
        if (s.dy_found == 0)
            lblmemo.caption("日別データは収録されていません");
    }
}

// Fills the window from one line of the month file. j counts lines from 1 and must follow the
// numbering of World::month_load, whose arrays are read at the same index.
void MonthWindow::show_line(int j, const std::string& line) {
    State& s = p_.st;
    // Lines past the tables of the month load carry no index fields.
    const bool indexed = j >= 1 && j <= s.mn_count;
    const auto jj = static_cast<std::size_t>(indexed ? j : 0);
    lbltitle.caption(std::string(column(line, 6, 4)) + "年" + std::to_string(column_value(line, 21, 2)) +
                     "月の月統計値");
    // The values for a line without index data are the same ones month_load fills in for a station
    // that the index lacks.
    s.ido = indexed ? s.mn_ido[jj] : -9999;
    s.keido = indexed ? s.mn_keido[jj] : -99999;
    const int h = indexed ? s.mn_kiatukei[jj] : -999;
    // Kept in State because the hourly window later adds jisa[0] to its slots to get the local
    // hour.
    s.jisa = jisa_of(indexed ? s.mn_jisa[jj] : 0);
    const std::string name = indexed ? text::rtrim(s.mn_chiten_name[jj]) : std::string();
    if (name.empty())
        lblchiten.caption(std::string(column(line, 1, 5)));
    else
        lblchiten.caption(std::string(column(line, 1, 5)) + "  " + name + " (" + s.sel_country + ")");
    lblikeido.caption(latitude_text(s.ido) + " " + longitude_text(s.keido) + " " + height_text(h));

    // Mean, highest and lowest pressure each have their own indicator in the line. Where
    // pressure_captions knows none, the caption stays as it was.
    if (auto c = pressure_captions(column(line, 28, 1)))
        lblhyodai(0).caption(c->mean);
    if (auto c = pressure_captions(column(line, 81, 1)))
        lblhyodai(9).caption(c->highest);
    if (auto c = pressure_captions(column(line, 91, 1)))
        lblhyodai(10).caption(c->lowest);

    const auto mn = month_fields(line);
    const int md = s.month_days;
    auto& sum = s.nichi_table;
    // Rows count from the end of the month: 1 holds the month's values, 2 the normals, 3 the
    // differences. In a month of 30 days these are rows 31 to 33.
    auto put = [&](int row, int col, const std::string& t) {
        sum[static_cast<std::size_t>(md + row)][static_cast<std::size_t>(col)] = t;
    };
    for (int k = 0; k <= 53; ++k) {
        // The last entry, mn[54], is the pressure indicator and goes along for each field. Without
        // a text the label stays as it is, and its normals are not worked out either.
        auto t = display_text(month_field_kind(k), mn[static_cast<std::size_t>(k)], mn[54]);
        if (!t)
            continue;
        lbldata(k).caption(*t);
        if (k == 0 || k == 2 || k == 8 || k == 10 || k == 14)
            normal_cells(k, mn);
    }
    // Reads back what the label shows, so the daily table carries the same wording; the copying
    // must come after the loop above.
    auto cap = [&](int k) { return lbldata(k).caption(); };
    // The commas make one statement of the three calls, so the condition governs them all. Without
    // a pressure text these cells keep the blanks set in on_load.
    if (display_text(Kind::P, mn[0], mn[54]))
        put(1, 1, cap(0)), put(2, 1, lblheinen(0).caption()), put(3, 1, lblsa(0).caption());
    put(1, 2, cap(2)), put(2, 2, lblheinen(1).caption()), put(3, 2, lblsa(1).caption());
    put(1, 3, cap(4));
    put(1, 4, cap(6));
    put(1, 5, cap(10)), put(2, 5, lblheinen(3).caption()), put(3, 5, lblsa(3).caption());
    put(1, 6, cap(14)), put(2, 6, lblheinen(4).caption()), put(3, 6, lblsa(4).caption());
    put(1, 7, cap(16));
    put(1, 10, cap(12));
    // Columns 11 to 15 take fields 43 to 47, the day counts from dust storm to thunder.
    for (int c = 11; c <= 15; ++c)
        put(1, c, cap(32 + c));
    // These three counts go into the third summary row, not the first.
    put(3, 16, cap(49));
    put(3, 17, cap(51));
    put(3, 18, cap(52));
}

// Works out the normal and the difference for one of the fields 0, 2, 8, 10 and 14. Blank and
// missing markers are tested on the raw text, since as numbers a blank could not be told from
// zero. A normal marked missing shows a cross and gives no difference.
void MonthWindow::normal_cells(int field, const std::array<std::string, 55>& mn) {
    State& s = p_.st;
    const std::string& V = mn[static_cast<std::size_t>(field)];
    const double v = text::val(V);
    // r is the index of the label pair and r + 1 the place in heinen_data. Field 14, the
    // precipitation, falls to the last case, 4.
    const int r = field == 0 ? 0 : field == 2 ? 1 : field == 8 ? 2 : field == 10 ? 3 : 4;
    const std::string& N = s.heinen_data[static_cast<std::size_t>(r + 1)];
    const double n = text::val(N);
    std::string normal = " ", diff = " ";
    switch (r) {
    case 0: {
        lblmsg.caption("");
        const std::string& nind = s.heinen_data[8];
        const std::string mind = mn[54];
        // Under indicators 0 and 8 the value is in tenths and shows one decimal; under any other
        // it shows as a whole number.
        const bool hpa = mind == "0" || mind == "8";
        auto fmt = [&](double x) { return hpa ? tenths_text(x) : " " + text::format_number(x, "0"); };
        const bool n_missing = missing_normal(N, {" -999", "-9999"});
        if (is_blank(N))
            normal = " ";
        else if (n_missing)
            normal = "× ";
        else if (n == 0)
            normal = " ";
        else if (nind != mind) {
            const auto c = pressure_captions(nind);
            const bool named = c && nind != "9" && nind != " " && !nind.empty();
            lblmsg.caption("平均気圧のリマーク（" + lblhyodai(0).caption() + "）と平年値のリマーク（" +
                           (named ? c->mean : std::string("気圧指示符不明")) +
                           "）が異なるため、平年値と平年差を強制的に空欄にしました。");
        } else
            normal = fmt(n);
        // With equal indicators and both values present, 10132 against 10118 gives 14, shown as "
        // 1.4".
        if (nind == mind && v != 0 && !is_blank(V) && V != "-9999" && n != 0 && !is_blank(N) && !n_missing)
            diff = fmt(v - n);
        break;
    }
    case 1:
    case 2: {
        const bool n_missing = N == "-999";
        normal = is_blank(N) ? " " : n_missing ? "× " : n == 0 ? " " : tenths_text(n);
        // Both values are in tenths: 153 against 148 shows " 14.8" and " 0.5".
        if (!is_blank(V) && V != "-999" && !is_blank(N) && !n_missing)
            diff = tenths_text(v - n);
        break;
    }
    case 3: {
        // Humidity is in whole units, so nothing is divided by ten, and its own missing marker is
        // "-99".
        const bool n_missing = N == "-999";
        normal = is_blank(N) ? " " : n_missing ? "× " : n == 0 ? " " : " " + text::format_number(n, "0");
        if (!is_blank(V) && V != "-99" && !is_blank(N) && !n_missing)
            diff = " " + text::format_number(v - n, "##");
        break;
    }
    default: {
        // The texts compared here are six characters wide; without the leading blanks they would
        // not match.
        const bool n_missing = N == "  -999";
        normal = is_blank(N) ? " " : n_missing ? "× " : n == 0 ? "－ " : tenths_text(n);
        // A ratio instead of a difference. The normal is in tenths and the month's value is not,
        // hence the factor ten: 85 against 1000 gives 0.85, shown as 85.0%. The tests for zero
        // keep the division from a zero normal.
        if (!is_blank(V) && V != "-999" && v != 0 && v != -1 && !is_blank(N) && !n_missing && N != "     0" &&
            N != "    -1" && n != 0)
            diff = text::format_number(v * 10 / n, "#0.0%");
        break;
    }
    }
    lblheinen(r).caption(normal);
    lblsa(r).caption(diff);
}

// Fills dy_field and dy_flag for each day of the month, with days counted from 1. Needs
// month_days, and leaves in dy_found whether the station was met at all.
void MonthWindow::read_days() {
    State& s = p_.st;
    s.dy_found = 0;
    const std::string& base = s.base_of(s.sel_nen);
    std::vector<std::string> unreadable;
    for (int d = 1; d <= s.month_days; ++d) {
        p_.Form7.prgbar1.value(d);
        // Starting from a blank day means that a day without a line overwrites what another
        // station or month left in the arrays.
        DayFields f = blank_day();
        // A day file that cannot be read counts as one without the station's line; one that is there is
        // named after the days are read.
        if (auto bytes = p_.read_data(base + daily_file(s.sel_nen, s.sel_tuki, d), unreadable)) {
            for_each_line(*bytes, [&](std::size_t, std::string_view line) {
                if (column_value(line, 1, 5) != s.station_no)
                    return true;
                // Set before the day is checked, so a line of the station counts as found even
                // when it belongs to another day.
                s.dy_found = 1;
                // The line carries its own day; one that differs from the file's day is passed
                // over and the search goes on.
                if (column_value(line, 12, 2) != d)
                    return true;
                f = day_fields(line);
                return false;
            });
        }
        const auto dd = static_cast<std::size_t>(d);
        for (std::size_t k = 1; k <= 26; ++k)
            s.dy_field[k][dd] = f.field[k];
        for (std::size_t c = 1; c <= 4; ++c)
            s.dy_flag[c][dd] = f.flag[c];
    }
    p_.tell_unreadable(unreadable);
}

} // namespace world
