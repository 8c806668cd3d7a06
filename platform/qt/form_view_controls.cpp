// The controls' widgets: made, wired, placed, stacked, put in tab order, made anew and dropped, as the
// model's notifications about its controls ask.
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/text_box.h"
#include "platform/qt/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace platform::qt {

using ui::Kind;

namespace {

// Lightweight controls are drawn beneath the windowed ones of their container, shapes and pictures beneath
// labels, so that a label on a map or a band stays on top and clickable.
int layer_of(Kind k) {
    switch (k) {
    case Kind::Image:
    case Kind::Shape:
    case Kind::Line:
        return 0;
    case Kind::Label:
        return 1;
    default:
        return 2;
    }
}

std::pair<int, int> stacking_key(const ui::Control& c) {
    return {layer_of(c.kind()), c.state().stacking};
}

bool focusable(Kind k) {
    switch (k) {
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::DriveListBox:
    case Kind::DirListBox:
    case Kind::FileListBox:
    case Kind::HScrollBar:
    case Kind::VScrollBar:
    case Kind::TabStrip:
    case Kind::ListView:
    case Kind::Grid:
    case Kind::PictureBox:
        return true;
    default:
        return false;
    }
}

} // namespace

// --- controls ----------------------------------------------------------------------------------------------

void FormView::own(QObject* o, ui::Control* c) {
    owners_[o] = c;
    o->installEventFilter(hub_);
}

void FormView::build_control(ui::Control& c) {
    if (views_.count(&c))
        return;
    // A control of a derived kind is announced once while it is still being made: wait for its second
    // announcement (as a copy of its array's first element), when it is complete.
    if ((c.kind() == Kind::Grid && !dynamic_cast<ui::Grid*>(&c)) ||
        (c.kind() == Kind::PictureBox && !dynamic_cast<ui::PictureBox*>(&c)) ||
        (c.kind() == Kind::ListView && !dynamic_cast<ui::ListView*>(&c)))
        return;
    View& v = views_[&c];
    v.c = &c;
    if (c.kind() == Kind::Menu) {
        menus_dirty_ = true;
        return;
    }
    v.w = make_widget(c, v);
    if (!v.w)
        return;
    if (c.kind() == Kind::Grid || c.kind() == Kind::PictureBox)
        watched_.push_back(&c);
    own(v.w, &c);
    wire(c, v);
}

QWidget* FormView::make_widget(ui::Control& c, View& v) {
    const auto& s = c.state();
    switch (c.kind()) {
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape:
    case Kind::Line:
    case Kind::Frame:
    case Kind::PictureBox:
        return make_drawn(c);
    case Kind::CommandButton:
        return new ButtonWidget(&c, canvas_);
    case Kind::OptionButton:
    case Kind::CheckBox:
        return make_option(c);
    case Kind::TextBox:
        if (s.multi_line) {
            auto* w = new TextBoxEdit(canvas_);
            w->setLineWrapMode(s.scroll_bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            w->setVerticalScrollBarPolicy(s.scroll_bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            w->setHorizontalScrollBarPolicy(s.scroll_bars & 1 ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
            w->setTabChangesFocus(true);
            // The old text boxes start their text a pixel inside the border; Qt's four would cost a box of a
            // fixed-pitch face its last columns.
            w->document()->setDocumentMargin(1);
            own(w->viewport(), &c);
            return w;
        } else {
            auto* w = new QLineEdit(canvas_);
            return w;
        }
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
    case Kind::ComboBox:
    case Kind::DriveListBox:
    case Kind::ListView:
        return make_list(c);
    case Kind::HScrollBar:
    case Kind::VScrollBar: {
        auto* w = new QScrollBar(c.kind() == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, canvas_);
        w->setTracking(false);
        return w;
    }
    case Kind::ProgressBar: {
        auto* w = new QProgressBar(canvas_);
        w->setTextVisible(false);
        return w;
    }
    case Kind::TabStrip:
        return make_tab_strip(c);
    case Kind::Grid:
        return make_grid(c, v);
    default:
        return nullptr;
    }
}

void FormView::wire(ui::Control& c, View& v) {
    ui::Control* cp = &c;
    EventHub* h = hub_;
    auto on = [h](auto f) { return on_view(h, f); };
    if (c.on_mouse_move)
        v.w->setMouseTracking(true);
    switch (c.kind()) {
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
        wire_button(c, v);
        break;
    case Kind::TextBox:
        if (auto* le = qobject_cast<QLineEdit*>(v.w)) {
            QObject::connect(le, &QLineEdit::textEdited, h, on([cp](FormView& view, const QString& t) {
                                 view.editing_ = cp;
                                 view.user(cp, [cp, t] { cp->user_type(utf8(t)); });
                                 view.editing_ = nullptr;
                             }));
        } else if (auto* te = dynamic_cast<TextBoxEdit*>(v.w)) {
            QObject::connect(te, &QPlainTextEdit::textChanged, h, on([cp, te](FormView& view) {
                                 if (te->property("updating").toBool())
                                     return;
                                 std::string t = to_crlf(te->text());
                                 if (t == cp->state().text)
                                     return;
                                 view.editing_ = cp;
                                 view.user(cp, [cp, t] { cp->user_type(t); });
                                 view.editing_ = nullptr;
                             }));
            // The caret the user moves is the box's SelStart and SelLength, as the program reads them.
            QObject::connect(te, &QPlainTextEdit::cursorPositionChanged, h, on([cp, te](FormView& view) {
                                 // A caret moved by typing comes before the text it typed: the text's change
                                 // brings the model in step, and with it the caret.
                                 const std::string& t = cp->state().text;
                                 if (te->property("updating").toBool() || view.editing_ == cp ||
                                     te->text() != from_crlf(t))
                                     return;
                                 const QTextCursor cur = te->textCursor();
                                 int a = model_position(t, te->text_position(cur.selectionStart()));
                                 int b = model_position(t, te->text_position(cur.selectionEnd()));
                                 if (a == cp->state().sel_start && b - a == cp->state().sel_length)
                                     return;
                                 view.user(cp, [cp, a, b] { cp->user_caret(a, b - a); });
                             }));
        }
        break;
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
    case Kind::ComboBox:
    case Kind::DriveListBox:
    case Kind::ListView:
        wire_list(c, v);
        break;
    case Kind::HScrollBar:
    case Kind::VScrollBar: {
        auto* sb = static_cast<QScrollBar*>(v.w);
        QObject::connect(sb, &QScrollBar::valueChanged, h, on([cp](FormView& view, int value) {
                             view.user(cp, [cp, value] { cp->user_scroll(value); });
                         }));
        QObject::connect(sb, &QScrollBar::sliderMoved, h, on([cp](FormView& view, int) {
                             if (cp->on_scroll)
                                 view.user(cp, [cp] { cp->on_scroll(); });
                         }));
        break;
    }
    case Kind::TabStrip:
        wire_tab_strip(c, v);
        break;
    case Kind::Grid:
        wire_grid(c, v);
        break;
    default:
        break;
    }
}

void FormView::place(View& v) {
    ui::Control* c = v.c;
    const auto& s = c->state();
    QWidget* parent = parent_widget_for(*c);
    // A widget moved into a frame is hidden by the move, and shown again only once it has its place: shown
    // before, Qt would size it to its own hint first (a button measures its caption for it).
    const bool moved = v.w->parentWidget() != parent;
    if (moved)
        v.w->setParent(parent);
    auto shown = [&] {
        if (!moved)
            return;
        v.w->setVisible(s.visible);
        stack(v);
    };
    int in = 0;
    if (auto* pw = dynamic_cast<ControlWidget*>(parent))
        in = pw->inset();
    if (place_line(v, in)) {
        shown();
        return;
    }
    QRect r = rect(s.left, s.top, s.width, s.height).translated(in, in);
    fit_drawn(v, r);
    v.w->setGeometry(r);
    shown();
    if (auto* cw = dynamic_cast<ControlWidget*>(v.w))
        cw->prefetch_picture();
}

// The other controls of the container are in their order already: this one goes just under the nearest of
// them that stands above it.
void FormView::stack(View& v) {
    QWidget* parent = v.w->parentWidget();
    if (!parent) {
        v.w->raise();
        return;
    }
    auto mine = stacking_key(*v.c);
    QWidget* above = nullptr;
    std::pair<int, int> nearest;
    for (QObject* o : parent->children()) {
        auto* sib = qobject_cast<QWidget*>(o);
        if (!sib || sib == v.w)
            continue;
        auto it = owners_.find(sib);
        // A container's own parts (a tab strip's tabs) are no sibling of what it holds.
        if (it == owners_.end() || it->second == v.c->container())
            continue;
        auto key = stacking_key(*it->second);
        if (key > mine && (!above || key < nearest)) {
            above = sib;
            nearest = key;
        }
    }
    if (above)
        v.w->stackUnder(above);
    else
        v.w->raise();
}

void FormView::stack_all() {
    std::vector<View*> order;
    for (auto& [c, v] : views_)
        if (v.w)
            order.push_back(&v);
    std::sort(order.begin(), order.end(),
              [](const View* a, const View* b) { return stacking_key(*a->c) < stacking_key(*b->c); });
    // Raising each in turn leaves every container's controls in their order.
    for (View* v : order)
        v->w->raise();
}

void FormView::update_tab_order() {
    std::vector<View*> order;
    for (ui::Control* c : form_->controls()) {
        auto it = views_.find(c);
        if (it == views_.end() || !it->second.w || !focusable(c->kind()))
            continue;
        QWidget* w = it->second.w;
        Qt::FocusPolicy policy = c->kind() == Kind::PictureBox ? Qt::ClickFocus : Qt::StrongFocus;
        if (!c->state().tab_stop)
            policy = Qt::ClickFocus;
        w->setFocusPolicy(policy);
        order.push_back(&it->second);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](View* a, View* b) { return a->c->state().tab_index < b->c->state().tab_index; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->w, order[i]->w);
}

bool FormView::needs_new_widget(const View& v) const {
    const auto& s = v.c->state();
    if (v.c->kind() == Kind::TextBox)
        return s.multi_line != (qobject_cast<QPlainTextEdit*>(v.w) != nullptr);
    if (v.c->kind() == Kind::ComboBox)
        return (s.style != 2) != static_cast<QComboBox*>(v.w)->isEditable();
    return false;
}

void FormView::rebuild_control(ui::Control& c) {
    drop_view(c);
    build_control(c);
    auto it = views_.find(&c);
    if (it == views_.end() || !it->second.w)
        return;
    place(it->second);
    stack(it->second);
    apply(it->second, ui::Prop::All);
    update_tab_order();
}

void FormView::drop_view(ui::Control& c) {
    auto it = views_.find(&c);
    if (it == views_.end())
        return;
    View v = it->second;
    views_.erase(it);
    std::erase(watched_, &c);
    if (c.kind() == Kind::Menu)
        drop_menu(c);
    if (!v.w)
        return;
    release_children(v);
    for (auto o = owners_.begin(); o != owners_.end();)
        o = o->second == &c ? owners_.erase(o) : std::next(o);
    QObject::disconnect(v.w, nullptr, hub_, nullptr);
    if (v.grid)
        v.grid->detach();
    if (auto* cw = dynamic_cast<ControlWidget*>(v.w))
        cw->control = nullptr;
    if (auto* bw = dynamic_cast<ButtonWidget*>(v.w))
        bw->control = nullptr;
    v.w->hide();
    v.w->deleteLater();
}

// --- the model's notifications -----------------------------------------------------------------------------

void FormView::changed(ui::Control& c, ui::Prop p) {
    if (c.kind() == Kind::Menu) {
        if (!views_.count(&c))
            build_control(c);
        menus_dirty_ = true;
        set_.request_sync();
        return;
    }
    auto it = views_.find(&c);
    if (it == views_.end()) {
        control_added(c);
        return;
    }
    // A list filled item by item is filled once, before Qt next looks at it, not again at every item.
    if (p == ui::Prop::Items && it->second.w &&
        (is_list(c.kind()) || c.kind() == Kind::ComboBox || c.kind() == Kind::DriveListBox)) {
        if (std::find(lists_due_.begin(), lists_due_.end(), &c) == lists_due_.end())
            lists_due_.push_back(&c);
        set_.request_sync();
        return;
    }
    apply(it->second, p);
    if (p == ui::Prop::Style && focusable(c.kind()))
        update_tab_order();
}

void FormView::control_added(ui::Control& c) {
    auto it = views_.find(&c);
    if (it == views_.end()) {
        build_control(c);
        it = views_.find(&c);
        if (it == views_.end())
            return;
        if (it->second.w) {
            place(it->second);
            stack(it->second);
        }
    }
    if (it->second.w) {
        apply(it->second, ui::Prop::All);
        if (focusable(c.kind()))
            update_tab_order();
    }
    if (c.kind() == Kind::Menu) {
        menus_dirty_ = true;
        set_.request_sync();
    }
}

void FormView::control_removed(ui::Control& c) {
    drop_view(c);
}

} // namespace platform::qt
