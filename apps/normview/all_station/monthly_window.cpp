/*
 * Shows one element's monthly, annual and 3-month normals for all listed stations, and copies or
 * prints the table. Loading the window settles whether the element has 3-month values, lays out
 * the grid to match, then reads the station files into a store indexed by station key and fills
 * the cells from it. The grid is the source for both copy and print, so the texts made in
 * data_read are what goes out. Printing passes through the confirmation window, which calls back
 * all_tuki_print for the rows frozen in sel_row_start and sel_row_end.
 */
#include "apps/normview/all_station/monthly_window.h"

#include "apps/normview/program.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kCopyTitle = "地上気象観測月･年･３か月平年値";
} // namespace

// The answer decides both the number of grid columns and whether the 3-month files are read at
// all.
bool has_three_month(int code) {
    for (int c : {500, 1000, 1100, 1200, 1300, 1500, 1600, 3500, 4000, 6000, 6200})
        if (c == code)
            return true;
    return false;
}

std::string all_monthly_text(int code, std::int32_t v, const shared::WindDirectionNames& names) {
    // The two markers are tested before any formatting, as they would otherwise be printed as
    // numbers.
    if (v == nr::kNotApplicable)
        return "-";
    if (v == nr::kMissing)
        return " ";
    if (code == 2000 || code == 6000 || code == 6100 || code == 6200)
        return std::to_string(v);
    // Two figures are packed in one value: 3516 splits into direction number 16, shown by its
    // name, and 35 after it.
    if (code == 2700)
        return shared::direction_text(names, v % 100) + " " + std::to_string(v / 100);
    // Other elements are held in tenths, so 123 becomes "12.3".
    return text::format_number(static_cast<double>(v) / 10, "##0.0");
}

bool read_all_monthly_file(const std::string& path, const char* kind, int code, int cells, int first_slot,
                           bool years, KeyedStore<MonthlySlots>& store, MissingStations& missing) {
    auto file = nr::read_normals_lines(path);
    if (!file)
        return false;
    // Damage doesn't fail the read: the file is noted for the warning and its lines are still
    // used. A file without a line for the element also counts as read, and its slots keep what
    // they held.
    if (!file->damage.empty())
        missing.add_damaged(shared::damaged_file_line(path, file->damage));
    keep_all_monthly_lines(file->lines, kind, code, cells, first_slot, years, store);
    return true;
}

void keep_all_monthly_lines(const std::vector<std::string>& lines, const char* kind, int code, int cells,
                            int first_slot, bool years, KeyedStore<MonthlySlots>& store) {
    // The cells must end at slot 25, or they would run into the years at 26 to 28. The two
    // callers' ranges fit: 13 cells from slot 1 end at 13, and 12 cells from slot 14 end at 25.
    if (cells < 0 || first_slot < 1 || first_slot + cells - 1 > 25)
        return;
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, cells);
        // The kind is tested before the element, because the ascending order that allows the early
        // stop holds only within one kind.
        if (r.kind != kind)
            continue;
        if (r.element > code)
            break; // the lines of a kind stand in ascending element order
        int key = record_key(r);
        // A key of 0 must be skipped before the store is touched, since it would index outside the
        // table.
        if (r.element != code || key == 0)
            continue;
        MonthlySlots& s = store[key];
        for (int j = 1; j <= cells; ++j) {
            const nr::NormalsCell& c = r.cells[static_cast<std::size_t>(j - 1)];
            std::int32_t v = c.flag == nr::NormalsFlag::missing          ? nr::kMissing
                             : c.flag == nr::NormalsFlag::not_applicable ? nr::kNotApplicable
                                                                         : c.value;
            s[static_cast<std::size_t>(first_slot + j - 1)] = v;
        }
        // Only the monthly read asks for the years; the 3-month read leaves the ones already
        // stored alone.
        if (years) {
            s[26] = r.years;
            s[27] = r.first_year;
            s[28] = r.last_year;
        }
    }
}

AllMonthlyWindow::AllMonthlyWindow(ui::App& app, Normview& p) : Form(app, "Form14"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void AllMonthlyWindow::design() {
    caption("月別・３か月別・年別値（要素別表示）").back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lbltitle.move(240, 120, 10335, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lbltitle.font("ＭＳ Ｐゴシック", 24);
    lblmsg.move(360, 720, 2895, 255).fore_color(ui::rgb(255, 0, 0)).back_style(0);
    lblmsg.font("ＭＳ Ｐゴシック", 12, true);
    Label3.move(6000, 720, 8295, 375).fore_color(ui::rgb(0, 0, 255)).back_style(0);
    Label3.font("ＭＳ Ｐゴシック", 9.75);
    Label3.caption("【印刷する場合、印刷する行をドラッグして反転（青色表示）させたのち、「印刷」をクリックしてく"
                   "ださい】");
    MSFlexGrid1.move(240, 960, 11295, 6615);
    MSFlexGrid1.fixed_rows(1).fixed_cols(1);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷 ");
    mnu_close.caption("メニューに戻る");
}

void AllMonthlyWindow::on_load() {
    cover_screen(*this);
    const State& st = p_.st;
    lbltitle.font_size(24);
    lbltitle.caption(st.yoso_name);
    // The flag has to be set before grid_make, which derives col_count from it, and data_read
    // relies on both.
    three_month_flag = has_three_month(st.yoso_code) ? 1 : 0;
    lblmsg.caption(three_month_flag ? "３か月別値があります" : "");
    sel_row_start = sel_row_end = 0;
    grid_make();
    data_read();
}

void AllMonthlyWindow::on_unload(bool&) {
    // An open confirmation holds a callback into this window, so it is closed along with it.
    p_.Form20.opener_unloading(*this);
}

void AllMonthlyWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    // Columns 1-12 are months, 13 a thin gap, 14 the year and 15 another gap. With 3-month values,
    // 16-27 hold them and 28 and 29 the period and the years of data; without them those two stand
    // at 16 and 17. Other code finds the pair by counting back from the last column.
    col_count = three_month_flag ? 29 : 17;
    GridScale s =
        begin_grid(*this, g, &st.grid_font, st.grid_color, st.chiten_count + 1, col_count + 1, 1800, 19, 29, 11, 20);
    for (int c = 0; c <= col_count; ++c) {
        // In a wide window with a 19000-twip grid, f is 1 and u is 1000: the station column gets
        // 2050, a value column 1110, a gap 100 and the last two 1250 each.
        double cw = s.f * s.u + 110;
        if (c == 0)
            cw = s.f * s.u + 1050;
        else if (c == 13 || c == 15)
            cw = s.f * s.u / 10;
        else if (c >= col_count - 1)
            cw = s.f * s.u + 250;
        g.col_width(c, round_twips(cw));
    }
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, round_twips(s.f * s.h));
    auto heading = [&](int c, const std::string& t) {
        g.text_matrix(0, c, t);
        g.row(0).col(c).cell_alignment(ui::grid_align::CenterCenter);
    };
    // The label counter advances only on real columns, so the gaps use up no label: column 14
    // takes label 13 and column 16 takes label 14.
    int label = 1;
    for (int c = 1; c <= col_count - 2; ++c)
        heading(c, c == 13 || c == 15 ? "" : st.month_label[static_cast<std::size_t>(label++)]);
    heading(col_count - 1, "統計期間");
    heading(col_count, "資料年数");
    for (int r = 1; r <= st.chiten_count; ++r) {
        g.text_matrix(r, 0, st.chiten_list[static_cast<std::size_t>(r)]);
        g.row(r).col(0).cell_alignment(ui::grid_align::LeftCenter);
    }
    Label3.left(width() - 8500);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
}

void AllMonthlyWindow::data_read() {
    State& st = p_.st;
    KeyedStore<MonthlySlots> store;
    MonthlySlots blank;
    // Every slot starts as missing, so a station whose file can't be read shows blanks, not zeros.
    blank.fill(nr::kMissing);
    store.fill(blank);
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::ProgressWindow& progress = p_.form9;
    MissingStations missing;
    // One mark per station, shared by both passes, so that a station whose monthly and 3-month
    // files both fail is listed once in the warning.
    std::vector<bool> lost(static_cast<std::size_t>(st.chiten_count + 1), false);
    auto read_all = [&](const char* folder, const char* prefix, const char* kind, int cells, int first_slot,
                        bool years) {
        for (int r = 1; r <= st.chiten_count; ++r) {
            const std::string& entry = st.chiten_list[static_cast<std::size_t>(r)];
            st.chiten_title = entry;
            std::string path = st.data_path + "\\normal_surface\\" + folder + "\\" + prefix +
                               text::left(entry, 5) + ".csv";
            progress.step(r);
            if (!read_all_monthly_file(path, kind, st.yoso_code, cells, first_slot, years, store, missing) &&
                !lost[static_cast<std::size_t>(r)]) {
                lost[static_cast<std::size_t>(r)] = true;
                missing.add(entry);
            }
        }
    };
    progress.begin(st.yoso_name + "の月別・年別平年値を全国分読み込み中", 165,
                   shared::ProgressWindow::Work::reading);
    read_all("monthly", "nml_sfc_m_", "11", 13, 1, true);
    progress.begin(st.yoso_name + "の３か月平年値を全国分読み込み中", 165, shared::ProgressWindow::Work::reading);
    if (three_month_flag)
        read_all("3month", "nml_sfc_3m_", "10", 12, 14, false);

    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int r = 1; r <= st.chiten_count; ++r) {
        int key = entry_key(st.chiten_list[static_cast<std::size_t>(r)]);
        // An entry without a valid key gets the blank row, as key 0 must not reach the store.
        MonthlySlots s = key ? store[key] : blank;
        // Zero years counts as no data, like the two markers, and leaves both the period and the
        // years cell blank.
        bool no_years = s[26] == 0 || s[26] == nr::kNotApplicable || s[26] == nr::kMissing;
        for (int c = 1; c <= col_count; ++c) {
            if (c == 13 || c == 15)
                continue;
            std::string t;
            int align = ui::grid_align::RightCenter;
            if (c == col_count - 1) {
                t = no_years ? " " : std::to_string(s[27]) + "-" + std::to_string(s[28]);
                align = ui::grid_align::CenterCenter;
            } else if (c == col_count) {
                t = no_years ? " " : std::to_string(s[26]);
                align = ui::grid_align::CenterCenter;
            } else {
                // Grid columns skip the gaps while slots run on without them: column 12 is slot
                // 12, 14 is slot 13, 16 is slot 14 and 27 is slot 25.
                int slot = c <= 12 ? c : c == 14 ? 13 : c - 2;
                t = all_monthly_text(st.yoso_code, s[static_cast<std::size_t>(slot)], st.wind_direction_name);
            }
            g.text_matrix(r, c, t);
            g.row(r).col(c).cell_alignment(align);
        }
    }
    g.redraw(true);
    progress.unload();
    app().mouse_pointer(ui::pointer::Default);
    missing.warn(app());
}

void AllMonthlyWindow::mnu_clip_Click() {
    copy_all_rows(app(), MSFlexGrid1, std::string(kCopyTitle) + "	" + lbltitle.caption(), [](int c) { return c == 13 || c == 15; });
}

void AllMonthlyWindow::mnu_print_Click() {
    // The callback reads sel_row_start and sel_row_end when it runs, not when it is made, so the
    // range is stored here for the later click on the print button.
    RowRange range = p_.Form20.open_from(*this, MSFlexGrid1, 1, [this] { all_tuki_print(); });
    sel_row_start = range.start;
    sel_row_end = range.end;
}

void AllMonthlyWindow::mnu_close_Click() {
    p_.Form2.table_closed();
    unload();
}

void AllMonthlyWindow::all_tuki_print() {
    // open_from stored this count from the same range that sel_row_start and sel_row_end hold, so
    // the sheets asked about, the bar's maximum and the rows drawn agree.
    const int chitenshu = p_.st.chitenshu;
    const int sheets = sheet_count(chitenshu);
    ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption();
    all_station_print(app(), p_.form9, g, sheets, chitenshu, [&](const PrintSurface& out) {
        constexpr double k = 567, L = 0.8, T = 1.9, pitch = 0.39, size = 6.5;
        // X holds the left edges in centimetres: 0 the station, 1 the period, 2 the years of data,
        // 3-14 the months, 15 the year and 16-27 the 3-month values. The months step by 0.85, so
        // X[4] is 4.7 and X[14] is 13.2.
        double X[28] = {0, 2.2, 3.4};
        X[3] = 3.85;
        for (int i = 4; i <= 14; ++i)
            X[i] = X[3] + 0.85 * (i - 3);
        X[15] = X[14] + 0.85 + 0.2;
        for (int i = 16; i <= 27; ++i)
            X[i] = X[15] + 0.93 * (i - 15) + 0.2;
        // The margins L and T are added before scaling: an x of 2.2 lands at (0.8 + 2.2) * 567 =
        // 1701.
        auto at = [&](double x_cm, double y_cm, const char* face, double pt, const std::string& s) {
            out.text_at((L + x_cm) * k, (T + y_cm) * k, face, pt, s);
        };
        auto rule = [&](double x1, double y1, double x2, double y2) {
            out.rule((L + x1) * k, (T + y1) * k, (L + x2) * k, (T + y2) * k, 2);
        };
        const int C = g.cols();
        // Maps a grid column to its edge, month column 1 to X[3] for instance. It must not be
        // asked for the last two columns: in the 3-month layout 28 and 29 lie beyond the end of X.
        auto offset_of = [&](int c) { return c <= 12 ? X[c + 2] : c == 14 ? X[15] : X[c]; };
        auto frame = [&](int sheet, int on_sheet) {
            at(11, -1, kMincho, 9, "地上気象観測月･年･３か月別平年値");
            at(0, -0.1, kGothic, 15, title);
            if (sheets >= 2)
                at(25.5, 0.1, kGothic, 10, " (その" + std::to_string(sheet) + ")");
            at(X[0] + 0.3, 0.85, kGothic, 7, "地点番号・名");
            at(X[8], 0.6, kGothic, size + 2, "月 別 値");
            at(X[15], 0.6, kGothic, size + 2, "年別値");
            at(X[21], 0.6, kGothic, size + 2, "３ か 月 別 値");
            at(X[1], 0.85, kGothic, 7, "統計期間");
            const char* const years[4] = {"資", "料", "年", "数"};
            for (int i = 0; i < 4; ++i)
                at(X[2] + 0.03, 0.55 + 0.2 * i, kGothic, 6, years[i]);
            rule(0, 0.5, 27, 0.5);
            rule(X[3] - 0.1, 1, 27, 1);
            rule(0, 1.4, 27, 1.4);
            // The vertical rules stop under the last station due: with 40 lines they end at 1 +
            // 0.39 * 41 = 16.99, with 5 lines at 3.34.
            for (int c : {1, 2, 3, 15, 16})
                rule(X[c] - 0.1, 0.5, X[c] - 0.1, 1 + pitch * (on_sheet + 1));
            // The loop stops before the last two columns, whose headings are drawn above by hand
            // because they are printed next to the station name.
            for (int c = 0; c <= C - 3; ++c) {
                if (c == 13 || c == 15)
                    continue;
                std::string t = g.row(0).col(c).text();
                if (c == 0)
                    at(X[0], 1.1, kGothic, size + 1, "   " + t);
                else if (c <= 12)
                    at(offset_of(c) + 0.3, 1.1, kGothic, size + 1, t);
                else if (c == 14)
                    at(X[15] + 0.5, 1.1, kGothic, size + 1, t);
                else // the 3-month labels fill their columns ("８-10月") and stand at their left edges
                    at(offset_of(c), 1.1, kGothic, size + 1, t);
            }
        };
        station_rows(out, p_.form9, sel_row_start, sel_row_end, frame, [&](int k, int r) {
            double y = 1.1 + pitch * k;
            for (int c = 0; c < C; ++c) {
                if (c == 13 || c == 15)
                    continue;
                // Reading a cell this way moves the grid's current cell, so the rows to print must
                // come from the stored range and not from the grid's selection.
                std::string t = g.row(r).col(c).text();
                if (c == 0)
                    at(X[0] + 0.05, y, kGothic, size, t);
                else if (c == C - 2)
                    at(X[1], y, kGothic, 6, shared::print::right_in_field(t, 9));
                else if (c == C - 1)
                    at(X[2] + 0.05, y, kGothic, 6, shared::print::right_in_field(t, 2));
                else
                    at(offset_of(c) + 0.1, y, kMincho, size, shared::print::right_in_field(t, 6));
            }
        });
    });
}

} // namespace normview
