#pragma once
// frmchiten, the mountain map: the shared map picture of Japan with one label per mountain whose first snow
// cap is observed; a click picks the mountain that Form6 shows in display kind 1.
#include "platform/ui/form.h"
#include "shared/map/station_map_layout.h"
#include "shared/windows/station_map.h"

#include <span>

namespace frostbook {

class Frostbook;

// The mountains' labels, placed on the shared picture by the picture's own projection.
std::span<const shared::map::StationLabel> mountain_labels();

class MountainMapWindow : public platform::ui::Form {
  public:
    MountainMapWindow(platform::ui::App& app, Frostbook& p);

    shared::StationMap map;
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lblchiten_Click(int index);
    void cmdstart_Click();
    Frostbook& p_;
};

} // namespace frostbook
