#pragma once
// frmchiten, the mountain map: a map of Japan of its own (tools/pictures/mountain_map.py) with one label per
// mountain whose first snow cap is observed, beside its summit; a click picks the mountain that Form6 shows
// in display kind 1.
#include "platform/ui/form.h"
#include "shared/map/station_map_layout.h"
#include "shared/windows/station_map.h"

#include <span>

namespace frostbook {

class Frostbook;

// The mountains' labels and where the picture's generator placed them (the summit's place under each).
std::span<const shared::map::StationLabel> mountain_labels();
std::span<const shared::map::MenuPlace> mountain_places();
inline constexpr const char* kMountainPicture = "mountain_map.png";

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
