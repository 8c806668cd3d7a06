#pragma once
// form7, the start-up window and selection menu: year list, station map, month list.
#include "platform/ui/form.h"
#include "shared/windows/station_map.h"

#include <string>
#include <vector>

namespace youso {

class Youso;

class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, Youso& p);

    shared::StationMap map{*this};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Label label7{*this, "label7"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label label6{*this, "label6"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblyear{*this, "lblyear"};
    platform::ui::Label lblmonth{*this, "lblmonth"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmddrive{*this, "cmddrive"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};

    // "データ表示": checks the choice, builds the register file's path and opens the element menu.
    void start();
    // After the path dialog has stored a new data root: rescans it and rebuilds the year list.
    void drive();

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstyear_Click();
    void lblchiten_Click(int index);
    void lstmonth_Click();
    void scan_years();
    void show_path();

    Youso& p_;
    std::vector<std::string> year_folders_; // at most 100
};

// The station number of a map label: 89532 for 532 (as the register files name it), else 47000 + index.
std::string station_number_text(int index);

} // namespace youso
