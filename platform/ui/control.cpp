#include "platform/ui/control.h"
#include "platform/ui/control_parts.h"

#include "platform/ui/app.h"
#include "platform/ui/form.h"

#include <algorithm>

namespace platform::ui {

namespace detail {
void on_form_unload(Form& form, std::function<void()> f) {
    form.add_unload_hook(std::move(f));
}
void touch_form(const Form& form) {
    form.touch();
}
} // namespace detail

const char* kind_name(Kind k) {
    switch (k) {
    case Kind::Label:
        return "Label";
    case Kind::CommandButton:
        return "CommandButton";
    case Kind::OptionButton:
        return "OptionButton";
    case Kind::CheckBox:
        return "CheckBox";
    case Kind::TextBox:
        return "TextBox";
    case Kind::ListBox:
        return "ListBox";
    case Kind::ComboBox:
        return "ComboBox";
    case Kind::Frame:
        return "Frame";
    case Kind::PictureBox:
        return "PictureBox";
    case Kind::Image:
        return "Image";
    case Kind::Shape:
        return "Shape";
    case Kind::Line:
        return "Line";
    case Kind::Timer:
        return "Timer";
    case Kind::DriveListBox:
        return "DriveListBox";
    case Kind::DirListBox:
        return "DirListBox";
    case Kind::FileListBox:
        return "FileListBox";
    case Kind::HScrollBar:
        return "HScrollBar";
    case Kind::VScrollBar:
        return "VScrollBar";
    case Kind::ProgressBar:
        return "ProgressBar";
    case Kind::TabStrip:
        return "TabStrip";
    case Kind::ListView:
        return "ListView";
    case Kind::Grid:
        return "Grid";
    case Kind::Menu:
        return "Menu";
    case Kind::CommonDialog:
        return "CommonDialog";
    }
    return "?";
}

namespace {
ControlState default_state(Kind k) {
    ControlState s;
    switch (k) {
    case Kind::Label:
        s.back_style = 1;
        s.width = 1215;
        s.height = 255;
        break;
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
    case Kind::DriveListBox:
        s.back_color = kWindowBack;
        s.border_style = 1;
        break;
    case Kind::Grid:
    case Kind::ListView:
        s.back_color = kWindowBack;
        s.width = 4800;
        s.height = 2400;
        break;
    case Kind::Timer:
        s.enabled = true;
        s.interval = 0;
        break;
    case Kind::Shape:
        s.back_style = 0;
        s.back_color = kWindowBack;
        s.border_style = 1;
        break;
    case Kind::Line:
    case Kind::Frame:
        s.border_style = 1;
        break;
    case Kind::Image:
        s.back_style = 0;
        break;
    case Kind::ProgressBar:
        s.max = 100;
        break;
    case Kind::HScrollBar:
    case Kind::VScrollBar:
        s.max = 32767;
        break;
    default:
        break;
    }
    return s;
}

} // namespace

std::string cut_at_nul(std::string v) {
    auto z = v.find('\0');
    if (z != std::string::npos)
        v.resize(z);
    return v;
}

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index), s_(default_state(kind)) {
    s_.font = form.state().font;
    form_->add_control(this);
}

Control::~Control() {
    form_->remove_control(this);
}

std::string Control::qualified_name() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::reset() {
    s_ = default_state(kind_);
    s_.font = form_->state().font;
    container_ = nullptr;
    menu_parent_ = nullptr;
}

void Control::touch() const {
    form_->touch();
}

void Control::notify(Prop p) {
    if (form_->peer() && !form_->loading())
        form_->peer()->changed(*this, p);
}

void Control::fire(const Handler<void()>& f) {
    if (f && !form_->loading())
        f();
}

void Control::copy_design_from(const Control& other) {
    s_ = other.s_;
    // A loaded element comes in front, as the control it copies did when it was made.
    s_.stacking = form_->stacking_front();
    container_ = other.container_;
    menu_parent_ = other.menu_parent_;
    if (form_->peer())
        form_->peer()->control_added(*this);
}

// --- placement
// -------------------------------------------------------------------------------------------------

int Control::left() const {
    return touch(), s_.left;
}
int Control::top() const {
    return touch(), s_.top;
}
int Control::width() const {
    return touch(), s_.width;
}
int Control::height() const {
    return touch(), s_.height;
}
Control& Control::left(int v) {
    return move(v, s_.top);
}
Control& Control::top(int v) {
    return move(s_.left, v);
}
Control& Control::width(int v) {
    return move(s_.left, s_.top, v);
}
Control& Control::height(int v) {
    return move(s_.left, s_.top, s_.width, v);
}
Control& Control::move(int l, int t, int w, int h) {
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
Control& Control::in(Control& c) {
    touch();
    container_ = &c;
    notify(Prop::Geometry);
    return *this;
}
Control& Control::under(Control& parent) {
    touch();
    menu_parent_ = &parent;
    notify(Prop::All);
    return *this;
}

// --- common properties
// -----------------------------------------------------------------------------------------

std::string Control::caption() const {
    return touch(), s_.caption;
}
Control& Control::caption(std::string v) {
    touch();
    v = cut_at_nul(std::move(v));
    bool changed = v != s_.caption;
    s_.caption = std::move(v);
    notify(Prop::Caption);
    // A label tells of every change of its caption, as the toolkit's labels do.
    if (changed && kind_ == Kind::Label)
        fire(on_change);
    return *this;
}

std::string Control::text() const {
    touch();
    switch (kind_) {
    case Kind::Label:
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::Frame:
    case Kind::Menu:
        return s_.caption;
    case Kind::ListBox:
    case Kind::FileListBox:
        return s_.list_index >= 0 && s_.list_index < static_cast<int>(s_.items.size())
                   ? s_.items[s_.list_index].text
                   : std::string();
    default:
        return s_.text;
    }
}

void Control::set_text_internal(std::string v, bool fire_change) {
    v = cut_at_nul(std::move(v));
    if (kind_ == Kind::TextBox && !s_.multi_line) {
        // A single-line box shows its text up to the first line break; the text itself is kept.
    }
    if (kind_ == Kind::TextBox && s_.max_length > 0) {
        // max_length limits typing only, as the toolkit does.
    }
    bool changed = v != s_.text;
    s_.text = std::move(v);
    if (kind_ == Kind::TextBox || kind_ == Kind::ComboBox) {
        int n = 0;
        for (unsigned char ch : s_.text)
            n += (ch & 0xC0) != 0x80;
        s_.sel_start = std::min(s_.sel_start, n);
        s_.sel_length = 0;
    }
    if (kind_ == Kind::ComboBox) {
        auto it = std::find_if(s_.items.begin(), s_.items.end(), [&](auto& i) { return i.text == s_.text; });
        s_.list_index = it == s_.items.end() ? -1 : static_cast<int>(it - s_.items.begin());
    }
    notify(Prop::Text);
    if (changed && fire_change)
        fire(on_change);
}

Control& Control::text(std::string v) {
    touch();
    switch (kind_) {
    case Kind::Label:
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::Frame:
    case Kind::Menu:
        return caption(std::move(v));
    default:
        set_text_internal(std::move(v), true);
        return *this;
    }
}

bool Control::visible() const {
    return touch(), s_.visible;
}
Control& Control::visible(bool v) {
    touch();
    s_.visible = v;
    notify(Prop::Visible);
    if (companion_)
        companion_->visible(v);
    return *this;
}
Control& Control::shown_with(Control* companion) {
    companion_ = companion;
    if (companion_)
        companion_->visible(s_.visible);
    return *this;
}
bool Control::enabled() const {
    return touch(), s_.enabled;
}
Control& Control::enabled(bool v) {
    touch();
    bool was = s_.enabled;
    s_.enabled = v;
    if (kind_ == Kind::Timer && was != v)
        form_->app().backend().timer_changed(*this);
    notify(Prop::Enabled);
    return *this;
}
Color Control::back_color() const {
    return touch(), s_.back_color;
}
Control& Control::back_color(Color v) {
    touch();
    s_.back_color = v;
    notify(Prop::Colors);
    return *this;
}
Color Control::fore_color() const {
    return touch(), s_.fore_color;
}
Control& Control::fore_color(Color v) {
    touch();
    s_.fore_color = v;
    notify(Prop::Colors);
    return *this;
}
const FontChoice& Control::font() const {
    return touch(), s_.font;
}
Control& Control::font(const FontChoice& f) {
    return set_font(f, font_part::All);
}
Control& Control::set_font(const FontChoice& f, int own) {
    touch();
    s_.font = f;
    s_.own_font |= own;
    notify(Prop::Font);
    return *this;
}
void Control::window_font(const FontChoice& f) {
    FontChoice mine = s_.font;
    if (!(s_.own_font & font_part::Name))
        mine.name = f.name;
    if (!(s_.own_font & font_part::Size))
        mine.size = f.size;
    if (!(s_.own_font & font_part::Bold))
        mine.bold = f.bold;
    if (!(s_.own_font & font_part::Style))
        mine.italic = f.italic, mine.underline = f.underline;
    if (mine == s_.font)
        return;
    s_.font = mine;
    notify(Prop::Font);
}
Control& Control::font(std::string name, double size, bool bold) {
    FontChoice f = s_.font;
    f.name = std::move(name);
    f.size = size;
    f.bold = bold;
    return set_font(f, font_part::Name | font_part::Size | font_part::Bold);
}
Control& Control::font_name(std::string v) {
    FontChoice f = s_.font;
    f.name = std::move(v);
    return set_font(f, font_part::Name);
}
Control& Control::font_size(double v) {
    FontChoice f = s_.font;
    f.size = v;
    return set_font(f, font_part::Size);
}
Control& Control::font_bold(bool v) {
    FontChoice f = s_.font;
    f.bold = v;
    return set_font(f, font_part::Bold);
}

#define SIMPLE_PROP(TYPE, NAME, PROP)                                                                        \
    Control& Control::NAME(TYPE v) {                                                                         \
        touch();                                                                                             \
        s_.NAME = std::move(v);                                                                              \
        notify(Prop::PROP);                                                                                  \
        return *this;                                                                                        \
    }
SIMPLE_PROP(int, alignment, Style)
SIMPLE_PROP(int, border_style, Style)
SIMPLE_PROP(int, style, Style)
SIMPLE_PROP(int, back_style, Colors)
SIMPLE_PROP(bool, auto_size, Geometry)
SIMPLE_PROP(bool, word_wrap, Style)
SIMPLE_PROP(bool, multi_line, Style)
SIMPLE_PROP(bool, locked, Style)
SIMPLE_PROP(int, scroll_bars, Style)
SIMPLE_PROP(int, max_length, Style)
SIMPLE_PROP(std::string, tooltip, Style)
SIMPLE_PROP(std::string, tag, Style)
SIMPLE_PROP(int, tab_index, Style)
SIMPLE_PROP(bool, tab_stop, Style)
SIMPLE_PROP(int, columns, Style)
SIMPLE_PROP(int, multi_select, Style)
SIMPLE_PROP(bool, sorted, Style)
SIMPLE_PROP(bool, stretch, Picture)
SIMPLE_PROP(bool, parked, Geometry)
SIMPLE_PROP(int, shape, Style)
SIMPLE_PROP(int, border_width, Style)
SIMPLE_PROP(Color, border_color, Colors)
SIMPLE_PROP(int, fill_style, Colors)
SIMPLE_PROP(Color, fill_color, Colors)
SIMPLE_PROP(int, small_change, Value)
SIMPLE_PROP(int, large_change, Value)
#undef SIMPLE_PROP

int Control::alignment() const {
    return touch(), s_.alignment;
}
int Control::border_style() const {
    return touch(), s_.border_style;
}
int Control::style() const {
    return touch(), s_.style;
}
int Control::back_style() const {
    return touch(), s_.back_style;
}
bool Control::locked() const {
    return touch(), s_.locked;
}
std::string Control::tooltip() const {
    return touch(), s_.tooltip;
}
std::string Control::tag() const {
    return touch(), s_.tag;
}
int Control::tab_index() const {
    return touch(), s_.tab_index;
}
int Control::multi_select() const {
    return touch(), s_.multi_select;
}

int Control::sel_start() const {
    return touch(), s_.sel_start;
}
Control& Control::sel_start(int v) {
    touch();
    int n = 0;
    for (unsigned char ch : s_.text)
        n += (ch & 0xC0) != 0x80;
    s_.sel_start = std::clamp(v, 0, n);
    s_.sel_length = 0;
    notify(Prop::Selection);
    return *this;
}
int Control::sel_length() const {
    return touch(), s_.sel_length;
}
Control& Control::sel_length(int v) {
    touch();
    s_.sel_length = std::max(0, v);
    notify(Prop::Selection);
    return *this;
}

void Control::set_focus() {
    touch();
    if (!s_.visible || !s_.enabled)
        throw Error(5, "Invalid procedure call or argument");
    notify(Prop::Focus);
}
void Control::refresh() {
    touch();
    notify(Prop::Drawing);
}
void Control::zorder(int position) {
    touch();
    // Kept in the model, so that a view made later (a window shown after its load moved a control, a shot)
    // stacks the controls as the program left them.
    s_.stacking = position == 0 ? form_->stacking_front() : form_->stacking_back();
    notify(Prop::ZOrder);
}

} // namespace platform::ui
