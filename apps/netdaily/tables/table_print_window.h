#pragma once
// Form9 "印刷": the stations of the element table on show to print, a fixed number a sheet. It is made anew for
// every print menu click and goes whenever Form6 goes, so that it never prints another table's stations.
#include "platform/ui/form.h"

#include <vector>

namespace netdaily {

class Netdaily;

class TablePrintWindow : public platform::ui::Form {
  public:
    TablePrintWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};

    int chiten_per_sheet = 9;

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdprint_Click();

    Netdaily& p_;
};

// The stations a sheet of an element table (display kind 2) or a summary (3) holds.
int table_stations_per_sheet(int display_kind, int yoso_code);

} // namespace netdaily
