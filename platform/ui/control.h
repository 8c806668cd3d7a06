#pragma once
// Controls of the window model. One class carries the properties that the toolkit's controls share; the kind
// decides which of them a control uses and how setting them behaves (an option button set to true fires its
// click, a list index set by code fires the list's click, and so on).
#include "platform/ui/handler.h"
#include "platform/ui/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class Form;
class Control;

namespace detail {
// Lets a control array drop its loaded elements when the form unloads.
void on_form_unload(Form& form, std::function<void()> f);
// Loads the form if it is not loaded (touching an array touches its form).
void touch_form(const Form& form);
} // namespace detail

enum class Kind {
    Label,
    CommandButton,
    OptionButton,
    CheckBox,
    TextBox,
    ListBox,
    ComboBox,
    Frame,
    PictureBox,
    Image,
    Shape,
    Line,
    Timer,
    DriveListBox,
    DirListBox,
    FileListBox,
    HScrollBar,
    VScrollBar,
    ProgressBar,
    TabStrip,
    ListView,
    Grid,
    Menu,
    CommonDialog,
};
const char* kind_name(Kind k);

// What changed, for the backend's view of a control.
enum class Prop {
    All,
    Caption,
    Text,
    Visible,
    Enabled,
    Geometry,
    Colors,
    Font,
    Style,
    Value,
    Items,
    ListIndex,
    Selection,
    Picture,
    Cells,
    Checked,
    Focus,
    Drawing,
    ZOrder,
};

struct ListItem {
    std::string text;
    long item_data = 0;
    bool selected = false;
    // What the list shows where that differs from the item's text: a drive list shows a drive as the system
    // names it ("/", "/media/cdrom") while the program reads the drive by its letter ("c:").
    std::string shown;
};

// The text a list shows for an item.
inline const std::string& shown_text(const ListItem& item) {
    return item.shown.empty() ? item.text : item.shown;
}

// The properties of a control, readable without loading its form (the driver and the backends read them).
namespace font_part {
constexpr int Name = 1, Size = 2, Bold = 4, Style = 8, All = 15;
}

struct ControlState {
    int left = 0, top = 0, width = 1215, height = 495;
    std::string caption, text, tooltip, tag;
    bool visible = true, enabled = true;
    Color back_color = kButtonFace, fore_color = kWindowText;
    FontChoice font;
    // The parts of the font that are the control's own (font_part bits); the others are its window's (a
    // design names a control's font only where it differs from the window's).
    int own_font = 0;
    int alignment = 0;
    int border_style = 0;
    int style = 0;      // button: 0 standard, 1 graphical; combo: 0 drop-down, 2 list; list: 1 check boxes
    int back_style = 1; // 0 transparent, 1 opaque
    bool auto_size = false, word_wrap = false;
    bool multi_line = false, locked = false;
    int scroll_bars = 0; // 0 none, 1 horizontal, 2 vertical, 3 both
    int max_length = 0;
    int sel_start = 0, sel_length = 0;
    int tab_index = 0;
    bool tab_stop = true;
    int value = 0; // option/check value, scroll bar and progress value
    int min = 0, max = 100, small_change = 1, large_change = 1;
    std::vector<ListItem> items;
    int list_index = -1;
    int top_index = 0;
    int columns = 0;
    int multi_select = 0; // 0 none, 1 simple, 2 extended
    bool sorted = false;
    std::string picture; // path of the picture loaded, empty for none
    bool stretch = false;
    int shape = 0; // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    int border_width = 1;
    Color border_color = kWindowText;
    int fill_style = 1; // 1 transparent
    Color fill_color = kWindowText;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends
    int interval = 0;
    std::string path, pattern = "*.*", drive;
    // A folder list shows the folders above its path first (each as its whole path), then the sub-folders.
    int dir_ancestors = 0;
    bool checked = false;
    // Kept outside its window on purpose, where no user sees or reaches it (while the program still counts it
    // as visible): the whole-window check lets it be.
    bool parked = false;
    int container = -1; // not used by the model: containment is a pointer below
    // The control's place in its window's stacking, nearer the front the higher it is: the order the controls
    // were made in, until zorder puts one in front of (or behind) every other. Lightweight controls still
    // stay under the windowed ones of their container, whatever their place.
    int stacking = 0;
};

class Control {
  public:
    Control(Form& form, Kind kind, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity.
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Kind kind() const { return kind_; }
    Form& form() const { return *form_; }
    std::string qualified_name() const; // name or name(index)

    // The state as it is, without loading the form (for the driver and the backends).
    const ControlState& state() const { return s_; }
    Control* container() const { return container_; }
    Control* menu_parent() const { return menu_parent_; }

    // Placement.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    Control& left(int v);
    Control& top(int v);
    Control& width(int v);
    Control& height(int v);
    Control& move(int left, int top, int width = -1, int height = -1);
    Control& in(Control& container);      // place inside a frame or picture box
    Control& under(Control& parent_menu); // a menu item under its menu
    // The window's font changed: a control takes the parts it has not set itself.
    void window_font(const FontChoice& f);

    // Common properties.
    std::string caption() const;
    Control& caption(std::string v);
    std::string text() const;
    Control& text(std::string v);
    bool visible() const;
    Control& visible(bool v);
    // A control that shows and hides with this one from now on (a map label's leader line), whoever sets this
    // one's visibility; nullptr for none.
    Control& shown_with(Control* companion);
    const Control* companion() const { return companion_; }
    bool enabled() const;
    Control& enabled(bool v);
    Color back_color() const;
    Control& back_color(Color v);
    Color fore_color() const;
    Control& fore_color(Color v);
    const FontChoice& font() const;
    Control& font(const FontChoice& f);
    Control& font(std::string name, double size, bool bold = false);
    Control& font_name(std::string v);
    Control& font_size(double v);
    Control& font_bold(bool v);
    int alignment() const;
    Control& alignment(int v);
    int border_style() const;
    Control& border_style(int v);
    int style() const;
    Control& style(int v);
    int back_style() const;
    Control& back_style(int v);
    Control& auto_size(bool v);
    Control& word_wrap(bool v);
    Control& multi_line(bool v);
    bool locked() const;
    Control& locked(bool v);
    Control& scroll_bars(int v);
    Control& max_length(int v);
    std::string tooltip() const;
    Control& tooltip(std::string v);
    std::string tag() const;
    Control& tag(std::string v);
    int tab_index() const;
    Control& tab_index(int v);
    Control& tab_stop(bool v);

    // Text selection of text boxes and combos, in characters.
    int sel_start() const;
    Control& sel_start(int v);
    int sel_length() const;
    Control& sel_length(int v);

    // Value of option buttons (0/1, or -1 for true as the programs write it), check boxes (0, 1, 2), scroll
    // bars and progress bars.
    int value() const;
    Control& value(int v);
    Control& value(bool v) { return value(v ? 1 : 0); }
    int min() const;
    int max() const;
    Control& min(int v);
    Control& max(int v);
    Control& small_change(int v);
    Control& large_change(int v);

    // Lists: list and combo boxes, the three file-system lists, tab strips (tabs as items).
    void add_item(std::string text, int at = -1);
    void remove_item(int at);
    void clear();
    int list_count() const;
    std::string list(int at) const;
    void list(int at, std::string text);
    int list_index() const;
    Control& list_index(int v);
    bool selected(int at) const;
    void selected(int at, bool v);
    long item_data(int at) const;
    void item_data(int at, long v);
    int sel_count() const;
    int top_index() const;
    Control& top_index(int v);
    Control& columns(int v);
    int multi_select() const;
    Control& multi_select(int v);
    Control& sorted(bool v);

    // Pictures of picture boxes and images. load_picture returns the toolkit's error number (53 when the file
    // is missing, 481 when it is no picture); the previous picture is then kept off: a failed load shows
    // nothing.
    int load_picture(const std::string& path);
    std::string picture() const;
    Control& picture(std::string path); // as load_picture, errors ignored
    Control& stretch(bool v);
    Control& parked(bool v);

    // Shapes and lines.
    Control& shape(int v);
    Control& border_width(int v);
    Control& border_color(Color v);
    Control& fill_style(int v);
    Control& fill_color(Color v);
    Control& line(int x1, int y1, int x2, int y2);

    // Timers: enabled(bool) switches them; interval in milliseconds (0 stops).
    int interval() const;
    Control& interval(int ms);

    // Drive, folder and file lists.
    std::string path() const;
    Control& path(std::string v);
    std::string pattern() const;
    Control& pattern(std::string v);
    std::string drive() const;
    Control& drive(std::string v);
    // Fills a drive list with the drives of the current drive table: each item's text is the drive as the
    // programs read it ("d:"), and the list shows where it is mounted.
    Control& list_drives();

    // Menus.
    bool checked() const;
    Control& checked(bool v);

    void set_focus();
    void refresh();
    void zorder(int position = 0);

    // Events, bound by the form's constructor.
    Handler<void()> on_click, on_dblclick, on_change, on_got_focus, on_lost_focus, on_timer, on_scroll;
    Handler<void(int& key_ascii)> on_key_press;
    Handler<void(int&key_code, int shift)> on_key_down, on_key_up;
    Handler<void(int button, int shift, double x, double y)> on_mouse_down, on_mouse_up, on_mouse_move;

    // What a user does (called by the backends and the driver; each fires the events a user's action fires).
    void user_click();
    void user_dblclick();
    void user_type(const std::string& text);
    void user_key(int key_ascii, int key_code, int shift);
    // The user moved a text box's caret (a key, a click): SelStart and SelLength follow, no event fires.
    void user_caret(int start, int length);
    void user_pick(int at, bool add_to_selection);
    void user_unpick(int at);
    void user_mouse(int what, int button, int shift, double x, double y); // what: 0 down, 1 up, 2 move
    void user_scroll(int value);
    void user_focus();

    // Fire a timer's tick (backends call it when it is due).
    void fire_timer();

    // Copy the design of another control (a control array element loaded at run time).
    void copy_design_from(const Control& other);

    // Backend hooks.
    void* peer() const { return peer_; }
    void set_peer(void* p) { peer_ = p; }

    // Restore the default state of the kind (a form's load applies its design to a fresh state).
    virtual void reset();
    void notify(Prop p);

  protected:
    void touch() const;
    Control& set_font(const FontChoice& f, int own);
    void fire(const Handler<void()>& f);
    void set_text_internal(std::string v, bool fire_change);
    void option_group_clear();
    void refresh_file_lists();

    Form* form_;
    Kind kind_;
    std::string name_;
    int index_;
    ControlState s_;
    Control* container_ = nullptr;
    Control* menu_parent_ = nullptr;
    Control* companion_ = nullptr;
    void* peer_ = nullptr;

    friend class Form;
};

// The height of a list's row, in the pixels of its window's display scale. A list box sets its rows one em of
// its face apart, as the old lists did (their faces' lines were one em), so that it shows the rows its design
// counts. A folder or file list, whose edge cuts an item anyway, sets them one line of the face apart, its
// ascent and descent: ours reach a little below the em, and a row holds them whole ("normal_baiu" keeps its
// underscore).
int list_row_pixels(const Control& c);

// The whole rows a list shows as the desktop's list sets them: list_row_pixels apart (a row with a check box
// as high as the box with its margins), inside its frame.
int list_rows_on_show(const Control& c);

// Named kinds, so that a form declares `Label lbltitle{*this, "lbltitle"};`.
#define PLATFORM_UI_KIND(CLASS)                                                                              \
    class CLASS : public Control {                                                                           \
      public:                                                                                                \
        CLASS(Form& f, std::string n, int index = -1) : Control(f, Kind::CLASS, std::move(n), index) {}      \
    };
PLATFORM_UI_KIND(Label)
PLATFORM_UI_KIND(CommandButton)
PLATFORM_UI_KIND(OptionButton)
PLATFORM_UI_KIND(CheckBox)
PLATFORM_UI_KIND(TextBox)
PLATFORM_UI_KIND(ListBox)
PLATFORM_UI_KIND(ComboBox)
PLATFORM_UI_KIND(Frame)
PLATFORM_UI_KIND(Image)
PLATFORM_UI_KIND(Shape)
PLATFORM_UI_KIND(Line)
PLATFORM_UI_KIND(Timer)
PLATFORM_UI_KIND(DriveListBox)
PLATFORM_UI_KIND(DirListBox)
PLATFORM_UI_KIND(FileListBox)
PLATFORM_UI_KIND(HScrollBar)
PLATFORM_UI_KIND(VScrollBar)
PLATFORM_UI_KIND(ProgressBar)
PLATFORM_UI_KIND(TabStrip)
PLATFORM_UI_KIND(Menu)
#undef PLATFORM_UI_KIND

} // namespace platform::ui
