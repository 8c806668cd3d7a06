#pragma once
// Form15, one element's daily normals at every station of the area that observes it, the 366 days across.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace netnorms {

class Netnorms;

class AreaDailyWindow : public platform::ui::Form {
  public:
    AreaDailyWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_printgo{*this, "mnu_printgo"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_yoso{*this, "mnu_yoso"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void grid_make();
    void all_day_data_read();
    void fuken_day_print();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void mnu_clip_Click();
    Netnorms& p_;
};

} // namespace netnorms
