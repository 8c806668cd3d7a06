#pragma once
// Form3 "印刷": the printer list with the current printer chosen; "印刷" prints the diagram in landscape on it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace profilograph {

class Form1;

class Form3 : public platform::ui::Form {
  public:
    Form3(platform::ui::App& app, Form1& main);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ComboBox Combo1{*this, "Combo1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void Command1_Click();
    Form1& main_;
};

} // namespace profilograph
