// The desktop driver's controls: clicks, double clicks, lists, typing, keys, menus and close boxes, and the
// raw input the monkey sends.
#include "platform/qt/desktop_driver_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/window_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTreeView>

#include <chrono>
#include <optional>
#include <thread>

namespace platform::qt::desktop {

void DesktopDriver::click(const std::string& target) {
    Aim aim;
    bool menu = false;
    gui([&] {
        check_running();
        if (target.find('.') == std::string::npos) {
            ui::Form& f = form(target);
            check_no_box("click " + target);
            check_form_on_show(f);
            aim = aim_at_background(f, target);
            return;
        }
        ui::Control& c = control(target);
        check_can_act(c, target);
        menu = c.kind() == ui::Kind::Menu;
        if (!menu)
            aim = aim_at_control(c, target);
    });
    if (menu) {
        click_menu(target);
        return;
    }
    press_and_release(aim, 1);
    settle();
}

void DesktopDriver::dblclick(const std::string& target) {
    Aim aim;
    std::optional<std::pair<int, int>> cell;
    gui([&] {
        check_running();
        ui::Control& c = control(target);
        check_can_act(c, target);
        aim = aim_at_control(c, target);
        // A grid is double-clicked on its current cell, the one the user chose.
        if (auto* g = dynamic_cast<ui::Grid*>(&c)) {
            cell = {g->row(), g->col()};
            return;
        }
        // A list is double-clicked on its chosen item, where a user's double click lands.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget(c));
            view && view->currentIndex().isValid()) {
            view->scrollTo(view->currentIndex());
            // A click never scrolls a list: an item its edge cuts is aimed at where it shows.
            aim = aim_at_rect(view->viewport(),
                              view->visualRect(view->currentIndex()) & view->viewport()->rect(), target);
        }
    });
    if (cell) {
        bring_into_view(target, cell->first, cell->second);
        aim = aim_at_cell(target, cell->first, cell->second);
    }
    press_and_release(aim, 2);
    settle();
}

void DesktopDriver::pick(const std::string& target, const std::string& item) {
    int index = -1;
    gui([&] {
        check_running();
        index = list_item_index(control(target), item);
    });
    pick(target, index);
}

void DesktopDriver::unpick(const std::string& target, const std::string& item) {
    int index = -1;
    gui([&] {
        check_running();
        ui::Control& c = control(target);
        if (c.state().multi_select == 0)
            throw DriverError(target + " is not a multi-selection list");
        index = item_index(c, item);
    });
    choose(target, index);
}

void DesktopDriver::type(const std::string& target, const std::string& text) {
    Aim aim;
    bool focused = false;
    QPointer<QWidget> editor;
    gui([&] {
        check_running();
        ui::Control& c = typing_target(target);
        QWidget* w = widget(c);
        if (auto* cb = qobject_cast<QComboBox*>(w))
            w = cb->lineEdit();
        if (!w)
            throw DriverError(target + " has no editor on show");
        editor = w;
        focused = w->hasFocus();
        aim = aim_at_control(c, target);
    });
    // A user clicks into the box, selects what it holds and types over it.
    if (!focused) {
        press_and_release(aim, 1);
        settle();
    }
    keys({Key{"a", true}});
    if (text.empty())
        keys({Key{"BackSpace"}});
    else
        type_text(editor, text);
    settle();
}

void DesktopDriver::key(const std::string& target, const std::string& k) {
    Key key = x_key(k);
    gui([&] {
        check_running();
        ui::Control& c = control(target);
        check_can_act(c, target);
        QWidget* w = widget(c);
        if (!w)
            throw DriverError(target + " takes no keys");
        // The control gets the focus as a user's Tab would give it; the key itself is a real one.
        if (!w->hasFocus()) {
            w->activateWindow();
            w->setFocus(Qt::TabFocusReason);
        }
    });
    settle();
    keys({key});
    settle();
}

void DesktopDriver::close(const std::string& name) {
    unsigned long window = 0;
    Aim aim;
    gui([&] {
        check_running();
        FormView* v = backend_->view_of(closing_target(name));
        QWidget* w = v ? v->window() : nullptr;
        if (!w)
            throw DriverError("window " + name + " is not on show");
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            aim = aim_at_subwindow_button(sub, QStyle::SC_MdiCloseButton, QStyle::SC_TitleBarCloseButton,
                                          "the close box of " + name);
            return;
        }
        window = w->winId();
    });
    if (window) {
        // The window manager's turn and the program's are both part of coming to rest.
        x_.close(window);
        settle();
        return;
    }
    press_and_release(aim, 1);
    settle();
}

void DesktopDriver::minimise(const std::string& name) {
    unsigned long window = 0;
    std::optional<Aim> box;
    gui([&] {
        check_running();
        ui::Form& f = title_bar_target(name);
        FormView* v = backend_->view_of(f);
        QWidget* w = v ? v->window() : nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            // A child window's box is its own title bar's, where its design gives it one.
            QStyleOptionTitleBar o = title_bar_option(*sub);
            QRect r =
                sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarMinButton, sub);
            if (f.has_minimise_box() && !r.isEmpty())
                box = aim_at_rect(sub, r, "the minimise box of " + name);
            return;
        }
        if (!w || !w->isWindow())
            throw DriverError("window " + name + " is not on show");
        window = w->winId();
    });
    if (box) {
        press_and_release(*box, 1);
        settle();
        return;
    }
    if (!window)
        return;
    // The window manager's turn and the program's are both part of coming to rest.
    x_.minimise(window);
    settle();
}

void DesktopDriver::restore(const std::string& name) {
    unsigned long window = 0;
    std::optional<Aim> button;
    gui([&] {
        check_running();
        ui::Form& f = restore_target(name);
        FormView* v = backend_->view_of(f);
        QWidget* w = v ? v->window() : nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            button = aim_at_subwindow_button(sub, QStyle::SC_MdiNormalButton, QStyle::SC_TitleBarNormalButton,
                                             "the restore button of " + name);
            return;
        }
        if (!w || !w->isWindow())
            throw DriverError("window " + name + " is not on show");
        window = w->winId();
    });
    if (button) {
        press_and_release(*button, 1);
        settle();
        return;
    }
    // A minimised top-level window is brought back as a taskbar brings it.
    x_.activate(window);
    settle();
}

void DesktopDriver::switch_to(const std::string& name) {
    unsigned long window = 0;
    gui([&] {
        check_running();
        FormView* v = backend_->view_of(taskbar_target(name));
        QWidget* w = v ? v->window() : nullptr;
        if (!w || !w->isWindow() || !w->isVisible())
            throw DriverError("window " + name + " is not on show");
        window = w->winId();
    });
    x_.activate(window);
    settle();
}

std::string DesktopDriver::front_fault(const std::string& name) {
    std::string fault = UserDriver::front_fault(name);
    if (!fault.empty())
        return fault;
    unsigned long mine = 0;
    std::vector<std::pair<unsigned long, std::string>> others;
    gui([&] {
        ui::Form& f = form(name);
        FormView* v = backend_->view_of(f);
        QWidget* w = v ? v->window() : nullptr;
        if (!w)
            return;
        // A child window is in front where its frame window is.
        mine = w->window()->winId();
        for (ui::Form* o : app().forms()) {
            FormView* ov = o->visible() ? backend_->view_of(*o) : nullptr;
            QWidget* ow = ov ? ov->window() : nullptr;
            if (ow && ow->isWindow() && ow->isVisible() && ow->window()->winId() != mine)
                others.emplace_back(ow->winId(), o->name());
        }
    });
    if (!mine)
        return "not on the screen";
    int x = 0, y = 0, w = 0, h = 0;
    int place = x_.stacking_place(mine, x, y, w, h);
    if (place < 0)
        return "not on the screen (minimised)";
    QRect rect(x, y, w, h);
    for (const auto& [id, other] : others) {
        int ox = 0, oy = 0, ow = 0, oh = 0;
        int op = x_.stacking_place(id, ox, oy, ow, oh);
        if (op > place && rect.intersects(QRect(ox, oy, ow, oh)))
            return "behind " + other;
    }
    return {};
}

std::string DesktopDriver::keyboard_fault(const std::string& name) {
    std::string fault = UserDriver::keyboard_fault(name);
    if (!fault.empty())
        return fault;
    gui([&] {
        FormView* v = backend_->view_of(form(name));
        QWidget* w = v && v->window() ? v->window()->window() : nullptr;
        // Qt's active window is the one the X server last gave the focus to.
        QWidget* has = QApplication::activeWindow();
        if (!w || has == w)
            return;
        std::string holder = has ? "a box of the program's" : "no window of the program's";
        for (FormView* o : backend_->windows().views())
            if (has && o->window() == has)
                holder = o->form().name();
        fault = "without it: " + holder + " has it";
    });
    return fault;
}

void DesktopDriver::click_at(const QPointer<QWidget>& w, QPoint local, int clicks) {
    Aim aim = aim_at_point(w, local);
    press_and_release(aim, clicks);
    settle();
}

void DesktopDriver::drag_at(const QPointer<QWidget>& w, QPoint from, QPoint to) {
    Aim aim = aim_at_point(w, from);
    press_move_release(aim, aim.at + (to - from));
    settle();
}

void DesktopDriver::wheel_at(const QPointer<QWidget>& w, QPoint local, int notches) {
    send_wheel(aim_at_point(w, local), notches);
    settle();
}

void DesktopDriver::press_key(const std::string& k) {
    gui([&] {
        check_running();
        // Keys go where the keyboard is: nowhere of the program's when none of its windows is active.
        if (!QApplication::activeWindow())
            throw DriverError("no window of the program has the keyboard");
    });
    keys({x_key(k)});
    settle();
}

// A click on item INDEX: in a list of several choices with Ctrl held, which adds the item or takes it
// away.
void DesktopDriver::choose(const std::string& target, int index) {
    Aim aim;
    bool ctrl = false;
    bool combo = false;
    gui([&] {
        check_running();
        ui::Control& c = control(target);
        check_can_act(c, target);
        if (!is_list_kind(c.kind()))
            throw DriverError(target + " is no list");
        QWidget* w = widget(c);
        if (!w || !w->isVisible())
            throw DriverError(target + " is not on show");
        std::string what = target + " item #" + std::to_string(index);
        if (auto* lw = qobject_cast<QListWidget*>(w)) {
            if (index < 0 || index >= lw->count())
                throw DriverError("no item #" + std::to_string(index) + " in " + target);
            // A user scrolls the list until the item shows.
            lw->scrollToItem(lw->item(index));
            aim = aim_at_rect(lw->viewport(), lw->visualItemRect(lw->item(index)) & lw->viewport()->rect(),
                              what);
            ctrl = c.state().multi_select == 2;
        } else if (auto* tv = qobject_cast<QTreeView*>(w)) {
            if (index < 0 || !tv->model() || index >= tv->model()->rowCount())
                throw DriverError("no item #" + std::to_string(index) + " in " + target);
            const QModelIndex at = tv->model()->index(index, 0);
            tv->scrollTo(at);
            aim = aim_at_rect(tv->viewport(), tv->visualRect(at), what);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (index < 0 || index >= cb->count())
                throw DriverError("no item #" + std::to_string(index) + " in " + target);
            combo = true;
            aim = aim_at_control(c, target);
            if (cb->isEditable()) {
                // An editable box drops its list from the arrow; its text part takes typing.
                QStyleOptionComboBox o;
                o.initFrom(cb);
                o.editable = true;
                QRect arrow =
                    cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, cb);
                aim = aim_at_rect(cb, arrow, target);
            }
        } else if (auto* bar = w->findChild<QTabBar*>()) {
            if (index < 0 || index >= bar->count())
                throw DriverError("no item #" + std::to_string(index) + " in " + target);
            aim = aim_at_rect(bar, bar->tabRect(index), what);
        } else {
            throw DriverError(target + " shows no list a user can pick from");
        }
    });
    if (combo) {
        // The list drops down under the box; the item is clicked there.
        press_and_release(aim, 1);
        settle();
        pick_in_open_combo(target, index);
        return;
    }
    if (ctrl)
        press_with(aim, Key{"", true});
    else
        press_and_release(aim, 1);
    settle();
}

void DesktopDriver::pick_in_open_combo(const std::string& what, int index) {
    Aim aim;
    gui([&] {
        QWidget* popup = QApplication::activePopupWidget();
        QAbstractItemView* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
        if (!view)
            throw DriverError("the list of " + what + " did not drop down");
        QModelIndex i = view->model()->index(index, 0);
        view->scrollTo(i);
        aim = aim_at_rect(view->viewport(), view->visualRect(i), what + " item #" + std::to_string(index));
    });
    press_and_release(aim, 1);
    settle();
}

void DesktopDriver::click_menu(const std::string& target) {
    // The chain from the menu bar's title down to the item.
    std::vector<const ui::Control*> chain;
    bool in_popup = false;
    gui([&] {
        ui::Control& c = control(target);
        for (const ui::Control* m = &c; m; m = m->menu_parent())
            chain.insert(chain.begin(), m);
        in_popup = QApplication::activePopupWidget() != nullptr;
    });
    std::size_t first = 0;
    if (in_popup) {
        // A popup menu of the program's is on show: its items are clicked there, from the right level. When
        // none of the chain is on show in it (a drop-down of another title is open), a person goes to the
        // menu bar: its title (or command) is pressed straight through the open drop-down.
        bool found = false;
        for (std::size_t i = 0; i < chain.size() && !found; ++i) {
            gui([&] { found = popup_action_of(chain[i]).has_value(); });
            if (found)
                first = i;
        }
        in_popup = found;
    }
    std::optional<QPoint> from; // where the pointer was pressed last, on the way down the chain
    bool from_bar = false;      // there: a title of the menu bar
    for (std::size_t i = first; i < chain.size(); ++i) {
        Aim aim;
        bool already_open = false;
        bool title = false;
        QPointer<QMenu> drop_down;
        QPointer<QAction> item;
        gui([&] {
            const ui::Control* m = chain[i];
            FormView* v = backend_->view_of(m->form());
            if (i == 0 && !in_popup) {
                QMenuBar* mb = menu_bar_of(m->form(), v);
                QAction* a = v ? v->action_of(*m) : nullptr;
                if (!mb || !a || !mb->isVisible())
                    throw DriverError(target + ": the menu bar is not on show");
                if (a->menu() && a->menu()->isVisible()) {
                    already_open = true;
                    return;
                }
                QRect r = mb->actionGeometry(a);
                if (r.isEmpty())
                    throw DriverError(target + ": menu " + m->qualified_name() + " is not on the menu bar");
                aim = aim_at_rect(mb, r, "menu " + m->qualified_name());
                title = a->menu() != nullptr;
                return;
            }
            auto found = popup_action_of(m);
            if (!found)
                throw DriverError(target + ": menu item " + m->qualified_name() + " did not show");
            auto [menu, a] = *found;
            if (a->menu() && a->menu()->isVisible())
                already_open = true;
            aim = aim_at_rect(menu, menu->actionGeometry(a), "menu item " + m->qualified_name());
            drop_down = menu;
            item = a;
        });
        if (already_open)
            continue;
        if (drop_down && from) {
            // A person's pointer goes down the drop-down from the title over the items above, and clicks
            // the item once it shows highlighted: an item that does not follow the pointer is one a person
            // cannot choose, whatever a click straight on it would do.
            // From a title down first, then across: a slant would cross the bar's next titles and open
            // theirs; from an item into its submenu across first, then down, not over its neighbours.
            QPoint to = on_screen(aim);
            QPoint corner = from_bar ? QPoint(from->x(), to.y()) : QPoint(to.x(), from->y());
            constexpr int kSteps = 8;
            for (const auto& [a, b] : {std::pair{*from, corner}, std::pair{corner, to}})
                for (int k = 1; k <= kSteps; ++k) {
                    // Each step reaches the menu before the next, as a person's pointer passes over each
                    // item.
                    move_to(a + (b - a) * k / kSteps);
                    come_to_rest();
                }
            settle();
            bool lit = false;
            std::string instead;
            gui([&] {
                lit = drop_down && item && drop_down->isVisible() && drop_down->activeAction() == item;
                if (lit)
                    return;
                QWidget* under = QApplication::widgetAt(QCursor::pos());
                instead =
                    !drop_down || !drop_down->isVisible() ? " (its drop-down closed)"
                    : drop_down->activeAction() ? " (\"" + utf8(drop_down->activeAction()->text()) + "\" is)"
                    : under != drop_down.data() ? " (the pointer is over " +
                                                      (under ? std::string(under->metaObject()->className())
                                                             : std::string("nothing")) +
                                                      ")"
                                                : " (nothing is)";
            });
            if (!lit)
                throw DriverError(target + ": menu item " + chain[i]->qualified_name() +
                                  " does not highlight under the pointer" + instead);
        }
        from = on_screen(aim);
        from_bar = i == 0 && !in_popup;
        if (title) {
            // A bar that is still active from a drop-down just closed opens a title's drop-down as the
            // pointer comes over it; a press would close it again, so a person who sees it open goes on.
            check_point(aim);
            settle();
            gui([&] {
                FormView* v = backend_->view_of(chain[i]->form());
                QAction* a = v ? v->action_of(*chain[i]) : nullptr;
                already_open = a && a->menu() && a->menu()->isVisible();
            });
            if (already_open)
                continue;
        }
        press_and_release(aim, 1);
        settle();
    }
}

QMenuBar* DesktopDriver::menu_bar_of(const ui::Form& f, FormView* v) const {
    // A child window's menus stand in its frame window's menu bar.
    if (f.mdi_parent())
        if (FormView* frame = backend_->view_of(*f.mdi_parent()))
            return frame->menu_bar();
    return v ? v->menu_bar() : nullptr;
}

// The menu on show that holds the item of menu control M, and its action: the form's own action, or in a
// popup menu the program opened (whose items are made afresh) the one of the same caption.
std::optional<std::pair<QMenu*, QAction*>> DesktopDriver::popup_action_of(const ui::Control* m) const {
    FormView* v = backend_->view_of(m->form());
    QAction* own = v ? v->action_of(*m) : nullptr;
    QString caption = qstr(m->state().caption);
    std::optional<std::pair<QMenu*, QAction*>> by_caption;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || !menu->isVisible())
            continue;
        for (QAction* a : menu->actions()) {
            if (a == own)
                return std::make_pair(menu, a);
            if (!by_caption && !a->isSeparator() && a->text() == caption)
                by_caption = std::make_pair(menu, a);
        }
    }
    return by_caption;
}

} // namespace platform::qt::desktop
