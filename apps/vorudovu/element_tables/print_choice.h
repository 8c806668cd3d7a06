#pragma once
// Form9 and Form10, the modal print choices: the stations (of the element, month-rank or all-extremes table)
// or the items (of the all-extremes table by stations) to print, with the count chosen and the sheets needed;
// "印刷実行" records the choice and starts the asking window's print.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

namespace vorudovu {

class Vorudovu;

class StationChoice : public platform::ui::Form {
  public:
    StationChoice(platform::ui::App& app, Vorudovu& p);

    // Opens the choice for window `caller`, listing the stations of its grid's rows below the heading row.
    void ask_rows(int caller, platform::ui::Grid& grid);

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
    Vorudovu& p_;
};

class ItemChoice : public platform::ui::Form {
  public:
    ItemChoice(platform::ui::App& app, Vorudovu& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label lblyososhu{*this, "lblyososhu"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblpaper{*this, "lblpaper"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstyoso_Click();
    void cmdgo_Click();
    Vorudovu& p_;
};

inline constexpr const char* kNoStationPicked = "印刷する地点が選択されていません。地点を選択してください。";
inline constexpr const char* kNoItemPicked = "印刷する要素が選択されていません。要素を選択してください。";

} // namespace vorudovu
