#pragma once
// Form11, one element's 10-day normals at every station of the area that observes it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace netnorms {

class Netnorms;

class AreaTenDayWindow : public platform::ui::Form {
  public:
    AreaTenDayWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_yoso{*this, "mnu_yoso"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void grid_make();
    void jun_fuken_read();
    void fuken_jundata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    Netnorms& p_;
};

// Whether an element of the area tables is held in whole centimetres.
bool snow_element(int yoso_code);

} // namespace netnorms
