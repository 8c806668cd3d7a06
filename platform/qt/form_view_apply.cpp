// A control's widget made to show the model's state again, whatever changed.
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/text_box.h"
#include "platform/qt/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace platform::qt {

using ui::Kind;

// Routes one changed property to the steps that depend on it: place for position and parent,
// apply_common for visibility, font and colours, apply_content for what the kind itself shows.
// Prop::All runs all three. A view without a widget, such as a menu's, is left alone.
void FormView::apply(View& v, ui::Prop p) {
    if (!v.w)
        return;
    if (needs_new_widget(v)) {
        // A text box that turned multi-line, a combo that turned into a list: another widget.
        rebuild_control(*v.c);
        // rebuild_control erases this view from views_ and applies Prop::All to the new one, so v
        // must not be touched after the call.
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
        // A change that leaves the widget's rectangle as it was makes Qt repaint nothing, so a
        // Line asks for its repaint itself.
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
        // An auto-sized label's font bears on the room it needs, so its rectangle goes through
        // fit_drawn again by way of place.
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
        // repaint draws before it returns, where update would only queue a paint for the event
        // loop.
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
    // Read from the application's palette, not from pal: pal is a copy of the widget's own and may
    // carry colours set by an earlier call.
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
    if (c->kind() == Kind::ListBox || c->kind() == Kind::FileListBox || c->kind() == Kind::DirListBox)
        set_list_row(w, ui::list_row_pixels(*c));
    QFont f = widget_font(s.font, scale_);
    // Changes of visibility, enabling and colour come through here too, so the font is set only
    // when it differs.
    if (w->font() != f)
        w->setFont(f);
    // Starting from the widget's present palette keeps the roles that the switch below does not
    // set.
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
        // Without auto-fill, Qt lets a child widget show its parent's background, and the Window
        // colour would not appear.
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

// Brings the kind's own content in step with the model. Most kinds ignore p and set everything
// again; text boxes, lists and grids use it to tell which change they are answering.
void FormView::apply_content(View& v, ui::Prop p) {
    ui::Control* c = v.c;
    const auto& s = c->state();
    switch (c->kind()) {
    case Kind::Label:
        if (shown_)
            load_breakers_for(s);
        v.w->update();
        break;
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
        // While the user types, the handler in wire sets editing_ and the model's notification
        // comes back here. Writing the text or selection again would disturb the caret under the
        // user's hands.
        if (editing_ == c && (p == ui::Prop::Text || p == ui::Prop::Selection))
            break;
        if (auto* le = qobject_cast<QLineEdit*>(v.w)) {
            QString t = first_line(s.text);
            // setText drops the selection and the undo history and moves the caret to the end, so
            // an equal text is not set again.
            if (le->text() != t)
                le->setText(t);
            le->setReadOnly(s.locked);
            // A limit of zero or less means none was given and becomes 32767, Qt's own default; a
            // limit of 10 stays 10.
            le->setMaxLength(s.max_length > 0 ? s.max_length : 32767);
            le->setAlignment(s.alignment == ui::align::Right    ? Qt::AlignRight | Qt::AlignVCenter
                             : s.alignment == ui::align::Center ? Qt::AlignHCenter | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
            le->setFrame(s.border_style != 0);
            if (p == ui::Prop::Selection)
                le->setSelection(s.sel_start, s.sel_length);
        } else if (auto* te = dynamic_cast<TextBoxEdit*>(v.w)) {
            QString t = from_crlf(s.text);
            if (te->text() != t) {
                // QPlainTextEdit reports textChanged for the program's changes as well as the
                // user's. The handlers in wire return while this property is true, so the model's
                // own text is not sent back as typing.
                te->setProperty("updating", true);
                te->set_text(t);
                te->setProperty("updating", false);
            }
            // setReadOnly chooses the interaction flags itself, so it must come before the locked
            // box's flags are set; with false it brings the editing flags back.
            te->setReadOnly(s.locked);
            // A locked box still has its caret and the keys that move it (Ctrl+Home, Ctrl+End, the arrows).
            if (s.locked)
                te->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            te->setFrameShape(s.border_style != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
            if (p == ui::Prop::Selection) {
                QTextCursor cur = te->textCursor();
                const int n = static_cast<int>(t.size());
                // Two mappings: from an offset in the model's text to one in t, then to one in the
                // box's document. QTextCursor refuses a position past the end, hence the bound:
                // with 5 characters in t, a mapped start of 9 becomes 5.
                cur.setPosition(te->shown_position(std::min(shown_position(s.text, s.sel_start), n)));
                cur.setPosition(
                    te->shown_position(std::min(shown_position(s.text, s.sel_start + s.sel_length), n)),
                    QTextCursor::KeepAnchor);
                // This fires cursorPositionChanged with "updating" false; the handler in wire
                // stops when the caret's offsets equal the model's.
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
        // Setting the range or value would emit valueChanged, which wire passes on to user_scroll
        // as if the user had scrolled.
        QSignalBlocker block(sb);
        // The model may run backwards, which Qt's range cannot: min 100 and max 0 give a range of
        // 0 to 100 with inverted appearance, and a value of 30 stays 30.
        int lo = std::min(s.min, s.max), hi = std::max(s.min, s.max);
        sb->setInvertedAppearance(s.min > s.max);
        sb->setRange(lo, hi);
        sb->setSingleStep(std::max(1, s.small_change));
        sb->setPageStep(std::max(1, s.large_change));
        // Set after the range, since Qt bounds the value by the range in force at that moment.
        sb->setValue(s.value);
        break;
    }
    case Kind::ProgressBar: {
        auto* pb = static_cast<QProgressBar*>(v.w);
        pb->setRange(s.min, std::max(s.min, s.max));
        // QProgressBar ignores a value outside its range instead of bounding it, so 120 on 0 to
        // 100 is passed as 100. The upper bound repeats the max because std::clamp needs its
        // bounds in order.
        pb->setValue(std::clamp(s.value, s.min, std::max(s.min, s.max)));
        break;
    }
    case Kind::TabStrip:
        // Takes no property: it compares the captions itself and makes the tabs anew only when
        // their count or a caption differs, with the bar's signals blocked so that no pick reaches
        // the model.
        apply_tab_strip(v);
        break;
    case Kind::Grid:
        apply_grid(v, p);
        break;
    default:
        break;
    }
}

} // namespace platform::qt
