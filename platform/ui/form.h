#pragma once
// A window of a program. A form loads on first use (showing it, or touching any of its controls or
// properties), applies its design to its controls, and fires its load event; unloading closes the window and
// resets the controls, but the form object and its member variables survive until the program drops it.
#include "platform/draw/surface.h"
#include "platform/ui/backend.h"
#include "platform/ui/control.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class App;

struct FormState {
    std::string caption;
    int left = 0, top = 0, width = 4800, height = 3600;
    int border_style = border::Sizable;
    bool control_box = true, min_button = true, max_button = true, show_in_taskbar = true;
    int window_state = window_state::Normal;
    Color back_color = kButtonFace;
    Color fore_color = kWindowText;
    FontChoice font;
    std::string icon, tag, picture;
    bool key_preview = false;
    bool auto_redraw = false;
    // A window without a control box that the window manager's close (Alt+F4, a taskbar's close) still
    // unloads through its query-unload, as the old system's did; the others without one ignore it.
    bool close_request_unloads = false;
    // A window that stands behind every other window of its program whatever the user clicks (a full-screen
    // backdrop): a click on it makes it active without bringing it in front of the others.
    bool stays_behind = false;
};

class Form {
  public:
    Form(App& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    App& app() const { return *app_; }
    const std::string& name() const { return name_; }
    const FormState& state() const { return s_; }

    // Lifecycle.
    bool loaded() const { return loaded_; }
    bool visible() const { return loaded_ && visible_; }
    bool modal() const { return modal_depth_ > 0 && visible(); }
    void load();
    void show(bool modal = false);
    void show_modal() { show(true); }
    // Shown modeless as a window of `owner`'s (the old Show with an owner form): it stays over its owner
    // while both are on show, so that a click on the owner does not bury it, until it is unloaded.
    void show_owned(Form& owner);
    Form* owner() const { return owner_; }
    void hide();
    // Returns false when a query-unload or unload handler cancelled.
    bool unload(int mode = unload_mode::FormCode);
    void refresh();
    void set_focus();
    void zorder(int position = 0);
    void center_on_screen();

    // Properties.
    std::string caption() const;
    Form& caption(std::string v);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    Form& left(int v);
    Form& top(int v);
    Form& width(int v);
    Form& height(int v);
    Form& move(int left, int top, int width = -1, int height = -1);
    // Client area, in twips (the old ScaleWidth/ScaleHeight with the default scale). A design's size is the
    // client area (the window grows by its frame at load); a size set at run time is the outer size.
    int scale_width() const;
    int scale_height() const;
    // The frame around the client area (borders, caption, menu bar), in twips, as the window has it when it is
    // not maximised (a maximised child window has none).
    int frame_width() const;
    int frame_height() const;
    // The factor the window is shown at: 1, or less for a window whose client area with its frame is larger than
    // the screen's available area, so that it is whole on the screen. Its controls keep their twips.
    double display_scale() const;
    Form& border_style(int v);
    Form& control_box(bool v);
    Form& min_button(bool v);
    Form& max_button(bool v);
    Form& show_in_taskbar(bool v);
    Form& close_request_unloads(bool v);
    Form& stays_behind(bool v);
    // The design gives the window a minimise box in its title bar.
    bool has_minimise_box() const;
    int window_state() const;
    Form& window_state(int v);
    // The program set the window state itself (in its design or its load): a program start's window style
    // does not override it.
    bool window_state_chosen() const { return window_state_chosen_; }
    // The state a window the user minimised had before (where restoring it takes it back to).
    int state_before_minimise() const { return before_minimise_; }
    Color back_color() const;
    Form& back_color(Color v);
    Form& fore_color(Color v);
    Form& font(std::string name, double size, bool bold = false);
    Form& icon(std::string path);
    std::string tag() const;
    Form& tag(std::string v);
    Form& key_preview(bool v);
    Form& picture(std::string path);
    Form& auto_redraw(bool v);

    // A form draws like the printer (preview windows keep their drawing).
    draw::Surface& surface();
    const draw::Surface& surface_state() const { return surface_; }
    void cls();

    // Frame windows: a child names its frame; the frame arranges its children.
    bool is_mdi_frame() const { return mdi_frame_; }
    Form* mdi_parent() const { return mdi_parent_; }
    void make_mdi_frame() { mdi_frame_ = true; }
    void make_mdi_child(Form& frame) { mdi_parent_ = &frame; }
    Form* active_child() const;
    // The client area of a frame window, where its children show (the screen's, less the frame's own border,
    // title and menu bar, while it is maximised), in twips.
    void room_for_children(int& width, int& height) const;
    void arrange(int how); // 0 cascade, 1 tile horizontal, 2 tile vertical, 3 arrange icons

    void popup_menu(Control& menu);

    // Controls, looked up case-insensitively; index -1 for a control that is not an array element.
    Control* find_control(std::string_view name, int index = -1) const;
    const std::vector<Control*>& controls() const { return controls_; }
    std::vector<Control*> menu_bar() const; // top-level menus in order

    // Backend hooks.
    FormPeer* peer() const { return peer_.get(); }
    void notify(Prop p);
    void touch() const;
    // A user's close box: query-unload with the control-menu mode, then unload.
    void user_close();
    void user_activate();
    // A click on the window's background.
    void user_click();
    void user_dblclick();
    void user_resize(int width, int height);
    // The user maximised, minimised or restored the window (its outer size then, 0 where unknown).
    void user_window_state(int state, int width = 0, int height = 0);
    void user_key_press(int& key_ascii);

    // Events.
  protected:
    // Sets the controls' design values; called at every load, before on_load.
    virtual void design() {}
    virtual void on_load() {}
    virtual void on_activate() {}

  public:
    virtual void on_deactivate() {}

  protected:
    virtual void on_resize() {}
    virtual void on_paint() {}
    virtual void on_click() {}
    virtual void on_dblclick() {}
    virtual void on_key_press(int& key_ascii) { (void)key_ascii; }
    virtual void on_mouse_down(int button, int shift, double x, double y) {
        (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void on_query_unload(bool& cancel, int mode) { (void)cancel, (void)mode; }
    virtual void on_unload(bool& cancel) { (void)cancel; }

  public:
    // Called by controls and arrays.
    void add_control(Control* c);
    void remove_control(Control* c);
    void add_unload_hook(std::function<void()> f) { unload_hooks_.push_back(std::move(f)); }
    bool loading() const { return loading_; }
    void fire_event(const std::function<void()>& f);
    // Places in the stacking of the window's controls: in front of every control so far, or behind them all.
    int stacking_front() { return ++stacking_front_; }
    int stacking_back() { return --stacking_back_; }

  private:
    bool frameless_now() const; // a maximised child window
    void activate();
    void remember_normal();

    App* app_;
    std::string name_;
    FormState s_;
    FormState initial_;
    bool loaded_ = false, loading_ = false, unloading_ = false, visible_ = false;
    bool window_state_chosen_ = false;
    // The user minimised the window (the program did not): the program's next show brings it back.
    bool user_minimised_ = false;
    int before_minimise_ = window_state::Normal;
    // Where a maximised or minimised window comes back to when it is restored.
    struct {
        int left = 0, top = 0, width = 0, height = 0;
    } normal_;
    int modal_depth_ = 0;
    int stacking_front_ = 0, stacking_back_ = 0;
    bool mdi_frame_ = false;
    Form* mdi_parent_ = nullptr;
    Form* owner_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<std::function<void()>> unload_hooks_;
    std::unique_ptr<FormPeer> peer_;
    draw::Surface surface_;
    friend class App;
};

} // namespace platform::ui
