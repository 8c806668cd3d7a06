#include "platform/ui/form.h"

#include "platform/ui/app.h"

#include <algorithm>

namespace platform::ui {

namespace {
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}
} // namespace

Form::Form(App& app, std::string name) : app_(&app), name_(std::move(name)) { app_->add_form(this); }

Form::~Form() {
    peer_.reset();
    app_->remove_form(this);
}

void Form::touch() const {
    if (!loaded_ && !loading_ && !unloading_)
        const_cast<Form*>(this)->load();
}

void Form::add_control(Control* c) {
    controls_.push_back(c);
    // A control made while the window is up (an array's element loaded by the design or the program) comes
    // in front of those before it; the ones the window is made with get their places at each load.
    if (loaded_ || loading_)
        c->s_.stacking = stacking_front();
    if (peer_ && !loading_)
        peer_->control_added(*c);
}

void Form::remove_control(Control* c) {
    if (c->kind() == Kind::Timer && c->state().enabled) {
        c->s_.enabled = false;
        app_->backend().timer_changed(*c);
    }
    if (peer_)
        peer_->control_removed(*c);
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

void Form::notify(Prop p) {
    if (peer_ && !loading_)
        peer_->form_changed(p);
}

void Form::fire_event(const std::function<void()>& f) {
    if (f)
        f();
}

void Form::load() {
    if (loaded_ || loading_)
        return;
    loading_ = true;
    // A child window lives in its frame: loading it loads the frame and shows it, as the old frames did, so
    // that a table opened again after its frame was closed comes up in it, not in a frame nobody sees.
    if (mdi_parent_ && !mdi_parent_->visible())
        mdi_parent_->show();
    s_ = FormState{};
    normal_ = {};
    stacking_front_ = stacking_back_ = 0;
    for (Control* c : controls_) {
        c->reset();
        c->s_.stacking = stacking_front();
    }
    surface_ = draw::Surface{};
    design();
    // The design's size is the client area; the window grows by its frame. A maximised window takes the screen.
    if (s_.window_state != window_state::Maximized) {
        s_.width += frame_width();
        s_.height += frame_height();
    }
    initial_ = s_;
    if (s_.window_state == window_state::Normal || !normal_.width) {
        remember_normal();
    } else {
        // Maximised by the design: it comes back to the design's size with its frame.
        normal_.width += frame_width();
        normal_.height += frame_height();
    }
    loading_ = false;
    loaded_ = true;
    app_->form_loaded(*this);
    peer_ = app_->backend().create_peer(*this);
    for (Control* c : controls_)
        if (c->kind() == Kind::Timer)
            app_->backend().timer_changed(*c);
    on_load();
}

void Form::show_owned(Form& owner) {
    owner_ = &owner == this ? nullptr : &owner;
    show(false);
}

void Form::show(bool modal) {
    touch();
    if (!loaded_)
        return; // the load unloaded the form again
    if (modal && visible_)
        throw Error(400, "Form already displayed; can't show modally");
    // A modal window is modal from its first appearance: the backend need not show it twice to make it so.
    struct Leave {
        int& d;
        bool on;
        ~Leave() {
            if (on)
                --d;
        }
    } leave{modal_depth_, modal};
    if (modal)
        ++modal_depth_;
    // A window the user minimised comes back when the program shows it again, and so does the frame that
    // holds it: with no taskbar to restore it from, a menu that shows it would show nothing, and the keyboard
    // would go to whatever else is on the screen.
    for (Form* f : {this, mdi_parent()})
        if (f && f->visible_ && f->user_minimised_ && f->s_.window_state == window_state::Minimized) {
            f->user_window_state(f->before_minimise_);
            f->notify(Prop::Geometry);
        }
    visible_ = true;
    if (peer_)
        peer_->show();
    activate();
    if (modal)
        app_->backend().run_until([this] { return !loaded_ || !visible_; });
}

void Form::activate() {
    bool already = app_->active_form() == this;
    app_->form_activated(*this);
    if (peer_)
        peer_->activate();
    // Showing or focusing the active window again brings it to the front; it does not become active again.
    if (!already)
        on_activate();
}

void Form::user_activate() {
    if (app_->active_form() != this)
        activate();
}

void Form::hide() {
    touch();
    visible_ = false;
    if (peer_)
        peer_->hide();
    app_->form_unloaded(*this); // no longer a candidate for the active window
}

bool Form::unload(int mode) {
    if (!loaded_ || unloading_)
        return true;
    if (mdi_frame_) {
        for (Form* f : std::vector<Form*>(app_->forms()))
            if (f->mdi_parent_ == this && f->loaded_ && !f->unload(unload_mode::MdiForm))
                return false;
    }
    bool cancel = false;
    on_query_unload(cancel, mode);
    if (cancel)
        return false;
    on_unload(cancel);
    if (cancel)
        return false;
    unloading_ = true;
    for (auto& h : unload_hooks_)
        h();
    for (Control* c : controls_)
        if (c->kind() == Kind::Timer && c->state().enabled) {
            c->s_.enabled = false;
            app_->backend().timer_changed(*c);
        }
    peer_.reset();
    loaded_ = false;
    visible_ = false;
    owner_ = nullptr;
    unloading_ = false;
    app_->form_unloaded(*this);
    return true;
}

void Form::user_close() {
    if (!unload(unload_mode::FormControlMenu))
        return;
}

void Form::user_click() { on_click(); }
void Form::user_dblclick() { on_dblclick(); }

void Form::user_resize(int w, int h) {
    s_.width = w;
    s_.height = h;
    on_resize();
}

void Form::user_key_press(int& key_ascii) {
    if (s_.key_preview)
        on_key_press(key_ascii);
}

void Form::refresh() {
    touch();
    if (peer_)
        peer_->refresh();
}
void Form::set_focus() {
    touch();
    activate();
}
void Form::zorder(int) {
    touch();
    notify(Prop::ZOrder);
}

void Form::center_on_screen() {
    touch();
    int sw = app_->screen_width(), sh = app_->screen_height();
    move((sw - s_.width) / 2, (sh - s_.height) / 2);
}

std::string Form::caption() const { return touch(), s_.caption; }
Form& Form::caption(std::string v) {
    touch();
    s_.caption = std::move(v);
    notify(Prop::Caption);
    return *this;
}
int Form::left() const { return touch(), s_.left; }
int Form::top() const { return touch(), s_.top; }
int Form::width() const { return touch(), s_.width; }
int Form::height() const { return touch(), s_.height; }
Form& Form::left(int v) { return move(v, s_.top); }
Form& Form::top(int v) { return move(s_.left, v); }
Form& Form::width(int v) { return move(s_.left, s_.top, v); }
Form& Form::height(int v) { return move(s_.left, s_.top, s_.width, v); }
Form& Form::move(int l, int t, int w, int h) {
    touch();
    s_.left = l;
    s_.top = t;
    if (w >= 0)
        s_.width = w;
    if (h >= 0)
        s_.height = h;
    notify(Prop::Geometry);
    return *this;
}

// The frame of a window with a border, in twips: borders 4 pixels a side, the caption 26 pixels (and the menu bar
// 20 pixels when a top-level form has menus). The client size is what the programs lay their controls out in.
bool Form::has_minimise_box() const {
    touch();
    // A dialog's or tool window's title bar has the close box only.
    return s_.control_box && s_.min_button && s_.border_style != border::None &&
           s_.border_style != border::FixedDialog && s_.border_style != border::FixedToolWindow &&
           s_.border_style != border::SizableToolWindow;
}

int Form::frame_width() const {
    touch();
    return s_.border_style == border::None ? 0 : 8 * kTwipsPerPixel;
}
int Form::frame_height() const {
    touch();
    int frame = 0;
    if (s_.border_style != border::None) {
        frame = 8 * kTwipsPerPixel;
        // A window with no caption text and no buttons in its title bar has no title bar.
        if (!s_.caption.empty() || s_.control_box || s_.min_button || s_.max_button)
            frame += 26 * kTwipsPerPixel;
    }
    // A child window's menus stand in its frame's menu bar: it has none of its own.
    if (!mdi_parent_ && !menu_bar().empty())
        frame += 20 * kTwipsPerPixel;
    return frame;
}
// A maximised child window fills its frame's room: its caption joins the frame's and its buttons stand in the
// frame's menu bar, so that nothing of its own frame is left around its client area.
bool Form::frameless_now() const { return mdi_parent_ && s_.window_state == window_state::Maximized; }
int Form::scale_width() const { return std::max(0, width() - (frameless_now() ? 0 : frame_width())); }
int Form::scale_height() const { return std::max(0, height() - (frameless_now() ? 0 : frame_height())); }

void Form::room_for_children(int& width, int& height) const {
    if (s_.window_state == window_state::Maximized) {
        app_->backend().screen_available_twips(width, height);
        width -= frame_width(), height -= frame_height();
    } else {
        width = scale_width(), height = scale_height();
    }
}

double Form::display_scale() const {
    touch();
    if (s_.window_state != window_state::Normal)
        return 1.0;
    int aw = 0, ah = 0;
    // A child window is whole inside its frame, as a top-level window is on the screen.
    if (mdi_parent_)
        mdi_parent_->room_for_children(aw, ah);
    else
        app_->backend().screen_available_twips(aw, ah);
    int cw = scale_width(), ch = scale_height();
    double sx = cw > 0 ? static_cast<double>(aw - frame_width()) / cw : 1.0;
    double sy = ch > 0 ? static_cast<double>(ah - frame_height()) / ch : 1.0;
    return std::clamp(std::min(sx, sy), 0.1, 1.0);
}

#define FORM_PROP(TYPE, NAME, PROP)                                                                          \
    Form& Form::NAME(TYPE v) {                                                                               \
        touch();                                                                                             \
        s_.NAME = std::move(v);                                                                              \
        notify(Prop::PROP);                                                                                  \
        return *this;                                                                                        \
    }
FORM_PROP(int, border_style, Style)
FORM_PROP(bool, control_box, Style)
FORM_PROP(bool, min_button, Style)
FORM_PROP(bool, max_button, Style)
FORM_PROP(bool, show_in_taskbar, Style)
FORM_PROP(bool, close_request_unloads, Style)
FORM_PROP(bool, stays_behind, Style)
FORM_PROP(Color, back_color, Colors)
FORM_PROP(Color, fore_color, Colors)
FORM_PROP(std::string, icon, Style)
FORM_PROP(std::string, tag, Style)
FORM_PROP(bool, key_preview, Style)
FORM_PROP(std::string, picture, Picture)
FORM_PROP(bool, auto_redraw, Drawing)
#undef FORM_PROP

int Form::window_state() const { return touch(), s_.window_state; }
Form& Form::window_state(int v) {
    touch();
    if (s_.window_state == window_state::Normal && v != window_state::Normal)
        remember_normal();
    s_.window_state = v;
    window_state_chosen_ = true;
    user_minimised_ = false;
    if (v == window_state::Maximized) {
        s_.left = 0;
        s_.top = 0;
        if (mdi_parent_) {
            s_.width = mdi_parent_->scale_width();
            s_.height = mdi_parent_->scale_height();
        } else {
            s_.width = app_->screen_width();
            s_.height = app_->screen_height();
        }
    }
    notify(Prop::Geometry);
    if (loaded_ && !loading_)
        on_resize();
    return *this;
}
void Form::remember_normal() {
    normal_.left = s_.left, normal_.top = s_.top, normal_.width = s_.width, normal_.height = s_.height;
}

void Form::user_window_state(int v, int width, int height) {
    if (!loaded_ || s_.window_state == v)
        return;
    if (s_.window_state == window_state::Normal)
        remember_normal();
    if (v == window_state::Minimized)
        before_minimise_ = s_.window_state;
    s_.window_state = v;
    user_minimised_ = v == window_state::Minimized;
    if (width > 0 && height > 0)
        s_.width = width, s_.height = height;
    on_resize();
    // A child window minimised while it is the active one hands the activation to the child next in front,
    // as the old frames did: that child's menus then stand in the frame's menu bar.
    if (v == window_state::Minimized && mdi_parent_ && app_->active_form() == this) {
        Form* next = nullptr;
        for (Form* f : app_->forms())
            if (f != this && f->mdi_parent_ == mdi_parent_ && f->visible() &&
                f->s_.window_state != window_state::Minimized)
                next = f;
        if (next)
            next->user_activate();
    }
}

Color Form::back_color() const { return touch(), s_.back_color; }
Form& Form::font(std::string name, double size, bool bold) {
    touch();
    s_.font.name = std::move(name);
    s_.font.size = size;
    s_.font.bold = bold;
    for (Control* c : controls_)
        c->window_font(s_.font);
    notify(Prop::Font);
    return *this;
}
std::string Form::tag() const { return touch(), s_.tag; }

draw::Surface& Form::surface() {
    touch();
    return surface_;
}
void Form::cls() {
    touch();
    surface_.cls();
    notify(Prop::Drawing);
}

Form* Form::active_child() const {
    if (!mdi_frame_)
        return nullptr;
    Form* a = app_->active_form();
    if (a && a->mdi_parent_ == this)
        return a;
    Form* last = nullptr;
    for (Form* f : app_->forms())
        if (f->mdi_parent_ == this && f->visible())
            last = f;
    return last;
}

void Form::arrange(int how) {
    touch();
    if (!mdi_frame_)
        return;
    if (how == 3)
        return; // no child is ever shown as an icon here
    std::vector<Form*> kids;
    Form* active = active_child();
    for (Form* f : app_->forms())
        if (f->mdi_parent_ == this && f->visible() && f->s_.window_state != window_state::Minimized && f != active)
            kids.push_back(f);
    // The active child leads a tiling and ends a cascade, in front of the others.
    if (active && active->visible() && active->s_.window_state != window_state::Minimized) {
        if (how == 0)
            kids.push_back(active);
        else
            kids.insert(kids.begin(), active);
    }
    if (kids.empty())
        return;
    // The frame restores its maximised children before it places them (the active one first, so that no
    // other takes its place as the maximised one): cascade and tile show them all.
    std::vector<Form*> restore = kids;
    if (how == 0)
        std::rotate(restore.rbegin(), restore.rbegin() + 1, restore.rend());
    for (Form* k : restore)
        if (k->s_.window_state == window_state::Maximized) {
            k->s_.window_state = window_state::Normal;
            k->s_.left = k->normal_.left, k->s_.top = k->normal_.top;
            k->s_.width = k->normal_.width, k->s_.height = k->normal_.height;
            k->notify(Prop::Geometry);
        }
    int w = 0, h = 0;
    room_for_children(w, h);
    // The children minimised to icons keep their row along the frame's bottom, as the old frame left it: the
    // arranged windows share the room above it, and no icon lies under them.
    int icons = 0;
    for (Form* f : app_->forms())
        if (f->mdi_parent_ == this && f->visible() && f->s_.window_state == window_state::Minimized)
            icons = std::max(icons, f->frame_height());
    h = std::max(0, h - icons);
    int n = static_cast<int>(kids.size());
    for (int i = 0; i < n; ++i) {
        Form* k = kids[i];
        int kw = k->s_.width, kh = k->s_.height;
        switch (how) {
        case 1: // tile horizontally: one above the other
            k->move(0, h * i / n, w, h * (i + 1) / n - h * i / n);
            break;
        case 2: // tile vertically: side by side
            k->move(w * i / n, 0, w * (i + 1) / n - w * i / n, h);
            break;
        default: { // cascade; a window of a fixed border keeps its size, as the toolkit's cascade leaves it
            bool sizable = k->s_.border_style == border::Sizable;
            int cw = sizable ? w * 3 / 4 : kw, ch = sizable ? h * 3 / 4 : kh;
            // A step that would take a large window past the frame's edge stops where the window still
            // lies whole inside it: a cascade never pushes a window off the screen.
            int step = i * 30 * kTwipsPerPixel;
            int x = std::max(0, std::min(step, w - cw)), y = std::max(0, std::min(step, h - ch));
            if (sizable)
                k->move(x, y, cw, ch);
            else
                k->move(x, y);
            break;
        }
        }
        if (k->s_.width != kw || k->s_.height != kh)
            k->fire_event([k] { k->on_resize(); });
    }
    // The active child stays the active one, in front of the others.
    if (active && active->visible())
        active->set_focus();
}

void Form::popup_menu(Control& menu) {
    touch();
    app_->backend().popup_menu(*this, menu);
}

Control* Form::find_control(std::string_view name, int index) const {
    for (Control* c : controls_)
        if (c->index() == index && iequals(c->name(), name))
            return c;
    return nullptr;
}

std::vector<Control*> Form::menu_bar() const {
    std::vector<Control*> v;
    for (Control* c : controls_)
        if (c->kind() == Kind::Menu && c->menu_parent() == nullptr)
            v.push_back(c);
    return v;
}

} // namespace platform::ui
