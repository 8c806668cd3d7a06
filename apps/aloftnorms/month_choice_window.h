#pragma once
// Form8, the choice of the months to print: 13 rows, several at a time. It belongs to the table window whose
// print menu showed it, prints that window's table and goes with it.
#include "platform/ui/form.h"

#include <functional>

namespace aloftnorms {

class Aloftnorms;

class MonthChoiceWindow : public platform::ui::Form {
  public:
    MonthChoiceWindow(platform::ui::App& app, Aloftnorms& p);

    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton cmdselect{*this, "cmdselect"};

    // Shows the window for a table window: its message (none keeps the design text) and its print routine.
    void open_for(const platform::ui::Form* owner, const std::string& message, std::function<void()> print);
    // The table window closes: its choice goes with it.
    void owner_closed(const platform::ui::Form* owner);

    static constexpr int kRows = 13;

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdselect_Click();
    Aloftnorms& p_;
    const platform::ui::Form* owner_ = nullptr;
    std::function<void()> print_;
};

// The months' note of a print menu: "用紙１枚に３か月分印刷できます。" and the two lines that follow.
std::string months_note(const char* per_sheet);

} // namespace aloftnorms
