#pragma once
// Form9 and Form10, the print settings of the element and all-station tables: the asking window fills the
// list from its grid, the user picks stations (Form9, Shift and Ctrl) or elements (Form10, one click each),
// sees the sheet count, and "印刷実行" calls the asking window's print.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/list_picks.h"

namespace peakbook {

class Peakbook;

class StationDialog : public platform::ui::Form {
  public:
    StationDialog(platform::ui::App& app, Peakbook& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label lblchitenshu{*this, "lblchitenshu"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblpaper{*this, "lblpaper"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstchiten_Click();
    void cmdgo_Click();
    Peakbook& p_;
};

class ElementDialog : public platform::ui::Form {
  public:
    ElementDialog(platform::ui::App& app, Peakbook& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};
    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label lblyososhu{*this, "lblyososhu"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblpaper{*this, "lblpaper"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstyoso_Click();
    void cmdgo_Click();
    Peakbook& p_;
};

using shared::pick_flags;
using shared::sheets_for;
// The stations a sheet of the asking window holds (20, 14 or 28).
int stations_per_sheet(int print_caller, int period_kind);

} // namespace peakbook
