/*
 * Declares the month list window, which shares the program's state through a reference and swaps
 * the table's month on a click.
 */
#pragma once
// Form1, the month list of the table window's "月の変更".
#include "platform/ui/form.h"

namespace youso {

// A forward declaration is enough for the reference, and program.h itself includes this header.
class Youso;

class MonthList : public platform::ui::Form {
  public:
    MonthList(platform::ui::App& app, Youso& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::CommandButton Command1{*this, "Command1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstmonth_Click();
    Youso& p_;
};

} // namespace youso
