#pragma once
// The two small dialogs that complete a choice: Form3 picks the day of the area-day table, Form7 the element
// of the element tables.
#include "platform/ui/form.h"

namespace netdaily {

class Netdaily;

class DateDialog : public platform::ui::Form {
  public:
    DateDialog(platform::ui::App& app, Netdaily& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::ListBox List1{*this, "List1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command1{*this, "Command1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void Command2_Click();

    Netdaily& p_;
};

// The day entry of the date list: " 5日", "10日".
std::string day_entry(int day);

class ElementDialog : public platform::ui::Form {
  public:
    ElementDialog(platform::ui::App& app, Netdaily& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command1{*this, "Command1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Netdaily& p_;
};

} // namespace netdaily
