#pragma once
// Controls with state of their own beyond the shared properties, and control arrays.
#include "platform/draw/surface.h"
#include "platform/ui/control.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform::ui {

// A picture box: a container with a drawing surface that keeps its drawing.
class PictureBox : public Control {
  public:
    PictureBox(Form& f, std::string n, int index = -1);
    void reset() override;
    draw::Surface& surface();
    const draw::Surface& surface() const { return surface_; }
    void cls();
    // The drawing size in the surface's scale (the old ScaleWidth/ScaleHeight).
    double scale_width() const;
    double scale_height() const;
    PictureBox& auto_redraw(bool v);

  private:
    draw::Surface surface_;
};

// A list view in report view.
class ListView : public Control {
  public:
    struct Column {
        std::string text;
        int width = 1440;
        int alignment = 0;
    };
    struct Item {
        std::string text;
        std::vector<std::string> sub_items;
        std::string key, tag;
        bool selected = false;
    };
    ListView(Form& f, std::string n, int index = -1);
    void reset() override;

    void add_column(std::string text, int width = 1440, int alignment = 0);
    void clear_columns();
    const std::vector<Column>& columns() const { return columns_; }
    int add_item(std::string text, std::string key = {});
    // Whole rows at the end, in one change: a list of tens of thousands of rows is filled without a call a
    // cell.
    void add_items(std::vector<Item> items);
    void sub_item(int item, int sub, std::string text); // sub from 1
    std::string sub_item(int item, int sub) const;
    Item& item(int i);
    const Item& item(int i) const;
    int count() const { return static_cast<int>(made_.make ? made_.count : items_.size()); }
    void clear_items();
    // Empties the list and hands its rows over, so that a list filled anew from them (add_items) reuses their
    // room instead of freeing tens of thousands of texts and making them again.
    std::vector<Item> take_items();
    // Fills the list with `count` rows whose texts are made only when a row is first asked for: a list of
    // hundreds of thousands of rows then costs the rows shown or read, not all of them. `make` writes row
    // `row` into the room of a row made before (its text, sub_items, key and tag); what it reads from must
    // stay as it is until the list is filled anew or cleared. Any change to the rows makes them all first.
    void set_rows(std::size_t count, std::function<void(std::size_t row, Item& item)> make);
    int selected_item() const; // -1 when none
    void select(int i);
    // A stable sort by a column (0 the item text), ascending or descending, by text.
    void sort_by(int column, bool descending = false);
    int sort_key() const { return sort_key_; }

    void user_dblclick_item(int i);
    std::function<void(int column)> on_column_click;

  private:
    // The rows of set_rows, made as they are asked for, in pages that a later filling reuses.
    struct MadeRows {
        static constexpr std::size_t kPage = 256;
        std::size_t count = 0;
        std::function<void(std::size_t, Item&)> make;
        std::vector<std::unique_ptr<Item[]>> pages;
        std::vector<bool> made;
    };
    Item& row(std::size_t i) const;
    void make_all();
    std::vector<Column> columns_;
    std::vector<Item> items_;
    mutable MadeRows made_;
    int sort_key_ = 0;
};

// The common dialog's flags that the backends honour.
namespace file_flags {
// A save dialog asks before it answers a file that exists (the question below); "no" shows the dialog again.
constexpr long OverwritePrompt = 0x2;
// An open dialog answers only a file that exists.
constexpr long FileMustExist = 0x1000;
} // namespace file_flags

// The save dialog's question for a file that exists, by its name without the folder.
std::string overwrite_question(const std::string& file_name);

// The common dialog control: open, save and printer dialogs.
class CommonDialog : public Control {
  public:
    CommonDialog(Form& f, std::string n, int index = -1);
    void reset() override;

    std::string file_name() const { return file_name_; }
    CommonDialog& file_name(std::string v);
    std::string file_title() const;
    std::string filter() const { return filter_; }
    CommonDialog& filter(std::string v);
    int filter_index() const { return filter_index_; }
    CommonDialog& filter_index(int v);
    CommonDialog& dialog_title(std::string v);
    CommonDialog& init_dir(std::string v);
    CommonDialog& default_ext(std::string v);
    CommonDialog& flags(long v);
    long flags() const { return flags_; }
    CommonDialog& cancel_error(bool v);
    int copies() const { return copies_; }
    CommonDialog& copies(int v);

    // Each returns 0, or 32755 when the user cancelled and cancel_error is on. Without cancel_error a cancel
    // returns 0 and leaves file_name empty (open/save) or changes nothing (printer); `cancelled()` tells.
    int show_open();
    int show_save();
    int show_printer();
    bool cancelled() const { return cancelled_; }

    const std::string& dialog_title() const { return title_; }
    const std::string& init_dir() const { return init_dir_; }
    const std::string& default_ext() const { return default_ext_; }

  private:
    int show_file(bool save);
    std::string file_name_, filter_, title_, init_dir_, default_ext_;
    int filter_index_ = 1, copies_ = 1;
    long flags_ = 0;
    bool cancel_error_ = false, cancelled_ = false;
};

// A control array: elements by sparse index. The design's elements are made by the form's design; loaded
// elements are copies of the lowest element and go away when the form unloads.
template <class T> class ControlArray {
  public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {
        detail::on_form_unload(form_, [this] { unload_runtime(); });
    }
    ControlArray(const ControlArray&) = delete;

    // A design element (made once, kept across loads).
    T& add(int index) {
        auto it = elements_.find(index);
        if (it != elements_.end())
            return *it->second.control;
        auto& e = elements_[index];
        e.control = std::make_unique<T>(form_, name_, index);
        e.design = true;
        bind(*e.control, index);
        return *e.control;
    }
    // Element access; a missing index raises the toolkit's error 340.
    T& operator()(int index) const {
        detail::touch_form(form_);
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw Error(err::ControlArrayElementMissing,
                        "Control array element '" + std::to_string(index) + "' doesn't exist");
        return *it->second.control;
    }
    T& operator[](int index) const { return (*this)(index); }
    T* find(int index) const {
        detail::touch_form(form_);
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.control.get();
    }
    bool exists(int index) const {
        detail::touch_form(form_);
        return elements_.count(index) != 0;
    }

    // Load a new element as a copy of the lowest one (hidden, as the toolkit does). Error 360 when it exists.
    int load(int index) {
        detail::touch_form(form_);
        if (exists(index))
            return err::ObjectAlreadyLoaded;
        if (elements_.empty())
            return err::ControlArrayElementMissing;
        T& model = *elements_.begin()->second.control;
        auto& e = elements_[index];
        e.control = std::make_unique<T>(form_, name_, index);
        e.design = false;
        e.control->copy_design_from(model);
        e.control->visible(false);
        bind(*e.control, index);
        return 0;
    }
    // Unload a loaded element; design elements cannot be unloaded (error 362).
    int unload(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end())
            return err::ControlArrayElementMissing;
        if (it->second.design)
            return err::CannotUnload;
        elements_.erase(it);
        return 0;
    }
    // Drop every loaded element (the form's unload).
    void unload_runtime() {
        for (auto it = elements_.begin(); it != elements_.end();)
            it = it->second.design ? std::next(it) : elements_.erase(it);
    }

    int lbound() const { return detail::touch_form(form_), elements_.empty() ? 0 : elements_.begin()->first; }
    int ubound() const { return detail::touch_form(form_), elements_.empty() ? -1 : elements_.rbegin()->first; }
    int count() const { return detail::touch_form(form_), static_cast<int>(elements_.size()); }
    std::vector<int> indexes() const {
        detail::touch_form(form_);
        std::vector<int> v;
        for (auto& [i, e] : elements_)
            v.push_back(i);
        return v;
    }
    const std::string& name() const { return name_; }

    std::function<void(int)> on_click, on_dblclick, on_change, on_got_focus, on_lost_focus, on_timer;
    std::function<void(int, int& key_ascii)> on_key_press;
    std::function<void(int, int button, int shift, double x, double y)> on_mouse_down, on_mouse_up,
        on_mouse_move;

  private:
    void bind(T& c, int index) {
        c.on_click = [this, index] { if (on_click) on_click(index); };
        c.on_dblclick = [this, index] { if (on_dblclick) on_dblclick(index); };
        c.on_change = [this, index] { if (on_change) on_change(index); };
        c.on_got_focus = [this, index] { if (on_got_focus) on_got_focus(index); };
        c.on_lost_focus = [this, index] { if (on_lost_focus) on_lost_focus(index); };
        c.on_timer = [this, index] { if (on_timer) on_timer(index); };
        c.on_key_press = [this, index](int& k) { if (on_key_press) on_key_press(index, k); };
        c.on_mouse_down = [this, index](int b, int s, double x, double y) {
            if (on_mouse_down) on_mouse_down(index, b, s, x, y);
        };
        c.on_mouse_up = [this, index](int b, int s, double x, double y) {
            if (on_mouse_up) on_mouse_up(index, b, s, x, y);
        };
        c.on_mouse_move = [this, index](int b, int s, double x, double y) {
            if (on_mouse_move) on_mouse_move(index, b, s, x, y);
        };
    }
    struct Element {
        std::unique_ptr<T> control;
        bool design = true;
    };
    Form& form_;
    std::string name_;
    std::map<int, Element> elements_;
};

} // namespace platform::ui
