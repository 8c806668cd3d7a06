#pragma once
// The table control: cells are written and read through the current cell (Row, Col, Text), as the programs do.
#include "platform/ui/control.h"

#include <cstdint>
#include <utility>

namespace platform::ui {

class Grid : public Control {
  public:
    Grid(Form& f, std::string n, int index = -1);
    void reset() override;

    int rows() const;
    Grid& rows(int v);
    int cols() const;
    Grid& cols(int v);
    int fixed_rows() const;
    Grid& fixed_rows(int v);
    int fixed_cols() const;
    Grid& fixed_cols(int v);

    // The current cell. Setting it by code collapses the selection onto it.
    int row() const;
    Grid& row(int v);
    int col() const;
    Grid& col(int v);
    int row_sel() const;
    Grid& row_sel(int v);
    int col_sel() const;
    Grid& col_sel(int v);

    // Text of the current cell.
    std::string text() const;
    Grid& text(std::string v);
    const std::string& text_matrix(int r, int c) const;
    // A text kept elsewhere (a table's one text of each value) is copied once, straight into its cell.
    Grid& text_matrix(int r, int c, const std::string& v);
    Grid& text_matrix(int r, int c, std::string&& v);

    int col_width(int c) const;
    Grid& col_width(int c, int twips);
    // A row the program never sized (or sized to -1) is as high as the grid's font asks.
    int row_height(int r) const;
    Grid& row_height(int r, int twips);
    int default_row_height() const;
    int col_alignment(int c) const;
    Grid& col_alignment(int c, int code);
    int fixed_alignment(int c) const;
    Grid& fixed_alignment(int c, int code);
    // Alignment of the current cell (-1: the column's).
    int cell_alignment() const;
    Grid& cell_alignment(int code);
    int cell_alignment_at(int r, int c) const; // the alignment in force for a cell, for the views
    Color cell_back_color() const;
    Grid& cell_back_color(Color c);
    Grid& cell_fore_color(Color c);
    bool cell_font_bold() const;
    Grid& cell_font_bold(bool b);
    struct CellFormat {
        int alignment = -1;
        Color back = 0, fore = 0;
        bool has_back = false, has_fore = false, bold = false;
    };
    const CellFormat* cell_format(int r, int c) const;

    Color back_color_fixed() const;
    Grid& back_color_fixed(Color c);
    Color fore_color_fixed() const;
    Grid& fore_color_fixed(Color c);
    Color back_color_sel() const;
    Grid& back_color_sel(Color c);
    Color back_color_bkg() const;
    Grid& back_color_bkg(Color c);
    Color grid_color() const;
    Grid& grid_color(Color c);

    bool redraw() const;
    Grid& redraw(bool v);
    Grid& merge_cells(int v);
    int merge_cells() const;
    Grid& merge_row(int r, bool v);
    bool merge_row(int r) const;
    Grid& merge_col(int c, bool v);
    bool merge_col(int c) const;
    Grid& allow_user_resizing(int v);
    Grid& selection_mode(int v);
    Grid& high_light(int v);
    Grid& focus_rect(int v);
    int top_row() const;
    Grid& top_row(int v);
    int left_col() const;
    Grid& left_col(int v);

    // Clears texts and cell formats, keeps the shape.
    void clear();

    int mouse_row() const;
    int mouse_col() const;

    // What a user does: a click on a cell (current cell and mouse row/column set, then click fires).
    void user_cell(int r, int c, bool dbl = false, int button = 1);
    // A user's selection drag ending at (r, c) from the current cell.
    void user_select_to(int r, int c);
    // A Shift+click on (r, c): the selection reaches from the current cell, which stays, to the cell clicked
    // (mouse row/column set, the mouse events and click fire).
    void user_cell_extend(int r, int c);
    // A mouse drag from the cell pressed (r0, c0) to the cell released (r1, c1), as the desktop grid reports it.
    void user_drag(int r0, int c0, int r1, int c1);
    // Whether a drag pressed on (r0, c0) and released in column c1 selects whole rows (one down the fixed
    // column).
    bool whole_rows_drag(int r0, int c0, int c1) const;
    // The cell a drag pressed on (r0, c0) ends on when released on (r1, c1): that cell; over a heading after a
    // press among the scrolling cells, the first scrollable row (column) beside it. The pointer held over the
    // headings scrolls the cells back to their start, as the old grid's did, and a Click handler that reads the
    // mouse's cell does not take the drag for a heading's click. A drag pressed on a heading keeps to the
    // headings.
    std::pair<int, int> drag_end(int r0, int c0, int r1, int c1) const;

    // The cell a navigation key makes current: KEY_CODE an arrow, a Page key (PAGE rows), Home or End (38,
    // 40, 37, 39, 33, 34, 36, 35), with CTRL Home and End the first and the last cell. With SHIFT the key
    // moves the selection's far end (RowSel, ColSel) instead, from where it stands. False for any other key,
    // or where the grid has no cells but fixed ones.
    bool key_move(int key_code, bool ctrl, bool shift, int page, int& r, int& c) const;
    // A user's navigation key has reached (r, c): the current cell moves there, the selection collapsing onto
    // it; with EXTEND the selection reaches it from the current cell, which stays.
    void user_key_to(int r, int c, bool extend);

    // A user's scroll (the wheel, a scroll bar, a cell brought into view): the first scrollable row and column on
    // show become TOP and LEFT, within what the grid can scroll to, and Scroll fires once when they moved.
    void user_scroll_to(int top, int left);

    // How far the grid scrolls by whole rows and columns, as its scroll bars allow, for a control of its present
    // size with a border of BORDER twips on each side and scroll bars BAR twips thick where its cells overflow.
    // With TWIPS_PER_UNIT (the screen's twips a pixel), BORDER and BAR are pixels, and every size is reckoned in
    // whole pixels as the screen shows it, so that a grid fits as many rows as it shows there.
    struct ScrollRange {
        int last_top_row = 0, last_left_col = 0; // the greatest TopRow and LeftCol
        int rows_on_show = 1, cols_on_show = 1;  // whole scrollable rows and columns on show from TopRow/LeftCol
    };
    ScrollRange scroll_range(int border, int bar, double twips_per_unit = 1.0) const;

    // The views ask for a generation number to know when to repaint.
    std::uint64_t generation() const { return generation_; }

  private:
    void check_row(int r) const;
    void check_col(int c) const;
    void reshape(int rows, int cols);
    void scroll_home();
    void take_press(int r, int c);
    void changed();
    // The format of a cell for writing; the table of formats is made at the first format set.
    CellFormat& format_at(int r, int c);

    int rows_ = 2, cols_ = 2, fixed_rows_ = 1, fixed_cols_ = 1;
    int row_ = 1, col_ = 1, row_sel_ = 1, col_sel_ = 1;
    int mouse_row_ = 0, mouse_col_ = 0;
    int top_row_ = 1, left_col_ = 1;
    std::vector<std::string> cells_;
    std::vector<int> col_width_, row_height_, col_align_, fixed_align_;
    std::vector<bool> merge_row_, merge_col_;
    // Row by row as cells_, or empty while no cell has a format of its own: a table of tens of thousands of
    // cells reads each cell's alignment without a search.
    std::vector<CellFormat> formats_;
    Color back_fixed_, fore_fixed_, back_sel_, back_bkg_, grid_color_;
    bool redraw_ = true;
    int merge_cells_ = 0, allow_resizing_ = 0, selection_mode_ = 0, high_light_ = 1, focus_rect_ = 1;
    std::uint64_t generation_ = 0;
    // The default row height of the font it was measured for.
    mutable FontChoice default_row_font_;
    mutable int default_row_height_ = 0;
};

} // namespace platform::ui
