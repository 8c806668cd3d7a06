#pragma once
// Form18, the damage edit screen: the record's damage figures in 28 item boxes, the traffic and power/water
// categories (items 70 and 71) in two rows of six lists, and the two damage texts. Its save re-reads the
// record, packs the screen into the damage entries with their warnings and writes the record back. Entries
// the screen cannot show are kept, packed after its own.
#include "apps/hazardlog/edit_checks_save/edit_screen.h"
#include "platform/ui/widgets.h"

namespace hazardlog {

class DamageEditWindow : public EditScreen {
  public:
    DamageEditWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
        Label4{*this, "Label4"}, Label7{*this, "Label7"}, Label8{*this, "Label8"}, Label9{*this, "Label9"},
        Label10{*this, "Label10"}, Label11{*this, "Label11"}, Label12{*this, "Label12"}, Label13{*this, "Label13"},
        Label14{*this, "Label14"}, Label15{*this, "Label15"}, Label16{*this, "Label16"}, Label17{*this, "Label17"};
    platform::ui::ControlArray<platform::ui::TextBox> Text1{*this, "Text1"};
    platform::ui::ControlArray<platform::ui::Label> Label5{*this, "Label5"}, Label6{*this, "Label6"};
    platform::ui::ControlArray<platform::ui::ComboBox> Combo1{*this, "Combo1"}, Combo2{*this, "Combo2"};
    platform::ui::TextBox Text2{*this, "Text2"}, Text3{*this, "Text3"};
    platform::ui::Line Line1{*this, "Line1"}, Line2{*this, "Line2"}, Line3{*this, "Line3"}, Line4{*this, "Line4"},
        Line5{*this, "Line5"}, Line6{*this, "Line6"};
    platform::ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"};
    platform::ui::Timer Timer1{*this, "Timer1"};

    // The screen into the edit copy's 25 damage entries and two texts; `checks` adds the warnings counted in
    // higai_error_count and empties the entries first (the hidden Command1 packs without either).
    void higai_save_check(bool checks = true);

  protected:
    void design() override;
    void on_load() override;
};

} // namespace hazardlog
