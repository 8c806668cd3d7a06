#pragma once
// Form20, the months of the area daily print: the list marks them, the label counts the sheets, and the
// button runs the print of the daily table that opened it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace netnorms {

class Netnorms;

class MonthChoiceWindow : public platform::ui::Form {
  public:
    MonthChoiceWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::Label lblcount{*this, "lblcount"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstmonth_Click();
    Netnorms& p_;
};

// Sheets of one month of the daily print: 1 up to 40 stations, else 2.
int sheets_per_month(int stations);

} // namespace netnorms
