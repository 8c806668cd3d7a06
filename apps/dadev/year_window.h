#pragma once
// frmEdit, the year window: the data root, the years whose statistics folder exists, and "データ表示", which
// reads the chosen year's station lists and opens the frame's menus.
#include "platform/ui/form.h"

#include <string>

namespace dadev {

class Dadev;

// The data root as the program joins its sub-folders to it: ending in a separator, "\\" appended where none.
std::string with_separator(std::string path);

class YearWindow : public platform::ui::Form {
  public:
    YearWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Label label5{*this, "label5"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::ListBox lstYear{*this, "lstYear"};
    platform::ui::Label lblViewIds{*this, "lblViewIds"};
    platform::ui::ProgressBar prgbar{*this, "prgbar"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};

    // The year search of the data root.
    void data_kensaku();
    // lblpath showing the data root, its size by its length.
    void show_path();

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstYear_Click();
    void cmdstart_Click();
    Dadev& p_;
};

} // namespace dadev
