#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/widgets.h"
#include "platform/qt/window_frame.h"
#include "platform/ui/app.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::qt {

using ui::Kind;

// The old toolkit's button, shift and key codes.
int button_code(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}
int buttons_code(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shift_code(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
int key_code(const QKeyEvent* e) {
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return e->modifiers() & Qt::KeypadModifier ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        return 0;
    }
}
int key_ascii(const QKeyEvent* e) {
    QString t = e->text();
    if (t.size() == 1)
        return t.at(0).unicode();
    if (t.size() == 2 && t.at(0).isHighSurrogate())
        return static_cast<int>(QChar::surrogateToUcs4(t.at(0), t.at(1)));
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    return 0;
}

bool is_list(Kind k) {
    return k == Kind::ListBox || k == Kind::FileListBox || k == Kind::DirListBox;
}

QString first_line(const std::string& s) {
    QString q = from_crlf(s);
    int nl = q.indexOf(QLatin1Char('\n'));
    return nl < 0 ? q : q.left(nl);
}

namespace {

// The old text boxes have no drag and drop of their text: a press inside the selection starts a new selection
// there, where Qt would start dragging the selected text (and hold the pointer until a drop).
void no_text_drag(QPlainTextEdit& te, const QMouseEvent& me) {
    if (me.button() != Qt::LeftButton || (me.modifiers() & Qt::ShiftModifier))
        return;
    QTextCursor sel = te.textCursor();
    if (!sel.hasSelection())
        return;
    const int at = te.cursorForPosition(me.position().toPoint()).position();
    if (at < sel.selectionStart() || at > sel.selectionEnd())
        return;
    sel.setPosition(at);
    te.setTextCursor(sel);
}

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

bool clicks_on_release(Kind k) {
    return k == Kind::Label || k == Kind::Image || k == Kind::PictureBox || k == Kind::Frame;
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

bool EventHub::eventFilter(QObject* o, QEvent* e) {
    return view ? view->filter(o, e) : false;
}

// --- life --------------------------------------------------------------------------------------------------

FormView::FormView(ui::Form& form, WindowSet& set)
    : form_(&form), set_(set), alive_(std::make_shared<bool>(true)), hub_(new EventHub) {
    hub_->view = this;
    set_.add(this);
    scale_ = form_->display_scale();
    build();
}

// A window shown scaled down keeps its controls' twips; only their pixels shrink.
double FormView::tpp() const { return set_.twips_per_px() / scale_; }
int FormView::px(double twips) const { return static_cast<int>(std::lround(twips / tpp())); }
int FormView::twips(int px) const { return static_cast<int>(std::lround(px * tpp())); }
QRect FormView::rect(int left, int top, int width, int height) const {
    int x = px(left), y = px(top);
    return QRect(x, y, std::max(0, px(left + width) - x), std::max(0, px(top + height) - y));
}

void FormView::rescale() {
    for (auto& [c, v] : views_) {
        if (!v.w)
            continue;
        if (auto* cw = dynamic_cast<ControlWidget*>(v.w)) {
            cw->twips_per_px = tpp();
            cw->scale = scale_;
        }
        if (v.grid)
            v.grid->set_scale(tpp(), scale_);
        place(v);
        apply(v, ui::Prop::All);
    }
    apply_form_look();
}

FormView::~FormView() {
    *alive_ = false;
    hub_->view = nullptr;
    set_.remove(this);
    for (auto& [c, v] : views_) {
        if (v.grid)
            v.grid->detach();
        if (auto* cw = dynamic_cast<ControlWidget*>(v.w))
            cw->control = nullptr;
        if (auto* bw = dynamic_cast<ButtonWidget*>(v.w))
            bw->control = nullptr;
    }
    if (canvas_) {
        canvas_->surface = nullptr;
        canvas_->on_resize = nullptr;
        canvas_->on_click = nullptr;
    }
    for (auto& [c, m] : menus_)
        if (m.menu)
            m.menu->deleteLater();
    if (sub_) {
        sub_->removeEventFilter(hub_);
        sub_->hide();
        sub_->deleteLater();
    } else if (top_) {
        top_->on_close = nullptr;
        top_->on_activate = nullptr;
        top_->closing_by_program = true;
        top_->hide();
        top_->deleteLater();
    } else if (canvas_) {
        canvas_->hide();
        canvas_->deleteLater();
    }
    hub_->deleteLater();
    if (FormView* frame = live_frame())
        frame->child_activated(nullptr);
}

void FormView::build() {
    canvas_ = new Canvas;
    canvas_->on_resize = [h = hub_](QSize s) {
        if (h->view)
            h->view->report_resize(s);
    };
    canvas_->on_click = [h = hub_](bool dbl) {
        if (FormView* v = h->view)
            v->user_form([f = v->form_, dbl] { dbl ? f->user_dblclick() : f->user_click(); });
    };
    if (!form_->mdi_parent()) {
        top_ = new FormWindow;
        if (!set_.interactive())
            top_->setAttribute(Qt::WA_DontShowOnScreen);
        top_->setCentralWidget(canvas_);
        top_->on_close = on_view(hub_, [](FormView& v) { v.close_requested(); });
        top_->on_moved = [h = hub_](QPoint at) {
            if (FormView* v = h->view)
                v->report_move(at);
        };
        top_->on_activate = [h = hub_] {
            if (FormView* v = h->view)
                v->window_activated();
        };
    }
    if (form_->is_mdi_frame()) {
        mdi_ = new QMdiArea(canvas_);
        // A child keeps the state its program gave it when another child comes to the front: Qt would
        // otherwise restore a maximised child to make the next one maximised (also one without a maximise
        // box), and the program's table would shrink under a small dialog it shows.
        mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        mdi_->lower();
        QObject::connect(mdi_, &QMdiArea::subWindowActivated, hub_, [h = hub_](QMdiSubWindow* sw) {
            FormView* v = h->view;
            if (!v)
                return;
            FormView* child = v->child_in(sw);
            v->child_activated(child);
            v->frame_title_due();
            // Qt also names the active child again when the frame's window becomes active: only a change of
            // child inside the active frame is a user's activation of that child.
            if (child && v->top_ && v->top_->isActiveWindow() && !v->set_.activation_pending() &&
                child->form_->app().active_form() != child->form_)
                child->user_form([f = child->form_] { f->user_activate(); });
        });
        auto fill = canvas_->on_resize;
        canvas_->on_resize = [h = hub_, fill](QSize s) {
            if (h->view && h->view->mdi_)
                h->view->mdi_->setGeometry(0, 0, s.width(), s.height());
            fill(s);
        };
    }
    for (ui::Control* c : form_->controls())
        build_control(*c);
    for (auto& [c, v] : views_)
        if (v.w)
            place(v);
    stack_all();
    for (ui::Control* c : form_->controls()) {
        auto it = views_.find(c);
        if (it != views_.end() && it->second.w)
            apply(it->second, ui::Prop::All);
    }
    update_tab_order();
    apply_form_look();
    apply_window_style();
    if (top_)
        top_->set_caption(qstr(form_->state().caption));
    rebuild_menus();
    menus_dirty_ = false;
}

QWidget* FormView::window() const {
    if (sub_)
        return sub_;
    if (top_)
        return top_;
    return canvas_;
}

QWidget* FormView::widget_of(const ui::Control& c) const {
    auto it = views_.find(const_cast<ui::Control*>(&c));
    return it == views_.end() ? nullptr : it->second.w;
}

GridView* FormView::grid_of(const ui::Control& c) const {
    auto it = views_.find(const_cast<ui::Control*>(&c));
    return it == views_.end() ? nullptr : it->second.grid;
}

QMenuBar* FormView::menu_bar() const {
    if (top_)
        return qobject_cast<QMenuBar*>(top_->menuWidget());
    return nullptr;
}

QAction* FormView::action_of(const ui::Control& menu) const {
    auto it = menus_.find(&menu);
    return it == menus_.end() ? nullptr : it->second.action;
}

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
            auto* w = new QPlainTextEdit(canvas_);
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
        } else if (auto* te = qobject_cast<QPlainTextEdit*>(v.w)) {
            QObject::connect(te, &QPlainTextEdit::textChanged, h, on([cp, te](FormView& view) {
                                 if (te->property("updating").toBool())
                                     return;
                                 std::string t = to_crlf(te->toPlainText());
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
                                     te->toPlainText() != from_crlf(t))
                                     return;
                                 const QTextCursor cur = te->textCursor();
                                 int a = model_position(t, cur.selectionStart());
                                 int b = model_position(t, cur.selectionEnd());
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
    if (v.w->parentWidget() != parent) {
        v.w->setParent(parent);
        v.w->setVisible(s.visible);
        stack(v);
    }
    int in = 0;
    if (auto* pw = dynamic_cast<ControlWidget*>(parent))
        in = pw->inset();
    if (place_line(v, in))
        return;
    QRect r = rect(s.left, s.top, s.width, s.height).translated(in, in);
    fit_drawn(v, r);
    v.w->setGeometry(r);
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

void FormView::apply(View& v, ui::Prop p) {
    if (!v.w)
        return;
    if (needs_new_widget(v)) {
        // A text box that turned multi-line, a combo that turned into a list: another widget.
        rebuild_control(*v.c);
        return;
    }
    switch (p) {
    case ui::Prop::All:
        place(v);
        apply_common(v);
        apply_content(v, p);
        break;
    case ui::Prop::Geometry:
        place(v);
        if (v.c->kind() == Kind::Line)
            v.w->update();
        break;
    case ui::Prop::Visible:
    case ui::Prop::Enabled:
        apply_common(v);
        break;
    case ui::Prop::Font:
    case ui::Prop::Colors:
    case ui::Prop::Style:
        apply_common(v);
        apply_content(v, p);
        if (v.c->kind() == Kind::Label && v.c->state().auto_size)
            place(v);
        break;
    case ui::Prop::Focus:
        v.w->setFocus(Qt::OtherFocusReason);
        break;
    case ui::Prop::ZOrder:
        stack(v);
        break;
    case ui::Prop::Drawing:
        v.w->repaint();
        break;
    case ui::Prop::Picture:
        apply_content(v, p);
        place(v);
        break;
    case ui::Prop::Caption:
        apply_content(v, p);
        if (v.c->kind() == Kind::Label && v.c->state().auto_size)
            place(v);
        break;
    default:
        apply_content(v, p);
        break;
    }
}

namespace {
// A control's fore colour is its text while it is enabled; a disabled one keeps the greyed text of the
// application's palette, as the old toolkit greyed a disabled control's caption whatever its ForeColor.
void set_live_text(QPalette& pal, QPalette::ColorRole role, const QColor& fore) {
    pal.setColor(QPalette::Active, role, fore);
    pal.setColor(QPalette::Inactive, role, fore);
    pal.setColor(QPalette::Disabled, role, QApplication::palette().color(QPalette::Disabled, role));
}
} // namespace

void FormView::apply_common(View& v) {
    ui::Control* c = v.c;
    const auto& s = c->state();
    QWidget* w = v.w;
    w->setVisible(s.visible);
    w->setEnabled(s.enabled);
    w->setToolTip(qstr(s.tooltip));
    QFont f = widget_font(s.font, scale_);
    if (w->font() != f)
        w->setFont(f);
    QPalette pal = w->palette();
    QColor back = qcolor(s.back_color), fore = qcolor(s.fore_color);
    switch (c->kind()) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
    case Kind::ComboBox:
    case Kind::DriveListBox:
    case Kind::ListView:
        pal.setColor(QPalette::Base, back);
        set_live_text(pal, QPalette::Text, fore);
        w->setPalette(pal);
        break;
    case Kind::OptionButton:
    case Kind::CheckBox:
        // Buttons fill their background with the button role: the model's back colour goes to both roles.
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Button, back);
        set_live_text(pal, QPalette::WindowText, fore);
        set_live_text(pal, QPalette::ButtonText, fore);
        w->setBackgroundRole(QPalette::Window);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
        break;
    case Kind::CommandButton:
        pal.setColor(QPalette::Button, back);
        set_live_text(pal, QPalette::ButtonText, fore);
        w->setPalette(pal);
        w->update();
        break;
    default:
        w->update();
        break;
    }
}

void FormView::apply_content(View& v, ui::Prop p) {
    ui::Control* c = v.c;
    const auto& s = c->state();
    switch (c->kind()) {
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape:
    case Kind::Line:
    case Kind::Frame:
    case Kind::PictureBox:
        v.w->update();
        break;
    case Kind::CommandButton: {
        auto* b = static_cast<QPushButton*>(v.w);
        QString t = from_crlf(s.caption);
        if (b->text() != t)
            b->setText(t);
        b->update();
        break;
    }
    case Kind::OptionButton:
    case Kind::CheckBox:
        apply_option(v);
        break;
    case Kind::TextBox: {
        if (editing_ == c && (p == ui::Prop::Text || p == ui::Prop::Selection))
            break;
        if (auto* le = qobject_cast<QLineEdit*>(v.w)) {
            QString t = first_line(s.text);
            if (le->text() != t)
                le->setText(t);
            le->setReadOnly(s.locked);
            le->setMaxLength(s.max_length > 0 ? s.max_length : 32767);
            le->setAlignment(s.alignment == ui::align::Right    ? Qt::AlignRight | Qt::AlignVCenter
                             : s.alignment == ui::align::Center ? Qt::AlignHCenter | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
            le->setFrame(s.border_style != 0);
            if (p == ui::Prop::Selection)
                le->setSelection(s.sel_start, s.sel_length);
        } else if (auto* te = qobject_cast<QPlainTextEdit*>(v.w)) {
            QString t = from_crlf(s.text);
            if (te->toPlainText() != t) {
                te->setProperty("updating", true);
                te->setPlainText(t);
                te->setProperty("updating", false);
            }
            te->setReadOnly(s.locked);
            // A locked box still has its caret and the keys that move it (Ctrl+Home, Ctrl+End, the arrows).
            if (s.locked)
                te->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            te->setFrameShape(s.border_style != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
            if (p == ui::Prop::Selection) {
                QTextCursor cur = te->textCursor();
                const int n = static_cast<int>(t.size());
                cur.setPosition(std::min(shown_position(s.text, s.sel_start), n));
                cur.setPosition(std::min(shown_position(s.text, s.sel_start + s.sel_length), n),
                                QTextCursor::KeepAnchor);
                te->setTextCursor(cur);
                if (!te->isVisible()) {
                    // A box not on show yet has no size to scroll by (Qt scrolled its caret's line to the
                    // top): its text stands at its first line, and the show brings the caret into view, only
                    // as far as it needs.
                    te->verticalScrollBar()->setValue(0);
                    te->horizontalScrollBar()->setValue(0);
                }
            }
        }
        break;
    }
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
    case Kind::ComboBox:
    case Kind::DriveListBox:
    case Kind::ListView:
        apply_list(v, p);
        break;
    case Kind::HScrollBar:
    case Kind::VScrollBar: {
        auto* sb = static_cast<QScrollBar*>(v.w);
        QSignalBlocker block(sb);
        int lo = std::min(s.min, s.max), hi = std::max(s.min, s.max);
        sb->setInvertedAppearance(s.min > s.max);
        sb->setRange(lo, hi);
        sb->setSingleStep(std::max(1, s.small_change));
        sb->setPageStep(std::max(1, s.large_change));
        sb->setValue(s.value);
        break;
    }
    case Kind::ProgressBar: {
        auto* pb = static_cast<QProgressBar*>(v.w);
        pb->setRange(s.min, std::max(s.min, s.max));
        pb->setValue(std::clamp(s.value, s.min, std::max(s.min, s.max)));
        break;
    }
    case Kind::TabStrip:
        apply_tab_strip(v);
        break;
    case Kind::Grid:
        apply_grid(v, p);
        break;
    default:
        break;
    }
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

void FormView::form_changed(ui::Prop p) {
    switch (p) {
    case ui::Prop::Caption:
        if (sub_)
            sub_->setWindowTitle(qstr(form_->state().caption));
        else if (top_)
            top_->set_caption(qstr(form_->state().caption));
        if (FormView* frame = sub_ ? live_frame() : nullptr)
            frame->frame_title_due();
        apply_window_style(); // a caption that comes or goes brings or takes the title bar
        break;
    case ui::Prop::Geometry:
        if (shown_ && !placing_window_)
            apply_geometry_of_window();
        break;
    case ui::Prop::Style:
        apply_window_style();
        apply_form_look(); // the icon
        break;
    case ui::Prop::Colors:
    case ui::Prop::Picture:
    case ui::Prop::Drawing:
        apply_form_look();
        break;
    case ui::Prop::ZOrder:
        if (QWidget* w = window())
            w->raise();
        break;
    default:
        apply_form_look();
        if (shown_)
            apply_geometry_of_window();
        break;
    }
}

void FormView::apply_form_look() {
    const auto& s = form_->state();
    canvas_->back = qcolor(s.back_color);
    canvas_->picture_path = s.picture;
    canvas_->scale = scale_;
    canvas_->surface = &form_->surface_state();
    canvas_->update();
    if (mdi_)
        mdi_->setBackground(frame_background(s));
    if (sub_)
        sub_->setWindowTitle(qstr(s.caption));
    if (!s.icon.empty() && QFileInfo(qstr(s.icon)).isFile() && window())
        window()->setWindowIcon(QIcon(qstr(s.icon)));
    else if (top_ && !top_->testAttribute(Qt::WA_SetWindowIcon))
        top_->setWindowIcon(plain_window_icon()); // a design without an icon: a plain window's, not Qt's logo
}

void FormView::apply_window_style() {
    if (sub_)
        style_child_window(*sub_, form_->state());
    if (!top_)
        return;
    Qt::WindowFlags f = top_level_flags(form_->state());
    if (top_->windowFlags() == f)
        return;
    bool visible = top_->isVisible();
    top_->setWindowFlags(f);
    top_->set_caption(top_->caption()); // the boxes take their room beside it
    if (shown_)
        apply_geometry_of_window();
    if (visible) {
        top_->show();
        if (form_->app().active_form() == form_)
            set_.request_active(top_);
    }
}

int FormView::menu_height() const {
    QMenuBar* mb = menu_bar();
    if (!mb || mb->isHidden())
        return 0;
    return mb->sizeHint().height();
}

void FormView::apply_geometry_of_window() {
    const auto& s = form_->state();
    if (double scale = form_->display_scale(); scale != scale_) {
        scale_ = scale;
        rescale();
    }
    QSize client(px(form_->scale_width()), px(form_->scale_height()));
    QPoint at(set_.px(s.left), set_.px(s.top));
    if (sub_) {
        // A maximised child fills its frame's area as the window manager leaves it, which may be larger than
        // the frame the model reckons with: a fixed size would leave the bottom of a tall drawing cut off.
        QSize outer = child_window_size(*sub_, client);
        if (s.window_state == ui::window_state::Maximized) {
            sub_->setMinimumSize(0, 0);
            sub_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // The size it comes back to when restored is the form's own, not the bare title bar of a
            // child that was maximised before it was ever sized.
            if (!sub_->isMaximized()) {
                sub_->move(inside_frame(at, outer, sub_->mdiArea()));
                sub_->resize(outer);
            }
            if (shown_ && !sub_->isMaximized())
                sub_->showMaximized();
            return;
        }
        // Restored by the program (a cascade or tile of its frame restores a maximised child first).
        if (shown_ && (sub_->isMaximized() || sub_->isMinimized()))
            sub_->showNormal();
        sub_->move(inside_frame(at, outer, sub_->mdiArea()));
        if (fixed_border(s)) {
            sub_->setFixedSize(outer);
        } else {
            sub_->setMinimumSize(0, 0);
            sub_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            sub_->resize(outer);
        }
        return;
    }
    if (!top_)
        return;
    bool fixed = fixed_border(s);
    if (s.window_state == ui::window_state::Maximized) {
        // The whole screen, also where no window manager maximises windows.
        top_->setMinimumSize(0, 0);
        top_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QScreen* screen = top_->screen() ? top_->screen() : QGuiApplication::primaryScreen();
        if (screen && !top_->isMaximized()) {
            // A window manager maximises only windows that offer a maximise box; the others are sized here,
            // so that their frame (as the program's other windows have it) stays on the screen too.
            QRect area = screen->availableGeometry();
            top_->move(area.topLeft());
            top_->resize(area.size().shrunkBy(frame_margins_of_shown_windows()));
        }
        if (shown_ && !top_->isMaximized())
            top_->showMaximized();
        return;
    }
    if (s.window_state == ui::window_state::Minimized) {
        if (shown_ && !top_->isMinimized())
            top_->showMinimized();
        return;
    }
    if (shown_ && (top_->isMaximized() || top_->isMinimized()))
        top_->showNormal();
    QSize outer(client.width(), client.height() + menu_height());
    if (fixed) {
        top_->setFixedSize(outer);
    } else {
        top_->setMinimumSize(0, 0);
        top_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        top_->resize(outer);
    }
    // A window placed partly off the screen (centred above the middle on a small screen) is moved onto it.
    if (QScreen* screen = top_->screen() ? top_->screen() : QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    }
    top_->move(at);
}

QMargins FormView::frame_margins_of_shown_windows() const {
    for (FormView* v : set_.views()) {
        if (v == this || !v->top_ || !v->top_->isVisible())
            continue;
        QRect f = v->top_->frameGeometry(), g = v->top_->geometry();
        if (f != g)
            return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    }
    return {};
}

void FormView::report_move(QPoint at) {
    if (!shown_ || !set_.interactive() || placing_window_)
        return;
    const auto& s = form_->state();
    if (at.x() == set_.px(s.left) && at.y() == set_.px(s.top))
        return;
    // The window manager or the user moved the window: the form's Left and Top follow.
    placing_window_ = true;
    form_->move(set_.twips(at.x()), set_.twips(at.y()));
    placing_window_ = false;
}

void FormView::report_resize(QSize size) {
    if (!shown_ || !set_.interactive() || !size.isValid())
        return;
    if (size.width() == px(form_->scale_width()) && size.height() == px(form_->scale_height()))
        return;
    const auto& s = form_->state();
    // A maximised window keeps the screen's size, as the program laid it out: the window manager's frame
    // comes and goes around it (first the bare screen, then the screen less the title bar), and the real
    // client area is never smaller than the one the model's frame leaves.
    if (!sub_ && s.window_state == ui::window_state::Maximized)
        return;
    // The frame around the client area, as the model counts it.
    int frame_w = s.width - form_->scale_width(), frame_h = s.height - form_->scale_height();
    int w = twips(size.width()) + frame_w, h = twips(size.height()) + frame_h;
    user_form([f = form_, w, h] { f->user_resize(w, h); });
}

void FormView::report_window_state(Qt::WindowStates now) {
    if (FormView* frame = live_frame())
        frame->frame_title_due();
    if (!shown_ || !set_.interactive())
        return;
    int state = now & Qt::WindowMinimized   ? ui::window_state::Minimized
                : now & Qt::WindowMaximized ? ui::window_state::Maximized
                                            : ui::window_state::Normal;
    if (state == form_->state().window_state)
        return;
    int w = 0, h = 0;
    if (state == ui::window_state::Normal && sub_) {
        w = twips(sub_->width());
        h = twips(sub_->height());
    }
    user_form([f = form_, state, w, h] { f->user_window_state(state, w, h); });
}

void FormView::frame_title_due() {
    // Qt names a maximised child in the frame's title as it maximises or activates it, after the signals that
    // bring us here: the title is put right once that is done.
    QTimer::singleShot(0, hub_, [h = hub_] {
        if (h->view)
            h->view->update_frame_title();
    });
}

void FormView::update_frame_title() {
    if (!top_ || !mdi_)
        return;
    // The child the program has active (Qt names none while the frame's window is not the active one).
    QMdiSubWindow* active = nullptr;
    if (ui::Form* child = form_->active_child())
        if (FormView* v = set_.find(child))
            active = v->sub_;
    if (active && !active->isVisible())
        active = nullptr;
    QMenuBar* mb = menu_bar();
    bool maximised = active && active->isMaximized();
    if (mb) {
        // The buttons of a maximised child stand in the bar only while that child is the active one, as
        // the title names it only then; Qt would leave an inactive maximised child's there, and name it.
        QWidget* want_right = maximised ? active->maximizedButtonsWidget() : nullptr;
        QWidget* want_left = maximised ? active->maximizedSystemMenuIconWidget() : nullptr;
        auto corner = [mb](Qt::Corner at, QWidget* want) {
            QWidget* now = mb->cornerWidget(at);
            if (now == want)
                return;
            if (now)
                now->hide();
            mb->setCornerWidget(want, at);
            if (want)
                want->show();
        };
        if (!maximised || want_right)
            corner(Qt::TopRightCorner, want_right);
        if (!maximised || want_left)
            corner(Qt::TopLeftCorner, want_left);
    }
    top_->set_caption(qstr(form_->state().caption));
    top_->set_child_title(maximised ? active->windowTitle() : QString());
}

// --- the window --------------------------------------------------------------------------------------------

FormView* FormView::live_frame() const {
    // The frame's view may have gone first (the program's end drops the forms in any order).
    for (FormView* v : set_.views())
        if (v == frame_ && frame_)
            return v;
    return nullptr;
}

void FormView::show() {
    if (form_->mdi_parent() && !sub_) {
        ui::Form* frame = form_->mdi_parent();
        frame_ = set_.find(frame);
        if (!frame_ && set_.interactive()) {
            // A child window shows its frame window first.
            frame->show();
            frame_ = set_.find(frame);
        }
        if (frame_ && frame_->mdi_area()) {
            sub_ = frame_->mdi_area()->addSubWindow(canvas_);
            sub_->setAttribute(Qt::WA_DeleteOnClose, false);
            sub_->installEventFilter(hub_);
            // The user's maximise, minimise or restore reaches the model; the program's own come back the same
            // as the model has them and are let be.
            QObject::connect(sub_, &QMdiSubWindow::windowStateChanged, hub_,
                             [h = hub_](Qt::WindowStates, Qt::WindowStates now) {
                                 FormView* v = h->view;
                                 if (v && v->sub_)
                                     v->report_window_state(now);
                             });
            sub_->setWindowTitle(qstr(form_->state().caption));
            apply_window_style();
        } else if (!top_) {
            // No frame to hold it: a window of its own.
            top_ = new FormWindow;
            if (!set_.interactive())
                top_->setAttribute(Qt::WA_DontShowOnScreen);
            top_->setCentralWidget(canvas_);
            top_->on_close = on_view(hub_, [](FormView& v) { v.close_requested(); });
            apply_window_style();
        }
    }
    sync();
    // A window on show already stays where the user put it.
    if (!window()->isVisible())
        apply_geometry_of_window();
    shown_ = true;
    int state = form_->state().window_state;
    if (!set_.first_window_shown && !form_->mdi_parent()) {
        set_.first_window_shown = true;
        int style = set_.start_style;
        // A window whose program set its state itself keeps it (a viewer centred at its size stays so
        // when its starter asked for a maximised window); the focus the starter asked for still holds.
        if (style == ui::start_style::MaximizedFocus && !form_->window_state_chosen())
            state = ui::window_state::Maximized;
        else if ((style == ui::start_style::MinimizedFocus || style == ui::start_style::MinimizedNoFocus) &&
                 !form_->window_state_chosen())
            state = ui::window_state::Minimized;
        else if (style == ui::start_style::NormalNoFocus && top_)
            top_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    QWidget* w = window();
    if (form_->modal() != modal_applied_)
        set_modal(form_->modal());
    if (state == ui::window_state::Maximized)
        w->showMaximized();
    else if (state == ui::window_state::Minimized)
        w->showMinimized();
    else
        w->show();
    if (sub_)
        canvas_->show();
}

void FormView::close_requested() {
    // No control box, no close box: the one a window manager shows anyway does nothing, unless the window
    // is one that such a close unloads.
    if (form_->state().control_box || form_->state().close_request_unloads)
        user_form([f = form_] { f->user_close(); });
}

void FormView::hide() {
    if (sub_)
        sub_->hide();
    else if (top_)
        top_->hide();
    if (modal_applied_)
        set_modal(false);
}

void FormView::set_modal(bool modal) {
    modal_applied_ = modal;
    if (!top_)
        return;
    Qt::WindowModality want = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (top_->windowModality() == want)
        return;
    // Qt takes a new modality only while the window is hidden.
    bool visible = top_->isVisible();
    if (visible)
        top_->hide();
    top_->setWindowModality(want);
    if (visible) {
        top_->show();
        if (form_->app().active_form() == form_)
            set_.request_active(top_);
    }
}

void FormView::activate() {
    FormView* frame = live_frame();
    if (sub_ && frame && frame->mdi_area()) {
        if (frame->mdi_area()->activeSubWindow() != sub_)
            frame->mdi_area()->setActiveSubWindow(sub_);
        frame->frame_title_due();
        set_.request_active(frame->top_);
        return;
    }
    set_.request_active(top_);
}

void FormView::window_activated() {
    if (!set_.user_activated(top_))
        return;
    // A frame window brings its active child back with it.
    ui::Form* f = form_;
    if (FormView* child = mdi_ ? child_in(mdi_->activeSubWindow()) : nullptr; child && child->form_->visible())
        f = child->form_;
    if (f->app().active_form() != f)
        user_form([f] { f->user_activate(); });
}

void FormView::refresh() {
    sync();
    if (QWidget* w = window())
        w->repaint();
}

void FormView::sync() {
    if (menus_dirty_) {
        menus_dirty_ = false;
        rebuild_menus();
    }
    for (ui::Control* c : std::exchange(lists_due_, {}))
        if (auto it = views_.find(c); it != views_.end() && it->second.w)
            apply(it->second, ui::Prop::Items);
    for (ui::Control* c : watched_) {
        auto it = views_.find(c);
        if (it == views_.end())
            continue;
        View& v = it->second;
        if (v.grid)
            v.grid->sync();
        else
            sync_picture(v);
    }
    auto rev = form_->surface_state().revision();
    if (rev != form_drawing_) {
        form_drawing_ = rev;
        canvas_->update();
    }
}

FormView* FormView::child_in(QMdiSubWindow* sub) const {
    if (sub)
        for (FormView* other : set_.views())
            if (other != this && other->sub_ == sub)
                return other;
    return nullptr;
}

// --- a user's actions --------------------------------------------------------------------------------------

void FormView::user(ui::Control* c, const std::function<void()>& f) {
    auto alive = alive_;
    set_.act(form_->app(), f);
    if (!*alive || !c)
        return;
    auto it = views_.find(c);
    if (it == views_.end() || !it->second.w)
        return;
    if (needs_new_widget(it->second)) {
        rebuild_control(*c);
        return;
    }
    Kind k = c->kind();
    if (k == Kind::OptionButton || k == Kind::CheckBox || k == Kind::TabStrip || k == Kind::ComboBox ||
        is_list(k) || k == Kind::HScrollBar || k == Kind::VScrollBar || k == Kind::ListView)
        apply_content(it->second, ui::Prop::Value);
    else if (k == Kind::TextBox)
        apply_content(it->second, ui::Prop::Text);
}

void FormView::user_form(const std::function<void()>& f) {
    set_.act(form_->app(), f);
}

bool FormView::filter(QObject* o, QEvent* e) {
    if (o == sub_ && e->type() == QEvent::Close) {
        e->ignore();
        if (form_->state().control_box)
            user_form([f = form_] { f->user_close(); });
        return true;
    }
    if (!set_.interactive())
        return false;
    auto it = owners_.find(o);
    if (it == owners_.end())
        return false;
    ui::Control* c = it->second;
    auto vit = views_.find(c);
    if (vit == views_.end() || !vit->second.w)
        return false;
    QWidget* w = vit->second.w;
    Kind kind = c->kind();
    auto twips_at = [&](QPointF pos) {
        QPointF in_w = o == w ? pos : static_cast<QWidget*>(o)->mapTo(w, pos.toPoint());
        double x = in_w.x() * tpp(), y = in_w.y() * tpp();
        if (kind == Kind::PictureBox)
            return picture_twips(vit->second, x, y);
        return std::make_pair(x, y);
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (is_list(kind))
            w->setProperty("press_index", c->state().list_index);
        after_dblclick_ = false;
        press_button_ = button_code(me->button());
        if (auto* te = qobject_cast<QPlainTextEdit*>(w); te && o == te->viewport())
            no_text_drag(*te, *me);
        if (c->on_mouse_down) {
            auto [x, y] = twips_at(me->position());
            int b = press_button_, sh = shift_code(me->modifiers());
            user(c, [c, b, sh, x, y] { c->user_mouse(0, b, sh, x, y); });
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        int b = button_code(me->button()), sh = shift_code(me->modifiers());
        bool inside = w->rect().contains(static_cast<QWidget*>(o)->mapTo(w, me->position().toPoint()));
        auto alive = alive_;
        if (c->on_mouse_up) {
            auto [x, y] = twips_at(me->position());
            user(c, [c, b, sh, x, y] { c->user_mouse(1, b, sh, x, y); });
        }
        if (!*alive || !views_.count(c))
            return true;
        if (clicks_on_release(kind) && b == 1 && inside && !after_dblclick_)
            user(c, [c] { c->user_click(); });
        after_dblclick_ = false;
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (clicks_on_release(kind)) {
            after_dblclick_ = true;
            user(c, [c] {
                if (c->on_dblclick)
                    c->on_dblclick();
            });
            return true;
        }
        // An option button or check box whose program handles a double click gets it; its first click has
        // chosen it already, and the second press is no further click.
        if ((kind == Kind::OptionButton || kind == Kind::CheckBox) && c->on_dblclick &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            user(c, [c] { c->on_dblclick(); });
            return true;
        }
        return false;
    case QEvent::MouseMove: {
        if (!c->on_mouse_move)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        auto [x, y] = twips_at(me->position());
        int b = buttons_code(me->buttons()), sh = shift_code(me->modifiers());
        user(c, [c, b, sh, x, y] { c->user_mouse(2, b, sh, x, y); });
        return false;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        int ascii = key_ascii(ke), code = key_code(ke), shift = shift_code(ke->modifiers());
        bool preview = form_->state().key_preview;
        if (kind == Kind::TextBox) {
            auto alive = alive_;
            if (c->on_key_down && code) {
                user(c, [c, code, shift] {
                    int k = code;
                    c->on_key_down(k, shift);
                });
                if (!*alive || !views_.count(c))
                    return true;
            }
            if (!ascii || (!c->on_key_press && !preview))
                return false;
            int k = ascii;
            user(c, [c, &k] {
                c->form().user_key_press(k);
                if (k && c->on_key_press)
                    c->on_key_press(k);
            });
            if (!*alive || !views_.count(c))
                return true;
            if (k == 0)
                return true; // the program swallowed the key
            if (k != ascii && k >= 32) {
                // The program changed the key: type its key instead.
                QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&k), 1);
                if (auto* le = qobject_cast<QLineEdit*>(views_[c].w)) {
                    le->insert(ch);
                    std::string t = utf8(le->text());
                    editing_ = c;
                    user(c, [c, t] { c->user_type(t); });
                    editing_ = nullptr;
                } else if (auto* te = qobject_cast<QPlainTextEdit*>(views_[c].w)) {
                    te->insertPlainText(ch);
                }
                return true;
            }
            return false;
        }
        if (!c->on_key_down && !c->on_key_press && !c->on_key_up && !preview)
            return false;
        user(c, [c, ascii, code, shift] { c->user_key(ascii, code, shift); });
        return false;
    }
    case QEvent::KeyRelease: {
        if (kind != Kind::TextBox || !c->on_key_up)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        int code = key_code(ke), shift = shift_code(ke->modifiers());
        if (code && !ke->isAutoRepeat())
            user(c, [c, code, shift] {
                int k = code;
                c->on_key_up(k, shift);
            });
        return false;
    }
    case QEvent::FocusIn: {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (o != w || !c->on_got_focus || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            return false;
        user(c, [c] { c->user_focus(); });
        return false;
    }
    case QEvent::FocusOut: {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (o != w || !c->on_lost_focus || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            return false;
        user(c, [c] { c->on_lost_focus(); });
        return false;
    }
    default:
        return false;
    }
}

} // namespace platform::qt
