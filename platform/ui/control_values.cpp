// A control's values: a scroll bar's, a check box's or an option's value and range, a menu's check, its
// picture, a line's ends and a timer's interval.
#include "platform/ui/control.h"

#include "platform/ui/app.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <filesystem>

namespace platform::ui {

// --- values
// ----------------------------------------------------------------------------------------------------

int Control::value() const {
    return touch(), s_.value;
}

void Control::option_group_clear() {
    // A group is the options sharing one container on the form, so options in two containers don't
    // affect each other. Those turned off notify the view but fire no click.
    for (Control* c : form_->controls())
        if (c != this && c->kind_ == Kind::OptionButton && c->container_ == container_ && c->s_.value) {
            c->s_.value = 0;
            c->notify(Prop::Value);
        }
}

Control& Control::value(int v) {
    touch();
    switch (kind_) {
    case Kind::OptionButton: {
        bool on = v != 0;
        bool was = s_.value != 0;
        s_.value = on ? 1 : 0;
        // The group is cleared before click fires, so the handler finds this option as the only
        // one on in its container.
        if (on)
            option_group_clear();
        notify(Prop::Value);
        // Setting an option on fires its click (also when it was on already); setting it off fires nothing.
        if (on)
            fire(on_click);
        (void)was;
        break;
    }
    case Kind::CheckBox: {
        // Any negative number counts as checked: -1 gives 1, 0 stays 0 and 5 gives 2. Unlike an
        // option, a check box fires click only when its state changes.
        int nv = std::clamp(v < 0 ? 1 : v, 0, 2);
        bool changed = nv != s_.value;
        s_.value = nv;
        notify(Prop::Value);
        if (changed)
            fire(on_click);
        break;
    }
    case Kind::ProgressBar:
        // A progress bar pulls a value outside its range to the nearest end without an error or an
        // event: with 0 to 100, 130 becomes 100.
        if (v < s_.min)
            v = s_.min;
        s_.value = std::min(v, s_.max);
        notify(Prop::Value);
        break;
    case Kind::HScrollBar:
    case Kind::VScrollBar: {
        // A scroll bar refuses a value outside its range before anything is written, so the old
        // one stands. The ends may be in either order: min 100 and max 0 accept 40.
        if (v < std::min(s_.min, s_.max) || v > std::max(s_.min, s_.max))
            throw Error(380, "Invalid property value");
        bool changed = v != s_.value;
        s_.value = v;
        notify(Prop::Value);
        if (changed)
            fire(on_change);
        break;
    }
    default:
        s_.value = v;
        notify(Prop::Value);
        break;
    }
    return *this;
}

int Control::min() const {
    return touch(), s_.min;
}
int Control::max() const {
    return touch(), s_.max;
}
Control& Control::min(int v) {
    touch();
    s_.min = v;
    notify(Prop::Value);
    return *this;
}
Control& Control::max(int v) {
    touch();
    s_.max = v;
    // Lowering max takes a progress bar's value down with it: 80 becomes 50 when max is set to 50.
    // Other kinds keep their value.
    if (kind_ == Kind::ProgressBar && s_.value > v)
        s_.value = v;
    notify(Prop::Value);
    return *this;
}

bool Control::checked() const {
    return touch(), s_.checked;
}
Control& Control::checked(bool v) {
    touch();
    s_.checked = v;
    notify(Prop::Checked);
    return *this;
}

// --- pictures
// --------------------------------------------------------------------------------------------------

int Control::load_picture(const std::string& path) {
    touch();
    // An empty path removes the picture and counts as success.
    if (path.empty()) {
        s_.picture.clear();
        notify(Prop::Picture);
        return 0;
    }
    std::error_code ec;
    // The error_code overload reports a path that can't be examined as false instead of throwing.
    // The old picture is then dropped and the caller gets the error as a return value.
    if (!std::filesystem::is_regular_file(path, ec)) {
        s_.picture.clear();
        notify(Prop::Picture);
        return err::FileNotFound;
    }
    s_.picture = path;
    notify(Prop::Picture);
    return 0;
}
std::string Control::picture() const {
    return touch(), s_.picture;
}
Control& Control::picture(std::string path) {
    // The result code is dropped here, so a caller who must know whether the file was found uses
    // load_picture.
    load_picture(path);
    return *this;
}

Control& Control::line(int x1, int y1, int x2, int y2) {
    touch();
    s_.x1 = x1;
    s_.y1 = y1;
    s_.x2 = x2;
    s_.y2 = y2;
    notify(Prop::Geometry);
    return *this;
}

int Control::interval() const {
    return touch(), s_.interval;
}
Control& Control::interval(int ms) {
    touch();
    // A negative interval becomes 0, and at 0 fire_timer lets no tick through.
    s_.interval = std::max(0, ms);
    // The backend is told directly, not through notify, each time the interval is set, even to the
    // same number.
    form_->app().backend().timer_changed(*this);
    return *this;
}

} // namespace platform::ui
