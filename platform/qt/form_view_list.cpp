#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/widgets.h"
#include "platform/ui/list_columns.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace platform::qt {

using ui::Kind;

namespace {

// A list view's rows as the view asks for them: a search's list of hundreds of thousands of hits makes only
// the rows on show (the program's list makes a row's texts when it is first read), where a widget item a row
// would make every text of every row at once.
class ListViewModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void fill(ui::ListView* lv) {
        beginResetModel();
        lv_ = lv;
        rows_ = lv->count();
        columns_.clear();
        for (const auto& col : lv->columns())
            columns_.push_back({qstr(col.text), col.alignment});
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(columns_.size()));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // The rows stand as they were filled until the program fills the list anew; a window unloading (or
        // a list emptied before the view hears of it) has no rows to show.
        if (!lv_ || !index.isValid() || index.row() >= rows_ || index.row() >= lv_->count() ||
            !lv_->form().loaded())
            return {};
        if (role == Qt::TextAlignmentRole) {
            const int a =
                index.column() < static_cast<int>(columns_.size()) ? columns_[index.column()].alignment : 0;
            return QVariant::fromValue((a == 1   ? Qt::AlignRight
                                        : a == 2 ? Qt::AlignHCenter
                                                 : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole)
            return {};
        const auto& item = lv_->item(index.row());
        if (index.column() == 0)
            return qstr(item.text);
        const auto k = static_cast<std::size_t>(index.column() - 1);
        return k < item.sub_items.size() ? qstr(item.sub_items[k]) : QString();
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= static_cast<int>(columns_.size()))
            return QAbstractTableModel::headerData(section, o, role);
        return columns_[section].text;
    }

  private:
    struct Column {
        QString text;
        int alignment;
    };
    ui::ListView* lv_ = nullptr;
    int rows_ = 0;
    std::vector<Column> columns_;
};

// A list box's items in the faces the view gives them; an item that our face pushes a little past the list's
// visible width (under its scroll bar) is set that little narrower, as a cell of the grid is, rather than
// cut.
class FittingItems final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The option an item is painted from.
    QStyleOptionViewItem painted(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        return opt;
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        fit_list_item(opt);
        // A row of one em is shorter than our face's line, which reaches below the em: centred in the row,
        // the line would push the tops of the characters out of it (the first row's "霜" under the frame).
        // Set from the row's top, the em box fills the row, as the old faces' lines did.
        if (opt.rect.height() < opt.fontMetrics.height())
            opt.displayAlignment = (opt.displayAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        const QWidget* w = opt.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    }
};

// A list box's widget. One set to columns lays its items out by the model's rule: Qt's flow from top to
// bottom, wrapped into cells of the rule's column width, and the scroll bar the rule asks for.
class ListBoxWidget : public ListWidget {
  public:
    using ListWidget::ListWidget;
    // A list keeps the height its window gives it, filled or not; a list box shows the items that height
    // holds whole (the folder and file lists show the one their edge cuts, as they did).
    int columns = 0;
    bool whole_items = false;

    // The old lists set their rows one em of the face apart, where our item views add margins around the
    // face's line: a list designed for three rows of months (720 twips in 11.25 pt) shows three. A folder or
    // file list's rows hold the face's whole line. The row is the model's (ui::list_row_pixels), so that the
    // rows the driver counts are the rows on show.
    int row = 0;
    int em() const {
        if (row > 0)
            return row;
        const QFont& face = font();
        return std::max(1, face.pixelSize() > 0 ? face.pixelSize()
                                                : qRound(face.pointSizeF() * logicalDpiY() / 72.0));
    }

    QStyleOptionViewItem item_option(int row) const {
        QStyleOptionViewItem o;
        initViewItemOption(&o);
        if (QListWidgetItem* it = item(row)) {
            o.rect = visualItemRect(it);
            if (auto* d = dynamic_cast<const FittingItems*>(itemDelegate()))
                o = d->painted(o, indexFromItem(it));
        }
        return o;
    }

    void relayout() {
        if (columns <= 0) {
            if (isWrapping()) {
                setWrapping(false);
                setGridSize(QSize());
                setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            }
            return;
        }
        const int item_height = em();
        QSize client = contentsRect().size();
        ui::ListColumns l = ui::list_columns(columns, count(), client.width(), client.height(), item_height,
                                             horizontalScrollBar()->sizeHint().height());
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(l.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Qt wraps a column once its next cell would reach the viewport's last pixel row: the rows the rule
        // gives share one pixel less, so that Qt lays out as many.
        const int room = client.height() - (l.scrolls ? horizontalScrollBar()->sizeHint().height() : 0) - 1;
        // Our faces set some texts wider than the old ones: where the columns the items fill leave room, a
        // column widens to its widest item ("10-12月" of peakbook's periods), so that no item is cut while
        // the list stands half empty.
        int column_width = l.column_width;
        if (!l.scrolls && l.filled > 0) {
            const QFontMetricsF m(font());
            double widest = 0;
            QString widest_text;
            for (int i = 0; i < count(); ++i)
                if (double w = m.horizontalAdvance(item(i)->text()); w > widest)
                    widest = w, widest_text = item(i)->text();
            // The room the style leaves an item's text inside a cell, as fit_list_item measures it.
            constexpr int kTrial = 1000;
            QStyleOptionViewItem o = item_option(0);
            o.rect = QRect(0, 0, kTrial, item_height);
            o.text = widest_text;
            const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &o, this);
            const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
            const int room = text.right() - text.left() - 2 * margin;
            const int need = static_cast<int>(std::ceil(widest)) + (kTrial - room);
            if (need > column_width && need * l.filled <= client.width())
                column_width = need;
        }
        QSize cell(column_width, std::max(1, std::min(item_height, room / std::max(1, l.rows))));
        if (gridSize() != cell)
            setGridSize(cell);
    }

    // The old lists showed whole items only: what their height holds beyond the last whole row stays the
    // list's empty ground, so that no item stands cut at the bottom.
    void end_whole() {
        int spare = 0;
        const int item = !whole_items || columns > 0 || count() == 0 ? 0 : sizeHintForRow(0);
        if (item > 0) {
            const int bar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
            const int inner = contentsRect().height() - bar;
            spare = inner > item ? inner % item : 0;
        }
        if (viewportMargins().bottom() == spare)
            return;
        setViewportMargins(0, 0, 0, spare);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(spare > 0);
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QListWidget::resizeEvent(e);
        relayout();
        end_whole();
    }
    // The items come after the list was sized (the window fills its lists as it loads): the first ones give
    // the height of a row.
    void rowsInserted(const QModelIndex& parent, int first, int last) override {
        ListWidget::rowsInserted(parent, first, last);
        if (columns > 0)
            relayout();
        if (count() == last - first + 1)
            end_whole();
    }
    // The rows follow the face: one set after the items lays them out again.
    void changeEvent(QEvent* e) override {
        ListWidget::changeEvent(e);
        if (e->type() == QEvent::FontChange) {
            relayout();
            end_whole();
        }
    }
};

QSize FittingItems::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize natural = QStyledItemDelegate::sizeHint(option, index);
    const QObject* view = option.widget ? static_cast<const QObject*>(option.widget) : parent();
    const auto* list = dynamic_cast<const ListBoxWidget*>(view);
    // A row with a check box keeps the room the box takes with its margins.
    if (list && !index.data(Qt::CheckStateRole).isValid())
        natural.setHeight(list->em());
    return natural;
}

} // namespace

void set_list_row(QWidget* list, int pixels) {
    auto* w = dynamic_cast<ListBoxWidget*>(list);
    if (!w || w->row == pixels)
        return;
    w->row = pixels;
    w->relayout();
    w->end_whole();
}

bool list_item_option(const QWidget* list, int row, QStyleOptionViewItem& opt) {
    const auto* w = dynamic_cast<const ListBoxWidget*>(list);
    if (!w)
        return false;
    opt = w->item_option(row);
    return true;
}

int fit_list_item(QStyleOptionViewItem& opt) {
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    const auto* view = qobject_cast<const QAbstractItemView*>(w);
    if (!view)
        return 0;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const int room = std::min(text.right(), view->viewport()->width() - 1) - text.left() - 2 * margin;
    if (!opt.text.isEmpty() && room > 0 && QFontMetricsF(opt.font).horizontalAdvance(opt.text) > room) {
        // An item is one name: narrowed as far as a caption's run may be, so that it stands whole beside its
        // check box and clear of the scroll bar.
        const int stretch = fit_text(opt.text, opt.font, room, false, true).stretch;
        if (stretch != 100) {
            opt.font.setStretch(stretch);
            opt.fontMetrics = QFontMetrics(opt.font);
        }
    }
    return room;
}

QWidget* FormView::make_list(ui::Control& c) {
    const auto& s = c.state();
    switch (c.kind()) {
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox: {
        auto* w = new ListBoxWidget(canvas_);
        // The old lists had no scroll bar across: an item wider than the list is cut at its edge, and the
        // lines a bar would take stay lines.
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->whole_items = c.kind() == Kind::ListBox;
        w->setUniformItemSizes(true);
        w->setItemDelegate(new FittingItems(w));
        own(w->viewport(), &c);
        return w;
    }
    case Kind::ComboBox:
    case Kind::DriveListBox: {
        auto* w = new QComboBox(canvas_);
        // An editable combo's field lays out its text as it is made: in the control's own face, or the
        // application's face would be loaded (and the field laid out twice) for nothing.
        w->setFont(widget_font(s.font, scale_));
        w->setEditable(c.kind() == Kind::ComboBox && s.style != 2);
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setMaxVisibleItems(8);
        if (QLineEdit* edit = w->lineEdit()) {
            // The old combo's text began at its frame; Fusion's field keeps a gap on either side, and a box
            // designed for four digits ("2005") scrolled its first one away.
            edit->setTextMargins(-2, 0, -2, 0);
            own(edit, &c);
        }
        return w;
    }
    case Kind::ListView: {
        auto* w = new QTreeView(canvas_);
        w->setModel(new ListViewModel(w));
        w->setRootIsDecorated(false);
        w->setItemsExpandable(false);
        w->setUniformRowHeights(true);
        w->setSelectionBehavior(QAbstractItemView::SelectRows);
        w->setSelectionMode(QAbstractItemView::SingleSelection);
        w->setAllColumnsShowFocus(true);
        w->header()->setSectionsMovable(false);
        w->header()->setStretchLastSection(false);
        // A column is as narrow as its design makes it (hazardlog's 200-twip sort key), not the style's least.
        w->header()->setMinimumSectionSize(1);
        own(w->viewport(), &c);
        return w;
    }
    default:
        return nullptr;
    }
}

void FormView::wire_list(ui::Control& c, View& v) {
    ui::Control* cp = &c;
    EventHub* h = hub_;
    auto on = [h](auto f) { return on_view(h, f); };
    switch (c.kind()) {
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox: {
        auto* lw = static_cast<QListWidget*>(v.w);
        QObject::connect(lw, &QListWidget::currentRowChanged, h, on([cp](FormView& view, int row) {
                             if (row < 0 || cp->state().multi_select != 0)
                                 return;
                             view.user(cp, [cp, row] { cp->user_pick(row, false); });
                         }));
        QObject::connect(lw, &QListWidget::itemClicked, h,
                         on([cp, lw](FormView& view, QListWidgetItem* item) {
                             int row = lw->row(item);
                             // A click on the item that was chosen already still clicks.
                             if (cp->state().multi_select == 0 &&
                                 lw->property("press_index").toInt() == row && row == cp->state().list_index)
                                 view.user(cp, [cp, row] { cp->user_pick(row, false); });
                         }));
        QObject::connect(lw, &QListWidget::itemSelectionChanged, h, on([cp, lw](FormView& view) {
                             if (cp->state().multi_select == 0 || lw->property("updating").toBool())
                                 return;
                             std::vector<std::pair<int, bool>> changes;
                             const auto& items = cp->state().items;
                             for (int i = 0; i < lw->count() && i < static_cast<int>(items.size()); ++i)
                                 if (lw->item(i)->isSelected() != items[i].selected)
                                     changes.emplace_back(i, lw->item(i)->isSelected());
                             if (changes.empty())
                                 return;
                             // One Click for the user's one action, however many items it changed.
                             view.user(cp, [cp, changes] {
                                 auto click = cp->on_click;
                                 cp->on_click = nullptr;
                                 for (std::size_t k = 0; k + 1 < changes.size(); ++k)
                                     cp->selected(changes[k].first, changes[k].second);
                                 cp->on_click = click;
                                 auto [i, on] = changes.back();
                                 if (on)
                                     cp->user_pick(i, true);
                                 else
                                     cp->user_unpick(i);
                             });
                         }));
        QObject::connect(lw, &QListWidget::itemChanged, h,
                         on([cp, lw](FormView& view, QListWidgetItem* item) {
                             if (cp->state().style != 1 || lw->property("updating").toBool())
                                 return;
                             int row = lw->row(item);
                             bool on = item->checkState() == Qt::Checked;
                             view.user(cp, [cp, row, on] { cp->selected(row, on); });
                         }));
        QObject::connect(lw, &QListWidget::itemDoubleClicked, h, on([cp](FormView& view, QListWidgetItem*) {
                             view.user(cp, [cp] { cp->user_dblclick(); });
                         }));
        // The first item on show is the model's TopIndex as the user scrolls, so that what the program does
        // next (a pick's click, a selection it sets) leaves the list where the user put it.
        auto follow_top = on([cp, lw](FormView& view, int) {
            if (lw->property("updating").toBool())
                return;
            QModelIndex first = lw->indexAt(QPoint(1, 1));
            int top = first.isValid() ? first.row() : 0;
            if (top != cp->state().top_index)
                view.user(cp, [cp, top] { cp->top_index(top); });
        });
        QObject::connect(lw->verticalScrollBar(), &QScrollBar::valueChanged, h, follow_top);
        QObject::connect(lw->horizontalScrollBar(), &QScrollBar::valueChanged, h, follow_top);
        break;
    }
    case Kind::ComboBox:
    case Kind::DriveListBox: {
        auto* cb = static_cast<QComboBox*>(v.w);
        QObject::connect(cb, &QComboBox::activated, h, on([cp](FormView& view, int i) {
                             if (i >= 0)
                                 view.user(cp, [cp, i] { cp->user_pick(i, false); });
                         }));
        if (cb->lineEdit())
            QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, h,
                             on([cp](FormView& view, const QString& t) {
                                 view.editing_ = cp;
                                 view.user(cp, [cp, t] { cp->user_type(utf8(t)); });
                                 view.editing_ = nullptr;
                             }));
        break;
    }
    case Kind::ListView: {
        auto* tv = static_cast<QTreeView*>(v.w);
        auto* lv = static_cast<ui::ListView*>(cp);
        QObject::connect(tv, &QTreeView::clicked, h, on([lv](FormView& view, const QModelIndex& index) {
                             const int i = index.row();
                             if (i < 0)
                                 return;
                             view.user(lv, [lv, i] {
                                 lv->select(i);
                                 if (lv->on_click)
                                     lv->on_click();
                             });
                         }));
        QObject::connect(tv, &QTreeView::doubleClicked, h, on([lv](FormView& view, const QModelIndex& index) {
                             if (index.row() < 0)
                                 return;
                             view.user(lv, [lv] {
                                 if (lv->on_dblclick)
                                     lv->on_dblclick();
                             });
                         }));
        QObject::connect(tv->header(), &QHeaderView::sectionClicked, h, on([lv](FormView& view, int section) {
                             if (lv->on_column_click)
                                 view.user(lv, [lv, section] { lv->on_column_click(section); });
                         }));
        break;
    }
    default:
        break;
    }
}

void FormView::apply_list(View& v, ui::Prop p) {
    ui::Control* c = v.c;
    const auto& s = c->state();
    bool all = p == ui::Prop::All;
    switch (c->kind()) {
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox: {
        auto* lw = static_cast<QListWidget*>(v.w);
        QSignalBlocker block(lw);
        lw->setProperty("updating", true);
        const bool refill = all || p == ui::Prop::Items || p == ui::Prop::Style ||
                            lw->count() != static_cast<int>(s.items.size());
        if (refill) {
            lw->clear();
            for (const auto& item : s.items) {
                auto* it = new QListWidgetItem(qstr(ui::shown_text(item)), lw);
                if (s.style == 1)
                    it->setCheckState(item.selected ? Qt::Checked : Qt::Unchecked);
            }
            lw->setSelectionMode(s.multi_select == 1   ? QAbstractItemView::MultiSelection
                                 : s.multi_select == 2 ? QAbstractItemView::ExtendedSelection
                                                       : QAbstractItemView::SingleSelection);
        }
        if (auto* columned = dynamic_cast<ListBoxWidget*>(lw)) {
            columned->columns = c->kind() == Kind::ListBox ? s.columns : 0;
            columned->row = ui::list_row_pixels(*c);
            columned->relayout();
            columned->end_whole();
        }
        for (int i = 0; i < lw->count() && i < static_cast<int>(s.items.size()); ++i) {
            if (lw->item(i)->text() != qstr(ui::shown_text(s.items[i])))
                lw->item(i)->setText(qstr(ui::shown_text(s.items[i])));
            bool sel = s.multi_select != 0 ? s.items[i].selected : i == s.list_index;
            if (lw->item(i)->isSelected() != sel)
                lw->item(i)->setSelected(sel);
        }
        // A list with no current item is told so as well: Qt otherwise makes its first item current when the
        // list gets the focus by the keyboard or with its window, and that would be a pick nobody made.
        if (s.list_index < 0 && s.multi_select == 0)
            lw->setCurrentIndex(QModelIndex());
        else if (lw->currentRow() != s.list_index)
            lw->setCurrentRow(s.list_index, s.multi_select != 0 ? QItemSelectionModel::NoUpdate
                                                                : QItemSelectionModel::ClearAndSelect);
        // Refilled, the list shows from the model's first item on show (the first item after a clear): Qt
        // keeps the scroll bars' values through a clear, so a list scrolled to its end opened on the new
        // items' end.
        if (refill) {
            if (s.top_index > 0 && s.top_index < lw->count())
                lw->scrollToItem(lw->item(s.top_index), QAbstractItemView::PositionAtTop);
            else {
                lw->verticalScrollBar()->setValue(0);
                lw->horizontalScrollBar()->setValue(0);
            }
        }
        // Through the view's own scrollTo, which leaves a clicked item where the click found it.
        if (s.list_index >= 0 && s.list_index < lw->count() && p == ui::Prop::ListIndex)
            lw->scrollTo(lw->model()->index(s.list_index, 0));
        if (p == ui::Prop::Selection && s.top_index >= 0 && s.top_index < lw->count())
            lw->scrollToItem(lw->item(s.top_index), QAbstractItemView::PositionAtTop);
        lw->setProperty("updating", false);
        break;
    }
    case Kind::ComboBox:
    case Kind::DriveListBox: {
        auto* cb = static_cast<QComboBox*>(v.w);
        bool editable = c->kind() == Kind::ComboBox && s.style != 2;
        QSignalBlocker block(cb);
        bool rebuild = all || p == ui::Prop::Items || cb->count() != static_cast<int>(s.items.size());
        for (int i = 0; !rebuild && i < cb->count(); ++i)
            rebuild = cb->itemText(i) != qstr(ui::shown_text(s.items[i]));
        if (rebuild) {
            cb->clear();
            for (const auto& item : s.items)
                cb->addItem(qstr(ui::shown_text(item)));
            // The drop-down list is as wide as its widest item, never narrower than the box: an item cut in
            // its middle hides what tells it from its neighbours (netannual's "020 日降水量10㎜以上の日数"
            // and "021 日降水量30㎜以上の日数").
            QAbstractItemView* list = cb->view();
            const QFontMetricsF m(list->font());
            double widest = 0;
            for (int i = 0; i < cb->count(); ++i)
                widest = std::max(widest, m.horizontalAdvance(cb->itemText(i)));
            QStyle* style = list->style();
            int room = static_cast<int>(std::ceil(widest)) +
                       2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2 * list->frameWidth() + 4;
            if (cb->count() > cb->maxVisibleItems())
                room += style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
            list->setMinimumWidth(room);
            list->setTextElideMode(Qt::ElideRight);
        }
        if (cb->currentIndex() != s.list_index) {
            // A user who types over the item a box shows takes the choice away, and Qt empties the text with
            // it: the text being typed stays, or the key just typed would be lost.
            QLineEdit* edit = cb->lineEdit();
            QString typed = edit ? edit->text() : QString();
            int caret = edit ? edit->cursorPosition() : 0;
            cb->setCurrentIndex(s.list_index);
            if (editable && editing_ == c && edit && edit->text() != typed) {
                edit->setText(typed);
                edit->setCursorPosition(caret);
            }
        }
        if (editable && editing_ != c) {
            QString t = first_line(s.text);
            if (cb->currentText() != t)
                cb->setEditText(t);
            // A text set by the program or chosen from the list shows from its start, cut at the right as the
            // old box cut it: a line edit scrolls to its caret at the end and loses the first characters.
            if (QLineEdit* edit = cb->lineEdit())
                edit->setCursorPosition(0);
        }
        break;
    }
    case Kind::ListView: {
        auto* tv = static_cast<QTreeView*>(v.w);
        auto* lv = static_cast<ui::ListView*>(c);
        auto* model = static_cast<ListViewModel*>(tv->model());
        QSignalBlocker block(tv);
        if (all || p == ui::Prop::Items) {
            model->fill(lv);
            const auto& cols = lv->columns();
            for (int i = 0; i < static_cast<int>(cols.size()); ++i)
                tv->setColumnWidth(i, px(cols[i].width));
            fit_list_columns(*tv);
        }
        QItemSelectionModel* picks = tv->selectionModel();
        const QSignalBlocker quiet(picks);
        const int sel = lv->selected_item();
        if (sel >= 0 && sel < model->rowCount()) {
            const QModelIndex at = model->index(sel, 0);
            picks->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            picks->clearSelection();
        }
        tv->viewport()->update();
        break;
    }
    default:
        break;
    }
}

} // namespace platform::qt
