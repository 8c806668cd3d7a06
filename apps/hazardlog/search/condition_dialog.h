#pragma once
// Form3, the second search's conditions: two targets side by side, each an abnormal-value element or a damage
// item with its bounds, and AND or OR between them. It writes SearchCondition and joken_cancel and unloads.
#include "platform/ui/form.h"

namespace hazardlog {

class HazardlogProgram;

class ConditionDialog : public platform::ui::Form {
  public:
    ConditionDialog(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CheckBox Check1{*this, "Check1"};
    platform::ui::CheckBox Check2{*this, "Check2"};
    platform::ui::CheckBox Check3{*this, "Check3"};
    platform::ui::CheckBox Check4{*this, "Check4"};
    platform::ui::CheckBox Check5{*this, "Check5"};
    platform::ui::CheckBox Check6{*this, "Check6"};
    platform::ui::ControlArray<platform::ui::Label> Label5{*this, "Label5"};
    platform::ui::ListBox List1{*this, "List1"};
    platform::ui::ListBox List2{*this, "List2"};
    platform::ui::ListBox List3{*this, "List3"};
    platform::ui::ListBox List4{*this, "List4"};
    platform::ui::Label Label8{*this, "Label8"};
    platform::ui::Label Label9{*this, "Label9"};
    platform::ui::ControlArray<platform::ui::TextBox> Text1{*this, "Text1"};
    platform::ui::ControlArray<platform::ui::TextBox> Text2{*this, "Text2"};
    platform::ui::ControlArray<platform::ui::Label> Label2{*this, "Label2"};
    platform::ui::ControlArray<platform::ui::Label> Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::Label> Label4{*this, "Label4"};
    platform::ui::ControlArray<platform::ui::Label> Label6{*this, "Label6"};
    platform::ui::ControlArray<platform::ui::Label> Label7{*this, "Label7"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Shape Shape2{*this, "Shape2"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    struct Side;
    Side side(int t);
    void target_box(int t);
    void bound_boxes(int t);
    void list_click(int t, platform::ui::ListBox& list, bool element);
    void Command1_Click();
    HazardlogProgram& p_;
};

} // namespace hazardlog
