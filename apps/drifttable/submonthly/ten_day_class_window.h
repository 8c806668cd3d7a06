#pragma once
// Form17, the class divisions of one element of the 10-day station table: for each 10-day period of half a
// year the normal and the four boundaries of its five classes. It outlives the table that fills it.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/ten_day_class_window.h"

#include <functional>
#include <memory>
#include <vector>

namespace drifttable {

class TenDayClassWindow : public platform::ui::Form {
  public:
    explicit TenDayClassWindow(platform::ui::App& app);

    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::Label lbltokei{*this, "lbltokei"};
    platform::ui::Label lblnenshu{*this, "lblnenshu"};
    platform::ui::ControlArray<platform::ui::Label> Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::Label> lblkubun{*this, "lblkubun"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Line Line3{*this, "Line3"};
    platform::ui::Line Line4{*this, "Line4"};
    platform::ui::ControlArray<platform::ui::Label> Label4{*this, "Label4"};
    platform::ui::Menu mnu_kikan{*this, "mnu_kikan"};
    platform::ui::Menu mnu_kikan1{*this, "mnu_kikan1"};
    platform::ui::Menu mnu_dummy{*this, "mnu_dummy"};
    platform::ui::Menu mnu_kikan2{*this, "mnu_kikan2"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // lbldata1 .. lbldata18, items 0..6.
    platform::ui::ControlArray<platform::ui::Label>& lbldata(int row) {
        return *lbldata_[static_cast<std::size_t>(row - 1)];
    }
    // The half-year chosen in the menu (1 January-June, 2 July-December): the table refills the window and
    // says true; false when it has been closed, and the window keeps what it shows.
    std::function<bool(int kikan)> on_period;
    // The menu of a freshly filled window: January to June shown.
    void first_half();

  protected:
    void design() override;
    void on_load() override;

  private:
    void period(int kikan);
    shared::TenDayClassRows lbldata_;
};

} // namespace drifttable
