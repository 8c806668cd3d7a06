#pragma once
// The Qt side of a form: a window with a widget for every control, kept in step with the model, and the
// user's actions turned into the model's events.
#include "platform/qt/widgets.h"
#include "platform/qt/window_set.h"
#include "platform/ui/form.h"

#include <QMargins>
#include <QObject>
#include <QPointer>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QAction;
class QEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStyleOptionViewItem;

namespace platform::qt {

class Canvas;
class GridView;
class FormView;

// Receives the events of the controls' widgets for its view; outlives the view by a little (it is deleted
// later), so that a callback that arrives after the view has gone finds no view and does nothing.
// A list box's item as it is drawn: the option's face narrowed where its text would pass the room beside its
// check box and clear of the scroll bar. Returns that room, in pixels (0 for an option of no list's).
int fit_list_item(QStyleOptionViewItem& opt);
// The option a list box's view hands its delegate for an item, as it paints it (false for another widget).
bool list_item_option(const QWidget* list, int row, QStyleOptionViewItem& opt);

class EventHub : public QObject {
  public:
    FormView* view = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override;
};

class FormView final : public ui::FormPeer {
  public:
    FormView(ui::Form& form, WindowSet& set);
    ~FormView() override;

    // ui::FormPeer
    void show() override;
    void hide() override;
    void changed(ui::Control& c, ui::Prop p) override;
    void form_changed(ui::Prop p) override;
    void control_added(ui::Control& c) override;
    void control_removed(ui::Control& c) override;
    void refresh() override;
    void activate() override;

    ui::Form& form() const { return *form_; }
    // What is on show: the top-level window, or the sub-window inside a frame window.
    QWidget* window() const;
    // The form's client area.
    Canvas* canvas() const { return canvas_; }
    // The widget of a control (null for timers, menus and dialogs).
    QWidget* widget_of(const ui::Control& c) const;
    GridView* grid_of(const ui::Control& c) const;
    QMenuBar* menu_bar() const;
    QAction* action_of(const ui::Control& menu) const;

    // Pending grid, drawing and menu changes.
    void sync();
    void set_modal(bool modal);
    bool modal_applied() const { return modal_applied_; }

    // Frame windows.
    QMdiArea* mdi_area() const { return mdi_; }
    void child_activated(FormView* child);
    // The view of the child window that a sub-window of this frame window shows (null for none).
    FormView* child_in(QMdiSubWindow* sub) const;
    bool has_menus() const { return !top_actions_.empty(); }
    const std::vector<QAction*>& top_actions() const { return top_actions_; }

    bool filter(QObject* o, QEvent* e);
    // The frame's title names its active child only while that child is maximised.
    void update_frame_title();
    void frame_title_due();
    // Qt reports this view's window active.
    void window_activated();
    // The program's window this one is held over while both are on show (its owner; null for none).
    const ui::Form* held_over() const { return form_->owner(); }

  private:
    struct View {
        ui::Control* c = nullptr;
        QWidget* w = nullptr;
        GridView* grid = nullptr;
        std::uint64_t drawing = 0;
    };

    void build();
    void build_control(ui::Control& c);
    QWidget* make_widget(ui::Control& c, View& v);
    void wire(ui::Control& c, View& v);
    QWidget* parent_widget_for(const ui::Control& c) const;
    void place(View& v);
    // Stacks a control among its container's as the model orders them.
    void stack(View& v);
    void stack_all();
    void apply(View& v, ui::Prop p);
    bool needs_new_widget(const View& v) const;
    void rebuild_control(ui::Control& c);
    void apply_common(View& v);
    void apply_content(View& v, ui::Prop p);
    void apply_geometry_of_window();
    void apply_window_style();
    // The window manager's close of the top-level window (its close box, Alt+F4, a taskbar's close).
    void close_requested();
    // The frame a window manager puts round the program's windows on show (none where none runs).
    QMargins frame_margins_of_shown_windows() const;
    // A top-level window of a fixed border that the program maximised: sized to the screen here and held
    // there, never maximised by the window manager.
    bool held_maximised() const;
    void apply_form_look();
    void drop_view(ui::Control& c);
    void own(QObject* o, ui::Control* c);
    void update_tab_order();

    // Each kind of control's widget: made, wired to the model's events, and kept showing the model's state.
    // List boxes, combo boxes and list views (form_view_list.cpp).
    QWidget* make_list(ui::Control& c);
    void wire_list(ui::Control& c, View& v);
    void apply_list(View& v, ui::Prop p);
    // Command buttons' clicks, option buttons and check boxes (form_view_option.cpp).
    QWidget* make_option(ui::Control& c);
    void wire_button(ui::Control& c, View& v);
    void apply_option(View& v);
    // Grids (form_view_grid.cpp).
    QWidget* make_grid(ui::Control& c, View& v);
    void wire_grid(ui::Control& c, View& v);
    void apply_grid(View& v, ui::Prop p);
    // The controls the model draws: labels, images, shapes, lines, frames and picture boxes
    // (form_view_picture.cpp).
    QWidget* make_drawn(ui::Control& c);
    // A line's widget covers its ends (true when v is a line, placed); a picture or label that sizes itself
    // takes its content's size.
    bool place_line(View& v, int in);
    void fit_drawn(View& v, QRect& r);
    void sync_picture(View& v);
    std::pair<double, double> picture_twips(const View& v, double x, double y) const;
    // The wheel over a frame or picture box goes to the scroll bar control that scrolls what it shows.
    bool wheel_to_scroll_bar(const ui::Control& c, QWheelEvent* e);
    // Containers: frames and tab strips (form_view_frame.cpp).
    QWidget* make_tab_strip(ui::Control& c);
    void wire_tab_strip(ui::Control& c, View& v);
    void apply_tab_strip(View& v);
    // Controls inside a container that goes keep their widgets on the form.
    void release_children(const View& v);

    // Menus (form_view_menu.cpp).
    void rebuild_menus();
    void refresh_menus();
    void update_menus();
    void install_menus();
    void drop_menu(ui::Control& c);

    // Runs a user's action on a control; afterwards the control's widget shows the model's state again (a
    // check box the program refused to tick, an option that stays on).
    void user(ui::Control* c, const std::function<void()>& f);
    void user_form(const std::function<void()>& f);

    // Twips to this window's pixels, at its display scale.
    double tpp() const;
    int px(double twips) const;
    int twips(int px) const;
    QRect rect(int left, int top, int width, int height) const;
    void rescale();

    void report_resize(QSize canvas);
    void report_move(QPoint at);
    void report_window_state(Qt::WindowStates now);
    void report_minimised(Qt::WindowStates now);
    FormView* live_frame() const;
    int menu_height() const;

    ui::Form* form_;
    WindowSet& set_;
    double scale_ = 1; // the form's display scale, as last applied
    std::shared_ptr<bool> alive_;
    EventHub* hub_;
    QPointer<FormWindow> top_;
    QPointer<QMdiSubWindow> sub_;
    QWidget* client_ = nullptr; // the central widget: the canvas, or the frame window's area and canvas
    QPointer<Canvas> canvas_;   // a frame window that went first takes its children's areas with it
    QMdiArea* mdi_ = nullptr;
    FormView* frame_ = nullptr; // the frame window's view holding this child
    std::unordered_map<ui::Control*, View> views_;
    std::unordered_map<QObject*, ui::Control*> owners_;
    std::vector<ui::Control*> watched_;   // grids and picture boxes: what sync() looks at
    std::vector<ui::Control*> lists_due_; // lists whose items changed since sync() last filled them

    struct MenuEntry {
        QAction* action = nullptr;
        QMenu* menu = nullptr;
    };
    std::unordered_map<const ui::Control*, MenuEntry> menus_;
    std::vector<std::pair<const ui::Control*, const ui::Control*>> menu_shape_;
    std::vector<QAction*> top_actions_;
    bool menus_dirty_ = true;

    ui::Control* editing_ = nullptr; // the text box whose typing is being handed to the model
    std::uint64_t form_drawing_ = ~std::uint64_t{0};
    bool shown_ = false;
    bool modal_applied_ = false;
    bool placing_window_ = false;
    bool coming_up_ = false; // a child window between the program's show and its state on the screen
    int press_button_ = 0;
    bool after_dblclick_ = false;
};

} // namespace platform::qt
