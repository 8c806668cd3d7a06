/*
 * Keeps the whole state of a table control: a flat vector of cell texts stored row by row, and
 * parallel vectors of sizes, alignments and merge flags for each row or column. The program's
 * calls first touch the control, then check their indexes, store the value and, where the picture
 * depends on it, raise a notice through changed or notify. The user_ methods take presses, drags,
 * keys and scrolling, move the same current cell, selection end and scroll position, and run the
 * program's handlers where the action has any. The vectors must match rows_ and cols_ at all
 * times, so only reset and reshape change those two counts. The per-cell formats are the
 * exception: they stay empty until the first cell is formatted.
 */
#include "platform/ui/grid.h"

#include "platform/draw/fonts.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
constexpr int kDefaultColWidth = 960;
// A row the program never sized: the marker it keeps, and the room the grid leaves around a line of its font
// (a 9-point font gives the 240 twips of the old grid's default row).
constexpr int kUnsizedRow = -1;
constexpr double kRowPadding = 60;
} // namespace

Grid::Grid(Form& f, std::string n, int index) : Control(f, Kind::Grid, std::move(n), index) { reset(); }

// Puts back the two by two grid with one fixed row and column, for the constructor as for a later
// reset. The vector lengths here must agree with rows_ and cols_, four cells and two entries for
// each row or column property. redraw_ is set before changed() runs, so the notice goes out even
// when the program had switched redrawing off.
void Grid::reset() {
    Control::reset();
    rows_ = 2, cols_ = 2, fixed_rows_ = 1, fixed_cols_ = 1;
    row_ = 1, col_ = 1, row_sel_ = 1, col_sel_ = 1, mouse_row_ = 0, mouse_col_ = 0, top_row_ = 1, left_col_ = 1;
    cells_.assign(4, std::string());
    col_width_.assign(2, kDefaultColWidth);
    row_height_.assign(2, kUnsizedRow);
    col_align_.assign(2, grid_align::General);
    fixed_align_.assign(2, -1);
    merge_row_.assign(2, false);
    merge_col_.assign(2, false);
    formats_.clear();
    back_fixed_ = kButtonFace;
    fore_fixed_ = kWindowText;
    back_sel_ = rgb(10, 36, 106);
    back_bkg_ = rgb(128, 128, 128);
    grid_color_ = rgb(192, 192, 192);
    redraw_ = true;
    merge_cells_ = allow_resizing_ = selection_mode_ = 0;
    high_light_ = focus_rect_ = 1;
    changed();
}

// Counts a change even while redraw is off, but raises the notice only while it is on. A program
// that fills a thousand cells with redraw off causes no notices until it switches redraw on again.
void Grid::changed() {
    ++generation_;
    if (redraw_)
        notify(Prop::Cells);
}

// Gives the format of a cell for writing, and makes the formats of all cells on the first call, so
// a grid without cell formats carries none. The indexes are not checked here; callers pass cells
// inside the grid. The reference lasts until the grid is reshaped or cleared.
Grid::CellFormat& Grid::format_at(int r, int c) {
    if (formats_.empty())
        formats_.resize(cells_.size());
    return formats_[static_cast<std::size_t>(r) * cols_ + c];
}

// Fixed rows count as valid: with 3 rows, 0 to 2 pass and 3 throws. Callers check before they
// store anything, so a refused call leaves the grid as it was.
void Grid::check_row(int r) const {
    if (r < 0 || r >= rows_)
        throw Error(30009, "Invalid Row value");
}
void Grid::check_col(int c) const {
    if (c < 0 || c >= cols_)
        throw Error(30010, "Invalid Col value");
}

// Changes the size and keeps what lies in both the old and the new grid. Cells must be moved one
// by one because the row length is part of the index: going from 2 to 3 columns moves cell (1, 0)
// from place 2 to place 3. Callers have already refused sizes that are negative or smaller than
// the fixed part.
void Grid::reshape(int nr, int nc) {
    if (nr == rows_ && nc == cols_)
        return;
    std::vector<std::string> cells(static_cast<std::size_t>(nr) * nc);
    for (int r = 0; r < std::min(nr, rows_); ++r)
        for (int c = 0; c < std::min(nc, cols_); ++c)
            cells[static_cast<std::size_t>(r) * nc + c] = std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
    cells_ = std::move(cells);
    if (!formats_.empty()) {
        std::vector<CellFormat> formats(static_cast<std::size_t>(nr) * nc);
        for (int r = 0; r < std::min(nr, rows_); ++r)
            for (int c = 0; c < std::min(nc, cols_); ++c)
                formats[static_cast<std::size_t>(r) * nc + c] =
                    formats_[static_cast<std::size_t>(r) * cols_ + c];
        formats_ = std::move(formats);
    }
    col_width_.resize(nc, kDefaultColWidth);
    col_align_.resize(nc, grid_align::General);
    fixed_align_.resize(nc, -1);
    merge_col_.resize(nc, false);
    row_height_.resize(nr, kUnsizedRow);
    merge_row_.resize(nr, false);
    // The counts change only now, since the copying above still needs the old cols_ to find the
    // old cells.
    rows_ = nr;
    cols_ = nc;
    // Shrinking pulls the current cell and the selection end back onto the last row or column:
    // with row 7 current, a cut from 10 rows to 4 makes row 3 current. Growing leaves them where
    // they are.
    row_ = std::min(row_, nr - 1);
    col_ = std::min(col_, nc - 1);
    row_sel_ = std::min(row_sel_, nr - 1);
    col_sel_ = std::min(col_sel_, nc - 1);
    top_row_ = std::clamp(top_row_, std::min(fixed_rows_, nr - 1), std::max(0, nr - 1));
    left_col_ = std::clamp(left_col_, std::min(fixed_cols_, nc - 1), std::max(0, nc - 1));
}

int Grid::rows() const { return touch(), rows_; }
// Refuses fewer rows than are fixed, so fixed_rows_ never exceeds rows_; to go below it, the
// program lowers fixed_rows first. Equal is allowed and leaves no scrollable row.
Grid& Grid::rows(int v) {
    touch();
    if (v < 0 || v < fixed_rows_)
        throw Error(30009, "Invalid Row value");
    reshape(v, cols_);
    scroll_home();
    changed();
    return *this;
}
int Grid::cols() const { return touch(), cols_; }
Grid& Grid::cols(int v) {
    touch();
    if (v < 0 || v < fixed_cols_)
        throw Error(30010, "Invalid Col value");
    reshape(rows_, v);
    scroll_home();
    changed();
    return *this;
}

// Rows or columns set anew bring the first scrollable row and column back on show, as the old grid did also
// when the number was the same: a table filled anew starts at its top left.
void Grid::scroll_home() {
    // Normally the first row after the fixed ones. When every row is fixed it falls back to the
    // last row, and an empty grid gives 0: 1 row with 1 fixed gives 0, 5 rows with 1 fixed give 1.
    top_row_ = std::max(0, std::min(fixed_rows_, rows_ - 1));
    left_col_ = std::max(0, std::min(fixed_cols_, cols_ - 1));
}
int Grid::fixed_rows() const { return touch(), fixed_rows_; }
Grid& Grid::fixed_rows(int v) {
    touch();
    if (v < 0 || v > rows_)
        throw Error(30009, "Invalid Row value");
    fixed_rows_ = v;
    // A current row that has just become fixed moves to the first scrollable one, and the
    // selection's row with it. When all rows are now fixed there is no such row, and the current
    // one stays.
    if (row_ < v && v < rows_)
        row_ = row_sel_ = v;
    // Only pushes the scroll position down out of the fixed rows. Lowering the number of fixed
    // rows leaves the grid scrolled where it was.
    top_row_ = std::max(top_row_, std::min(v, rows_ - 1));
    changed();
    return *this;
}
int Grid::fixed_cols() const { return touch(), fixed_cols_; }
Grid& Grid::fixed_cols(int v) {
    touch();
    if (v < 0 || v > cols_)
        throw Error(30010, "Invalid Col value");
    fixed_cols_ = v;
    if (col_ < v && v < cols_)
        col_ = col_sel_ = v;
    left_col_ = std::max(left_col_, std::min(v, cols_ - 1));
    changed();
    return *this;
}

int Grid::row() const { return touch(), row_; }
// Also collapses the selection to the one current cell, as col does. A program that wants a range
// therefore sets row and col first and row_sel and col_sel after them, or the range is lost. No
// notice is raised here.
Grid& Grid::row(int v) {
    touch();
    check_row(v);
    row_ = row_sel_ = v;
    col_sel_ = col_;
    return *this;
}
int Grid::col() const { return touch(), col_; }
Grid& Grid::col(int v) {
    touch();
    check_col(v);
    col_ = col_sel_ = v;
    row_sel_ = row_;
    return *this;
}
int Grid::row_sel() const { return touch(), row_sel_; }
Grid& Grid::row_sel(int v) {
    touch();
    check_row(v);
    row_sel_ = v;
    notify(Prop::Selection);
    return *this;
}
int Grid::col_sel() const { return touch(), col_sel_; }
Grid& Grid::col_sel(int v) {
    touch();
    check_col(v);
    col_sel_ = v;
    notify(Prop::Selection);
    return *this;
}

std::string Grid::text() const {
    touch();
    return cells_[static_cast<std::size_t>(row_) * cols_ + col_];
}
Grid& Grid::text(std::string v) {
    touch();
    // The text ends at its first NUL character; that and all after it are dropped.
    auto z = v.find('\0');
    if (z != std::string::npos)
        v.resize(z);
    cells_[static_cast<std::size_t>(row_) * cols_ + col_] = std::move(v);
    changed();
    return *this;
}
// The reference points into the grid's own storage, so it must not be kept across a change of the
// number of rows or columns.
const std::string& Grid::text_matrix(int r, int c) const {
    touch();
    check_row(r);
    check_col(c);
    return cells_[static_cast<std::size_t>(r) * cols_ + c];
}
Grid& Grid::text_matrix(int r, int c, const std::string& v) {
    touch();
    check_row(r);
    check_col(c);
    cells_[static_cast<std::size_t>(r) * cols_ + c] = v;
    changed();
    return *this;
}

Grid& Grid::text_matrix(int r, int c, std::string&& v) {
    touch();
    check_row(r);
    check_col(c);
    cells_[static_cast<std::size_t>(r) * cols_ + c] = std::move(v);
    changed();
    return *this;
}

int Grid::col_width(int c) const {
    touch();
    check_col(c);
    return col_width_[c];
}
// Column -1 means all columns at once; the alignment setters and row_height take -1 the same way.
// It is tested before the range check, which would refuse it.
Grid& Grid::col_width(int c, int w) {
    touch();
    if (c == -1) {
        std::fill(col_width_.begin(), col_width_.end(), w);
    } else {
        check_col(c);
        col_width_[c] = w;
    }
    changed();
    return *this;
}
// A row without a height of its own is stored as a negative number and reported at the default
// height. A height of 0 is a real value and is returned as it is.
int Grid::row_height(int r) const {
    touch();
    check_row(r);
    int h = row_height_[r];
    return h < 0 ? default_row_height() : h;
}

int Grid::default_row_height() const {
    touch();
    const FontChoice& f = state().font;
    // Measuring the font is done once and kept until the font differs from the one measured, so a
    // loop over all rows does not measure again for each. A height of 0 or less means nothing has
    // been measured yet.
    if (default_row_font_ != f || default_row_height_ <= 0) {
        double line = draw::text_height_twips(draw::Font{f.name, f.size, f.bold, f.italic, f.underline});
        // Whole pixels, so that the desktop's row is the model's.
        default_row_height_ =
            static_cast<int>(std::ceil((line + kRowPadding) / kTwipsPerPixel - 1e-6)) * kTwipsPerPixel;
        default_row_font_ = f;
    }
    return default_row_height_;
}
Grid& Grid::row_height(int r, int h) {
    touch();
    // A negative height gives the row back its default one, which follows the grid's font.
    if (h < 0)
        h = kUnsizedRow;
    if (r == -1) {
        std::fill(row_height_.begin(), row_height_.end(), h);
    } else {
        check_row(r);
        row_height_[r] = h;
    }
    changed();
    return *this;
}
int Grid::col_alignment(int c) const {
    touch();
    check_col(c);
    return col_align_[c];
}
Grid& Grid::col_alignment(int c, int a) {
    touch();
    if (c == -1) {
        std::fill(col_align_.begin(), col_align_.end(), a);
    } else {
        check_col(c);
        col_align_[c] = a;
    }
    changed();
    return *this;
}
int Grid::fixed_alignment(int c) const {
    touch();
    check_col(c);
    // A negative fixed alignment means none was set, and the heading follows its column.
    return fixed_align_[c] < 0 ? col_align_[c] : fixed_align_[c];
}
Grid& Grid::fixed_alignment(int c, int a) {
    touch();
    if (c == -1) {
        std::fill(fixed_align_.begin(), fixed_align_.end(), a);
    } else {
        check_col(c);
        fixed_align_[c] = a;
    }
    changed();
    return *this;
}
int Grid::cell_alignment() const {
    touch();
    return cell_alignment_at(row_, col_);
}
Grid& Grid::cell_alignment(int a) {
    touch();
    // Applies to the selection, as the toolkit does for cell formats.
    for (int r = std::min(row_, row_sel_); r <= std::max(row_, row_sel_); ++r)
        for (int c = std::min(col_, col_sel_); c <= std::max(col_, col_sel_); ++c)
            format_at(r, c).alignment = a;
    changed();
    return *this;
}
// The most particular setting wins: the cell's own alignment, then the column's fixed alignment if
// the cell lies in a fixed row or column, then the column's alignment. A negative value at the
// first two means not set. The column must be a valid one, since only the lookup of the format
// accepts any index.
int Grid::cell_alignment_at(int r, int c) const {
    const CellFormat* f = cell_format(r, c);
    if (f && f->alignment >= 0)
        return f->alignment;
    if ((r < fixed_rows_ || c < fixed_cols_) && fixed_align_[c] >= 0)
        return fixed_align_[c];
    return col_align_[c];
}
// Reads the current cell alone, while the setter writes the whole selection. A cell without a
// colour of its own shows the grid's.
Color Grid::cell_back_color() const {
    touch();
    const CellFormat* f = cell_format(row_, col_);
    return f && f->has_back ? f->back : s_.back_color;
}
// The selection may run up or left from the current cell, hence the min and max: current row 5
// with the selection's end at row 2 colours rows 2 to 5.
Grid& Grid::cell_back_color(Color col) {
    touch();
    for (int r = std::min(row_, row_sel_); r <= std::max(row_, row_sel_); ++r)
        for (int c = std::min(col_, col_sel_); c <= std::max(col_, col_sel_); ++c) {
            auto& f = format_at(r, c);
            f.back = col;
            f.has_back = true;
        }
    changed();
    return *this;
}
Grid& Grid::cell_fore_color(Color col) {
    touch();
    for (int r = std::min(row_, row_sel_); r <= std::max(row_, row_sel_); ++r)
        for (int c = std::min(col_, col_sel_); c <= std::max(col_, col_sel_); ++c) {
            auto& f = format_at(r, c);
            f.fore = col;
            // The flag marks the colour as set, so any colour value can be stored without one
            // being reserved for "none".
            f.has_fore = true;
        }
    changed();
    return *this;
}
bool Grid::cell_font_bold() const {
    touch();
    const CellFormat* f = cell_format(row_, col_);
    return f && f->bold;
}
Grid& Grid::cell_font_bold(bool b) {
    touch();
    for (int r = std::min(row_, row_sel_); r <= std::max(row_, row_sel_); ++r)
        for (int c = std::min(col_, col_sel_); c <= std::max(col_, col_sel_); ++c)
            format_at(r, c).bold = b;
    changed();
    return *this;
}
// Looks a format up without creating any; null means that no cell has been formatted yet or that
// the cell is outside the grid. The pointer is good until the grid is reshaped or cleared.
const Grid::CellFormat* Grid::cell_format(int r, int c) const {
    if (formats_.empty() || r < 0 || r >= rows_ || c < 0 || c >= cols_)
        return nullptr;
    return &formats_[static_cast<std::size_t>(r) * cols_ + c];
}

// Writes the getter and the setter of one grid-wide colour; the setter goes through changed(), so
// it respects redraw like a cell's text does.
#define GRID_COLOR(NAME, FIELD)                                                                              \
    Color Grid::NAME() const { return touch(), FIELD; }                                                     \
    Grid& Grid::NAME(Color c) {                                                                              \
        touch();                                                                                             \
        FIELD = c;                                                                                           \
        changed();                                                                                           \
        return *this;                                                                                        \
    }
GRID_COLOR(back_color_fixed, back_fixed_)
GRID_COLOR(fore_color_fixed, fore_fixed_)
GRID_COLOR(back_color_sel, back_sel_)
GRID_COLOR(back_color_bkg, back_bkg_)
GRID_COLOR(grid_color, grid_color_)
#undef GRID_COLOR

bool Grid::redraw() const { return touch(), redraw_; }
Grid& Grid::redraw(bool v) {
    touch();
    bool was = redraw_;
    redraw_ = v;
    // Only the step from off to on raises the notice that covers all changes made meanwhile.
    // Switching on what is already on does nothing more.
    if (v && !was)
        changed();
    return *this;
}
Grid& Grid::merge_cells(int v) {
    touch();
    merge_cells_ = v;
    changed();
    return *this;
}
int Grid::merge_cells() const { return touch(), merge_cells_; }
Grid& Grid::merge_row(int r, bool v) {
    touch();
    check_row(r);
    merge_row_[r] = v;
    changed();
    return *this;
}
bool Grid::merge_row(int r) const {
    touch();
    check_row(r);
    return merge_row_[r];
}
Grid& Grid::merge_col(int c, bool v) {
    touch();
    check_col(c);
    merge_col_[c] = v;
    changed();
    return *this;
}
bool Grid::merge_col(int c) const {
    touch();
    check_col(c);
    return merge_col_[c];
}
// These four settings are stored without changed(), so setting them raises no notice.
Grid& Grid::allow_user_resizing(int v) { return touch(), allow_resizing_ = v, *this; }
Grid& Grid::selection_mode(int v) { return touch(), selection_mode_ = v, *this; }
Grid& Grid::high_light(int v) { return touch(), high_light_ = v, *this; }
Grid& Grid::focus_rect(int v) { return touch(), focus_rect_ = v, *this; }
int Grid::top_row() const { return touch(), top_row_; }
Grid& Grid::top_row(int v) {
    touch();
    check_row(v);
    // A fixed row cannot be the first scrollable one on show: with 1 fixed row, asking for 0 gives
    // 1. Unlike the user's scrolling, this does not run on_scroll.
    top_row_ = std::max(v, std::min(fixed_rows_, rows_ - 1));
    notify(Prop::Selection);
    return *this;
}
int Grid::left_col() const { return touch(), left_col_; }
Grid& Grid::left_col(int v) {
    touch();
    check_col(v);
    left_col_ = std::max(v, std::min(fixed_cols_, cols_ - 1));
    notify(Prop::Selection);
    return *this;
}

// Empties the texts and drops the formats. The number of rows and columns, their sizes and
// alignments, the current cell and the scroll position stay.
void Grid::clear() {
    touch();
    for (auto& c : cells_)
        c.clear();
    formats_.clear();
    changed();
}

// The cell of the user's last press, or the end of the last drag. Moves by key and by the program
// do not change it.
int Grid::mouse_row() const { return touch(), mouse_row_; }
int Grid::mouse_col() const { return touch(), mouse_col_; }

// A press and release on one cell. The state is stored and the notice raised before the handlers
// run, so they already see the new current cell and mouse cell. The order is mouse down, mouse up,
// click, then double click.
void Grid::user_cell(int r, int c, bool dbl, int button) {
    check_row(r);
    check_col(c);
    mouse_row_ = r;
    mouse_col_ = c;
    // This button reports the cell under the mouse and runs the mouse-down handler, but leaves the
    // current cell and the selection alone and makes no click.
    if (button == 2) {
        if (on_mouse_down)
            on_mouse_down(2, 0, 0, 0);
        return;
    }
    take_press(r, c);
    notify(Prop::Selection);
    if (on_mouse_down)
        on_mouse_down(button, 0, 0, 0);
    if (on_mouse_up)
        on_mouse_up(button, 0, 0, 0);
    if (on_click)
        on_click();
    if (dbl && on_dblclick)
        on_dblclick();
}

void Grid::user_cell_extend(int r, int c) {
    check_row(r);
    check_col(c);
    // A fixed cell is no end of a selection: a Shift+click on a heading is a click on it.
    if (r < fixed_rows_ || c < fixed_cols_) {
        user_cell(r, c);
        return;
    }
    mouse_row_ = r;
    mouse_col_ = c;
    // Only the selection's end moves; row_ and col_ stay as the anchor from which the range is
    // measured.
    row_sel_ = r;
    col_sel_ = c;
    notify(Prop::Selection);
    constexpr int kShift = 1;
    if (on_mouse_down)
        on_mouse_down(1, kShift, 0, 0);
    if (on_mouse_up)
        on_mouse_up(1, kShift, 0, 0);
    if (on_click)
        on_click();
}

void Grid::take_press(int r, int c) {
    // The selection ends on the cell pressed, a heading too, so that a click on a heading names its column (or,
    // in a fixed column, its row). A fixed cell never becomes current: the current cell steps into the first
    // scrollable row or column beside it.
    row_sel_ = r;
    col_sel_ = c;
    row_ = r >= fixed_rows_ ? r : std::min(fixed_rows_, rows_ - 1);
    col_ = c >= fixed_cols_ ? c : std::min(fixed_cols_, cols_ - 1);
}

// All four indexes are checked first, so a bad end cell cannot leave a half-made drag. With 1
// fixed row, a drag from (5, 2) to (0, 2) scrolls to the top, ends on (1, 2) and selects rows 1 to
// 5.
void Grid::user_drag(int r0, int c0, int r1, int c1) {
    check_row(r0);
    check_col(c0);
    check_row(r1);
    check_col(c1);
    // The drag starts at the cell pressed, then the selection reaches the cell released; one Click for the whole
    // drag.
    take_press(r0, c0);
    auto [r, c] = drag_end(r0, c0, r1, c1);
    // Ended beside a heading: the cells scrolled back to their start along that way.
    int top = r != r1 ? fixed_rows_ : top_row_, left = c != c1 ? fixed_cols_ : left_col_;
    if (top != top_row_ || left != left_col_)
        user_scroll_to(top, left);
    r1 = r;
    c1 = c;
    mouse_row_ = r1;
    mouse_col_ = c1;
    // With 5 columns, 1 of them fixed, a drag from (2, 0) to (4, 0) has (2, 1) as its current cell
    // through take_press and ends on (4, 4), which covers rows 2 to 4 in full.
    user_select_to(r1, whole_rows_drag(r0, c0, c1) ? cols_ - 1 : c1);
}

bool Grid::whole_rows_drag(int r0, int c0, int c1) const {
    // A drag down the fixed column (the stations' names) takes whole rows, as the old grid's did: the rows
    // turn blue across the table.
    return r0 >= fixed_rows_ && c0 < fixed_cols_ && c1 < fixed_cols_ && cols_ > fixed_cols_;
}

// A drag that starts among the scrollable cells and ends on a heading stops at the first
// scrollable row or column: with 1 fixed row, from row 4 to row 0 gives 1. A drag that starts on a
// heading keeps its end. The result is always inside the grid, because a start beyond the fixed
// part proves there is a cell there.
std::pair<int, int> Grid::drag_end(int r0, int c0, int r1, int c1) const {
    return {r0 >= fixed_rows_ && r1 < fixed_rows_ ? fixed_rows_ : r1,
            c0 >= fixed_cols_ && c1 < fixed_cols_ ? fixed_cols_ : c1};
}

void Grid::user_select_to(int r, int c) {
    check_row(r);
    check_col(c);
    row_sel_ = r;
    col_sel_ = c;
    notify(Prop::Selection);
    if (on_click)
        on_click();
}

// Works out where a key leads and changes nothing in the grid; user_key_to makes the move. False
// means there is no scrollable cell or the key is not one that moves, and then r and c are not to
// be used as a target.
bool Grid::key_move(int key_code, bool ctrl, bool shift, int page, int& r, int& c) const {
    int fr = fixed_rows(), fc = fixed_cols();
    if (rows() <= fr || cols() <= fc)
        return false;
    // With shift the move continues from the selection's end, so repeated keys stretch the range;
    // without it, from the current cell.
    r = shift ? row_sel() : row();
    c = shift ? col_sel() : col();
    switch (key_code) {
    case 38: --r; break;
    case 40: ++r; break;
    case 37: --c; break;
    case 39: ++c; break;
    // At least one row, so that a page of 0 still moves.
    case 33: r -= std::max(1, page); break;
    case 34: r += std::max(1, page); break;
    case 36: // Home: the first column of the row; Ctrl+Home the first cell
        if (ctrl)
            r = fr;
        c = fc;
        break;
    case 35:
        if (ctrl)
            r = rows() - 1;
        c = cols() - 1;
        break;
    default:
        return false;
    }
    // Stops at the edges of the scrollable cells rather than wrapping or entering a heading: row 3
    // less a page of 10 is -7, which becomes 1 with 1 fixed row.
    r = std::clamp(r, fr, rows() - 1);
    c = std::clamp(c, fc, cols() - 1);
    return true;
}

// Moves the current cell, or only the selection's end when extending. Nothing is raised if that
// cell is already there, and no click handler runs for a key.
void Grid::user_key_to(int r, int c, bool extend) {
    check_row(r);
    check_col(c);
    if (extend) {
        if (r == row_sel_ && c == col_sel_)
            return;
        row_sel_ = r;
        col_sel_ = c;
    } else {
        if (r == row_ && c == col_)
            return;
        // The two setters together leave a selection of exactly the one cell, and as neither
        // raises a notice, the one below serves both.
        row(r);
        col(c);
    }
    notify(Prop::Selection);
}

void Grid::user_scroll_to(int top, int left) {
    int fr = std::min(fixed_rows_, rows_ - 1), fc = std::min(fixed_cols_, cols_ - 1);
    top = std::clamp(top, std::max(0, fr), std::max(0, rows_ - 1));
    left = std::clamp(left, std::max(0, fc), std::max(0, cols_ - 1));
    // At the end of its way a scroll changes nothing, so neither the notice nor the program's
    // scroll handler is run.
    if (top == top_row_ && left == left_col_)
        return;
    top_row_ = top;
    left_col_ = left;
    notify(Prop::Selection);
    fire(on_scroll);
}

// Computes the last useful scroll positions and the number of rows and columns in view, for a
// given border and scroll bar thickness. Both must be in the unit that twips_per_unit describes,
// since sizes are converted before they are added; 1.0 keeps twips.
Grid::ScrollRange Grid::scroll_range(int border, int bar, double twips_per_unit) const {
    // Sizes in the units asked for, each rounded as the screen rounds it (a row at least one pixel high).
    auto unit = [twips_per_unit](int v) {
        if (twips_per_unit == 1.0 || v <= 0)
            return v;
        // Rounding each size on its own, not the sum, makes the total agree with rows drawn in
        // whole units. Sizes of 0 never get here, so a hidden row stays hidden.
        return std::max(1, static_cast<int>(std::lround(v / twips_per_unit)));
    };
    auto size_of = [&unit](const std::vector<int>& sizes, int i, int fallback) {
        int v = sizes[static_cast<std::size_t>(i)];
        return unit(v < 0 ? fallback : v);
    };
    int fr = std::min(fixed_rows_, rows_), fc = std::min(fixed_cols_, cols_);
    const int row_default = default_row_height();
    int fixed_h = 0, fixed_w = 0, body_h = 0, body_w = 0;
    for (int r = 0; r < rows_; ++r)
        (r < fr ? fixed_h : body_h) += size_of(row_height_, r, row_default);
    for (int c = 0; c < cols_; ++c)
        (c < fc ? fixed_w : body_w) += size_of(col_width_, c, kDefaultColWidth);
    // What is left for the scrollable cells once the borders and the fixed rows and columns are
    // taken off.
    int inner_w = unit(state().width) - 2 * border - fixed_w, inner_h = unit(state().height) - 2 * border - fixed_h;
    // A scroll bar shows where the cells overflow, and takes room from the other direction.
    bool vbar = body_h > inner_h, hbar = body_w > inner_w;
    // One bar can make the other necessary: cells 195 high fit in 200, but not once a horizontal
    // bar of 16 leaves 184. One pass is enough, since a bar is only ever added.
    if (vbar && !hbar)
        hbar = body_w > inner_w - bar;
    if (hbar && !vbar)
        vbar = body_h > inner_h - bar;
    int view_h = inner_h - (hbar ? bar : 0), view_w = inner_w - (vbar ? bar : 0);
    // The last page: as many whole rows as fit, counted from the end (hidden rows take no room).
    auto last_first = [&](const std::vector<int>& sizes, int from, int count, int room, int fallback) {
        int used = 0, fit = 0;
        for (int i = count - 1; i >= from; --i) {
            int v = size_of(sizes, i, fallback);
            if (v <= 0)
                continue;
            used += v;
            if (used > room)
                break;
            ++fit;
        }
        // With 10 equal rows of 30 and room for 100, three fit and the last page starts at row 7.
        // A last row too tall for the room still counts as one, so it can be scrolled to.
        return std::max(from, count - std::max(fit, 1));
    };
    auto on_show = [&](const std::vector<int>& sizes, int first, int count, int room, int fallback) {
        int used = 0, n = 0;
        for (int i = first; i < count; ++i) {
            // A row cut off by the edge does not count, but the answer is at least 1 even when the
            // first row is taller than the room.
            int v = size_of(sizes, i, fallback);
            if (used + v > room)
                break;
            used += v;
            ++n;
        }
        return std::max(1, n);
    };
    ScrollRange r;
    // Without scrollable rows there is nowhere to scroll, and the present position is given back
    // as the last.
    r.last_top_row = rows_ > fr ? last_first(row_height_, fr, rows_, view_h, row_default) : top_row_;
    r.last_left_col = cols_ > fc ? last_first(col_width_, fc, cols_, view_w, kDefaultColWidth) : left_col_;
    r.rows_on_show = on_show(row_height_, top_row_, rows_, view_h, row_default);
    r.cols_on_show = on_show(col_width_, left_col_, cols_, view_w, kDefaultColWidth);
    return r;
}

} // namespace platform::ui
