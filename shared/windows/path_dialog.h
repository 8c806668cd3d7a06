#pragma once
// The data-path dialog of the viewers: shows the data root of the settings file, lets the user pick a drive
// and a folder, and on "設定完了" writes the settings file and hands the new root to the program.
#include "platform/files/error.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>

namespace shared {

class PathDialog;

struct PathDialogOptions {
    std::string form_name = "Form5";
    std::string caption = "パスの設定";
    std::string settings_file = "genbo_zurude.txt"; // beside the program
    std::string default_path = "d:\\";              // written when there is no setting; empty: none
    // Shown in lblcurrentpath when there is no setting and no default is written, in this colour and size.
    std::string no_setting_text;
    unsigned no_setting_color = 0x000000FF;
    double no_setting_size = 12;
    // "設定完了" shown from the load on; pressed before a folder is chosen it says no_folder_message and
    // stores nothing.
    bool go_shown_at_load = false;
    std::string no_folder_message = "フォルダが選択されていません。";
    // The box of a drive that is not ready.
    std::string drive_not_ready = "ドライブが準備できていません";
    int drive_not_ready_style = 48 + 1; // exclamation, OK and Cancel
    // The font sizes of the current and the new path by the path; empty: path_dialog_font_size.
    std::function<double(const std::string&)> current_size, new_size;
    // A program whose dialog looks otherwise adjusts the design after it is applied.
    std::function<void(PathDialog&)> adjust_design;
    // The settings file holds one plain line without quotes rather than one quoted item.
    bool plain_line = false;
    // Before the current path in its label (the dialogs that show it after a blank say so).
    std::string current_prefix;
    // The notice when there is no setting and the default is written: its colour and, for a default that was
    // stored, the words after the default path (empty: the suite's words, no_setting_message).
    unsigned fallback_color = 0x000000FF;
    std::string fallback_tail;
    // The program-wide data root: set when the dialog writes a new one.
    std::string* data_path = nullptr;
    // Called after a new root has been written (the start-up window's rescan).
    std::function<void()> on_saved;
    // The dialog closes before on_saved runs, so that what the rescan says comes with the dialog gone; by
    // default the rescan runs first and the dialog closes after it.
    bool close_before_saved = false;
    // A second note in the frame (Label4), for a dialog whose Label2 says something else; empty: none.
    std::string second_note;
    // Called after on_saved: false keeps the dialog open (no data under the new root, the program has said so).
    std::function<bool()> check_saved;
};

class PathDialog : public platform::ui::Form {
  public:
    PathDialog(platform::ui::App& app, PathDialogOptions options);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label lblcurrentpath{*this, "lblcurrentpath"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::DriveListBox Drive1{*this, "Drive1"};
    platform::ui::DirListBox Dir1{*this, "Dir1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Label lblnewpath{*this, "lblnewpath"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};
    std::unique_ptr<platform::ui::Label> Label4; // with PathDialogOptions::second_note

    const std::string& new_path() const { return new_path_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void Drive1_Change();
    void Dir1_Change();
    void cmdgo_Click();
    void fill_drives();
    std::string settings_path() const;
    platform::files::FileError write_setting(const std::string& path) const;

    PathDialogOptions o_;
    std::string new_path_;
};

// The drive list's change as the dialog handles it, for any window with a drive and a folder list: the folder
// list moves to the chosen drive (which fires its change); a drive that is not ready gives the warning
// "ドライブが準備できていません" with OK and Cancel (or the message and box style given), and either answer only
// closes the box.
void change_drive(platform::ui::App& app, platform::ui::Control& drive_list, platform::ui::Control& dir_list,
                  const std::string& not_ready = "ドライブが準備できていません", int not_ready_style = 48 + 1);

// The font size of the dialog's path labels: 18 points up to 14 characters, 14 beyond.
double path_dialog_font_size(const std::string& path);

} // namespace shared
