#include "platform/ui/control.h"

#include "platform/ui/app.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <filesystem>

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

std::string cut_at_nul(std::string v) {
    auto z = v.find('\0');
    if (z != std::string::npos)
        v.resize(z);
    return v;
}

} // namespace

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

void Control::fire(const std::function<void()>& f) {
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

// --- values
// ----------------------------------------------------------------------------------------------------

int Control::value() const {
    return touch(), s_.value;
}

void Control::option_group_clear() {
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
        int nv = std::clamp(v < 0 ? 1 : v, 0, 2);
        bool changed = nv != s_.value;
        s_.value = nv;
        notify(Prop::Value);
        if (changed)
            fire(on_click);
        break;
    }
    case Kind::ProgressBar:
        if (v < s_.min)
            v = s_.min;
        s_.value = std::min(v, s_.max);
        notify(Prop::Value);
        break;
    case Kind::HScrollBar:
    case Kind::VScrollBar: {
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
    if (kind_ == Kind::ProgressBar && s_.value > v)
        s_.value = v;
    notify(Prop::Value);
    return *this;
}

// --- lists
// -----------------------------------------------------------------------------------------------------

void Control::add_item(std::string text, int at) {
    touch();
    ListItem item{cut_at_nul(std::move(text))};
    int n = static_cast<int>(s_.items.size());
    if (at < 0 || at > n) {
        if (at > n)
            throw Error(5, "Invalid procedure call or argument");
        if (s_.sorted) {
            auto it = std::upper_bound(s_.items.begin(), s_.items.end(), item.text,
                                       [](const std::string& t, const ListItem& i) { return t < i.text; });
            at = static_cast<int>(it - s_.items.begin());
        } else {
            at = n;
        }
    }
    s_.items.insert(s_.items.begin() + at, std::move(item));
    if (s_.list_index >= at)
        ++s_.list_index;
    notify(Prop::Items);
}

void Control::remove_item(int at) {
    touch();
    if (at < 0 || at >= static_cast<int>(s_.items.size()))
        throw Error(5, "Invalid procedure call or argument");
    s_.items.erase(s_.items.begin() + at);
    if (s_.list_index == at)
        s_.list_index = -1;
    else if (s_.list_index > at)
        --s_.list_index;
    notify(Prop::Items);
}

void Control::clear() {
    touch();
    s_.items.clear();
    s_.list_index = -1;
    s_.top_index = 0;
    if (kind_ == Kind::ComboBox)
        s_.text.clear();
    notify(Prop::Items);
}

int Control::list_count() const {
    return touch(), static_cast<int>(s_.items.size());
}
std::string Control::list(int at) const {
    touch();
    if (at < 0 || at >= static_cast<int>(s_.items.size()))
        return {};
    return s_.items[at].text;
}
void Control::list(int at, std::string text) {
    touch();
    if (at < 0)
        throw Error(381, "Invalid property array index");
    if (at >= static_cast<int>(s_.items.size())) {
        add_item(std::move(text));
        return;
    }
    s_.items[at].text = cut_at_nul(std::move(text));
    notify(Prop::Items);
}
int Control::list_index() const {
    return touch(), s_.list_index;
}
Control& Control::list_index(int v) {
    touch();
    if (v < -1 || v >= static_cast<int>(s_.items.size()))
        throw Error(380, "Invalid property value");
    bool changed = v != s_.list_index;
    s_.list_index = v;
    if (s_.multi_select == 0)
        for (int i = 0; i < static_cast<int>(s_.items.size()); ++i)
            s_.items[i].selected = i == v;
    else if (v >= 0)
        s_.items[v].selected = true;
    if (kind_ == Kind::ComboBox)
        s_.text = v >= 0 ? s_.items[v].text : std::string();
    notify(Prop::ListIndex);
    // The toolkit fires the click of a list, a combo and a drive or folder list when code changes the index.
    if (changed)
        fire(on_click);
    return *this;
}
bool Control::selected(int at) const {
    touch();
    return at >= 0 && at < static_cast<int>(s_.items.size()) && s_.items[at].selected;
}
void Control::selected(int at, bool v) {
    touch();
    if (at < 0 || at >= static_cast<int>(s_.items.size()))
        throw Error(381, "Invalid property array index");
    if (s_.multi_select == 0) {
        if (v)
            list_index(at);
        else if (s_.list_index == at) {
            s_.items[at].selected = false;
            s_.list_index = -1;
            notify(Prop::Selection);
        }
        return;
    }
    bool changed = s_.items[at].selected != v;
    s_.items[at].selected = v;
    s_.list_index = at;
    notify(Prop::Selection);
    if (changed)
        fire(on_click);
}
long Control::item_data(int at) const {
    touch();
    return at >= 0 && at < static_cast<int>(s_.items.size()) ? s_.items[at].item_data : 0;
}
void Control::item_data(int at, long v) {
    touch();
    if (at < 0 || at >= static_cast<int>(s_.items.size()))
        throw Error(381, "Invalid property array index");
    s_.items[at].item_data = v;
}
int Control::sel_count() const {
    touch();
    return static_cast<int>(
        std::count_if(s_.items.begin(), s_.items.end(), [](auto& i) { return i.selected; }));
}
int Control::top_index() const {
    return touch(), s_.top_index;
}
Control& Control::top_index(int v) {
    touch();
    s_.top_index = std::max(0, v);
    notify(Prop::Selection);
    return *this;
}

// --- pictures
// --------------------------------------------------------------------------------------------------

int Control::load_picture(const std::string& path) {
    touch();
    if (path.empty()) {
        s_.picture.clear();
        notify(Prop::Picture);
        return 0;
    }
    std::error_code ec;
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
    s_.interval = std::max(0, ms);
    form_->app().backend().timer_changed(*this);
    return *this;
}

// --- file-system lists -------------------------------------------------------------------------------------

std::string Control::path() const {
    return touch(), s_.path;
}
std::string Control::pattern() const {
    return touch(), s_.pattern;
}
std::string Control::drive() const {
    return touch(), s_.drive;
}
Control& Control::path(std::string v) {
    touch();
    bool changed = v != s_.path;
    s_.path = std::move(v);
    refresh_file_lists();
    if (changed)
        fire(on_change);
    return *this;
}
Control& Control::pattern(std::string v) {
    touch();
    s_.pattern = std::move(v);
    refresh_file_lists();
    return *this;
}
Control& Control::drive(std::string v) {
    touch();
    bool changed = v != s_.drive;
    s_.drive = std::move(v);
    notify(Prop::Text);
    if (changed)
        fire(on_change);
    return *this;
}

void Control::refresh_file_lists() {
    namespace fs = std::filesystem;
    if (kind_ != Kind::DirListBox && kind_ != Kind::FileListBox) {
        notify(Prop::Items);
        return;
    }
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(s_.path, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        bool dir = it->is_directory(ec);
        if ((kind_ == Kind::DirListBox) != dir)
            continue;
        names.push_back(it->path().filename().string());
    }
    auto lower = [](std::string s) {
        for (auto& c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    std::sort(names.begin(), names.end(), [&](auto& a, auto& b) { return lower(a) < lower(b); });
    if (kind_ == Kind::FileListBox) {
        // Patterns "*.bmp;*.png", case-insensitive as the old file lists matched.
        std::vector<std::string> pats;
        std::string p;
        for (char c : s_.pattern + ";") {
            if (c == ';') {
                if (!p.empty())
                    pats.push_back(lower(p));
                p.clear();
            } else {
                p += c;
            }
        }
        auto match = [](const std::string& pat, const std::string& s) {
            std::size_t pi = 0, si = 0, star = std::string::npos, mark = 0;
            while (si < s.size()) {
                if (pi < pat.size() && (pat[pi] == '?' || pat[pi] == s[si])) {
                    ++pi, ++si;
                } else if (pi < pat.size() && pat[pi] == '*') {
                    star = pi++;
                    mark = si;
                } else if (star != std::string::npos) {
                    pi = star + 1;
                    si = ++mark;
                } else {
                    return false;
                }
            }
            while (pi < pat.size() && pat[pi] == '*')
                ++pi;
            return pi == pat.size();
        };
        std::vector<std::string> kept;
        for (auto& n : names) {
            std::string ln = lower(n);
            for (auto& pat : pats)
                if (match(pat, ln) || (pat == "*.*")) {
                    kept.push_back(n);
                    break;
                }
        }
        names = std::move(kept);
    }
    s_.items.clear();
    s_.dir_ancestors = 0;
    if (kind_ == Kind::DirListBox && !s_.path.empty()) {
        // The way up: the folders above (and the folder itself), so that a user can climb to a parent.
        fs::path here = fs::absolute(fs::path(s_.path), ec).lexically_normal();
        std::vector<std::string> above;
        for (fs::path p = here; !p.empty(); p = p.parent_path()) {
            std::string t = p.string();
            if (t.size() > 1 && t.back() == '/')
                t.pop_back();
            above.push_back(t);
            if (p == p.parent_path())
                break;
        }
        for (auto it = above.rbegin(); it != above.rend(); ++it)
            s_.items.push_back(ListItem{*it});
        s_.dir_ancestors = static_cast<int>(above.size());
    }
    for (auto& n : names)
        s_.items.push_back(ListItem{n});
    s_.list_index = -1;
    notify(Prop::Items);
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

// --- a user's actions
// ------------------------------------------------------------------------------------------

void Control::user_click() {
    switch (kind_) {
    case Kind::OptionButton:
        if (!s_.value) {
            value(1); // fires click
            return;
        }
        fire(on_click);
        return;
    case Kind::CheckBox:
        value(s_.value == 1 ? 0 : 1);
        return;
    case Kind::Menu:
        if (s_.caption == "-")
            return;
        fire(on_click);
        return;
    default:
        fire(on_click);
    }
}

void Control::user_dblclick() {
    if (kind_ == Kind::OptionButton && !s_.value)
        value(1);
    else if (kind_ != Kind::ListBox && kind_ != Kind::FileListBox && kind_ != Kind::DirListBox)
        fire(on_click);
    if (kind_ == Kind::DirListBox && s_.list_index >= 0 &&
        s_.list_index < static_cast<int>(s_.items.size())) {
        // Opening a folder of a folder list changes its path: a folder above by its whole path, a sub-folder
        // by its name under the path.
        const std::string& t = s_.items[s_.list_index].text;
        auto p =
            s_.list_index < s_.dir_ancestors ? std::filesystem::path(t) : std::filesystem::path(s_.path) / t;
        fire(on_dblclick);
        path(p.string());
        return;
    }
    fire(on_dblclick);
}

void Control::user_type(const std::string& text) {
    if (kind_ == Kind::TextBox || kind_ == Kind::ComboBox) {
        set_text_internal(text, true);
        int n = 0;
        for (unsigned char ch : s_.text)
            n += (ch & 0xC0) != 0x80;
        s_.sel_start = n;
        notify(Prop::Selection);
    } else {
        throw Error(5, "cannot type into a " + std::string(kind_name(kind_)));
    }
}

void Control::user_caret(int start, int length) {
    int n = 0;
    for (unsigned char ch : s_.text)
        n += (ch & 0xC0) != 0x80;
    s_.sel_start = std::clamp(start, 0, n);
    s_.sel_length = std::clamp(length, 0, n - s_.sel_start);
}

void Control::user_key(int key_ascii, int key_code, int shift) {
    int moved = key_code;
    if (on_key_down && key_code) {
        int k = key_code;
        on_key_down(k, shift);
        moved = k;
    }
    // Ctrl+Home and Ctrl+End take the caret to the text's start and end, in a locked box too.
    if (kind_ == Kind::TextBox && (shift & 2) != 0 && (moved == 36 || moved == 35)) {
        int n = 0;
        for (unsigned char ch : s_.text)
            n += (ch & 0xC0) != 0x80;
        user_caret(moved == 36 ? 0 : n, 0);
        notify(Prop::Selection);
    }
    if (key_ascii) {
        int k = key_ascii;
        form_->user_key_press(k);
        if (k && on_key_press)
            on_key_press(k);
        if (k && kind_ == Kind::TextBox && !s_.locked) {
            if (k == 8) {
                if (!s_.text.empty()) {
                    // Remove the last character (UTF-8 aware).
                    std::size_t i = s_.text.size() - 1;
                    while (i > 0 && (static_cast<unsigned char>(s_.text[i]) & 0xC0) == 0x80)
                        --i;
                    set_text_internal(s_.text.substr(0, i), true);
                }
            } else if (k == 13) {
                if (s_.multi_line)
                    set_text_internal(s_.text + "\r\n", true);
            } else if (k >= 32) {
                std::string ch;
                if (k < 0x80)
                    ch = static_cast<char>(k);
                set_text_internal(s_.text + ch, true);
            }
        }
    }
    if (on_key_up && key_code) {
        int k = key_code;
        on_key_up(k, shift);
    }
}

void Control::user_pick(int at, bool add) {
    if (at < 0 || at >= static_cast<int>(s_.items.size()))
        throw Error(5, "no item " + std::to_string(at));
    if (s_.multi_select != 0 && add) {
        s_.items[at].selected = true;
        s_.list_index = at;
        notify(Prop::Selection);
        fire(on_click);
        return;
    }
    if (s_.multi_select != 0)
        for (auto& i : s_.items)
            i.selected = false;
    if (kind_ == Kind::ComboBox) {
        bool changed = s_.list_index != at;
        s_.list_index = at;
        s_.text = s_.items[at].text;
        notify(Prop::ListIndex);
        (void)changed;
        fire(on_click);
        return;
    }
    if (kind_ == Kind::DriveListBox) {
        s_.list_index = at;
        notify(Prop::ListIndex);
        drive(s_.items[at].text);
        return;
    }
    if (s_.list_index == at && s_.multi_select == 0) {
        fire(on_click);
        return;
    }
    list_index(at);
}

void Control::user_unpick(int at) {
    if (at < 0 || at >= static_cast<int>(s_.items.size()))
        throw Error(5, "no item " + std::to_string(at));
    s_.items[at].selected = false;
    s_.list_index = at;
    notify(Prop::Selection);
    fire(on_click);
}

void Control::user_mouse(int what, int button, int shift, double x, double y) {
    auto& h = what == 0 ? on_mouse_down : what == 1 ? on_mouse_up : on_mouse_move;
    if (h && !form_->loading())
        h(button, shift, x, y);
}

void Control::user_scroll(int v) {
    s_.value = std::clamp(v, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
    notify(Prop::Value);
    fire(on_change);
}

void Control::user_focus() {
    fire(on_got_focus);
}

void Control::fire_timer() {
    if (kind_ == Kind::Timer && s_.enabled && s_.interval > 0 && form_->loaded())
        fire(on_timer);
}

} // namespace platform::ui
