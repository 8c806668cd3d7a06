#pragma once
// Form8, the drive confirmation of the normals viewers: a drive list whose click hands the clicked entry to
// the program (its data path) and unloads the window. The programs carry it, but nothing of theirs shows it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <string>

namespace shared {

struct DriveWindowOptions {
    std::string picture_file;                       // the small picture beside "クリックしてね"
    int above_centre = 1000;                        // twips above the screen's centre at load
    std::function<void()> on_load;                  // what the program does when the window loads
    std::function<void(const std::string&)> on_pick; // the clicked entry
};

class DriveWindow : public platform::ui::Form {
  public:
    DriveWindow(platform::ui::App& app, DriveWindowOptions options);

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
    DriveWindowOptions o_;
};

} // namespace shared
