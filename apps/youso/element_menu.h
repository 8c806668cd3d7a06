#pragma once
// Form2, the element menu: ten element buttons that open the element table window.
#include "platform/ui/form.h"

namespace youso {

class Youso;

struct ElementChoice {
    int code;
    const char* name;
    const char* unit;
};
// By element button: the codes, names and units the table window and the print use.
const ElementChoice& element_choice(int code);

class ElementMenu : public platform::ui::Form {
  public:
    ElementMenu(platform::ui::App& app, Youso& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command3{*this, "Command3"};
    platform::ui::CommandButton Command4{*this, "Command4"};
    platform::ui::CommandButton Command5{*this, "Command5"};
    platform::ui::CommandButton Command6{*this, "Command6"};
    platform::ui::CommandButton Command7{*this, "Command7"};
    platform::ui::CommandButton Command8{*this, "Command8"};
    platform::ui::CommandButton Command9{*this, "Command9"};
    platform::ui::CommandButton Command10{*this, "Command10"};
    platform::ui::CommandButton Command11{*this, "Command11"};
    platform::ui::CommandButton Command12{*this, "Command12"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void element_Click(int code);
    Youso& p_;
};

} // namespace youso
