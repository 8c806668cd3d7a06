#pragma once
// The image save dialog, form Form4 "画像を保存": the diagram on the clipboard, or as a PNG or bitmap file,
// at the picture's size or redrawn at 720 x 540 pixels.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace profilograph {

class DiagramWindow;

class ImageSaveWindow : public platform::ui::Form {
  public:
    ImageSaveWindow(platform::ui::App& app, DiagramWindow& main);

    platform::ui::CheckBox Check1{*this, "Check1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton Command3{*this, "Command3"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void Command1_Click();
    void Command2_Click();
    // Redraws the diagram on Picture2 at 720 x 540 pixels; the picture to take is then Picture2.
    void reduced_copy();
    platform::ui::PictureBox& source();
    DiagramWindow& main_;
};

} // namespace profilograph
