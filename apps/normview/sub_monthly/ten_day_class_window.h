#pragma once
// Form17, the class divisions of one element of the 10-day table: each 10-day normal of a half-year beside
// the four boundaries of its five classes. It fills from the 10-day window's table and closes with it.
#include "apps/normview/sub_monthly/ten_day_window.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/ten_day_class_window.h"

#include <memory>
#include <vector>

namespace normview {

class Normview;

class TenDayClassWindow : public platform::ui::Form {
  public:
    TenDayClassWindow(platform::ui::App& app, Normview& p);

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
    platform::ui::Menu mnu_sep{*this, "mnu_sep"};
    platform::ui::Menu mnu_kikan2{*this, "mnu_kikan2"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // lbldata1 .. lbldata18, each indexed 0..6.
    platform::ui::ControlArray<platform::ui::Label>& lbldata(int row) {
        return *lbldata_[static_cast<std::size_t>(row - 1)];
    }

    // The header, caption and colours of an element (kaikyu_yoso 2, 8, 10, 11 or 12).
    void set_element(int kaikyu_yoso);
    // The month labels and the 90 value labels of a half-year (1 or 2).
    void fill(const JunData& jun_data, int kaikyu_yoso, int kaikyu_kikan);

    // The first boundary slot of an element, 0 for one without class divisions.
    static int first_boundary_slot(int kaikyu_yoso);

  protected:
    void design() override;
    void on_load() override;

  private:
    void kikan(int half);
    Normview& p_;
    shared::TenDayClassRows lbldata_;
};

} // namespace normview
