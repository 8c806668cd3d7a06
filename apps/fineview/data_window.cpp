/*
 * Shows one day of a month of 10-minute readings in a grid and hands the data on to the clipboard,
 * a CSV file or the printer. file_read and data_henkan prepare month, hyo_sakusei sizes, clears
 * and heads the grid, and data_hyouji fills in the chosen day; hyo_sakusei must come first, since
 * its clear would wipe the rows. Clipboard and printouts copy the grid's text, so they carry the
 * day on screen, while the CSV file is built from month. The small windows for day and print style
 * store their choice in p_.st and then call the data window.
 */
#include "apps/fineview/program.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"
#include "shared/print/print_surface.h"
#include "shared/windows/csv_output.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace fineview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace print = shared::print;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// Both marks are compared with ==, so a stored value must be exactly one of these floats to count
// as a mark; one merely close to 99.1 would be shown as a reading.
constexpr float kMissing = 99.0f;
constexpr float kNoValue = 99.1f;

std::string two(int v) {
    return text::format_integer(v, "0#");
}

// The shortest decimal form of a single-precision value in tenths (0, 1.5, 12).
std::string shortest(float v) {
    // A float such as 0.3f is slightly off once widened to double, so the value is rounded to
    // whole tenths first. 0.3f gives 3 and prints as "0.3"; 12.0f gives 120, which divides by ten
    // and prints as "12" without a decimal.
    double tenths = std::nearbyint(static_cast<double>(v) * 10);
    if (std::fmod(tenths, 10) == 0)
        return std::to_string(static_cast<long>(tenths / 10));
    return text::format_number(tenths / 10, "0.0");
}
} // namespace

// s counts the ten-minute steps of hour h from 1 to 6 and names the end of the step, so step 6
// belongs to the next full hour. h = 0, s = 1 gives 00時10分, and h = 23, s = 6 gives 24時00分, not
// 00時00分 of the following day.
std::string time_label(int h, int s) {
    if (s == 6)
        return two(h + 1) + "時00分";
    return two(h) + "時" + text::format_integer(10 * s, "##") + "分";
}

// Turns one reading into its cell text: "/" when its flag bit or its first mark is set, an empty
// text for the second mark, otherwise the value. column counts from 1 and d from 1, h from 0 and s
// from 1, as they index the arrays. An unknown kind or a column the kind does not have gives an
// empty text.
std::string grid_cell(const MonthData& m, int kind, int column, int d, int h, int s, bool bits) {
    auto D = static_cast<std::size_t>(d), H = static_cast<std::size_t>(h), S = static_cast<std::size_t>(s);
    // With bits off the flags count as zero and the marks in the values alone decide.
    int f = bits ? m.flag_bits[D][H][S] : 0;
    // The same bit serves different elements: 16 is precipitation or snow depth, 8 sunshine or
    // snow difference. The kind settles which one is meant, so the element has to be chosen before
    // a bit is tested.
    auto bit = [&](int b) { return (f & b) != 0; };
    // Which element a column shows by the station kind.
    enum { none, precip, temp, dir, speed, sun, depth, diff } e = none;
    if (kind == 1 || kind == 3 || kind == 4) {
        // Indexed by the grid column, with column 0 holding the time. The order must agree with
        // the headings set in hyo_sakusei.
        const decltype(e) cols[] = {none, precip, temp, dir, speed, sun};
        if (column >= 1 && column <= 5)
            e = cols[column];
        if (kind == 1 && column > 1)
            e = none;
        // Kind 3 stops at the wind speed: its column 5, the sunshine of kind 4, falls back to none
        // and stays empty.
        if (kind == 3 && column > 4)
            e = none;
    } else if (kind == 9) {
        e = column == 1 ? depth : column == 2 ? diff : none;
    }
    switch (e) {
    case precip: {
        float v = m.precip[D][H][S];
        return bit(16) || v == kMissing ? "/" : v == kNoValue ? "" : shortest(v);
    }
    case temp: {
        float v = m.temperature[D][H][S];
        return bit(4) || v == kMissing ? "/" : v == kNoValue ? "" : text::format_number(v, "##0.0");
    }
    case dir: {
        int v = m.wind_dir[D][H][S];
        return bit(2) || v == 30 ? "/" : v == 31 ? "" : std::string(direction_text(v));
    }
    case speed: {
        int v = m.wind_speed[D][H][S];
        return bit(1) || v == 990 ? "/" : v == 991 ? "" : std::to_string(v);
    }
    case sun: {
        int v = m.sunshine[D][H][S];
        return bit(8) || v == 30 ? "/" : v == 31 ? "" : std::to_string(v);
    }
    case depth: {
        int v = m.snow_depth[D][H][S];
        return bit(16) || v == 990 ? "/" : v == 991 ? "" : std::to_string(v);
    }
    case diff: {
        int v = m.snow_diff[D][H][S];
        return bit(8) || v == 990 ? "/" : v == 991 ? "" : std::to_string(v);
    }
    default:
        return {};
    }
}

// ---- the frame ----

FrameWindow::FrameWindow(ui::App& app) : Form(app, "MDIForm1") {
    make_mdi_frame();
}

void FrameWindow::design() {
    caption(kTitle).back_color(0x00000000).window_state(ui::window_state::Maximized);
}

// ---- Form2 ----

DataWindow::DataWindow(ui::App& app, Fineview& p) : Form(app, "Form2"), p_(p) {
    mnu_hi_sentaku.on_click = [this] { p_.Form3.show(); };
    mnu_clip_out.on_click = [this] { clip_out(); };
    mnu_file_out.on_click = [this] { file_out(); };
    // Kinds 1 and 9 have at most two value columns and fit a whole day on one sheet, so they print
    // at once. Kinds 3 and 4 go through Form4, which asks for the half of the day and calls
    // printout34. For other kinds nothing happens.
    mnu_insatu.on_click = [this] {
        int kind = month.block_kind[1];
        if (kind == 1 || kind == 9)
            printout19();
        else if (kind == 3 || kind == 4)
            p_.Form4.show();
    };
    mnu_end.on_click = [this] { close_window(); };
}

void DataWindow::design() {
    caption("データ表示画面(10分値)").back_color(0x00C0C0C0).window_state(ui::window_state::Maximized);
    move(0, 0, 11880, 8400);
    lbltitle2.move(120, 120, 3135, 495).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lbltitle2.font(kPGothic, 20.25);
    lbltitle.move(120, 600, 9855, 495).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.font(kPGothic, 20.25);
    MSFlexGrid1.move(120, 1080, 11535, 6975).font(kPGothic, 11.25);
    // Two heading rows and 24 * 6 = 144 steps make 146 rows; the loops to 145 in the methods below
    // rely on this size.
    MSFlexGrid1.rows(146).cols(6).fixed_rows(2).fixed_cols(1).back_color_fixed(0x00C0F0DD);
    mnu_hi_sentaku.caption("日付選択");
    mnu_copy.caption("コピー");
    mnu_file_out.caption("１か月分をファイルに出力(コンマ区切り)").under(mnu_copy);
    mnu_sep.caption("-").under(mnu_copy);
    mnu_clip_out.caption("1日分をクリップボードにコピー(コンマ区切り)").under(mnu_copy);
    mnu_insatu.caption("印刷");
    mnu_end.caption("閉じる");
    mnu_data_sentaku.caption("データ選択").visible(false);
}

void DataWindow::on_load() {
    center_on_screen();
}

void DataWindow::on_unload(bool&) {
    // The print-style window acts on this window's grid: it goes with it.
    if (p_.Form4.loaded())
        p_.Form4.unload();
    // The day choice calls data_hyouji on this window, so it must not outlive it either.
    if (p_.Form3.loaded())
        p_.Form3.unload();
}

// The data window goes first, taking Form3 and Form4 with it through on_unload; then Form1 is
// told, and the frame is unloaded last.
void DataWindow::close_window() {
    unload();
    p_.Form1.data_closed();
    if (p_.MDIForm1.loaded())
        p_.MDIForm1.unload();
}

void DataWindow::file_read() {
    const State& st = p_.st;
    // Year and month go into the name as the text they were chosen with, so "01" and "1" would
    // name different files.
    read_path = shared::network::data_subpath(st.data_path, "rkn10\\rknt") + st.sel_year + "." + st.sel_month;
    // The station number is the first five characters of the chosen entry.
    long n = text::val_integer<long>(text::left(st.sel_chiten, 5));
    // The namespace is needed: inside the class the plain name file_read finds this method and
    // hides the free function.
    fineview::file_read(read_path, n, month_days(st.sel_year, st.sel_month), month);
}

void DataWindow::data_henkan() {
    ui::ProgressBar& bar = p_.Form1.prgbar1;
    // The day reported is held within 0 to 31 before it reaches the progress bar, whatever the
    // conversion passes.
    fineview::data_henkan(month, [&bar](int d) { bar.value(std::clamp(d, 0, 31)); });
}

namespace {
// Title text and heading colour of a station kind. A colour of 0 doubles as the sign of an unknown
// kind, on which data_hyouji writes no rows, so a known kind must not be given 0.
struct KindLook {
    const char* text;
    ui::Color fixed;
};
KindLook kind_look(int kind) {
    switch (kind) {
    case 1: return {"雨量のみ", 0x00F0D0C0};
    case 3: return {"３要素", 0x00C0F0DD};
    case 4: return {"４要素", 0x00C0F0DD};
    case 9: return {"積雪", 0x00F0E0DD};
    default: return {"", 0};
    }
}
} // namespace

void DataWindow::hyo_sakusei() {
    ui::Grid& g = MSFlexGrid1;
    int inner_w = scale_width(), inner_h = scale_height();
    // The margins leave room for the two titles; the lower limit of 0 keeps a very small window
    // from giving a negative size.
    g.width(std::max(0, inner_w - 250)).height(std::max(0, inner_h - 1250));
    bool wide = inner_w > 14000;
    // Column and row sizes are shares of the grid, so more rows fit into a wide window. At an
    // inner width of 15000 the grid gets 14750, a column 14750 / 7 = 2107 and the time column 800
    // less, 1307.
    double wu = g.width() / (wide ? 7.0 : 6.0), hu = g.height() / (wide ? 31.0 : 25.0);
    g.col_width(0, static_cast<int>(std::nearbyint(wu - 800)));
    for (int c = 1; c <= 5; ++c)
        g.col_width(c, static_cast<int>(std::nearbyint(wu)));
    for (int r = 0; r <= 145; ++r)
        g.row_height(r, static_cast<int>(std::nearbyint(hu)));
    // Takes away headings and values of the station shown before, which may have been of another
    // kind with more columns.
    g.clear();
    g.redraw(false);
    const int kind = month.block_kind[1];
    // Puts name and unit of one column into the two fixed rows.
    auto head = [&g](int c, const char* name, const char* unit) {
        g.text_matrix(0, c, name);
        g.text_matrix(1, c, unit);
    };
    if (kind == 1 || kind == 3 || kind == 4 || kind == 9)
        g.text_matrix(0, 0, "時分");
    if (kind == 1 || kind == 3 || kind == 4)
        head(1, "降水量", "(mm)");
    if (kind == 3 || kind == 4) {
        head(2, "気温", "(℃)");
        head(3, "風向", "(16方位)");
        head(4, "風速", "(m/s)");
    }
    if (kind == 4)
        head(5, "日照時間", "(分)");
    if (kind == 9) {
        head(1, "積雪深", "(cm)");
        head(2, "積雪深差", "(cm)");
    }
    g.redraw(true);
}

void DataWindow::data_hyouji() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    if (st.sel_day.empty())
        st.sel_day = "1";
    // A day kept from a longer month shows the last day of this one, so the title and the rows agree.
    int d = text::val_integer<int>(st.sel_day);
    // A day count of 0, when no month is in place, must not pull the day down to 0. With 28 days,
    // a kept "31" becomes "28" both here and in the shared state.
    if (month.day_count > 0 && d > month.day_count) {
        d = month.day_count;
        st.sel_day = std::to_string(d);
    }
    d = std::max(d, 1);
    const int kind = month.block_kind[1];
    KindLook look = kind_look(kind);
    if (look.fixed != 0)
        g.back_color_fixed(look.fixed);
    lbltitle.caption(st.sel_chiten + " (" + st.area_title + ")" + std::string(11, ' ') + "【" + look.text + "】");
    // The month passes through a number to lose a leading zero: "01" is shown as 1月.
    lbltitle2.caption(st.sel_year + "年" + std::to_string(text::val_integer<int>(st.sel_month)) + "月" +
                      st.sel_day + "日");
    // The flag bits are consulted for years from 2003 on; for earlier ones grid_cell goes by the
    // marks in the values.
    const bool bits = text::val(st.sel_year) >= 2003;
    if (look.fixed != 0) {
        for (int h = 0; h < 24; ++h)
            for (int s = 1; s <= 6; ++s) {
                // Six rows to an hour below the two headings: h = 0, s = 1 is row 2, h = 12, s = 1
                // is row 74 and h = 23, s = 6 is row 145. Both printouts count on this layout.
                int r = 2 + 6 * h + (s - 1);
                g.row(r).col(0);
                if (kind != 9)
                    g.cell_alignment(ui::grid_align::RightCenter);
                g.text(time_label(h, s));
                // All five columns are written for each kind; those the kind lacks get an empty
                // text from grid_cell.
                for (int c = 1; c <= 5; ++c) {
                    g.row(r).col(c);
                    g.cell_alignment(ui::grid_align::RightCenter);
                    g.text(grid_cell(month, kind, c, d, h, s, bits));
                }
            }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void DataWindow::clip_out() {
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    // The copy opens with the titles and then takes the grid as it stands, headings and "/" marks
    // included: 1 + 146 lines. Each row has six fields, so for a rain-only station it ends in four
    // empty ones.
    std::string t = lbltitle2.caption() + "," + lbltitle.caption() + "\r\n";
    for (int r = 0; r <= 145; ++r) {
        for (int c = 0; c <= 5; ++c)
            t += (c ? "," : "") + g.text_matrix(r, c);
        t += "\r\n";
    }
    app().clipboard_clear();
    app().clipboard_set_text(t);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
    app().msgbox("クリップボードに出力しました。");
}

// Builds the CSV text of the whole month from month itself, so it does not depend on the day on
// screen. An unknown kind gives an empty text, which file_out takes as having nothing to write.
std::string DataWindow::month_text() const {
    const MonthData& m = month;
    const int kind = m.block_kind[1];
    const char* heads = nullptr;
    switch (kind) {
    case 1: heads = "\"日時分\",\"降水量\""; break;
    case 3: heads = "\"日時分\",\"降水量\",\"気温\",\"風向\",\"風速\""; break;
    case 4: heads = "\"日時分\",\"降水量\",\"気温\",\"風向\",\"風速\",\"日照\""; break;
    case 9: heads = "\"日時分\",\"積雪深\",\"積雪差\""; break;
    default: return {};
    }
    // Quotes without escaping, which is enough for the numbers and fixed words put in here; a text
    // that contains a quote would need more.
    auto q = [](const std::string& s) { return "\"" + s + "\""; };
    // Station, kind, year and month come from the blocks that were read, not from the choice in
    // the shared state.
    std::string out = q("観測所番号" + std::to_string(m.block_station[1])) + "," + q("種別" + std::to_string(kind)) +
                      "," + q(std::to_string(m.block_year[1]) + "年") + "," + q(std::to_string(m.block_month[1]) + "月") +
                      "\r\n" + heads + "\r\n";
    const bool bits = text::val(p_.st.sel_year) >= 2003;
    for (int d = 1; d <= m.day_count; ++d)
        for (int h = 0; h < 24; ++h)
            for (int s = 1; s <= 6; ++s) {
                auto D = static_cast<std::size_t>(d), H = static_cast<std::size_t>(h), S = static_cast<std::size_t>(s);
                int f = bits ? m.flag_bits[D][H][S] : 0;
                auto bit = [&](int b) { return (f & b) != 0; };
                // Hours are not padded here, unlike in the grid: the first line of a month reads
                // 1日0時10分. The last step of a day stays with that day, as 1日24時00分.
                std::string line = q(std::to_string(m.block_day[D]) + "日" + std::to_string(s == 6 ? h + 1 : h) + "時" +
                                     (s == 6 ? std::string("00") : std::to_string(10 * s)) + "分");
                // Fields are appended in the order of the headings chosen above; a new one has to
                // be added in both places.
                auto add = [&](const std::string& field) { line += "," + field; };
                if (kind != 9) {
                    float p = m.precip[D][H][S];
                    add(bit(16) || p == kMissing ? q("") : p == kNoValue ? q("/") : shortest(p));
                }
                if (kind == 3 || kind == 4) {
                    float t = m.temperature[D][H][S];
                    add(bit(4) || t == kMissing ? q("") : t == kNoValue ? q("/") : q(text::format_number(t, "##0.0")));
                    int w = m.wind_dir[D][H][S];
                    add(bit(2) || w == 30 ? q("") : w == 31 ? q("/") : q(std::string(direction_text(w))));
                    int sp = m.wind_speed[D][H][S];
                    add(bit(1) || sp == 990 ? q("") : sp == 991 ? q("/") : std::to_string(sp));
                }
                if (kind == 4) {
                    int su = m.sunshine[D][H][S];
                    add(bit(8) || su == 30 ? q("") : su == 31 ? q("/") : std::to_string(su));
                }
                // Both marks, 990 and 991, leave an empty quoted field for snow, so the file does
                // not tell them apart.
                if (kind == 9) {
                    int sd = m.snow_depth[D][H][S];
                    add(bit(16) || sd == 990 || sd == 991 ? q("") : std::to_string(sd));
                    int df = m.snow_diff[D][H][S];
                    add(bit(8) || df == 990 || df == 991 ? q("") : std::to_string(df));
                }
                out += line + "\r\n";
            }
    return out;
}

void DataWindow::file_out() {
    std::string t = month_text();
    // Checked before the dialog opens, so the user is not asked for a file name when there is
    // nothing to write.
    if (t.empty()) {
        app().msgbox("この観測所の種別では、ファイルに出力するデータがありません。", ui::mb::Exclamation);
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    auto outcome = shared::save_text_file(app(), CommonDialog1, "CSV形式 (*.csv) |*.csv|すべてのファイル(*.*)|*.*",
                                          [&] { return t; });
    app().mouse_pointer(ui::pointer::Arrow);
    // The message comes only after a file has been written; for any other outcome this method says
    // nothing itself.
    if (outcome == shared::CsvOutcome::written)
        app().msgbox("ファイルに出力しました。");
}

// ---- printing ----

namespace {
// Twips to a centimetre: layouts below are in centimetres, while the surface takes twips.
constexpr double kCm = 567;
// 1.3 cm from the left and 1.5 cm from the top, added to each position by Sheet.
constexpr double kOx = 737.1, kOy = 850.5; // the sheet origin
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";

// Draws in centimetres from the sheet origin. It keeps a reference to the surface, so the surface
// must live longer.
struct Sheet {
    const print::PrintSurface& ps;
    void text(double x, double y, const char* face, double size, const std::string& t) const {
        ps.text_at(kOx + x * kCm, kOy + y * kCm, face, size, t);
    }
    void rule(double x1, double y1, double x2, double y2, int w) const {
        ps.rule(kOx + x1 * kCm, kOy + y1 * kCm, kOx + x2 * kCm, kOy + y2 * kCm, w);
    }
};

// Common end of both printouts. The grid draws again and the pointer is back before the result is
// reported, so the window is not left frozen behind a message.
bool finish_print(ui::App& app, const print::PrintSurface& ps, ui::Grid& g) {
    bool done = ps.finish();
    g.redraw(true);
    app.mouse_pointer(ui::pointer::Arrow);
    print::report_finished(app, ps, done, "プリンターに出力しました。");
    return done;
}
} // namespace

// Prints the day of a kind 1 or 9 station on one sheet, as four blocks of six hours side by side,
// each with the time and up to two values.
void DataWindow::printout19() {
    ui::Grid& g = MSFlexGrid1;
    if (app().msgbox("zazi10分値データをＡ４用紙１枚に印刷します。\rプリンターの用紙を「Ａ４縦」に変更し「はい」をクリックして下さい",
                     ui::mb::YesNo, "印刷") != ui::mb::IDYES)
        return;
    // Pointer and drawing are changed only after the question, so a no can return without
    // restoring anything.
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    auto ps = print::PrintSurface::printer(app());
    ps->font_bold(false).font_name(kGothic);
    ps->orientation(platform::draw::orientation::Portrait);
    // 9 is the Windows paper number of A4.
    ps->paper_size(9);
    Sheet sh{ps};
    const double W = 18.4;
    sh.text(5.7, 0, kGothic, 16, "zazi10分値データ");
    sh.text(0, 1.4, kGothic, 13, lbltitle2.caption());
    sh.text(0, 2.2, kGothic, 13, lbltitle.caption());
    for (double x : {1.4, 6.0, 10.6, 15.2})
        sh.rule(x, 2.9, x, 25.65, 2);
    for (double x : {4.6, 9.2, 13.8})
        sh.rule(x, 2.9, x, 25.65, 6);
    sh.rule(0, 2.9, W, 2.9, 6);
    sh.rule(0, 4.1, W, 4.1, 6);
    const double blocks[] = {0, 4.6, 9.2, 13.8};
    for (int r = 0; r <= 1; ++r)
        for (double o : blocks) {
            sh.text(o + 0.1, 3.0 + 0.6 * r, kGothic, 9, g.text_matrix(r, 0));
            sh.text(o + 1.6, 3.0 + 0.6 * r, kGothic, 9, g.text_matrix(r, 1));
            sh.text(o + 3.0, 3.0 + 0.6 * r, kGothic, 9, g.text_matrix(r, 2));
        }
    for (int b = 0; b < 4; ++b)
        for (int k = 1; k <= 36; ++k) {
            // Each block takes 36 grid rows: block 0 starts at row 2, block 3 at row 110, and its
            // last line is row 2 + 108 + 35 = 145.
            int row = 2 + 36 * b + (k - 1);
            // Two heading lines lie above, so k = 1 is at 4.2, just below the rule at 4.1, and k =
            // 36 at 25.2.
            double o = blocks[b], y = 3.0 + 0.6 * (k + 1);
            sh.text(o + 0.05, y, kGothic, 9, g.text_matrix(row, 0));
            // Text is placed by its left edge, so numbers are padded on the left to six characters
            // to line up in the fixed-pitch face.
            sh.text(o + 1.6, y, kMincho, 9, print::right_in_field(g.text_matrix(row, 1), 6));
            sh.text(o + 3.0, y, kMincho, 9, print::right_in_field(g.text_matrix(row, 2), 6));
            // An hour rule spans the sheet, so drawing it with the first block serves all four.
            // After k = 6 it lies at 7.65, between the lines at 7.2 and 7.8; after k = 36 it lies
            // at 25.65 and closes the frame where the upright rules end.
            if (b == 0 && k % 6 == 0)
                sh.rule(0, 2.85 + 0.6 * (k + 2), W, 2.85 + 0.6 * (k + 2), 3);
        }
    g.row(145).col(2);
    finish_print(app(), ps, g);
}

void DataWindow::printout34() {
    ui::Grid& g = MSFlexGrid1;
    const int style = p_.st.print_style;
    // First grid row of each sheet. Row 2 starts the morning at 00時10分 and row 74 the afternoon at
    // 12時10分; style 3 takes both, in that order.
    std::vector<int> sheets;
    if (style == 1 || style == 3)
        sheets.push_back(2);
    if (style == 2 || style == 3)
        sheets.push_back(74);
    if (app().msgbox("zazi10分値データをＡ４用紙" + std::to_string(sheets.size()) +
                         "枚に印刷します。\rプリンターの用紙を「Ａ４縦」に変更し「はい」をクリックして下さい",
                     ui::mb::YesNo, "印刷") != ui::mb::IDYES)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    auto ps = print::PrintSurface::printer(app());
    ps->font_bold(false).font_name(kGothic);
    ps->orientation(platform::draw::orientation::Portrait);
    ps->paper_size(9);
    Sheet sh{ps};
    const double W = 18.7;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        int f = sheets[i];
        sh.text(6.0, 0, kGothic, 15, "zazi10分値データ");
        sh.text(0, 1.4, kGothic, 13, lbltitle2.caption());
        sh.text(0, 2.2, kGothic, 13, lbltitle.caption());
        sh.rule(1.4, 2.9, 1.4, 25.65, 2);
        sh.rule(9.35, 2.9, 9.35, 25.65, 4);
        sh.rule(10.9, 2.9, 10.9, 25.65, 2);
        sh.rule(0, 2.9, W, 2.9, 3);
        sh.rule(0, 4.1, W, 4.1, 3);
        // A sheet holds 72 steps in two blocks of 36. On the afternoon sheet the second block
        // starts at row 74 + 36 = 110 and ends at 145.
        for (int b = 0; b < 2; ++b) {
            double o = b == 0 ? 0 : 9.5;
            // The right block has the narrower number field, 5 characters against 6.
            int field = b == 0 ? 6 : 5;
            for (int r = 0; r <= 1; ++r)
                for (int c = 0; c <= 5; ++c)
                    sh.text(o + 1.5 * c + 0.2, 3.0 + 0.6 * r, kGothic, 9, g.text_matrix(r, c));
            for (int k = 1; k <= 36; ++k) {
                int row = f + 36 * b + (k - 1);
                double y = 3.0 + 0.6 * (k + 1);
                sh.text(o, y, kGothic, 9, g.text_matrix(row, 0));
                for (int c = 1; c <= 5; ++c)
                    sh.text(o + 1.5 * c, y, kMincho, 9, print::right_in_field(g.text_matrix(row, c), field));
                if (b == 0 && k % 6 == 0)
                    sh.rule(0, 2.85 + 0.6 * (k + 2), W, 2.85 + 0.6 * (k + 2), 3);
            }
        }
        if (i == 0)
            ps->new_page();
        g.row(f + 71).col(5);
    }
    finish_print(app(), ps, g);
}

// ---- Form3, the day choice ----

DayWindow::DayWindow(ui::App& app, Fineview& p) : Form(app, "Form3"), p_(p) {
    // Stores the day, has the data window show it and closes. The pointer and the box are reached
    // through this->app(), because the constructor's parameter app hides the method inside the
    // lambda.
    cmdstart.on_click = [this] {
        int i = List1.list_index();
        if (i < 0)
            return; // no day chosen: nothing to show
        this->app().mouse_pointer(ui::pointer::Hourglass);
        // The first two characters are the number thanks to the padding in on_load: " 5日" gives "
        // 5", which is stored as "5".
        p_.st.sel_day = std::to_string(text::val_integer<int>(text::left(List1.list(i), 2)));
        p_.Form2.data_hyouji();
        unload();
        this->app().mouse_pointer(ui::pointer::Arrow);
    };
    cmdcancel.on_click = [this] { unload(); };
}

void DayWindow::design() {
    caption("日付選択").move(0, 0, 5100, 3555).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).show_in_taskbar(false);
    Label1.move(240, 120, 615, 735).caption("１").fore_color(0x000000FF).font(kPGothic, 36, true);
    Label2.move(840, 120, 615, 735).caption("２").fore_color(0x0000C000).font(kPGothic, 36, true);
    Label3.move(1440, 120, 615, 735).caption("３").fore_color(0x00FF0000).font(kPGothic, 36, true);
    Label4.move(2280, 360, 2535, 495).caption("日付選択").font(kPGothic, 20.25, true);
    List1.move(240, 960, 4575, 1695).columns(3).font(kPGothic, 11.25);
    cmdstart.move(600, 2880, 1695, 495).caption("選択終了").font(kPGothic, 11.25);
    cmdcancel.move(2760, 2880, 1695, 495).caption("キャンセル").font(kPGothic, 11.25);
}

void DayWindow::on_load() {
    left((app().screen_width() - width()) / 2 - 1000);
    top((app().screen_height() - height()) / 2 - 1000);
    List1.clear();
    // The list follows the chosen year and month, so February offers 28 or 29 days. A lone digit
    // gets a blank in front, which the selection above relies on.
    int days = month_days(p_.st.sel_year, p_.st.sel_month);
    for (int d = 1; d <= days; ++d)
        List1.add_item((d < 10 ? " " : "") + std::to_string(d) + "日");
}

// ---- Form4, the print style ----

PrintStyleWindow::PrintStyleWindow(ui::App& app, Fineview& p) : Form(app, "Form4"), p_(p) {
    // The numbers are the styles printout34 tests for: 1 the morning, 2 the afternoon, 3 the whole
    // day.
    Command3.on_click = [this] { print(3); };
    Command1.on_click = [this] { print(1); };
    Command2.on_click = [this] { print(2); };
    Command4.on_click = [this] { unload(); };
}

void PrintStyleWindow::design() {
    caption("印刷様式設定").move(0, 0, 5775, 4560).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false);
    Shape1.move(1320, 120, 3015, 735).shape(2).back_style(1).back_color(0x00C0FFC0).border_color(0x0080FF80);
    Label1.move(1440, 240, 2775, 495).caption("様式設定").alignment(ui::align::Center).back_style(0);
    Label1.fore_color(0x00008000).font(kPGothic, 18, true);
    Command3.move(240, 1080, 5175, 615).caption("１日の全データ　　（Ａ４用紙　２枚）").font(kPGothic, 12);
    Command1.move(240, 1800, 5175, 615).caption("午前のデータのみ（Ａ４用紙　１枚）").font(kPGothic, 12);
    Command2.move(240, 2520, 5175, 615).caption("午後のデータのみ（Ａ４用紙　１枚）").font(kPGothic, 12);
    Command4.move(1560, 3360, 2535, 495).caption("キャンセル／閉じる").font(kPGothic, 11.25);
}

void PrintStyleWindow::on_load() {
    center_on_screen();
}

// The style has to be stored before the call, since printout34 reads it from the shared state.
// With the data window gone there is no grid to print and the choice just closes.
void PrintStyleWindow::print(int style) {
    p_.st.print_style = style;
    if (p_.Form2.loaded())
        p_.Form2.printout34();
    unload();
}

} // namespace fineview
