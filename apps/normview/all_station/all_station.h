#pragma once
// What the windows that show one element at every station share: the station key that indexes their
// working tables, the warning about stations whose files could not be read, the grid's scale, the frozen row
// range of a print menu, the sheet counts and the run of a landscape print.
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"
#include "shared/windows/progress_window.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace normview {

inline constexpr int kFirstKey = 401, kLastKey = 991;

// The key of a station list entry (characters 3-5) or of a record (columns 6-8): 0 when it lies outside
// 401..991, so that it indexes no table.
int entry_key(const std::string& entry);
int record_key(const shared::normals::NormalsRecord& r);

// A working table indexed by station key. Its cells are made when it is first filled or written: a
// window's table of every station's texts is half a megabyte, and most starts never open that window.
template <class T>
class KeyedStore {
  public:
    void fill(const T& v) { cells().fill(v); }
    T& operator[](int key) { return cells()[index(key)]; }
    const T& operator[](int key) const {
        static const T empty{};
        return cells_ ? (*cells_)[index(key)] : empty;
    }

  private:
    using Cells = std::array<T, kLastKey - kFirstKey + 1>;
    static std::size_t index(int key) { return static_cast<std::size_t>(key - kFirstKey); }
    Cells& cells() {
        if (!cells_)
            cells_ = std::make_unique<Cells>();
        return *cells_;
    }
    std::unique_ptr<Cells> cells_;
};

// The stations whose files could not be read, in list order; one warning after the read names a few of
// them, then their count. Files that were read though their text is damaged (each as
// shared::damaged_file_line tells it, once) are named in a box of their own after it.
class MissingStations {
  public:
    void add(const std::string& entry) { names_.push_back(entry); }
    void add_damaged(const std::string& file_line);
    bool empty() const { return names_.empty(); }
    void clear() {
        names_.clear();
        damaged_.clear();
    }
    std::string text() const;
    std::string list() const; // "稚内、札幌 など（7 地点）"
    void warn(platform::ui::App& app) const;
    void warn_damaged(platform::ui::App& app) const;

  private:
    std::vector<std::string> names_;
    std::vector<std::string> damaged_;
};

// The factor, units and display size of an all-station grid: 1, width / wide_w, height / wide_h and 10.5
// for a window wider than 14000 twips, else 0.75, width / narrow_w, height / narrow_h and 10.
struct GridScale {
    double f, u, h, size;
};
GridScale grid_scale(int window_width, int grid_width, int grid_height, double wide_w, double wide_h,
                     double narrow_w, double narrow_h);
// Twips of a width or height, rounded to the nearest whole twip (halves to even).
int round_twips(double v);

// The grid rows that a print menu takes: from the current row to where the highlighted range ends, the
// smaller first, with the column-0 texts of both.
struct RowRange {
    int start = 0, end = 0;
    std::string first, last;
    int count() const { return end - start + 1; }
};
RowRange selected_rows(platform::ui::Grid& g);

// Sheets of 40 stations (times `per_40` sheets each), 0 outside 1..160.
int sheet_count(int stations, int per_40 = 1);

// The landscape A4 question, the progress window and the grid's redraw around `draw`; the document goes
// out at the end, or is abandoned with the notice when it cannot be handed over. Silent on success.
void all_station_print(platform::ui::App& app, shared::ProgressWindow& progress, platform::ui::Grid& g,
                       int sheets, int bar_max,
                       const std::function<void(const shared::print::PrintSurface&)>& draw);

// The station lines of a print, 40 a sheet: `frame` draws a sheet's head before its first line (with the
// sheet's number and the stations due on it), `line` draws the k-th line of a sheet from grid row r; a new
// page follows every 40th line and the bar counts the lines.
void station_rows(const shared::print::PrintSurface& out, shared::ProgressWindow& progress, int start, int end,
                  const std::function<void(int sheet, int due)>& frame,
                  const std::function<void(int k, int r)>& line);

// The start of a grid layout: hourglass, redraw off, the settings' font (when `font` is given), cleared to
// rows x cols, the fixed cells in the settings' colour, sized to the window less 600 and `height_less`
// twips; then the scale by the window's width.
GridScale begin_grid(platform::ui::Form& window, platform::ui::Grid& g, const std::string* font,
                     const std::string& color, int rows, int cols, int height_less, double wide_w, double wide_h,
                     double narrow_w, double narrow_h);

// The copy of an all-station table: the title line, then every row, column 0 and a tab before each further
// column that `separator` does not name; the hourglass and the grid's redraw around it, the current cell left
// at the last cell, then the clipboard and the message.
void copy_all_rows(platform::ui::App& app, platform::ui::Grid& g, const std::string& title_line,
                   const std::function<bool(int)>& separator);

// A table window's load: the whole screen, centred.
void cover_screen(platform::ui::Form& f);
// The end of a copy: the clipboard holds the text, the arrow pointer is back, and the user is told.
void put_on_clipboard(platform::ui::App& app, const std::string& text);

// "「Ａ４横」用紙  n 枚  印刷されます。印刷を続けますか？"
std::string landscape_question(int sheets);

} // namespace normview
