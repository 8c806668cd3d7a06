#pragma once
// Form20, the summary edit screen: the record's summary in one multi-line box in a fixed-pitch font, laid out
// by its 78 columns; its save re-reads the record, re-flows the box into at most 25 lines of 78 columns
// (asking before text past the 25th line is dropped) and writes the record back.
#include "apps/hazardlog/edit_checks_save/edit_screen.h"

namespace hazardlog {

class SummaryEditWindow : public EditScreen {
  public:
    SummaryEditWindow(platform::ui::App& app, HazardlogProgram& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::TextBox Text1{*this, "Text1"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::CommandButton Command2{*this, "Command2"}, Command1{*this, "Command1"};

    // Reached from nowhere: the summary box's width asked for.
    void text_width_input();

  protected:
    void design() override;
    void on_load() override;
};

} // namespace hazardlog
