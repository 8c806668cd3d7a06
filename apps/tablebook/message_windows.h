#pragma once
// Form5, the message window of file writing and printing (a sign for each, and a progress bar for the file),
// and Form10, shown while the cell tables are released after the CSV file.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace tablebook {

class MessageWindow : public platform::ui::Form {
  public:
    explicit MessageWindow(platform::ui::App& app);

    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};

    // Shown in its printing look: the two lines of the printing message, the printing sign, no bar.
    void show_printing();

  protected:
    void design() override;
    void on_load() override;
};

class ResetWindow : public platform::ui::Form {
  public:
    explicit ResetWindow(platform::ui::App& app);
    platform::ui::Label lblmsg{*this, "lblmsg"};

  protected:
    void design() override;
    void on_load() override;
};

} // namespace tablebook
