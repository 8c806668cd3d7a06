#pragma once
// The month change window (form Form1): lists the months with data of the chosen station and year and reads
// the clicked month into the view on show. Modeless; closes itself after a choice or on its cancel button.
#include "apps/obsview/module.h"
#include "platform/ui/form.h"

namespace obsview {

class ObsviewProgram;

class MonthChangeWindow : public platform::ui::Form {
  public:
    MonthChangeWindow(platform::ui::App& app, ObsviewProgram& p);

    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::CommandButton Command1{*this, "Command1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstmonth_Click();

    ObsviewProgram& p_;
    Module& m_;
};

} // namespace obsview
