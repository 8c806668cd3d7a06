#pragma once
// The print dialog, form Form3 "印刷": the printer list with the current printer chosen; "印刷" prints the
// diagram in landscape on it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace profilograph {

class DiagramWindow;

class PrintWindow : public platform::ui::Form {
  public:
    PrintWindow(platform::ui::App& app, DiagramWindow& main);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ComboBox Combo1{*this, "Combo1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void Command1_Click();
    DiagramWindow& main_;
};

} // namespace profilograph
