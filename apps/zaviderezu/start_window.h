#pragma once
// frmedit, the start-up and selection window: the station map, the observation hours and the items; it finds
// the newest rank file under the data root and opens the first-rank table.
#include "platform/ui/form.h"
#include "shared/windows/station_map.h"

#include <string>

namespace zaviderezu {

class Zaviderezu;

class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, Zaviderezu& p);

    shared::StationMap map;
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ControlArray<platform::ui::OptionButton> Option1{*this, "Option1"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};

    // Reads the settings file and looks for the newest rank file of 1995 to 2020 under the data root.
    void data_kensaku();

  protected:
    void design() override;
    void on_load() override;

  private:
    void Option1_Click(int index);
    void lstyoso_Click();
    void Label1_Click(int index);
    void cmdgo_Click();
    void fill_items();
    void message(const std::string& text, double size, platform::ui::Color back);

    Zaviderezu& p_;
    std::array<std::string, 21> komoku_list_;
    std::string closed_text_; // the data folder that may not be looked into, named with its reason
};

} // namespace zaviderezu
