// The area-day prints: every station of the shown area day (mnu_print4) or the stations chosen in Form12, on A4
// landscape sheets of 25 stations (10 for the four elements; the snow stations all on one). Every text is a cell of
// the area-day grid; the stations are walked block by block in grid order, in both prints alike.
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


// Draws relative to the table's top-left corner, in centimetres.
class AreaSheet {
  public:
    // The surface, grid and progress window are held by reference and must outlive the sheet.
    // Until origin is called, coordinates count from the surface's own zero point.
    AreaSheet(const PrintSurface& out, const ui::Grid& g, shared::ProgressWindow& progress)
        : out_(out), g_(g), progress_(progress) {}
    void origin(double x0, double y0) { x0_ = x0, y0_ = y0; }
    void text(double x, double y, const char* face, double size, std::string_view t) const {
        out_.text_at((x0_ + x) * kCm, (y0_ + y) * kCm, face, size, t);
    }
    void rule(double x1, double y1, double x2, double y2, int width) const {
        out_.rule((x0_ + x1) * kCm, (y0_ + y1) * kCm, (x0_ + x2) * kCm, (y0_ + y2) * kCm, width);
    }
    // A row or column past the end reads as empty text, so a layout with more columns than the
    // grid prints nothing there. Negative indexes are not caught.
    std::string cell(int r, int c) const {
        return r < g_.rows() && c < g_.cols() ? g_.text_matrix(r, c) : std::string();
    }
    int cols() const { return g_.cols(); }
    int rows() const { return g_.rows(); }
    void step(int r) const { progress_.step(r); }

  private:
    const PrintSurface& out_;
    const ui::Grid& g_;
    shared::ProgressWindow& progress_;
    double x0_ = 0, y0_ = 0;
};

// One line of a station or of the heading: the station column, the 24 hours and the day columns.
struct LineLayout {
    // The layouts below are brace lists filled in this order. Moving or inserting a field would
    // shift their numbers, often without a compile error, since most fields are doubles.
    double size;
    double label_x = 0.1, element_x = -1; // element_x >= 0: a second label column (the four elements)
    double hour_x, hour_w;
    int first_hour_col; // grid column of hour 1
    double day_x, day_w;
    int first_day_col;
    int hour_field, day_field;
};

// Prints one grid row as one line. The number of day columns comes from the grid's width, so a
// grid with 28 columns and first_day_col 25 gives three of them.
void station_line(const AreaSheet& s, const LineLayout& l, int r, double y) {
    s.text(l.label_x, y, kGothic, l.size, s.cell(r, 0));
    if (l.element_x >= 0)
        s.text(l.element_x, y, kGothic, l.size, s.cell(r, 1));
    for (int h = 1; h <= 24; ++h)
        s.text(l.hour_x + l.hour_w * (h - 1), y, kMincho, l.size,
               " " + right_in_field(s.cell(r, l.first_hour_col + h - 1), l.hour_field));
    for (int c = l.first_day_col; c < s.cols(); ++c)
        s.text(l.day_x + l.day_w * (c - l.first_day_col), y, kMincho, l.size,
               " " + right_in_field(s.cell(r, c), l.day_field));
}

// The station and hour headings come from grid row 0, but the day headings from the list given, in
// print wording. The separate hour_x lets the hour headings stand apart from the values below
// them; a head_field of 0 prints the day headings without padding.
void heading_line(const AreaSheet& s, const LineLayout& l, double y, const std::vector<const char*>& heads,
                  int head_field, double hour_x, bool hour_fields) {
    s.text(l.label_x, y, kGothic, l.size, s.cell(0, 0));
    if (l.element_x >= 0)
        s.text(l.element_x, y, kGothic, l.size, s.cell(0, 1));
    for (int h = 1; h <= 24; ++h) {
        std::string t = s.cell(0, l.first_hour_col + h - 1);
        s.text(hour_x + l.hour_w * (h - 1), y, kGothic, l.size, hour_fields ? right_in_field(t, l.hour_field) : t);
    }
    for (std::size_t i = 0; i < heads.size(); ++i)
        s.text(l.day_x + l.day_w * static_cast<double>(i), y, kGothic, l.size,
               head_field > 0 ? right_in_field(heads[i], head_field) : std::string(heads[i]));
}

// The snow stations of the area day, all on one sheet.
void snow_sheet(AreaSheet& s, const std::string& t2, const std::string& t1, double heading_rule) {
    s.origin(0.8, 1.0);
    s.text(0.3, -0.4, kGothic, 9, t2);
    s.text(23.0, -0.4, kGothic, 9, t1);
    const LineLayout l{7.5, 0.1, -1, 3.1, 0.8, 1, 22.6, 1.3, 25, 5, 6};
    s.rule(0, 0, 26.4, 0, 3);
    s.rule(0, heading_rule, 26.4, heading_rule, 3);
    // Counts printed lines, the heading included, while r counts grid rows. Spacing rows raise
    // only r, so the lines stay 0.6 cm apart.
    int n = 0;
    for (int r = 0; r < s.rows(); ++r) {
        if (s.cell(r, 0) == " ")
            continue;
        ++n;
        s.step(r);
        const double y = 0.1 + 0.6 * (n - 1);
        if (r == 0)
            heading_line(s, l, y, {"積雪差計", "最深積雪", "9～9時差"}, 0, l.hour_x, true);
        else
            station_line(s, l, r, y);
    }
    // The bottom follows the lines printed: 31 stations and the heading make n = 32 and b = 19.35
    // cm, which with the origin at 1.0 ends at 20.35 cm, inside the 21 cm height of a landscape A4
    // sheet.
    const double b = 0.15 + 0.6 * n;
    for (double x : {0.0, 3.0, 22.5, 23.8, 25.1, 26.4})
        s.rule(x, 0, x, b, 2);
    s.rule(0, b, 26.4, b, 2);
}

// The stations a sheet holds and the number of sheets, by group.
int per_sheet(int group) {
    return group == 4 ? 10 : 25;
}

} // namespace

// Gives the number of sheets that the user is asked about and that the drawing loops run through.
// For chosen stations it rounds up: 26 of them at 25 a sheet give (26 + 24) / 25 = 2.
int area_sheet_count(int group, int stations, bool chosen) {
    if (group == 5)
        return 1;
    if (chosen)
        return std::max(1, (stations + per_sheet(group) - 1) / per_sheet(group));
    switch (group) {
    case 1:
        return stations < 31 ? 1 : 2;
    case 2:
    case 3:
        return stations <= 25 ? 1 : stations <= 50 ? 2 : 3;
    case 4:
        // From 11 to 50 stations this rounds up, so 23 give (23 + 9) / 10 = 3 sheets. From 51 on
        // it stays at 6, enough for 60 stations.
        return stations <= 10 ? 1 : stations >= 51 ? 6 : (stations + 9) / 10;
    default:
        return 1;
    }
}

// The count's brackets are the first "(" among the caption's first 15 characters and the ")" after it: an element
// name with brackets of its own ("(積雪を除く)") may begin within those characters after a short area name.
std::string chosen_stations_title(const std::string& caption) {
    // In "東京都(12地点)  【降水量】" the brackets stand at 4 and 9, so the text before 4 and the text from
    // 10 on are joined and the count disappears. If either bracket is missing from these 15
    // characters, the caption comes back unchanged.
    const std::string head = platform::text::left(caption, 15);
    const std::size_t a = platform::text::instr(head, "(");
    const std::size_t b = a == 0 ? 0 : platform::text::instr(a, head, ")");
    if (a == 0 || b == 0)
        return caption;
    return platform::text::left(caption, a - 1) + "  " + platform::text::mid(caption, b + 1);
}

// The stations are block numbers in the grid, counted from 1, not positions in the station list.
// Returns false when there is nothing to print or ask_sheets declines, and true once the sheets
// are drawn. The progress window starts only after both checks, so the early returns have just the
// pointer to restore.
bool DataWindow::area_print(const std::vector<int>& stations, bool chosen) {
    const int group = shown_group_;
    ui::Grid& g = MSFlexGrid2;
    app().mouse_pointer(ui::pointer::Hourglass);
    PrintSurface out = PrintSurface::printer(app());
    out->font_bold(false);
    out.landscape_a4();
    if (!shown_area_ || group < 1 || group > 5 || stations.empty()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("印刷する表がありません。", ui::mb::Exclamation);
        return false;
    }
    const int count = static_cast<int>(stations.size());
    const int sheets = area_sheet_count(group, count, chosen);
    if (!ask_sheets(app(), sheets)) {
        app().mouse_pointer(ui::pointer::Arrow);
        return false;
    }
    shared::ProgressWindow& progress = p_.Form5;
    // The range is the number of grid rows because the steps below report grid rows, not printed
    // lines.
    progress.begin("お待ちください", g.rows(), shared::ProgressWindow::Work::printing);
    g.redraw(false);
    AreaSheet s(out, g, progress);
    const std::string t2 = lbltitle2.caption(), t1 = lbltitle1.caption();

    if (group == 5) {
        // Every station of the grid on one sheet, whatever was chosen.
        snow_sheet(s, t2, t1, chosen ? 0.40 : 0.45);
    } else {
        const int P = per_sheet(group);
        const double x0 = group == 1 ? 1.5 : group == 4 ? 0.2 : 1.0;
        const double y0 = group == 1 ? 2.0 : group == 4 ? (chosen ? 1.3 : 0.6) : 1.0;
        s.origin(x0, y0);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            const int first = sheet * P;
            const int last = std::min(count, first + P);
            if (first >= last)
                break;
            // The caption counts all stations of the area, which would be wrong over a choice of
            // them, so that print drops the count.
            s.text(0.3, -0.4, kGothic, 10, chosen ? chosen_stations_title(t2) : t2);
            s.text(23.0, -0.4, kGothic, 10, t1);
            const int on_sheet = last - first;
            switch (group) {
            case 1: {
                const double pitch = chosen ? 0.65 : 0.55;
                const LineLayout l{8, 0.1, -1, 3.1, 0.85, 1, 23.6, 1.2, 25, chosen ? 4 : 5, chosen ? 6 : 7};
                s.rule(0, 0, 26.0, 0, 3);
                s.rule(0, chosen ? 0.45 : 0.4, 26.0, chosen ? 0.45 : 0.4, 3);
                s.step(0);
                // The chosen print leaves its hour headings unpadded and starts them at 3.3
                // instead of 3.1 cm; the full print pads them to the width of the value fields.
                heading_line(s, l, 0.1, {"合計 ", "最大 "}, chosen ? 5 : 7, chosen ? 3.3 : 3.1, !chosen);
                for (int j = 1; j <= on_sheet; ++j) {
                    // The inverse of the placing in fuken_grid_output: block 4 is grid row 7. The
                    // even rows are spacing and are not printed.
                    const int r = 2 * stations[static_cast<std::size_t>(first + j - 1)] - 1;
                    s.step(r);
                    station_line(s, l, r, chosen ? pitch * j : 0.1 + pitch * j);
                }
                const double bottom = chosen ? 0.65 * on_sheet + 0.4 : 0.15 + 0.55 * (on_sheet + 1);
                for (double x : {0.0, 3.0, 23.6, 24.8, 26.0})
                    s.rule(x, 0, x, bottom, 2);
                s.rule(0, bottom, 26.0, bottom, 2);
                break;
            }
            case 2:
            case 3: {
                const bool wind = group == 2;
                // dx is where the day columns begin: 23.6 cm for wind and 22.4 for temperature.
                // Three columns of 1.2 cm after the first and four after the second both end at
                // 27.2.
                const double hw = wind ? 0.85 : 0.8, dx = 3 + 24 * hw + 0.2;
                const LineLayout l{wind ? 8.0 : 7.5, 0.1, -1, 3.1, hw, 1, dx, 1.2, 25, 5, 7};
                const double right = dx + 1.2 * (s.cols() - 25);
                s.rule(0, 0, right, 0, 3);
                s.rule(0, 0.4, right, 0.4, 3);
                s.step(0);
                heading_line(s, l, 0.1,
                             wind ? std::vector<const char*>{"平均   ", "最大   ", "最多   "}
                                  : std::vector<const char*>{"日照   ", "平均   ", "最高   ", "最低   "},
                             7, 3.1, true);
                for (int j = 1; j <= on_sheet; ++j) {
                    const int g0 = stations[static_cast<std::size_t>(first + j - 1)];
                    for (int i = 0; i < 2; ++i) {
                        s.step(3 * g0 - 2 + i);
                        station_line(s, l, 3 * g0 - 2 + i, 0.1 + 0.35 * (2 * j - 1 + i));
                    }
                    // The rule under the last station also closes the table: with 25 stations it
                    // lies at 17.9 cm, exactly where the vertical rules below end. Change both
                    // together.
                    s.rule(0, 0.4 + 0.7 * j, right, 0.4 + 0.7 * j, 3);
                }
                std::vector<double> xs = {0.0, 3.0, dx};
                for (int c = 25; c < s.cols(); ++c)
                    xs.push_back(dx + 1.2 * (c - 24));
                for (double x : xs)
                    s.rule(x, 0, x, 0.4 + 0.7 * on_sheet, 2);
                break;
            }
            default: {
                const LineLayout l{7, 0.1, 1.95, 3.1, 0.75, 2, 21.2, 1.2, 26, 5, 7};
                s.rule(0, 0, 28.4, 0, 3);
                s.rule(0, 0.4, 28.4, 0.4, 3);
                s.step(0);
                heading_line(s, l, 0.1, {"合計   ", "最大   ", "平均   ", "最高   ", "最低   ", "最多   "}, 7, 3.1, true);
                int n = 0;
                for (int j = 1; j <= on_sheet; ++j) {
                    const int g0 = stations[static_cast<std::size_t>(first + j - 1)];
                    // The sixth row of each block is spacing and is left out, so block 3 prints
                    // grid rows 13 to 17. Five lines of 0.35 cm make the 1.75 cm between the
                    // station rules.
                    for (int i = 0; i < 5; ++i) {
                        ++n;
                        s.step(6 * g0 - 5 + i);
                        station_line(s, l, 6 * g0 - 5 + i, 0.1 + 0.35 * n);
                    }
                    s.rule(0, 0.4 + 1.75 * j, 28.4, 0.4 + 1.75 * j, 3);
                }
                for (double x : {0.0, 1.9, 3.0, 21.2, 22.4, 23.6, 24.8, 26.0, 27.2, 28.4})
                    s.rule(x, 0, x, 0.35 * (n + 1) + 0.05, 2);
                break;
            }
            }
            // The page is ended after each sheet, the last one included, except when a full print
            // needs only one sheet.
            if (chosen || sheets >= 2)
                out->new_page();
        }
    }
    end_print(app(), g, out, progress, ui::pointer::Default);
    return true;
}

// The area day as the all-days print lays it out: its own geometry, one blank after each value field, the
// stations walked block by block in grid order.
void DataWindow::area_all_days_sheets(const PrintSurface& out, shared::ProgressWindow& progress) {
    ui::Grid& g = MSFlexGrid2;
    AreaSheet s(out, g, progress);
    const std::string t2 = lbltitle2.caption(), t1 = lbltitle1.caption();
    const int group = shown_group_;
    auto text = [&](double x, double y, const char* face, double size, std::string_view t) { s.text(x, y, face, size, t); };
    if (group == 5) {
        // The same sheet as the area-day prints', its heading rule 0.4 cm under the top.
        snow_sheet(s, t2, t1, 0.40);
        return;
    }
    struct Geometry {
        // M and O are the left and top edges of the table, w the width of an hour and k the number
        // of day columns. rows_a_station counts the grid rows of a block with its spacing row, one
        // more than the lines printed for it.
        double M, O, pitch, w, size;
        int per, rows_a_station, k;
    };
    // The 30 precipitation stations a sheet agree with area_sheet_count, which goes to a second
    // sheet at 31.
    const Geometry geo = group == 1   ? Geometry{1.5, 2.0, 0.55, 0.85, 8, 30, 2, 2}
                         : group == 2 ? Geometry{1.0, 1.0, 0.35, 0.85, 8, 25, 3, 3}
                         : group == 3 ? Geometry{1.0, 1.0, 0.35, 0.80, 7.5, 25, 3, 4}
                                      : Geometry{0.2, 0.6, 0.35, 0.75, 7, 10, 6, 6};
    static const std::vector<std::vector<const char*>> heads = {
        {},
        {"合計 ", "最大 "},
        {"平均   ", "最大   ", "最多   "},
        {"日照   ", "平均   ", "最高   ", "最低   "},
        {"合計   ", "最大   ", "平均   ", "最高   ", "最低   ", "最多   "}};
    // M and O are already part of each coordinate below, so the origin stays at zero; setting it
    // to the margins would count them twice.
    s.origin(0, 0);
    const double M = geo.M, O = geo.O, S = M + 3 + 24 * geo.w + 0.2, R = S + 1.2 * geo.k;
    const int n = area_blocks();
    const int sheets = area_sheet_count(group, n, false);
    const int hour_col = group == 4 ? 2 : 1, day_col = group == 4 ? 26 : 25;
    const int lines = group == 4 ? 5 : group == 1 ? 1 : 2;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        text(M + 0.3, O - 0.4, kGothic, 10, t2);
        text(M + 23, O - 0.4, kGothic, 10, t1);
        s.rule(M, O, R, O, 3);
        s.rule(M, O + 0.4, R, O + 0.4, 3);
        int c = 0;
        // Prints one grid row on the next line of the sheet. c starts again on each sheet and
        // counts the heading as 1, so the first station begins at 2; the positions of the station
        // rules rest on that.
        auto line = [&](int r) {
            ++c;
            s.step(r);
            const double y = O + 0.1 + (c - 1) * geo.pitch;
            text(M + 0.1, y, kGothic, geo.size, s.cell(r, 0));
            if (group == 4)
                text(M + 1.95, y, kGothic, geo.size, s.cell(r, 1));
            for (int h = 1; h <= 24; ++h) {
                const std::string t = right_in_field(s.cell(r, hour_col + h - 1), 5);
                text(M + 3.1 + (h - 1) * geo.w, y, r == 0 ? kGothic : kMincho, geo.size, r == 0 ? t : t + " ");
            }
            for (int j = 0; j < geo.k; ++j)
                text(S + 1.2 * j, y, r == 0 ? kGothic : kMincho, geo.size,
                     r == 0 ? right_in_field(heads[static_cast<std::size_t>(group)][static_cast<std::size_t>(j)], 7)
                            : right_in_field(s.cell(r, day_col + j), 7) + " ");
            // The rule is drawn one line ahead: at c = 2, the first line of a station, it goes to
            // O + 1.1 cm, below the second line that is still to come at O + 0.8.
            if ((group == 2 || group == 3) && c > 1 && c % 2 == 0)
                s.rule(M, O + (c + 1) * geo.pitch + 0.05, R, O + (c + 1) * geo.pitch + 0.05, 3);
            if (group == 4 && c > 2 && c % 5 == 0)
                s.rule(M, O + (c + 1) * geo.pitch + 0.05, R, O + (c + 1) * geo.pitch + 0.05, 3);
        };
        line(0);
        const int first = sheet * geo.per + 1, last = std::min(n, first + geo.per - 1);
        for (int station = first; station <= last; ++station)
            for (int i = 0; i < lines; ++i)
                line(geo.rows_a_station * (station - 1) + 1 + i);
        // Outside precipitation this meets the last station rule: 25 wind stations give c = 51 and
        // O + 17.9 cm. Precipitation has no station rules, so its bottom rule is drawn separately
        // below.
        const double B = group == 1 ? O + 0.1 + c * geo.pitch + 0.05 : O + c * geo.pitch + 0.05;
        std::vector<double> xs = {M};
        if (group == 4)
            xs.push_back(M + 1.9);
        xs.push_back(M + 3);
        xs.push_back(S);
        for (int j = 1; j <= geo.k; ++j)
            xs.push_back(S + 1.2 * j);
        for (double x : xs)
            s.rule(x, O, x, B, 2);
        if (group == 1)
            s.rule(M, B, R, B, 2);
        // A single sheet is left open for the caller to finish; with more, each one ends its page,
        // the last included.
        if (sheets >= 2)
            out->new_page();
    }
}

} // namespace netdaily
