/*
 * Keeps the state of picture boxes, list views and the common dialog beyond the shared control
 * properties. A list view holds its rows in one of two forms: plain rows in items_, or rows in
 * made_ that a callback writes on first access, and made_.make being set tells which is in force.
 * Reads and selection work on either form, while edits and sorting first turn made rows into plain
 * ones. The dialog control packs its fields into a request, passes it to the app's backend and
 * takes over the answer unless the user cancelled.
 */
#include "platform/ui/widgets.h"

#include "platform/ui/file_dialog.h"

#include "platform/files/operations.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <iterator>

namespace platform::ui {

namespace files = platform::files;

// --- picture box
// -----------------------------------------------------------------------------------------------

PictureBox::PictureBox(Form& f, std::string n, int index)
    : Control(f, Kind::PictureBox, std::move(n), index) {
    // Inside a constructor this resolves to PictureBox's own reset, so the surface has its page
    // size from the start.
    reset();
}
void PictureBox::reset() {
    Control::reset();
    // A fresh surface drops the drawing along with any settings made on the old one, so the page
    // size has to be set again after it.
    surface_ = draw::Surface{};
    surface_.page_size(s_.width, s_.height);
}
draw::Surface& PictureBox::surface() {
    touch();
    // The control may have been resized since the last access, so the current size is handed over
    // before the caller draws.
    surface_.page_size(s_.width, s_.height);
    return surface_;
}
void PictureBox::cls() {
    touch();
    surface_.cls();
    notify(Prop::Drawing);
}
double PictureBox::scale_width() const {
    touch();
    return surface_.scale_width();
}
double PictureBox::scale_height() const {
    touch();
    return surface_.scale_height();
}
PictureBox& PictureBox::auto_redraw(bool v) {
    touch();
    surface_.auto_redraw(v);
    return *this;
}

// --- list view
// -------------------------------------------------------------------------------------------------

ListView::ListView(Form& f, std::string n, int index) : Control(f, Kind::ListView, std::move(n), index) {}
void ListView::reset() {
    Control::reset();
    columns_.clear();
    items_.clear();
    // Clearing make is what switches the list back to items_. The pages stay allocated for a later
    // set_rows.
    made_.make = nullptr;
    made_.count = 0;
    sort_key_ = 0;
}
// Valid only while made_.make is set and i is below made_.count. Row 600 lies in page 2, slot 88
// (600 - 2 * 256). It is const because reading a row may have to make it, which is why made_ is
// mutable.
ListView::Item& ListView::row(std::size_t i) const {
    auto& page = made_.pages[i / MadeRows::kPage];
    if (!page)
        page = std::make_unique<Item[]>(MadeRows::kPage);
    Item& it = page[i % MadeRows::kPage];
    if (!made_.made[i]) {
        made_.make(i, it);
        // The slot may still hold a row of an earlier filling, and the callback is not expected to
        // write this flag.
        it.selected = false;
        made_.made[i] = true;
    }
    return it;
}
// Turns made rows into plain ones, running the callback for those not asked for yet. Selection
// flags move along with the rows. References into the pages obtained earlier no longer refer to
// the list's rows afterwards.
void ListView::make_all() {
    if (!made_.make)
        return;
    std::vector<Item> all(made_.count);
    for (std::size_t i = 0; i < made_.count; ++i)
        all[i] = std::move(row(i));
    items_ = std::move(all);
    made_.make = nullptr;
    made_.count = 0;
}
void ListView::add_column(std::string text, int width, int alignment) {
    touch();
    columns_.push_back(Column{std::move(text), width, alignment});
    notify(Prop::Items);
}
void ListView::clear_columns() {
    touch();
    columns_.clear();
    notify(Prop::Items);
}
int ListView::add_item(std::string text, std::string key) {
    touch();
    make_all();
    Item it;
    it.text = std::move(text);
    it.key = std::move(key);
    items_.push_back(std::move(it));
    notify(Prop::Items);
    return static_cast<int>(items_.size()) - 1;
}
void ListView::add_items(std::vector<Item> items) {
    touch();
    make_all();
    // An empty list takes the whole vector over; otherwise the rows are moved one by one behind
    // the existing ones.
    if (items_.empty())
        items_ = std::move(items);
    else
        items_.insert(items_.end(), std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
    notify(Prop::Items);
}
void ListView::set_rows(std::size_t count, std::function<void(std::size_t, Item&)> make) {
    touch();
    items_.clear();
    made_.count = count;
    // With no rows make stays null, so the list counts as a plain, empty one.
    made_.make = count > 0 ? std::move(make) : nullptr;
    // Rounds up to whole pages: 600 rows need (600 + 255) / 256 = 3. The table only grows, so a
    // shorter filling keeps the spare pages.
    if (made_.pages.size() < (count + MadeRows::kPage - 1) / MadeRows::kPage)
        made_.pages.resize((count + MadeRows::kPage - 1) / MadeRows::kPage);
    // Marks each row as not made, so that texts left in reused pages are written over before
    // anyone reads them.
    made_.made.assign(count, false);
    notify(Prop::Items);
}
void ListView::sub_item(int item, int sub, std::string text) {
    touch();
    // Column 0 is the item text and cannot be set here. The check comes before make_all, so a bad
    // index leaves the rows unmade.
    if (item < 0 || item >= count() || sub < 1)
        throw Error(35600, "Index out of bounds");
    make_all();
    auto& v = items_[item].sub_items;
    // Setting column 3 of a row that has one sub item leaves column 2 as an empty text.
    if (static_cast<int>(v.size()) < sub)
        v.resize(sub);
    v[sub - 1] = std::move(text);
    notify(Prop::Items);
}
// A bad row index raises the error from item(), but a column the row does not have reads as an
// empty text.
std::string ListView::sub_item(int item, int sub) const {
    const Item& it = this->item(item);
    if (sub == 0)
        return it.text;
    auto& v = it.sub_items;
    return sub >= 1 && sub <= static_cast<int>(v.size()) ? v[sub - 1] : std::string();
}
// Makes just the one row when the list is in made form. Changes through the reference send no
// notify(), and the reference should not be kept across calls that alter the rows.
ListView::Item& ListView::item(int i) {
    touch();
    if (i < 0 || i >= count())
        throw Error(35600, "Index out of bounds");
    return made_.make ? row(static_cast<std::size_t>(i)) : items_[i];
}
const ListView::Item& ListView::item(int i) const {
    touch();
    if (i < 0 || i >= count())
        throw Error(35600, "Index out of bounds");
    return made_.make ? row(static_cast<std::size_t>(i)) : items_[i];
}
void ListView::clear_items() {
    touch();
    items_.clear();
    made_.make = nullptr;
    made_.count = 0;
    notify(Prop::Items);
}
std::vector<ListView::Item> ListView::take_items() {
    touch();
    make_all();
    std::vector<Item> taken = std::move(items_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    items_.clear();
    notify(Prop::Items);
    return taken;
}
int ListView::selected_item() const {
    touch();
    if (!made_.make) {
        for (int i = 0; i < count(); ++i)
            if (items_[i].selected)
                return i;
        return -1;
    }
    // A row not made yet was never selected.
    for (std::size_t i = 0; i < made_.count; ++i)
        if (made_.made[i] && row(i).selected)
            return static_cast<int>(i);
    return -1;
}
// Leaves at most one row selected; an index outside the list, such as -1, clears the selection.
void ListView::select(int i) {
    touch();
    if (!made_.make) {
        for (int k = 0; k < count(); ++k)
            items_[k].selected = k == i;
    } else {
        // The flag lives in the row, so the target must be made before it can be marked. The other
        // unmade rows need no visit, as they are made unselected.
        if (i >= 0 && i < count())
            row(static_cast<std::size_t>(i));
        for (std::size_t k = 0; k < made_.count; ++k)
            if (made_.made[k])
                row(k).selected = static_cast<int>(k) == i;
    }
    notify(Prop::Selection);
}
// The column must be 0 or more. Rows too short to have it sort as empty texts, so they come first
// in ascending order.
void ListView::sort_by(int column, bool descending) {
    touch();
    make_all();
    sort_key_ = column;
    auto key = [column](const Item& it) -> const std::string& {
        // The lambda returns a reference, so the text for a missing column must outlive the call.
        static const std::string empty;
        if (column == 0)
            return it.text;
        return column <= static_cast<int>(it.sub_items.size()) ? it.sub_items[column - 1] : empty;
    };
    std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
        // Descending swaps the operands instead of reversing the result, so rows with equal keys
        // keep their order both ways.
        return descending ? key(b) < key(a) : key(a) < key(b);
    });
    notify(Prop::Items);
}
// Selects first so that both handlers find the row selected, then raises the click before the
// double click.
void ListView::user_dblclick_item(int i) {
    select(i);
    if (on_click)
        on_click();
    if (on_dblclick)
        on_dblclick();
}

// --- common dialog
// ---------------------------------------------------------------------------------------------

CommonDialog::CommonDialog(Form& f, std::string n, int index)
    : Control(f, Kind::CommonDialog, std::move(n), index) {}
void CommonDialog::reset() {
    Control::reset();
    s_.visible = false;
    file_name_.clear();
    filter_.clear();
    title_.clear();
    init_dir_.clear();
    default_ext_.clear();
    filter_index_ = 1;
    copies_ = 1;
    flags_ = 0;
    cancel_error_ = false;
    cancelled_ = false;
}
CommonDialog& CommonDialog::file_name(std::string v) {
    return touch(), file_name_ = std::move(v), *this;
}
std::string CommonDialog::file_title() const {
    touch();
    // Either separator counts: "d:\data\a.txt" gives "a.txt", and a name without a folder is
    // returned whole.
    auto p = file_name_.find_last_of("\\/");
    return p == std::string::npos ? file_name_ : file_name_.substr(p + 1);
}
CommonDialog& CommonDialog::filter(std::string v) {
    return touch(), filter_ = std::move(v), *this;
}
CommonDialog& CommonDialog::filter_index(int v) {
    return touch(), filter_index_ = v, *this;
}
CommonDialog& CommonDialog::dialog_title(std::string v) {
    return touch(), title_ = std::move(v), *this;
}
CommonDialog& CommonDialog::init_dir(std::string v) {
    return touch(), init_dir_ = std::move(v), *this;
}
CommonDialog& CommonDialog::default_ext(std::string v) {
    return touch(), default_ext_ = std::move(v), *this;
}
CommonDialog& CommonDialog::flags(long v) {
    return touch(), flags_ = v, *this;
}
CommonDialog& CommonDialog::cancel_error(bool v) {
    return touch(), cancel_error_ = v, *this;
}
CommonDialog& CommonDialog::copies(int v) {
    // Zero and negative counts become 1.
    return touch(), copies_ = std::max(1, v), *this;
}

std::string overwrite_question(const std::string& file_name) {
    const std::size_t slash = file_name.find_last_of("/\\");
    return (slash == std::string::npos ? file_name : file_name.substr(slash + 1)) +
           " は既に存在します。\r\n上書きしますか?";
}

// Repeats the dialog until the user cancels, picks a name that needs no question, or agrees to
// overwrite. The request is a private copy, so the loop can change it between rounds.
FileDialogAnswer ask_file(App& app, FileDialogRequest r) {
    for (;;) {
        FileDialogAnswer a = app.backend().file_dialog(r);
        // The disk is looked at last, only for an uncancelled save with the OverwritePrompt bit
        // set.
        if (a.cancelled || !r.save || !(r.flags & file_flags::OverwritePrompt) ||
            !files::file_exists(a.file_name))
            return a;
        // The dialog's own question, asked the same way by every backend so that a test answers it as a user
        // does; "no" goes back to the dialog with the name, to choose another.
        const std::string title = r.title.empty() ? std::string("名前を付けて保存") : r.title;
        // The second button of a yes/no box is No, so pressing Enter straight away does not
        // overwrite.
        if (app.msgbox(overwrite_question(a.file_name), mb::YesNo + mb::Exclamation + mb::DefaultButton2,
                       title) == mb::IDYES)
            return a;
        r.file_name = a.file_name;
        r.filter_index = a.filter_index;
    }
}

int CommonDialog::show_file(bool save) {
    touch();
    FileDialogRequest r;
    r.save = save;
    r.title = title_;
    r.filter = filter_;
    r.init_dir = init_dir_;
    r.file_name = file_name_;
    r.default_ext = default_ext_;
    r.filter_index = filter_index_;
    r.flags = flags_;
    const FileDialogAnswer a = ask_file(form_->app(), std::move(r));
    // Stored before either return: without cancel_error_ a cancel and a success both return 0, and
    // only cancelled() tells them apart.
    cancelled_ = a.cancelled;
    if (a.cancelled) {
        // The file name is kept between uses; a cancel changes nothing.
        return cancel_error_ ? err::CancelPressed : 0;
    }
    file_name_ = a.file_name;
    filter_index_ = a.filter_index;
    return 0;
}
int CommonDialog::show_open() {
    return show_file(false);
}
int CommonDialog::show_save() {
    return show_file(true);
}
int CommonDialog::show_printer() {
    touch();
    PrinterDialogAnswer a = form_->app().backend().printer_dialog(copies_);
    cancelled_ = a.cancelled;
    if (a.cancelled)
        return cancel_error_ ? err::CancelPressed : 0;
    // Taken over only after the cancel check, so a cancelled dialog leaves the copy count and the
    // printer as they were.
    copies_ = std::max(1, a.copies);
    // An empty name in the answer keeps the current printer.
    if (!a.printer.empty())
        form_->app().backend().set_current_printer(a.printer);
    return 0;
}

} // namespace platform::ui
