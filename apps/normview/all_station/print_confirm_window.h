#pragma once
// Form20, the confirmation of an all-station print: the first and last station of the range, the number of
// stations and of sheets, and the button that starts the print of the table that opened it. It belongs to
// that table: it prints the range frozen when it opened, and goes when the table goes.
#include "apps/normview/all_station/all_station.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <string>

namespace normview {

class Normview;

class PrintConfirmWindow : public platform::ui::Form {
  public:
    PrintConfirmWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lblchiten1{*this, "lblchiten1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label lblchiten2{*this, "lblchiten2"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label lblchitenshu{*this, "lblchitenshu"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lblcount{*this, "lblcount"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

    // A print menu's last step, after print_type and chitenshu are set: a fresh window for `opener`, whose
    // "印刷開始" runs `print`.
    void open_for(platform::ui::Form& opener, std::function<void()> print, const std::string& first,
                  const std::string& last);
    // A print menu's steps: print_type, the rows from the grid's current row to where its highlight ends (the
    // smaller first), chitenshu, then a fresh window for `opener`. The frozen rows are returned.
    RowRange open_from(platform::ui::Form& opener, platform::ui::Grid& g, int print_type,
                       std::function<void()> print);
    // The opener's unload takes its confirmation with it.
    void opener_unloading(const platform::ui::Form& opener);

    // The sheets the window names for a print kind and a number of stations.
    static int sheets_for(int print_type, int chitenshu);

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void cmdprint_Click();
    Normview& p_;
    platform::ui::Form* opener_ = nullptr;
    std::function<void()> print_;
};

} // namespace normview
