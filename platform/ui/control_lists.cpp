// A control's lists: the items of list and combo boxes, and the drives, folders and files that the
// file-system lists show.
#include "platform/ui/control.h"
#include "platform/ui/control_parts.h"

#include "platform/draw/fonts.h"
#include "platform/files/drives.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace platform::ui {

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
    // The toolkit scrolls a list box to the item code chooses, as few rows as bring it on show.
    if (v >= 0 && s_.columns <= 0 &&
        (kind_ == Kind::ListBox || kind_ == Kind::FileListBox || kind_ == Kind::DirListBox)) {
        const int rows = list_rows_on_show(*this);
        if (v < s_.top_index)
            s_.top_index = v;
        else if (v >= s_.top_index + rows)
            s_.top_index = v - rows + 1;
    }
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
int list_row_pixels(const Control& c) {
    const auto& s = c.state();
    const double scale = c.form().display_scale();
    const double em = s.font.size * scale * 96 / 72;
    // A list box keeps the rows its design counts (three months in 720 twips at 11.25 pt): one em apart.
    if (c.kind() == Kind::ListBox)
        return std::max(1, static_cast<int>(std::lround(em)));
    const draw::Font face{s.font.name, s.font.size, s.font.bold, s.font.italic, s.font.underline};
    const double line = draw::font_metrics(face).whole_line * scale / kTwipsPerPixel;
    return std::max(1, static_cast<int>(std::lround(std::max(em, line))));
}

int list_rows_on_show(const Control& c) {
    // The desktop list's frame and the margins its view sets around a row with a check box, in pixels.
    constexpr int kListFrame = 1, kCheckRowMargins = 2, kCheckBox = 12;
    const auto& s = c.state();
    const double scale = c.form().display_scale();
    const int height = static_cast<int>(std::lround(s.height * scale / kTwipsPerPixel));
    int row = list_row_pixels(c);
    if (c.kind() == Kind::ListBox && s.style == 1)
        row = std::max(row, kCheckBox) + kCheckRowMargins;
    return std::max(1, (height - 2 * kListFrame) / row);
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

Control& Control::list_drives() {
    touch();
    s_.items.clear();
    s_.list_index = -1;
    s_.top_index = 0;
    const files::DriveTable table = files::DriveTable::current();
    for (const auto& d : table.drives())
        s_.items.push_back({files::drive_list_value(d), 0, false, files::drive_list_shown(d)});
    notify(Prop::Items);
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

} // namespace platform::ui
