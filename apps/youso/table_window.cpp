/*
 * Shows one element of a station's month as a grid of days by hours with summary columns, and
 * prints that grid. Loading sets the summary slots for the element, settles the file path and
 * calls jijikei(), which first has nichijikei() make the daily texts, then reads the hourly values
 * and fills the cells. Slots in the shared state point into the daily texts and advance by one day
 * per table row, so they must be set afresh before the table is built. Printing reads the finished
 * grid back cell by cell and does not open the file again.
 */
#include "apps/youso/table_window.h"

#include "apps/youso/element_table.h"
#include "apps/youso/program.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/remark_code.h"
#include "shared/formats/sd_register_file.h"
#include "shared/print/print_surface.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace youso {

namespace ui = platform::ui;
namespace sd = shared::sd;
using platform::text::format_number;

void TableWindow::design() {
    caption("").window_state(ui::window_state::Maximized);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(0x00C0C0C0).font("ＭＳ 明朝", 13.5);
    lbltitle.move(240, 240, 11175, 495).back_color(0x00004000).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.font("ＭＳ Ｐゴシック", 20.25);
    MSFlexGrid1.move(240, 840, 11175, 6000);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け（コンマ区切り）").under(mnu_copy);
    mnudataprint.caption("印刷");
    mnuSelPoint.caption("地点の変更");
    tukisen.caption("月の変更");
    yousen.caption("要素の変更");
    mnu_close.caption("閉じる");
}

TableWindow::TableWindow(ui::App& app, Youso& p) : Form(app, "Form4"), p_(p) {
    mnu_clip.on_click = [this] { shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnudataprint.on_click = [this] { mnuDataPrint_click(); };
    mnuSelPoint.on_click = [this] { p_.form8.show(); };
    tukisen.on_click = [this] { p_.Form1.show(); };
    yousen.on_click = [this] { p_.Form2.show(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void missing_register_file(ui::App& app, const std::string& path) {
    // A file that is there but cannot be read is named with its reason, not told as missing.
    app.msgbox(
        shared::open_failure_text("選択した地点・年月のデータファイルがありません。", "データファイル", path),
        ui::mb::Exclamation, "注意");
}

// The error value goes unnamed because the message is worked out from the path alone.
void register_file_problem(ui::App& app, platform::files::FileError, const std::string& path) {
    missing_register_file(app, path);
}

void TableWindow::on_load() {
    State& st = p_.st;
    // The size is taken from the backdrop window before the window is maximized.
    move(0, 0, p_.Form6.width(), p_.Form6.height());
    window_state(ui::window_state::Maximized);
    MSFlexGrid1.width(std::max(0, app().screen_width() - 600));
    // The screen's height less the heading rows, and never below the window's lower edge, also once the
    // table's caption brings the title bar.
    const int title_bar = caption().empty() ? 26 * ui::kTwipsPerPixel : 0;
    // With an empty caption, 26 pixels are held back for the title bar that jijikei() brings by
    // setting one. The outer max keeps a very small screen from giving a negative height.
    MSFlexGrid1.height(
        std::max(0, std::min(app().screen_height() - 1600, scale_height() - title_bar - MSFlexGrid1.top())));
    // Must come before jijikei(), which adds 25 to the slots for every day it writes and leaves
    // them past the month's end.
    set_day_entry(st.yoso_code, st.day_entry);
    st.yoso_menu_mode = 100;
    if (!st.genbo_path_new.empty())
        st.genbo_path = st.genbo_path_new;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Both paths are equal from here on, so a later load without a new choice shows the same file
    // again.
    st.genbo_path_new = st.genbo_path;
    jijikei();
    lbltitle.visible(true);
    app().mouse_pointer(ui::pointer::Default);
}

void TableWindow::mnu_close_Click() {
    // Tells the start window's on_load to leave out the splash and its wait.
    p_.st.reopen_flag = 1;
    unload();
    p_.form7.show();
}

namespace {
// The year and month that the file name carries (sd<yyyy><mm>.<nnn>).
void take_year_month(State& st, const sd::PathParts& parts) {
    // The file name decides the year and month shown, overriding what the choosing window stored.
    st.disp_year = parts.year;
    st.disp_month = parts.month;
}
} // namespace

// Fills day_texts for the summary columns. A path that does not fit the name pattern, or a file
// that does not open, leaves the earlier texts in place.
void TableWindow::nichijikei() {
    State& st = p_.st;
    auto parts = sd::check_path(st.genbo_path);
    if (!parts)
        return;
    take_year_month(st, *parts);
    auto file = sd::RegisterFile::open(st.genbo_path);
    if (!file)
        return; // no day records: the texts stay as they were
    make_day_texts(*file, st.day_texts);
}

void TableWindow::jijikei() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    // Must run first, because slot_text() below reads the texts it makes.
    nichijikei();
    auto parts = sd::check_path(st.genbo_path);
    if (!parts)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    take_year_month(st, *parts);
    std::string title = st.chiten_no + "  " + st.sel_chiten_name + " （" + st.yoso_name + " 時・日別データ " +
                        st.disp_year + "年" + format_number(platform::text::val(st.disp_month), "0") + "月）";
    lbltitle.caption(title);
    caption(title);

    auto file = sd::RegisterFile::open(st.genbo_path);
    // With no file, days is -1: the loops over days do not run and the grid keeps its hour
    // headings, with the reason given at the end.
    int days = file ? std::min(file->day_count(), sd::kMaxDays) : -1;

    g.redraw(false);
    // One heading row and 31 days, one column for the day, 24 for the hours and one for the total
    // or mean.
    g.cols(26).rows(32).fixed_rows(1).fixed_cols(1);
    g.clear();
    g.col_width(0, 600);
    for (int c = 1; c <= 25; ++c)
        g.col_width(c, 1100);
    for (int r = 0; r <= 31; ++r)
        g.row_height(r, 300);

    // Starts out as zeros, so a day without a record in the file reads as stored value 0 in its
    // hours.
    HourlyStore hours;
    if (file)
        hours.read(*file);

    const int code = st.yoso_code;
    const bool wind = code == 5;
    // The wind table has two rows a day, whenever the month has days.
    if (wind && days >= 1)
        g.rows(63);
    // Writes a cell and aligns it right. It moves the grid's current cell, since the alignment
    // applies to that cell.
    auto right = [&](int r, int c, const std::string& text) {
        g.text_matrix(r, c, text);
        g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
    };

    g.text_matrix(0, 25, code == 6 || code == 7 || code == 8 ? "合計" : "平均");
    if (!wind)
        for (int d = 1; d <= days; ++d)
            g.text_matrix(d, 0, format_number(d, "00日"));
    for (int h = 1; h <= 24; ++h)
        g.text_matrix(0, h, format_number(h, "00時"));

    // 0 means that the element keeps the width of 1100 set above.
    int hour_width = 0;
    switch (code) {
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        hour_width = 700;
        break;
    case 4:
        hour_width = 650;
        break;
    default:
        break;
    }
    struct Summary {
        int cols;
        std::vector<std::pair<const char*, int>> heads; // columns 26 up: heading, width
    };
    // cols is 26 plus the number of headings, for example 26 + 6 = 32 for wind. The two must be
    // changed together, or the loop below writes past the last column.
    Summary summary{26, {}};
    switch (code) {
    case 2:
        summary = {30, {{"最高", 1100}, {"起時", 1100}, {"最低", 1100}, {"起時", 1100}}};
        break;
    case 4:
        summary = {28, {{"最小", 900}, {"起時", 900}}};
        break;
    case 8:
        summary = {30, {{"1時間最大", 1150}, {"起時", 1000}, {"10分最大", 1000}, {"起時", 1000}}};
        break;
    case 5:
        summary = {32,
                   {{"最大風速", 1150},
                    {"同風向", 900},
                    {"起時", 700},
                    {"最大瞬間風速", 1500},
                    {"同風向", 900},
                    {"起時", 700}}};
        break;
    default:
        break;
    }

    // Used for all elements but wind, whose two rows read items 9 and 10 directly.
    const int item = hourly_item(code);
    auto slot_text = [&](int slot) -> std::string {
        // A slot that points outside day_texts gives an empty cell instead of a read past the
        // array.
        int i = st.day_entry[static_cast<std::size_t>(slot)];
        return i >= 0 && i < static_cast<int>(st.day_texts.size()) ? st.day_texts[static_cast<std::size_t>(i)]
                                                                   : std::string();
    };
    for (int d = 1; d <= days; ++d) {
        // Wind day 3 takes row 5 for the direction and row 6 for the speed; other elements use row
        // 3.
        int row = wind ? 2 * d - 1 : d;
        for (int h = 1; h <= 24; ++h) {
            if (hour_width)
                g.col_width(h, hour_width);
            if (wind) {
                right(row, h, direction_text(sd::decode_item(hours.at(d, h, 9))));
                right(row + 1, h, hourly_text(code, hours.at(d, h, 10)));
            } else {
                right(row, h, hourly_text(code, hours.at(d, h, item)));
            }
        }
        if (!summary.heads.empty()) {
            g.cols(summary.cols);
            int c = 26;
            for (std::size_t s = 0; s < summary.heads.size(); ++s, ++c) {
                // Column 26 reads slot 2, column 27 slot 3 and so on up to slot 7 in column 31;
                // slot 1 is kept for column 25.
                int slot = static_cast<int>(s) + 2;
                right(row, c, slot_text(slot));
                // Texts lie 25 to a day, so a slot that starts at entry 3 reads index 3 on day 1,
                // 28 on day 2 and 53 on day 3.
                st.day_entry[static_cast<std::size_t>(slot)] += 25;
                right(0, c, summary.heads[s].first);
                g.col_width(c, summary.heads[s].second);
            }
        }
        // Element 9 has no daily figure; its column 25 is cut off further down.
        if (code != 9) {
            right(row, 25, slot_text(1));
            st.day_entry[1] += 25;
        }
    }
    // The day stands beside the direction row, and the row below it has no day label. The bound on
    // rows() matters when the grid was not widened to 63 rows.
    if (wind)
        for (int d = 1; d <= 31 && 2 * d - 1 < g.rows(); ++d)
            right(2 * d - 1, 0, format_number(d, "00日"));
    for (int c = 0; c <= 32 && c < g.cols(); ++c) {
        g.fixed_alignment(c, ui::grid_align::LeftBottom);
        g.col_alignment(c, ui::grid_align::LeftCenter);
    }
    // Leaves columns 0 to 24, which also removes the heading written to column 25.
    if (code == 9)
        g.cols(25);
    g.redraw(true);
    // The table stands with what could be read; the user learns why it is empty or ends early.
    const int year = platform::text::val_integer<int>(st.disp_year);
    const int month = platform::text::val_integer<int>(st.disp_month);
    // At most one message appears. The cases go from no file, over a heading with another year or
    // month, to a file that ends early; the last test relies on missing_day() giving 0 when no day
    // is missing.
    if (!file)
        register_file_problem(app(), file.error(), st.genbo_path);
    else if (file->has_header() && (file->header().year != year || file->header().month != month))
        // Bytes of no register read as days of nothing: the user learns that the file is not this month's.
        app().msgbox("データファイルの形式が違います（見出しの年月が" + std::to_string(year) + "年" +
                         std::to_string(month) + "月ではありません）。\r\n" +
                         shared::unreadable_file_line(st.genbo_path),
                     ui::mb::Exclamation, "注意");
    else if (int day = file->missing_day(platform::text::val_integer<int>(st.disp_year),
                                         platform::text::val_integer<int>(st.disp_month)))
        app().msgbox(shared::sd::cut_short_text(day) + "\r\n" + shared::unreadable_file_line(st.genbo_path),
                     ui::mb::Exclamation, "注意");
}

void TableWindow::mnuDataPrint_click() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    if (app().msgbox("印刷を開始してしてよろしいですか？", ui::mb::Question + ui::mb::OKCancel, "印刷") !=
        ui::mb::IDOK)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Reading the cells below moves the grid's current cell, so drawing is held until the end.
    g.redraw(false);

    const double s = 0.7;
    // u is 0.7 * 567 = 396.9, the unit for the steps and the origin: margin becomes 397, left
    // 389.25 and top about 1030.5.
    const double u = s * 567;
    const double margin = std::round(u);
    const double left = u * 2.5 + margin - 100 - 900;
    const double top = u * 2.1 + margin - 200;
    int rows = 32, cols = 25;
    double row_step = u * 0.7, col_step = u * 1.3;
    switch (st.yoso_code) {
    case 5:
        // Nearly twice the rows need about half the step. The last wind row prints at about 1030.5
        // + 62 * 142.9 + 950 = 10839, still above the legend at 11000.
        rows = 63, cols = 32, row_step = u * 0.36, col_step = u * 1.21;
        break;
    case 2:
    case 8:
        cols = 30;
        break;
    case 4:
        cols = 28;
        break;
    default:
        break;
    }
    // A table without its full layout (a file without days) prints what the grid has, nothing beyond it.
    rows = std::min(rows, g.rows());
    cols = std::min(cols, g.cols());
    // Opens a gap of 100 after the heading row and after every tenth row: row 10 is shifted by 450
    // and row 11 by 550.
    auto group_offset = [](int r) {
        if (r == 0)
            return 350;
        if (r <= 10)
            return 450;
        if (r <= 20)
            return 550;
        if (r <= 30)
            return 650;
        if (r <= 40)
            return 750;
        if (r <= 50)
            return 850;
        return 950;
    };
    // Height of the ruled line for the rows that have one, -1 for the others. At row 11 the line
    // lies at 490 and the text at 550, so it falls in the gap above the row; at row 0 it lies
    // below the heading, 540 against 350.
    auto line_offset = [](int r) {
        switch (r) {
        case 0:
            return 540;
        case 11:
            return 490;
        case 21:
            return 600;
        case 31:
            return 690;
        case 41:
            return 800;
        case 51:
            return 890;
        default:
            return -1;
        }
    };

    auto& pr = app().printer();
    pr.orientation(2);
    pr.font_name("ＭＳ ゴシック");
    pr.scale_mode(1);
    pr.font_size(20 * s);
    pr.current_x(6300);
    pr.current_y(350);
    pr.print("要  素  別  時  別  値");
    pr.font_size(16 * s);
    pr.current_x(800);
    pr.current_y(900);
    pr.print(st.disp_year + "年" + st.disp_month + "月   " + st.chiten_no + st.sel_chiten_name + "   " +
             st.yoso_name + "(" + st.yoso_unit + ")");
    pr.font_name("ＭＳ 明朝");
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            double y = top + r * row_step;
            pr.current_x(left + c * col_step);
            pr.current_y(y + group_offset(r));
            pr.font_size(11 * s);
            // Selects the cell that text() then reads.
            g.row(r).col(c);
            std::string text = g.text();
            // This heading is left blank on paper; the directions under it are printed.
            if (text != "同風向")
                pr.print(text);
            // One ruled line a group, drawn with the first column (the same line for every column).
            if (c == 0 && line_offset(r) >= 0)
                pr.line(400, y + line_offset(r), 16000, y + line_offset(r));
        }
    }
    pr.font_size(10 * s);
    pr.current_x(700);
    pr.current_y(11000);
    pr.print(shared::kRemarkLegend);

    // try_statement gives 0 on success. If finishing the document fails, it is discarded, and that
    // call is guarded too so that a second failure cannot skip the clean-up below.
    bool printed = ui::try_statement([&] { pr.end_doc(); }) == 0;
    if (!printed)
        ui::try_statement([&] { pr.kill_doc(); });
    // Drawing and the pointer are restored on success and failure alike, before the closing report
    // is made.
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
    // A print dialog the user cancelled printed nothing and failed in nothing: no word of either.
    shared::print::report_finished(app(), shared::print::PrintSurface::printer(app()), printed,
                                   "印刷が終了しました");
}

} // namespace youso
