#pragma once
// frmsnow, the monthly snow table: the ten snow elements of the month at every station of the year.
#include "apps/dadev/module.h"
#include "platform/ui/form.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dadev {

class Dadev;

class SnowTableWindow : public platform::ui::Form {
  public:
    SnowTableWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Label lblhyodai{*this, "lblhyodai"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label lblchuugaki{*this, "lblchuugaki"};
    platform::ui::Menu mnucopy{*this, "mnucopy"};
    platform::ui::Menu mnuclip{*this, "mnuclip"};
    platform::ui::Menu mnuprint{*this, "mnuprint"};
    platform::ui::Menu mnu_heinen{*this, "mnu_heinen"};
    platform::ui::Menu mnu_heinensa{*this, "mnu_heinensa"};
    platform::ui::Menu mnuclose{*this, "mnuclose"};

    TableKey key;
    std::vector<std::array<std::int32_t, 11>> snow_data;
    std::vector<std::array<std::string, 12>> snow_print_cell;
    std::vector<char> found;

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnuprint_Click();
    Dadev& p_;
};

} // namespace dadev
