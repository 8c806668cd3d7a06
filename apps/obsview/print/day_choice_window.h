#pragma once
// The day-choice window of the hourly print (form Form10): the days of the month in a list of several
// choices, and the button that prints the days chosen.
#include "apps/obsview/windows/display_window.h"
#include "platform/ui/form.h"

#include <array>

namespace obsview {

// The day-choice window of the hourly print.
class DayChoiceWindow : public platform::ui::Form {
  public:
    DayChoiceWindow(platform::ui::App& app, ObservationTableWindow& display);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::ListBox lstday{*this, "lstday"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

    // Where "印刷開始" prints: set by the print menu that opened the window.
    int print_mode = 1;
    // The days chosen at the last press of "印刷開始" (element 0 unused) and their number.
    std::array<bool, 32> print_days{};
    int print_day_count = 0;

    void cmdprint_Click();
    void cmdcancel_Click();

  protected:
    void design() override;
    void on_load() override;

  private:
    void clear_days();
    ObservationTableWindow& display_;
};

// The number of days of a month of a year (Gregorian).
int days_in_month(int year, int month);

} // namespace obsview
