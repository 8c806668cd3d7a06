#include "shared/windows/path_dialog.h"
#include "shared/formats/file_limit.h"

#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/files/separators.h"
#include "platform/ui/app.h"
#include "shared/formats/settings_file.h"

namespace shared {

namespace ui = platform::ui;
namespace files = platform::files;

void PathDialog::design() {
    caption(o_.caption).move(0, 0, 7905, 6930);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    Shape1.move(1800, 120, 4215, 735).shape(2).back_style(1).back_color(0x00FFC0FF).border_color(0x00FFC0FF);
    Label1.move(1920, 270, 3975, 435).caption("パスの設定").alignment(ui::align::Center).back_style(0);
    Label1.fore_color(0x00800000).font("ＭＳ Ｐゴシック", 18, true);
    Label3.move(240, 1125, 1815, 375).caption("現在のパス設定").alignment(ui::align::Center);
    Label3.back_color(0x00000000).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 11.25);
    lblcurrentpath.move(2160, 1005, 5415, 615).alignment(ui::align::Center).border_style(1);
    lblcurrentpath.back_color(0x00008000).fore_color(0x00FFFFFF).font("ＭＳ ゴシック", 18);
    Frame1.move(240, 1800, 7335, 4095).caption("設定").font("ＭＳ Ｐゴシック", 11.25);
    Drive1.in(Frame1).move(240, 375, 3255, 300);
    Dir1.in(Frame1).move(240, 795, 3255, 3060);
    Label2.in(Frame1).move(3720, 795, 3375, 615).caption(files::native_separators(" \\surface以下はプログラムが付加します。 "));
    Label2.word_wrap(true).fore_color(0x00000080).font("ＭＳ Ｐゴシック", 9.75);
    Line1.in(Frame1).line(5400, 1410, 5400, 1800);
    Line2.in(Frame1).line(5520, 1410, 5520, 1800);
    lblnewpath.in(Frame1).move(3720, 1800, 3375, 1095).alignment(ui::align::Center).border_style(1);
    lblnewpath.back_color(0x00008000).fore_color(0x00FFFFFF).font("ＭＳ ゴシック", 18);
    cmdcancel.move(1320, 6060, 2175, 495).caption("キャンセル").font("ＭＳ Ｐゴシック", 11.25);
    cmdgo.move(4320, 6060, 2175, 495).caption("設定完了").font("ＭＳ Ｐゴシック", 11.25, true);
    if (Label4)
        Label4->in(Frame1).move(3720, 2940, 3375, 615).caption(o_.second_note).word_wrap(true).fore_color(0x000000FF);
    if (o_.adjust_design)
        o_.adjust_design(*this);
}

PathDialog::PathDialog(ui::App& app, PathDialogOptions options)
    : Form(app, options.form_name),
      Label4(options.second_note.empty() ? nullptr : std::make_unique<ui::Label>(*this, "Label4")),
      o_(std::move(options)) {
    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

double path_dialog_font_size(const std::string& path) {
    return character_count(path) <= 14 ? 18 : 14;
}

std::string PathDialog::settings_path() const {
    return app().path() + "\\" + o_.settings_file;
}

void PathDialog::fill_drives() {
    Drive1.list_drives();
}

void PathDialog::on_load() {
    center_on_screen();
    cmdgo.visible(o_.go_shown_at_load);
    new_path_.clear();

    std::string item = read_settings_file(settings_path()).value_or(std::string());
    if (!item.empty()) {
        lblcurrentpath.font_size(o_.current_size ? o_.current_size(item) : path_dialog_font_size(item));
        lblcurrentpath.caption(o_.current_prefix + item);
    } else if (o_.default_path.empty()) {
        lblcurrentpath.fore_color(o_.no_setting_color).font_size(o_.no_setting_size).caption(o_.no_setting_text);
        if (o_.data_path)
            o_.data_path->clear();
    } else {
        new_path_ = o_.default_path;
        // As the dialog always did: the default goes to the file at once. Where the program's folder cannot
        // be written, the default holds for this run only, and the dialog says so instead of claiming it.
        const bool saved = write_setting(new_path_) == files::FileError::none;
        lblcurrentpath.fore_color(o_.fallback_color);
        lblcurrentpath.font_size(11.25);
        lblcurrentpath.caption(saved && !o_.fallback_tail.empty()
                                   ? "ファイル(" + o_.settings_file +
                                         ")が無いか、中身がありませでした。\r\nとりあえず " +
                                         o_.default_path + o_.fallback_tail
                                   : no_setting_message(o_.settings_file, o_.default_path, saved));
        if (o_.data_path)
            *o_.data_path = o_.default_path;
    }

    // The lists start on the current drive and folder, not on the data root.
    fill_drives();
    auto table = files::DriveTable::current();
    std::filesystem::path here = files::current_folder();
    if (const files::Drive* d = table.drive_of(here)) {
        std::string letter = std::string(1, d->letter) + ":";
        for (int i = 0; i < Drive1.list_count(); ++i)
            if (Drive1.list(i).rfind(letter, 0) == 0) {
                // Set without the change event: the folder list is placed below.
                auto handler = std::move(Drive1.on_change);
                Drive1.list_index(i);
                Drive1.drive(Drive1.list(i));
                Drive1.on_change = std::move(handler);
            }
    }
    auto handler = std::move(Dir1.on_change);
    Dir1.path(here.string());
    Dir1.on_change = std::move(handler);
}

files::FileError PathDialog::write_setting(const std::string& path) const {
    return o_.plain_line ? write_settings_line(settings_path(), path)
                         : write_settings_file(settings_path(), path);
}

void change_drive(ui::App& app, ui::Control& drive_list, ui::Control& dir_list, const std::string& not_ready,
                  int not_ready_style) {
    auto letter = files::drive_letter_of(drive_list.drive());
    auto table = files::DriveTable::current();
    const files::Drive* d = letter ? table.find(*letter) : nullptr;
    if (!d || !d->ready) {
        app.msgbox(not_ready, not_ready_style);
        return;
    }
    dir_list.path(d->mount_point.string());
}

void PathDialog::Drive1_Change() {
    change_drive(app(), Drive1, Dir1, o_.drive_not_ready, o_.drive_not_ready_style);
}

void PathDialog::Dir1_Change() {
    // A folder chosen here is stored and shown as the system names it; drive-letter paths that settings files
    // already hold still resolve through the drive table.
    std::string shown = std::filesystem::path(Dir1.path()).lexically_normal().string();
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    lblnewpath.caption(shown);
    new_path_ = shown;
    lblnewpath.font_size(o_.new_size ? o_.new_size(shown) : path_dialog_font_size(shown));
    if (!new_path_.empty())
        cmdgo.visible(true);
}

void PathDialog::cmdgo_Click() {
    // The folder list's open folder is its chosen one (the old list's ListIndex -1): confirmed before another
    // folder was opened, the dialog takes the folder it opened on.
    if (new_path_.empty() && !Dir1.path().empty())
        Dir1_Change();
    std::string chosen = lblnewpath.caption();
    // Shown before a folder was chosen: an empty path would replace the stored one.
    if (chosen.empty() || new_path_.empty()) {
        app().msgbox(o_.no_folder_message, ui::mb::Exclamation, "注意");
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    // The file first: the program takes the new root only once it is stored, so that the next start agrees.
    auto e = write_setting(chosen);
    if (e != files::FileError::none) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox(save_failure_text("設定ファイル(" + o_.settings_file +
                                           ")に書き込めませんでした。\r\nパスは変更されていません。",
                                       settings_path()),
                     ui::mb::Exclamation, "注意");
        return;
    }
    if (o_.data_path)
        *o_.data_path = chosen;
    if (o_.close_before_saved) {
        unload();
        if (o_.on_saved)
            o_.on_saved();
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    if (o_.on_saved)
        o_.on_saved();
    app().mouse_pointer(ui::pointer::Arrow);
    if (o_.check_saved && !o_.check_saved())
        return;
    unload();
}

} // namespace shared
