#pragma once
// frmedit, the start-up window: the year list, the table choice, the station map of up to six stations, the
// path dialog and the commentary, and the start of the chosen table.
#include "platform/ui/form.h"
#include "shared/windows/station_map.h"

#include <string>

namespace tablebook {

class Tablebook;

class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, Tablebook& p);

    shared::StationMap map{*this, shared::menu_map_layout()};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton Option0{*this, "Option0"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option13{*this, "Option13"};
    platform::ui::OptionButton option2{*this, "option2"};
    platform::ui::OptionButton Option7{*this, "Option7"};
    // Below the frame's visible height: the mouse cannot reach them, and the start has no table for them.
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::OptionButton Option5{*this, "Option5"};
    platform::ui::OptionButton Option6{*this, "Option6"};
    platform::ui::OptionButton Option8{*this, "Option8"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};

    void drive_search();
    void data_search();
    void map_on();
    void map_off();
    // After the path dialog has stored a new path.
    void path_saved();
    // The close of a table window: its option off (without its click), the message line empty, every station
    // label but 532 transparent.
    void table_closed(platform::ui::OptionButton& option);
    Tablebook& program() const { return p_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstyear_Click();
    void lblchiten_Click(int index);
    void cmdstart_Click();
    void start_chosen();
    void start_all(int state);
    void show_path();
    bool abandon(const std::string& failure);
    Tablebook& p_;
};

// The start-up window's path label size by the path's length: 16 points for 1..5 characters, 12 for 6..17,
// 10 otherwise.
double lblpath_font_size(const std::string& path);

} // namespace tablebook
