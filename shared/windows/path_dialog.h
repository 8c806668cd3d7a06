#pragma once
// The data-path dialog of the viewers: shows the data root of the settings file, lets the user pick a drive
// and a folder, and on "設定完了" writes the settings file and hands the new root to the program.
#include "platform/ui/form.h"

#include <functional>
#include <string>

namespace shared {

struct PathDialogOptions {
    std::string form_name = "Form5";
    std::string caption = "パスの設定";
    std::string settings_file = "genbo_zurude.txt"; // beside the program
    std::string default_path = "d:\\";              // written when there is no setting
    // false: a missing setting is only reported (missing_text, in red), nothing is written.
    bool write_default = true;
    std::string missing_text; // empty: the text that names the default written
    double missing_size = 11.25;
    std::string go_caption = "設定完了";
    // Font sizes of the current and the new path label by the path's text; empty: path_dialog_font_size.
    std::function<double(const std::string&)> current_size, new_size;
    std::string current_prefix = " "; // before the current path
    // Adjusts the shared design after it is applied (a program's own labels and size).
    std::function<void(class PathDialog&)> design_hook;
    // The program-wide data root: set when the dialog writes a new one.
    std::string* data_path = nullptr;
    // Called after a new root has been written (the start-up window's rescan).
    std::function<void()> on_saved;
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

    PathDialogOptions o_;
    std::string new_path_;
};

// The font size of the dialog's path labels: 18 points up to 14 characters, 14 beyond.
double path_dialog_font_size(const std::string& path);

} // namespace shared
