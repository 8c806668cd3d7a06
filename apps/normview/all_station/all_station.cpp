/*
 * Holds the steps that the all-station table windows have in common, from laying out a grid to
 * copying and printing it. A window begins its grid with begin_grid, which leaves the hourglass on
 * and redraw off for the caller to undo. For a print, selected_rows freezes the dragged range,
 * sheet_count turns its size into sheets, and all_station_print asks, then runs the caller's
 * drawing, which can pass its rows through station_rows. MissingStations gathers read failures
 * during loading and shows them afterwards.
 */
#include "apps/normview/all_station/all_station.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/environment/environment_file.h"

#include <algorithm>
#include <cmath>

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
// The floor test turns away fractions: 412 gives 412, while 412.5, 400 and 992 give 0. A NaN fails
// the comparisons and gives 0 too, so the cast only sees whole numbers that fit.
int key_in_range(double v) {
    return v >= kFirstKey && v <= kLastKey && v == std::floor(v) ? static_cast<int>(v) : 0;
}
} // namespace

int entry_key(const std::string& entry) {
    return key_in_range(text::val(text::mid(entry, 3, 3)));
}

int record_key(const shared::normals::NormalsRecord& r) {
    return key_in_range(text::val(r.columns(6, 3)));
}

std::string MissingStations::list() const {
    constexpr std::size_t kNamed = 5;
    std::string names;
    // With seven names the first five are joined, then " など" and the full count of 7 follow; with
    // five or fewer only the count is added.
    for (std::size_t i = 0; i < names_.size() && i < kNamed; ++i)
        names += (i ? "、" : "") + names_[i];
    if (names_.size() > kNamed)
        names += " など";
    return names + "（" + std::to_string(names_.size()) + " 地点）";
}

std::string MissingStations::text() const {
    return "平年値のファイルを読み込めなかった地点があります。その地点の欄は空白です。\r\n" + list();
}

void MissingStations::add_damaged(const std::string& file_line) {
    if (std::find(damaged_.begin(), damaged_.end(), file_line) == damaged_.end())
        damaged_.push_back(file_line);
}

void MissingStations::warn(ui::App& app) const {
    if (!empty())
        app.msgbox(text(), ui::mb::Exclamation);
    warn_damaged(app);
}

void MissingStations::warn_damaged(ui::App& app) const {
    if (!damaged_.empty())
        app.msgbox(shared::normals::damaged_normals_text("平年値のファイル", damaged_), ui::mb::Exclamation);
}

GridScale grid_scale(int window_width, int grid_width, int grid_height, double wide_w, double wide_h,
                     double narrow_w, double narrow_h) {
    // Exactly 14000 still takes the narrow layout.
    if (window_width > 14000)
        return {1, grid_width / wide_w, grid_height / wide_h, 10.5};
    return {0.75, grid_width / narrow_w, grid_height / narrow_h, 10};
}

int round_twips(double v) {
    return static_cast<int>(std::nearbyint(v));
}

RowRange selected_rows(ui::Grid& g) {
    RowRange r;
    // Both ends are read before g.col(0) moves the current cell, since that move collapses the
    // range. The swap waits until the highlight is back, so a drag from row 12 up to row 5 keeps
    // its direction on screen yet returns 5 to 12, a count of 8.
    r.start = g.row();
    r.end = g.row_sel();
    const int col = g.col(), col_sel = g.col_sel();
    g.col(0);
    r.first = g.text_matrix(r.start, 0);
    r.last = g.text_matrix(r.end, 0);
    g.row(r.end);
    // Reading the names moved the current cell, which collapsed the highlight the user dragged: it is put
    // back, so that the rows stay blue behind the confirmation and after its cancel (the range is kept
    // apart, so the highlight changes nothing of what is printed).
    g.row(r.start).col(col).row_sel(r.end).col_sel(col_sel);
    if (r.end < r.start) {
        std::swap(r.start, r.end);
        std::swap(r.first, r.last);
    }
    return r;
}

int sheet_count(int stations, int per_40) {
    if (stations < 1 || stations > 160)
        return 0;
    // The integer division rounds up to whole groups of 40 before the multiplication: 41 stations
    // with per_40 of 3 give 80 / 40 * 3 = 6 sheets.
    return (stations + 39) / 40 * per_40;
}

GridScale begin_grid(ui::Form& window, ui::Grid& g, const std::string* font, const std::string& color, int rows,
                     int cols, int height_less, double wide_w, double wide_h, double narrow_w, double narrow_h) {
    window.app().mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    if (font)
        g.font_name(*font);
    g.clear();
    g.rows(rows).cols(cols);
    if (auto c = shared::environment_color(color))
        g.back_color_fixed(*c);
    // The grid gets its size before grid_scale reads it back, because the units are fractions of
    // the new width and height. The floor of 0 covers a window smaller than the margins.
    g.width(std::max(0, window.width() - 600));
    g.height(std::max(0, window.height() - height_less));
    GridScale s = grid_scale(window.width(), g.width(), g.height(), wide_w, wide_h, narrow_w, narrow_h);
    g.font_size(s.size);
    return s;
}

void copy_all_rows(ui::App& app, ui::Grid& g, const std::string& title_line,
                   const std::function<bool(int)>& separator) {
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    std::string out = title_line + "\r\n";
    for (int r = 0; r < g.rows(); ++r) {
        out += g.text_matrix(r, 0);
        for (int c = 1; c < g.cols(); ++c)
            if (!separator(c))
                out += "\t" + g.text_matrix(r, c);
        out += "\r\n";
    }
    g.row(g.rows() - 1).col(g.cols() - 1);
    g.redraw(true);
    put_on_clipboard(app, out);
}

void cover_screen(ui::Form& f) {
    const int w = f.app().screen_width(), h = f.app().screen_height();
    f.move((f.app().screen_width() - w) / 2, (f.app().screen_height() - h) / 2, w, h);
}

void put_on_clipboard(ui::App& app, const std::string& text) {
    app.clipboard_clear();
    app.clipboard_set_text(text);
    app.mouse_pointer(ui::pointer::Default);
    app.msgbox("クリップボードに出力しました", ui::mb::OK);
}

std::string landscape_question(int sheets) {
    return "「Ａ４横」用紙  " + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？";
}

void station_rows(const PrintSurface& out, shared::ProgressWindow& progress, int start, int end,
                  const std::function<void(int, int)>& frame, const std::function<void(int, int)>& line) {
    const int count = end - start + 1;
    int sheet = 1, k = 0;
    for (int r = start; r <= end; ++r) {
        // The head waits for a line that needs it, so its count of due stations is known: 85 rows
        // give sheets of 40, 40 and 5.
        if (k == 0)
            frame(sheet, std::min(40, count - 40 * (sheet - 1)));
        ++k;
        progress.step(r - start + 1);
        line(k, r);
        if (k == 40) {
            out->new_page();
            ++sheet;
            k = 0;
        }
    }
}

void all_station_print(ui::App& app, shared::ProgressWindow& progress, ui::Grid& g, int sheets, int bar_max,
                       const std::function<void(const PrintSurface&)>& draw) {
    app.mouse_pointer(ui::pointer::Hourglass);
    PrintSurface out = PrintSurface::printer(app);
    out->font_bold(false);
    out.landscape_a4();
    // A refusal returns before the progress window opens and before redraw is switched off, so the
    // pointer is all there is to restore.
    if (!shared::print::ask_to_print(app, landscape_question(sheets), ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Default);
        return;
    }
    progress.begin("印刷出力しています", bar_max, shared::ProgressWindow::Work::printing);
    g.redraw(false);
    draw(out);
    app.mouse_pointer(ui::pointer::Default);
    g.redraw(true);
    bool finished = out.finish();
    progress.unload();
    shared::print::report_finished(app, out, finished, "");
}

} // namespace normview
