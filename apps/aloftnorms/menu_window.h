#pragma once
// Form2, the settings menu: the map of the 19 upper-air stations with its legend, the message panel, the
// start and end buttons. It stays open for the whole run; the table windows open over it.
#include "platform/ui/form.h"
#include "shared/windows/station_map.h"

#include <span>

namespace aloftnorms {

class Aloftnorms;

struct MapStation {
    int index; // the map index 1..19
    int label; // the label's number: the station number - 47000
    const char* caption;
};
std::span<const MapStation> map_stations();

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Aloftnorms& p);

    shared::StationMap map;
    platform::ui::Shape Shape2{*this, "Shape2"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Image Image3{*this, "Image3"};
    platform::ui::Shape Shape3{*this, "Shape3"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::Label Label7{*this, "Label7"};
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label lblkikan{*this, "lblkikan"};
    platform::ui::ListBox lstkikan{*this, "lstkikan"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};

    static constexpr platform::ui::Color kChosen = 0x00FF80FF, kSonde = 0x00FFFFC0, kRocket = 0x0080FF80;

  protected:
    void design() override;
    void on_load() override;

  private:
    bool startup();
    void station_click(const MapStation& s);
    void lblmsg_Change();
    void cmdgo_Click();
    Aloftnorms& p_;
};

} // namespace aloftnorms
