/*
 * Turns the names in a script's commands into live windows and controls, and refuses with a
 * DriverError what a user could not do at that moment. A lookup goes from form() through control()
 * or grid(); the `_target` methods add the checks for one sort of act and hand back a reference
 * for the caller to act on. The checks read the state as it is when they are called, so an act
 * that opens a box or hides a window makes an earlier result stale. The `show_` methods only
 * report: they turn windows, lists, boxes and recorded events into text. note_windows gathers
 * across calls which windows have been seen and what was wrong with them.
 */
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/ui/caption_lines.h"

#include "platform/draw/surface.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace platform::headless {

// Escapes quotes, backslashes, tabs and line ends so that a text of several lines stays on one
// line of a report. The text `a"b` comes out as `"a\"b"`, an empty text as two quotes. Other
// characters, control characters included, pass through unchanged.
std::string quote_text(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

namespace {
// Tab strips count as lists too. A ListView is one as well, though show_list and list_item_index
// read its items from the view itself and not from the control's state.
bool is_list(ui::Kind k) {
    return k == ui::Kind::ListBox || k == ui::Kind::ComboBox || k == ui::Kind::FileListBox ||
           k == ui::Kind::DirListBox || k == ui::Kind::DriveListBox || k == ui::Kind::TabStrip ||
           k == ui::Kind::ListView;
}
} // namespace

bool UserDriver::is_list_kind(ui::Kind k) {
    return is_list(k);
}

UserDriver::~UserDriver() = default;

// Reports a lacking shooter through `error` and false rather than by throwing, unlike the checks
// below. The shooter is tested before the call because it is empty where no desktop backend has
// set one.
bool UserDriver::shoot(const std::string& what, const std::string& path, std::string& error) {
    if (!shooter()) {
        error = "shoot needs the desktop backend, which this build lacks";
        return false;
    }
    return shooter()(*this, what, path, error);
}

std::vector<std::string> UserDriver::shown_lines(const ui::Control& c) const {
    return ui::caption_lines(c);
}

// The result is 0 in either case, so a caller learns of a refusal only from `error`. That string
// is written only on refusal and must be empty beforehand to be a usable sign.
int UserDriver::top_line(const ui::Control& c, std::string& error) const {
    if (c.kind() != ui::Kind::TextBox || !c.state().multi_line)
        error = c.name() + " is not a multi-line text box";
    return 0;
}

void UserDriver::check_no_box(const std::string& what) const {
    if (Box* b = box()) {
        // Indexed by the box's kind, so the order here has to follow the values of the Box enum; a
        // new kind needs its own entry at the matching place.
        static const char* kinds[] = {"a message box", "an input box", "a file dialog", "the printer dialog",
                                      "a popup menu"};
        std::string msg = "cannot " + what + ": " + kinds[b->kind] + " is on show";
        if (b->kind == Box::MsgBox)
            msg += " (\"" + b->msg.prompt + "\")";
        throw DriverError(msg);
    }
}

// Asks whether a user could get at the window at all: it must be visible, its frame window too if
// it has one, and no other modal window may stand in the way.
void UserDriver::check_form_on_show(ui::Form& f) const {
    if (!f.visible())
        throw DriverError("window " + f.name() + " is not on show");
    if (f.mdi_parent() && !f.mdi_parent()->visible())
        throw DriverError("window " + f.name() + " is inside a frame window that is not on show");
    // A modal window is not held back by other modal ones; only a window that is not modal is
    // checked against them.
    if (!f.modal())
        for (ui::Form* other : app().forms())
            if (other != &f && other->modal())
                throw DriverError("window " + other->name() + " is modal: " + f.name() +
                                  " cannot be reached");
}

ui::Form& UserDriver::form(const std::string& name) const {
    ui::Form* f = app().find_form(name);
    if (!f)
        throw DriverError("no window named " + name);
    return *f;
}

// Tells two sorts of absence apart: null means that the program knows the name but has no such
// window now, while a name it does not know throws. Callers must handle the null, which form()
// never gives.
ui::Form* UserDriver::known_form(const std::string& name) const {
    if (ui::Form* f = app().find_form(name))
        return f;
    if (!app().knows_form(name))
        throw DriverError("no window named " + name);
    return nullptr;
}

// Resolves FORM.CONTROL, with an index for a member of a control array. It makes no demand on
// visibility, so reports can read hidden controls; the `_target` methods add that check.
ui::Control& UserDriver::control(const std::string& target) const {
    Target t = parse_target(target);
    if (t.control.empty())
        throw DriverError("'" + target + "' names no control (FORM.CONTROL)");
    ui::Form& f = form(t.form);
    ui::Control* c = f.find_control(t.control, t.index);
    if (!c) {
        // A negative index means that none was given. If the plain name finds nothing but element
        // 0 exists, the name belongs to an array, and the message asks for an index instead of
        // denying the control.
        if (t.index < 0 && f.find_control(t.control, 0))
            throw DriverError(t.control + " is a control array: give an index in '" + target + "'");
        throw DriverError("no control " + target);
    }
    return *c;
}

// Demands a loaded window, not a visible one, so show_grid can read a grid in a hidden window.
// cells_target adds the visibility checks before a cell is acted on.
ui::Grid& UserDriver::grid(const std::string& target) const {
    auto* g = dynamic_cast<ui::Grid*>(&control(target));
    if (!g)
        throw DriverError(target + " is no grid");
    // A grid's every read loads its window, as the program's own use does; a user never sees a window that was
    // not loaded, and its load procedure may need what the program sets before it shows it.
    if (!g->form().loaded())
        throw DriverError("window " + g->form().name() + " is not on show");
    return *g;
}

// Picks the window whose menus stand on the frame's bar: the active child if it has at least one
// top-level menu, otherwise the frame. For a window that is no frame the answer is the window
// itself.
const ui::Form& UserDriver::menu_bar_form(const ui::Form& frame) const {
    ui::Form* child = frame.is_mdi_frame() ? frame.active_child() : nullptr;
    if (child)
        for (ui::Control* c : child->controls())
            if (c->kind() == ui::Kind::Menu && !c->menu_parent())
                return *child;
    return frame;
}

// Climbs to the top-level menu first, since that is the name a user would look for on the bar and
// the one the message gives.
void UserDriver::check_on_menu_bar(ui::Control& menu, const std::string& target) const {
    const ui::Control* top = &menu;
    while (top->menu_parent())
        top = top->menu_parent();
    ui::Form& f = menu.form();
    // The frame's bar holds its active child's menus (its own where that child has none), as on the desktop:
    // the frame's own menus and another child's are not there meanwhile.
    const ui::Form* frame = f.is_mdi_frame() ? &f : f.mdi_parent();
    // A window with no frame around it leaves `frame` null and passes, as its menus stand on its
    // own bar.
    if (frame && &menu_bar_form(*frame) != &f)
        throw DriverError(target + ": menu " + top->qualified_name() + " is not on the menu bar");
}

// Throws unless a user could reach the control now. Menus take a path of their own, because they
// are reached through the bar or an open popup and have no place in the window's area. Whether
// another control covers this one is left to check_uncovered.
void UserDriver::check_can_act(ui::Control& c, const std::string& target) const {
    ui::Form& f = c.form();
    const auto& s = c.state();
    if (c.kind() == ui::Kind::Menu) {
        Box* b = box();
        bool in_popup = false;
        if (b && b->kind == Box::Popup) {
            // Starts at the parent, so the popup's root menu is not itself clickable, only what
            // lies below it. If the box names no popup menu, nothing matches and every menu click
            // is refused.
            for (ui::Control* p = c.menu_parent(); p; p = p->menu_parent())
                if (p == b->popup_menu)
                    in_popup = true;
            if (!in_popup)
                throw DriverError("cannot click " + target + ": a popup menu is on show");
        } else {
            check_no_box("click " + target);
        }
        check_form_on_show(f);
        if (!in_popup)
            check_on_menu_bar(c, target);
        // A menu item is reachable only if each menu above it is shown and enabled as well, so the
        // walk goes from the item up to its top-level menu.
        for (ui::Control* m = &c; m; m = m->menu_parent()) {
            // The popup's root is already open, so neither its own state nor that of the menus
            // above it counts. A menu hidden from the bar can thus still be used as a popup.
            if (in_popup && m == b->popup_menu)
                break;
            if (!m->state().visible)
                throw DriverError(target + " is hidden (menu " + m->qualified_name() + ")");
            if (!m->state().enabled)
                throw DriverError(target + " is disabled (menu " + m->qualified_name() + ")");
        }
        return;
    }
    check_no_box("act on " + target);
    check_form_on_show(f);
    if (c.kind() == ui::Kind::Timer || c.kind() == ui::Kind::CommonDialog)
        throw DriverError(target + " is not a control a user can reach");
    if (!s.visible)
        throw DriverError(target + " is hidden");
    if (!s.enabled)
        throw DriverError(target + " is disabled");
    // Containers hide and disable what they hold, and clip it.
    int x = s.left, y = s.top, w = s.width, h = s.height;
    // A line is placed by its two end points, in either order, not by left and width. The added 1
    // keeps the box from being empty: a horizontal line at y 0 would otherwise have `y + h` of 0
    // and count as outside.
    if (c.kind() == ui::Kind::Line) {
        x = std::min(s.x1, s.x2);
        y = std::min(s.y1, s.y2);
        w = std::abs(s.x2 - s.x1) + 1;
        h = std::abs(s.y2 - s.y1) + 1;
    }
    // Here `x` and `y` are relative to container `k`, so the test against its size has to come
    // before its own position is added. A control at left 100 in a frame 120 wide passes; with the
    // frame at left 200, `x` is then 300 for the next container out.
    for (ui::Control* k = c.container(); k; k = k->container()) {
        const auto& ks = k->state();
        if (!ks.visible)
            throw DriverError(target + " is inside " + k->qualified_name() + ", which is hidden");
        if (!ks.enabled)
            throw DriverError(target + " is inside " + k->qualified_name() + ", which is disabled");
        // Refuses only what lies wholly outside; a control that shows in part passes.
        if (x >= ks.width || y >= ks.height || x + w <= 0 || y + h <= 0)
            throw DriverError(target + " lies outside the visible area of " + k->qualified_name());
        x += ks.left;
        y += ks.top;
    }
    // After the loop the position is relative to the window, so it can be held against the
    // window's inner area.
    int fw = f.scale_width(), fh = f.scale_height();
    if (x >= fw || y >= fh || x + w <= 0 || y + h <= 0)
        throw DriverError(target + " lies outside the visible area of window " + f.name());
}

namespace {
// Lightweight controls lie beneath the windowed ones of their container, shapes and pictures beneath labels
// (as the desktop stacks them); within a layer the later control is in front.
int layer_of(ui::Kind k) {
    switch (k) {
    case ui::Kind::Image:
    case ui::Kind::Shape:
    case ui::Kind::Line:
        return 0;
    case ui::Kind::Label:
        return 1;
    default:
        return 2;
    }
}
} // namespace

void UserDriver::check_uncovered(ui::Control& c, const std::string& target) const {
    // A press goes to the front control at its point, as with the old toolkit: the centre of a control that a
    // sibling in front of it covers there is not the control's to click. (The desktop driver finds what is at
    // the visible centre on the screen itself.)
    // A tab strip is clicked on its tabs, above the page that its frames cover.
    if (c.kind() == ui::Kind::Menu || c.kind() == ui::Kind::TabStrip || c.state().parked)
        return;
    const auto& s = c.state();
    const double cx = s.left + s.width / 2.0, cy = s.top + s.height / 2.0;
    // Pairs compare by layer first and by stacking order only within a layer. A label at (1, 9) is
    // therefore still behind a button at (2, 0).
    const std::pair<int, int> mine{layer_of(c.kind()), s.stacking};
    for (ui::Control* k : c.form().controls()) {
        // Only controls in the same container are compared, as positions and stacking orders of
        // different containers are not on the same scale.
        if (k == &c || k->container() != c.container())
            continue;
        const auto& ks = k->state();
        // Kinds listed here never count as a cover, wherever they stand; an image can still cover
        // a control of its own layer.
        switch (k->kind()) {
        case ui::Kind::Menu:
        case ui::Kind::Timer:
        case ui::Kind::CommonDialog:
        case ui::Kind::Shape:
        case ui::Kind::Line:
            continue;
        default:
            break;
        }
        // An equal rank does not count as in front. A disabled sibling still covers, since only
        // its visibility is tested.
        if (!ks.visible || std::pair<int, int>{layer_of(k->kind()), ks.stacking} <= mine)
            continue;
        // Left and top edges belong to the sibling, right and bottom ones do not. With a centre at
        // 50, a sibling that starts at 50 covers it and one that ends at 50 does not.
        if (cx >= ks.left && cx < ks.left + ks.width && cy >= ks.top && cy < ks.top + ks.height)
            throw DriverError(target + " cannot be clicked: its visible centre lies under " +
                              k->qualified_name());
    }
}

// Adds to what earlier calls found, without duplicates and in the order first seen. A window that
// opens and closes between two calls leaves no trace, so this has to run while the window is
// visible.
void UserDriver::note_windows() {
    if (!has_app())
        return;
    for (ui::Form* f : app().forms()) {
        if (!f->visible())
            continue;
        if (std::find(shown_.begin(), shown_.end(), f->name()) == shown_.end())
            shown_.push_back(f->name());
        for (auto& fault : headless::window_faults(*f))
            if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end())
                faults_.push_back(fault);
    }
}

// The first match wins where several items show the same text. On a miss the message lists all
// items, so a script's author can see what was there to pick.
int UserDriver::item_index(ui::Control& c, const std::string& item) const {
    // A user picks an item by what the list shows.
    const auto& items = c.state().items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ui::shown_text(items[i]) == item)
            return static_cast<int>(i);
    std::string all;
    for (auto& i : items)
        all += " \"" + ui::shown_text(i) + "\"";
    throw DriverError("no item \"" + item + "\" in " + c.qualified_name() + " (items:" + all + ")");
}

// Writes one line for the window and one for each control, whether shown or not. Captions and
// texts go through quote_text, so a line end inside a text box does not break that layout.
std::string UserDriver::show_form(const std::string& name) const {
    ui::Form& f = form(name);
    std::ostringstream o;
    o << f.name() << " " << quote_text(f.state().caption)
      << (f.visible()  ? " shown"
          : f.loaded() ? " hidden"
                       : " unloaded")
      << "\n";
    for (ui::Control* c : f.controls()) {
        const auto& s = c->state();
        std::string shown;
        switch (c->kind()) {
        case ui::Kind::TextBox:
        case ui::Kind::ComboBox:
            shown = s.text;
            break;
        case ui::Kind::ListBox:
        case ui::Kind::FileListBox:
        case ui::Kind::DirListBox:
        case ui::Kind::DriveListBox:
            // No selection, or an index past the end of the items, reads as an empty text instead
            // of reaching outside the vector.
            shown = s.list_index >= 0 && s.list_index < static_cast<int>(s.items.size())
                        ? ui::shown_text(s.items[s.list_index])
                        : std::string();
            break;
        case ui::Kind::CheckBox:
        case ui::Kind::OptionButton:
            // Any value other than 0 reads as ticked.
            shown = s.caption + (s.value ? " [x]" : " [ ]");
            break;
        default:
            shown = s.caption;
        }
        o << c->qualified_name() << " " << ui::kind_name(c->kind()) << " " << quote_text(shown) << " "
          << (s.visible ? "visible" : "hidden") << " " << (s.enabled ? "enabled" : "disabled");
        if (c->kind() == ui::Kind::Menu && s.checked)
            o << " checked";
        o << "\n";
    }
    return o.str();
}

std::string UserDriver::show_grid(const std::string& target) const {
    ui::Grid& g = grid(target);
    std::ostringstream o;
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c)
            o << (c ? "\t" : "") << g.text_matrix(r, c);
        o << "\n";
    }
    return o.str();
}

// Marks each selected item with a star directly before its text. A ListView row adds its sub-items
// after tabs, so a selected row may read `*Paris`, a tab, then `France`.
std::string UserDriver::show_list(const std::string& target) const {
    ui::Control& c = control(target);
    std::ostringstream o;
    if (c.kind() == ui::Kind::ListView) {
        auto& lv = static_cast<ui::ListView&>(c);
        for (int i = 0; i < lv.count(); ++i) {
            const auto& it = lv.item(i);
            o << (it.selected ? "*" : "") << it.text;
            for (auto& s : it.sub_items)
                o << "\t" << s;
            o << "\n";
        }
        return o.str();
    }
    for (auto& it : c.state().items)
        o << (it.selected ? "*" : "") << ui::shown_text(it) << "\n";
    return o.str();
}

std::string UserDriver::show_msgbox() const {
    Box* b = box();
    if (!b)
        return "no box on show\n";
    switch (b->kind) {
    case Box::MsgBox:
        return "msgbox " + quote_text(b->msg.prompt) + " title " + quote_text(b->msg.title) + " style " +
               std::to_string(b->msg.style) + "\n";
    case Box::InputBox:
        return "input " + quote_text(b->prompt) + " title " + quote_text(b->title) + " default " +
               quote_text(b->def) + "\n";
    case Box::FileDialog:
        return std::string(b->file.save ? "save" : "open") + " dialog title " + quote_text(b->file.title) +
               " filter " + quote_text(b->file.filter) + " file " + quote_text(b->file.file_name) + "\n";
    case Box::PrinterDialog:
        return "printer dialog copies " + std::to_string(b->copies) + "\n";
    case Box::Popup:
        // A popup box may carry no menu, so the pointer is tested before its name is read.
        return b->popup_menu ? "popup menu " + b->popup_menu->qualified_name() + "\n" : "a popup menu\n";
    }
    return {};
}
// A ListView row is found by its main text alone, not by its sub-items; every other list goes
// through item_index and its shown text.
int UserDriver::list_item_index(ui::Control& c, const std::string& item) const {
    if (c.kind() == ui::Kind::ListView) {
        auto& lv = static_cast<ui::ListView&>(c);
        for (int i = 0; i < lv.count(); ++i)
            if (lv.item(i).text == item)
                return i;
        throw DriverError("no item \"" + item + "\" in " + c.form().name() + "." + c.qualified_name());
    }
    return item_index(c, item);
}

// Reachability is checked first, so a hidden read-only box is reported as hidden. A combo box
// takes typing unless its style is 2.
ui::Control& UserDriver::typing_target(const std::string& target) const {
    ui::Control& c = control(target);
    check_can_act(c, target);
    if (c.kind() != ui::Kind::TextBox && !(c.kind() == ui::Kind::ComboBox && c.state().style != 2))
        throw DriverError(target + " takes no typing");
    if (c.state().locked)
        throw DriverError(target + " is read-only");
    return c;
}

// Checks every cell before the caller acts on any, so a bad second corner of a range cannot leave
// the act half done. Rows and columns count from 0: in a grid of 3 rows, row 3 is refused.
ui::Grid& UserDriver::cells_target(const std::string& target,
                                   std::initializer_list<std::pair<int, int>> cells) const {
    ui::Grid& g = grid(target);
    check_can_act(g, target);
    for (auto [r, c] : cells)
        if (r < 0 || r >= g.rows() || c < 0 || c >= g.cols())
            throw DriverError("no cell " + std::to_string(r) + " " + std::to_string(c) + " in " + target);
    return g;
}

// A text box scrolls only if it is multi-line; a combo box is not in the list and is refused.
ui::Control& UserDriver::scrolling_target(const std::string& target) const {
    ui::Control& c = control(target);
    check_can_act(c, target);
    switch (c.kind()) {
    case ui::Kind::Grid:
    case ui::Kind::ListBox:
    case ui::Kind::FileListBox:
    case ui::Kind::DirListBox:
    case ui::Kind::ListView:
    case ui::Kind::HScrollBar:
    case ui::Kind::VScrollBar:
        return c;
    case ui::Kind::TextBox:
        if (c.state().multi_line)
            return c;
        break;
    default:
        break;
    }
    throw DriverError(target + " does not scroll");
}

// Frames and pictures do not scroll by themselves, so they are accepted only if wheeled_bar finds
// a bar for them. All other kinds follow the rules of scrolling_target.
ui::Control& UserDriver::wheel_target(const std::string& target) const {
    ui::Control& c = control(target);
    if (c.kind() != ui::Kind::Frame && c.kind() != ui::Kind::PictureBox)
        return scrolling_target(target);
    check_can_act(c, target);
    if (!wheeled_bar(c))
        throw DriverError(target + " does not scroll: no scroll bar scrolls it");
    return c;
}

// Finds the scroll bar that the wheel moves over a frame or picture, or null if there is none. A
// bar directly inside counts for both kinds, a bar next to it only for a picture.
ui::Control* UserDriver::wheeled_bar(const ui::Control& c) {
    if (c.kind() != ui::Kind::Frame && c.kind() != ui::Kind::PictureBox)
        return nullptr;
    // A bar's own state is not enough: a hidden or disabled container around it puts it out of use
    // too.
    auto on_show = [](const ui::Control* k) {
        for (; k; k = k->container())
            if (!k->state().visible || !k->state().enabled)
                return false;
        return true;
    };
    const ui::ControlState& own = c.state();
    // Two pixels of slack, as the view takes it: a bar drawn against the picture's edge.
    constexpr int kSlack = 30;
    ui::Control* bar = nullptr;
    for (ui::Control* k : c.form().controls()) {
        if ((k->kind() != ui::Kind::VScrollBar && k->kind() != ui::Kind::HScrollBar) || !on_show(k))
            continue;
        const ui::ControlState& s = k->state();
        bool inside = k->container() == &c;
        // Both boxes must overlap once the slack is allowed for. With a picture at left 0 and 3000
        // wide, a bar at left 3020 is beside it, since 3020 is less than 3030; one at 3030 is not.
        bool beside = c.kind() == ui::Kind::PictureBox && k->container() == c.container() &&
                      s.left < own.left + own.width + kSlack && own.left - kSlack < s.left + s.width &&
                      s.top < own.top + own.height + kSlack && own.top - kSlack < s.top + s.height;
        if (!inside && !beside)
            continue;
        // The first vertical bar ends the search at once, while a horizontal one is only kept in
        // case no vertical bar follows.
        if (k->kind() == ui::Kind::VScrollBar)
            return k;
        if (!bar)
            bar = k;
    }
    return bar;
}

// The three values are the direction (-1 for up or left, 1 for down or right), whether the move is
// sideways, and whether it goes by a page. There is no sideways page move.
UserDriver::ScrollStep UserDriver::parse_scroll(const std::string& how) {
    if (how == "up")
        return {-1, false, false};
    if (how == "down")
        return {1, false, false};
    if (how == "left")
        return {-1, true, false};
    if (how == "right")
        return {1, true, false};
    if (how == "pageup")
        return {-1, false, true};
    if (how == "pagedown")
        return {1, false, true};
    throw DriverError("scroll up|down|left|right|pageup|pagedown, not '" + how + "'");
}

ui::Form& UserDriver::closing_target(const std::string& name) const {
    ui::Form& f = form(name);
    check_no_box("close " + name);
    check_form_on_show(f);
    // A window without a border has no title bar to hold a close box, even if its control box is
    // set.
    if (!f.state().control_box || f.state().border_style == ui::border::None)
        throw DriverError("window " + name + " has no close box");
    return f;
}

ui::Form& UserDriver::title_bar_target(const std::string& name) const {
    ui::Form& f = form(name);
    check_no_box("minimise " + name);
    check_form_on_show(f);
    return f;
}

// A minimised window of either sort can be restored, but a maximised one only if it is a child
// window. A window in neither state is refused.
ui::Form& UserDriver::restore_target(const std::string& name) const {
    ui::Form& f = title_bar_target(name);
    int state = f.state().window_state;
    if (state != ui::window_state::Maximized && state != ui::window_state::Minimized)
        throw DriverError("window " + name + " is neither maximised nor minimised");
    if (state == ui::window_state::Maximized && !f.mdi_parent())
        throw DriverError("window " + name + ": only a child window is restored from maximised");
    return f;
}

// Does not go through check_no_box or check_form_on_show, so a box on show or another modal window
// does not stop it, unlike the title bar checks.
ui::Form& UserDriver::taskbar_target(const std::string& name) const {
    ui::Form& f = form(name);
    if (!f.visible())
        throw DriverError("window " + name + " is not on show");
    if (f.mdi_parent())
        throw DriverError("window " + name + " is a child window: no taskbar lists it");
    if (!f.state().show_in_taskbar)
        throw DriverError("window " + name + " is not in the taskbar");
    return f;
}

// Gives the reason why the window cannot be in front, or an empty string if nothing stands against
// it. An unknown name is no such reason: form() throws for it.
std::string UserDriver::front_fault(const std::string& name) {
    std::string fault;
    read([&] {
        ui::Form& f = form(name);
        if (!f.visible())
            fault = "not on show";
        else if (f.state().window_state == ui::window_state::Minimized)
            fault = "minimised";
    });
    return fault;
}

// Asks front_fault first, so a hidden or minimised window is reported as such and not as lacking
// the keyboard.
std::string UserDriver::keyboard_fault(const std::string& name) {
    std::string fault = front_fault(name);
    if (!fault.empty())
        return fault;
    read([&] {
        ui::Form& f = form(name);
        const ui::Form* active = f.app().active_form();
        // A frame window counts as having the keyboard while one of its children is the active
        // window. With no active window at all, every name gets a fault.
        if (active != &f && (!active || active->mdi_parent() != &f))
            fault = active ? "without it: " + active->name() + " has it" : "without it: no window has it";
    });
    return fault;
}

int UserDriver::answer_code(const Box& box, const std::string& button) {
    static const std::vector<std::vector<std::string>> buttons = {
        {"ok"},        {"ok", "cancel"},   {"abort", "retry", "ignore"}, {"yes", "no", "cancel"},
        {"yes", "no"}, {"retry", "cancel"}};
    // The low three bits of the style choose the set of buttons; the rest are ignored. Style 36
    // gives 4, the yes and no pair, so "yes" returns 6 and "cancel" throws. Values 6 and 7 have no
    // set and fall back to ok alone, which also keeps the index inside the table.
    int set = box.msg.style & 7;
    if (set > 5)
        set = 0;
    const auto& allowed = buttons[set];
    if (std::find(allowed.begin(), allowed.end(), button) == allowed.end()) {
        std::string all;
        for (auto& a : allowed)
            all += " " + a;
        throw DriverError("the message box has no button '" + button + "' (buttons:" + all + ")");
    }
    static const std::pair<const char*, int> codes[] = {
        {"ok", 1}, {"cancel", 2}, {"abort", 3}, {"retry", 4}, {"ignore", 5}, {"yes", 6}, {"no", 7}};
    for (auto& [n, v] : codes)
        if (button == n)
            return v;
    return 0;
}

// Splits a key such as `Ctrl+Shift+F5` into the name `F5` and the bits 2 and 1, so `shift` is 3.
// Prefixes may come in any order, but their case and that of the named keys must match.
UserDriver::KeyName UserDriver::parse_key(const std::string& key) {
    KeyName k{key, 0};
    auto strip = [&](const std::string& prefix, int bit) {
        // The prefix must be followed by something, so `Ctrl++` gives the key `+`, while a bare
        // `Ctrl+` is left whole and ends as an unknown key.
        if (k.name.size() > prefix.size() && k.name.compare(0, prefix.size(), prefix) == 0) {
            k.shift |= bit;
            k.name = k.name.substr(prefix.size());
            return true;
        }
        return false;
    };
    // Each pass takes off one prefix, and the loop ends when none of the three fits. The name gets
    // shorter every time, so it cannot run on.
    while (strip("Ctrl+", 2) || strip("Shift+", 1) || strip("Alt+", 4)) {
    }
    static const char* named[] = {"Enter", "Esc",  "Tab", "Backspace", "Space",    "Up",     "Down",  "Left",
                                  "Right", "Home", "End", "PageUp",    "PageDown", "Delete", "Insert"};
    for (const char* n : named)
        if (k.name == n)
            return k;
    // Building the name again from the number refuses other spellings: `F05` reads as 5, but `F5`
    // is not `F05`. `F13` fails the range.
    if (k.name.size() >= 2 && k.name[0] == 'F' && std::isdigit(static_cast<unsigned char>(k.name[1]))) {
        int n = std::atoi(k.name.c_str() + 1);
        if (n >= 1 && n <= 12 && k.name == "F" + std::to_string(n))
            return k;
    }
    // Any single byte is a key by itself, which includes the letter F. A character that takes
    // several bytes in UTF-8 is refused.
    if (k.name.size() == 1)
        return k;
    throw DriverError("unknown key '" + key + "'");
}

namespace {
// Joins with single spaces and adds no quotes, so the result is for reading: it does not show
// where an argument that holds a space begins or ends.
std::string command_line(const std::vector<std::string>& argv) {
    std::string out;
    for (auto& a : argv)
        out += (out.empty() ? "" : " ") + a;
    return out;
}
} // namespace

// An empty string means that nothing has been started yet, so back() is not called on an empty
// list.
std::string UserDriver::last_started() const {
    const auto& s = started();
    return s.empty() ? std::string() : command_line(s.back().argv);
}

std::string UserDriver::show_messages() const {
    std::ostringstream o;
    for (auto& m : messages())
        o << quote_text(m.box.prompt) << " title " << quote_text(m.box.title) << " style " << m.box.style
          << " -> " << m.answer << "\n";
    return o.str();
}

std::string UserDriver::show_started() const {
    std::ostringstream o;
    for (auto& s : started())
        o << command_line(s.argv) << " (style " << s.window_style << ")\n";
    return o.str();
}

// Print notes come first, one to a line, then the description of each printed document, added as
// draw::describe gives it.
std::string UserDriver::show_printed() const {
    std::string out;
    for (const std::string& note : print_notes())
        out += note + "\n";
    for (auto& d : printed())
        out += draw::describe(d);
    return out;
}

} // namespace platform::headless
