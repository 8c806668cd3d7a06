#pragma once
// The frame window (form MDIForm1): fills the screen for the whole run and holds the selection window and the
// title window; its one menu ends the program. Its common dialog is the save dialog of the CSV file.
#include "platform/ui/form.h"

namespace obsview {

class ObsviewProgram;

class FrameWindow : public platform::ui::Form {
  public:
    FrameWindow(platform::ui::App& app, ObsviewProgram& p);

    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
    platform::ui::CommonDialog CommonDialog2{*this, "CommonDialog2"};
    platform::ui::Menu mnuExit{*this, "mnuExit"};

    ObsviewProgram& program() { return p_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    ObsviewProgram& p_;
};

} // namespace obsview
