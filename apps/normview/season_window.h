#pragma once
// Form7, the seasonal phenomena of the table window's station: first and last days of snow, frost and ice,
// and the first snow cap of up to six mountains, each with its statistics period.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <memory>
#include <vector>

namespace normview {

class Normview;

class SeasonWindow : public platform::ui::Form {
  public:
    SeasonWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::ControlArray<platform::ui::Label> lblkomoku{*this, "lblkomoku"};
    platform::ui::ControlArray<platform::ui::Label> lblmonth2{*this, "lblmonth2"};
    platform::ui::ControlArray<platform::ui::Label> lblmonth3{*this, "lblmonth3"};
    platform::ui::ControlArray<platform::ui::Label> lblyoso{*this, "lblyoso"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // lbldata1 .. lbldata9, each indexed 0..2.
    platform::ui::ControlArray<platform::ui::Label>& lbldata(int row) {
        return *lbldata_[static_cast<std::size_t>(row - 1)];
    }

  protected:
    void design() override;
    void on_load() override;

  private:
    std::vector<std::unique_ptr<platform::ui::ControlArray<platform::ui::Label>>> lbldata_;
    Normview& p_;
};

} // namespace normview
