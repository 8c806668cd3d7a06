// The user's input: the old toolkit's codes for it, and events of the widgets turned into the model's.
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/widgets.h"
#include "platform/ui/app.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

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
    // The codes are single bits, so held buttons add up: left and middle together give 1 | 4 = 5.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shift_code(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
int key_code(const QKeyEvent* e) {
    int k = e->key();
    // Qt's letter keys have the values of the capitals, so "a" and "A" both give 65; key_ascii
    // tells them apart.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;
    // The keypad's digits have codes of their own: 5 on the keypad gives 96 + 5 = 101, 5 in the
    // top row gives 53.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return e->modifiers() & Qt::KeypadModifier ? 96 + (k - Qt::Key_0) : k;
    // The function keys run on from F1: F5 gives 112 + 4 = 116.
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
        // 0 stands for a key without a code here; filter calls no key down or key up handler of a
        // text box for it.
        return 0;
    }
}
int key_ascii(const QKeyEvent* e) {
    QString t = e->text();
    if (t.size() == 1)
        return t.at(0).unicode();
    // A character outside the basic plane comes as two UTF-16 units and is joined into one code
    // point: D83D DE00 gives 128512.
    if (t.size() == 2 && t.at(0).isHighSurrogate())
        return static_cast<int>(QChar::surrogateToUcs4(t.at(0), t.at(1)));
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    // Keys without text, such as the arrows, and keys that give several characters have no single
    // code.
    return 0;
}

namespace {

// The old text boxes have no drag and drop of their text: a press inside the selection starts a new selection
// there, where Qt would start dragging the selected text (and hold the pointer until a drop).
void no_text_drag(QPlainTextEdit& te, const QMouseEvent& me) {
    // A press with Shift extends the selection, which stays Qt's work.
    if (me.button() != Qt::LeftButton || (me.modifiers() & Qt::ShiftModifier))
        return;
    QTextCursor sel = te.textCursor();
    if (!sel.hasSelection())
        return;
    const int at = te.cursorForPosition(me.position().toPoint()).position();
    // Both ends count as inside: with 3 to 7 selected, a press at 3 or 7 drops the selection and
    // one at 8 is left to Qt.
    if (at < sel.selectionStart() || at > sel.selectionEnd())
        return;
    // Without a move mode setPosition takes the anchor along, so nothing is selected when Qt gets
    // the press after the filter.
    sel.setPosition(at);
    te.setTextCursor(sel);
}

// For these kinds filter makes the click itself, from the left button's release over the widget.
bool clicks_on_release(Kind k) {
    return k == Kind::Label || k == Kind::Image || k == Kind::PictureBox || k == Kind::Frame;
}

} // namespace

bool EventHub::eventFilter(QObject* o, QEvent* e) {
    return view ? view->filter(o, e) : false;
}

// --- a user's actions --------------------------------------------------------------------------------------

void FormView::user(ui::Control* c, const std::function<void()>& f) {
    // The action runs the program's code, which may close the form and destroy this view. The
    // local copy of the flag can still be read then, where a member could not.
    auto alive = alive_;
    set_.act(form_->app(), f);
    if (!*alive || !c)
        return;
    // Looked up after the action, not before: the action may have removed the control or its
    // widget.
    auto it = views_.find(c);
    if (it == views_.end() || !it->second.w)
        return;
    if (needs_new_widget(it->second)) {
        rebuild_control(*c);
        return;
    }
    // The widget is set from the model again, since the program's handler may have changed the
    // value or not taken the user's choice. Passing Value rather than All keeps a list from being
    // refilled while its item count still matches.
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
    // The window never closes by itself: the event is ignored and user_close decides. This stands
    // before the test of interactive(), so a close is handled in either state. Without a control
    // box the request is dropped.
    if (o == sub_ && e->type() == QEvent::Close) {
        e->ignore();
        if (form_->state().control_box)
            user_form([f = form_] { f->user_close(); });
        return true;
    }
    if (!set_.interactive())
        return false;
    // owners_ leads from the object that got the event, which may be an inner part such as a
    // list's viewport, to its control; views_ leads from there to the control's main widget.
    auto it = owners_.find(o);
    if (it == owners_.end())
        return false;
    ui::Control* c = it->second;
    auto vit = views_.find(c);
    if (vit == views_.end() || !vit->second.w)
        return false;
    QWidget* w = vit->second.w;
    Kind kind = c->kind();
    // Gives the pointer's place in twips from the main widget's corner. A place in an inner part
    // is first moved into that widget's coordinates. With tpp() at 15, x = 10 pixels becomes 150;
    // a picture box then converts the result further.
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
        // Keeps the choice as it was before Qt handles the press. The itemClicked handler in
        // wire_list compares it with the clicked row, to tell a click on the item already chosen
        // from a new pick.
        if (is_list(kind))
            w->setProperty("press_index", c->state().list_index);
        after_dblclick_ = false;
        press_button_ = button_code(me->button());
        // The position must be the viewport's, as cursorForPosition expects, so a press that
        // reached another part of the text box is passed over.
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
        // Qt sends the release to the widget that was pressed even when the pointer has left it;
        // such a release is no click.
        bool inside = w->rect().contains(static_cast<QWidget*>(o)->mapTo(w, me->position().toPoint()));
        auto alive = alive_;
        if (c->on_mouse_up) {
            auto [x, y] = twips_at(me->position());
            user(c, [c, b, sh, x, y] { c->user_mouse(1, b, sh, x, y); });
        }
        // The mouse up handler may have removed the view or the control. Returning true then keeps
        // the event from going on to the widget, and the click below is not tried.
        if (!*alive || !views_.count(c))
            return true;
        // Mouse up comes before the click, and the click needs the left button.
        if (clicks_on_release(kind) && b == 1 && inside && !after_dblclick_)
            user(c, [c] { c->user_click(); });
        after_dblclick_ = false;
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (clicks_on_release(kind)) {
            // Qt sends press, release, double click, release. The first release has clicked
            // already; this flag keeps the second from clicking again, so the user's two presses
            // make one click and one double click.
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
        // Moves come in great numbers, so without a handler nothing is computed. The code passed
        // on is that of all buttons held, not of one pressed.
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
        // A text box's key is shown to the program before Qt edits the text, so that the program
        // can swallow or change it. The handlers run one at a time, with a check after each that
        // the view and the control are still there.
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
            // A key without a character, or one that neither the box nor the form asks to see,
            // goes straight to Qt.
            if (!ascii || (!c->on_key_press && !preview))
                return false;
            int k = ascii;
            // The form sees the key first and the box second, unless the form has set k to 0. k is
            // captured by reference because the result is read as soon as user returns.
            user(c, [c, &k] {
                c->form().user_key_press(k);
                if (k && c->on_key_press)
                    c->on_key_press(k);
            });
            if (!*alive || !views_.count(c))
                return true;
            if (k == 0)
                return true; // the program swallowed the key
            // If the program turns "a" (97) into "A" (65), "A" is inserted here and the event is
            // stopped, or Qt would type the "a" as well.
            if (k != ascii && k >= 32) {
                // The program changed the key: type its key instead.
                QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&k), 1);
                if (auto* le = qobject_cast<QLineEdit*>(views_[c].w)) {
                    le->insert(ch);
                    std::string t = utf8(le->text());
                    // Marks the control as being typed in while the model takes the new text, as
                    // wire_list does for a combo box's field.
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
        // For the other kinds a handler for key up counts here too, at the press: the KeyRelease
        // case below serves text boxes alone.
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
        // A key held down may send a release with each repeat; the handler hears of the last, real
        // one.
        if (code && !ke->isAutoRepeat())
            user(c, [c, code, shift] {
                int k = code;
                c->on_key_up(k, shift);
            });
        return false;
    }
    case QEvent::FocusIn: {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        // The focus counts when it reaches the main widget itself. Switching windows, or opening a
        // popup or the menu bar, moves no focus between the form's controls, so coming back from
        // one is no got focus for the program.
        if (o != w || !c->on_got_focus || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            return false;
        user(c, [c] { c->user_focus(); });
        return false;
    }
    case QEvent::FocusOut: {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        // The same reasons are left out as for FocusIn, so that the program's got and lost focus
        // stay in step.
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
