/*
 * Shows station rainfall records in a grid and lets the user step between stations, pick another
 * day or month, drill into one element and copy the table. Everything runs off the shared State in
 * p_.st: a handler changes a selection there and calls subGridMake(), which sizes and titles the
 * grid, has read_view() fill the record arrays and out_view() print them. sel_job picks the view:
 * 1 daily, 2 monthly, 3 the top value of each element, 4 the ten places of one element. With
 * sel_type 1 the rows are the days or months of one station; with 2 they are the flagged stations
 * at one day or month.
 */
#include "apps/rainview/program.h"

#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/network/files.h"

#include <cmath>

namespace rainview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace net = shared::network;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// Indexed by grid column, so entry 0 is a filler for the row-label column. The order is that of
// the screen, not of the files: column 2 shows the 2-hour element, whose record kind is 8.
constexpr const char* kElements[] = {"",
                                     "1時間降水量",
                                     "2時間降水量",
                                     "3時間降水量",
                                     "6時間降水量",
                                     "12時間降水量",
                                     "24時間降水量",
                                     "48時間降水量",
                                     "72時間降水量"};
// The record kind of a grid column: 1, 8, 2, 3, 4, 5, 6, 7.
int kind_of_column(int c) {
    return slot_of_column(c);
}
// Pads to at least two digits and never cuts: 3 gives "03", 13 stays "13". The area folders and
// the date lists both use it.
std::string two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}
// True only for plain digits once trimmed; a blank field, a sign or a decimal point gives false.
bool numeric(std::string_view s) {
    std::string_view t = text::trim_view(s);
    if (t.empty())
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}
} // namespace

DataWindow::DataWindow(ui::App& app, Rainview& p) : Form(app, "frmData"), p_(p) {
    // The this-> is needed: inside the constructor a bare app names the parameter, which hides the
    // member function.
    mnu_end.on_click = [this] { this->app().end(); };
    mnuMonthChange.on_click = [this] { p_.frmMonth.show(); };
    mnu_hi_sentaku.on_click = [this] { p_.frmDay.show(); };
    // The "up" menu moves forward through the station list (+1) and carries the caption for the
    // next station; "down" moves back.
    mnu_chitenup.on_click = [this] { step(+1); };
    mnu_chitendown.on_click = [this] { step(-1); };
    mnu_clip_out.on_click = [this] { clip_out(); };
    mnu_close.on_click = [this] { close_window(); };
    msgData.on_click = [this] { msgData_Click(); };
}

void DataWindow::design() {
    caption("データ表示画面").move(0, 0, 11880, 8400).window_state(ui::window_state::Maximized);
    lbltitle2.move(240, 120, 7695, 435).font(kPGothic, 18);
    lbltitle1.move(1560, 600, 6375, 435).font(kPGothic, 18);
    lblNotes.move(8040, 360, 3015, 495).fore_color(0x000000C0).font(kPGothic, 9.75).word_wrap(true);
    // This size holds only until subGridMake() fits the grid to the screen. The top stays, and the
    // height is worked out from it.
    msgData.move(240, 1080, 11295, 6855).font(kPGothic, 9.75);
    mnu_end.caption("プログラム終了");
    mnuMonthChange.caption("月変更");
    mnu_hi_sentaku.caption("日付変更");
    mnu_chitendown.caption("▲前の観測所");
    mnu_chitenup.caption("次の観測所▼");
    mnu_copy.caption("コピー");
    mnu_clip_out.caption("クリップボードにコピー（タブ区切り）").under(mnu_copy);
    mnu_close.caption("閉じる（戻る）");
}

void DataWindow::on_load() {
    State& st = p_.st;
    subGridMake();
    // The previous-station menu starts disabled, and the next one is open only when one station is
    // shown and the chosen count is not 1. From then on step() keeps both in line with chiten_pos.
    mnu_chitendown.enabled(false);
    mnu_chitenup.enabled(st.sel_type == 1 && st.chiten_sel_count != 1);
}

void DataWindow::on_unload(bool&) {
    // The date windows act on this window: they go with it.
    if (p_.frmDay.loaded())
        p_.frmDay.unload();
    if (p_.frmMonth.loaded())
        p_.frmMonth.unload();
}

// Builds the path of a station's file for a view. With year 2005, area 3 and station 123, view 1
// gives rainview_daily\2005\area03\rnhd2005.00123 under the root, the station number standing as
// the extension. View 2 gives rainview_monthly_annually\2005\area03\rnhma00123_2005.csv. Views 3
// and 4 share rainview_rank\area03\rnhrank00123.csv, which has no year in it.
std::string DataWindow::file_of(const Station& s, int view) const {
    const State& st = p_.st;
    char num[16];
    std::snprintf(num, sizeof num, "%05ld", s.no);
    const std::string root = net::data_subpath(st.data_path, "vovezo\\");
    const std::string y = std::to_string(st.sel_year), area = "\\area" + two(st.area_code) + "\\";
    if (view == 1)
        return root + "rainview_daily\\" + y + area + "rnhd" + y + "." + num;
    if (view == 2)
        return root + "rainview_monthly_annually\\" + y + area + "rnhma" + num + "_" + y + ".csv";
    return root + "rainview_rank" + area + "rnhrank" + num + ".csv";
}

// Loads the records the current view needs into the State arrays, then reports the files that gave
// trouble, grouped by cause. A bad file does not stop the loop, so the other stations still get
// their rows.
void DataWindow::read_view() {
    State& st = p_.st;
    const int view = st.sel_job;
    const int bytes = view == 1 ? kDailyBytes : view == 2 ? kMonthlyBytes : kRankBytes;
    const int records = view == 1 ? kDailyRecords : view == 2 ? kMonthlyRecords : kRankRecords;
    std::vector<const Station*> stations;
    if (st.sel_type == 1) {
        // chiten_pos counts from 1. Out of range it leaves the list empty: no file is opened, no
        // message appears and the rows stay as empty records.
        if (st.chiten_pos >= 1 && st.chiten_pos <= static_cast<int>(st.chiten.size()))
            stations.push_back(&st.chiten[static_cast<std::size_t>(st.chiten_pos - 1)]);
    } else {
        for (const auto& s : st.chiten)
            if (s.flag)
                stations.push_back(&s);
    }
    std::vector<std::string> missing, missing_numbers, unreadable, refused, damaged, partial;
    // One station has 31 day rows, or 13 rows of which the last is the whole year. Otherwise there
    // is a row for each flagged station.
    const int rows = st.sel_type == 1 ? (view == 1 ? 31 : 13) : static_cast<int>(stations.size());
    // One entry more than the rows, so that index r is grid row r and entry 0 goes unused.
    // Assigning all three arrays also drops what an earlier view or station left behind.
    st.daily_rec.assign(static_cast<std::size_t>(rows + 1), {});
    st.monthly_rec.assign(static_cast<std::size_t>(rows + 1), {});
    st.rank_rec.assign(static_cast<std::size_t>(rows + 1), {});
    // Worked out for every view, though only view 4 uses it; sel_element holds a grid column, not
    // a record kind.
    const int element_kind = kind_of_column(st.sel_element);
    for (std::size_t n = 0; n < stations.size(); ++n) {
        const std::string path = file_of(*stations[n], view);
        RecordFile f(path, bytes, records, view != 1);
        // Only the first condition that holds is noted, so a file gets at most one of these lines.
        if (f.damaged())
            damaged.push_back(path);
        else if (f.cut())
            partial.push_back(shared::damaged_file_line(path, shared::kCutShort));
        else if (f.overlong())
            partial.push_back(shared::damaged_file_line(path, shared::kBadContent));
        // The reason decides the message: over the size limit, not there at all, or there but
        // unreadable. The two missing lists are filled together because the message below reads
        // them by the same index.
        if (!f.exists()) {
            if (f.error() == platform::files::FileError::too_large)
                refused.push_back(shared::too_large_text("データファイル", path,
                                                         platform::files::file_length(path).value_or(0),
                                                         kMaxRecordFileBytes));
            else if (shared::absent(path, f.error()))
                missing.push_back(path), missing_numbers.push_back(std::to_string(stations[n]->no));
            else
                unreadable.push_back(path);
        }
        // Station n goes to row n + 1. out_view() walks the same flagged stations in the same
        // order for its labels, so a change of order here must be made there too.
        auto row = static_cast<std::size_t>(n + 1);
        if (st.sel_type == 1) {
            // The row number is itself the day or month asked for. Days run to 31 whatever the
            // month, so a short month also asks for days it does not have.
            for (int r = 1; r <= rows; ++r) {
                auto R = static_cast<std::size_t>(r);
                if (view == 1)
                    st.daily_rec[R] = daily_record(f, st.sel_month, r);
                else if (view == 2)
                    st.monthly_rec[R] = monthly_record(f, r);
                else if (view == 3)
                    for (int c = 1; c <= 8; ++c)
                        st.rank_rec[R][static_cast<std::size_t>(c)] = rank_record(f, kind_of_column(c), r);
                else
                    st.rank_rec[R][0] = rank_record(f, element_kind, r);
            }
        } else if (view == 1) {
            // In the station list each file gives a single date: sel_day of sel_month here,
            // sel_month alone in the other views.
            st.daily_rec[row] = daily_record(f, st.sel_month, st.sel_day);
        } else if (view == 2) {
            st.monthly_rec[row] = monthly_record(f, st.sel_month);
        } else if (view == 3) {
            for (int c = 1; c <= 8; ++c)
                st.rank_rec[row][static_cast<std::size_t>(c)] =
                    rank_record(f, kind_of_column(c), st.sel_month);
        } else {
            // View 4 keeps its one element in slot 0, while view 3 uses slots 1 to 8; out_view()
            // reads them back by the same rule.
            st.rank_rec[row][0] = rank_record(f, element_kind, st.sel_month);
        }
    }
    if (!missing.empty()) {
        std::string names, lines;
        // At most five stations are named. With seven missing, five numbers and five file lines
        // appear, followed by the total of 7, not the remaining 2.
        for (std::size_t i = 0; i < missing.size() && i < 5; ++i) {
            names += (i ? "、" : "") + missing_numbers[i];
            lines += "\r" + shared::unreadable_file_line(missing[i]);
        }
        if (missing.size() > 5)
            names += " ほか（" + std::to_string(missing.size()) + "地点）";
        // The stations' words first, then the files of the stations named, each with the reason.
        names += lines;
        app().msgbox("次の観測所のデータファイルがありません。値は欠測として表示します。\r\n" + names,
                     ui::mb::Exclamation);
    }
    // A file that is there but cannot be read is no missing file: it is named, with its reason.
    for (const std::string& text : refused)
        app().msgbox(text + "\r値は欠測として表示します。", ui::mb::Exclamation);
    if (!damaged.empty())
        app().msgbox(shared::bad_files_text("次の観測所のデータファイル", damaged) +
                         "\r値は欠測として表示します。",
                     ui::mb::Exclamation);
    // A file not of its records' length still gives the records it holds whole.
    if (!partial.empty())
        app().msgbox(shared::file_lines_text("次の観測所のデータファイル", partial) +
                         "\r揃っている記録の値を表示し、ほかは欠測として表示します。",
                     ui::mb::Exclamation);
    if (!unreadable.empty())
        app().msgbox(shared::unreadable_text("次の観測所のデータファイル", unreadable) +
                         "\r値は欠測として表示します。",
                     ui::mb::Exclamation);
}

// Prints the arrays filled by read_view() into a grid already sized by subGridMake(). It loops to
// data_rows while the arrays were sized from the flagged stations, so in the list chiten_sel_count
// has to match the number of flags.
void DataWindow::out_view() {
    State& st = p_.st;
    ui::Grid& g = msgData;
    const int view = st.sel_job;
    // Writing goes through the grid's current cell, so each call moves it.
    auto set = [&g](int r, int c, const std::string& t, int align) {
        g.row(r).col(c);
        g.cell_alignment(align);
        g.text(t);
    };
    // Row labels.
    if (st.sel_type == 1) {
        for (int r = 1; r <= st.data_rows; ++r) {
            if (view == 1)
                set(r, 0, std::to_string(r) + "日", ui::grid_align::LeftCenter);
            else
                set(r, 0, r == 13 ? std::string("年") : std::to_string(r) + "月",
                    ui::grid_align::RightCenter);
        }
    } else {
        int n = 0;
        // n rises only on flagged stations, giving list rows without gaps; the limit keeps a label
        // from landing below the last row.
        for (const auto& s : st.chiten)
            if (s.flag && ++n <= st.data_rows)
                set(n, 0, std::to_string(s.no) + " " + s.name, ui::grid_align::LeftCenter);
    }
    if (view == 3) {
        set(0, 9, "統計開始", ui::grid_align::CenterCenter);
        // Scales the present width, so it relies on subGridMake() having just reset the column:
        // 2000 becomes 1200. A second out_view() without that reset would shrink it again, to 720.
        g.col_width(9, static_cast<int>(std::lround(g.col_width(9) * 0.6)));
    }
    for (int r = 1; r <= st.data_rows; ++r) {
        auto R = static_cast<std::size_t>(r);
        if (view == 1) {
            // Columns follow the screen order and slots the file order, so each column is
            // translated before the record is read.
            for (int c = 1; c <= 8; ++c)
                set(r, c, format_daily(st.daily_rec[R].slot[static_cast<std::size_t>(slot_of_column(c))]),
                    ui::grid_align::RightCenter);
        } else if (view == 2) {
            const RainMonthlyRecord& rec = st.monthly_rec[R];
            for (int c = 1; c <= 8; ++c)
                set(r, c, format_monthly(rec.item(slot_of_column(c)), rec.month()),
                    ui::grid_align::RightCenter);
        } else if (view == 3) {
            // Only first place is shown here; the other places appear in view 4.
            for (int c = 1; c <= 8; ++c)
                set(r, c, format_rank(st.rank_rec[R][static_cast<std::size_t>(c)].place(1)),
                    ui::grid_align::RightCenter);
            // The start of the statistics is taken from the first element's record and stands for
            // the whole row. For one station it is blanked unless year and month are both digits,
            // so that empty fields do not leave a lone slash.
            const RainRankRecord& first = st.rank_rec[R][1];
            std::string start = std::string(first.start_year()) + "/" + std::string(first.start_month());
            if (st.sel_type == 1 && !(numeric(first.start_year()) && numeric(first.start_month())))
                start.clear();
            set(r, 9, start, ui::grid_align::RightCenter);
        } else {
            const RainRankRecord& rec = st.rank_rec[R][0];
            for (int k = 1; k <= 10; ++k)
                set(r, k, format_rank(rec.place(k)), ui::grid_align::RightCenter);
            set(r, 11, std::string(rec.start_year()) + "/" + std::string(rec.start_month()),
                ui::grid_align::RightCenter);
        }
    }
}

// Rebuilds the whole window from State; every change of selection ends here. The order matters:
// the row and column counts must be set before the headings and out_view() address cells, and
// read_view() must come before out_view().
void DataWindow::subGridMake() {
    State& st = p_.st;
    ui::Grid& g = msgData;
    const int view = st.sel_job;
    // Redrawing stays off until the last line, so message boxes raised by read_view() come up
    // before the new table is painted.
    g.redraw(false);
    g.clear();
    g.width(static_cast<int>(0.95 * app().screen_width()));
    g.height(static_cast<int>(0.85 * (app().screen_height() - g.top())));
    if (st.sel_type == 2) {
        mnu_chitenup.visible(false);
        mnu_chitendown.visible(false);
    }
    // Each date menu is offered only where one date applies to all rows: the month for the rank
    // views, the day for the daily view.
    mnuMonthChange.visible(st.sel_type == 2 && (view == 3 || view == 4));
    mnu_hi_sentaku.visible(st.sel_type == 2 && view == 1);
    const ui::Color colours[] = {0, 0x00ADD8ED, 0x0090EE90, 0x00FFDAB9, 0x00F0FFFF};
    if (view <= 3) {
        st.fix_rows = 1;
        st.fix_cols = 1;
        st.data_cols = view == 3 ? 9 : 8;
        // Type 1 rows must agree with the count in read_view(): 31 days, or 12 months and the
        // year.
        st.data_rows = st.sel_type == 1 ? (view == 1 ? 31 : 13) : st.chiten_sel_count;
    } else {
        // View 4 leaves data_rows and fix_rows as they were. It is entered from view 3, whose rows
        // are the same months or stations, so those values still fit.
        st.fix_cols = 1;
        st.data_cols = 11;
    }
    g.back_color_fixed(colours[std::clamp(view, 1, 4)]);
    g.rows(st.data_rows + st.fix_rows)
        .cols(st.fix_cols + st.data_cols)
        .fixed_cols(st.fix_cols)
        .fixed_rows(st.fix_rows);
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, 400);
    for (int c = 0; c < g.cols(); ++c)
        g.col_width(c, view == 1 ? 1500 : 2000);
    g.col_width(0, st.sel_type == 1 ? 1000 : 1800);

    // Views 1 to 3 show all the elements at once, so their titles carry the general "N時間" wording;
    // view 4 names the chosen one.
    const std::string E = view == 4 ? kElements[std::clamp(st.sel_element, 1, 8)] : "N時間降水量";
    const std::string y = std::to_string(st.sel_year), m = std::to_string(st.sel_month);
    if (st.sel_type == 1) {
        const Station* s = st.chiten_pos >= 1 && st.chiten_pos <= static_cast<int>(st.chiten.size())
                               ? &st.chiten[static_cast<std::size_t>(st.chiten_pos - 1)]
                               : nullptr;
        lbltitle2.caption(s ? std::to_string(s->no) + " " + s->name + "(" + s->note + ") (" + st.area_title +
                                  ")"
                            : std::string());
    } else {
        lbltitle2.caption(st.area_title + "(" + std::to_string(st.chiten_sel_count) + "地点) " + E);
    }
    // Month 13 stands for the whole year, matching the thirteenth record and the last entry of the
    // month list.
    const std::string which = st.sel_month == 13 ? "全年" : m + "月";
    std::string t1;
    switch (view) {
    case 1:
        // For example, the list for 5 July 2005 is titled "日最大N時間降水量 2005年7月5日"; for one station
        // the day is left off, since the rows are the days.
        t1 = "日最大" + E + " " + y + "年" + m + "月" +
             (st.sel_type == 2 ? std::to_string(st.sel_day) + "日" : "");
        break;
    case 2:
        t1 = "月最大" + E + " " + y + "年" + m + "月";
        break;
    case 3:
        t1 = "月(日)最大" + E + "極値 " + (st.sel_type == 2 ? which : "");
        break;
    default:
        // The 1-hour element is titled as a daily maximum, the longer ones as monthly maxima.
        t1 = std::string(st.sel_element == 1 ? "日最大" : "月最大") + E + "極値・順位値 " +
             (st.sel_type == 2 ? which : "");
    }
    lbltitle1.caption(t1);
    if (view == 3) {
        lblNotes.caption("要素名をクリックすると\r\n順位値を表示します。").visible(true);
    } else {
        lblNotes.caption("").visible(false);
    }
    g.row(0);
    if (view <= 3) {
        for (int c = 1; c <= 8; ++c) {
            g.col(c);
            g.cell_alignment(ui::grid_align::CenterCenter);
            g.text(kElements[c]);
        }
    } else {
        for (int c = 1; c <= 10; ++c) {
            g.col(c);
            g.cell_alignment(ui::grid_align::CenterCenter);
            g.text(std::to_string(c) + "位");
        }
        g.col(11);
        g.cell_alignment(ui::grid_align::CenterCenter);
        g.text("統計開始");
    }
    read_view();
    out_view();
    g.redraw(true);
}

// Turns a click on an element of view 3 into view 4 for that element. The label column and the
// start column (9) are ignored, and close_window() leads back.
void DataWindow::msgData_Click() {
    State& st = p_.st;
    if (st.sel_job != 3)
        return;
    // A click on a heading counts as a click on the first row, whatever the grid does with its current cell.
    int r = msgData.mouse_row(), c = msgData.mouse_col();
    if (r != 0 && r != 1)
        return;
    if (c < 1 || c > 8)
        return;
    st.sel_job = 4;
    st.sel_element = c;
    subGridMake();
}

// Moves to the nearest flagged station in the given direction, then looks for one beyond it to
// decide whether that menu stays open. With stations 2, 5 and 9 flagged and 2 shown, a step
// forward goes to 5 and keeps "next" enabled; another goes to 9 and leaves it disabled. If nothing
// is found, chiten_pos does not change.
void DataWindow::step(int direction) {
    State& st = p_.st;
    const int count = static_cast<int>(st.chiten.size());
    auto flagged = [&](int i) {
        return i >= 1 && i <= count && st.chiten[static_cast<std::size_t>(i - 1)].flag;
    };
    ui::Menu& same = direction > 0 ? mnu_chitenup : mnu_chitendown;
    ui::Menu& other = direction > 0 ? mnu_chitendown : mnu_chitenup;
    same.enabled(false);
    // Enabled without a search, since the station being left lies in that direction.
    other.enabled(true);
    for (int i = st.chiten_pos + direction; i >= 1 && i <= count; i += direction)
        if (flagged(i)) {
            st.chiten_pos = i;
            break;
        }
    for (int i = st.chiten_pos + direction; i >= 1 && i <= count; i += direction)
        if (flagged(i)) {
            same.enabled(true);
            break;
        }
    subGridMake();
}

// Copies both titles and the whole grid, headings and row labels included. Each cell is followed
// by a tab, the last of a row too, and each row ends in CR LF.
void DataWindow::clip_out() {
    ui::Grid& g = msgData;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string t = lbltitle2.caption() + "\r\n" + lbltitle1.caption() + "\r\n";
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c)
            t += g.text_matrix(r, c) + "\t";
        t += "\r\n";
    }
    if (g.rows() > 0 && g.cols() > 0)
        g.row(g.rows() - 1).col(g.cols() - 1);
    app().clipboard_clear();
    app().clipboard_set_text(t);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
    app().msgbox("クリップボードに出力しました。");
}

void DataWindow::close_window() {
    State& st = p_.st;
    // From view 4 closing only goes back to view 3 and redraws; a second close leaves the window.
    if (st.sel_job == 4) {
        st.sel_job = 3;
        subGridMake();
        return;
    }
    unload();
    // The station list is cleared of its selection before the edit window is shown again.
    p_.FrmEdit.lstchiten.list_index(-1);
    p_.FrmEdit.show();
    p_.FrmEdit.start_off();
}

// ---- frmDay and frmMonth ----

DayWindow::DayWindow(ui::App& app, Rainview& p) : Form(app, "frmDay"), p_(p) {
    cmdExe.on_click = [this] {
        int i = lstDay.list_index();
        if (i < 0)
            return; // no day chosen: nothing to read
        this->app().mouse_pointer(ui::pointer::Hourglass);
        // The list is filled from day 1 without gaps, so index 0 is day 1.
        p_.st.sel_day = i + 1;
        // The redraw comes before unload(), so this window is still open while files are read and
        // any messages are answered.
        p_.frmData.subGridMake();
        unload();
        this->app().mouse_pointer(ui::pointer::Arrow);
    };
    cmdCancel.on_click = [this] { unload(); };
}

void DayWindow::design() {
    caption("日付選択").move(3495, 1935, 4965, 3630).border_style(ui::border::FixedDialog);
    min_button(false).max_button(false).show_in_taskbar(false);
    Label1.move(240, 120, 4455, 495)
        .caption("日付を選択して下さい")
        .back_color(0x00808000)
        .fore_color(0x00FFFFFF);
    Label1.border_style(1).alignment(ui::align::Center).font(kPGothic, 18);
    lstDay.move(240, 720, 4455, 1935).columns(3).font(kPGothic, 11.25);
    cmdExe.move(600, 2760, 1695, 495).caption("選択完了").font(kPGothic, 11.25);
    cmdCancel.move(2640, 2760, 1695, 495).caption("キャンセル").font(kPGothic, 9.75);
}

void DayWindow::on_load() {
    static constexpr int kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const State& st = p_.st;
    lstDay.clear();
    // Month 13 can be in State after a whole-year choice; the clamp keeps the index inside kDays,
    // which has no entry for it.
    int m = std::clamp(st.sel_month, 1, 12);
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    bool leap = (st.sel_year % 4 == 0 && st.sel_year % 100 != 0) || st.sel_year % 400 == 0;
    int days = kDays[m] + (m == 2 && leap ? 1 : 0);
    for (int d = 1; d <= days; ++d)
        lstDay.add_item(two(d) + "日");
}

MonthWindow::MonthWindow(ui::App& app, Rainview& p) : Form(app, "frmMonth"), p_(p) {
    cmdExe.on_click = [this] {
        int i = lstMonth.list_index();
        if (i < 0)
            return; // no month chosen: month 0 names no record
        // Index 12, the "年" entry, becomes month 13, the whole-year record.
        p_.st.sel_month = i + 1;
        p_.frmData.subGridMake();
        unload();
    };
    cmdCancel.on_click = [this] { unload(); };
}

void MonthWindow::design() {
    caption("月選択").move(0, 0, 3780, 2970);
    Label1.move(120, 120, 3375, 495)
        .caption("月を選択して下さい")
        .back_color(0x00808000)
        .fore_color(0x00FFFFFF);
    Label1.border_style(1).alignment(ui::align::Center).font(kPGothic, 18);
    lstMonth.move(120, 720, 3375, 1335).columns(2).font(kPGothic, 11.25);
    cmdExe.move(120, 2160, 1575, 375).caption("選択完了");
    cmdCancel.move(1920, 2160, 1575, 375).caption("キャンセル");
}

void MonthWindow::on_load() {
    const State& st = p_.st;
    lstMonth.clear();
    // Filled only for the rank views of the station list. Otherwise the list stays empty, nothing
    // can be chosen and cmdExe returns without touching sel_month.
    if ((st.sel_job == 3 || st.sel_job == 4) && st.sel_type == 2) {
        for (int m = 1; m <= 12; ++m)
            lstMonth.add_item(two(m) + "月");
        lstMonth.add_item("年");
    }
}

} // namespace rainview
