#pragma once
// Form2, the data-drive dialog: the data directory (drive, folder, text) above, the search table (drive,
// folder, *.stb files, text) below. It works on its own copies: the program's paths change only at "選択".
#include "platform/ui/form.h"

namespace hazardlog {

class HazardlogProgram;

class DriveDialog : public platform::ui::Form {
  public:
    DriveDialog(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::ControlArray<platform::ui::Label> Label1{*this, "Label1"};
    platform::ui::ControlArray<platform::ui::Label> Label2{*this, "Label2"};
    platform::ui::ControlArray<platform::ui::Label> Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::Label> Label4{*this, "Label4"};
    platform::ui::ControlArray<platform::ui::Shape> Shape1{*this, "Shape1"};
    platform::ui::DriveListBox Drive1{*this, "Drive1"};
    platform::ui::DirListBox Dir1{*this, "Dir1"};
    platform::ui::TextBox Text1{*this, "Text1"};
    platform::ui::DriveListBox Drive2{*this, "Drive2"};
    platform::ui::DirListBox Dir2{*this, "Dir2"};
    platform::ui::FileListBox File1{*this, "File1"};
    platform::ui::TextBox Text2{*this, "Text2"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

    // The lower half (the table) usable or not at the next showing; the builder needs only the data folder.
    void set_table_half(bool enabled) { table_half_ = enabled; }

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void fill_drives(platform::ui::Control& list, const std::string& path);
    void to_drive(platform::ui::Control& list, platform::ui::Control& dir);
    void Command1_Click();
    HazardlogProgram& p_;
    bool table_half_ = true;
};

} // namespace hazardlog
