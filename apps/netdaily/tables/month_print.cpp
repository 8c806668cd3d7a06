// The all-days print of the data window's station month: one A4 landscape sheet for precipitation, wind,
// temperature and sunshine or snow, three for the four elements. Every text is a cell of the grid as the
// window shows it; the sheets compute nothing.
#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/data_window.h"
#include "platform/text/strings.h"
#include "apps/netdaily/tables/print_sheet.h"
#include "shared/print/print_surface.h"

namespace netdaily {

namespace ui = platform::ui;
using shared::print::PrintSurface;
using shared::print::right_in_field;

namespace {

// The year and month stand near the right end of every month sheet.
constexpr double kMonthTitleX = 24.9;

// Draws on the printer in centimetres and reads the grid's cells.
class Sheet {
  public:
    // Keeps references only, so the surface, the grid and the progress window must all outlive the
    // sheet. They do here because each print method holds them until end_print has run.
    Sheet(const PrintSurface& out, const ui::Grid& g, shared::ProgressWindow& progress)
        : out_(out), g_(g), progress_(progress) {}

    void text(double x, double y, const char* face, double size, std::string_view t) const {
        out_.text_at(x * kCm, y * kCm, face, size, t);
    }
    void rule(double x1, double y1, double x2, double y2, int width) const {
        out_.rule(x1 * kCm, y1 * kCm, x2 * kCm, y2 * kCm, width);
    }
    const std::string& cell(int r, int c) const { return g_.text_matrix(r, c); }
    int rows() const { return g_.rows(); }
    // A spacer holds exactly one blank in both leading cells; an empty string does not count. The
    // sheets skip such rows without counting them, which is why they keep a printed-line number n
    // apart from the grid row r.
    bool spacer(int r) const { return cell(r, 0) == " " && cell(r, 1) == " "; }
    void step(int r) const { progress_.step(r); }
    // A value with its date in brackets: the value on its line, "【" and the date on the next at 6 pt.
    void two_lines(double x, double y, double h, double size, const std::string& field) const {
        // Without a bracket, find gives npos, substr then takes the whole field, and the method
        // stops after one line.
        std::size_t at = field.find("【");
        text(x, y, kMincho, size, field.substr(0, at));
        if (at == std::string::npos)
            return;
        // The bracket takes several bytes, so its length is measured rather than written as 1;
        // skipping a single byte would leave half a character at the start of the date.
        std::string rest = field.substr(at + std::string("【").size());
        // Only up to a further bracket, should a text hold two.
        std::size_t again = rest.find("【");
        text(x, y + h, kMincho, 6, "【" + rest.substr(0, again));
    }

    // The 24 hour cells of row r from x0 at the pitch w: the heading row in Gothic, values in Mincho, each in a
    // field of `field` characters, the values after one blank with `pad`.
    void hours(int r, double x0, double w, double y, double size, int field, bool pad) const {
        // Cells 0 and 1 are the row's labels, so the hours start at column 2: it stands at x0, and
        // column 25 at x0 + 23 * w.
        for (int c = 2; c <= 25; ++c) {
            const double x = x0 + w * (c - 2);
            if (r == 0)
                text(x, y, kGothic, size, right_in_field(cell(r, c), field));
            else
                text(x, y, kMincho, size, (pad ? " " : "") + right_in_field(cell(r, c), field));
        }
    }

  private:
    const PrintSurface& out_;
    const ui::Grid& g_;
    shared::ProgressWindow& progress_;
};

void titles(const Sheet& s, double lx, double rx, double y, const std::string& t2, const std::string& t1) {
    s.text(lx, y, kGothic, 9, t2);
    s.text(rx, y, kGothic, 9, t1);
}

// Both faces are fixed-pitch, so one leading blank sets a one-digit day under the units of a
// two-digit one. Each caller works out for its own row layout which lines belong to days 1 to 9.
std::string day_label(const std::string& t, bool pad) {
    return pad ? " " + t : t;
}

void precipitation_sheet(const Sheet& s, int md, const std::string& t2, const std::string& t1) {
    // All lengths are centimetres. R adds up the label columns, 24 hour columns and the two
    // totals: 1 + 3.2 + 21.12 + 2.9 = 28.22, inside the 29.7 of an A4 landscape page. Changing W
    // therefore moves the right edge and the vertical rules with it.
    const double L = 1, T = 1.3, H = 0.45, W = 0.88, R = L + 3.2 + 24 * W + 2.9;
    titles(s, L, kMonthTitleX, T - 0.05, t2, t1);
    s.rule(L, T + H - 0.1, R, T + H - 0.1, 3);
    s.rule(L, T + H + 0.33, R, T + H + 0.33, 3);
    const double size = 7.5;
    const int last = s.rows() - 1;
    int n = 0;
    for (int r = 0; r <= last; ++r) {
        s.step(r);
        if (s.spacer(r))
            continue;
        // n counts printed lines from 1, the heading, so with one line a day, day d is on line d +
        // 1. All heights and rules below follow n, not r.
        ++n;
        const double y = T + n * H;
        // A rule closes every fifth day: n = 6 is day 5, n = 26 is day 25. The limit of 29 leaves
        // out n = 31, so a 31-day month has no rule between days 30 and 31, while a 30-day month
        // gets it as md + 1. The md + 4 rule closes the three lines after the last day.
        if ((n > 2 && n < 29 && n % 5 == 1) || n == md + 1 || n == md + 4)
            s.rule(L, y + 0.33, R, y + 0.33, 2);
        s.text(L + 0.1, y, kGothic, size, day_label(s.cell(r, 0), n >= 2 && n < 11));
        // The row before the last prints its totals on two lines, the dates falling where the last
        // row would normally stand. The last row's heading and totals therefore move down by one
        // H.
        s.text(L + 1.1, r == last ? y + H : y, kGothic, size, s.cell(r, 1));
        s.hours(r, L + 3.2, W, y, size, 5, false);
        for (int c = 26; c <= 27; ++c) {
            const double x = L + 3.2 + 24 * W + 0.1 + 1.4 * (c - 26);
            if (r == 0)
                s.text(x, y, kGothic, size, c == 26 ? "　　日合計" : " 1時間最大");
            else if (r == last - 1)
                s.two_lines(x, y, H, size, right_in_field(s.cell(r, c), 10));
            else if (r == last)
                s.two_lines(x, y + H, H, size, right_in_field(s.cell(r, c), 14));
            else
                s.text(x, y, kMincho, size, right_in_field(s.cell(r, c), 10));
        }
    }
    // Two lines more than n: one for the shift of the last row and one for the dates under its
    // totals.
    const double bottom = T + (n + 2) * H + 0.33;
    for (double x : {L, L + 1, L + 3.2, L + 3.2 + 24 * W + 0.1, R})
        s.rule(x, T + H - 0.1, x, bottom, 3);
    s.rule(L, bottom, R, bottom, 3);
}

void wind_sheet(const Sheet& s, int md, const std::string& t2, const std::string& t1) {
    const double L = 0.5, T = 0.5, H = 0.27, W = 0.88, R = L + 2.9 + 24 * W + 3.9;
    titles(s, L, kMonthTitleX, T - 0.05, t2, t1);
    s.rule(L, T + H, R, T + H, 3);
    s.rule(L, T + H + 0.33, R, T + H + 0.33, 3);
    const double size = 6.5;
    const int last = s.rows() - 1;
    int n = 0;
    for (int r = 0; r <= last; ++r) {
        s.step(r);
        if (s.spacer(r))
            continue;
        ++n;
        const double y = T + 0.08 + n * H;
        s.text(L + 0.1, y, kGothic, size, day_label(s.cell(r, 0), n > 1 && n < 19));
        s.text(L + 1, y, kGothic, size, s.cell(r, 1));
        s.hours(r, L + 3.1, W, y, size, 5, false);
        static const char* const heads[] = {" 平均風速", "  最大風速", "最多風向"};
        // Only column 27 carries a date in the last row, so only it goes through two_lines. Its
        // ordinary values also get a wider field than its neighbours, 11 characters against 9.
        for (int c = 26; c <= 28; ++c) {
            const double x = L + 3.1 + 24 * W + 1.3 * (c - 26);
            if (r == 0)
                s.text(x, y, kGothic, size, heads[c - 26]);
            else if (c == 27 && r == last)
                s.two_lines(x, y, H, size, right_in_field(s.cell(r, c), 18));
            else
                s.text(x, y, kMincho, size, right_in_field(s.cell(r, c), c == 27 ? 11 : 9));
        }
        if ((n > 2 && n < 60 && n % 10 == 1) || n == 2 * md + 1 || n == 2 * md + 4)
            s.rule(L, T + n * H + 0.33, R, T + n * H + 0.33, 3);
    }
    // One line beyond n leaves room for the date that the last row prints below its value.
    const double bottom = T + (n + 1) * H + 0.33;
    for (double x : {L, L + 0.8, L + 2.9, L + 2.9 + 24 * W + 0.2, R})
        s.rule(x, T + H, x, bottom, 3);
    s.rule(L, bottom, R, bottom, 3);
}

void temperature_sheet(const Sheet& s, int md, const std::string& t2, const std::string& t1) {
    // Lines and days run as on the wind sheet, two lines a day; only the columns right of the
    // hours differ.
    const double L = 0.5, T = 0.5, H = 0.27, W = 0.88, R = L + 2.65 + 24 * W + 4.2;
    titles(s, L, kMonthTitleX, T - 0.05, t2, t1);
    s.rule(L, T + H, R, T + H, 3);
    s.rule(L, T + H + 0.33, R, T + H + 0.33, 3);
    const double size = 6.5;
    const int last = s.rows() - 1;
    int n = 0;
    for (int r = 0; r <= last; ++r) {
        s.step(r);
        if (s.spacer(r))
            continue;
        ++n;
        const double y = T + 0.08 + n * H;
        s.text(L + 0.1, y, kGothic, size, day_label(s.cell(r, 0), n >= 2 && n <= 18));
        s.text(L + 1.0, y, kGothic, size, s.cell(r, 1));
        s.hours(r, L + 2.75, W, y, size, 5, true);
        for (int c = 26; c <= 27; ++c) {
            const double x = L + 2.75 + 24 * W + (c - 26) * W;
            if (r == 0)
                s.text(x, y, kGothic, size, c == 26 ? " 合計" : " 平均");
            else
                s.text(x, y, kMincho, size, right_in_field(s.cell(r, c), 6));
        }
        // Columns 28 and 29 start after 26 columns of width W, the 24 hours and the two before
        // them, and stand 1.25 apart instead of W because their values need wider fields. In the
        // last row both carry a date.
        for (int c = 28; c <= 29; ++c) {
            const double x = L + 2.75 + 26 * W + (c - 28) * 1.25 - 0.2;
            if (r == 0)
                s.text(x, y, kGothic, size, c == 28 ? "      最高" : "      最低");
            else if (r == last)
                s.two_lines(x, y, H, size, right_in_field(s.cell(r, c), 16));
            else
                s.text(x, y, kMincho, size, right_in_field(s.cell(r, c), 11));
        }
        if ((n > 2 && n < 60 && n % 10 == 1) || n == 2 * md + 1 || n == 2 * md + 4)
            s.rule(L, T + n * H + 0.33, R, T + n * H + 0.33, 3);
    }
    const double bottom = T + (n + 1) * H + 0.33;
    for (double x : {L, L + 0.9, L + 2.65, L + 2.65 + 24 * W + 0.05, R})
        s.rule(x, T + H, x, bottom, 3);
    s.rule(L, bottom, R, bottom, 3);
}

// The four-element day sheet, drawn in three steps (head, rows, foot) that the all-days and the chosen-days
// prints share.
class FourElementSheet {
  public:
    // Keeps a reference to the sheet but its own copies of the titles, so the Sheet must live as
    // long as this object.
    FourElementSheet(const Sheet& s, std::string t2, std::string t1, bool chosen_days)
        : s_(s), t2_(std::move(t2)), t1_(std::move(t1)), chosen_(chosen_days) {}

    // Must come before the rows of every sheet: it sets the line count back to zero, and drawing
    // grid row 0 as the heading makes it 1. Without the reset, a second sheet would continue below
    // the first.
    void head() {
        n_ = 0;
        s_.text(L, T + 0.1, kGothic, 9, t2_);
        s_.text(L + 22.1, T + 0.1, kGothic, 9, t1_);
        s_.rule(L, T + 2 * H - 0.1, R, T + 2 * H - 0.1, 3);
        s_.rule(L, T + 2 * H + 0.33, R, T + 2 * H + 0.33, 3);
        row(0);
    }

    // The height comes from the running line count, so any grid row can follow any other, as the
    // chosen days need. The row number r only selects the cells, the day's padding, the heading
    // and the wind rows.
    void row(int r) {
        ++n_;
        const int n = n_;
        // The rule between days: above a day's first line (all days), under its last line (chosen days).
        if (!chosen_ && n > 2 && n % 5 == 2)
            s_.rule(L, T + 2 * H + n * H - 0.12, R, T + 2 * H + n * H - 0.12, 3);
        if (chosen_ && n > 2 && n % 5 == 1)
            s_.rule(L, T + 2 * H + (n + 1) * H - 0.12, R, T + 2 * H + (n + 1) * H - 0.12, 3);
        const double y = n == 1 ? T + 2 * H : T + 2 * H + n * H - 0.1;
        // A day takes six grid rows, its five lines and a spacer, so rows 1 to 54 are days 1 to 9.
        s_.text(L + 0.1, y, kGothic, kSize, day_label(s_.cell(r, 0), !chosen_ && r >= 1 && r <= 54));
        s_.text(L + 0.9, y, kGothic, kSize, s_.cell(r, 1));
        s_.hours(r, L + 2.8, W, y, kSize, 5, true);
        static const char* const heads[] = {" 合計", " 最大", " 平均", " 最高", " 最低", " 最多"};
        // The remainder by six finds the second and third rows of any day, whichever sheet it
        // lands on. Row 0 gives 0 and stays an ordinary row.
        const bool wind = r % 6 == 2 || r % 6 == 3;
        for (int c = 26; c <= 31; ++c) {
            const double x = L + 2.8 + 24 * W + 0.45 + (c - 26) * S;
            if (r == 0)
                s_.text(x, y, kGothic, kSize, heads[c - 26]);
            else if (wind && c == 27)
                s_.text(L + 2.8 + 24 * W + S + 0.05, y, kMincho, kSize, right_in_field(s_.cell(r, c), 7));
            else if (wind && c != 28 && c != 31)
                continue; // empty in the wind rows
            else
                s_.text(x, y, kMincho, kSize, right_in_field(s_.cell(r, c), 5));
        }
    }

    // Uses the line count, so it must follow the last row of the sheet. Chosen days need no bottom
    // rule of their own: the rule under their last line stands at n * H + 0.19, practically the
    // 0.2 used here.
    void foot() {
        const double bottom = T + 2 * H + n_ * H + 0.2;
        for (double x : {L, L + 0.8, L + 2.7, L + 2.8 + 24 * W + 0.1, R})
            s_.rule(x, T + 2 * H - 0.1, x, bottom, 3);
        if (!chosen_)
            s_.rule(L, bottom, R, bottom, 3);
    }

  private:
    static constexpr double L = 1.0, T = 0.5, H = 0.31, W = 0.77, S = 0.9;
    static constexpr double R = L + 3.0 + 30 * W + S;
    static constexpr double kSize = 7;
    const Sheet& s_;
    std::string t2_, t1_;
    bool chosen_;
    int n_ = 0;
};

// The four-element sheets: days 1-10, 11-20 and 21 to the month's end, one sheet each.
void four_element_sheets(const PrintSurface& out, const Sheet& s, const std::string& t2, const std::string& t1) {
    const int last = s.rows() - 1;
    // Day d starts at grid row 6d - 5 and its last line is 6d - 1, so day 10 ends at row 59 and
    // day 20 at row 119. Rows 60 and 120 are the spacers after those days and are skipped below.
    const int ranges[3][2] = {{1, 59}, {60, 119}, {120, last}};
    FourElementSheet sheet(s, t2, t1, false);
    for (const auto& range : ranges) {
        s.step(0);
        sheet.head();
        for (int r = range[0]; r <= std::min(range[1], last); ++r) {
            s.step(r - range[0] + 1);
            if (s.cell(r, 1) != " ")
                sheet.row(r);
        }
        sheet.foot();
        out->new_page();
    }
}

void snow_sheet(const Sheet& s, int md, const std::string& t2, const std::string& t1) {
    const double L = 0.7, T = 1.0, H = 0.48, W = 0.75, R = L + 2.8 + 24 * W + 3 * 2.0 + 0.2;
    titles(s, L, kMonthTitleX, T, t2, t1);
    s.rule(L, T + H - 0.1, R, T + H - 0.1, 3);
    s.rule(L, T + H + 0.33, R, T + H + 0.33, 3);
    const double size = 7.5;
    const int last = s.rows() - 1;
    const double sx = L + 2.8 + 24 * W + 0.2;
    // The second column gets 2.5 cm instead of 2.0 because its field is the widest, 13 characters.
    const double xs[] = {sx, sx + 2.0, sx + 4.5};
    const int fields[] = {10, 13, 8};
    static const char* const heads[] = {"積雪差合計", "  最深積雪", "9時～9時差"};
    int n = 0;
    for (int r = 0; r <= last; ++r) {
        s.step(r);
        if (s.spacer(r))
            continue;
        ++n;
        // One line a day, so the rules fall as on the precipitation sheet: after days 5 to 25 in
        // fives, after the month's last day and after the three lines below it.
        if ((n > 2 && n < 29 && n % 5 == 1) || n == md + 1 || n == md + 4)
            s.rule(L, T + n * H + 0.33, R, T + n * H + 0.33, 2);
        const double y = T + n * H;
        s.text(L + 0.1, y, kGothic, size, day_label(s.cell(r, 0), n >= 2 && n <= 10));
        s.text(L + 1.1, y, kGothic, size, s.cell(r, 1));
        s.hours(r, L + 2.8, W, y, size, 4, true);
        for (int i = 0; i < 3; ++i)
            s.text(xs[i], y, r == 0 ? kGothic : kMincho, size,
                   r == 0 ? std::string(heads[i]) : right_in_field(s.cell(r, 26 + i), fields[i]));
    }
    // No row here spreads over two lines, so the frame closes right under line n.
    const double bottom = T + n * H + 0.33;
    for (double x : {L, L + 1.0, L + 2.8, L + 2.8 + 24 * W + 0.1, R})
        s.rule(x, T + H - 0.1, x, bottom, 3);
    s.rule(L, bottom, R, bottom, 3);
}

} // namespace

// "②全日数印刷": the sheets of the table the window shows, as fixed when its grid was filled.
void DataWindow::mnu_print2_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    PrintSurface out = PrintSurface::printer(app());
    out->font_bold(false);
    out.landscape_a4();
    const int group = shown_group_;
    if (shown_area_ && group >= 1 && group <= 5) {
        // A window opened on a station month and refilled with an area day prints that area day.
        const int stations = area_blocks();
        if (stations == 0) {
            app().mouse_pointer(ui::pointer::Arrow);
            app().msgbox("印刷する表がありません。", ui::mb::Exclamation);
            return;
        }
        if (!ask_sheets(app(), area_sheet_count(group, stations, false))) {
            app().mouse_pointer(ui::pointer::Arrow);
            return;
        }
        shared::ProgressWindow& progress = p_.Form5;
        progress.begin("お待ちください", MSFlexGrid2.rows(), shared::ProgressWindow::Work::printing);
        MSFlexGrid2.redraw(false);
        area_all_days_sheets(out, progress);
        end_print(app(), MSFlexGrid2, out, progress, ui::pointer::Default);
        return;
    }
    // Also catches an area day whose group is outside 1 to 5, which the branch above lets through.
    if (shown_area_ || group < 1 || group > 5 || !MSFlexGrid1.visible()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("印刷する表がありません。", ui::mb::Exclamation);
        return;
    }
    const int sheets = group == 4 ? 3 : 1;
    if (!ask_sheets(app(), sheets)) {
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    shared::ProgressWindow& progress = p_.Form5;
    ui::Grid& g = MSFlexGrid1;
    progress.begin("お待ちください", g.rows(), shared::ProgressWindow::Work::printing);
    // Redrawing stays off until end_print turns it on again, so no return may be added between
    // here and that call. The earlier returns only have to restore the pointer.
    g.redraw(false);
    const Sheet sheet(out, g, progress);
    const std::string t2 = lbltitle2.caption(), t1 = lbltitle1.caption();
    const int md = p_.st.month_days;
    switch (group) {
    case 1:
        precipitation_sheet(sheet, md, t2, t1);
        break;
    case 2:
        wind_sheet(sheet, md, t2, t1);
        break;
    case 3:
        temperature_sheet(sheet, md, t2, t1);
        break;
    case 4:
        four_element_sheets(out, sheet, t2, t1);
        break;
    // Only group 5 gets here, since the check above has turned away everything outside 1 to 5.
    default:
        snow_sheet(sheet, md, t2, t1);
        break;
    }
    end_print(app(), g, out, progress, ui::pointer::Default);
}

// The chosen days on the four-element sheets, eleven a sheet, in ascending order.
bool DataWindow::print_chosen_days(const std::vector<int>& days) {
    // Up to 31 days fit on three sheets of eleven: 11 days need one, 12 need two, 23 need three.
    // The result is false only when the user declines; a job that fails still returns true,
    // because end_print reports it.
    const int k = static_cast<int>(days.size());
    const int sheets = k <= 11 ? 1 : k <= 22 ? 2 : 3;
    if (!ask_sheets(app(), sheets)) {
        app().mouse_pointer(ui::pointer::Arrow);
        return false;
    }
    PrintSurface out = PrintSurface::printer(app());
    shared::ProgressWindow& progress = p_.Form5;
    ui::Grid& g = MSFlexGrid1;
    // Progress counts days here, not grid rows.
    progress.begin("お待ちください", k, shared::ProgressWindow::Work::printing);
    g.redraw(false);
    const Sheet s(out, g, progress);
    FourElementSheet sheet(s, lbltitle2.caption(), lbltitle1.caption(), true);
    for (int i = 1; i <= k; ++i) {
        const int d = days[static_cast<std::size_t>(i - 1)];
        s.step(i);
        // Sheets open at the 1st, 12th and 23rd chosen day and close at the 11th, the 22nd or the
        // last. With 15 days the second sheet opens at 12 and closes at 15.
        if (i == 1 || i == 12 || i == 23)
            sheet.head();
        // The five lines of day d without its spacer: day 3 is rows 13 to 17.
        for (int r = 6 * d - 5; r <= 6 * d - 1 && r < g.rows(); ++r)
            sheet.row(r);
        if (i == 11 || i == 22 || i == k) {
            sheet.foot();
            if (sheets > 1)
                out->new_page();
        }
    }
    end_print(app(), g, out, progress, ui::pointer::Arrow);
    return true;
}

} // namespace netdaily
