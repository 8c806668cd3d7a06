#pragma once
// What the files of the form's view share: the old toolkit's input codes, the kinds' groups, and the hook
// that hands a widget's signal to the view while it lives.
//
// FormView's members, each file one concern:
// - form_view.cpp, its life: FormView(), ~FormView(), build, the scale (tpp, px, twips, rect, rescale), and
//   what it holds (window, widget_of, grid_of, menu_bar, action_of); is_list, first_line.
// - form_view_controls.cpp, the controls' widgets: own, build_control, make_widget, wire, place, stack,
//   stack_all, update_tab_order, needs_new_widget, rebuild_control, drop_view; the model's notifications
//   about its controls (changed, control_added, control_removed).
// - form_view_apply.cpp, a widget showing the model's state: apply, apply_common, apply_content.
// - form_view_window.cpp, the window: form_changed, apply_form_look, apply_window_style, menu_height,
//   apply_geometry_of_window, frame_margins_of_shown_windows, report_move, report_resize,
//   report_window_state, frame_title_due, update_frame_title, live_frame, show, close_requested, hide,
//   set_modal, activate, window_activated, refresh, sync, child_in.
// - form_view_input.cpp, the user's input: EventHub::eventFilter, user, user_form, filter; the input codes
//   below.
// - Each kind's own: form_view_list.cpp (make_list, wire_list, apply_list), form_view_option.cpp
//   (make_option, wire_button, apply_option), form_view_grid.cpp (make_grid, wire_grid, apply_grid),
//   form_view_picture.cpp (make_drawn, place_line, fit_drawn, sync_picture, picture_twips,
//   wheel_to_scroll_bar), form_view_frame.cpp (make_tab_strip, wire_tab_strip, apply_tab_strip,
//   release_children, parent_widget_for) and form_view_menu.cpp (rebuild_menus, refresh_menus, update_menus,
//   install_menus, drop_menu, child_activated; hold_bar_height).
#include "platform/qt/form_view.h"
#include "platform/ui/control.h"

#include <QKeyEvent>
#include <QString>

#include <string>

namespace platform::qt {

// The old toolkit's button, shift and key codes.
int button_code(Qt::MouseButton b);
int buttons_code(Qt::MouseButtons b);
int shift_code(Qt::KeyboardModifiers m);
int key_code(const QKeyEvent* e);
int key_ascii(const QKeyEvent* e);

bool is_list(ui::Kind k);

QString first_line(const std::string& s);

// Keeps a menu bar as high as its items make it, whatever stands in its corners.
void hold_bar_height(QMenuBar& bar);

// A slot that runs f on the view, or nothing once the view has gone.
template <class F> auto on_view(EventHub* h, F f) {
    return [h, f](auto&&... args) {
        if (FormView* view = h->view)
            f(*view, args...);
    };
}

} // namespace platform::qt
