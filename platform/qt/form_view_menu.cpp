#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>

namespace platform::qt {

using ui::Kind;

namespace {

// With a drop-down open, a press on a command of the menu bar (an entry with no drop-down of its own) only
// closed the drop-down, and the command waited for a second click; the old menus ran it on the first. The
// drop-downs close without handing the press on (it would come back as a second press) and the command runs.
class MenuBarCommands : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        auto* menu = qobject_cast<QMenu*>(o);
        auto* me = static_cast<QMouseEvent*>(e);
        if (!menu || me->button() != Qt::LeftButton || menu->rect().contains(me->position().toPoint()))
            return false;
        QPoint global = me->globalPosition().toPoint();
        auto* bar = qobject_cast<QMenuBar*>(QApplication::widgetAt(global));
        QAction* a = bar ? bar->actionAt(bar->mapFromGlobal(global)) : nullptr;
        if (!a || a->menu() || a->isSeparator() || !a->isVisible() || !a->isEnabled())
            return false;
        for (int guard = 0; guard < 16; ++guard) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            popup->setAttribute(Qt::WA_NoMouseReplay);
            popup->close();
        }
        QPointer<QAction> run(a);
        QTimer::singleShot(0, a, [run] {
            if (run)
                run->trigger();
        });
        return true;
    }
};

} // namespace

// The icon and the buttons of a maximised child stand in the frame's menu bar, a pixel higher in our style
// than its items; the old bar kept its height with them, so that the frame's room, and the children fitted to
// it, stay as they were while a child is maximised. The items' height is a bar's of one item in the same
// face.
void hold_bar_height(QMenuBar& bar) {
    static std::map<QString, int> heights;
    const QString key = bar.font().key() + QLatin1Char('/') + bar.style()->name();
    auto it = heights.find(key);
    if (it == heights.end()) {
        QMenuBar probe;
        probe.setStyle(bar.style());
        probe.setFont(bar.font());
        probe.addAction(QStringLiteral("ファイル"));
        it = heights.emplace(key, probe.sizeHint().height()).first;
    }
    const int height = it->second;
    if (bar.minimumHeight() != height || bar.maximumHeight() != height)
        bar.setFixedHeight(height);
    // What stands in a corner is drawn within the bar's margins, not cut at its bottom.
    const int margin = bar.style()->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, &bar) +
                       bar.style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar);
    for (Qt::Corner at : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (QWidget* w = bar.cornerWidget(at); w && w->maximumHeight() != height - 2 * margin)
            w->setMaximumHeight(std::max(1, height - 2 * margin));
}

void FormView::rebuild_menus() {
    std::vector<std::pair<const ui::Control*, const ui::Control*>> shape;
    for (ui::Control* c : form_->controls())
        if (c->kind() == Kind::Menu)
            shape.emplace_back(c, c->menu_parent());
    if (shape == menu_shape_ && !menus_.empty()) {
        refresh_menus();
        return;
    }
    for (auto& [c, m] : menus_) {
        if (m.menu)
            m.menu->deleteLater();
        else if (m.action)
            m.action->deleteLater();
    }
    menus_.clear();
    top_actions_.clear();
    menu_shape_ = shape;
    std::unordered_map<const ui::Control*, std::vector<ui::Control*>> children;
    for (ui::Control* c : form_->controls())
        if (c->kind() == Kind::Menu && c->menu_parent())
            children[c->menu_parent()].push_back(c);
    EventHub* h = hub_;
    std::function<QAction*(ui::Control*)> make = [&](ui::Control* c) -> QAction* {
        MenuEntry e;
        auto kids = children.find(c);
        if (kids != children.end() && !kids->second.empty()) {
            e.menu = new QMenu;
            e.menu->installEventFilter(new MenuBarCommands(e.menu));
            e.action = e.menu->menuAction();
            for (ui::Control* k : kids->second)
                e.menu->addAction(make(k));
            // Opening a menu clicks its title, as the old toolkit did: programs tick their items there.
            QObject::connect(e.menu, &QMenu::aboutToShow, h, [h, c] {
                if (FormView* v = h->view) {
                    v->user(nullptr, [c] { c->user_click(); });
                    if (FormView* again = h->view)
                        again->update_menus();
                }
            });
        } else {
            e.action = new QAction(h);
            QObject::connect(e.action, &QAction::triggered, h, [h, c] {
                if (FormView* v = h->view)
                    v->user(nullptr, [c] { c->user_click(); });
                // A checkable action ticks itself: the model says whether it stays ticked.
                if (FormView* again = h->view)
                    again->update_menus();
            });
        }
        menus_[c] = e;
        return e.action;
    };
    for (ui::Control* c : form_->menu_bar())
        top_actions_.push_back(make(c));
    refresh_menus();
    install_menus();
}

void FormView::refresh_menus() {
    for (auto& [c, m] : menus_) {
        const auto& s = c->state();
        bool sep = s.caption == "-";
        if (m.action->isSeparator() != sep)
            m.action->setSeparator(sep);
        // A separator draws its text beside the line in some styles: it keeps none.
        QString text = sep ? QString() : qstr(s.caption);
        if (m.action->text() != text)
            m.action->setText(text);
        m.action->setVisible(s.visible);
        m.action->setEnabled(s.enabled);
        m.action->setCheckable(s.checked || m.action->isCheckable());
        m.action->setChecked(s.checked);
        if (m.menu)
            m.menu->setTitle(text);
    }
    if (QMenuBar* mb = menu_bar()) {
        bool any = false;
        for (QAction* a : mb->actions())
            any = any || a->isVisible();
        if (mb->isVisible() != any && shown_) {
            mb->setVisible(any);
            apply_geometry_of_window();
        }
    }
}

void FormView::install_menus() {
    if (frame_) {
        if (FormView* frame = live_frame())
            frame->child_activated(
                frame->mdi_area() && frame->mdi_area()->activeSubWindow() == sub_ ? this : nullptr);
        return;
    }
    child_activated(nullptr);
}

void FormView::update_menus() {
    if (menus_dirty_) {
        menus_dirty_ = false;
        rebuild_menus();
    } else {
        refresh_menus();
    }
}

void FormView::child_activated(FormView* child) {
    if (!top_)
        return;
    // While the frame's window is not the active one Qt names no active child (a box of the program's in
    // front, another program's window closed): the child that was active keeps its menus on the bar, or the
    // bar would go and the frame's client area move up under it.
    if (!child && mdi_)
        child = child_in(mdi_->activeSubWindow() ? mdi_->activeSubWindow() : mdi_->currentSubWindow());
    if (child && !child->form_->visible())
        child = nullptr;
    const std::vector<QAction*>& actions = child && child->has_menus() ? child->top_actions() : top_actions_;
    QMenuBar* mb = menu_bar();
    if (actions.empty() && !mb)
        return;
    bool was_visible = mb && !mb->isHidden();
    if (!mb)
        mb = top_->menuBar();
    hold_bar_height(*mb);
    mb->clear();
    mb->addActions(QList<QAction*>(actions.begin(), actions.end()));
    bool any = false;
    for (QAction* a : actions)
        any = any || a->isVisible();
    mb->setVisible(any);
    if (shown_ && was_visible != any)
        apply_geometry_of_window();
}

void FormView::drop_menu(ui::Control& c) {
    if (c.kind() == Kind::Menu) {
        // Its action goes at once, so that nothing can click a menu that is gone.
        auto m = menus_.find(&c);
        if (m != menus_.end()) {
            QObject* o = m->second.menu ? static_cast<QObject*>(m->second.menu) : m->second.action;
            QObject::disconnect(o, nullptr, hub_, nullptr);
            m->second.action->setVisible(false);
            o->deleteLater();
            std::erase(top_actions_, m->second.action);
            menus_.erase(m);
        }
        menus_dirty_ = true;
        set_.request_sync();
    }
}

} // namespace platform::qt
