#pragma once
// frmchiten, the station map of the daily values: the shared map of Japan with dadev's labels (532 in a
// corner, the former 軽井沢 and 沖永良部 at their places, no 筑波山); a click picks the station.
#include "platform/ui/form.h"
#include "shared/map/station_map_layout.h"
#include "shared/windows/station_map.h"

#include <span>
#include <vector>

namespace dadev {

class Dadev;

// dadev's labels: the shared set without 627, with dadev's captions and places.
std::span<const shared::map::StationLabel> dadev_map_labels();

class StationMapWindow : public platform::ui::Form {
  public:
    StationMapWindow(platform::ui::App& app, Dadev& p);

    shared::StationMap map;
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lblchiten_Click(int i);
    void cmdstart_Click();
    Dadev& p_;
    int tsuruga_left_ = 0;
};

} // namespace dadev
