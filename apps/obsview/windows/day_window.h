#pragma once
// The day change window (form Form6): lists the days of the chosen month and reads the clicked day into the
// display window's one-day table. Modeless; closes itself after a choice or on its cancel button.
#include "apps/obsview/module.h"
#include "platform/ui/form.h"

namespace obsview {

class ObsviewProgram;

class DayChangeWindow : public platform::ui::Form {
  public:
    DayChangeWindow(platform::ui::App& app, ObsviewProgram& p);

    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::ListBox lstselectday{*this, "lstselectday"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstselectday_Click();

    ObsviewProgram& p_;
    Module& m_;
};

// The number of days a register file holds: its length in records of 3072 bytes less the header record,
// at most 31; 0 when the file cannot be found.
int register_day_count(const std::string& windows_path);

} // namespace obsview
