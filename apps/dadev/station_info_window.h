#pragma once
// frmkansho, the station information: the stations of the statistics table that opened it, with their
// second and third names, position and height.
#include "apps/dadev/module.h"
#include "platform/ui/form.h"

namespace dadev {

class Dadev;

class StationInfoWindow : public platform::ui::Form {
  public:
    StationInfoWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label lblchugaki{*this, "lblchugaki"};

    TableKey key;

  protected:
    void design() override;
    void on_load() override;

  private:
    Dadev& p_;
};

// A height as the window shows it: its shortest decimal form, " " for none (-9999).
std::string height_text(float height);

} // namespace dadev
