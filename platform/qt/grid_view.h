#pragma once
// The table control through Qt's model/view: four views share the grid, one model each for a part of it, so
// that the fixed rows and columns stay in place while the rest scrolls by whole rows and columns, as the old
// grid did.
//
//   corner | top          fixed rows x fixed columns | fixed rows x scrolling columns
//   -------+-----
//   left   | body         scrolling rows x fixed columns | the scrolling cells (the scroll area itself)
//
// The models read the grid's cells when a view paints them; nothing is copied. The views follow the grid's
// changes when sync() finds a new generation, and not at all while the grid's redraw switch is off.
#include "platform/ui/grid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>

namespace platform::qt {

class GridView;

class GridModel : public QAbstractTableModel {
  public:
    enum Part { Corner, Top, Left, Body };
    // Extra roles the delegate paints with.
    static constexpr int GridLineRole = Qt::UserRole + 1;
    static constexpr int CurrentRole = Qt::UserRole + 2;

    GridModel(const ui::Grid& grid, Part part, const GridView& view);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Takes the grid's present shape (a reset of the model).
    void reshape();
    const ui::Grid& grid() const { return grid_; }
    int first_row() const { return row0_; }
    int first_col() const { return col0_; }
    Part part() const { return part_; }

  private:
    const ui::Grid& grid_;
    Part part_;
    const GridView& view_;
    int row0_ = 0, col0_ = 0, rows_ = 0, cols_ = 0;
};

class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(const GridView& view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The face a cell's text is drawn in, in a cell WIDTH pixels wide inside its margins.
    // The least size, in pixels, a cell's text is set at to fit its cell.
    static constexpr int kLeastCellPixels = 10;
    static QFont fitted_face(const QString& text, const QFont& font, int width);

  private:
    const GridView& view_;
    // The face every value of a scrolling column is drawn in: the grid's, narrowed as far as its widest
    // value needs, so that a column's values stand in one face, not each in its own. Made again when the
    // grid's texts change.
    struct ColumnFace {
        std::uint64_t generation = 0;
        QFont face;
    };
    mutable QHash<QString, ColumnFace> column_faces_;
    QFont column_face(const ui::Grid& grid, int col, const QFont& font, int width) const;
    // The one face of every scrolling cell: the least of the columns' faces, so that a column narrowed for
    // its widest value ("-10.2" in a cold month) does not stand in another face than its neighbours.
    struct GridFace {
        std::uint64_t generation = 0;
        QString key;
        QFont face;
    };
    mutable GridFace grid_face_;
    QFont grid_face(const ui::Grid& grid, const QFont& font) const;
};

// A view that scrolls by whole rows and columns only: its scroll bars count the rows and columns (hidden ones
// not) scrolled away, the first row and column on show always start at the view's top and left edges, and the
// bars end where the last row and column are whole on show, with room to spare below and right of them, as
// the old grid showed its end. Only the last row and column on show may be cut.
class WholeLinesView : public QTableView {
  public:
    using QTableView::QTableView;

    // The logical row (column) a scroll bar value stands for, and the other way round.
    static int line_of_value(const QHeaderView* h, int value);
    static int value_of_line(const QHeaderView* h, int line);

  protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* e) override;

  private:
    void fit_whole_lines();
    bool fitting_ = false;
};

// The body view, holding the three fixed views in its margins.
class GridView : public WholeLinesView {
  public:
    GridView(const ui::Grid& grid, double twips_per_px, QWidget* parent);
    // Every column's width in pixels, as the cells are laid out.
    const std::vector<int>& column_pixels() const { return col_px_; }
    ~GridView() override;

    // Brings the views in step with the grid (cheap when nothing changed). `force` re-applies everything.
    void sync(bool force = false);
    // Font and colours changed.
    void restyle();
    // The window's display scale: twips per pixel and the factor of the fonts.
    void set_scale(double twips_per_px, double font_scale);
    // The grid control went away: the models turn empty and no callback runs any more.
    void detach();
    bool attached() const { return attached_; }

    const ui::Grid& grid() const { return grid_; }
    GridModel& model_of(GridModel::Part part) { return *models_[part]; }
    QTableView* view_of(GridModel::Part part) { return views_[part]; }
    // The rectangle of a cell in this widget's coordinates: the part on show (empty when none is), or with
    // SHOWN_ONLY false the whole cell wherever it lies.
    QRect cell_rect(int r, int c, bool shown_only = true) const;
    // Where the part of the grid that holds cell R C shows its cells, in this widget's coordinates: a fixed
    // row's cell shows in the top rows, whatever the body has scrolled to.
    QRect part_area(int r, int c) const;

    const QFont& cell_font(bool bold) const { return bold ? bold_font_ : font_; }
    // The current cell and the selection's other end as they show: the model's, or while the user drags
    // across the grid, the cell pressed and the one the drag has reached.
    struct Selection {
        int row, col, row_sel, col_sel;
    };
    Selection shown_selection() const;
    // A held drag as the grid has taken it, for a driver that waits on it: the pointer's last place (in this
    // widget), the cell reached there, whether the grid scrolls on by itself, and how many times it has
    // stepped so far (an edge reached leaves the scroll bar where it is while the steps go on).
    struct Drag {
        bool held = false, scrolling = false;
        // Every way the pointer's place scrolls the grid, its scroll bar is at its end: the steps go on,
        // scrolling nothing.
        bool at_end = false;
        QPoint at;
        int row = 0, col = 0;
        long steps = 0;
    };
    Drag drag_state() const;
    bool focused() const { return hasFocus(); }

    // What a user does; the form's view turns these into the model's events.
    std::function<void(int r, int c, int button)> on_cell;
    // A click with Shift held: the selection extends from the current cell to (r, c).
    std::function<void(int r, int c)> on_extend;
    std::function<void(int r, int c)> on_dblclick;
    std::function<void(int r0, int c0, int r1, int c1)> on_select;
    std::function<void(int top_row, int left_col)> on_scrolled;
    std::function<void(QKeyEvent*)> on_key;
    // A navigation key reached (r, c): the current cell, or with EXTEND (Shift held) the selection's far end.
    std::function<void(int r, int c, bool extend)> on_move;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void freeze_cells(bool frozen);
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void wheel(QWheelEvent* e);
    GridModel::Part part_of(int r, int c) const;
    // The cell a held drag has reached at the pointer's place AT_GRID (in this widget), and the way (-1, 0 or
    // 1 for each direction) the grid scrolls while the pointer stays there.
    void drag_cell(QPoint at_grid, int& r, int& c, int& dir_r, int& dir_c) const;
    void drag_to(QPoint at_grid);
    QPoint in_grid(QObject* viewport, QPointF pos) const;
    void drag_step();
    void end_drag();
    void layout_parts();
    bool cell_at(QObject* viewport, const QPoint& pos, int& r, int& c) const;
    void apply_sizes(bool reshaped);
    void scroll_to_model();
    int px(int twips) const;

    const ui::Grid& grid_;
    double twips_per_px_;
    double font_scale_ = 1;
    std::array<GridModel*, 4> models_{};
    std::array<QTableView*, 4> views_{};
    QFont font_, bold_font_;
    std::uint64_t generation_ = ~std::uint64_t{0};
    std::array<int, 4> shape_{-1, -1, -1, -1};
    std::array<int, 6> cursor_{-1, -1, -1, -1, -1, -1}; // row, col, row_sel, col_sel, top_row, left_col
    std::vector<int> col_px_, row_px_;
    int fixed_w_ = 0, fixed_h_ = 0;
    bool attached_ = true;
    bool scrolling_by_program_ = false;
    bool pressed_ = false, press_shift_ = false;
    int wheel_rest_ = 0;
    int press_r_ = 0, press_c_ = 0;
    bool dragging_ = false;
    int drag_r_ = 0, drag_c_ = 0;
    QPoint drag_at_;
    long drag_steps_ = 0;
    QTimer drag_timer_;
};

} // namespace platform::qt
