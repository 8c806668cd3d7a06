/*
 * Declares the second station map, which holds a clicked station back until the display button
 * confirms it and the shared program state is changed.
 */
#pragma once
// form8, the second station map of the table window's "地点の変更".
#include "platform/ui/form.h"
#include "shared/windows/station_map.h"

namespace youso {

// Declared and not included, since program.h includes this header.
class Youso;

class StationWindow : public platform::ui::Form {
  public:
    StationWindow(platform::ui::App& app, Youso& p);

    shared::StationMap map{*this};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::Image Image3{*this, "Image3"};
    platform::ui::Image Image4{*this, "Image4"};
    platform::ui::Image Image5{*this, "Image5"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::CommandButton cmdhyoji{*this, "cmdhyoji"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lblchiten_Click(int index);
    void cmdhyoji_Click();
    Youso& p_;
    // Label index of the last click, reset to 0 on each load. It becomes a station number in
    // cmdhyoji_Click.
    int chosen_ = 0;
};

} // namespace youso
