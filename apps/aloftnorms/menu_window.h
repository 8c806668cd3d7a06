#pragma once
// Form2, the settings menu: the map of the 19 upper-air stations with its legend, the message panel, the
// start and end buttons. It stays open for the whole run; the table windows open over it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <span>

namespace aloftnorms {

class Aloftnorms;

struct MapStation {
    int index; // the map index 1..19
    int label; // the label's number: the station number - 47000
    const char* caption;
    int left, top, width; // the label's place on Picture1
};
std::span<const MapStation> map_stations();

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Aloftnorms& p);

    platform::ui::Image Picture1{*this, "Picture1"};
    // The station labels are separate controls, each named by its station, not one array.
    platform::ui::Label lbl401{*this, "lbl401"}, lbl412{*this, "lbl412"}, lbl420{*this, "lbl420"};
    platform::ui::Label lbl513{*this, "lbl513"}, lbl582{*this, "lbl582"}, lbl590{*this, "lbl590"};
    platform::ui::Label lbl600{*this, "lbl600"}, lbl646{*this, "lbl646"}, lbl678{*this, "lbl678"};
    platform::ui::Label lbl744{*this, "lbl744"}, lbl778{*this, "lbl778"}, lbl807{*this, "lbl807"};
    platform::ui::Label lbl827{*this, "lbl827"}, lbl909{*this, "lbl909"}, lbl918{*this, "lbl918"};
    platform::ui::Label lbl936{*this, "lbl936"}, lbl945{*this, "lbl945"}, lbl971{*this, "lbl971"};
    platform::ui::Label lbl991{*this, "lbl991"};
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
    platform::ui::Label& station_label(const MapStation& s);
    bool startup();
    void station_click(const MapStation& s);
    void lblmsg_Change();
    void cmdgo_Click();
    Aloftnorms& p_;
};

} // namespace aloftnorms
