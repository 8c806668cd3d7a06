#pragma once
// The settings program's window: the data path of the normals data, and the back colour and font of the
// grids' fixed cells, saved in the environment file that the normals viewers read.
#include "platform/ui/app.h"

#include <string>

namespace zurude {

using namespace platform::ui;

class SettingsWindow : public Form {
  public:
    explicit SettingsWindow(App& app);

    Shape Shape1{*this, "Shape1"};
    Label Label3{*this, "Label3"};
    Label lblmsg{*this, "lblmsg"};
    Frame Frame2{*this, "Frame2"};
    DriveListBox Drive1{*this, "Drive1"};
    TextBox txtpath{*this, "txtpath"};
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Line Line1{*this, "Line1"};
    Line Line2{*this, "Line2"};
    Frame Frame1{*this, "Frame1"};
    OptionButton Option1{*this, "Option1"};
    OptionButton Option2{*this, "Option2"};
    OptionButton Option3{*this, "Option3"};
    OptionButton Option4{*this, "Option4"};
    OptionButton Option5{*this, "Option5"};
    OptionButton Option6{*this, "Option6"};
    OptionButton Option7{*this, "Option7"};
    OptionButton Option8{*this, "Option8"};
    Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    Frame Frame3{*this, "Frame3"};
    OptionButton Option9{*this, "Option9"};
    OptionButton Option10{*this, "Option10"};
    OptionButton Option11{*this, "Option11"};
    OptionButton Option12{*this, "Option12"};
    Label Label6{*this, "Label6"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void Drive1_Change();
    void colour_click(int option);
    void Command1_Click();
    void Command2_Click();
    void preview_colour(const std::string& colour_text);

    std::string colour_text_;
    std::string path_text_;
};

} // namespace zurude
