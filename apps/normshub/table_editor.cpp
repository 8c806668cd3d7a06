/*
 * Edits the menu table in memory and writes it back as a whole. Loading splits the records between
 * the slot arrays and beyond_; selecting an option copies its slot into the two text boxes.
 * Command2 copies the boxes back into the slot, and Command4 writes the slots followed by beyond_.
 * Text typed but not stored with Command2 is lost when another slot is selected or the editor
 * closes.
 */
#include "apps/normshub/table_editor.h"
#include "shared/formats/file_limit.h"

#include "platform/text/cp932.h"

#include "shared/environment/launch_command.h"

#include <algorithm>

namespace normshub {

void TableEditorWindow::design() {
    caption("Form2").move(0, 0, 9210, 7185).back_color(rgb(128, 128, 255)).border_style(border::FixedSingle);
    min_button(false).max_button(false);

    Label1.caption("プログラム名").move(360, 360, 1815, 375).back_style(0).font("ＭＳ Ｐゴシック", 12);
    Text1.move(2280, 300, 6495, 495).font("ＭＳ Ｐゴシック", 14.25);
    Label2.caption("コマンドライン").move(360, 1080, 1815, 375).back_style(0).font("ＭＳ Ｐゴシック", 12);
    Text2.move(2280, 1020, 5535, 495).font("ＭＳ ゴシック", 12);
    Command1.caption("....").move(7920, 1020, 855, 495);
    Label3.caption("参照").move(7920, 1560, 855, 255).alignment(align::Center).back_style(0);

    Frame1.caption("登録するバ－").move(360, 2040, 8415, 3615).back_color(rgb(128, 128, 255));
    // Five a column in three columns, the sixteenth at the top of a fourth.
    for (int n = 0; n < 16; ++n) {
        // For n = 7 this gives column 1, row 2, so left 2520 and top 1680; n = 15 gives column 3,
        // row 0.
        int column = n / 5, row = n % 5;
        char text[4];
        // Two characters and the terminator fit the buffer for 1 to 16; single digits get a
        // leading space.
        std::snprintf(text, sizeof text, "%2d", n + 1);
        Option1.add(n).caption(text).move(480 + 2040 * column, 480 + 600 * row, 1335, 375).in(Frame1);
        Option1(n).back_color(rgb(128, 128, 255));
    }
    // Matches the slot that on_load shows first.
    Option1(0).value(true);

    Command2.caption("変更").move(1200, 6000, 1935, 495);
    Command3.caption("キャンセル").move(3600, 6000, 1935, 495);
    Command4.caption("終  了").move(6000, 6000, 1935, 495);
}

TableEditorWindow::TableEditorWindow(App& app) : Form(app, "Form2") {
    Option1.on_click = [this](int n) { Option1_Click(n); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
}

// Rebuilds all state from the file each time the editor is loaded, so edits from an earlier
// opening come back only if they were written.
void TableEditorWindow::on_load() {
    center_on_screen();
    captions_ = {};
    commands_ = {};
    beyond_.clear();
    MenuTable table = read_menu_table(app().path() + "\\data_r.cfg");
    std::vector<MenuRecord> records = table.records;
    // A caption whose command the file lost is kept, so that writing the table back does not drop it.
    if (table.cut_short && !table.cut_short_caption.empty())
        records.push_back({table.cut_short_caption, {}});
    // Twenty records fill seventeen slots and leave three for beyond_; five fill five slots and
    // the rest stay empty. The seventeenth slot has no option button, so it is kept but cannot be
    // selected.
    slots_read_ = std::min<int>(kEditorSlots, static_cast<int>(records.size()));
    for (int n = 0; n < slots_read_; ++n) {
        captions_[static_cast<std::size_t>(n)] = records[static_cast<std::size_t>(n)].caption;
        commands_[static_cast<std::size_t>(n)] = records[static_cast<std::size_t>(n)].command;
    }
    beyond_.assign(records.begin() + slots_read_, records.end());
    show_slot(0);
}

// Falls back to the first slot when no option is set, so callers get an index valid for both
// arrays.
int TableEditorWindow::selected_slot() const {
    for (int n = 0; n < 16; ++n)
        if (Option1(n).value())
            return n;
    return 0;
}

void TableEditorWindow::show_slot(int slot) {
    Text1.text(captions_[static_cast<std::size_t>(slot)]);
    Text2.text(commands_[static_cast<std::size_t>(slot)]);
}

void TableEditorWindow::Option1_Click(int index) {
    show_slot(index);
}

// Changes just the text box; the slot takes the chosen program when Command2 is clicked. A
// cancelled dialog leaves the box as it was.
void TableEditorWindow::Command1_Click() {
    CommonDialog1.filter("*.exe|*.exe|*.*|*.*|");
    CommonDialog1.show_open();
    if (CommonDialog1.cancelled() || CommonDialog1.file_name().empty())
        return;
    // A program inside the menu's folder is stored relative to it, as the menu starts its items.
    Text2.text(shared::launch_item_for(app().path(), CommonDialog1.file_name()));
}

void TableEditorWindow::Command2_Click() {
    // The table is quoted code page 932 text: a double quote or a character outside the code page cannot be
    // stored as typed, so the editor says so and keeps the text for the user to mend.
    for (const std::string& typed : {Text1.text(), Text2.text()})
        if (typed.find('"') != std::string::npos || !platform::text::utf8_to_cp932(typed)) {
            app().msgbox("表題・コマンドに保存できない文字（\" など）が含まれています。文字を確かめてください。",
                         mb::OK + mb::Exclamation);
            return;
        }
    // Reached only when both texts passed, so a refusal leaves caption and command of the slot
    // unchanged together.
    int slot = selected_slot();
    captions_[static_cast<std::size_t>(slot)] = Text1.text();
    commands_[static_cast<std::size_t>(slot)] = Text2.text();
}

// Brings back the slot's last stored texts, which may be newer than those in the file.
void TableEditorWindow::Command3_Click() {
    show_slot(selected_slot());
}

void TableEditorWindow::Command4_Click() {
    // Five records read give 16 written, the added ones empty. Seventeen give 17, and twenty give
    // 17 here plus the three appended from beyond_.
    int count = std::max(kEditorWritten, slots_read_);
    std::vector<MenuRecord> records;
    for (int n = 0; n < count; ++n)
        records.push_back({captions_[static_cast<std::size_t>(n)], commands_[static_cast<std::size_t>(n)]});
    records.insert(records.end(), beyond_.begin(), beyond_.end());
    if (write_menu_table(app().path() + "\\data_r.cfg", records) != platform::files::FileError::none) {
        app().msgbox(shared::save_failure_text("data_r.cfg に書き込めませんでした。登録は変更されていません。",
                                               app().path() + "\\data_r.cfg"),
                     mb::OK + mb::Exclamation);
        // The window stays loaded with its slots intact, so the user can try the write again.
        return;
    }
    unload();
}

void TableEditorWindow::on_click() {
    // A click on the form's own surface resizes it to three quarters of the screen and centres it:
    // on a screen 16000 wide it becomes 12000 wide with its left edge at 2000.
    int w = app().screen_width() * 3 / 4, h = app().screen_height() * 3 / 4;
    move((app().screen_width() - w) / 2, (app().screen_height() - h) / 2, w, h);
}

} // namespace normshub
