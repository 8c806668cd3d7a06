#pragma once
// The display settings dialog, form Form5 "表示設定": every display setting as a group of options, and the
// reference vector; "適用" and "閉じる" write them back and draw again.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace profilograph {

class DiagramWindow;

class DisplaySettingsWindow : public platform::ui::Form {
  public:
    DisplaySettingsWindow(platform::ui::App& app, DiagramWindow& main);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::Frame Frame11{*this, "Frame11"};
    platform::ui::OptionButton Option28{*this, "Option28"};
    platform::ui::OptionButton Option29{*this, "Option29"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::Frame Frame4{*this, "Frame4"};
    platform::ui::OptionButton Option5{*this, "Option5"};
    platform::ui::OptionButton Option6{*this, "Option6"};
    platform::ui::OptionButton Option24{*this, "Option24"};
    platform::ui::Frame Frame5{*this, "Frame5"};
    platform::ui::OptionButton Option7{*this, "Option7"};
    platform::ui::OptionButton Option8{*this, "Option8"};
    platform::ui::OptionButton Option9{*this, "Option9"};
    platform::ui::OptionButton Option25{*this, "Option25"};
    platform::ui::OptionButton Option26{*this, "Option26"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ComboBox Combo1{*this, "Combo1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Frame Frame6{*this, "Frame6"};
    platform::ui::Frame Frame7{*this, "Frame7"};
    platform::ui::OptionButton Option12{*this, "Option12"};
    platform::ui::OptionButton Option13{*this, "Option13"};
    platform::ui::OptionButton Option27{*this, "Option27"};
    platform::ui::OptionButton Option32{*this, "Option32"};
    platform::ui::OptionButton Option17{*this, "Option17"};
    platform::ui::OptionButton Option18{*this, "Option18"};
    platform::ui::OptionButton Option14{*this, "Option14"};
    platform::ui::OptionButton Option15{*this, "Option15"};
    platform::ui::OptionButton Option16{*this, "Option16"};
    platform::ui::OptionButton Option19{*this, "Option19"};
    platform::ui::Frame Frame8{*this, "Frame8"};
    platform::ui::OptionButton Option10{*this, "Option10"};
    platform::ui::OptionButton Option11{*this, "Option11"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Frame Frame10{*this, "Frame10"};
    platform::ui::OptionButton Option22{*this, "Option22"};
    platform::ui::OptionButton Option23{*this, "Option23"};
    platform::ui::Frame Frame9{*this, "Frame9"};
    platform::ui::OptionButton Option20{*this, "Option20"};
    platform::ui::OptionButton Option21{*this, "Option21"};
    platform::ui::Frame Frame12{*this, "Frame12"};
    platform::ui::OptionButton Option30{*this, "Option30"};
    platform::ui::OptionButton Option31{*this, "Option31"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command3{*this, "Command3"};

    // Writes the choices to the display settings and the main window's hour list and numeric-save button.
    void Tekiyou();

  protected:
    void design() override;
    void on_load() override;

  private:
    void components(bool enabled);
    DiagramWindow& main_;
};

} // namespace profilograph
