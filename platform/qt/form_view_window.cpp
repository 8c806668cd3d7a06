// The form's window: its look, style, geometry and state, shown, hidden, modal or active, its frame's
// title, and what the window reports back to the model.
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/style.h"
#include "platform/qt/widgets.h"
#include "platform/qt/window_frame.h"
#include "platform/qt/window_set.h"
#include "platform/ui/app.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform::qt {

using ui::Kind;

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
        if (sub_)
            sub_->raise();
        else if (top_)
            raise_window(top_);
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
        window()->setWindowIcon(file_icon(qstr(s.icon)));
    else if (top_ && !top_->testAttribute(Qt::WA_SetWindowIcon))
        top_->setWindowIcon(plain_window_icon()); // a design without an icon: a plain window's, not Qt's logo
}

void FormView::apply_window_style() {
    if (sub_)
        style_child_window(*sub_, form_->state());
    if (!top_)
        return;
    top_->setProperty(kBackdrop, form_->state().stays_behind);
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
    // As the window's layout gives it: its hint within the height it is held to.
    return std::clamp(mb->sizeHint().height(), mb->minimumHeight(), mb->maximumHeight());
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
        // An icon stays an icon whatever else of the window is applied (its frame's menu bar coming or
        // going lays the children out again): only the user's restore or the program's state brings it back.
        if (s.window_state == ui::window_state::Minimized) {
            if (shown_ && !sub_->isMinimized())
                sub_->showMinimized();
            return;
        }
        // Restored by the program (a cascade or tile of its frame restores a maximised child first).
        if (shown_ && (sub_->isMaximized() || sub_->isMinimized()))
            sub_->showNormal();
        sub_->move(inside_frame(at, outer, sub_->mdiArea()));
        size_window(*sub_, outer, fixed_border(s));
        return;
    }
    if (!top_)
        return;
    // A window the user minimised that the program brought back (shown again, or a child of it shown): a
    // minimised window may still count as maximised, which alone would keep it down.
    if (shown_ && top_->isMinimized() && s.window_state != ui::window_state::Minimized)
        top_->setWindowState(top_->windowState() & ~Qt::WindowMinimized);
    bool fixed = fixed_border(s);
    if (s.window_state == ui::window_state::Maximized) {
        // The whole screen, also where no window manager maximises windows.
        QScreen* screen = top_->screen() ? top_->screen() : QGuiApplication::primaryScreen();
        if (screen && (held_maximised() || !top_->isMaximized())) {
            // A window manager maximises only windows that offer a maximise box; the others are sized here,
            // so that their frame stays on the screen too. A window of a fixed border is never handed to the
            // window manager to maximise (it would be one the user may restore and resize, and openbox
            // maximises one of one size past the screen's bottom): it is held at the screen's size round its
            // own frame once the window manager has framed it (report_move), until then round the frame the
            // program's other windows have.
            QRect area = screen->availableGeometry();
            QRect f = top_->frameGeometry(), g = top_->geometry();
            QMargins frame = top_->isVisible() && f != g
                                 ? QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                                            f.bottom() - g.bottom())
                                 : frame_margins_of_shown_windows();
            top_->move(area.topLeft());
            size_window(*top_, area.size().shrunkBy(frame), fixed);
        }
        if (shown_ && !held_maximised() && !top_->isMaximized())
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
    size_window(*top_, outer, fixed);
    // A window placed partly off the screen (centred above the middle on a small screen) is moved onto it.
    if (QScreen* screen = top_->screen() ? top_->screen() : QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    }
    top_->move(at);
}

bool FormView::held_maximised() const {
    return top_ && fixed_border(form_->state()) && form_->state().window_state == ui::window_state::Maximized;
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
    // A window of one size that the program maximised is sized to the screen round its own frame once the
    // window manager has framed it (which moves it), and stays in its place.
    if (held_maximised())
        apply_geometry_of_window();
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
    if (!shown_ || !set_.interactive() || coming_up_)
        return;
    int state = now & Qt::WindowMinimized   ? ui::window_state::Minimized
                : now & Qt::WindowMaximized ? ui::window_state::Maximized
                                            : ui::window_state::Normal;
    if (state == form_->state().window_state)
        return;
    int w = 0, h = 0;
    if (state == ui::window_state::Normal && sub_) {
        // Qt brings a child restored by the user back to the size it had before it was maximised: for one
        // maximised from the start, the size of the whole frame the model reckons with, which is larger than
        // the room the window manager's title bar and the menu bar leave (the bottom edge and a table's
        // scroll bar went below the frame). It is fitted into the frame's room, as a child the program sizes
        // is.
        if (QMdiArea* area = sub_->mdiArea()) {
            QSize room = area->viewport() ? area->viewport()->size() : area->size();
            QSize outer = sub_->size().boundedTo(room);
            if (outer != sub_->size())
                sub_->resize(outer);
            if (QPoint at = inside_frame(sub_->pos(), outer, area); at != sub_->pos())
                sub_->move(at);
        }
        w = twips(sub_->width());
        h = twips(sub_->height());
    }
    user_form([f = form_, state, w, h] { f->user_window_state(state, w, h); });
}

void FormView::report_minimised(Qt::WindowStates now) {
    if (!shown_ || !set_.interactive() || !top_)
        return;
    // Only a minimise and its undoing are the user's here: the maximised state of a window is the program's
    // (a window manager leaves one without a maximise box unmaximised, and the window is sized instead).
    bool minimised = now & Qt::WindowMinimized;
    if (minimised == (form_->state().window_state == ui::window_state::Minimized))
        return;
    if (!minimised) {
        user_form([f = form_] { f->user_window_state(f->state_before_minimise()); });
        return;
    }
    if (form_->has_minimise_box()) {
        user_form([f = form_] { f->user_window_state(ui::window_state::Minimized); });
        return;
    }
    // A window manager that minimises a window without a minimise box anyway (openbox draws the box on every
    // window): it comes straight back, as the old system never minimised it.
    bool active = form_->app().active_form() == form_;
    QTimer::singleShot(0, hub_, [h = hub_, active] {
        FormView* v = h->view;
        if (!v || !v->top_ || !v->shown_ || !v->top_->isMinimized())
            return;
        v->top_->setWindowState(v->top_->windowState() & ~Qt::WindowMinimized);
        v->top_->show();
        if (active) {
            v->set_.request_active(v->top_);
            if (v->form_->app().active_form() != v->form_)
                v->user_form([f = v->form_] { f->user_activate(); });
        }
    });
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
        hold_bar_height(*mb);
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
    // Its captions as its load left them.
    for (ui::Control* c : form_->controls())
        if (c->kind() == Kind::Label)
            load_breakers_for(c->state());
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
            // The user's maximise, minimise or restore reaches the model; the program's own come back the
            // same as the model has them and are let be.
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
    // The states a child window passes through while it comes up (shown, then maximised) are the program's,
    // not the user's: the model keeps the state it asked for.
    coming_up_ = sub_ != nullptr;
    if (state == ui::window_state::Maximized && !held_maximised())
        w->showMaximized();
    else if (state == ui::window_state::Minimized)
        w->showMinimized();
    else if (w->isMinimized()) {
        // The user minimised it: the program's show brings it back.
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
    } else {
        w->show();
    }
    if (sub_)
        canvas_->show();
    coming_up_ = false;
    if (top_)
        set_.hold_stacking();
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
    if (top_)
        set_.hold_stacking();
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
    if (FormView* child = mdi_ ? child_in(mdi_->activeSubWindow()) : nullptr;
        child && child->form_->visible())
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

} // namespace platform::qt
