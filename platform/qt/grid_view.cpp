#include "platform/qt/grid_view.h"

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/text_fit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform::qt {

namespace {

constexpr int kDefaultColWidth = 960;
// What a cell's text leaves free of its width: 2 pixels at its left, 3 at its right.
constexpr int kCellMargins = 5;
// How often a drag held past the grid's edge scrolls it a row or a column.
constexpr int kDragScrollMs = 60;
const QColor kFixedLines(128, 128, 128);
const QColor kSelectedText(255, 255, 255);

bool looks_numeric(const std::string& s) {
    std::size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    while (n > i && s[n - 1] == ' ')
        --n;
    if (i == n)
        return false;
    if (s[i] == '-' || s[i] == '+')
        ++i;
    bool digits = false, dot = false;
    for (; i < n; ++i) {
        char ch = s[i];
        if (ch >= '0' && ch <= '9')
            digits = true;
        else if (ch == '.' && !dot)
            dot = true;
        else if (ch != ',')
            return false;
    }
    return digits;
}

Qt::Alignment alignment_of(int code, const std::string& text) {
    switch (code) {
    case ui::grid_align::LeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case ui::grid_align::LeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::grid_align::LeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case ui::grid_align::CenterTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case ui::grid_align::CenterCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::grid_align::CenterBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case ui::grid_align::RightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case ui::grid_align::RightCenter:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::grid_align::RightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    default:
        // General: numbers to the right, words to the left.
        return (looks_numeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

} // namespace

// --- model -------------------------------------------------------------------------------------------------

GridModel::GridModel(const ui::Grid& grid, Part part, const GridView& view)
    : QAbstractTableModel(nullptr), grid_(grid), part_(part), view_(view) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}
int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void GridModel::reshape() {
    beginResetModel();
    if (!view_.attached()) {
        row0_ = col0_ = rows_ = cols_ = 0;
    } else {
        int rows = grid_.rows(), cols = grid_.cols();
        int fr = std::min(grid_.fixed_rows(), rows), fc = std::min(grid_.fixed_cols(), cols);
        bool fixed_rows = part_ == Corner || part_ == Top;
        bool fixed_cols = part_ == Corner || part_ == Left;
        row0_ = fixed_rows ? 0 : fr;
        rows_ = fixed_rows ? fr : rows - fr;
        col0_ = fixed_cols ? 0 : fc;
        cols_ = fixed_cols ? fc : cols - fc;
    }
    endResetModel();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !view_.attached())
        return {};
    int r = row0_ + index.row(), c = col0_ + index.column();
    // The grid may have changed shape while its redraw was off: read only what exists.
    if (r >= grid_.rows() || c >= grid_.cols())
        return {};
    bool fixed = r < grid_.fixed_rows() || c < grid_.fixed_cols();
    const ui::Grid::CellFormat* fmt = grid_.cell_format(r, c);
    const GridView::Selection sel = view_.shown_selection();
    auto selected = [&] {
        if (fixed)
            return false;
        int r0 = std::min(sel.row, sel.row_sel), r1 = std::max(sel.row, sel.row_sel);
        int c0 = std::min(sel.col, sel.col_sel), c1 = std::max(sel.col, sel.col_sel);
        if (r0 == r1 && c0 == c1)
            return false;
        if (r == sel.row && c == sel.col)
            return false;
        return r >= r0 && r <= r1 && c >= c0 && c <= c1;
    };
    switch (role) {
    case Qt::DisplayRole:
        return qstr(grid_.text_matrix(r, c));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment_of(grid_.cell_alignment_at(r, c), grid_.text_matrix(r, c)));
    case Qt::BackgroundRole:
        if (fmt && fmt->has_back)
            return qcolor(fmt->back);
        if (fixed)
            return qcolor(grid_.back_color_fixed());
        if (selected())
            return qcolor(grid_.back_color_sel());
        return qcolor(grid_.state().back_color);
    case Qt::ForegroundRole:
        if (fmt && fmt->has_fore)
            return qcolor(fmt->fore);
        if (fixed)
            return qcolor(grid_.fore_color_fixed());
        if (selected())
            return kSelectedText;
        return qcolor(grid_.state().fore_color);
    case Qt::FontRole:
        return view_.cell_font(fmt && fmt->bold);
    case GridLineRole:
        return fixed ? kFixedLines : qcolor(grid_.grid_color());
    case CurrentRole:
        return !fixed && r == sel.row && c == sel.col;
    default:
        return {};
    }
}

// --- delegate ----------------------------------------------------------------------------------------------

QFont GridDelegate::fitted_face(const QString& text, const QFont& font, int width) {
    // A text sized for its column in the designed face runs a little wider in ours: it is set that little
    // narrower rather than cut at the cell's edge. One wider than that is set smaller, as the old prints set
    // a heading too long for its cell, down to the least size that still reads; only past that is it cut.
    auto fits = [&text, width](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text) <= width; };
    if (fits(font))
        return font;
    QFont narrower = font;
    narrower.setStretch(fit_text(text, font, width, false).stretch);
    if (fits(narrower))
        return narrower;
    // Each size a pixel smaller, narrowed as far as a text of our faces is, until the text fits.
    QFont smaller = font;
    const int pixels = QFontInfo(font).pixelSize();
    for (int px = pixels - 1; px >= std::min(pixels, kLeastCellPixels); --px) {
        smaller.setPixelSize(px);
        smaller.setStretch(100);
        const double advance = QFontMetricsF(smaller).horizontalAdvance(text);
        const int stretch = static_cast<int>(std::floor(width * 100.0 / advance));
        if (stretch >= 100)
            return smaller;
        smaller.setStretch(std::max(stretch, kLeastStretch));
        if (stretch >= kLeastStretch && fits(smaller))
            return smaller;
    }
    return smaller;
}

QFont GridDelegate::column_face(const ui::Grid& grid, int col, const QFont& font, int width) const {
    const QString key = font.key() + QChar(0) + QString::number(col) + QChar(0) + QString::number(width);
    auto it = column_faces_.find(key);
    if (it != column_faces_.end() && it->generation == grid.generation())
        return it->face;
    if (column_faces_.size() > 1024)
        column_faces_.clear();
    // The widest value by its characters' advances, each asked of the face once: a column of thousands of
    // rows is measured without shaping each of its texts.
    const QFontMetricsF m(font);
    QHash<char16_t, double> advance;
    double widest = -1;
    QString widest_text;
    for (int r = grid.fixed_rows(); r < grid.rows(); ++r) {
        const std::string& t = grid.text_matrix(r, col);
        if (t.empty())
            continue;
        const QString text = QString::fromStdString(t);
        double w = 0;
        for (QChar ch : text) {
            auto a = advance.find(ch.unicode());
            if (a == advance.end())
                a = advance.insert(ch.unicode(), m.horizontalAdvance(ch));
            w += *a;
        }
        if (w > widest) {
            widest = w;
            widest_text = text;
        }
    }
    // The size the grid sets, narrowed as far as a caption is to keep its runs whole where the widest value
    // needs it; where even that does not hold it, the whole column is set smaller, as a cell's text is: a
    // value cut at its cell's edge would lose its sign.
    QFont face = font;
    if (!widest_text.isEmpty() && QFontMetricsF(font).horizontalAdvance(widest_text) > width) {
        face.setStretch(std::max(kLeastWholeRun, fit_text(widest_text, font, width, false, true).stretch));
        if (QFontMetricsF(face).horizontalAdvance(widest_text) > width)
            face = fitted_face(widest_text, font, width);
    }
    column_faces_.insert(key, ColumnFace{grid.generation(), face});
    return face;
}

QFont GridDelegate::grid_face(const ui::Grid& grid, const QFont& font) const {
    const std::vector<int>& widths = view_.column_pixels();
    QString key = font.key();
    for (int w : widths)
        key += QChar(0) + QString::number(w);
    if (grid_face_.generation == grid.generation() && grid_face_.key == key)
        return grid_face_.face;
    QFont least = font;
    // A face's width for the same text goes with its pixel size times its stretch.
    auto measure = [](const QFont& f) { return QFontInfo(f).pixelSize() * (f.stretch() > 0 ? f.stretch() : 100); };
    for (int c = grid.fixed_cols(); c < grid.cols() && c < static_cast<int>(widths.size()); ++c) {
        const int inner = widths[static_cast<std::size_t>(c)] - kCellMargins;
        if (inner <= 0)
            continue;
        const QFont f = column_face(grid, c, font, inner);
        if (measure(f) < measure(least))
            least = f;
    }
    grid_face_ = GridFace{grid.generation(), key, least};
    return least;
}

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QRect r = option.rect;
    p->save();
    p->fillRect(r, index.data(Qt::BackgroundRole).value<QColor>());
    QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        QRect inner = r.adjusted(2, 0, -3, -1);
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        const auto* model = dynamic_cast<const GridModel*>(index.model());
        if (model && model->part() == GridModel::Body)
            p->setFont(grid_face(model->grid(), font));
        else
            p->setFont(fitted_face(text, font, inner.width()));
        p->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        p->setClipRect(r.adjusted(0, 0, -1, -1));
        p->drawText(inner, int(align) | Qt::TextSingleLine, text);
        p->setClipping(false);
    }
    p->setPen(index.data(GridModel::GridLineRole).value<QColor>());
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    if (view_.focused() && index.data(GridModel::CurrentRole).toBool()) {
        QPen dots(QColor(0, 0, 0), 1, Qt::DotLine);
        p->setPen(dots);
        p->drawRect(r.adjusted(1, 1, -2, -2));
    }
    p->restore();
}

// --- whole rows and columns --------------------------------------------------------------------------------

int WholeLinesView::line_of_value(const QHeaderView* h, int value) {
    int n = h->count();
    if (h->hiddenSectionCount() == 0)
        return std::clamp(value, 0, std::max(0, n - 1));
    for (int i = 0, shown = 0; i < n; ++i)
        if (!h->isSectionHidden(i) && shown++ == value)
            return i;
    return std::max(0, n - 1);
}

int WholeLinesView::value_of_line(const QHeaderView* h, int line) {
    if (h->hiddenSectionCount() == 0)
        return std::max(0, line);
    int shown = 0;
    for (int i = 0; i < std::min(line, h->count()); ++i)
        shown += h->isSectionHidden(i) ? 0 : 1;
    return shown;
}

void WholeLinesView::updateGeometries() {
    QTableView::updateGeometries();
    fit_whole_lines();
}

// The cells look the same in an active window and an inactive one (the current cell's mark follows the focus,
// which comes as focus events): Qt's views repaint all of their cells as the window is activated, which
// painted every grid of a new window twice, the second time as its window manager first activated it.
bool WholeLinesView::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate)
        return QAbstractScrollArea::viewportEvent(e);
    return QTableView::viewportEvent(e);
}

void WholeLinesView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    fit_whole_lines();
}

// Qt's own per-item scrolling shows the last page flush with the bottom (right) edge, cutting the first row
// (column) on show; here the scroll bars end at the first row of the last whole page, and the offsets always
// stand at a row's (column's) start.
void WholeLinesView::fit_whole_lines() {
    if (fitting_)
        return;
    fitting_ = true;
    bool moved = false;
    for (bool vertical : {true, false}) {
        QHeaderView* h = vertical ? verticalHeader() : horizontalHeader();
        QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
        int room = vertical ? viewport()->height() : viewport()->width();
        int n = h->count();
        // The first line of the longest tail that is whole on show (a line longer than the room stands
        // alone).
        int first = n, used = 0, page = 0;
        for (int i = n - 1; i >= 0; --i) {
            if (h->isSectionHidden(i))
                continue;
            int size = h->sectionSize(i);
            if (first < n && used + size > room)
                break;
            used += size;
            first = i;
            ++page;
        }
        int last = first < n ? value_of_line(h, first) : 0;
        if (bar->minimum() != 0 || bar->maximum() != last)
            bar->setRange(0, last);
        if (bar->pageStep() != std::max(1, page))
            bar->setPageStep(std::max(1, page));
        bar->setSingleStep(1);
        int offset = n > 0 ? h->sectionPosition(line_of_value(h, bar->value())) : 0;
        if (h->offset() != offset) {
            h->setOffset(offset);
            moved = true;
        }
    }
    if (moved)
        viewport()->update();
    fitting_ = false;
}

// --- views -------------------------------------------------------------------------------------------------

namespace {
void setup_view(QTableView* v, GridModel* m, GridDelegate* d) {
    v->setModel(m);
    v->setItemDelegate(d);
    v->setShowGrid(false);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    v->setCornerButtonEnabled(false);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setAutoScroll(false);
    for (QHeaderView* h : {v->horizontalHeader(), v->verticalHeader()}) {
        h->hide();
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setHighlightSections(false);
    }
}
} // namespace

GridView::GridView(const ui::Grid& grid, double twips_per_px, QWidget* parent)
    : WholeLinesView(parent), grid_(grid), twips_per_px_(twips_per_px) {
    for (int part = 0; part < 4; ++part)
        models_[part] = new GridModel(grid_, GridModel::Part(part), *this);
    for (GridModel* m : models_)
        m->setParent(this);
    auto* delegate = new GridDelegate(*this, this);
    views_[GridModel::Body] = this;
    setup_view(this, models_[GridModel::Body], delegate);
    setFocusPolicy(Qt::StrongFocus);
    for (int part : {GridModel::Corner, GridModel::Top, GridModel::Left}) {
        auto* v = new WholeLinesView(this);
        setup_view(v, models_[part], delegate);
        v->setFrameShape(QFrame::NoFrame);
        v->setFocusPolicy(Qt::NoFocus);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        views_[part] = v;
        v->viewport()->installEventFilter(this);
    }
    viewport()->installEventFilter(this);
    auto scrolled = [this] {
        if (scrolling_by_program_ || !attached_ || !on_scrolled)
            return;
        on_scrolled(grid_.fixed_rows() + line_of_value(verticalHeader(), verticalScrollBar()->value()),
                    grid_.fixed_cols() + line_of_value(horizontalHeader(), horizontalScrollBar()->value()));
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this, scrolled](int v) {
        views_[GridModel::Left]->verticalScrollBar()->setValue(v);
        scrolled();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, scrolled](int v) {
        views_[GridModel::Top]->horizontalScrollBar()->setValue(v);
        scrolled();
    });
    drag_timer_.setInterval(kDragScrollMs);
    connect(&drag_timer_, &QTimer::timeout, this, [this] { drag_step(); });
    restyle();
}

GridView::~GridView() = default;

int GridView::px(int twips) const {
    return static_cast<int>(std::lround(twips / twips_per_px_));
}

void GridView::detach() {
    attached_ = false;
    end_drag();
    on_cell = nullptr;
    on_extend = nullptr;
    on_dblclick = nullptr;
    on_select = nullptr;
    on_scrolled = nullptr;
    on_key = nullptr;
    on_move = nullptr;
    for (GridModel* m : models_)
        m->reshape();
}

void GridView::set_scale(double twips_per_px, double font_scale) {
    if (twips_per_px == twips_per_px_ && font_scale == font_scale_)
        return;
    twips_per_px_ = twips_per_px;
    font_scale_ = font_scale;
    restyle();
    sync(true);
}

void GridView::restyle() {
    if (!attached_)
        return;
    font_ = widget_font(grid_.state().font, font_scale_);
    // Rows the program never sized follow the font: their sizes are taken anew at the next sync.
    generation_ = ~std::uint64_t{0};
    bold_font_ = font_;
    bold_font_.setBold(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, qcolor(grid_.back_color_bkg()));
    pal.setColor(QPalette::Window, qcolor(grid_.back_color_bkg()));
    setPalette(pal);
    for (QTableView* v : views_) {
        v->setPalette(pal);
        v->viewport()->update();
    }
}

void GridView::sync(bool force) {
    if (!attached_)
        return;
    if (!grid_.redraw()) {
        // The program is filling the grid: the cells on show stay as they were until redraw is on again. Only
        // the cells freeze: the frame and the scroll bars go on painting, so that a box shown meanwhile (a
        // print's question) leaves them standing.
        freeze_cells(true);
        return;
    }
    freeze_cells(false);
    std::array<int, 4> shape{grid_.rows(), grid_.cols(), grid_.fixed_rows(), grid_.fixed_cols()};
    std::array<int, 6> cursor{grid_.row(),     grid_.col(),     grid_.row_sel(),
                              grid_.col_sel(), grid_.top_row(), grid_.left_col()};
    bool changed = force || grid_.generation() != generation_;
    bool moved = cursor != cursor_;
    if (!changed && !moved)
        return;
    bool reshaped = force || shape != shape_;
    // A table filled anew moves the scroll bars' ranges under their values: Qt then moves a value to its new
    // range, and that is no user's scroll (taken as one, it would carry the last table's far columns over to
    // the new table, which starts at its top left).
    const bool by_program = scrolling_by_program_;
    scrolling_by_program_ = true;
    if (reshaped) {
        for (GridModel* m : models_)
            m->reshape();
        shape_ = shape;
    }
    if (changed) {
        apply_sizes(reshaped);
        generation_ = grid_.generation();
    }
    scrolling_by_program_ = by_program;
    bool scroll = reshaped || cursor[4] != cursor_[4] || cursor[5] != cursor_[5];
    cursor_ = cursor;
    if (scroll)
        scroll_to_model();
    for (QTableView* v : views_)
        v->viewport()->update();
}

void GridView::freeze_cells(bool frozen) {
    for (QTableView* v : views_)
        if (v && v->viewport()->updatesEnabled() == frozen)
            v->viewport()->setUpdatesEnabled(!frozen);
}

void GridView::apply_sizes(bool reshaped) {
    int rows = shape_[0], cols = shape_[1];
    int fr = std::min(shape_[2], rows), fc = std::min(shape_[3], cols);
    std::vector<int> col_px(cols), row_px(rows);
    for (int c = 0; c < cols; ++c) {
        int w = grid_.col_width(c);
        col_px[c] = w < 0 ? px(kDefaultColWidth) : px(w);
    }
    for (int r = 0; r < rows; ++r) {
        row_px[r] = std::max(1, px(grid_.row_height(r)));
    }
    if (!reshaped && col_px == col_px_ && row_px == row_px_)
        return;
    auto apply = [](QHeaderView* h, const std::vector<int>& sizes, int from, int to) {
        if (to <= from)
            return;
        // The most common size becomes the default, so that a large grid resizes only its odd sections.
        std::map<int, int> counts;
        for (int i = from; i < to; ++i)
            if (sizes[i] > 0)
                ++counts[sizes[i]];
        int common =
            counts.empty() ? 1 : std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                     return a.second < b.second;
                                 })->first;
        if (h->defaultSectionSize() != common)
            h->setDefaultSectionSize(common);
        for (int i = from; i < to; ++i) {
            int want = sizes[i], sec = i - from;
            if (want <= 0) {
                if (!h->isSectionHidden(sec))
                    h->setSectionHidden(sec, true);
                continue;
            }
            if (h->isSectionHidden(sec))
                h->setSectionHidden(sec, false);
            if (h->sectionSize(sec) != want)
                h->resizeSection(sec, want);
        }
    };
    apply(views_[GridModel::Corner]->horizontalHeader(), col_px, 0, fc);
    apply(views_[GridModel::Left]->horizontalHeader(), col_px, 0, fc);
    apply(views_[GridModel::Top]->horizontalHeader(), col_px, fc, cols);
    apply(views_[GridModel::Body]->horizontalHeader(), col_px, fc, cols);
    apply(views_[GridModel::Corner]->verticalHeader(), row_px, 0, fr);
    apply(views_[GridModel::Top]->verticalHeader(), row_px, 0, fr);
    apply(views_[GridModel::Left]->verticalHeader(), row_px, fr, rows);
    apply(views_[GridModel::Body]->verticalHeader(), row_px, fr, rows);
    fixed_w_ = 0;
    fixed_h_ = 0;
    for (int c = 0; c < fc; ++c)
        fixed_w_ += col_px[c];
    for (int r = 0; r < fr; ++r)
        fixed_h_ += row_px[r];
    col_px_ = std::move(col_px);
    row_px_ = std::move(row_px);
    layout_parts();
}

void GridView::layout_parts() {
    int fw = frameWidth();
    QSize inside = size() - QSize(2 * fw, 2 * fw);
    int w = std::min(fixed_w_, std::max(0, inside.width()));
    int h = std::min(fixed_h_, std::max(0, inside.height()));
    setViewportMargins(w, h, 0, 0);
    QRect vp = viewport()->geometry();
    auto place = [](QTableView* v, QRect r) {
        v->setVisible(r.width() > 0 && r.height() > 0);
        v->setGeometry(r);
    };
    place(views_[GridModel::Corner], QRect(fw, fw, w, h));
    place(views_[GridModel::Top], QRect(vp.left(), fw, vp.width(), h));
    place(views_[GridModel::Left], QRect(fw, vp.top(), w, vp.height()));
}

void GridView::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    layout_parts();
}

void GridView::scroll_to_model() {
    int fr = std::min(shape_[2], shape_[0]), fc = std::min(shape_[3], shape_[1]);
    scrolling_by_program_ = true;
    updateGeometries();
    verticalScrollBar()->setValue(value_of_line(verticalHeader(), grid_.top_row() - fr));
    horizontalScrollBar()->setValue(value_of_line(horizontalHeader(), grid_.left_col() - fc));
    scrolling_by_program_ = false;
}

GridModel::Part GridView::part_of(int r, int c) const {
    int fr = grid_.fixed_rows(), fc = grid_.fixed_cols();
    return r < fr ? (c < fc ? GridModel::Corner : GridModel::Top)
                  : (c < fc ? GridModel::Left : GridModel::Body);
}

QRect GridView::part_area(int r, int c) const {
    const QWidget* vp = views_[part_of(r, c)]->viewport();
    return QRect(vp->mapTo(this, QPoint(0, 0)), vp->size());
}

QRect GridView::cell_rect(int r, int c, bool shown_only) const {
    GridModel::Part part = part_of(r, c);
    QTableView* v = views_[part];
    GridModel* m = models_[part];
    QRect cell = v->visualRect(m->index(r - m->first_row(), c - m->first_col()));
    if (cell.isEmpty())
        return {};
    if (!shown_only)
        return QRect(v->viewport()->mapTo(this, cell.topLeft()), cell.size());
    QRect shown = cell.intersected(v->viewport()->rect());
    if (shown.isEmpty())
        return {};
    return QRect(v->viewport()->mapTo(this, shown.topLeft()), shown.size());
}

bool GridView::cell_at(QObject* viewport, const QPoint& pos, int& r, int& c) const {
    for (int part = 0; part < 4; ++part) {
        if (views_[part]->viewport() != viewport)
            continue;
        QModelIndex i = views_[part]->indexAt(pos);
        if (!i.isValid())
            return false;
        r = models_[part]->first_row() + i.row();
        c = models_[part]->first_col() + i.column();
        return true;
    }
    return false;
}

bool GridView::eventFilter(QObject* o, QEvent* e) {
    // The scroll area watches its own scroll bars through this same function: what is not for one of the four
    // parts' viewports goes on to it untouched, or the bars would lose their presses and a wheel event sent
    // on from here would come back here through them.
    bool part =
        std::any_of(views_.begin(), views_.end(), [o](QTableView* v) { return v && v->viewport() == o; });
    if (!part)
        return QTableView::eventFilter(o, e);
    if (!attached_)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        setFocus(Qt::MouseFocusReason);
        int r = 0, c = 0;
        if (!cell_at(o, me->position().toPoint(), r, c))
            return true;
        if (me->button() == Qt::LeftButton) {
            pressed_ = true;
            press_shift_ = (me->modifiers() & Qt::ShiftModifier) != 0;
            dragging_ = false;
            press_r_ = drag_r_ = r;
            press_c_ = drag_c_ = c;
            drag_at_ = in_grid(o, me->position());
        } else if (me->button() == Qt::RightButton && on_cell) {
            on_cell(r, c, 2);
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (pressed_ && (me->buttons() & Qt::LeftButton))
            drag_to(in_grid(o, me->position()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton || !pressed_)
            return true;
        drag_to(in_grid(o, me->position()));
        int r0 = press_r_, c0 = press_c_, r1 = drag_r_, c1 = drag_c_;
        end_drag();
        // The program may have reshaped the grid while the button was down (a timer's work): a press on a
        // cell that is gone is no press.
        if (std::max(r0, r1) >= grid_.rows() || std::max(c0, c1) >= grid_.cols())
            return true;
        if (r1 == r0 && c1 == c0 && press_shift_ && on_extend) {
            // The old grid extended the selection from its current cell, as Shift and an arrow key do.
            on_extend(r0, c0);
        } else if (r1 == r0 && c1 == c0) {
            if (on_cell)
                on_cell(r0, c0, 1);
        } else if (on_select) {
            on_select(r0, c0, r1, c1);
        }
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        int r = 0, c = 0;
        if (me->button() == Qt::LeftButton && cell_at(o, me->position().toPoint(), r, c) && on_dblclick)
            on_dblclick(r, c);
        return true;
    }
    case QEvent::Wheel:
        // Every part of the grid, the fixed ones too, scrolls the body; the event ends here.
        wheel(static_cast<QWheelEvent*>(e));
        return true;
    default:
        return false;
    }
}

GridView::Selection GridView::shown_selection() const {
    if (!dragging_)
        return {grid_.row(), grid_.col(), grid_.row_sel(), grid_.col_sel()};
    // As the model takes the press at the release: a fixed cell pressed makes the first scrollable one
    // current.
    int fr = grid_.fixed_rows(), fc = grid_.fixed_cols();
    return {press_r_ >= fr ? press_r_ : std::min(fr, grid_.rows() - 1),
            press_c_ >= fc ? press_c_ : std::min(fc, grid_.cols() - 1), drag_r_,
            grid_.whole_rows_drag(press_r_, press_c_, drag_c_) ? grid_.cols() - 1 : drag_c_};
}

GridView::Drag GridView::drag_state() const {
    Drag d{pressed_, drag_timer_.isActive(), false, drag_at_, drag_r_, drag_c_, drag_steps_};
    if (pressed_) {
        int r = 0, c = 0, dir_r = 0, dir_c = 0;
        drag_cell(drag_at_, r, c, dir_r, dir_c);
        auto done = [](int dir, const QScrollBar* bar) {
            return dir == 0 || (dir < 0 ? bar->value() <= bar->minimum() : bar->value() >= bar->maximum());
        };
        d.at_end = done(dir_r, verticalScrollBar()) && done(dir_c, horizontalScrollBar());
    }
    return d;
}

// A pointer's place in the grid, from an event on one of its parts' viewports: by the event's own place in
// the viewport, which the X server gives, never through the screen. Where the toolkit's idea of the window's
// place on the screen lags behind the window manager's (a frame added, the window moved while the program was
// busy), a place mapped from the screen lands rows off.
QPoint GridView::in_grid(QObject* viewport, QPointF pos) const {
    return static_cast<QWidget*>(viewport)->mapTo(this, pos.toPoint());
}

void GridView::drag_cell(QPoint at_grid, int& r, int& c, int& dir_r, int& dir_c) const {
    // Along each direction: a drag that began in the fixed rows (columns) stays in them; one that began in
    // the scrolling cells reaches the last one on show where the pointer is past the edge, and scrolls on.
    auto along = [&](bool vertical, int pressed, int fixed, int& dir) {
        dir = 0;
        int count = vertical ? shape_[0] : shape_[1];
        bool in_fixed = pressed < fixed;
        GridModel::Part part = in_fixed ? (vertical ? GridModel::Top : GridModel::Left) : GridModel::Body;
        const QTableView* v = views_[part];
        const GridModel* m = models_[part];
        int lines = vertical ? m->rowCount() : m->columnCount();
        if (lines <= 0)
            return pressed;
        QPoint at = v->viewport()->mapFrom(this, at_grid);
        int pos = vertical ? at.y() : at.x();
        int room = vertical ? v->viewport()->height() : v->viewport()->width();
        if (!in_fixed)
            dir = pos < 0 ? -1 : pos >= room ? 1 : 0;
        pos = std::clamp(pos, 0, std::max(0, room - 1));
        int i = vertical ? v->rowAt(pos) : v->columnAt(pos);
        if (i < 0)
            i = pos <= 0 ? 0 : lines - 1;
        return std::clamp((vertical ? m->first_row() : m->first_col()) + i, 0, count - 1);
    };
    r = along(true, press_r_, std::min(shape_[2], shape_[0]), dir_r);
    c = along(false, press_c_, std::min(shape_[3], shape_[1]), dir_c);
}

void GridView::drag_to(QPoint at_grid) {
    drag_at_ = at_grid;
    int r = 0, c = 0, dir_r = 0, dir_c = 0;
    drag_cell(at_grid, r, c, dir_r, dir_c);
    if (r != drag_r_ || c != drag_c_ || (!dragging_ && (r != press_r_ || c != press_c_))) {
        drag_r_ = r;
        drag_c_ = c;
        dragging_ = true;
        for (QTableView* v : views_)
            v->viewport()->update();
    }
    bool scroll = dir_r != 0 || dir_c != 0;
    if (scroll && !drag_timer_.isActive())
        drag_timer_.start();
    else if (!scroll)
        drag_timer_.stop();
}

// The pointer is held past an edge: the grid scrolls a row (column) that way and the selection reaches the
// cell that came into view, as long as the button stays down.
void GridView::drag_step() {
    if (!pressed_ || !attached_) {
        drag_timer_.stop();
        return;
    }
    ++drag_steps_;
    int r = 0, c = 0, dir_r = 0, dir_c = 0;
    drag_cell(drag_at_, r, c, dir_r, dir_c);
    for (auto [dir, bar] : {std::pair{dir_r, verticalScrollBar()}, std::pair{dir_c, horizontalScrollBar()}})
        if (dir != 0)
            bar->setValue(std::clamp(bar->value() + dir, bar->minimum(), bar->maximum()));
    drag_to(drag_at_);
}

void GridView::end_drag() {
    bool shown = dragging_;
    pressed_ = false;
    dragging_ = false;
    drag_timer_.stop();
    if (shown)
        for (QTableView* v : views_)
            v->viewport()->update();
}

void GridView::wheelEvent(QWheelEvent* e) {
    if (attached_)
        wheel(e);
    else
        e->accept();
}

// The wheel moves the body's scroll bars by the desktop's lines a notch (three rows), columns with Shift or a
// sideways wheel; a grid that has no rows to scroll turns it sideways. The event is taken here and goes no
// further.
void GridView::wheel(QWheelEvent* e) {
    e->accept();
    QPoint delta = e->angleDelta();
    bool sideways = std::abs(delta.x()) > std::abs(delta.y()) || (e->modifiers() & Qt::ShiftModifier);
    int amount = sideways ? (delta.x() != 0 ? -delta.x() : -delta.y()) : -delta.y();
    QScrollBar* bar = sideways ? horizontalScrollBar() : verticalScrollBar();
    if (!sideways && bar->maximum() <= bar->minimum())
        bar = horizontalScrollBar();
    // Fine wheels send parts of a notch: they are kept until they make a row.
    wheel_rest_ += amount * QApplication::wheelScrollLines();
    int rows = wheel_rest_ / 120;
    wheel_rest_ -= rows * 120;
    if (rows != 0)
        bar->setValue(std::clamp(bar->value() + rows, bar->minimum(), bar->maximum()));
}

void GridView::keyPressEvent(QKeyEvent* e) {
    if (!attached_)
        return;
    if (on_key)
        on_key(e);
    if (!attached_ || !on_move)
        return;
    static const std::pair<int, int> codes[] = {
        {Qt::Key_Up, 38},     {Qt::Key_Down, 40},     {Qt::Key_Left, 37}, {Qt::Key_Right, 39},
        {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_Home, 36}, {Qt::Key_End, 35}};
    int code = 0;
    for (auto [qt_key, vk] : codes)
        if (e->key() == qt_key)
            code = vk;
    int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
    int r = 0, c = 0;
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    if (!grid_.key_move(code, e->modifiers() & Qt::ControlModifier, extend, page, r, c))
        return;
    int fr = grid_.fixed_rows(), fc = grid_.fixed_cols();
    // The cell is brought into view even where it is current already (scrolled away by the wheel).
    if (extend ? r != grid_.row_sel() || c != grid_.col_sel() : r != grid_.row() || c != grid_.col())
        on_move(r, c, extend);
    if (attached_)
        scrollTo(models_[GridModel::Body]->index(r - fr, c - fc));
}

} // namespace platform::qt
