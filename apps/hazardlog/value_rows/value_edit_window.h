#pragma once
// Form17, the abnormal-value edit screen: the record's twelve value entries in twelve rows, laid out and
// filled for one element kind at a time (rows of other kinds covered), with range checks when the kind
// changes and before the save. Only rows the user typed in are stored: an untouched row keeps its entry
// exactly as read.
#include "apps/hazardlog/edit_checks_save/edit_screen.h"
#include "apps/hazardlog/value_rows/row_texts.h"
#include "platform/ui/widgets.h"

#include <array>

namespace hazardlog {

class ValueEditWindow : public EditScreen {
  public:
    ValueEditWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Label Label1{*this, "Label1"}, Label2{*this, "Label2"}, Label3{*this, "Label3"},
        Label4{*this, "Label4"}, Label5{*this, "Label5"}, Label6{*this, "Label6"}, Label7{*this, "Label7"},
        Label9{*this, "Label9"}, Label10{*this, "Label10"}, Label11{*this, "Label11"}, Label12{*this, "Label12"},
        Label13{*this, "Label13"}, Label14{*this, "Label14"}, Label15{*this, "Label15"}, Label16{*this, "Label16"},
        Label17{*this, "Label17"}, Label18{*this, "Label18"}, Label19{*this, "Label19"}, Label20{*this, "Label20"},
        Label21{*this, "Label21"};
    platform::ui::ControlArray<platform::ui::Label> Label8{*this, "Label8"}, Label22{*this, "Label22"};
    platform::ui::ControlArray<platform::ui::Line> Line1{*this, "Line1"};
    platform::ui::ControlArray<platform::ui::TextBox> Text1{*this, "Text1"};
    platform::ui::ControlArray<platform::ui::ComboBox> Combo1{*this, "Combo1"};
    platform::ui::ComboBox Combo13{*this, "Combo13"};
    platform::ui::CommandButton Command1{*this, "Command1"}, Command2{*this, "Command2"}, Command3{*this, "Command3"},
        Command4{*this, "Command4"};
    platform::ui::Timer Timer1{*this, "Timer1"};

    // The list position of the kind whose rows are shown, and whether a kind has been laid out since the load.
    int syurui_index = 0;
    int kind_laid_out = 0;

    // The rows of the kind shown into the edit copy: with the checks counted (save), with the checks not
    // counted (kind change), or without checks and clearing (the hidden row store).
    enum class Pass { save_check, kind_check, row_store };
    void value_pass(Pass pass);
    void kishouchi_save_check() { value_pass(Pass::save_check); }
    void kishouchi_kind_check() { value_pass(Pass::kind_check); }
    // A row holding another kind: its boxes hidden under a label with that kind's name.
    void kishouchi_row_cover(int row);
    bool covered(int row) const { return covered_[static_cast<std::size_t>(row)]; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void Combo13_Click();
    void revert();
    void site_names();
    void apply_layout(const RowLayout& l);
    // The rows of the kind `code` filled from the edit copy (the kind selection's texts, or the revert's),
    // the rows of other kinds covered.
    void fill_rows(int code, bool reverting);
    void clear_rows(bool reset_visibility);
    void set_text(platform::ui::Control& box, const std::string& text);
    void select_direction(int row, int code);
    int shown_code() const;
    // The row's state beyond its boxes: covered, typed in (any box, the site number, the site name), and
    // whether the fill left the site number blank.
    std::array<bool, 12> covered_{}, typed_{}, site_typed_{}, name_typed_{}, site_blank_{};
    int filling_ = 0;
};

} // namespace hazardlog
