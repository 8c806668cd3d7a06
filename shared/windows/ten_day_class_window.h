#pragma once
// Form17, the class divisions of one element of a 10-day normals table: for each 10-day period of half a
// year the normal and the four boundaries of its five classes, with a menu that switches the half year.
// The window only shows what its table window writes into it; the half-year menus call back into that window.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shared {

using TenDayClassRows = std::vector<std::unique_ptr<platform::ui::ControlArray<platform::ui::Label>>>;
// The value rows of a 10-day class window, lbldata1 .. lbldata18: the first six carry the month as item 0,
// every row the period and the five values as items 1..6.
TenDayClassRows ten_day_class_rows(platform::ui::Form& f);

struct TenDayClassDesign {
    std::string caption = "旬別値(階級区分)";
    int width = 11670, height = 7980;
    // The design words of the five class headings, lowest class first.
    std::vector<std::string> kubun = {"かなり", "      少ない", "平年並", "    多い", "かなり"};
    // The half year chosen in the menu: 1 January to June, 2 July to December.
    std::function<void(int)> on_period;
};

class TenDayClassWindow : public platform::ui::Form {
  public:
    TenDayClassWindow(platform::ui::App& app, TenDayClassDesign design);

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
    platform::ui::ControlArray<platform::ui::Label> Label5{*this, "Label5"};
    platform::ui::ControlArray<platform::ui::Label> Label6{*this, "Label6"};
    platform::ui::Menu mnu_kikan{*this, "mnu_kikan"};
    platform::ui::Menu mnu_kikan1{*this, "mnu_kikan1"};
    platform::ui::Menu mnu_bar{*this, "mnu_bar"};
    platform::ui::Menu mnu_kikan2{*this, "mnu_kikan2"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // lbldata1 .. lbldata18: item 0 the month (arrays 1..6), 1 the period, 2..6 the normal and boundaries.
    platform::ui::ControlArray<platform::ui::Label>& lbldata(int r) {
        return *lbldata_[static_cast<std::size_t>(r - 1)];
    }
    // The half-year menus' state for a fresh fill: January to June.
    void first_half();

  protected:
    void design() override;
    void on_load() override;

  private:
    void period(int kikan);
    TenDayClassDesign d_;
    TenDayClassRows lbldata_;
};

} // namespace shared
