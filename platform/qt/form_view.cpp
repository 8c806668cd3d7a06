// The view's life: made with its window and a widget for each control, and taken down again.
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/widgets.h"
#include "platform/ui/app.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace platform::qt {

using ui::Kind;

bool is_list(Kind k) {
    return k == Kind::ListBox || k == Kind::FileListBox || k == Kind::DirListBox;
}

QString first_line(const std::string& s) {
    QString q = from_crlf(s);
    int nl = q.indexOf(QLatin1Char('\n'));
    return nl < 0 ? q : q.left(nl);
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
        top_->on_state = [h = hub_](Qt::WindowStates now) {
            if (FormView* v = h->view)
                v->report_minimised(now);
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

} // namespace platform::qt
