#pragma once
// Form16, the header and names edit screen: one short record's dates and coded names (abnormal weather,
// disasters, scale, forecast districts with designated areas, synoptic situations) in drop-down lists made
// from the code tables; its save re-reads the record, takes the boxes into the header with their checks and
// writes the record back through the edit screens' save.
#include "apps/hazardlog/edit_checks_save/edit_screen.h"
#include "platform/ui/widgets.h"

#include <string>

namespace hazardlog {

class HazardlogProgram;

class HeaderEditWindow : public EditScreen {
  public:
    HeaderEditWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Label Label14{*this, "Label14"}, Label5{*this, "Label5"}, Label6{*this, "Label6"},
        Label8{*this, "Label8"}, Label10{*this, "Label10"}, Label1{*this, "Label1"}, Label2{*this, "Label2"},
        Label22{*this, "Label22"}, Label11{*this, "Label11"}, Label3{*this, "Label3"}, Label4{*this, "Label4"},
        Label12{*this, "Label12"}, Label20{*this, "Label20"}, Label21{*this, "Label21"}, Label19{*this, "Label19"},
        Label13{*this, "Label13"};
    platform::ui::ControlArray<platform::ui::Label> Label7{*this, "Label7"}, Label9{*this, "Label9"},
        Label15{*this, "Label15"}, Label16{*this, "Label16"}, Label17{*this, "Label17"}, Label18{*this, "Label18"};
    platform::ui::ControlArray<platform::ui::TextBox> Text1{*this, "Text1"};
    platform::ui::ControlArray<platform::ui::ComboBox> Combo1{*this, "Combo1"}, Combo2{*this, "Combo2"},
        Combo3{*this, "Combo3"}, Combo4{*this, "Combo4"}, Combo5{*this, "Combo5"}, Combo6{*this, "Combo6"};
    platform::ui::Line Line1{*this, "Line1"}, Line2{*this, "Line2"}, Line3{*this, "Line3"}, Line4{*this, "Line4"};
    platform::ui::CommandButton Command2{*this, "Command2"}, Command1{*this, "Command1"}, Command3{*this, "Command3"};

    // The boxes into the header words, with the serial question, repeated names cleared and (`checks`) the
    // date checks counted in sigaimei_error_count.
    void sigaimei_save_check(bool checks = true);

    int rec_yyyymm() const { return rec_yyyymm_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    std::int16_t rec_office_ = 0, rec_area_ = 0, rec_serial_ = 0;
    int rec_year_ = 0;
    std::int32_t rec_yyyymm_ = 0;
    std::string rec_office_name_, rec_pref_name_;
};

} // namespace hazardlog
