#pragma once
// Form10 "日付": the days of the shown station month to print on the four-element sheets. Modeless beside the
// data window; it remembers what it listed, so that it never prints a table that changed under it.
#include "platform/ui/form.h"

#include <string>

namespace netdaily {

class Netdaily;

class DayChoiceWindow : public platform::ui::Form {
  public:
    DayChoiceWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstday{*this, "lstday"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command1{*this, "Command1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void Command1_Click();

    Netdaily& p_;
    std::string listed_month_; // the month the list was built for
    int listed_pos_ = 0;       // and the station
};

} // namespace netdaily
