// A user's actions on a control, as the view hands them over: clicks, typing, keys, picks, the mouse and
// the scroll, and the timer's tick.
#include "platform/ui/control.h"

#include "platform/ui/form.h"

#include <algorithm>
#include <filesystem>

namespace platform::ui {

// --- a user's actions
// ------------------------------------------------------------------------------------------

void Control::user_click() {
    switch (kind_) {
    case Kind::OptionButton:
        if (!s_.value) {
            // The setter also turns off the other options of the same container, which a plain
            // write to s_.value would leave on.
            value(1); // fires click
            return;
        }
        fire(on_click);
        return;
    case Kind::CheckBox:
        // Only 1 goes to 0; both 0 and 2 go to 1, so a user's click never yields the third state.
        // The new value always differs from the old one, so the setter fires click each time.
        value(s_.value == 1 ? 0 : 1);
        return;
    case Kind::Menu:
        // A menu item captioned "-" takes no click.
        if (s_.caption == "-")
            return;
        fire(on_click);
        return;
    default:
        fire(on_click);
    }
}

void Control::user_dblclick() {
    // Outside the three list kinds a double click gives a click first and then on_dblclick. An
    // option that is off gets that click from value(1), one that is on from the branch below it.
    if (kind_ == Kind::OptionButton && !s_.value)
        value(1);
    else if (kind_ != Kind::ListBox && kind_ != Kind::FileListBox && kind_ != Kind::DirListBox)
        fire(on_click);
    if (kind_ == Kind::DirListBox && s_.list_index >= 0 &&
        s_.list_index < static_cast<int>(s_.items.size())) {
        // Opening a folder of a folder list changes its path: a folder above by its whole path, a sub-folder
        // by its name under the path.
        const std::string& t = s_.items[s_.list_index].text;
        // With dir_ancestors at 2, rows 0 and 1 are used as whole paths, and row 2 is joined to
        // the current path.
        auto p =
            s_.list_index < s_.dir_ancestors ? std::filesystem::path(t) : std::filesystem::path(s_.path) / t;
        // p is built before the handler runs because t refers into items, which a handler may
        // refill. The path changes last, so the handler still sees the old one.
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
        // The caret counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped,
        // so a two-byte letter adds 1.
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
    // This relies on the start being clamped already: in a text of 5 characters, start 3 and
    // length 9 become 3 and 2.
    s_.sel_length = std::clamp(length, 0, n - s_.sel_start);
}

void Control::user_key(int key_ascii, int key_code, int shift) {
    int moved = key_code;
    if (on_key_down && key_code) {
        int k = key_code;
        on_key_down(k, shift);
        // The caret step below goes by what the handler left in k, while key up still gets the
        // original key_code.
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
        // The form sees the key before the control does, if its key_preview is set. k goes by
        // reference, so the form's handler can replace it, and 0 keeps it from both the control's
        // handler and the text.
        form_->user_key_press(k);
        if (k && on_key_press)
            on_key_press(k);
        if (k && kind_ == Kind::TextBox && !s_.locked) {
            if (k == 8) {
                if (!s_.text.empty()) {
                    // Remove the last character (UTF-8 aware).
                    std::size_t i = s_.text.size() - 1;
                    // Steps back to the character's first byte: for "a" and a two-byte letter, i
                    // goes from 2 to 1 and "a" is left.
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
    // An added pick keeps the other rows selected; a plain one, below, deselects them all first.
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
        // Click fires even when the item picked is the one already shown.
        fire(on_click);
        return;
    }
    if (kind_ == Kind::DriveListBox) {
        s_.list_index = at;
        notify(Prop::ListIndex);
        drive(s_.items[at].text);
        return;
    }
    // Picking the current row again still counts as a click, though the index does not change.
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
    // The row stays the current one although it is no longer selected.
    s_.list_index = at;
    notify(Prop::Selection);
    fire(on_click);
}

void Control::user_mouse(int what, int button, int shift, double x, double y) {
    // 0 is down, 1 is up and any other number is a move; none of them reaches a handler while the
    // form is loading.
    auto& h = what == 0 ? on_mouse_down : what == 1 ? on_mouse_up : on_mouse_move;
    if (h && !form_->loading())
        h(button, shift, x, y);
}

void Control::user_scroll(int v) {
    // min may be greater than max, and std::clamp needs its bounds in order: with min 100 and max
    // 0, 120 becomes 100.
    s_.value = std::clamp(v, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
    notify(Prop::Value);
    fire(on_change);
}

void Control::user_focus() {
    fire(on_got_focus);
}

void Control::fire_timer() {
    // A tick that arrives after the form is unloaded or the timer is switched off is dropped here.
    if (kind_ == Kind::Timer && s_.enabled && s_.interval > 0 && form_->loaded())
        fire(on_timer);
}

} // namespace platform::ui
