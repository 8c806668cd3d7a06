#pragma once
// The data folder dialog, form Form2 "データファイルの指定": the folder above the year-month folders, on this
// computer (drive and folder lists) or on a network computer (typed); OK stores it and reads the station
// index under it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <string>

namespace profilograph {

class DiagramWindow;

// Whether a folder names a year-month folder (…\200104 to …\210012, or with a slash), which the program
// finds by itself.
bool is_year_month_folder(const std::string& folder);

class DataFolderWindow : public platform::ui::Form {
  public:
    DataFolderWindow(platform::ui::App& app, DiagramWindow& main);

    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::DriveListBox Drive1{*this, "Drive1"};
    platform::ui::DirListBox Dir1{*this, "Dir1"};
    platform::ui::TextBox Text1{*this, "Text1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lists(bool enabled);
    void Command1_Click();
    DiagramWindow& main_;
    bool placing_ = false; // the load places the lists: their changes leave the stored folder in Text1
};

} // namespace profilograph
