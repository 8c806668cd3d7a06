#pragma once
// Form8, the drive confirmation: a drive list whose click sets the data path. The program carries it, but no
// window, menu or procedure shows it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace normview {

class Normview;

class DriveWindow : public platform::ui::Form {
  public:
    DriveWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstdrive{*this, "lstdrive"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstdrive_Click();
    Normview& p_;
};

} // namespace normview
